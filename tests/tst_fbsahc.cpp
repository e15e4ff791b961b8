#include <QtTest>

#include "conference/fbswidget.h"
#include "overview/dspmoudle.h"
#include "support/conferencepage.h"
#include "support/modaldialogcloser.h"

#include <QDomDocument>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>

// The feedback-suppressor page's local-input noise suppression on its own: the exact HAhc
// bytes of every action, the guard at 70, the level's ends, the AUTOMIXER rule and the
// automixer's coupling, the unit's replies (which send nothing) and the "AHC" element of the
// configuration file. The section has no indicator on the overview, so no case may move one.
class TstFbsAhc : public QObject, private ConferencePage<FbsWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicksSendTheWholeSection_data();
    void clicksSendTheWholeSection();
    void guard_data();
    void guard();
    void levelArrowsStopAtTheirEnds();
    void automixerRuleAndCoupling();
    void couplingIgnoresOtherChannels();
    void reply_data();
    void reply();
    void configRoundTrip();
    void configLoadSends_data();
    void configLoadSends();
    void configLoadAppliesTheAutomixerRuleLast();
    void chineseRefusal();

private:
    QPushButton *in(int c) const { return button(QStringLiteral("input%1Btn").arg(c)); }
    QPushButton *automixer() const { return button("input96Btn"); }
    QSpinBox *level() const { return child<QSpinBox>("ansSpinBox"); }
    // Neither overview switch follows this section.
    void verifyOverviewUntouched() const
    {
        QVERIFY(!overviewButton("ansActiveBtn")->isChecked());
        QVERIFY(!overviewButton("fbsActiveBtn")->isChecked());
    }
    void click(const QString &name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            button(name)->click();
    }
};

void TstFbsAhc::init()
{
    setUp();
}

void TstFbsAhc::cleanup()
{
    tearDown();
}

void TstFbsAhc::clicksSendTheWholeSection_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::newRow("on, with nothing selected")
        << QStringList{"activeBtn"} << QByteArrayList{"<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n"};
    QTest::newRow("on at 9 with inputs 1, 3 and the automixer")
        << QStringList{"upPushButton", "upPushButton", "upPushButton", "input1Btn", "input3Btn",
                       "input96Btn", "activeBtn"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In>"
                          "<In no=\"96\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"9\"><In no=\"0\"></In><In no=\"2\"></In>"
                          "<In no=\"96\"></In></HAhc>\n"};
    QTest::newRow("a level change while off carries 0 and the selection")
        << QStringList{"input2Btn", "upPushButton", "activeBtn", "downPushButton"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"><In no=\"1\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"1\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"7\"><In no=\"1\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"6\"><In no=\"1\"></In></HAhc>\n"};
    QTest::newRow("unselecting, switching off")
        << QStringList{"input8Btn", "activeBtn", "input8Btn", "activeBtn"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"><In no=\"7\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"6\"><In no=\"7\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"};
}

void TstFbsAhc::clicksSendTheWholeSection()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArrayList, expected);
    page->show();
    for (const QString &name : clicks)
        QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(sentCommands(), expected);
    verifyOverviewUntouched();
}

void TstFbsAhc::guard_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no report yet") << -1 << false;
    QTest::newRow("69") << 69 << false;
    QTest::newRow("70") << 70 << true;
    QTest::newRow("100") << 100 << true;
}

void TstFbsAhc::guard()
{
    QFETCH(int, load);
    QFETCH(bool, refused);
    if (load >= 0)
        setCpuLoad(load);
    ModalDialogCloser closer;
    click("activeBtn");
    QCOMPARE(closer.count(), refused ? 1 : 0);
    QCOMPARE(button("activeBtn")->isChecked(), !refused);
    verifyOverviewUntouched();
    if (refused) {
        QCOMPARE(closer.lastText(),
                 QStringLiteral("The CPU usage is so high \nthat you can't enable any more DSP "
                                "modules!"));
        QCOMPARE(sent->count(), 0);
        QCOMPARE(page->buildAhcCommand(), QStringLiteral("<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"));
        return;
    }
    // Switching off passes at any load.
    setCpuLoad(100);
    click("activeBtn");
    QCOMPARE(closer.count(), 0);
    QCOMPARE(sentCommands(), QByteArrayList({"<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n",
                                             "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"}));
}

