#include <QtTest>

#include "conference/answidget.h"
#include "overview/dspmoudle.h"
#include "support/conferencepage.h"
#include "support/modaldialogcloser.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>


// The noise-suppression page on its own: the exact HAns bytes of every action, the guard at
// 70, the level's ends, the AUTOMIXER rule and the automixer's coupling, the unit's replies
// (which send nothing) and the "ANS" element of the configuration file.
class TstAnsWidget : public QObject, private ConferencePage<AnsWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formDefaults();
    void images_data();
    void images();
    void clicksSendTheWholeBlock_data();
    void clicksSendTheWholeBlock();
    void guard_data();
    void guard();
    void levelArrowsStopAtTheirEnds();
    void automixerRuleAndCoupling();
    void couplingIgnoresOtherChannels();
    void reply_data();
    void reply();
    void overviewSetter();
    void configRoundTrip();
    void configLoadSends_data();
    void configLoadSends();
    void configLoadAppliesTheAutomixerRuleLast();
    void languageChange();
    void recentresFrame_data();
    void recentresFrame();

private:
    QPushButton *in(int c) const { return button(QStringLiteral("input%1Btn").arg(c)); }
    QPushButton *automixer() const { return button("input96Btn"); }
    QPushButton *indicator() const { return overviewButton("ansActiveBtn"); }
};

void TstAnsWidget::init()
{
    setUp();
}

void TstAnsWidget::cleanup()
{
    tearDown();
}

void TstAnsWidget::formDefaults()
{
    QCOMPARE(page->objectName(), QStringLiteral("AnsWidget"));
    QCOMPARE(page->font().family(), QStringLiteral("Arial Unicode MS"));
    const QList<QPair<const char *, QRect>> frames = {
        {"frame_3", {250, 40, 781, 400}}, {"frame_4", {0, 0, 220, 400}},
        {"frame", {230, 0, 543, 400}},    {"frame_2", {70, 170, 290, 72}},
    };
    for (const auto &f : frames)
        QCOMPARE(child<QFrame>(f.first)->geometry(), f.second);
    QCOMPARE(child<QLabel>("label")->geometry(), QRect(70, 100, 211, 31));
    QCOMPARE(child<QLabel>("label_11")->geometry(), QRect(10, 10, 151, 20));
    QCOMPARE(button("upPushButton")->geometry(), QRect(360, 170, 72, 36));
    QCOMPARE(button("downPushButton")->geometry(), QRect(360, 206, 72, 36));
    QCOMPARE(button("activeBtn")->geometry(), QRect(210, 290, 120, 36));
    QVERIFY(button("activeBtn")->isCheckable() && !button("activeBtn")->isChecked());
    auto *level = child<QSpinBox>("ansSpinBox");
    QCOMPARE(level->geometry(), QRect(152, 18, 120, 36));
    QCOMPARE(level->value(), 6);
    QCOMPARE(level->maximum(), 18);
    QVERIFY(level->isReadOnly());
    QCOMPARE(level->font().pointSize(), 9);
    page->show();
    for (int c = 1; c <= 16; ++c) {
        QCOMPARE(in(c)->isVisible(), c <= 8);
        QCOMPARE(in(c)->geometry(),
                 QRect(c % 2 ? 10 : 120, 40 + 40 * ((c - 1) / 2), 90, 32));
    }
    QCOMPARE(in(13)->text(), QStringLiteral("Dante In1"));
    QCOMPARE(automixer()->pos(), QPoint(10, 200));
    QVERIFY(page->styleSheet().contains("QPushButton#input96Btn:checked"));
    QCOMPARE(sent->count(), 0);
}

void TstAnsWidget::images_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("content") << ":/images/aec/content-bg.png" << QSize(543, 400);
    QTest::newRow("level panel") << ":/images/aec/ANS.png" << QSize(290, 72);
    QTest::newRow("level field") << ":/images/aec/value-bg.png" << QSize(120, 36);
    QTest::newRow("up") << ":/images/aec/up.png" << QSize(50, 40);
    QTest::newRow("down pressed") << ":/images/aec/down-onclick.png" << QSize(50, 40);
}

void TstAnsWidget::images()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage image(resource);
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

