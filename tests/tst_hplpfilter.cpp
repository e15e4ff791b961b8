/*
 * Exercises the crossover editor HPLPFilter while it is bound to a CrossoverParams record on
 * channel 100. The tests work its combo boxes, spin boxes, sliders, ACTIVE buttons and graph
 * handles, then check three things: the exact HHpf/HLpf texts captured from sendCmdSignal, the
 * fields the editor wrote back into the record, and the plot's bands, curve and handles. init
 * builds and shows a fresh editor for every test and loads the record before attaching the spy, so
 * nothing the load emits is counted. The CPU load samples are process-wide state that activeGuard
 * fills, so init and cleanup both clear them. A few tests build their own unbound editor on the
 * stack and use findChild directly.
 */
#include <QtTest>

#include "eq/hplpfilter.h"
#include "graphs/responsepresets.h"
#include "support/editorcontrols.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

// The 2-way crossover editor: what each operator action stores and sends, as exact bytes, the
// type and slope rules, the loader, the curve against the library's own sum, the form and
// the titles in both languages.

class TstHplpFilter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sequences_data();
    void sequences();
    void loadShowsTheRecordAndSendsNothing();
    void replyReloadKeepsTheLinkwitzRileyRate();
    void noSelectionNeverBecomesATypeOrSlope_data();
    void noSelectionNeverBecomesATypeOrSlope();
    void publicBuildersAddressTheirRecord();
    void activeGuard();
    void unboundEditsStoreAndSendNothing();
    void curveIsTheLibrarySum_data();
    void curveIsTheLibrarySum();
    void replyFields_data();
    void replyFields();
    void form();
    void titlesInBothLanguages();

private:
    // Looks up a named control of type T inside the fixture editor through requireControl; tests
    // on a separately built editor cannot use it and call findChild instead.
    template <class T>
    T *child(const char *name)
    {
        return requireControl<T>(editor, QLatin1String(name));
    }
    // Every command text spied from sendCmdSignal since the spy was created in init or last
    // cleared, oldest first.
    QStringList sent() const;
    // All entry texts of a combo box in order, so a box can be compared whole against slopeTexts
    // or linkwitzRileySlopeTexts.
    QStringList items(QComboBox *box) const;
    // A graph handle rounded to a whole pixel for mouse events; index 0 stands at the high-pass
    // corner and index 1 at the low-pass corner, as curveIsTheLibrarySum checks.
    QPoint handle(int index) const;

    // Owned by the fixture; init recreates it and cleanup deletes it for every test.
    HPLPFilter *editor = nullptr;
    // The record the editor edits through its params pointer, so the tests can read directly what
    // each action stored.
    CrossoverParams record;
    // Watches sendCmdSignal; it is created after the initial load, so its count starts at zero.
    QSignalSpy *spy = nullptr;
};

namespace {

// Expected high-pass command text with a trailing newline. The frequency is passed as text so that
// spellings such as "1062.5" or "20.025" are compared exactly, e.g. hhpf(100, 1, 2, 1, "300")
// yields an HHpf element with no 100, opt 1, type 2, rate 1 and text 300.
QString hhpf(int no, int opt, int type, int rate, const char *freq)
{
    return QStringLiteral("<HHpf no=\"%1\" opt=\"%2\" type=\"%3\" rate=\"%4\">%5</HHpf>\n")
        .arg(no).arg(opt).arg(type).arg(rate).arg(QLatin1String(freq));
}

// Same as hhpf, for the low-pass HLpf element.
QString hlpf(int no, int opt, int type, int rate, const char *freq)
{
    return QStringLiteral("<HLpf no=\"%1\" opt=\"%2\" type=\"%3\" rate=\"%4\">%5</HLpf>\n")
        .arg(no).arg(opt).arg(type).arg(rate).arg(QLatin1String(freq));
}

} // namespace

void TstHplpFilter::init()
{
    // Leftover samples from an earlier test could push the average high enough to make the ACTIVE
    // guard refuse a click.
    clearCpuLoadSamples();
    editor = new HPLPFilter;
    // Shown and exposed so that focus, key clicks and mouse events reach the child widgets.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    record = CrossoverParams();
    record.hp.chan = record.lp.chan = 100;
    // High-pass Butterworth at rate 5, which is the sixth slope entry, "36dB/oct", at 300 Hz,
    // switched on.
    record.hp = {100, 1, XO_BUTTERWORTH, 5, 300.0};
    // Low-pass Butterworth at rate 3 ("24dB/oct") at 2000 Hz, switched on.
    record.lp = {100, 1, XO_BUTTERWORTH, 3, 2000.0};
    // The title shows the channel minus 99, so 100 reads as output 1, 104 as 5 and 107 as 8.
    editor->channel = 100;
    editor->params = &record;
    // Loads before the spy exists; loadShowsTheRecordAndSendsNothing checks that a load sends
    // nothing in any case.
    editor->loadCrossoverParams(false);
    spy = new QSignalSpy(editor, &HPLPFilter::sendCmdSignal);
}

void TstHplpFilter::cleanup()
{
    // The spy goes first because it watches the editor.
    delete spy;
    delete editor;
    clearCpuLoadSamples();
}

