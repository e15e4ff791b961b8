/*
 * Each data-less test gets a fresh overview plus input and output page from init(), with both
 * pages bound to that overview so indicator lamps can be read back by object name. Two signal
 * spies on sendCmdSignal record every command a page emits; most tests end by asserting exactly
 * which command texts went out, or that none did. The end-to-end tests instead build a
 * ConnectedMainWindow around the real main window and the fake unit. Reports are pushed through
 * rig.unit()->send() and awaited with QTRY_*, and outgoing bytes are read with drainLink(), which
 * is expected to come back empty when nothing was sent.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "channels/output.h"
#include "dynamics/compressorwidget.h"
#include "dynamics/delaywidget.h"
#include "eq/peqwidget.h"
#include "forms/inputform.h"
#include "forms/outputform.h"
#include "graphs/responsepresets.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/domtext.h"
#include "support/editorcontrols.h"
#include "support/pageinput.h"
#include "support/peqcommandtext.h"
#include "widgets/cpuload.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// The parametric equaliser on the input and the output page: its place in each page's stack,
// the EQ button and the overview opening it for the shown channel, the overview's switches
// sending the whole block, HPeq reports landing in the records, the shown editor and the
// overview's EQ indicator without a word back; and the same through the real main window and
// the fake unit, a drag while a report reloads the editor included.

namespace {

// Aborts the test process when the GUI thread has not finished a scenario in time: a thread
// that waits on a lock it holds itself can be stopped from no other place.
class Watchdog
{
public:
    // The worker thread starts as soon as the member initialiser runs, so it relies on m, cv and
    // done being declared before thread and therefore built before it.
    explicit Watchdog(int seconds)
        : thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m);
            // The predicate form covers a notify that arrives before the wait begins and any
            // spurious wake-up; the call returns false only when the full timeout ran out with
            // done still unset.
            if (!cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; })) {
                std::fprintf(stderr, "the scenario did not finish within %d s\n", seconds);
                // abort() rather than a test failure, because the stuck GUI thread can never reach
                // a QVERIFY again.
                std::abort();
            }
        })
    {
    }
    // Runs when the scenario's scope ends: it sets done under the lock so the waiter sees it,
    // wakes the waiter, and joins so no thread outlives the object.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            done = true;
        }
        cv.notify_one();
        thread.join();
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread thread;
};

} // namespace

class TstPeqBlocks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bothPagesHostTheEditor();
    void eqButtonShowsTheSelectedChannel();
    void channelChangeRebindsTheShownEditor();
    void openFromTheOverview();
    void overviewSwitches_data();
    void overviewSwitches();
    void replies_data();
    void replies();
    void replyForTheShownChannelReloadsIt();
    void editorActiveLightsTheIndicator();

    void endToEndSwitchSendsTheReportedBlock_data();
    void endToEndSwitchSendsTheReportedBlock();
    void endToEndOpenAndRepliesSendNothing();
    void endToEndDragWhileAReportReloads();

private:
    // Thin wrapper so each test can fetch an editor child by object name and type; controlIn
    // decides what happens on a miss.
    template <class T>
    static T *control(QWidget *editor, const QString &name)
    {
        return controlIn<T>(editor, name);
    }
    // Looks up an overview lamp such as "input3GeqActiveBtn"; findChild gives nullptr when no
    // child has that name.
    QPushButton *indicator(const QString &name) const
    {
        return overview->findChild<QPushButton *>(name);
    }
    // Parses report XML into an element owned by the fixture's document, so the element stays
    // valid for the whole test.
    QDomElement element(const QString &xml) { return parseElement(doc, xml); }

    DspMoudle *overview = nullptr;
    Input *input = nullptr;
    Output *output = nullptr;
    QSignalSpy *inputSent = nullptr;
    QSignalSpy *outputSent = nullptr;
    QDomDocument doc;
};

// Samples are cleared on both sides of every test so CPU-load state cannot carry over between
// tests. The spies are attached last, after both pages are bound to the overview and sized, so
// they count only what the test itself triggers.
void TstPeqBlocks::init()
{
    clearCpuLoadSamples();
    overview = new DspMoudle;
    input = new Input;
    output = new Output;
    input->setDspMoudle(overview);
    output->setDspMoudle(overview);
    input->resize(1280, 480);
    output->resize(1280, 480);
    inputSent = new QSignalSpy(input, &Input::sendCmdSignal);
    outputSent = new QSignalSpy(output, &Output::sendCmdSignal);
}

// Spies go first, then the pages, and the overview last, because both pages were given a pointer
// to it in init().
void TstPeqBlocks::cleanup()
{
    delete inputSent;
    delete outputSent;
    delete input;
    delete output;
    delete overview;
    clearCpuLoadSamples();
}

void TstPeqBlocks::bothPagesHostTheEditor()
{
    // Input records are keyed 0..15 and output records 100..115. Before any selection each editor
    // points at the first record of its page by address, not at a copy.
    QCOMPARE(input->peqWidget->channel, 0);
    QCOMPARE(input->peqWidget->params, &input->channels[0].peq);
    QCOMPARE(output->peqWidget->channel, 100);
    QCOMPARE(output->peqWidget->params, &output->channels[100].peq);
    QCOMPARE(input->peqWidget->parentWidget(), input->ui->stackedWidget);
    QCOMPARE(output->peqWidget->parentWidget(), output->ui->stackedWidget);
    // Stack page 2 on each page, after the expander or the crossover.
    QCOMPARE(output->ui->stackedWidget->indexOf(output->peqWidget), 2);
    QCOMPARE(output->ui->stackedWidget->indexOf(output->delayWidget), 3);
    QCOMPARE(input->ui->stackedWidget->indexOf(input->peqWidget), 2);
    QCOMPARE(input->ui->stackedWidget->indexOf(input->compressorWidget), 3);
    QVERIFY(input->ui->graphicEQBtn->isEnabled());
    QVERIFY(output->ui->graphicEQBtn->isEnabled());
    QCOMPARE(input->ui->graphicEQBtn->text(), QString("EQ"));
    QCOMPARE(output->ui->graphicEQBtn->text(), QString("EQ"));
    QCOMPARE(input->ui->stackedWidget->currentWidget(), input->ui->inputPage);
    QCOMPARE(output->ui->stackedWidget->currentWidget(), output->ui->outputPage);
    QCOMPARE(inputSent->size(), 0);
    QCOMPARE(outputSent->size(), 0);
}

void TstPeqBlocks::eqButtonShowsTheSelectedChannel()
{
    // The record is changed before the channel is selected, so the -7.5 in the gain box can only
    // come from the editor reading that record when the EQ button opens it.
    input->channels[3].peq.bands[1].gain = -7.5;
    input->selectChannel(3);
    QTest::mouseClick(input->ui->graphicEQBtn, Qt::LeftButton);
    QCOMPARE(input->ui->stackedWidget->currentWidget(), input->peqWidget);
    QCOMPARE(input->peqWidget->channel, 3);
    QCOMPARE(control<QDoubleSpinBox>(input->peqWidget, "band2GainDoubleSpinBox")->value(), -7.5);
    // Input key 3 is titled as channel 4; output key 104 is titled 5 below, i.e. key minus 99.
    QCOMPARE(control<QLabel>(input->peqWidget, "titlLabel")->text(),
             QString("8-BAND PARAMETRIC EQ INPUT CHANNEL 4"));
    // INPUT goes back to the strip of the same channel.
    QTest::mouseClick(input->ui->inputBtn, Qt::LeftButton);
    QCOMPARE(input->ui->stackedWidget->currentIndex(), 0);
    QVERIFY(!input->ui->graphicEQBtn->isChecked());

    // Band index 7 is the eighth band, so its frequency appears in the box named band8.
    output->channels[104].peq.bands[7].frq = 15000;
    output->selectChannel(104);
    QTest::mouseClick(output->ui->graphicEQBtn, Qt::LeftButton);
    QCOMPARE(output->ui->stackedWidget->currentWidget(), output->peqWidget);
    QCOMPARE(output->peqWidget->channel, 104);
    QCOMPARE(control<QDoubleSpinBox>(output->peqWidget, "band8FreqDoubleSpinBox")->value(), 15000.0);
    QCOMPARE(control<QLabel>(output->peqWidget, "titlLabel")->text(),
             QString("8-BAND PARAMETRIC EQ OUTPUT CHANNEL 5"));
    // Leaving the editor for another stack page must also send nothing, as the closing checks
    // confirm.
    QTest::mouseClick(output->ui->delayBtn, Qt::LeftButton);
    QCOMPARE(output->ui->stackedWidget->currentWidget(), output->delayWidget);
    QCOMPARE(inputSent->size(), 0);
    QCOMPARE(outputSent->size(), 0);
}

void TstPeqBlocks::channelChangeRebindsTheShownEditor()
{
    // The window is shown so the focus, visibility and isVisible() checks below behave as in real
    // use.
    input->show();
    QVERIFY(QTest::qWaitForWindowExposed(input));
    input->channels[2].peq.bands[0].wd = 3.3;
    input->ui->graphicEQBtn->click();
    // Hiding the strip may take the focus from its gain box, which confirms its value then.
    inputSent->clear();
    // As the operator's pick (without moving the focus, which makes the strip's gain box
    // confirm its value).
    QComboBox *combo = input->ui->chanComboBox;
    // setCurrentIndex() alone does not emit activated(), which Qt raises only on user interaction,
    // so the test emits it by hand to go down the operator's path.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(input->currentChannel, 2);
    QCOMPARE(input->peqWidget->channel, 2);
    QCOMPARE(input->peqWidget->params, &input->channels[2].peq);
    // The Q slider holds Q times 100, so the 3.3 written into band index 0 reads 330 on band1's
    // slider.
    QCOMPARE(control<QSlider>(input->peqWidget, "band1QValueSlider")->value(), 330);
    // The page buttons and the selector stay at hand beside the editor.
    QVERIFY(input->ui->inputBtn->isVisible());
    QVERIFY(combo->isVisible());
    QCOMPARE(inputSent->size(), 0);
}

void TstPeqBlocks::openFromTheOverview()
{
    // This is the overview's entry point: it selects the channel, switches the stack to the editor
    // and checks the EQ button without any click.
    input->openEqualizer(6);
    QCOMPARE(input->currentChannel, 6);
    QCOMPARE(input->ui->stackedWidget->currentWidget(), input->peqWidget);
    QVERIFY(input->ui->graphicEQBtn->isChecked());
    QCOMPARE(input->peqWidget->channel, 6);
    // Shown already: the editor follows the channel without a page switch.
    QSignalSpy switched(input->ui->stackedWidget, &QStackedWidget::currentChanged);
    // The spy must stay empty: the stack already shows the editor, so only the binding changes.
    input->openEqualizer(12);
    QCOMPARE(switched.size(), 0);
    QCOMPARE(input->peqWidget->channel, 12);
    // After opening from the overview the selector is expected to show no entry, rather than the
    // channel it opened.
    QCOMPARE(input->ui->chanComboBox->currentIndex(), -1);
    // An out-of-range key is ignored and leaves the editor on its previous channel. Output 99
    // below is the same case on the output side.
    input->openEqualizer(16); // no such input
    QCOMPARE(input->peqWidget->channel, 12);

    // The limiter is opened first so the EQ open has to switch away from another stack page.
    output->openLimiter(100);
    output->openEqualizer(115);
    QCOMPARE(output->ui->stackedWidget->currentWidget(), output->peqWidget);
    QCOMPARE(output->peqWidget->channel, 115);
    QCOMPARE(control<QLabel>(output->peqWidget, "titlLabel")->text(),
             QString("8-BAND PARAMETRIC EQ OUTPUT CHANNEL 16"));
    output->openEqualizer(99);
    QCOMPARE(output->peqWidget->channel, 115);
    QCOMPARE(inputSent->size(), 0);
    QCOMPARE(outputSent->size(), 0);
}

// The overview's switch: the record takes it, its whole block goes out whatever the page's
// gate holds, and the editor reloads only when it shows that channel.
void TstPeqBlocks::overviewSwitches_data()
{
    // Columns: the page, the key the editor shows before the switch, the switched key, the new
    // state, and the exact command text expected (empty when nothing may be sent). The last column
    // says whether the editor should reload.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<bool>("reloaded");
    // Band 4 is seeded as {1, 6, 1250, -3, 0.7} in overviewSwitches(), and the whole block is
    // expected to go out. The gain travels in tenths (-3 becomes -30) and Q in hundredths (0.7
    // becomes 70).
    QTest::newRow("input 7 on while input 2 is shown")
        << "input" << 1 << 6 << true
        << peqCommandText("<HPeq no=\"6\" opt=\"1\">",
                          {{4, "<Band no=\"4\" opt=\"1\" type=\"6\" frq=\"1250\" wd=\"70\">-30</Band>"}})
        << false;
    QTest::newRow("input 7 on while it is shown")
        << "input" << 6 << 6 << true
        << peqCommandText("<HPeq no=\"6\" opt=\"1\">",
                          {{4, "<Band no=\"4\" opt=\"1\" type=\"6\" frq=\"1250\" wd=\"70\">-30</Band>"}})
        << true;
    QTest::newRow("output 16 off")
        << "output" << 100 << 115 << false
        << peqCommandText("<HPeq no=\"115\" opt=\"0\">",
                          {{4, "<Band no=\"4\" opt=\"1\" type=\"6\" frq=\"1250\" wd=\"70\">-30</Band>"}})
        << false;
    QTest::newRow("output 4 on while shown")
        << "output" << 103 << 103 << true
        << peqCommandText("<HPeq no=\"103\" opt=\"1\">",
                          {{4, "<Band no=\"4\" opt=\"1\" type=\"6\" frq=\"1250\" wd=\"70\">-30</Band>"}})
        << true;
    // Key 99 is no output record: nothing is seeded, nothing may be sent, and the test returns
    // early.
    QTest::newRow("no record") << "output" << 100 << 99 << true << QString() << false;
}

void TstPeqBlocks::overviewSwitches()
{
    QFETCH(QString, page);
    QFETCH(int, shown);
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(QString, bytes);
    QFETCH(bool, reloaded);

    const bool in = page == "input";
    QSignalSpy *sent = in ? inputSent : outputSent;
    PeqWidget *editor = in ? input->peqWidget : output->peqWidget;
    if (in) {
        input->openEqualizer(shown);
        // The contains() guard keeps operator[] from inserting a record for a missing key, which
        // would defeat the "no record" row.
        if (input->channels.contains(channel))
            input->channels[channel].peq.bands[4] = {1, 6, 1250, -3, 0.7};
    } else {
        output->openEqualizer(shown);
        if (output->channels.contains(channel))
            output->channels[channel].peq.bands[4] = {1, 6, 1250, -3, 0.7};
    }
    // Lamp names count from 1: input key 6 gives "input7GeqActiveBtn", and output key 115 gives
    // 115 - 99 = 16, so "output16GeqActiveBtn".
    const QString name = QStringLiteral("%1%2GeqActiveBtn")
                             .arg(in ? "input" : "output")
                             .arg(in ? channel + 1 : channel - 99);
    auto *lamp = indicator(name);
    // The lamp's state is captured before the switch, so the final check can show that
    // setEqualizerActive() leaves the overview's own button to the caller.
    const bool lit = lamp && lamp->isChecked();
    auto *active = control<QPushButton>(editor, "activePushBtn");
    auto *combo = control<QComboBox>(editor, "band5TypeComboBox");

    if (in) {
        // The gate is closed around the call to prove the block is sent regardless of sendEnabled;
        // it is reopened at once so later steps behave normally.
        input->sendEnabled = false;
        input->setEqualizerActive(channel, on);
        input->sendEnabled = true;
    } else {
        output->sendEnabled = false;
        output->setEqualizerActive(channel, on);
        output->sendEnabled = true;
    }
    if (bytes.isEmpty()) {
        QCOMPARE(sent->size(), 0);
        return;
    }
    QCOMPARE(spiedTexts(*sent), QStringList{bytes});
    QCOMPARE(in ? input->channels[channel].peq.opt : output->channels[channel].peq.opt, on ? 1 : 0);
    // The editor's active button follows the new state only when it reloaded, i.e. when it shows
    // the switched channel.
    QCOMPARE(active->isChecked(), reloaded && on);
    // The seeded type 6 appears as "L-Shelf" only after a reload. An editor left unreloaded keeps
    // "Peaking" from its own channel's record.
    QCOMPARE(combo->currentText(), QString(reloaded ? "L-Shelf" : "Peaking"));
    QCOMPARE(lamp->isChecked(), lit); // the overview's own button shows the switch
}

// Reports: what lands in the record and on the overview's EQ indicator; nothing is sent.
void TstPeqBlocks::replies_data()
{
    // Each row names the band to inspect and its expected opt, type, frequency, gain and Q, plus
    // the block's own opt. The untouched defaults read here include type 5, 500 Hz on band 3, 32
    // Hz on band 0 and 8000 Hz on band 6.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("opt");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("frq");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("blockOpt");

    // Text -65 is tenths of a dB, giving -6.5, and wd 141 is hundredths, giving Q 1.41. Attributes
    // that are absent keep their record values, and a block without opt reads as 0.
    QTest::newRow("input: Q 141 and text -65; type and frequency stay; no opt is 0")
        << "input" << "<HPeq no=\"4\"><Band no=\"3\" wd=\"141\">-65</Band></HPeq>" << 3 << 0 << 5
        << 500.0 << -6.5 << 1.41 << 0;
    QTest::newRow("output: no frq keeps it; text -35")
        << "output" << "<HPeq no=\"104\" opt=\"1\"><Band no=\"2\" opt=\"1\" type=\"7\" wd=\"141\">-35</Band></HPeq>"
        << 2 << 1 << 7 << 200.0 << -3.5 << 1.41 << 1;
    // Out-of-range band numbers such as 12, and -1 in the next row, are skipped while the valid
    // bands of the same block are still applied.
    QTest::newRow("input: band 12 ignored, the others applied")
        << "input" << "<HPeq no=\"4\" opt=\"2\"><Band no=\"12\" frq=\"999\">50</Band><Band no=\"0\" frq=\"63.5\">50</Band></HPeq>"
        << 0 << 0 << 5 << 63.5 << 5.0 << 0.7 << 2;
    QTest::newRow("output: band -1 ignored") << "output"
        << "<HPeq no=\"104\" opt=\"1\"><Band no=\"-1\" frq=\"999\">50</Band></HPeq>" << 0 << 0 << 5
        << 32.0 << 0.0 << 0.7 << 1;
    // A type too large for int is expected as INT_MAX, and an empty text reads as 0 dB.
    QTest::newRow("output: an empty text is 0 dB, a huge type is kept")
        << "output" << "<HPeq no=\"104\" opt=\"1\"><Band no=\"6\" opt=\"1\" type=\"99999999999\"></Band></HPeq>"
        << 6 << 1 << std::numeric_limits<int>::max() << 8000.0 << 0.0 << 0.7 << 1;
    // Over-range values are clamped: 20000 Hz, +18 dB, and Q 0.02 for wd 0. Below range the next
    // row expects 20 Hz, -24 dB and again Q 0.02.
    QTest::newRow("input: 1e300 held to the ranges")
        << "input" << "<HPeq no=\"4\" opt=\"1\"><Band no=\"5\" frq=\"1e300\" wd=\"0\">1e300</Band></HPeq>"
        << 5 << 0 << 5 << 20000.0 << 18.0 << 0.02 << 1;
    QTest::newRow("output: 0 Hz, -1e300 dB")
        << "output" << "<HPeq no=\"104\" opt=\"1\"><Band no=\"5\" frq=\"0\" wd=\"-5\">-1e300</Band></HPeq>"
        << 5 << 0 << 5 << 20.0 << -24.0 << 0.02 << 1;
    // Non-finite values are rejected and the fields keep their defaults, unlike the huge finite
    // values above, which are clamped.
    QTest::newRow("input: nan and inf are unreadable")
        << "input" << "<HPeq no=\"4\" opt=\"1\"><Band no=\"6\" frq=\"nan\" wd=\"inf\">nan</Band></HPeq>"
        << 6 << 0 << 5 << 8000.0 << 0.0 << 0.7 << 1;
    // A different tag is not an HPeq report: it changes neither the record nor the block opt.
    QTest::newRow("input: another tag changes nothing")
        << "input" << "<HGeq no=\"4\" bypass=\"0\"><Band no=\"3\">5</Band></HGeq>" << 3 << 0 << 5
        << 500.0 << 0.0 << 0.7 << 0;
}

void TstPeqBlocks::replies()
{
    QFETCH(QString, page);
    QFETCH(QString, reply);
    QFETCH(int, band);
    QFETCH(int, opt);
    QFETCH(int, type);
    QFETCH(double, frq);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(int, blockOpt);

    const QDomElement e = element(reply);
    const bool in = page == "input";
    // The key comes from the element's own no attribute, which every row sets to input 4 or output
    // 104.
    const int no = e.attribute("no").toInt();
    if (in)
        input->applyPeqReply(no, e);
    else
        output->applyPeqReply(no, e);
    const PeqParams &r = in ? input->channels[no].peq : output->channels[no].peq;
    QCOMPARE(r.opt, blockOpt);
    QCOMPARE(r.bands[band].opt, opt);
    QCOMPARE(r.bands[band].type, type);
    QCOMPARE(r.bands[band].frq, frq);
    QCOMPARE(r.bands[band].gain, gain);
    QCOMPARE(r.bands[band].wd, q);
    // Input 5 and output 5.
    const QString lamp = page + QStringLiteral("5GeqActiveBtn");
    // Both pages' fifth channels share the naming, so page + "5GeqActiveBtn" picks input key 4's
    // or output key 104's lamp. The lamp lights only for an HPeq with a nonzero block opt.
    QCOMPARE(indicator(lamp)->isChecked(), e.tagName() == "HPeq" && blockOpt != 0);
    // The other channels stay as they were, no key is added, nothing goes out.
    QCOMPARE(input->channels[0].peq.bands[band].gain, 0.0);
    QCOMPARE(output->channels[100].peq.opt, 0);
    // Keys 16 and 130 lie outside both ranges; the size checks prove that such reports add no
    // record.
    input->applyPeqReply(16, element("<HPeq no=\"16\" opt=\"1\"></HPeq>"));
    output->applyPeqReply(130, element("<HPeq no=\"130\" opt=\"1\"></HPeq>"));
    QCOMPARE(input->channels.size(), 16);
    QCOMPARE(output->channels.size(), 16);
    QCOMPARE(inputSent->size(), 0);
    QCOMPARE(outputSent->size(), 0);
}

// A report for the shown channel reloads the editor, showing the unit's values as they stand;
// another channel's report changes its record only.
void TstPeqBlocks::replyForTheShownChannelReloadsIt()
{
    // Output key 102 is shown; the reports below go to 102, which reloads the editor, and to 103,
    // which must not.
    output->openEqualizer(102);
    PeqWidget *editor = output->peqWidget;
    auto *combo = control<QComboBox>(editor, "band4TypeComboBox");
    auto *q = control<QDoubleSpinBox>(editor, "band4QValueDoubleSpinBox");
    auto *gain = control<QDoubleSpinBox>(editor, "band4GainDoubleSpinBox");
    ParametricEQ *plot = control<ParametricEQ>(editor, "peqWidget");

    output->applyPeqReply(102, element("<HPeq no=\"102\" opt=\"1\"><Band no=\"3\" opt=\"1\" "
                                       "type=\"6\" frq=\"450.55\" wd=\"200\">30</Band></HPeq>"));
    QCOMPARE(combo->currentText(), QString("L-Shelf"));
    // The unit's values as they stand: its Q, a frequency finer than the box shows.
    QCOMPARE(output->channels[102].peq.bands[3].wd, 2.0);
    QVERIFY(output->channels[102].peq.bands[3].frq == 450.55);
    QCOMPARE(control<QDoubleSpinBox>(editor, "band4FreqDoubleSpinBox")->text(), QString("450.6"));
    QCOMPARE(q->value(), 2.0);
    // With the shelf type the Q box is disabled while the gain box stays enabled.
    QVERIFY(!q->isEnabled());
    QVERIFY(gain->isEnabled());
    QCOMPARE(gain->value(), 3.0);
    QVERIFY(control<QPushButton>(editor, "activePushBtn")->isChecked());
    QVERIFY(control<QPushButton>(editor, "band4ActivePushBtn")->isChecked());
    // The plot's first curve point must sit above its zero-dB line, as the reported +3 dB shelf
    // lifts the low end.
    QVERIFY(plot->curve.at(0).y() < 82 - 8); // +3 dB below 500 Hz
    QVERIFY(indicator("output3GeqActiveBtn")->isChecked());
    QCOMPARE(outputSent->size(), 0);

    // This report targets 103, which is not shown. The combo still reads the 102 values, while
    // record 103 takes type 1 and -90 tenths, i.e. -9.0 dB.
    output->applyPeqReply(103, element("<HPeq no=\"103\" opt=\"0\"><Band no=\"3\" type=\"1\">-90</Band></HPeq>"));
    QCOMPARE(combo->currentText(), QString("L-Shelf"));
    QCOMPARE(output->channels[103].peq.bands[3].type, 1);
    QCOMPARE(output->channels[103].peq.bands[3].gain, -9.0);
    QCOMPARE(outputSent->size(), 0);

    // The next change by the operator carries the unit's values back.
    gain->setValue(4.0);
    QCOMPARE(spiedTexts(*outputSent),
             QStringList{peqCommandText("<HPeq no=\"102\" opt=\"1\">",
                                        {{3, "<Band no=\"3\" opt=\"1\" type=\"6\" frq=\"450.55\" wd=\"200\">40</Band>"}})});
}

void TstPeqBlocks::editorActiveLightsTheIndicator()
{
    input->openEqualizer(2);
    // Activating the block sends it with opt="1" and no bands, and lights lamp 3 for input key 2.
    QTest::mouseClick(control<QPushButton>(input->peqWidget, "activePushBtn"), Qt::LeftButton);
    QVERIFY(indicator("input3GeqActiveBtn")->isChecked());
    QCOMPARE(spiedTexts(*inputSent), QStringList{peqCommandText("<HPeq no=\"2\" opt=\"1\">")});
    output->openEqualizer(107);
    QTest::mouseClick(control<QPushButton>(output->peqWidget, "activePushBtn"), Qt::LeftButton);
    QVERIFY(indicator("output8GeqActiveBtn")->isChecked());
    // A second click turns the block off and darkens output lamp 8 (key 107); two commands are
    // expected in order.
    QTest::mouseClick(control<QPushButton>(output->peqWidget, "activePushBtn"), Qt::LeftButton);
    QVERIFY(!indicator("output8GeqActiveBtn")->isChecked());
    QCOMPARE(spiedTexts(*outputSent), (QStringList{peqCommandText("<HPeq no=\"107\" opt=\"1\">"),
                                              peqCommandText("<HPeq no=\"107\" opt=\"0\">")}));
}

// --- through the main window and the fake unit ---------------------------------------------

void TstPeqBlocks::endToEndSwitchSendsTheReportedBlock_data()
{
    // Each row pushes a report with block opt 0 and a band switched on, names the overview lamp to
    // click, and gives the block expected after the click.
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("EQ of input 3")
        << "<HPeq no=\"2\" opt=\"0\"><Band no=\"3\" opt=\"1\" type=\"6\" frq=\"450.5\" wd=\"200\">-65</Band></HPeq>"
        << "input3GeqActiveBtn"
        << peqCommandText("<HPeq no=\"2\" opt=\"1\">",
                          {{3, "<Band no=\"3\" opt=\"1\" type=\"6\" frq=\"450.5\" wd=\"200\">-65</Band>"}});
    QTest::newRow("EQ of output 5")
        << "<HPeq no=\"104\" opt=\"0\"><Band no=\"7\" opt=\"1\" type=\"2\" frq=\"60\" wd=\"141\">0</Band></HPeq>"
        << "output5GeqActiveBtn"
        << peqCommandText("<HPeq no=\"104\" opt=\"1\">",
                          {{7, "<Band no=\"7\" opt=\"1\" type=\"2\" frq=\"60\" wd=\"141\">0</Band>"}});
}

void TstPeqBlocks::endToEndSwitchSendsTheReportedBlock()
{
    QFETCH(QString, report);
    QFETCH(QString, button);
    QFETCH(QString, bytes);

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    // The link must be up before the unit can push reports or the drained bytes mean anything.
    QVERIFY(rig.connect());
    auto *lamp = w->findChild<DspMoudle *>()->findChild<QPushButton *>(button);
    QVERIFY(rig.unit()->send(report.toUtf8()));
    // The report arrives asynchronously, so the test polls. The OR covers both rows, since each
    // row's report touches only one of the two records.
    QTRY_VERIFY(w->findChild<Input *>()->channels[2].peq.bands[3].opt == 1
                || w->findChild<Output *>()->channels[104].peq.bands[7].opt == 1);
    QVERIFY(!lamp->isChecked());
    // The report itself must not be echoed to the unit.
    QCOMPARE(rig.drainLink(), QByteArray());
    QTest::mouseClick(lamp, Qt::LeftButton);
    QVERIFY(lamp->isChecked());
    // Clicking the lamp sends the block as reported, with only the block opt flipped to 1.
    QCOMPARE(QString::fromUtf8(rig.drainLink()), bytes);
}

void TstPeqBlocks::endToEndOpenAndRepliesSendNothing()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    auto *dsp = w->findChild<DspMoudle *>();
    Input *in = w->findChild<Input *>();
    auto *mainStack = w->findChild<QStackedWidget *>("mainStackedWidget");
    // The overview's EQ button for input 3 must switch the main stack to the input page and open
    // the editor on key 2.
    dsp->findChild<QPushButton *>("input3GeqBtn")->click();
    QCOMPARE(mainStack->currentWidget(), in);
    QCOMPARE(in->ui->stackedWidget->currentWidget(), in->peqWidget);
    QCOMPARE(in->peqWidget->channel, 2);
    auto *box = control<QDoubleSpinBox>(in->peqWidget, "band1FreqDoubleSpinBox");

    // Two blocks in one transfer: the first is for the shown key 2 and the second for key 5. The
    // test waits on the second, and the checks on the first then rely on the blocks being applied
    // in order.
    QVERIFY(rig.unit()->send("<HPeq no=\"2\" opt=\"1\"><Band no=\"0\" opt=\"1\" frq=\"99.5\">10</Band></HPeq>"
                             "<HPeq no=\"5\" opt=\"1\"><Band no=\"0\" frq=\"77\">20</Band></HPeq>"));
    QTRY_COMPARE(in->channels[5].peq.bands[0].frq, 77.0);
    QCOMPARE(box->value(), 99.5);
    // Text 10 is tenths, so 1.0 dB. Lamps 3 and 6 light from the reported opt while lamp 1 stays
    // dark.
    QCOMPARE(in->channels[2].peq.bands[0].gain, 1.0);
    QVERIFY(dsp->findChild<QPushButton *>("input3GeqActiveBtn")->isChecked());
    QVERIFY(dsp->findChild<QPushButton *>("input6GeqActiveBtn")->isChecked());
    QVERIFY(!dsp->findChild<QPushButton *>("input1GeqActiveBtn")->isChecked());

    // The output side, opened from its EQ button of output 7 (named as the overview names it).
    Output *out = w->findChild<Output *>();
    // The button name is spelled exactly as the overview names it; a corrected spelling would make
    // findChild return nullptr.
    dsp->findChild<QPushButton *>("ouput7GeqBtn")->click();
    QCOMPARE(mainStack->currentWidget(), out);
    QCOMPARE(out->peqWidget->channel, 106);
    QVERIFY(rig.unit()->send("<HPeq no=\"106\" opt=\"1\"><Band no=\"4\" wd=\"333\">-100</Band></HPeq>"));
    // wd 333 appears as 333 on the band5 slider, which holds Q times 100.
    QTRY_COMPARE(control<QSlider>(out->peqWidget, "band5QValueSlider")->value(), 333);
    QVERIFY(dsp->findChild<QPushButton *>("output7GeqActiveBtn")->isChecked());
    QCOMPARE(rig.drainLink(), QByteArray());
}

// The operator holds a handle while the unit's report for the same channel reloads the
// editor: the report sends nothing, the plot's lock is free again, and each drag step after
// it sends exactly one command with the reported values and the dragged ones.
void TstPeqBlocks::endToEndDragWhileAReportReloads()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    Output *out = w->findChild<Output *>();
    // Opens output key 100 in the editor through the overview, as the operator would.
    w->findChild<DspMoudle *>()->findChild<QPushButton *>("output1GeqBtn")->click();
    PeqWidget *editor = out->peqWidget;
    QCOMPARE(out->ui->stackedWidget->currentWidget(), editor);
    ParametricEQ *plot = control<ParametricEQ>(editor, "peqWidget");
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // From here on a deadlock on the plot's lock would stall QTRY forever; the watchdog aborts the
    // run after 60 s instead.
    Watchdog watchdog(60);
    // Pressing on a handle already sends one command; it carries band 1 at the point's frequency,
    // 79.8.
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(159, 82)); // handle 2, 80 Hz
    QCOMPARE(plot->selectedHandle, 1);
    const QByteArray first = rig.drainLink();
    QCOMPARE(first.count("<HPeq "), 1);
    QVERIFY(first.contains("<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"79.8\" wd=\"70\">0</Band>"));

    // This report for the shown key 100 moves band 1 to 90 Hz and turns band 5 into a shelf. It
    // arrives while the handle is still held.
    QVERIFY(rig.unit()->send("<HPeq no=\"100\" opt=\"1\"><Band no=\"1\" opt=\"1\" frq=\"90\">-20</Band>"
                             "<Band no=\"5\" opt=\"1\" type=\"7\" wd=\"250\">45</Band></HPeq>"));
    QTRY_COMPARE(control<QComboBox>(editor, "band6TypeComboBox")->currentText(), QString("H-Shelf"));
    QCOMPARE(control<QDoubleSpinBox>(editor, "band2FreqDoubleSpinBox")->value(), 90.0);
    QCOMPARE(plot->selectedHandle, 1);
    // tryLock() succeeding proves the reload released the plot's mutex; it is unlocked at once so
    // the drag can take it.
    QVERIFY(plot->mutex.tryLock());
    plot->mutex.unlock();
    QCOMPARE(rig.drainLink(), QByteArray());

    // The first move after the reload sends a single command that merges the dragged band 1 with
    // band 5 as the unit reported it.
    sendMouseMove(plot, QPoint(200, 58), Qt::LeftButton);
    QCOMPARE(QString::fromUtf8(rig.drainLink()),
             peqCommandText("<HPeq no=\"100\" opt=\"1\">",
                            {{1, "<Band no=\"1\" opt=\"1\" type=\"5\" frq=\"121.8\" wd=\"70\">60</Band>"},
                             {5, "<Band no=\"5\" opt=\"1\" type=\"7\" frq=\"3150\" wd=\"250\">45</Band>"}}));
    // Releasing the button deselects the handle and sends nothing further.
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(200, 58));
    QCOMPARE(plot->selectedHandle, -1);
    QCOMPARE(rig.drainLink(), QByteArray());
}

QTEST_MAIN(TstPeqBlocks)
#include "tst_peqblocks.moc"
