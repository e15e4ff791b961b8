/*
 * Builds the automatic gain control editor. Inside the 730 px frame_5, an input meter panel, a 570
 * px content frame and an output meter panel sit at x 0, 80 and 660, 10 px apart, and together
 * they fill frame_5 exactly (660 + 70 = 730). The content frame holds a title, a group frame whose
 * four label, spin box and slider rows are made by buildPairRows from member pointers, separators
 * between the rows, and ACTIVE with the VAD check box. The form's sheet is the shared block-editor
 * sheet followed by kAgcStyle, so kAgcStyle's rules come later in the same sheet.
 */
#include "forms/agcwidgetform.h"

#include "forms/blockeditorform.h"
#include "widgets/metergraph.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

// frame_5, frame_8 and frame_9 are made borderless and transparent, so only the panels inside them
// draw a border.
const char kAgcStyle[] =
    "QFrame#contentFrame, QFrame#frame_6, QFrame#frame_7\n{\n\tborder: 2px solid #000000;\n"
    "\tborder-radius: 10px;\n\tbackground-color: #2a2a2a;\n}\n"
    "QFrame#frame_4\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 15px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QFrame#frame_5, QFrame#frame_8, QFrame#frame_9\n{\n\tborder: none;\n"
    "\tbackground: transparent;\n}\n"
    "QFrame#line, QFrame#line_2, QFrame#line_3\n{\n\tbackground-color: #111111;\n"
    "\tborder: none;\n}\n"
    "QCheckBox#vadCheckBox::indicator\n{\n\twidth: 20px;\n\theight: 20px;\n"
    "\tborder-image: url(:/images/agc/checkbox.png);\n}\n"
    "QCheckBox#vadCheckBox::indicator:checked\n{\n"
    "\tborder-image: url(:/images/agc/checked.png);\n}\n";

using Row = PairRowSpec<Ui_AgcWidget>;

// The four values one below the other in the group frame.
constexpr int kRowX = 20;
constexpr int kRowWidth = 360;
constexpr int kRowPitch = 70;

QPoint rowAt(int row)
{
    // Row 0 is at y 12 and each following row is 70 px lower, so rows 0 to 3 are at 12, 82, 152
    // and 222.
    return QPoint(kRowX, 12 + kRowPitch * row);
}

// A meter frame of its own, a caption over the meter.
MeterPanel meterFrame(QWidget *parent, const QRect &geometry, const MeterPanelNames &names,
                      QLabel **caption, MeterGraph **meter)
{
    // The caption and meter are also handed back through the two out-pointers, so callers can
    // store them in members and still get the whole panel; neither pointer may be null.
    const MeterPanel p = meterPanel(parent, geometry, names);
    *caption = p.meterCaption;
    *meter = p.meter;
    return p;
}

// A separator above a row.
QFrame *separator(QWidget *frame, const char *name, int row)
{
    // Each line is 5 px above its row's top; for row 1 that is 82 − 5 = 77. At x 10 and 380 px
    // wide, it leaves 10 px on each side of the 400 px group frame.
    return editorLine(frame, name, QRect(10, rowAt(row).y() - 5, 380, 2));
}

} // namespace

