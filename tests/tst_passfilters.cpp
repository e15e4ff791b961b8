/*
 * Tests the HpFilter and LpFilter editors through Rig. Rig builds one editor, shows it, binds it
 * to a PassFilterParams record and a channel, loads it, and only then attaches the sendCmdSignal
 * spy, so anything sent during the first load goes unseen. Each data function supplies a highPass
 * column, so every case runs once per kind. Expected commands are exact strings from Rig::command,
 * which differs between the kinds only in its tag. The CPU-load refusal on ACTIVE is driven by
 * filling the shared sample buffer, and layout and titles are checked against fixed sizes and both
 * languages.
 */
#include <QtTest>

#include "eq/passfilters.h"
#include "graphs/responsepresets.h"
#include "graphs/thirdoctave.h"
#include "support/editorcontrols.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <memory>

// The input's high-pass and low-pass filter editors: the frequency cases of the box, the
// slider and the plot as exact bytes, ACTIVE, the loader, the curve against the library's
// own sum, the reply fields, the forms and the titles. Every case runs on both editors.

class TstPassFilters : public QObject
{
    Q_OBJECT
private slots:
    void frequencies_data();
    void frequencies();
    void loadShowsTheRecordAndSendsNothing_data();
    void loadShowsTheRecordAndSendsNothing();
    void activeGuard_data();
    void activeGuard();
    void publicBuilderIgnoresTheGate_data();
    void publicBuilderIgnoresTheGate();
    void unboundLoadWritesItsLine_data();
    void unboundLoadWritesItsLine();
    void curveIsTheLibrarySum_data();
    void curveIsTheLibrarySum();
    void replyFields_data();
    void replyFields();
    void forms();
    void titlesInBothLanguages();

private:
    // One editor of either kind, shown and bound to record.
    struct Rig
    {
        // Rig owns the editor. Members are destroyed in reverse order, so the spy goes before the
        // editor it watches.
        std::unique_ptr<PassFilterEditor> editor;
        // editor->params points here. Tests change the record directly and call load() to make the
        // editor show it.
        PassFilterParams record;
        std::unique_ptr<QSignalSpy> spy;
        bool highPass = true;

        template <class T>
        T *child(const char *name) const
        {
            return requireControl<T>(editor.get(), QLatin1String(name));
        }
        // Calls the kind's own loader with false. The static_cast depends on highPass matching the
        // built type, and make sets both together.
        void load()
        {
            if (highPass)
                static_cast<HpFilter *>(editor.get())->loadHpfParams(false);
            else
                static_cast<LpFilter *>(editor.get())->loadLpfParams(false);
        }
        QStringList sent() const
        {
            return spiedTexts(*spy);
        }
        // Formats exactly one command line with a trailing newline. For example, highPass with no
        // 0, bypass 1 and "80" gives <HHpf no="0" bypass="1">80</HHpf> followed by a newline. The
        // frequency is passed as text so each row controls its exact digits.
        QString command(int no, int bypass, const char *freq) const
        {
            const char *tag = highPass ? "HHpf" : "HLpf";
            return QStringLiteral("<%1 no=\"%2\" bypass=\"%3\">%4</%1>\n")
                .arg(QLatin1String(tag))
                .arg(no)
                .arg(bypass)
                .arg(QLatin1String(freq));
        }
    };
    static void make(Rig &rig, bool highPass, int channel, double frequency, bool bypass);
    static void addKinds();
};

// Order matters. The editor is shown and exposed before loading, channel and params are set before
// load() reads them, and the spy is attached last so it records only the test's own actions.
void TstPassFilters::make(Rig &rig, bool highPass, int channel, double frequency, bool bypass)
{
    rig.highPass = highPass;
    if (highPass)
        rig.editor.reset(new HpFilter);
    else
        rig.editor.reset(new LpFilter);
    rig.editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.editor.get()));
    rig.record.chan = channel;
    rig.record.frequency = frequency;
    rig.record.bypass = bypass;
    rig.editor->channel = channel;
    rig.editor->params = &rig.record;
    rig.load();
    rig.spy.reset(new QSignalSpy(rig.editor.get(), &EditorFrame::sendCmdSignal));
}

// Shared single column for data functions that vary only by editor kind.
void TstPassFilters::addKinds()
{
    QTest::addColumn<bool>("highPass");
}

