/*
 * Edits the configuration of the unit's eight GPIO pins, with a QVector of GpioPin records as the
 * model behind the pages. Picking a pin calls showPin, which chooses the output or input stack
 * page and the type combo index, then lets showPinType copy the stored option, channel, scene and
 * level into the controls that pageControls names for that type. SET reads those same controls
 * back into the pin, builds its HGpio command with gpioPinCommand and emits it together with the
 * lamp state. Replies and configuration files enter through storeGpioElement, which bounds what it
 * stores to the ranges the controls offer. currentPin ties the slots together: each one reads or
 * writes pins[currentPin].
 */
#include "settings/gpiodialog.h"

#include "forms/gpiodialogform.h"
#include "settings/settingsdialogframe.h"
#include "widgets/configchildren.h"
#include "widgets/numbertext.h"
#include "widgets/inputrules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>

#include <climits>

namespace {

// Scene types store an index bounded to 0..kScenes-1 by storeGpioElement.
constexpr int kScenes = 8;
// The ranges of the level boxes: the display's limit level, the setting's step.
constexpr int kDisplayLevelMin = -64;
constexpr int kDisplayLevelMax = 36;
// A setting level is stored as a signed step in -6..6; the spin box shows its magnitude and the
// Inc/Dec buttons carry the sign.
constexpr int kSettingStepMax = 6;

// A channel the element names in "chnl", when present and readable.
void readChannel(const QDomElement &e, int *chnl)
{
    // Without the attribute, *chnl keeps its value, so a level or mute pin keeps the channel it
    // already had.
    const QString name = QStringLiteral("chnl");
    if (e.hasAttribute(name))
        readWhole(e.attribute(name), chnl);
}

// True for the eight GpioType values 0..7; storeGpioElement, SET and writeGpioConfig use it to
// skip a type that no selector page offers.
bool knownType(int type)
{
    return type >= GPIO_SCENE_DISPLAY && type <= GPIO_SYS_MUTE_SETTING;
}

// The scene index of a scene number, and the size of a level step, without overflow for
// any number a reply or a file may carry.
int sceneIndex(int sceneNumber)
{
    // Scene number 1 gives index 0 and 8 gives 7; INT_MIN is passed through because subtracting 1
    // would overflow, and the later qBound turns it into 0.
    return sceneNumber == INT_MIN ? INT_MIN : sceneNumber - 1;
}

int magnitude(int value)
{
    // qAbs(INT_MIN) overflows, so INT_MIN maps to INT_MAX; -3 gives 3.
    return value == INT_MIN ? INT_MAX : qAbs(value);
}

// The controls of one parameter page.
struct PageControls
{
    // Pairs a radio button with the GpioOption value it stands for: showPinType checks the button
    // whose value matches the pin's option, and SET reads the value of the checked one back.
    struct Option
    {
        QRadioButton *button;
        int option;
    };
    QVector<Option> options;
    // Channel choice of the level and channel-mute pages.
    QRadioButton *outRadio = nullptr;
    QComboBox *outCombo = nullptr;
    QRadioButton *inRadio = nullptr;
    QComboBox *inCombo = nullptr;
    // Scene pages.
    QComboBox *scene = nullptr;
};

// Maps a GpioType to the widgets of its page. Display types offer two output polarities; setting
// types offer two edges, or four edge/mute pairings for the mute types. System-mute types have no
// channel or scene, and an unknown type yields no options and null pointers, so callers test the
// pointers before use.
PageControls pageControls(const Ui_GpioDialog *ui, int type)
{
    PageControls c;
    switch (type) {
    case GPIO_SCENE_DISPLAY:
        c.options = {{ui->displaySenceRadioButton1, GPIO_OUT_LOW_ELSE_HIGH},
                     {ui->displaySenceRadioButton2, GPIO_OUT_HIGH_ELSE_LOW}};
        c.scene = ui->displaySenceComboBox;
        break;
    case GPIO_LEVEL_DISPLAY:
        c.options = {{ui->displayLevelRadioButton1, GPIO_OUT_LOW_ELSE_HIGH},
                     {ui->displayLevelRadioButton2, GPIO_OUT_HIGH_ELSE_LOW}};
        c.outRadio = ui->displayLevelORadioButton;
        c.outCombo = ui->displayLevelOComboBox;
        c.inRadio = ui->displayLevelIRadioButton;
        c.inCombo = ui->displayLevelIComboBox;
        break;
    case GPIO_CHAN_MUTE_DISPLAY:
        c.options = {{ui->displayChanRadioButton1, GPIO_OUT_LOW_ELSE_HIGH},
                     {ui->displayChanRadioButton2, GPIO_OUT_HIGH_ELSE_LOW}};
        c.outRadio = ui->displayChanMuteORadioButton;
        c.outCombo = ui->displayChanMuteOComboBox;
        c.inRadio = ui->displayChanMuteIRadioButton;
        c.inCombo = ui->displayChanMuteIComboBox;
        break;
    case GPIO_SYS_MUTE_DISPLAY:
        c.options = {{ui->displaySysRadioButton1, GPIO_OUT_LOW_ELSE_HIGH},
                     {ui->displaySysRadioButton2, GPIO_OUT_HIGH_ELSE_LOW}};
        break;
    case GPIO_SCENE_SETTING:
        c.options = {{ui->settingSenceRadioButton1, GPIO_RISING_EDGE},
                     {ui->settingSenceRadioButton2, GPIO_FALLING_EDGE}};
        c.scene = ui->settingSenceComboBox;
        break;
    case GPIO_LEVEL_SETTING:
        c.options = {{ui->settingLevelRadioButton1, GPIO_RISING_EDGE},
                     {ui->settingLevelRadioButton2, GPIO_FALLING_EDGE}};
        c.outRadio = ui->settingLevelORadioButton;
        c.outCombo = ui->settingLevelOComboBox;
        c.inRadio = ui->settingLevelIRadioButton;
        c.inCombo = ui->settingLevelIComboBox;
        break;
    case GPIO_CHAN_MUTE_SETTING:
        c.options = {{ui->settingChanMuteRadioButton1, GPIO_RISING_EDGE},
                     {ui->settingChanMuteRadioButton2, GPIO_RISING_MUTE_FALLING_UNMUTE},
                     {ui->settingChanMuteRadioButton3, GPIO_FALLING_EDGE},
                     {ui->settingChanMuteRadioButton4, GPIO_FALLING_MUTE_RISING_UNMUTE}};
        c.outRadio = ui->settingChanMuteORadioButton;
        c.outCombo = ui->settingChanMuteOComboBox;
        c.inRadio = ui->settingChanMuteIRadioButton;
        c.inCombo = ui->settingChanMuteIComboBox;
        break;
    case GPIO_SYS_MUTE_SETTING:
        c.options = {{ui->settingSysMuteRadioButton1, GPIO_RISING_EDGE},
                     {ui->settingSysMuteRadioButton2, GPIO_RISING_MUTE_FALLING_UNMUTE},
                     {ui->settingSysMuteRadioButton3, GPIO_FALLING_EDGE},
                     {ui->settingSysMuteRadioButton4, GPIO_FALLING_MUTE_RISING_UNMUTE}};
        break;
    default:
        break;
    }
    return c;
}

// Of each channel choice only the selector of the checked button shows.
void showSelector(bool checked, QComboBox *shown, QComboBox *hidden)
{
    // Only the button that became checked acts; its partner's toggled(false) returns here, so it
    // does not undo the switch.
    if (!checked)
        return;
    shown->show();
    hidden->hide();
}

} // namespace

