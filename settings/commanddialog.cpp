/*
 * Lets the user compose one text command for the unit and shows the result for copying. Choosing a
 * type refills the command selector with that type's translated names. Choosing a command applies
 * its CommandParamSpec, which enables and fills the channel and band selectors and installs a
 * validator and default for the value field. Every later change recomposes the command line
 * through CmdCode::text. Two flags, applyEnabled and composeEnabled, keep the slots fired by these
 * refills from applying a spec or composing a command midway through a change. Specs are built
 * once from kSpecRows, and only their channel lists are rebuilt when the channel counts change.
 */
#include "settings/commanddialog.h"

#include "forms/commanddialogform.h"
#include "settings/cmdcodetable.h"
#include "settings/settingsdialogframe.h"
#include "widgets/inputrules.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>

namespace {

// These enums say where a selector draws its items. Inputs and Outputs follow inputCount and
// outputCount, and EqBands is always the eight PEQ bands. InputBands lists input channels and is
// used only by the matrix codes 49 and 50, whose band selector picks an input.
enum ChannelSource { NoChannel, Inputs, Outputs };
enum BandSource { NoBand, EqBands, InputBands };
enum ValueKind { NoValue, IntRange, EqType };

// bottom and top are read only for IntRange rows. defaultValue is the value field's starting text
// and lies inside the range; for example, code 14 allows -600..0 and starts at "-600".
struct SpecRow
{
    int code;
    ChannelSource channel;
    BandSource band;
    ValueKind value;
    int bottom;
    int top;
    const char *defaultValue;
};

// Parameters of codes 0..93, in code order.
const SpecRow kSpecRows[] = {
    {0, NoChannel, NoBand, IntRange, 1, 8, "1"},
    {1, NoChannel, NoBand, IntRange, 1, 8, "1"},
    {2, NoChannel, NoBand, IntRange, 1, 8, "1"},
    {3, Inputs, NoBand, NoValue, 0, 0, ""},
    {4, Inputs, NoBand, NoValue, 0, 0, ""},
    {5, Inputs, NoBand, IntRange, 0, 25, "0"},
    {6, Inputs, NoBand, IntRange, 0, 25, "0"},
    {7, Inputs, NoBand, IntRange, -100, 12, "0"},
    {8, Inputs, NoBand, NoValue, 0, 0, ""},
    {9, Inputs, NoBand, NoValue, 0, 0, ""},
    {10, Inputs, NoBand, NoValue, 0, 0, ""},
    {11, Inputs, NoBand, NoValue, 0, 0, ""},
    {12, Inputs, NoBand, NoValue, 0, 0, ""},
    {13, Inputs, NoBand, NoValue, 0, 0, ""},
    {14, Inputs, NoBand, IntRange, -600, 0, "-600"},
    {15, Inputs, NoBand, IntRange, 10, 200, "10"},
    {16, Inputs, NoBand, IntRange, 0, 200, "0"},
    {17, Inputs, NoBand, IntRange, 1, 500, "1"},
    {18, Inputs, NoBand, IntRange, 1, 10000, "1"},
    {19, Inputs, NoBand, NoValue, 0, 0, ""},
    {20, Inputs, EqBands, EqType, 0, 0, "5"},
    {21, Inputs, EqBands, IntRange, 20, 20000, "20"},
    {22, Inputs, EqBands, IntRange, 2, 5000, "2"},
    {23, Inputs, EqBands, IntRange, -240, 180, "0"},
    {24, Inputs, EqBands, NoValue, 0, 0, ""},
    {25, Inputs, NoBand, NoValue, 0, 0, ""},
    {26, Inputs, NoBand, IntRange, -600, 0, "-600"},
    {27, Inputs, NoBand, IntRange, 10, 200, "10"},
    {28, Inputs, NoBand, IntRange, 0, 200, "0"},
    {29, Inputs, NoBand, IntRange, -120, 180, "0"},
    {30, Inputs, NoBand, IntRange, 1, 500, "1"},
    {31, Inputs, NoBand, IntRange, 1, 10000, "1"},
    {32, Inputs, NoBand, NoValue, 0, 0, ""},
    {33, Inputs, NoBand, IntRange, -60, 0, "0"},
    {34, Inputs, NoBand, IntRange, -200, 0, "0"},
    {35, Inputs, NoBand, IntRange, 10, 200, "10"},
    {36, Inputs, NoBand, IntRange, 0, 120, "0"},
    {37, Inputs, NoBand, NoValue, 0, 0, ""},
    {38, Outputs, NoBand, NoValue, 0, 0, ""},
    {39, Outputs, NoBand, NoValue, 0, 0, ""},
    {40, Outputs, NoBand, IntRange, 0, 25, "0"},
    {41, Outputs, NoBand, IntRange, 0, 25, "0"},
    {42, Outputs, NoBand, IntRange, -100, 12, "0"},
    {43, Outputs, NoBand, IntRange, 0, 500, "0"},
    {44, Outputs, NoBand, NoValue, 0, 0, ""},
    {45, Outputs, NoBand, NoValue, 0, 0, ""},
    {46, Outputs, NoBand, NoValue, 0, 0, ""},
    {47, Outputs, NoBand, NoValue, 0, 0, ""},
    {48, Outputs, NoBand, NoValue, 0, 0, ""},
    {49, Outputs, InputBands, IntRange, -100, 12, "0"},
    {50, Outputs, InputBands, NoValue, 0, 0, ""},
    {51, Outputs, NoBand, NoValue, 0, 0, ""},
    {52, Inputs, NoBand, NoValue, 0, 0, ""},
    {53, Inputs, NoBand, NoValue, 0, 0, ""},
    {54, Inputs, NoBand, NoValue, 0, 0, ""},
    {55, Inputs, NoBand, NoValue, 0, 0, ""},
    {56, NoChannel, NoBand, NoValue, 0, 0, ""},
    {57, NoChannel, NoBand, NoValue, 0, 0, ""},
    {58, NoChannel, NoBand, IntRange, 6, 18, "6"},
    {59, NoChannel, NoBand, NoValue, 0, 0, ""},
    {60, Inputs, NoBand, NoValue, 0, 0, ""},
    {61, Inputs, NoBand, NoValue, 0, 0, ""},
    {62, Inputs, NoBand, NoValue, 0, 0, ""},
    {63, Inputs, NoBand, NoValue, 0, 0, ""},
    {64, NoChannel, NoBand, IntRange, 1, 3, "1"},
    {65, NoChannel, NoBand, NoValue, 0, 0, ""},
    {66, NoChannel, NoBand, IntRange, 6, 18, "6"},
    {67, NoChannel, NoBand, NoValue, 0, 0, ""},
    {68, NoChannel, NoBand, NoValue, 0, 0, ""},
    {69, NoChannel, NoBand, NoValue, 0, 0, ""},
    {70, Inputs, NoBand, NoValue, 0, 0, ""},
    {71, Inputs, NoBand, NoValue, 0, 0, ""},
    {72, NoChannel, NoBand, IntRange, 6, 18, "6"},
    {73, NoChannel, NoBand, NoValue, 0, 0, ""},
    {74, NoChannel, NoBand, NoValue, 0, 0, ""},
    {75, Outputs, EqBands, EqType, 0, 0, "5"},
    {76, Outputs, EqBands, IntRange, 20, 20000, "20"},
    {77, Outputs, EqBands, IntRange, 2, 5000, "2"},
    {78, Outputs, EqBands, IntRange, -240, 180, "0"},
    {79, Outputs, EqBands, NoValue, 0, 0, ""},
    {80, Outputs, NoBand, NoValue, 0, 0, ""},
    {81, Outputs, NoBand, IntRange, -600, 0, "0"},
    {82, Outputs, NoBand, IntRange, 1, 10000, "1"},
    {83, Outputs, NoBand, NoValue, 0, 0, ""},
    {84, Outputs, NoBand, IntRange, 0, 2, "0"},
    {85, Outputs, NoBand, IntRange, 0, 7, "0"},
    {86, Outputs, NoBand, IntRange, 20, 20000, "20"},
    {87, Outputs, NoBand, NoValue, 0, 0, ""},
    {88, Outputs, NoBand, IntRange, 0, 2, "0"},
    {89, Outputs, NoBand, IntRange, 0, 7, "0"},
    {90, Outputs, NoBand, IntRange, 20, 20000, "20"},
    {91, Outputs, NoBand, NoValue, 0, 0, ""},
    {92, NoChannel, NoBand, NoValue, 0, 0, ""},
    {93, NoChannel, NoBand, NoValue, 0, 0, ""},
};

// Returns the labels "1" to count; for example, numbers(3) gives "1", "2" and "3". A count of zero
// or less gives an empty list.
QStringList numbers(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QString::number(i));
    return list;
}

