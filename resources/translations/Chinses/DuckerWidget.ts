<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DuckerWidget</name>
    <message>
        <source>ACTIVE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>ATTACKTIME(ms)</source>
        <translation>启动时间(ms)</translation>
    </message>
    <message>
        <source>DUCKLEVEL(dB)</source>
        <translation>降阶级别(dB)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RELEASETIME(ms)</source>
        <translation>释放时间(ms)</translation>
    </message>
    <message>
        <source>THRESHOLD(dB)</source>
        <translation>门限(dB)</translation>
    </message>
    <message>
        <source>TRIGGER SOURCE:</source>
        <translation>触发信号源选择:</translation>
    </message>
    <message>
        <source>The CPU usage is so high 
that you can't enable any more DSP modules!</source>
        <translation>CPU占用太高
你已无法再开启更多功能!</translation>
    </message>
</context>
</TS>
