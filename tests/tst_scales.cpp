#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "channels/input.h"
#include "conference/automixter.h"
#include "eq/graphiceq.h"
#include "groups/hgroupmanager.h"
#include "support/sheetrules.h"
#include "support/tempworkdir.h"
#include "widgets/levelmapping.h"
#include "widgets/metergraph.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSlider>

// Every scale picture beside a fader, a slider, a meter or a gain-reduction bar: each labelled
// mark, as the picture is drawn at its form's size, stands within 2 pixels (the automixer
// input meters' marks within 1) of where the control shows that level: the handle's centre,
// the meter's top or the edge of the reduction. The labels are read from the picture's pixels,
// the positions measured on the real widgets as drawn. The automixer's knobs, which stand over
// its input meters, show the meter's level through them.

namespace {

enum class Partner { LevelFader, BandSlider, FrequencySlider, GeneratorLevel, Meter, Reduction };

struct PictureLayout
{
    const char *resource;
    int tickX;          // a column through every tick
    int textLeft;       // the labels stand in these columns
    int textRight;      // (exclusive)
    QStringList labels; // as an operator reads them, top to bottom
    double tolerance = 2.0; // pixels between a mark and its level
};

const PictureLayout kStripFader{":/images/input/levelmark .png", 19, 0, 16,
                                {"+12", "+6", "0", "-10", "-20", "-30", "-40", "-60", "-80",
                                 "-100"}};
const PictureLayout kMixerFader{":/images/mark.png", 26, 0, 20,
                                {"+12", "+9", "+6", "+3", "0", "-20", "-40", "-60", "-80",
                                 "-100"}};
// Right of the meter under each automixer fader, over the fader.
const PictureLayout kAutomixerMeter{":/images/automixer/metermark.png", 1, 3, 18,
                                    {"+36", "+20", "0", "-20", "-40", "-60"}, 1.0};
const PictureLayout kEditorMeter{":/images/input/metermark.png", 25, 0, 23,
                                 {"+36", "+24", "+12", "0", "-12", "-24", "-36", "-48", "-60"}};
const PictureLayout kReduction{":/images/input/grmark.png", 25, 0, 23,
                               {"0", "-5", "-10", "-15", "-20", "-25", "-30"}};
const PictureLayout kWindowMeters{"", 58, 20, 56, {"+36", "+20", "0", "-20", "-40", "-60"}};
const PictureLayout kGeneratorFrequency{":/images/input/freqscale.png", 2, 8, 50,
                                        {"20K", "8K", "2K", "600", "315", "125", "50", "0"}};
const PictureLayout kGeneratorLevel{":/images/input/levelscale.png", 2, 8, 50,
                                    {"0", "-10", "-20", "-30", "-40", "-50", "-60"}};
const PictureLayout kBandScale{":/images/geq/graphy-bg.png", 54, 20, 51,
                               {"+18", "+12", "+6", "0", "-6", "-12", "-18"}};

// Ticks and numerals are light; tracks, bars and panels behind them are dark or clear.
bool isInk(QRgb p)
{
    return qAlpha(p) >= 128 && qMax(qRed(p), qMax(qGreen(p), qBlue(p))) >= 80;
}

// The widget as it draws itself, without its children, on a clear ground.
QImage drawnAlone(QWidget *w)
{
    QPixmap pixmap(w->size());
    pixmap.fill(Qt::transparent);
    w->render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The centre rows of the runs of ink down column x (or, across, the centre columns along row x).
QVector<double> tickRows(const QImage &image, int x, Qt::Orientation along = Qt::Vertical)
{
    const bool down = along == Qt::Vertical;
    const int length = down ? image.height() : image.width();
    QVector<double> rows;
    int start = -1;
    for (int y = 0; y <= length; ++y) {
        const bool ink = y < length && isInk(down ? image.pixel(x, y) : image.pixel(y, x));
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            rows << (start + y - 1) / 2.0;
            start = -1;
        }
    }
    return rows;
}

// The dot font of the scale pictures: three dots wide, five high, read row by row.
QChar glyphOf(const QString &dots)
{
    static const QHash<QString, QChar> glyphs = {
        {"111101101101111", '0'}, {"010110010010111", '1'}, {"111001111100111", '2'},
        {"111001111001111", '3'}, {"101101111001001", '4'}, {"111100111001111", '5'},
        {"111100111101111", '6'}, {"111001010010010", '7'}, {"111101111101111", '8'},
        {"111101111001111", '9'}, {"000000111000000", '-'}, {"000010111010000", '+'},
        {"101101110101101", 'K'},
    };
    return glyphs.value(dots, QLatin1Char('?'));
}

// The numeral written level with the tick at row, within columns [left, right).
QString readLabel(const QImage &image, double row, int left, int right)
{
    auto rowHasInk = [&](int y) {
        if (y < 0 || y >= image.height())
            return false;
        for (int x = left; x < right; ++x)
            if (isInk(image.pixel(x, y)))
                return true;
        return false;
    };
    int top = qRound(row);
    if (!rowHasInk(top))
        return QString();
    int bottom = top;
    while (rowHasInk(top - 1))
        --top;
    while (rowHasInk(bottom + 1))
        ++bottom;
    const int height = bottom - top + 1;
    if (height % 5)
        return QStringLiteral("?");
    const int dot = height / 5;
    auto columnHasInk = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (isInk(image.pixel(x, y)))
                return true;
        return false;
    };
    QString text;
    for (int x = left; x < right; ++x) {
        if (!columnHasInk(x))
            continue;
        const int start = x;
        while (x + 1 < right && columnHasInk(x + 1))
            ++x;
        if (x - start + 1 != 3 * dot)
            return text + QLatin1Char('?');
        QString dots;
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                dots += isInk(image.pixel(start + gx * dot + dot / 2, top + gy * dot + dot / 2))
                            ? QLatin1Char('1')
                            : QLatin1Char('0');
        text += glyphOf(dots);
    }
    return text;
}