void Ui_AgcWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("AgcWidget"));
    form->resize(1145, 480);
    form->setFont(blockEditorFont());
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kAgcStyle));

    frame_5 = editorFrame(form, "frame_5", QRect(160, 30, 730, 401));

    // The names are positional entries of MeterPanelNames, so their order decides which part gets
    // which name.
    const MeterPanel in = meterFrame(frame_5, QRect(0, 0, 70, 401),
                                     {"frame_6", nullptr, nullptr, nullptr, "label_16", "frame_8",
                                      "label_17", "inMeterWidget"},
                                     &label_16, &inMeterWidget);
    frame_6 = in.panel;

    contentFrame = editorFrame(frame_5, "contentFrame", QRect(80, 0, 570, 401));
    label_5 = editorLabel(contentFrame, "label_5", QRect(2, 34, 566, 2));
    titlLabel = editorLabel(contentFrame, "titlLabel", QRect(105, 19, 360, 32), Qt::AlignCenter);

    // 85 + 400 + 85 = 570, so the group frame is centred in the content frame.
    frame_4 = editorFrame(contentFrame, "frame_4", QRect(85, 62, 400, 292));
    // retranslateUi later writes to label, label_2, label_3 and label_10, which are reached only
    // through these rows' member pointers.
    buildPairRows<Ui_AgcWidget>(
        *this, frame_4, kRowWidth,
        {Row{&Ui_AgcWidget::label, "label", &Ui_AgcWidget::lvlDoubleSpinBox, nullptr,
             "lvlDoubleSpinBox", &Ui_AgcWidget::lvlSlider, "lvlSlider", -20.0, 0.0, -20.0, 1, "dB",
             10, rowAt(0)},
         Row{&Ui_AgcWidget::label_2, "label_2", &Ui_AgcWidget::rateDoubleSpinBox, nullptr,
             "rateDoubleSpinBox", &Ui_AgcWidget::rateSlider, "rateSlider", 1.0, 20.0, 1.0, 1,
             nullptr, 10, rowAt(1)},
         Row{&Ui_AgcWidget::label_3, "label_3", &Ui_AgcWidget::gainDoubleSpinBox, nullptr,
             "gainDoubleSpinBox", &Ui_AgcWidget::gainSlider, "gainSlider", 0.0, 12.0, 0.0, 1, "dB",
             10, rowAt(2)},
         // Whole dB on the slider under a box of one decimal.
         Row{&Ui_AgcWidget::label_10, "label_10", &Ui_AgcWidget::thrdDoubleSpinBox, nullptr,
             "thrdDoubleSpinBox", &Ui_AgcWidget::thrdSlider, "thrdSlider", -60.0, 0.0, 0.0, 1,
             "dB", 1, rowAt(3)}});
    // There are lines only above rows 1 to 3, one between each pair of neighbouring rows.
    line = separator(frame_4, "line", 1);
    line_2 = separator(frame_4, "line_2", 2);
    line_3 = separator(frame_4, "line_3", 3);

    // 225 + 120 / 2 = 285, half of 570, so ACTIVE is centred in the content frame.
    activePushBtn = activeButton(contentFrame, "activePushBtn", QRect(225, 358, 120, 36));
    vadCheckBox = new QCheckBox(contentFrame);
    vadCheckBox->setObjectName(QStringLiteral("vadCheckBox"));
    // The 22 px box is 2 px larger than the 20 px indicator in kAgcStyle, and its caption starts
    // at x 68.
    vadCheckBox->setGeometry(QRect(40, 365, 22, 22));
    label_4 = editorLabel(contentFrame, "label_4", QRect(68, 363, 150, 26));

    // Only the panel is kept from the result; label_19 and outMeterWidget come back through the
    // out-pointers.
    frame_7 = meterFrame(frame_5, QRect(660, 0, 70, 401),
                         {"frame_7", nullptr, nullptr, nullptr, "label_19", "frame_9", "label_20",
                          "outMeterWidget"},
                         &label_19, &outMeterWidget)
                  .panel;

    // This must follow setupUi's widget creation, because it writes texts through the members set
    // above.
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_AgcWidget::retranslateUi(QWidget *form)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("AgcWidget", text); };
    form->setWindowTitle(tr("Form"));
    // The title is reset to channel 1 on every retranslation.
    titlLabel->setText(tr("AGC INPUT CHANNEL 1"));
    label->setText(tr("TARGET LEVEL"));
    label_2->setText(tr("RATIO"));
    label_3->setText(tr("MAX GAIN"));
    label_10->setText(tr("THRESHOLD"));
    label_4->setText(tr("ENABLE VAD"));
    activePushBtn->setText(tr("ACTIVE"));
    label_16->setText(tr("IN"));
    label_19->setText(tr("OUT"));
}
