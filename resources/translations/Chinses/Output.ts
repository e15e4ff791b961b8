<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Output</name>
    <message>
        <source>2-WAY</source>
        <translation>分频器</translation>
    </message>
    <message>
        <source>CHAN</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>DELAY</source>
        <translation>延时器</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVERT</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>LIM</source>
        <translation>限幅器</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>输      出</translation>
    </message>
</context>
</TS>
