#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class MeterGraph;
class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QEvent;
class QLabel;
class QProgressBar;
class QResizeEvent;
class QSlider;
class QSpinBox;
class UpdateSuccessfulDialog;

// How a slider position stands for the value of its spin box: a plain scale (position =
// value x k, value = position / k) or a mapping of its own, such as the third-octave scale.
class SliderScale
{
public:
    enum Rounding { Nearest, TowardZero };

    // Implicit, so that a pair's scale can be written as a plain number.
    SliderScale(double k = 1.0, Rounding rounding = Nearest);
    static SliderScale mapping(int (*toPosition)(double), double (*toValue)(int));

    // The position of a finite value, before the slider's own range is applied.
    double position(double value) const;
    double value(int position) const;

private:
    double k;
    Rounding rounding;
    int (*toPosition)(double) = nullptr;
    double (*toValue)(int) = nullptr;
};

// What every editor page of a block shares: the send gate, the slider and spin-box pairs, the
// ACTIVE switch with its CPU-load guard and refusal message, the choice boxes, the loader and
// the retranslation. An editor declares its controls once in its constructor (addPair,
// addChoice, addActiveSwitch) and gives its command text (ownCommand); the frame wires them.
//
// The pair rule: a value typed into the box, or read by the loader, is stored as it stands
// (after the clamp to the box's range) and the box moves the slider to its nearest step, a
// programmatic move that stores and sends nothing. A slider moved by the operator shows and
// stores its own step's value and sends it: at release for a slider that does not track, at
// every step for one that does. While the operator holds a slider, a load moves the box only,
// unless the editor lets held sliders follow the box.
class EditorFrame : public QWidget
{
    Q_OBJECT
public:
    ~EditorFrame() override;

    // Gate of the editor's own commands; closed only while a load fills the controls.
    bool sendEnabled = true;
    void sendCommand(const QByteArray &bytes);
    void showCpuOverloadMessage();

    // Whether the editor has a record to edit: without one, nothing is stored or sent.
    virtual bool isBound() const = 0;

    // Fills every declared control from the record, with the gate set to send meanwhile; a
    // record value beyond a control's range is clamped in the record too, a non-finite one
    // takes the control's value. With send true the loaded command goes out once. False
    // when no record is bound (nothing changes then).
    bool loadControls(bool send);

    // The CPU load (per cent) from which switching a block on is refused.
    static constexpr int kBlockGuardThreshold = 90;

signals:
    void sendCmdSignal(QByteArray cmd);

protected:
    explicit EditorFrame(QWidget *parent = nullptr);

    // The command of the bound record for one part of the editor (most editors have only
    // part 0; an editor with two commands, such as a two-section filter, numbers them);
    // empty while no record is bound.
    virtual QString ownCommand(int part) const = 0;
    // Sets the form's texts again in the new language.
    virtual void retranslateForm() = 0;
    // Fills controls the frame does not know, inside a load (the gate is as the load set it).
    virtual void loadOwnControls() {}
    // Names the bound channel; at the end of a load and after a retranslation.
    virtual void showTitle() {}
    // An accepted ACTIVE click, reported before the switch is stored.
    virtual void activeSwitched(int part, bool on) = 0;

    struct Pair;
    // Optional follow-ups of a pair: shown(value) whenever the box shows a new value (typed,
    // dragged, loaded), stored() after the record took a value.
    struct PairHooks
    {
        std::function<void(double)> shown;
        std::function<void()> stored;
    };
    // A pair whose record field is a real, or a whole number. field() gives the field of the
    // bound record, or null while none is bound.
    void addPair(QDoubleSpinBox *box, QSlider *slider, SliderScale scale,
                 std::function<double *()> field, int part = 0, PairHooks hooks = {});
    void addPair(QSpinBox *box, QSlider *slider, SliderScale scale, std::function<int *()> field,
                 int part = 0, PairHooks hooks = {});

    // A combo box whose entry stands for a code in the record (index and code alike unless
    // mapped). A code without an entry is shown as none and stays in the record; the index -1
    // of an empty or cleared box is never stored.
    void addChoice(QComboBox *box, std::function<int *()> field, int part = 0,
                   std::function<int(int index)> indexToCode = {},
                   std::function<int(int code)> codeToIndex = {},
                   std::function<void()> stored = {});

    // A checkable ACTIVE button: switching on is refused at or above the threshold; an
    // accepted click is reported (activeSwitched), then stored and sent. read and write give
    // the switch of the bound record and answer false while none is bound.
    void addActiveSwitch(QAbstractButton *button, std::function<bool(bool *on)> read,
                         std::function<bool(bool on)> write, int part = 0,
                         int threshold = kBlockGuardThreshold);

