/*
 * Drives the routing matrix page: a model of sixteen destinations, 100 to 115, each holding a
 * crosspoint for every source in kSources, mirrored into a grid of toggle buttons, a level column
 * of sliders and spin boxes for the selected submix, and submix buttons. Operator clicks change
 * the model and send an HMmx command listing every switched-on crosspoint of that destination.
 * Unit replies and configuration files rebuild a destination's model first and then its widgets.
 * The four bus sources exclude one another per destination. sendEnabled, boxMovingSlider and
 * showingModelLevels keep the level column from sending, or storing values again, while it is
 * being filled from the model.
 */
#include "matrix/matrixwidget.h"

#include "forms/matrixwidgetform.h"
#include "widgets/channelnames.h"
#include "widgets/configchildren.h"
#include "widgets/numbertext.h"
#include "widgets/cpuload.h"
#include "widgets/levelmapping.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

// Submix slot k stands for destination 99 + k.
constexpr int kFirstDestination = 100;
constexpr int kLastDestination = 115;
// Switching a crosspoint on is refused at or above this load (per cent).
constexpr int kCrosspointCpuThreshold = 90;

// The sixteen inputs, then the four buses: every destination gets a crosspoint for each of these,
// and a source outside this list has no crosspoint, so every reader below skips it.
const int kSources[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                        CHAN_AM_OUT, CHAN_AFC_OUT, CHAN_AEC_OUT, CHAN_ANS_OUT};
// The buses whose grid buttons updateSpecialSourceButtons enables and disables.
const int kBuses[] = {CHAN_AM_OUT, CHAN_AFC_OUT, CHAN_AEC_OUT, CHAN_ANS_OUT};

bool isBus(int source)
{
    return source >= CHAN_AM_OUT && source <= CHAN_ANS_OUT;
}

// One decimal, the text on the crosspoint buttons: -12.34 shows as "-12.3".
QString levelText(double dB)
{
    return QString::asprintf("%.1lf", dB);
}

// Real values as the unit and the file take them: %g, C locale.
QString realText(double value)
{
    // Six significant digits: 0.1234567 gives "0.123457", 1e-7 gives "1e-07".
    return QString::number(value, 'g', 6);
}

} // namespace

MatrixWidget::MatrixWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MatrixWidget)
{
    ui->setupUi(this);
    // Level edits made before any submix is checked go to destination 100.
    currentOutput = kFirstDestination;
    sendEnabled = true;

    // The lookup maps are filled from the form's arrays: sliders and level boxes by the source
    // their column shows, crosspoint buttons by destination and then source.
    for (int c = 0; c < Ui_MatrixWidget::ColumnCount; ++c) {
        const int source = Ui_MatrixWidget::columnSource(c);
        levelSliders.insert(source, ui->slider[c]);
        levelSpinBoxes.insert(source, ui->spinBox[c]);
    }
    for (int r = 0; r < Ui_MatrixWidget::RowCount; ++r)
        for (int c = 0; c < Ui_MatrixWidget::ColumnCount; ++c)
            crosspointButtons[kFirstDestination + r].insert(Ui_MatrixWidget::columnSource(c),
                                                            ui->crosspoint[c][r]);
    // The model must exist before refreshOutputButtons reads it below.
    initMatrixModel();
    for (int c = 0; c < 16; ++c) {
        nameEdits.insert(c, ui->nameEdit[c]);
        showNameStart(ui->nameEdit[c]);
    }
    for (int r = 0; r < Ui_MatrixWidget::RowCount; ++r)
        submixButtons.insert(kFirstDestination + r, ui->submix[r]);

    // The level column shows only while a submix is checked (see submixClicked).
    ui->levelFrame->hide();
    for (int d = kFirstDestination; d <= kLastDestination; ++d)
        refreshOutputButtons(d);
    layoutMatrix();
}

MatrixWidget::~MatrixWidget()
{
    delete ui;
}

// ---- model and command ----

void MatrixWidget::initMatrixModel()
{
    for (int d = kFirstDestination; d <= kLastDestination; ++d)
        resetOutput(d);
}

// operator[] creates the output and its crosspoints when missing, so this also builds the model:
// level 0, unmuted, every source switched off at 0.
void MatrixWidget::resetOutput(int destination)
{
    MatrixOutput &output = outputs[destination];
    output.no = destination;
    output.level = 0.0;
    output.mute = false;
    for (int source : kSources) {
        MatrixCrosspoint &point = output.crosspoints[source];
        point.no = source;
        point.level = 0.0;
        point.on = false;
    }
}

