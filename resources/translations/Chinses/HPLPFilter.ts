<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HPLPFilter</name>
    <message>
        <source>2-WAY CROSSOVER OUTPUT CHANNEL %1</source>
        <translation>高低通滤波器 输出通道 %1</translation>
    </message>
    <message>
        <source>2-WAY CROSSOVER OUTPUT CHANNEL 1</source>
        <translation>高低通滤波器 输出通道 1</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Bessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH FREQ(Hz)</source>
        <translation>高通截止频率(Hz)</translation>
    </message>
    <message>
        <source>LOW FREQ(HZ)</source>
        <translation>低通截止频率(Hz)</translation>
    </message>
    <message>
        <source>Linkwitz-riley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOPE</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