void TstFbsAhc::levelArrowsStopAtTheirEnds()
{
    click("downPushButton");
    QCOMPARE(sent->count(), 0);
    QCOMPARE(level()->value(), 6);
    click("upPushButton", 12);
    QCOMPARE(level()->value(), 18);
    QCOMPARE(sent->count(), 12);
    click("upPushButton");
    QCOMPARE(sent->count(), 12);
    click("activeBtn");
    QCOMPARE(sentCommands().last(), QByteArray("<HAhc ahc=\"1\" ans=\"18\"></HAhc>\n"));
    sent->clear();
    click("downPushButton", 12);
    QCOMPARE(level()->value(), 6);
    QCOMPARE(sent->count(), 12);
    click("downPushButton");
    QCOMPARE(sentCommands().last(), QByteArray("<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n"));
    QCOMPARE(sent->count(), 12);
}

void TstFbsAhc::automixerRuleAndCoupling()
{
    in(2)->click();
    in(4)->click();
    sent->clear();
    // Without AUTOMIXER the coupling only records the flags.
    setAutoMode({2, 5});
    QCOMPARE(sent->count(), 0);
    QVERIFY(in(2)->isChecked() && in(2)->isEnabled());

    // Checking AUTOMIXER clears and greys the inputs in auto mode; its command shows that.
    automixer()->click();
    QVERIFY(!in(2)->isChecked() && !in(2)->isEnabled() && !in(5)->isEnabled());
    QVERIFY(in(4)->isChecked() && in(4)->isEnabled());
    QCOMPARE(sentCommands(), QByteArrayList({"<HAhc ahc=\"1\" ans=\"0\"><In no=\"3\"></In>"
                                             "<In no=\"96\"></In></HAhc>\n"}));
    sent->clear();

    // Entering auto mode: a checked input is dropped and sent, an unchecked one only greyed.
    page->setLocalInSlot(3, false);
    page->setLocalInSlot(6, false);
    QCOMPARE(sentCommands(),
             QByteArrayList({"<HAhc ahc=\"1\" ans=\"0\"><In no=\"96\"></In></HAhc>\n"}));
    QVERIFY(!in(4)->isEnabled() && !in(7)->isEnabled());
    sent->clear();
    // Leaving it: enabled again, still unchecked, nothing sent.
    page->setLocalInSlot(3, true);
    QVERIFY(in(4)->isEnabled() && !in(4)->isChecked());
    QCOMPARE(sent->count(), 0);

    // Unchecking AUTOMIXER enables all sixteen, also those in auto mode, with one command.
    automixer()->click();
    for (int c = 1; c <= 16; ++c)
        QVERIFY(in(c)->isEnabled());
    QCOMPARE(sentCommands(), QByteArrayList({"<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"}));
    verifyOverviewUntouched();
}

void TstFbsAhc::couplingIgnoresOtherChannels()
{
    automixer()->click();
    in(1)->click();
    sent->clear();
    for (int chan : {-1, 16, 96, 99, -(1 << 30)})
        page->setLocalInSlot(chan, false);
    QCOMPARE(sent->count(), 0);
    QCOMPARE(page->buildAhcCommand(), QStringLiteral("<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In>"
                                                     "<In no=\"96\"></In></HAhc>\n"));
}