// Every row starts at 500 Hz and bypassed on channel 0, so each expected command carries bypass 1.
// The rows show the slider scale: position 0 is 20 Hz, 1200 is 80, 2800 is 500, 3400 is 1000 and
// 6000 is 20000. Dragging to 3403 sends and stores 1003.75 and shows it rounded to 1003.8Hz.
// Typing 500 again matches the stored value, so nothing is sent.
void TstPassFilters::frequencies_data()
{
    QTest::addColumn<bool>("highPass");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");

    for (bool hp : {true, false}) {
        const char *kind = hp ? "high-pass: " : "low-pass: ";
        // A bare Rig is used only to format the expected commands for this kind.
        Rig r;
        r.highPass = hp;
        QTest::newRow(qPrintable(QString(kind) + "slider dragged to 3403 sends its own 1003.75"))
            << hp << "drag 3403" << QStringList{r.command(0, 1, "1003.75")} << 1003.75
            << "1003.8Hz" << 3403;
        QTest::newRow(qPrintable(QString(kind) + "20000 typed puts the slider at its end"))
            << hp << "type 20000" << QStringList{r.command(0, 1, "20000")} << 20000.0
            << "20000.0Hz" << 6000;
        QTest::newRow(qPrintable(QString(kind) + "80 typed")) << hp << "type 80"
                                                              << QStringList{r.command(0, 1, "80")}
                                                              << 80.0 << "80.0Hz" << 1200;
        QTest::newRow(qPrintable(QString(kind) + "20 typed: the slider at its start"))
            << hp << "type 20" << QStringList{r.command(0, 1, "20")} << 20.0 << "20.0Hz" << 0;
        QTest::newRow(qPrintable(QString(kind) + "1000 typed")) << hp << "type 1000"
            << QStringList{r.command(0, 1, "1000")} << 1000.0 << "1000.0Hz" << 3400;
        // The handle row has empty expectations; frequencies() computes them from the graph's
        // columns.
        QTest::newRow(qPrintable(QString(kind) + "the handle pressed, then dragged to x 403"))
            << hp << "handle 403" << QStringList{} << 0.0 << QString() << 0;
        QTest::newRow(qPrintable(QString(kind) + "the same value again sends nothing"))
            << hp << "type 500" << QStringList{} << 500.0 << "500.0Hz" << 2800;
    }
}

void TstPassFilters::frequencies()
{
    QFETCH(bool, highPass);
    QFETCH(QString, action);
    QFETCH(QStringList, bytes);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(int, position);

    Rig rig;
    make(rig, highPass, 0, 500.0, true);
    auto *box = rig.child<QDoubleSpinBox>("frequencyDoubleSpinBox");
    auto *slider = rig.child<QSlider>("frequencySlider");
    auto *graph = rig.child<GraphArea>("graphWidget");
    const QStringList w = action.split(' ');
    // setSliderDown around setSliderPosition makes the slider see a press, a move and a release,
    // like a real drag.
    if (w[0] == "drag") {
        slider->setSliderDown(true);
        slider->setSliderPosition(w[1].toInt());
        slider->setSliderDown(false);
    } else if (w[0] == "type") {
        typeInto(box, w[1]);
    } else if (w[0] == "handle") {
        // The press takes the pointer's own column at once; a drag to x 403 is about 991 Hz.
        const QPoint from = graph->handles.at(0).toPoint();
        const int to = w[1].toInt();
        // Frequency at a plot column, rounded to the one decimal the box shows.
        auto shownAt = [](int x) { return std::round(GraphArea::xToFrequency(x) * 10) / 10; };
        QVERIFY(std::fabs(shownAt(to) - 991.0) < 0.5);
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
        // The move is 20 pixels down; the check after release shows the handle kept its height.
        sendMouseMove(graph, QPoint(to, from.y() + 20), Qt::LeftButton);
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(to, from.y()));
        // Sideways only.
        QCOMPARE(graph->handles.at(0).y(), double(from.y()));
        // Two commands are expected: one for the press at the handle's own column and one for the
        // drop at x 403. Each frequency is formatted with 'g' at 6 significant digits.
        for (int x : {from.x(), to})
            bytes << rig.command(0, 1, qPrintable(QString::number(shownAt(x), 'g', 6)));
        stored = shownAt(to);
        shown = QString::number(stored, 'f', 1) + "Hz";
        // The expected slider position is derived from the stored frequency, not from a fixed
        // number.
        position = frequencyToSliderPos(stored);
    }
    QCOMPARE(rig.sent(), bytes);
    QCOMPARE(rig.record.frequency, stored);
    QCOMPARE(box->text(), shown);
    QCOMPARE(slider->value(), position);
    QCOMPARE(graph->filterBands.at(0).freq, stored);
    // Changing the frequency does not touch bypass, which was set when the rig was made.
    QVERIFY(graph->filterBands.at(0).bypass);
}

