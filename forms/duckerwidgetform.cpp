/*
 * Builds the ducker page in code. setupUi sizes the page and gives it one sheet: its own rules,
 * then the shared slider-handle and active-button rules. It then builds the panel, the sixteen
 * trigger buttons placed by triggerGeometry, the four value rows read from kValueRows, ACTIVE and
 * the bottom bar. retranslateUi must come after every widget exists, since it writes into the
 * labels and the button. connectSlotsByName comes last, once every object name is set, so slots
 * named after input1Btn and the others can be matched.
 */
#include "forms/duckerwidgetform.h"

#include "forms/blockeditorform.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

// The trigger buttons carry the property trigger=true, so that one rule gives all sixteen
// their faces and no other button of the page (or of its message box) takes them.
const char kDuckerStyle[] =
    "QFrame#frame\n{\n\tborder: 2px solid #0a0a0a;\n\tborder-radius: 10px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QFrame#frame_2\n{\n\tborder: 1px solid #0a0a0a;\n\tborder-radius: 5px;\n"
    "\tbackground-color: #232323;\n}\n"
    "QFrame#line\n{\n\tbackground-color: #000000;\n\tborder: none;\n}\n"
    "QLabel#label, QLabel#label_2, QLabel#label_3, QLabel#label_4\n{\n\tcolor: #ededed;\n"
    "\tfont-size: 18px;\n}\n"
    "QLabel#label_5\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n}\n"
    "QLabel#label_13\n{\n\tborder-image: url(:images/bottombar.png);\n}\n"
    "QSpinBox\n{\n\tcolor: #ededed;\n\tfont-size: 18px;\n"
    "\tborder-image: url(:/images/aec/item-bg.png);\n}\n"
    "QSlider::groove:horizontal\n{\n\tborder: 0px;\n\theight: 6px;\n\tmargin: 0px 9px;\n"
    "\tborder-radius: 3px;\n\tbackground-color: #1a1a1a;\n}\n"
    "QPushButton[trigger=\"true\"]\n{\n\tcolor: #ededed;\n\tfont-size: 12px;\n"
    "\tborder-image: url(:/images/ducker/black-btn.png);\n}\n"
    "QPushButton[trigger=\"true\"]:checked\n{\n"
    "\tborder-image: url(:/images/ducker/checked.png);\n}\n"
    "QPushButton[trigger=\"true\"]:disabled\n{\n"
    "\tborder-image: url(:/images/ducker/gray-button.png);\n}\n";

// The fixed labels of the trigger inputs, by key; the first four are the Mic inputs.
const char *const kTriggerLabels[Ui_DuckerWidget::kTriggerButtons] = {
    "Mic In1",   "Mic In2",   "Mic In3",   "Mic In4",   "LineIn1-L", "LineIn1-R",
    "LineIn2-L", "LineIn2-R", "LineIn3-L", "LineIn3-R", "HDMI In-L", "HDMI In-R",
    "Dante In1", "Dante In2", "Dante In3", "Dante In4"};
// Every trigger button has this size; triggerGeometry spaces its rows and columns from it.
constexpr int kButtonWidth = 67;
constexpr int kButtonHeight = 26;

// Where the button of a key sits: the Mic buttons in a column on the page left of the panel,
// the others in frame_2, odd inputs left and even inputs right, six rows.
QRect triggerGeometry(int key)
{
    // Key 2, a Mic input, lands at QRect(200, 132, 67, 26), 36 pixels below key 1. Key 9 is 5 past
    // the Mic inputs, so column 1 and row 2: x = 12 + 81 = 93 and y = 10 + 72 = 82. Key 15 gives
    // row 5 at y 190, whose bottom at 216 stays inside frame_2's 226-pixel height.
    if (key < Ui_DuckerWidget::kMicInputs)
        return QRect(200, 60 + key * 36, kButtonWidth, kButtonHeight);
    const int column = (key - Ui_DuckerWidget::kMicInputs) % 2;
    const int row = (key - Ui_DuckerWidget::kMicInputs) / 2;
    return QRect(12 + column * (kButtonWidth + 14), 10 + row * (kButtonHeight + 10),
                 kButtonWidth, kButtonHeight);
}

