/*
 * Builds the input page in code: a page stack whose one page holds the channel strip, set beside a
 * fixed-width side frame with the page buttons and the channel selector. Small make* helpers
 * create each widget with its object name and geometry. Where a widget is styled, the helper
 * registers a rule template with the one FormSheet that setupUi passes in. The collected looks are
 * set on the form by a single apply call, before the stack and the layout take their widgets. Two
 * tables of member pointers drive the loops that make the page and source buttons. retranslateUi
 * fills the captions, so it must run after setupUi has created every widget it dereferences.
 */
#include "forms/inputform.h"

#include "forms/formsheet.h"
#include "widgets/layouthint.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

namespace {

// Rules by object name for the form, its page, both bordered panels and every label; the two inner
// frames drop their borders. The QWidget#Input selector matches only while the form keeps that
// object name.
const char kPageSheet[] =
    "QWidget#Input, QWidget#inputPage\n{\n\tbackground-color: #252627;\n}\n"
    "QFrame#frame, QFrame#sideFrame\n{\n\tbackground-color: #252627;\n"
    "\tborder: 1px solid #000000;\n}\n"
    "QFrame#gainBoxFrame, QFrame#channelFrame\n{\n\tborder: none;\n}\n"
    "QLabel\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n\tborder: none;\n}";
// The same rules as kPageButtonSheet except for the 14 px text, for the strip's toggles and source
// buttons.
const char kCheckSheet[] =
    "QPushButton%1\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n"
    "\tborder-image: url(:/images/input/button-unclicked.png);\n}\n"
    "QPushButton%1:checked\n{\n\tcolor: #ffffff;\n"
    "\tborder-image: url(:/images/input/button-clicked.png);\n}\n"
    "QPushButton%1:disabled\n{\n\tcolor: #6a6a6a;\n}";
const char kPageButtonSheet[] =
    "QPushButton%1\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n"
    "\tborder-image: url(:/images/input/button-unclicked.png);\n}\n"
    "QPushButton%1:checked\n{\n\tcolor: #ffffff;\n"
    "\tborder-image: url(:/images/input/button-clicked.png);\n}\n"
    "QPushButton%1:disabled\n{\n\tcolor: #6a6a6a;\n}";
// The gain arrows are plain buttons drawn only by these images; they use no checked or disabled
// state.
const char kUpSheet[] = "QPushButton%1\n{\n\tborder-image: url(:/images/aec/up.png);\n}";
const char kDownSheet[] = "QPushButton%1\n{\n\tborder-image: url(:/images/aec/down.png);\n}";
// The QAbstractSpinBox selector lets one template style both the integer gain box and the two
// real-valued boxes.
const char kBoxSheet[] =
    "QAbstractSpinBox%1\n{\n\tcolor: #ffffff;\n\tfont-size: 18px;\n"
    "\tborder-image: url(:/images/input/box.png);\n}\n"
    "QAbstractSpinBox%1:disabled\n{\n\tcolor: #6a6a6a;\n}";
// The handle's horizontal margins of -11 px widen it past the 8 px groove to 8 + 2 × 11 = 30 px,
// matching its 30 px height.
const char kSliderSheet[] =
    "QSlider%1::groove:vertical\n{\n\tborder-image: url(:/images/input/groove.png);\n"
    "\twidth: 8px;\n}\n"
    "QSlider%1::handle:vertical\n{\n\tborder-image: url(:/images/input/trumb.png);\n"
    "\theight: 30px;\n\tmargin: 0 -11px;\n}";
const char kComboSheet[] =
    "QComboBox%1\n{\n\tcolor: #ffffff;\n\tfont-size: 18px;\n\tpadding-left: 10px;\n"
    "\tborder-image: url(:/images/input/combo.png);\n}\n"
    "QComboBox%1::drop-down\n{\n\tborder: none;\n\twidth: 30px;\n}";

// The side frame's width and that of its buttons and selector.
constexpr int kSideWidth = 122;
// Each button and the selector start at x = 5, so 5 + 112 + 5 = 122 leaves an equal 5 px on both
// sides.
constexpr int kSideInnerWidth = kSideWidth - 10;

// Looks up texts under the "Input" context for retranslateUi; being in the unnamed namespace, it
// stays local to this file.
QString tr(const char *text)
{
    return QCoreApplication::translate("Input", text);
}

// The geometry given here holds until a layout takes the widget; the side frame's is replaced once
// horizontalLayout manages it.
QFrame *makeFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Each button gets its look from the given template through the sheet, and NoFocus keeps a click
// from taking keyboard focus. checkable decides whether the button toggles (page, option and
// source buttons) or only clicks (the gain arrows).
QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry,
                        FormSheet &sheet, const char *rules, bool checkable)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    sheet.add(rules, b);
    b->setCheckable(checkable);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Real-valued boxes show one decimal, centred, with no step arrows; the caller gives the range,
