/*
 * Runs the shared mechanics of a block editor: it maps values to slider positions, clamps values
 * to control ranges, and wires each declared control to the bound record. add* calls create owned
 * Pair, Choice and ActiveSwitch entries, and lambdas capture raw pointers to them. An operator
 * edit stores the value through the entry's field function and then sends the part's command
 * through the send gate. A load runs the other way, with the filling flag making the controls' own
 * signals store and send nothing. BlockEditor adds the channel title, the per-channel last meter
 * readings and the resize placement.
 */
#include "dynamics/blockeditor.h"

#include "widgets/cpuload.h"
#include "widgets/metergraph.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

// --- slider scales ------------------------------------------------------------------------

SliderScale::SliderScale(double k, Rounding rounding)
    : k(k)
    , rounding(rounding)
{
}

SliderScale SliderScale::mapping(int (*toPosition)(double), double (*toValue)(int))
{
    SliderScale s;
    s.toPosition = toPosition;
    s.toValue = toValue;
    return s;
}

double SliderScale::position(double value) const
{
    // A mapping, once set, replaces k and the rounding for this direction.
    if (toPosition)
        return toPosition(value);
    // With k 10 a value of -1.26 gives p -12.6, which is Nearest -13 and TowardZero -12.
    const double p = value * k;
    // Half steps go up, as Qt's own rounding does.
    return rounding == TowardZero ? std::trunc(p) : std::floor(p + 0.5);
}

double SliderScale::value(int position) const
{
    if (toValue)
        return toValue(position);
    // For example, position 25 with k 10 gives 2.5.
    return position / k;
}

// --- range clamps -------------------------------------------------------------------------

double clampToBox(const QDoubleSpinBox *box, double value)
{
    // A NaN or infinite value takes the box's minimum.
    if (!std::isfinite(value))
        return box->minimum();
    return qBound(box->minimum(), value, box->maximum());
}

int clampToBox(const QSpinBox *box, int value)
{
    return qBound(box->minimum(), value, box->maximum());
}

// --- the frame's declarations -------------------------------------------------------------

struct EditorFrame::Pair
{
    QDoubleSpinBox *realBox = nullptr;
    QSpinBox *intBox = nullptr;
    QSlider *slider = nullptr;
    SliderScale scale;
    // Exactly one of realField and intField is set, matching the box; each returns null while no
    // record is bound.
    std::function<double *()> realField;
    std::function<int *()> intField;
    // The command part that this pair's edits send.
    int part = 0;
    PairHooks hooks;

    // Exactly one of realBox and intBox is set by addPair.
    double boxValue() const { return realBox ? realBox->value() : intBox->value(); }
    double clamp(double v) const
    {
        // For an int box the value is bounded in double first, so the conversion to int truncates
        // a value already in range, e.g. 3.7 becomes 3.
        return realBox ? clampToBox(realBox, v)
                       : clampToBox(intBox, int(qBound<double>(intBox->minimum(), v,
                                                               intBox->maximum())));
    }
};

struct EditorFrame::Choice
{
    QComboBox *box = nullptr;
    std::function<int *()> field;
    int part = 0;
    // When these are empty, index and code are the same number.
    std::function<int(int)> indexToCode;
    std::function<int(int)> codeToIndex;
    std::function<void()> stored;
};

struct EditorFrame::ActiveSwitch
{
    QAbstractButton *button = nullptr;
    // Answers false while unbound and leaves *on untouched.
    std::function<bool(bool *)> read;
    std::function<bool(bool)> write;
    int part = 0;
    int threshold = kBlockGuardThreshold;
};

EditorFrame::EditorFrame(QWidget *parent)
    : QWidget(parent)
{
}

EditorFrame::~EditorFrame() = default;

void EditorFrame::sendCommand(const QByteArray &bytes)
{
    // The gate is closed only during a load with send false, and an empty text, as from an unbound
    // editor, is never emitted.
    if (sendEnabled && !bytes.isEmpty())
        emit sendCmdSignal(bytes);
}

void EditorFrame::sendOwnCommand(int part)
{
    sendCommand(ownCommand(part).toUtf8());
}

void EditorFrame::emitCommand(const QString &text)
{
    // This path has no gate and no empty check.
    emit sendCmdSignal(text.toUtf8());
}

void EditorFrame::showCpuOverloadMessage()
{
    // In the editor's own translation context, as its other texts.
    UpdateSuccessfulDialog::showNotice(
        messageBox, this,
        QCoreApplication::translate(
            metaObject()->className(),
            "The CPU usage is so high \nthat you can't enable any more DSP modules!"));
}

