/*
 * Drives the limiter and delay editors through bound parameter records and checks what their
 * sendCmdSignal spies capture, compared as exact command strings. Every test gets fresh, shown
 * editors from init, with records reset to output channels 101 and 100. A test binds an editor by
 * setting its channel and params pointer and then calling its load method. Spies are attached only
 * after that, so setup traffic is never counted. Data-driven rows pick an action by name, and the
 * distance, clamping, meter, layout and translation tests follow the same bind-then-load order.
 */
#include <QtTest>

#include "dynamics/delaywidget.h"
#include "dynamics/limiter.h"
#include "support/editorcontrols.h"
#include "support/pageinput.h"
#include "support/translation.h"
#include "widgets/metergraph.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// The limiter and delay editors: every command they send, as exact bytes, the delay's distance
// displays, the bar and meter, their forms and titles.

class TstLimiterDelay : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void distances_data();
    void distances();
    void delayDragShowsEveryPosition();
    void delayLoadHoldsTheSliderRange();
    void unboundDelayLoadChangesNothing();
    void gainReductionAndMeter_data();
    void gainReductionAndMeter();
    void forms();
    void titlesInBothLanguages();

private:
    // A control of the editor's form (the message box has children of the same names).
    template <class T>
    T *child(QWidget *editor, const char *name)
    {
        return requireControl<T>(editor, QLatin1String(name));
    }
    // Delegates to spiedTexts; its result is compared directly against the expected command
    // strings, one entry per captured emission.
    QStringList texts(const QSignalSpy &spy) const;

    // The editors belong to the fixture: init makes new ones for each test and cleanup deletes
    // them.
    Limiter *limiter = nullptr;
    DelayWidget *delay = nullptr;
    // The records live in the fixture because an editor reaches them only through its params
    // pointer, so they must outlive every load and send that reads them.
    LimiterParams limiterRecord;
    DelayParams delayRecord;
};

// Shown and exposed windows let mouse clicks, key presses and grab() act on mapped widgets;
// resetting the records keeps one test's edits out of the next.
void TstLimiterDelay::init()
{
    limiter = new Limiter;
    delay = new DelayWidget;
    limiter->show();
    delay->show();
    QVERIFY(QTest::qWaitForWindowExposed(limiter));
    QVERIFY(QTest::qWaitForWindowExposed(delay));
    limiterRecord = LimiterParams();
    // Output channels count from 100, so 101 is output 2 and 100 is output 1, as the row names and
    // titles show.
    limiterRecord.chan = 101;
    delayRecord = DelayParams();
    delayRecord.chan = 100;
}

void TstLimiterDelay::cleanup()
{
    delete limiter;
    delete delay;
}

QStringList TstLimiterDelay::texts(const QSignalSpy &spy) const
{
    return spiedTexts(spy);
}

