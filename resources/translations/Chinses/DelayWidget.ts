<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DelayWidget</name>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DELAY CONVERSION</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>DELAY OUTPUT CHANNEL %1</source>
        <translation>延时器 输出通道 %1</translation>
    </message>
    <message>
        <source>DELAY OUTPUT CHANNEL 1</source>
        <translation>延时器 输出通道 1</translation>
    </message>
    <message>
        <source>DELAY TIME</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
