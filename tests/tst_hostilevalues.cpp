#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "dynamics/duckerwidget.h"
#include "groups/hgroupmanager.h"
#include "matrix/matrixwidget.h"
#include "settings/gpiodialog.h"
#include "settings/serialdialog.h"
#include "support/connectedmainwindow.h"
#include "support/windowdialog.h"
#include "widgets/metergraph.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

// Hostile numbers in configuration files and replies, in the real main window against the
// fake unit: the pages that take levels from both (automixer, matrix, groups), the input
// gain, the levels of the fader strips, and a walk through every reply the pages read.
// Whatever the text, what the unit receives, what the page shows and what the next save
// writes is a finite value inside the control's range: a number that is not finite changes
// nothing, one beyond the range is held at its end, and a value inside the range is kept as
// it came. Codes that the pages keep (a band type, an on-field's integer) stay as they are.
class TstHostileValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void automixerInputFromFile_data();
    void automixerInputFromFile();
    void automixerInputFromReply_data();
    void automixerInputFromReply();
    void automixerOutputFromFile_data();
    void automixerOutputFromFile();
    void automixerOutputFromReply_data();
    void automixerOutputFromReply();
    void matrixFromFile_data();
    void matrixFromFile();
    void matrixFromReply_data();
    void matrixFromReply();
    void groupFromFile_data();
    void groupFromFile();
    void groupFromReply_data();
    void groupFromReply();
    void inputGainFromReply_data();
    void inputGainFromReply();
    void levelReplyStoredAsItStands_data();
    void levelReplyStoredAsItStands();
    void nonFiniteIsUnreadable_data();
    void nonFiniteIsUnreadable();
    void fbsBandWithoutNumber_data();
    void fbsBandWithoutNumber();
    void automixerRuleAfterReplies_data();
    void automixerRuleAfterReplies();
    void everyReplyHeldToItsControls_data();
    void everyReplyHeldToItsControls();

private:
    // The columns every table shares: the hostile text and what stands afterwards.
    static void hostileLevels();
    // A level as the level boxes show it, at one decimal.
    static QString shown(const QString &level)
    {
        return QString::asprintf("%.1f", level.toDouble());
    }

    QByteArray openFile(const QByteArray &children) { return rig->openConfig(children); }
    QDomElement savedSection(const QString &tag);
    // The command of input group B (1), without members.
    static QByteArray groupCommand(int mute, int level)
    {
        return QStringLiteral("<HGroup no=\"1\" mu=\"%1\" lvl=\"%2\"></HGroup>\n")
            .arg(mute)
            .arg(level)
            .toUtf8();
    }
    // Plays the replies, then one that moves a meter, and waits until that one is applied:
    // the replies before it have been applied, too. (Replies of one write may replace each
    // other on their way, so a case plays the level it starts from on its own.)
    void playReplies(const QByteArray &replies);
    template<class T> T *child(QWidget *parent, const QString &name)
    {
        T *found = parent->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    // Every command that carries what the pages hold: a file naming every section without a
    // value (each page sends its whole state), and the controls whose commands a file does not
    // send. What the unit got.
    QByteArray sendEveryRecord();
    // The first line that begins with prefix, or "(none)".
    static QByteArray lineStarting(const QByteArray &sent, const QByteArray &prefix);
    QString savedText(const QString &section, const QString &path);

    ConnectedMainWindow *rig = nullptr;
    AutoMixter *am = nullptr;
    MatrixWidget *matrix = nullptr;
    HGroupManager *groups = nullptr;
    QDomDocument saved; // the last file saved
    int meterMarks = 0;
};

// One window for all cases: each case first sets the level it starts from.
void TstHostileValues::initTestCase()
{
    rig = new ConnectedMainWindow;
    QVERIFY(rig->connect());
    am = rig->window()->findChild<AutoMixter *>();
    matrix = rig->window()->findChild<MatrixWidget *>();
    groups = windowDialog<HGroupManager>(rig->window());
    QVERIFY(am && matrix && groups);
    rig->drainLink();
}

void TstHostileValues::cleanupTestCase()
{
    delete rig;
}

void TstHostileValues::hostileLevels()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("level"); // as sent and saved; "-6" is the level held before
    QTest::newRow("nan") << "nan" << "-6";
    QTest::newRow("inf") << "inf" << "-6";
    QTest::newRow("-inf") << "-inf" << "-6";
    QTest::newRow("1e308") << "1e308" << "12";
    QTest::newRow("-1e308") << "-1e308" << "-100";
    QTest::newRow("beyond +12") << "40" << "12";
    QTest::newRow("beyond -100") << "-150" << "-100";
    QTest::newRow("between the box's decimals") << "0.333333" << "0.333333";
    QTest::newRow("not a number") << "loud" << "0";
}

QDomElement TstHostileValues::savedSection(const QString &tag)
{
    saved.setContent(rig->saveConfig());
    return saved.documentElement().firstChildElement(tag);
}

void TstHostileValues::playReplies(const QByteArray &replies)
{
    const int mark = -(++meterMarks % 50);
    const QString meter = QStringLiteral("<HAmx no=\"5\" rms=\"%1\"></HAmx>").arg(mark);
    QVERIFY(rig->unit()->send(replies + meter.toUtf8()));
    QTRY_COMPARE(child<MeterGraph>(am, QStringLiteral("input5MeterWidget"))->level, mark);
}

void TstHostileValues::automixerInputFromFile_data()
{
    hostileLevels();
}

void TstHostileValues::automixerInputFromFile()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    QCOMPARE(openFile("<AM><Ins><In no=\"2\" auto=\"1\" mute=\"0\" level=\"-6\"/></Ins></AM>"),
             QByteArray("<HAmx><In no=\"2\" mu=\"0\" pry=\"5\">-6</Input></HAmx>\n"));

    QCOMPARE(openFile("<AM><Ins><In no=\"2\" level=\"" + text.toUtf8() + "\"/></Ins></AM>"),
             "<HAmx><In no=\"2\" mu=\"0\" pry=\"5\">" + level.toUtf8() + "</Input></HAmx>\n");
    QDomElement in = savedSection("AM").firstChildElement("Ins").firstChildElement("In");
    while (in.attribute("no") != "2")
        in = in.nextSiblingElement("In");
    QCOMPARE(in.attribute("level"), level);
    // The next edit sends the same level again.
    child<QPushButton>(am, "mute2Btn")->click();
    QCOMPARE(rig->drainLink(),
             "<HAmx><In no=\"2\" mu=\"1\" pry=\"5\">" + level.toUtf8() + "</Input></HAmx>\n");
}