void TstAnsWidget::clicksSendTheWholeBlock_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::newRow("on, with nothing selected")
        << QStringList{"activeBtn"} << QByteArrayList{"<HAns ans=\"6\"></HAns>\n"};
    QTest::newRow("inputs 1, 3 and the automixer, then on")
        << QStringList{"input1Btn", "input3Btn", "input96Btn", "activeBtn"}
        << QByteArrayList{"<HAns ans=\"0\"><In no=\"0\"></In></HAns>\n",
                          "<HAns ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In></HAns>\n",
                          "<HAns ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In><In no=\"96\"></In>"
                          "</HAns>\n",
                          "<HAns ans=\"6\"><In no=\"0\"></In><In no=\"2\"></In><In no=\"96\"></In>"
                          "</HAns>\n"};
    QTest::newRow("a level change while off carries 0 and the selection")
        << QStringList{"input2Btn", "upPushButton", "activeBtn", "downPushButton"}
        << QByteArrayList{"<HAns ans=\"0\"><In no=\"1\"></In></HAns>\n",
                          "<HAns ans=\"0\"><In no=\"1\"></In></HAns>\n",
                          "<HAns ans=\"7\"><In no=\"1\"></In></HAns>\n",
                          "<HAns ans=\"6\"><In no=\"1\"></In></HAns>\n"};
    QTest::newRow("unselecting")
        << QStringList{"input8Btn", "input8Btn"}
        << QByteArrayList{"<HAns ans=\"0\"><In no=\"7\"></In></HAns>\n",
                          "<HAns ans=\"0\"></HAns>\n"};
}

void TstAnsWidget::clicksSendTheWholeBlock()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArrayList, expected);
    page->show();
    for (const QString &name : clicks)
        QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(sentCommands(), expected);
}

void TstAnsWidget::guard_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no report yet") << -1 << false;
    QTest::newRow("69") << 69 << false;
    QTest::newRow("70") << 70 << true;
    QTest::newRow("100") << 100 << true;
}

void TstAnsWidget::guard()
{
    QFETCH(int, load);
    QFETCH(bool, refused);
    if (load >= 0)
        setCpuLoad(load);
    ModalDialogCloser closer;
    button("activeBtn")->click();
    QCOMPARE(closer.count(), refused ? 1 : 0);
    QCOMPARE(button("activeBtn")->isChecked(), !refused);
    QCOMPARE(indicator()->isChecked(), !refused);
    if (refused) {
        QCOMPARE(closer.lastText(),
                 QStringLiteral("The CPU usage is so high \nthat you can't enable any more DSP "
                                "modules!"));
        QCOMPARE(sent->count(), 0);
        QCOMPARE(page->buildAnsCommand(), QStringLiteral("<HAns ans=\"0\"></HAns>\n"));
        return;
    }
    setCpuLoad(100);
    button("activeBtn")->click();
    QCOMPARE(closer.count(), 0);
    QCOMPARE(sentCommands(),
             QByteArrayList({"<HAns ans=\"6\"></HAns>\n", "<HAns ans=\"0\"></HAns>\n"}));
    QVERIFY(!indicator()->isChecked());
}

void TstAnsWidget::levelArrowsStopAtTheirEnds()
{
    button("downPushButton")->click();
    QCOMPARE(sent->count(), 0);
    for (int i = 0; i < 20; ++i)
        button("upPushButton")->click();
    QCOMPARE(child<QSpinBox>("ansSpinBox")->value(), 18);
    QCOMPARE(sent->count(), 12);
    QCOMPARE(sentCommands().last(), QByteArray("<HAns ans=\"0\"></HAns>\n"));
    button("activeBtn")->click();
    QCOMPARE(sentCommands().last(), QByteArray("<HAns ans=\"18\"></HAns>\n"));
}

void TstAnsWidget::automixerRuleAndCoupling()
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
    QCOMPARE(sentCommands(),
             QByteArrayList({"<HAns ans=\"0\"><In no=\"3\"></In><In no=\"96\"></In></HAns>\n"}));
    sent->clear();

    // Entering auto mode: a checked input is dropped and sent, an unchecked one only greyed.
    page->setLocalInSlot(3, false);
    page->setLocalInSlot(6, false);
    QCOMPARE(sentCommands(), QByteArrayList({"<HAns ans=\"0\"><In no=\"96\"></In></HAns>\n"}));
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
    QCOMPARE(sentCommands(), QByteArrayList({"<HAns ans=\"0\"></HAns>\n"}));
}

void TstAnsWidget::couplingIgnoresOtherChannels()
{
    automixer()->click();
    in(1)->click();
    sent->clear();
    for (int chan : {-1, 16, 96, 99, -(1 << 30)})
        page->setLocalInSlot(chan, false);
    QCOMPARE(sent->count(), 0);
    QCOMPARE(page->buildAnsCommand(),
             QStringLiteral("<HAns ans=\"0\"><In no=\"0\"></In><In no=\"96\"></In></HAns>\n"));
}

