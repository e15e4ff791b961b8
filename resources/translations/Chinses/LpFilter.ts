<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LpFilter</name>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>截止频率</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW PASS FILTER CHANNEL %1</source>
        <translation>低通滤波器 通道 %1</translation>
    </message>
    <message>
        <source>LOW PASS FILTER CHANNEL 1</source>
        <translation>低通滤波器 通道 1</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