double levelOf(QString label)
{
    double factor = 1;
    if (label.endsWith(QLatin1Char('K'))) {
        label.chop(1);
        factor = 1000;
    }
    return label.toDouble() * factor;
}

// Where the handle's centre stands along the slider, from the slider's pixels: lines across
// the slider that are painted over more than half its thickness are the handle's (the groove
// and its filled part are narrower).
double handleCentre(QSlider *slider)
{
    const QImage image = drawnAlone(slider);
    const bool vertical = slider->orientation() == Qt::Vertical;
    const int length = vertical ? image.height() : image.width();
    const int thickness = vertical ? image.width() : image.height();
    int bestStart = -1, bestLength = 0, start = -1;
    for (int i = 0; i <= length; ++i) {
        int painted = 0;
        for (int j = 0; i < length && j < thickness; ++j)
            painted += qAlpha(vertical ? image.pixel(j, i) : image.pixel(i, j)) >= 128;
        const bool handle = painted * 2 > thickness;
        if (handle && start < 0)
            start = i;
        if (!handle && start >= 0) {
            if (i - start > bestLength) {
                bestStart = start;
                bestLength = i - start;
            }
            start = -1;
        }
    }
    return bestStart < 0 ? -1 : bestStart + (bestLength - 1) / 2.0;
}

// The first row a meter paints at a level: its level line (the height when it paints none).
int meterTop(MeterGraph *meter, int level)
{
    const int kept = meter->level;
    meter->level = level;
    const QImage image = drawnAlone(meter);
    meter->level = kept;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)))
                return y;
    return image.height();
}

// Where the orange of a reduction ends on the bar, from the top: the first row of the dark
// remainder (the height when all of it is orange).
int reductionEdge(QProgressBar *bar, int value)
{
    const int kept = bar->value();
    bar->setValue(value);
    const QImage image = drawnAlone(bar);
    bar->setValue(kept);
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        if (!(qRed(p) > 0xb0 && qBlue(p) < 0x80))
            return y;
    }
    return image.height();
}

// Column x of widget from, in the coordinates of widget to (one window).
double columnIn(QWidget *to, QWidget *from, double x)
{
    const int whole = int(std::floor(x));
    return to->mapFrom(to->window(), from->mapTo(from->window(), QPoint(whole, 0))).x() +
           (x - whole);
}

// Row y of widget from, in the coordinates of widget to (one window).
double rowIn(QWidget *to, QWidget *from, double y)
{
    const int whole = int(std::floor(y));
    return to->mapFrom(to->window(), from->mapTo(from->window(), QPoint(0, whole))).y() +
           (y - whole);
}