void TstLimiterDelay::commands_data()
{
    // Each row names an action run by commands() and the full list of command strings the two
    // editors must emit for it, limiter commands first.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("bytes");

    // Thresholds go out in tenths of a decibel: the bound -20 dB becomes thrd="-200", and a typed
    // -57.3 becomes -573.
    QTest::newRow("limiter, public builder for output 2")
        << "limiter public" << QStringList{"<HLmt no=\"101\" opt=\"1\" thrd=\"-200\" rlstm=\"100\"></HLmt>\n"};
    QTest::newRow("limiter, own builder of the bound record")
        << "limiter own" << QStringList{"<HLmt no=\"101\" opt=\"1\" thrd=\"-200\" rlstm=\"100\"></HLmt>\n"};
    // A threshold finer than the 0.1 dB step is not rounded: -23.45 times ten goes out as -234.5.
    QTest::newRow("limiter, a unit's finer threshold goes out as it stands")
        << "limiter fine" << QStringList{"<HLmt no=\"101\" opt=\"1\" thrd=\"-234.5\" rlstm=\"100\"></HLmt>\n"};
    QTest::newRow("limiter, threshold typed -57.3")
        << "limiter type threshold" << QStringList{"<HLmt no=\"101\" opt=\"1\" thrd=\"-573\" rlstm=\"100\"></HLmt>\n"};
    QTest::newRow("limiter, release dragged to 2500, one command at release")
        << "limiter drag release" << QStringList{"<HLmt no=\"101\" opt=\"1\" thrd=\"-200\" rlstm=\"2500\"></HLmt>\n"};
    QTest::newRow("limiter, threshold dragged to -1")
        << "limiter drag threshold" << QStringList{"<HLmt no=\"101\" opt=\"1\" thrd=\"-1\" rlstm=\"100\"></HLmt>\n"};
    QTest::newRow("limiter, ACTIVE off then on")
        << "limiter active" << QStringList{"<HLmt no=\"101\" opt=\"0\" thrd=\"-200\" rlstm=\"100\"></HLmt>\n",
                                           "<HLmt no=\"101\" opt=\"1\" thrd=\"-200\" rlstm=\"100\"></HLmt>\n"};
    QTest::newRow("delay, public builder for output 1")
        << "delay public" << QStringList{"<HDly no=\"100\" bypass=\"0\">100</HDly>\n"};
    // The send gate is closed, yet the public builder still sends. It takes channel 107 and time
    // 333 from the record passed in, not from the editor's channel 100.
    QTest::newRow("delay, public builder for output 8 while a load has the gate closed")
        << "delay public gated" << QStringList{"<HDly no=\"107\" bypass=\"1\">333</HDly>\n"};
    QTest::newRow("delay, own builder")
        << "delay own" << QStringList{"<HDly no=\"100\" bypass=\"0\">100</HDly>\n"};
    QTest::newRow("delay, dragged 100 to 250, one command at release")
        << "delay drag" << QStringList{"<HDly no=\"100\" bypass=\"0\">250</HDly>\n"};
    QTest::newRow("delay, a keyboard step from 250 to 251")
        << "delay key" << QStringList{"<HDly no=\"100\" bypass=\"0\">251</HDly>\n"};
    QTest::newRow("delay, ACTIVE off then on")
        << "delay active" << QStringList{"<HDly no=\"100\" bypass=\"1\">100</HDly>\n",
                                         "<HDly no=\"100\" bypass=\"0\">100</HDly>\n"};
}

