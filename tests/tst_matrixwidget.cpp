/*
 * Drives a MatrixWidget through its public members, its slots and the child widgets it finds by
 * object name. It checks the XML text the widget emits on sendCmdSignal, the state it keeps in
 * outputs and crosspoints, and what its buttons, sliders and spin boxes show. Each test function
 * gets a fresh, shown page from init, with a QSignalSpy recording every emitted command and the
 * CPU-load samples cleared; cleanup removes both again. Unit replies come in through
 * applyMatrixReply and saved settings through readMatrixConfig, so a test can set state without
 * clicking and then check whether that path stays silent or sends. The helpers fill the load
 * history, parse XML fragments and build the expected text of a destination with nothing switched
 * on.
 */
#include <QtTest>

#include "matrix/matrixwidget.h"
#include "support/domtext.h"
#include "support/modaldialogcloser.h"
#include "support/sheetrules.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QDoubleSpinBox>
#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <memory>

// The matrix page on its own: the HMmx commands its crosspoints and level boxes send, the
// unit's HMmx replies, the bus exclusion, the CPU-load refusal, the level column, the clear
// button, its "matrix" configuration element, its names and its layout.

namespace {

// Text the refusal dialog must contain. It is matched with contains, so any other text in the
// dialog does not matter.
const QString kRefusal =
    QStringLiteral("The CPU usage is so high \nthat you can't enable any more DSP modules!");

// Replaces the whole load history with kCpuLoadSampleLimit copies of one scaled value, so the
// guard only ever sees this load. For example, setLoad(90) stores 90 * kCpuLoadPerPercent in every
// slot.
void setLoad(int percent)
{
    // Clearing first matters because cpuGuard calls this twice; samples from the first call must
    // not mix with the second.
    clearCpuLoadSamples();
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(percent * kCpuLoadPerPercent);
}

// Parses an XML fragment into the shared static document and returns its element, ready for
// applyMatrixReply or readMatrixConfig.
QDomElement element(const QString &xml)
{
    static QDomDocument doc; // keeps the nodes alive for the caller
    return parseElement(doc, xml);
}

// Expected command for a destination with no crosspoint on. For example, empty(103) gives an HMmx
// element numbered 103 with no children, followed by a newline.
QString empty(int destination)
{
    return QString("<HMmx no=\"%1\"></HMmx>\n").arg(destination);
}

} // namespace

// Each private slot runs against its own page built by init. Slots with a _data partner run once
// per row, with a fresh page each time.
class TstMatrixWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyCrosspointSendsItsDestination();
    void crosspointCommands_data();
    void crosspointCommands();
    void busExclusion();
    void cpuGuard_data();
    void cpuGuard();
    void refusedBusLeavesBusButtons();
    void replyUpdatesGridSilently();
    void replyEdgeCases_data();
    void replyEdgeCases();
    void replyForSelectedSubmixPassesLevelColumn();
    void sliderPositions_data();
    void sliderPositions();
    void typedLevels_data();
    void typedLevels();
    void offCrosspointTakesLevelSilently();
    void submixSelectionPlacesBand_data();
    void submixSelectionPlacesBand();
    void clearResetsAndSendsAll();
    void configWrite();
    void configRead();
    void configReadEdgeCases_data();
    void configReadEdgeCases();
    void formProperties();
    void faderKeySteps_data();
    void faderKeySteps();
    void namesAndLayout();
    void centring_data();
    void centring();
    void chineseTranslation();
    void images_data();
    void images();

private:
    // Looks up a tool button by object name. Crosspoints are named column prefix + "Sub" + submix
    // number, e.g. chan3Sub8TBtn; submix selectors are submix1TBtn..submix16TBtn.
    QToolButton *cell(const QString &name) const
    {
        return page->findChild<QToolButton *>(name);
    }
    // Decodes the first argument of each recorded sendCmdSignal as Latin-1, in emission order, so
    // whole commands can be compared as strings.
    QStringList sentTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &args : *sent)
            texts << QString::fromLatin1(args.at(0).toByteArray());
        return texts;
    }
    // Model state of one crosspoint, indexed by destination number (100..115) and source number
    // (0..15 for inputs, 96..99 for the buses).
    const MatrixCrosspoint &point(int destination, int source) const
    {
        return page->outputs[destination].crosspoints[source];
    }

    // Rebuilt by init for every test function and data row, so no state carries over between them.
    std::unique_ptr<MatrixWidget> page;
    // Spy on sendCmdSignal; tests clear it before the action whose commands they want to compare.
    std::unique_ptr<QSignalSpy> sent;
};

void TstMatrixWidget::init()
{
    // Starts every test with no load report, which is the "no report" row of cpuGuard.
    clearCpuLoadSamples();
    page.reset(new MatrixWidget);
    page->resize(1280, 480);
    page->show();
    // Waits until the window is exposed so the visibility and position checks see a laid-out,
    // shown page.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Attached after the page is shown, so each test starts with an empty record.
    sent.reset(new QSignalSpy(page.get(), &MatrixWidget::sendCmdSignal));
}

void TstMatrixWidget::cleanup()
{
    // The spy goes first because it watches the page.
    sent.reset();
    page.reset();
    // Leaves no load samples behind for the next test.
    clearCpuLoadSamples();
}

void TstMatrixWidget::everyCrosspointSendsItsDestination()
{
    // Every one of the 320 cells, shown or hidden, reaches its own pair by its name.
    const QStringList prefixes = {"chan1",  "chan2",  "chan3",  "chan4",  "chan5",  "chan6",
                                  "chan7",  "chan8",  "chan9",  "chan10", "chan11", "chan12",
                                  "chan13", "chan14", "chan15", "chan16", "amOut",  "afcOut",
                                  "aecOut", "ansOut"};
    for (int k = 1; k <= 16; ++k) {
        for (int c = 0; c < prefixes.size(); ++c) {
            // Maps a column to its source number: the 16 inputs are 0..15 and the four buses
            // follow from 96. For example, c = 17 (afcOut) gives 96 + 17 - 16 = 97.
            const int source = c < 16 ? c : 96 + c - 16;
            QToolButton *b = cell(QString("%1Sub%2TBtn").arg(prefixes[c]).arg(k));
            QVERIFY(b);
            // Each bus is switched off again before the next column, so the bus exclusion never
            // disables the cell about to be clicked.
            QVERIFY(b->isEnabled());
            // Only this pair's two commands are compared. The destination is 99 + k, so submix 1
            // is 100 and submix 16 is 115.
            sent->clear();
            b->click();
            const QString on = QString("<HMmx no=\"%1\"><In no=\"%2\">0</Input></HMmx>\n")
                                   .arg(99 + k)
                                   .arg(source);
            QCOMPARE(sentTexts(), QStringList{on});
            b->click();
            QCOMPARE(sentTexts(), (QStringList{on, empty(99 + k)}));
        }
    }
}