// for example 0 to 20000 for the generator frequency.
QDoubleSpinBox *makeRealBox(QWidget *parent, const char *name, const QRect &geometry,
                            FormSheet &sheet, double minimum, double maximum)
{
    auto *b = new QDoubleSpinBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    sheet.add(kBoxSheet, b);
    b->setAlignment(Qt::AlignCenter);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setKeyboardTracking(false); // a typed value counts once it is committed
    b->setDecimals(1);
    b->setRange(minimum, maximum);
    return b;
}

// Vertical, from 0 to the given maximum. Single and page steps are zero, so keyboard and wheel
// steps and page clicks on the groove move it by nothing.
QSlider *makeSlider(QWidget *parent, const char *name, const QRect &geometry, FormSheet &sheet,
                    int maximum)
{
    auto *s = new QSlider(Qt::Vertical, parent);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(geometry);
    sheet.add(kSliderSheet, s);
    s->setRange(0, maximum);
    s->setSingleStep(0);
    s->setPageStep(0);
    return s;
}

// A centred label that stretches the given image over its whole rectangle; used for the scale
// beside each slider.
QLabel *makeScale(QWidget *parent, const char *name, const QRect &geometry, const char *image)
{
    QLabel *l = makeLabel(parent, name, geometry);
    l->setPixmap(QPixmap(QLatin1String(image)));
    l->setScaledContents(true);
    return l;
}

// The page buttons in the side frame, top to bottom.
struct PageButtonSpec
{
    // The field that receives the button, so one loop can create every button and store each one
    // in its member.
    QPushButton *Ui_Input::*member;
    const char *name;
};

// Table order is placement order: the loop stacks the buttons downward at a fixed pitch.
const PageButtonSpec kPageButtons[] = {
    {&Ui_Input::inputBtn, "inputBtn"},         {&Ui_Input::expanderBtn, "expanderBtn"},
    {&Ui_Input::graphicEQBtn, "graphicEQBtn"}, {&Ui_Input::compressorBtn, "compressorBtn"},
    {&Ui_Input::agcBtn, "agcBtn"},
};

// The generator's source buttons, left to right.
struct SourceButtonSpec
{
    QPushButton *Ui_Input::*member;
    const char *name;
};

// Table order is placement order: the loop steps x by 117 px for each button.
const SourceButtonSpec kSourceButtons[] = {
    {&Ui_Input::whiteBtn, "whiteBtn"},
    {&Ui_Input::pinkBtn, "pinkBtn"},
    {&Ui_Input::sineBtn, "sineBtn"},
};

} // namespace

