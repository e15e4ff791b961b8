/*
 * Runs a shown GraphicEQ bound to a record for output channel 100 that holds kGains, with a spy on
 * sendCmdSignal. The spy is created after the record is loaded, so each test counts only the
 * commands its own actions send. Tests edit through spin boxes, sliders, keys, buttons, the
 * graph's handles and the reply reader. They then compare the record, the controls, the graph's
 * bands and handles, and the exact command text built by geq. CPU load samples are cleared around
 * every test, because they decide whether ACTIVE may switch the equaliser on.
 */
#include <QtTest>

#include "eq/graphiceq.h"
#include "graphs/responsepresets.h"
#include "support/editorcontrols.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

// The graphic equaliser: its ten-band command as exact bytes, how many commands a reset, a
// slider and a handle drag send, gains beyond the range, the loader, the curve against the
// library's own sum, the reply fields, the form and the titles.

class TstGraphicEq : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commandBytes();
    void loadShowsTheRecord();
    void gainsBeyondTheRangeAreHeldToIt_data();
    void gainsBeyondTheRangeAreHeldToIt();
    void actions_data();
    void actions();
    void handleDragSendsEachWholeDecibel_data();
    void handleDragSendsEachWholeDecibel();
    void activeGuard();
    void unboundEditsStoreAndSendNothing();
    void curveIsTheLibrarySum();
    void replyFields_data();
    void replyFields();
    void form();
    void titlesInBothLanguages();

private:
    template <class T>
    T *child(const char *name)
    {
        return requireControl<T>(editor, QLatin1String(name));
    }
    QSlider *slider(int band) { return editor->bandSliders.value(band); }
    QSpinBox *box(int band)
    {
        // Spin boxes are numbered from 1 while band indices start at 0, so band 0 is bandSpinBox1.
        return child<QSpinBox>(qPrintable(QStringLiteral("bandSpinBox%1").arg(band + 1)));
    }
    QStringList sent() const;
    GraphicEQArea *graph() { return child<GraphicEQArea>("graphWidget"); }

    // Recreated by init for each test and deleted by cleanup; the editor holds a pointer to
    // record, so record must stay alive while the editor uses it.
    GraphicEQ *editor = nullptr;
    GeqParams record;
    QSignalSpy *spy = nullptr;
};

namespace {

// Builds the expected command. gains.value returns 0 past the end of the list, so a short list
// pads the remaining bands with zero and an empty list gives a flat command.
QString geq(int no, int bypass, const QList<int> &gains)
{
    QString s = QStringLiteral("<HGeq no=\"%1\" bypass=\"%2\">").arg(no).arg(bypass);
    for (int i = 0; i < 10; ++i)
        s += QStringLiteral("<Band no=\"%1\">%2</Band>").arg(i).arg(gains.value(i));
    return s + QStringLiteral("</HGeq>\n");
}

const QList<int> kGains = {3, -5, 0, 0, 0, 0, 0, 0, 0, 12};

} // namespace

void TstGraphicEq::init()
{
    // Samples left over from another test would trip the ACTIVE guard, so they are cleared before
    // the editor exists.
    clearCpuLoadSamples();
    editor = new GraphicEQ;
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    record = GeqParams();
    record.chan = 100;
    record.bypass = false;
    for (int i = 0; i < 10; ++i)
        record.gain[i] = kGains[i];
    // Channel 100 is shown as output channel 1; passing false makes the load read the bound record
    // without sending.
    editor->channel = 100;
    editor->params = &record;
    editor->loadGeqParams(false);
    spy = new QSignalSpy(editor, &GraphicEQ::sendCmdSignal);
}

void TstGraphicEq::cleanup()
{
    delete spy;
    delete editor;
    clearCpuLoadSamples();
}

QStringList TstGraphicEq::sent() const
{
    // Every emitted command, as text, oldest first.
    return spiedTexts(*spy);
}