// find rather than operator[]: an unknown destination or source changes nothing and creates no
// entry.
void MatrixWidget::setCrosspointOn(int destination, int source, bool on)
{
    auto output = outputs.find(destination);
    if (output == outputs.end())
        return;
    auto point = output->crosspoints.find(source);
    if (point != output->crosspoints.end())
        point->on = on;
}

// Lists only switched-on crosspoints, in ascending source order of the crosspoint map, so
// switching off the last one still sends a command with no inputs for that destination.
QString MatrixWidget::buildMatrixCommand(int destination) const
{
    QString command = QStringLiteral("<HMmx no=\"%1\">").arg(destination);
    const auto output = outputs.constFind(destination);
    if (output != outputs.constEnd()) {
        for (const MatrixCrosspoint &point : output->crosspoints) {
            if (point.on)
                command += QStringLiteral("<In no=\"%1\">%2</Input>")
                               .arg(point.no)
                               .arg(realText(point.level));
        }
    }
    return command + QStringLiteral("</HMmx>\n");
}

// Every outgoing command passes here; while sendEnabled is false it is dropped, not queued.
void MatrixWidget::sendCommand(const QString &command)
{
    if (sendEnabled)
        emit sendCmdSignal(command.toLocal8Bit());
}

// Replaces the destination's crosspoints with exactly those the reply lists: all are switched off
// first, then each In naming a known source is switched on with its level.
void MatrixWidget::applyMatrixReply(const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HMmx") || !element.hasAttribute(QStringLiteral("no")))
        return;
    const int destination = ConfigChildren::keyOf(element);
    auto output = outputs.find(destination);
    if (output == outputs.end())
        return; // e.g. 196, the echo canceller's reference bus
    // A level that is no finite number leaves the crosspoint at the level it had.
    const QMap<int, MatrixCrosspoint> before = output->crosspoints;
    for (int source : kSources) {
        MatrixCrosspoint &point = output->crosspoints[source];
        point.no = source;
        point.level = 0.0;
        point.on = false;
    }
    // The last bus in the reply is the one whose button stays enabled; with no bus listed, all
    // four bus buttons are enabled.
    int lastBus = -1;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("In") || !child.hasAttribute(QStringLiteral("no")))
            continue;
        const int source = ConfigChildren::keyOf(child);
        auto point = output->crosspoints.find(source);
        if (point == output->crosspoints.end())
            continue;
        point->level = readLevel(child.text(), before.value(source).level);
        point->on = true;
        if (isBus(source))
            lastBus = source;
    }
    if (lastBus >= 0)
        updateSpecialSourceButtons(destination, lastBus, true);
    else
        updateSpecialSourceButtons(destination, CHAN_AM_OUT, false);
    // Filling the widgets from the model sends nothing back: setChecked does not emit clicked, and
    // the level boxes' handler returns early while showingModelLevels is set.
    refreshLevelColumn(destination);
    refreshOutputButtons(destination);
}

// With on, every bus button but the one for source is disabled and unchecked; with off, all four
// are enabled and source has no effect, which is why callers pass CHAN_AM_OUT then.
void MatrixWidget::updateSpecialSourceButtons(int destination, int source, bool on)
{
    const auto row = crosspointButtons.constFind(destination);
    if (row == crosspointButtons.constEnd())
        return;
    for (int bus : kBuses) {
        QToolButton *button = row->value(bus, nullptr);
        if (!button)
            continue;
        if (on && bus != source) {
            button->setEnabled(false);
            button->setChecked(false);
        } else {
            button->setEnabled(true);
        }
    }
}

// When the threshold is reached, turns the button back to the state before the click, so the grid
// matches the unchanged model, shows the notice and returns true; callers then stop.
bool MatrixWidget::refuseIfCpuOverloaded(QToolButton *button, bool checked)
{
    if (!isCpuOverloaded(kCrosspointCpuThreshold))
        return false;
    if (button)
        button->setChecked(!checked);
    showCpuOverloadMessage();
    return true;
}

void MatrixWidget::showCpuOverloadMessage()
{
    UpdateSuccessfulDialog::showNotice(
        messageBox, this,
        tr("The CPU usage is so high \nthat you can't enable any more DSP modules!"));
}

// ---- crosspoint grid ----

void MatrixWidget::crosspointClicked(int destination, int source, bool checked)
{
    // Only switching on is checked against the load; switching off always goes through.
    QToolButton *button = crosspointButtons.value(destination).value(source, nullptr);
    if (checked && refuseIfCpuOverloaded(button, true))
        return;
    setCrosspointOn(destination, source, checked);
    // A bus switched on disables the other three buses of this destination; switched off, all four
    // are enabled again.
    if (isBus(source))
        updateSpecialSourceButtons(destination, source, checked);
    // The whole destination is sent, not just this crosspoint.
    sendCommand(buildMatrixCommand(destination));
}

