/*
 * Exercises GpioDialog without showing it. It calls applyGpioReply, readGpioConfig and
 * writeGpioConfig directly and checks the eight pin records through the command gpioPinCommand
 * builds for each one. init gives every test a new dialog and appends its gpioStatusChanged and
 * sendCmdSignal emissions to one log, so a test can assert both what was emitted and in what
 * order. cleanup deletes the dialog so no record carries over.
 */
#include <QtTest>

#include "settings/gpiodialog.h"
#include "support/domtext.h"

#include <QDomDocument>
#include <QPushButton>
#include <QSpinBox>

// The GPIO pins: HGpio replies and configuration children applied to the records, the lamp
// states reported, the pin commands built from the records, and the "gpio" configuration child.

namespace {

// Attribute order in a DOM document is not fixed: each child as its attributes by name.
QStringList describe(const QDomElement &parent)
{
    QStringList out;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QString s = e.tagName();
        // The four known attributes are written in a fixed order whatever order the document
        // keeps. The count after them exposes any extra attribute the names would not list.
        for (const char *name : {"no", "opt", "type", "chnl"})
            if (e.hasAttribute(name))
                s += QStringLiteral(" %1=%2").arg(name, e.attribute(name));
        const QDomNamedNodeMap attrs = e.attributes();
        s += QStringLiteral(" [%1 attrs] text=%2").arg(attrs.count()).arg(e.text());
        out << s;
    }
    return out;
}

QDomElement element(QDomDocument &doc, const QString &xml)
{
    // The caller supplies doc, because readGpioConfig takes the document together with the
    // element.
    return parseElement(doc, xml);
}

} // namespace

class TstGpioDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshPinsSendSceneDisplay();
    void replyBuildsCommand_data();
    void replyBuildsCommand();
    void replyKeepsOrIgnores_data();
    void replyKeepsOrIgnores();
    void disabledKeepsStoredValues();
    void writeConfig();
    void configRoundTrip();
    void readConfig_data();
    void readConfig();
    void setAfterAnUnknownType_data();
    void setAfterAnUnknownType();
    void hostileNumbersStayDefined();

private:
    // "lamp pin state" and "cmd bytes" in emission order.
    QStringList log;
    GpioDialog *d = nullptr;
    void apply(const QString &xml)
    {
        QDomDocument doc;
        // Feeds one reply to the dialog as though the unit had sent it.
        d->applyGpioReply(element(doc, xml));
    }
    // Builds the command from the stored record alone, so tests see exactly what sending pin's
    // record would put on the link, whatever the form shows.
    QString pinCommand(int pin) const { return QString(gpioPinCommand(pin, d->pins.at(pin))); }
};

void TstGpioDialog::init()
{
    d = new GpioDialog;
    log.clear();
    // Connected before anything is applied, so the log holds every emission in order.
    connect(d, &GpioDialog::gpioStatusChanged, this,
            [this](int pin, int state) { log << QStringLiteral("lamp %1 %2").arg(pin).arg(state); });
    connect(d, &GpioDialog::sendCmdSignal, this,
            [this](const QByteArray &cmd) { log << QStringLiteral("cmd ") + QString(cmd); });
}

void TstGpioDialog::cleanup()
{
    delete d;
    d = nullptr;
}

void TstGpioDialog::freshPinsSendSceneDisplay()
{
    // The only child is not an HGpio and is skipped, even though its attributes look like a pin.
    // All eight pins are still sent from fresh records (type 0, option 0, scene 1), and each pin's
    // lamp is reported just before its command.
    QCOMPARE(d->pins.size(), 8);
    QDomDocument doc;
    QDomElement gpio = element(doc, "<gpio><Other no=\"1\" opt=\"2\" type=\"3\"/></gpio>");
    d->readGpioConfig(doc, gpio);
    QStringList expected;
    for (int n = 0; n < 8; ++n)
        expected << QStringLiteral("lamp %1 0").arg(n)
                 << QStringLiteral("cmd <HGpio no=\"%1\" opt=\"0\" type=\"0\">1</HGpio>\n").arg(n);
    QCOMPARE(log, expected);
}

