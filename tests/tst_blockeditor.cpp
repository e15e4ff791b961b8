/*
 * Tests the block editor frame through ProbeEditor, a small editor that binds two box-and-slider
 * pairs, a combo choice, two ACTIVE switches, a channel title and a resize frame to one
 * ProbeParams record. init gives each test a fresh, shown editor with spies on its command and
 * ACTIVE signals. bind then points the editor at the fixture's record and a channel, loads without
 * sending, and empties the command spy, so each test counts only its own sends. sentTexts turns
 * the captured commands into strings, which are compared with exact texts built the way command()
 * builds them. CPU load samples are cleared around every test because activeGuard fills them.
 */
#include <QtTest>

#include "dynamics/blockeditor.h"
#include "dynamics/blockreply.h"
#include "support/modaldialogcloser.h"
#include "widgets/cpuload.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <limits>

// The frame every block editor stands on, through a small editor of its own that declares one
// pair of each kind, a choice and two ACTIVE switches: the pair rule, the loader's clamps, a
// load while the operator holds a slider, the guard, the two builders, the title across a
// language change, the resize rule and the reading of reply fields.

namespace {

// The record an editor is bound to; the defaults give level -10.0, so the first bind puts the
// level slider at -100, as pairRule checks before each gesture.
struct ProbeParams
{
    // Channel copied here by bind; sendProbeCommand numbers its command from this field, not from
    // the editor's channel.
    int chan = 0;
    // Driven by onButton: 0 while off, 1 once switched on, as activeGuard checks.
    int opt = 0;
    // Driven by offButton, whose switch clears it when turned on; activeGuard then expects
    // bypass="0" in the second command.
    bool bypass = true;
    double level = -10.0; // -20.0 .. 0.0, tenths on a slider that sends at release
    int time = 1;         // 1 .. 500 on a slider that sends at every step
    int kind = 1;         // codes 1..3 for the entries A, B, C
};

} // namespace

class ProbeEditor : public BlockEditorOf<ProbeParams>
{
    Q_OBJECT
public:
    explicit ProbeEditor(QWidget *parent = nullptr)
        : BlockEditorOf<ProbeParams>(parent)
    {
        // The editor is wider than the 300-wide frame at x 40, y 30; resizeRule expects only x to
        // change, with y and size kept.
        resize(700, 300);
        outer = new QWidget(this);
        outer->setGeometry(40, 30, 300, 200);
        levelBox = new QDoubleSpinBox(outer);
        levelBox->setObjectName(QStringLiteral("levelBox"));
        levelBox->setRange(-20.0, 0.0);
        levelBox->setDecimals(1);
        // Without keyboard tracking, a typed value is committed once on Return, so typing "-5.3"
        // yields one command rather than one per keystroke.
        levelBox->setKeyboardTracking(false);
        // Starts at the minimum, so a box showing -10.0 later can only have got it from a load.
        levelBox->setValue(-20.0);
        levelSlider = new QSlider(Qt::Horizontal, outer);
        levelSlider->setRange(-200, 0);
        // Non-tracking: the slider's value and its command change only at release, while the box
        // still follows the held position.
        levelSlider->setTracking(false);
        timeBox = new QSpinBox(outer);
        timeBox->setRange(1, 500);
        timeBox->setKeyboardTracking(false);
        // This slider keeps tracking, so each step of a drag sends its own command (1 to 3 gives
        // two).
        timeSlider = new QSlider(Qt::Horizontal, outer);
        timeSlider->setRange(1, 500);
        kindBox = new QComboBox(outer);
        kindBox->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        onButton = new QPushButton(outer);
        onButton->setCheckable(true);
        offButton = new QPushButton(outer);
        offButton->setCheckable(true);
        title = new QLabel(outer);
        title->setText(QStringLiteral("design title"));

        // Scale 10 ties box and slider: box -5.3 stands at slider step -53, and the minimum -20.0
        // at -200.
        addPair(levelBox, levelSlider, 10, &ProbeParams::level);
        addPair(timeBox, timeSlider, 1, &ProbeParams::time);
        // Index and code are one apart: entry B is index 1 and code 2. Code 9 maps to index 8 and
        // code 0 to index -1, neither an entry, so the box shows none.
        addChoice(
            kindBox, [](ProbeParams &p) { return &p.kind; }, 0,
            [](int index) { return index + 1; }, [](int code) { return code - 1; });
        addActiveSwitch(onButton, &ProbeParams::opt);
        // The tests show this switch sending the part-1 command and refusing at a load of 50,
        // where the opt switch refuses at 90.
        addActiveSwitch(offButton, &ProbeParams::bypass, 1, 50);
        // The tests expect channel 4 to show "PROBE INPUT 5" and channel 110 to show "PROBE OUTPUT
        // 11".
        setTitle(title, "PROBE INPUT %1", "PROBE OUTPUT %1");
        setResizeFrame(outer);
    }