// ---- level column and submix selection ----

void MatrixWidget::sliderMoved(int source, int value)
{
    // The level box moved this slider to the nearest step of its own value: the box keeps
    // that value, so that one edit sends once and the model holds what the box shows.
    if (boxMovingSlider)
        return;
    setCrosspointLevel(source, faderPositionToDb(value));
}

// Applies a slider level to the current output. The command goes out by way of the box: its value
// change reaches spinBoxChanged, which stores the box's value and sends when the crosspoint is on.
void MatrixWidget::setCrosspointLevel(int source, double dB)
{
    QDoubleSpinBox *box = levelSpinBoxes.value(source, nullptr);
    if (!box)
        return;
    auto output = outputs.find(currentOutput);
    if (output == outputs.end())
        return;
    auto point = output->crosspoints.find(source);
    if (point == output->crosspoints.end())
        return;
    if (std::fabs(point->level - dB) <= kLevelDeadBandDb)
        return;
    point->level = dB;
    box->setValue(dB);
    if (QToolButton *button = crosspointButtons.value(currentOutput).value(source, nullptr))
        button->setText(levelText(dB));
}

void MatrixWidget::setSliderPosition(int source, int position)
{
    QSlider *slider = levelSliders.value(source, nullptr);
    if (slider && slider->value() != position)
        slider->setValue(position);
}

// The slider follows the box with boxMovingSlider set, so sliderMoved does not turn that rounded
// step back into a level over the box's exact value; the rollback clears the flag when the block
// ends.
void MatrixWidget::spinBoxChanged(int source, double dB)
{
    {
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        setSliderPosition(source, dbToFaderPosition(dB));
    }
    // Showing the model's level: the model keeps it, also where the box rounds or clips it.
    if (showingModelLevels)
        return;
    auto output = outputs.find(currentOutput);
    if (output == outputs.end())
        return;
    auto point = output->crosspoints.find(source);
    if (point == output->crosspoints.end())
        return;
    // Stored even while the crosspoint is off, so the level goes out once it is switched on.
    point->level = dB;
    if (QToolButton *button = crosspointButtons.value(currentOutput).value(source, nullptr))
        button->setText(levelText(dB));
    if (point->on)
        sendCommand(buildMatrixCommand(currentOutput));
}

// currentOutput is set before refreshLevelColumn, which writes the level boxes only for the
// current output. Unchecking only hides the column and leaves currentOutput as it was.
void MatrixWidget::submixClicked(int destination, bool checked)
{
    if (checked) {
        currentOutput = destination;
        selectOutputButton(destination);
        refreshLevelColumn(destination);
        placeLevelColumn(destination);
    }
    ui->levelFrame->setVisible(checked);
}

void MatrixWidget::selectOutputButton(int destination)
{
    for (auto it = submixButtons.constBegin(); it != submixButtons.constEnd(); ++it)
        if (it.key() != destination)
            it.value()->setChecked(false);
}

void MatrixWidget::placeLevelColumn(int destination)
{
    // Rows are 21 pixels apart from y = 40; the lower submixes open the band above their row.
    if (destination <= 108) {
        // Destination 103: y = 40 + 21 × 4 = 124, sliders above the boxes; destination 112: y = 40
        // + 21 × 3 = 103, boxes above the sliders.
        ui->levelFrame->move(0, 40 + 21 * (destination - 99));
        ui->sliderFrame->move(80, 0);
        ui->spinBoxFrame->move(80, 165);
    } else {
        ui->levelFrame->move(0, 40 + 21 * (destination - 109));
        ui->sliderFrame->move(80, 24);
        ui->spinBoxFrame->move(80, 0);
    }
}

// Sets each grid button of the destination to the model's state and level text, and for the
// current output also the level boxes. sendEnabled off and showingModelLevels on keep the boxes'
// handler from storing the box's rounded or clipped value or sending anything.
void MatrixWidget::refreshLevelColumn(int destination)
{
    const auto row = crosspointButtons.constFind(destination);
    if (row == crosspointButtons.constEnd() || !outputs.contains(destination))
        return;
    sendEnabled = false;
    QScopedValueRollback<bool> showing(showingModelLevels, true);
    for (int source : kSources) {
        // value() gives a default crosspoint for a missing source and inserts nothing.
        const MatrixCrosspoint point = outputs[destination].crosspoints.value(source);
        if (QToolButton *button = row->value(source, nullptr)) {
            button->setChecked(point.on);
            button->setText(levelText(point.level));
        }
        if (destination == currentOutput)
            if (QDoubleSpinBox *box = levelSpinBoxes.value(source, nullptr))
                box->setValue(point.level);
    }
    sendEnabled = true;
}