// Both editors are loaded into one known state before the action: threshold -20 dB, release 100
// ms, delay 100 ms, not bypassed. Every row's bytes therefore start from the same values.
void TstLimiterDelay::commands()
{
    QFETCH(QString, action);
    QFETCH(QStringList, bytes);

    limiterRecord.opt = 1;
    limiterRecord.thrd = -20;
    limiterRecord.rlstm = 100;
    limiter->channel = 101;
    limiter->params = &limiterRecord;
    limiter->loadLimiterParams(false);
    delayRecord.bypass = false;
    delayRecord.delayTime = 100;
    delay->channel = 100;
    delay->params = &delayRecord;
    delay->loadDelayParams(false);
    // Spies start only after both loads, so anything the setup emits stays outside the comparison.
    QSignalSpy limiterSent(limiter, &Limiter::sendCmdSignal);
    QSignalSpy delaySent(delay, &DelayWidget::sendCmdSignal);

    if (action == "limiter public") {
        LimiterParams other = limiterRecord;
        // Unbinding the editor shows that the public builder reads only its argument, never the
        // bound record.
        limiter->params = nullptr;
        limiter->sendLimiterCommand(other);
    } else if (action == "limiter own") {
        limiter->sendCommand(limiter->buildLimiterCommand().toUtf8());
    } else if (action == "limiter fine") {
        limiterRecord.thrd = -23.45;
        limiter->sendLimiterCommand(limiterRecord);
    } else if (action == "limiter type threshold") {
        auto *box = child<QDoubleSpinBox>(limiter, "thrdDoubleSpinBox");
        // Focus plus selectAll make the typed text replace the shown value instead of being
        // inserted into it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "-57.3");
        // Keyboard tracking is off (see forms), so only Enter commits the value, and the command
        // list holds one command rather than one per keystroke.
        QTest::keyClick(box, Qt::Key_Enter);
        // The slider mirrors the box in tenths, so -57.3 dB sits at position -573.
        QCOMPARE(child<QSlider>(limiter, "thrdSlider")->value(), -573);
        QCOMPARE(limiterRecord.thrd, -57.3);
    } else if (action == "limiter drag release") {
        auto *box = child<QSpinBox>(limiter, "rlstmSpinBox");
        auto *slider = child<QSlider>(limiter, "rlstmSlider");
        QSignalSpy shown(box, QOverload<int>::of(&QSpinBox::valueChanged));
        dragSlider(slider, 2500);
        // From 100 to 2500 the drag passes 2400 positions, and the box updates at each one. The
        // command list still holds only the release value.
        QCOMPARE(shown.size(), 2400); // every position passed, in the box
        QCOMPARE(limiterRecord.rlstm, 2500);
    } else if (action == "limiter drag threshold") {
        // Slider position -1 means -0.1 dB, and both the record and the box take that value.
        dragSlider(child<QSlider>(limiter, "thrdSlider"), -1);
        QCOMPARE(limiterRecord.thrd, -0.1);
        QCOMPARE(child<QDoubleSpinBox>(limiter, "thrdDoubleSpinBox")->value(), -0.1);
    } else if (action == "limiter active") {
        auto *b = child<QPushButton>(limiter, "activePushBtn");
        QVERIFY(b->isChecked());
        // setActive carries the channel and the new checked state, once per click.
        QSignalSpy active(limiter, &Limiter::setActive);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(limiterRecord.opt, 0);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(limiterRecord.opt, 1);
        QCOMPARE(active.size(), 2);
        QCOMPARE(active.at(0), (QList<QVariant>{101, false}));
        QCOMPARE(active.at(1), (QList<QVariant>{101, true}));
    } else if (action == "delay public") {
        delay->sendDelayCommand(delayRecord);
    } else if (action == "delay public gated") {
        DelayParams other;
        other.chan = 107;
        other.delayTime = 333;
        delay->sendEnabled = false;
        delay->sendDelayCommand(other);
        delay->sendEnabled = true;
    } else if (action == "delay own") {
        // The own builder reads the bound record, so it must yield the same bytes as the public
        // builder given that record.
        delay->sendCommand(delay->buildDelayCommand().toUtf8());
    } else if (action == "delay drag") {
        dragSlider(child<QSlider>(delay, "delayTimeSlider"), 250);
        QCOMPARE(delayRecord.delayTime, 250);
    } else if (action == "delay key") {
        auto *slider = child<QSlider>(delay, "delayTimeSlider");
        // Reloading at 250 makes one Right key press a single step of 1. The result is checked in
        // the record and in all three displays.
        delayRecord.delayTime = 250;
        delay->loadDelayParams(false);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(delayRecord.delayTime, 251);
        QCOMPARE(child<QSpinBox>(delay, "DelayTimeSpinBox")->value(), 251);
        // 251 ms shows as 282.836 ft and 86.208 m, the same pair distances() expects for that row.
        QCOMPARE(child<QDoubleSpinBox>(delay, "feetTimeDoubleSpinBox")->text(), QString("282.836"));
        QCOMPARE(child<QDoubleSpinBox>(delay, "meterTimeDoubleSpinBox")->text(), QString("86.208"));
    } else if (action == "delay active") {
        auto *b = child<QPushButton>(delay, "activeBtn");
        QVERIFY(b->isChecked());
        QSignalSpy active(delay, &DelayWidget::setActive);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(delayRecord.bypass);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(!delayRecord.bypass);
        QCOMPARE(active.at(0), (QList<QVariant>{100, false}));
        QCOMPARE(active.at(1), (QList<QVariant>{100, true}));
    } else {
        QFAIL("unknown action");
    }
    // Each action touches one editor, so one spy list is empty. The concatenation is then just the
    // other editor's commands in emission order.
    QCOMPARE(texts(limiterSent) + texts(delaySent), bytes);
}

// The distance a delay time stands for, as the displays show it.
void TstLimiterDelay::distances_data()
{
    // Distances are compared as three-decimal texts. Feet is ms × 1.126837 rounded, e.g. 100 ×
    // 1.126837 = 112.6837 → "112.684".
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("metres");
    QTest::newRow("0") << 0 << "0.000" << "0.000";
    QTest::newRow("1") << 1 << "1.127" << "0.343";
    QTest::newRow("100") << 100 << "112.684" << "34.346";
    QTest::newRow("251") << 251 << "282.836" << "86.208";
    QTest::newRow("333") << 333 << "375.237" << "114.372";
    QTest::newRow("500") << 500 << "563.418" << "171.730";
}