// CmdCode::codeOf takes a plain function pointer, so this free function stands in for the static
// tr. It translates in the same context the table's names were marked in.
QString translated(const char *text)
{
    return CommandDialog::tr(text);
}

// The two sheets differ only in text color. The error sheet shows the value in red while the
// validator does not accept it.
const char kValueNormalSheet[] = "QLineEdit{border:1px solid #040000;border-radius: 2px;"
                                 "background-color: #26282a;color: #ededed;font-size: 14px;}";
const char kValueErrorSheet[] = "QLineEdit{border:1px solid #040000;border-radius: 2px;"
                                "background-color: #26282a;color: #ff0000; font-size: 14px;}";

} // namespace

CommandDialog::CommandDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_CommandDialog)
    , lastMousePos(0, 0)
{
    // setupUi has to precede createContextMenu, because the menu's actions connect to
    // ui->commandLineEdit.
    SettingsDialogFrame::setFrameless(this);
    ui->setupUi(this);
    SettingsDialogFrame::setUp(this);
    // Both guards are raised before the first fill, so the command slot that the refill triggers
    // applies a spec and composes text.
    applyEnabled = true;
    composeEnabled = true;
    inputCount = 16;
    outputCount = 16;
    createContextMenu();
    // Runs before the first fill so the triggered command slot already finds the specs. The counts
    // of 16 are cut to 8 at the end of the constructor by limitToEightChannels.
    buildParamSpecs();
    fillCommandList(currentTypeIndex());
    refreshCurrentCommand();
    limitToEightChannels();
}