// The Pair lives on the heap via unique_ptr, so the pointer returned stays valid as pairs grows,
// and the connections capture it.
EditorFrame::Pair *EditorFrame::newPair(QSlider *slider, SliderScale scale, int part,
                                        PairHooks hooks)
{
    pairs.push_back(std::make_unique<Pair>());
    Pair *pair = pairs.back().get();
    pair->slider = slider;
    pair->scale = scale;
    pair->part = part;
    pair->hooks = std::move(hooks);
    return pair;
}

void EditorFrame::addPair(QDoubleSpinBox *box, QSlider *slider, SliderScale scale,
                          std::function<double *()> field, int part, PairHooks hooks)
{
    Pair *pair = newPair(slider, scale, part, std::move(hooks));
    pair->realBox = box;
    pair->realField = std::move(field);
    // valueChanged also fires on the frame's own setValue calls, which boxEdited ignores through
    // filling.
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this, pair] { boxEdited(pair); });
    wireSlider(pair);
}

void EditorFrame::addPair(QSpinBox *box, QSlider *slider, SliderScale scale,
                          std::function<int *()> field, int part, PairHooks hooks)
{
    Pair *pair = newPair(slider, scale, part, std::move(hooks));
    pair->intBox = box;
    pair->intField = std::move(field);
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this, pair] { boxEdited(pair); });
    wireSlider(pair);
}

void EditorFrame::wireSlider(Pair *pair)
{
    // sliderMoved fires only while the operator drags; valueChanged also fires on setValue and is
    // filtered by filling.
    connect(pair->slider, &QSlider::sliderMoved, this,
            [this, pair](int p) { sliderDragged(pair, p); });
    connect(pair->slider, &QSlider::valueChanged, this,
            [this, pair](int p) { sliderChanged(pair, p); });
}

void EditorFrame::addChoice(QComboBox *box, std::function<int *()> field, int part,
                            std::function<int(int)> indexToCode,
                            std::function<int(int)> codeToIndex, std::function<void()> stored)
{
    auto choice = std::make_unique<Choice>();
    choice->box = box;
    choice->field = std::move(field);
    choice->part = part;
    choice->indexToCode = std::move(indexToCode);
    choice->codeToIndex = std::move(codeToIndex);
    choice->stored = std::move(stored);
    Choice *c = choice.get();
    // setCurrentIndex in loadChoice emits this too, so choiceEdited checks filling.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, c](int index) { choiceEdited(c, index); });
    choices.push_back(std::move(choice));
}

void EditorFrame::addActiveSwitch(QAbstractButton *button, std::function<bool(bool *)> read,
                                  std::function<bool(bool)> write, int part, int threshold)
{
    auto active = std::make_unique<ActiveSwitch>();
    active->button = button;
    active->read = std::move(read);
    active->write = std::move(write);
    active->part = part;
    active->threshold = threshold;
    ActiveSwitch *a = active.get();
    // clicked fires on operator clicks, not on setChecked, so the load's setChecked calls do not
    // reach activeClicked.
    connect(button, &QAbstractButton::clicked, this, [this, a](bool on) { activeClicked(a, on); });
    actives.push_back(std::move(active));
}

// --- the pair rule ------------------------------------------------------------------------

bool EditorFrame::storeValue(Pair *pair, double value)
{
    // Returns false when unbound, so callers send nothing then.
    if (pair->realField) {
        double *field = pair->realField();
        if (!field)
            return false;
        *field = value;
    } else {
        int *field = pair->intField();
        if (!field)
            return false;
        // The value comes from the box or a slider step, both inside the int box's range.
        *field = int(value);
    }
    // The stored hook runs only after a successful store.
    if (pair->hooks.stored)
        pair->hooks.stored();
    return true;
}

void EditorFrame::showInBox(Pair *pair, double value)
{
    // The rollback restores the previous flag on exit, so a nested call inside a load leaves
    // filling set.
    QScopedValueRollback<bool> guard(filling, true);
    if (pair->realBox)
        pair->realBox->setValue(value);
    else
        pair->intBox->setValue(int(value));
    // The hook gets the value as the box holds it after its own rounding to decimals.
    if (pair->hooks.shown)
        pair->hooks.shown(pair->boxValue());
}