// Loading shows the time in three places: the spin box with an ms suffix, the two distance boxes,
// and the slider. It emits no command.
void TstLimiterDelay::distances()
{
    QFETCH(int, ms);
    QFETCH(QString, feet);
    QFETCH(QString, metres);
    delayRecord.delayTime = ms;
    delay->channel = 100;
    delay->params = &delayRecord;
    QSignalSpy sent(delay, &DelayWidget::sendCmdSignal);
    delay->loadDelayParams(false);
    QCOMPARE(child<QSpinBox>(delay, "DelayTimeSpinBox")->text(), QString("%1ms").arg(ms));
    QCOMPARE(child<QDoubleSpinBox>(delay, "feetTimeDoubleSpinBox")->text(), feet);
    QCOMPARE(child<QDoubleSpinBox>(delay, "meterTimeDoubleSpinBox")->text(), metres);
    QCOMPARE(child<QSlider>(delay, "delayTimeSlider")->value(), ms);
    QCOMPARE(sent.size(), 0);
    // The public display operation stores and sends nothing either.
    delay->showDelayDistance(1);
    QCOMPARE(child<QDoubleSpinBox>(delay, "feetTimeDoubleSpinBox")->text(), QString("1.127"));
    QCOMPARE(delayRecord.delayTime, ms);
    QCOMPARE(sent.size(), 0);
}

// While the handle is held, every position updates the time box and feet box at once. The record
// and the send list stay untouched until release, which alone stores and sends.
void TstLimiterDelay::delayDragShowsEveryPosition()
{
    delay->channel = 100;
    delay->params = &delayRecord;
    delay->loadDelayParams(false);
    auto *slider = child<QSlider>(delay, "delayTimeSlider");
    auto *feet = child<QDoubleSpinBox>(delay, "feetTimeDoubleSpinBox");
    QSignalSpy sent(delay, &DelayWidget::sendCmdSignal);
    // Holding the slider down with tracking off makes QSlider defer valueChanged until
    // setSliderDown(false).
    slider->setSliderDown(true);
    for (int p = 1; p <= 250; ++p) {
        slider->setSliderPosition(p);
        QCOMPARE(child<QSpinBox>(delay, "DelayTimeSpinBox")->value(), p);
        // The expected feet value uses the display's rounding, e.g. p = 250 gives 281.70925, so
        // round(281709.25) / 1000 = 281.709.
        QCOMPARE(feet->value(), std::round(p * 1.126837 * 1000) / 1000);
    }
    // The record still holds its reset value 0, which proves the drag did not write through.
    QCOMPARE(delayRecord.delayTime, 0);
    QCOMPARE(sent.size(), 0);
    slider->setSliderDown(false);
    // Exactly one command is sent, carrying the final position 250.
    QCOMPARE(texts(sent), QStringList{"<HDly no=\"100\" bypass=\"1\">250</HDly>\n"});
}

// A loaded time above the 500 ms slider maximum is clamped in the displays and in the record
// itself, without sending anything.
void TstLimiterDelay::delayLoadHoldsTheSliderRange()
{
    delayRecord.delayTime = 600;
    delay->channel = 100;
    delay->params = &delayRecord;
    QSignalSpy sent(delay, &DelayWidget::sendCmdSignal);
    delay->loadDelayParams(false);
    QCOMPARE(child<QSlider>(delay, "delayTimeSlider")->value(), 500);
    QCOMPARE(child<QSpinBox>(delay, "DelayTimeSpinBox")->value(), 500);
    QCOMPARE(delayRecord.delayTime, 500);
    QCOMPARE(sent.size(), 0);
    // The same for a record of another output, before any editor shows it.
    DelayParams other;
    // Starting at -5 shows that the reply overwrote the record; the reply's oversized number is
    // clamped to 500 as well, and bypass="0" leaves the flag clear.
    other.delayTime = -5;
    QDomDocument doc;
    QVERIFY(doc.setContent(QString("<HDly no=\"103\" bypass=\"0\">99999999999</HDly>")));
    // readDelayReply parses into the record it is given, which need not be bound to the editor,
    // and applies the same 500 ms ceiling.
    delay->readDelayReply(doc.documentElement(), other);
    QCOMPARE(other.delayTime, 500);
    QVERIFY(!other.bypass);
}

