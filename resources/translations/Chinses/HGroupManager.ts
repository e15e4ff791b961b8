<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HGroupManager</name>
    <message>
        <source>INPUT GROUPS</source>
        <translation>输入分组</translation>
    </message>
    <message>
        <source>OUTPUT GROUPS</source>
        <translation>输出分组</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
</context>
</TS>