QStringList TstHplpFilter::sent() const
{
    return spiedTexts(*spy);
}

QStringList TstHplpFilter::items(QComboBox *box) const
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QPoint TstHplpFilter::handle(int index) const
{
    // Handles are stored as QPointF; toPoint rounds them to the nearest pixel.
    return editor->findChild<HPLPFilterGraph *>("graphWidget")->handles.at(index).toPoint();
}

// Each operator action on a record of output 1 (high-pass Butterworth 36 dB/oct at 300 Hz,
// low-pass Butterworth 24 dB/oct at 2 kHz, both on): the commands it sends, in order, and
// what the high-pass section and its slope box hold afterwards.
void TstHplpFilter::sequences_data()
{
    // The action column is a script of steps separated by ", " that sequences() interprets; the
    // remaining columns give the expected commands, the high-pass fields afterwards and the state
    // of the slope box.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("slopeShown");
    QTest::addColumn<int>("slopeEntries");

    // Choosing Linkwitz-Riley swaps in the four-entry slope list and resets the rate to 1, which
    // is "24dB/oct" in that list (12, 24, 36, 48).
    QTest::newRow("type Butterworth to Linkwitz-Riley: one command, 24 dB/oct")
        << "type 2" << QStringList{hhpf(100, 1, 2, 1, "300")} << 2 << 1 << 300.0
        << "24dB/oct" << 4;
    // Going back to Butterworth restores the eight-entry list, and the reset lands on rate 3,
    // which is "24dB/oct" in that list.
    QTest::newRow("and back to Butterworth: 24 dB/oct again, rate 3")
        << "type 2, type 0"
        << QStringList{hhpf(100, 1, 2, 1, "300"), hhpf(100, 1, 0, 3, "300")} << 0 << 3 << 300.0
        << "24dB/oct" << 8;
    QTest::newRow("Butterworth to Bessel keeps eight entries, still resets to 24 dB/oct")
        << "type 1" << QStringList{hhpf(100, 1, 1, 3, "300")} << 1 << 3 << 300.0 << "24dB/oct"
        << 8;
    // keyClick needs focus; Down moves the type box from index 0 to index 1.
    QTest::newRow("the type by the keyboard: Down selects Bessel")
        << "type key" << QStringList{hhpf(100, 1, 1, 3, "300")} << 1 << 3 << 300.0
        << "24dB/oct" << 8;
    QTest::newRow("slope 48 dB/oct") << "slope 7" << QStringList{hhpf(100, 1, 0, 7, "300")} << 0
                                     << 7 << 300.0 << "48dB/oct" << 8;
    QTest::newRow("Linkwitz-Riley, then its 48 dB/oct")
        << "type 2, slope 3"
        << QStringList{hhpf(100, 1, 2, 1, "300"), hhpf(100, 1, 2, 3, "300")} << 2 << 3 << 300.0
        << "48dB/oct" << 4;
    // Index 5 equals the stored rate, so the box raises no change and nothing is sent.
    QTest::newRow("the same slope again sends nothing")
        << "slope 5" << QStringList{} << 0 << 5 << 300.0 << "36dB/oct" << 8;
    // Slider positions these rows pin down: 300 Hz sits at 2353, 1000 Hz at 3400, 2000 Hz at 4000
    // and 20000 Hz at 6000.
    QTest::newRow("1000 typed: one command, the slider at 3400")
        << "type 1000" << QStringList{hhpf(100, 1, 0, 5, "1000")} << 0 << 5 << 1000.0
        << "36dB/oct" << 8;
    QTest::newRow("20000 typed: the slider at its end")
        << "type 20000" << QStringList{hhpf(100, 1, 0, 5, "20000")} << 0 << 5 << 20000.0
        << "36dB/oct" << 8;
    QTest::newRow("slider dragged to 3450: 1062.5 Hz, one command")
        << "drag 3450" << QStringList{hhpf(100, 1, 0, 5, "1062.5")} << 0 << 5 << 1062.5
        << "36dB/oct" << 8;
    // The slider first moves from 2353 to 0, giving 20 Hz, and then to 1, giving 20.025 Hz. The
    // record keeps 20.025 unrounded while the box shows one decimal.
    QTest::newRow("slider dragged from 0 to 1: the step's own 20.025 Hz")
        << "drag 0 1" << QStringList{hhpf(100, 1, 0, 5, "20"), hhpf(100, 1, 0, 5, "20.025")} << 0
        << 5 << 20.025 << "36dB/oct" << 8;
    // Only opt changes to 0; setActive still reports true for the channel because the low-pass
    // section stays on.
    QTest::newRow("ACTIVE off while the low-pass is on")
        << "active off" << QStringList{hhpf(100, 0, 0, 5, "300")} << 0 << 5 << 300.0
        << "36dB/oct" << 8;
    // The bytes column is left empty here because the step computes the HLpf commands it expects
    // from the pixels it drags across; the high-pass expectations are simply the loaded values.
    QTest::newRow("handle 2 dragged: the low-pass box and one HLpf per shown value")
        << "handle 2" << QStringList{} << 0 << 5 << 300.0 << "36dB/oct" << 8;
}