void TstMatrixWidget::crosspointCommands_data()
{
    // Each row lists cells to click in order, plus the command the last click must send.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("last");
    QTest::newRow("input 1 and AM in submix 1")
        << QStringList{"chan1Sub1TBtn", "amOutSub1TBtn"}
        << "<HMmx no=\"100\"><In no=\"0\">0</Input><In no=\"96\">0</Input></HMmx>\n";
    // Sources appear in ascending number (3, 15, 99) whatever order they were clicked in.
    QTest::newRow("ascending whatever the order")
        << QStringList{"ansOutSub5TBtn", "chan16Sub5TBtn", "chan4Sub5TBtn"}
        << "<HMmx no=\"104\"><In no=\"3\">0</Input><In no=\"15\">0</Input>"
           "<In no=\"99\">0</Input></HMmx>\n";
    QTest::newRow("off again sends without it")
        << QStringList{"chan3Sub8TBtn", "chan5Sub8TBtn", "chan3Sub8TBtn"}
        << "<HMmx no=\"107\"><In no=\"4\">0</Input></HMmx>\n";
    QTest::newRow("last off sends the empty element")
        << QStringList{"aecOutSub16TBtn", "aecOutSub16TBtn"} << empty(115);
}

void TstMatrixWidget::crosspointCommands()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, last);
    for (const QString &name : clicks)
        cell(name)->click();
    // With no load reported, nothing is refused, so each click sends exactly one command for its
    // whole destination.
    QCOMPARE(sent->size(), clicks.size());
    QCOMPARE(sentTexts().last(), last);
}

void TstMatrixWidget::busExclusion()
{
    // Switching one bus on in a submix disables and unchecks the other three buses of that submix
    // only.
    QToolButton *am = cell("amOutSub3TBtn");
    QTest::mouseClick(am, Qt::LeftButton);
    QVERIFY(am->isChecked() && am->isEnabled());
    for (const char *other : {"afcOutSub3TBtn", "aecOutSub3TBtn", "ansOutSub3TBtn"}) {
        QVERIFY(!cell(other)->isEnabled());
        QVERIFY(!cell(other)->isChecked());
    }
    for (const char *elsewhere : {"afcOutSub2TBtn", "aecOutSub4TBtn", "ansOutSub1TBtn"})
        QVERIFY(cell(elsewhere)->isEnabled());

    // An input never touches the bus buttons.
    QTest::mouseClick(cell("chan2Sub3TBtn"), Qt::LeftButton);
    // The afc bus in submix 3 is still disabled after the input click, because inputs leave the
    // exclusion alone.
    QVERIFY(!cell("afcOutSub3TBtn")->isEnabled());

    // Switching the only active bus off enables all four again.
    QTest::mouseClick(am, Qt::LeftButton);
    for (const char *bus : {"amOutSub3TBtn", "afcOutSub3TBtn", "aecOutSub3TBtn", "ansOutSub3TBtn"})
        QVERIFY(cell(bus)->isEnabled());

    // The exclusion changes buttons only: a bus the model holds on stays in the command.
    page->applyMatrixReply(
        element("<HMmx no=\"101\"><In no=\"97\">-3</In><In no=\"96\">0</In></HMmx>"));
    QVERIFY(cell("afcOutSub2TBtn")->isChecked());
    QVERIFY(!cell("afcOutSub2TBtn")->isEnabled());
    // Only the two clicks below are compared. Both commands still carry source 97 at -3, because
    // the model keeps it on.
    sent->clear();
    cell("amOutSub2TBtn")->click(); // off: all four enabled, 97 still on
    QVERIFY(cell("afcOutSub2TBtn")->isEnabled());
    cell("amOutSub2TBtn")->click(); // on again: 97 unchecked by the exclusion only
    QVERIFY(!cell("afcOutSub2TBtn")->isChecked());
    // The model still has 97 on, so the second command holds 96 and 97 together.
    QVERIFY(point(101, 97).on);
    QCOMPARE(sentTexts(), (QStringList{"<HMmx no=\"101\"><In no=\"97\">-3</Input></HMmx>\n",
                                       "<HMmx no=\"101\"><In no=\"96\">0</Input>"
                                       "<In no=\"97\">-3</Input></HMmx>\n"}));
}

void TstMatrixWidget::cpuGuard_data()
{
    // The switch-on refusal starts at 90 percent: 89 is accepted and 90 is refused.
    QTest::addColumn<int>("load"); // -1: no report yet
    QTest::addColumn<bool>("refused");
    QTest::newRow("no report") << -1 << false;
    QTest::newRow("89") << 89 << false;
    QTest::newRow("90") << 90 << true;
    QTest::newRow("100") << 100 << true;
}

void TstMatrixWidget::cpuGuard()
{
    QFETCH(int, load);
    QFETCH(bool, refused);
    // With -1, setLoad is not called and the samples stay as init cleared them.
    if (load >= 0)
        setLoad(load);
    // The closer's count, seen and lastText show which dialogs the click raised and what they
    // said.
    ModalDialogCloser closer;
    QToolButton *b = cell("chan2Sub4TBtn");
    QTest::mouseClick(b, Qt::LeftButton);
    // A refused switch-on shows one UpdateSuccessfulDialog with the refusal text, leaves both the
    // button and the model off, and sends nothing.
    if (refused) {
        QCOMPARE(closer.count(), 1);
        QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
        QVERIFY(closer.lastText().contains(kRefusal));
        QVERIFY(!b->isChecked());
        QVERIFY(!point(103, 1).on);
        QCOMPARE(sent->size(), 0);
    } else {
        QCOMPARE(closer.count(), 0);
        QVERIFY(b->isChecked());
        QCOMPARE(sentTexts(),
                 QStringList{"<HMmx no=\"103\"><In no=\"1\">0</Input></HMmx>\n"});
    }

    // Switching off is never refused.
    page->applyMatrixReply(element("<HMmx no=\"103\"><In no=\"1\">0</In></HMmx>"));
    // At 100 percent the off click must still go through, without a new dialog.
    setLoad(100);
    sent->clear();
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(closer.count(), refused ? 1 : 0);
    QCOMPARE(sentTexts(), QStringList{empty(103)});
}