// One value row: the label right-aligned before the slider, the box after it.
struct ValueRow
{
    const char *label;
    const char *slider;
    const char *box;
    int minimum;
    int maximum;
    int value;
};

// Each row gives the range shared by its slider and box and the value both start at. The order
// must match the label, slider and box member lists in setupUi, which are filled by index.
const ValueRow kValueRows[] = {
    {"label", "atktmSlider", "atktmSpinBox", 10, 1000, 100},
    {"label_2", "rlstmSlider", "rlstmSpinBox", 10, 2000, 2000},
    {"label_3", "thrdSlider", "thrdSpinBox", -60, 0, -20},
    {"label_4", "lvlSlider", "lvlSpinBox", -100, 0, -20},
};

} // namespace

void Ui_DuckerWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("DuckerWidget"));
    form->resize(1280, 505);
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    form->setFont(font);
    form->setStyleSheet(QLatin1String(kDuckerStyle) + QLatin1String(kSliderHandleStyle)
                        + QLatin1String(kActiveButtonStyle));

    frame = editorFrame(form, "frame", QRect(300, 40, 680, 297));
    label_5 = editorLabel(frame, "label_5", QRect(20, 16, 180, 28));
    frame_2 = editorFrame(frame, "frame_2", QRect(20, 52, 172, 226));
    line = editorLine(frame, "line", QRect(212, 20, 3, 257));

    for (int key = 0; key < kTriggerButtons; ++key) {
        // Mic keys go on the page itself, beside the panel. Every later key goes in frame_2, so
        // triggerGeometry's coordinates for those keys are relative to that frame.
        QWidget *parent = key < kMicInputs ? form : static_cast<QWidget *>(frame_2);
        auto *b = new QPushButton(parent);
        // Names run from input1Btn to input16Btn, so key k is named for input k + 1.
        b->setObjectName(QStringLiteral("input%1Btn").arg(key + 1));
        b->setGeometry(triggerGeometry(key));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("trigger", true);
        b->setText(QLatin1String(kTriggerLabels[key]));
        // Mic buttons start disabled, so the :disabled rule gives them the grey picture; keys 4
        // and up stay enabled.
        b->setEnabled(key >= kMicInputs);
        inputBtn[size_t(key)] = b;
    }

    // Pointers to the members, so the loop can store row i's widgets into the named fields.
    QLabel **labels[] = {&label, &label_2, &label_3, &label_4};
    QSlider **sliders[] = {&atktmSlider, &rlstmSlider, &thrdSlider, &lvlSlider};
    QSpinBox **boxes[] = {&atktmSpinBox, &rlstmSpinBox, &thrdSpinBox, &lvlSpinBox};
    for (int i = 0; i < 4; ++i) {
        const ValueRow &row = kValueRows[i];
        // Rows sit 62 pixels apart at y = 40, 102, 164 and 226; the last ends at 256, inside the
        // 297-pixel panel.
        const int y = 40 + i * 62;
        *labels[i] = editorLabel(frame, row.label, QRect(225, y, 185, 30),
                                 Qt::AlignRight | Qt::AlignVCenter);
        QSlider *s = dragSlider(frame, row.slider, QRect(422, y, 160, 30), row.minimum,
                                row.maximum, row.value);
        // Every value the handle passes counts.
        s->setTracking(true);
        *sliders[i] = s;
        QSpinBox *b = typedIntBox(frame, row.box, QRect(592, y, 70, 30), row.minimum,
                                  row.maximum, QString(), row.value);
        b->setSingleStep(1);
        *boxes[i] = b;
    }

    activeBtn = activeButton(form, "activeBtn", QRect(578, 370, 120, 36));
    label_13 = editorLabel(form, "label_13", QRect(0, 455, 1280, 50));

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_DuckerWidget::retranslateUi(QWidget *form)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("DuckerWidget", text); };
    form->setWindowTitle(tr("Form"));
    label->setText(tr("ATTACKTIME(ms)"));
    label_2->setText(tr("RELEASETIME(ms)"));
    label_3->setText(tr("THRESHOLD(dB)"));
    label_4->setText(tr("DUCKLEVEL(dB)"));
    label_5->setText(tr("TRIGGER SOURCE:"));
    activeBtn->setText(tr("ACTIVE"));
    // The bottom bar shows only its border image, so its text is cleared.
    label_13->setText(QString());
}