// The picture a label's style sheet draws.
QString pictureOf(const QWidget *label)
{
    static const QRegularExpression url(QStringLiteral("border-image:\\s*url\\(([^)]*)\\)"));
    QRegularExpressionMatch m = url.match(label->styleSheet());
    if (!m.hasMatch())
        m = url.match(sheetRule(label, QStringLiteral("QLabel%1")));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

template <typename T> T *sibling(QWidget *w)
{
    const QList<T *> found =
        w->parentWidget()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Partner)
Q_DECLARE_METATYPE(const PictureLayout *)

class TstScales : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyScalePictureIsChecked();
    void marksStandAtTheirLevels_data();
    void marksStandAtTheirLevels();
    void crossoverTicksStandAtTheirSteps_data();
    void crossoverTicksStandAtTheirSteps();
    void automixerKnobsShowTheMeter_data();
    void automixerKnobsShowTheMeter();

private:
    // The labels drawing the picture, in the main window and its group manager.
    QList<QLabel *> labelsShowing(const char *resource) const;
    // Where the partner shows level, as a row of picture.
    double lineFor(Partner partner, QWidget *widget, QWidget *picture, double level);

    TempWorkDir *workDir = nullptr;
    MainWindow *window = nullptr;
    GraphicEQ *equaliser = nullptr;
};

void TstScales::initTestCase()
{
    installApplicationFont();
    installApplicationStyleSheet();
    workDir = new TempWorkDir;
    window = new MainWindow;
    window->show();
    window->groupManagerDialog();
    // Built by no page of this program; its scale is checked on its own.
    equaliser = new GraphicEQ;
}

void TstScales::cleanupTestCase()
{
    delete equaliser;
    delete window;
    delete workDir;
}

QList<QLabel *> TstScales::labelsShowing(const char *resource) const
{
    QList<QLabel *> labels = window->findChildren<QLabel *>();
    labels += window->groupManagerDialog()->findChildren<QLabel *>();
    QList<QLabel *> showing;
    for (QLabel *l : labels)
        if (pictureOf(l) == QLatin1String(resource))
            showing << l;
    return showing;
}

void TstScales::everyScalePictureIsChecked()
{
    // 32 strips and 8 group faders; 16 automixer inputs, its output and the echo canceller's
    // reference; the compressor, both of the AGC, the limiter, the automixer output and the
    // echo canceller's reference; the expander, the compressor and the limiter.
    QCOMPARE(labelsShowing(kStripFader.resource).size(), 40);
    QCOMPARE(labelsShowing(kMixerFader.resource).size(), 18);
    QCOMPARE(labelsShowing(kAutomixerMeter.resource).size(), 16);
    QCOMPARE(labelsShowing(kEditorMeter.resource).size(), 6);
    QCOMPARE(labelsShowing(kReduction.resource).size(), 3);
}

void TstScales::marksStandAtTheirLevels_data()
{
    QTest::addColumn<QWidget *>("picture");
    QTest::addColumn<QWidget *>("partner");
    QTest::addColumn<Partner>("kind");
    QTest::addColumn<const PictureLayout *>("layout");

    auto addLabels = [](const PictureLayout &layout, Partner kind, auto partnerOf,
                        const QList<QLabel *> &labels) {
        for (QLabel *l : labels) {
            QWidget *partner = partnerOf(l);
            QTest::newRow(qPrintable(QStringLiteral("%1 beside %2")
                                         .arg(l->objectName(),
                                              partner ? partner->objectName() : QString("?"))))
                << static_cast<QWidget *>(l) << partner << kind << &layout;
        }
    };
    addLabels(kStripFader, Partner::LevelFader, sibling<QSlider>,
              labelsShowing(kStripFader.resource));
    addLabels(kMixerFader, Partner::LevelFader, sibling<QSlider>,
              labelsShowing(kMixerFader.resource));
    addLabels(kAutomixerMeter, Partner::Meter, sibling<MeterGraph>,
              labelsShowing(kAutomixerMeter.resource));
    addLabels(kEditorMeter, Partner::Meter, sibling<MeterGraph>,
              labelsShowing(kEditorMeter.resource));
    addLabels(kReduction, Partner::Reduction, sibling<QProgressBar>,
              labelsShowing(kReduction.resource));

    for (const char *side : {"input", "output"}) {
        QWidget *frame = window->findChild<QFrame *>(QStringLiteral("%1MeterFrame").arg(side));
        QWidget *meter =
            window->findChild<MeterGraph *>(QLatin1String(side) + QLatin1String("1Meter"));
        QTest::newRow(qPrintable(QStringLiteral("%1MeterFrame").arg(side)))
            << frame << meter << Partner::Meter << &kWindowMeters;
    }

    auto *input = window->findChild<Input *>();
    QTest::newRow("frequencyScaleLabel")
        << static_cast<QWidget *>(input->findChild<QLabel *>("frequencyScaleLabel"))
        << static_cast<QWidget *>(input->findChild<QSlider *>("frequencySlider"))
        << Partner::FrequencySlider << &kGeneratorFrequency;
    QTest::newRow("ngLevelScaleLabel")
        << static_cast<QWidget *>(input->findChild<QLabel *>("ngLevelScaleLabel"))
        << static_cast<QWidget *>(input->findChild<QSlider *>("ngLevelSlider"))
        << Partner::GeneratorLevel << &kGeneratorLevel;
    QTest::newRow("graphic equaliser mainFrame")
        << static_cast<QWidget *>(equaliser->findChild<QFrame *>("mainFrame"))
        << static_cast<QWidget *>(equaliser->findChild<QSlider *>("bandSlider1"))
        << Partner::BandSlider << &kBandScale;
}