void TstGpioDialog::replyBuildsCommand_data()
{
    // In every row, lamp is the single log entry the reply causes, and its state is the reply's
    // opt.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("command");
    QTest::newRow("scene display")
        << "<HGpio no=\"0\" opt=\"1\" type=\"0\">5</HGpio>" << 0 << "lamp 0 1"
        << "<HGpio no=\"0\" opt=\"1\" type=\"0\">5</HGpio>\n";
    QTest::newRow("scene setting, empty text is scene 1")
        << "<HGpio no=\"1\" opt=\"4\" type=\"4\"></HGpio>" << 1 << "lamp 1 4"
        << "<HGpio no=\"1\" opt=\"4\" type=\"4\">1</HGpio>\n";
    QTest::newRow("scene text 0 held to scene 1")
        << "<HGpio no=\"1\" opt=\"3\" type=\"4\">0</HGpio>" << 1 << "lamp 1 3"
        << "<HGpio no=\"1\" opt=\"3\" type=\"4\">1</HGpio>\n";
    QTest::newRow("scene text not a number reads 0, held to scene 1")
        << "<HGpio no=\"1\" opt=\"3\" type=\"0\">x</HGpio>" << 1 << "lamp 1 3"
        << "<HGpio no=\"1\" opt=\"3\" type=\"0\">1</HGpio>\n";
    QTest::newRow("scene beyond 8 held to scene 8")
        << "<HGpio no=\"1\" opt=\"3\" type=\"0\">9</HGpio>" << 1 << "lamp 1 3"
        << "<HGpio no=\"1\" opt=\"3\" type=\"0\">8</HGpio>\n";
    QTest::newRow("limit level held to -64..36")
        << "<HGpio no=\"3\" opt=\"2\" type=\"1\" chnl=\"4\">37</HGpio>" << 3 << "lamp 3 2"
        << "<HGpio no=\"3\" opt=\"2\" type=\"1\" chnl=\"4\">36</HGpio>\n";
    // A level step keeps its sign but its size is held to 6, so -7 becomes -6.
    QTest::newRow("level step held to 6 dB")
        << "<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-7</HGpio>" << 2 << "lamp 2 4"
        << "<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-6</HGpio>\n";
    QTest::newRow("level setting, decrease 3 dB on IN3")
        << "<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>" << 2 << "lamp 2 4"
        << "<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>\n";
    // A missing channel and a missing text are stored as 0. A level display writes both, so the
    // command gains chnl="0" and a text of 0.
    QTest::newRow("level display without text or channel")
        << "<HGpio no=\"3\" opt=\"2\" type=\"1\"></HGpio>" << 3 << "lamp 3 2"
        << "<HGpio no=\"3\" opt=\"2\" type=\"1\" chnl=\"0\">0</HGpio>\n";
    // Channel mute carries no text. A channel of 100 or more is an output, so 101 is OUT2, while 2
    // in the rows above is IN3.
    QTest::newRow("channel mute display of OUT2")
        << "<HGpio no=\"7\" opt=\"2\" type=\"2\" chnl=\"101\"></HGpio>" << 7 << "lamp 7 2"
        << "<HGpio no=\"7\" opt=\"2\" type=\"2\" chnl=\"101\"></HGpio>\n";
    QTest::newRow("channel mute setting")
        << "<HGpio no=\"6\" opt=\"6\" type=\"6\" chnl=\"4\"></HGpio>" << 6 << "lamp 6 6"
        << "<HGpio no=\"6\" opt=\"6\" type=\"6\" chnl=\"4\"></HGpio>\n";
    // A system mute display drops the channel and text the reply gave and sends only no, opt and
    // type.
    QTest::newRow("system mute display")
        << "<HGpio no=\"5\" opt=\"1\" type=\"3\" chnl=\"9\">7</HGpio>" << 5 << "lamp 5 1"
        << "<HGpio no=\"5\" opt=\"1\" type=\"3\"></HGpio>\n";
    QTest::newRow("system mute setting")
        << "<HGpio no=\"3\" opt=\"5\" type=\"7\"></HGpio>" << 3 << "lamp 3 5"
        << "<HGpio no=\"3\" opt=\"5\" type=\"7\"></HGpio>\n";
    // A type no selector offers counts as a missing one: nothing stored, the lamp shows opt.
    QTest::newRow("type 9 stores nothing")
        << "<HGpio no=\"4\" opt=\"1\" type=\"9\"></HGpio>" << 4 << "lamp 4 1"
        << "<HGpio no=\"4\" opt=\"0\" type=\"0\">1</HGpio>\n";
    QTest::newRow("type -1 stores nothing")
        << "<HGpio no=\"4\" opt=\"3\" type=\"-1\">2</HGpio>" << 4 << "lamp 4 3"
        << "<HGpio no=\"4\" opt=\"0\" type=\"0\">1</HGpio>\n";
    // opt 0 disables the pin: the command has only no and opt, whatever type, channel or text came
    // with the reply.
    QTest::newRow("opt 0 disables")
        << "<HGpio no=\"2\" opt=\"0\" type=\"5\" chnl=\"3\">4</HGpio>" << 2 << "lamp 2 0"
        << "<HGpio no=\"2\" opt=\"0\"></HGpio>\n";
    QTest::newRow("no opt disables")
        << "<HGpio no=\"2\" type=\"5\"></HGpio>" << 2 << "lamp 2 0"
        << "<HGpio no=\"2\" opt=\"0\"></HGpio>\n";
    QTest::newRow("opt without type stores nothing")
        << "<HGpio no=\"0\" opt=\"3\"></HGpio>" << 0 << "lamp 0 3"
        << "<HGpio no=\"0\" opt=\"0\" type=\"0\">1</HGpio>\n";
}