void TstHostileValues::automixerInputFromReply_data()
{
    hostileLevels();
}

void TstHostileValues::automixerInputFromReply()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    playReplies("<HAmx><In no=\"2\">-6</In></HAmx>");
    playReplies("<HAmx><In no=\"2\" pry=\"3\">" + text.toUtf8() + "</In></HAmx>");
    QCOMPARE(rig->drainLink(), QByteArray()); // a reply sends nothing
    QCOMPARE(child<QDoubleSpinBox>(am, "input2SpinBox")->text(), shown(level));
    child<QPushButton>(am, "mute2Btn")->click();
    QCOMPARE(rig->drainLink(),
             "<HAmx><In no=\"2\" mu=\"1\" pry=\"3\">" + level.toUtf8() + "</Input></HAmx>\n");
}

void TstHostileValues::automixerOutputFromFile_data()
{
    hostileLevels();
}

void TstHostileValues::automixerOutputFromFile()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    openFile("<AM><lvl>-6</lvl></AM>"); // sends only when the level was another
    const QByteArray sent = openFile("<AM><lvl>" + text.toUtf8() + "</lvl></AM>");
    // A level that changes nothing sends nothing; any other is sent once, as it stands.
    QCOMPARE(sent, level == "-6" ? QByteArray()
                                 : "<HLevCtrl no=\"96\">" + level.toUtf8() + "</HLevCtrl>\n");
    QCOMPARE(savedSection("AM").firstChildElement("lvl").text(), level);
}

void TstHostileValues::automixerOutputFromReply_data()
{
    hostileLevels();
}

void TstHostileValues::automixerOutputFromReply()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    playReplies("<HLevCtrl no=\"96\">-6</HLevCtrl>");
    playReplies("<HLevCtrl no=\"96\">" + text.toUtf8() + "</HLevCtrl>");
    QCOMPARE(rig->drainLink(), QByteArray());
    QCOMPARE(child<QDoubleSpinBox>(am, "amOutDoubleSpinBox")->text(), shown(level));
    QCOMPARE(savedSection("AM").firstChildElement("lvl").text(), level);
}

void TstHostileValues::matrixFromFile_data()
{
    hostileLevels();
}

void TstHostileValues::matrixFromFile()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    QByteArray rest;
    for (int d = 101; d <= 115; ++d)
        rest += QStringLiteral("<HMmx no=\"%1\"></HMmx>\n").arg(d).toUtf8();
    QCOMPARE(openFile("<matrix><channel no=\"100\"><In no=\"1\">-6</In></channel></matrix>"),
             "<HMmx no=\"100\"><In no=\"1\">-6</Input></HMmx>\n" + rest);

    QCOMPARE(openFile("<matrix><channel no=\"100\"><In no=\"1\">" + text.toUtf8()
                      + "</In></channel></matrix>"),
             "<HMmx no=\"100\"><In no=\"1\">" + level.toUtf8() + "</Input></HMmx>\n" + rest);
    QCOMPARE(savedSection("matrix").firstChildElement("channel").firstChildElement("In").text(),
             level);
}

void TstHostileValues::matrixFromReply_data()
{
    hostileLevels();
}

void TstHostileValues::matrixFromReply()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    playReplies("<HMmx no=\"100\"><In no=\"1\">-6</In></HMmx>");
    playReplies("<HMmx no=\"100\"><In no=\"1\">" + text.toUtf8() + "</In></HMmx>");
    QCOMPARE(rig->drainLink(), QByteArray());
    QCOMPARE(child<QToolButton>(matrix, "chan2Sub1TBtn")->text(), shown(level));
    // Input 1 on as well: the command carries input 2's level as the page holds it.
    child<QToolButton>(matrix, "chan1Sub1TBtn")->click();
    QCOMPARE(rig->drainLink(), "<HMmx no=\"100\"><In no=\"0\">0</Input><In no=\"1\">"
                                   + level.toUtf8() + "</Input></HMmx>\n");
}

void TstHostileValues::groupFromFile_data()
{
    hostileLevels();
}

void TstHostileValues::groupFromFile()
{
    QFETCH(QString, text);
    QFETCH(QString, level);
    QCOMPARE(openFile("<HGroup><group no=\"1\" lvl=\"-6\"/></HGroup>"),
             QByteArray("<HGroup no=\"1\" mu=\"0\" lvl=\"-6\"></HGroup>\n"));
    // The unit takes whole dB; the file keeps the fraction.
    const int whole = int(level.toDouble());
    QCOMPARE(openFile("<HGroup><group no=\"1\" lvl=\"" + text.toUtf8() + "\"/></HGroup>"),
             groupCommand(0, whole));
    QDomElement group = savedSection("HGroup").firstChildElement("group");
    while (group.attribute("no") != "1")
        group = group.nextSiblingElement("group");
    QCOMPARE(group.attribute("lvl"), level);
}

void TstHostileValues::groupFromReply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level"); // the reply's level is a whole number
    QTest::newRow("nan is unreadable") << "nan" << -6;
    QTest::newRow("inf is unreadable") << "inf" << -6;
    QTest::newRow("-INF is unreadable") << "-INF" << -6;
    QTest::newRow("1e308 is no whole number") << "1e308" << 0;
    QTest::newRow("beyond +12") << "40" << 12;
    QTest::newRow("beyond -100") << "-150" << -100;
    QTest::newRow("beyond the int") << "99999999999" << 12;
    QTest::newRow("a fraction") << "-3.5" << 0;
}

void TstHostileValues::groupFromReply()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    playReplies("<HGroup no=\"1\" lvl=\"-6\"></HGroup>");
    playReplies("<HGroup no=\"1\" lvl=\"" + text.toUtf8() + "\"></HGroup>");
    QCOMPARE(rig->drainLink(), QByteArray());
    QCOMPARE(groups->group(1)->level, double(level));
    QCOMPARE(child<QDoubleSpinBox>(groups, "INBDoubleSpinBox")->value(), double(level));
    child<QPushButton>(groups, "muteINBBtn")->click();
    QCOMPARE(rig->drainLink(), groupCommand(1, level));
}

