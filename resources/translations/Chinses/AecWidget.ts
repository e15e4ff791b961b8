<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AecWidget</name>
    <message>
        <source>LOCAL INPUT:</source>
        <translation>输入源:</translation>
    </message>
    <message>
        <source>AUTOMIXER</source>
        <translation>自动混音</translation>
    </message>
    <message>
        <source>NONLINEAR PROCESSING:</source>
        <translation>非线性处理等级:</translation>
    </message>
    <message>
        <source>SOFT</source>
        <translation>轻微</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>中度</translation>
    </message>
    <message>
        <source>AGGRESSIVE</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>ANS LEVEL:</source>
        <translation>噪音抑制等级:</translation>
    </message>
    <message>
        <source>REMOTE REFERENCE:</source>
        <translation>参考信号:</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