// A bus refused by the CPU guard must not apply the bus exclusion, and it must not disturb another
// submix's exclusion.
void TstMatrixWidget::refusedBusLeavesBusButtons()
{
    // Sent while no load is reported; this becomes the only recorded command.
    cell("aecOutSub1TBtn")->click();
    setLoad(95);
    ModalDialogCloser closer;
    QToolButton *ans = cell("ansOutSub2TBtn");
    ans->click();
    QCOMPARE(closer.count(), 1);
    QVERIFY(!ans->isChecked());
    for (const char *bus : {"amOutSub2TBtn", "afcOutSub2TBtn", "aecOutSub2TBtn", "ansOutSub2TBtn"})
        QVERIFY(cell(bus)->isEnabled());
    QVERIFY(cell("aecOutSub1TBtn")->isChecked());
    QVERIFY(!cell("ansOutSub1TBtn")->isEnabled());
    QCOMPARE(sent->size(), 1); // the first click only
}

void TstMatrixWidget::replyUpdatesGridSilently()
{
    // Preset output level and mute show that a reply changes only crosspoints, never these two
    // fields.
    page->outputs[102].level = -4;
    page->outputs[102].mute = true;
    page->applyMatrixReply(element("<HMmx no=\"102\"><In no=\"0\">-10.3</In>"
                                   "<In no=\"97\">-6</In><In no=\"96\">2.5</In></HMmx>"));
    // Replies update the model and buttons without emitting anything.
    QCOMPARE(sent->size(), 0);
    QVERIFY(point(102, 0).on);
    QCOMPARE(point(102, 0).level, -10.3);
    QVERIFY(point(102, 97).on && point(102, 96).on);
    QVERIFY(cell("chan1Sub3TBtn")->isChecked());
    // A crosspoint button shows its level with one decimal; -10.3 stays "-10.3" and 2.5 becomes
    // "2.5".
    QCOMPARE(cell("chan1Sub3TBtn")->text(), QString("-10.3"));
    QCOMPARE(cell("amOutSub3TBtn")->text(), QString("2.5"));
    // The exclusion follows the last bus listed; the refresh still shows the model's flags.
    QVERIFY(cell("amOutSub3TBtn")->isEnabled());
    QVERIFY(!cell("afcOutSub3TBtn")->isEnabled());
    QVERIFY(cell("afcOutSub3TBtn")->isChecked());
    QVERIFY(!cell("aecOutSub3TBtn")->isEnabled());
    QCOMPARE(page->outputs[102].level, -4.0);
    QVERIFY(page->outputs[102].mute);

    // The next command carries what the reply set.
    cell("chan2Sub3TBtn")->click();
    QCOMPARE(sentTexts(), QStringList{"<HMmx no=\"102\"><In no=\"0\">-10.3</Input>"
                                      "<In no=\"1\">0</Input><In no=\"96\">2.5</Input>"
                                      "<In no=\"97\">-6</Input></HMmx>\n"});

    // A reply without children switches the destination off and frees the bus buttons.
    sent->clear();
    // An HMmx element with no children resets every crosspoint of 102 to off and 0, and resets the
    // button texts to "0.0".
    page->applyMatrixReply(element("<HMmx no=\"102\"></HMmx>"));
    QCOMPARE(sent->size(), 0);
    for (const MatrixCrosspoint &p : page->outputs[102].crosspoints)
        QVERIFY(!p.on && p.level == 0.0);
    QVERIFY(!cell("chan1Sub3TBtn")->isChecked());
    QCOMPARE(cell("chan1Sub3TBtn")->text(), QString("0.0"));
    for (const char *bus : {"amOutSub3TBtn", "afcOutSub3TBtn", "aecOutSub3TBtn", "ansOutSub3TBtn"})
        QVERIFY(cell(bus)->isEnabled());
    QCOMPARE(page->outputs[102].level, -4.0);
}

void TstMatrixWidget::replyEdgeCases_data()
{
    QTest::addColumn<QString>("reply");
    // Each reply is applied, then destination 112's command is built directly and every other
    // destination is checked empty.
    QTest::addColumn<QString>("command"); // what destination 112 sends afterwards
    // Destinations outside 100..115, a missing no attribute or another tag name make the whole
    // reply ignored.
    QTest::newRow("reference bus 196 ignored")
        << "<HMmx no=\"196\"><In no=\"0\">-1</In></HMmx>" << empty(112);
    QTest::newRow("unknown destination 0") << "<HMmx no=\"0\"><In no=\"0\">-1</In></HMmx>"
                                           << empty(112);
    QTest::newRow("without no") << "<HMmx><In no=\"0\">-1</In></HMmx>" << empty(112);
    QTest::newRow("another tag") << "<HMmy no=\"112\"><In no=\"0\">-1</In></HMmy>"
                                 << empty(112);
    // Sources 20 and 150 are skipped, as are an Out child and an In without no; only source 11 is
    // kept. This differs from readMatrixConfig, where an In without no counts as source 0.
    QTest::newRow("unknown sources skipped")
        << "<HMmx no=\"112\"><In no=\"20\">-1</In><In no=\"150\">-2</In>"
           "<In no=\"11\">-3</In><Out no=\"1\">1</Out><In>4</In></HMmx>"
        << "<HMmx no=\"112\"><In no=\"11\">-3</Input></HMmx>\n";
    // An empty level or one that does not parse switches the pair on at level 0.
    QTest::newRow("empty and bad levels are 0")
        << "<HMmx no=\"112\"><In no=\"5\"></In><In no=\"6\">loud</In></HMmx>"
        << "<HMmx no=\"112\"><In no=\"5\">0</Input><In no=\"6\">0</Input></HMmx>\n";
    // A pair given nan, -inf or an overflowing number is switched on but keeps its old level,
    // which is 0 here.
    QTest::newRow("not finite leaves the level it had")
        << "<HMmx no=\"112\"><In no=\"1\">nan</In><In no=\"2\">-inf</In><In no=\"3\">1e999</In></HMmx>"
        << "<HMmx no=\"112\"><In no=\"1\">0</Input><In no=\"2\">0</Input><In no=\"3\">0</Input></HMmx>\n";
    // Clamping to the fader range: 40 becomes 12 and -150 becomes -100.
    QTest::newRow("levels beyond the faders held at their ends")
        << "<HMmx no=\"112\"><In no=\"99\">40</In><In no=\"0\">-150</In></HMmx>"
        << "<HMmx no=\"112\"><In no=\"0\">-100</Input><In no=\"99\">12</Input></HMmx>\n";
}