QByteArray TstHostileValues::lineStarting(const QByteArray &sent, const QByteArray &prefix)
{
    for (const QByteArray &line : sent.split('\n'))
        if (line.startsWith(prefix))
            return line;
    return "(none)";
}

// "tag[no]/tag/@attribute" below the section of the next save.
QString TstHostileValues::savedText(const QString &section, const QString &path)
{
    QDomElement e = savedSection(section);
    for (const QString &segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment.startsWith(QLatin1Char('@')))
            return e.attribute(segment.mid(1), QStringLiteral("(none)"));
        const int bracket = segment.indexOf(QLatin1Char('['));
        const QString tag = bracket < 0 ? segment : segment.left(bracket);
        e = e.firstChildElement(tag);
        if (bracket >= 0)
            while (!e.isNull() && e.attribute("no") != segment.mid(bracket + 1).chopped(1))
                e = e.nextSiblingElement(tag);
    }
    return e.isNull() ? QStringLiteral("(missing)") : e.text();
}

QByteArray TstHostileValues::sendEveryRecord()
{
    QByteArray sent = openFile("<input/><FBS/><AHC/><AEC/><ANS/><DUCK/><matrix/><output/><AM/>"
                               "<gpio/><HGroup/>");
    MainWindow *w = rig->window();
    Input *input = w->findChild<Input *>();
    input->selectChannel(0);
    for (const char *name : {"muteBtn", "invrtBtn", "phpowBtn", "muteBtn", "invrtBtn", "phpowBtn"})
        child<QPushButton>(input, name)->click();
    emit child<QSpinBox>(input, "gainSpinBox")->editingFinished();
    for (int i = 0; i < 2; ++i) {
        child<QPushButton>(am, "mute1Btn")->click();
        child<QPushButton>(groups, "muteINBBtn")->click();
        child<QPushButton>(w->findChild<DuckerWidget *>(), "input6Btn")->click();
    }
    GpioDialog *gpio = windowDialog<GpioDialog>(w);
    child<QPushButton>(gpio, "setPushButton")->click();
    SerialDialog *serial = windowDialog<SerialDialog>(w);
    child<QPushButton>(serial, "saveBtn")->click();
    return sent + rig->drainLink();
}

// --- the input gain of a reply ---------------------------------------------------------------

void TstHostileValues::inputGainFromReply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gain"); // as shown, sent and saved; 7 is the gain held before
    QTest::newRow("30120 held to 40") << "30120" << 40;
    QTest::newRow("just beyond 40") << "41" << 40;
    QTest::newRow("just beyond -12") << "-13" << -12;
    QTest::newRow("-2147483648 held to -12") << "-2147483648" << -12;
    QTest::newRow("a huge whole number held to 40") << "99999999999999999999" << 40;
    QTest::newRow("1e308 is no whole number: 0") << "1e308" << 0;
    QTest::newRow("nan unreadable") << "nan" << 7;
    QTest::newRow("inf unreadable") << "inf" << 7;
    QTest::newRow("-Inf unreadable") << "-Inf" << 7;
    QTest::newRow("inside the range") << "-5" << -5;
}

// Input 3 shown: the box, every HChanl of the channel, a pass of the focus through the box
// and a file's load carry the held gain; so does input 10, which no selector shows.
void TstHostileValues::inputGainFromReply()
{
    QFETCH(QString, text);
    QFETCH(int, gain);
    Input *input = rig->window()->findChild<Input *>();
    input->selectChannel(2);
    playReplies("<HChanl no=\"2\">7</HChanl><HChanl no=\"9\">7</HChanl>");
    playReplies("<HChanl no=\"2\">" + text.toUtf8() + "</HChanl><HChanl no=\"9\">"
                + text.toUtf8() + "</HChanl>");
    QCOMPARE(rig->drainLink(), QByteArray());
    QSpinBox *box = child<QSpinBox>(input, "gainSpinBox");
    QCOMPARE(box->value(), gain);
    emit box->editingFinished(); // the focus passes through the box: no change, no command
    QCOMPARE(rig->drainLink(), QByteArray());
    const QByteArray g = QByteArray::number(gain);
    child<QPushButton>(input, "muteBtn")->click();
    child<QPushButton>(input, "invrtBtn")->click();
    child<QPushButton>(input, "phpowBtn")->click();
    QCOMPARE(rig->drainLink(), "<HChanl no=\"2\" mu=\"1\">" + g + "</HChanl>\n<HChanl no=\"2\" invrt=\"1\">"
                                   + g + "</HChanl>\n<HChanl no=\"2\" phpow=\"1\">" + g + "</HChanl>\n");
    const QByteArray sent = openFile("<input/>");
    QCOMPARE(lineStarting(sent, "<HChanl no=\"2\""),
             "<HChanl no=\"2\" mu=\"1\" phpow=\"1\" invrt=\"1\">" + g + "</HChanl>");
    QCOMPARE(lineStarting(sent, "<HChanl no=\"9\""),
             "<HChanl no=\"9\" mu=\"0\" phpow=\"0\" invrt=\"0\">" + g + "</HChanl>");
    QCOMPARE(savedText("input", "channel[2]/gain"), QString::number(gain));
    QCOMPARE(savedText("input", "channel[9]/gain"), QString::number(gain));
    // Back to the start for the next case.
    for (const char *name : {"muteBtn", "invrtBtn", "phpowBtn"})
        child<QPushButton>(input, name)->click();
    rig->drainLink();
}

// --- levels of HLevCtrl replies --------------------------------------------------------------

void TstHostileValues::levelReplyStoredAsItStands_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // by the fader box, one decimal
    QTest::addColumn<QString>("level"); // as saved and sent by the next load
    QTest::newRow("input 3, -7.25") << 2 << "-7.25" << "-7.3" << "-7.25";
    QTest::newRow("input 3, within the box's dead band") << 2 << "-7.27" << "-7.3" << "-7.27";
    QTest::newRow("output 102, -12.25") << 102 << "-12.25" << "-12.3" << "-12.25";
    QTest::newRow("output 102, beyond +12") << 102 << "12.5" << "12.0" << "12";
    QTest::newRow("input 3, nan: unreadable") << 2 << "nan" << "-3.0" << "-3";
    QTest::newRow("output 102, -inf: unreadable") << 102 << "-inf" << "-3.0" << "-3";
    QTest::newRow("automixer output, -7.25") << 96 << "-7.25" << "-7.3" << "-7.25";
    QTest::newRow("automixer output, within the box's dead band") << 96 << "-7.27" << "-7.3"
                                                                  << "-7.27";
}