    // Level goes out in slider steps: level times 10, printed with up to six significant digits,
    // so -10.0 gives "-100" and -5.3 gives "-53" even if the product carries binary noise.
    static QString command(const ProbeParams &p, int no)
    {
        return QStringLiteral("<P no=\"%1\" opt=\"%2\" level=\"%3\" time=\"%4\" kind=\"%5\"/>\n")
            .arg(no)
            .arg(p.opt)
            .arg(p.level * 10, 0, 'g', 6)
            .arg(p.time)
            .arg(p.kind);
    }
    // Builds from the given record and its chan; publicBuilderIgnoresGate shows this goes out even
    // while sendEnabled is false.
    void sendProbeCommand(const ProbeParams &p) { emitCommand(command(p, p.chan)); }

    QWidget *outer;
    QDoubleSpinBox *levelBox;
    QSlider *levelSlider;
    QSpinBox *timeBox;
    QSlider *timeSlider;
    QComboBox *kindBox;
    QPushButton *onButton;
    QPushButton *offButton;
    QLabel *title;
    // Counts retranslateForm calls, one per LanguageChange event.
    int retranslations = 0;

protected:
    // Without a bound record there is nothing to build, so an empty text is returned. Part 1 gives
    // the bypass command for the editor's channel and any other part the full command; a load with
    // send emits the full command first, then part 1.
    QString ownCommand(int part) const override
    {
        if (!params)
            return QString();
        if (part == 1)
            return QStringLiteral("<Q no=\"%1\" bypass=\"%2\"/>\n")
                .arg(channel)
                .arg(params->bypass ? 1 : 0);
        return command(*params, channel);
    }
    // Resets the label to its design text, so the channel title seen after a language change must
    // have been rewritten by the frame.
    void retranslateForm() override
    {
        ++retranslations;
        title->setText(QStringLiteral("design title"));
    }
};

class TstBlockEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pairRule_data();
    void pairRule();
    void loaderClamps_data();
    void loaderClamps();
    void loadWhileSliderHeld();
    void unboundEditorStoresNothing();
    void activeGuard_data();
    void activeGuard();
    void publicBuilderIgnoresGate();
    void loadWithSendSendsOnce();
    void titleKeepsChannelAcrossLanguageChange();
    void resizeRule_data();
    void resizeRule();
    void replyFields_data();
    void replyFields();

private:
    QStringList sentTexts() const;
    void bind(int channel);

    // Created in init and deleted in cleanup for each test.
    ProbeEditor *editor = nullptr;
    // Storage the editor writes into once bind sets params to its address.
    ProbeParams record;
    QSignalSpy *sent = nullptr;
    QSignalSpy *active = nullptr;
};

void TstBlockEditor::init()
{
    // Leftover samples would shift the average the ACTIVE guard reads.
    clearCpuLoadSamples();
    record = ProbeParams();
    editor = new ProbeEditor;
    editor->show();
    // Waiting for exposure lets key clicks, focus and resize events reach a real window.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    sent = new QSignalSpy(editor, &EditorFrame::sendCmdSignal);
    active = new QSignalSpy(editor, &BlockEditor::setActive);
}