void TstPassFilters::loadShowsTheRecordAndSendsNothing_data()
{
    addKinds();
    QTest::newRow("high-pass") << true;
    QTest::newRow("low-pass") << false;
}

// Channel 3 shows as CHANNEL 4 because the title is 1-based. While bypassed, ACTIVE is unchecked
// and every curve point sits at y 46. That is the curve formula from curveIsTheLibrarySum with a
// value of 0: int(0) + 36 + 10 = 46.
void TstPassFilters::loadShowsTheRecordAndSendsNothing()
{
    QFETCH(bool, highPass);
    Rig rig;
    make(rig, highPass, 3, 80.0, true);
    auto *graph = rig.child<GraphArea>("graphWidget");
    QCOMPARE(rig.child<QDoubleSpinBox>("frequencyDoubleSpinBox")->text(), QString("80.0Hz"));
    QCOMPARE(rig.child<QSlider>("frequencySlider")->value(), 1200);
    QVERIFY(!rig.child<QPushButton>("activeBtn")->isChecked());
    QVERIFY(graph->filterBands.at(0).bypass);
    QCOMPARE(graph->curve.size(), GraphArea::kCurvePoints);
    for (const QPointF &p : qAsConst(graph->curve))
        QCOMPARE(p.y(), 46.0);
    QCOMPARE(rig.child<QLabel>("titleLabel")->text(),
             QString(highPass ? "HIGH PASS FILTER CHANNEL 4" : "LOW PASS FILTER CHANNEL 4"));

    // A finer value shows at one decimal and stays in the record as it stands.
    rig.record.frequency = 1003.75;
    rig.record.bypass = false;
    rig.load();
    QCOMPARE(rig.child<QDoubleSpinBox>("frequencyDoubleSpinBox")->text(), QString("1003.8Hz"));
    QCOMPARE(rig.record.frequency, 1003.75);
    QCOMPARE(rig.child<QSlider>("frequencySlider")->value(), 3403);
    QVERIFY(rig.child<QPushButton>("activeBtn")->isChecked());
    QCOMPARE(graph->filterBands.at(0).freq, 1003.75);
    QVERIFY(!graph->filterBands.at(0).bypass);
    // Beyond the range: held to it in the record too; not a number: the box's value stays.
    rig.record.frequency = 96000;
    rig.load();
    QCOMPARE(rig.record.frequency, 20000.0);
    QCOMPARE(rig.child<QSlider>("frequencySlider")->value(), 6000);
    // After the clamp the box already holds 20000. NaN is rejected, so that value stays and is
    // written back to the record.
    rig.record.frequency = std::nan("");
    rig.load();
    QCOMPARE(rig.record.frequency, 20000.0);
    QCOMPARE(rig.sent(), QStringList());
}

void TstPassFilters::activeGuard_data()
{
    addKinds();
    QTest::newRow("high-pass") << true;
    QTest::newRow("low-pass") << false;
}

// Fills the buffer to its limit with one high sample value so the guard refuses. The closer lives
// in its own block, so it stops watching before the allowed click. The refusal must leave ACTIVE
// unchecked, the record and band bypassed, and no setActive or command. Once the samples are
// cleared the same click succeeds and reports (2, true).
void TstPassFilters::activeGuard()
{
    QFETCH(bool, highPass);
    clearCpuLoadSamples();
    Rig rig;
    make(rig, highPass, 2, 80.0, true);
    auto *active = rig.child<QPushButton>("activeBtn");
    auto *graph = rig.child<GraphArea>("graphWidget");
    QSignalSpy reported(rig.editor.get(), &BlockEditor::setActive);
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(1620000);
    {
        ModalDialogCloser closer;
        QTest::mouseClick(active, Qt::LeftButton);
        QCOMPARE(closer.count(), 1);
        QVERIFY(closer.lastText().contains("The CPU usage is so high"));
    }
    QVERIFY(!active->isChecked());
    QVERIFY(rig.record.bypass);
    QVERIFY(graph->filterBands.at(0).bypass);
    QCOMPARE(reported.size(), 0);
    QCOMPARE(rig.sent(), QStringList());

    clearCpuLoadSamples();
    QTest::mouseClick(active, Qt::LeftButton);
    QVERIFY(!rig.record.bypass);
    QVERIFY(!graph->filterBands.at(0).bypass);
    QCOMPARE(reported.first(), (QList<QVariant>{2, true}));
    // Channel 2 with the filter on at 80 Hz.
    QCOMPARE(rig.sent(), QStringList{rig.command(2, 0, "80")});
    // On, the filter cuts: well down at the far end of the plot.
    const QPointF far = highPass ? graph->curve.first() : graph->curve.last();
    // Under the curve formula in curveIsTheLibrarySum, a y above 66 means the library value at
    // that end is below -5. High-pass checks its first, low-frequency point and low-pass its last
    // point.
    QVERIFY(far.y() > 46 + 20);
    // A second click turns the filter off again and sends bypass 1 for the same channel and
    // frequency.
    QTest::mouseClick(active, Qt::LeftButton);
    QCOMPARE(rig.sent().last(), rig.command(2, 1, "80"));
}