// With no record bound, loading logs a debug line and leaves the slider, the title and the active
// button at their form defaults.
void TstLimiterDelay::unboundDelayLoadChangesNothing()
{
    auto *slider = child<QSlider>(delay, "delayTimeSlider");
    // ignoreMessage both silences and requires this exact debug text, trailing space included.
    QTest::ignoreMessage(QtDebugMsg, "lpModule is null ");
    delay->loadDelayParams(false);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(child<QLabel>(delay, "titleLabel")->text(), QString("DELAY OUTPUT CHANNEL 1"));
    QVERIFY(!child<QPushButton>(delay, "activeBtn")->isChecked());
}

// Rows inside the bar's range -300..0 are shown as given; 5 and -400 leave the bar at its initial
// -90.
void TstLimiterDelay::gainReductionAndMeter_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bar");
    QTest::newRow("-120") << -120 << -120;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-300") << -300 << -300;
    QTest::newRow("5 is outside: unchanged") << 5 << -90;
    QTest::newRow("-400 is outside: unchanged") << -400 << -90;
}

void TstLimiterDelay::gainReductionAndMeter()
{
    QFETCH(int, value);
    QFETCH(int, bar);
    auto *gr = child<QProgressBar>(limiter, "grProgressBar");
    QCOMPARE(gr->value(), -90);
    limiter->setGainReduction(value);
    QCOMPARE(gr->value(), bar);
    limiter->setMeterLevel(value);
    // The meter keeps the level as given in every row, so even the out-of-range values reach it.
    QCOMPARE(child<MeterGraph>(limiter, "meterWidget")->level, value);

    // The orange background shows above the dark part, in proportion to the reduction.
    if (value == -120) {
        // At -120 the vertical bar fills 180 of 300 steps from the bottom, which is 60%. A point
        // 30% down from the top therefore lies in the orange 40%, and a point 50% down lies in the
        // dark part.
        const QImage image = gr->grab().toImage();
        const int h = image.height();
        QCOMPARE(QColor(image.pixel(image.width() / 2, h * 30 / 100)), QColor("#ed7932"));
        QCOMPARE(QColor(image.pixel(image.width() / 2, h * 50 / 100)), QColor("#434343"));
    }
}