void TstBlockEditor::cleanup()
{
    // The spies go before the editor they watch.
    delete active;
    delete sent;
    delete editor;
    clearCpuLoadSamples();
}

// Each emission's first argument is a QByteArray, read back as UTF-8 so it compares with QString
// literals.
QStringList TstBlockEditor::sentTexts() const
{
    QStringList texts;
    for (const QList<QVariant> &call : *sent)
        texts << QString::fromUtf8(call.first().toByteArray());
    return texts;
}

void TstBlockEditor::bind(int channel)
{
    // Both channel copies are set alike, so sendProbeCommand and ownCommand number their commands
    // the same way.
    record.chan = channel;
    editor->channel = channel;
    editor->params = &record;
    // A load without send must not emit, but the spy is cleared anyway, so every later count
    // starts at zero.
    QVERIFY(editor->loadControls(false));
    sent->clear();
}

// The operator's gestures on a pair: what the record holds, where box and slider stand, what
// went out.
void TstBlockEditor::pairRule_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("levelSlider");
    QTest::addColumn<int>("timeSlider");
    QTest::addColumn<QStringList>("commands");

    // Channel 3, opt 0 and kind 1 are what bind(3) leaves in the record; only level steps and time
    // vary per row.
    auto cmd = [](const char *level, int time) {
        return QStringLiteral("<P no=\"3\" opt=\"0\" level=\"%1\" time=\"%2\" kind=\"1\"/>\n")
            .arg(QLatin1String(level))
            .arg(time);
    };
    QTest::newRow("typed -5.3: slider to -53, one command")
        << "type level" << QVariant("-5.3") << -5.3 << 1 << -53 << 1
        << QStringList{cmd("-53", 1)};
    QTest::newRow("typed -0.1 lands on ten times itself")
        << "type level" << QVariant("-0.1") << -0.1 << 1 << -1 << 1 << QStringList{cmd("-1", 1)};
    QTest::newRow("typed the minimum")
        << "type level" << QVariant("-20") << -20.0 << 1 << -200 << 1
        << QStringList{cmd("-200", 1)};
    // Typing the shown value changes nothing in the box, so no value change fires and nothing is
    // sent.
    QTest::newRow("typed the value shown: nothing")
        << "type level" << QVariant("-10.0") << -10.0 << 1 << -100 << 1 << QStringList{};
    QTest::newRow("drag to -123, release: one command with the step")
        << "drag level" << QVariant(-123) << -12.3 << 1 << -123 << 1
        << QStringList{cmd("-123", 1)};
    // Released on the step it started from, the non-tracking slider's value never changes, so
    // nothing goes out.
    QTest::newRow("drag back to where it stood: nothing")
        << "drag level" << QVariant(-100) << -10.0 << 1 << -100 << 1 << QStringList{};
    QTest::newRow("typed 250 into the whole-number box")
        << "type time" << QVariant("250") << -10.0 << 250 << -100 << 250
        << QStringList{cmd("-100", 250)};
    QTest::newRow("tracking slider dragged 1 to 3: a command per step")
        << "drag time" << QVariant(3) << -10.0 << 3 << -100 << 3
        << QStringList{cmd("-100", 2), cmd("-100", 3)};
}

