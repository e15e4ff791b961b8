<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>UpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version&amp;Update</source>
        <translation>软件版本号及升级</translation>
    </message>
    <message>
        <source>DSP Version:</source>
        <translation>DSP版本号:</translation>
    </message>
    <message>
        <source>SoftWare Update:</source>
        <translation>升级软件:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>错误: %1</translation>
    </message>
    <message>
        <source>error: Network error!</source>
        <translation>错误: 网络错误!</translation>
    </message>
    <message>
        <source>network is not connected!</source>
        <translation>网络未连接!</translation>
    </message>
    <message>
        <source>firmware can't be empty!</source>
        <translation>升级文件不能为空!</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>文件打开失败</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>After upgrading the device, the system will reset the default configuration.
Do you want to continue upgrading?</source>
        <translation>升级设备后系统将恢复默认配置.
是否继续升级?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