// Only the button texts change here, not their check state.
void MatrixWidget::refreshOutputButtons(int destination)
{
    const auto row = crosspointButtons.constFind(destination);
    const auto output = outputs.constFind(destination);
    if (row == crosspointButtons.constEnd() || output == outputs.constEnd())
        return;
    for (const MatrixCrosspoint &point : output->crosspoints)
        if (QToolButton *button = row->value(point.no, nullptr))
            button->setText(levelText(point.level));
}

// Each destination is reset and sent with no inputs, so the unit's crosspoints are switched off as
// well.
void MatrixWidget::on_clearBtn_clicked()
{
    for (int d = kFirstDestination; d <= kLastDestination; ++d) {
        resetOutput(d);
        refreshOutputButtons(d);
        refreshLevelColumn(d);
        updateSpecialSourceButtons(d, CHAN_AM_OUT, false);
        sendCommand(buildMatrixCommand(d));
    }
}

// ---- configuration element ----

void MatrixWidget::writeMatrixConfig(QDomDocument &doc, QDomElement &matrix)
{
    // Every destination is written, even one with nothing switched on; only switched-on
    // crosspoints become In children, with their level as text.
    for (const MatrixOutput &output : qAsConst(outputs)) {
        QDomElement channel = doc.createElement(QStringLiteral("channel"));
        channel.setAttribute(QStringLiteral("no"), output.no);
        channel.setAttribute(QStringLiteral("mute"), output.mute ? QStringLiteral("1")
                                                                  : QStringLiteral("0"));
        channel.setAttribute(QStringLiteral("level"), realText(output.level));
        for (const MatrixCrosspoint &point : output.crosspoints) {
            if (!point.on)
                continue;
            QDomElement in = doc.createElement(QStringLiteral("In"));
            in.setAttribute(QStringLiteral("no"), point.no);
            in.appendChild(doc.createTextNode(realText(point.level)));
            channel.appendChild(in);
        }
        matrix.appendChild(channel);
    }
}

void MatrixWidget::readMatrixConfig(const QDomElement &matrix)
{
    if (matrix.tagName() != QLatin1String("matrix"))
        return;
    // Every "channel" in file order: each resets its destination and sets what it lists; the
    // bus exclusion follows once per destination, from its last one.
    QHash<int, int> lastBus;
    ConfigChildren::InOrder walk;
    walk.addChildren(matrix, QStringLiteral("channel"), ConfigChildren::keyOf,
                     [this](int no) { return outputs.contains(no); });
    walk.run(
        [this, &lastBus](int destination, const QDomElement &channel) {
            // A level that is no finite number leaves its value as it was.
            const MatrixOutput before = outputs.value(destination);
            resetOutput(destination);
            MatrixOutput &output = outputs[destination];
            // The reset clears mute; the earlier value is put back first, so readSwitch starts
            // from it.
            output.mute = before.mute;
            readSwitch(channel.attribute(QStringLiteral("mute")), &output.mute);
            output.level = readLevel(channel.attribute(QStringLiteral("level")), before.level);
            int bus = -1;
            for (QDomElement in = channel.firstChildElement(QStringLiteral("In")); !in.isNull();
                 in = in.nextSiblingElement(QStringLiteral("In"))) {
                // An "In" without "no" is source 0, input 1: stored files may carry it so.
                auto point = output.crosspoints.find(ConfigChildren::keyOf(in));
                if (point == output.crosspoints.end())
                    continue;
                point->on = true;
                point->level = readLevel(in.text(), before.crosspoints.value(point.key()).level);
                if (isBus(point.key()))
                    bus = point.key();
            }
            // A later channel for the same destination overwrites this, just as it resets the
            // crosspoints.
            lastBus[destination] = bus;
        },
        [this, &lastBus](int destination) {
            const int bus = lastBus.value(destination, -1);
            if (bus >= 0)
                updateSpecialSourceButtons(destination, bus, true);
            else
                updateSpecialSourceButtons(destination, CHAN_AM_OUT, false);
        });
    // All sixteen destinations are sent, including those the file did not list, which keep their
    // earlier model.
    sendAllOutputs();
}

void MatrixWidget::sendAllOutputs()
{
    for (int d = kFirstDestination; d <= kLastDestination; ++d) {
        refreshLevelColumn(d);
        // refreshLevelColumn turns sendEnabled back on when it returns, so this command is not
        // dropped.
        sendCommand(buildMatrixCommand(d));
    }
}