void TstFbsAhc::reply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("command");
    // Before each reply: on at 9 with input 2 selected; inputs 4 and 6 in auto mode.
    QTest::newRow("ans 12") << "<HAhc ahc=\"1\" ans=\"12\"><In no=\"0\"></In></HAhc>" << true
                            << 12 << "<HAhc ahc=\"1\" ans=\"12\"><In no=\"0\"></In></HAhc>\n";
    QTest::newRow("ans 6") << "<HAhc ans=\"6\"/>" << true << 6
                           << "<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n";
    QTest::newRow("ans 18") << "<HAhc ans=\"18\"/>" << true << 18
                            << "<HAhc ahc=\"1\" ans=\"18\"></HAhc>\n";
    QTest::newRow("ans 5 switches off") << "<HAhc ans=\"5\"/>" << false << 9
                                        << "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n";
    QTest::newRow("ans 19 switches off") << "<HAhc ans=\"19\"/>" << false << 9
                                         << "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n";
    QTest::newRow("ans 0 switches off") << "<HAhc ans=\"0\"/>" << false << 9
                                        << "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n";
    QTest::newRow("unreadable ans switches off") << "<HAhc ans=\"1e3\"/>" << false << 9
                                                 << "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n";
    QTest::newRow("ahc is not used") << "<HAhc ahc=\"0\" ans=\"10\"/>" << true << 10
                                     << "<HAhc ahc=\"1\" ans=\"10\"></HAhc>\n";
    QTest::newRow("without ans only the local inputs")
        << "<HAhc ahc=\"1\"><In no=\"12\"/><In no=\"17\"/><Out no=\"2\"/><In/></HAhc>" << true
        << 9 << "<HAhc ahc=\"1\" ans=\"9\"><In no=\"0\"></In><In no=\"12\"></In></HAhc>\n";
    QTest::newRow("96 after an input in auto mode clears it")
        << "<HAhc ans=\"9\"><In no=\"3\"/><In no=\"96\"/></HAhc>" << true << 9
        << "<HAhc ahc=\"1\" ans=\"9\"><In no=\"96\"></In></HAhc>\n";
    QTest::newRow("96 before it leaves it listed")
        << "<HAhc ans=\"9\"><In no=\"96\"/><In no=\"3\"/></HAhc>" << true << 9
        << "<HAhc ahc=\"1\" ans=\"9\"><In no=\"3\"></In><In no=\"96\"></In></HAhc>\n";
    QTest::newRow("an input in auto mode without 96")
        << "<HAhc ans=\"9\"><In no=\"5\"/></HAhc>" << true << 9
        << "<HAhc ahc=\"1\" ans=\"9\"><In no=\"5\"></In></HAhc>\n";
    QTest::newRow("another tag") << "<HAns ans=\"12\"/>" << true << 9
                                 << "<HAhc ahc=\"1\" ans=\"9\"><In no=\"1\"></In></HAhc>\n";
}

void TstFbsAhc::reply()
{
    QFETCH(QString, reply);
    QFETCH(bool, on);
    QFETCH(int, shown);
    QFETCH(QString, command);
    click("upPushButton", 3);
    click("activeBtn");
    in(2)->click();
    setAutoMode({4, 6});
    sent->clear();
    QDomDocument doc;
    page->applyAhcReply(parse(doc, reply));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(button("activeBtn")->isChecked(), on);
    QCOMPARE(level()->value(), shown);
    QCOMPARE(page->buildAhcCommand(), command);
    verifyOverviewUntouched();
    if (reply.contains("\"96\"")) {
        QVERIFY(!in(6)->isEnabled());
        QVERIFY(in(1)->isEnabled());
    }
}

void TstFbsAhc::configRoundTrip()
{
    click("upPushButton");
    click("activeBtn");
    in(3)->click();
    automixer()->click();
    QDomDocument doc;
    QDomElement ahc = doc.createElement("AHC");
    doc.appendChild(ahc);
    page->writeAhcConfig(doc, ahc);
    QCOMPARE(doc.toString(-1), QStringLiteral("<AHC><active>1</active><status>7</status>"
                                              "<Ins><In no=\"2\"/><In no=\"96\"/></Ins></AHC>"));
    QCOMPARE(sent->count(), 4);

    FbsWidget other;
    QSignalSpy otherSent(&other, &FbsWidget::sendCmdSignal);
    other.readAhcConfig(ahc);
    QCOMPARE(otherSent.count(), 1);
    QCOMPARE(otherSent.at(0).at(0).toByteArray(), page->buildAhcCommand().toUtf8());
    QCOMPARE(other.findChild<QSpinBox *>("ansSpinBox")->value(), 7);
    QVERIFY(other.findChild<QPushButton *>("activeBtn")->isChecked());
    QDomDocument doc2;
    QDomElement ahc2 = doc2.createElement("AHC");
    doc2.appendChild(ahc2);
    other.writeAhcConfig(doc2, ahc2);
    QCOMPARE(doc2.toString(), doc.toString());

    // Empty, the list is still written.
    FbsWidget fresh;
    QDomDocument doc3;
    QDomElement ahc3 = doc3.createElement("AHC");
    doc3.appendChild(ahc3);
    fresh.writeAhcConfig(doc3, ahc3);
    QCOMPARE(doc3.toString(-1),
             QStringLiteral("<AHC><active>0</active><status>6</status><Ins/></AHC>"));
}

