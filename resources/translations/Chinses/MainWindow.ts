<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h4&gt;version: %1&lt;h4&gt;</source>
        <translation>&lt;h4&gt;版本号: %1&lt;h4&gt;</translation>
    </message>
    <message>
        <source>AEC</source>
        <translation>回声消除</translation>
    </message>
    <message>
        <source>AFC</source>
        <translation>啸叫抑制</translation>
    </message>
    <message>
        <source>ANS</source>
        <translation>噪声抑制</translation>
    </message>
    <message>
        <source>AUTOMIXER</source>
        <translation>自动混音</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>中控指令</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>GPIO Setting</source>
        <translation>GPIO功能</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>MATRIX</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>MUTE</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>The network is not connected</source>
        <translation>网络未连接</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The configuration file could not be saved!</source>
        <translation>配置文件保存失败!</translation>
    </message>
    <message>
        <source>The configuration file could not be read!</source>
        <translation>配置文件读取失败!</translation>
    </message>
    <message>
        <source>Kelvane 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xml File(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