void TstHplpFilter::sequences()
{
    QFETCH(QString, action);
    QFETCH(QStringList, bytes);
    QFETCH(int, type);
    QFETCH(int, rate);
    QFETCH(double, frequency);
    QFETCH(QString, slopeShown);
    QFETCH(int, slopeEntries);

    auto *hpType = child<QComboBox>("hpTypeComboBox");
    auto *hpSlope = child<QComboBox>("hpSlopeComboBox");
    auto *hpBox = child<QDoubleSpinBox>("hpFrequencyDoubleSpinBox");
    auto *hpSlider = child<QSlider>("hpFrequencySlider");
    auto *graph = child<HPLPFilterGraph>("graphWidget");
    // Catches the overview indicator signal (channel, on) emitted when an ACTIVE button is
    // toggled.
    QSignalSpy active(editor, &HPLPFilter::setActive);

    for (const QString &step : action.split(", ")) {
        const QStringList w = step.split(' ');
        if (w[0] == "type" && w[1] == "key") {
            hpType->setFocus();
            QTest::keyClick(hpType, Qt::Key_Down);
        } else if (w[0] == "type" && w[1].toInt() < 3) {
            hpType->setCurrentIndex(w[1].toInt());
        } else if (w[0] == "type") {
            typeInto(hpBox, w[1]);
        } else if (w[0] == "slope") {
            hpSlope->setCurrentIndex(w[1].toInt());
        } else if (w[0] == "drag") {
            // Holding the slider down makes each setSliderPosition behave like a drag step. With
            // tracking on, every position also changes the value, so each step can send a command.
            hpSlider->setSliderDown(true);
            for (int i = 1; i < w.size(); ++i)
                hpSlider->setSliderPosition(w[i].toInt());
            hpSlider->setSliderDown(false);
            QCOMPARE(hpSlider->value(), w.last().toInt());
        } else if (w[0] == "active") {
            QTest::mouseClick(child<QPushButton>("hpActiveBtn"), Qt::LeftButton);
            QCOMPARE(active.size(), 1);
            // The overview's 2-way indicator stays on: the low-pass section is on.
            QCOMPARE(active.first(), (QList<QVariant>{100, true}));
        } else if (w[0] == "handle") {
            // Drags the low-pass corner right by 1, 2 and 3 pixels while the button is held.
            const QPoint from = handle(1);
            QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
            QStringList expected;
            // Starts from the loaded low-pass frequency so the first move is compared against
            // 2000.
            double shown = 2000.0;
            for (int dx = 1; dx <= 3; ++dx) {
                sendMouseMove(graph, from + QPoint(dx, 0), Qt::LeftButton);
                const double f = std::round(GraphArea::xToFrequency(from.x() + dx) * 10) / 10;
                if (f != shown)
                    expected << hlpf(100, 1, 0, 3, qPrintable(QString::number(f, 'g', 6)));
                shown = f;
                QCOMPARE(child<QDoubleSpinBox>("lpFrequencyDoubleSpinBox")->value(), f);
                QCOMPARE(record.lp.frequency, f);
            }
            QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, from + QPoint(3, 0));
            QCOMPARE(expected.size(), 3);
            bytes = expected;
            // Sideways only; the high-pass section is untouched.
            QCOMPARE(graph->handles.at(1).y(), 58.0);
        }
    }
    // All commands must match in order; no command may be extra or missing.
    QCOMPARE(sent(), bytes);
    QCOMPARE(record.hp.type, type);
    QCOMPARE(record.hp.rate, rate);
    QCOMPARE(record.hp.frequency, frequency);
    QCOMPARE(hpSlope->currentText(), slopeShown);
    QCOMPARE(hpSlope->count(), slopeEntries);
    QCOMPARE(hpType->currentIndex(), type);
    // The plot's high-pass band follows the record.
    const FilterBand band = graph->filterBands.at(0);
    QCOMPARE(band.type, HPLPFilter::sectionBand(record.hp, true).type);
    // The band slope is the rate plus one, e.g. rate 5 gives slope 6 for "36dB/oct".
    QCOMPARE(band.slope, rate + 1);
    // An off section is drawn as bypassed rather than removed.
    QCOMPARE(band.bypass, record.hp.opt == 0);
    QCOMPARE(band.freq, frequency);
    if (action == "type 1000")
        QCOMPARE(hpSlider->value(), 3400);
    if (action == "type 20000")
        QCOMPARE(hpSlider->value(), 6000);
    if (action.startsWith("drag"))
        QCOMPARE(hpBox->value(), std::round(frequency * 10) / 10);
    if (action == "type 2")
        QCOMPARE(band.type, int(BAND_LINKWITZ_RILEY_HIGH_PASS));
    if (action == "active off") {
        QCOMPARE(record.hp.opt, 0);
        QVERIFY(!child<QPushButton>("hpActiveBtn")->isChecked());
    }
}

