/*
 * Drives one main window, joined to a fake unit through the ConnectedMainWindow rig. It checks the
 * four channel maps, the HLevCtrl and HChanl bytes that level, fader and mute edits emit, and how
 * HMtr and HLevCtrl replies move meters and strips without sending. initTestCase builds the window
 * once, so every test sees what earlier ones left: init drains the link and clears the spy, and
 * tests that read a strip call resetStrip first. The in-process tests read the sendCmdSignal spy.
 * The end-to-end ones are declared last, so QtTest runs them after the rest; they feed bytes
 * through the unit and read what reaches it with drainLink.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "channels/output.h"
#include "forms/mainwindowform.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "widgets/cpuinfowidget.h"
#include "widgets/cpuload.h"
#include "widgets/metergraph.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// The main window's fader strips and meters: their maps, the commands an edit sends, how they
// follow the unit's HMtr and HLevCtrl replies; and, against the fake unit, the whole road from
// the socket to the strips and from the strips and the overview back to the socket.

class TstFaderStrips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void maps();
    void defaultNames();
    void levelEditSendsOneCommand_data();
    void levelEditSendsOneCommand();
    void faderMoveSendsOneCommand_data();
    void faderMoveSendsOneCommand();
    void pageLevelFollowsBeyondDeadBand();
    void levelReplyMovesStripSilently_data();
    void levelReplyMovesStripSilently();
    void levelReplyWithinDeadBandChangesNothing();
    void levelReplyForChannelWithoutStrip();
    void meterReply_data();
    void meterReply();
    void meterReplyIgnoresOtherTags();
    void stripMuteSendsAndLightsOverview_data();
    void stripMuteSendsAndLightsOverview();
    void muteMirrorSendsNothing();

    void endToEndCpuIndicator();
    void endToEndMeters();
    void endToEndLevelReply();
    void endToEndFaderMove();
    void endToEndOverviewMute();

private:
    // These use value(), not operator[], so a channel without a strip gives null and adds no entry
    // to the maps that later tests compare.
    QSlider *fader(int ch) const { return w->faderSliderMap.value(ch); }
    QDoubleSpinBox *box(int ch) const { return w->levelSpinBoxMap.value(ch); }
    // Puts a strip back to 0 dB without sending.
    void resetStrip(int ch);

    // w and unit come from rig and are not deleted here; only the spy and the rig are.
    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FakeUnit *unit = nullptr;
    // Records every sendCmdSignal of the window; the first argument of each record is the command
    // bytes, read with toByteArray.
    QSignalSpy *sent = nullptr;
};

void TstFaderStrips::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    unit = rig->unit();
    w->show();
    sent = new QSignalSpy(w, &MainWindow::sendCmdSignal);

    // Every later test needs a live link; a failed connect here stops the whole run.
    QVERIFY(rig->connect());
}

void TstFaderStrips::cleanupTestCase()
{
    delete sent;
    delete rig;
    // The CPU load samples live outside the window, so they are emptied on their own;
    // endToEndCpuIndicator also empties them before it counts.
    clearCpuLoadSamples();
}

void TstFaderStrips::init()
{
    // What earlier tests sent is on its way to the fake unit; every test starts with an empty
    // record.
    rig->drainLink();
    sent->clear();
}

void TstFaderStrips::resetStrip(int ch)
{
    Input *in = w->inputPage;
    Output *out = w->outputPage;
    // Both pages' gates are closed because the channel may belong to the input page or the output
    // page. The old values are restored rather than set to true, so a test that closed a gate
    // keeps it closed.
    const bool inGate = in->sendEnabled, outGate = out->sendEnabled;
    in->sendEnabled = out->sendEnabled = false;
    // Both views are set so that whichever one was left off 0 dB comes back. 200 is the fader's 0
    // dB position, as the rows below show (0.1 dB is 201, -0.5 dB is 199).
    box(ch)->setValue(0.0);
    fader(ch)->setValue(200);
    in->sendEnabled = inGate;
    out->sendEnabled = outGate;
    // Clearing last means each test's count starts at zero, even if the reset itself emitted.
    sent->clear();
}

void TstFaderStrips::maps()
{
    // Inputs are channels 0 to 15 and outputs 100 to 115; QMap returns its keys sorted, so the
    // expected list is built in that order.
    QList<int> keys;
    for (int ch = 0; ch < 16; ++ch)
        keys << ch;
    for (int ch = 100; ch < 116; ++ch)
        keys << ch;
    QCOMPARE(w->meterMap.keys(), keys);
    QCOMPARE(w->muteButtonMap.keys(), keys);
    QCOMPARE(w->levelSpinBoxMap.keys(), keys);
    QCOMPARE(w->faderSliderMap.keys(), keys);
    for (int ch : keys) {
        // Meter names count from 1 (channel 0 is input1Meter, channel 100 is output1Meter), while
        // mute, box and slider names carry the raw channel number (mute100Btn).
        const QString meter = ch < 100 ? QString("input%1Meter").arg(ch + 1)
                                       : QString("output%1Meter").arg(ch - 99);
        QCOMPARE(w->meterMap.value(ch)->objectName(), meter);
        QCOMPARE(w->muteButtonMap.value(ch)->objectName(), QString("mute%1Btn").arg(ch));
        QCOMPARE(box(ch)->objectName(), QString("chan%1DoubleSpinBox").arg(ch));
        QCOMPARE(fader(ch)->objectName(), QString("chan%1Slider").arg(ch));
    }
}

void TstFaderStrips::defaultNames()
{
    // Names the INI file may have replaced are not looked at; the window's working folder has
    // none.
    QCOMPARE(w->channelNames.size(), 32);
    // Channels 12 to 15 and 112 to 115 are the four Dante channels of each side, numbered again
    // from 1.
    QCOMPARE(w->channelNames.value(0), QString("IN1"));
    QCOMPARE(w->channelNames.value(11), QString("IN12"));
    QCOMPARE(w->channelNames.value(12), QString("Dante In1"));
    QCOMPARE(w->channelNames.value(15), QString("Dante In4"));
    QCOMPARE(w->channelNames.value(100), QString("OUT1"));
    QCOMPARE(w->channelNames.value(111), QString("OUT12"));
    QCOMPARE(w->channelNames.value(112), QString("Dante Out1"));
    QCOMPARE(w->channelNames.value(115), QString("Dante Out4"));
}

void TstFaderStrips::levelEditSendsOneCommand_data()
{
    // Above 0 dB a fader step is 0.1 dB (0.1 dB at 201, 12 dB at 320). Below 0 dB it is 0.5 dB
    // down to -20 dB (-0.5 at 199, -20 at 160), and -100 dB is position 0. Commands end in a
    // newline and write whole values without a point (12, -100).
    QTest::addColumn<int>("channel");
    QTest::addColumn<double>("dB");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("command");
    // -3.3 lies between two fader steps: the fader takes the lower one, the box and the unit
    // keep -3.3.
    QTest::newRow("input -3.3") << 3 << -3.3 << 193 << "<HLevCtrl no=\"3\">-3.3</HLevCtrl>\n";
    QTest::newRow("input -0.5") << 0 << -0.5 << 199 << "<HLevCtrl no=\"0\">-0.5</HLevCtrl>\n";
    QTest::newRow("input 0.1") << 15 << 0.1 << 201 << "<HLevCtrl no=\"15\">0.1</HLevCtrl>\n";
    QTest::newRow("input 12") << 4 << 12.0 << 320 << "<HLevCtrl no=\"4\">12</HLevCtrl>\n";
    QTest::newRow("output -100") << 100 << -100.0 << 0 << "<HLevCtrl no=\"100\">-100</HLevCtrl>\n";
    QTest::newRow("output -7.7") << 115 << -7.7 << 185 << "<HLevCtrl no=\"115\">-7.7</HLevCtrl>\n";
}

void TstFaderStrips::levelEditSendsOneCommand()
{
    QFETCH(int, channel);
    QFETCH(double, dB);
    QFETCH(int, position);
    QFETCH(QString, command);
    resetStrip(channel);
    // Only the box is set. The fader must follow, and exactly one command must leave, so the
    // fader's own move may not send a second one.
    box(channel)->setValue(dB);
    QCOMPARE(fader(channel)->value(), position);
    QCOMPARE(box(channel)->value(), dB);
    QCOMPARE(sent->size(), 1);
    // first().first() is the first signal's first argument.
    QCOMPARE(sent->first().first().toByteArray(), command.toUtf8());
}

void TstFaderStrips::faderMoveSendsOneCommand_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("dB");
    QTest::addColumn<QString>("command");
    // Position 193 reads back as -3.5 dB, not -3.3: a fader edit sends its step's own value.
    QTest::newRow("input 193") << 2 << 193 << -3.5 << "<HLevCtrl no=\"2\">-3.5</HLevCtrl>\n";
    QTest::newRow("input 0") << 2 << 0 << -100.0 << "<HLevCtrl no=\"2\">-100</HLevCtrl>\n";
    QTest::newRow("input 199") << 7 << 199 << -0.5 << "<HLevCtrl no=\"7\">-0.5</HLevCtrl>\n";
    QTest::newRow("output 201") << 103 << 201 << 0.1 << "<HLevCtrl no=\"103\">0.1</HLevCtrl>\n";
    QTest::newRow("output 320") << 103 << 320 << 12.0 << "<HLevCtrl no=\"103\">12</HLevCtrl>\n";
}

void TstFaderStrips::faderMoveSendsOneCommand()
{
    QFETCH(int, channel);
    QFETCH(int, position);
    QFETCH(double, dB);
    QFETCH(QString, command);
    resetStrip(channel);
    // This is the reverse road: moving the fader sets the box, and again only one command leaves.
    fader(channel)->setValue(position);
    QCOMPARE(box(channel)->value(), dB);
    QCOMPARE(fader(channel)->value(), position);
    QCOMPARE(sent->size(), 1);
    QCOMPARE(sent->first().first().toByteArray(), command.toUtf8());
}

void TstFaderStrips::pageLevelFollowsBeyondDeadBand()
{
    resetStrip(6);
    // 0.04 dB from the current 0 dB lies inside the dead band, so the box stays put and nothing is
    // sent. 2 dB lies outside it and moves box and fader (200 + 2 × 10 = 220) with one send.
    w->setLevelSlot(6, 0.04);
    QCOMPARE(box(6)->value(), 0.0);
    QCOMPARE(sent->size(), 0);
    w->setLevelSlot(6, 2.0);
    QCOMPARE(box(6)->value(), 2.0);
    QCOMPARE(fader(6)->value(), 220);
    QCOMPARE(sent->size(), 1);
    // No strip: nothing, and no map entry.
    w->setLevelSlot(96, 2.0);
    w->setFaderSlider(196, 10);
    QVERIFY(!w->levelSpinBoxMap.contains(96));
    QVERIFY(!w->faderSliderMap.contains(196));
    QCOMPARE(sent->size(), 1);
}

void TstFaderStrips::levelReplyMovesStripSilently_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("dB");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("gate");
    // The gate-closed row shows that a reply leaves the gates as it found them, closed as well as
    // open. 'loud' reads as 0 dB, and '40' is held at the box's 12 dB maximum.
    QTest::newRow("input -3.3") << 2 << "-3.3" << -3.3 << 193 << true;
    QTest::newRow("input -3.3, gate closed before") << 2 << "-3.3" << -3.3 << 193 << false;
    QTest::newRow("input 6") << 9 << "6" << 6.0 << 260 << true;
    QTest::newRow("output -20") << 110 << "-20" << -20.0 << 160 << true;
    QTest::newRow("output, malformed text") << 111 << "loud" << 0.0 << 200 << true;
    QTest::newRow("input, beyond the box") << 1 << "40" << 12.0 << 320 << true;
}

void TstFaderStrips::levelReplyMovesStripSilently()
{
    QFETCH(int, channel);
    QFETCH(QString, text);
    QFETCH(double, dB);
    QFETCH(int, position);
    QFETCH(bool, gate);
    resetStrip(channel);
    if (channel == 111) { // a level to come back from
        box(channel)->setValue(-10.0);
        sent->clear();
    }
    w->inputPage->sendEnabled = gate;
    w->outputPage->sendEnabled = gate;
    // A reply may move the strip but must send nothing, whatever state the gate was in.
    w->getInfoSlot(QString("<HLevCtrl no=\"%1\">%2</HLevCtrl>").arg(channel).arg(text));
    QCOMPARE(box(channel)->value(), dB);
    QCOMPARE(fader(channel)->value(), position);
    QCOMPARE(sent->size(), 0);
    QCOMPARE(w->inputPage->sendEnabled, gate);
    QCOMPARE(w->outputPage->sendEnabled, gate);
    // The gates are reopened so the shared window sends again in later tests.
    w->inputPage->sendEnabled = w->outputPage->sendEnabled = true;
}

void TstFaderStrips::levelReplyWithinDeadBandChangesNothing()
{
    resetStrip(5);
    box(5)->setValue(-6.0);
    sent->clear();
    // -6.04 is 0.04 dB from the box's -6.0, inside the dead band, so the fader also stays at 188
    // (-6 dB).
    w->getInfoSlot("<HLevCtrl no=\"5\">-6.04</HLevCtrl>");
    QCOMPARE(box(5)->value(), -6.0);
    QCOMPARE(fader(5)->value(), 188);
    // A non-numeric level such as nan leaves the strip as it was.
    w->getInfoSlot("<HLevCtrl no=\"5\">nan</HLevCtrl>");
    QCOMPARE(box(5)->value(), -6.0);
    QCOMPARE(sent->size(), 0);
}

void TstFaderStrips::levelReplyForChannelWithoutStrip()
{
    // The copy is compared after the replies, so an entry created by a lookup for 16, 96, 99, 116,
    // 196 or 197 would fail the test.
    const auto before = w->levelSpinBoxMap;
    for (int ch : {16, 96, 99, 116, 196, 197})
        w->getInfoSlot(QString("<HLevCtrl no=\"%1\">-3</HLevCtrl>").arg(ch));
    QCOMPARE(w->levelSpinBoxMap, before);
    QCOMPARE(sent->size(), 0);
}

void TstFaderStrips::meterReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("channel"); // whose meter moves, or -1
    QTest::addColumn<int>("level");
    // The channel may be given as no or as No. rms must be a whole number: -3.5 and a missing rms
    // both set the meter to 0. Replies for 196, 197, 198 or with no channel move no meter.
    QTest::newRow("input 4") << "<HMtr no=\"3\" rms=\"-12\"></HMtr>" << 3 << -12;
    QTest::newRow("No") << "<HMtr No=\"4\" rms=\"7\"></HMtr>" << 4 << 7;
    QTest::newRow("output 16") << "<HMtr no=\"115\" rms=\"-30\"></HMtr>" << 115 << -30;
    QTest::newRow("without rms") << "<HMtr no=\"8\"></HMtr>" << 8 << 0;
    QTest::newRow("malformed rms") << "<HMtr no=\"9\" rms=\"-3.5\"></HMtr>" << 9 << 0;
    QTest::newRow("reference bus") << "<HMtr no=\"196\" rms=\"-5\"></HMtr>" << -1 << 0;
    QTest::newRow("197") << "<HMtr no=\"197\" rms=\"-5\"></HMtr>" << -1 << 0;
    QTest::newRow("without channel") << "<HMtr rms=\"-5\"></HMtr>" << -1 << 0;
    QTest::newRow("out of range") << "<HMtr no=\"198\" rms=\"-5\"></HMtr>" << -1 << 0;
}

void TstFaderStrips::meterReply()
{
    QFETCH(QString, reply);
    QFETCH(int, channel);
    QFETCH(int, level);
    // Every meter starts at -100, so a move to any other value, even 0, shows which meter the
    // reply reached.
    for (MeterGraph *m : w->meterMap)
        m->level = -100;
    w->getInfoSlot(reply);
    for (int ch : w->meterMap.keys())
        QCOMPARE(w->meterMap.value(ch)->level, ch == channel ? level : -100);
    // The count staying at 32 shows that no reply added a meter to the map.
    QCOMPARE(w->meterMap.size(), 32);
    QCOMPARE(sent->size(), 0);
}

void TstFaderStrips::meterReplyIgnoresOtherTags()
{
    QDomDocument doc;
    // Both apply functions are called directly with the wrong element. The meter one, given an
    // HLevCtrl, must leave the meter alone; the level one, given an HMtr, must not send.
    QVERIFY(doc.setContent(QString("<HLevCtrl no=\"3\" rms=\"5\">1</HLevCtrl>")));
    w->meterMap.value(3)->level = -100;
    w->applyMeterReply(3, doc.documentElement());
    QCOMPARE(w->meterMap.value(3)->level, -100);
    QVERIFY(doc.setContent(QString("<HMtr no=\"3\" rms=\"5\">1</HMtr>")));
    w->applyLevelReply(3, doc.documentElement());
    QCOMPARE(sent->size(), 0);
}

void TstFaderStrips::stripMuteSendsAndLightsOverview_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("overviewButton");
    QTest::addColumn<QString>("command");
    // An input mute carries 0 as its text, an output mute carries none.
    QTest::newRow("input 6") << 5 << "input6MuteBtn" << "<HChanl no=\"5\" mu=\"1\">0</HChanl>\n";
    QTest::newRow("output 3") << 102 << "output3MuteBtn" << "<HChanl no=\"102\" mu=\"1\"></HChanl>\n";
}

void TstFaderStrips::stripMuteSendsAndLightsOverview()
{
    QFETCH(int, channel);
    QFETCH(QString, overviewButton);
    QFETCH(QString, command);
    QPushButton *mute = w->muteButtonMap.value(channel);
    auto *lamp = w->overviewPage->findChild<QPushButton *>(overviewButton);
    QVERIFY(lamp);
    QVERIFY(!mute->isChecked());
    // One click on the strip's mute checks it, lights the overview's matching button and sends one
    // HChanl command.
    mute->click();
    QVERIFY(mute->isChecked());
    QVERIFY(lamp->isChecked());
    QCOMPARE(sent->size(), 1);
    QCOMPARE(sent->first().first().toByteArray(), command.toUtf8());
    // The second click unlights the overview and sends the same command with mu 0.
    mute->click();
    QVERIFY(!lamp->isChecked());
    QCOMPARE(sent->size(), 2);
    QVERIFY(sent->last().first().toByteArray().contains("mu=\"0\""));
}

void TstFaderStrips::muteMirrorSendsNothing()
{
    // setMuteBtnSlot mirrors a state into the strip's button without sending; setting true twice
    // must not toggle it back.
    w->setMuteBtnSlot(7, true);
    QVERIFY(w->muteButtonMap.value(7)->isChecked());
    w->setMuteBtnSlot(7, true);
    w->setMuteBtnSlot(7, false);
    QVERIFY(!w->muteButtonMap.value(7)->isChecked());
    // Unknown channels, negative ones included, are ignored and add no button.
    for (int ch : {999, 96, 16, 116, -1})
        w->setMuteBtnSlot(ch, true);
    QCOMPARE(w->muteButtonMap.size(), 32);
    QCOMPARE(sent->size(), 0);
}

void TstFaderStrips::endToEndCpuIndicator()
{
    QVERIFY(w->cpuInfoWidget);
    // Both the global sample list and the window's report count are zeroed, so the count to ten
    // starts in this test.
    clearCpuLoadSamples();
    w->cpuReportCount = 0;
    auto *figure = w->cpuInfoWidget->findChild<QLabel *>("label_2");
    QVERIFY(figure);
    // Forcing 0 first makes the later 50% a change that only the tenth report can cause.
    w->cpuInfoWidget->setCpuUsage(0);
    // Nine reports leave the indicator alone; the tenth refreshes it.
    const QByteArray report("<HCpu clk=\"900000\"></HCpu>");
    QVERIFY(unit->send(report.repeated(9), {30, 100, 131}));
    // QTRY keeps the event loop running until all nine reports have crossed the socket and been
    // sampled.
    QTRY_COMPARE(cpuLoadSamples.size(), 9);
    QCOMPARE(figure->text(), QString("0%"));
    QVERIFY(unit->send(report));
    QTRY_COMPARE(figure->text(), QString("50%"));
    // The link is empty: the window takes in CPU reports and answers nothing.
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstFaderStrips::endToEndMeters()
{
    // Three meter replies come in one stream, with both spellings of the channel attribute.
    // Waiting for input16Meter, the last one, means the earlier ones in the stream have been read
    // too.
    for (MeterGraph *m : w->meterMap)
        m->level = -100;
    const QByteArray replies = "<HMtr no=\"3\" rms=\"-12\"></HMtr><HMtr no=\"100\" rms=\"5\"></HMtr>"
                               "<HMtr No=\"15\" rms=\"-40\"></HMtr>";
    QVERIFY(unit->send(replies, {10, 40, 70}));
    QTRY_COMPARE(w->ui->input16Meter->level, -40);
    QCOMPARE(w->ui->input4Meter->level, -12);
    QCOMPARE(w->ui->output1Meter->level, 5);
    // input1Meter was named by no reply and keeps -100.
    QCOMPARE(w->ui->input1Meter->level, -100);
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstFaderStrips::endToEndLevelReply()
{
    resetStrip(2);
    resetStrip(104);
    // Two level replies in one chunk reach both strips; afterwards both gates are open again and
    // nothing has been sent back.
    QVERIFY(unit->send("<HLevCtrl no=\"2\">-3.3</HLevCtrl><HLevCtrl no=\"104\">4.5</HLevCtrl>",
                       {17}));
    // 4.5 dB is position 245 (200 + 4.5 × 10).
    QTRY_COMPARE(fader(104)->value(), 245);
    QCOMPARE(box(104)->value(), 4.5);
    QCOMPARE(fader(2)->value(), 193);
    QCOMPARE(box(2)->value(), -3.3);
    QVERIFY(w->inputPage->sendEnabled);
    QVERIFY(w->outputPage->sendEnabled);
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstFaderStrips::endToEndFaderMove()
{
    resetStrip(3);
    resetStrip(108);
    // The link is drained again after the resets, so only the two fader moves reach it, in the
    // order they were made.
    rig->drainLink();
    fader(3)->setValue(193);
    fader(108)->setValue(230);
    // Fader 230 is 3 dB (200 + 3 × 10), written without a point.
    QCOMPARE(rig->drainLink(), QByteArray("<HLevCtrl no=\"3\">-3.5</HLevCtrl>\n"
                                          "<HLevCtrl no=\"108\">3</HLevCtrl>\n"));
}

void TstFaderStrips::endToEndOverviewMute()
{
    rig->drainLink();
    auto *button = w->overviewPage->findChild<QPushButton *>("input1MuteBtn");
    QVERIFY(button);
    QVERIFY(!w->muteButtonMap.value(0)->isChecked());
    // A real mouse click on the overview's input1 mute checks strip 0's mute and sends one command
    // for channel 0.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QVERIFY(w->muteButtonMap.value(0)->isChecked());
    QCOMPARE(rig->drainLink(), QByteArray("<HChanl no=\"0\" mu=\"1\">0</HChanl>\n"));
}

QTEST_MAIN(TstFaderStrips)
#include "tst_faderstrips.moc"
