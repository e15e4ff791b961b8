#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/connectedmainwindow.h"
#include "support/pageinput.h"
#include "support/programwindows.h"
#include "support/surfaces.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QSlider>
#include <QWindow>

// Every slider an operator can reach keeps its knob under the hand. The knob is found where the
// slider draws it, from its pixels, never from the style's handle rectangle: pressed there it
// keeps its value and nothing is sent; dragged, the drawn knob moves as far as the pointer. The
// mouse goes to the slider's window, as the window system delivers it.

namespace {

// The slider as it draws itself, on a clear ground.
QImage drawnAlone(QSlider *slider)
{
    QPixmap pixmap(slider->size());
    pixmap.fill(Qt::transparent);
    slider->render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The drawn knob: its lines along the slider (rows of a vertical one) and across it.
struct Knob
{
    int first = -1; // along
    int last = -1;
    int acrossFirst = -1;
    int acrossLast = -1;

    bool found() const { return first >= 0; }
    int length() const { return last - first + 1; }
    double centre() const { return (first + last) / 2.0; }
    int acrossCentre() const { return (acrossFirst + acrossLast) / 2; }
};

// Where the knob stands now: the pixels that differ both from the slider with its knob at the
// bottom of its range and from it at the top (the pages on either side look alike in two of the
// three). The longest run of such lines is the knob.
Knob drawnKnob(QSlider *slider)
{
    const QImage here = drawnAlone(slider);
    QImage low, high;
    {
        const QSignalBlocker quiet(slider);
        const int value = slider->value();
        const int position = slider->sliderPosition();
        slider->setSliderPosition(slider->minimum());
        low = drawnAlone(slider);
        slider->setSliderPosition(slider->maximum());
        high = drawnAlone(slider);
        slider->setValue(value);
        slider->setSliderPosition(position);
    }
    const bool vertical = slider->orientation() == Qt::Vertical;
    const int length = vertical ? here.height() : here.width();
    const int thickness = vertical ? here.width() : here.height();
    auto differs = [&](int along, int across) {
        const int x = vertical ? across : along;
        const int y = vertical ? along : across;
        const QRgb p = here.pixel(x, y);
        return p != low.pixel(x, y) && p != high.pixel(x, y);
    };
    Knob best;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        bool line = false;
        for (int j = 0; i < length && j < thickness && !line; ++j)
            line = differs(i, j);
        if (line && start < 0)
            start = i;
        if (!line && start >= 0) {
            if (i - start > best.length() || !best.found()) {
                best.first = start;
                best.last = i - 1;
            }
            start = -1;
        }
    }
    if (!best.found())
        return best;
    for (int j = 0; j < thickness; ++j)
        for (int i = best.first; i <= best.last; ++i)
            if (differs(i, j)) {
                if (best.acrossFirst < 0)
                    best.acrossFirst = j;
                best.acrossLast = j;
                break;
            }
    return best;
}

QPoint pointOn(const QSlider *slider, double along, int across)
{
    const int a = int(std::floor(along));
    return slider->orientation() == Qt::Vertical ? QPoint(across, a) : QPoint(a, across);
}

QString sliderName(const QSlider *slider)
{
    QStringList path;
    for (const QWidget *w = slider; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            path.prepend(w->objectName());
    return path.join(QLatin1Char('/'));
}

// The operator's hand on the slider: press, moves and release through its window.
class Hand
{
public:
    explicit Hand(QSlider *slider)
        : m_slider(slider)
    {
    }

    // False when the point shows another widget than the slider.
    bool press(const QPoint &at)
    {
        QWidget *top = m_slider->window();
        m_at = at;
        const QPoint inTop = m_slider->mapTo(top, at);
        if (top->childAt(inTop) != m_slider) {
            m_covering = top->childAt(inTop);
            return false;
        }
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inTop);
        return true;
    }
    // Along the slider, one pixel at a time, or at once as a quick hand does.
    void move(int distance, bool atOnce = false)
    {
        const bool vertical = m_slider->orientation() == Qt::Vertical;
        const int step = atOnce ? distance : distance > 0 ? 1 : -1;
        for (int i = 0; i != distance; i += step) {
            m_at += vertical ? QPoint(0, step) : QPoint(step, 0);
            QTest::mouseMove(m_slider->window()->windowHandle(),
                             m_slider->mapTo(m_slider->window(), m_at));
        }
    }
    void release()
    {
        QTest::mouseRelease(m_slider->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            m_slider->mapTo(m_slider->window(), m_at));
    }
    // What the point showed instead of the slider.
    QString covering() const
    {
        return m_covering ? m_covering->objectName() : QStringLiteral("nothing");
    }

private:
    QSlider *m_slider;
    QPoint m_at;
    QWidget *m_covering = nullptr;
};

// Brings the slider into the view of every scroll area around it, as the operator scrolls to
// it; the areas scroll back when this goes.
class ScrolledTo
{
public:
    explicit ScrolledTo(QSlider *slider)
    {
        for (QWidget *w = slider->parentWidget(); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                m_kept.append({area, QPoint(area->horizontalScrollBar()->value(),
                                            area->verticalScrollBar()->value())});
                area->ensureWidgetVisible(slider, 0, 0);
            }
        QCoreApplication::processEvents();
    }
    ~ScrolledTo()
    {
        for (const auto &k : m_kept) {
            k.first->horizontalScrollBar()->setValue(k.second.x());
            k.first->verticalScrollBar()->setValue(k.second.y());
        }
    }

private:
    QList<QPair<QScrollArea *, QPoint>> m_kept;
};

// A form hides it for good (the matrix's columns past the eighth), as no page of a stack is.
bool hiddenByItsForm(const QSlider *slider)
{
    for (const QWidget *w = slider; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return true;
    return false;
}

} // namespace

class TstKnobGrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySliderKeepsItsKnobUnderTheHand();
    void namedFadersSend_data();
    void namedFadersSend();

private:
    // What the slider does wrong under the hand from value start; empty when nothing.
    QStringList gripFaults(QSlider *slider, int start);
    // The value set as a reply would set it, and what the page sent for it forgotten.
    void settle(QSlider *slider, int value);

