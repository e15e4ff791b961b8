<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Input</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>自动增益</translation>
    </message>
    <message>
        <source>CHAN</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>COMP</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>EXP</source>
        <translation>扩展器</translation>
    </message>
    <message>
        <source>GAIN CONTROL</source>
        <translation>增益调节</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>输      入</translation>
    </message>
    <message>
        <source>INVERT</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>PHANTOM</source>
        <translation>幻象供电</translation>
    </message>
    <message>
        <source>PINK</source>
        <translation>粉红噪音</translation>
    </message>
    <message>
        <source>SINE</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>WHITE</source>
        <translation>白噪音</translation>
    </message>
</context>
</TS>
