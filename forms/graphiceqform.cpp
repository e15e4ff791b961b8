/*
 * Builds the ten-band graphic equaliser form on a plain QWidget. It creates a content frame with a
 * title and a one-pixel rule, a background frame holding the response plot, a row of vertical band
 * sliders each with a gain box centred under it, and the ACTIVE and RESET buttons. The form's
 * style sheet is the shared block-editor sheet followed by this form's own rules. setupUi stores
 * each widget in Ui_GraphicEQ's members before it calls retranslateUi, which writes into those
 * members, and it connects slots by name last.
 */
#include "forms/graphiceqform.h"

#include "forms/blockeditorform.h"
#include "graphs/responsepresets.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

// Where the columns stand in frame; the panel image (tools/filter_images.py) puts the band
// names and the dB scale on the same coordinates.
constexpr int kFirstSliderX = 20;
// Column pitch: band i's slider starts at 20 + 66·i, so band 9 starts at 614 and ends at 634,
// inside the 640 px frame.
constexpr int kSliderSpacing = 66;
constexpr int kSliderWidth = 20;
constexpr int kSliderHeight = 163;
// The box is wider than the slider, so each box shifts by (20 − 44) / 2 = −12 px to centre under
// its slider; band 0's box spans 8 to 52.
constexpr int kBoxWidth = 44;

const char kGraphicEqStyle[] =
    "QFrame#contentFrame\n{\n\tborder-image: url(:/images/content-bg.png);\n}\n"
    "QFrame#mainFrame\n{\n\tborder-image: url(:/images/geq/graphy-bg.png);\n}\n"
    "QFrame#frame\n{\n\tborder: none;\n\tbackground: transparent;\n}\n"
    "QLabel#titleLabel\n{\n\tfont-size: 20px;\n}\n"
    "QLabel#label\n{\n\tbackground-color: #000000;\n}\n"
    "QSpinBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n"
    "\tborder-image: url(:/images/geq/display-Box.png);\n}\n"
    "QSlider\n{\n\tborder-image: none;\n\tbackground: transparent;\n}\n"
    "QSlider::groove:vertical\n{\n\tborder: 0px;\n\twidth: 6px;\n\tmargin: 9px 0px;\n"
    "\tborder-image: url(:/images/geq/bg.png);\n}\n"
    "QSlider::handle:vertical\n{\n\tborder: 0px;\n"
    "\tborder-image: url(:/images/delay/thumb.png);\n\theight: 18px;\n"
    "\tmargin: -9px -6px -9px -6px;\n}\n"
    "QSlider::add-page:vertical\n{\n\tborder: 0px;\n\tmargin: 0px 0px 9px 0px;\n"
    "\tborder-image: url(:/images/geq/trace-full.png);\n}\n"
    "QPushButton#resetBtn\n{\n\tfont-size: 18px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/geq/RESET.png);\n}\n"
    "QPushButton#resetBtn:pressed\n{\n\tcolor: #101010;\n"
    "\tborder-image: url(:/images/geq/RESET-click.png);\n}\n";

} // namespace

void Ui_GraphicEQ::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("GraphicEQ"));
    form->resize(1145, 451);
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    form->setFont(font);
    // The form's rules come after the shared sheet, so where both name a selector of equal
    // specificity, this form's rule wins.
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kGraphicEqStyle));

    contentFrame = editorFrame(form, "contentFrame", QRect(110, 2, 925, 447));
    titleLabel = editorLabel(contentFrame, "titleLabel", QRect(112, 8, 600, 30), Qt::AlignCenter);
    // One pixel high and painted black by the sheet, this label draws a rule under the title;
    // retranslateUi clears its text.
    label = editorLabel(contentFrame, "label", QRect(112, 42, 600, 1));
    mainFrame = editorFrame(contentFrame, "mainFrame", QRect(20, 50, 745, 384));
    graphWidget = new GraphicEQArea(mainFrame);
    graphWidget->setObjectName(QStringLiteral("graphWidget"));
    graphWidget->setGeometry(QRect(20, 4, 705, 169));

    frame = editorFrame(mainFrame, "frame", QRect(58, 190, 640, 190));
    for (int i = 0; i < kBands; ++i) {
        const int x = kFirstSliderX + i * kSliderSpacing;
        QSlider *s = new QSlider(Qt::Vertical, frame);
        s->setObjectName(QStringLiteral("bandSlider%1").arg(i + 1));
        s->setGeometry(QRect(x, 0, kSliderWidth, kSliderHeight));
        // The slider uses the same −18 to 18 range that the gain box below it is built with.
        s->setRange(-18, 18);
        bandSlider[i] = s;
        // The box is created with an empty name, which the next lines replace with bandSpinBox1 …
        // bandSpinBox10 to match its slider's number.
        QSpinBox *b = typedIntBox(frame, "", QRect(x + (kSliderWidth - kBoxWidth) / 2, 166,
                                                   kBoxWidth, 22),
                                  -18, 18, QString(), 0);
        b->setObjectName(QStringLiteral("bandSpinBox%1").arg(i + 1));
        b->setSingleStep(1);
        bandSpinBox[i] = b;
    }

    activeBtn = activeButton(contentFrame, "activeBtn", QRect(785, 170, 120, 36));
    resetBtn = new QPushButton(contentFrame);
    resetBtn->setObjectName(QStringLiteral("resetBtn"));
    resetBtn->setGeometry(QRect(785, 230, 120, 36));
    // With no focus, a click on RESET leaves keyboard focus where it was.
    resetBtn->setFocusPolicy(Qt::NoFocus);

    retranslateUi(form);
    // This call comes last, once every object name is set, because it matches the form's slot
    // names against the children's object names as they are now.
    QMetaObject::connectSlotsByName(form);
}

void Ui_GraphicEQ::retranslateUi(QWidget *form)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("GraphicEQ", text); };
    form->setWindowTitle(tr("Form"));
    titleLabel->setText(tr("10 BAND GRAPHIC EQUALIZER-INPUT CHANNEL 1"));
    label->setText(QString());
    activeBtn->setText(tr("ACTIVE"));
    resetBtn->setText(tr("RESET"));
}