void TstHplpFilter::loadShowsTheRecordAndSendsNothing()
{
    QCOMPARE(child<QComboBox>("hpTypeComboBox")->currentText(), QString("Butterworth"));
    QCOMPARE(child<QComboBox>("hpSlopeComboBox")->currentText(), QString("36dB/oct"));
    // One decimal, so 300 reads "300.0".
    QCOMPARE(child<QDoubleSpinBox>("hpFrequencyDoubleSpinBox")->text(), QString("300.0"));
    // The low-pass slider reading 4000 corresponds to the loaded 2000 Hz.
    QCOMPARE(child<QSlider>("hpFrequencySlider")->value(), 2353);
    QVERIFY(child<QPushButton>("hpActiveBtn")->isChecked());
    QCOMPARE(child<QLabel>("titleLabel")->text(), QString("2-WAY CROSSOVER OUTPUT CHANNEL 1"));
    QCOMPARE(child<QSlider>("lpFrequencySlider")->value(), 4000);

    // A type change carried by a load sends nothing, also with the gate open afterwards.
    record.hp = {100, 0, XO_LINKWITZ_RILEY, 2, 1003.75};
    record.lp.opt = 0;
    // The title must follow this new channel.
    editor->channel = 104;
    editor->loadCrossoverParams(false);
    QCOMPARE(sent(), QStringList());
    // The load closes the send gate only while it runs; it is open again afterwards.
    QVERIFY(editor->sendEnabled);
    QCOMPARE(items(child<QComboBox>("hpSlopeComboBox")), editor->linkwitzRileySlopeTexts);
    // A loaded Linkwitz-Riley rate 2 shows "36dB/oct" and stays 2. It is not reset to 1 the way an
    // operator's type change would be.
    QCOMPARE(child<QComboBox>("hpSlopeComboBox")->currentText(), QString("36dB/oct"));
    QCOMPARE(record.hp.rate, 2);
    // The box shows one decimal; the record keeps the value as it stands.
    QCOMPARE(child<QDoubleSpinBox>("hpFrequencyDoubleSpinBox")->text(), QString("1003.8"));
    QCOMPARE(record.hp.frequency, 1003.75);
    QVERIFY(!child<QPushButton>("hpActiveBtn")->isChecked());
    QVERIFY(!child<QPushButton>("lpActiveBtn")->isChecked());
    QCOMPARE(child<QLabel>("titleLabel")->text(), QString("2-WAY CROSSOVER OUTPUT CHANNEL 5"));
    // Both sections off: the curve is flat on the reference line.
    auto *graph = child<HPLPFilterGraph>("graphWidget");
    // With both sections off every curve point sits at y 58.
    for (const QPointF &p : qAsConst(graph->curve))
        QCOMPARE(p.y(), 58.0);
}

// The unit changes the shown output's low-pass type to Linkwitz-Riley at rate 3.
void TstHplpFilter::replyReloadKeepsTheLinkwitzRileyRate()
{
    QDomDocument doc;
    // The reply carries no opt, so the stored opt stays 1.
    QVERIFY(doc.setContent(QString("<HLpf no=\"100\" type=\"2\" rate=\"3\">2500</HLpf>")));
    // Only writes the record; the following load refreshes the widgets, and neither step sends
    // anything.
    editor->readLpfReply(doc.documentElement(), record);
    editor->loadCrossoverParams(false);
    auto *slope = child<QComboBox>("lpSlopeComboBox");
    QCOMPARE(items(slope), editor->linkwitzRileySlopeTexts);
    // Rate 3 is the fourth Linkwitz-Riley entry.
    QCOMPARE(slope->currentText(), QString("48dB/oct"));
    QCOMPARE(record.lp.rate, 3);
    QCOMPARE(record.lp.type, 2);
    QCOMPARE(record.lp.opt, 1);
    QCOMPARE(child<QDoubleSpinBox>("lpFrequencyDoubleSpinBox")->value(), 2500.0);
    QCOMPARE(child<HPLPFilterGraph>("graphWidget")->filterBands.at(1).type,
             int(BAND_LINKWITZ_RILEY_LOW_PASS));
    QCOMPARE(sent(), QStringList());
}

// A box without a selection names no type or slope: nothing of it reaches the record or the
// unit, and a stored type or rate without an entry stays as the unit gave it.
void TstHplpFilter::noSelectionNeverBecomesATypeOrSlope_data()
{
    // type and rate are written into the high-pass record before loading; typeIndex and slopeIndex
    // are the box indices expected afterwards.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("bytes");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<int>("slopeIndex");

    // Type 5 has no entry, so the type box shows nothing while the slope box still shows rate 3.
    // Picking slope 5 then sends type 5 unchanged.
    QTest::newRow("type 5 loaded: no entry, kept, slope still editable")
        << 5 << 3 << "slope 5" << QStringList{hhpf(100, 1, 5, 5, "300")} << -1 << 5;
    QTest::newRow("negative type loaded") << -1 << 3 << "" << QStringList{} << -1 << 3;
    // The Linkwitz-Riley list has four entries, so rate 7 has none.
    QTest::newRow("Linkwitz-Riley at rate 7 loaded: no slope entry, kept")
        << 2 << 7 << "" << QStringList{} << 2 << -1;
    // Index 0 of the Linkwitz-Riley list is "12dB/oct", sent as rate 0.
    QTest::newRow("Linkwitz-Riley at rate 7, then the operator picks 12 dB/oct")
        << 2 << 7 << "slope 0" << QStringList{hhpf(100, 1, 2, 0, "300")} << 2 << 0;
    QTest::newRow("the largest rate a reply can bring") << 0 << std::numeric_limits<int>::max()
                                                       << "" << QStringList{} << 0 << -1;
    QTest::newRow("a cleared slope box stores and sends nothing")
        << 0 << 5 << "clear slope" << QStringList{} << 0 << -1;
    QTest::newRow("a type box set to no selection stores and sends nothing")
        << 0 << 5 << "type -1" << QStringList{} << -1 << 5;
    QTest::newRow("a slope box set to no selection stores and sends nothing")
        << 1 << 4 << "slope -1" << QStringList{} << 1 << -1;
}

