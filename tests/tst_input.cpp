/*
 * Drives the input page through a real main window connected to a fake unit, so each test sees
 * both the page's sendCmdSignal and the bytes that reach the link. initTestCase builds and
 * connects the window once, then spies on the page's command and mute signals. init resets all
 * sixteen records, shows channel 0, drains the link and clears both spies, so every test starts
 * with counts of zero. Tests click, type into or move the widgets, call the page's apply*Reply
 * methods directly, or push reply text through the fake unit and wait for the event loop. The
 * window is shared, so a test that changes focus or the shown page puts it back itself.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "forms/inputform.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/domtext.h"
#include "support/fakeunit.h"
#include "support/translation.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>

// The input page's records and channel strip, driven through the real main window: the exact
// command of every control, the unit's HChanl, HNg and HLevCtrl replies changing the controls
// without sending anything, and channels without a record left alone.

class TstInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void freshRecords();
    void defaultOutputRecord();
    void missingChannelsFindNothing();
    void form();

    void stripCommands_data();
    void stripCommands();
    void gainButtonsStopAtTheLimits_data();
    void gainButtonsStopAtTheLimits();
    void gainTypedSendsOnlyWhenFinished();
    void stripMuteLightsOverviewAndFader();
    void mainWindowMuteSendsSameTextSilently();
    void levelFromFaderStored();
    void networkChannelsHideGainAndPhantom_data();
    void networkChannelsHideGainAndPhantom();
    void selectorShowsChannelStripSilently();

    void sourceButtons();
    void frequencyMapping_data();
    void frequencyMapping();
    void frequencyBoxMovesSliderAndSends();
    void frequencySliderBelowOneHertzDoesNothing();
    void levelSliderSteps_data();
    void levelSliderSteps();
    void levelTypedMovesSlider();
    void boxValueSurvivesItsSlider_data();
    void boxValueSurvivesItsSlider();
    void freshSlidersMatchTheirBoxes();

    void channelReply();
    void channelReplyForShownChannelRefreshesStrip();
    void channelReplyIgnored_data();
    void channelReplyIgnored();
    void generatorReply_data();
    void generatorReply();
    void generatorReplyIgnored();

    void endToEndStripClicks();
    void endToEndReplies();
    void endToEndLevelReply();
    void endToEndOverviewOpensChannel();
    void endToEndFocusLeavingTheGainBox();

    void imagesCompiledIn_data();
    void imagesCompiledIn();
    void resizeCentresStrip_data();
    void resizeCentresStrip();
    void retranslates();

private:
    // These helpers reach straight into the window's input page. rec returns a reference, so tests
    // can write record fields without going through the controls and without sending anything.
    Input *page() const { return w->inputPage; }
    Ui_Input *ui() const { return w->inputPage->ui; }
    InputChannel &rec(int ch) const { return w->inputPage->channels[ch]; }
    QPushButton *button(const char *name) const
    {
        return page()->findChild<QPushButton *>(QLatin1String(name));
    }
    // Puts every record back to its defaults and shows channel 0 without sending.
    void resetPage();
    static QDomElement element(const QString &xml);

    // Created once in initTestCase; cleanupTestCase deletes only the spies and the rig, never w or
    // unit directly.
    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FakeUnit *unit = nullptr;
    // sent holds each sendCmdSignal argument, the exact command text, so tests compare byte for
    // byte. muteSignals holds the channel and state of each setMuteSignal.
    QSignalSpy *sent = nullptr;
    QSignalSpy *muteSignals = nullptr;
};

void TstInput::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    unit = rig->unit();
    w->show();
    QVERIFY(rig->connect());
    // The spies are attached after connecting, so nothing emitted while the rig starts up is ever
    // counted.
    sent = new QSignalSpy(page(), &Input::sendCmdSignal);
    muteSignals = new QSignalSpy(page(), &Input::setMuteSignal);
}

void TstInput::cleanupTestCase()
{
    delete muteSignals;
    delete sent;
    delete rig;
}

void TstInput::init()
{
    // Anything resetPage emits or queues is discarded, because the link drain and the spy clears
    // come after it.
    resetPage();
    rig->drainLink();
    sent->clear();
    muteSignals->clear();
}

void TstInput::resetPage()
{
    page()->initChannels();
    // The mute indicators outside the page follow the records.
    for (int ch = 0; ch < 16; ++ch) {
        w->overviewPage->setMuteBtn(ch, false);
        w->setMuteBtnSlot(ch, false);
    }
    // openChannel shows the channel without going through the combo's activated signal. The check
    // after it confirms the send gate was left open for the test.
    page()->openChannel(0);
    QCOMPARE(page()->sendEnabled, true);
}

QDomElement TstInput::element(const QString &xml)
{
    QDomDocument doc;
    // Each call parses into its own document, so the elements used by separate reply calls never
    // share a tree.
    return parseElement(doc, xml);
}

// --- records -------------------------------------------------------------------------------

void TstInput::freshRecords()
{
    // A standalone Input rather than the window's page, so the defaults checked are those of
    // construction, untouched by earlier tests.
    Input fresh;
    QList<int> keys;
    for (int ch = 0; ch < 16; ++ch) {
        keys << ch;
        QVERIFY(fresh.channelRecord(ch));
        QCOMPARE(fresh.channelRecord(ch)->chan, ch);
    }
    // Comparing with the list 0 to 15 checks both the count and that no other channel number has a
    // record.
    QCOMPARE(fresh.channels.keys(), keys);

    const InputChannel &c = *fresh.channelRecord(5);
    // Every sub-block of a record carries the record's own channel number, here 5.
    for (int chan : {c.chan, c.expander.chan, c.geq.chan, c.peq.chan, c.lpf.chan, c.hpf.chan,
                     c.compressor.chan, c.agc.chan})
        QCOMPARE(chan, 5);
    QVERIFY(!c.mute && !c.phantom && !c.invert && !c.genOn);
    QCOMPARE(c.gain, 0);
    QCOMPARE(c.level, 0.0);
    QCOMPARE(c.genType, 0);
    QCOMPARE(c.peq.bands[3].frq, 500.0);
    // The eight PEQ bands default to these frequencies, each of type 5, width 0.7, gain 0 and opt
    // 0.
    const double frq[8] = {32, 80, 200, 500, 1250, 3150, 8000, 12000};
    for (int b = 0; b < 8; ++b) {
        QCOMPARE(c.peq.bands[b].frq, frq[b]);
        QCOMPARE(c.peq.bands[b].type, 5);
        QCOMPARE(c.peq.bands[b].wd, 0.7);
        QCOMPARE(c.peq.bands[b].gain, 0.0);
        QCOMPARE(c.peq.bands[b].opt, 0);
    }
    QCOMPARE(c.peq.opt, 0);
    QCOMPARE(c.lpf.frequency, 16000.0);
    QCOMPARE(c.hpf.frequency, 80.0);
    QVERIFY(c.lpf.bypass && c.hpf.bypass && c.geq.bypass);
    for (int g : c.geq.gain)
        QCOMPARE(g, 0);
    for (const auto *d : {&c.expander.thrd, &c.compressor.thrd})
        QCOMPARE(*d, -60.0);
    QCOMPARE(c.expander.rate, 1.0);
    QCOMPARE(c.compressor.rate, 1.0);
    QCOMPARE(c.expander.atktm, 1);
    QCOMPARE(c.expander.rlstm, 1);
    QCOMPARE(c.compressor.atktm, 1);
    QCOMPARE(c.compressor.rlstm, 1);
    QCOMPARE(c.agc.lvl, -20.0);
    QCOMPARE(c.agc.rate, 1.0);
    QCOMPARE(c.agc.thrd, 0.0);
}

void TstInput::defaultOutputRecord()
{
    // Only the default constructor is exercised; no page or window takes part.
    const OutputChannel c;
    QCOMPARE(c.crossover.lp.frequency, 2000.0);
    QCOMPARE(c.crossover.hp.frequency, 200.0);
    for (const CrossoverSectionParams *s : {&c.crossover.lp, &c.crossover.hp}) {
        QCOMPARE(s->opt, 0);
        QCOMPARE(s->type, 0);
        QCOMPARE(s->rate, 3);
    }
    QVERIFY(c.delay.bypass);
    QCOMPARE(c.delay.delayTime, 0);
    QCOMPARE(c.limiter.opt, 0);
    QCOMPARE(c.limiter.thrd, -20.0);
    QCOMPARE(c.limiter.rlstm, 1);
    QVERIFY(c.geq.bypass);
    QCOMPARE(c.peq.bands[0].frq, 32.0);
    QCOMPARE(c.peq.bands[7].frq, 12000.0);
}

void TstInput::missingChannelsFindNothing()
{
    const InputChannel *before = page()->channelRecord(5);
    // Valid channels are 0 to 15, so -1 and 16 sit on either side of the range.
    for (int ch : {-1, 16, 99, 100})
        QVERIFY(!page()->channelRecord(ch));
    // Operations with such a channel change nothing, create nothing and send nothing.
    for (int ch : {16, 99}) {
        page()->setMute(ch, true);
        page()->setLevel(ch, -3.0);
        page()->openChannel(ch);
        page()->selectChannel(ch);
    }
    // A size of 16 shows that none of these calls added a record for 16 or 99. currentChannel 0
    // shows that openChannel and selectChannel refused them.
    QCOMPARE(page()->channels.size(), 16);
    QCOMPARE(page()->currentChannel, 0);
    QCOMPARE(sent->count(), 0);
    // The records never move.
    QCOMPARE(page()->channelRecord(5), before);
}

void TstInput::form()
{
    QCOMPARE(page()->objectName(), QString("Input"));
    QCOMPARE(page()->windowTitle(), QString("Form"));
    QCOMPARE(ui()->stackedWidget->currentWidget()->objectName(), QString("inputPage"));
    QVERIFY(ui()->inputBtn->isChecked());
    QComboBox *combo = ui()->chanComboBox;
    // The combo lists only channels 1 to 8 while sixteen records exist. Higher channels are opened
    // another way, which leaves the combo at index -1, as endToEndOverviewOpensChannel shows.
    QCOMPARE(combo->count(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(combo->itemText(i), QString::number(i + 1));
    QCOMPARE(combo->maxVisibleItems(), 16);
    QVERIFY(ui()->channelFrame->isHidden());
    QCOMPARE(ui()->gainSpinBox->minimum(), -12);
    QCOMPARE(ui()->gainSpinBox->maximum(), 40);
    QCOMPARE(ui()->gainSpinBox->suffix(), QString(" dB"));
    // A single step of 0 is why the Up key leaves the gain box unchanged in
    // gainTypedSendsOnlyWhenFinished; the up and down buttons change the gain instead.
    QCOMPARE(ui()->gainSpinBox->singleStep(), 0);
    // The frequency slider stops at 70000 while the box reaches 20000 Hz. Position 70000 reads
    // back as exactly 20000 Hz.
    QCOMPARE(ui()->frequencySlider->maximum(), 70000);
    QCOMPARE(ui()->frequencyDubSBox->maximum(), 20000.0);
    QCOMPARE(ui()->ngLevelDubSBox->minimum(), -60.0);
    QCOMPARE(ui()->ngLevelDubSBox->suffix(), QString("dB"));
    // The slider's 0 to 120 covers -60 dB to 0 dB at half a decibel per position, as
    // levelSliderSteps checks.
    QCOMPARE(ui()->ngLevelSlider->maximum(), 120);
    // Both frequency controls start disabled because no sine is on.
    QVERIFY(!ui()->frequencyDubSBox->isEnabled());
    QVERIFY(!ui()->frequencySlider->isEnabled());
    for (const char *name : {"invrtBtn", "phpowBtn", "muteBtn", "whiteBtn", "pinkBtn", "sineBtn"})
        QVERIFY2(button(name) && button(name)->isCheckable(), name);
    QCOMPARE(ui()->muteBtn->text(), QString("MUTE"));
    QCOMPARE(ui()->inputBtn->text(), QString("INPUT"));
}

// --- strip controls ------------------------------------------------------------------------

void TstInput::stripCommands_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("command");

    // Each command is one HChanl line. no is the channel, a clicked toggle adds its own attribute
    // set to 1, and the text is always the channel's gain, as the gain 7 row shows.
    QTest::newRow("mute 3") << 3 << 0 << "muteBtn" << QByteArray("<HChanl no=\"3\" mu=\"1\">0</HChanl>\n");
    QTest::newRow("mute carries gain") << 1 << 7 << "muteBtn"
                                       << QByteArray("<HChanl no=\"1\" mu=\"1\">7</HChanl>\n");
    QTest::newRow("invert") << 0 << -5 << "invrtBtn"
                            << QByteArray("<HChanl no=\"0\" invrt=\"1\">-5</HChanl>\n");
    QTest::newRow("phantom") << 6 << 12 << "phpowBtn"
                             << QByteArray("<HChanl no=\"6\" phpow=\"1\">12</HChanl>\n");
    // The gain buttons send the new gain (10 + 1 = 11 here, 0 - 1 = -1 below) with no toggle
    // attribute.
    QTest::newRow("gain up") << 2 << 10 << "upGainPushButton"
                             << QByteArray("<HChanl no=\"2\">11</HChanl>\n");
    QTest::newRow("gain down") << 7 << 0 << "downGainPushButton"
                               << QByteArray("<HChanl no=\"7\">-1</HChanl>\n");
    // Generator buttons send HNg with opt 1 and type 0, 1 or 2 for white, pink and sine. frq and
    // the text are 0 because a reset record's frequency and level are 0.
    QTest::newRow("white") << 4 << 3 << "whiteBtn"
                           << QByteArray("<HNg no=\"4\" opt=\"1\" type=\"0\" frq=\"0\">0</HNg>\n");
    QTest::newRow("pink") << 5 << 3 << "pinkBtn"
                          << QByteArray("<HNg no=\"5\" opt=\"1\" type=\"1\" frq=\"0\">0</HNg>\n");
    QTest::newRow("sine") << 0 << 0 << "sineBtn"
                          << QByteArray("<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"0\">0</HNg>\n");
}

void TstInput::stripCommands()
{
    QFETCH(int, channel);
    QFETCH(int, gain);
    QFETCH(QString, control);
    QFETCH(QByteArray, command);

    // The gain is written straight into the record, and activated shows it in the box without
    // sending. The one command counted later therefore comes from the click alone.
    rec(channel).gain = gain;
    emit ui()->chanComboBox->activated(channel);
    QCOMPARE(page()->currentChannel, channel);
    QCOMPARE(ui()->gainSpinBox->value(), gain);
    QCOMPARE(sent->count(), 0);

    // Controls are looked up by object name, so a renamed button fails at QVERIFY(b) instead of
    // crashing the click.
    QPushButton *b = button(control.toLatin1().constData());
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(), command);

    const InputChannel &c = rec(channel);
    // Checks the record field matching the control. Toggles turn on from the reset state, gain
    // buttons move the gain by one, and any other row is a generator button.
    if (control == "muteBtn")
        QVERIFY(c.mute);
    else if (control == "invrtBtn")
        QVERIFY(c.invert);
    else if (control == "phpowBtn")
        QVERIFY(c.phantom);
    else if (control == "upGainPushButton")
        QCOMPARE(c.gain, gain + 1);
    else if (control == "downGainPushButton")
        QCOMPARE(c.gain, gain - 1);
    else
        QVERIFY(c.genOn);
    if (control.startsWith("up") || control.startsWith("down"))
        QCOMPARE(ui()->gainSpinBox->value(), c.gain);
    // Nothing else was touched on another channel.
    QCOMPARE(rec(channel == 0 ? 1 : 0).gain, 0);
}

void TstInput::gainButtonsStopAtTheLimits_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("control");
    QTest::newRow("up at 40") << 40 << "upGainPushButton";
    QTest::newRow("down at -12") << -12 << "downGainPushButton";
}

void TstInput::gainButtonsStopAtTheLimits()
{
    QFETCH(int, gain);
    QFETCH(QString, control);
    // 40 and -12 are the gain box's limits from form. The click still sends once, carrying the
    // unchanged limit.
    rec(0).gain = gain;
    // selectChannel refreshes the strip, so the box shows the limit before the click.
    page()->selectChannel(0);
    QTest::mouseClick(button(control.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(), QString("<HChanl no=\"0\">%1</HChanl>\n").arg(gain).toUtf8());
    QCOMPARE(ui()->gainSpinBox->value(), gain);
    QCOMPARE(rec(0).gain, gain);
}

void TstInput::gainTypedSendsOnlyWhenFinished()
{
    // Focus plus selectAll makes the typed text replace the shown 0, as an operator's typing
    // would.
    QSpinBox *box = ui()->gainSpinBox;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "25");
    // Typing alone changes nothing: the box takes the value when it is committed.
    QCOMPARE(box->value(), 0);
    QCOMPARE(sent->count(), 0);
    QCOMPARE(rec(0).gain, 0);
    // Return commits the text: the box takes 25, one command goes out, and the record follows.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->value(), 25);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(), QByteArray("<HChanl no=\"0\">25</HChanl>\n"));
    QCOMPARE(rec(0).gain, 25);
    // Arrow keys do not step the box.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 25);
    // Focus is released so it does not carry into later tests on the shared window.
    box->clearFocus();
}

void TstInput::stripMuteLightsOverviewAndFader()
{
    // Overview buttons are numbered from 1, so channel 3's mute is input4MuteBtn.
    emit ui()->chanComboBox->activated(3);
    QPushButton *overviewMute = w->overviewPage->findChild<QPushButton *>("input4MuteBtn");
    QVERIFY(overviewMute);
    QVERIFY(!overviewMute->isChecked());
    QTest::mouseClick(ui()->muteBtn, Qt::LeftButton);
    QVERIFY(overviewMute->isChecked());
    // The strip's click emits setMuteSignal with channel 3 and true. The main window's mute
    // button, keyed by channel from 0, is lit as well.
    QCOMPARE(muteSignals->count(), 1);
    QCOMPARE(muteSignals->at(0).at(0).toInt(), 3);
    QCOMPARE(muteSignals->at(0).at(1).toBool(), true);
    QVERIFY(w->muteButtonMap.value(3)->isChecked());
    // The fader strip followed without sending a second command.
    QCOMPARE(sent->count(), 1);

    // The overview and the signal follow even while the gate is closed.
    page()->sendEnabled = false;
    QTest::mouseClick(ui()->muteBtn, Qt::LeftButton);
    // The gate is reopened at once so later steps send normally. The count stays at 1 because the
    // second click sent nothing.
    page()->sendEnabled = true;
    QCOMPARE(sent->count(), 1);
    QVERIFY(!overviewMute->isChecked());
    QVERIFY(!w->muteButtonMap.value(3)->isChecked());
    QCOMPARE(muteSignals->count(), 2);
    QVERIFY(!rec(3).mute);
}

void TstInput::mainWindowMuteSendsSameTextSilently()
{
    emit ui()->chanComboBox->activated(3);
    // setMute sends the same HChanl text the strip's button sends, but emits no setMuteSignal, so
    // muteSignals stays at 0.
    page()->setMute(3, true);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(), QByteArray("<HChanl no=\"3\" mu=\"1\">0</HChanl>\n"));
    QCOMPARE(muteSignals->count(), 0);
    QVERIFY(rec(3).mute);
    QVERIFY(ui()->muteBtn->isChecked()); // the shown channel's button follows
    // Another channel's mute leaves the shown button alone.
    page()->setMute(4, true);
    QVERIFY(rec(4).mute);
    page()->setMute(3, false);
    QVERIFY(!ui()->muteBtn->isChecked());
    // Three sends: channel 3 on, channel 4 on, channel 3 off. Channel 4 sends even though it is
    // not the shown channel.
    QCOMPARE(sent->count(), 3);
}

void TstInput::levelFromFaderStored()
{
    // Channel 9 is not shown. setLevel still stores the level and sends an HLevCtrl line whose
    // text is that level.
    page()->setLevel(9, -12.5);
    QCOMPARE(rec(9).level, -12.5);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(), QByteArray("<HLevCtrl no=\"9\">-12.5</HLevCtrl>\n"));
}

void TstInput::networkChannelsHideGainAndPhantom_data()
{
    // The rows check 11 and 12 on either side of where gain and phantom disappear, with 0 and 15
    // at the ends.
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("analog");
    QTest::newRow("11") << 11 << true;
    QTest::newRow("12") << 12 << false;
    QTest::newRow("15") << 15 << false;
    QTest::newRow("0") << 0 << true;
}

void TstInput::networkChannelsHideGainAndPhantom()
{
    QFETCH(int, channel);
    QFETCH(bool, analog);
    page()->openChannel(channel);
    QCOMPARE(ui()->phpowBtn->isHidden(), !analog);
    QCOMPARE(ui()->gainBoxFrame->isHidden(), !analog);
    // isVisibleTo checks the label against its frame rather than the screen, so the result does
    // not depend on which page the window shows.
    QCOMPARE(ui()->gainLabel->isVisibleTo(ui()->frame), analog);
    QVERIFY(!ui()->invrtBtn->isHidden());
    QVERIFY(!ui()->muteBtn->isHidden());
    QCOMPARE(sent->count(), 0);
}

void TstInput::selectorShowsChannelStripSilently()
{
    // Every field the strip shows is set away from its reset value, so each check proves the
    // refresh read this record.
    InputChannel &c = rec(2);
    c.mute = c.invert = c.phantom = true;
    c.gain = 33;
    c.genOn = true;
    c.genType = 2;
    c.genFreq = 440;
    c.genLevel = -20;
    emit ui()->chanComboBox->activated(2);
    QVERIFY(ui()->muteBtn->isChecked());
    QVERIFY(ui()->invrtBtn->isChecked());
    QVERIFY(ui()->phpowBtn->isChecked());
    QCOMPARE(ui()->gainSpinBox->value(), 33);
    QVERIFY(ui()->sineBtn->isChecked());
    QVERIFY(!ui()->whiteBtn->isChecked());
    QVERIFY(ui()->frequencyDubSBox->isEnabled());
    QCOMPARE(ui()->frequencyDubSBox->value(), 440.0);
    QCOMPARE(ui()->ngLevelDubSBox->value(), -20.0);
    // -20 dB puts the slider at -20 * 2 + 120 = 80.
    QCOMPARE(ui()->ngLevelSlider->value(), 80);
    QCOMPARE(sent->count(), 0);
    QCOMPARE(muteSignals->count(), 0);
    // The record came through the refresh unchanged.
    QCOMPARE(rec(2).genFreq, 440.0);
    QCOMPARE(rec(2).genLevel, -20.0);

    // Channel 1 is still at its defaults, so switching to it clears the toggles and disables the
    // frequency box again, still without sending.
    emit ui()->chanComboBox->activated(1);
    QVERIFY(!ui()->muteBtn->isChecked());
    QVERIFY(!ui()->sineBtn->isChecked());
    QVERIFY(!ui()->frequencyDubSBox->isEnabled());
    QCOMPARE(sent->count(), 0);
}

// --- generator -----------------------------------------------------------------------------

void TstInput::sourceButtons()
{
    // Sine is the only source that enables the frequency controls; white and pink disable them
    // again.
    QTest::mouseClick(ui()->sineBtn, Qt::LeftButton);
    QVERIFY(ui()->frequencyDubSBox->isEnabled());
    QVERIFY(ui()->frequencySlider->isEnabled());
    QCOMPARE(rec(0).genType, 2);

    QTest::mouseClick(ui()->whiteBtn, Qt::LeftButton);
    QVERIFY(ui()->whiteBtn->isChecked());
    QVERIFY(!ui()->sineBtn->isChecked());
    QVERIFY(!ui()->frequencyDubSBox->isEnabled());
    QVERIFY(!ui()->frequencySlider->isEnabled());

    QTest::mouseClick(ui()->pinkBtn, Qt::LeftButton);
    QVERIFY(ui()->pinkBtn->isChecked());
    QVERIFY(!ui()->whiteBtn->isChecked());

    // Clicking the lit source switches the generator off.
    QTest::mouseClick(ui()->pinkBtn, Qt::LeftButton);
    // Pink was lit, so its second click sends opt 0 while keeping type 1 from the last source, and
    // all three buttons end unlit.
    for (QPushButton *b : {ui()->whiteBtn, ui()->pinkBtn, ui()->sineBtn})
        QVERIFY(!b->isChecked());
    QVERIFY(!rec(0).genOn);

    // One command per click, in click order: sine, white, pink, then off.
    const QList<QByteArray> expected = {
        "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"0\">0</HNg>\n",
        "<HNg no=\"0\" opt=\"1\" type=\"0\" frq=\"0\">0</HNg>\n",
        "<HNg no=\"0\" opt=\"1\" type=\"1\" frq=\"0\">0</HNg>\n",
        "<HNg no=\"0\" opt=\"0\" type=\"1\" frq=\"0\">0</HNg>\n",
    };
    QCOMPARE(sent->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(sent->at(i).at(0).toByteArray(), expected.at(i));
}

void TstInput::frequencyMapping_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("toSlider");
    // toSlider rows check frequencyToSlider(hz); the other rows check sliderToFrequency(position).
    QTest::newRow("315 Hz") << 315.0 << 30000 << true;
    QTest::newRow("0 Hz") << 0.0 << 0 << true;
    // 20000 Hz maps to 80000, above the slider's 70000 maximum, and higher frequencies map there
    // too. The real slider holds such a value at 70000, which reads back as 20000 Hz.
    QTest::newRow("20 kHz beyond the slider") << 20000.0 << 80000 << true;
    QTest::newRow("above 20 kHz") << 25000.0 << 80000 << true;
    QTest::newRow("1 kHz") << 1000.0 << 42857 << true;
    QTest::newRow("position 5000") << 25.0 << 5000 << false;
    QTest::newRow("position 45000") << 1300.0 << 45000 << false;
    QTest::newRow("position 70000") << 20000.0 << 70000 << false;
    // One position below the top reads 19998.8 Hz, 1.2 Hz under the 20000 Hz of position 70000.
    QTest::newRow("position 69999") << 19998.8 << 69999 << false;
    // Positions outside the slider's range, 80000 or negative, read as 0 Hz.
    QTest::newRow("position 80000") << 0.0 << 80000 << false;
    QTest::newRow("negative position") << 0.0 << -1 << false;
}

void TstInput::frequencyMapping()
{
    QFETCH(double, hz);
    QFETCH(int, position);
    QFETCH(bool, toSlider);
    if (toSlider)
        QCOMPARE(Input::frequencyToSlider(hz), position);
    else
        QCOMPARE(Input::sliderToFrequency(position), hz);
}

void TstInput::frequencyBoxMovesSliderAndSends()
{
    // Sine must be on first, since the frequency controls are disabled otherwise; its command is
    // then cleared from the spy.
    QTest::mouseClick(ui()->sineBtn, Qt::LeftButton);
    sent->clear();
    QDoubleSpinBox *box = ui()->frequencyDubSBox;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "315");
    // Keystrokes send nothing; the commit sends the value typed, once.
    QCOMPARE(sent->count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->last().at(0).toByteArray(),
             QByteArray("<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"315\">0</HNg>\n"));
    QCOMPARE(ui()->frequencySlider->value(), 30000);
    QCOMPARE(rec(0).genFreq, 315.0);
    box->clearFocus();

    // 20 kHz puts the slider at its maximum.
    sent->clear();
    // A value set from code sends once. The slider is held at its 70000 maximum, and moving it
    // does not send a second command.
    box->setValue(20000);
    QCOMPARE(ui()->frequencySlider->value(), 70000);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(),
             QByteArray("<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"20000\">0</HNg>\n"));

    // Moving the slider shows its frequency and sends it.
    sent->clear();
    // Position 45000 reads as 1300 Hz, and the box, the record and the command all take that
    // value.
    ui()->frequencySlider->setValue(45000);
    QCOMPARE(box->value(), 1300.0);
    QCOMPARE(rec(0).genFreq, 1300.0);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(),
             QByteArray("<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"1300\">0</HNg>\n"));
}

void TstInput::frequencySliderBelowOneHertzDoesNothing()
{
    QTest::mouseClick(ui()->sineBtn, Qt::LeftButton);
    ui()->frequencyDubSBox->setValue(25);
    QCOMPARE(ui()->frequencySlider->value(), 5000);
    sent->clear();
    // The slider moved, but its reading differs from the stored 25 Hz by less than 1 Hz. The box,
    // the record and the link are all left as they were.
    ui()->frequencySlider->setValue(5001); // 25.005 Hz
    QCOMPARE(ui()->frequencyDubSBox->value(), 25.0);
    QCOMPARE(rec(0).genFreq, 25.0);
    QCOMPARE(sent->count(), 0);
}

void TstInput::levelSliderSteps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("dB");
    // Each position is half a decibel, dB = position / 2 - 60: 0 is -60, 60 is -30 and 119 is
    // -0.5.
    QTest::newRow("0") << 0 << -60.0;
    QTest::newRow("119") << 119 << -0.5;
    QTest::newRow("60") << 60 << -30.0;
}

void TstInput::levelSliderSteps()
{
    QFETCH(int, position);
    QFETCH(double, dB);
    ui()->ngLevelSlider->setValue(position);
    QCOMPARE(ui()->ngLevelDubSBox->value(), dB);
    QCOMPARE(rec(0).genLevel, dB);
    QCOMPARE(sent->count(), 1);
    // The level is the HNg text. opt and type stay 0 because channel 0's generator is off after
    // the reset, and a level change does not turn it on.
    QCOMPARE(sent->at(0).at(0).toByteArray(),
             QString("<HNg no=\"0\" opt=\"0\" type=\"0\" frq=\"0\">%1</HNg>\n").arg(dB).toUtf8());
    // Back to the top: 120 is 0 dB.
    ui()->ngLevelSlider->setValue(120);
    QCOMPARE(ui()->ngLevelDubSBox->value(), 0.0);
    QCOMPARE(rec(0).genLevel, 0.0);
}

void TstInput::levelTypedMovesSlider()
{
    QDoubleSpinBox *box = ui()->ngLevelDubSBox;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "-3.2");
    QCOMPARE(sent->count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(box->value(), -3.2);
    // The slider takes the nearest position, -3.2 * 2 + 120 = 113.6 rounded to 114, while the box
    // and the record keep -3.2.
    QCOMPARE(ui()->ngLevelSlider->value(), 114);
    QCOMPARE(rec(0).genLevel, -3.2);
    QCOMPARE(sent->last().at(0).toByteArray(),
             QByteArray("<HNg no=\"0\" opt=\"0\" type=\"0\" frq=\"0\">-3.2</HNg>\n"));
    box->clearFocus();
}

void TstInput::boxValueSurvivesItsSlider_data()
{
    QTest::addColumn<bool>("level");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("belowValue"); // the value of position - 1
    QTest::addColumn<QByteArray>("command");
    // -3.2 dB falls between positions 113 and 114 and shows at 114; position 113 reads -3.5. The
    // command has opt 1 and type 2 because the test turns sine on first.
    QTest::newRow("level -3.2 dB")
        << true << -3.2 << 114 << -3.5
        << QByteArray("<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"0\">-3.2</HNg>\n");
    // The top segment has 1.2 Hz per position.
    QTest::newRow("frequency 19999.9 Hz")
        << false << 19999.9 << 69999 << 19997.6
        << QByteArray("<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"19999.9\">0</HNg>\n");
}

void TstInput::boxValueSurvivesItsSlider()
{
    QFETCH(bool, level);
    QFETCH(double, value);
    QFETCH(int, position);
    QFETCH(double, belowValue);
    QFETCH(QByteArray, command);
    QDoubleSpinBox *box = level ? ui()->ngLevelDubSBox : ui()->frequencyDubSBox;
    QSlider *slider = level ? ui()->ngLevelSlider : ui()->frequencySlider;
    // stored reads whichever record field belongs to the control under test, so the same steps
    // check both level and frequency.
    auto stored = [&](int ch) { return level ? rec(ch).genLevel : rec(ch).genFreq; };

    // A refresh shows the record's value, and the slider's step does not replace it.
    InputChannel &c = rec(2);
    c.genOn = true;
    c.genType = 2;
    (level ? c.genLevel : c.genFreq) = value;
    // The refresh moves the slider to the nearest position, yet the box and the record keep the
    // exact value rather than the slider's rounded reading.
    emit ui()->chanComboBox->activated(2);
    QCOMPARE(box->value(), value);
    QCOMPARE(slider->value(), position);
    QCOMPARE(stored(2), value);
    QCOMPARE(sent->count(), 0);

    // The box moving its own slider: one edit, one command with the box's value.
    emit ui()->chanComboBox->activated(0);
    // Sine is clicked on channel 0 so the frequency box is enabled and the generator command
    // carries type 2.
    QTest::mouseClick(ui()->sineBtn, Qt::LeftButton);
    sent->clear();
    box->setValue(value);
    QCOMPARE(box->value(), value);
    QCOMPARE(slider->value(), position);
    QCOMPARE(stored(0), value);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sent->at(0).at(0).toByteArray(), command);

    // The operator's own slider move still takes the slider's step.
    sent->clear();
    // Moving the slider itself replaces the value with that position's reading, and sends once.
    slider->setValue(position - 1);
    QCOMPARE(box->value(), belowValue);
    QCOMPARE(stored(0), belowValue);
    QCOMPARE(sent->count(), 1);
}

void TstInput::freshSlidersMatchTheirBoxes()
{
    // Straight after construction the sliders already sit where their boxes map: 0 dB at 120 and
    // the default frequency at 0.
    Input fresh;
    QCOMPARE(fresh.ui->ngLevelDubSBox->value(), fresh.channelRecord(0)->genLevel);
    QCOMPARE(fresh.ui->ngLevelSlider->value(), 120); // 0 dB
    QCOMPARE(fresh.ui->frequencyDubSBox->value(), fresh.channelRecord(0)->genFreq);
    QCOMPARE(fresh.ui->frequencySlider->value(), 0);
}

// --- replies -------------------------------------------------------------------------------

void TstInput::channelReply()
{
    rec(2).gain = 9;
    // The empty text replaces the gain of 9 written above, so the text is always read. mu=1 mutes
    // channel 2, emits setMuteSignal and lights the overview's input3MuteBtn.
    page()->applyChannelReply(2, element("<HChanl no=\"2\" mu=\"1\"></HChanl>"));
    QVERIFY(rec(2).mute);
    QCOMPARE(rec(2).gain, 0); // the empty text
    QCOMPARE(muteSignals->count(), 1);
    QCOMPARE(muteSignals->at(0).at(0).toInt(), 2);
    QCOMPARE(muteSignals->at(0).at(1).toBool(), true);
    QVERIFY(w->overviewPage->findChild<QPushButton *>("input3MuteBtn")->isChecked());
    QVERIFY(w->muteButtonMap.value(2)->isChecked());

    // phpow=2 counts as on. Aec and Ans are stored as given, and the unparsable text also gives
    // gain 0.
    page()->applyChannelReply(
        2, element("<HChanl no=\"2\" phpow=\"2\" invrt=\"1\" Aec=\"5\" Ans=\"-1\">abc</HChanl>"));
    QVERIFY(rec(2).phantom);
    QVERIFY(rec(2).invert);
    QCOMPARE(rec(2).aec, 5);
    QCOMPARE(rec(2).ans, -1);
    QCOMPARE(rec(2).gain, 0); // unparsable
    QVERIFY(rec(2).mute);     // no "mu": unchanged, and no signal
    QCOMPARE(muteSignals->count(), 1);
    QCOMPARE(sent->count(), 0);
    QVERIFY(page()->sendEnabled);
    // Channel 0 is shown: its controls were not touched.
    QVERIFY(!ui()->muteBtn->isChecked());
}

void TstInput::channelReplyForShownChannelRefreshesStrip()
{
    emit ui()->chanComboBox->activated(4);
    // Channel 4 is shown, so the reply also refreshes the strip's buttons and gain box; none of
    // those control changes sends, and the gate is open afterwards.
    page()->applyChannelReply(
        4, element("<HChanl no=\"4\" mu=\"1\" phpow=\"1\" invrt=\"1\">18</HChanl>"));
    QVERIFY(ui()->muteBtn->isChecked());
    QVERIFY(ui()->phpowBtn->isChecked());
    QVERIFY(ui()->invrtBtn->isChecked());
    QCOMPARE(ui()->gainSpinBox->value(), 18);
    QCOMPARE(rec(4).gain, 18);
    QCOMPARE(sent->count(), 0);
    QVERIFY(page()->sendEnabled);
}

void TstInput::channelReplyIgnored_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("xml");
    // Out-of-range channels and a tag other than HChanl are dropped. The last row uses channel 0,
    // so a wrongly accepted reply would show on rec(0).
    QTest::newRow("channel 16") << 16 << "<HChanl no=\"16\" mu=\"1\">5</HChanl>";
    QTest::newRow("channel 99") << 99 << "<HChanl no=\"99\" mu=\"1\">5</HChanl>";
    QTest::newRow("negative") << -1 << "<HChanl no=\"-1\" mu=\"1\">5</HChanl>";
    QTest::newRow("other tag") << 0 << "<HNg no=\"0\" mu=\"1\">5</HNg>";
}

void TstInput::channelReplyIgnored()
{
    QFETCH(int, channel);
    QFETCH(QString, xml);
    page()->applyChannelReply(channel, element(xml));
    QCOMPARE(page()->channels.size(), 16);
    QVERIFY(!rec(0).mute);
    QCOMPARE(rec(0).gain, 0);
    QCOMPARE(muteSignals->count(), 0);
    QCOMPARE(sent->count(), 0);
    QVERIFY(page()->sendEnabled);
    // The gate stays open afterwards: the strip still sends.
    QTest::mouseClick(ui()->invrtBtn, Qt::LeftButton);
    QCOMPARE(sent->count(), 1);
}

void TstInput::generatorReply_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("freq");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("shownLevel"); // the box's, at its one decimal
    // on and type are the record's genOn and genType, freq and level the stored values, and
    // shownLevel the level box at one decimal.
    QTest::newRow("sine 1 kHz") << "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"1000\">-12.5</HNg>"
                                << true << 2 << 1000.0 << -12.5 << -12.5;
    // frq 999.5 is not read as a number here, so the frequency becomes 0 Hz.
    QTest::newRow("fraction gives 0") << "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"999.5\">-6</HNg>"
                                      << true << 2 << 0.0 << -6.0 << -6.0;
    QTest::newRow("pink, no frq") << "<HNg no=\"0\" opt=\"1\" type=\"1\">-20</HNg>" << true << 1
                                  << 0.0 << -20.0 << -20.0;
    // A reply with no text still sets the level, to 0, over the -30 the test writes first.
    QTest::newRow("text read always") << "<HNg no=\"0\" opt=\"0\"/>" << false << 0 << 0.0 << 0.0
                                      << 0.0;
    QTest::newRow("level between slider steps")
        << "<HNg no=\"0\" opt=\"1\" type=\"0\">-3.2</HNg>" << true << 0 << 0.0 << -3.2 << -3.2;
    QTest::newRow("level finer than the box: kept as it came")
        << "<HNg no=\"0\" opt=\"1\" type=\"0\">-12.34</HNg>" << true << 0 << 0.0 << -12.34
        << -12.3;
    // A nan text is refused, leaving that -30 in place.
    QTest::newRow("nan level unreadable") << "<HNg no=\"0\" opt=\"1\" type=\"0\">nan</HNg>" << true
                                          << 0 << 0.0 << -30.0 << -30.0;
    // Out-of-range values are held to the boxes' limits: 20000 Hz and -60 dB.
    QTest::newRow("huge values held to the boxes")
        << "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"99999999999\">-1e300</HNg>" << true << 2
        << 20000.0 << -60.0 << -60.0;
}

void TstInput::generatorReply()
{
    QFETCH(QString, xml);
    QFETCH(bool, on);
    QFETCH(int, type);
    QFETCH(double, freq);
    QFETCH(double, level);
    QFETCH(double, shownLevel);
    // -30 is written first so rows can tell a kept level from an overwritten one.
    rec(0).genLevel = -30;
    page()->applyGeneratorReply(0, element(xml));
    const InputChannel &c = rec(0);
    QCOMPARE(c.genOn, on);
    QCOMPARE(c.genType, type);
    QCOMPARE(c.genFreq, freq);
    QCOMPARE(c.genLevel, level);
    QCOMPARE(ui()->whiteBtn->isChecked(), on && type == 0);
    QCOMPARE(ui()->pinkBtn->isChecked(), on && type == 1);
    QCOMPARE(ui()->sineBtn->isChecked(), on && type == 2);
    QCOMPARE(ui()->frequencyDubSBox->isEnabled(), on && type == 2);
    QCOMPARE(ui()->frequencyDubSBox->value(), freq);
    QCOMPARE(ui()->ngLevelDubSBox->value(), shownLevel);
    // The slider follows the shown level rounded to a position; for -12.3 that is -24.6 + 120.5 =
    // 95.9, truncated to 95.
    QCOMPARE(ui()->ngLevelSlider->value(), int(std::trunc(shownLevel * 2 + 120.5)));
    QCOMPARE(sent->count(), 0);
    QVERIFY(page()->sendEnabled);
}

void TstInput::generatorReplyIgnored()
{
    // Channel 40 has no record and HChanl is not the generator tag, so neither call changes
    // channel 0.
    page()->applyGeneratorReply(40, element("<HNg no=\"40\" opt=\"1\">-5</HNg>"));
    page()->applyGeneratorReply(0, element("<HChanl no=\"0\" opt=\"1\">-5</HChanl>"));
    QCOMPARE(page()->channels.size(), 16);
    QVERIFY(!rec(0).genOn);
    QCOMPARE(rec(0).genLevel, 0.0);
    // A reply for another channel changes its record but not the shown controls.
    page()->applyGeneratorReply(3, element("<HNg no=\"3\" opt=\"1\" type=\"0\">-5</HNg>"));
    QVERIFY(rec(3).genOn);
    QVERIFY(!ui()->whiteBtn->isChecked());
    QCOMPARE(sent->count(), 0);
}

// --- through the link ----------------------------------------------------------------------

void TstInput::endToEndStripClicks()
{
    // selectChannel shows channel 1 without sending, so the link holds only the three click
    // commands, in order and each ending in a newline; the gain goes from 0 to 1.
    w->inputPage->selectChannel(1);
    QTest::mouseClick(ui()->muteBtn, Qt::LeftButton);
    QTest::mouseClick(ui()->upGainPushButton, Qt::LeftButton);
    QTest::mouseClick(ui()->sineBtn, Qt::LeftButton);
    QCOMPARE(rig->drainLink(), QByteArray("<HChanl no=\"1\" mu=\"1\">0</HChanl>\n"
                                          "<HChanl no=\"1\">1</HChanl>\n"
                                          "<HNg no=\"1\" opt=\"1\" type=\"2\" frq=\"0\">0</HNg>\n"));
}

void TstInput::endToEndReplies()
{
    emit ui()->chanComboBox->activated(2);
    // One write carries four replies back to back. Those for channel 2 are applied, and those for
    // channels 50 and 70 are dropped.
    QVERIFY(unit->send("<HChanl no=\"2\" mu=\"1\" invrt=\"1\"></HChanl>"
                       "<HNg no=\"2\" opt=\"1\" type=\"1\" frq=\"1000\">-10</HNg>"
                       "<HChanl no=\"50\" mu=\"1\">3</HChanl>"
                       "<HNg no=\"70\" opt=\"1\">-10</HNg>"));
    // QTRY_VERIFY keeps processing events until the reply arrives, since it comes through the
    // event loop rather than during send.
    QTRY_VERIFY(rec(2).genOn);
    QVERIFY(rec(2).mute);
    QVERIFY(rec(2).invert);
    QVERIFY(ui()->muteBtn->isChecked());
    QVERIFY(ui()->invrtBtn->isChecked());
    QVERIFY(ui()->pinkBtn->isChecked());
    QCOMPARE(rec(2).genFreq, 1000.0);
    QVERIFY(w->muteButtonMap.value(2)->isChecked());
    // Exactly one mute signal, from the channel 2 reply; the dropped reply for channel 50 adds
    // none.
    QCOMPARE(muteSignals->count(), 1);
    QCOMPARE(page()->channels.size(), 16);
    // Applying replies writes nothing back to the link.
    QCOMPARE(rig->drainLink(), QByteArray());
    QCOMPARE(sent->count(), 0);
}

void TstInput::endToEndLevelReply()
{
    QVERIFY(unit->send("<HLevCtrl no=\"5\">-7.5</HLevCtrl>"));
    // The HLevCtrl reply updates both the record and the main window's level box for channel 5
    // without sending.
    QTRY_COMPARE(rec(5).level, -7.5);
    QCOMPARE(w->levelSpinBoxMap.value(5)->value(), -7.5);
    QCOMPARE(rig->drainLink(), QByteArray());
    QVERIFY(page()->sendEnabled);
    // Put the fader back without sending.
    page()->sendEnabled = false;
    w->levelSpinBoxMap.value(5)->setValue(0.0);
    page()->sendEnabled = true;
}

void TstInput::endToEndOverviewOpensChannel()
{
    // Channel 10 gets a mute and a white generator, so the strip's state proves it was refreshed
    // from this record.
    rec(10).mute = true;
    rec(10).genOn = true;
    rec(10).genType = 0;
    QPushButton *open = w->overviewPage->findChild<QPushButton *>("input11Btn");
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(page()->currentChannel, 10);
    // Channel 10 is not among the combo's eight items, so the combo shows no selection.
    QCOMPARE(ui()->chanComboBox->currentIndex(), -1);
    QVERIFY(ui()->muteBtn->isChecked());
    QVERIFY(ui()->whiteBtn->isChecked());
    QVERIFY(ui()->inputBtn->isChecked());
    QCOMPARE(ui()->stackedWidget->currentIndex(), 0);
    // The overview click also switches the main stack to the input page and the page's own stack
    // to the strip.
    QCOMPARE(w->findChild<QStackedWidget *>("mainStackedWidget")->currentWidget(),
             static_cast<QWidget *>(page()));
    QCOMPARE(rig->drainLink(), QByteArray());
}

// Focus leaves the gain box whenever the operator opens a block page or clicks elsewhere: the
// box sends only a value the operator changed.
void TstInput::endToEndFocusLeavingTheGainBox()
{
    rec(0).gain = 12;
    page()->selectChannel(0);
    QPushButton *inputPageBtn = w->findChild<QPushButton *>("inputBtn");
    QTest::mouseClick(inputPageBtn, Qt::LeftButton);
    // Focus only takes effect in an active window, so the window is activated and awaited before
    // any focus is set.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QSpinBox *box = ui()->gainSpinBox;
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    // The strip is hidden behind the expander's page: focus moves on, nothing is sent.
    QTest::mouseClick(ui()->expanderBtn, Qt::LeftButton);
    QTRY_VERIFY(!box->hasFocus());
    QTest::mouseClick(ui()->inputBtn, Qt::LeftButton);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    ui()->ngLevelDubSBox->setFocus();
    QTRY_VERIFY(!box->hasFocus());
    // Nothing was typed, so both focus losses send nothing even though the gain is 12.
    QCOMPARE(rig->drainLink(), QByteArray());

    // A value typed and left by moving focus is sent once.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, "7");
    // The typed 7 is committed when focus moves to the level box. Regaining focus and leaving
    // again through the expander button does not send it a second time.
    ui()->ngLevelDubSBox->setFocus();
    QTRY_VERIFY(!box->hasFocus());
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::mouseClick(ui()->expanderBtn, Qt::LeftButton);
    QTRY_VERIFY(!box->hasFocus());
    QCOMPARE(rig->drainLink(), QByteArray("<HChanl no=\"0\">7</HChanl>\n"));
    QCOMPARE(rec(0).gain, 7);
    // Returning to the strip page leaves the input page shown for later tests.
    QTest::mouseClick(ui()->inputBtn, Qt::LeftButton);
}

// --- page ----------------------------------------------------------------------------------

void TstInput::imagesCompiledIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("up") << ":/images/aec/up.png" << QSize(50, 40);
    QTest::newRow("down") << ":/images/aec/down.png" << QSize(50, 40);
    QTest::newRow("clicked") << ":/images/input/button-clicked.png" << QSize(105, 40);
    QTest::newRow("unclicked") << ":/images/input/button-unclicked.png" << QSize(105, 40);
    QTest::newRow("combo") << ":/images/input/combo.png" << QSize(140, 38);
    QTest::newRow("box") << ":/images/input/box.png" << QSize(140, 34);
    QTest::newRow("groove") << ":/images/input/groove.png" << QSize(8, 250);
    QTest::newRow("frequency scale") << ":/images/input/freqscale.png" << QSize(50, 250);
    QTest::newRow("level scale") << ":/images/input/levelscale.png" << QSize(50, 250);
}

void TstInput::imagesCompiledIn()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // QImage stays null when the resource is missing or unreadable, and the path becomes the
    // failure message.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TstInput::resizeCentresStrip_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("x");
    // d: the stack's width beyond the strip frame's 620.
    QTest::newRow("wide") << 530 << 530 / 2 + 20;
    QTest::newRow("d 20") << 20 << 20 / 2 + 5;
    QTest::newRow("d 31") << 31 << 31 / 2 + 20;
    QTest::newRow("d 10") << 10 << 5;
    QTest::newRow("narrower than the strip") << -240 << 5;
}

void TstInput::resizeCentresStrip()
{
    QFETCH(int, d);
    QFETCH(int, x);
    // A standalone page, so its geometry does not depend on the main window.
    Input standalone;
    standalone.show();
    // The stack is the page less its margins of 5 and the side panel beside it.
    const int sideWidth = standalone.ui->sideFrame->width();
    // The 10 is two margins of 5. With the side panel's width added, the stack gets exactly 620 +
    // d, which the next check waits for.
    standalone.resize(620 + d + 10 + sideWidth, 480);
    // QTRY_COMPARE waits while the layout applies the resize through the event loop.
    QTRY_COMPARE(standalone.ui->stackedWidget->width(), 620 + d);
    QCOMPARE(standalone.ui->frame->width(), 620);
    QCOMPARE(standalone.ui->frame->x(), x);
    QCOMPARE(standalone.ui->frame->y(), 5);
}

void TstInput::retranslates()
{
    ChineseTranslation chinese;
    // The translated texts arrive through the event loop, hence QTRY_COMPARE. The window title
    // stays "Form", and removing the translation brings the English text back.
    QVERIFY(chinese.install());
    QTRY_COMPARE(ui()->muteBtn->text(), QString::fromUtf8("静音"));
    QCOMPARE(ui()->inputBtn->text(), QString::fromUtf8("输      入"));
    QCOMPARE(ui()->phpowBtn->text(), QString::fromUtf8("幻象供电"));
    QCOMPARE(ui()->chanLabel->text(), QString::fromUtf8("通道"));
    QCOMPARE(page()->windowTitle(), QString("Form"));
    chinese.remove();
    QTRY_COMPARE(ui()->muteBtn->text(), QString("MUTE"));
}

QTEST_MAIN(TstInput)
#include "tst_input.moc"
