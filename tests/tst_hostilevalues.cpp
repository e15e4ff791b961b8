#include <QtTest>

#include "app/mainwindow.h"
#include "conference/automixter.h"
#include "groups/hgroupmanager.h"
#include "matrix/matrixwidget.h"
#include "support/connectedmainwindow.h"
#include "support/windowdialog.h"
#include "widgets/metergraph.h"

#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

// Hostile numbers in configuration files and replies, on the pages that take levels from
// both (automixer, matrix, groups), in the real main window against the fake unit. Whatever
// the text, what the unit receives, what the page shows and what the next save writes is a
// finite value inside the control's range: a number that is not finite changes nothing, one
// beyond the range is held at its end, and a value inside the range is kept as it came.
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

QTEST_MAIN(TstHostileValues)
#include "tst_hostilevalues.moc"