GpioDialog::GpioDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_GpioDialog)
{
    SettingsDialogFrame::setFrameless(this);
    ui->setupUi(this);
    SettingsDialogFrame::setUp(this);
    // From here on pins holds kPinCount default records (output, scene display, option 0), so any
    // index below kPinCount is valid.
    pins.resize(kPinCount);
    currentPin = 0;
    lastMousePos = QPoint(0, 0);

    // Each level page wires slider and spin box both ways; the loop ends because setValue with an
    // unchanged value emits no valueChanged.
    connect(ui->displayLevelSlider, &QSlider::valueChanged, ui->displayLevelSpinBox,
            &QSpinBox::setValue);
    connect(ui->displayLevelSpinBox, QOverload<int>::of(&QSpinBox::valueChanged),
            ui->displayLevelSlider, &QSlider::setValue);
    connect(ui->settingLevelSlider, &QSlider::valueChanged, ui->settingLevelSpinBox,
            &QSpinBox::setValue);
    connect(ui->settingLevelSpinBox, QOverload<int>::of(&QSpinBox::valueChanged),
            ui->settingLevelSlider, &QSlider::setValue);

    // Input selectors start hidden, matching the output radio being the checked choice; after
    // that, the toggled slots show one selector per channel choice.
    for (QComboBox *c : {ui->displayLevelIComboBox, ui->displayChanMuteIComboBox,
                         ui->settingLevelIComboBox, ui->settingChanMuteIComboBox})
        c->hide();
    fillChannelCombos();
}