void TstHplpFilter::noSelectionNeverBecomesATypeOrSlope()
{
    QFETCH(int, type);
    QFETCH(int, rate);
    QFETCH(QString, action);
    QFETCH(QStringList, bytes);
    QFETCH(int, typeIndex);
    QFETCH(int, slopeIndex);

    record.hp.type = type;
    record.hp.rate = rate;
    editor->loadCrossoverParams(false);
    auto *typeBox = child<QComboBox>("hpTypeComboBox");
    auto *slopeBox = child<QComboBox>("hpSlopeComboBox");
    // "slope N" carries its index after the six characters "slope ".
    if (action == "clear slope")
        slopeBox->clear();
    else if (action == "type -1")
        typeBox->setCurrentIndex(-1);
    else if (action.startsWith("slope"))
        slopeBox->setCurrentIndex(action.mid(6).toInt());
    QCOMPARE(sent(), bytes);
    QCOMPARE(typeBox->currentIndex(), typeIndex);
    QCOMPARE(slopeBox->currentIndex(), slopeIndex);
    QCOMPARE(record.hp.type, type);
    // The rate changes only when a slope step left a real selection; in every other case it stays
    // as loaded.
    QCOMPARE(record.hp.rate, slopeIndex >= 0 && action.startsWith("slope") ? slopeIndex : rate);
    for (const QString &c : sent())
        QVERIFY2(!c.contains("\"-1\""), qPrintable(c));
    // A section the library has no design for draws nothing.
    auto *graph = child<HPLPFilterGraph>("graphWidget");
    // The library has a design only for types 0 to 2, with rates 0 to 3 for Linkwitz-Riley and 0
    // to 7 otherwise. For example, type 2 at rate 7 leaves band type 0, which draws nothing.
    const bool known = type >= 0 && type <= 2 && record.hp.rate >= 0
                       && record.hp.rate < (type == 2 ? 4 : 8);
    QCOMPARE(graph->filterBands.at(0).type != 0, known);
    // Another load shows the same again and sends nothing.
    spy->clear();
    editor->loadCrossoverParams(false);
    QCOMPARE(sent(), QStringList());
}

void TstHplpFilter::publicBuildersAddressTheirRecord()
{
    // A default record; the expected texts show its defaults: off, Butterworth, rate 3, 200 Hz
    // high-pass and 2000 Hz low-pass.
    CrossoverParams other;
    other.hp.chan = other.lp.chan = 104;
    // With the gate closed, commands for an explicitly passed record still go out, as the first
    // two expected entries show.
    editor->sendEnabled = false; // as inside a load of output 1
    editor->sendHpfCommand(other);
    editor->sendLpfCommand(other);
    editor->sendEnabled = true;
    CrossoverParams third;
    third.hp.chan = third.lp.chan = 102;
    editor->sendHpfCommand(third);
    QCOMPARE(sent(), (QStringList{hhpf(104, 0, 0, 3, "200"), hlpf(104, 0, 0, 3, "2000"),
                                  hhpf(102, 0, 0, 3, "200")}));
    // The builders without an argument address the editor's own record.
    QCOMPARE(editor->buildHpfCommand(), hhpf(100, 1, 0, 5, "300"));
    QCOMPARE(editor->buildLpfCommand(), hlpf(100, 1, 0, 3, "2000"));
    editor->params = nullptr;
    // Without a record the builders return an empty text.
    QCOMPARE(editor->buildHpfCommand(), QString());
    // Sending an empty command emits nothing, so the count stays at 3.
    editor->sendCommand(editor->buildLpfCommand().toUtf8());
    QCOMPARE(spy->size(), 3);
}

