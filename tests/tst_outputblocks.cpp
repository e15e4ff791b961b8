/*
 * Tests the output page's block editors: the 2-way crossover, the graphic equaliser, the delay and
 * the limiter. Each editor is a single widget bound to one output by its channel and a params
 * pointer into page->channels; the shown editor is bound to the current output when it is shown or
 * opened through the overview. The hplpFilter, delay and limiter editors live in the page's
 * stacked widget, while the graphic equaliser stays bound to output 1 and is never placed in the
 * stack. The slots check which editor is current, what it is bound to and what its controls show.
 * They also check how the overview's switch setters and the reply parsers change records, overview
 * indicators and the sent spy, first on a fixture page and then through the real main window
 * against the fake unit.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/output.h"
#include "dynamics/delaywidget.h"
#include "dynamics/limiter.h"
#include "eq/graphiceq.h"
#include "eq/hplpfilter.h"
#include "forms/mainwindowform.h"
#include "forms/outputform.h"
#include "overview/dspmoudle.h"
#include "support/activeguard.h"
#include "support/channelpage.h"
#include "support/connectedmainwindow.h"
#include "widgets/metergraph.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

// The output page's 2-way, delay and limiter pages and its graphic equaliser: which editor
// its buttons and the overview show, for which output, what the overview's switches send, how
// the unit's HHpf, HLpf, HGeq, HDly and HLmt replies land in the records, the shown editor and
// the overview; and the same through the real main window against the fake unit.

class TstOutputBlocks : public QObject, private ChannelPage<Output>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void editorsStartOnOutputOne();
    void pageButtonsShowTheirEditor();
    void channelChangeRebindsOnlyTheShownEditor();
    void openWhileShownRebindsWithoutSwitching();
    void overviewSwitches_data();
    void overviewSwitches();
    void replies_data();
    void replies();
    void meterReports_data();
    void meterReports();
    void replyReloadsTheShownEditorOnly();
    void twoWayPageFollowsTheShownOutput();
    void twoWaySwitch_data();
    void twoWaySwitch();
    void crossoverReplies_data();
    void crossoverReplies();
    void graphicEqReplies_data();
    void graphicEqReplies();
    void graphicEqStaysOnOutputOne();

    void endToEndOverviewSwitchSendsTheRecord_data();
    void endToEndOverviewSwitchSendsTheRecord();
    void endToEndRepliesSendNothing();
    void endToEndActiveGuardFromUnitLoad();
    void endToEndTwoWaySwitchAndReply();

private:
    // The editor, or the output page itself, that the stack currently shows.
    QWidget *shown() const { return page->ui->stackedWidget->currentWidget(); }
};

void TstOutputBlocks::init()
{
    setUp();
    page->resize(1280, 480);
}

void TstOutputBlocks::cleanup()
{
    tearDown();
}

void TstOutputBlocks::editorsStartOnOutputOne()
{
    QCOMPARE(page->delayWidget->channel, 100);
    // Binding is by address into the record map, so the editor reads the record itself and not a
    // copy made at construction.
    QCOMPARE(page->delayWidget->params, &page->channels[100].delay);
    QCOMPARE(page->limiter->channel, 100);
    QCOMPARE(page->limiter->params, &page->channels[100].limiter);
    QCOMPARE(page->delayWidget->parentWidget(), page->ui->stackedWidget);
    QCOMPARE(page->limiter->parentWidget(), page->ui->stackedWidget);
    // The 2-way editor comes first, then the equaliser, the delay and the limiter.
    QVERIFY(page->ui->stackedWidget->indexOf(page->delayWidget)
            < page->ui->stackedWidget->indexOf(page->limiter));
    // Index 0 is the output page itself, which puts the 2-way editor directly after it.
    QCOMPARE(page->ui->stackedWidget->indexOf(page->hplpFilter), 1);
    QCOMPARE(page->hplpFilter->channel, 100);
    QCOMPARE(page->hplpFilter->params, &page->channels[100].crossover);
    QVERIFY(button("twoWayBtn")->isEnabled());
    QVERIFY(button("graphicEQBtn")->isEnabled());
    // The graphic equaliser is in no stack and shown by nothing.
    QCOMPARE(page->graphicEQ->parentWidget(), nullptr);
    QCOMPARE(page->ui->stackedWidget->indexOf(page->graphicEQ), -1);
    QCOMPARE(page->graphicEQ->channel, 100);
    QCOMPARE(page->graphicEQ->params, &page->channels[100].geq);
    // Not being in the stack, the graphic equaliser is never made visible by the page buttons.
    QVERIFY(!page->graphicEQ->isVisible());
    QCOMPARE(shown(), page->ui->outputPage);
    QCOMPARE(sent->size(), 0);
}

void TstOutputBlocks::pageButtonsShowTheirEditor()
{
    // The record is changed before the limiter is shown, so the spin box can only show -33.3 if
    // showing reloads the editor from the record.
    page->channels[100].limiter.thrd = -33.3;
    QTest::mouseClick(button("limiterBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->limiter);
    QVERIFY(button("limiterBtn")->isChecked());
    QCOMPARE(control<QDoubleSpinBox>(page->limiter, "thrdDoubleSpinBox")->value(), -33.3);
    QTest::mouseClick(button("delayBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->delayWidget);
    // The page buttons form one exclusive group, so choosing delay unchecks limiter.
    QVERIFY(!button("limiterBtn")->isChecked());
    QTest::mouseClick(button("outputBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->ui->outputPage);
    QCOMPARE(sent->size(), 0);
}

void TstOutputBlocks::channelChangeRebindsOnlyTheShownEditor()
{
    // The page is shown and exposed before the key presses, so the selector receives them as an
    // operator's choice.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Output 3's record is set before it is chosen, so the slider's value shows whether the delay
    // editor reloaded for key 102.
    page->channels[102].delay.delayTime = 42;
    QTest::mouseClick(button("delayBtn"), Qt::LeftButton);
    QComboBox *combo = page->ui->chanComboBox;
    QTest::keyClick(combo, Qt::Key_Home);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(page->currentChannel, 102);
    QCOMPARE(page->delayWidget->channel, 102);
    QCOMPARE(page->delayWidget->params, &page->channels[102].delay);
    QCOMPARE(control<QSlider>(page->delayWidget, "delayTimeSlider")->value(), 42);
    // The limiter is hidden, so it stays bound to output 1 until its page is shown.
    QCOMPARE(page->limiter->channel, 100);
    // The title counts outputs from 1: key 102 is channel 3.
    QCOMPARE(control<QLabel>(page->delayWidget, "titleLabel")->text(),
             QString("DELAY OUTPUT CHANNEL 3"));
    // Shown now, the limiter follows the selected output.
    QTest::mouseClick(button("limiterBtn"), Qt::LeftButton);
    QCOMPARE(page->limiter->channel, 102);
    QCOMPARE(sent->size(), 0);
}

void TstOutputBlocks::openWhileShownRebindsWithoutSwitching()
{
    page->openLimiter(100);
    QCOMPARE(shown(), page->limiter);
    // Counts page switches to prove that a second open on the shown limiter only rebinds it.
    QSignalSpy switched(page->ui->stackedWidget, &QStackedWidget::currentChanged);
    page->openLimiter(106);
    QCOMPARE(switched.size(), 0);
    QCOMPARE(page->currentChannel, 106);
    QCOMPARE(page->limiter->channel, 106);
    // Key 106 shows as channel 7 in the limiter's title.
    QCOMPARE(control<QLabel>(page->limiter, "titlLabel")->text(),
             QString("LIMITER OUTPUT CHANNEL 7"));
    // An output without a record changes nothing.
    page->openDelay(130);
    QCOMPARE(shown(), page->limiter);
    // Opening another block does switch pages, and key 111 (output 12) leaves the selector without
    // an entry.
    page->openDelay(111);
    QCOMPARE(shown(), page->delayWidget);
    QCOMPARE(page->delayWidget->channel, 111);
    QCOMPARE(page->ui->chanComboBox->currentIndex(), -1);
    QCOMPARE(sent->size(), 0);
}

// The overview's switches: the record takes the switch and that record's command goes out.
void TstOutputBlocks::overviewSwitches_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("bytes");
    // Delay on goes out as bypass="0", so the record's bypass becomes the inverse of the switch;
    // the text is the record's delay time.
    QTest::newRow("delay on, output 1") << "delay" << 100 << true
                                        << QByteArray("<HDly no=\"100\" bypass=\"0\">0</HDly>\n");
    QTest::newRow("delay off, output 16") << "delay" << 115 << false
                                          << QByteArray("<HDly no=\"115\" bypass=\"1\">0</HDly>\n");
    // The limiter command sends the whole record: the default threshold of -20.0 goes out as -200,
    // and the release time as 1.
    QTest::newRow("limiter on, output 4")
        << "limiter" << 103 << true
        << QByteArray("<HLmt no=\"103\" opt=\"1\" thrd=\"-200\" rlstm=\"1\"></HLmt>\n");
    QTest::newRow("limiter off, output 1")
        << "limiter" << 100 << false
        << QByteArray("<HLmt no=\"100\" opt=\"0\" thrd=\"-200\" rlstm=\"1\"></HLmt>\n");
    // Key 130 has no record, so nothing is stored or sent.
    QTest::newRow("no record") << "limiter" << 130 << true << QByteArray();
}

void TstOutputBlocks::overviewSwitches()
{
    QFETCH(QString, block);
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(QByteArray, bytes);

    // The overview's indicator for this block and output; outputs count from 1, so the name uses
    // key minus 99.
    auto *indicator = overview->findChild<QPushButton *>(
        QStringLiteral("output%1%2ActiveBtn").arg(channel - 99).arg(block == "delay" ? "Delay" : "Lim"));
    // The indicator is null for key 130, which the empty-bytes row never dereferences.
    const bool lit = indicator && indicator->isChecked();
    // The gate of the page's own commands does not hold the public builders back.
    page->sendEnabled = false;
    if (block == "delay")
        page->setDelayActive(channel, on);
    else
        page->setLimiterActive(channel, on);
    // The gate is reopened before any check so later slots start with it open.
    page->sendEnabled = true;
    if (bytes.isEmpty()) {
        QCOMPARE(sent->size(), 0);
        QVERIFY(!page->channels.contains(channel));
        return;
    }
    QCOMPARE(sent->size(), 1);
    QCOMPARE(sent->first().first().toByteArray(), bytes);
    if (block == "delay")
        QCOMPARE(page->channels[channel].delay.bypass, !on);
    else
        QCOMPARE(page->channels[channel].limiter.opt, on ? 1 : 0);
    // The setters leave the overview's indicator alone; the overview button itself shows the
    // switch.
    QCOMPARE(indicator->isChecked(), lit);
}

// Parameter reports: what lands in the record and on the overview; nothing is sent.
void TstOutputBlocks::replies_data()
{
    // Each row gives a reply and the record of output 2 (key 101) afterwards. The defaults
    // untouched by a row are opt 0, thrd -20.0, rlstm 1, bypass true and delayTime 0, plus whether
    // the LIM and DELAY indicators of output 2 are lit.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("opt");
    QTest::addColumn<double>("thrd");
    QTest::addColumn<int>("rlstm");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<int>("delayTime");
    QTest::addColumn<bool>("limLit");
    QTest::addColumn<bool>("delayLit");

    // The threshold arrives in tenths of a dB: -355 is stored as -35.5, and a non-zero opt lights
    // the LIM indicator.
    QTest::newRow("HLmt whole") << "<HLmt no=\"101\" opt=\"1\" thrd=\"-355\" rlstm=\"200\"></HLmt>"
                                << 101 << 1 << -35.5 << 200 << true << 0 << true << false;
    QTest::newRow("HLmt without opt keeps it and sets the indicator from the record")
        << "<HLmt no=\"101\" thrd=\"-400\"></HLmt>" << 101 << 0 << -40.0 << 1 << true << 0
        << false << false;
    // -9999 tenths is held to -60.0 and a release time of 20000 to 10000.
    QTest::newRow("HLmt below the range is held to it")
        << "<HLmt no=\"101\" thrd=\"-9999\" rlstm=\"20000\"></HLmt>" << 101 << 0 << -60.0 << 10000
        << true << 0 << false << false;
    // An unreadable threshold keeps -20.0, while opt="2" is still taken and, being non-zero,
    // lights LIM.
    QTest::newRow("HLmt nan threshold is unreadable")
        << "<HLmt no=\"101\" opt=\"2\" thrd=\"nan\"></HLmt>" << 101 << 2 << -20.0 << 1 << true << 0
        << true << false;
    // -234.5 tenths is kept as -23.45 in the record without rounding.
    QTest::newRow("HLmt finer than the box is kept")
        << "<HLmt no=\"101\" thrd=\"-234.5\"></HLmt>" << 101 << 0 << -23.45 << 1 << true << 0
        << false << false;
    QTest::newRow("HDly on at 250 ms") << "<HDly no=\"101\" bypass=\"0\">250</HDly>" << 101 << 0
                                       << -20.0 << 1 << false << 250 << false << true;
    // A delay reply without bypass counts as active, so DELAY lights.
    QTest::newRow("HDly without bypass counts as on")
        << "<HDly no=\"101\">12</HDly>" << 101 << 0 << -20.0 << 1 << false << 12 << false << true;
    QTest::newRow("HDly without text is 0 ms") << "<HDly no=\"101\" bypass=\"1\"></HDly>" << 101
                                               << 0 << -20.0 << 1 << true << 0 << false << false;
    // 600 ms is held to 500.
    QTest::newRow("HDly beyond 500 ms is held to it")
        << "<HDly no=\"101\" bypass=\"0\">600</HDly>" << 101 << 0 << -20.0 << 1 << false << 500
        << false << true;
    // Channel -1 marks this row as the limiter parser being handed an HDly reply, which must leave
    // output 2 at its defaults.
    QTest::newRow("another tag changes nothing") << "<HDly no=\"101\" bypass=\"0\">250</HDly>"
                                                 << -1 << 0 << -20.0 << 1 << true << 0 << false
                                                 << false;
}

void TstOutputBlocks::replies()
{
    QFETCH(QString, reply);
    QFETCH(int, channel);
    QFETCH(int, opt);
    QFETCH(double, thrd);
    QFETCH(int, rlstm);
    QFETCH(bool, bypass);
    QFETCH(int, delayTime);
    QFETCH(bool, limLit);
    QFETCH(bool, delayLit);

    const QDomElement e = element(reply);
    if (channel < 0) {
        // The limiter's parser is handed a delay reply: it does nothing.
        page->applyLimiterReply(101, e);
        channel = 101;
    } else if (e.tagName() == "HLmt") {
        page->applyLimiterReply(channel, e);
    } else {
        page->applyDelayReply(channel, e);
    }
    const OutputChannel &c = page->channels[channel];
    QCOMPARE(c.limiter.opt, opt);
    QCOMPARE(c.limiter.thrd, thrd);
    QCOMPARE(c.limiter.rlstm, rlstm);
    QCOMPARE(c.delay.bypass, bypass);
    QCOMPARE(c.delay.delayTime, delayTime);
    // Output 2's overview buttons carry the number 2 for key 101.
    QCOMPARE(overview->findChild<QPushButton *>("output2LimActiveBtn")->isChecked(), limLit);
    QCOMPARE(overview->findChild<QPushButton *>("output2DelayActiveBtn")->isChecked(), delayLit);
    // The other outputs are untouched, no key was added, nothing went out.
    QCOMPARE(page->channels[100].limiter.thrd, -20.0);
    QCOMPARE(page->channels.size(), 16);
    // Keys 130 and 99 have no records, and neither parser creates one.
    page->applyLimiterReply(130, element("<HLmt no=\"130\" opt=\"1\"></HLmt>"));
    page->applyDelayReply(99, element("<HDly no=\"99\">3</HDly>"));
    QCOMPARE(page->channels.size(), 16);
    QCOMPARE(sent->size(), 0);
}

// Meter reports: the bar and meter of the shown output only; the record stays.
void TstOutputBlocks::meterReports_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("meter");
    QTest::newRow("-120 and a level") << "<HLmt no=\"100\" gr=\"-120\" rms=\"-12\"></HLmt>" << -120
                                      << -12;
    // gr is held between -300 and 0 for the bar; without rms the meter keeps the -100 it starts
    // with here.
    QTest::newRow("-450 is held to -300") << "<HLmt no=\"100\" gr=\"-450\"></HLmt>" << -300 << -100;
    QTest::newRow("12 is held to 0") << "<HLmt no=\"100\" gr=\"12\"></HLmt>" << 0 << -100;
    // Values beyond the int range do not wrap: rms 99999999999 reads as the largest int.
    QTest::newRow("huge") << "<HLmt no=\"100\" gr=\"-99999999999999\" rms=\"99999999999\"></HLmt>"
                          << -300 << std::numeric_limits<int>::max();
    // A reply carrying gr is taken as a meter report only: its opt and thrd leave the record
    // untouched, as the loop in meterReports confirms.
    QTest::newRow("with opt: only the meter part")
        << "<HLmt no=\"100\" gr=\"-30\" opt=\"1\" thrd=\"-100\"></HLmt>" << -30 << -100;
    // The shown limiter is bound to output 1, so a meter report for key 101 leaves the bar at -90
    // and the meter at -100.
    QTest::newRow("another output: kept for it, not shown")
        << "<HLmt no=\"101\" gr=\"-200\" rms=\"3\"></HLmt>" << -90 << -100;
}

void TstOutputBlocks::meterReports()
{
    QFETCH(QString, reply);
    QFETCH(int, bar);
    QFETCH(int, meter);
    const QDomElement e = element(reply);
    // The output key comes from the reply's own no attribute.
    page->applyLimiterReply(e.attribute("no").toInt(), e);
    QCOMPARE(control<QProgressBar>(page->limiter, "grProgressBar")->value(), bar);
    QCOMPARE(control<MeterGraph>(page->limiter, "meterWidget")->level, meter);
    // Meter reports change neither output's record, and LIM stays out.
    for (int ch : {100, 101}) {
        QCOMPARE(page->channels[ch].limiter.opt, 0);
        QCOMPARE(page->channels[ch].limiter.thrd, -20.0);
    }
    QVERIFY(!overview->findChild<QPushButton *>("output1LimActiveBtn")->isChecked());
    QCOMPARE(sent->size(), 0);
}

void TstOutputBlocks::replyReloadsTheShownEditorOnly()
{
    // Shows the delay editor bound to key 102.
    page->openDelay(102);
    auto *slider = control<QSlider>(page->delayWidget, "delayTimeSlider");
    // A reply for the shown output reloads its slider and active button.
    page->applyDelayReply(102, element("<HDly no=\"102\" bypass=\"0\">321</HDly>"));
    QCOMPARE(slider->value(), 321);
    QVERIFY(control<QPushButton>(page->delayWidget, "activeBtn")->isChecked());
    // Another output's reply changes its record only.
    page->applyDelayReply(103, element("<HDly no=\"103\" bypass=\"0\">7</HDly>"));
    QCOMPARE(slider->value(), 321);
    QCOMPARE(page->channels[103].delay.delayTime, 7);
    // The limiter, bound to output 1 behind its hidden page, is not reloaded for output 3.
    page->applyLimiterReply(102, element("<HLmt no=\"102\" thrd=\"-100\"></HLmt>"));
    QCOMPARE(page->limiter->channel, 100);
    QCOMPARE(control<QDoubleSpinBox>(page->limiter, "thrdDoubleSpinBox")->value(), -20.0);
    // -100 tenths reached the record as -10.0 while the hidden limiter kept showing -20.
    QCOMPARE(page->channels[102].limiter.thrd, -10.0);
    // A switch from the overview reloads the shown editor.
    page->setDelayActive(102, false);
    QVERIFY(!control<QPushButton>(page->delayWidget, "activeBtn")->isChecked());
    QCOMPARE(sent->size(), 1);
}

void TstOutputBlocks::twoWayPageFollowsTheShownOutput()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Output 3's record is set before it is chosen, so the spin box shows whether the 2-way editor
    // rebinds to it.
    page->channels[102].crossover.hp.frequency = 315;
    QTest::mouseClick(button("twoWayBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->hplpFilter);
    QComboBox *combo = page->ui->chanComboBox;
    QTest::keyClick(combo, Qt::Key_Home);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(page->hplpFilter->channel, 102);
    QCOMPARE(page->hplpFilter->params, &page->channels[102].crossover);
    QCOMPARE(control<QDoubleSpinBox>(page->hplpFilter, "hpFrequencyDoubleSpinBox")->value(), 315.0);
    QCOMPARE(control<QLabel>(page->hplpFilter, "titleLabel")->text(),
             QString("2-WAY CROSSOVER OUTPUT CHANNEL 3"));
    // The overview opens another output on the shown page without switching pages.
    QSignalSpy switched(page->ui->stackedWidget, &QStackedWidget::currentChanged);
    page->openTwoWay(109);
    QCOMPARE(switched.size(), 0);
    QCOMPARE(page->hplpFilter->channel, 109);
    // Key 130 has no record, so the editor stays on key 109.
    page->openTwoWay(130);
    QCOMPARE(page->hplpFilter->channel, 109);
    // Opening the 2-way editor while the output page is shown switches pages and checks twoWayBtn.
    QTest::mouseClick(button("outputBtn"), Qt::LeftButton);
    page->openTwoWay(100);
    QCOMPARE(shown(), page->hplpFilter);
    QVERIFY(button("twoWayBtn")->isChecked());
    QCOMPARE(page->hplpFilter->channel, 100);
    QCOMPARE(sent->size(), 0);
}

// The overview's 2-WAY switch: both sections take it, then HHpf and HLpf of that output.
void TstOutputBlocks::twoWaySwitch_data()
{
    // Each row gives an output key, the switch, the HHpf and HLpf expected in that order, and
    // whether the shown editor's hpActiveBtn must follow.
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<bool>("reloads");
    // Both commands carry the switch as opt together with the record's defaults: type 0, rate 3
    // and 200 or 2000 as text.
    QTest::newRow("on, output 4 while output 1 is shown")
        << 103 << true
        << QStringList{"<HHpf no=\"103\" opt=\"1\" type=\"0\" rate=\"3\">200</HHpf>\n",
                       "<HLpf no=\"103\" opt=\"1\" type=\"0\" rate=\"3\">2000</HLpf>\n"}
        << false;
    QTest::newRow("on, the shown output 1")
        << 100 << true
        << QStringList{"<HHpf no=\"100\" opt=\"1\" type=\"0\" rate=\"3\">200</HHpf>\n",
                       "<HLpf no=\"100\" opt=\"1\" type=\"0\" rate=\"3\">2000</HLpf>\n"}
        << true;
    // Output 16's sections are preset on in twoWaySwitch so that turning them off is a real
    // change.
    QTest::newRow("off, output 16")
        << 115 << false
        << QStringList{"<HHpf no=\"115\" opt=\"0\" type=\"0\" rate=\"3\">200</HHpf>\n",
                       "<HLpf no=\"115\" opt=\"0\" type=\"0\" rate=\"3\">2000</HLpf>\n"}
        << false;
    QTest::newRow("no record") << 130 << true << QStringList{} << false;
}

void TstOutputBlocks::twoWaySwitch()
{
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(QStringList, bytes);
    QFETCH(bool, reloads);
    // Binds the 2-way editor to output 1, so only the row for key 100 reloads it.
    page->openTwoWay(100);
    if (channel == 115)
        page->channels[115].crossover.hp.opt = page->channels[115].crossover.lp.opt = 1;
    auto *hpActive = control<QPushButton>(page->hplpFilter, "hpActiveBtn");
    auto *indicator = overview->findChild<QPushButton *>(
        QStringLiteral("output%1TwowayActiveBtn").arg(channel - 99));
    // With the gate closed, both commands must still be sent.
    page->sendEnabled = false;
    page->setTwoWayActive(channel, on);
    page->sendEnabled = true;
    // The two commands are compared as texts, in the order they were sent.
    QCOMPARE(spiedTexts(*sent), bytes);
    if (bytes.isEmpty())
        return;
    QCOMPARE(page->channels[channel].crossover.hp.opt, on ? 1 : 0);
    QCOMPARE(page->channels[channel].crossover.lp.opt, on ? 1 : 0);
    // The editor follows only when the switched output is the one it shows.
    QCOMPARE(hpActive->isChecked(), reloads && on);
    // The overview's own button already shows the switch.
    QVERIFY(!indicator->isChecked());
}

// HHpf and HLpf reports for output 2, in order: what the sections hold and whether the
// overview's 2-WAY indicator of output 2 is lit afterwards.
void TstOutputBlocks::crossoverReplies_data()
{
    // The expected sections of output 2 (key 101) and whether output 2's 2-WAY indicator is lit;
    // the indicator is lit while either section's opt is on.
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("hpOpt");
    QTest::addColumn<int>("lpOpt");
    QTest::addColumn<double>("hpFrequency");
    QTest::addColumn<int>("lpType");
    QTest::addColumn<bool>("lit");

    QTest::newRow("low-pass on lights it although the high-pass is off")
        << QStringList{"<HLpf no=\"101\" opt=\"1\">2000</HLpf>"} << 0 << 1 << 200.0 << 0 << true;
    QTest::newRow("low-pass off again: off, the high-pass being off")
        << QStringList{"<HLpf no=\"101\" opt=\"1\">2000</HLpf>",
                       "<HLpf no=\"101\" opt=\"0\">2000</HLpf>"}
        << 0 << 0 << 200.0 << 0 << false;
    QTest::newRow("low-pass off while the high-pass is on: stays lit")
        << QStringList{"<HHpf no=\"101\" opt=\"1\">150</HHpf>",
                       "<HLpf no=\"101\" opt=\"1\">2000</HLpf>",
                       "<HLpf no=\"101\" opt=\"0\">2000</HLpf>"}
        << 1 << 0 << 150.0 << 0 << true;
    // A high-pass report with no text reads as 0 Hz, which is held to 20.
    QTest::newRow("a high-pass report without text: 0 Hz, held to 20")
        << QStringList{"<HHpf no=\"101\" opt=\"1\" type=\"1\" rate=\"2\"></HHpf>"} << 1 << 0
        << 20.0 << 0 << true;
    // Type is taken from the report, while opt, being absent, stays off and leaves the indicator
    // out.
    QTest::newRow("type and rate only where present")
        << QStringList{"<HLpf no=\"101\" type=\"2\" rate=\"3\">2500</HLpf>"} << 0 << 0 << 200.0
        << 2 << false;
    // The "wrong " prefix hands the report to the other section's parser, which ignores a tag that
    // is not its own.
    QTest::newRow("a report handed to the other section's parser changes nothing")
        << QStringList{"wrong <HLpf no=\"101\" opt=\"1\">900</HLpf>"} << 0 << 0 << 200.0 << 0
        << false;
    QTest::newRow("no record: nothing") << QStringList{"<HHpf no=\"130\" opt=\"1\">150</HHpf>"}
                                        << 0 << 0 << 200.0 << 0 << false;
}

void TstOutputBlocks::crossoverReplies()
{
    QFETCH(QStringList, replies);
    QFETCH(int, hpOpt);
    QFETCH(int, lpOpt);
    QFETCH(double, hpFrequency);
    QFETCH(int, lpType);
    QFETCH(bool, lit);
    for (QString r : replies) {
        const bool wrong = r.startsWith("wrong ");
        // The marker is stripped before parsing, so only the routing below depends on it.
        r.remove("wrong ");
        const QDomElement e = element(r);
        const int no = e.attribute("no").toInt();
        // HHpf goes to the high-pass parser and HLpf to the low-pass one, and the prefix reverses
        // this.
        if ((e.tagName() == "HHpf") != wrong)
            page->applyHpfReply(no, e);
        else
            page->applyLpfReply(no, e);
    }
    const CrossoverParams &c = page->channels[101].crossover;
    QCOMPARE(c.hp.opt, hpOpt);
    QCOMPARE(c.lp.opt, lpOpt);
    QCOMPARE(c.hp.frequency, hpFrequency);
    QCOMPARE(c.lp.type, lpType);
    QCOMPARE(overview->findChild<QPushButton *>("output2TwowayActiveBtn")->isChecked(), lit);
    QCOMPARE(page->channels.size(), 16);
    QCOMPARE(sent->size(), 0);
}

void TstOutputBlocks::graphicEqReplies_data()
{
    // The ten band gains of output 2 (key 101) after the reply, its bypass, and whether output 2's
    // EQ indicator is lit.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<int>>("gains");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<bool>("lit");
    // Band numbers run from 0 to 9; band 12 is dropped while band 2 is applied.
    QTest::newRow("band 12 is ignored, the others applied")
        << "<HGeq no=\"101\" bypass=\"0\"><Band no=\"12\">5</Band><Band no=\"2\">-4</Band></HGeq>"
        << QList<int>{0, 0, -4, 0, 0, 0, 0, 0, 0, 0} << false << true;
    // A band value of 30 is held to 18, and bypass on puts the EQ indicator out.
    QTest::newRow("off: the EQ indicator goes out")
        << "<HGeq no=\"101\" bypass=\"1\"><Band no=\"9\">30</Band></HGeq>"
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 18} << true << false;
    QTest::newRow("no bypass: on") << "<HGeq no=\"101\"></HGeq>"
                                   << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << false << true;
}

void TstOutputBlocks::graphicEqReplies()
{
    QFETCH(QString, reply);
    QFETCH(QList<int>, gains);
    QFETCH(bool, bypass);
    QFETCH(bool, lit);
    page->applyGeqReply(101, element(reply));
    const GeqParams &g = page->channels[101].geq;
    QCOMPARE(g.bypass, bypass);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(g.gain[i], gains[i]);
    QCOMPARE(overview->findChild<QPushButton *>("output2GeqActiveBtn")->isChecked(), lit);
    // Another tag, another output without a record: nothing.
    page->applyGeqReply(101, element("<HPeq no=\"101\" opt=\"1\"></HPeq>"));
    page->applyGeqReply(120, element("<HGeq no=\"120\"></HGeq>"));
    QCOMPARE(page->channels[101].geq.bypass, bypass);
    QCOMPARE(page->channels.size(), 16);
    QCOMPARE(sent->size(), 0);
}

// Bound to output 1 for the page's life: its replies reload it while output 1 is shown; a
// switch on it lights output 1's EQ indicator.
void TstOutputBlocks::graphicEqStaysOnOutputOne()
{
    // The slider for band 4.
    auto *slider = page->graphicEQ->bandSliders.value(4);
    page->applyGeqReply(100, element("<HGeq no=\"100\" bypass=\"0\"><Band no=\"4\">7</Band></HGeq>"));
    QCOMPARE(slider->value(), 7);
    QVERIFY(control<QPushButton>(page->graphicEQ, "activeBtn")->isChecked());
    // Makes key 102 current; the equaliser still stays on output 1, and a reply for 102 reaches
    // only its record.
    page->openLimiter(102);
    page->applyGeqReply(102, element("<HGeq no=\"102\" bypass=\"0\"><Band no=\"4\">-9</Band></HGeq>"));
    QCOMPARE(page->graphicEQ->channel, 100);
    QCOMPARE(slider->value(), 7);
    QCOMPARE(page->channels[102].geq.gain[4], -9);
    QCOMPARE(sent->size(), 0);
    // Its own edits reach the page's signal and the EQ indicator.
    auto *indicator = overview->findChild<QPushButton *>("output1GeqActiveBtn");
    // Lit by the earlier bypass="0" reply for output 1.
    QVERIFY(indicator->isChecked());
    // The equaliser's own active button sends an HGeq with bypass on for output 1 and puts its
    // indicator out.
    control<QPushButton>(page->graphicEQ, "activeBtn")->click();
    QVERIFY(!indicator->isChecked());
    QCOMPARE(sent->size(), 1);
    QVERIFY(sent->first().first().toByteArray().startsWith("<HGeq no=\"100\" bypass=\"1\">"));
}

// --- through the main window and the fake unit ---------------------------------------------

void TstOutputBlocks::endToEndOverviewSwitchSendsTheRecord_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("bytes");
    // The unit first reports a threshold and release time, with opt absent and so still off; the
    // LIM click then sends opt on together with those reported values.
    QTest::newRow("LIM of output 3")
        << "<HLmt no=\"102\" thrd=\"-355\" rlstm=\"250\"></HLmt>" << "output3LimActiveBtn"
        << QByteArray("<HLmt no=\"102\" opt=\"1\" thrd=\"-355\" rlstm=\"250\"></HLmt>\n");
    // The reported 125 ms travels back with bypass turned off.
    QTest::newRow("DELAY of output 12")
        << "<HDly no=\"111\" bypass=\"1\">125</HDly>" << "output12DelayActiveBtn"
        << QByteArray("<HDly no=\"111\" bypass=\"0\">125</HDly>\n");
}

void TstOutputBlocks::endToEndOverviewSwitchSendsTheRecord()
{
    QFETCH(QString, setup);
    QFETCH(QString, button);
    QFETCH(QByteArray, bytes);

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    // The unit first reports the block's settings; they travel back in the switch's command.
    QVERIFY(rig.unit()->send(setup.toUtf8()));
    auto *indicator = w->overviewPage->findChild<QPushButton *>(button);
    // Waits for a field only the setup reply sets, so the click comes after the reply is parsed.
    QTRY_VERIFY(setup.contains("HLmt") ? w->outputPage->channels[102].limiter.rlstm == 250
                                       : w->outputPage->channels[111].delay.delayTime == 125);
    // Parsing the reply sent nothing.
    QCOMPARE(rig.drainLink(), QByteArray());
    QTest::mouseClick(indicator, Qt::LeftButton);
    QVERIFY(indicator->isChecked());
    QCOMPARE(rig.drainLink(), bytes);
}

void TstOutputBlocks::endToEndRepliesSendNothing()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    // The overview's LIM button of output 4 opens the output page on the limiter bound to key 103.
    w->overviewPage->findChild<QPushButton *>("output4LimBtn")->click();
    QCOMPARE(w->ui->mainStackedWidget->currentWidget(), w->outputPage);
    Limiter *limiter = w->outputPage->limiter;
    QCOMPARE(w->outputPage->ui->stackedWidget->currentWidget(), limiter);
    QCOMPARE(limiter->channel, 103);
    auto *bar = control<QProgressBar>(limiter, "grProgressBar");

    // The shown output's meter report moves its bar.
    QVERIFY(rig.unit()->send("<HLmt no=\"103\" gr=\"-150\" rms=\"-20\"></HLmt>"));
    QTRY_COMPARE(bar->value(), -150);
    // Another output's meter report moves nothing; its parameter report changes its record only.
    QVERIFY(rig.unit()->send("<HLmt no=\"104\" gr=\"-250\"></HLmt>"
                             "<HLmt no=\"104\" opt=\"1\" thrd=\"-123\" rlstm=\"77\"></HLmt>"));
    QTRY_COMPARE(w->outputPage->channels[104].limiter.rlstm, 77);
    QCOMPARE(bar->value(), -150);
    // -123 tenths is stored as -12.3 for key 104, while key 103 and the shown spin box stay at
    // -20.
    QCOMPARE(w->outputPage->channels[104].limiter.thrd, -12.3);
    QCOMPARE(w->outputPage->channels[103].limiter.thrd, -20.0);
    QCOMPARE(control<QDoubleSpinBox>(limiter, "thrdDoubleSpinBox")->value(), -20.0);
    // The parameter report lights the overview's LIM indicator of its output.
    QVERIFY(w->overviewPage->findChild<QPushButton *>("output5LimActiveBtn")->isChecked());
    QVERIFY(!w->overviewPage->findChild<QPushButton *>("output4LimActiveBtn")->isChecked());
    // The shown output's parameter report reloads the editor.
    QVERIFY(rig.unit()->send("<HLmt no=\"103\" opt=\"1\" thrd=\"-444\" rlstm=\"900\"></HLmt>"
                             "<HDly no=\"103\" bypass=\"0\">40</HDly>"));
    // The release time and the delay each arrive in their own reply, so each is waited for.
    QTRY_COMPARE(control<QSpinBox>(limiter, "rlstmSpinBox")->value(), 900);
    QTRY_COMPARE(w->outputPage->channels[103].delay.delayTime, 40);
    // The threshold slider holds the reported tenths: -444.
    QCOMPARE(control<QSlider>(limiter, "thrdSlider")->value(), -444);
    QVERIFY(control<QPushButton>(limiter, "activePushBtn")->isChecked());
    QVERIFY(w->overviewPage->findChild<QPushButton *>("output4LimActiveBtn")->isChecked());
    QVERIFY(w->overviewPage->findChild<QPushButton *>("output4DelayActiveBtn")->isChecked());
    QCOMPARE(rig.drainLink(), QByteArray());
}

void TstOutputBlocks::endToEndActiveGuardFromUnitLoad()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    // Opens the output page, then its limiter page, bound to output 1.
    w->ui->outputBtn->click();
    QTest::mouseClick(w->outputPage->findChild<QPushButton *>("limiterBtn"), Qt::LeftButton);
    Limiter *limiter = w->outputPage->limiter;
    auto *active = control<QPushButton>(limiter, "activePushBtn");
    auto *indicator = w->overviewPage->findChild<QPushButton *>("output1LimActiveBtn");
    QSignalSpy reported(limiter, &Limiter::setActive);

    // The lambda reads output 1's limiter opt anew on each call; the string is the limiter command
    // expected when the limiter is switched on with default settings.
    verifyActiveGuard(rig, active, indicator, reported,
                      [w] { return w->outputPage->channels[100].limiter.opt; },
                      "<HLmt no=\"100\" opt=\"1\" thrd=\"-200\" rlstm=\"1\"></HLmt>\n");
}

// The overview's 2-WAY switch of output 2 sends output 2's two sections; its open shows the
// editor for output 2, which the unit's reports then update without anything going back.
void TstOutputBlocks::endToEndTwoWaySwitchAndReply()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    auto *indicator = w->overviewPage->findChild<QPushButton *>("output2TwowayActiveBtn");
    // The overview switch sends both sections of key 101 with their defaults and opt on.
    QTest::mouseClick(indicator, Qt::LeftButton);
    QVERIFY(indicator->isChecked());
    QCOMPARE(rig.drainLink(),
             QByteArray("<HHpf no=\"101\" opt=\"1\" type=\"0\" rate=\"3\">200</HHpf>\n"
                        "<HLpf no=\"101\" opt=\"1\" type=\"0\" rate=\"3\">2000</HLpf>\n"));

    // The overview's 2-WAY open shows the editor bound to key 101, whose low-pass active button
    // shows the switch made just before.
    w->overviewPage->findChild<QPushButton *>("output2TwowayBtn")->click();
    QCOMPARE(w->ui->mainStackedWidget->currentWidget(), w->outputPage);
    HPLPFilter *editor = w->outputPage->hplpFilter;
    QCOMPARE(w->outputPage->ui->stackedWidget->currentWidget(), editor);
    QCOMPARE(editor->channel, 101);
    QVERIFY(control<QPushButton>(editor, "lpActiveBtn")->isChecked());

    // Both sections are reported off, so output 2's indicator goes out while the editor reloads.
    QVERIFY(rig.unit()->send("<HLpf no=\"101\" opt=\"0\" type=\"2\" rate=\"3\">1500</HLpf>"
                             "<HHpf no=\"101\" opt=\"0\">63</HHpf>"));
    auto *lpBox = control<QDoubleSpinBox>(editor, "lpFrequencyDoubleSpinBox");
    QTRY_COMPARE(control<QDoubleSpinBox>(editor, "hpFrequencyDoubleSpinBox")->value(), 63.0);
    QCOMPARE(lpBox->value(), 1500.0);
    // A reported rate of 3 shows as 48dB/oct on the low-pass slope box.
    QCOMPARE(control<QComboBox>(editor, "lpSlopeComboBox")->currentText(), QString("48dB/oct"));
    QCOMPARE(control<QComboBox>(editor, "lpTypeComboBox")->currentIndex(), 2);
    QVERIFY(!control<QPushButton>(editor, "lpActiveBtn")->isChecked());
    QVERIFY(!indicator->isChecked());
    // Another output's report changes its record only.
    QVERIFY(rig.unit()->send("<HHpf no=\"102\" opt=\"1\">90</HHpf>"));
    QTRY_COMPARE(w->outputPage->channels[102].crossover.hp.frequency, 90.0);
    QCOMPARE(control<QDoubleSpinBox>(editor, "hpFrequencyDoubleSpinBox")->value(), 63.0);
    QVERIFY(w->overviewPage->findChild<QPushButton *>("output3TwowayActiveBtn")->isChecked());
    QCOMPARE(rig.drainLink(), QByteArray());

    // The operator's slope change on the shown editor sends exactly one command.
    control<QComboBox>(editor, "lpSlopeComboBox")->setCurrentIndex(0);
    QCOMPARE(rig.drainLink(),
             QByteArray("<HLpf no=\"101\" opt=\"0\" type=\"2\" rate=\"0\">1500</HLpf>\n"));
}

QTEST_MAIN(TstOutputBlocks)
#include "tst_outputblocks.moc"