    ConnectedMainWindow *program = nullptr;
    QSignalSpy *sent = nullptr;
};

void TstKnobGrip::initTestCase()
{
    installApplicationFont();
    installApplicationStyleSheet();
    program = new ConnectedMainWindow;
    QVERIFY(program->showConnected());
    sent = new QSignalSpy(program->window(), &MainWindow::sendCmdSignal);
}

void TstKnobGrip::cleanupTestCase()
{
    delete sent;
    delete program;
}

void TstKnobGrip::settle(QSlider *slider, int value)
{
    slider->setValue(value);
    QCoreApplication::processEvents();
    sent->clear();
}

QStringList TstKnobGrip::gripFaults(QSlider *slider, int start)
{
    QStringList faults;
    auto fault = [&](const QString &what) {
        faults << QStringLiteral("%1 at %2: %3").arg(sliderName(slider)).arg(start).arg(what);
    };
    settle(slider, start);
    start = slider->value();
    const Knob knob = drawnKnob(slider);
    if (!knob.found()) {
        fault(QStringLiteral("no knob drawn"));
        return faults;
    }

    // Pressed anywhere on its centre line, and at its centre: nothing changes.
    QVector<int> across;
    for (int j = knob.acrossFirst; j <= knob.acrossLast; ++j)
        across << j;
    across << knob.acrossCentre();
    for (int j : across) {
        const QPoint at = pointOn(slider, knob.centre(), j);
        Hand hand(slider);
        if (!hand.press(at)) {
            fault(QStringLiteral("(%1, %2) shows %3").arg(at.x()).arg(at.y()).arg(hand.covering()));
            return faults;
        }
        const int held = slider->value();
        const bool down = slider->isSliderDown();
        hand.release();
        if (!down || held != start || slider->value() != start || !sent->isEmpty()) {
            fault(QStringLiteral("pressed at (%1, %2): %3, value %4 then %5, %6 sent")
                      .arg(at.x())
                      .arg(at.y())
                      .arg(down ? "held" : "not held")
                      .arg(held)
                      .arg(slider->value())
                      .arg(sent->count()));
            settle(slider, start);
            break;
        }
    }

    // The far ends of the drawn travel, for drags that reach them.
    const double pixelsPerStep = [&] {
        const QSignalBlocker quiet(slider);
        const int span = slider->maximum() - slider->minimum();
        slider->setValue(slider->minimum() + span / 4);
        const Knob a = drawnKnob(slider);
        slider->setValue(slider->maximum() - span / 4);
        const Knob b = drawnKnob(slider);
        slider->setValue(start);
        const int steps = (slider->maximum() - span / 4) - (slider->minimum() + span / 4);
        return steps ? (b.centre() - a.centre()) / steps : 0.0;
    }();
    const double atMinimum = knob.centre() + (slider->minimum() - start) * pixelsPerStep;
    const double atMaximum = knob.centre() + (slider->maximum() - start) * pixelsPerStep;
    const double tolerance = qMax(1.0, std::fabs(pixelsPerStep) / 2 + 0.5);

    for (int distance : {5, -5, 20, -20}) {
        settle(slider, start);
        Hand hand(slider);
        const QPoint at = pointOn(slider, knob.centre(), knob.acrossCentre());
        if (!hand.press(at)) {
            fault(QStringLiteral("(%1, %2) shows %3").arg(at.x()).arg(at.y()).arg(hand.covering()));
            break;
        }
        hand.move(distance);
        const int held = slider->sliderPosition();
        // At an end of its range the knob is drawn where the references are: it stands at the
        // end of the travel.
        const bool atEnd = held == slider->minimum() || held == slider->maximum();
        const Knob moved = atEnd ? Knob() : drawnKnob(slider);
        hand.release();
        const double target = qBound(qMin(atMinimum, atMaximum), knob.centre() + distance,
                                     qMax(atMinimum, atMaximum));
        const double expected = target - knob.centre();
        const double travelled = atEnd ? (held == slider->minimum() ? atMinimum : atMaximum)
                - knob.centre()
            : moved.found() ? moved.centre() - knob.centre()
                            : qQNaN();
        if (!(std::fabs(travelled - expected) <= tolerance))
            fault(QStringLiteral("dragged %1 px, the knob moved %2 px (to value %3)")
                      .arg(distance)
                      .arg(travelled)
                      .arg(held));
        else if (slider->value() != held || (std::fabs(expected) >= tolerance && held == start))
            fault(QStringLiteral("dragged %1 px: value %2 held, %3 after the release")
                      .arg(distance)
                      .arg(held)
                      .arg(slider->value()));
    }
    settle(slider, start);
    return faults;
}