CommandDialog::~CommandDialog()
{
    // Going: a value typed and not committed is dropped, and no slot of this dialog runs
    // while QDialog and QWidget hide what is left of it.
    dropUncommittedEdits(this);
    delete ui;
}

// Builds one spec per row, keyed by code. No row exists for CMD_UNKNOWN, so
// paramSpecs.value(CMD_UNKNOWN) returns a default spec with every selector disabled and no
// validator. The validators are parented to the dialog and only borrowed by the specs. Later count
// changes go through rebuildChannelLists, which keeps these validators.
void CommandDialog::buildParamSpecs()
{
    CommandParamSpec spec;
    for (const SpecRow &row : kSpecRows) {
        spec.hasChannel = row.channel != NoChannel;
        spec.hasBand = row.band != NoBand;
        spec.hasValue = row.value != NoValue;
        // The same spec object is reused for every row, so its lists are cleared each time to keep
        // one row's items from carrying into the next.
        spec.channels.clear();
        if (row.channel != NoChannel)
            spec.channels = numbers(row.channel == Inputs ? inputCount : outputCount);
        spec.bands.clear();
        if (row.band == EqBands)
            spec.bands = numbers(8);
        else if (row.band == InputBands)
            spec.bands = numbers(inputCount);
        if (row.value == IntRange) {
            spec.validator = new QIntValidator(row.bottom, row.top, this);
            spec.defaultValue = QLatin1String(row.defaultValue);
        } else if (row.value == EqType) {
            // Accepts exactly one character from 1, 2, 5, 6 and 7. The default is "5".
            spec.validator =
                new QRegExpValidator(QRegExp(QStringLiteral("^[12567]$"), Qt::CaseSensitive), this);
            spec.defaultValue = QLatin1String(row.defaultValue);
        } else {
            spec.validator = nullptr;
            spec.defaultValue.clear();
        }
        paramSpecs.insert(row.code, spec);
    }
}

// Only the lists that depend on the counts are replaced; EqBands stays at eight, and validators
// and defaults are untouched. operator[] always finds an entry here, because buildParamSpecs
// inserted every row's code.
void CommandDialog::rebuildChannelLists()
{
    for (const SpecRow &row : kSpecRows) {
        if (row.channel == NoChannel)
            continue;
        CommandParamSpec &spec = paramSpecs[row.code];
        spec.channels = numbers(row.channel == Inputs ? inputCount : outputCount);
        if (row.band == InputBands)
            spec.bands = numbers(inputCount);
    }
}