void TstMatrixWidget::replyEdgeCases()
{
    QFETCH(QString, reply);
    QFETCH(QString, command);
    page->applyMatrixReply(element(reply));
    QCOMPARE(sent->size(), 0);
    // buildMatrixCommand returns the text a destination would send, so the model can be checked
    // without clicking.
    QCOMPARE(page->buildMatrixCommand(112), command);
    // Nothing else moved.
    for (int d = 100; d <= 115; ++d)
        if (d != 112)
            QCOMPARE(page->buildMatrixCommand(d), empty(d));
}

void TstMatrixWidget::replyForSelectedSubmixPassesLevelColumn()
{
    // Selecting submix 1 makes currentOutput 100 and loads that destination's levels into the
    // level column.
    QTest::mouseClick(cell("submix1TBtn"), Qt::LeftButton);
    QCOMPARE(page->currentOutput, 100);
    const QString reply = "<HMmx no=\"%1\"><In no=\"2\">-10.3</In></HMmx>";
    page->applyMatrixReply(element(reply.arg(100)));
    // A reply for an unselected destination (101) changes only its model, not the level column.
    page->applyMatrixReply(element(reply.arg(101)));
    QCOMPARE(sent->size(), 0);
    // The slider goes to the nearest step; the model and the box keep the unit's level.
    QCOMPARE(point(100, 2).level, -10.3);
    // The slider's 0 dB point is 200, with 0.5 dB per step below it. -10.3 is 20.6 steps down,
    // which rounds to 21, giving position 179.
    QCOMPARE(page->levelSliders[2]->value(), 179);
    QCOMPARE(page->levelSpinBoxes[2]->value(), -10.3);
    QCOMPARE(cell("chan3Sub1TBtn")->text(), QString("-10.3"));
    QCOMPARE(point(101, 2).level, -10.3);
    // A level beyond the box's range is held at its end, in the model as on the screen.
    page->applyMatrixReply(element("<HMmx no=\"100\"><In no=\"2\">20</In></HMmx>"));
    QCOMPARE(page->levelSpinBoxes[2]->value(), 12.0);
    // 12 dB is 120 steps of 0.1 dB above 200, giving 320.
    QCOMPARE(page->levelSliders[2]->value(), 320);
    QCOMPARE(point(100, 2).level, 12.0);
    QCOMPARE(sent->size(), 0);
}

void TstMatrixWidget::sliderPositions_data()
{
    // Each row gives a slider position and the level it must produce in the model, the box and the
    // crosspoint text.
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("dB");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << -100.0 << "-100.0";
    // Below 200 a step is 0.5 dB, so 199 gives -0.5; above 200 a step is 0.1 dB, so 201 gives 0.1.
    QTest::newRow("199") << 199 << -0.5 << "-0.5";
    QTest::newRow("201") << 201 << 0.1 << "0.1";
    QTest::newRow("320") << 320 << 12.0 << "12.0";
}

void TstMatrixWidget::sliderPositions()
{
    QFETCH(int, position);
    QFETCH(double, dB);
    QFETCH(QString, text);
    QTest::mouseClick(cell("submix2TBtn"), Qt::LeftButton);
    // Switching aec on in submix 2 makes slider moves send; its own command is cleared next.
    cell("aecOutSub2TBtn")->click();
    sent->clear();
    page->levelSliders[98]->setValue(position);
    QCOMPARE(point(101, 98).level, dB);
    QCOMPARE(page->levelSpinBoxes[98]->value(), dB);
    QCOMPARE(cell("aecOutSub2TBtn")->text(), text);
    // The level is written with %g at six digits, so -100.0 goes out as "-100" and 0.1 as "0.1".
    QCOMPARE(sentTexts(), QStringList{QString("<HMmx no=\"101\"><In no=\"98\">%1</Input></HMmx>\n")
                                          .arg(QString::number(dB, 'g', 6))});
}

void TstMatrixWidget::typedLevels_data()
{
    // The typed text, the slider position it must take, the level kept in the model and box, and
    // the level text in the command.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("sentLevel");
    QTest::newRow("12") << "12" << 320 << 12.0 << "12";
    QTest::newRow("0.1") << "0.1" << 201 << 0.1 << "0.1";
    QTest::newRow("5") << "5" << 250 << 5.0 << "5";
    // The slider takes the nearest step, the box and the model the typed level.
    QTest::newRow("-0.2, slider stays") << "-0.2" << 200 << -0.2 << "-0.2";
    QTest::newRow("-0.3, next step") << "-0.3" << 199 << -0.3 << "-0.3";
    // -3.3 is 6.6 half-dB steps, which rounds to 7, giving 193; the model still keeps -3.3.
    QTest::newRow("-3.3 off the fader's grid") << "-3.3" << 193 << -3.3 << "-3.3";
    QTest::newRow("-100") << "-100" << 0 << -100.0 << "-100";
}

void TstMatrixWidget::typedLevels()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(double, stored);
    QFETCH(QString, sentLevel);
    QTest::mouseClick(cell("submix1TBtn"), Qt::LeftButton);
    // The crosspoint must be on, otherwise a level change would not be sent.
    QTest::mouseClick(cell("chan1Sub1TBtn"), Qt::LeftButton);
    sent->clear();
    QDoubleSpinBox *box = page->findChild<QDoubleSpinBox *>("chan1DoubleSpinBox");
    QVERIFY(box->isVisible());
    box->setFocus();
    // Selecting all makes the typed text replace the box's current "0.0".
    box->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(sent->size(), 0); // no keyboard tracking: nothing before the entry ends
    // Return ends the entry; only then does the new value reach the slider, the model and the
    // command.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(page->levelSliders[0]->value(), position);
    QCOMPARE(point(100, 0).level, stored);
    QCOMPARE(box->value(), stored);
    // The button shows the stored level with one decimal, e.g. "-3.3" or "12.0".
    QCOMPARE(cell("chan1Sub1TBtn")->text(), QString::asprintf("%.1f", stored));
    QCOMPARE(sentTexts(),
             QStringList{QString("<HMmx no=\"100\"><In no=\"0\">%1</Input></HMmx>\n").arg(sentLevel)});
}