void TstBlockEditor::pairRule()
{
    QFETCH(QString, gesture);
    QFETCH(QVariant, argument);
    QFETCH(double, level);
    QFETCH(int, time);
    QFETCH(int, levelSlider);
    QFETCH(int, timeSlider);
    QFETCH(QStringList, commands);

    bind(3);
    QCOMPARE(editor->levelSlider->value(), -100);
    if (gesture.startsWith(QLatin1String("type"))) {
        QAbstractSpinBox *box = gesture.endsWith(QLatin1String("level"))
            ? static_cast<QAbstractSpinBox *>(editor->levelBox)
            : static_cast<QAbstractSpinBox *>(editor->timeBox);
        // Selecting all first makes the typed text replace the box's contents instead of adding to
        // them.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, argument.toString());
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        QSlider *slider =
            gesture.endsWith(QLatin1String("level")) ? editor->levelSlider : editor->timeSlider;
        const int target = argument.toInt();
        // Held down, the slider moves its position one step at a time: from -100 to -123 the first
        // loop does not run and the second walks -101 down to -123; for time, 1 to 3 visits 2 and
        // 3.
        slider->setSliderDown(true);
        for (int p = slider->value() + 1; p <= target; ++p)
            slider->setSliderPosition(p);
        for (int p = slider->sliderPosition() - 1; p >= target; --p)
            slider->setSliderPosition(p);
        // At -100 the box already showed -10.0, so following the drag shows nothing there.
        if (slider == editor->levelSlider && target != -100)
            QCOMPARE(editor->levelBox->value(), target / 10.0); // the box follows the drag
        slider->setSliderDown(false);
    }
    QCOMPARE(record.level, level);
    QCOMPARE(record.time, time);
    QCOMPARE(editor->levelSlider->value(), levelSlider);
    QCOMPARE(editor->timeSlider->value(), timeSlider);
    // Whatever the gesture, the box stays at its slider's step divided by 10, and the time box
    // equals its slider.
    QCOMPARE(editor->levelBox->value(), levelSlider / 10.0);
    QCOMPARE(editor->timeBox->value(), timeSlider);
    QCOMPARE(sentTexts(), commands);
}

// A load stores what the record holds after the range clamp, and sends nothing.
void TstBlockEditor::loaderClamps_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("storedLevel");
    QTest::addColumn<double>("shownLevel");
    QTest::addColumn<int>("levelSlider");
    QTest::addColumn<int>("storedTime");
    QTest::addColumn<int>("kindIndex");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("in range") << -12.5 << 40 << 2 << -12.5 << -12.5 << -125 << 40 << 1;
    QTest::newRow("finer than the box: stored as it stands")
        << -2.35 << 1 << 1 << -2.35 << -2.4 << -24 << 1 << 0;
    QTest::newRow("below the range: the minimum") << -25.0 << 0 << 1 << -20.0 << -20.0 << -200
                                                  << 1 << 0;
    QTest::newRow("above the range: the maximum") << 5.0 << 501 << 3 << 0.0 << 0.0 << 0 << 500
                                                  << 2;
    QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::max() << 1 << 0.0 << 0.0 << 0
                          << 500 << 0;
    QTest::newRow("huge negative") << -1e300 << std::numeric_limits<int>::min() << 1 << -20.0
                                   << -20.0 << -200 << 1 << 0;
    // Unreadable: the box keeps what it showed (-10.0 from the first load), the record too.
    QTest::newRow("nan keeps the shown value") << nan << 7 << 1 << -10.0 << -10.0 << -100 << 7
                                               << 0;
    QTest::newRow("inf keeps the shown value") << inf << 7 << 1 << -10.0 << -10.0 << -100 << 7
                                               << 0;
    QTest::newRow("a code without an entry shows none and stays")
        << -10.0 << 7 << 9 << -10.0 << -10.0 << -100 << 7 << -1;
    QTest::newRow("code -1 shows none") << -10.0 << 7 << 0 << -10.0 << -10.0 << -100 << 7 << -1;
}