// Order matters here. The counts change first, then the lists, and only then does the refill's
// command slot apply a spec, so it already offers 8 channels.
void CommandDialog::limitToEightChannels()
{
    inputCount = 8;
    outputCount = 8;
    rebuildChannelLists();
    fillCommandList(currentTypeIndex());
    refreshCurrentCommand();
}

void CommandDialog::refreshCurrentCommand()
{
    const int code = currentCommandCode();
    // When applyEnabled is down, the widgets keep their content and only the text is recomposed.
    if (applyEnabled)
        applyParamSpec(paramSpecs.value(code));
    showCommandText(code);
}

// The validator is installed before the default text is set, so the textChanged slot judges the
// default against the new command's rule. The clears emit index and text signals. The two
// combo-box slots that call this lower composeEnabled around it, so no command is composed from
// half-built widgets.
void CommandDialog::applyParamSpec(const CommandParamSpec &spec)
{
    ui->bandCmbBox->clear();
    ui->chanCmbBox->clear();
    ui->paraLineEdit->clear();
    ui->chanCmbBox->setEnabled(spec.hasChannel);
    if (spec.hasChannel)
        ui->chanCmbBox->addItems(spec.channels);
    ui->bandCmbBox->setEnabled(spec.hasBand);
    if (spec.hasBand)
        ui->bandCmbBox->addItems(spec.bands);
    ui->paraLineEdit->setEnabled(spec.hasValue);
    ui->paraLineEdit->setValidator(spec.validator);
    ui->paraLineEdit->setText(spec.defaultValue);
}

void CommandDialog::createContextMenu()
{
    // The menu and its actions are parented to the dialog. Their enabled state is set each time
    // the menu is requested.
    contextMenu = new QMenu(this);
    copyAction = new QAction(tr("Copy"), this);
    selectAllAction = new QAction(tr("Select All"), this);
    contextMenu->addAction(copyAction);
    contextMenu->addAction(selectAllAction);
    connect(copyAction, &QAction::triggered, ui->commandLineEdit, &QLineEdit::copy);
    connect(selectAllAction, &QAction::triggered, ui->commandLineEdit, &QLineEdit::selectAll);
}

// The type is found by comparing the shown text with each translated type name, not by the
// combo-box index. When nothing matches, for example while the selector is empty, the result is
// CMD_TYPE_NONE, which codeOf turns into CMD_UNKNOWN.
int CommandDialog::currentTypeIndex() const
{
    const QString text = ui->typeCmbBox->currentText();
    for (int type = 0; type < CMD_TYPE_COUNT; ++type)
        if (text == tr(CmdCode::typeName(type)))
            return type;
    return CMD_TYPE_NONE;
}

int CommandDialog::currentCommandCode() const
{
    // For example, type "Compressor" with command "Bypass" shown gives 32.
    return CmdCode::codeOf(currentTypeIndex(), ui->cmdCmbBox->currentText(), &translated);
}

QString CommandDialog::commandText(int code) const
{
    // All three texts are passed. CmdCode::text keeps only those the code fills, so a disabled,
    // empty selector never reaches the command.
    return CmdCode::text(code, ui->chanCmbBox->currentText(), ui->bandCmbBox->currentText(),
                         ui->paraLineEdit->text());
}

void CommandDialog::showCommandText(int code)
{
    if (composeEnabled)
        ui->commandLineEdit->setText(commandText(code));
}

// Clearing the selector and adding the first item moves the current index from -1 to 0, which
// emits currentIndexChanged and runs the command slot. A refill therefore always selects the
// type's first command. A type outside 0..16 leaves the selector empty.
void CommandDialog::fillCommandList(int type)
{
    ui->cmdCmbBox->clear();
    for (const char *name : CmdCode::names(type))
        ui->cmdCmbBox->addItem(tr(name));
}

void CommandDialog::setParameterLabels(int type)
{
    // Matrix commands reuse the band selector for the input channel, since InputBands fills it
    // with input numbers.
    const bool matrix = type == CMD_TYPE_MATRIX;
    ui->channelLabel->setText(matrix ? tr("Output Channel") : tr("Channel"));
    ui->bandLabel->setText(matrix ? tr("Input Channel") : tr("Band"));
}

