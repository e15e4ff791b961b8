/*
 * Tests one AecWidget page. Qt Test calls init before and cleanup after every test function, so
 * each function starts from setUp's state. Each test acts as the operator, the unit or a loaded
 * file would. It then compares the exact commands captured in sent, the checked and enabled states
 * of both channel columns, and the page's build*Command strings. Data-driven tests pair a _data
 * table of rows with one function that replays them.
 */
#include <QtTest>

#include "conference/aecwidget.h"
#include "overview/dspmoudle.h"
#include "support/conferencepage.h"
#include "support/modaldialogcloser.h"
#include "support/pagelooks.h"
#include "support/translation.h"
#include "widgets/cpuload.h"
#include "widgets/metergraph.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {
// This is the exact warning text compared when a switch-on is refused.
const char kOverloaded[] = "The CPU usage is so high \nthat you can't enable any more DSP modules!";
} // namespace

// The echo-canceller page on its own: every operator action as the exact HAec, HMmx 196 and
// HLevCtrl 196 bytes, the guards, the two columns and the automixer's coupling, the unit's
// replies (which send nothing) and the "AEC" element of the configuration file.
class TstAecWidget : public QObject, private ConferencePage<AecWidget>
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
    void guards_data();
    void guards();
    void levelArrowsStopAtTheirEnds();
    void columnsExcludeEachOther();
    void automixerRuleAndCoupling();
    void couplingKeepsTheExclusion();
    void couplingIgnoresOtherChannels();
    void slotWithoutSenderDoesNothing();
    void aecReply_data();
    void aecReply();
    void aecReplyListsBothColumns();
    void referenceMixReply();
    void referenceLevel();
    void referenceLevelReplies_data();
    void referenceLevelReplies();
    void referenceMeter();
    void overviewSetter();
    void configRoundTrip();
    void configLoadSends_data();
    void configLoadSends();
    void configLoadSettlesTheColumns();
    void languageChange();
    void recentresFrame_data();
    void recentresFrame();

private:
    // Buttons are numbered 1 to 16, but the commands number channels from 0. For example, in(3)
    // appears as <In no="2">.
    QPushButton *in(int c) const { return button(QStringLiteral("input%1Btn").arg(c)); }
    QPushButton *ref(int c) const { return button(QStringLiteral("refInput%1Btn").arg(c)); }
    // The automixer's button keeps the number 96, both in its name and in the commands.
    QPushButton *automixer() const { return button("input96Btn"); }
};

void TstAecWidget::init()
{
    setUp();
}

void TstAecWidget::cleanup()
{
    tearDown();
}

void TstAecWidget::formDefaults()
{
    QCOMPARE(page->objectName(), QStringLiteral("AecWidget"));
    QCOMPARE(page->size(), QSize(1280, 480));
    QCOMPARE(child<QFrame>("frame_3")->geometry(), QRect(40, 40, 1141, 400));
    const QList<QPair<const char *, QRect>> panels = {
        {"frame_4", {0, 0, 220, 400}},   {"frame_2", {230, 0, 255, 400}},
        {"frame", {495, 0, 240, 400}},   {"frame_6", {745, 0, 220, 400}},
        {"frame_7", {975, 0, 161, 400}},
    };
    for (const auto &p : panels) {
        QCOMPARE(child<QFrame>(p.first)->geometry(), p.second);
        QCOMPARE(child<QFrame>(p.first)->parentWidget()->objectName(), QStringLiteral("frame_3"));
    }
    page->show();
    // Sixteen buttons exist in each column, but only the first 8 are visible once the page is
    // shown.
    for (int c = 1; c <= 16; ++c) {
        QVERIFY(in(c)->isCheckable() && ref(c)->isCheckable());
        QCOMPARE(in(c)->isVisible(), c <= 8);
        QCOMPARE(ref(c)->isVisible(), c <= 8);
        QCOMPARE(in(c)->size(), QSize(90, 32));
        // Each reference button shares its local input's position.
        QCOMPARE(ref(c)->pos(), in(c)->pos());
        QVERIFY(!in(c)->isChecked() && in(c)->isEnabled());
    }
    QCOMPARE(in(1)->pos(), QPoint(10, 40));
    QCOMPARE(in(4)->pos(), QPoint(120, 80));
    QCOMPARE(in(8)->text(), QStringLiteral("IN8"));
    QCOMPARE(automixer()->pos(), QPoint(10, 200));
    QCOMPARE(automixer()->text(), QStringLiteral("AUTOMIXER"));
    QVERIFY(child<QCheckBox>("mediumCheckBox")->isChecked());
    QVERIFY(!child<QCheckBox>("softCheckBox")->isChecked());
    QCOMPARE(child<QCheckBox>("aggressiveCheckBox")->geometry(), QRect(30, 230, 16, 16));
    QCOMPARE(button("activeBtn")->geometry(), QRect(65, 310, 120, 36));
    QCOMPARE(button("ansActiveBtn")->geometry(), QRect(60, 310, 120, 36));
    QCOMPARE(button("upPushButton")->geometry(), QRect(150, 164, 72, 36));
    QCOMPARE(button("downPushButton")->geometry(), QRect(150, 200, 72, 36));
    // The level can only be changed by the arrow buttons: the box is read-only, has no buttons and
    // takes no focus, with a range of 6 to 18.
    auto *level = child<QSpinBox>("ansSpinBox");
    QCOMPARE(level->value(), 6);
    QCOMPARE(level->minimum(), 6);
    QCOMPARE(level->maximum(), 18);
    QVERIFY(level->isReadOnly());
    QCOMPARE(level->focusPolicy(), Qt::NoFocus);
    QCOMPARE(level->buttonSymbols(), QAbstractSpinBox::NoButtons);
    auto *slider = child<QSlider>("refSlider");
    // Position 200 is 0 dB. Steps above it are 0.1 dB each (320 is 12 dB), and steps below are 0.5
    // dB each (0 is -100 dB).
    QCOMPARE(slider->value(), 200);
    QCOMPARE(slider->maximum(), 320);
    QCOMPARE(slider->singleStep(), 0);
    auto *box = child<QDoubleSpinBox>("refDoubleSpinBox");
    QCOMPARE(box->geometry(), QRect(80, 310, 62, 24));
    QCOMPARE(box->minimum(), -100.0);
    QCOMPARE(box->maximum(), 12.0);
    QVERIFY(!box->keyboardTracking());
    QCOMPARE(child<MeterGraph>("meterWidget")->size(), QSize(10, 258));
    QCOMPARE(child<QFrame>("frame_9")->geometry(), QRect(20, 70, 45, 265));
    QCOMPARE(child<QLabel>("label_17")->parentWidget()->objectName(), QStringLiteral("frame_9"));
    QCOMPARE(child<QFrame>("frame_62")->geometry(), QRect(80, 60, 60, 251));
    // The look: one sheet on the page; the channel buttons take their three faces from it.
    QVERIFY(page->styleSheet().contains("QPushButton#refInput16Btn:disabled"));
    // A channel button has no sheet of its own.
    QVERIFY(in(1)->styleSheet().isEmpty());
    // Building and showing the page sends nothing.
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::images_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    // The channel buttons use the ducker's images.
    QTest::newRow("button") << ":/images/ducker/black-btn.png" << QSize(90, 32);
    QTest::newRow("checked") << ":/images/ducker/checked.png" << QSize(90, 32);
    QTest::newRow("disabled") << ":/images/ducker/gray-button.png" << QSize(90, 32);
    QTest::newRow("active off") << ":/images/aec/ACTIVE-OFF.png" << QSize(120, 36);
    QTest::newRow("active on") << ":/images/aec/ACTIVE-ON.png" << QSize(120, 36);
    QTest::newRow("unchecked box") << ":/images/aec/uncheck.png" << QSize(16, 16);
    QTest::newRow("checked box") << ":/images/aec/check.png" << QSize(16, 16);
    QTest::newRow("up pressed") << ":/images/aec/up-onclick.png" << QSize(50, 40);
    QTest::newRow("down pressed") << ":/images/aec/down-onclick.png" << QSize(50, 40);
    QTest::newRow("level field") << ":/images/aec/value-bg.png" << QSize(120, 36);
    // Drawn to fill its frame; a border image, so any size serves.
    QTest::newRow("level panel") << ":/images/aec/ANS1.png" << QSize();
}