void TstGraphicEq::commandBytes()
{
    // A default GeqParams carries bypass 1 and ten zero gains, as the expected text shows.
    GeqParams fresh;
    fresh.chan = 100;
    editor->sendEnabled = false; // the public builder ignores the gate
    editor->sendGeqCommand(fresh);
    editor->sendEnabled = true;
    QCOMPARE(sent(), QStringList{QString("<HGeq no=\"100\" bypass=\"1\"><Band no=\"0\">0</Band>"
                                         "<Band no=\"1\">0</Band><Band no=\"2\">0</Band>"
                                         "<Band no=\"3\">0</Band><Band no=\"4\">0</Band>"
                                         "<Band no=\"5\">0</Band><Band no=\"6\">0</Band>"
                                         "<Band no=\"7\">0</Band><Band no=\"8\">0</Band>"
                                         "<Band no=\"9\">0</Band></HGeq>\n")});
    GeqParams input;
    input.chan = 4;
    input.gain[2] = -18;
    editor->sendGeqCommand(input);
    // sendGeqCommand takes the channel from the record passed in, 4 here, not from the editor's
    // own channel.
    QCOMPARE(sent().last(), geq(4, 1, {0, 0, -18}));
    // buildGeqCommand reads the bound record instead, giving channel 100, bypass 0 and kGains;
    // with no record, it returns an empty string.
    QCOMPARE(editor->buildGeqCommand(), geq(100, 0, kGains));
    editor->params = nullptr;
    QCOMPARE(editor->buildGeqCommand(), QString());
}

void TstGraphicEq::loadShowsTheRecord()
{
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(slider(i)->value(), kGains[i]);
        QCOMPARE(box(i)->value(), kGains[i]);
        // The graph's 0 dB line sits at y 94 with 4 px per dB: band 9 at +12 dB gives (21 − 12) ×
        // 4 + 10 = 46.
        QCOMPARE(graph()->handles.at(i).y(), double(int((21 - kGains[i]) * 4) + 10));
        QCOMPARE(graph()->filterBands.at(i).gain, double(kGains[i]));
        QVERIFY(!graph()->filterBands.at(i).bypass);
    }
    QVERIFY(child<QPushButton>("activeBtn")->isChecked());
    QCOMPARE(child<QLabel>("titleLabel")->text(),
             QString("10 BAND GRAPHIC EQUALIZER-OUTPUT CHANNEL 1"));
    QCOMPARE(sent(), QStringList());

    // A default record is bypassed, so ACTIVE turns off; channel 0 is input channel 1.
    GeqParams input;
    input.chan = 0;
    editor->channel = 0;
    editor->params = &input;
    editor->loadGeqParams(false);
    QCOMPARE(child<QLabel>("titleLabel")->text(),
             QString("10 BAND GRAPHIC EQUALIZER-INPUT CHANNEL 1"));
    QVERIFY(!child<QPushButton>("activeBtn")->isChecked());
    // Off, the curve still shows the gains: flat now.
    for (const QPointF &p : qAsConst(graph()->curve))
        QCOMPARE(p.y(), 94.0);
    QCOMPARE(sent(), QStringList());
}

// A record's gain beyond ±18 dB: the box and slider show the limit, and the record holds
// the limit, whatever the slider showed before.
void TstGraphicEq::gainsBeyondTheRangeAreHeldToIt_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("held");
    QTest::newRow("25 while the slider shows 0") << 0 << 25 << 18;
    QTest::newRow("25 while the slider already shows 18") << 18 << 25 << 18;
    QTest::newRow("-40 while it shows -18") << -18 << -40 << -18;
    QTest::newRow("int minimum") << 5 << std::numeric_limits<int>::min() << -18;
    QTest::newRow("18 stays") << 0 << 18 << 18;
}

void TstGraphicEq::gainsBeyondTheRangeAreHeldToIt()
{
    QFETCH(int, before);
    QFETCH(int, gain);
    QFETCH(int, held);
    // The slider is first brought to the before value, so the clamped value must be applied even
    // when the slider already shows it.
    record.gain[9] = before;
    editor->loadGeqParams(false);
    QCOMPARE(slider(9)->value(), before);
    record.gain[9] = gain;
    // Loading writes the held value back into the record, as well as into the controls and the
    // graph.
    editor->loadGeqParams(false);
    QCOMPARE(slider(9)->value(), held);
    QCOMPARE(box(9)->value(), held);
    QCOMPARE(record.gain[9], held);
    QCOMPARE(graph()->filterBands.at(9).gain, double(held));
    QCOMPARE(sent(), QStringList());
    // What the unit then gets from the next edit is the held value.
    typeInto(box(0), "4");
    QList<int> gains = kGains;
    gains[0] = 4;
    gains[9] = held;
    QCOMPARE(sent(), QStringList{geq(100, 0, gains)});
}