void TstAnsWidget::reply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("command");
    // Before each reply: on at 9 with input 2 selected; inputs 4 and 6 in auto mode.
    QTest::newRow("ans 6") << "<HAns ans=\"6\"><In no=\"0\"></In></HAns>" << true << 6
                           << "<HAns ans=\"6\"><In no=\"0\"></In></HAns>\n";
    QTest::newRow("ans 18") << "<HAns ans=\"18\"/>" << true << 18 << "<HAns ans=\"18\"></HAns>\n";
    QTest::newRow("ans 5 switches off") << "<HAns ans=\"5\"/>" << false << 9
                                        << "<HAns ans=\"0\"></HAns>\n";
    QTest::newRow("ans 19 switches off") << "<HAns ans=\"19\"/>" << false << 9
                                         << "<HAns ans=\"0\"></HAns>\n";
    QTest::newRow("ans 0 switches off") << "<HAns ans=\"0\"/>" << false << 9
                                        << "<HAns ans=\"0\"></HAns>\n";
    QTest::newRow("unreadable ans switches off") << "<HAns ans=\"loud\"/>" << false << 9
                                                 << "<HAns ans=\"0\"></HAns>\n";
    QTest::newRow("without ans only the selection")
        << "<HAns><In no=\"12\"/><In no=\"17\"/><Out no=\"2\"/><In/></HAns>" << true << 9
        << "<HAns ans=\"9\"><In no=\"0\"></In><In no=\"12\"></In></HAns>\n";
    QTest::newRow("96 after an input in auto mode clears it")
        << "<HAns ans=\"9\"><In no=\"3\"/><In no=\"96\"/></HAns>" << true << 9
        << "<HAns ans=\"9\"><In no=\"96\"></In></HAns>\n";
    QTest::newRow("96 before it leaves it listed")
        << "<HAns ans=\"9\"><In no=\"96\"/><In no=\"3\"/></HAns>" << true << 9
        << "<HAns ans=\"9\"><In no=\"3\"></In><In no=\"96\"></In></HAns>\n";
    QTest::newRow("an input in auto mode without 96")
        << "<HAns ans=\"9\"><In no=\"5\"/></HAns>" << true << 9
        << "<HAns ans=\"9\"><In no=\"5\"></In></HAns>\n";
    QTest::newRow("another tag") << "<HAnsx ans=\"12\"/>" << true << 9
                                 << "<HAns ans=\"9\"><In no=\"1\"></In></HAns>\n";
}

void TstAnsWidget::reply()
{
    QFETCH(QString, reply);
    QFETCH(bool, on);
    QFETCH(int, level);
    QFETCH(QString, command);
    for (int i = 0; i < 3; ++i)
        button("upPushButton")->click();
    button("activeBtn")->click();
    in(2)->click();
    setAutoMode({4, 6});
    sent->clear();
    QDomDocument doc;
    page->applyAnsReply(parse(doc, reply));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(button("activeBtn")->isChecked(), on);
    QCOMPARE(indicator()->isChecked(), on);
    QCOMPARE(child<QSpinBox>("ansSpinBox")->value(), level);
    QCOMPARE(page->buildAnsCommand(), command);
    if (reply.contains("\"96\"")) {
        QVERIFY(!in(6)->isEnabled());
        QVERIFY(in(1)->isEnabled());
    }
}

void TstAnsWidget::overviewSetter()
{
    setCpuLoad(100);
    in(5)->click();
    sent->clear();
    page->setAnsActive(true);
    QVERIFY(button("activeBtn")->isChecked());
    QVERIFY(!indicator()->isChecked());
    page->setAnsActive(false);
    QCOMPARE(sentCommands(), QByteArrayList({"<HAns ans=\"6\"><In no=\"4\"></In></HAns>\n",
                                             "<HAns ans=\"0\"><In no=\"4\"></In></HAns>\n"}));
}

void TstAnsWidget::configRoundTrip()
{
    button("upPushButton")->click();
    button("activeBtn")->click();
    in(3)->click();
    automixer()->click();
    QDomDocument doc;
    QDomElement ans = doc.createElement("ANS");
    doc.appendChild(ans);
    page->writeAnsConfig(doc, ans);
    QCOMPARE(doc.toString(-1), QStringLiteral("<ANS><active>1</active><status>7</status>"
                                              "<Ins><In no=\"2\"/><In no=\"96\"/></Ins></ANS>"));

    AnsWidget other;
    DspMoudle otherOverview;
    other.dspMoudle = &otherOverview;
    QSignalSpy otherSent(&other, &AnsWidget::sendCmdSignal);
    other.readAnsConfig(doc, ans);
    QCOMPARE(otherSent.count(), 1);
    QCOMPARE(otherSent.at(0).at(0).toByteArray(), page->buildAnsCommand().toLatin1());
    QCOMPARE(other.findChild<QSpinBox *>("ansSpinBox")->value(), 7);
    QVERIFY(otherOverview.findChild<QPushButton *>("ansActiveBtn")->isChecked());
    QDomDocument doc2;
    QDomElement ans2 = doc2.createElement("ANS");
    doc2.appendChild(ans2);
    other.writeAnsConfig(doc2, ans2);
    QCOMPARE(doc2.toString(), doc.toString());
}