void TstGpioDialog::replyBuildsCommand()
{
    QFETCH(QString, reply);
    QFETCH(int, pin);
    QFETCH(QString, lamp);
    QFETCH(QString, command);
    apply(reply);
    QCOMPARE(log, QStringList({lamp})); // a reply sends nothing
    // The stored record decides the command: values are held to their ranges, and fields that the
    // type does not use are dropped.
    QCOMPARE(pinCommand(pin), command);
}

void TstGpioDialog::replyKeepsOrIgnores_data()
{
    QTest::addColumn<QString>("reply");
    // Each row must emit nothing and leave all eight records alone. A reply is ignored if it has
    // no pin, a pin outside 0..7, or a tag that differs in case from HGpio.
    QTest::newRow("no pin number") << "<HGpio opt=\"2\" type=\"1\">4</HGpio>";
    QTest::newRow("pin 8") << "<HGpio no=\"8\" opt=\"2\" type=\"1\">4</HGpio>";
    QTest::newRow("pin -1") << "<HGpio no=\"-1\" opt=\"2\" type=\"1\">4</HGpio>";
    QTest::newRow("pin 1000000") << "<HGpio no=\"1000000\" opt=\"0\"></HGpio>";
    QTest::newRow("tag in other case") << "<hgpio no=\"1\" opt=\"2\" type=\"1\">4</hgpio>";
}

void TstGpioDialog::replyKeepsOrIgnores()
{
    QFETCH(QString, reply);
    // Commands for every pin are captured first, so a change to any record, not just the named
    // one, would show.
    QStringList before;
    for (int n = 0; n < 8; ++n)
        before << pinCommand(n);
    apply(reply);
    QVERIFY(log.isEmpty());
    for (int n = 0; n < 8; ++n)
        QCOMPARE(pinCommand(n), before.at(n));
}

void TstGpioDialog::disabledKeepsStoredValues()
{
    // Stores a level setting on pin 2, then disables the pin with a reply naming a different type,
    // channel and text.
    apply("<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-6</HGpio>");
    apply("<HGpio no=\"2\" opt=\"0\" type=\"1\" chnl=\"7\">9</HGpio>");
    const GpioPin &p = d->pins.at(2);
    // Only the direction changes. Type, option, channel and value keep the level setting so that
    // enabling the pin again can restore it.
    QCOMPARE(p.direction, int(GPIO_DISABLED));
    QCOMPARE(p.type, 5);
    QCOMPARE(p.option, 4);
    QCOMPARE(p.chnl, 2);
    QCOMPARE(p.value, -6);
    // Enabled again by a reply without a channel: the old channel stays.
    apply("<HGpio no=\"2\" opt=\"3\" type=\"5\">2</HGpio>");
    // opt 3 and the text 2 come from the new reply, and chnl 2 comes from the kept record.
    QCOMPARE(pinCommand(2), QString("<HGpio no=\"2\" opt=\"3\" type=\"5\" chnl=\"2\">2</HGpio>\n"));
}

