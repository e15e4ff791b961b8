<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FbsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANS LEVEL:</source>
        <translation>噪音抑制等级:</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MAX DEPTH</source>
        <translation>最大压陷值</translation>
    </message>
    <message>
        <source>BANDWIDTH</source>
        <translation>浮动带宽</translation>
    </message>
    <message>
        <source>WIDTH(otc)</source>
        <translation>带宽(otc)</translation>
    </message>
    <message>
        <source>GAIN(dB)</source>
        <translation>增益(dB)</translation>
    </message>
    <message>
        <source>FREQ(Hz)</source>
        <translation>频率(Hz)</translation>
    </message>
    <message>
        <source>BAND</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>FIX BAND</source>
        <translation>固定频段</translation>
    </message>
    <message>
        <source>FIX ALL</source>
        <translation>固定所有</translation>
    </message>
    <message>
        <source>BYPASS BAND</source>
        <translation>禁用频段</translation>
    </message>
    <message>
        <source>BYPASS ALL</source>
        <translation>禁用所有</translation>
    </message>
    <message>
        <source>AUTOMIXER</source>
        <translation>自动混音</translation>
    </message>
    <message>
        <source>LOCAL INPUT:</source>
        <translation>输入源:</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
