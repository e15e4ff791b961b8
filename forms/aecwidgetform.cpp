/*
 * Builds the echo-canceller page from shared block-editor helpers: a 1141 × 400 frame on the 1280
 * × 480 page holds five panels, left to right. Each panel's x is set by hand; the last four sit at
 * 230, 495, 745 and 975 with 10 px between neighbours, and the last ends at 1136. setupUi fills
 * every member of Ui_AecWidget before it builds the page style sheet, because pageSheet reads
 * channel-button object names from those members. retranslateUi also dereferences the members, so
 * it must follow setupUi. All styling is set once on the page, so rules pick widgets by object
 * name, and a renamed widget loses its look.
 */
#include "forms/aecwidgetform.h"

#include "forms/blockeditorform.h"
#include "forms/conferenceform.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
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

const char kCaptionSheet[] = "color: #ededed;\nfont-size: 16px;";
// The narrow level panel's caption.
// 13 px: "REMOTE REFERENCE:" then stays clear of its 161 px panel's border.
const char kSmallCaptionSheet[] = "color: #ededed;\nfont-size: 13px;";
// White rather than the grey of kCaptionSheet, for the three mode captions beside the check boxes.
const char kModeCaptionSheet[] = "color: #ffffff;\nfont-size: 16px;";
// Set as the sheet of label_256, the image strip beside the reference fader.
const char kFaderScaleSheet[] = "border-image: url(:/images/mark.png);";

// These frames share the bordered dark rule; frame_5 is left out and gets its own image rule in
// pageSheet.
const char *const kPanels[] = {"frame_4", "frame_2", "frame", "frame_6", "frame_7"};

// Everything the page's widgets share, and the rules that name one widget, in one sheet.
QString pageSheet(const Ui_AecWidget &ui)
{
    // The selectors are joined with commas so all five panels share one rule block, for example
    // QFrame#frame_4 and QFrame#frame_2 first.
    QStringList panels;
    for (const char *name : kPanels)
        panels << QStringLiteral("QFrame#%1").arg(QLatin1String(name));
    QString sheet = panels.join(QStringLiteral(",\n"))
                    + QStringLiteral("\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 5px;\n"
                                     "\tbackground-color: #2a2a2a;\n}\n\n");
    sheet += QStringLiteral(
        "QFrame#frame_5\n{\n\tborder-image: url(:/images/aec/ANS1.png);\n}\n\n");
    // The names are read from the built buttons, so the buttons must exist first. The order is
    // local inputs, then the automixer button, then reference inputs.
    sheet += channelButtonRules(objectNames(ui.inputBtns) << ui.input96Btn->objectName()
                                                          << objectNames(ui.refInputBtns),
                                14);
    sheet += activeButtonRules({QStringLiteral("activeBtn"), QStringLiteral("ansActiveBtn")});
    sheet += levelArrowRules();
    sheet += QStringLiteral(
        "QCheckBox#softCheckBox::indicator,\nQCheckBox#mediumCheckBox::indicator,\n"
        "QCheckBox#aggressiveCheckBox::indicator\n{\n\twidth: 16px;\n\theight: 16px;\n"
        "\timage: url(:/images/aec/uncheck.png);\n}\n\n"
        "QCheckBox#softCheckBox::indicator:checked,\nQCheckBox#mediumCheckBox::indicator:checked,\n"
        "QCheckBox#aggressiveCheckBox::indicator:checked\n{\n"
        "\timage: url(:/images/aec/check.png);\n}\n\n");
    // The groove inset with margins, not shifted by offsets, so that QSlider maps the mouse
    // over the knob's whole travel; the add-page keeps to the inset groove by its own margin.
    sheet += QStringLiteral(
        "QSlider#refSlider::groove:vertical {border: 0px;margin-top:24px;margin-bottom: 27px;"
        "width: 8px;}\n\n"
        "QSlider#refSlider::handle:vertical {border: 0px;border-image:url(:/images/thumb.png);"
        "height: 51px;margin: -24px -14px -27px -12px;}\n\n"
        "QSlider#refSlider::add-page:vertical {border:0px  solid rgb(17,17,17);"
        "margin-bottom: 27px;background-image: url(:/images/tract.png);}\n\n");
    sheet += QStringLiteral("QDoubleSpinBox#refDoubleSpinBox\n{\n\tcolor: #ffffff;\n"
                            "\tfont-size: 15px;\n"
                            "\tborder-image:url(:/images/matrix/vol-bg.png);\n}\n");
    return sheet;
}

