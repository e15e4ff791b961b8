<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>qDlgNetControl</name>
    <message>
        <source>CONNECT &amp; SEARCH</source>
        <translation>设备连接</translation>
    </message>
    <message>
        <source>CONNECT &amp; SETUP</source>
        <translation>设备连接与设置</translation>
    </message>
    <message>
        <source>RESET IP &amp; DEVICE NAME</source>
        <translation>重新设置IP地址及设备名称</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DISCONNECT</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>1.Reset IP &amp; Dev Info</source>
        <translation>1.重新设置IP地址及设备名称</translation>
    </message>
    <message>
        <source>2.Disconnect DSP</source>
        <translation>2.断开与处理器连接</translation>
    </message>
    <message>
        <source>(connected)</source>
        <translation>(已连接)</translation>
    </message>
    <message>
        <source>No available devices found!</source>
        <translation>没有找到设备!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The device has established a connection.
 To connect, disconnect and try connecting again.</source>
        <translation>设备已经建立连接。
如需连接，请断开连接并重新尝试连接。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IP MODE</source>
        <translation>IP模式</translation>
    </message>
    <message>
        <source>IP ADDRESS</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>NETMASK</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>GATEWAY</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>DEVICE NAME</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ERROR！</source>
        <translation>错误!</translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>IP地址无效</translation>
    </message>
    <message>
        <source>Invalid subnet mask</source>
        <translation>子网掩码无效</translation>
    </message>
    <message>
        <source>Invalid network gateway</source>
        <translation>网关地址无效</translation>
    </message>
    <message>
        <source>Gateway is not in the subnet</source>
        <translation>网关不在子网内</translation>
    </message>
    <message>
        <source>Warning！</source>
        <translation>注意!</translation>
    </message>
    <message>
        <source>Application the configuration will restart the DSP. 

 Are you sure continue?</source>
        <translation>应用配置将重启处理器.

确认继续吗?</translation>
    </message>
    <message>
        <source>Are you sure to use dhcp mode?</source>
        <translation>是否确定使用dhcp模式?</translation>
    </message>
</context>
</TS>