void TstPassFilters::publicBuilderIgnoresTheGate_data()
{
    addKinds();
    QTest::newRow("high-pass") << true;
    QTest::newRow("low-pass") << false;
}

// send*Command emits even while sendEnabled is false, and it uses the fields of the record it is
// given (channel 9, 16000, bypass 0), not the editor's own. build*Command only returns the command
// for the bound record: channel 0 at 80 Hz, bypassed.
void TstPassFilters::publicBuilderIgnoresTheGate()
{
    QFETCH(bool, highPass);
    Rig rig;
    make(rig, highPass, 0, 80.0, true);
    PassFilterParams other;
    other.chan = 9;
    other.frequency = 16000;
    other.bypass = false;
    rig.editor->sendEnabled = false; // as inside a load
    if (highPass)
        static_cast<HpFilter *>(rig.editor.get())->sendHpfCommand(other);
    else
        static_cast<LpFilter *>(rig.editor.get())->sendLpfCommand(other);
    rig.editor->sendEnabled = true;
    QCOMPARE(rig.sent(), QStringList{rig.command(9, 0, "16000")});
    const QString own = highPass ? static_cast<HpFilter *>(rig.editor.get())->buildHpfCommand()
                                 : static_cast<LpFilter *>(rig.editor.get())->buildLpfCommand();
    QCOMPARE(own, rig.command(0, 1, "80"));
}

void TstPassFilters::unboundLoadWritesItsLine_data()
{
    addKinds();
    QTest::newRow("high-pass") << true;
    QTest::newRow("low-pass") << false;
}

// An editor with no record and no load. The loader must print exactly its debug line, which
// ignoreMessage both expects and hides. The box stays at its 20 Hz minimum and the slider still
// tops out at 6000.
void TstPassFilters::unboundLoadWritesItsLine()
{
    QFETCH(bool, highPass);
    std::unique_ptr<PassFilterEditor> editor;
    if (highPass)
        editor.reset(new HpFilter);
    else
        editor.reset(new LpFilter);
    QSignalSpy sent(editor.get(), &EditorFrame::sendCmdSignal);
    QTest::ignoreMessage(QtDebugMsg, highPass ? "hpModule is null " : "lpModule is null ");
    if (highPass)
        static_cast<HpFilter *>(editor.get())->loadHpfParams(false);
    else
        static_cast<LpFilter *>(editor.get())->loadLpfParams(false);
    auto *box = editor->findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox");
    QCOMPARE(box->value(), 20.0);
    QCOMPARE(editor->findChild<QSlider *>("frequencySlider")->maximum(), 6000);
    // Edits without a record store and send nothing.
    box->setValue(1000);
    editor->findChild<QPushButton *>("activeBtn")->click();
    editor->valueChangedSlot(0, std::nan(""), 0);
    QCOMPARE(sent.size(), 0);
    // titleLabel is filtered by window because the message box has children of the same name.
    for (QLabel *l : editor->findChildren<QLabel *>("titleLabel"))
        if (l->window() == editor.get())
            QCOMPARE(l->text(),
                     QString(highPass ? "HIGH PASS FILTER CHANNEL 1" : "LOW PASS FILTER CHANNEL 1"));
}

void TstPassFilters::curveIsTheLibrarySum_data()
{
    addKinds();
    QTest::newRow("high-pass") << true;
    QTest::newRow("low-pass") << false;
}

