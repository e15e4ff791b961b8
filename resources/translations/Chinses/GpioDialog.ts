<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GpioDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Channel Mute Display</source>
        <translation>通道静音显示</translation>
    </message>
    <message>
        <source>Channel Mute Setting</source>
        <translation>通道静音设置</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道选择:</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>递减</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Display Type:</source>
        <translation>显示类型:</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>Falling edge mute, rising edge unmute</source>
        <translation>下降沿静音,上升沿取消静音</translation>
    </message>
    <message>
        <source>GPIO Direction</source>
        <translation>GPIO 方向</translation>
    </message>
    <message>
        <source>GPIO No.:</source>
        <translation>GPIO编号:</translation>
    </message>
    <message>
        <source>Gain Step(dB):</source>
        <translation>增益步长(dB):</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Input Falling Edge</source>
        <translation>输入下降沿</translation>
    </message>
    <message>
        <source>Input Rising Edge</source>
        <translation>输入上升沿</translation>
    </message>
    <message>
        <source>Input/Output:</source>
        <translation>输入/输出选择:</translation>
    </message>
    <message>
        <source>Level Display</source>
        <translation>电平显示</translation>
    </message>
    <message>
        <source>Level Setting</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <source>Limit Level(dB):</source>
        <translation>极限电平(dB):</translation>
    </message>
    <message>
        <source>Mute on falling edge</source>
        <translation>下降沿静音</translation>
    </message>
    <message>
        <source>Mute on rising edge</source>
        <translation>上升沿静音</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output High</source>
        <translation>输出高电平</translation>
    </message>
    <message>
        <source>Output Level Type</source>
        <translation>输出电平类型</translation>
    </message>
    <message>
        <source>Output Low</source>
        <translation>输出低电平</translation>
    </message>
    <message>
        <source>Output high, otherwise low</source>
        <translation>输出高电平,无输出低电平</translation>
    </message>
    <message>
        <source>Output low, otherwise high</source>
        <translation>输出低电平,无输出高电平</translation>
    </message>
    <message>
        <source>Parameter Setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Rising edge mute, falling edge unmute</source>
        <translation>上升沿静音,下降沿取消静音</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sence Display</source>
        <translation>场景显示</translation>
    </message>
    <message>
        <source>Sence Selection:</source>
        <translation>场景选择:</translation>
    </message>
    <message>
        <source>Sence Setting</source>
        <translation>场景设置</translation>
    </message>
    <message>
        <source>Setting Type:</source>
        <translation>控制类型:</translation>
    </message>
    <message>
        <source>Status Description</source>
        <translation>状态说明</translation>
    </message>
    <message>
        <source>System Mute Display</source>
        <translation>系统静音显示</translation>
    </message>
    <message>
        <source>System Mute Setting</source>
        <translation>系统静音设置</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <source>IN1</source>
        <translation>输入1</translation>
    </message>
    <message>
        <source>IN2</source>
        <translation>输入2</translation>
    </message>
    <message>
        <source>IN3</source>
        <translation>输入3</translation>
    </message>
    <message>
        <source>IN4</source>
        <translation>输入4</translation>
    </message>
    <message>
        <source>IN5</source>
        <translation>输入5</translation>
    </message>
    <message>
        <source>IN6</source>
        <translation>输入6</translation>
    </message>
    <message>
        <source>IN7</source>
        <translation>输入7</translation>
    </message>
    <message>
        <source>IN8</source>
        <translation>输入8</translation>
    </message>
    <message>
        <source>IN9</source>
        <translation>输入9</translation>
    </message>
    <message>
        <source>IN10</source>
        <translation>输入10</translation>
    </message>
    <message>
        <source>IN11</source>
        <translation>输入11</translation>
    </message>
    <message>
        <source>IN12</source>
        <translation>输入12</translation>
    </message>
    <message>
        <source>IN13</source>
        <translation>输入13</translation>
    </message>
    <message>
        <source>IN14</source>
        <translation>输入14</translation>
    </message>
    <message>
        <source>IN15</source>
        <translation>输入15</translation>
    </message>
    <message>
        <source>IN16</source>
        <translation>输入16</translation>
    </message>
    <message>
        <source>OUT1</source>
        <translation>输出1</translation>
    </message>
    <message>
        <source>OUT2</source>
        <translation>输出2</translation>
    </message>
    <message>
        <source>OUT3</source>
        <translation>输出3</translation>
    </message>
    <message>
        <source>OUT4</source>
        <translation>输出4</translation>
    </message>
    <message>
        <source>OUT5</source>
        <translation>输出5</translation>
    </message>
    <message>
        <source>OUT6</source>
        <translation>输出6</translation>
    </message>
    <message>
        <source>OUT7</source>
        <translation>输出7</translation>
    </message>
    <message>
        <source>OUT8</source>
        <translation>输出8</translation>
    </message>
    <message>
        <source>OUT9</source>
        <translation>输出9</translation>
    </message>
    <message>
        <source>OUT10</source>
        <translation>输出10</translation>
    </message>
    <message>
        <source>OUT11</source>
        <translation>输出11</translation>
    </message>
    <message>
        <source>OUT12</source>
        <translation>输出12</translation>
    </message>
    <message>
        <source>OUT13</source>
        <translation>输出13</translation>
    </message>
    <message>
        <source>OUT14</source>
        <translation>输出14</translation>
    </message>
    <message>
        <source>OUT15</source>
        <translation>输出15</translation>
    </message>
    <message>
        <source>OUT16</source>
        <translation>输出16</translation>
    </message>
    <message>
        <source>Sence1</source>
        <translation>场景1</translation>
    </message>
    <message>
        <source>Sence2</source>
        <translation>场景2</translation>
    </message>
    <message>
        <source>Sence3</source>
        <translation>场景3</translation>
    </message>
    <message>
        <source>Sence4</source>
        <translation>场景4</translation>
    </message>
    <message>
        <source>Sence5</source>
        <translation>场景5</translation>
    </message>
    <message>
        <source>Sence6</source>
        <translation>场景6</translation>
    </message>
    <message>
        <source>Sence7</source>
        <translation>场景7</translation>
    </message>
    <message>
        <source>Sence8</source>
        <translation>场景8</translation>
    </message>
</context>
</TS>
