/*
 * These tests drive an Input page built by the ChannelPage<Input> fixture. The fixture supplies
 * `page`, the overview, a spy `sent` on outgoing commands, and `element()` for parsing reply text.
 * Most tests call the page's switch and apply methods directly, then check the records in
 * `page->channels`, the editors' widgets (found by object name), the overview's EQ indicators and
 * the spy. The last test builds a ConnectedMainWindow and lets the fake unit send the replies over
 * the link.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "eq/graphiceq.h"
#include "eq/passfilters.h"
#include "forms/inputform.h"
#include "overview/dspmoudle.h"
#include "support/channelpage.h"
#include "support/connectedmainwindow.h"

#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

// The input page's graphic equaliser and high-pass and low-pass filters, which no control
// shows: bound to input 1 for the page's life, switched by the page's block operations, and
// filled by the unit's HGeq, HHpf and HLpf replies without anything going back; alone and
// through the real main window against the fake unit.

class TstInputFilters : public QObject, private ChannelPage<Input>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void editorsStartOnInputOneInNoStack();
    void filterSwitches_data();
    void filterSwitches();
    void replies_data();
    void replies();
    void replyForTheShownInputReloads();
    void graphicEqReportsToTheEqIndicator();
    void endToEndRepliesSendNothing();

private:
};

// setUp runs before every test, so each test starts from a fresh page whose spy has recorded
// nothing.
void TstInputFilters::init()
{
    setUp();
}

void TstInputFilters::cleanup()
{
    tearDown();
}

void TstInputFilters::editorsStartOnInputOneInNoStack()
{
    // The three records have different types, so each one is held as void * and compared by
    // address only.
    const QList<QPair<BlockEditor *, void *>> editors = {
        {page->graphicEQ, &page->channels[0].geq},
        {page->lpFilter, &page->channels[0].lpf},
        {page->hpFilter, &page->channels[0].hpf}};
    for (const auto &e : editors) {
        QCOMPARE(e.first->channel, 0);
        QCOMPARE(e.first->parentWidget(), nullptr);
        QCOMPARE(page->ui->stackedWidget->indexOf(e.first), -1);
        QVERIFY(!e.first->isVisible());
    }
    // Address equality shows that each editor works on input 1's own record in `page->channels`.
    QCOMPARE(static_cast<void *>(page->graphicEQ->params), editors[0].second);
    QCOMPARE(static_cast<void *>(page->lpFilter->params), editors[1].second);
    QCOMPARE(static_cast<void *>(page->hpFilter->params), editors[2].second);
    // Loaded from input 1's records.
    QCOMPARE(page->lpFilter->findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox")->value(),
             16000.0);
    QCOMPARE(page->hpFilter->findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox")->value(), 80.0);
    // Binding and loading the editors sent no command.
    QCOMPARE(sent->size(), 0);
    // The open requests change nothing.
    page->openLpFilter(3);
    page->openHpFilter(3);
    QCOMPARE(page->currentChannel, 0);
    QCOMPARE(page->ui->stackedWidget->currentIndex(), 0);
}

// The block switches for an input's filters: the record takes the switch and that record's
// command goes out whatever the page's gate holds.
void TstInputFilters::filterSwitches_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("high-pass on, input 7")
        << "hp" << 6 << true << QByteArray("<HHpf no=\"6\" bypass=\"0\">80</HHpf>\n");
    QTest::newRow("low-pass on, input 1")
        << "lp" << 0 << true << QByteArray("<HLpf no=\"0\" bypass=\"0\">16000</HLpf>\n");
    QTest::newRow("low-pass off, input 16")
        << "lp" << 15 << false << QByteArray("<HLpf no=\"15\" bypass=\"1\">16000</HLpf>\n");
    QTest::newRow("no record") << "hp" << 16 << true << QByteArray();
}

void TstInputFilters::filterSwitches()
{
    QFETCH(QString, filter);
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(QByteArray, bytes);
    // The gate is closed only around the call, and a command is still expected, so this proves the
    // switch's send ignores `sendEnabled`.
    page->sendEnabled = false;
    if (filter == "hp")
        page->setHpFilterActive(channel, on);
    else
        page->setLpFilterActive(channel, on);
    page->sendEnabled = true;
    // An empty `bytes` marks the row for channel 16. There are records only for 0 to 15, so the
    // call must neither send nor create a record.
    if (bytes.isEmpty()) {
        QCOMPARE(sent->size(), 0);
        QVERIFY(!page->channels.contains(channel));
        return;
    }
    QCOMPARE(sent->size(), 1);
    QCOMPARE(sent->first().first().toByteArray(), bytes);
    const InputChannel &c = page->channels[channel];
    // `bypass` is the inverse of the switch. For example, "low-pass off, input 16" gives channel
    // 15 bypass true and sends bypass="1".
    QCOMPARE((filter == "hp" ? c.hpf : c.lpf).bypass, !on);
    // The editor of input 1 follows a switch of input 1.
    PassFilterEditor *editor = filter == "hp" ? static_cast<PassFilterEditor *>(page->hpFilter)
                                              : static_cast<PassFilterEditor *>(page->lpFilter);
    // Only a switch of channel 0 reaches the editors. In the other rows input 1's button keeps its
    // unchecked start.
    QCOMPARE(editor->findChild<QPushButton *>("activeBtn")->isChecked(), channel == 0 && on);
}

// Replies for input 4: what lands in its records and on the overview; nothing is sent.
void TstInputFilters::replies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("geqBypass");
    QTest::addColumn<int>("band3");
    QTest::addColumn<bool>("hpBypass");
    QTest::addColumn<double>("hpFrequency");
    QTest::addColumn<bool>("lpBypass");
    QTest::addColumn<double>("lpFrequency");
    QTest::addColumn<bool>("lit");
    QTest::newRow("HGeq without bypass switches it on and lights EQ")
        << "<HGeq no=\"3\"><Band no=\"3\">-6</Band></HGeq>" << false << -6 << true << 80.0 << true
        << 16000.0 << true;
    // 25 is beyond the gain range and is held at 18. Band 12 has no slot, so it changes nothing.
    QTest::newRow("HGeq gain beyond the range is held, band 12 ignored")
        << "<HGeq no=\"3\" bypass=\"1\"><Band no=\"3\">25</Band><Band no=\"12\">1</Band></HGeq>"
        << true << 18 << true << 80.0 << true << 16000.0 << false;
    QTest::newRow("HHpf on at 120 Hz, no indicator")
        << "<HHpf no=\"3\" bypass=\"0\">120</HHpf>" << true << 0 << false << 120.0 << true
        << 16000.0 << false;
    QTest::newRow("HHpf without bypass counts as on")
        << "<HHpf no=\"3\">45.5</HHpf>" << true << 0 << false << 45.5 << true << 16000.0 << false;
    // Empty text reads as 0 Hz and is raised to the 20 Hz floor. The nan row instead leaves both
    // frequency and bypass at their starting values.
    QTest::newRow("HLpf without text is 0 Hz, held to 20")
        << "<HLpf no=\"3\" bypass=\"1\"></HLpf>" << true << 0 << true << 80.0 << true << 20.0
        << false;
    QTest::newRow("HLpf nan is unreadable") << "<HLpf no=\"3\" bypass=\"0\">nan</HLpf>" << true << 0
                                            << true << 80.0 << false << 16000.0 << false;
}

void TstInputFilters::replies()
{
    QFETCH(QString, reply);
    QFETCH(bool, geqBypass);
    QFETCH(int, band3);
    QFETCH(bool, hpBypass);
    QFETCH(double, hpFrequency);
    QFETCH(bool, lpBypass);
    QFETCH(double, lpFrequency);
    QFETCH(bool, lit);
    // Each reply goes to the apply method matching its tag, always for channel 3, which is input
    // 4.
    const QDomElement e = element(reply);
    if (e.tagName() == "HGeq")
        page->applyGeqReply(3, e);
    else if (e.tagName() == "HHpf")
        page->applyHpfReply(3, e);
    else
        page->applyLpfReply(3, e);
    const InputChannel &c = page->channels[3];
    QCOMPARE(c.geq.bypass, geqBypass);
    QCOMPARE(c.geq.gain[3], band3);
    QCOMPARE(c.hpf.bypass, hpBypass);
    QCOMPARE(c.hpf.frequency, hpFrequency);
    QCOMPARE(c.lpf.bypass, lpBypass);
    QCOMPARE(c.lpf.frequency, lpFrequency);
    // Indicator names count from 1, so channel index 3 is "input4".
    QCOMPARE(overview->findChild<QPushButton *>("input4GeqActiveBtn")->isChecked(), lit);
    // A reply handed to the wrong parser, or for a channel without a record, changes nothing.
    page->applyHpfReply(3, element("<HLpf no=\"3\" bypass=\"0\">999</HLpf>"));
    page->applyLpfReply(16, element("<HLpf no=\"16\" bypass=\"0\">999</HLpf>"));
    page->applyGeqReply(3, element("<HPeq no=\"3\" opt=\"1\"></HPeq>"));
    QCOMPARE(page->channels[3].hpf.frequency, hpFrequency);
    QCOMPARE(page->channels[3].geq.bypass, geqBypass);
    // The record count still being 16 shows that the channel-16 reply did not create a record.
    QCOMPARE(page->channels.size(), 16);
    // Input 1's editors are untouched.
    QCOMPARE(page->hpFilter->findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox")->value(), 80.0);
    // Input 1's band 3 slider stays at 0, because replies for another input do not reload the
    // shown editors.
    QCOMPARE(page->graphicEQ->bandSliders.value(3)->value(), 0);
    QCOMPARE(sent->size(), 0);
}

void TstInputFilters::replyForTheShownInputReloads()
{
    // Channel 0 is the one the editors are bound to, so its replies reload them.
    page->applyHpfReply(0, element("<HHpf no=\"0\" bypass=\"0\">250</HHpf>"));
    QCOMPARE(page->hpFilter->findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox")->value(), 250.0);
    QVERIFY(page->hpFilter->findChild<QPushButton *>("activeBtn")->isChecked());
    page->applyLpfReply(0, element("<HLpf no=\"0\" bypass=\"0\">5000</HLpf>"));
    // The slider works on its own scale, not in Hz, so a 5000 Hz reply shows as 4800.
    QCOMPARE(page->lpFilter->findChild<QSlider *>("frequencySlider")->value(), 4800);
    page->applyGeqReply(0, element("<HGeq no=\"0\" bypass=\"0\"><Band no=\"0\">-12</Band></HGeq>"));
    QCOMPARE(page->graphicEQ->bandSliders.value(0)->value(), -12);
    QVERIFY(page->graphicEQ->findChild<QPushButton *>("activeBtn")->isChecked());
    // Reloading an editor from a reply echoes nothing back to the unit.
    QCOMPARE(sent->size(), 0);
}

void TstInputFilters::graphicEqReportsToTheEqIndicator()
{
    auto *indicator = overview->findChild<QPushButton *>("input1GeqActiveBtn");
    QVERIFY(!indicator->isChecked());
    // Clicking the editor's switch updates the record, lights input 1's indicator and sends one
    // HGeq command. The band values follow the checked prefix.
    page->graphicEQ->findChild<QPushButton *>("activeBtn")->click();
    QVERIFY(indicator->isChecked());
    QVERIFY(!page->channels[0].geq.bypass);
    QCOMPARE(sent->size(), 1);
    QVERIFY(sent->first().first().toByteArray().startsWith("<HGeq no=\"0\" bypass=\"0\">"));
    // The filters' switches report to no indicator.
    QSignalSpy reported(page->hpFilter, &HpFilter::setActive);
    page->hpFilter->findChild<QPushButton *>("activeBtn")->click();
    QCOMPARE(reported.size(), 1);
    QCOMPARE(sent->size(), 2);
    QCOMPARE(sent->last().first().toByteArray(), QByteArray("<HHpf no=\"0\" bypass=\"0\">80</HHpf>\n"));
}

void TstInputFilters::endToEndRepliesSendNothing()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    // All three replies arrive in one chunk from the fake unit.
    QVERIFY(rig.unit()->send("<HGeq no=\"2\" bypass=\"0\"><Band no=\"5\">4</Band></HGeq>"
                             "<HHpf no=\"2\" bypass=\"0\">100</HHpf>"
                             "<HLpf no=\"0\" bypass=\"0\">12500</HLpf>"));
    Input *in = w->inputPage;
    // QTRY_COMPARE spins the event loop until the last reply in the chunk has landed. The other
    // fields are then compared without further waiting.
    QTRY_COMPARE(in->channels[0].lpf.frequency, 12500.0);
    QCOMPARE(in->channels[2].geq.gain[5], 4);
    QCOMPARE(in->channels[2].hpf.frequency, 100.0);
    QVERIFY(!in->channels[2].hpf.bypass);
    // The HGeq reply with bypass 0 for channel 2 lights the "input3" indicator.
    QVERIFY(w->overviewPage->findChild<QPushButton *>("input3GeqActiveBtn")->isChecked());
    // Input 1 is the shown input, so its low-pass editor reloads and 12500 Hz shows as 5600 on the
    // slider.
    QCOMPARE(in->lpFilter->findChild<QSlider *>("frequencySlider")->value(), 5600);
    // The link drained empty shows that none of the replies caused a command to be sent back.
    QCOMPARE(rig.drainLink(), QByteArray());
}

QTEST_MAIN(TstInputFilters)
#include "tst_inputfilters.moc"