double TstScales::lineFor(Partner kind, QWidget *widget, QWidget *picture, double level)
{
    switch (kind) {
    case Partner::Meter: {
        auto *meter = static_cast<MeterGraph *>(widget);
        return rowIn(picture, meter, meterTop(meter, int(level)));
    }
    case Partner::Reduction: {
        auto *bar = static_cast<QProgressBar *>(widget);
        return rowIn(picture, bar, reductionEdge(bar, int(level * 10)));
    }
    case Partner::GeneratorLevel: {
        // The level box moves its slider as an operator's typing does.
        auto *box = window->findChild<Input *>()->findChild<QDoubleSpinBox *>("ngLevelDubSBox");
        box->setValue(level);
        break;
    }
    case Partner::LevelFader:
    case Partner::BandSlider:
    case Partner::FrequencySlider: {
        auto *slider = static_cast<QSlider *>(widget);
        const QSignalBlocker quiet(slider);
        slider->setValue(kind == Partner::LevelFader        ? dbToFaderPosition(level)
                         : kind == Partner::FrequencySlider ? Input::frequencyToSlider(level)
                                                            : int(level));
        break;
    }
    }
    auto *slider = static_cast<QSlider *>(widget);
    return rowIn(picture, slider, handleCentre(slider));
}

void TstScales::marksStandAtTheirLevels()
{
    QFETCH(QWidget *, picture);
    QFETCH(QWidget *, partner);
    QFETCH(Partner, kind);
    QFETCH(const PictureLayout *, layout);
    QVERIFY(picture);
    QVERIFY(partner);

    // Marks and labels as the form draws the picture.
    const QImage drawn = drawnAlone(picture);
    const QVector<double> marks = tickRows(drawn, layout->tickX);
    QStringList labels;
    for (double row : marks)
        labels << readLabel(drawn, row, layout->textLeft, layout->textRight);
    QCOMPARE(labels, layout->labels);

    QStringList misplaced;
    for (int i = 0; i < marks.size(); ++i) {
        const double line = lineFor(kind, partner, picture, levelOf(labels.at(i)));
        if (std::fabs(marks.at(i) - line) > layout->tolerance)
            misplaced << QStringLiteral("%1 at row %2, shown at %3")
                             .arg(labels.at(i))
                             .arg(marks.at(i))
                             .arg(line);
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
}

void TstScales::crossoverTicksStandAtTheirSteps_data()
{
    QTest::addColumn<QString>("slider");
    QTest::newRow("high-pass") << "hpFrequencySlider";
    QTest::newRow("low-pass") << "lpFrequencySlider";
}

void TstScales::crossoverTicksStandAtTheirSteps()
{
    // One tick under each of the 31 third-octave frequencies, 200 slider steps apart.
    QFETCH(QString, slider);
    auto *s = window->findChild<QSlider *>(slider);
    QVERIFY(s);
    QLabel *ticks = sibling<QLabel>(s);
    QVERIFY(ticks);
    QCOMPARE(pictureOf(ticks), QStringLiteral(":/images/hplp/slidertick.png"));
    const QVector<double> marks = tickRows(drawnAlone(ticks), 26, Qt::Horizontal);
    QCOMPARE(marks.size(), 31);
    const QSignalBlocker quiet(s);
    const int kept = s->value();
    QStringList misplaced;
    for (int k = 0; k < marks.size(); ++k) {
        s->setValue(200 * k);
        const double centre = columnIn(ticks, s, handleCentre(s));
        if (std::fabs(marks.at(k) - centre) > 2.0)
            misplaced << QStringLiteral("step %1 at column %2, handle at %3")
                             .arg(k)
                             .arg(marks.at(k))
                             .arg(centre);
    }
    s->setValue(kept);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
}

void TstScales::automixerKnobsShowTheMeter_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<double>("fader");
    QTest::newRow("input 1 at 0 dB") << 0 << 0.0;
    QTest::newRow("input 1 at +12 dB") << 0 << 12.0;
    QTest::newRow("input 4 at +3 dB") << 3 << 3.0;
    QTest::newRow("input 8 at -20 dB") << 7 << -20.0;
    QTest::newRow("input 12 at -45 dB") << 11 << -45.0;
    QTest::newRow("input 16 at -100 dB") << 15 << -100.0;
}

