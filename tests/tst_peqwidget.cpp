/*
 * Drives a PeqWidget bound to a PeqParams record owned by the test, and checks what each operator
 * gesture stores in that record and emits through sendCmdSignal as whole HPeq text. init creates
 * and shows a fresh editor with a spy on sendCmdSignal for every test. bind points the editor at
 * the record, loads it and then clears the spy, so each test counts only what its own gestures
 * send. Curve checks compare the plot against a biquad response computed in the anonymous
 * namespace below. The ACTIVE tests fill the CPU-load sample buffer, which init and cleanup both
 * clear.
 */
#include <QtTest>

#include "eq/peqwidget.h"
#include "graphs/responsepresets.h"
#include "support/domtext.h"
#include "support/editorcontrols.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/peqcommandtext.h"
#include "support/sheetrules.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <complex>

// The parametric equaliser alone, bound to a record of its own: what each gesture stores and
// sends (the whole HPeq text), the type rule, the ACTIVE guard, the curve against a biquad
// computation of its own, hostile reports, the form and its texts in both languages.

namespace {

// Expected command text: the head tag plus band texts keyed by band index, handed to
// peqCommandText. Tests compare whole strings, so every character of a band text must match what
// the editor emits.
QString hpeq(const char *head, const QMap<int, QString> &bands = {})
{
    return peqCommandText(head, bands);
}

// --- an independent response: each band's biquad evaluated on the unit circle -------------

double single(double v)
{
    // Rounds through float and back, so a value carries the same single-precision error as the
    // curve the widget draws; for example, 0.1 becomes 0.100000001490116.
    return double(float(v));
}

// The cookbook designs at 48 kHz, with the single-precision roundings the curves are drawn
// with; b and a unnormalised.
struct Biquad
{
    // Identity coefficients by default, so a type code that design does not handle leaves H(z) =
    // 1. responseDb turns that into exactly 0 dB, matching an unknown type that draws nothing.
    double b[3] = {1, 0, 0};
    double a[3] = {1, 0, 0};
};

// Picks coefficients by the record's type code: 5 peaking, 7 high shelf, 6 low shelf, 2 high pass,
// 1 low pass. Any other code returns the identity. Gain enters only through A, so the two pass
// designs ignore it. cos w, alpha, A and sqrt A are rounded to float but sin w is not, and only
// the low shelf rounds gain/40 before the power. Example: gain 6 gives A = 10^0.15, about 1.4125.
Biquad design(int peqType, double f, double gain, double q)
{
    // Digital angular frequency at a 48 kHz rate: 2π·f/48000, so 1000 Hz gives about 0.1309 rad.
    const double w = single(6.283185307179586 * f / 48000.0);
    const double c = single(std::cos(w));
    const double s = std::sin(w);
    // alpha = sin w / 2Q. A Q of 0 would divide by zero, but every record this file designs from
    // carries Q of 0.7 or more.
    const double alpha = single(s / (2 * q));
    const double A = single(std::pow(10.0, (peqType == 6 ? single(gain / 40) : gain / 40)));
    const double sqrtA = single(std::sqrt(A));
    const double S = 2 * sqrtA * alpha;
    Biquad bq;
    switch (peqType) {
    // At f itself the ratio of the two polynomials comes to A², so the peak in dB is 40·log10 A,
    // about the band's gain; 6 dB gives A² near 1.995.
    case 5: // peaking
        bq = {{1 + alpha * A, -2 * c, 1 - alpha * A}, {1 + alpha / A, -2 * c, 1 - alpha / A}};
        break;
    case 7: // high shelf
        bq = {{A * ((A + 1) + (A - 1) * c + S), -2 * A * ((A - 1) + (A + 1) * c),
               A * ((A + 1) + (A - 1) * c - S)},
              {(A + 1) - (A - 1) * c + S, 2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - S}};
        break;
    case 6: // low shelf
        bq = {{A * ((A + 1) - (A - 1) * c + S), 2 * A * ((A - 1) - (A + 1) * c),
               A * ((A + 1) - (A - 1) * c - S)},
              {(A + 1) + (A - 1) * c + S, -2 * ((A - 1) + (A + 1) * c), (A + 1) + (A - 1) * c - S}};
        break;
    case 2: // high pass
        // The numerator sums to zero at z = 1: (1+c)/2 − (1+c) + (1+c)/2 = 0, so the response
        // falls away toward 0 Hz.
        bq = {{(1 + c) / 2, -(1 + c), (1 + c) / 2}, {1 + alpha, -2 * c, 1 - alpha}};
        break;
    case 1: // low pass
        // The numerator vanishes at z = −1: (1−c)/2 − (1−c) + (1−c)/2 = 0, so the response falls
        // away toward half the rate.
        bq = {{(1 - c) / 2, 1 - c, (1 - c) / 2}, {1 + alpha, -2 * c, 1 - alpha}};
        break;
    default:
        break;
    }
    return bq;
}

// Evaluates H with z⁻¹ = e^(−j2πf/48000), on the unit circle at f, and returns 20·log10 of the
// magnitude ratio. The identity biquad gives |num| = |den| = 1 and so exactly 0 dB.
double responseDb(const Biquad &bq, double f)
{
    const std::complex<double> z1 = std::polar(1.0, -6.283185307179586 * f / 48000.0);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> num = bq.b[0] + bq.b[1] * z1 + bq.b[2] * z2;
    const std::complex<double> den = bq.a[0] + bq.a[1] * z1 + bq.a[2] * z2;
    return 20 * std::log10(std::abs(num) / std::abs(den));
}

} // namespace

// Each slot runs between init and cleanup on its own editor. The private helpers find the form's
// controls by object name. record is a member, so the pointer bind hands to the editor stays valid
// for the whole test.
class TstPeqWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadShowsTheRecordAndSendsNothing();
    void commands_data();
    void commands();
    void typeRuleSetsWhatIsAdjustable_data();
    void typeRuleSetsWhatIsAdjustable();
    void unknownTypeIsKeptAndDrawsNothing();
    void activeGuard_data();
    void activeGuard();
    void handleDragSendsOncePerStep();
    void passBandHandleMovesSideways();
    void curveEqualsIndependentBiquads();
    void hostileReportsDrawAClampedCurve_data();
    void hostileReportsDrawAClampedCurve();
    void unboundEditorDoesNothing();
    void form();
    void titlesInBothLanguages();