void TstGraphicEq::actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QList<int>>("gains");

    QList<int> typed = kGains;
    typed[3] = -7;
    QTest::newRow("-7 typed into band 4: one command")
        << "type" << 1 << geq(100, 0, typed) << typed;
    QTest::newRow("reset: exactly one command, ten zero bands, bypass unchanged")
        << "reset" << 1 << geq(100, 0, {}) << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QList<int> dragged = kGains;
    dragged[4] = 6;
    // With tracking on, each of the six slider positions from 1 to 6 sends its own command.
    QTest::newRow("band 5 dragged to +6: one command per position")
        << "drag" << 6 << geq(100, 0, dragged) << dragged;
    QList<int> stepped = kGains;
    stepped[0] = 2;
    // The Down arrow lowers band 1 from 3 to 2 by the single step of 1.
    QTest::newRow("band 1 stepped down by the keyboard") << "key" << 1 << geq(100, 0, stepped)
                                                         << stepped;
    QTest::newRow("ACTIVE off: bypass 1") << "active" << 1 << geq(100, 1, kGains) << kGains;
}

void TstGraphicEq::actions()
{
    QFETCH(QString, action);
    QFETCH(int, commands);
    QFETCH(QString, last);
    QFETCH(QList<int>, gains);
    // setActive is spied apart from the command spy; only the ACTIVE row expects it to fire.
    QSignalSpy active(editor, &GraphicEQ::setActive);

    if (action == "type") {
        typeInto(box(3), "-7");
        QCOMPARE(slider(3)->value(), -7);
    } else if (action == "reset") {
        QTest::mouseClick(child<QPushButton>("resetBtn"), Qt::LeftButton);
        // After a reset, the curve lies flat on 0 dB at y 94.
        for (const QPointF &p : qAsConst(graph()->curve))
            QCOMPARE(p.y(), 94.0);
    } else if (action == "drag") {
        // Holding the slider down and setting its position stands in for a mouse drag, one step at
        // a time.
        slider(4)->setSliderDown(true);
        for (int p = 1; p <= 6; ++p)
            slider(4)->setSliderPosition(p);
        slider(4)->setSliderDown(false);
        QCOMPARE(box(4)->value(), 6);
    } else if (action == "key") {
        slider(0)->setFocus();
        QTest::keyClick(slider(0), Qt::Key_Down);
        QCOMPARE(box(0)->value(), 2);
    } else if (action == "active") {
        QTest::mouseClick(child<QPushButton>("activeBtn"), Qt::LeftButton);
        QVERIFY(record.bypass);
        QCOMPARE(active.size(), 1);
        QCOMPARE(active.first(), (QList<QVariant>{100, false}));
    }
    // After every action, the record, the slider and the graph's band must all hold the same
    // gains.
    QCOMPARE(sent().size(), commands);
    QCOMPARE(sent().last(), last);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(record.gain[i], gains[i]);
        QCOMPARE(slider(i)->value(), gains[i]);
        QCOMPARE(graph()->filterBands.at(i).gain, double(gains[i]));
    }
}

// A handle dragged up or down: its slider takes each whole dB toward zero on the way, and
// sends once per whole dB.
void TstGraphicEq::handleDragSendsEachWholeDecibel_data()
{
    // Each row gives the level the drag reaches, the whole dB the band ends on (truncated toward
    // zero) and one command per whole dB crossed. +5.7 dB crosses 1 to 5, −0.5 dB crosses none,
    // −2.9 dB crosses −1 and −2, and 30 dB stops at 18 after 18 steps.
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("ends");
    QTest::addColumn<int>("commands");
    QTest::newRow("0 up to +5.7 dB") << 5.7 << 5 << 5;
    QTest::newRow("0 down to -0.5 dB") << -0.5 << 0 << 0;
    QTest::newRow("0 down to -2.9 dB") << -2.9 << -2 << 2;
    QTest::newRow("beyond the top stops at +18") << 30.0 << 18 << 18;
}