void TstScales::automixerKnobsShowTheMeter()
{
    // Every level whose top lies under the knob is seen where the meter draws it: below the
    // top the meter's own pixels, the knob's centre line across it at most.
    QFETCH(int, input);
    QFETCH(double, fader);
    auto *page = window->findChild<AutoMixter *>();
    QVERIFY(page);
    auto *meter = page->findChild<MeterGraph *>(QStringLiteral("input%1MeterWidget").arg(input));
    auto *slider = page->findChild<QSlider *>(QStringLiteral("input%1Slider").arg(input));
    QVERIFY(meter);
    QVERIFY(slider);
    QWidget *frame = meter->parentWidget();
    QCOMPARE(slider->parentWidget(), frame);

    const QSignalBlocker quiet(slider);
    const int keptPosition = slider->value();
    const int keptLevel = meter->level;
    slider->setValue(dbToFaderPosition(fader));

    // The knob's rows, in the frame: the input faders paint nothing but their handle.
    const QImage knob = drawnAlone(slider);
    int knobTop = -1, knobBottom = -1;
    for (int y = 0; y < knob.height(); ++y)
        for (int x = 0; x < knob.width(); ++x)
            if (qAlpha(knob.pixel(x, y))) {
                if (knobTop < 0)
                    knobTop = y;
                knobBottom = y;
            }
    QVERIFY(knobTop >= 0);
    knobTop = int(rowIn(frame, slider, knobTop));
    knobBottom = int(rowIn(frame, slider, knobBottom));
    const int left = int(columnIn(frame, meter, 0));
    const int meterTopRow = int(rowIn(frame, meter, 0));

    QStringList hidden;
    int seen = 0;
    for (int level = -64; level <= 36; ++level) {
        meter->level = level;
        const QImage alone = drawnAlone(meter);
        QPixmap pixmap(frame->size());
        pixmap.fill(Qt::transparent);
        frame->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);

        const int top = meterTopRow + meterTop(meter, level);
        if (top < knobTop || top > knobBottom || top >= meterTopRow + meter->height())
            continue;
        ++seen;
        QVector<int> covered; // rows of the fill, under the knob, not shown as the meter draws
        for (int y = top; y <= qMin(knobBottom, meterTopRow + meter->height() - 1); ++y)
            for (int x = 0; x < meter->width(); ++x)
                if (drawn.pixel(left + x, y) != alone.pixel(x, y - meterTopRow)) {
                    covered << y;
                    break;
                }
        if (covered.size() > 1)
            hidden << QStringLiteral("%1 dB (top at row %2): %3 rows hidden, from %4")
                          .arg(level)
                          .arg(top)
                          .arg(covered.size())
                          .arg(covered.first());
    }
    meter->level = keptLevel;
    slider->setValue(keptPosition);
    QVERIFY2(seen >= 10, qPrintable(QString::number(seen)));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
}

QTEST_MAIN(TstScales)
#include "tst_scales.moc"