void TstMatrixWidget::offCrosspointTakesLevelSilently()
{
    QTest::mouseClick(cell("submix4TBtn"), Qt::LeftButton);
    // 150 is 50 half-dB steps below 200, so -25 dB. The pair is off, so the level is stored
    // without sending.
    page->levelSliders[96]->setValue(150);
    QCOMPARE(sent->size(), 0);
    QCOMPARE(point(103, 96).level, -25.0);
    QCOMPARE(cell("amOutSub4TBtn")->text(), QString("-25.0"));
    // A click elsewhere uses the stored level of that pair; the band stays on submix 4.
    cell("amOutSub5TBtn")->click();
    // Clicking a crosspoint of another submix does not change the selected submix.
    QCOMPARE(page->currentOutput, 103);
    // Submix 5's AM pair has its own stored level, which is still 0.
    QCOMPARE(sentTexts().last(), QString("<HMmx no=\"104\"><In no=\"96\">0</Input></HMmx>\n"));
    cell("amOutSub4TBtn")->click();
    // Switching the pair on sends the -25 stored earlier.
    QCOMPARE(sentTexts().last(), QString("<HMmx no=\"103\"><In no=\"96\">-25</Input></HMmx>\n"));
}

void TstMatrixWidget::submixSelectionPlacesBand_data()
{
    // Expected band y and the y of the slider and box frames inside it, per destination.
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("bandY");
    QTest::addColumn<int>("slidersY");
    QTest::addColumn<int>("boxesY");
    // The band moves 21 px per submix: 61 for 100, 61 + 21 * 7 = 208 for 107 and 229 for 108. From
    // 109 it starts again at 40 (115 is 40 + 21 * 6 = 166), and the sliders and boxes swap places.
    QTest::newRow("100") << 100 << 61 << 0 << 165;
    QTest::newRow("107") << 107 << 208 << 0 << 165;
    QTest::newRow("108") << 108 << 229 << 0 << 165;
    QTest::newRow("109") << 109 << 40 << 24 << 0;
    QTest::newRow("115") << 115 << 166 << 24 << 0;
}

void TstMatrixWidget::submixSelectionPlacesBand()
{
    QFETCH(int, destination);
    QFETCH(int, bandY);
    QFETCH(int, slidersY);
    QFETCH(int, boxesY);
    QFrame *band = page->findChild<QFrame *>("levelFrame");
    QVERIFY(band->isHidden());
    // Starts from submix 3 so the row's destination is reached by switching submixes.
    cell("submix3TBtn")->click();
    // Sets afc to -20 on the row's destination so the level column can be checked after selection:
    // 40 half-dB steps below 200 gives 160.
    page->applyMatrixReply(element(QString("<HMmx no=\"%1\"><In no=\"97\">-20</In></HMmx>")
                                       .arg(destination)));
    QToolButton *submix = page->submixButtons[destination];
    submix->click();
    // Selecting a submix sends nothing, and exactly one submix button is checked.
    QCOMPARE(sent->size(), 0);
    QCOMPARE(page->currentOutput, destination);
    for (QToolButton *other : page->submixButtons)
        QCOMPARE(other->isChecked(), other == submix);
    QVERIFY(!band->isHidden());
    QCOMPARE(band->pos(), QPoint(0, bandY));
    QCOMPARE(page->findChild<QFrame *>("sliderFrame")->pos(), QPoint(80, slidersY));
    QCOMPARE(page->findChild<QFrame *>("spinBoxFrame")->pos(), QPoint(80, boxesY));
    QCOMPARE(page->levelSpinBoxes[97]->value(), -20.0);
    QCOMPARE(page->levelSliders[97]->value(), 160);

    // Clicking it again hides the band and keeps the selection.
    submix->click();
    QVERIFY(band->isHidden());
    QCOMPARE(page->currentOutput, destination);
    QCOMPARE(band->pos(), QPoint(0, bandY));
}