// The 16 px box matches the 16 px indicator size in pageSheet. The callers step y by 44 (142, 186,
// 230), which puts each box 4 px below the top of its 24 px caption at 138, 182 or 226.
QCheckBox *makeModeBox(QWidget *parent, const char *name, int y)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(QRect(30, y, 16, 16));
    return box;
}

} // namespace

void Ui_AecWidget::setupUi(QWidget *page)
{
    // An object name the caller has already set is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("AecWidget"));
    page->resize(1280, 480);
    QFont arial;
    arial.setFamily(QStringLiteral("Arial"));
    page->setFont(arial);

    // At 40,40 the 1141 × 400 frame leaves 99 px to the right edge and 40 px below.
    frame_3 = editorFrame(page, "frame_3", QRect(40, 40, 1141, 400));
    // frame_3 overrides the page's Arial, and its children inherit this font unless they set their
    // own.
    frame_3->setFont(blockEditorFont());

    // Local inputs.
    const LocalInputColumn column = makeLocalInputColumn(frame_3);
    // The column's parts are copied into members so that pageSheet and retranslateUi can reach
    // them.
    frame_4 = column.frame;
    label_11 = column.caption;
    inputBtns = column.inputs;
    input96Btn = column.automixer;

    // Nonlinear processing.
    frame_2 = editorFrame(frame_3, "frame_2", QRect(230, 0, 255, 400));
    label_3 = makeCaption(frame_2, QStringLiteral("label_3"), QRect(10, 10, 235, 20),
                          kCaptionSheet);
    softCheckBox = makeModeBox(frame_2, "softCheckBox", 142);
    mediumCheckBox = makeModeBox(frame_2, "mediumCheckBox", 186);
    aggressiveCheckBox = makeModeBox(frame_2, "aggressiveCheckBox", 230);
    label = makeCaption(frame_2, QStringLiteral("label"), QRect(60, 138, 160, 24),
                        kModeCaptionSheet);
    label_2 = makeCaption(frame_2, QStringLiteral("label_2"), QRect(60, 182, 160, 24),
                          kModeCaptionSheet);
    label_4 = makeCaption(frame_2, QStringLiteral("label_4"), QRect(60, 226, 160, 24),
                          kModeCaptionSheet);
    activeBtn = makeCheckableButton(frame_2, QStringLiteral("activeBtn"),
                                    QRect(65, 310, 120, 36));

    // Noise suppression inside the echo canceller.
    frame = editorFrame(frame_3, "frame", QRect(495, 0, 240, 400));
    label_5 = makeCaption(frame, QStringLiteral("label_5"), QRect(10, 10, 151, 20),
                          kCaptionSheet);
    // frame_5 takes the ANS1.png image rule from pageSheet. The arrows are children of frame and
    // start right where frame_5 ends (10 + 140 = 150).
    frame_5 = editorFrame(frame, "frame_5", QRect(10, 164, 140, 72));
    ansSpinBox = makeAnsLevelBox(frame_5, QRect(10, 18, 120, 36));
    upPushButton = makeLevelArrow(frame, QStringLiteral("upPushButton"), QRect(150, 164, 72, 36));
    // The up arrow covers y 164 to 200 and the down arrow 200 to 236, so together they span
    // frame_5's 72 px height.
    downPushButton = makeLevelArrow(frame, QStringLiteral("downPushButton"),
                                    QRect(150, 200, 72, 36));
    ansActiveBtn = makeCheckableButton(frame, QStringLiteral("ansActiveBtn"),
                                       QRect(60, 310, 120, 36));

    // Reference inputs.
    frame_6 = editorFrame(frame_3, "frame_6", QRect(745, 0, 220, 400));
    label_12 = makeCaption(frame_6, QStringLiteral("label_12"), QRect(10, 10, 200, 20),
                           kCaptionSheet);
    refInputBtns = makeChannelButtons(frame_6, QStringLiteral("refInput%1Btn"), kWideChannelGrid);

    // Reference level and meter.
    frame_7 = editorFrame(frame_3, "frame_7", QRect(975, 0, 161, 400));
    label_13 = makeCaption(frame_7, QStringLiteral("label_13"), QRect(10, 10, 151, 20),
                           kSmallCaptionSheet);
    frame_9 = editorFrame(frame_7, "frame_9", QRect(20, 70, 45, 265));
    meterWidget = levelMeter(frame_9, "meterWidget", "label_17");
    // The label is fetched back by the same name that was passed to levelMeter; if the two strings
    // differ, findChild returns null and retranslateUi has nothing to reach.
    label_17 = frame_9->findChild<QLabel *>(QStringLiteral("label_17"));
    frame_62 = editorFrame(frame_7, "frame_62", QRect(80, 60, 60, 251));
    label_256 = makeCaption(frame_62, QStringLiteral("label_256"), QRect(0, 0, 52, 248),
                            kFaderScaleSheet);
    refSlider = new QSlider(frame_62);
    refSlider->setObjectName(QStringLiteral("refSlider"));
    refSlider->setGeometry(QRect(16, 0, 40, 251));
    refSlider->setOrientation(Qt::Vertical);
    refSlider->setMaximum(320);
    // With single and page steps of 0, arrow keys and clicks on the groove move the slider by
    // nothing, so only dragging or setValue change it.
    refSlider->setSingleStep(0);
    refSlider->setPageStep(0);
    // The starting position is 200 out of 0 to 320.
    refSlider->setValue(200);
    refDoubleSpinBox = new QDoubleSpinBox(frame_7);
    refDoubleSpinBox->setObjectName(QStringLiteral("refDoubleSpinBox"));
    refDoubleSpinBox->setGeometry(QRect(80, 310, 62, 24));
    refDoubleSpinBox->setAlignment(Qt::AlignCenter);
    refDoubleSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // With keyboard tracking off, typing emits valueChanged only when editing finishes.
    refDoubleSpinBox->setKeyboardTracking(false);
    refDoubleSpinBox->setDecimals(1);
    refDoubleSpinBox->setMinimum(-100);
    refDoubleSpinBox->setMaximum(12);
    // The step of 0 and hidden buttons mean the wheel and arrow keys do not change the value; only
    // typing does.
    refDoubleSpinBox->setSingleStep(0);

    // This comes after every widget exists, because pageSheet reads their names and a sheet on the
    // page reaches all its descendants.
    page->setStyleSheet(pageSheet(*this));
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_AecWidget::retranslateUi(QWidget *page)
{
    // Each text is looked up in the AecWidget translation context.
    auto tr = [](const char *text) { return QCoreApplication::translate("AecWidget", text); };
    page->setWindowTitle(tr("Form"));
    label_11->setText(tr("LOCAL INPUT:"));
    input96Btn->setText(tr("AUTOMIXER"));
    label_3->setText(tr("NONLINEAR PROCESSING:"));
    label->setText(tr("SOFT"));
    label_2->setText(tr("MEDIUM"));
    label_4->setText(tr("AGGRESSIVE"));
    activeBtn->setText(tr("ACTIVE"));
    label_5->setText(tr("ANS LEVEL:"));
    ansActiveBtn->setText(tr("ACTIVE"));
    label_12->setText(tr("REMOTE REFERENCE:"));
    // label_12 and label_13 use one source string, so one translation serves both reference
    // panels.
    label_13->setText(tr("REMOTE REFERENCE:"));
}