void TstKnobGrip::everySliderKeepsItsKnobUnderTheHand()
{
    MainWindow *window = program->window();
    // The sliders that show only once the operator asks for them: the matrix's level column
    // (a submix picked) and the generator's frequency (the sine wave chosen).
    QVERIFY(showSurface(window, QStringLiteral("page 7")));
    QVERIFY(showControl(showSurface(window, QStringLiteral("page 1")), {QStringLiteral("sineBtn")},
                        QStringLiteral("frequencySlider")));
    mainStack(window)->setCurrentIndex(0);
    showProgramWindows(window);
    // A modal window (the network dialog) would hold every other one; it has no slider.
    QList<QSlider *> all;
    for (QWidget *top : programWindows(window)) {
        all += top->findChildren<QSlider *>();
        if (top->isModal()) {
            QVERIFY2(top->findChildren<QSlider *>().isEmpty(), qPrintable(top->objectName()));
            top->hide();
        }
    }

    QStringList faults;
    QSet<QSlider *> checked;
    QSet<QSlider *> outOfReach; // cut off by the widget that holds it
    forEachShownWidget(window, [&](QWidget *w) {
        auto *slider = qobject_cast<QSlider *>(w);
        if (!slider || !slider->isEnabled())
            return;
        const ScrolledTo scrolled(slider);
        if (slider->visibleRegion().isEmpty()) {
            outOfReach << slider;
            return;
        }
        const int kept = slider->value();
        const int span = slider->maximum() - slider->minimum();
        for (int start : {slider->minimum() + span * 3 / 10, slider->minimum() + span / 2,
                          slider->maximum() - span * 3 / 10})
            faults += gripFaults(slider, start);
        settle(slider, kept);
        checked << slider;
    });

    QStringList missed, cutOff, hidden;
    for (QSlider *s : all) {
        if (outOfReach.contains(s))
            cutOff << s->objectName();
        else if (hiddenByItsForm(s))
            hidden << s->objectName();
        else if (!checked.contains(s))
            missed << sliderName(s);
    }
    qInfo("%d sliders checked; cut off: %s; hidden: %s", int(checked.size()),
          qPrintable(cutOff.join(QLatin1Char(' '))), qPrintable(hidden.join(QLatin1Char(' '))));
    for (const QString &f : faults)
        qInfo("%s", qPrintable(f));
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char(' '))));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

