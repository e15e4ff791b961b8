<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CompressorWidget</name>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>ATTACK</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>COMPRESSOR INPUT CHANNEL %1</source>
        <translation>压缩器 输入通道 %1</translation>
    </message>
    <message>
        <source>COMPRESSOR INPUT CHANNEL 1</source>
        <translation>压缩器 输入通道 1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNEE</source>
        <translation>Knee设置</translation>
    </message>
    <message>
        <source>MAKEUP GAIN</source>
        <translation>增益补偿</translation>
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
        <source>RELEASE</source>
        <translation>释放时间</translation>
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