void TstBlockEditor::loaderClamps()
{
    QFETCH(double, level);
    QFETCH(int, time);
    QFETCH(int, kind);
    QFETCH(double, storedLevel);
    QFETCH(double, shownLevel);
    QFETCH(int, levelSlider);
    QFETCH(int, storedTime);
    QFETCH(int, kindIndex);

    // The bound record is then overwritten with the row's values and loaded again, so the clamps
    // act on a second load.
    bind(5);
    record.level = level;
    record.time = time;
    record.kind = kind;
    QVERIFY(editor->loadControls(false));
    // A load leaves the send gate open, so the combo pick below is sent.
    QVERIFY(editor->sendEnabled);
    QCOMPARE(record.level, storedLevel);
    QCOMPARE(editor->levelBox->value(), shownLevel);
    QCOMPARE(editor->levelSlider->value(), levelSlider);
    QCOMPARE(record.time, storedTime);
    QCOMPARE(editor->timeBox->value(), storedTime);
    QCOMPARE(editor->timeSlider->value(), storedTime);
    QCOMPARE(editor->kindBox->currentIndex(), kindIndex);
    QCOMPARE(record.kind, kind); // a choice is never rewritten by a load
    QCOMPARE(sent->size(), 0);

    // The operator picking an entry stores its code; clearing the box stores nothing.
    const int pick = editor->kindBox->currentIndex() == 1 ? 2 : 1;
    editor->kindBox->setCurrentIndex(pick);
    QCOMPARE(record.kind, pick + 1);
    QCOMPARE(sent->size(), 1);
    // Neither no selection nor an empty box maps to an entry, so the stored code and the send
    // count stay.
    editor->kindBox->setCurrentIndex(-1);
    editor->kindBox->clear();
    QCOMPARE(record.kind, pick + 1);
    QCOMPARE(sent->size(), 1);
}

void TstBlockEditor::loadWhileSliderHeld()
{
    bind(3);
    QSlider *slider = editor->levelSlider;
    // Holding the non-tracking slider moves the box to -15.0 while the slider's value stays at
    // -100.
    slider->setSliderDown(true);
    slider->setSliderPosition(-150);
    QCOMPARE(editor->levelBox->value(), -15.0);

    // A reply reloads the editor meanwhile: the box shows the unit's value, the slider stays.
    record.level = -3.0;
    // The load sets the box and the value but leaves the held position alone.
    QVERIFY(editor->loadControls(false));
    QCOMPARE(editor->levelBox->value(), -3.0);
    QCOMPARE(slider->sliderPosition(), -150);
    QCOMPARE(slider->value(), -100);
    QCOMPARE(record.level, -3.0);
    QCOMPARE(sent->size(), 0);

    // Released: the slider's own step is stored and sent.
    slider->setSliderDown(false);
    QCOMPARE(record.level, -15.0);
    QCOMPARE(editor->levelBox->value(), -15.0);
    QCOMPARE(sentTexts(),
             QStringList{"<P no=\"3\" opt=\"0\" level=\"-150\" time=\"1\" kind=\"1\"/>\n"});
}

void TstBlockEditor::unboundEditorStoresNothing()
{
    // With no record bound the load reports failure and leaves the title alone.
    QVERIFY(!editor->loadControls(false));
    QCOMPARE(editor->title->text(), QStringLiteral("design title"));
    editor->levelSlider->setSliderDown(true);
    editor->levelSlider->setSliderPosition(-50);
    editor->levelSlider->setSliderDown(false);
    editor->timeBox->setValue(20);
    editor->kindBox->setCurrentIndex(2);
    // Box and slider stay linked without a record; only storing and sending stop.
    QCOMPARE(editor->timeSlider->value(), 20); // the box still moves its slider
    QTest::mouseClick(editor->onButton, Qt::LeftButton);
    QCOMPARE(sent->size(), 0);
    // ACTIVE still reports the switch for the channel the editor has.
    QCOMPARE(active->size(), 1);
    QCOMPARE(active->first(), (QList<QVariant>{0, true}));
}

// The guard at the switch's threshold: 90 for the opt switch, 50 for the bypass one.
void TstBlockEditor::activeGuard_data()
{
    QTest::addColumn<bool>("bypassSwitch");
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");
    QTest::newRow("opt at 90: refused") << false << 90 << true;
    QTest::newRow("opt at 89: accepted") << false << 89 << false;
    QTest::newRow("opt at 100: refused") << false << 100 << true;
    QTest::newRow("bypass at 50: refused") << true << 50 << true;
    QTest::newRow("bypass at 49: accepted") << true << 49 << false;
}