void TstHplpFilter::activeGuard()
{
    // The low-pass starts off so that the click below asks to switch it on.
    record.lp.opt = 0;
    editor->loadCrossoverParams(false);
    auto *lpActive = child<QPushButton>("lpActiveBtn");
    QSignalSpy active(editor, &HPLPFilter::setActive);
    // Filling the whole sample window makes averageCpuLoad read 90.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(1620000);
    QCOMPARE(averageCpuLoad(), 90);
    {
        // Closes and counts the modal warning the refused click opens, so the test does not block.
        ModalDialogCloser closer;
        QTest::mouseClick(lpActive, Qt::LeftButton);
        QCOMPARE(closer.count(), 1);
        QVERIFY(closer.lastText().contains("The CPU usage is so high"));
    }
    // A refused switch-on leaves the button, the record, the indicator and the unit unchanged.
    QVERIFY(!lpActive->isChecked());
    QCOMPARE(record.lp.opt, 0);
    QCOMPARE(active.size(), 0);
    QCOMPARE(sent(), QStringList());
    // Off is never refused; the other section still answers for the indicator.
    QTest::mouseClick(child<QPushButton>("hpActiveBtn"), Qt::LeftButton);
    // Both sections are now off, so the indicator reports false.
    QCOMPARE(active.last(), (QList<QVariant>{100, false}));
    QCOMPARE(sent(), QStringList{hhpf(100, 0, 0, 5, "300")});
    // With the samples gone the load reads low, and switching on is accepted.
    clearCpuLoadSamples();
    QTest::mouseClick(lpActive, Qt::LeftButton);
    QCOMPARE(active.last(), (QList<QVariant>{100, true}));
    QCOMPARE(record.lp.opt, 1);
    QCOMPARE(sent().last(), hlpf(100, 1, 0, 3, "2000"));
}

void TstHplpFilter::unboundEditsStoreAndSendNothing()
{
    // An editor that has never been given a record or a channel.
    HPLPFilter fresh;
    QSignalSpy freshSent(&fresh, &HPLPFilter::sendCmdSignal);
    QSignalSpy active(&fresh, &HPLPFilter::setActive);
    fresh.findChild<QComboBox *>("hpTypeComboBox")->setCurrentIndex(2);
    fresh.findChild<QComboBox *>("lpSlopeComboBox")->setCurrentIndex(1);
    fresh.findChild<QDoubleSpinBox *>("lpFrequencyDoubleSpinBox")->setValue(500);
    auto *slider = fresh.findChild<QSlider *>("hpFrequencySlider");
    slider->setSliderDown(true);
    slider->setSliderPosition(3400);
    slider->setSliderDown(false);
    // The drag still moves the box.
    QCOMPARE(fresh.findChild<QDoubleSpinBox *>("hpFrequencyDoubleSpinBox")->value(), 1000.0);
    fresh.findChild<QPushButton *>("hpActiveBtn")->click();
    // Loading without a record sends nothing, and the title still reads channel 1.
    fresh.loadCrossoverParams(false);
    QCOMPARE(freshSent.size(), 0);
    QCOMPARE(active.size(), 0);
    QCOMPARE(fresh.findChild<QLabel *>("titleLabel")->text(),
             QString("2-WAY CROSSOVER OUTPUT CHANNEL 1"));
}

// The drawn curve is the library's own total of the two sections at the plot's frequencies.
void TstHplpFilter::curveIsTheLibrarySum_data()
{
    // hpKind and lpKind are the library's section codes for each row's type and rate, passed as
    // given to SetCrossoverPara; a code for a section that is off is not used.
    QTest::addColumn<int>("hpType");
    QTest::addColumn<int>("hpRate");
    QTest::addColumn<int>("hpOpt");
    QTest::addColumn<int>("lpType");
    QTest::addColumn<int>("lpRate");
    QTest::addColumn<int>("lpOpt");
    QTest::addColumn<int>("hpKind");
    QTest::addColumn<int>("lpKind");
    QTest::newRow("LR 24 high-pass, Bessel order 6 low-pass") << 2 << 1 << 1 << 1 << 5 << 1 << 20
                                                               << 14;
    QTest::newRow("Butterworth 6 dB/oct, LR 48") << 0 << 0 << 1 << 2 << 3 << 1 << 1 << 24;
    QTest::newRow("Bessel 48 high-pass, low-pass off") << 1 << 7 << 1 << 0 << 3 << 0 << 16 << 0;
}