void TstAecWidget::images()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    verifyImage(resource, size);
}

void TstAecWidget::clicksSendTheWholeBlock_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArrayList>("expected");
    // Every click resends the whole HAec block rather than a change. A click in either channel
    // column also resends the HMmx 196 list, which holds each reference as <In no="n">0</In> and
    // holds none here.
    const QByteArray mmx0 = "<HMmx no=\"196\"></HMmx>\n";
    // The second click on the already-checked soft box sends nothing. While the canceller is off,
    // aec stays 0 whatever the strength.
    QTest::newRow("strength while off")
        << QStringList{"softCheckBox", "softCheckBox"}
        << QByteArrayList{"<HAec aec=\"0\" ans=\"0\"></HAec>\n"};
    // Switching on at medium gives aec 2, and aggressive gives 3.
    QTest::newRow("on at medium, then aggressive")
        << QStringList{"activeBtn", "aggressiveCheckBox"}
        << QByteArrayList{"<HAec aec=\"2\" ans=\"0\"></HAec>\n",
                          "<HAec aec=\"3\" ans=\"0\"></HAec>\n"};
    // Button 1 is channel 0 and button 3 is channel 2, and each column click adds an HMmx after
    // its HAec. The automixer is listed last as 96.
    QTest::newRow("inputs 1, 3 and the automixer, on at medium")
        << QStringList{"input1Btn", "input3Btn", "input96Btn", "activeBtn"}
        << QByteArrayList{"<HAec aec=\"0\" ans=\"0\"><In no=\"0\"></In></HAec>\n", mmx0,
                          "<HAec aec=\"0\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In></HAec>\n",
                          mmx0,
                          "<HAec aec=\"0\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In>"
                          "<In no=\"96\"></In></HAec>\n",
                          mmx0,
                          "<HAec aec=\"2\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In>"
                          "<In no=\"96\"></In></HAec>\n"};
    // References 2 and 5 go out as channels 1 and 4 in the HMmx list, while the HAec block stays
    // empty.
    QTest::newRow("references 2 and 5")
        << QStringList{"refInput2Btn", "refInput5Btn"}
        << QByteArrayList{"<HAec aec=\"0\" ans=\"0\"></HAec>\n",
                          "<HMmx no=\"196\"><In no=\"1\">0</In></HMmx>\n",
                          "<HAec aec=\"0\" ans=\"0\"></HAec>\n",
                          "<HMmx no=\"196\"><In no=\"1\">0</In><In no=\"4\">0</In></HMmx>\n"};
    // Two raises take the level from 6 to 8, but ans stays 0 until the suppression is on, and then
    // it carries 8.
    QTest::newRow("level raised while the suppression is off, then on")
        << QStringList{"upPushButton", "upPushButton", "ansActiveBtn"}
        << QByteArrayList{"<HAec aec=\"0\" ans=\"0\"></HAec>\n",
                          "<HAec aec=\"0\" ans=\"0\"></HAec>\n",
                          "<HAec aec=\"0\" ans=\"8\"></HAec>\n"};
}

