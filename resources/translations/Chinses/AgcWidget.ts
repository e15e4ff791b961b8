<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AgcWidget</name>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>AGC INPUT CHANNEL %1</source>
        <translation>自动增益控制 输入通道 %1</translation>
    </message>
    <message>
        <source>AGC INPUT CHANNEL 1</source>
        <translation>自动增益控制 输入通道 1</translation>
    </message>
    <message>
        <source>ENABLE VAD</source>
        <translation>语音活性检测是否启动</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>MAX GAIN</source>
        <translation>最大增益值</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>RATIO</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>TARGET LEVEL</source>
        <translation>目标电平</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