void TstHplpFilter::curveIsTheLibrarySum()
{
    QFETCH(int, hpType);
    QFETCH(int, hpRate);
    QFETCH(int, hpOpt);
    QFETCH(int, lpType);
    QFETCH(int, lpRate);
    QFETCH(int, lpOpt);
    QFETCH(int, hpKind);
    QFETCH(int, lpKind);
    record.hp = {100, hpOpt, hpType, hpRate, 315.0};
    record.lp = {100, lpOpt, lpType, lpRate, 3150.0};
    editor->loadCrossoverParams(false);
    auto *graph = child<HPLPFilterGraph>("graphWidget");

    // The plot frequencies: 20 Hz times kColumnRatio to the power k.
    double freqs[GraphArea::kCurvePoints];
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        freqs[k] = 20.0 * std::pow(GraphArea::kColumnRatio, k);
    // Builds the library's own drawing state at 48000 Hz over the same frequencies.
    EqCrossoverDrawHandle *h =
        EqCrossoverDrawInit(1, 1, 2, GraphArea::kCurvePoints, 48000.0, 1000, freqs);
    // Only sections that are on are set, so an off section adds nothing to the sum.
    if (hpOpt)
        SetCrossoverPara(h, 1, 0, hpKind, 315.0, 0);
    if (lpOpt)
        SetCrossoverPara(h, 0, 0, lpKind, 3150.0, 0);
    double w[GraphArea::kCurvePoints];
    GetW(h, w);
    EqCrossoverDrawDestroy(h);
    QCOMPARE(graph->curve.size(), GraphArea::kCurvePoints);
    int mismatches = 0;
    // Each point must equal int(-w * 4) + 58 exactly, e.g. w of -10 gives y 98 and w of 0 gives
    // the 0 dB line at 58.
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        if (graph->curve.at(k).y() != int(-w[k] * 4) + 48 + 10)
            ++mismatches;
    QCOMPARE(mismatches, 0);
    // The high-pass falls off well below its corner.
    QVERIFY(graph->curve.first().y() > 58 + 40);
    // The handles stand at the corners, on the 0 dB level.
    QCOMPARE(graph->handles.at(0), QPointF(GraphArea::frequencyToX(315.0), 58));
    QCOMPARE(graph->handles.at(1), QPointF(GraphArea::frequencyToX(3150.0), 58));
}

void TstHplpFilter::replyFields_data()
{
    // Each reply is read into the fixture record, which holds opt 1, Butterworth, rate 5 and 300
    // Hz before the read.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("opt");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("frequency");
    QTest::newRow("whole") << "<HHpf no=\"100\" opt=\"0\" type=\"1\" rate=\"6\">125.5</HHpf>" << 0
                           << 1 << 6 << 125.5;
    // Attributes that are missing leave their fields as they were.
    QTest::newRow("only the text: the rest stays")
        << "<HHpf no=\"100\">80</HHpf>" << 1 << 0 << 5 << 80.0;
    // Empty text reads as 0 Hz and is held to the 20 Hz minimum.
    QTest::newRow("no text: 0 Hz, held to 20") << "<HHpf no=\"100\" opt=\"1\"></HHpf>" << 1 << 0
                                               << 5 << 20.0;
    QTest::newRow("beyond 20 kHz is held to it") << "<HHpf no=\"100\">96000</HHpf>" << 1 << 0 << 5
                                                 << 20000.0;
    // Unreadable text leaves the frequency unchanged, while the type attribute is still applied.
    QTest::newRow("nan is unreadable") << "<HHpf no=\"100\" type=\"2\">nan</HHpf>" << 1 << 2 << 5
                                       << 300.0;
    // Type and rate are stored as given even when the boxes have no entry for them.
    QTest::newRow("a stored type the box has no entry for stays")
        << "<HHpf no=\"100\" type=\"7\" rate=\"-4\">300</HHpf>" << 1 << 7 << -4 << 300.0;
}

void TstHplpFilter::replyFields()
{
    QFETCH(QString, reply);
    QFETCH(int, opt);
    QFETCH(int, type);
    QFETCH(int, rate);
    QFETCH(double, frequency);
    QDomDocument doc;
    QVERIFY(doc.setContent(reply));
    editor->readHpfReply(doc.documentElement(), record);
    QCOMPARE(record.hp.opt, opt);
    QCOMPARE(record.hp.type, type);
    QCOMPARE(record.hp.rate, rate);
    QCOMPARE(record.hp.frequency, frequency);
    // A high-pass reply leaves the low-pass section untouched.
    QCOMPARE(record.lp.frequency, 2000.0);
    QCOMPARE(sent(), QStringList());
}