private:
    // Fills a '%' placeholder with the band number, so "band%1TypeComboBox" with band 3 names
    // band3TypeComboBox; a name without '%' ignores band. A missing control stops the whole run
    // through qFatal instead of failing one check.
    template <class T>
    T *child(const char *name, int band = 0)
    {
        QString n = QString::fromLatin1(name);
        if (n.contains(QLatin1Char('%')))
            n = n.arg(band);
        // Not the message box's: it has a label and a button of the same names.
        if (T *w = inForm<T>(editor, n))
            return w;
        qFatal("no child %s", qPrintable(n));
        return nullptr;
    }
    template <class T>
    static T *inForm(QWidget *form, const QString &name)
    {
        return controlIn<T>(form, name);
    }
    // Builds "band%1" + row + "DoubleSpinBox" and lets child fill in the band, so box("Gain", 3)
    // looks up band3GainDoubleSpinBox.
    QDoubleSpinBox *box(const char *row, int band)
    {
        return child<QDoubleSpinBox>(qPrintable(QStringLiteral("band%1") + row + "DoubleSpinBox"),
                                     band);
    }
    // Same scheme for sliders: slider("QValue", 5) looks up band5QValueSlider.
    QSlider *slider(const char *row, int band)
    {
        return child<QSlider>(qPrintable(QStringLiteral("band%1") + row + "Slider"), band);
    }
    QComboBox *type(int band) { return child<QComboBox>("band%1TypeComboBox", band); }
    QPushButton *on(int band) { return child<QPushButton>("band%1ActivePushBtn", band); }
    ParametricEQ *plot() { return child<ParametricEQ>("peqWidget"); }
    void bind(int channel);
    QStringList sentTexts() const;
    QDomElement element(const QString &xml);

    // Created and shown in init and deleted in cleanup, so each test starts from the form's
    // defaults.
    PeqWidget *editor = nullptr;
    // The editor edits this record through its params pointer once bind has run. Tests set fields
    // before bind to have them loaded, and read them afterwards to see what a gesture stored.
    PeqParams record;
    // Spy on sendCmdSignal. bind clears it, so its count is what the test's own gestures sent.
    QSignalSpy *sent = nullptr;
    // Owner document for the elements that element() parses from reply text.
    QDomDocument doc;
};

void TstPeqWidget::init()
{
    // Starts with an empty CPU-load history, so the ACTIVE guard sees no load left over from an
    // earlier test.
    clearCpuLoadSamples();
    editor = new PeqWidget;
    editor->show();
    // Waits until the window is exposed, so painting, grabs and mouse events reach a widget on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // Resets to PeqParams defaults, which the tests compare against: peaking bands at Q 0.7, with
    // band 1 at 32 Hz and band 8 at 12000 Hz.
    record = PeqParams();
    sent = new QSignalSpy(editor, &PeqWidget::sendCmdSignal);
}

void TstPeqWidget::cleanup()
{
    // The spy goes before the editor it watches, and the CPU samples are cleared again so that
    // none outlive the test.
    delete sent;
    delete editor;
    clearCpuLoadSamples();
}

void TstPeqWidget::bind(int channel)
{
    // Record and editor get the same channel. The title follows the editor's channel (0 shows
    // INPUT CHANNEL 1, 4 shows INPUT CHANNEL 5, 106 shows OUTPUT CHANNEL 7), while the record's
    // chan becomes the no attribute of the HPeq text.
    record.chan = channel;
    editor->channel = channel;
    editor->params = &record;
    // The load puts the record on the form. Clearing the spy afterwards keeps anything emitted
    // during loading out of the gesture counts.
    editor->loadPeqParams(false);
    sent->clear();
}

QStringList TstPeqWidget::sentTexts() const
{
    QStringList out;
    // Each spied emission gives one command's bytes, decoded as UTF-8, so whole commands compare
    // as strings in the order they went out.
    for (const QByteArray &command : spiedCommands(*sent))
        out << QString::fromUtf8(command);
    return out;
}

QDomElement TstPeqWidget::element(const QString &xml)
{
    // Parses the reply text into an element owned by doc.
    return parseElement(doc, xml);
}

void TstPeqWidget::loadShowsTheRecordAndSendsNothing()
{
    bind(0);
    QCOMPARE(sent->size(), 0);
    QCOMPARE(child<QLabel>("titlLabel")->text(), QString("8-BAND PARAMETRIC EQ INPUT CHANNEL 1"));
    for (int b = 1; b <= 8; ++b) {
        // Combo index 2 is Peaking, which the record stores as type code 5. The Q slider counts
        // hundredths, so 70 shows 0.7.
        QCOMPARE(type(b)->currentIndex(), 2);
        QCOMPARE(type(b)->currentText(), QString("Peaking"));
        QCOMPARE(slider("QValue", b)->value(), 70);
        QCOMPARE(box("QValue", b)->value(), 0.7);
        // The gain slider counts tenths of a dB and is 0 at the default.
        QCOMPARE(slider("Gain", b)->value(), 0);
        QVERIFY(box("Gain", b)->isEnabled());
        QVERIFY(!on(b)->isChecked());
    }
    QCOMPARE(box("Freq", 1)->value(), 32.0);
    QCOMPARE(slider("Freq", 1)->value(), 411); // 32 Hz lies 0.5 / 8.5 into 31.5..40 Hz
    QCOMPARE(box("Freq", 8)->value(), 12000.0);
    QCOMPARE(slider("Freq", 8)->value(), 5560); // 12000 Hz lies 0.8 into 10000..12500 Hz
    // The block and every band are off: a flat curve on the 0 dB line, handles at their bands.
    QCOMPARE(plot()->curve.size(), GraphArea::kCurvePoints);
    for (const QPointF &p : qAsConst(plot()->curve))
        QCOMPARE(p.y(), 82.0);
    // Handle index 6 is band 7, at the column for its default 8000 Hz.
    QVERIFY(std::fabs(plot()->handles.at(6).x() - GraphArea::frequencyToX(8000)) < 1e-9);
    // Building the command only reads the record: the block-off text for channel 0 comes back and
    // the spy count stays 0.
    QCOMPARE(editor->buildPeqCommand(), hpeq("<HPeq no=\"0\" opt=\"0\">"));
    QCOMPARE(sent->size(), 0);
}