void TstBlockEditor::activeGuard()
{
    QFETCH(bool, bypassSwitch);
    QFETCH(int, load);
    QFETCH(bool, refused);

    bind(104);
    // Filling the whole sample window with one value makes the average exactly that load in
    // percent.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(load * kCpuLoadPerPercent);
    QCOMPARE(averageCpuLoad(), load);

    QPushButton *button = bypassSwitch ? editor->offButton : editor->onButton;
    // The closer counts and dismisses the modal warning, so the refused click does not block the
    // test.
    ModalDialogCloser closer;
    QTest::mouseClick(button, Qt::LeftButton);
    if (refused) {
        QCOMPARE(closer.count(), 1);
        QVERIFY(closer.lastText().contains(
            "The CPU usage is so high \nthat you can't enable any more DSP modules!"));
        // A refused switch is left unchecked, with no ACTIVE signal and an untouched record.
        QVERIFY(!button->isChecked());
        QCOMPARE(sent->size(), 0);
        QCOMPARE(active->size(), 0);
        QCOMPARE(record.opt, 0);
        QVERIFY(record.bypass);
        return;
    }
    QCOMPARE(closer.count(), 0);
    QVERIFY(button->isChecked());
    QCOMPARE(active->size(), 1);
    // The ACTIVE signal carries the channel and the new state.
    QCOMPARE(active->first(), (QList<QVariant>{104, true}));
    if (bypassSwitch) {
        QVERIFY(!record.bypass);
        QCOMPARE(sentTexts(), QStringList{"<Q no=\"104\" bypass=\"0\"/>\n"});
    } else {
        QCOMPARE(record.opt, 1);
        QCOMPARE(sentTexts(),
                 QStringList{"<P no=\"104\" opt=\"1\" level=\"-100\" time=\"1\" kind=\"1\"/>\n"});
    }

    // Switching off is never refused, whatever the load.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(100 * kCpuLoadPerPercent);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isChecked());
    QCOMPARE(active->size(), 2);
    // Off sends again: a second ACTIVE report and a second command.
    QCOMPARE(sent->size(), 2);
}

void TstBlockEditor::publicBuilderIgnoresGate()
{
    bind(100);
    ProbeParams other;
    other.chan = 107;
    other.opt = 1;
    // The gate is closed by hand, so only the direct builder can send.
    editor->sendEnabled = false;
    editor->sendProbeCommand(other);
    // The box still stores into the record, but the closed gate keeps this edit from sending.
    editor->levelBox->setValue(-1.0); // an edit behind the closed gate
    QCOMPARE(sentTexts(),
             QStringList{"<P no=\"107\" opt=\"1\" level=\"-100\" time=\"1\" kind=\"1\"/>\n"});
    QCOMPARE(editor->levelBox->value(), -1.0);
    QCOMPARE(record.level, -1.0);
}

void TstBlockEditor::loadWithSendSendsOnce()
{
    bind(2);
    // -30.0 lies below the range, so the load first clamps it to -20.0 and the full command says
    // "-200".
    record.level = -30.0;
    QVERIFY(editor->loadControls(true));
    QCOMPARE(sentTexts(),
             (QStringList{"<P no=\"2\" opt=\"0\" level=\"-200\" time=\"1\" kind=\"1\"/>\n",
                          "<Q no=\"2\" bypass=\"1\"/>\n"}));
}

void TstBlockEditor::titleKeepsChannelAcrossLanguageChange()
{
    bind(4);
    QCOMPARE(editor->title->text(), QStringLiteral("PROBE INPUT 5"));
    bind(110);
    QCOMPARE(editor->title->text(), QStringLiteral("PROBE OUTPUT 11"));
    // Sending the event synchronously runs retranslateForm before the checks below.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(editor, &change);
    QCOMPARE(editor->retranslations, 1);
    // After the form resets the label, the frame writes the channel title back, still for channel
    // 110, and sends nothing.
    QCOMPARE(editor->title->text(), QStringLiteral("PROBE OUTPUT 11"));
    QCOMPARE(sent->size(), 0);
}

void TstBlockEditor::resizeRule_data()
{
    QTest::addColumn<int>("spare");
    QTest::addColumn<int>("x");
    // Spare width left of the frame mapped to its x: 200 gives 160, 121 and 120 give 120, smaller
    // values down to 5 keep themselves, and anything under 5, negative included, gives 5.
    QTest::newRow("200") << 200 << 160;
    QTest::newRow("121") << 121 << 120;
    QTest::newRow("120") << 120 << 120;
    QTest::newRow("60") << 60 << 60;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("3") << 3 << 5;
    QTest::newRow("narrower than the frame") << -40 << 5;
}