GpioDialog::~GpioDialog()
{
    // Going: a value typed and not committed is dropped, and no slot of this dialog runs
    // while QDialog and QWidget hide what is left of it.
    dropUncommittedEdits(this);
    delete ui;
}

// Input selectors list IN1..IN8 and output selectors OUT1..OUT8, so combo index i is input channel
// i, or output channel stored as i + 100 in pin.chnl.
void GpioDialog::fillChannelCombos()
{
    // The unit's GPIO reaches the first eight channels of each side.
    QStringList inputs, outputs;
    for (int i = 1; i <= 8; ++i) {
        inputs << QCoreApplication::translate("GpioDialog", QStringLiteral("IN%1").arg(i).toLatin1().constData());
        outputs << QCoreApplication::translate("GpioDialog", QStringLiteral("OUT%1").arg(i).toLatin1().constData());
    }
    for (QComboBox *c : {ui->displayLevelIComboBox, ui->displayChanMuteIComboBox,
                         ui->settingLevelIComboBox, ui->settingChanMuteIComboBox}) {
        c->clear();
        c->addItems(inputs);
    }
    for (QComboBox *c : {ui->displayLevelOComboBox, ui->displayChanMuteOComboBox,
                         ui->settingLevelOComboBox, ui->settingChanMuteOComboBox}) {
        c->clear();
        c->addItems(outputs);
    }
}

// Out-of-range numbers are ignored. An output pin shows stack page 0 with the display combo index
// equal to its type (0..3); an input pin shows page 1, where the setting combo index is type - 4
// (type 5 gives index 1). A disabled pin only checks the close button and leaves the pages as they
// were.
void GpioDialog::showPin(int n)
{
    if (n < 0 || n >= pins.size())
        return;
    const GpioPin &pin = pins.at(n);
    if (pin.direction == GPIO_OUTPUT) {
        ui->typeStackedWidget->setCurrentIndex(0);
        ui->displayTypeComboBox->setCurrentIndex(pin.type);
        ui->outRadioButton->setChecked(true);
        showPinType(pin.type);
    } else if (pin.direction == GPIO_INPUT) {
        ui->typeStackedWidget->setCurrentIndex(1);
        ui->settingTypeComboBox->setCurrentIndex(pin.type - 4);
        ui->inRadioButton->setChecked(true);
        showPinType(pin.type);
    } else {
        ui->closeRadioButton->setChecked(true);
    }
}

// Shows page t for the current pin, but fills its controls from the pin only when t is the pin's
// stored type, so choosing another type shows that page with whatever it last held.
void GpioDialog::showPinType(int t)
{
    const GpioPin &pin = pins.at(currentPin);
    if (t == pin.type && knownType(t)) {
        const PageControls c = pageControls(ui, t);
        for (const PageControls::Option &o : c.options)
            if (o.option == pin.option)
                o.button->setChecked(true);
        if (c.outRadio) {
            // A chnl below 100 is an input index; 100 and above is an output, so 103 selects OUT4.
            if (pin.chnl < 100) {
                c.inRadio->setChecked(true);
                c.inCombo->setCurrentIndex(pin.chnl);
            } else {
                c.outRadio->setChecked(true);
                c.outCombo->setCurrentIndex(pin.chnl - 100);
            }
        }
        if (c.scene)
            c.scene->setCurrentIndex(pin.chnl);
        if (t == GPIO_LEVEL_DISPLAY) {
            ui->displayLevelSpinBox->setValue(pin.value);
        } else if (t == GPIO_LEVEL_SETTING) {
            // A stored -3 shows as 3 with Dec checked; magnitude keeps INT_MIN from overflowing.
            if (pin.value < 0) {
                ui->settingLevelSpinBox->setValue(magnitude(pin.value));
                ui->settingLevelDecRadioButton->setChecked(true);
            } else {
                ui->settingLevelSpinBox->setValue(pin.value);
                ui->settingLevelIncRadioButton->setChecked(true);
            }
        }
    }
    // The page index is the type itself, so the stack's page order must follow GpioType 0..7.
    ui->settingStackedWidget->setCurrentIndex(t);
}

void GpioDialog::on_gpioComboBox_activated(int index)
{
    if (index < 0 || index >= pins.size())
        return;
    // Every other slot acts on pins[currentPin] from here on.
    currentPin = index;
    showPin(index);
}