// The fader box shows a reply's level at its one decimal and the fader moves to its step; the
// channel's record keeps the level as the unit reported it, and nothing is sent back.
void TstHostileValues::levelReplyStoredAsItStands()
{
    QFETCH(int, channel);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, level);
    const QByteArray no = QByteArray::number(channel);
    playReplies("<HLevCtrl no=\"" + no + "\">-3</HLevCtrl>");
    if (text == "-7.27")
        playReplies("<HLevCtrl no=\"" + no + "\">-7.25</HLevCtrl>");
    playReplies("<HLevCtrl no=\"" + no + "\">" + text.toUtf8() + "</HLevCtrl>");
    QCOMPARE(rig->drainLink(), QByteArray());
    if (channel == 96) {
        QCOMPARE(child<QDoubleSpinBox>(am, "amOutDoubleSpinBox")->text(), shown);
        QCOMPARE(savedSection("AM").firstChildElement("lvl").text(), level);
        return;
    }
    // The fader strip's box (the automixer and the groups have boxes of their own).
    QDoubleSpinBox *box = nullptr;
    for (QDoubleSpinBox *b : rig->window()->findChildren<QDoubleSpinBox *>(
             QStringLiteral("chan%1DoubleSpinBox").arg(channel))) {
        QObject *p = b;
        while (p && !qobject_cast<AutoMixter *>(p) && !qobject_cast<HGroupManager *>(p))
            p = p->parent();
        if (!p)
            box = b;
    }
    QVERIFY(box);
    QCOMPARE(box->text(), shown);
    const bool isInput = channel < 100;
    const QString section = isInput ? "input" : "output";
    QCOMPARE(savedText(section, QStringLiteral("channel[%1]/level").arg(channel)), level);
    const QByteArray sent = openFile("<" + section.toUtf8() + "/>");
    QCOMPARE(lineStarting(sent, "<HLevCtrl no=\"" + no + "\""),
             "<HLevCtrl no=\"" + no + "\">" + level.toUtf8() + "</HLevCtrl>");
}

// --- nan and inf in whole-number fields ------------------------------------------------------

void TstHostileValues::nonFiniteIsUnreadable_data()
{
    QTest::addColumn<QByteArray>("start");   // a file that sets the values held before
    QTest::addColumn<QByteArray>("hostile"); // "reply:..." or "file:..."
    QTest::addColumn<QByteArray>("prefix");  // of the command compared
    QTest::addColumn<QByteArray>("command"); // as the next load sends it
    const QByteArray duck = "<DUCK><bypass>0</bypass><atktm>50</atktm><rlstm>500</rlstm>"
                            "<thrd>-30</thrd><lvl>-40</lvl><Ins><In no=\"5\"/></Ins></DUCK>";
    const QByteArray ducked = "<HDkr no=\"96\" bypass=\"0\" atktm=\"50\" rlstm=\"500\" thrd=\"-30\" "
                              "lvl=\"-40\"><In no=\"5\"></In></HDkr>";
    QTest::newRow("ducker reply") << duck
        << QByteArray("reply:<HDkr no=\"96\" bypass=\"nan\" atktm=\"nan\" rlstm=\"INF\" thrd=\"inf\" "
                      "lvl=\"-inf\"><In no=\"5\"/><In no=\"nan\"/></HDkr>")
        << QByteArray("<HDkr") << ducked;
    QTest::newRow("ducker file") << duck
        << QByteArray("file:<DUCK><bypass>nan</bypass><atktm>nan</atktm><rlstm>-INF</rlstm>"
                      "<thrd>inf</thrd><lvl>-inf</lvl><Ins><In no=\"5\"/><In no=\"inf\"/></Ins></DUCK>")
        << QByteArray("<HDkr") << ducked;
    const QByteArray exp = "<input><channel no=\"1\"><expander><opt>1</opt><atktm>20</atktm>"
                           "<rlstm>30</rlstm></expander></channel></input>";
    const QByteArray expanded = "<HExp no=\"1\" opt=\"1\" thrd=\"-600\" rate=\"10\" wd=\"0\" "
                                "atktm=\"20\" rlstm=\"30\"></HExp>";
    QTest::newRow("expander reply") << exp
        << QByteArray("reply:<HExp no=\"1\" opt=\"nan\" atktm=\"inf\" rlstm=\"NaN\"></HExp>")
        << QByteArray("<HExp no=\"1\"") << expanded;
    QTest::newRow("expander file") << exp
        << QByteArray("file:<input><channel no=\"1\"><expander><opt>nan</opt><atktm>inf</atktm>"
                      "<rlstm>-inf</rlstm></expander></channel></input>")
        << QByteArray("<HExp no=\"1\"") << expanded;
    QTest::newRow("input channel reply")
        << QByteArray("<input><channel no=\"1\"><mute>1</mute><gain>9</gain></channel></input>")
        << QByteArray("reply:<HChanl no=\"1\" mu=\"nan\" invrt=\"inf\">nan</HChanl>")
        << QByteArray("<HChanl no=\"1\"")
        << QByteArray("<HChanl no=\"1\" mu=\"1\" phpow=\"0\" invrt=\"0\">9</HChanl>");
    QTest::newRow("generator file")
        << QByteArray("<input><channel no=\"1\"><hngopt>1</hngopt><hngtype>1</hngtype>"
                      "<hngfreq>100</hngfreq></channel></input>")
        << QByteArray("file:<input><channel no=\"1\"><hngopt>nan</hngopt><hngtype>inf</hngtype>"
                      "<hngfreq>nan</hngfreq></channel></input>")
        << QByteArray("<HNg no=\"1\"")
        << QByteArray("<HNg no=\"1\" opt=\"1\" type=\"1\" frq=\"100\">0</HNg>");
    QTest::newRow("delay reply")
        << QByteArray("<output><channel no=\"101\"><delay><bypass>0</bypass><delayTime>40</delayTime>"
                      "</delay></channel></output>")
        << QByteArray("reply:<HDly no=\"101\" bypass=\"nan\">inf</HDly>")
        << QByteArray("<HDly no=\"101\"") << QByteArray("<HDly no=\"101\" bypass=\"0\">40</HDly>");
    QTest::newRow("automixer priority reply")
        << QByteArray("<AM><Ins><In no=\"3\" auto=\"1\" pry=\"7\"/></Ins></AM>")
        << QByteArray("reply:<HAmx><In no=\"3\" pry=\"nan\" mu=\"inf\">0</In></HAmx>")
        << QByteArray("<HAmx")
        << QByteArray("<HAmx><In no=\"3\" mu=\"0\" pry=\"7\">0</Input></HAmx>");
    QTest::newRow("noise suppressor file")
        << QByteArray("<ANS><active>1</active><status>9</status></ANS>")
        << QByteArray("file:<ANS><active>nan</active><status>inf</status><Ins><In no=\"nan\"/></Ins></ANS>")
        << QByteArray("<HAns") << QByteArray("<HAns ans=\"9\"></HAns>");
}