    // A slider the operator holds moves to what its box shows (a reply, the plot) instead of
    // leaving the box to the drag; the release then finds the handle where the value is, and
    // stores and sends nothing.
    void setHeldSlidersFollow(bool follow) { heldSlidersFollow = follow; }

    // True while a load fills the controls (loadOwnControls included): a follow-up that the
    // load makes once, such as a plot's redraw, need not run per control.
    bool isLoading() const { return loading; }

    // Passes the own command of part through the gate.
    void sendOwnCommand(int part);
    // Emits a command at once, whatever the gate holds (the public builders).
    void emitCommand(const QString &text);

    void changeEvent(QEvent *event) override;

private:
    struct Choice;
    struct ActiveSwitch;

    Pair *newPair(QSlider *slider, SliderScale scale, int part, PairHooks hooks);
    void wireSlider(Pair *pair);
    void boxEdited(Pair *pair);
    void sliderDragged(Pair *pair, int position);
    void sliderChanged(Pair *pair, int position);
    void loadPair(Pair *pair);
    void showInBox(Pair *pair, double value);
    void moveSlider(Pair *pair);
    bool storeValue(Pair *pair, double value);
    void choiceEdited(Choice *choice, int index);
    void loadChoice(Choice *choice);
    void activeClicked(ActiveSwitch *active, bool on);

    UpdateSuccessfulDialog *messageBox = nullptr;
    std::vector<std::unique_ptr<Pair>> pairs;
    std::vector<std::unique_ptr<Choice>> choices;
    std::vector<std::unique_ptr<ActiveSwitch>> actives;
    // Set while the frame itself sets a control, so that its signals store and send nothing.
    bool filling = false;
    bool loading = false;
    bool heldSlidersFollow = false;
};

// A block editor of one channel: the frame bound to the channel a channel page shows, with
// the title that names that channel, the resize rule of the page stack, the setActive report
// to its owner and the meters of the dynamics blocks.
class BlockEditor : public EditorFrame
{
    Q_OBJECT
public:
    // The bound channel (0..15 inputs, 100..115 outputs); set by the owner with the record.
    int channel = 0;

    // The meters an editor may have: the gain-reduction bar, the level meter (the AGC's input
    // meter) and the AGC's output meter.
    enum Meter { GainReduction, Level, OutputLevel, MeterCount };
    // A meter report of one channel's block: kept as that channel's last report and shown
    // while the editor edits that channel. A reduction outside the bar's range is dropped.
    void reportMeter(Meter meter, int channel, int value);
    // The bound channel's reports, as the editors name them.
    void setGainReduction(int value) { reportMeter(GainReduction, channel, value); }
    void setMeterLevel(int dB) { reportMeter(Level, channel, dB); }
    // Shows the bound channel's last reports, and where none came the meter's rest value
    // (what it showed before any report); after each binding.
    void showChannelMeters();

    // Where the resize rule puts the editor's outer frame, given the page's width beyond it.
    static int frameX(int spare);
    // The number a title shows for a channel: inputs count from 1, outputs 100.. from 1 too.
    static int shownChannel(int channel);

signals:
    void setActive(int channel, bool on);

protected:
    explicit BlockEditor(QWidget *parent = nullptr);

    // The title label and its templates (translated in the editor's class context, %1 the
    // shown channel); an input block and an output block may read differently.
    void setTitle(QLabel *label, const char *inputTemplate, const char *outputTemplate = nullptr);
    void setResizeFrame(QWidget *frame) { resizeFrame = frame; }
    void setGainReductionBar(QProgressBar *bar);
    void setLevelMeter(MeterGraph *meter, Meter which = Level);
    // Shows a level (dB) on a meter; the meter's paint holds it to its scale.
    static void showLevel(MeterGraph *meter, int dB);

    void showTitle() override;
    void activeSwitched(int part, bool on) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *titleLabel = nullptr;
    const char *inputTitle = nullptr;
    const char *outputTitle = nullptr;
    QWidget *resizeFrame = nullptr;

    // One meter and the last report of each channel of a page (inputs 0..15, outputs
    // 100..115), its rest value until one comes.
    static constexpr int kChannelsPerPage = 16;
    struct ChannelMeter
    {
        QProgressBar *bar = nullptr;
        MeterGraph *meter = nullptr;
        std::array<int, kChannelsPerPage> last{};
    };
    static int meterSlot(int channel);
    static void showReading(const ChannelMeter &m, int value);
    ChannelMeter meters[MeterCount];
};

// A block editor bound to a record of type Params inside the owner's channel record. The
// declarations take the record's fields as members (or as a function of the record, for
// fields inside arrays), so that the same table also clamps any record of the kind.
template <class Params>
class BlockEditorOf : public BlockEditor
{
public:
    // The bound record, owned by the channel page; null until the page binds the editor.
    Params *params = nullptr;