void TstGraphicEq::handleDragSendsEachWholeDecibel()
{
    QFETCH(double, level);
    QFETCH(int, ends);
    QFETCH(int, commands);
    GraphicEQArea *g = graph();
    const QPoint from = g->handles.at(5).toPoint();
    QCOMPARE(from.y(), 94);
    // The last pixel that does not pass the level.
    const int to = int(level >= 0 ? std::ceil(g->levelToY(level)) : std::floor(g->levelToY(level)));
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, from);
    const int step = to < from.y() ? -1 : 1;
    // Moves one pixel at a time with the button held, 3 px right of the handle, so every whole dB
    // is passed through on the way.
    for (int y = from.y() + step; y != to + step; y += step)
        sendMouseMove(g, QPoint(from.x() + 3, y), Qt::LeftButton);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, QPoint(from.x() + 3, to));
    QCOMPARE(slider(5)->value(), ends);
    QCOMPARE(record.gain[5], ends);
    QCOMPARE(sent().size(), commands);
    // The handle keeps its column and rests on the whole dB its band took.
    QCOMPARE(g->handles.at(5).x(), double(from.x()));
    QCOMPARE(g->handles.at(5).y(), double(int((21 - ends) * 4) + 10));
    QCOMPARE(g->filterBands.at(5).gain, double(ends));
    // When the band never leaves 0, there is no last command to compare.
    if (commands > 0) {
        QList<int> gains = kGains;
        gains[5] = ends;
        QCOMPARE(sent().last(), geq(100, 0, gains));
    }
}

void TstGraphicEq::activeGuard()
{
    // The record starts bypassed, so the click tries to switch the equaliser on.
    record.bypass = true;
    editor->loadGeqParams(false);
    auto *active = child<QPushButton>("activeBtn");
    QSignalSpy reported(editor, &GraphicEQ::setActive);
    // Filling the load history to its limit with high samples makes the switch-on refuse.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(1620000);
    {
        // The closer dismisses the modal dialog the click raises and counts it; exactly one must
        // appear.
        ModalDialogCloser closer;
        QTest::mouseClick(active, Qt::LeftButton);
        QCOMPARE(closer.count(), 1);
    }
    // Refused: the button, the record, setActive and the commands are all left unchanged.
    QVERIFY(!active->isChecked());
    QVERIFY(record.bypass);
    QCOMPARE(reported.size(), 0);
    QCOMPARE(sent(), QStringList());
    // With the history empty, the same click switches the equaliser on, reports channel 100 as
    // active and sends one command with bypass 0.
    clearCpuLoadSamples();
    QTest::mouseClick(active, Qt::LeftButton);
    QCOMPARE(reported.first(), (QList<QVariant>{100, true}));
    QCOMPARE(sent(), QStringList{geq(100, 0, kGains)});
}

void TstGraphicEq::unboundEditsStoreAndSendNothing()
{
    // An editor with no record bound must still update its controls on every edit, while sending
    // no command.
    GraphicEQ fresh;
    QSignalSpy freshSent(&fresh, &GraphicEQ::sendCmdSignal);
    QSignalSpy reported(&fresh, &GraphicEQ::setActive);
    // Slider 2 drives spin box 3 even while unbound.
    fresh.bandSliders.value(2)->setValue(7);
    QCOMPARE(fresh.findChild<QSpinBox *>("bandSpinBox3")->value(), 7);
    fresh.findChild<QPushButton *>("resetBtn")->click();
    fresh.loadGeqParams(false);
    // Band 1 gets 4 dB; the NaN gain that follows leaves its slider at 4, and band index 11 lies
    // outside the ten bands.
    fresh.valueChangedSlot(1, 63, 4.0);
    fresh.valueChangedSlot(1, 63, std::nan(""));
    fresh.valueChangedSlot(11, 63, 4.0);
    QCOMPARE(fresh.bandSliders.value(1)->value(), 4);
    // ACTIVE still reports the switch without a record, and sends nothing.
    fresh.findChild<QPushButton *>("activeBtn")->click();
    QCOMPARE(reported.size(), 1);
    QCOMPARE(freshSent.size(), 0);
}

