/*
 * Builds the two-way crossover editor: a content frame with a title, and a background frame
 * holding the response graph above two filter sections, high-pass on the left and low-pass on the
 * right. buildSection creates one section's captions, frequency box, ticked slider strip, type and
 * slope combo boxes and ACTIVE button from a SectionSpec of offset and object names. It returns
 * them in a SectionWidgets, which setupUi copies into the form's members. retranslateUi then
 * captions both sections and fills the type boxes' items.
 */
#include "forms/hplpfilterform.h"

#include "forms/blockeditorform.h"
#include "graphs/responsepresets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

const char kCrossoverStyle[] =
    "QFrame#contentFrame\n{\n\tborder-image: url(:/images/content-bg.png);\n}\n"
    "QFrame#mainFrame\n{\n\tborder-image: url(:/images/hplp/background.png);\n}\n"
    "QFrame#frame, QFrame#frame_2\n{\n\tborder: none;\n\tbackground: transparent;\n}\n"
    "QLabel#label_9, QLabel#label_11\n{\n\tborder-image: url(:/images/hplp/slidertick.png);\n}\n"
    // The tick strip shows through: no slider strip of its own.
    "QSlider\n{\n\tborder-image: none;\n\tbackground: transparent;\n}\n"
    "QComboBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tpadding-left: 8px;\n"
    "\tborder-image: url(:/images/fbs/combo.png);\n}\n"
    "QComboBox::drop-down\n{\n\tsubcontrol-origin: padding;\n\tsubcontrol-position: top right;\n"
    "\twidth: 19px;\n\tborder-image: url(:/images/fbs/combo_down.png);\n}\n"
    "QComboBox::down-arrow\n{\n\timage: url(:/images/fbs/combo_downarrow_n.png);\n}\n"
    "QComboBox::down-arrow:hover\n{\n\timage: url(:/images/fbs/combo_downarrow_h.png);\n}\n"
    // label_5 is a caption here, not the dynamics editors' rule under the title.
    "QLabel#label_5\n{\n\tbackground: transparent;\n}\n";

// One section's controls: the high-pass section stands left, the low-pass one 363 px right.
struct SectionSpec
{
    // The horizontal offset inside mainFrame is 0 for high-pass and 363 for low-pass, so the
    // low-pass box spans 595 to 705 within the 725 px frame.
    int x;
    const char *caption;
    const char *box;
    // The frequency box's step, set after typedDoubleBox: 1.0 for the high-pass box and 0.0 for
    // the low-pass one.
    double singleStep;
    const char *strip;
    const char *ticks;
    const char *slider;
    const char *typeCaption;
    const char *type;
    const char *slopeCaption;
    const char *slope;
    const char *active;
};

const SectionSpec kSections[] = {
    {0, "label_7", "hpFrequencyDoubleSpinBox", 1.0, "frame", "label_9", "hpFrequencySlider",
     "label_3", "hpTypeComboBox", "label_4", "hpSlopeComboBox", "hpActiveBtn"},
    {363, "label_8", "lpFrequencyDoubleSpinBox", 0.0, "frame_2", "label_11", "lpFrequencySlider",
     "label_5", "lpTypeComboBox", "label_6", "lpSlopeComboBox", "lpActiveBtn"},
};

struct SectionWidgets
{
    QLabel *caption;
    QDoubleSpinBox *box;
    QFrame *strip;
    QLabel *ticks;
    QSlider *slider;
    QLabel *typeCaption;
    QComboBox *type;
    QLabel *slopeCaption;
    QComboBox *slope;
    QPushButton *active;
};