void TstFbsAhc::configLoadSends_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("on");
    // Before each load: off at level 8, input 1 selected.
    QTest::newRow("the writer's element, with a hidden input")
        << "<AHC><active>1</active><status>12</status><Ins><In no=\"11\"/><In no=\"96\"/></Ins>"
           "</AHC>"
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"12\"><In no=\"11\"></In><In no=\"96\"></In>"
                          "</HAhc>\n"}
        << 12 << true;
    QTest::newRow("status 3 is refused")
        << "<AHC><active>1</active><status>3</status></AHC>"
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"8\"></HAhc>\n"} << 8 << true;
    QTest::newRow("status 25 is refused")
        << "<AHC><active>1</active><status>25</status></AHC>"
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"8\"></HAhc>\n"} << 8 << true;
    QTest::newRow("unreadable status is refused")
        << "<AHC><active>1</active><status>nan</status><status>1e3</status>"
           "<status>99999999999</status><status>-2147483648</status></AHC>"
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"8\"></HAhc>\n"} << 8 << true;
    QTest::newRow("the last readable status counts")
        << "<AHC><status>17</status><status>40</status></AHC>"
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"} << 17 << false;
    QTest::newRow("no children clears the selection")
        << "<AHC/>" << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"} << 8 << false;
    QTest::newRow("any child tag, unknown numbers skipped")
        << "<AHC><Ins><x no=\"4\"/><In no=\"16\"/><In no=\"-3\"/></Ins><Other/></AHC>"
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"><In no=\"4\"></In></HAhc>\n"} << 8 << false;
    QTest::newRow("another tag") << "<ANS><active>1</active></ANS>" << QByteArrayList{} << 8
                                 << false;
}

void TstFbsAhc::configLoadSends()
{
    QFETCH(QString, element);
    QFETCH(QByteArrayList, expected);
    QFETCH(int, shown);
    QFETCH(bool, on);
    click("upPushButton", 2);
    in(1)->click();
    sent->clear();
    QDomDocument doc;
    page->readAhcConfig(parse(doc, element));
    QCOMPARE(sentCommands(), expected);
    QCOMPARE(level()->value(), shown);
    QCOMPARE(button("activeBtn")->isChecked(), on);
    verifyOverviewUntouched();
}

void TstFbsAhc::configLoadAppliesTheAutomixerRuleLast()
{
    setAutoMode({3});
    QDomDocument doc;
    page->readAhcConfig(parse(doc, "<AHC><Ins><In no=\"96\"/><In no=\"2\"/><In no=\"4\"/></Ins>"
                                   "</AHC>"));
    QVERIFY(!in(3)->isChecked() && !in(3)->isEnabled());
    QVERIFY(in(5)->isChecked() && in(5)->isEnabled());
    QCOMPARE(sentCommands(), QByteArrayList({"<HAhc ahc=\"1\" ans=\"0\"><In no=\"4\"></In>"
                                             "<In no=\"96\"></In></HAhc>\n"}));
}

void TstFbsAhc::chineseRefusal()
{
    QTranslator chinese;
    QVERIFY(chinese.load(":/language/Chinses.qm"));
    QVERIFY(qApp->installTranslator(&chinese));
    QCoreApplication::sendPostedEvents();
    setCpuLoad(70);
    ModalDialogCloser closer;
    click("activeBtn");
    QCOMPARE(closer.lastText(), QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!"));
    qApp->removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(sent->count(), 0);
}

QTEST_MAIN(TstFbsAhc)
#include "tst_fbsahc.moc"