void CommandDialog::retranslateMenu()
{
    setParameterLabels(currentTypeIndex());
    // The refill selects the type's first command again, and its slot resets the parameters to
    // that command's defaults.
    fillCommandList(currentTypeIndex());
    copyAction->setText(tr("Copy"));
    selectAllAction->setText(tr("Select All"));
}

void CommandDialog::on_closePushButton_clicked()
{
    close();
}

void CommandDialog::on_typeCmbBox_currentIndexChanged(int index)
{
    setParameterLabels(index);
    // With applyEnabled down, the command slot fired by the refill neither applies a spec nor
    // leaves one half-applied. The spec is applied once below, after the list is complete.
    applyEnabled = false;
    composeEnabled = false;
    fillCommandList(index);
    applyEnabled = true;
    // The refill's command slot has set it again; the spec's widget changes compose nothing.
    composeEnabled = false;
    // The spec comes from the first command, which the refill has just selected.
    applyParamSpec(paramSpecs.value(currentCommandCode()));
    composeEnabled = true;
    showCommandText(currentCommandCode());
}

void CommandDialog::on_cmdCmbBox_currentIndexChanged(int)
{
    // The guard is kept down while the spec refills the selectors and sets the default value, so
    // those signals do not each compose text. One composition follows, from the finished widgets.
    composeEnabled = false;
    if (applyEnabled)
        applyParamSpec(paramSpecs.value(currentCommandCode()));
    composeEnabled = true;
    showCommandText(currentCommandCode());
}

void CommandDialog::on_chanCmbBox_currentIndexChanged(int)
{
    // Also fires while applyParamSpec refills the selector; composeEnabled decides whether that
    // composes text.
    showCommandText(currentCommandCode());
}

void CommandDialog::on_bandCmbBox_currentIndexChanged(int)
{
    showCommandText(currentCommandCode());
}

// QLineEdit itself rejects Invalid keystrokes, so this slot sees text that is either Acceptable or
// Intermediate, such as a lone "-" in the range -100..12. While the text is Intermediate the field
// turns red and the command line keeps its last composition.
void CommandDialog::on_paraLineEdit_textChanged(const QString &text)
{
    const QValidator *validator = ui->paraLineEdit->validator();
    QString copy = text;
    int pos = 0;
    // Without a validator the field is disabled and empty; nothing there can be wrong.
    const bool acceptable = !validator || validator->validate(copy, pos) == QValidator::Acceptable;
    if (acceptable) {
        showCommandText(currentCommandCode());
        ui->paraLineEdit->setStyleSheet(QLatin1String(kValueNormalSheet));
    } else {
        ui->paraLineEdit->setStyleSheet(QLatin1String(kValueErrorSheet));
    }
}

void CommandDialog::on_commandLineEdit_customContextMenuRequested(const QPoint &)
{
    const QString selected = ui->commandLineEdit->selectedText();
    // With an empty command line, the selection "" equals the text "", so both Copy and Select All
    // are disabled.
    copyAction->setEnabled(!selected.isEmpty());
    selectAllAction->setEnabled(selected != ui->commandLineEdit->text());
    contextMenu->exec(QCursor::pos());
}

void CommandDialog::on_closeBtn_clicked()
{
    close();
}

void CommandDialog::mousePressEvent(QMouseEvent *event)
{
    // Press and move share lastMousePos; the position recorded here is what mouseMoveEvent reads.
    SettingsDialogFrame::press(lastMousePos, event);
}

void CommandDialog::mouseMoveEvent(QMouseEvent *event)
{
    SettingsDialogFrame::move(this, lastMousePos, event, SettingsDialogFrame::kJumpLimit);
}

// The body is empty, so this override draws nothing and does not call QDialog::paintEvent.
void CommandDialog::paintEvent(QPaintEvent *)
{
}

void CommandDialog::showEvent(QShowEvent *)
{
    SettingsDialogFrame::clearHover(ui->closePushButton);
}

void CommandDialog::changeEvent(QEvent *event)
{
    // The base class handles the event first. On a language change, the form's texts are
    // retranslated before retranslateMenu refills the command list from the translated type.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateMenu();
    }
}
