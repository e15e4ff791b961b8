<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GraphicEQ</name>
    <message>
        <source>10 BAND GRAPHIC EQUALIZER-INPUT CHANNEL %1</source>
        <translation>10段图示均衡器 输入通道 %1</translation>
    </message>
    <message>
        <source>10 BAND GRAPHIC EQUALIZER-INPUT CHANNEL 1</source>
        <translation>10段图示均衡器 输入通道 1</translation>
    </message>
    <message>
        <source>10 BAND GRAPHIC EQUALIZER-OUTPUT CHANNEL %1</source>
        <translation>10段图示均衡器 输出通道 %1</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