void TstBlockEditor::resizeRule()
{
    QFETCH(int, spare);
    QFETCH(int, x);
    QCOMPARE(BlockEditor::frameX(spare), x);
    // The editor is made wider than the frame by exactly the row's spare width.
    editor->resize(editor->outer->width() + spare, 300);
    // The frame moves on the resize event, which may arrive after resize returns, so the check
    // retries.
    QTRY_COMPARE(editor->outer->x(), x);
    QCOMPARE(editor->outer->y(), 30);
    QCOMPARE(editor->outer->size(), QSize(300, 200));
}

// Reading a reply's fields: present or always, scaled, unreadable and huge values.
void TstBlockEditor::replyFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("opt");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("bypass");
    QTest::addColumn<int>("time");

    // The level field is scaled by 10 on reading: "-55" becomes -5.5.
    QTest::newRow("all fields") << "<R opt=\"1\" level=\"-55\" bypass=\"0\">42</R>" << 1 << -5.5
                                << false << 42;
    // opt starts at 7, so an untouched field is told apart from one read as 0.
    QTest::newRow("absent optional fields stay; absent bypass counts as 0")
        << "<R>42</R>" << 7 << -10.0 << false << 42;
    // The field with no name reads the element's text; an empty text counts as 0.
    QTest::newRow("no text counts as 0") << "<R bypass=\"1\"/>" << 7 << -10.0 << true << 0;
    QTest::newRow("malformed numbers count as 0")
        << "<R opt=\"x\" level=\"abc\" bypass=\"y\">1.5</R>" << 0 << 0.0 << false << 0;
    // A non-finite real leaves the field at the record's -10.0.
    QTest::newRow("non-finite reals leave the field")
        << "<R level=\"nan\">3</R>" << 7 << -10.0 << false << 3;
    QTest::newRow("infinity leaves the field") << "<R level=\"-inf\">3</R>" << 7 << -10.0 << false
                                               << 3;
    // Out-of-range whole numbers saturate at the int limits instead of wrapping.
    QTest::newRow("huge whole numbers are held to int")
        << "<R opt=\"99999999999999999999\">-99999999999</R>" << std::numeric_limits<int>::max()
        << -10.0 << false << std::numeric_limits<int>::min();
    // 1e301 divided by the scale 10 gives 1e300, kept unclamped here.
    QTest::newRow("huge reals are kept for the controls to clamp")
        << "<R level=\"1e301\">3</R>" << 7 << 1e300 << false << 3;
}

void TstBlockEditor::replyFields()
{
    QFETCH(QString, reply);
    QFETCH(int, opt);
    QFETCH(double, level);
    QFETCH(bool, bypass);
    QFETCH(int, time);

    QDomDocument doc;
    QVERIFY(doc.setContent(reply));
    ProbeParams p;
    // A nonzero start makes "left alone" visible in the rows.
    p.opt = 7;
    using Field = ReplyField<ProbeParams>;
    readReplyFields(doc.documentElement(), p,
                    {Field::integer("opt", &ProbeParams::opt),
                     Field::real("level", &ProbeParams::level, 10),
                     Field::flag("bypass", &ProbeParams::bypass, ReplyPresence::Always),
                     Field::integer(nullptr, &ProbeParams::time, ReplyPresence::Always)});
    QCOMPARE(p.opt, opt);
    QCOMPARE(p.level, level);
    QCOMPARE(p.bypass, bypass);
    QCOMPARE(p.time, time);

    // The editor's ranges finish what the reply left out of range.
    editor->clampToControls(p);
    QVERIFY(p.level >= -20.0 && p.level <= 0.0);
    QVERIFY(p.time >= 1 && p.time <= 500);
}

QTEST_MAIN(TstBlockEditor)
#include "tst_blockeditor.moc"
