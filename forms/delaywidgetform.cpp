/*
 * Builds the delay editor. A rounded outer frame holds the title, a content frame and the ACTIVE
 * button. The content frame holds the delay-time slider and three read-only spin boxes that
 * display its value and the distance it stands for. The whole look is the shared block-editor
 * sheet followed by kDelayStyle, set on the form. Its rules pick widgets by object name, so
 * renaming a widget drops both its style and any slot linked by that name.
 */
#include "forms/delaywidgetform.h"

#include "forms/blockeditorform.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

// Appended after kBlockEditorStyle. Where a selector here matches a selector there with equal
// weight, this sheet's rule wins.
const char kDelayStyle[] =
    "QFrame#frame\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 10px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QFrame#contentFrame\n{\n\tborder-image: url(:/images/delay/bg.png);\n}\n"
    "QLabel#label, QLabel#label_4, QLabel#label_9, QLabel#label_10\n{\n\tfont-size: 16px;\n}\n"
    "QSpinBox#DelayTimeSpinBox\n{\n\tfont-size: 24px;\n"
    "\tborder-image: url(:/images/delay/delay-value-bg.png);\n}\n"
    "QDoubleSpinBox#feetTimeDoubleSpinBox, QDoubleSpinBox#meterTimeDoubleSpinBox\n{\n"
    "\tfont-size: 24px;\n\tborder-image: url(:/images/delay/conversion-value-bg.png);\n}\n";

// A display only: it shows what the slider stands for and takes no input.
void makeDisplay(QAbstractSpinBox *box)
{
    // Read-only still shows the value; only code calling setValue changes it.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
}

} // namespace

void Ui_DelayWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("DelayWidget"));
    form->resize(1180, 480);
    form->setFont(blockEditorFont());
    // The order of concatenation matters: the delay rules come second so they override the shared
    // ones.
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kDelayStyle));

    frame = editorFrame(form, "frame", QRect(260, 30, 551, 400));
    // A strip 2 pixels high across the frame, just under the title.
    label_5 = editorLabel(frame, "label_5", QRect(2, 34, 547, 2));
    titleLabel = editorLabel(frame, "titleLabel", QRect(95, 19, 360, 32), Qt::AlignCenter);

    contentFrame = editorFrame(frame, "contentFrame", QRect(20, 62, 511, 270));
    label = editorLabel(contentFrame, "label", QRect(30, 22, 250, 24));
    // Only the slider takes input; the keyboard, the wheel (once it has the focus) and the
    // groove step it too.
    delayTimeSlider = new QSlider(Qt::Horizontal, contentFrame);
    delayTimeSlider->setObjectName(QStringLiteral("delayTimeSlider"));
    delayTimeSlider->setGeometry(QRect(30, 75, 290, 21));
    // The 0..500 range matches the 0..500 of DelayTimeSpinBox, so the slider's value fits the
    // display unclamped.
    delayTimeSlider->setRange(0, 500);
    // With tracking off, valueChanged is emitted only when a drag ends, not at every step while
    // dragging.
    delayTimeSlider->setTracking(false);
    DelayTimeSpinBox = typedIntBox(contentFrame, "DelayTimeSpinBox", QRect(340, 63, 150, 44), 0,
                                   500, QStringLiteral("ms"), 0);
    makeDisplay(DelayTimeSpinBox);

    label_4 = editorLabel(contentFrame, "label_4", QRect(30, 166, 250, 24));
    feetTimeDoubleSpinBox = typedDoubleBox(contentFrame, "feetTimeDoubleSpinBox",
                                           QRect(30, 202, 150, 44), 0, 1000, 3, QString(), 0);
    makeDisplay(feetTimeDoubleSpinBox);
    label_9 = editorLabel(contentFrame, "label_9", QRect(188, 212, 60, 24));
    meterTimeDoubleSpinBox = typedDoubleBox(contentFrame, "meterTimeDoubleSpinBox",
                                            QRect(262, 202, 150, 44), 0, 1000, 3, QString(), 0);
    makeDisplay(meterTimeDoubleSpinBox);
    label_10 = editorLabel(contentFrame, "label_10", QRect(420, 212, 80, 24));

    activeBtn = activeButton(frame, "activeBtn", QRect(215, 348, 120, 36));

    // Texts are set once every widget exists, and slots are linked last, once every object name is
    // set.
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

// Sets the texts through QCoreApplication::translate in the "DelayWidget" context; setupUi must
// have created the widgets first.
void Ui_DelayWidget::retranslateUi(QWidget *form)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("DelayWidget", text); };
    form->setWindowTitle(tr("Form"));
    titleLabel->setText(tr("DELAY OUTPUT CHANNEL 1"));
    label->setText(tr("DELAY TIME"));
    label_4->setText(tr("DELAY CONVERSION"));
    label_9->setText(tr("Feet"));
    label_10->setText(tr("Meters"));
    activeBtn->setText(tr("ACTIVE"));
}