void TstGraphicEq::curveIsTheLibrarySum()
{
    // Ten octave-spaced centres, each a peaking band with Q 1.333 at its kGains value, evaluated
    // at the plot's columns.
    static const double centres[] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    double freqs[GraphArea::kCurvePoints];
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        freqs[k] = 20.0 * std::pow(GraphArea::kColumnRatio, k);
    EqCrossoverDrawHandle *h =
        EqCrossoverDrawInit(1, 1, 10, GraphArea::kCurvePoints, 48000.0, 1000, freqs);
    for (int i = 0; i < 10; ++i)
        SetEqPara(h, i, 0, EQ_DESIGN_PEAKING, centres[i], kGains[i], 1.333);
    double w[GraphArea::kCurvePoints];
    // GetW returns the library's summed response, in dB per column, in one call.
    GetW(h, w);
    EqCrossoverDrawDestroy(h);
    QCOMPARE(graph()->curve.size(), GraphArea::kCurvePoints);
    int mismatches = 0;
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        if (graph()->curve.at(k).y() != int(-w[k] * 4) + 84 + 10)
            ++mismatches;
    QCOMPARE(mismatches, 0);
}

void TstGraphicEq::replyFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<QList<int>>("gains");
    // Only bands present in the reply change; band 1 keeps the record's −5.
    QTest::newRow("whole") << "<HGeq no=\"100\" bypass=\"1\"><Band no=\"0\">-3</Band>"
                              "<Band no=\"9\">6</Band></HGeq>"
                           << true << QList<int>{-3, -5, 0, 0, 0, 0, 0, 0, 0, 6};
    // With no bypass attribute, the record becomes not bypassed.
    QTest::newRow("no bypass: on") << "<HGeq no=\"100\"></HGeq>" << false << kGains;
    // Band numbers 12 and −1 lie outside 0..9 and are skipped, while band 1 takes 2.
    QTest::newRow("band 12 is ignored, the others applied")
        << "<HGeq no=\"100\" bypass=\"0\"><Band no=\"12\">9</Band><Band no=\"1\">2</Band>"
           "<Band no=\"-1\">9</Band></HGeq>"
        << false << QList<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 12};
    // 25 is held to 18, a value too large for an int is held to −18, and band 4 ends at 0 for the
    // text x.
    QTest::newRow("gains beyond the range are held to it")
        << "<HGeq no=\"100\" bypass=\"0\"><Band no=\"2\">25</Band>"
           "<Band no=\"3\">-99999999999</Band><Band no=\"4\">x</Band></HGeq>"
        << false << QList<int>{3, -5, 18, -18, 0, 0, 0, 0, 0, 12};
    // bypass 2 reads as bypassed, and element names are matched case by case, so band and Gain
    // change nothing.
    QTest::newRow("other children are not bands")
        << "<HGeq no=\"100\" bypass=\"2\"><band no=\"0\">9</band><Gain no=\"1\">9</Gain></HGeq>"
        << true << kGains;
}

void TstGraphicEq::replyFields()
{
    QFETCH(QString, reply);
    QFETCH(bool, bypass);
    QFETCH(QList<int>, gains);
    QDomDocument doc;
    QVERIFY(doc.setContent(reply));
    // Reading a reply fills the record only and sends nothing.
    editor->readGeqReply(doc.documentElement(), record);
    QCOMPARE(record.bypass, bypass);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(record.gain[i], gains[i]);
    QCOMPARE(sent(), QStringList());
}

