<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Manager</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Input Control</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>扩展器</translation>
    </message>
    <message>
        <source>PEQ(Input)</source>
        <translation>均衡器(输入)</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>自动增益</translation>
    </message>
    <message>
        <source>Output Control</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩阵路由</translation>
    </message>
    <message>
        <source>Auto Mixer</source>
        <translation>自动混音</translation>
    </message>
    <message>
        <source>AFC</source>
        <translation>啸叫抑制</translation>
    </message>
    <message>
        <source>AEC</source>
        <translation>回声消除</translation>
    </message>
    <message>
        <source>ANS</source>
        <translation>噪声抑制</translation>
    </message>
    <message>
        <source>PEQ(Output)</source>
        <translation>均衡器(输出)</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>限幅器</translation>
    </message>
    <message>
        <source>2-Way Crossover(High Pass)</source>
        <translation>分频器(高通)</translation>
    </message>
    <message>
        <source>2-Way Crossover(Low Pass)</source>
        <translation>分频器(低通)</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>信息获取</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>子带号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>参数值</translation>
    </message>
    <message>
        <source>CMD Code</source>
        <translation>控制指令</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>输出通道号</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>输入通道号</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Turn Up</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Turn Down</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置音量</translation>
    </message>
    <message>
        <source>Phantom On</source>
        <translation>开启幻象电源</translation>
    </message>
    <message>
        <source>Phantom Off</source>
        <translation>关闭幻象电源</translation>
    </message>
    <message>
        <source>Load Meter</source>
        <translation>读取电平表</translation>
    </message>
    <message>
        <source>Load Mute Status</source>
        <translation>读取静音状态</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>读取音量</translation>
    </message>
    <message>
        <source>Load Phantom Status</source>
        <translation>读取幻象电源状态</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>拐点</translation>
    </message>
    <message>
        <source>Attack Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Release Time</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Q Value</source>
        <translation>Q值</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Band Bypass</source>
        <translation>子带禁用</translation>
    </message>
    <message>
        <source>Makeup Gain</source>
        <translation>补偿增益</translation>
    </message>
    <message>
        <source>Target Level</source>
        <translation>目标电平</translation>
    </message>
    <message>
        <source>Ratio </source>
        <translation>比例 </translation>
    </message>
    <message>
        <source>Max Gian</source>
        <translation>最大增益</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Delay Off</source>
        <translation>关闭延时</translation>
    </message>
    <message>
        <source>Load Delay Status</source>
        <translation>读取延时状态</translation>
    </message>
    <message>
        <source>Hit Channel</source>
        <translation>混入通道</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>移除输入</translation>
    </message>
    <message>
        <source>Load Status</source>
        <translation>读取状态</translation>
    </message>
    <message>
        <source>Mix In </source>
        <translation>混入 </translation>
    </message>
    <message>
        <source>Remove In </source>
        <translation>移除 </translation>
    </message>
    <message>
        <source>Mix In</source>
        <translation>输入选中</translation>
    </message>
    <message>
        <source>Remove In</source>
        <translation>移除输入</translation>
    </message>
    <message>
        <source>Afc On</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Afc Off</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Ans On</source>
        <translation>开启降噪</translation>
    </message>
    <message>
        <source>Ans Off</source>
        <translation>关闭降噪</translation>
    </message>
    <message>
        <source>Mix Local In</source>
        <translation>混入本地输入</translation>
    </message>
    <message>
        <source>Remove Local In</source>
        <translation>移除本地输入</translation>
    </message>
    <message>
        <source>Mix Remote Ref</source>
        <translation>混入远端参考</translation>
    </message>
    <message>
        <source>Remove Remote Ref</source>
        <translation>移除远端参考</translation>
    </message>
    <message>
        <source>Non-linear Processing</source>
        <translation>非线性处理</translation>
    </message>
    <message>
        <source>Aec Off</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Load Aec Status</source>
        <translation>读取回声消除状态</translation>
    </message>
    <message>
        <source>Load Ans Status</source>
        <translation>读取降噪状态</translation>
    </message>
    <message>
        <source>Reduction Level</source>
        <translation>降噪等级</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Cut Off Frequency</source>
        <translation>截止频率</translation>
    </message>
    <message>
        <source>Load IP Info</source>
        <translation>读取IP信息</translation>
    </message>
    <message>
        <source>Load CPU Info</source>
        <translation>读取CPU占用</translation>
    </message>
</context>
</TS>