// The operator's gestures on band 1 (index 0) of output 2's record, each from a fresh load.
void TstPeqWidget::commands_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("sliderPos");
    QTest::addColumn<QStringList>("commands");

    const char *head = "<HPeq no=\"101\" opt=\"0\">";
    // One expected command in which only band index 0's text is given.
    auto one = [&](const char *band0) {
        return QStringList{hpeq(head, {{0, QString::fromLatin1(band0)}})};
    };
    // Band text stores gain in tenths of a dB and Q in hundredths as wd: 0.3 dB goes out as 3 and
    // Q 0.7 as wd 70.
    QTest::newRow("gain typed 0.3: slider 3, text 3")
        << "" << "type Gain" << "0.3" << "0.3" << 3
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">3</Band>");
    QTest::newRow("gain typed -2.3: slider -23, text -23")
        << "" << "type Gain" << "-2.3" << "-2.3" << -23
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">-23</Band>");
    // 20000 Hz, the box's maximum, puts the frequency slider at its top step, 6000.
    QTest::newRow("frequency typed 20000: slider at its maximum 6000")
        << "" << "type Freq" << "20000" << "20000.0" << 6000
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"20000\" wd=\"70\">0</Band>");
    QTest::newRow("frequency typed 1000: slider 3400")
        << "" << "type Freq" << "1000" << "1000.0" << 3400
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"1000\" wd=\"70\">0</Band>");
    QTest::newRow("frequency typed 1234.5")
        << "" << "type Freq" << "1234.5" << "1234.5" << 3587
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"1234.5\" wd=\"70\">0</Band>");
    QTest::newRow("Q typed 1.41: slider 141, wd 141")
        << "" << "type QValue" << "1.41" << "1.41" << 141
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"141\">0</Band>");
    QTest::newRow("Q typed at its minimum 0.02")
        << "" << "type QValue" << "0.02" << "0.02" << 2
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"2\">0</Band>");
    // Typing the value the box already shows changes nothing, so no command goes out.
    QTest::newRow("the value already shown: nothing")
        << "" << "type Gain" << "0" << "0.0" << 0 << QStringList{};
    // The slider is the operator's own control: its step's value is stored and sent.
    QTest::newRow("frequency slider dragged 0 to 1: 20.025 Hz stored and sent")
        << "frq 20" << "drag Freq" << "1" << "20.0" << 1
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"20.025\" wd=\"70\">0</Band>");
    QTest::newRow("gain slider dragged 0 to -2: a command per step")
        << "" << "drag Gain" << "-2" << "-0.2" << -2
        << QStringList{hpeq(head, {{0, "<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">-1</Band>"}}),
                       hpeq(head, {{0, "<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">-2</Band>"}})};
    // Picking a pass type resets gain to 0 and Q to 0.7, so 6 dB and Q 2 go out as 0 and wd 70.
    // The shelves below keep the gain as 60 and reset only Q.
    QTest::newRow("L-Pass on 6 dB, Q 2: gain 0 and Q 0.7 stored, one command")
        << "gain 6 q 2" << "pick" << "0" << "0.0" << 70
        << one("<Band no=\"0\" opt=\"0\" type=\"1\" frq=\"32\" wd=\"70\">0</Band>");
    QTest::newRow("H-Pass on 6 dB, Q 2")
        << "gain 6 q 2" << "pick" << "1" << "0.0" << 70
        << one("<Band no=\"0\" opt=\"0\" type=\"2\" frq=\"32\" wd=\"70\">0</Band>");
    QTest::newRow("H-Shelf on 6 dB, Q 2: Q 0.7, the gain stays")
        << "gain 6 q 2" << "pick" << "4" << "6.0" << 70
        << one("<Band no=\"0\" opt=\"0\" type=\"7\" frq=\"32\" wd=\"70\">60</Band>");
    QTest::newRow("L-Shelf on 6 dB, Q 2")
        << "gain 6 q 2" << "pick" << "3" << "6.0" << 70
        << one("<Band no=\"0\" opt=\"0\" type=\"6\" frq=\"32\" wd=\"70\">60</Band>");
    // Setup 'shelf' first picks H-Shelf and clears the spy, so only the pick back to Peaking (code
    // 5) is counted.
    QTest::newRow("Peaking again after H-Shelf keeps both values")
        << "gain 6 q 2 shelf" << "pick" << "2" << "6.0" << 70
        << one("<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">60</Band>");
    QTest::newRow("band ON while the block is off: stored and sent")
        << "" << "band on" << "" << "0.0" << 0
        << one("<Band no=\"0\" opt=\"1\" type=\"5\" frq=\"32\" wd=\"70\">0</Band>");
    QTest::newRow("ACTIVE on")
        << "" << "active" << "" << "0.0" << 0
        << QStringList{hpeq("<HPeq no=\"101\" opt=\"1\">")};
    // sendPeqCommand with another record: the command carries that record's channel 102 and its
    // band 8, with -0.5 dB as -5 and Q 1.234 as wd 123.4. Setting sendEnabled to false during the
    // call does not hold the command back.
    QTest::newRow("public builder, output 3's record, gate closed")
        << "" << "public" << "" << "0.0" << 0
        << QStringList{hpeq("<HPeq no=\"102\" opt=\"1\">",
                            {{7, "<Band no=\"7\" opt=\"1\" type=\"3\" frq=\"19999.9\" wd=\"123.4\">-5</Band>"}})};
}

void TstPeqWidget::commands()
{
    QFETCH(QString, setup);
    QFETCH(QString, gesture);
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    QFETCH(int, sliderPos);
    QFETCH(QStringList, commands);

    // Setup words edit the record before bind so that the load shows them; 'frq 20' puts band 1 at
    // the bottom of the frequency range.
    if (setup == "frq 20")
        record.bands[0].frq = 20;
    if (setup.startsWith("gain 6 q 2")) {
        record.bands[0].gain = 6;
        record.bands[0].wd = 2;
    }
    bind(101);
    if (setup.endsWith("shelf")) {
        type(1)->setCurrentIndex(4);
        sent->clear();
    }
    // The row is the gesture's second word, so 'type Gain' names band 1's Gain box and Gain
    // slider.
    const QString row = gesture.section(' ', 1);
    if (gesture.startsWith("type")) {
        typeInto(box(qPrintable(row), 1), argument);
        QCOMPARE(box(qPrintable(row), 1)->text(), shown);
        QCOMPARE(slider(qPrintable(row), 1)->value(), sliderPos);
    } else if (gesture.startsWith("drag")) {
        QSlider *s = slider(qPrintable(row), 1);
        const int to = argument.toInt();
        s->setSliderDown(true);
        // Walks the held slider one step at a time toward the target, so each position is a
        // separate change. From 0 to -2 it visits -1, then -2, and two commands go out.
        for (int p = s->value() + (to > s->value() ? 1 : -1);; p += to > p ? 1 : -1) {
            s->setSliderPosition(p);
            if (p == to)
                break;
        }
        s->setSliderDown(false);
        // The box shows the slider's step at its own decimals: gain step -2 reads -0.2, and
        // frequency step 1 reads 20.0 although 20.025 Hz is stored and sent.
        QCOMPARE(box(qPrintable(row), 1)->text(), shown);
        QCOMPARE(s->value(), sliderPos);
    } else if (gesture == "pick") {
        // Picks by combo index, and the record's type code follows: L-Pass 0 gives 1, H-Pass 1
        // gives 2, Peaking 2 gives 5, L-Shelf 3 gives 6, H-Shelf 4 gives 7.
        type(1)->setCurrentIndex(argument.toInt());
        QCOMPARE(box("Gain", 1)->text(), shown);
        QCOMPARE(slider("QValue", 1)->value(), sliderPos);
        // After each pick the Q box and the record's wd agree.
        QCOMPARE(box("QValue", 1)->value(), record.bands[0].wd);
    } else if (gesture == "band on") {
        const QPolygonF before = plot()->curve;
        QTest::mouseClick(on(1), Qt::LeftButton);
        QVERIFY(on(1)->isChecked());
        QCOMPARE(record.bands[0].opt, 1);
        QCOMPARE(plot()->curve, before); // the block is off
    } else if (gesture == "active") {
        QSignalSpy active(editor, &PeqWidget::setActive);
        QTest::mouseClick(child<QPushButton>("activePushBtn"), Qt::LeftButton);
        QCOMPARE(active.size(), 1);
        // setActive carries the record's channel and the new state.
        QCOMPARE(active.first(), (QList<QVariant>{101, true}));
        QCOMPARE(record.opt, 1);
    } else if (gesture == "public") {
        PeqParams other;
        other.chan = 102;
        other.opt = 1;
        // Field order is opt, type, frq, gain, wd: band 8 on, code 3, 19999.9 Hz, -0.5 dB, Q
        // 1.234.
        other.bands[7] = {1, 3, 19999.9, -0.5, 1.234};
        editor->sendEnabled = false;
        editor->sendPeqCommand(other);
        editor->sendEnabled = true;
        QCOMPARE(box("Freq", 8)->value(), 12000.0); // the page shows its own record still
        QCOMPARE(record.opt, 0);
        // A null record sends nothing, so the list holds only the command for channel 102.
        editor->sendPeqCommand(nullptr);
    }
    QCOMPARE(sentTexts(), commands);
    // What went out is the record.
    if (!commands.isEmpty() && gesture != "public")
        QCOMPARE(editor->buildPeqCommand(), commands.last());
}

// After each pick: which of the band's gain and Q controls the operator may change.
void TstPeqWidget::typeRuleSetsWhatIsAdjustable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("gain");
    QTest::addColumn<bool>("q");
    QTest::newRow("L-Pass") << 0 << false << true;
    QTest::newRow("H-Pass") << 1 << false << true;
    QTest::newRow("Peaking") << 2 << true << true;
    QTest::newRow("L-Shelf") << 3 << true << false;
    QTest::newRow("H-Shelf") << 4 << true << false;
}

void TstPeqWidget::typeRuleSetsWhatIsAdjustable()
{
    QFETCH(int, index);
    QFETCH(bool, gain);
    QFETCH(bool, q);
    bind(3);
    type(5)->setCurrentIndex(index == 0 ? 1 : 0); // from another entry, so that it changes
    type(5)->setCurrentIndex(index);
    QCOMPARE(box("Gain", 5)->isEnabled(), gain);
    QCOMPARE(slider("Gain", 5)->isEnabled(), gain);
    QCOMPARE(box("QValue", 5)->isEnabled(), q);
    QCOMPARE(slider("QValue", 5)->isEnabled(), q);
    // The other bands keep theirs; a load of the record shows the same.
    QVERIFY(box("Gain", 4)->isEnabled() && box("QValue", 4)->isEnabled());
    editor->loadPeqParams(false);
    QCOMPARE(box("Gain", 5)->isEnabled(), gain);
    QCOMPARE(box("QValue", 5)->isEnabled(), q);
    // A load of a record with another type follows that type.
    record.bands[4].type = 7;
    editor->loadPeqParams(false);
    QVERIFY(box("Gain", 5)->isEnabled() && !box("QValue", 5)->isEnabled());
    // Two picks send one command each; neither load sends anything.
    QCOMPARE(sent->size(), 2);
}

void TstPeqWidget::unknownTypeIsKeptAndDrawsNothing()
{
    record.opt = 1;
    // Band 3 is on with type code 3, which no combo entry carries, and the block is also on.
    record.bands[2] = {1, 3, 1000, 12, 1};
    bind(0);
    // The combo falls back to showing Peaking but the record keeps code 3. The curve stays flat,
    // so the unknown band adds nothing.
    QCOMPARE(type(3)->currentText(), QString("Peaking"));
    QCOMPARE(record.bands[2].type, 3);
    for (const QPointF &p : qAsConst(plot()->curve))
        QCOMPARE(p.y(), 82.0);
    // Another change of the band sends the code back as it stands.
    typeInto(box("Gain", 3), "6");
    QCOMPARE(sentTexts(), QStringList{hpeq("<HPeq no=\"0\" opt=\"1\">",
                                           {{2, "<Band no=\"2\" opt=\"1\" type=\"3\" frq=\"1000\" wd=\"100\">60</Band>"}})});
    // Picking an entry replaces it.
    type(3)->setCurrentIndex(3);
    // Entry 3 is L-Shelf, code 6, and the pick resets Q to 0.7 as shelves do. At 4 pixels per dB
    // the 6 dB shelf lifts the 20 Hz end by about 24 pixels, more than the 20 checked.
    QCOMPARE(record.bands[2].type, 6);
    QCOMPARE(record.bands[2].wd, 0.7);
    QVERIFY(plot()->curve.at(0).y() < 82.0 - 20); // +6 dB below 1 kHz
}

void TstPeqWidget::activeGuard_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");
    QTest::newRow("at 90: refused") << 90 << true;
    QTest::newRow("at 89: accepted") << 89 << false;
}

void TstPeqWidget::activeGuard()
{
    QFETCH(int, load);
    QFETCH(bool, refused);
    // Band 1 on, peaking at 1000 Hz, 12 dB, Q 1. The block stays off until ACTIVE is clicked.
    record.bands[0] = {1, 5, 1000, 12, 1};
    bind(104);
    // Fills the whole sample history with one load, in the buffer's units per percent, so every
    // sample the guard can see reads that load.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(load * kCpuLoadPerPercent);
    QSignalSpy active(editor, &PeqWidget::setActive);
    auto *button = child<QPushButton>("activePushBtn");
    // Counts and closes the modal warning a refused click shows and keeps its text for the check;
    // otherwise the modal box would wait for input.
    ModalDialogCloser closer;
    QTest::mouseClick(button, Qt::LeftButton);
    // 90 percent is refused and 89 accepted, so the limit lies between them. A refusal stores,
    // emits and sends nothing, and the 1 kHz point stays on the 0 dB line.
    if (refused) {
        QCOMPARE(closer.count(), 1);
        QVERIFY(closer.lastText().contains(
            "The CPU usage is so high \nthat you can't enable any more DSP modules!"));
        QVERIFY(!button->isChecked());
        QCOMPARE(active.size(), 0);
        QCOMPARE(sent->size(), 0);
        QCOMPARE(record.opt, 0);
        QCOMPARE(plot()->curve.at(379).y(), 82.0);
        return;
    }
    QCOMPARE(closer.count(), 0);
    QVERIFY(button->isChecked());
    QCOMPARE(active.first(), (QList<QVariant>{104, true}));
    QCOMPARE(sentTexts(), QStringList{hpeq("<HPeq no=\"104\" opt=\"1\">",
                                           {{0, "<Band no=\"0\" opt=\"1\" type=\"5\" frq=\"1000\" wd=\"100\">120</Band>"}})});
    // Now both are on: the 12 dB peak shows at 1 kHz.
    QVERIFY(plot()->curve.at(379).y() < 82.0 - 40);
    // Off is never refused.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(100 * kCpuLoadPerPercent);
    // Turning off at 100 percent load still emits setActive and sends the block-off command, and
    // the peak leaves the curve.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(active.size(), 2);
    QCOMPARE(sent->size(), 2);
    QCOMPARE(plot()->curve.at(379).y(), 82.0);
}

// Handle 2 is band index 1 (80 Hz, 0 dB at first): one command per step, with the values the
// boxes show at one decimal.
void TstPeqWidget::handleDragSendsOncePerStep()
{
    bind(100);
    ParametricEQ *g = plot();
    // Handle points are doubles. Truncating gives the pixel the press lands on: (159, 82) for 80
    // Hz at 0 dB.
    const QPoint start(int(g->handles.at(1).x()), int(g->handles.at(1).y()));
    QCOMPARE(start, QPoint(159, 82));
    // The last two end at the right edge, a rounding above 20 kHz, which the record never holds.
    const QList<QPoint> steps = {start, QPoint(200, 58), QPoint(260, 130), QPoint(900, -50),
                                 QPoint(900, 20)};
    QStringList expected;
    for (int i = 0; i < steps.size(); ++i) {
        // Clamps each step to the plot area, x 25..694 and y 10..178, so (900, -50) becomes (694,
        // 10).
        const QPoint p(qBound(25, steps[i].x(), 694), qBound(10, steps[i].y(), 178));
        // Column to frequency: 20 Hz at x 25, times a fixed ratio per column whose 669th power is
        // 1000, so x 694 is 20 kHz. The result is rounded to 0.1 Hz and held at 20000 when
        // floating error lands just above.
        const double hz = qMin(20000.0, std::round(20 * std::pow(1.0103789855519645, p.x() - 25) * 10) / 10);
        // Row to gain at 4 pixels per dB, from +18 dB at y 10: y 58 gives 6, y 130 gives -12, y
        // 178 would give -24, and y 20 gives 15.5.
        const double db = 18 - (p.y() - 10) * 0.25;
        // Gain goes out in tenths, so 15.5 dB is sent as 155.
        expected << hpeq("<HPeq no=\"100\" opt=\"0\">",
                         {{1, QStringLiteral("<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"%1\" wd=\"70\">%2</Band>")
                                  .arg(hz, 0, 'g', 6)
                                  .arg(std::round(db * 10), 0, 'g', 6)}});
        // The press itself sends the first command, at the handle's own pixel; each move with the
        // button held sends one more.
        if (i == 0)
            QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, start);
        else
            sendMouseMove(g, steps[i], Qt::LeftButton);
        QCOMPARE(sentTexts(), expected);
        QCOMPARE(box("Freq", 2)->value(), hz);
        QCOMPARE(record.bands[1].frq, hz);
        QVERIFY(record.bands[1].frq <= 20000.0); // exactly, not within a fuzz
        QCOMPARE(box("Gain", 2)->text(), QString::number(std::round(db * 10) / 10, 'f', 1));
        QCOMPARE(slider("Gain", 2)->value(), int(std::lround(db * 10)));
    }
    // Releasing ends the drag, so the buttonless move after it sends nothing and the count stays
    // at one per step.
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, QPoint(694, 20));
    sendMouseMove(g, QPoint(300, 100));
    QCOMPARE(sent->size(), steps.size());
    // The last step, (900, 20), leaves 20000 Hz and 15.5 dB, with the frequency slider at its top,
    // 6000.
    QCOMPARE(record.bands[1].frq, 20000.0);
    QCOMPARE(record.bands[1].gain, 15.5);
    QCOMPARE(slider("Freq", 2)->value(), 6000);
    // tryLock succeeds only if the drag left the plot's mutex unlocked.
    QVERIFY(g->mutex.tryLock());
    g->mutex.unlock();
}

void TstPeqWidget::passBandHandleMovesSideways()
{
    // Band 4 becomes code 2, high pass, which has no gain to drag.
    record.bands[3].type = 2;
    bind(0);
    ParametricEQ *g = plot();
    const QPoint start = g->handles.at(3).toPoint();
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, start);
    // 40 columns right and 50 rows up. The handle keeps its row and the gain stays 0, while the
    // frequency grows by the column ratio to the 40th power, about 1.51 times.
    sendMouseMove(g, start + QPoint(40, -50), Qt::LeftButton);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, start + QPoint(40, -50));
    QCOMPARE(g->handles.at(3).y(), double(start.y()));
    QCOMPARE(record.bands[3].gain, 0.0);
    QVERIFY(record.bands[3].frq > 500);
    // The press and the move send one command each.
    QCOMPARE(sent->size(), 2);
}

// Five bands of every shape on, two off, one of an unknown type: each curve point is where
// the sum of the bands' own biquads, evaluated on the unit circle, puts it.
void TstPeqWidget::curveEqualsIndependentBiquads()
{
    record.opt = 1;
    record.bands[0] = {1, 2, 40, 0, 0.7};      // high pass
    record.bands[1] = {1, 6, 120, -4.5, 0.7};  // low shelf
    record.bands[2] = {1, 5, 1000, 6, 1.41};   // peaking
    record.bands[3] = {0, 5, 2500, 12, 3};     // off
    record.bands[4] = {1, 5, 4000, -9.5, 4.2}; // peaking, narrow
    record.bands[5] = {1, 7, 9000, 3, 0.7};    // high shelf
    record.bands[6] = {1, 1, 15000, 0, 0.7};   // low pass
    record.bands[7] = {1, 4, 300, 10, 1};      // unknown type: nothing
    bind(0);

    const QPolygonF &curve = plot()->curve;
    QCOMPARE(curve.size(), GraphArea::kCurvePoints);
    int exact = 0;
    for (int k = 0; k < GraphArea::kCurvePoints; ++k) {
        // Point k sits at column 25 + k and at 20 Hz times the column ratio to the kth power, the
        // mapping the drag test inverts.
        const double f = 20 * std::pow(1.0103789855519645, k);
        double sum = 0;
        for (const PeqBandParams &b : record.bands)
            if (b.opt && b.type != 4)
                sum += responseDb(design(b.type, b.frq, b.gain, b.wd), f);
        const double y = -sum * 4;
        // dB to pixels at 4 per dB with up negative, truncated toward zero, then offset by 82. A
        // sum of 6.2 dB gives y -24.8, truncated to -24, so pixel 58.
        const int expected = int(std::trunc(y)) + 18 * 4 + 10;
        QCOMPARE(curve.at(k).x(), 25.0 + k);
        // Two ways of computing may round apart only where the value meets a whole pixel.
        if (int(curve.at(k).y()) == expected)
            ++exact;
        else
            QVERIFY2(std::fabs(y - std::round(y)) < 1e-6 && std::fabs(curve.at(k).y() - expected) <= 1,
                     qPrintable(QString("point %1: %2, expected %3").arg(k).arg(curve.at(k).y()).arg(expected)));
    }
    // At most two points may land on the neighbouring pixel.
    QVERIFY(exact >= GraphArea::kCurvePoints - 2);
    // The shapes are there: the peak near 1 kHz, the notch near 4 kHz, the ends falling.
    QVERIFY(curve.at(379).y() < 82 - 16);
    QVERIFY(curve.at(0).y() > 82 + 40);
    QVERIFY(curve.at(668).y() > 82);
}

// Reports the unit should never send: the record takes the controls' range, the curve and
// the handles stay inside their limits, and the load sends nothing.
void TstPeqWidget::hostileReportsDrawAClampedCurve_data()
{
    // A NaN in an expected column stands for "the record keeps its default". The check uses isnan
    // because NaN never compares equal.
    const double kept = std::nan("");
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("frq");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::newRow("nan everywhere: unreadable, the values stay")
        << "frq=\"nan\" wd=\"nan\">nan" << kept << kept << kept;
    QTest::newRow("infinities: unreadable") << "frq=\"inf\" wd=\"-inf\">inf" << kept << kept << kept;
    // Huge values are held to each control's range: 20000 Hz, 18 dB and Q 50 at the top; 20 Hz,
    // -24 dB and Q 0.02 at the bottom.
    QTest::newRow("1e300: held to the maximum") << "frq=\"1e300\" wd=\"1e300\">1e300" << 20000.0
                                                 << 18.0 << 50.0;
    QTest::newRow("-1e300: held to the minimum") << "frq=\"-1e300\" wd=\"-1e300\">-1e300" << 20.0
                                                  << -24.0 << 0.02;
    // Zero frequency and zero Q rise to their minimums; 0 dB lies inside the range and stays.
    QTest::newRow("0 Hz, Q 0") << "frq=\"0\" wd=\"0\">0" << 20.0 << 0.0 << 0.02;
    // A real beyond a double stands for no finite number either.
    QTest::newRow("overflowing numbers: unreadable") << "frq=\"1e999\" wd=\"5e400\">-1e309"
                                                      << kept << kept << kept;
    // Text that is not a number reads as 0 and is then clamped like a zero.
    QTest::newRow("text that is no number counts as 0") << "frq=\"loud\" wd=\"\">soft" << 20.0
                                                         << 0.0 << 0.02;
}

void TstPeqWidget::hostileReportsDrawAClampedCurve()
{
    QFETCH(QString, band);
    QFETCH(double, frq);
    QFETCH(double, gain);
    QFETCH(double, q);
    bind(0);
    // The same band text goes into band 1 as peaking and band 2 as high pass, with the block and
    // both bands on.
    editor->readPeqReply(element("<HPeq no=\"0\" opt=\"1\"><Band no=\"0\" opt=\"1\" type=\"5\" "
                                 + band + "</Band><Band no=\"1\" opt=\"1\" type=\"2\" "
                                 + band + "</Band></HPeq>"),
                         record);
    const PeqParams defaults;
    for (int b : {0, 1}) {
        QCOMPARE(record.bands[b].frq, std::isnan(frq) ? defaults.bands[b].frq : frq);
        QCOMPARE(record.bands[b].gain, std::isnan(gain) ? defaults.bands[b].gain : gain);
        QCOMPARE(record.bands[b].wd, std::isnan(q) ? defaults.bands[b].wd : q);
        QCOMPARE(record.bands[b].opt, 1);
    }
    QCOMPARE(record.opt, 1);
    // Loading even a hostile record sends nothing.
    editor->loadPeqParams(false);
    QCOMPARE(sent->size(), 0);
    ParametricEQ *g = plot();
    QCOMPARE(g->curve.size(), GraphArea::kCurvePoints);
    // Every point stays finite and within 30100 pixels, so painting never meets NaN or infinite
    // coordinates.
    for (const QPointF &p : qAsConst(g->curve))
        QVERIFY2(std::isfinite(p.y()) && std::fabs(p.y()) <= 30000 + 100,
                 qPrintable(QString::number(p.y())));
    // Handles stay inside the same 25..694 by 10..178 box that the drag clamps to.
    for (const QPointF &h : qAsConst(g->handles))
        QVERIFY(h.x() >= 25 && h.x() <= 694 && h.y() >= 10 && h.y() <= 178);
    // Painting and dragging the band go through the same pixels.
    g->grab();
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, g->handles.at(0).toPoint());
    sendMouseMove(g, QPoint(300, 90), Qt::LeftButton);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, QPoint(300, 90));
    // The press and the move send one command each.
    QCOMPARE(sent->size(), 2);
}