void Ui_Input::setupUi(QWidget *Input)
{
    // A name the caller already set is kept; only an unnamed form becomes "Input", the name the
    // #Input rule in kPageSheet expects.
    if (Input->objectName().isEmpty())
        Input->setObjectName(QStringLiteral("Input"));
    Input->resize(1280, 480);
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    Input->setFont(font);
    // One sheet serves the whole form. The page rules go in now, each widget's rules go in as the
    // widget is made, and apply sets them all at once.
    FormSheet sheet;
    sheet.addRules(QLatin1String(kPageSheet));

    // Built on the form, so it manages the form's whole area inside 5 px margins, with no gap
    // between the stack and the side frame.
    horizontalLayout = new QHBoxLayout(Input);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(5, 5, 5, 5);
    horizontalLayout->setSpacing(0);

    stackedWidget = new LayoutHintStack(Input);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    // Page buttons and channel selector, beside the stack as the output page has them: in
    // reach over every page, and never over an editor, whatever the window's width. As
    // narrow as the output page's, so that the widest editor fits at the window's first size.
    sideFrame = makeFrame(Input, "sideFrame", QRect(0, 0, kSideWidth, 440));
    // A fixed width, so the layout gives every spare pixel to the stack.
    sideFrame->setFixedWidth(kSideWidth);
    // Five 44 px buttons at a 54 px pitch sit at y = 10, 64, 118, 172 and 226. The last ends at
    // 270, which leaves 20 px above the channel label at 290.
    int y = 10;
    for (const PageButtonSpec &spec : kPageButtons) {
        this->*spec.member = makeButton(sideFrame, spec.name, QRect(5, y, kSideInnerWidth, 44),
                                        sheet, kPageButtonSheet, true);
        y += 54;
    }
    chanLabel = makeLabel(sideFrame, "chanLabel", QRect(5, 290, kSideInnerWidth, 26));
    chanComboBox = new QComboBox(sideFrame);
    chanComboBox->setObjectName(QStringLiteral("chanComboBox"));
    chanComboBox->setGeometry(QRect(5, 320, kSideInnerWidth, 38));
    sheet.add(kComboSheet, chanComboBox);
    // Sixteen rows show before the popup list scrolls.
    chanComboBox->setMaxVisibleItems(16);

    // A borderless holder, per kPageSheet, for the second caption, the current number and the two
    // tool buttons. Its 66 px height ends at 432, inside the 440 px side frame.
    channelFrame = makeFrame(sideFrame, "channelFrame", QRect(5, 366, kSideInnerWidth, 66));
    chanLabel_2 = makeLabel(channelFrame, "chanLabel_2", QRect(0, 0, kSideInnerWidth, 22));
    currentChannelLabel = makeLabel(channelFrame, "currentChannelLabel", QRect(28, 26, 56, 36));
    upToolButton = new QToolButton(channelFrame);
    upToolButton->setObjectName(QStringLiteral("upToolButton"));
    upToolButton->setGeometry(QRect(0, 26, 26, 36));
    downToolButton = new QToolButton(channelFrame);
    downToolButton->setObjectName(QStringLiteral("downToolButton"));
    // Right-aligned at 112 − 26 = 86, so the number label (x 28 to 84) sits between the two
    // buttons with a 2 px gap on each side.
    downToolButton->setGeometry(QRect(kSideInnerWidth - 26, 26, 26, 36));

    // Made inside the stack it joins, after the side frame: a page moved into the stack once
    // built is restyled whole, and its widgets keep the focus order they had as a page added
    // last.
    inputPage = new QWidget(stackedWidget);
    inputPage->setObjectName(QStringLiteral("inputPage"));

    // The strip.
    frame = makeFrame(inputPage, "frame", QRect(5, 5, 620, 440));

    // The caption goes with the gain controls: inputs without analog gain hide both.
    gainBoxFrame = makeFrame(frame, "gainBoxFrame", QRect(20, 15, 180, 205));
    // Inside gainBoxFrame with the arrows and the box, so hiding that frame hides the caption too.
    gainLabel = makeLabel(gainBoxFrame, "gainLabel", QRect(0, 0, 180, 30));
    upGainPushButton = makeButton(gainBoxFrame, "upGainPushButton", QRect(65, 40, 50, 40), sheet,
                                  kUpSheet, false);
    gainSpinBox = new QSpinBox(gainBoxFrame);
    gainSpinBox->setObjectName(QStringLiteral("gainSpinBox"));
    gainSpinBox->setGeometry(QRect(20, 95, 140, 44));
    sheet.add(kBoxSheet, gainSpinBox);
    gainSpinBox->setAlignment(Qt::AlignCenter);
    gainSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Range -12 to 40 with a step of zero, so the keyboard and the wheel step it by nothing.
    gainSpinBox->setRange(-12, 40);
    gainSpinBox->setSingleStep(0);
    gainSpinBox->setValue(0);
    downGainPushButton = makeButton(gainBoxFrame, "downGainPushButton", QRect(65, 155, 50, 40),
                                    sheet, kDownSheet, false);

    // The three toggles sit at a 60 px pitch (y 250, 310, 370) under the gain box, which ends at
    // 220.
    invrtBtn = makeButton(frame, "invrtBtn", QRect(20, 250, 180, 44), sheet, kCheckSheet, true);
    phpowBtn = makeButton(frame, "phpowBtn", QRect(20, 310, 180, 44), sheet, kCheckSheet, true);
    muteBtn = makeButton(frame, "muteBtn", QRect(20, 370, 180, 44), sheet, kCheckSheet, true);

    // The test-signal generator.
    sourceLabel = makeLabel(frame, "sourceLabel", QRect(250, 15, 340, 30));
    // The buttons land at x = 250, 367 and 484, each 105 px wide, so the last ends at 589, inside
    // the 620 px strip frame and under the 340 px caption.
    int x = 250;
    for (const SourceButtonSpec &spec : kSourceButtons) {
        this->*spec.member =
            makeButton(frame, spec.name, QRect(x, 50, 105, 40), sheet, kCheckSheet, true);
        x += 117;
    }

    frequencyDubSBox =
        makeRealBox(frame, "frequencyDubSBox", QRect(250, 130, 140, 34), sheet, 0, 20000);
    frequencySlider = makeSlider(frame, "frequencySlider", QRect(285, 175, 30, 250), sheet, 70000);
    frequencyScaleLabel = makeScale(frame, "frequencyScaleLabel", QRect(320, 175, 50, 250),
                                    ":/images/input/freqscale.png");

    levelLabel = makeLabel(frame, "levelLabel", QRect(450, 98, 140, 28));
    // -60 to 0 dB with a "dB" suffix, while the slider beside it runs 0 to 120 and starts at 0.
    ngLevelDubSBox = makeRealBox(frame, "ngLevelDubSBox", QRect(450, 130, 140, 34), sheet, -60, 0);
    ngLevelDubSBox->setSuffix(QStringLiteral("dB"));
    ngLevelSlider = makeSlider(frame, "ngLevelSlider", QRect(485, 175, 30, 250), sheet, 120);
    ngLevelSlider->setValue(0);
    ngLevelScaleLabel = makeScale(frame, "ngLevelScaleLabel", QRect(520, 175, 50, 250),
                                  ":/images/input/levelscale.png");

    // Before the stack and layout take the page: they may polish it, and a widget polished
    // before its form's sheet is set keeps the look it had then.
    sheet.apply(Input);
    // The page becomes index 0, the only page the form itself adds.
    stackedWidget->addWidget(inputPage);
    horizontalLayout->addWidget(stackedWidget);
    horizontalLayout->addWidget(sideFrame);

    // Runs only after every widget it sets text on exists.
    retranslateUi(Input);
    stackedWidget->setCurrentIndex(0);
    // Last, once every named child exists, so slots named by the on_<object>_<signal> convention
    // find their senders.
    QMetaObject::connectSlotsByName(Input);
}

// Sets texts only, so it can run again after a language change; the two CHAN labels share one
// source string.
void Ui_Input::retranslateUi(QWidget *Input)
{
    Input->setWindowTitle(tr("Form"));
    gainLabel->setText(tr("GAIN CONTROL"));
    gainSpinBox->setSuffix(tr(" dB"));
    invrtBtn->setText(tr("INVERT"));
    phpowBtn->setText(tr("PHANTOM"));
    muteBtn->setText(tr("MUTE"));
    sourceLabel->setText(tr("SOURCE"));
    whiteBtn->setText(tr("WHITE"));
    pinkBtn->setText(tr("PINK"));
    sineBtn->setText(tr("SINE"));
    levelLabel->setText(tr("LEVEL"));
    inputBtn->setText(tr("INPUT"));
    expanderBtn->setText(tr("EXP"));
    graphicEQBtn->setText(tr("EQ"));
    compressorBtn->setText(tr("COMP"));
    agcBtn->setText(tr("AGC"));
    chanLabel->setText(tr("CHAN"));
    chanLabel_2->setText(tr("CHAN"));
}