// A number that is no finite number, in a whole-number field as in a real one, of a reply or
// of a file, leaves the value as it was.
void TstHostileValues::nonFiniteIsUnreadable()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, hostile);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, command);
    openFile(start);
    if (hostile.startsWith("reply:")) {
        playReplies(hostile.mid(6));
        QCOMPARE(rig->drainLink(), QByteArray());
    } else {
        QCOMPARE(lineStarting(openFile(hostile.mid(5)), prefix), command);
    }
    const QByteArray tag = prefix.mid(1, prefix.indexOf(' ') < 0 ? -1 : prefix.indexOf(' ') - 1);
    const QByteArray section = tag == "HDkr" ? "<DUCK><Ins><In no=\"5\"/></Ins></DUCK>"
                               : tag == "HAmx" ? "<AM><Ins><In no=\"3\"/></Ins></AM>"
                               : tag == "HAns" ? "<ANS/>"
                               : (tag == "HDly" ? "<output/>" : "<input/>");
    QByteArray again = openFile(section);
    if (tag == "HAns") // the empty element clears the selection only
        again = lineStarting(again, prefix);
    QCOMPARE(lineStarting(again, prefix), command);
    QVERIFY2(!again.toLower().contains("nan") && !again.toLower().contains("inf"), again);
}

// --- a feedback-suppressor band without "no" -------------------------------------------------

void TstHostileValues::fbsBandWithoutNumber_data()
{
    QTest::addColumn<QByteArray>("hostile"); // "reply:..." or "file:..."
    QTest::addColumn<QByteArray>("band0");   // band 0 as the next HFbs carries it
    QTest::newRow("file") << QByteArray("file:<FBS><bands><band frq=\"300\" wd=\"1\">-3</band></bands></FBS>")
                          << QByteArray("<Band no=\"0\" frq=\"300\" wd=\"100\" bypass=\"0\" fix=\"0\">-30</Band>");
    QTest::newRow("reply") << QByteArray("reply:<HFbs no=\"96\"><Band frq=\"400\" wd=\"50\">-50</Band></HFbs>")
                           << QByteArray("<Band no=\"0\" frq=\"400\" wd=\"50\" bypass=\"0\" fix=\"0\">-50</Band>");
    QTest::newRow("file, a malformed number") << QByteArray("file:<FBS><bands><x no=\"first\" frq=\"500\"/></bands></FBS>")
                          << QByteArray("<Band no=\"0\" frq=\"500\" wd=\"1\" bypass=\"0\" fix=\"0\">0</Band>");
}

// As every reader of the pages takes a missing number (the echo canceller's and the noise
// suppressor's "In" name input 1), a band without "no" is band 0.
void TstHostileValues::fbsBandWithoutNumber()
{
    QFETCH(QByteArray, hostile);
    QFETCH(QByteArray, band0);
    openFile("<FBS><mxdp>-20</mxdp><bands><band no=\"0\" frq=\"20\" wd=\"0.02\">0</band></bands></FBS>");
    QByteArray sent;
    if (hostile.startsWith("reply:")) {
        playReplies(hostile.mid(6));
        QCOMPARE(rig->drainLink(), QByteArray());
        sent = openFile("<FBS/>");
    } else {
        sent = openFile(hostile.mid(5));
    }
    QVERIFY2(lineStarting(sent, "<HFbs").contains(band0), lineStarting(sent, "<HFbs").constData());
    FbsWidget *fbs = rig->window()->findChild<FbsWidget *>();
    child<QComboBox>(fbs, "bandComboBox")->setCurrentIndex(1);
    child<QComboBox>(fbs, "bandComboBox")->setCurrentIndex(0);
    const QString frq = QString::fromUtf8(band0).section("frq=\"", 1).section('"', 0, 0);
    QCOMPARE(child<QDoubleSpinBox>(fbs, "frqDoubleSpinBox")->value(), frq.toDouble());
    QCOMPARE(savedText("FBS", "bands/band[0]/@frq"), frq);
    QCOMPARE(rig->drainLink(), QByteArray());
    QCOMPARE(lineStarting(openFile("<ANS><active>0</active><Ins><In/></Ins></ANS>"), "<HAns"),
             QByteArray("<HAns ans=\"0\"><In no=\"0\"></In></HAns>"));
}

// --- the AUTOMIXER rule after a reply --------------------------------------------------------

void TstHostileValues::automixerRuleAfterReplies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("command"); // the page's next command, after a click on input 1
    QTest::newRow("noise suppressor") << "AnsWidget"
        << QByteArray("<HAns ans=\"9\"><In no=\"96\"/><In no=\"3\"/><In no=\"4\"/></HAns>")
        << QByteArray("<HAns ans=\"9\"><In no=\"0\"></In><In no=\"4\"></In><In no=\"96\"></In></HAns>\n");
    QTest::newRow("local-input noise suppression") << "FbsWidget"
        << QByteArray("<HAhc ahc=\"1\" ans=\"9\"><In no=\"96\"/><In no=\"3\"/><In no=\"4\"/></HAhc>")
        << QByteArray("<HAhc ahc=\"1\" ans=\"9\"><In no=\"0\"></In><In no=\"4\"></In><In no=\"96\"></In></HAhc>\n");
    QTest::newRow("echo canceller") << "AecWidget"
        << QByteArray("<HAec aec=\"2\" ans=\"9\"><In no=\"96\"/><In no=\"3\"/><In no=\"4\"/></HAec>")
        << QByteArray("<HAec aec=\"2\" ans=\"9\"><In no=\"0\"></In><In no=\"4\"></In><In no=\"96\"></In></HAec>\n"
                      "<HMmx no=\"196\"></HMmx>\n");
}