void TstMatrixWidget::clearResetsAndSendsAll()
{
    QTest::mouseClick(cell("submix1TBtn"), Qt::LeftButton);
    page->applyMatrixReply(element("<HMmx no=\"100\"><In no=\"0\">-6</In><In no=\"98\">-1</In></HMmx>"));
    page->applyMatrixReply(element("<HMmx no=\"115\"><In no=\"15\">3</In><In no=\"96\">1</In></HMmx>"));
    // Set directly to show that clear resets mute too.
    page->outputs[107].mute = true;
    QTest::mouseClick(page->findChild<QToolButton *>("clearBtn"), Qt::LeftButton);
    QStringList all;
    for (int d = 100; d <= 115; ++d)
        all << empty(d);
    // Clear sends the empty command for every destination, in order from 100 to 115.
    QCOMPARE(sentTexts(), all);
    for (const MatrixOutput &o : page->outputs) {
        QVERIFY(!o.mute);
        for (const MatrixCrosspoint &p : o.crosspoints)
            QVERIFY(!p.on && p.level == 0.0);
    }
    for (QToolButton *b : page->findChildren<QToolButton *>(QRegularExpression("Sub\\d+TBtn$"))) {
        QVERIFY2(!b->isChecked() && b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(b->text(), QString("0.0"));
    }
    // The level column returns to 0 dB (position 200), and the selection returns to submix 1.
    QCOMPARE(page->levelSliders[0]->value(), 200);
    QCOMPARE(page->currentOutput, 100);
}

void TstMatrixWidget::configWrite()
{
    page->applyMatrixReply(element("<HMmx no=\"100\"><In no=\"0\">-10</In><In no=\"96\">0</In></HMmx>"));
    // Checks that a level with six significant digits is written back unchanged.
    page->applyMatrixReply(element("<HMmx no=\"103\"><In no=\"4\">0.333333</In></HMmx>"));
    page->outputs[101].mute = true;
    page->outputs[101].level = -7.5;
    QDomDocument doc;
    QDomElement matrix = doc.createElement("matrix");
    doc.appendChild(matrix);
    // Writing the config sends nothing.
    page->writeMatrixConfig(doc, matrix);
    QCOMPARE(sent->size(), 0);

    const QDomNodeList channels = matrix.childNodes();
    // One channel per destination, in order, each with no, mute ("1"/"0") and level attributes.
    // Unset levels are written as "0".
    QCOMPARE(channels.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const QDomElement c = channels.at(i).toElement();
        QCOMPARE(c.tagName(), QString("channel"));
        QCOMPARE(c.attribute("no"), QString::number(100 + i));
        QCOMPARE(c.attribute("mute"), QString(i == 1 ? "1" : "0"));
        QCOMPARE(c.attribute("level"), QString(i == 1 ? "-7.5" : "0"));
    }
    const QDomElement first = channels.at(0).toElement();
    // Only crosspoints that are on become In children, in ascending source order. A channel with
    // none on, such as 102, has no children.
    QCOMPARE(first.childNodes().size(), 2);
    QCOMPARE(first.firstChildElement().attribute("no"), QString("0"));
    QCOMPARE(first.firstChildElement().text(), QString("-10"));
    QCOMPARE(first.lastChildElement().attribute("no"), QString("96"));
    QCOMPARE(first.lastChildElement().text(), QString("0"));
    QCOMPARE(channels.at(3).firstChildElement("In").text(), QString("0.333333"));
    QVERIFY(!channels.at(2).hasChildNodes());
    QVERIFY(doc.toString().contains("<In no=\"0\">-10</In>"));

    // What was written reads back into a fresh page and is sent as it was.
    MatrixWidget other;
    QSignalSpy otherSent(&other, &MatrixWidget::sendCmdSignal);
    other.readMatrixConfig(matrix);
    QCOMPARE(otherSent.size(), 16);
    for (int d = 100; d <= 115; ++d) {
        QCOMPARE(QString::fromLatin1(otherSent.at(d - 100).at(0).toByteArray()),
                 page->buildMatrixCommand(d));
    }
    QVERIFY(other.outputs[101].mute);
    QCOMPARE(other.outputs[101].level, -7.5);
    QCOMPARE(other.outputs[103].crosspoints[4].level, 0.333333);
}

void TstMatrixWidget::configRead()
{
    QTest::mouseClick(cell("submix1TBtn"), Qt::LeftButton);
    // Model state set before the read: 104 is listed in the file and gets replaced; 105 is not
    // listed and keeps its state.
    page->applyMatrixReply(element("<HMmx no=\"104\"><In no=\"7\">-2</In></HMmx>"));
    page->applyMatrixReply(element("<HMmx no=\"105\"><In no=\"9\">-9</In></HMmx>"));
    // mute="2" counts as muted and mute="x" as not. Source 20 and the Out child are skipped, and
    // the other element is ignored.
    page->readMatrixConfig(element(
        "<matrix><channel no=\"100\" mute=\"2\" level=\"-3\"><In no=\"1\">-10.3</In></channel>"
        "<channel no=\"104\" mute=\"x\"><In no=\"97\">-4</In><In no=\"98\">-5</In>"
        "<Out no=\"2\">1</Out></channel>"
        "<channel no=\"107\"><In no=\"20\">1</In><In>-8</In><In no=\"3\">nan</In></channel>"
        "<other no=\"105\"/></matrix>"));
    QStringList expected;
    for (int d = 100; d <= 115; ++d)
        expected << empty(d);
    // The selected submix shows its levels in the level column and keeps them.
    expected[0] = "<HMmx no=\"100\"><In no=\"1\">-10.3</Input></HMmx>\n";
    expected[4] = "<HMmx no=\"104\"><In no=\"97\">-4</Input><In no=\"98\">-5</Input></HMmx>\n";
    expected[5] = "<HMmx no=\"105\"><In no=\"9\">-9</Input></HMmx>\n"; // not in the file
    // "In" without no counts as source 0; a level that is not a finite number leaves the
    // level the crosspoint had (0 here).
    expected[7] = "<HMmx no=\"107\"><In no=\"0\">-8</Input><In no=\"3\">0</Input></HMmx>\n";
    QCOMPARE(sentTexts(), expected);
    QVERIFY(page->outputs[100].mute);
    QCOMPARE(page->outputs[100].level, -3.0);
    QVERIFY(!page->outputs[104].mute);
    // Listing 104 in the file replaces its earlier crosspoints, so source 7 is off again.
    QVERIFY(!point(104, 7).on);
    QVERIFY(cell("chan2Sub1TBtn")->isChecked());
    // As with replies, the exclusion follows the last bus listed: aec (98) stays enabled, while
    // afc is checked but disabled and am and ans are disabled.
    QVERIFY(cell("afcOutSub5TBtn")->isChecked());
    QVERIFY(!cell("afcOutSub5TBtn")->isEnabled());
    QVERIFY(cell("aecOutSub5TBtn")->isChecked() && cell("aecOutSub5TBtn")->isEnabled());
    QVERIFY(!cell("amOutSub5TBtn")->isEnabled() && !cell("ansOutSub5TBtn")->isEnabled());
    QVERIFY(!cell("chan8Sub5TBtn")->isChecked());
}

void TstMatrixWidget::configReadEdgeCases_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("commands");
    // Any element named matrix makes all 16 commands go out, even with no usable channel. Another
    // root name sends nothing.
    QTest::newRow("empty matrix") << "<matrix/>" << 16;
    QTest::newRow("channel 196") << "<matrix><channel no=\"196\"><In no=\"1\">1</In></channel></matrix>" << 16;
    QTest::newRow("channel without no") << "<matrix><channel><In no=\"1\">1</In></channel></matrix>" << 16;
    QTest::newRow("another element") << "<matrixx><channel no=\"100\"><In no=\"1\">1</In></channel></matrixx>" << 0;
}

