/*
 * Drives the noise-suppression page through button clicks, setters, unit replies and configuration
 * elements, and checks the exact HAns bytes it emits, its built geometry and its translated texts.
 * TstAnsWidget gives the shared local-suppression cases what differs for this page: the expected
 * command format, the reply and file tags, and hooks that route replies and file elements into the
 * page. Because of that, several slots only forward to a shared row or case function. init calls
 * setUp before every test and cleanup calls tearDown after it, so each test starts from a fresh
 * page with nothing recorded as sent.
 */
#include <QtTest>

#include "conference/answidget.h"
#include "overview/dspmoudle.h"
#include "support/localsuppression.h"
#include "support/modaldialogcloser.h"
#include "support/pagelooks.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>


// The noise-suppression page on its own: the exact HAns bytes of every action, the guard at
// 70, the level's ends, the AUTOMIXER rule and the automixer's coupling, the unit's replies
// (which send nothing) and the "ANS" element of the configuration file. The rules it shares
// with the feedback suppressor's local noise suppression are the cases of
// support/localsuppression.h.
class TstAnsWidget : public QObject, private LocalSuppressionCases<AnsWidget>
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
    // Builds the expected command for a level and a list of selected keys: listCommand puts the
    // keys between the opening HAns tag, which carries the level, and the closing tag with its
    // newline. Level 6 with no keys gives <HAns ans="6"></HAns> and a newline, the bytes of the
    // first click row below.
    QByteArray command(int ans, const QList<int> &keys) const override
    {
        return listCommand("<HAns ans=\"" + QByteArray::number(ans) + "\">", keys, "</HAns>\n");
    }
    // The page builds its command as a QString, and Latin-1 turns it into bytes so it compares
    // directly with the recorded commands.
    QByteArray builtCommand() const override { return page->buildAnsCommand().toLatin1(); }
    QString replyTag() const override { return QStringLiteral("HAns"); }
    QString fileTag() const override { return QStringLiteral("ANS"); }
    void applyReply(const QDomElement &reply) override { page->applyAnsReply(reply); }
    void readFile(const QDomElement &element) override
    {
        // readAnsConfig takes a document as well as the element, while the shared file cases pass
        // only the element, so a blank document fills that parameter.
        QDomDocument unused;
        page->readAnsConfig(unused, element);
    }
    // The overview's ansActiveBtn is the indicator that follows the page's on state, as
    // configRoundTrip checks after a read.
    QPushButton *indicator() const override { return overviewButton("ansActiveBtn"); }
};

void TstAnsWidget::init()
{
    setUp();
}

void TstAnsWidget::cleanup()
{
    tearDown();
}

// Pins the form as built: the frame and control geometry, the level box starting at 6 with a
// maximum of 18 and read-only, and the on button checkable but off. The page must send nothing
// while it is built.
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
    // The sixteen input buttons lie two per row, odd numbers at x 10 and even numbers at x 120,
    // with rows 40 px apart from y 40. Input 13 therefore sits at (10, 280), and only inputs 1 to
    // 8 are visible once the page is shown.
    for (int c = 1; c <= 16; ++c) {
        QCOMPARE(in(c)->isVisible(), c <= 8);
        QCOMPARE(in(c)->geometry(),
                 QRect(c % 2 ? 10 : 120, 40 + 40 * ((c - 1) / 2), 90, 32));
    }
    QCOMPARE(in(13)->text(), QStringLiteral("Dante In1"));
    QCOMPARE(automixer()->pos(), QPoint(10, 200));
    // Input 96 is the automixer button, and its checked look comes from the page's own sheet.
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
    verifyImage(resource, size);
}

// Every click resends the whole block: the level, or 0 while off, followed by each selected input.
// Button inputN maps to no N-1 and the automixer to 96, so input3Btn gives <In no="2">.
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
    // The up arrow while off still moves the level to 7 but sends 0; turning on then sends 7, and
    // the down arrow sends 6.
    QTest::newRow("a level change while off carries 0 and the selection")
        << QStringList{"input2Btn", "upPushButton", "activeBtn", "downPushButton"}
        << QByteArrayList{"<HAns ans=\"0\"><In no=\"1\"></In></HAns>\n",
                          "<HAns ans=\"0\"><In no=\"1\"></In></HAns>\n",
                          "<HAns ans=\"7\"><In no=\"1\"></In></HAns>\n",
                          "<HAns ans=\"6\"><In no=\"1\"></In></HAns>\n"};
    // A second click on the same input clears it, leaving the block empty again.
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
    guardRows();
}

void TstAnsWidget::guard()
{
    guardCase();
}

void TstAnsWidget::levelArrowsStopAtTheirEnds()
{
    levelArrowsCase();
}

void TstAnsWidget::automixerRuleAndCoupling()
{
    automixerRuleAndCouplingCase();
}

void TstAnsWidget::couplingIgnoresOtherChannels()
{
    couplingIgnoresOtherChannelsCase();
}

void TstAnsWidget::reply_data()
{
    replyRows();
}

void TstAnsWidget::reply()
{
    replyCase();
}

// With the load at 100, far past the guard at 70, the setter still turns the page on and sends
// level 6, while the overview indicator stays unchecked. Input 5 is selected first, so both
// commands carry no 4.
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

// Level 7, on, input 3 and the automixer are written as active 1, status 7 and an Ins list with no
// 2 and 96. A second page reading that element sends one command equal to the first page's, shows
// level 7, checks its own overview button and writes the same text back.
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
    // The second page gets its own overview before the read, so the read's effect on the indicator
    // is checked without touching the fixture's.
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
    configLoadRows();
}

void TstAnsWidget::configLoadSends()
{
    configLoadCase();
}

void TstAnsWidget::configLoadAppliesTheAutomixerRuleLast()
{
    configLoadAppliesTheAutomixerRuleLastCase();
}

// The channel name set before installing the translation survives both installing and removing it,
// and the window title is never translated.
void TstAnsWidget::languageChange()
{
    page->setChannelName(0, QStringLiteral("Chair"));
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QCOMPARE(child<QLabel>("label_11")->text(), QString::fromUtf8("输入源:"));
    QCOMPARE(child<QLabel>("label")->text(), QString::fromUtf8("噪音抑制等级:"));
    QCOMPARE(button("activeBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(automixer()->text(), QString::fromUtf8("自动混音"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(in(1)->text(), QStringLiteral("Chair"));
    // At 70 the on click is refused: the closer shuts the warning and keeps its translated text,
    // and nothing is sent.
    setCpuLoad(70);
    ModalDialogCloser closer;
    button("activeBtn")->click();
    QCOMPARE(closer.lastText(), QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!"));
    chinese.remove();
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("ANS LEVEL:"));
    QCOMPARE(in(1)->text(), QStringLiteral("Chair"));
    QCOMPARE(sent->count(), 0);
}

// Rows sit on both sides of a page width of 802. At 500, 801 and 802, frame_3 keeps its left edge
// at 5; at 803 it moves to 6, and at 1280 it reaches 244. Its top stays at 40 throughout.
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
    verifyFramePlace(page, child<QFrame>("frame_3"), width, {x, 40});
}

QTEST_MAIN(TstAnsWidget)
#include "tst_answidget.moc"