// Input 4 in the automixer's auto mode; a reply that names AUTOMIXER before it leaves it
// unchecked and grey, as a file does, and the page's next command does not list it.
void TstHostileValues::automixerRuleAfterReplies()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, command);
    playReplies("<HAmx><In no=\"3\">0</In></HAmx>");
    rig->drainLink();
    playReplies(reply);
    QCOMPARE(rig->drainLink(), QByteArray());
    QWidget *p = nullptr;
    for (QWidget *candidate : rig->window()->findChildren<QWidget *>())
        if (QLatin1String(candidate->metaObject()->className()) == page)
            p = candidate;
    QVERIFY(p);
    QPushButton *auto4 = child<QPushButton>(p, "input4Btn");
    QVERIFY(!auto4->isChecked());
    QVERIFY(!auto4->isEnabled());
    QVERIFY(child<QPushButton>(p, "input5Btn")->isChecked());
    QVERIFY(child<QPushButton>(p, "input96Btn")->isChecked());
    child<QPushButton>(p, "input1Btn")->click();
    QCOMPARE(rig->drainLink(), command);
    // Out of auto mode again, for the cases after this one.
    playReplies("<HAmx></HAmx>");
    rig->drainLink();
}

// --- every reply the pages read --------------------------------------------------------------

namespace {

// A range of a command's number, in the command's own units.
struct Range
{
    double min;
    double max;
};

// The controls' ranges of every number a command carries, by "tag", "tag/child", with
// "#text" for an element's text; numbers not listed are codes the pages keep (types, on-fields,
// a pin's option) or channel numbers. Inputs and outputs differ where the key says "in:" or "out:".
const QMap<QString, Range> &commandRanges()
{
    static const QMap<QString, Range> ranges = {
        {"in:HChanl/#text", {-12, 40}},  {"HChanl/mu", {0, 1}},        {"HChanl/phpow", {0, 1}},
        {"HChanl/invrt", {0, 1}},        {"HLevCtrl/#text", {-100, 12}}, {"HNg/opt", {0, 1}},
        {"HNg/frq", {0, 20000}},         {"HNg/#text", {-60, 0}},       {"HPeq/Band/frq", {20, 20000}},
        {"HPeq/Band/wd", {2, 5000}},     {"HPeq/Band/#text", {-240, 180}}, {"HGeq/bypass", {0, 1}},
        {"HGeq/Band/#text", {-18, 18}},  {"HHpf/#text", {20, 20000}},   {"HLpf/#text", {20, 20000}},
        {"in:HHpf/bypass", {0, 1}},      {"in:HLpf/bypass", {0, 1}},    {"HExp/thrd", {-600, 0}},
        {"HExp/rate", {10, 200}},        {"HExp/wd", {0, 200}},         {"HExp/atktm", {1, 500}},
        {"HExp/rlstm", {1, 10000}},      {"HCom/thrd", {-600, 0}},      {"HCom/rate", {10, 200}},
        {"HCom/wd", {0, 200}},           {"HCom/atktm", {1, 500}},      {"HCom/rlstm", {1, 10000}},
        {"HCom/#text", {-120, 180}},     {"HAgc/thrd", {-60, 0}},       {"HAgc/lvl", {-200, 0}},
        {"HAgc/rate", {10, 200}},        {"HAgc/#text", {0, 120}},      {"HDly/bypass", {0, 1}},
        {"HDly/#text", {0, 500}},        {"HLmt/thrd", {-600, 0}},      {"HLmt/rlstm", {1, 10000}},
        {"HDkr/bypass", {0, 1}},         {"HDkr/atktm", {10, 1000}},    {"HDkr/rlstm", {10, 2000}},
        {"HDkr/thrd", {-60, 0}},         {"HDkr/lvl", {-100, 0}},       {"HDkr/In/no", {0, 15}},
        {"HFbs/bypass", {0, 1}},         {"HFbs/iswd", {0, 1}},         {"HFbs/mxdp", {-200, 0}},
        {"HFbs/fix", {0, 1}},            {"HFbs/rst", {0, 1}},          {"HFbs/Band/frq", {20, 20000}},
        {"HFbs/Band/wd", {1, 400}},      {"HFbs/Band/bypass", {0, 1}},  {"HFbs/Band/fix", {0, 1}},
        {"HFbs/Band/#text", {-300, 0}},  {"HAec/aec", {0, 3}},          {"HAec/ans", {0, 18}},
        {"HAns/ans", {0, 18}},           {"HAhc/ahc", {1, 1}},          {"HAhc/ans", {0, 18}},
        {"HMmx/In/#text", {-100, 12}},   {"HAmx/In/mu", {0, 1}},        {"HAmx/In/pry", {0, 10}},
        {"HAmx/In/#text", {-100, 12}},   {"HGroup/mu", {0, 1}},         {"HGroup/lvl", {-100, 12}},
        {"HGpio/type", {0, 7}},          {"HUart/check", {0, 2}},
    };
    return ranges;
}

// What of a command lies outside its control's range, or is no number where one belongs;
// empty when nothing does.
QString outOfRange(const QByteArray &command)
{
    static const QRegularExpression element(QStringLiteral("<(\\w+)((?:\\s+\\w+=\"[^\"]*\")*)\\s*>([^<]*)"));
    static const QRegularExpression attribute(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(command);
    QString top;
    int channel = -1;
    int gpioType = -1;
    QString problems;
    auto check = [&](const QString &key, const QString &value) {
        if (value.isEmpty())
            return;
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            problems += QStringLiteral("%1=%2 is no number; ").arg(key, value);
            return;
        }
        const QString side = channel >= 0 && channel < 100 ? QStringLiteral("in:") : QStringLiteral("out:");
        Range r{0, 0};
        if (commandRanges().contains(side + key))
            r = commandRanges().value(side + key);
        else if (commandRanges().contains(key))
            r = commandRanges().value(key);
        else if (key == "HGpio/#text")
            r = gpioType == 0 || gpioType == 4 ? Range{1, 8}
                : gpioType == 1                ? Range{-64, 36}
                                               : Range{-6, 6};
        else
            return;
        const bool ansLevel = key.endsWith("/ans") && v != 0 && (v < 6 || v > 18);
        if (v < r.min || v > r.max || ansLevel)
            problems += QStringLiteral("%1=%2 beyond %3..%4; ").arg(key, value).arg(r.min).arg(r.max);
    };
    auto it = element.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString tag = m.captured(1);
        const bool isTop = top.isEmpty();
        if (isTop)
            top = tag;
        const QString prefix = isTop ? top : top + QLatin1Char('/') + tag;
        QMap<QString, QString> attributes;
        auto a = attribute.globalMatch(m.captured(2));
        while (a.hasNext()) {
            const QRegularExpressionMatch am = a.next();
            attributes.insert(am.captured(1), am.captured(2));
        }
        if (isTop) {
            channel = attributes.value("no", "-1").toInt();
            gpioType = attributes.value("type", "-1").toInt();
        }
        for (auto at = attributes.cbegin(); at != attributes.cend(); ++at)
            if (at.key() != QLatin1String("no") || prefix == QLatin1String("HDkr/In"))
                check(prefix + QLatin1Char('/') + at.key(), at.value());
        check(prefix + QStringLiteral("/#text"), m.captured(3).trimmed());
    }
    return problems;
}