void TstGpioDialog::writeConfig()
{
    // The pins cover varied cases: pin 4 gets a type that no selector offers, pin 5 is disabled,
    // and pin 7 gets no reply at all.
    apply("<HGpio no=\"0\" opt=\"1\" type=\"0\">5</HGpio>");
    apply("<HGpio no=\"1\" opt=\"2\" type=\"1\" chnl=\"103\">-20</HGpio>");
    apply("<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>");
    apply("<HGpio no=\"3\" opt=\"3\" type=\"7\"></HGpio>");
    apply("<HGpio no=\"4\" opt=\"1\" type=\"9\"></HGpio>");
    apply("<HGpio no=\"5\" opt=\"0\"></HGpio>");
    apply("<HGpio no=\"6\" opt=\"5\" type=\"6\" chnl=\"101\"></HGpio>");
    QDomDocument doc;
    QDomElement gpio = doc.createElement("gpio");
    doc.appendChild(gpio);
    d->writeGpioConfig(doc, gpio);
    // Pins 4 and 7 are written as fresh records, and pin 5 with only no and opt and an empty text.
    // The bracketed counts show that no element carries extra attributes.
    QCOMPARE(describe(gpio),
             QStringList({"HGpio no=0 opt=1 type=0 [3 attrs] text=5",
                          "HGpio no=1 opt=2 type=1 chnl=103 [4 attrs] text=-20",
                          "HGpio no=2 opt=4 type=5 chnl=2 [4 attrs] text=-3",
                          "HGpio no=3 opt=3 type=7 [3 attrs] text=",
                          "HGpio no=4 opt=0 type=0 [3 attrs] text=1",
                          "HGpio no=5 opt=0 [2 attrs] text=",
                          "HGpio no=6 opt=5 type=6 chnl=101 [4 attrs] text=",
                          "HGpio no=7 opt=0 type=0 [3 attrs] text=1"}));
}

void TstGpioDialog::configRoundTrip()
{
    // Replies come out of pin order and mix display, setting and disabled pins.
    apply("<HGpio no=\"0\" opt=\"2\" type=\"0\">8</HGpio>");
    apply("<HGpio no=\"3\" opt=\"6\" type=\"7\"></HGpio>");
    apply("<HGpio no=\"4\" opt=\"3\" type=\"6\" chnl=\"107\"></HGpio>");
    apply("<HGpio no=\"6\" opt=\"1\" type=\"2\" chnl=\"7\"></HGpio>");
    apply("<HGpio no=\"7\" opt=\"4\" type=\"4\">2</HGpio>");
    apply("<HGpio no=\"1\" opt=\"2\" type=\"1\" chnl=\"103\">-20</HGpio>");
    apply("<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>");
    apply("<HGpio no=\"5\" opt=\"0\"></HGpio>");
    QDomDocument doc;
    QDomElement gpio = doc.createElement("gpio");
    d->writeGpioConfig(doc, gpio);

    // A second dialog reads the written child. It must send, in pin order, the same command d
    // builds for each pin, so writing and then reading loses and changes nothing.
    GpioDialog other;
    QStringList sent;
    connect(&other, &GpioDialog::sendCmdSignal, this,
            [&sent](const QByteArray &c) { sent << QString(c); });
    other.readGpioConfig(doc, gpio);
    QStringList expected;
    for (int n = 0; n < 8; ++n)
        expected << pinCommand(n);
    QCOMPARE(sent, expected);
}

void TstGpioDialog::readConfig_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QStringList>("lamps");     // before the eight pins are sent
    QTest::addColumn<QStringList>("commands");  // the pins that differ from a fresh one
    const QString fresh = "<HGpio no=\"%1\" opt=\"0\" type=\"0\">1</HGpio>\n";
    // A parent not tagged exactly gpio is not read at all: no lamp and no command.
    QTest::newRow("wrong tag") << "<GPIO><HGpio no=\"1\" opt=\"0\"/></GPIO>" << QStringList()
                               << QStringList();
    // A pin named twice is read once, from its last child.
    QTest::newRow("later child for the same pin wins")
        << "<gpio><HGpio no=\"3\" opt=\"1\" type=\"3\"/><HGpio no=\"3\" opt=\"2\" type=\"2\" "
           "chnl=\"5\"/></gpio>"
        << QStringList({"lamp 3 2"})
        << QStringList({"3:<HGpio no=\"3\" opt=\"2\" type=\"2\" chnl=\"5\"></HGpio>\n"});
    // Only exact HGpio tags count, so the lowercase hgpio and the x element are skipped and pin
    // 1's lamp comes from the HGpio child.
    QTest::newRow("children of other tags skipped")
        << "<gpio><hgpio no=\"1\" opt=\"0\"/><HGpio no=\"1\" opt=\"0\"/><x/></gpio>"
        << QStringList({"lamp 1 0"}) << QStringList({"1:<HGpio no=\"1\" opt=\"0\"></HGpio>\n"});
    Q_UNUSED(fresh);
}