void TstPeqWidget::unboundEditorDoesNothing()
{
    // No record has been bound, so building yields an empty string. The calls below neither send,
    // draw nor retitle.
    QCOMPARE(editor->buildPeqCommand(), QString());
    editor->loadPeqParams(false);
    editor->refreshGraph();
    editor->showBandFrequencyGain(0);
    typeInto(box("Gain", 1), "5");
    type(1)->setCurrentIndex(0);
    QTest::mouseClick(on(1), Qt::LeftButton);
    editor->valueChangedSlot(0, 1000, 6);
    QCOMPARE(sent->size(), 0);
    // The title keeps its default of input channel 1.
    QCOMPARE(child<QLabel>("titlLabel")->text(), QString("8-BAND PARAMETRIC EQ INPUT CHANNEL 1"));
    QVERIFY(plot()->curve.isEmpty());
    // ACTIVE still applies its guard and reports.
    QSignalSpy active(editor, &PeqWidget::setActive);
    QTest::mouseClick(child<QPushButton>("activePushBtn"), Qt::LeftButton);
    QCOMPARE(active.size(), 1);
    QCOMPARE(sent->size(), 0);
}

void TstPeqWidget::form()
{
    // A separate editor that is never shown, so the checks see the form exactly as constructed.
    PeqWidget fresh;
    QCOMPARE(fresh.size(), QSize(1145, 481));
    QCOMPARE(fresh.windowTitle(), QString("Form"));
    auto *content = fresh.findChild<QFrame *>("contentFrame");
    QCOMPARE(content->size(), QSize(1105, 471));
    for (int b = 1; b <= 8; ++b) {
        const QString n = QString::number(b);
        auto *combo = fresh.findChild<QComboBox *>("band" + n + "TypeComboBox");
        QVERIFY(combo);
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->itemText(0), QString("L-Pass"));
        QCOMPARE(combo->itemText(4), QString("H-Shelf"));
        struct Row
        {
            const char *name;
            double min, max;
            int decimals;
            double value;
            int sliderMin, sliderMax, sliderValue;
        };
        // Slider units: frequency in steps 0..6000, gain in tenths of a dB (-240..180 for
        // -24..18), Q in hundredths (2..5000 for 0.02..50).
        for (const Row &r : {Row{"Freq", 20, 20000, 1, 20, 0, 6000, 0},
                             Row{"Gain", -24, 18, 1, 0, -240, 180, 0},
                             Row{"QValue", 0.02, 50, 2, 0.02, 2, 5000, 2}}) {
            auto *box = fresh.findChild<QDoubleSpinBox *>("band" + n + r.name + "DoubleSpinBox");
            QVERIFY2(box, r.name);
            QCOMPARE(box->minimum(), r.min);
            QCOMPARE(box->maximum(), r.max);
            QCOMPARE(box->decimals(), r.decimals);
            QCOMPARE(box->value(), r.value);
            // No arrows and a zero step, so a value changes only by typing or through the slider.
            // With keyboard tracking off, a typed value takes effect when editing finishes, not on
            // each keystroke.
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QCOMPARE(box->singleStep(), 0.0);
            QVERIFY(!box->keyboardTracking());
            QCOMPARE(box->alignment(), Qt::AlignCenter);
            QVERIFY(box->isEnabled());
            auto *s = fresh.findChild<QSlider *>("band" + n + r.name + "Slider");
            QVERIFY2(s, r.name);
            QCOMPARE(s->orientation(), Qt::Horizontal);
            QCOMPARE(s->minimum(), r.sliderMin);
            QCOMPARE(s->maximum(), r.sliderMax);
            QCOMPARE(s->value(), r.sliderValue);
            // Zero single and page steps, so keyboard and page stepping move nothing.
            QCOMPARE(s->singleStep(), 0);
            QCOMPARE(s->pageStep(), 0);
        }
        auto *button = fresh.findChild<QPushButton *>("band" + n + "ActivePushBtn");
        QVERIFY(button && button->isCheckable() && !button->isChecked());
        QVERIFY(button->text().isEmpty());
    }
    // Exactly eight bands: there is no ninth combo.
    QVERIFY(!fresh.findChild<QComboBox *>("band9TypeComboBox"));
    auto *q = inForm<QPushButton>(&fresh, "pushButton");
    QCOMPARE(q->text(), QString("Q"));
    QVERIFY(q->isCheckable() && !q->isEnabled());
    QVERIFY(fresh.findChild<QPushButton *>("activePushBtn")->isCheckable());
    QCOMPARE(inForm<QLabel>(&fresh, "label")->text(), QString("TYPE"));
    QCOMPARE(inForm<QLabel>(&fresh, "label_2")->text(), QString("FREQ(Hz)"));
    QCOMPARE(inForm<QLabel>(&fresh, "label_3")->text(), QString("GAIN(dB)"));
    QCOMPARE(inForm<QLabel>(&fresh, "label_6")->text(), QString("ON/OFF"));
    auto *g = fresh.findChild<ParametricEQ *>("peqWidget");
    QVERIFY(g);
    QCOMPARE(g->filterBands.size(), 8);
    QCOMPARE(g->handles.size(), 8);

    // The look is one sheet on the form; a band switch shows its own face when on.
    QCOMPARE(widgetsWithOwnSheet(&fresh), 0);
    QCOMPARE(sheetRule(inForm<QPushButton>(&fresh, "band8ActivePushBtn"), "QPushButton%1:checked"),
             QString("border-image: url(:/images/peq/active_on.png);"));
    bind(0);
    QPushButton *band = on(1);
    // Grabs the switch before and after a click: its centre pixel turns red only when checked,
    // from the :checked image in the form's sheet.
    const QImage off = band->grab().toImage();
    QTest::mouseClick(band, Qt::LeftButton);
    const QImage lit = band->grab().toImage();
    QCOMPARE(lit.size(), QSize(40, 20));
    QVERIFY(QColor(lit.pixel(20, 10)).red() > 200);
    QVERIFY(QColor(off.pixel(20, 10)).red() < 60);

    // The resize rule moves the frame, not its size.
    editor->resize(1105 + 200, 481);
    // QTRY waits for the resize to reach the layout rule. A 1305-wide editor puts the frame at x
    // 160 and a 1165-wide one at x 60, and the frame stays 1105x471 either way.
    QTRY_COMPARE(child<QFrame>("contentFrame")->x(), 160);
    editor->resize(1105 + 60, 481);
    QTRY_COMPARE(child<QFrame>("contentFrame")->x(), 60);
    QCOMPARE(child<QFrame>("contentFrame")->size(), QSize(1105, 471));
}