// Rebuilds the expected curve on its own. Column k is at 20 Hz times kColumnRatio to the k, and
// the library's draw handle is set up with sample rate 48000. Band 0 takes the kind's design, the
// record frequency and the graph's own q, then GetW fills w. Each curve y must equal int(-w*4) +
// 46 exactly, with truncation toward zero: w = -2.6 gives int(10.4) + 46 = 56. Counting mismatches
// reports the total in one comparison.
void TstPassFilters::curveIsTheLibrarySum()
{
    QFETCH(bool, highPass);
    Rig rig;
    // The filter is on (bypass false) at 120 Hz for high-pass and 6300 Hz for low-pass, so the
    // curve is not flat.
    make(rig, highPass, 0, highPass ? 120.0 : 6300.0, false);
    auto *graph = rig.child<GraphArea>("graphWidget");
    double freqs[GraphArea::kCurvePoints];
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        freqs[k] = 20.0 * std::pow(GraphArea::kColumnRatio, k);
    EqCrossoverDrawHandle *h =
        EqCrossoverDrawInit(1, 1, 1, GraphArea::kCurvePoints, 48000.0, 1000, freqs);
    SetEqPara(h, 0, 0, highPass ? EQ_DESIGN_HIGH_PASS : EQ_DESIGN_LOW_PASS, rig.record.frequency,
              -3, graph->filterBands.at(0).q);
    double w[GraphArea::kCurvePoints];
    GetW(h, w);
    // The handle can be destroyed before comparing, because w already holds its values.
    EqCrossoverDrawDestroy(h);
    int mismatches = 0;
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        if (graph->curve.at(k).y() != int(-w[k] * 4) + 36 + 10)
            ++mismatches;
    QCOMPARE(mismatches, 0);
}

void TstPassFilters::replyFields_data()
{
    QTest::addColumn<bool>("highPass");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<double>("frequency");
    for (bool hp : {true, false}) {
        const QString tag = hp ? "HHpf" : "HLpf";
        const QString kind = hp ? "high-pass: " : "low-pass: ";
        QTest::newRow(qPrintable(kind + "on at 120 Hz"))
            << hp << QString("<%1 no=\"3\" bypass=\"0\">120</%1>").arg(tag) << false << 120.0;
        QTest::newRow(qPrintable(kind + "no bypass counts as on"))
            << hp << QString("<%1 no=\"3\">1000.55</%1>").arg(tag) << false << 1000.55;
        QTest::newRow(qPrintable(kind + "no text is 0 Hz, held to 20"))
            << hp << QString("<%1 no=\"3\" bypass=\"1\"></%1>").arg(tag) << true << 20.0;
        QTest::newRow(qPrintable(kind + "a huge frequency is held to 20 kHz"))
            << hp << QString("<%1 no=\"3\" bypass=\"5\">1e300</%1>").arg(tag) << true << 20000.0;
        QTest::newRow(qPrintable(kind + "inf is unreadable"))
            << hp << QString("<%1 no=\"3\" bypass=\"1\">inf</%1>").arg(tag) << true << 500.0;
    }
}

// The local record starts at 500 Hz with the opposite of the expected bypass, so a field the
// reader skipped would fail the check. The rows show the rules: a missing bypass means on, a
// nonzero value such as 5 means bypassed, empty text reads as 0 and is raised to 20, 1e300 is held
// to 20000, and inf is rejected so 500 stays. Reading a reply never sends.
void TstPassFilters::replyFields()
{
    QFETCH(bool, highPass);
    QFETCH(QString, reply);
    QFETCH(bool, bypass);
    QFETCH(double, frequency);
    Rig rig;
    make(rig, highPass, 3, 500.0, true);
    QDomDocument doc;
    QVERIFY(doc.setContent(reply));
    PassFilterParams record;
    record.frequency = 500.0;
    record.bypass = !bypass;
    if (highPass)
        static_cast<HpFilter *>(rig.editor.get())->readHpfReply(doc.documentElement(), record);
    else
        static_cast<LpFilter *>(rig.editor.get())->readLpfReply(doc.documentElement(), record);
    QCOMPARE(record.bypass, bypass);
    QCOMPARE(record.frequency, frequency);
    QCOMPARE(rig.sent(), QStringList());
}

