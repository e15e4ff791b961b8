<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SceneDialog</name>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>ID(STATUS)</source>
        <translation>ID(状态)</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载场景</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传至设备</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载至本地</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>修改场景名</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>(CURRENT)</source>
        <translation>(当前)</translation>
    </message>
</context>
</TS>
