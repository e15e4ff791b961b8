#include <QtTest>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "settings/gpiodialog.h"
#include "support/connectedmainwindow.h"
#include "support/testfiles.h"
#include "support/windowdialog.h"

// A configuration file that repeats a channel, a group, a pin or a whole section makes the
// program send no more than a full valid file of its kind: one element per key is applied,
// the last. In the real main window against the fake unit.
class TstConfigFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void repeatsSendOnce_data();
    void repeatsSendOnce();
    void lampsOncePerPin();
    void channelRepeatsSendAsOne_data();
    void channelRepeatsSendAsOne();

private:
    ConnectedMainWindow *rig = nullptr;
};

namespace {

QByteArray allDestinations(const QByteArray &first)
{
    QByteArray bytes = first;
    for (int d = 101; d <= 115; ++d)
        bytes += QStringLiteral("<HMmx no=\"%1\"></HMmx>\n").arg(d).toUtf8();
    return bytes;
}

} // namespace

void TstConfigFlood::initTestCase()
{
    rig = new ConnectedMainWindow;
    QVERIFY(rig->connect());
    rig->drainLink();
}

void TstConfigFlood::cleanupTestCase()
{
    delete rig;
}

void TstConfigFlood::repeatsSendOnce_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("one automixer input without its number, over and over")
        << "<AM><Ins>" + configFlood("<In auto=\"1\"/>") + "</Ins></AM>"
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n");
    QTest::newRow("automixer inputs and output level repeated, the last of each wins")
        << "<AM>" + configFlood("<lvl>-3</lvl><Ins><In no=\"4\" auto=\"1\" level=\"-1\"/>"
                          "<In no=\"3\" level=\"-2\"/></Ins>", 4)
               + "<lvl>-4</lvl></AM>"
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input>"
                      "<In no=\"4\" mu=\"0\" pry=\"5\">-1</Input></HAmx>\n"
                      "<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input>"
                      "<In no=\"4\" mu=\"0\" pry=\"5\">-1</Input></HAmx>\n"
                      "<HLevCtrl no=\"96\">-4</HLevCtrl>\n");
    QTest::newRow("one group without its number, over and over")
        << "<HGroup>" + configFlood("<group lvl=\"1\"/>") + "</HGroup>"
        << QByteArray("<HGroup no=\"0\" mu=\"0\" lvl=\"1\"></HGroup>\n");
    QTest::newRow("one matrix destination, over and over")
        << "<matrix>" + configFlood("<channel no=\"100\"><In no=\"2\">-3</In></channel>", 2)
               + "</matrix>"
        << allDestinations("<HMmx no=\"100\"><In no=\"2\">-3</Input></HMmx>\n");
    QTest::newRow("the echo canceller's reference level, over and over")
        << "<AEC>" + configFlood("<reflevel>-3</reflevel>") + "</AEC>"
        << QByteArray("<HLevCtrl no=\"196\">-3</HLevCtrl>\n<HAec aec=\"0\" ans=\"0\"></HAec>\n"
                      "<HMmx no=\"196\"></HMmx>\n");
    QTest::newRow("the matrix section, as often as the root may hold children")
        << QByteArray("<matrix><channel no=\"100\"><In no=\"1\">-2</In></channel></matrix>")
               .repeated(ConfigFile::kMaxRootChildren)
        << allDestinations("<HMmx no=\"100\"><In no=\"1\">-2</Input></HMmx>\n");
}

void TstConfigFlood::repeatsSendOnce()
{
    QFETCH(QByteArray, children);
    QFETCH(QByteArray, sent);
    QCOMPARE(rig->openConfig(children), sent);
}

// Each pin's lamp is reported once for the file and once as it is sent, however often the
// file names the pin.
void TstConfigFlood::lampsOncePerPin()
{
    QSignalSpy lamps(windowDialog<GpioDialog>(rig->window()), &GpioDialog::gpioStatusChanged);
    QByteArray sent;
    for (int pin = 0; pin < 8; ++pin)
        sent += pin == 3 ? QByteArray("<HGpio no=\"3\" opt=\"2\" type=\"3\"></HGpio>\n")
                         : QStringLiteral("<HGpio no=\"%1\" opt=\"0\" type=\"0\">1</HGpio>\n")
                               .arg(pin)
                               .toUtf8();
    QCOMPARE(rig->openConfig("<gpio>" + configFlood("<HGpio no=\"3\" opt=\"2\" type=\"3\"/>")
                  + "</gpio>"),
             sent);
    QCOMPARE(lamps.count(), 1 + 8);
}

void TstConfigFlood::channelRepeatsSendAsOne_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<int>("elements"); // in the piece
    QTest::newRow("an input") << QByteArray("input")
                              << QByteArray("<channel no=\"3\"><mute>1</mute><expander><opt>1</opt>"
                                            "<opt>0</opt></expander></channel>")
                              << 5;
    QTest::newRow("an output without its number")
        << QByteArray("output") << QByteArray("<channel><mute>1</mute></channel>") << 2;
    QTest::newRow("an output") << QByteArray("output")
                               << QByteArray("<channel no=\"101\"><parameticEQ><bands><band no=\"2\" "
                                             "opt=\"1\">-3</band><band no=\"2\">-4</band>"
                                             "</bands></parameticEQ></channel>")
                               << 5;
}

// A channel repeated to the file's limits sends what the channel named once sends: every
// channel of the page, each once.
void TstConfigFlood::channelRepeatsSendAsOne()
{
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, piece);
    QFETCH(int, elements);
    const QByteArray open = "<" + tag + ">";
    const QByteArray close = "</" + tag + ">";
    const QByteArray once = rig->openConfig(open + piece + close);
    QCOMPARE(once.count('\n'), tag == "input" ? 16 * 7 : 16 * 8);
    QCOMPARE(rig->openConfig(open + configFlood(piece, elements) + close), once);
}

QTEST_MAIN(TstConfigFlood)
#include "tst_configflood.moc"