void TstKnobGrip::namedFadersSend_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("button"); // clicked first (empty: none)
    QTest::addColumn<QString>("fader");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("distance"); // down the fader, in pixels, in one move
    QTest::addColumn<QByteArray>("bytes");

    // The faders travel 200 pixels for 320 steps: a pixel is 1.6 steps, 0.8 dB below 0 dB and
    // 0.16 dB above it.
    const QString automixer = QStringLiteral("page 2");
    const QString echoCanceller = QStringLiteral("page 4");
    QTest::newRow("automixer input 1 at -50 dB, pressed")
        << automixer << "auto0Btn" << "input0Slider" << 100 << 0 << QByteArray();
    QTest::newRow("automixer input 1 at -50 dB, 1 px down")
        << automixer << "auto0Btn" << "input0Slider" << 100 << 1
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">-51</Input></HAmx>\n");
    QTest::newRow("automixer input 1 at -50 dB, 20 px down")
        << automixer << "auto0Btn" << "input0Slider" << 100 << 20
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">-66.5</Input></HAmx>\n");
    QTest::newRow("automixer input 1 at 0 dB, 1 px down")
        << automixer << "auto0Btn" << "input0Slider" << 200 << 1
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">-1</Input></HAmx>\n");
    QTest::newRow("automixer input 1 at 0 dB, 20 px up")
        << automixer << "auto0Btn" << "input0Slider" << 200 << -20
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">3.2</Input></HAmx>\n");
    QTest::newRow("automixer output at 0 dB, pressed")
        << automixer << "" << "amOutSlider" << 200 << 0 << QByteArray();
    QTest::newRow("automixer output at 0 dB, 1 px down")
        << automixer << "" << "amOutSlider" << 200 << 1
        << QByteArray("<HLevCtrl no=\"96\">-1</HLevCtrl>\n");
    QTest::newRow("automixer output at 0 dB, 1 px up")
        << automixer << "" << "amOutSlider" << 200 << -1
        << QByteArray("<HLevCtrl no=\"96\">0.2</HLevCtrl>\n");
    QTest::newRow("automixer output at 0 dB, 20 px down")
        << automixer << "" << "amOutSlider" << 200 << 20
        << QByteArray("<HLevCtrl no=\"96\">-16</HLevCtrl>\n");
    QTest::newRow("echo canceller reference at -20 dB, pressed")
        << echoCanceller << "" << "refSlider" << 160 << 0 << QByteArray();
    QTest::newRow("echo canceller reference at -20 dB, 1 px down")
        << echoCanceller << "" << "refSlider" << 160 << 1
        << QByteArray("<HLevCtrl no=\"196\">-21</HLevCtrl>\n");
    QTest::newRow("echo canceller reference at -20 dB, 20 px down")
        << echoCanceller << "" << "refSlider" << 160 << 20
        << QByteArray("<HLevCtrl no=\"196\">-36</HLevCtrl>\n");
    QTest::newRow("echo canceller reference at -20 dB, 20 px up")
        << echoCanceller << "" << "refSlider" << 160 << -20
        << QByteArray("<HLevCtrl no=\"196\">-4</HLevCtrl>\n");
}

void TstKnobGrip::namedFadersSend()
{
    QFETCH(QString, surface);
    QFETCH(QString, button);
    QFETCH(QString, fader);
    QFETCH(int, start);
    QFETCH(int, distance);
    QFETCH(QByteArray, bytes);

    MainWindow *window = program->window();
    QWidget *page = showSurface(window, surface);
    QVERIFY(page);
    auto *slider = page->findChild<QSlider *>(fader);
    QVERIFY(slider);
    const ScrolledTo scrolled(slider);
    if (!button.isEmpty()) {
        auto *b = page->findChild<QAbstractButton *>(button);
        QVERIFY(b);
        if (!b->isChecked())
            QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isChecked());
    }
    slider->setValue(start);
    QCoreApplication::processEvents();
    program->drainLink();

    const Knob knob = drawnKnob(slider);
    QVERIFY(knob.found());
    Hand hand(slider);
    QVERIFY(hand.press(pointOn(slider, knob.centre(), knob.acrossCentre())));
    hand.move(distance, true);
    hand.release();
    QCOMPARE(program->drainLink(), bytes);
    slider->setValue(start);
    program->drainLink();
}

QTEST_MAIN(TstKnobGrip)
#include "tst_knobgrip.moc"
