<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PeqWidget</name>
    <message>
        <source>8-BAND PARAMETRIC EQ INPUT CHANNEL %1</source>
        <translation>8段参量均衡器 输入通道 %1</translation>
    </message>
    <message>
        <source>8-BAND PARAMETRIC EQ INPUT CHANNEL 1</source>
        <translation>8段参量均衡器 输入通道 1</translation>
    </message>
    <message>
        <source>8-BAND PARAMETRIC EQ OUTPUT CHANNEL %1</source>
        <translation>8段参量均衡器 输出通道 %1</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>FREQ(Hz)</source>
        <translation>频率(Hz)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAIN(dB)</source>
        <translation>增益(dB)</translation>
    </message>
    <message>
        <source>H-Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-Shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON/OFF</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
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