void TstAecWidget::clicksSendTheWholeBlock()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArrayList, expected);
    page->show();
    for (const QString &name : clicks) {
        auto *target = child<QAbstractButton>(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(sentCommands(), expected);
}

void TstAecWidget::guards_data()
{
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");
    // Each switch has a threshold: the canceller is refused from load 50 and its noise suppression
    // from 90. One below each threshold passes.
    QTest::newRow("echo canceller at 49") << "activeBtn" << 49 << false;
    QTest::newRow("echo canceller at 50") << "activeBtn" << 50 << true;
    QTest::newRow("its noise suppression at 89") << "ansActiveBtn" << 89 << false;
    QTest::newRow("its noise suppression at 90") << "ansActiveBtn" << 90 << true;
}

void TstAecWidget::guards()
{
    QFETCH(QString, switchName);
    QFETCH(int, load);
    QFETCH(bool, refused);
    setCpuLoad(load);
    QPushButton *target = button(switchName);
    auto *indicator = overviewButton("aecActiveBtn");
    // The closer must exist before the click so it can catch and count the warning box.
    ModalDialogCloser closer;
    target->click();
    QCOMPARE(closer.count(), refused ? 1 : 0);
    QCOMPARE(target->isChecked(), !refused);
    if (refused) {
        QCOMPARE(closer.lastText(), QString(kOverloaded));
        QCOMPARE(sent->count(), 0);
        QVERIFY(!indicator->isChecked());
        // A refused switch-on leaves no trace in the page's block.
        QCOMPARE(page->buildAecCommand(), QStringLiteral("<HAec aec=\"0\" ans=\"0\"></HAec>\n"));
        return;
    }
    const bool canceller = switchName == "activeBtn";
    // The defaults apply: medium gives aec 2, and the default level gives ans 6.
    QCOMPARE(sentCommands(), QByteArrayList({canceller ? "<HAec aec=\"2\" ans=\"0\"></HAec>\n"
                                                       : "<HAec aec=\"0\" ans=\"6\"></HAec>\n"}));
    // Only the echo canceller itself has an indicator on the overview.
    QCOMPARE(indicator->isChecked(), canceller);
    // Switching off passes at any load.
    setCpuLoad(100);
    target->click();
    QCOMPARE(closer.count(), 0);
    QVERIFY(!target->isChecked());
    QCOMPARE(sentCommands().last(), QByteArray("<HAec aec=\"0\" ans=\"0\"></HAec>\n"));
    QVERIFY(!indicator->isChecked());
}

void TstAecWidget::levelArrowsStopAtTheirEnds()
{
    // At the minimum of 6, a down press neither moves the level nor sends.
    button("downPushButton")->click();
    QCOMPARE(sent->count(), 0);
    // Twelve raises take the level from 6 to 18, and each one sends a block even though the
    // suppression is off.
    for (int i = 0; i < 12; ++i)
        button("upPushButton")->click();
    QCOMPARE(child<QSpinBox>("ansSpinBox")->value(), 18);
    QCOMPARE(sent->count(), 12);
    sent->clear();
    // At 18, a further raise sends nothing.
    button("upPushButton")->click();
    QCOMPARE(sent->count(), 0);
    button("ansActiveBtn")->click();
    QCOMPARE(sentCommands(), QByteArrayList({"<HAec aec=\"0\" ans=\"18\"></HAec>\n"}));
}

void TstAecWidget::columnsExcludeEachOther()
{
    // Checking a local input unchecks and greys its reference, and unchecking it enables the
    // reference again.
    in(3)->click();
    QVERIFY(!ref(3)->isEnabled() && !ref(3)->isChecked());
    in(3)->click();
    QVERIFY(ref(3)->isEnabled());
    ref(3)->click();
    QVERIFY(!in(3)->isEnabled() && !in(3)->isChecked());
    // Three clicks produce six commands, an HAec and an HMmx each. Reference 3 appears as channel
    // 2 only in the last HMmx.
    QCOMPARE(takeSent(),
             QByteArrayList({"<HAec aec=\"0\" ans=\"0\"><In no=\"2\"></In></HAec>\n",
                             "<HMmx no=\"196\"></HMmx>\n", "<HAec aec=\"0\" ans=\"0\"></HAec>\n",
                             "<HMmx no=\"196\"></HMmx>\n", "<HAec aec=\"0\" ans=\"0\"></HAec>\n",
                             "<HMmx no=\"196\"><In no=\"2\">0</In></HMmx>\n"}));
    // Unchecking the reference enables the local input again.
    ref(3)->click();
    QVERIFY(in(3)->isEnabled());
}

void TstAecWidget::automixerRuleAndCoupling()
{
    in(2)->click();
    ref(5)->click();
    sent->clear();
    // Without AUTOMIXER the coupling only records.
    setAutoMode({2, 5});
    // No command is sent, and the selections stay as they are.
    QCOMPARE(sent->count(), 0);
    QVERIFY(in(2)->isChecked() && ref(5)->isChecked());

    // Checking AUTOMIXER clears and greys both columns of every channel in auto mode, and
    // its own command already shows that.
    automixer()->click();
    // Only channels 2 and 5 are affected, and channel 1 stays selectable.
    for (int c : {2, 5})
        QVERIFY(!in(c)->isChecked() && !in(c)->isEnabled() && !ref(c)->isChecked()
                && !ref(c)->isEnabled());
    QVERIFY(in(1)->isEnabled() && ref(1)->isEnabled());
    QCOMPARE(takeSent(), QByteArrayList({"<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n",
                                         "<HMmx no=\"196\"></HMmx>\n"}));

    // A channel entering auto mode with a selection loses it and the block is sent again;
    // one without a selection is only greyed.
    in(1)->click();
    // Button 1 and reference 3 are now selected (channels 0 and 2).
    ref(3)->click();
    sent->clear();
    page->setLocalInSlot(0, false);
    page->setLocalInSlot(2, false);
    page->setLocalInSlot(6, false);
    // Channel 0 had local input 1, so HAec drops it and HMmx still lists reference channel 2.
    // Channel 2 had reference 3, so both are sent again with an empty HMmx. Channel 6 had nothing,
    // so nothing is sent.
    QCOMPARE(takeSent(),
             QByteArrayList({"<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n",
                             "<HMmx no=\"196\"><In no=\"2\">0</In></HMmx>\n",
                             "<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n",
                             "<HMmx no=\"196\"></HMmx>\n"}));
    // Channel 6 is button 7.
    QVERIFY(!in(7)->isEnabled() && !ref(7)->isEnabled());

    // Leaving auto mode makes both buttons selectable again, sending nothing.
    page->setLocalInSlot(6, true);
    QVERIFY(in(7)->isEnabled() && ref(7)->isEnabled());
    QCOMPARE(sent->count(), 0);

    // Unchecking AUTOMIXER enables every button whose counterpart is not checked.
    in(8)->click();
    // Channel 8 is not in auto mode, so its local input stays selectable while AUTOMIXER is on.
    automixer()->click();
    for (int c : {1, 2, 3, 5})
        QVERIFY(in(c)->isEnabled() && ref(c)->isEnabled());
    // Button 8's reference stays grey because its local input is checked.
    QVERIFY(in(8)->isChecked() && !ref(8)->isEnabled());
}

void TstAecWidget::couplingKeepsTheExclusion()
{
    automixer()->click();
    in(4)->click();
    ref(6)->click();
    sent->clear();
    // A full automixer reply reports every local input again; the other column stays grey.
    for (int c = 0; c < 16; ++c)
        page->setLocalInSlot(c, true);
    // Every channel leaving auto mode must not enable a counterpart whose partner is checked.
    QVERIFY(in(4)->isChecked() && !ref(4)->isEnabled());
    QVERIFY(ref(6)->isChecked() && !in(6)->isEnabled());
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::couplingIgnoresOtherChannels()
{
    automixer()->click();
    in(1)->click();
    sent->clear();
    const QString before = page->buildAecCommand();
    // Only channels 0 to 15 exist. The others, including 96, 196 and a large value, are ignored
    // without sending or changing the block.
    for (int chan : {-1, 16, 96, 196, 1 << 30})
        page->setLocalInSlot(chan, false);
    QCOMPARE(sent->count(), 0);
    QCOMPARE(page->buildAecCommand(), before);
    // Channel 16 did not become a channel: a later rule still knows 0..15 only.
    automixer()->click();
    // Toggling AUTOMIXER twice applies the auto-mode rule again. Button 1 stays checked.
    automixer()->click();
    QVERIFY(in(1)->isChecked());
}

void TstAecWidget::slotWithoutSenderDoesNothing()
{
    // Called through the meta-object, the slots have no sender button. Both must return without
    // sending or changing the block.
    QVERIFY(QMetaObject::invokeMethod(page, "inputBtnClickedSolt", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(page, "refInputBtnClickedSolt", Q_ARG(bool, true)));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(page->buildAecCommand(), QStringLiteral("<HAec aec=\"0\" ans=\"0\"></HAec>\n"));
}

void TstAecWidget::aecReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("strength");
    QTest::addColumn<bool>("ansOn");
    QTest::addColumn<int>("level");
    // First row: aec 1 selects the soft box, ans 12 switches the suppression on at 12, and In
    // no="4" replaces the earlier selection of channel 1.
    QTest::addColumn<QString>("command");
    // Before each reply: on at aggressive, noise suppression on at 9, local input 2.
    QTest::newRow("aec 1 and ans 12") << "<HAec aec=\"1\" ans=\"12\"><In no=\"4\"></In></HAec>"
                                      << true << "softCheckBox" << true << 12
                                      << "<HAec aec=\"1\" ans=\"12\"><In no=\"4\"></In></HAec>\n";
    // Values out of range switch off both the canceller and the suppression, but the strength and
    // the level keep aggressive and 9.
    QTest::newRow("aec 5 and ans 19 switch off, keep the rest")
        << "<HAec aec=\"5\" ans=\"19\"></HAec>" << false << "aggressiveCheckBox" << false << 9
        << "<HAec aec=\"0\" ans=\"0\"></HAec>\n";
    QTest::newRow("aec 0, ans 6") << "<HAec aec=\"0\" ans=\"6\"/>" << false
                                  << "aggressiveCheckBox" << true << 6
                                  << "<HAec aec=\"0\" ans=\"6\"></HAec>\n";
    // A missing aec leaves the canceller on at aggressive. <In no="1"/> selects button 2, and ans
    // 18 is taken.
    QTest::newRow("ans 18") << "<HAec ans=\"18\"><In no=\"1\"/></HAec>" << true
                            << "aggressiveCheckBox" << true << 18
                            << "<HAec aec=\"3\" ans=\"18\"><In no=\"1\"></In></HAec>\n";
    QTest::newRow("unreadable numbers") << "<HAec aec=\"two\" ans=\"x\"/>" << false
                                        << "aggressiveCheckBox" << false << 9
                                        << "<HAec aec=\"0\" ans=\"0\"></HAec>\n";
    // Only local inputs 0 to 15 and 96 are kept: channel 16 and the Out element are dropped.
    QTest::newRow("no attributes: only the selection")
        << "<HAec><In no=\"12\"/><In no=\"16\"/><Out no=\"3\"/><In no=\"96\"/></HAec>" << true
        << "aggressiveCheckBox" << true << 9
        << "<HAec aec=\"3\" ans=\"9\"><In no=\"12\"></In><In no=\"96\"></In></HAec>\n";
    // A reply with another tag changes nothing, so the block still shows the earlier state with
    // channel 1.
    QTest::newRow("another tag") << "<HAecx aec=\"1\"><In no=\"5\"/></HAecx>" << true
                                 << "aggressiveCheckBox" << true << 9
                                 << "<HAec aec=\"3\" ans=\"9\"><In no=\"1\"></In></HAec>\n";
}

void TstAecWidget::aecReply()
{
    QFETCH(QString, reply);
    QFETCH(bool, on);
    QFETCH(QString, strength);
    QFETCH(bool, ansOn);
    QFETCH(int, level);
    QFETCH(QString, command);
    // Sets the state the table's comment describes: aggressive, on, three raises from 6 to 9,
    // suppression on and button 2.
    child<QAbstractButton>("aggressiveCheckBox")->click();
    button("activeBtn")->click();
    for (int i = 0; i < 3; ++i)
        button("upPushButton")->click();
    button("ansActiveBtn")->click();
    in(2)->click();
    sent->clear();

    QDomDocument doc;
    page->applyAecReply(parse(doc, reply));
    // Replies never send.
    QCOMPARE(sent->count(), 0);
    QCOMPARE(button("activeBtn")->isChecked(), on);
    // A reply also sets the overview's indicator, unlike setAecActive in overviewSetter.
    QCOMPARE(overviewButton("aecActiveBtn")->isChecked(), on);
    QVERIFY(child<QCheckBox>(strength)->isChecked());
    QCOMPARE(button("ansActiveBtn")->isChecked(), ansOn);
    QCOMPARE(child<QSpinBox>("ansSpinBox")->value(), level);
    QCOMPARE(page->buildAecCommand(), command);
}

void TstAecWidget::aecReplyListsBothColumns()
{
    ref(4)->click();
    ref(6)->click();
    sent->clear();
    QDomDocument doc;
    // Local input 4 wins over its reference; reference 6 keeps local input 6 greyed.
    page->applyAecReply(parse(doc, "<HAec aec=\"2\"><In no=\"3\"></In></HAec>"));
    QVERIFY(in(4)->isChecked() && in(4)->isEnabled());
    QVERIFY(!ref(4)->isChecked() && !ref(4)->isEnabled());
    QVERIFY(!in(6)->isChecked() && !in(6)->isEnabled());
    QVERIFY(ref(6)->isChecked());
    // Only reference channel 5 (button 6) is left in the list.
    QCOMPARE(page->buildReferenceMixCommand(),
             QStringLiteral("<HMmx no=\"196\"><In no=\"5\">0</In></HMmx>\n"));
    QCOMPARE(sent->count(), 0);

    // With AUTOMIXER in the reply, channels in auto mode end up cleared in both columns.
    setAutoMode({1, 6});
    // Button 1 and reference 6 are in auto mode, and the reply's AUTOMIXER clears both.
    page->applyAecReply(parse(doc, "<HAec aec=\"2\"><In no=\"0\"/><In no=\"96\"/></HAec>"));
    QVERIFY(!in(1)->isChecked() && !in(1)->isEnabled());
    QVERIFY(!ref(6)->isChecked() && !ref(6)->isEnabled());
    QVERIFY(automixer()->isChecked());
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::referenceMixReply()
{
    in(4)->click();
    ref(2)->click();
    sent->clear();
    QDomDocument doc;
    // In no="3" checks reference 4 and takes channel 3 from local input 4. Channel 20 and the Out
    // element are ignored. Reference 2 is unlisted, so it is cleared and both of its buttons are
    // enabled.
    page->applyReferenceMixReply(196, parse(doc, "<HMmx no=\"196\"><In no=\"3\">-1</In>"
                                                 "<In no=\"20\">0</In><Out no=\"5\"/></HMmx>"));
    QVERIFY(ref(4)->isChecked());
    QVERIFY(!in(4)->isChecked() && !in(4)->isEnabled());
    QVERIFY(!ref(2)->isChecked() && ref(2)->isEnabled() && in(2)->isEnabled());
    QCOMPARE(page->buildAecCommand(), QStringLiteral("<HAec aec=\"0\" ans=\"0\"></HAec>\n"));
    // An empty list clears every reference, and local input 4 is enabled again.
    page->applyReferenceMixReply(196, parse(doc, "<HMmx no=\"196\"></HMmx>"));
    QCOMPARE(page->buildReferenceMixCommand(), QStringLiteral("<HMmx no=\"196\"></HMmx>\n"));
    QVERIFY(in(4)->isEnabled());
    // A reply with another tag leaves the list empty.
    page->applyReferenceMixReply(196, parse(doc, "<HMtr no=\"196\"><In no=\"1\"/></HMtr>"));
    QCOMPARE(page->buildReferenceMixCommand(), QStringLiteral("<HMmx no=\"196\"></HMmx>\n"));
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::referenceLevel()
{
    auto *slider = child<QSlider>("refSlider");
    auto *box = child<QDoubleSpinBox>("refDoubleSpinBox");
    // A slider step sends its own level, once.
    slider->setValue(201);
    slider->setValue(199);
    // One step above 200 is +0.1 dB, and one step below is -0.5 dB.
    QCOMPARE(takeSent(), QByteArrayList({"<HLevCtrl no=\"196\">0.1</HLevCtrl>\n",
                                         "<HLevCtrl no=\"196\">-0.5</HLevCtrl>\n"}));
    slider->setValue(200);
    sent->clear();
    // A typed level is kept as typed and sent once; the slider takes its nearest step.
    typeInto(box, "-10.3");
    QCOMPARE(takeSent(), QByteArrayList({"<HLevCtrl no=\"196\">-10.3</HLevCtrl>\n"}));
    // -10.3 dB is 20.6 half-dB steps below 0. The nearest whole step is 21, giving position 179.
    QCOMPARE(slider->value(), 179);
    QCOMPARE(box->value(), -10.3);
    QDomDocument doc;
    QDomElement aec = doc.createElement("AEC");
    // The file keeps the typed -10.3, not the slider's -10.5.
    page->writeAecConfig(doc, aec);
    QCOMPARE(aec.firstChildElement("reflevel").text(), QStringLiteral("-10.3"));
    // The box has no step of its own.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), -10.3);
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::referenceLevelReplies_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("level");
    // -20 dB is 40 half-dB steps below 200, giving position 160.
    QTest::newRow("-20") << 196 << "<HLevCtrl no=\"196\">-20</HLevCtrl>" << -20.0 << 160 << "-20";
    // The box shows -10.33 with one decimal as -10.3, but the command keeps -10.33.
    QTest::newRow("between steps") << 196 << "<HLevCtrl no=\"196\">-10.33</HLevCtrl>" << -10.3
                                   << 179 << "-10.33";
    // 40 is clamped to 12, which is 120 tenth-dB steps above 200, giving position 320.
    QTest::newRow("above the range") << 196 << "<HLevCtrl no=\"196\">40</HLevCtrl>" << 12.0
                                     << 320 << "12";
    QTest::newRow("far below") << 196 << "<HLevCtrl no=\"196\">-1e300</HLevCtrl>" << -100.0 << 0
                               << "-100";
    // Unreadable text reads as 0, giving position 200.
    QTest::newRow("malformed") << 196 << "<HLevCtrl no=\"196\">loud</HLevCtrl>" << 0.0 << 200
                               << "0";
    // The non-finite and overflowing rows keep -3 dB, which is 6 half-dB steps below 200, giving
    // position 194.
    QTest::newRow("nan keeps the level") << 196 << "<HLevCtrl no=\"196\">nan</HLevCtrl>" << -3.0
                                         << 194 << "-3";
    QTest::newRow("inf keeps the level") << 196 << "<HLevCtrl no=\"196\">-inf</HLevCtrl>" << -3.0
                                         << 194 << "-3";
    QTest::newRow("overflow keeps the level") << 196 << "<HLevCtrl no=\"196\">1e999</HLevCtrl>"
                                              << -3.0 << 194 << "-3";
    // A reply for another channel or with another tag is ignored.
    QTest::newRow("another channel") << 96 << "<HLevCtrl no=\"96\">-20</HLevCtrl>" << -3.0 << 194
                                     << "-3";
    QTest::newRow("another tag") << 196 << "<HMtr no=\"196\">-20</HMtr>" << -3.0 << 194 << "-3";
}

void TstAecWidget::referenceLevelReplies()
{
    QFETCH(int, channel);
    QFETCH(QString, reply);
    QFETCH(double, shown);
    QFETCH(int, position);
    QFETCH(QString, level);
    // Position 194 sets -3 dB before each reply, then the spy is cleared.
    child<QSlider>("refSlider")->setValue(194);
    sent->clear();
    QDomDocument doc;
    page->applyReferenceLevelReply(channel, parse(doc, reply));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(child<QDoubleSpinBox>("refDoubleSpinBox")->value(), shown);
    QCOMPARE(child<QSlider>("refSlider")->value(), position);
    QCOMPARE(page->buildReferenceLevelCommand(),
             QStringLiteral("<HLevCtrl no=\"196\">%1</HLevCtrl>\n").arg(level));
    // The gate is open again afterwards.
    child<QSlider>("refSlider")->setValue(position == 320 ? 0 : 320);
    // Moving to whichever end differs from the reply's position ensures the slider really changes,
    // so exactly one command is expected.
    QCOMPARE(sent->count(), 1);
}

void TstAecWidget::referenceMeter()
{
    auto *meter = child<MeterGraph>("meterWidget");
    // Only channel 196 moves the meter, and channel 197 is ignored.
    page->setReferenceMeter(196, -20);
    QCOMPARE(meter->level, -20);
    page->setReferenceMeter(197, 5);
    QCOMPARE(meter->level, -20);
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::overviewSetter()
{
    auto *indicator = overviewButton("aecActiveBtn");
    // The overview has applied its own guard; the page follows and sends.
    setCpuLoad(100);
    // setAecActive does not apply the load guard even at 100, and it sends the block.
    page->setAecActive(true);
    QVERIFY(button("activeBtn")->isChecked());
    QCOMPARE(sentCommands(), QByteArrayList({"<HAec aec=\"2\" ans=\"0\"></HAec>\n"}));
    QVERIFY(!indicator->isChecked()); // the overview shows its own state already
    page->setAecActive(false);
    QCOMPARE(sentCommands().last(), QByteArray("<HAec aec=\"0\" ans=\"0\"></HAec>\n"));
    QVERIFY(!button("activeBtn")->isChecked());
}

void TstAecWidget::configRoundTrip()
{
    page->show();
    child<QAbstractButton>("softCheckBox")->click();
    button("activeBtn")->click();
    button("upPushButton")->click();
    button("ansActiveBtn")->click();
    in(1)->click();
    automixer()->click();
    ref(2)->click();
    // Position 170 is 30 half-dB steps below 200, which is -15 dB.
    child<QSlider>("refSlider")->setValue(170);
    QDomDocument doc;
    QDomElement aec = doc.createElement("AEC");
    doc.appendChild(aec);
    page->writeAecConfig(doc, aec);
    QStringList tags;
    for (QDomElement c = aec.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        tags << c.tagName() + "=" + c.text();
    // status 1 is soft and ansstatus 7 is one raise from 6. Ins and RefIns hold child elements, so
    // their text is empty.
    QCOMPARE(tags, QStringList({"active=1", "status=1", "ansactive=1", "ansstatus=7",
                                "reflevel=-15", "Ins=", "RefIns="}));
    // Ins lists channel 0 and then 96. Reference 2 is written as channel 1.
    QCOMPARE(aec.firstChildElement("Ins").elementsByTagName("In").size(), 2);
    QCOMPARE(aec.firstChildElement("Ins").lastChildElement().attribute("no"), QStringLiteral("96"));
    QCOMPARE(aec.firstChildElement("RefIns").firstChildElement().attribute("no"),
             QStringLiteral("1"));

    // A second page with its own overview reads the element back.
    AecWidget other;
    DspMoudle otherOverview;
    other.dspMoudle = &otherOverview;
    QSignalSpy otherSent(&other, &AecWidget::sendCmdSignal);
    other.readAecConfig(aec);
    QCOMPARE(other.buildAecCommand(), page->buildAecCommand());
    QCOMPARE(other.buildReferenceMixCommand(), page->buildReferenceMixCommand());
    QCOMPARE(other.buildReferenceLevelCommand(), page->buildReferenceLevelCommand());
    QVERIFY(other.findChild<QCheckBox *>("softCheckBox")->isChecked());
    QCOMPARE(other.findChild<QSpinBox *>("ansSpinBox")->value(), 7);
    QCOMPARE(other.findChild<QSlider *>("refSlider")->value(), 170);
    // input2Btn is grey because reference 2 is checked.
    QVERIFY(!other.findChild<QPushButton *>("input2Btn")->isEnabled());
    QVERIFY(otherOverview.findChild<QPushButton *>("aecActiveBtn")->isChecked());
    // Loading sends three commands: the level, the HAec block and the HMmx list.
    QCOMPARE(otherSent.count(), 3);
    QDomDocument doc2;
    QDomElement aec2 = doc2.createElement("AEC");
    doc2.appendChild(aec2);
    other.writeAecConfig(doc2, aec2);
    // Writing the second page out gives the same document text.
    QCOMPARE(doc2.toString(), doc.toString());
}

void TstAecWidget::configLoadSends_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QByteArrayList>("expected");
    // noRefs is the empty reference list. In the first row, status 3 becomes aec 3, and ansactive
    // 0 sends ans 0 despite ansstatus 12. Ins channel 4 is kept, and the order is always level,
    // HAec, HMmx.
    const QByteArray noRefs = "<HMmx no=\"196\"></HMmx>\n";
    // Before each load: on at medium, suppression on at 8, reference level -3.
    QTest::newRow("the writer's element")
        << "<AEC><active>1</active><status>3</status><ansactive>0</ansactive>"
           "<ansstatus>12</ansstatus><reflevel>-6.5</reflevel><Ins><In no=\"4\"/></Ins>"
           "<RefIns><In no=\"0\"/><In no=\"15\"/></RefIns></AEC>"
        << QByteArrayList{"<HLevCtrl no=\"196\">-6.5</HLevCtrl>\n",
                          "<HAec aec=\"3\" ans=\"0\"><In no=\"4\"></In></HAec>\n",
                          "<HMmx no=\"196\"><In no=\"0\">0</In><In no=\"15\">0</In></HMmx>\n"};
    // A level equal to the present one is still sent. The row has no Ins, so button 6's selection
    // is dropped.
    QTest::newRow("a level equal to the box is sent all the same")
        << "<AEC><reflevel>-3</reflevel></AEC>"
        << QByteArrayList{"<HLevCtrl no=\"196\">-3</HLevCtrl>\n",
                          "<HAec aec=\"2\" ans=\"8\"></HAec>\n", noRefs};
    // Status 7 and ansstatus 25 are refused, so medium (2) and level 8 stay.
    QTest::newRow("strength and level out of range are refused")
        << "<AEC><active>1</active><status>7</status><ansactive>1</ansactive>"
           "<ansstatus>25</ansstatus></AEC>"
        << QByteArrayList{"<HAec aec=\"2\" ans=\"8\"></HAec>\n", noRefs};
    // "x", -6 and a value beyond int range are each refused.
    QTest::newRow("unreadable strength and level are refused")
        << "<AEC><status>x</status><ansstatus>-6</ansstatus><ansstatus>99999999999</ansstatus>"
           "</AEC>"
        << QByteArrayList{"<HAec aec=\"2\" ans=\"8\"></HAec>\n", noRefs};
    // The level command is left out, and the HAec and HMmx still follow.
    QTest::newRow("a non-finite level keeps the present one and is not sent")
        << "<AEC><reflevel>nan</reflevel><reflevel>inf</reflevel></AEC>"
        << QByteArrayList{"<HAec aec=\"2\" ans=\"8\"></HAec>\n", noRefs};
    QTest::newRow("a level beyond the range is clamped")
        << "<AEC><reflevel>1e9</reflevel></AEC>"
        << QByteArrayList{"<HLevCtrl no=\"196\">12</HLevCtrl>\n",
                          "<HAec aec=\"2\" ans=\"8\"></HAec>\n", noRefs};
    QTest::newRow("no children: the selections are cleared")
        << "<AEC/>" << QByteArrayList{"<HAec aec=\"2\" ans=\"8\"></HAec>\n", noRefs};
    // Channel 16, channel -1 and reference 96 are dropped. The x child's no="3" comes through as
    // channel 3, and Other is ignored.
    QTest::newRow("switched off, numbers unknown to the unit")
        << "<AEC><active>0</active><ansactive>0</ansactive><Ins><In no=\"16\"/><x no=\"3\"/>"
           "<In no=\"-1\"/></Ins><RefIns><In no=\"96\"/></RefIns><Other>1</Other></AEC>"
        << QByteArrayList{"<HAec aec=\"0\" ans=\"0\"><In no=\"3\"></In></HAec>\n", noRefs};
    // An element with another tag is not read, so nothing is sent.
    QTest::newRow("another tag") << "<ANS><active>0</active></ANS>" << QByteArrayList{};
}

void TstAecWidget::configLoadSends()
{
    QFETCH(QString, element);
    QFETCH(QByteArrayList, expected);
    // Sets the state the table's comment describes, then clears the spy.
    button("activeBtn")->click();
    for (int i = 0; i < 2; ++i)
        button("upPushButton")->click();
    button("ansActiveBtn")->click();
    in(6)->click();
    child<QSlider>("refSlider")->setValue(194);
    sent->clear();
    QDomDocument doc;
    page->readAecConfig(parse(doc, element));
    QCOMPARE(sentCommands(), expected);
    // No command may carry the text "nan" or "inf".
    for (const QByteArray &command : sentCommands())
        QVERIFY2(!command.contains("nan") && !command.contains("inf"), command.constData());
}

void TstAecWidget::configLoadSettlesTheColumns()
{
    setAutoMode({2, 3});
    QDomDocument doc;
    // The writer's order: channels in auto mode, then AUTOMIXER, clear them.
    page->readAecConfig(parse(doc, "<AEC><Ins><In no=\"1\"/><In no=\"2\"/><In no=\"96\"/></Ins>"
                                   "</AEC>"));
    // Channels 1 and 2 are buttons 2 and 3, and AUTOMIXER clears them, so only 96 remains.
    QCOMPARE(page->buildAecCommand(), QStringLiteral("<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In>"
                                                     "</HAec>\n"));
    // AUTOMIXER first, or a reference of a channel in auto mode: nothing is left checked but
    // disabled.
    page->readAecConfig(parse(doc, "<AEC><Ins><In no=\"96\"/><In no=\"1\"/><In no=\"4\"/></Ins>"
                                   "<RefIns><In no=\"2\"/><In no=\"5\"/></RefIns></AEC>"));
    // In this load, channels 1 and 2 were dropped from both lists. Channel 4 and reference 5
    // remain, listed before 96.
    for (int c = 1; c <= 16; ++c) {
        QVERIFY2(!(in(c)->isChecked() && !in(c)->isEnabled()), qPrintable(in(c)->objectName()));
        QVERIFY2(!(ref(c)->isChecked() && !ref(c)->isEnabled()), qPrintable(ref(c)->objectName()));
    }
    QCOMPARE(page->buildAecCommand(), QStringLiteral("<HAec aec=\"0\" ans=\"0\"><In no=\"4\"></In>"
                                                     "<In no=\"96\"></In></HAec>\n"));
    QCOMPARE(page->buildReferenceMixCommand(),
             QStringLiteral("<HMmx no=\"196\"><In no=\"5\">0</In></HMmx>\n"));
    // A reference read after its channel's local input takes the channel over.
    page->readAecConfig(parse(doc, "<AEC><RefIns><In no=\"7\"/></RefIns><Ins><In no=\"7\"/></Ins>"
                                   "</AEC>"));
    // Channel 7 is button 8: its local input ends checked and its reference grey.
    QVERIFY(in(8)->isChecked() && in(8)->isEnabled() && !ref(8)->isEnabled());
}

void TstAecWidget::languageChange()
{
    // Channel 0 names button 1 in both columns. Channels 96 and 16 are ignored, so AUTOMIXER keeps
    // its translated text.
    page->setChannelName(0, QStringLiteral("Chair"));
    page->setChannelName(96, QStringLiteral("x"));
    page->setChannelName(16, QStringLiteral("x"));
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QCOMPARE(child<QLabel>("label_3")->text(), QString::fromUtf8("非线性处理等级:"));
    QCOMPARE(child<QLabel>("label")->text(), QString::fromUtf8("轻微"));
    QCOMPARE(child<QLabel>("label_2")->text(), QString::fromUtf8("中度"));
    QCOMPARE(child<QLabel>("label_4")->text(), QString::fromUtf8("严重"));
    QCOMPARE(button("activeBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(button("ansActiveBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(child<QLabel>("label_5")->text(), QString::fromUtf8("噪音抑制等级:"));
    QCOMPARE(child<QLabel>("label_11")->text(), QString::fromUtf8("输入源:"));
    QCOMPARE(child<QLabel>("label_12")->text(), QString::fromUtf8("参考信号:"));
    QCOMPARE(child<QLabel>("label_13")->text(), QString::fromUtf8("参考信号:"));
    QCOMPARE(automixer()->text(), QString::fromUtf8("自动混音"));
    // The window title is not translated.
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(in(1)->text(), QStringLiteral("Chair"));
    QCOMPARE(ref(1)->text(), QStringLiteral("Chair"));
    // A load of 50 refuses the canceller, and its warning is translated too.
    setCpuLoad(50);
    ModalDialogCloser closer;
    button("activeBtn")->click();
    QCOMPARE(closer.lastText(), QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!"));
    chinese.remove();
    QCOMPARE(child<QLabel>("label_3")->text(), QStringLiteral("NONLINEAR PROCESSING:"));
    QCOMPARE(automixer()->text(), QStringLiteral("AUTOMIXER"));
    // Neither the language changes nor the refused click sent anything.
    QCOMPARE(sent->count(), 0);
}

void TstAecWidget::recentresFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    // The frame is 1141 wide. The expected x values follow half the spare width minus 5: 139 spare
    // gives 64, 21 gives 5 and 22 gives 6. A page narrower than the frame also gives 5.
    QTest::newRow("1280") << 1280 << 64;
    QTest::newRow("slack 21") << 1162 << 5;
    QTest::newRow("slack 22") << 1163 << 6;
    QTest::newRow("narrower") << 900 << 5;
}

void TstAecWidget::recentresFrame()
{
    QFETCH(int, width);
    QFETCH(int, x);
    verifyFramePlace(page, child<QFrame>("frame_3"), width, {x, 40});
}

QTEST_MAIN(TstAecWidget)
#include "tst_aecwidget.moc"