void EditorFrame::moveSlider(Pair *pair)
{
    // A drag in progress wins over whatever the box now shows, where the editor says so.
    if (pair->slider->isSliderDown() && !heldSlidersFollow)
        return;
    QScopedValueRollback<bool> guard(filling, true);
    // Out-of-range positions go to the slider's ends, e.g. a box value of 7.0 with k 10 and a
    // range of 0..60 gives 60.
    const double p = qBound<double>(pair->slider->minimum(), pair->scale.position(pair->boxValue()),
                                    pair->slider->maximum());
    pair->slider->setValue(int(p));
}

void EditorFrame::boxEdited(Pair *pair)
{
    if (filling)
        return;
    // The operator confirmed a value: the box holds it within its range and decimals.
    const double v = pair->boxValue();
    if (pair->hooks.shown)
        pair->hooks.shown(v);
    // The slider's resulting valueChanged is filtered by filling, so the typed value is stored
    // rather than the step's value, e.g. 2.37 is stored while the slider rests at 24.
    moveSlider(pair);
    if (storeValue(pair, v))
        sendOwnCommand(pair->part);
}

void EditorFrame::sliderDragged(Pair *pair, int position)
{
    if (filling)
        return;
    // A drag only shows the value; storing and sending wait for valueChanged.
    showInBox(pair, pair->clamp(pair->scale.value(position)));
}

void EditorFrame::sliderChanged(Pair *pair, int position)
{
    if (filling)
        return;
    // The operator released the handle (or, on a tracking slider, dragged it a step): the
    // step's own value is shown, stored and sent.
    const double v = pair->clamp(pair->scale.value(position));
    showInBox(pair, v);
    if (storeValue(pair, v))
        sendOwnCommand(pair->part);
}

void EditorFrame::loadPair(Pair *pair)
{
    // Called only from loadControls after isBound, so the field pointers are not null.
    double v;
    if (pair->realField) {
        double *field = pair->realField();
        // Unreadable: the control keeps what it shows, and so does the record.
        v = std::isfinite(*field) ? pair->clamp(*field) : pair->boxValue();
        *field = v;
    } else {
        int *field = pair->intField();
        v = clampToBox(pair->intBox, *field);
        *field = int(v);
    }
    // The box is set first because moveSlider reads the box, not the record.
    showInBox(pair, v);
    moveSlider(pair);
    // The stored hook runs on every load, even when the value did not change.
    if (pair->hooks.stored)
        pair->hooks.stored();
}

// --- choices ------------------------------------------------------------------------------

void EditorFrame::choiceEdited(Choice *choice, int index)
{
    // Index -1 comes from an empty or cleared box and is never stored.
    if (filling || index < 0)
        return;
    int *field = choice->field();
    if (!field)
        return;
    *field = choice->indexToCode ? choice->indexToCode(index) : index;
    if (choice->stored)
        choice->stored();
    sendOwnCommand(choice->part);
}

void EditorFrame::loadChoice(Choice *choice)
{
    // Called only by a bound load; a code with no entry shows as index -1 and stays in the record,
    // because filling blocks the store.
    const int code = *choice->field();
    int index = choice->codeToIndex ? choice->codeToIndex(code) : code;
    if (index < 0 || index >= choice->box->count())
        index = -1;
    QScopedValueRollback<bool> guard(filling, true);
    choice->box->setCurrentIndex(index);
    if (choice->stored)
        choice->stored();
}

// --- ACTIVE -------------------------------------------------------------------------------

void EditorFrame::activeClicked(ActiveSwitch *active, bool on)
{
    // Only switching on is checked against the load; a refused click unchecks the button and
    // stores and sends nothing.
    if (on && isCpuOverloaded(active->threshold)) {
        active->button->setChecked(false);
        showCpuOverloadMessage();
        return;
    }
    // activeSwitched is reported even when write then finds no record and nothing is sent.
    activeSwitched(active->part, on);
    if (active->write(on))
        sendOwnCommand(active->part);
}

// --- loading and language -----------------------------------------------------------------

bool EditorFrame::loadControls(bool send)
{
    if (!isBound())
        return false;
    // With send false the gate stops any command that stored hooks or loadOwnControls send during
    // the load.
    sendEnabled = send;
    {
        QScopedValueRollback<bool> guard(loading, true);
        for (const auto &pair : pairs)
            loadPair(pair.get());
        for (const auto &choice : choices)
            loadChoice(choice.get());
        loadOwnControls();
    }
    // This runs outside the loading scope.
    for (const auto &active : actives) {
        bool on = false;
        if (active->read(&on))
            active->button->setChecked(on);
    }
    showTitle();
    if (send) {
        // Each distinct part goes out once and in ascending order, e.g. parts 0, 1 and 0 become
        // two commands, 0 then 1.
        QVector<int> parts;
        for (const auto &pair : pairs)
            parts << pair->part;
        for (const auto &choice : choices)
            parts << choice->part;
        for (const auto &active : actives)
            parts << active->part;
        std::sort(parts.begin(), parts.end());
        parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
        for (int part : parts)
            sendOwnCommand(part);
    }
    // The gate always ends open, whatever it held before the load.
    sendEnabled = true;
    return true;
}