void TstGraphicEq::form()
{
    GraphicEQ fresh;
    // A fresh, unshown editor is checked for its fixed geometry, its Arial font, and a slider
    // range of ±18 dB in steps of 1 with 10 per page.
    QCOMPARE(fresh.size(), QSize(1145, 451));
    QCOMPARE(fresh.font().family(), QString("Arial"));
    auto *g = fresh.findChild<GraphicEQArea *>("graphWidget");
    QCOMPARE(g->size(), QSize(705, 169));
    QCOMPARE(g->parentWidget()->objectName(), QString("mainFrame"));
    QCOMPARE(fresh.bandSliders.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QSlider *s = fresh.bandSliders.value(i);
        QCOMPARE(s->objectName(), QString("bandSlider%1").arg(i + 1));
        QCOMPARE(s->parentWidget()->objectName(), QString("frame"));
        QCOMPARE(s->orientation(), Qt::Vertical);
        QCOMPARE(s->size(), QSize(20, 163));
        QCOMPARE(s->minimum(), -18);
        QCOMPARE(s->maximum(), 18);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 10);
        QVERIFY(s->hasTracking());
        // Sliders stand 66 px apart, each with its spin box centred beneath it.
        if (i > 0)
            QCOMPARE(s->x() - fresh.bandSliders.value(i - 1)->x(), 66);
        auto *b = fresh.findChild<QSpinBox *>(QString("bandSpinBox%1").arg(i + 1));
        QCOMPARE(b->minimum(), -18);
        QCOMPARE(b->maximum(), 18);
        QCOMPARE(b->singleStep(), 1);
        QCOMPARE(b->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // With keyboard tracking off, a typed value is applied only when editing finishes, which
        // matches the single command in the typed row.
        QVERIFY(!b->keyboardTracking());
        QCOMPARE(b->alignment(), Qt::AlignCenter);
        // Under its slider.
        QCOMPARE(b->geometry().center().x(), s->geometry().center().x());
        QVERIFY(b->y() >= s->geometry().bottom());
    }
    QVERIFY(fresh.findChild<QPushButton *>("activeBtn")->isCheckable());
    QVERIFY(!fresh.findChild<QPushButton *>("resetBtn")->isCheckable());
    QCOMPARE(fresh.findChild<QPushButton *>("resetBtn")->text(), QString("RESET"));
    QCOMPARE(child<QLabel>("label")->height(), 1);
    const QList<QPair<const char *, QSize>> images = {
        {":/images/geq/graphy-bg.png", {745, 384}}, {":/images/geq/bg.png", {6, 145}},
        {":/images/geq/trace-full.png", {6, 145}},  {":/images/geq/display-Box.png", {44, 22}},
        {":/images/geq/RESET.png", {120, 36}},      {":/images/geq/RESET-click.png", {120, 36}},
        {":/images/content-bg.png", {925, 460}}};
    // Each image resource must load at its listed pixel size; a resource that fails to load gives
    // a null image and fails the comparison.
    for (const auto &i : images)
        QCOMPARE(QImage(i.first).size(), i.second);
    // No resize rule: the frame keeps its place.
    const QRect at = child<QFrame>("contentFrame")->geometry();
    // qWait(0) lets pending resize and layout events run before the frame's geometry is compared
    // again.
    editor->resize(1400, 451);
    QTest::qWait(0);
    QCOMPARE(child<QFrame>("contentFrame")->geometry(), at);
}

void TstGraphicEq::titlesInBothLanguages()
{
    // The title starts on channel 100 from init; input is a separate record for channel 6.
    auto *title = child<QLabel>("titleLabel");
    GeqParams input;
    input.chan = 6;
    ChineseTranslation chinese;
    // The title changes after installation rather than at once, so it is polled with QTRY_COMPARE.
    QVERIFY(chinese.install());
    QTRY_COMPARE(title->text(), QString::fromUtf8("10段图示均衡器 输出通道 1"));
    QCOMPARE(child<QPushButton>("resetBtn")->text(), QString::fromUtf8("重置"));
    QCOMPARE(child<QPushButton>("activeBtn")->text(), QString::fromUtf8("启用"));
    editor->channel = 6;
    editor->params = &input;
    editor->loadGeqParams(false);
    // Channel 6 is input channel 7.
    QCOMPARE(title->text(), QString::fromUtf8("10段图示均衡器 输入通道 7"));
    chinese.remove();
    // Removing the translation brings the English title back, again polled, and nothing is sent
    // along the way.
    QTRY_COMPARE(title->text(), QString("10 BAND GRAPHIC EQUALIZER-INPUT CHANNEL 7"));
    QCOMPARE(sent(), QStringList());
}

QTEST_MAIN(TstGraphicEq)
#include "tst_graphiceq.moc"