void TstPassFilters::forms()
{
    HpFilter hp;
    LpFilter lp;
    // The message box has children of the same names.
    auto own = [](QWidget *e, const char *name) {
        for (QLabel *l : e->findChildren<QLabel *>(QLatin1String(name)))
            if (l->window() == e)
                return l;
        return static_cast<QLabel *>(nullptr);
    };
    // Both editors share the same form: fixed sizes, a 0–6000 tracking slider, and a one-decimal
    // 20–20000 Hz box without buttons or keyboard tracking. They also share untranslated texts and
    // the window title "Form".
    for (PassFilterEditor *e : {static_cast<PassFilterEditor *>(&hp),
                                static_cast<PassFilterEditor *>(&lp)}) {
        QCOMPARE(e->size(), QSize(1145, 451));
        QCOMPARE(e->findChild<QFrame *>("contentFrame")->geometry(), QRect(180, 10, 785, 431));
        auto *graph = e->findChild<GraphArea *>("graphWidget");
        QCOMPARE(graph->size(), QSize(705, 145));
        QCOMPARE(graph->parentWidget()->objectName(), QString("mainFrame"));
        QCOMPARE(own(e, "label_2")->size(), QSize(600, 2));
        QCOMPARE(own(e, "label_2")->text(), QString());
        QCOMPARE(own(e, "label")->text(), QString("FREQUENCY"));
        auto *slider = e->findChild<QSlider *>("frequencySlider");
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 6000);
        QVERIFY(slider->hasTracking());
        auto *box = e->findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox");
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->minimum(), 20.0);
        QCOMPARE(box->maximum(), 20000.0);
        QCOMPARE(box->suffix(), QString("Hz"));
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!box->keyboardTracking());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QCOMPARE(box->value(), 20.0);
        QVERIFY(e->findChild<QPushButton *>("activeBtn")->isCheckable());
        QCOMPARE(e->findChild<QPushButton *>("activeBtn")->text(), QString("ACTIVE"));
        QCOMPARE(e->windowTitle(), QString("Form"));
    }
    // Each editor's graphWidget is its own graph subclass.
    QVERIFY(qobject_cast<HPFilterGraph *>(hp.findChild<GraphArea *>("graphWidget")));
    QVERIFY(qobject_cast<LPFilterGraph *>(lp.findChild<GraphArea *>("graphWidget")));
    QCOMPARE(own(&hp, "titleLabel")->text(), QString("HIGH PASS FILTER CHANNEL 1"));
    QCOMPARE(own(&lp, "titleLabel")->text(), QString("LOW PASS FILTER CHANNEL 1"));
    // The form's background images must load from resources, and the filter background must
    // measure 745×290.
    for (const char *image : {":/images/content-bg.png", ":/images/delay/hpfilter-bg.png",
                              ":/images/delay/delay-value-bg.png", ":/images/delay/trace-full.png"})
        QVERIFY2(!QImage(image).isNull(), image);
    QCOMPARE(QImage(":/images/delay/hpfilter-bg.png").size(), QSize(745, 290));
    // The digits differ in size.
    hp.show();
    lp.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lp));
    // The font sizes are read after the editors are shown.
    QCOMPARE(hp.findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox")->font().pixelSize(), 20);
    QCOMPARE(lp.findChild<QDoubleSpinBox *>("frequencyDoubleSpinBox")->font().pixelSize(), 18);
}

// Channel 11 shows as 12. QTRY_COMPARE retries while events are processed, giving the title time
// to update after the language changes. The window title stays "Form" in both languages, and
// switching languages makes neither editor send anything.
void TstPassFilters::titlesInBothLanguages()
{
    Rig hp;
    make(hp, true, 11, 80.0, true);
    Rig lp;
    make(lp, false, 0, 16000.0, true);
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QTRY_COMPARE(hp.child<QLabel>("titleLabel")->text(), QString::fromUtf8("高通滤波器 通道 12"));
    QTRY_COMPARE(lp.child<QLabel>("titleLabel")->text(), QString::fromUtf8("低通滤波器 通道 1"));
    QCOMPARE(hp.child<QLabel>("label")->text(), QString::fromUtf8("截止频率"));
    QCOMPARE(lp.child<QPushButton>("activeBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(hp.editor->windowTitle(), QString("Form"));
    chinese.remove();
    QTRY_COMPARE(hp.child<QLabel>("titleLabel")->text(), QString("HIGH PASS FILTER CHANNEL 12"));
    QCOMPARE(hp.sent() + lp.sent(), QStringList());
}

QTEST_MAIN(TstPassFilters)
#include "tst_passfilters.moc"