void TstLimiterDelay::forms()
{
    // Editors that were never shown still have the form's designed geometry, before any resize
    // moves their frames.
    Limiter fresh;
    QCOMPARE(fresh.size(), QSize(1145, 480));
    QCOMPARE(child<QFrame>(&fresh, "frame_4")->geometry(), QRect(240, 30, 591, 401));
    DelayWidget freshDelay;
    QCOMPARE(child<QFrame>(&freshDelay, "frame")->geometry(), QRect(260, 30, 551, 400));
    QCOMPARE(child<QFrame>(limiter, "contentFrame")->width(), 440);
    QCOMPARE(child<QFrame>(limiter, "frame_10")->size(), QSize(140, 400));
    auto *thrd = child<QDoubleSpinBox>(limiter, "thrdDoubleSpinBox");
    QCOMPARE(thrd->minimum(), -60.0);
    QCOMPARE(thrd->maximum(), 0.0);
    QCOMPARE(thrd->decimals(), 1);
    QCOMPARE(thrd->suffix(), QString("dB"));
    QCOMPARE(thrd->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QVERIFY(!thrd->keyboardTracking());
    auto *rlstm = child<QSpinBox>(limiter, "rlstmSpinBox");
    QCOMPARE(rlstm->maximum(), 10000);
    QCOMPARE(rlstm->suffix(), QString("ms"));
    for (const char *name : {"thrdSlider", "rlstmSlider"}) {
        auto *s = child<QSlider>(limiter, name);
        QVERIFY(!s->hasTracking());
        // With single and page steps of 0, keys and page clicks leave the limiter sliders where
        // they are; only drags move them.
        QCOMPARE(s->singleStep(), 0);
        QCOMPARE(s->pageStep(), 0);
    }
    QCOMPARE(child<QSlider>(limiter, "thrdSlider")->minimum(), -600);
    auto *gr = child<QProgressBar>(limiter, "grProgressBar");
    QCOMPARE(gr->orientation(), Qt::Vertical);
    QCOMPARE(gr->minimum(), -300);
    QVERIFY(!gr->isTextVisible());
    QCOMPARE(child<QLabel>(limiter, "label_14")->text(), QString("G.R."));
    QCOMPARE(child<QLabel>(limiter, "label_15")->text(), QString("OUT"));
    QVERIFY(child<QPushButton>(limiter, "activePushBtn")->isCheckable());

    QCOMPARE(delay->size(), QSize(1180, 480));
    QCOMPARE(child<QFrame>(delay, "frame")->size(), QSize(551, 400));
    auto *time = child<QSpinBox>(delay, "DelayTimeSpinBox");
    QVERIFY(time->isReadOnly());
    QCOMPARE(time->focusPolicy(), Qt::NoFocus);
    QCOMPARE(time->maximum(), 500);
    auto *feet = child<QDoubleSpinBox>(delay, "feetTimeDoubleSpinBox");
    QVERIFY(feet->isReadOnly());
    QCOMPARE(feet->decimals(), 3);
    QCOMPARE(feet->maximum(), 1000.0);
    auto *slider = child<QSlider>(delay, "delayTimeSlider");
    QCOMPARE(slider->maximum(), 500);
    QVERIFY(!slider->hasTracking());
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 10);

    // Each page moves its outer frame by the editors' rule.
    limiter->resize(591 + 200, 480);
    // QTRY_COMPARE keeps polling, so the frame may be repositioned after resize() returns.
    QTRY_COMPARE(child<QFrame>(limiter, "frame_4")->x(), 160);
    delay->resize(551 + 60, 480);
    QTRY_COMPARE(child<QFrame>(delay, "frame")->x(), 60);
    QCOMPARE(child<QFrame>(delay, "frame")->y(), 30);
}

// Limiter channel 104 is titled channel 5 and delay channel 100 channel 1, i.e. channel minus 99.
// Installing the translation updates shown texts without a reload, and removing it restores
// English.
void TstLimiterDelay::titlesInBothLanguages()
{
    limiterRecord.chan = 104;
    limiter->channel = 104;
    limiter->params = &limiterRecord;
    limiter->loadLimiterParams(false);
    auto *title = child<QLabel>(limiter, "titlLabel");
    QCOMPARE(title->text(), QString("LIMITER OUTPUT CHANNEL 5"));
    delay->channel = 100;
    delay->params = &delayRecord;
    delay->loadDelayParams(false);

    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    // QTRY_COMPARE waits for the language change to reach the label, since that may happen after
    // install() returns.
    QTRY_COMPARE(title->text(), QString::fromUtf8("限幅器 输出通道 5"));
    QCOMPARE(child<QLabel>(limiter, "label")->text(), QString::fromUtf8("阈值"));
    QCOMPARE(child<QLabel>(limiter, "label_6")->text(), QString::fromUtf8("释放时间"));
    QCOMPARE(child<QPushButton>(limiter, "activePushBtn")->text(), QString::fromUtf8("启用"));
    // Some texts are left untranslated: the G.R. label here, and the window title, which stays
    // Form.
    QCOMPARE(child<QLabel>(limiter, "label_14")->text(), QString("G.R."));
    QCOMPARE(child<QLabel>(delay, "titleLabel")->text(), QString::fromUtf8("延时器 输出通道 1"));
    QCOMPARE(child<QLabel>(delay, "label")->text(), QString::fromUtf8("延迟时间"));
    QCOMPARE(child<QLabel>(delay, "label_4")->text(), QString::fromUtf8("转换"));
    QCOMPARE(child<QLabel>(delay, "label_9")->text(), QString::fromUtf8("英尺"));
    QCOMPARE(child<QLabel>(delay, "label_10")->text(), QString::fromUtf8("米"));
    QCOMPARE(limiter->windowTitle(), QString("Form"));

    chinese.remove();
    QTRY_COMPARE(title->text(), QString("LIMITER OUTPUT CHANNEL 5"));
}

QTEST_MAIN(TstLimiterDelay)
#include "tst_limiterdelay.moc"