    bool isBound() const override { return params != nullptr; }

    // Clamps the paired fields of a record (bound or not) to their controls' ranges, as a
    // load would; for records that a reply or a file filled.
    void clampToControls(Params &record) const
    {
        for (const auto &c : clamps)
            c(record);
    }

protected:
    using BlockEditor::BlockEditor;
    using RealField = std::function<double *(Params &)>;

    // The editor's command text of a record, addressed to no. With it set, the frame builds
    // the own command (the bound record to the bound channel) and the public one (any record
    // to its own channel); an editor with two commands overrides ownCommand instead.
    using Command = QString (*)(const Params &record, int no);
    void setCommand(Command text) { command = text; }
    QString ownCommand(int) const override
    {
        return params && command ? command(*params, channel) : QString();
    }
    void emitRecordCommand(const Params &record) { emitCommand(command(record, record.chan)); }

    using IntField = std::function<int *(Params &)>;

    void addPair(QDoubleSpinBox *box, QSlider *slider, SliderScale scale, RealField field,
                 int part = 0, PairHooks hooks = {});
    void addPair(QSpinBox *box, QSlider *slider, SliderScale scale, IntField field, int part = 0,
                 PairHooks hooks = {});
    void addPair(QDoubleSpinBox *box, QSlider *slider, SliderScale scale, double Params::*field,
                 int part = 0, PairHooks hooks = {})
    {
        addPair(box, slider, scale, RealField([field](Params &p) { return &(p.*field); }), part,
                hooks);
    }
    void addPair(QSpinBox *box, QSlider *slider, SliderScale scale, int Params::*field,
                 int part = 0, PairHooks hooks = {})
    {
        addPair(box, slider, scale, IntField([field](Params &p) { return &(p.*field); }), part,
                hooks);
    }
    void addChoice(QComboBox *box, IntField field, int part = 0,
                   std::function<int(int)> indexToCode = {}, std::function<int(int)> codeToIndex = {},
                   std::function<void()> stored = {})
    {
        EditorFrame::addChoice(box, bound(field), part, indexToCode, codeToIndex, stored);
    }

    // ACTIVE stores an "on" field (1 or 0) or an "off" field (not on); stored follows each
    // switch the record took (e.g. a plot's redraw), before the command goes out.
    void addActiveSwitch(QAbstractButton *button, int Params::*opt, int part = 0,
                         int threshold = kBlockGuardThreshold, std::function<void()> stored = {})
    {
        EditorFrame::addActiveSwitch(
            button,
            [this, opt](bool *on) {
                if (!params)
                    return false;
                *on = params->*opt != 0;
                return true;
            },
            [this, opt, stored](bool on) {
                if (!params)
                    return false;
                params->*opt = on ? 1 : 0;
                if (stored)
                    stored();
                return true;
            },
            part, threshold);
    }
    void addActiveSwitch(QAbstractButton *button, bool Params::*bypass, int part = 0,
                         int threshold = kBlockGuardThreshold, std::function<void()> stored = {})
    {
        EditorFrame::addActiveSwitch(
            button,
            [this, bypass](bool *on) {
                if (!params)
                    return false;
                *on = !(params->*bypass);
                return true;
            },
            [this, bypass, stored](bool on) {
                if (!params)
                    return false;
                params->*bypass = !on;
                if (stored)
                    stored();
                return true;
            },
            part, threshold);
    }

private:
    template <class T>
    std::function<T *()> bound(std::function<T *(Params &)> field)
    {
        return [this, field]() -> T * { return params ? field(*params) : nullptr; };
    }

    std::vector<std::function<void(Params &)>> clamps;
    Command command = nullptr;
};

// The range clamp of a load, for a value outside a record.
double clampToBox(const QDoubleSpinBox *box, double value);
int clampToBox(const QSpinBox *box, int value);

template <class Params>
void BlockEditorOf<Params>::addPair(QDoubleSpinBox *box, QSlider *slider, SliderScale scale,
                                    RealField field, int part, PairHooks hooks)
{
    EditorFrame::addPair(box, slider, scale, bound(field), part, hooks);
    clamps.push_back([box, field](Params &p) {
        double *v = field(p);
        *v = clampToBox(box, *v);
    });
}

template <class Params>
void BlockEditorOf<Params>::addPair(QSpinBox *box, QSlider *slider, SliderScale scale,
                                    IntField field, int part, PairHooks hooks)
{
    EditorFrame::addPair(box, slider, scale, bound(field), part, hooks);
    clamps.push_back([box, field](Params &p) {
        int *v = field(p);
        *v = clampToBox(box, *v);
    });
}