void EditorFrame::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateForm();
    // The title is refreshed only for a bound editor.
    if (isBound())
        showTitle();
}

// --- block editors ------------------------------------------------------------------------

BlockEditor::BlockEditor(QWidget *parent)
    : EditorFrame(parent)
{
}

int BlockEditor::frameX(int spare)
{
    // For example, spare 200 gives 160, spare 50 gives 50, and spare 3 or a negative spare gives
    // 5.
    if (spare > 120)
        return (spare - 120) / 2 + 120;
    if (spare > 5)
        return spare;
    return 5;
}

int BlockEditor::shownChannel(int channel)
{
    // For example, 0 shows as 1, 15 as 16, 100 as 1 and 115 as 16.
    return channel < 100 ? channel + 1 : channel - 99;
}

void BlockEditor::setTitle(QLabel *label, const char *inputTemplate, const char *outputTemplate)
{
    titleLabel = label;
    inputTitle = inputTemplate;
    outputTitle = outputTemplate ? outputTemplate : inputTemplate;
}

void BlockEditor::showTitle()
{
    if (!titleLabel)
        return;
    // Channels 100 and up use the output template.
    const char *text = channel < 100 ? inputTitle : outputTitle;
    // Translating at show time lets a language change take effect; the templates must be
    // registered in the editor's class context.
    titleLabel->setText(QCoreApplication::translate(metaObject()->className(), text)
                            .arg(shownChannel(channel)));
}

void BlockEditor::activeSwitched(int, bool on)
{
    // The part is ignored, and the owner learns only the channel and the state.
    emit setActive(channel, on);
}

void BlockEditor::setGainReductionBar(QProgressBar *bar)
{
    ChannelMeter &m = meters[GainReduction];
    m.bar = bar;
    // Every channel slot starts at the bar's current value, its rest value.
    m.last.fill(bar->value());
}

void BlockEditor::setLevelMeter(MeterGraph *meter, Meter which)
{
    ChannelMeter &m = meters[which];
    m.meter = meter;
    m.last.fill(meter->level);
}

int BlockEditor::meterSlot(int channel)
{
    const int slot = channel >= 100 ? channel - 100 : channel;
    // For example, 5 maps to slot 5, 103 to 3, and 116 or -1 to -1.
    return slot >= 0 && slot < kChannelsPerPage ? slot : -1;
}

void BlockEditor::showReading(const ChannelMeter &m, int value)
{
    // A bar takes precedence over a graph, and the graph repaints only on a change.
    if (m.bar)
        m.bar->setValue(value);
    else if (m.meter && m.meter->level != value)
        showLevel(m.meter, value);
}

void BlockEditor::reportMeter(Meter meter, int reportChannel, int value)
{
    ChannelMeter &m = meters[meter];
    const int slot = meterSlot(reportChannel);
    // Reports for a channel outside the page, or for an unset meter, are dropped.
    if (slot < 0 || (!m.bar && !m.meter))
        return;
    // An out-of-range reduction is dropped, not clamped, so the slot keeps its previous reading.
    if (m.bar && (value < m.bar->minimum() || value > m.bar->maximum()))
        return;
    // Every channel's report is kept, but only the bound channel's report is shown.
    m.last[slot] = value;
    if (reportChannel == channel)
        showReading(m, value);
}

void BlockEditor::showChannelMeters()
{
    const int slot = meterSlot(channel);
    if (slot < 0)
        return;
    // Unset meters are passed too, and showReading does nothing for them.
    for (const ChannelMeter &m : meters)
        showReading(m, m.last[slot]);
}

void BlockEditor::showLevel(MeterGraph *meter, int dB)
{
    meter->level = dB;
    // update() schedules a repaint; the graph draws the new level then.
    meter->update();
}

void BlockEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only x changes, and the frame keeps its vertical position.
    if (resizeFrame)
        resizeFrame->move(frameX(event->size().width() - resizeFrame->width()), resizeFrame->y());
}