SectionWidgets buildSection(QFrame *parent, const SectionSpec &s)
{
    SectionWidgets w;
    const int x = s.x;
    // The caption, strip and lower captions share x + 20. The box ends at x + 232 + 110 = x + 342,
    // where the 322 px strip ends too.
    w.caption = editorLabel(parent, s.caption, QRect(x + 20, 214, 200, 24));
    w.box = typedDoubleBox(parent, s.box, QRect(x + 232, 212, 110, 28), 20.0, 20000.0, 1,
                           QString(), 20.0);
    w.box->setSingleStep(s.singleStep);
    w.strip = editorFrame(parent, s.strip, QRect(x + 20, 248, 322, 34));
    w.ticks = editorLabel(w.strip, s.ticks, QRect(0, 0, 322, 34));
    // The slider is created after the tick label, so as the later sibling it draws on top of the
    // ticks that fill the strip.
    w.slider = new QSlider(Qt::Horizontal, w.strip);
    w.slider->setObjectName(QLatin1String(s.slider));
    w.slider->setGeometry(QRect(0, 2, 322, 22));
    // With zero steps, keys, the wheel and page clicks leave the slider where it is.
    w.slider->setSingleStep(0);
    w.slider->setPageStep(0);
    w.typeCaption = editorLabel(parent, s.typeCaption, QRect(x + 20, 296, 70, 24));
    w.type = new QComboBox(parent);
    w.type->setObjectName(QLatin1String(s.type));
    w.type->setGeometry(QRect(x + 96, 296, 136, 24));
    // These three empty items get their texts from retranslateUi by index 0 to 2; the slope box
    // gets no items here.
    for (int i = 0; i < 3; ++i)
        w.type->addItem(QString());
    w.slopeCaption = editorLabel(parent, s.slopeCaption, QRect(x + 20, 334, 70, 24));
    w.slope = new QComboBox(parent);
    w.slope->setObjectName(QLatin1String(s.slope));
    w.slope->setGeometry(QRect(x + 96, 334, 136, 24));
    // The button sits at y 310, between the type row at 296 and the slope row at 334, and right of
    // both combo boxes, which end at x + 232.
    w.active = activeButton(parent, s.active, QRect(x + 246, 310, 96, 36));
    return w;
}

} // namespace

void Ui_HPLPFilter::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("HPLPFilter"));
    form->resize(1145, 480);
    form->setFont(blockEditorFont());
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kCrossoverStyle));

    contentFrame = editorFrame(form, "contentFrame", QRect(190, 10, 765, 460));
    titleLabel = editorLabel(contentFrame, "titleLabel", QRect(132, 12, 500, 32), Qt::AlignCenter);
    mainFrame = editorFrame(contentFrame, "mainFrame", QRect(20, 56, 725, 384));
    graphWidget = new HPLPFilterGraph(mainFrame);
    graphWidget->setObjectName(QStringLiteral("graphWidget"));
    graphWidget->setGeometry(QRect(0, 0, 725, 200));

    // The high-pass section is built first, then the low-pass one. Each returned widget is copied
    // into its named member, which retranslateUi reads.
    const SectionWidgets hp = buildSection(mainFrame, kSections[0]);
    label_7 = hp.caption;
    hpFrequencyDoubleSpinBox = hp.box;
    frame = hp.strip;
    label_9 = hp.ticks;
    hpFrequencySlider = hp.slider;
    label_3 = hp.typeCaption;
    hpTypeComboBox = hp.type;
    label_4 = hp.slopeCaption;
    hpSlopeComboBox = hp.slope;
    hpActiveBtn = hp.active;

    const SectionWidgets lp = buildSection(mainFrame, kSections[1]);
    label_8 = lp.caption;
    lpFrequencyDoubleSpinBox = lp.box;
    frame_2 = lp.strip;
    label_11 = lp.ticks;
    lpFrequencySlider = lp.slider;
    label_5 = lp.typeCaption;
    lpTypeComboBox = lp.type;
    label_6 = lp.slopeCaption;
    lpSlopeComboBox = lp.slope;
    lpActiveBtn = lp.active;

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_HPLPFilter::retranslateUi(QWidget *form)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("HPLPFilter", text); };
    form->setWindowTitle(tr("Form"));
    titleLabel->setText(tr("2-WAY CROSSOVER OUTPUT CHANNEL 1"));
    label_7->setText(tr("HIGH FREQ(Hz)"));
    label_8->setText(tr("LOW FREQ(HZ)"));
    for (QLabel *l : {label_3, label_5})
        l->setText(tr("TYPE"));
    for (QLabel *l : {label_4, label_6})
        l->setText(tr("SLOPE"));
    // Item texts only: the selection stays.
    for (QComboBox *box : {hpTypeComboBox, lpTypeComboBox}) {
        // This relies on the three items buildSection added; QComboBox ignores an index past the
        // end.
        box->setItemText(0, tr("Butterworth"));
        box->setItemText(1, tr("Bessel"));
        box->setItemText(2, tr("Linkwitz-riley"));
    }
    for (QPushButton *b : {hpActiveBtn, lpActiveBtn})
        b->setText(tr("ACTIVE"));
}
