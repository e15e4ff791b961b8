/*
 * Drives the Output page with QTest clicks and key presses and through its public setters and
 * reply parsers. After each step it checks three things together: the per-output records in
 * page->channels, the checked state of the strip and overview buttons, and the sent spy, whose
 * first argument per entry is one outgoing command. init builds a fresh page with setUp and
 * cleanup drops it with tearDown, so records, spies and buttons start from their defaults in every
 * slot. The last three slots build a Rig instead: the real main window against the fake unit.
 * There, drainLink yields what reached the socket and unit()->send pushes replies back, so those
 * checks wait with the QTRY_ macros.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/output.h"
#include "forms/outputform.h"
#include "overview/dspmoudle.h"
#include "support/channelpage.h"
#include "support/connectedmainwindow.h"
#include "support/translation.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

// The output page's channel strip: the records it starts with, the commands its buttons and the
// main window's faders and Mute action send, how it follows the unit's HChanl replies, the
// output selector, its resize rule and its language switch; and, through the real main window
// against the fake unit, the road from the strip to the socket and back.

class TstOutput : public QObject, private ChannelPage<Output>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshRecords();
    void formAfterConstruction();
    void muteButtons_data();
    void muteButtons();
    void invertButtons_data();
    void invertButtons();
    void setMuteOfAnotherOutput();
    void setMuteOfShownOutput();
    void setLevel_data();
    void setLevel();
    void muteAllKeepsRecords();
    void gateDropsCommands();
    void channelReply_data();
    void channelReply();
    void channelReplyForShownOutput();
    void channelReplyOnlyFromHChanl();
    void selectorChoosesOutput();
    void overviewOpensOutputWithoutEntry();
    void resizeRule_data();
    void resizeRule();
    void languageSwitch();

    void endToEndStripMute();
    void endToEndMuteAction();
    void endToEndReplies();

private:
    // The real main window wired to the fake unit, with lookups for the fader strip's and the
    // overview's mute buttons by output key.
    struct Rig;
    // Moves the selector by keyboard to the entry at index; entry n stands for output key 100 + n.
    void chooseEntry(int index);
};

void TstOutput::init()
{
    // Gives every slot its own page, overview and send spy, so no state carries over between slots
    // or data rows.
    setUp();
}

void TstOutput::cleanup()
{
    tearDown();
}

// The operator's choice in the selector: only that fires activated.
void TstOutput::chooseEntry(int index)
{
    QComboBox *combo = page->ui->chanComboBox;
    // Home first puts the selector on entry 0, so the number of Down presses equals the target
    // index.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // Confirms the key presses landed on the wanted entry before the slot relies on it.
    QCOMPARE(combo->currentIndex(), index);
}

void TstOutput::freshRecords()
{
    // The record map holds exactly the keys 100 to 115, one per output, so output n is key 99 + n.
    QList<int> keys;
    for (int ch = 100; ch < 116; ++ch)
        keys << ch;
    QCOMPARE(page->channels.keys(), keys);
    const OutputChannel &c = page->channels[100];
    // The crossover defaults that later command tests expect as text: 2000 for the low-pass and
    // 200 for the high-pass.
    QCOMPARE(c.crossover.lp.frequency, 2000.0);
    QCOMPARE(c.crossover.hp.frequency, 200.0);
    // Both sections carry their output key and the same opt, type and rate defaults, so HHpf and
    // HLpf built from a fresh record differ only in tag and frequency.
    for (const CrossoverSectionParams *s : {&c.crossover.lp, &c.crossover.hp}) {
        QCOMPARE(s->chan, 100);
        QCOMPARE(s->opt, 0);
        QCOMPARE(s->type, 0);
        QCOMPARE(s->rate, 3);
    }
    QVERIFY(c.delay.bypass);
    QCOMPARE(c.delay.delayTime, 0);
    QCOMPARE(c.limiter.opt, 0);
    QCOMPARE(c.limiter.thrd, -20.0);
    QCOMPARE(c.limiter.rlstm, 1);
    // Every block record is stamped with its output's key; the last output is also checked so the
    // stamping covers the whole range and not only the first key.
    for (int chan : {c.chan, c.geq.chan, c.peq.chan, c.delay.chan, c.limiter.chan})
        QCOMPARE(chan, 100);
    QCOMPARE(page->channels[115].limiter.chan, 115);
    QVERIFY(!c.mute);
    QVERIFY(!c.invert);
    QCOMPARE(c.level, 0.0);
}

void TstOutput::formAfterConstruction()
{
    QCOMPARE(page->currentChannel, 100);
    QVERIFY(page->sendEnabled);
    QComboBox *combo = page->ui->chanComboBox;
    // Only eight selector entries exist for sixteen records, so outputs 9 to 16 can only be
    // reached through openChannel, which then leaves the selector on -1.
    QCOMPARE(combo->count(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(combo->itemText(i), QString::number(i + 1));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(button("outputBtn")->isChecked());
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 0);
    // The content frame starts at a fixed 438x300; resizeRule checks that it keeps this size at
    // every page width.
    QVERIFY(page->ui->channelFrame->isHidden());
    QCOMPARE(page->ui->contentFrame->size(), QSize(438, 300));
    QCOMPARE(button("muteBtn")->text(), QString("MUTE"));
    QCOMPARE(button("invrtBtn")->text(), QString("INVERT"));
    // The page buttons are one exclusive group, in this order, each showing its editor.
    QCOMPARE(page->pageButtons->buttons(),
             (QList<QAbstractButton *>{button("outputBtn"), button("twoWayBtn"),
                                       button("graphicEQBtn"), button("delayBtn"),
                                       button("limiterBtn")}));
    QVERIFY(page->pageButtons->exclusive());
    for (const char *name : {"twoWayBtn", "graphicEQBtn", "delayBtn", "limiterBtn"})
        QVERIFY(button(name)->isEnabled());
    // Building the page and loading its defaults sends no command.
    QCOMPARE(sent->count(), 0);
    // The strip's images are compiled in.
    for (const char *image : {":/images/output/Mute-clicked.png", ":/images/output/Mute-unclicked.png",
                              ":/images/output/Reverse-clicked.png",
                              ":/images/output/Reverse-unclicked.png",
                              ":/images/sidemenu-button-bg.png",
                              ":/images/sidemenu-button-bg-selected.png"})
        QVERIFY2(!QImage(image).isNull(), image);
    // Checking the image sizes as well as their presence catches a wrong picture compiled in under
    // the right name.
    QCOMPARE(QImage(":/images/output/Mute-clicked.png").size(), QSize(57, 46));
    QCOMPARE(QImage(":/images/output/Reverse-clicked.png").size(), QSize(46, 46));
}

void TstOutput::muteButtons_data()
{
    // Each row clicks one of the two mute buttons and expects its twin to follow, so both
    // directions are covered.
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("twin");
    QTest::newRow("text button") << "muteBtn" << "muteBtn2";
    QTest::newRow("image button") << "muteBtn2" << "muteBtn";
}

void TstOutput::muteButtons()
{
    QFETCH(QString, clicked);
    QFETCH(QString, twin);
    QSignalSpy muted(page, &Output::setMuteSignal);
    // The overview numbers outputs from 1, so output key 102 is output3MuteBtn.
    QPushButton *overviewMute = overview->findChild<QPushButton *>("output3MuteBtn");
    QVERIFY(overviewMute);
    // Index 2 selects output key 102, which every check below uses.
    chooseEntry(2); // output 3

    // One click must update the record, check the twin and the overview button, emit setMuteSignal
    // once with (102, true) and send exactly one HChanl carrying only mu.
    QTest::mouseClick(button(qPrintable(clicked)), Qt::LeftButton);
    QVERIFY(page->channels[102].mute);
    QVERIFY(button(qPrintable(twin))->isChecked());
    QVERIFY(overviewMute->isChecked());
    QCOMPARE(muted.count(), 1);
    QCOMPARE(muted.first(), (QVariantList{102, true}));
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(), QByteArray("<HChanl no=\"102\" mu=\"1\"></HChanl>\n"));

    // Clicking the twin reverses everything, which proves either button alone toggles the same
    // record.
    QTest::mouseClick(button(qPrintable(twin)), Qt::LeftButton);
    QVERIFY(!page->channels[102].mute);
    QVERIFY(!button(qPrintable(clicked))->isChecked());
    QVERIFY(!overviewMute->isChecked());
    QCOMPARE(muted.last(), (QVariantList{102, false}));
    QCOMPARE(sent->count(), 2);
    QCOMPARE(sent->last().first().toByteArray(), QByteArray("<HChanl no=\"102\" mu=\"0\"></HChanl>\n"));
    // Only the shown output's record changes; output 1 stays unmuted.
    QVERIFY(!page->channels[100].mute);
}

void TstOutput::invertButtons_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("twin");
    // The rows start from the opposite button to muteButtons, so both orders are run here as well.
    QTest::newRow("image button") << "invrtBtn2" << "invrtBtn";
    QTest::newRow("text button") << "invrtBtn" << "invrtBtn2";
}

void TstOutput::invertButtons()
{
    QFETCH(QString, clicked);
    QFETCH(QString, twin);
    QSignalSpy muted(page, &Output::setMuteSignal);
    chooseEntry(2);

    // Invert sends an HChanl with only invrt and leaves mute untouched: no mute button, no
    // setMuteSignal and no overview mute.
    QTest::mouseClick(button(qPrintable(clicked)), Qt::LeftButton);
    QVERIFY(page->channels[102].invert);
    QVERIFY(button(qPrintable(twin))->isChecked());
    QVERIFY(!button("muteBtn")->isChecked());
    QVERIFY(!button("muteBtn2")->isChecked());
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(),
             QByteArray("<HChanl no=\"102\" invrt=\"1\"></HChanl>\n"));
    QCOMPARE(muted.count(), 0);
    QVERIFY(!overview->findChild<QPushButton *>("output3MuteBtn")->isChecked());

    QTest::mouseClick(button(qPrintable(twin)), Qt::LeftButton);
    QVERIFY(!page->channels[102].invert);
    QVERIFY(!button(qPrintable(clicked))->isChecked());
    QCOMPARE(sent->last().first().toByteArray(),
             QByteArray("<HChanl no=\"102\" invrt=\"0\"></HChanl>\n"));
}

void TstOutput::setMuteOfAnotherOutput()
{
    QSignalSpy muted(page, &Output::setMuteSignal);
    // setMute on an output the strip is not showing updates its record and sends, but leaves both
    // strip buttons as they were.
    page->setMute(105, true);
    QVERIFY(page->channels[105].mute);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(), QByteArray("<HChanl no=\"105\" mu=\"1\"></HChanl>\n"));
    QVERIFY(!button("muteBtn")->isChecked());
    QVERIFY(!button("muteBtn2")->isChecked());
    // The caller tells the fader strip and the overview itself.
    QCOMPARE(muted.count(), 0);
    QVERIFY(!overview->findChild<QPushButton *>("output6MuteBtn")->isChecked());
    // Showing it later shows its mute.
    chooseEntry(5);
    QVERIFY(button("muteBtn")->isChecked());
    QVERIFY(button("muteBtn2")->isChecked());
    QCOMPARE(sent->count(), 1);
}

void TstOutput::setMuteOfShownOutput()
{
    // For the shown output, setMute also moves both strip buttons.
    page->setMute(100, true);
    QVERIFY(button("muteBtn")->isChecked());
    QVERIFY(button("muteBtn2")->isChecked());
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(), QByteArray("<HChanl no=\"100\" mu=\"1\"></HChanl>\n"));
}

void TstOutput::setLevel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<double>("dB");
    QTest::addColumn<QByteArray>("command");
    // Each row gives an output key, a level in dB and the exact HLevCtrl expected, or an empty
    // command when the key has no record.
    QTest::newRow("-3.5") << 101 << -3.5 << QByteArray("<HLevCtrl no=\"101\">-3.5</HLevCtrl>\n");
    // The level goes out with six significant digits: -12.345678 becomes -12.3457.
    QTest::newRow("six digits") << 115 << -12.345678
                                << QByteArray("<HLevCtrl no=\"115\">-12.3457</HLevCtrl>\n");
    // Whole values carry no decimal point: 0 and 12 are sent as "0" and "12".
    QTest::newRow("0") << 100 << 0.0 << QByteArray("<HLevCtrl no=\"100\">0</HLevCtrl>\n");
    QTest::newRow("12") << 107 << 12.0 << QByteArray("<HLevCtrl no=\"107\">12</HLevCtrl>\n");
    // Keys 130 and 99 lie outside 100 to 115, so nothing is stored or sent.
    QTest::newRow("no record 130") << 130 << 0.0 << QByteArray();
    QTest::newRow("no record 99") << 99 << -5.0 << QByteArray();
}

void TstOutput::setLevel()
{
    QFETCH(int, channel);
    QFETCH(double, dB);
    QFETCH(QByteArray, command);
    QSignalSpy levels(page, &Output::levelChangedSignal);
    page->setLevel(channel, dB);
    // setLevel never emits levelChangedSignal, not even when a record takes the value.
    QCOMPARE(levels.count(), 0);
    if (command.isEmpty()) {
        QCOMPARE(sent->count(), 0);
        // The size check shows that looking up an unknown key does not insert a default record.
        QVERIFY(!page->channels.contains(channel));
        QCOMPARE(page->channels.size(), 16);
        return;
    }
    QCOMPARE(page->channels[channel].level, dB);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(), command);
}

void TstOutput::muteAllKeepsRecords()
{
    page->setMute(100, true);
    sent->clear();
    // Mute-all goes out as one HChanl addressed to 999 and leaves every record's own mute as it
    // was.
    page->setMuteAll(false);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(), QByteArray("<HChanl no=\"999\" mu=\"0\"></HChanl>\n"));
    QVERIFY(page->channels[100].mute);
    QVERIFY(button("muteBtn")->isChecked());

    // Turning mute-all on does not mark outputs 101 to 115 muted, and output 1 keeps its earlier
    // mute and its checked buttons.
    page->setMuteAll(true);
    QCOMPARE(sent->count(), 2);
    QCOMPARE(sent->last().first().toByteArray(), QByteArray("<HChanl no=\"999\" mu=\"1\"></HChanl>\n"));
    for (int ch = 101; ch < 116; ++ch)
        QVERIFY(!page->channels[ch].mute);
    QVERIFY(page->channels[100].mute);
    QVERIFY(button("muteBtn2")->isChecked());
    // setMuteAll leaves the send gate open.
    QVERIFY(page->sendEnabled);
}

void TstOutput::gateDropsCommands()
{
    // Closing the gate silences setLevel, setMute and setMuteAll alike.
    page->sendEnabled = false;
    page->setLevel(101, -2.0);
    page->setMute(101, true);
    page->setMuteAll(true);
    QCOMPARE(sent->count(), 0);
    // The records take the values all the same (the main window's level reply relies on it).
    QCOMPARE(page->channels[101].level, -2.0);
    QVERIFY(page->channels[101].mute);
}

void TstOutput::channelReply_data()
{
    // Each row gives the address in the reply, the reply itself, and the setMuteAllSignal argument
    // list expected, empty when the signal must stay silent.
    QTest::addColumn<int>("no");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariantList>("muteAll"); // the setMuteAllSignal emitted, if any
    QTest::newRow("all outputs unmuted") << 999 << "<HChanl no=\"999\" mu=\"0\"></HChanl>"
                                         << QVariantList{false};
    QTest::newRow("all outputs muted") << 999 << "<HChanl no=\"999\" mu=\"1\"></HChanl>"
                                       << QVariantList{true};
    // An mu value that does not parse counts as 0, so mute-all off is reported.
    QTest::newRow("all outputs, mu not a number")
        << 999 << "<HChanl no=\"999\" mu=\"x\"></HChanl>" << QVariantList{false};
    // Without mu, a reply to 999 emits nothing, whatever invrt or text it carries.
    QTest::newRow("all outputs without mu") << 999 << "<HChanl no=\"999\" invrt=\"1\">3</HChanl>"
                                            << QVariantList{};
    QTest::newRow("no record 120") << 120 << "<HChanl no=\"120\" mu=\"1\" invrt=\"1\">4</HChanl>"
                                   << QVariantList{};
    // Key 998 has no record and is not the all-outputs address, so it is ignored like 120.
    QTest::newRow("no record 998") << 998 << "<HChanl no=\"998\" mu=\"1\"></HChanl>"
                                   << QVariantList{};
}

void TstOutput::channelReply()
{
    QFETCH(int, no);
    QFETCH(QString, xml);
    QFETCH(QVariantList, muteAll);
    QSignalSpy allSpy(page, &Output::setMuteAllSignal);
    QSignalSpy muted(page, &Output::setMuteSignal);
    // A reply to 999 reaches no record, button or socket; it only emits setMuteAllSignal for
    // whoever owns the Mute action.
    page->applyChannelReply(no, element(xml));
    QCOMPARE(allSpy.count(), muteAll.isEmpty() ? 0 : 1);
    if (!muteAll.isEmpty())
        QCOMPARE(allSpy.first(), muteAll);
    QCOMPARE(muted.count(), 0);
    QCOMPARE(sent->count(), 0);
    QVERIFY(page->sendEnabled);
    QCOMPARE(page->channels.size(), 16);
    // No reply in these rows adds a key for its address.
    QVERIFY(!page->channels.contains(no));
    for (const OutputChannel &c : page->channels) {
        QVERIFY(!c.mute);
        QVERIFY(!c.invert);
        // Every record keeps gain 0, so the text of the reply for 120 landed nowhere.
        QCOMPARE(c.gain, 0);
    }
    QVERIFY(!button("muteBtn")->isChecked());
    QVERIFY(!button("invrtBtn")->isChecked());
}

void TstOutput::channelReplyForShownOutput()
{
    QSignalSpy muted(page, &Output::setMuteSignal);
    QPushButton *overviewMute = overview->findChild<QPushButton *>("output1MuteBtn");
    // Gain is preset to 9 so the next check shows that a reply without text sets it back to 0.
    page->channels[100].gain = 9;
    // A mute reply for the shown output updates the record, both buttons and the overview, and
    // emits setMuteSignal once, just as a click does, but sends nothing.
    page->applyChannelReply(100, element("<HChanl no=\"100\" mu=\"1\"></HChanl>"));
    QVERIFY(page->channels[100].mute);
    QCOMPARE(page->channels[100].gain, 0);
    QVERIFY(button("muteBtn")->isChecked());
    QVERIFY(button("muteBtn2")->isChecked());
    QVERIFY(overviewMute->isChecked());
    QCOMPARE(muted.count(), 1);
    QCOMPARE(muted.first(), (QVariantList{100, true}));

    // Every attribute at once; values that do not parse count as 0.
    page->applyChannelReply(
        100, element("<HChanl no=\"100\" mu=\"0\" invrt=\"2\" phpow=\"1\" Aec=\"3\" Ans=\"-4\">"
                     "12</HChanl>"));
    const OutputChannel &c = page->channels[100];
    QVERIFY(!c.mute);
    // invrt="2" is non-zero and therefore counts as inverted.
    QVERIFY(c.invert);
    QVERIFY(c.phantom);
    QCOMPARE(c.aec, 3);
    QCOMPARE(c.ans, -4);
    QCOMPARE(c.gain, 12);
    QVERIFY(!button("muteBtn2")->isChecked());
    QVERIFY(button("invrtBtn")->isChecked());
    QVERIFY(button("invrtBtn2")->isChecked());
    QVERIFY(!overviewMute->isChecked());
    // invrt="y" does not parse and clears invert; the text 1.5 is not an integer, so gain becomes
    // 0; attributes left out keep their values.
    page->applyChannelReply(100, element("<HChanl no=\"100\" invrt=\"y\">1.5</HChanl>"));
    QVERIFY(!c.invert);
    QCOMPARE(c.gain, 0);
    QVERIFY(!c.mute); // no "mu": left alone
    QVERIFY(c.phantom);
    QVERIFY(!button("invrtBtn")->isChecked());

    // A reply for an output not shown changes its record, not the strip.
    page->applyChannelReply(104, element("<HChanl no=\"104\" mu=\"1\" invrt=\"1\"></HChanl>"));
    QVERIFY(page->channels[104].mute);
    QVERIFY(page->channels[104].invert);
    QVERIFY(!button("muteBtn")->isChecked());
    QVERIFY(!button("invrtBtn2")->isChecked());
    QVERIFY(overview->findChild<QPushButton *>("output5MuteBtn")->isChecked());
    QCOMPARE(muted.last(), (QVariantList{104, true}));
    QCOMPARE(sent->count(), 0);
    // Replies send nothing and leave the send gate open.
    QVERIFY(page->sendEnabled);
}

void TstOutput::channelReplyOnlyFromHChanl()
{
    QSignalSpy allSpy(page, &Output::setMuteAllSignal);
    // Only the HChanl tag is read: an HLevCtrl with mu is ignored both for an output and for 999.
    page->applyChannelReply(100, element("<HLevCtrl no=\"100\" mu=\"1\">3</HLevCtrl>"));
    page->applyChannelReply(999, element("<HLevCtrl no=\"999\" mu=\"1\"></HLevCtrl>"));
    QVERIFY(!page->channels[100].mute);
    QCOMPARE(page->channels[100].gain, 0);
    QCOMPARE(allSpy.count(), 0);
}

void TstOutput::selectorChoosesOutput()
{
    // The records are set directly, so the buttons can only show them if choosing the entry
    // reloads the strip from the record.
    page->channels[104].mute = true;
    page->channels[104].invert = true;
    // Entry 4 is output key 104.
    chooseEntry(4);
    QCOMPARE(page->currentChannel, 104);
    QVERIFY(button("muteBtn")->isChecked());
    QVERIFY(button("invrtBtn2")->isChecked());
    // Returning to entry 0 reloads output 1's unset values; switching entries sends nothing.
    chooseEntry(0);
    QCOMPARE(page->currentChannel, 100);
    QVERIFY(!button("muteBtn2")->isChecked());
    QVERIFY(!button("invrtBtn")->isChecked());
    QCOMPARE(sent->count(), 0);
}

void TstOutput::overviewOpensOutputWithoutEntry()
{
    page->channels[111].invert = true;
    // The limiter page is shown first, so the checks below prove that openChannel switches back to
    // the output page.
    button("limiterBtn")->setChecked(true);
    QVERIFY(!button("outputBtn")->isChecked());
    // Key 111 is output 12, which has no selector entry.
    page->openChannel(111);
    QCOMPARE(page->currentChannel, 111);
    // With no entry for output 12, the selector shows no entry at all while the strip works on
    // output 12.
    QCOMPARE(page->ui->chanComboBox->currentIndex(), -1);
    QVERIFY(button("outputBtn")->isChecked());
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 0);
    QVERIFY(button("invrtBtn")->isChecked());
    // Its strip works on output 12.
    QTest::mouseClick(button("muteBtn"), Qt::LeftButton);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->first().first().toByteArray(), QByteArray("<HChanl no=\"111\" mu=\"1\"></HChanl>\n"));
    // Key 103 has entry 3, so opening it moves the selector there and loads that record's unmuted
    // state.
    page->openChannel(103);
    QCOMPARE(page->ui->chanComboBox->currentIndex(), 3);
    QVERIFY(!button("muteBtn")->isChecked());
}

void TstOutput::resizeRule_data()
{
    // d is the extra width the stack gets beyond 438, and x is where the 438-wide content frame's
    // left edge must end up.
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("x");
    // The rows pair values on either side of 30/31 and 10/11 to pin where the placement changes,
    // and a negative d falls back to the same 5 as d = 10.
    QTest::newRow("100") << 100 << 70;
    QTest::newRow("31") << 31 << 35;
    QTest::newRow("30") << 30 << 20;
    QTest::newRow("11") << 11 << 10;
    QTest::newRow("10") << 10 << 5;
    QTest::newRow("-50") << -50 << 5;
}

void TstOutput::resizeRule()
{
    QFETCH(int, d);
    QFETCH(int, x);
    // The page is shown so its layout runs and the content frame is positioned by the resize.
    page->show();
    QFrame *frame = page->ui->contentFrame;
    const int sideWidth = page->ui->sideFrame->width();
    // Adding the side frame's width leaves exactly 438 + d for the stack, which the next line
    // confirms.
    page->resize(438 + d + sideWidth, 480);
    QCOMPARE(page->ui->stackedWidget->width(), 438 + d);
    QCOMPARE(frame->x(), x);
    // Only the left edge moves: the top stays at 90 and the size stays 438x300 for every row.
    QCOMPARE(frame->y(), 90);
    QCOMPARE(frame->size(), QSize(438, 300));
}

void TstOutput::languageSwitch()
{
    ChineseTranslation chinese;
    // Installing the translator must retranslate the page's live widgets; no new page is built
    // here.
    QVERIFY(chinese.install());
    QCOMPARE(button("muteBtn")->text(), QString::fromUtf8("静音"));
    QCOMPARE(button("invrtBtn")->text(), QString::fromUtf8("反相"));
    QCOMPARE(button("outputBtn")->text(), QString::fromUtf8("输      出"));
    QCOMPARE(button("twoWayBtn")->text(), QString::fromUtf8("分频器"));
    QCOMPARE(button("graphicEQBtn")->text(), QString::fromUtf8("均衡器"));
    QCOMPARE(button("delayBtn")->text(), QString::fromUtf8("延时器"));
    QCOMPARE(button("limiterBtn")->text(), QString::fromUtf8("限幅器"));
    QCOMPARE(page->ui->label_71->text(), QString::fromUtf8("通道"));
    QCOMPARE(page->ui->label_70->text(), QString::fromUtf8("通道"));
    // The window title has no translation and stays "Form".
    QCOMPARE(page->windowTitle(), QString("Form"));
    // The selector still holds the eight numeric entries after retranslation.
    QCOMPARE(page->ui->chanComboBox->count(), 8);
    QCOMPARE(page->ui->chanComboBox->itemText(7), QString("8"));
    // The image mute button carries no text in either language.
    QVERIFY(button("muteBtn2")->text().isEmpty());

    // Removing the translator restores the English texts on the same widgets.
    QVERIFY(chinese.remove());
    QCOMPARE(button("muteBtn")->text(), QString("MUTE"));
    QCOMPARE(button("outputBtn")->text(), QString("OUTPUT"));
    QCOMPARE(page->ui->chanComboBox->count(), 8);
    // Switching languages in either direction sends no command.
    QCOMPARE(sent->count(), 0);
}

// -- through the real main window against the fake unit -------------------------------------

// The main window connected to the fake unit.
struct TstOutput::Rig : ConnectedMainWindow
{
    // Short name for the connected main window that every end-to-end check goes through.
    MainWindow &w = *window();

    void showOutputPage()
    {
        // The output page sits in a QStackedWidget; making it current shows it without going
        // through the main window's page buttons.
        qobject_cast<QStackedWidget *>(w.outputPage->parentWidget())->setCurrentWidget(w.outputPage);
    }

    // Fader strip buttons are named by output key, for example mute102Btn.
    QPushButton *faderMute(int ch) { return w.findChild<QPushButton *>(QString("mute%1Btn").arg(ch)); }
    QPushButton *overviewMute(int ch)
    {
        // Overview buttons count outputs from 1, so key 102 maps to output3MuteBtn.
        return w.overviewPage->findChild<QPushButton *>(QString("output%1MuteBtn").arg(ch - 99));
    }
};

void TstOutput::endToEndStripMute()
{
    Rig rig;
    QVERIFY(rig.connect());
    rig.w.show();
    rig.showOutputPage();
    QVERIFY(rig.w.outputPage->isVisible());
    // Discards whatever connecting and showing sent, so each later drainLink holds only the
    // command the next step causes.
    rig.drainLink();
    Output *out = rig.w.outputPage;
    QComboBox *combo = out->ui->chanComboBox;
    // From entry 0, two Down presses select output 3, key 102.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down); // output 3

    // One strip click reaches the socket as one HChanl, and the fader strip and overview mutes
    // follow it inside the same window.
    QTest::mouseClick(out->findChild<QPushButton *>("muteBtn"), Qt::LeftButton);
    QCOMPARE(rig.drainLink(), QByteArray("<HChanl no=\"102\" mu=\"1\"></HChanl>\n"));
    QVERIFY(rig.faderMute(102)->isChecked());
    QVERIFY(rig.overviewMute(102)->isChecked());
    QVERIFY(out->findChild<QPushButton *>("muteBtn2")->isChecked());

    QTest::mouseClick(out->findChild<QPushButton *>("invrtBtn2"), Qt::LeftButton);
    // The image invert button reaches the socket as an invrt-only HChanl for the same output.
    QCOMPARE(rig.drainLink(), QByteArray("<HChanl no=\"102\" invrt=\"1\"></HChanl>\n"));

    // The fader strip's mute of the shown output moves the page's buttons as well.
    QTest::mouseClick(rig.faderMute(102), Qt::LeftButton);
    QCOMPARE(rig.drainLink(), QByteArray("<HChanl no=\"102\" mu=\"0\"></HChanl>\n"));
    QVERIFY(!out->findChild<QPushButton *>("muteBtn")->isChecked());
    QVERIFY(!out->findChild<QPushButton *>("muteBtn2")->isChecked());
    QVERIFY(!rig.overviewMute(102)->isChecked());

    // The overview's mute of another output.
    QTest::mouseClick(rig.overviewMute(110), Qt::LeftButton);
    QCOMPARE(rig.drainLink(), QByteArray("<HChanl no=\"110\" mu=\"1\"></HChanl>\n"));
    // The overview mute of key 110 updates that record and its fader button but not the strip,
    // which still shows output 3.
    QVERIFY(out->channels[110].mute);
    QVERIFY(rig.faderMute(110)->isChecked());
    QVERIFY(!out->findChild<QPushButton *>("muteBtn")->isChecked());
}

void TstOutput::endToEndMuteAction()
{
    Rig rig;
    QVERIFY(rig.connect());
    rig.w.show();
    // Drops the connect traffic so that only setMute's command is read next.
    rig.drainLink();
    Output *out = rig.w.outputPage;
    out->setMute(100, true);
    QCOMPARE(rig.drainLink(), QByteArray("<HChanl no=\"100\" mu=\"1\"></HChanl>\n"));

    // The action's starting state is read rather than assumed, and the expected mu is the state it
    // toggles to.
    const bool wasChecked = rig.w.muteAction->isChecked();
    rig.w.muteAction->trigger();
    QCOMPARE(rig.w.muteAction->isChecked(), !wasChecked);
    const QByteArray expected = QString("<HChanl no=\"999\" mu=\"%1\"></HChanl>\n")
                                    .arg(wasChecked ? 0 : 1)
                                    .toUtf8();
    QCOMPARE(rig.drainLink(), expected);
    // A second trigger sends the opposite mu, which proves each trigger sends one command.
    rig.w.muteAction->trigger();
    QCOMPARE(rig.drainLink(), QString("<HChanl no=\"999\" mu=\"%1\"></HChanl>\n")
                              .arg(wasChecked ? 1 : 0)
                              .toUtf8());
    // Each output keeps its own mute.
    QVERIFY(out->channels[100].mute);
    QVERIFY(!out->channels[101].mute);
    QVERIFY(out->findChild<QPushButton *>("muteBtn")->isChecked());
}

void TstOutput::endToEndReplies()
{
    Rig rig;
    QVERIFY(rig.connect());
    rig.w.show();
    rig.drainLink();
    Output *out = rig.w.outputPage;

    // The unit reports output 1 muted and inverted: the strip, the fader strip's mute and the
    // overview follow, and nothing goes back.
    QVERIFY(rig.unit()->send("<HChanl no=\"100\" mu=\"1\" invrt=\"1\">5</HChanl>"));
    QTRY_VERIFY(out->channels[100].mute);
    QVERIFY(out->channels[100].invert);
    QCOMPARE(out->channels[100].gain, 5);
    QVERIFY(out->findChild<QPushButton *>("muteBtn")->isChecked());
    QVERIFY(out->findChild<QPushButton *>("invrtBtn2")->isChecked());
    QVERIFY(rig.faderMute(100)->isChecked());
    QVERIFY(rig.overviewMute(100)->isChecked());

    // The all-outputs mute reaches the toolbar's Mute action only.
    rig.w.setMuteActionSlot(false);
    QVERIFY(rig.unit()->send("<HChanl no=\"999\" mu=\"1\"></HChanl>"));
    QTRY_VERIFY(rig.w.muteAction->isChecked());
    // Mute-all on from the unit marks no output record muted.
    QVERIFY(!out->channels[101].mute);

    // Unknown outputs are ignored.
    QVERIFY(rig.unit()->send("<HChanl no=\"130\" mu=\"1\" invrt=\"1\"></HChanl>"
                          "<HChanl no=\"999\" mu=\"0\"></HChanl>"));
    QTRY_VERIFY(!rig.w.muteAction->isChecked());
    // The reply for 130 adds no record and leaves the send gate open.
    QCOMPARE(out->channels.size(), 16);
    QVERIFY(out->sendEnabled);

    // A level reply: the record takes it through the fader, silently.
    QVERIFY(rig.unit()->send("<HLevCtrl no=\"103\">-6.5</HLevCtrl>"));
    QTRY_COMPARE(out->channels[103].level, -6.5);
    QVERIFY(out->sendEnabled);

    // No reply in the whole sequence caused anything to be sent back to the unit.
    QCOMPARE(rig.drainLink(), QByteArray());
}

QTEST_MAIN(TstOutput)
#include "tst_output.moc"