void GpioDialog::on_outRadioButton_clicked(bool checked)
{
    if (!checked)
        return;
    const int type = pins.at(currentPin).type;
    // An input type stored on the pin falls back to display index 0, keeping the combo within
    // 0..3.
    ui->displayTypeComboBox->setCurrentIndex(type >= 0 && type <= GPIO_SYS_MUTE_DISPLAY ? type : 0);
    ui->typeStackedWidget->setCurrentIndex(0);
    showPinType(ui->displayTypeComboBox->currentIndex());
}

void GpioDialog::on_inRadioButton_clicked(bool checked)
{
    if (!checked)
        return;
    const int type = pins.at(currentPin).type;
    // Types 4..7 map to combo indices 0..3; any other stored type shows index 0, the scene
    // setting.
    ui->settingTypeComboBox->setCurrentIndex(
        type > GPIO_SYS_MUTE_DISPLAY && type <= GPIO_SYS_MUTE_SETTING ? type - 4 : 0);
    ui->typeStackedWidget->setCurrentIndex(1);
    showPinType(ui->settingTypeComboBox->currentIndex() + 4);
}

void GpioDialog::on_displayTypeComboBox_activated(int index)
{
    showPinType(index);
}

// Setting combo index 0..3 stands for type 4..7.
void GpioDialog::on_settingTypeComboBox_activated(int index)
{
    showPinType(index + 4);
}

void GpioDialog::on_displayLevelORadioButton_toggled(bool checked)
{
    showSelector(checked, ui->displayLevelOComboBox, ui->displayLevelIComboBox);
}

void GpioDialog::on_displayLevelIRadioButton_toggled(bool checked)
{
    showSelector(checked, ui->displayLevelIComboBox, ui->displayLevelOComboBox);
}

void GpioDialog::on_displayChanMuteORadioButton_toggled(bool checked)
{
    showSelector(checked, ui->displayChanMuteOComboBox, ui->displayChanMuteIComboBox);
}

void GpioDialog::on_displayChanMuteIRadioButton_toggled(bool checked)
{
    showSelector(checked, ui->displayChanMuteIComboBox, ui->displayChanMuteOComboBox);
}

void GpioDialog::on_settingLevelORadioButton_toggled(bool checked)
{
    showSelector(checked, ui->settingLevelOComboBox, ui->settingLevelIComboBox);
}

void GpioDialog::on_settingLevelIRadioButton_toggled(bool checked)
{
    showSelector(checked, ui->settingLevelIComboBox, ui->settingLevelOComboBox);
}

void GpioDialog::on_settingChanMuteORadioButton_toggled(bool checked)
{
    showSelector(checked, ui->settingChanMuteOComboBox, ui->settingChanMuteIComboBox);
}

void GpioDialog::on_settingChanMuteIRadioButton_toggled(bool checked)
{
    showSelector(checked, ui->settingChanMuteIComboBox, ui->settingChanMuteOComboBox);
}

void GpioDialog::on_setPushButton_clicked()
{
    const int p = currentPin;
    // SET writes the controls into the current pin and sends its command; the direction radio
    // decides direction and type, and for a known type the checked option, scene index, channel
    // and level are copied in.
    GpioPin &pin = pins[p];
    // The type sent is always the one the selector shows; showing none, SET does nothing.
    if ((ui->outRadioButton->isChecked() && ui->displayTypeComboBox->currentIndex() < 0)
        || (ui->inRadioButton->isChecked() && ui->settingTypeComboBox->currentIndex() < 0))
        return;
    QByteArray cmd;
    // Set only when an enabled pin's command was built; only then is the option emitted as the
    // lamp state, otherwise lamp 0.
    bool read = false;
    if (ui->outRadioButton->isChecked()) {
        pin.direction = GPIO_OUTPUT;
        pin.type = ui->displayTypeComboBox->currentIndex();
    } else if (ui->inRadioButton->isChecked()) {
        pin.direction = GPIO_INPUT;
        pin.type = ui->settingTypeComboBox->currentIndex() + 4;
    } else if (ui->closeRadioButton->isChecked()) {
        pin.direction = GPIO_DISABLED;
        // A disabled pin keeps its type, option, channel and value; its command carries just no
        // and opt 0.
        cmd = gpioPinCommand(p, pin);
    }
    if (pin.direction != GPIO_DISABLED && knownType(pin.type)) {
        const PageControls c = pageControls(ui, pin.type);
        for (const PageControls::Option &o : c.options)
            if (o.button->isChecked())
                pin.option = o.option;
        if (c.scene)
            pin.chnl = c.scene->currentIndex();
        // A selector showing none of its eight channels (a stored channel beyond them) keeps
        // the stored channel rather than sending -1 or 99.
        if (c.outRadio && c.outRadio->isChecked() && c.outCombo->currentIndex() >= 0)
            pin.chnl = c.outCombo->currentIndex() + 100;
        else if (c.inRadio && c.inRadio->isChecked() && c.inCombo->currentIndex() >= 0)
            pin.chnl = c.inCombo->currentIndex();
        if (pin.type == GPIO_LEVEL_DISPLAY) {
            pin.value = ui->displayLevelSpinBox->value();
        } else if (pin.type == GPIO_LEVEL_SETTING) {
            pin.value = ui->settingLevelSpinBox->value();
            if (ui->settingLevelDecRadioButton->isChecked())
                pin.value = -pin.value;
        }
        cmd = gpioPinCommand(p, pin);
        read = true;
    }
    // The lamp state is emitted before the command bytes.
    emit gpioStatusChanged(p, read ? pin.option : 0);
    emit sendCmdSignal(cmd);
}