void TstAnsWidget::configLoadSends_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("on");
    // Before each load: off at level 8, input 1 selected.
    QTest::newRow("the writer's element")
        << "<ANS><active>1</active><status>12</status><Ins><In no=\"11\"/><In no=\"96\"/></Ins>"
           "</ANS>"
        << QByteArrayList{"<HAns ans=\"12\"><In no=\"11\"></In><In no=\"96\"></In></HAns>\n"} << 12
        << true;
    QTest::newRow("status 25 is refused")
        << "<ANS><active>1</active><status>25</status></ANS>"
        << QByteArrayList{"<HAns ans=\"8\"></HAns>\n"} << 8 << true;
    QTest::newRow("status 5 is refused") << "<ANS><active>1</active><status>5</status></ANS>"
                                         << QByteArrayList{"<HAns ans=\"8\"></HAns>\n"} << 8
                                         << true;
    QTest::newRow("unreadable status is refused")
        << "<ANS><active>1</active><status>nan</status><status>1e3</status></ANS>"
        << QByteArrayList{"<HAns ans=\"8\"></HAns>\n"} << 8 << true;
    QTest::newRow("no children clears the selection")
        << "<ANS/>" << QByteArrayList{"<HAns ans=\"0\"></HAns>\n"} << 8 << false;
    QTest::newRow("any child tag, unknown numbers skipped")
        << "<ANS><Ins><x no=\"4\"/><In no=\"16\"/><In no=\"-3\"/></Ins><Other/></ANS>"
        << QByteArrayList{"<HAns ans=\"0\"><In no=\"4\"></In></HAns>\n"} << 8 << false;
    QTest::newRow("another tag") << "<AEC><active>1</active></AEC>" << QByteArrayList{} << 8
                                 << false;
}

void TstAnsWidget::configLoadSends()
{
    QFETCH(QString, element);
    QFETCH(QByteArrayList, expected);
    QFETCH(int, shown);
    QFETCH(bool, on);
    button("upPushButton")->click();
    button("upPushButton")->click();
    in(1)->click();
    sent->clear();
    QDomDocument doc;
    page->readAnsConfig(doc, parse(doc, element));
    QCOMPARE(sentCommands(), expected);
    QCOMPARE(child<QSpinBox>("ansSpinBox")->value(), shown);
    QCOMPARE(button("activeBtn")->isChecked(), on);
    QCOMPARE(indicator()->isChecked(), on);
}

void TstAnsWidget::configLoadAppliesTheAutomixerRuleLast()
{
    setAutoMode({3});
    QDomDocument doc;
    page->readAnsConfig(doc, parse(doc, "<ANS><Ins><In no=\"96\"/><In no=\"2\"/><In no=\"4\"/>"
                                        "</Ins></ANS>"));
    QVERIFY(!in(3)->isChecked() && !in(3)->isEnabled());
    QVERIFY(in(5)->isChecked() && in(5)->isEnabled());
    QCOMPARE(sentCommands(),
             QByteArrayList({"<HAns ans=\"0\"><In no=\"4\"></In><In no=\"96\"></In></HAns>\n"}));
}

void TstAnsWidget::languageChange()
{
    page->setChannelName(0, QStringLiteral("Chair"));
    QTranslator chinese;
    QVERIFY(chinese.load(":/language/Chinses.qm"));
    QVERIFY(qApp->installTranslator(&chinese));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(child<QLabel>("label_11")->text(), QString::fromUtf8("输入源:"));
    QCOMPARE(child<QLabel>("label")->text(), QString::fromUtf8("噪音抑制等级:"));
    QCOMPARE(button("activeBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(automixer()->text(), QString::fromUtf8("自动混音"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(in(1)->text(), QStringLiteral("Chair"));
    setCpuLoad(70);
    ModalDialogCloser closer;
    button("activeBtn")->click();
    QCOMPARE(closer.lastText(), QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!"));
    qApp->removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("ANS LEVEL:"));
    QCOMPARE(in(1)->text(), QStringLiteral("Chair"));
    QCOMPARE(sent->count(), 0);
}

void TstAnsWidget::recentresFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::newRow("1280") << 1280 << 244;
    QTest::newRow("802") << 802 << 5;
    QTest::newRow("803") << 803 << 6;
    QTest::newRow("801") << 801 << 5;
    QTest::newRow("500") << 500 << 5;
}

void TstAnsWidget::recentresFrame()
{
    QFETCH(int, width);
    QFETCH(int, x);
    auto *frame = child<QFrame>("frame_3");
    page->resize(width, 480);
    page->show();
    QTRY_COMPARE(frame->x(), x);
    QCOMPARE(frame->y(), 40);
}

QTEST_MAIN(TstAnsWidget)
#include "tst_answidget.moc"