void TstMatrixWidget::configReadEdgeCases()
{
    QFETCH(QString, xml);
    QFETCH(int, commands);
    // State from a reply on 110 that every row must leave in place.
    page->applyMatrixReply(element("<HMmx no=\"110\"><In no=\"12\">-1</In></HMmx>"));
    page->readMatrixConfig(element(xml));
    QCOMPARE(sent->size(), commands);
    for (int i = 0; i < commands; ++i)
        QCOMPARE(sentTexts().at(i), page->buildMatrixCommand(100 + i));
    QCOMPARE(page->buildMatrixCommand(110),
             QString("<HMmx no=\"110\"><In no=\"12\">-1</Input></HMmx>\n"));
    // Source 1 of 100 appears only in ignored channels, so it must stay off.
    QVERIFY(!point(100, 1).on);
}

void TstMatrixWidget::formProperties()
{
    QCOMPARE(page->objectName(), QString("MatrixWidget"));
    int frames = 0;
    for (QFrame *f : page->findChildren<QFrame *>()) {
        // Only plain QFrame objects are counted; subclasses such as labels and sliders are
        // skipped.
        if (qstrcmp(f->metaObject()->className(), "QFrame") != 0)
            continue;
        ++frames;
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
    }
    QCOMPARE(frames, 45);
    // 16 submixes × 20 columns of crosspoint buttons, plus 16 submix selectors.
    QCOMPARE(page->findChildren<QToolButton *>(QRegularExpression("Sub\\d+TBtn$")).size(), 320);
    QCOMPARE(page->findChildren<QToolButton *>(QRegularExpression("^submix\\d+TBtn$")).size(), 16);
    QCOMPARE(cell("chan2Sub2TBtn")->geometry(), QRect(-1, 21, 48, 20));
    QCOMPARE(cell("ansOutSub13TBtn")->geometry(), QRect(0, 252, 48, 21));
    QCOMPARE(cell("chan5Sub7TBtn")->geometry(), QRect(0, 126, 48, 18));
    QCOMPARE(page->findChild<QSlider *>("chan1Slider")->geometry(), QRect(14, 2, 21, 160));
    QCOMPARE(page->findChild<QLabel *>("label_256")->parent()->objectName(), QString("amOutFrame"));
    QCOMPARE(page->findChild<QLabel *>("label_254")->parent()->objectName(), QString("chan16Frame"));
    // "Arial" sits on the first fader strip, not on the first crosspoint column.
    QFrame *strip = page->findChild<QFrame *>("chan1Frame");
    QVERIFY(strip->testAttribute(Qt::WA_SetFont));
    QCOMPARE(strip->font().family(), QString("Arial"));
    QVERIFY(!page->findChild<QFrame *>("chan1_1")->testAttribute(Qt::WA_SetFont));
    QDoubleSpinBox *box = page->findChild<QDoubleSpinBox *>("aecOutDoubleSpinBox");
    QCOMPARE(box->minimum(), -100.0);
    QCOMPARE(box->maximum(), 12.0);
    QCOMPARE(box->decimals(), 1);
    // No keyboard tracking, so typedLevels sees nothing sent until Return.
    QVERIFY(!box->keyboardTracking());
    QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // The box's sheet had no selector: its line edit wears the look too.
    QVERIFY(sheetRule(box, "QDoubleSpinBox%1 *").contains("vol-bg.png"));
    QLineEdit *bus = page->findChild<QLineEdit *>("ansOutLineEdit");
    QVERIFY(bus->isReadOnly());
    // The bus name field keeps the default maximum length, so long names set in code are kept.
    // setInputName, by contrast, cuts names to 10 characters.
    QCOMPARE(bus->maxLength(), 32767);
    bus->setText("A name longer than ten");
    QCOMPARE(bus->text(), QString("A name longer than ten"));
    QVERIFY(sheetRule(cell("chan1Sub1TBtn"), "QToolButton%1:disabled")
                .contains("matrix-item-disabled.png"));
    QVERIFY(sheetRule(cell("submix1TBtn"), "QToolButton%1").contains("matrix-item.png"));
    QVERIFY(sheetRule(cell("submix1TBtn"), "QToolButton%1:disabled").isEmpty());
    QCOMPARE(widgetsWithOwnSheet(page.get()), 0);
    // The band lies above the grid; the clear button is the last child of its frame.
    QWidget *center = page->findChild<QFrame *>("centerFrame");
    // Qt paints later siblings above earlier ones, so the clear button is on top and the level
    // band lies above the grid frame sub1.
    QCOMPARE(center->children().last(), page->findChild<QToolButton *>("clearBtn"));
    QVERIFY(center->children().indexOf(page->findChild<QFrame *>("levelFrame"))
            > center->children().indexOf(page->findChild<QFrame *>("sub1")));
}

void TstMatrixWidget::faderKeySteps_data()
{
    // Slider to press, then the value expected after Up and after a following PageDown, starting
    // from the 0 dB position 200.
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("afterUp");
    QTest::addColumn<int>("afterPageDown");
    // The input and AM faders do not move on Up or PageDown. AFC moves one step up to 201, then
    // ten down to 191.
    QTest::newRow("input") << "chan1Slider" << 200 << 200;
    QTest::newRow("AM") << "amOutSlider" << 200 << 200;
    QTest::newRow("AFC keeps its steps") << "afcOutSlider" << 201 << 191;
}

void TstMatrixWidget::faderKeySteps()
{
    QFETCH(QString, slider);
    QFETCH(int, afterUp);
    QFETCH(int, afterPageDown);
    QTest::mouseClick(cell("submix1TBtn"), Qt::LeftButton);
    QSlider *s = page->findChild<QSlider *>(slider);
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Up);
    QCOMPARE(s->value(), afterUp);
    QTest::keyClick(s, Qt::Key_PageDown);
    QCOMPARE(s->value(), afterPageDown);
    // Every crosspoint of submix 1 is off, so slider moves send nothing.
    QCOMPARE(sent->size(), 0);
}