void TstPeqWidget::titlesInBothLanguages()
{
    // Channel 106 titles as output channel 7.
    bind(106);
    auto *title = child<QLabel>("titlLabel");
    QCOMPARE(title->text(), QString("8-BAND PARAMETRIC EQ OUTPUT CHANNEL 7"));
    ChineseTranslation chinese;
    // Installing the translation retranslates the shown texts; QTRY waits for the language change
    // to arrive.
    QVERIFY(chinese.install());
    QTRY_COMPARE(title->text(), QString::fromUtf8("8段参量均衡器 输出通道 7"));
    QCOMPARE(child<QLabel>("label")->text(), QString::fromUtf8("类型"));
    QCOMPARE(child<QLabel>("label_2")->text(), QString::fromUtf8("频率(Hz)"));
    QCOMPARE(child<QLabel>("label_3")->text(), QString::fromUtf8("增益(dB)"));
    QCOMPARE(child<QLabel>("label_6")->text(), QString::fromUtf8("开关"));
    QCOMPARE(child<QPushButton>("activePushBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(child<QPushButton>("pushButton")->text(), QString("Q"));
    // Combo entries, the Q button and the window title stay untranslated.
    QCOMPARE(type(1)->itemText(2), QString("Peaking"));
    QCOMPARE(type(1)->currentIndex(), 2);
    QCOMPARE(editor->windowTitle(), QString("Form"));
    // Rebinding under the translation builds the input title in Chinese, showing channel 4 as 5.
    bind(4);
    QCOMPARE(title->text(), QString::fromUtf8("8段参量均衡器 输入通道 5"));
    chinese.remove();
    // Removing the translation restores the English title, and none of these steps sends a
    // command.
    QTRY_COMPARE(title->text(), QString("8-BAND PARAMETRIC EQ INPUT CHANNEL 5"));
    QCOMPARE(sent->size(), 0);
}

// Runs the slots inside a QApplication, which widget tests need.
QTEST_MAIN(TstPeqWidget)
#include "tst_peqwidget.moc"