// ---- page shell ----

void MatrixWidget::setInputName(int channel, const QString &name)
{
    // Only the sixteen inputs have name fields; any other channel is ignored.
    if (QLineEdit *edit = nameEdits.value(channel, nullptr))
        setChannelNameText(edit, name);
}

void MatrixWidget::setOutputName(int channel, const QString &name)
{
    if (QToolButton *button = submixButtons.value(channel, nullptr))
        button->setText(name);
}

void MatrixWidget::layoutMatrix()
{
    // Eight inputs, the four buses in the places of inputs 9..12, eight submixes.
    for (int c = 8; c < 16; ++c) {
        ui->columnFrame[c]->hide();
        ui->nameEdit[c]->hide();
        ui->faderFrame[c]->hide();
        ui->spinBox[c]->hide();
    }
    // Form columns 16 to 19 take the places of columns 8 to 11, hidden above with the rest of 8 to
    // 15.
    for (int bus = 0; bus < 4; ++bus) {
        const int from = 16 + bus;
        const int to = 8 + bus;
        ui->columnFrame[from]->move(ui->columnFrame[to]->pos());
        ui->nameEdit[from]->move(ui->nameEdit[to]->pos());
        ui->faderFrame[from]->move(ui->faderFrame[to]->pos());
        ui->spinBox[from]->move(ui->spinBox[to]->pos());
    }
    for (int c = 0; c < Ui_MatrixWidget::ColumnCount; ++c) {
        if (c >= 8 && c < 16)
            continue;
        for (int r = 8; r < Ui_MatrixWidget::RowCount; ++r)
            ui->crosspoint[c][r]->hide();
    }
    for (int r = 8; r < Ui_MatrixWidget::RowCount; ++r)
        ui->submix[r]->hide();
    // resizeEvent centres the frame by this width.
    ui->centerFrame->resize(750, ui->centerFrame->height());
}

void MatrixWidget::resizeEvent(QResizeEvent *event)
{
    // Width 1000 with the frame at 750: free = 250, x = 120; width 760: free = 10, x = 5.
    const int free = event->size().width() - ui->centerFrame->width();
    ui->centerFrame->move(free > 20 ? free / 2 - 5 : 5, ui->centerFrame->y());
    QWidget::resizeEvent(event);
}

void MatrixWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// ---- slots connected by name ----

#define KELVANE_MATRIX_SUBMIX_BODY(a, b, k) \
    void MatrixWidget::on_submix##k##TBtn_clicked(bool checked) { submixClicked(99 + k, checked); }
// Each slot forwards to the shared handler with the source its column stands for.
#define KELVANE_MATRIX_SLIDER_BODY(name, src, unused) \
    void MatrixWidget::on_##name##Slider_valueChanged(int value) { sliderMoved(src, value); }
#define KELVANE_MATRIX_SPIN_BODY(name, src, unused) \
    void MatrixWidget::on_##name##DoubleSpinBox_valueChanged(double arg1) \
    { \
        spinBoxChanged(src, arg1); \
    }
#define KELVANE_MATRIX_CROSSPOINT_BODY(name, src, k) \
    void MatrixWidget::on_##name##Sub##k##TBtn_clicked(bool checked) \
    { \
        crosspointClicked(99 + k, src, checked); \
    }
// Expands the row list once per source, giving one crosspoint slot for each submix and source,
// with destination 99 + k.
#define KELVANE_MATRIX_CROSSPOINT_ROW_BODY(name, src, unused) \
    KELVANE_MATRIX_ROWS(KELVANE_MATRIX_CROSSPOINT_BODY, name, src)
// The name fields are read-only; their slots exist for the connection by name.
#define KELVANE_MATRIX_NAME_BODY(n) \
    void MatrixWidget::on_chan##n##LineEdit_textEdited(QString arg1) \
    { \
        emit nameChangeSignal(n - 1, arg1); \
    }

// The name slots count inputs from 1 while nameChangeSignal counts them from 0.
KELVANE_MATRIX_ROWS(KELVANE_MATRIX_SUBMIX_BODY, 0, 0)
KELVANE_MATRIX_SOURCES(KELVANE_MATRIX_SLIDER_BODY)
KELVANE_MATRIX_SOURCES(KELVANE_MATRIX_SPIN_BODY)
KELVANE_MATRIX_SOURCES(KELVANE_MATRIX_CROSSPOINT_ROW_BODY)
KELVANE_MATRIX_INPUTS(KELVANE_MATRIX_NAME_BODY)