void GpioDialog::on_closePushButton_clicked()
{
    close();
}

void GpioDialog::on_closePushButton_2_clicked()
{
    close();
}

void GpioDialog::mousePressEvent(QMouseEvent *event)
{
    // press and move share lastMousePos, the state the frame helper keeps between the two events.
    SettingsDialogFrame::press(lastMousePos, event);
}

void GpioDialog::mouseMoveEvent(QMouseEvent *event)
{
    SettingsDialogFrame::move(this, lastMousePos, event, SettingsDialogFrame::kJumpLimit);
}

void GpioDialog::showEvent(QShowEvent *)
{
    SettingsDialogFrame::clearHover(ui->closePushButton_2);
}

void GpioDialog::changeEvent(QEvent *event)
{
    // The base class handles the event first; on a language change the form's texts are then
    // re-read.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// Stores a reply, emits its pin's lamp state and redraws the pages only when that pin is the one
// shown; other pins change only in the model.
void GpioDialog::applyGpioReply(const QDomElement &e)
{
    int n = 0;
    int state = 0;
    if (!storeGpioElement(e, &n, &state))
        return;
    emit gpioStatusChanged(n, state);
    if (n == currentPin)
        showPin(n);
}

bool GpioDialog::storeGpioElement(const QDomElement &e, int *pinNo, int *lampState)
{
    if (e.tagName() != QLatin1String("HGpio") || !e.hasAttribute(QStringLiteral("no")))
        return false;
    // keyOf yields the pin number; results outside 0..kPinCount-1 are rejected next.
    const int n = ConfigChildren::keyOf(e);
    // Eight pins and eight lamps: any other number touches neither.
    if (n < 0 || n >= pins.size())
        return false;
    GpioPin &pin = pins[n];
    *pinNo = n;
    // An option or type that is no finite number is unreadable: the pin stays as it is.
    const QString optName = QStringLiteral("opt");
    const QString typeName = QStringLiteral("type");
    int opt = 0;
    int t = 0;
    if ((e.hasAttribute(optName) && !readWhole(e.attribute(optName), &opt))
        || (e.hasAttribute(typeName) && !readWhole(e.attribute(typeName), &t))) {
        *lampState = pin.direction == GPIO_DISABLED ? 0 : pin.option;
        return true;
    }
    int state = 0;
    // A missing or zero opt disables the pin but leaves its type, option, channel and value in
    // place.
    if (!e.hasAttribute(QStringLiteral("opt")) || opt == 0) {
        pin.direction = GPIO_DISABLED;
    } else if (!e.hasAttribute(QStringLiteral("type")) || !knownType(t)) {
        // A type the selectors do not offer is no type: storing it would leave them showing
        // nothing, and SET would then send a type of its own choosing.
        state = opt;
    } else {
        pin.type = t;
        state = opt;
        pin.option = opt;
        const QString text = e.text();
        int number = 0;
        // The scene and the level are held to their selectors' ranges, as SET sends them.
        switch (t) {
        case GPIO_SCENE_DISPLAY:
        case GPIO_SCENE_SETTING:
            // Empty text means scene 1 (index 0); a number n becomes index n - 1, so 3 gives 2;
            // text readWhole rejects keeps the stored index.
            if (text.isEmpty())
                pin.chnl = 0;
            else if (readWhole(text, &number))
                pin.chnl = sceneIndex(number);
            // Also a channel kept from the pin's other type.
            pin.chnl = qBound(0, pin.chnl, kScenes - 1);
            break;
        case GPIO_LEVEL_DISPLAY:
        case GPIO_LEVEL_SETTING:
            // The channel comes from the attribute and the level from the text, empty meaning 0; a
            // display level of 50 is stored as 36, and a setting step of -9 as -6.
            readChannel(e, &pin.chnl);
            if (text.isEmpty())
                pin.value = 0;
            else
                readWhole(text, &pin.value);
            // Also a value kept from the pin's other type.
            pin.value = t == GPIO_LEVEL_DISPLAY
                            ? qBound(kDisplayLevelMin, pin.value, kDisplayLevelMax)
                            : qBound(-kSettingStepMax, pin.value, kSettingStepMax);
            break;
        case GPIO_CHAN_MUTE_DISPLAY:
        case GPIO_CHAN_MUTE_SETTING:
            readChannel(e, &pin.chnl);
            break;
        default:
            break;
        }
        // Direction follows from the type: 0..3 output, 4..7 input.
        pin.direction = t <= GPIO_SYS_MUTE_DISPLAY ? GPIO_OUTPUT : GPIO_INPUT;
    }
    *lampState = state;
    return true;
}

// Emits, pin by pin in order, the lamp state and then the HGpio command; disabled pins give lamp 0
// and an opt 0 command.
void GpioDialog::sendAllPins()
{
    for (int no = 0; no < pins.size(); ++no) {
        const GpioPin &pin = pins.at(no);
        emit gpioStatusChanged(no, pin.direction == GPIO_DISABLED ? 0 : pin.option);
        emit sendCmdSignal(gpioPinCommand(no, pin));
    }
}

// Writes one HGpio element per pin in the same shape gpioPinCommand sends, so storeGpioElement
// reads it back the same way. An enabled pin of unknown type gets only its no attribute.
void GpioDialog::writeGpioConfig(QDomDocument &doc, QDomElement &gpio)
{
    for (int no = 0; no < pins.size(); ++no) {
        const GpioPin &pin = pins.at(no);
        QDomElement e = doc.createElement(QStringLiteral("HGpio"));
        e.setAttribute(QStringLiteral("no"), no);
        if (pin.direction == GPIO_DISABLED) {
            e.setAttribute(QStringLiteral("opt"), QStringLiteral("0"));
        } else if (knownType(pin.type)) {
            e.setAttribute(QStringLiteral("opt"), pin.option);
            e.setAttribute(QStringLiteral("type"), pin.type);
            switch (pin.type) {
            case GPIO_SCENE_DISPLAY:
            case GPIO_SCENE_SETTING:
                // The scene index is written 1-based; qint64 keeps INT_MAX + 1 from overflowing.
                e.appendChild(doc.createTextNode(QString::number(qint64(pin.chnl) + 1)));
                break;
            case GPIO_LEVEL_DISPLAY:
            case GPIO_LEVEL_SETTING:
                e.setAttribute(QStringLiteral("chnl"), pin.chnl);
                e.appendChild(doc.createTextNode(QString::number(pin.value)));
                break;
            case GPIO_CHAN_MUTE_DISPLAY:
            case GPIO_CHAN_MUTE_SETTING:
                e.setAttribute(QStringLiteral("chnl"), pin.chnl);
                break;
            default:
                break;
            }
        }
        gpio.appendChild(e);
    }
}

void GpioDialog::readGpioConfig(QDomDocument &, QDomElement &gpio)
{
    if (gpio.tagName() != QLatin1String("gpio"))
        return;
    // Every pin element in file order; each pin's lamp and page follow once, from its last.
    QHash<int, int> lamps;
    ConfigChildren::InOrder walk;
    walk.addChildren(gpio, QStringLiteral("HGpio"), ConfigChildren::keyOf,
                     [this](int no) { return no >= 0 && no < pins.size(); });
    walk.run(
        [this, &lamps](int, const QDomElement &e) {
            int n = 0;
            int state = 0;
            if (storeGpioElement(e, &n, &state))
                lamps[n] = state;
        },
        [this, &lamps](int n) {
            // A pin whose elements storeGpioElement all rejected has no entry and is skipped.
            if (!lamps.contains(n))
                return;
            emit gpioStatusChanged(n, lamps.value(n));
            if (n == currentPin)
                showPin(n);
        });
    // Every pin is sent afterwards, including pins the file did not name, which keep their earlier
    // settings.
    sendAllPins();
}