void TstHplpFilter::form()
{
    // A default editor, so its geometry and widget settings are the form's own.
    HPLPFilter fresh;
    QCOMPARE(fresh.size(), QSize(1145, 480));
    QCOMPARE(fresh.findChild<QFrame *>("contentFrame")->geometry(), QRect(190, 10, 765, 460));
    QCOMPARE(fresh.findChild<HPLPFilterGraph *>("graphWidget")->size(), QSize(725, 200));
    QCOMPARE(fresh.findChild<HPLPFilterGraph *>("graphWidget")->pos(), QPoint(0, 0));
    for (const char *name : {"hpFrequencySlider", "lpFrequencySlider"}) {
        auto *s = fresh.findChild<QSlider *>(name);
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 6000);
        // Zero steps, so keys and page clicks do not move the sliders.
        QCOMPARE(s->singleStep(), 0);
        QCOMPARE(s->pageStep(), 0);
        QVERIFY(s->hasTracking());
        QCOMPARE(s->value(), 0);
    }
    QCOMPARE(fresh.findChild<QSlider *>("hpFrequencySlider")->parentWidget()->objectName(),
             QString("frame"));
    QCOMPARE(fresh.findChild<QSlider *>("lpFrequencySlider")->parentWidget()->objectName(),
             QString("frame_2"));
    for (const char *name : {"hpFrequencyDoubleSpinBox", "lpFrequencyDoubleSpinBox"}) {
        auto *b = fresh.findChild<QDoubleSpinBox *>(name);
        QCOMPARE(b->minimum(), 20.0);
        QCOMPARE(b->maximum(), 20000.0);
        QCOMPARE(b->decimals(), 1);
        QCOMPARE(b->suffix(), QString());
        QCOMPARE(b->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // Without keyboard tracking, typing changes the value only when the edit is finished, so a
        // partial number is never sent.
        QVERIFY(!b->keyboardTracking());
        QCOMPARE(b->value(), 20.0);
    }
    QCOMPARE(fresh.findChild<QDoubleSpinBox *>("hpFrequencyDoubleSpinBox")->singleStep(), 1.0);
    QCOMPARE(fresh.findChild<QDoubleSpinBox *>("lpFrequencyDoubleSpinBox")->singleStep(), 0.0);
    for (const char *name : {"hpTypeComboBox", "lpTypeComboBox"})
        QCOMPARE(items(fresh.findChild<QComboBox *>(name)),
                 (QStringList{"Butterworth", "Bessel", "Linkwitz-riley"}));
    for (const char *name : {"hpSlopeComboBox", "lpSlopeComboBox"})
        QCOMPARE(items(fresh.findChild<QComboBox *>(name)), fresh.slopeTexts);
    QCOMPARE(fresh.slopeTexts,
             (QStringList{"6dB/oct", "12dB/oct", "18dB/oct", "24dB/oct", "30dB/oct", "36dB/oct",
                          "42dB/oct", "48dB/oct"}));
    QCOMPARE(fresh.linkwitzRileySlopeTexts,
             (QStringList{"12dB/oct", "24dB/oct", "36dB/oct", "48dB/oct"}));
    for (const char *name : {"hpActiveBtn", "lpActiveBtn"})
        QVERIFY(fresh.findChild<QPushButton *>(name)->isCheckable());
    QCOMPARE(fresh.findChild<QLabel *>("label_7")->text(), QString("HIGH FREQ(Hz)"));
    QCOMPARE(fresh.findChild<QLabel *>("label_8")->text(), QString("LOW FREQ(HZ)"));
    QCOMPARE(fresh.findChild<QLabel *>("label_9")->parentWidget()->objectName(), QString("frame"));
    QCOMPARE(fresh.findChild<QLabel *>("label_11")->parentWidget()->objectName(),
             QString("frame_2"));
    // The images its sheet names, at the sizes the form is laid out for.
    const QList<QPair<const char *, QSize>> images = {
        {":/images/content-bg.png", {925, 460}},      {":/images/hplp/background.png", {725, 384}},
        {":/images/hplp/slidertick.png", {322, 34}},  {":/images/fbs/combo.png", {132, 20}},
        {":/images/fbs/combo_down.png", {19, 20}},    {":/images/aec/ACTIVE-ON.png", {120, 36}},
        {":/images/delay/thumb.png", {18, 19}}};
    for (const auto &i : images)
        QCOMPARE(QImage(i.first).size(), i.second);
    // The resize rule moves the outer frame.
    editor->resize(765 + 200, 480);
    QTRY_COMPARE(child<QFrame>("contentFrame")->x(), 160);
    QCOMPARE(child<QFrame>("contentFrame")->y(), 10);
}

void TstHplpFilter::titlesInBothLanguages()
{
    editor->channel = 107;
    editor->loadCrossoverParams(false);
    auto *title = child<QLabel>("titleLabel");
    QCOMPARE(title->text(), QString("2-WAY CROSSOVER OUTPUT CHANNEL 8"));
    auto *type = child<QComboBox>("hpTypeComboBox");
    // Selects Bessel and then clears the spy, so only what the language change sends is counted.
    type->setCurrentIndex(1);
    spy->clear();

    // Installing the translation triggers a retranslation, and QTRY waits for the title to update.
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QTRY_COMPARE(title->text(), QString::fromUtf8("高低通滤波器 输出通道 8"));
    QCOMPARE(child<QLabel>("label_7")->text(), QString::fromUtf8("高通截止频率(Hz)"));
    QCOMPARE(child<QLabel>("label_8")->text(), QString::fromUtf8("低通截止频率(Hz)"));
    QCOMPARE(child<QLabel>("label_3")->text(), QString::fromUtf8("类型"));
    QCOMPARE(child<QLabel>("label_6")->text(), QString::fromUtf8("斜率"));
    QCOMPARE(child<QPushButton>("lpActiveBtn")->text(), QString::fromUtf8("启用"));
    // The type names stay English; the selection stays and nothing is sent.
    QCOMPARE(items(type), (QStringList{"Butterworth", "Bessel", "Linkwitz-riley"}));
    QCOMPARE(type->currentIndex(), 1);
    // The window title is not retranslated.
    QCOMPARE(editor->windowTitle(), QString("Form"));
    QCOMPARE(sent(), QStringList());

    // Removing the translation brings the English title back.
    chinese.remove();
    QTRY_COMPARE(title->text(), QString("2-WAY CROSSOVER OUTPUT CHANNEL 8"));
}

// QTEST_MAIN creates the application object that widgets need, and the moc include supplies
// Q_OBJECT for a class declared in this file.
QTEST_MAIN(TstHplpFilter)
#include "tst_hplpfilter.moc"