// One row per value of a reply's field; %1 in the reply stands for the value.
void addValueRows(const char *field, const QString &reply, const QStringList &beyond)
{
    QStringList values = {"nan", "inf", "-inf", "1e308", "-2147483648"};
    values += beyond;
    for (const QString &v : qAsConst(values))
        QTest::newRow(qPrintable(QStringLiteral("%1 = %2").arg(QLatin1String(field), v)))
            << reply.arg(v);
}

} // namespace

void TstHostileValues::everyReplyHeldToItsControls_data()
{
    QTest::addColumn<QString>("reply");
    // The channel pages (input 1 and output 1, the channels the editors show).
    addValueRows("HChanl input gain", "<HChanl no=\"0\">%1</HChanl>", {"41", "-13"});
    addValueRows("HChanl input mu", "<HChanl no=\"0\" mu=\"%1\">0</HChanl>", {"2", "-1"});
    addValueRows("HChanl input phpow", "<HChanl no=\"0\" phpow=\"%1\">0</HChanl>", {"2"});
    addValueRows("HChanl input invrt", "<HChanl no=\"0\" invrt=\"%1\">0</HChanl>", {"2"});
    addValueRows("HChanl input Aec", "<HChanl no=\"0\" Aec=\"%1\">0</HChanl>", {"2"});
    addValueRows("HChanl output gain", "<HChanl no=\"100\" mu=\"%1\">%1</HChanl>", {"2"});
    addValueRows("HChanl all outputs", "<HChanl no=\"999\" mu=\"%1\"></HChanl>", {"2"});
    addValueRows("HLevCtrl input", "<HLevCtrl no=\"0\">%1</HLevCtrl>", {"12.1", "-100.5"});
    addValueRows("HLevCtrl output", "<HLevCtrl no=\"100\">%1</HLevCtrl>", {"12.1", "-100.5"});
    addValueRows("HLevCtrl automixer", "<HLevCtrl no=\"96\">%1</HLevCtrl>", {"12.1", "-100.5"});
    addValueRows("HLevCtrl reference", "<HLevCtrl no=\"196\">%1</HLevCtrl>", {"12.1", "-100.5"});
    addValueRows("HNg opt", "<HNg no=\"0\" opt=\"%1\">0</HNg>", {"2"});
    addValueRows("HNg frq", "<HNg no=\"0\" frq=\"%1\">0</HNg>", {"20001", "-1"});
    addValueRows("HNg level", "<HNg no=\"0\">%1</HNg>", {"0.1", "-60.1"});
    addValueRows("HGeq bypass", "<HGeq no=\"0\" bypass=\"%1\"></HGeq>", {"2"});
    addValueRows("HGeq band", "<HGeq no=\"100\" bypass=\"0\"><Band no=\"3\">%1</Band></HGeq>", {"19", "-19"});
    addValueRows("HPeq band frq", "<HPeq no=\"0\" opt=\"1\"><Band no=\"2\" frq=\"%1\">0</Band></HPeq>",
                 {"20001", "19"});
    addValueRows("HPeq band wd", "<HPeq no=\"100\" opt=\"1\"><Band no=\"2\" wd=\"%1\">0</Band></HPeq>",
                 {"5001", "1"});
    addValueRows("HPeq band gain", "<HPeq no=\"0\" opt=\"1\"><Band no=\"2\">%1</Band></HPeq>",
                 {"181", "-241"});
    addValueRows("HPeq band number", "<HPeq no=\"0\" opt=\"1\"><Band no=\"%1\">-30</Band></HPeq>",
                 {"8", "-1"});
    addValueRows("HHpf input", "<HHpf no=\"0\" bypass=\"%1\">%1</HHpf>", {"20001", "19"});
    addValueRows("HLpf output", "<HLpf no=\"100\" opt=\"1\">%1</HLpf>", {"20001", "19"});
    for (const char *a : {"thrd", "rate", "wd", "atktm", "rlstm"}) {
        addValueRows(qPrintable(QStringLiteral("HExp %1").arg(a)),
                     QStringLiteral("<HExp no=\"0\" %1=\"%2\"></HExp>").arg(a, "%1"),
                     {"100000", "-100000"});
        addValueRows(qPrintable(QStringLiteral("HCom %1").arg(a)),
                     QStringLiteral("<HCom no=\"0\" %1=\"%2\">0</HCom>").arg(a, "%1"),
                     {"100000", "-100000"});
    }
    addValueRows("HCom gain", "<HCom no=\"0\">%1</HCom>", {"181", "-121"});
    for (const char *a : {"thrd", "lvl", "rate"})
        addValueRows(qPrintable(QStringLiteral("HAgc %1").arg(a)),
                     QStringLiteral("<HAgc no=\"0\" %1=\"%2\">0</HAgc>").arg(a, "%1"),
                     {"100000", "-100000"});
    addValueRows("HAgc gain", "<HAgc no=\"0\">%1</HAgc>", {"121", "-1"});
    addValueRows("HDly", "<HDly no=\"100\" bypass=\"%1\">%1</HDly>", {"501", "-1"});
    addValueRows("HLmt thrd", "<HLmt no=\"100\" thrd=\"%1\"></HLmt>", {"1", "-601"});
    addValueRows("HLmt rlstm", "<HLmt no=\"100\" rlstm=\"%1\"></HLmt>", {"10001", "0"});
    // The ducker.
    for (const char *a : {"bypass", "atktm", "rlstm", "thrd", "lvl"})
        addValueRows(qPrintable(QStringLiteral("HDkr %1").arg(a)),
                     QStringLiteral("<HDkr no=\"96\" %1=\"%2\"><In no=\"5\"/></HDkr>").arg(a, "%1"),
                     {"2001", "-101"});
    addValueRows("HDkr In", "<HDkr no=\"96\"><In no=\"%1\"/></HDkr>", {"16", "-1"});
    // The matrix and the conferencing pages.
    addValueRows("HMmx level", "<HMmx no=\"100\"><In no=\"1\">%1</In></HMmx>", {"12.1", "-100.5"});
    addValueRows("HMmx source", "<HMmx no=\"100\"><In no=\"%1\">-3</In></HMmx>", {"100", "-1"});
    addValueRows("HMmx reference", "<HMmx no=\"196\"><In no=\"%1\">0</In></HMmx>", {"16", "-1"});
    addValueRows("HAmx level", "<HAmx><In no=\"1\">%1</In></HAmx>", {"12.1", "-100.5"});
    addValueRows("HAmx pry", "<HAmx><In no=\"1\" pry=\"%1\">0</In></HAmx>", {"11", "-1"});
    addValueRows("HAmx mu", "<HAmx><In no=\"1\" mu=\"%1\">0</In></HAmx>", {"2"});
    addValueRows("HAec aec", "<HAec aec=\"%1\" ans=\"9\"><In no=\"1\"/></HAec>", {"4", "-1"});
    addValueRows("HAec ans", "<HAec aec=\"2\" ans=\"%1\"><In no=\"%1\"/></HAec>", {"19", "5"});
    addValueRows("HAns ans", "<HAns ans=\"%1\"><In no=\"%1\"/></HAns>", {"19", "5"});
    addValueRows("HAhc ans", "<HAhc ahc=\"%1\" ans=\"%1\"><In no=\"%1\"/></HAhc>", {"19", "5"});
    for (const char *a : {"bypass", "iswd", "mxdp", "fix", "rst"})
        addValueRows(qPrintable(QStringLiteral("HFbs %1").arg(a)),
                     QStringLiteral("<HFbs no=\"96\" %1=\"%2\"></HFbs>").arg(a, "%1"),
                     {"1", "-201"});
    for (const char *a : {"frq", "wd", "bypass", "fix"})
        addValueRows(qPrintable(QStringLiteral("HFbs band %1").arg(a)),
                     QStringLiteral("<HFbs no=\"96\" mxdp=\"-100\"><Band no=\"2\" %1=\"%2\">-30</Band>"
                                    "</HFbs>").arg(a, "%1"),
                     {"20001", "0"});
    addValueRows("HFbs band gain", "<HFbs no=\"96\"><Band no=\"2\">%1</Band></HFbs>", {"1", "-301"});
    // The settings dialogs and the groups.
    addValueRows("HGpio scene", "<HGpio no=\"0\" opt=\"1\" type=\"0\">%1</HGpio>", {"9", "0"});
    addValueRows("HGpio limit level", "<HGpio no=\"0\" opt=\"1\" type=\"1\" chnl=\"2\">%1</HGpio>",
                 {"37", "-65"});
    addValueRows("HGpio level step", "<HGpio no=\"0\" opt=\"3\" type=\"5\" chnl=\"2\">%1</HGpio>",
                 {"7", "-7"});
    addValueRows("HGpio scene after a channel", "<HGpio no=\"0\" opt=\"2\" type=\"2\" chnl=\"101\">"
                 "</HGpio><HGpio no=\"0\" opt=\"1\" type=\"4\">%1</HGpio>", {"9"});
    addValueRows("HGpio opt", "<HGpio no=\"0\" opt=\"%1\" type=\"2\" chnl=\"2\"></HGpio>", {"7", "-1"});
    addValueRows("HGroup lvl", "<HGroup no=\"1\" lvl=\"%1\"></HGroup>", {"13", "-101"});
    addValueRows("HGroup mu", "<HGroup no=\"1\" mu=\"%1\" lvl=\"0\"></HGroup>", {"2"});
    addValueRows("HUart check", "<HUart check=\"%1\">9600</HUart>", {"3", "-1"});
    addValueRows("HDhcp opt", "<HDhcp opt=\"%1\"></HDhcp>", {"2"});
    addValueRows("HCpu clk", "<HCpu clk=\"%1\"></HCpu>", {"2000000"});
    // Meter reports: only meters follow them.
    addValueRows("HMtr", "<HMtr no=\"0\" rms=\"%1\"></HMtr>", {"1"});
    addValueRows("HExp gr", "<HExp no=\"0\" gr=\"%1\"></HExp>", {"1", "-301"});
    addValueRows("HCom gr and rms", "<HCom no=\"0\" gr=\"%1\" rms=\"%1\"></HCom>", {"1"});
    addValueRows("HLmt gr and rms", "<HLmt no=\"100\" gr=\"%1\" rms=\"%1\"></HLmt>", {"1"});
    addValueRows("HAgc meters", "<HAgc no=\"0\" Irms=\"%1\" Orms=\"%1\"></HAgc>", {"1"});
}

// Each reply's field at nan, inf, 1e308, -2147483648 and just beyond its control's range,
// then every command that carries what the pages hold: none carries a number outside its
// control's range, nor nan or inf.
void TstHostileValues::everyReplyHeldToItsControls()
{
    QFETCH(QString, reply);
    playReplies(reply.toUtf8());
    QCOMPARE(rig->drainLink(), QByteArray()); // a reply sends nothing
    const QByteArray sent = sendEveryRecord();
    QVERIFY(sent.count('\n') > 250); // every channel, block, destination and pin
    QVERIFY2(!sent.toLower().contains("nan") && !sent.toLower().contains("inf"), sent.constData());
    QString problems;
    for (const QByteArray &command : sent.split('\n'))
        problems += outOfRange(command);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QTEST_MAIN(TstHostileValues)
#include "tst_hostilevalues.moc"
