<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>UpdateProgressDialog</name>
    <message>
        <source>The DSP is being upgraded now.
Please do not power off!</source>
        <translation>系统正在升级.
请勿断电!</translation>
    </message>
</context>
</TS>