void TstMatrixWidget::namesAndLayout()
{
    auto edit = [this](const char *name) { return page->findChild<QLineEdit *>(name); };
    page->setInputName(7, "Lectern");
    QCOMPARE(edit("chan8LineEdit")->text(), QString("Lectern"));
    // Input names are cut to 10 characters: "Twelve chars" becomes "Twelve cha".
    page->setInputName(0, "Twelve chars");
    QCOMPARE(edit("chan1LineEdit")->text(), QString("Twelve cha"));
    // Indices 16, 96 and 100 are ignored by setInputName; the bus and input 16 keep their default
    // names.
    for (int ignored : {16, 96, 100})
        page->setInputName(ignored, "x");
    QCOMPARE(edit("amOutLineEdit")->text(), QString("AM"));
    QCOMPARE(edit("chan16LineEdit")->text(), QString("Dante In4"));
    // setOutputName takes the destination number: 100 renames submix 1, while 15 is ignored.
    page->setOutputName(100, "Speakers");
    QCOMPARE(cell("submix1TBtn")->text(), QString("Speakers"));
    page->setOutputName(15, "x");
    QCOMPARE(cell("submix16TBtn")->text(), QString("Dante Out4"));

    // Read-only: typing changes nothing and reports nothing.
    QSignalSpy names(page.get(), &MatrixWidget::nameChangeSignal);
    QTest::keyClicks(edit("chan2LineEdit"), "abc");
    QCOMPARE(edit("chan2LineEdit")->text(), QString("IN2"));
    QCOMPARE(names.size(), 0);

    // Eight inputs, the buses in the places of inputs 9..12, eight submixes.
    for (const char *hidden : {"chan9Sub1TBtn", "submix9TBtn", "chan1Sub9TBtn", "amOutSub9TBtn"})
        QVERIFY2(!cell(hidden)->isVisible(), hidden);
    for (const char *shown : {"chan8Sub8TBtn", "ansOutSub8TBtn", "submix8TBtn"})
        QVERIFY2(cell(shown)->isVisible(), shown);
    auto frame = [this](const char *name) { return page->findChild<QFrame *>(name); };
    QVERIFY(!frame("chan9_1")->isVisible());
    // Columns are 53 px apart starting at x 80, and am sits in the ninth column, where input 9
    // would be.
    QCOMPARE(frame("am_out1")->pos(), QPoint(80 + 53 * 8, 40));
    QCOMPARE(frame("ans_out")->pos(), QPoint(80 + 53 * 11, 40));
    QCOMPARE(edit("aecOutLineEdit")->pos(), QPoint(80 + 53 * 10, 10));
    QCOMPARE(frame("afcOutFrame")->pos(), QPoint(53 * 9, 0));
    QCOMPARE(page->findChild<QDoubleSpinBox *>("ansOutDoubleSpinBox")->pos(), QPoint(53 * 11, 0));
    QCOMPARE(frame("centerFrame")->width(), 750);

    // A language switch leaves names and level texts alone.
    page->applyMatrixReply(element("<HMmx no=\"100\"><In no=\"0\">-1</In></HMmx>"));
    QEvent change(QEvent::LanguageChange);
    // A LanguageChange event keeps the user's names and level texts; only fixed texts such as the
    // clear button are set again.
    QApplication::sendEvent(page.get(), &change);
    QCOMPARE(edit("chan8LineEdit")->text(), QString("Lectern"));
    QCOMPARE(cell("chan1Sub1TBtn")->text(), QString("-1.0"));
    QCOMPARE(page->findChild<QToolButton *>("clearBtn")->text(), QString("CLEAR"));
}

void TstMatrixWidget::centring_data()
{
    // Extra width added to the page beyond the centre frame's 750 px, and the x the frame must
    // move to.
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("x");
    // x is half of the extra width less 10: (20 - 10) / 2 = 5, (22 - 10) / 2 = 6, (300 - 10) / 2 =
    // 145.
    QTest::newRow("20") << 20 << 5;
    QTest::newRow("22") << 22 << 6;
    QTest::newRow("300") << 300 << 145;
}

void TstMatrixWidget::centring()
{
    QFETCH(int, extra);
    QFETCH(int, x);
    QFrame *center = page->findChild<QFrame *>("centerFrame");
    page->resize(center->width() + extra, 480);
    QCOMPARE(center->x(), x);
    QCOMPARE(center->y(), 40);
}

void TstMatrixWidget::chineseTranslation()
{
    page->setInputName(2, "Podium");
    page->applyMatrixReply(element("<HMmx no=\"100\"><In no=\"2\">-4</In></HMmx>"));
    ChineseTranslation chinese;
    // Installing the translator sends the language change: the clear button and the refusal text
    // change, while names, levels, submix labels and the window title do not.
    QVERIFY(chinese.install());
    QCOMPARE(page->findChild<QToolButton *>("clearBtn")->text(), QString::fromUtf8("清除"));
    QCOMPARE(page->windowTitle(), QString("Form"));
    QCOMPARE(page->findChild<QLineEdit *>("chan3LineEdit")->text(), QString("Podium"));
    QCOMPARE(cell("chan3Sub1TBtn")->text(), QString("-4.0"));
    QCOMPARE(cell("submix1TBtn")->text(), QString("OUT1"));

    setLoad(90);
    ModalDialogCloser closer;
    cell("chan1Sub1TBtn")->click();
    QCOMPARE(closer.count(), 1);
    QVERIFY(closer.lastText().contains(QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!")));
    // Removing the translator brings the English clear text back.
    chinese.remove();
    QCOMPARE(page->findChild<QToolButton *>("clearBtn")->text(), QString("CLEAR"));
}

void TstMatrixWidget::images_data()
{
    // Each image resource used by the matrix page, with the pixel size it must load at and an
    // alpha channel.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("cell") << ":/images/matrix/matrix-item.png" << QSize(48, 18);
    QTest::newRow("cell on") << ":/images/matrix/matrix-item-selected.png" << QSize(48, 18);
    QTest::newRow("cell disabled") << ":/images/matrix/matrix-item-disabled.png" << QSize(48, 18);
    QTest::newRow("name") << ":/images/matrix/header-input-bg.png" << QSize(62, 24);
    QTest::newRow("level") << ":/images/matrix/vol-bg.png" << QSize(62, 24);
    QTest::newRow("scale") << ":/images/matrix/mark.png" << QSize(16, 155);
    QTest::newRow("thumb") << ":/images/delay/thumb.png" << QSize(18, 19);
    QTest::newRow("trace") << ":/images/delay/trace-full.png" << QSize(200, 6);
}

void TstMatrixWidget::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

// QTEST_MAIN builds the application and runs each private slot, with init before and cleanup after
// every test function and data row.
QTEST_MAIN(TstMatrixWidget)
#include "tst_matrixwidget.moc"