void TstGpioDialog::readConfig()
{
    QFETCH(QString, config);
    QFETCH(QStringList, lamps);
    QFETCH(QStringList, commands);
    QDomDocument doc;
    QDomElement gpio = element(doc, config);
    d->readGpioConfig(doc, gpio);
    // The wrong-tag row ends here: nothing may have been emitted.
    if (gpio.tagName() != "gpio") {
        QVERIFY(log.isEmpty());
        return;
    }
    // The expected log is the lamps of the children read, then each pin's lamp state and command,
    // fresh unless a row names that pin.
    QStringList expected = lamps;
    for (int n = 0; n < 8; ++n) {
        QString cmd = QStringLiteral("<HGpio no=\"%1\" opt=\"0\" type=\"0\">1</HGpio>\n").arg(n);
        int state = 0;
        for (const QString &c : commands) {
            // Overrides are written as "n:command", and mid(2) drops the one-digit pin and its
            // colon.
            if (c.startsWith(QString::number(n) + ":")) {
                cmd = c.mid(2);
                const int at = cmd.indexOf("opt=\"") + 5;
                // The lamp state is the single digit after opt=", which covers the options 0..6.
                state = cmd.mid(at, 1).toInt();
            }
        }
        // A disabled pin reports state 0.
        if (cmd.contains("opt=\"0\""))
            state = 0;
        expected << QStringLiteral("lamp %1 %2").arg(n).arg(state) << "cmd " + cmd;
    }
    QCOMPARE(log, expected);
}

void TstGpioDialog::setAfterAnUnknownType_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("command"); // what SET sends, untouched, after type 9
    QTest::addColumn<int>("lamp");
    QTest::newRow("input pin keeps its setting type")
        << "<HGpio no=\"0\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>"
        << "<HGpio no=\"0\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>\n" << 4;
    QTest::newRow("output pin keeps its display type")
        << "<HGpio no=\"0\" opt=\"2\" type=\"2\" chnl=\"101\"></HGpio>"
        << "<HGpio no=\"0\" opt=\"2\" type=\"2\" chnl=\"101\"></HGpio>\n" << 2;
}

// A reply naming a type that no selector offers once left the selector showing nothing, and
// an untouched SET then made an input pin a display pin, or sent nothing and greyed the lamp.
void TstGpioDialog::setAfterAnUnknownType()
{
    QFETCH(QString, setUp);
    QFETCH(QString, command);
    QFETCH(int, lamp);
    apply(setUp);
    // Type 9 stores nothing, so the record keeps setUp's type and opt. The form, still on pin 0,
    // must go on offering that stored page.
    apply("<HGpio no=\"0\" opt=\"1\" type=\"9\"></HGpio>");
    log.clear();
    // SET is clicked without touching any control, so what it sends comes entirely from the form
    // as left after the reply.
    d->findChild<QPushButton *>("setPushButton")->click();
    QCOMPARE(log, QStringList({QStringLiteral("lamp 0 %1").arg(lamp), "cmd " + command}));
}

// Numbers at the ends of the int range, in replies and in the file, under the sanitizers: held
// to the selectors' ranges.
void TstGpioDialog::hostileNumbersStayDefined()
{
    // INT_MIN as a scene is held to 1, and INT_MAX to 8.
    apply("<HGpio no=\"0\" opt=\"1\" type=\"0\">-2147483648</HGpio>");
    QCOMPARE(pinCommand(0), QString("<HGpio no=\"0\" opt=\"1\" type=\"0\">1</HGpio>\n"));
    apply("<HGpio no=\"1\" opt=\"3\" type=\"4\">2147483647</HGpio>");
    QCOMPARE(pinCommand(1), QString("<HGpio no=\"1\" opt=\"3\" type=\"4\">8</HGpio>\n"));
    // The level step of the pin on show, as large as an int can be.
    apply("<HGpio no=\"0\" opt=\"3\" type=\"5\" chnl=\"1\">-2147483648</HGpio>");
    // Pin 0 is the pin on show, so the reply also fills the level setting page. Its spin box holds
    // the step's size without a sign and shows the cap of 6, even for -2147483648, which has no
    // positive int counterpart.
    QCOMPARE(d->findChild<QSpinBox *>("settingLevelSpinBox")->value(), 6);
    QDomDocument doc;
    QDomElement gpio = doc.createElement("gpio");
    apply("<HGpio no=\"2\" opt=\"1\" type=\"0\">-2147483648</HGpio>");
    d->writeGpioConfig(doc, gpio);
    // The held value also reaches the written configuration: pin 2's INT_MIN scene is written as
    // 1.
    QCOMPARE(gpio.elementsByTagName("HGpio").at(2).toElement().text(), QString("1"));
}

QTEST_MAIN(TstGpioDialog)
#include "tst_gpiodialog.moc"
