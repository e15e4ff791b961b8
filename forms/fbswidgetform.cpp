/*
 * Builds the feedback suppressor page in code, in three frames. The local-input frame holds two
 * columns of channel buttons and the automixer button. The suppressor frame holds its response
 * widget, the max depth and bandwidth controls, the band editor row and the fix and bypass
 * switches. The noise-suppression frame holds its level box, the arrows and ACTIVE. setupUi builds
 * every widget first and only then sets the page sheet, because pageSheet reads the object names
 * of the input buttons and the automixer button. retranslateUi then sets the texts, and
 * connectSlotsByName wires slots by the object names given here.
 */
#include "forms/fbswidgetform.h"

#include "forms/blockeditorform.h"
#include "forms/conferenceform.h"
#include "graphs/responsepresets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

namespace {

// Two buttons a row, 31 pixels apart from y 36.
const ChannelGrid kChannelGrid = {{10, 90}, 36, 31, QSize(67, 26)};

// Labels and their text sizes; the band row's and the switch frames' labels stand right of
// their text.
struct LabelSpec
{
    const char *name;
    int size;
};
// pageSheet turns each entry into one label rule: {"label_13", 20} becomes a QLabel#label_13 rule
// with color #ededed and font-size 20px.
const LabelSpec kLabels[] = {
    {"label", 14},   {"label_2", 14},  {"label_3", 14},  {"label_4", 14},  {"label_5", 14},
    {"label_6", 14}, {"label_7", 14},  {"label_8", 14},  {"label_9", 12},  {"label_10", 16},
    {"label_11", 16}, {"label_13", 20},
};

// The band editor's three boxes share one look.
const char *const kBandBoxes[] = {"frqDoubleSpinBox", "gainDoubleSpinBox", "otcDoubleSpinBox"};

// One toggle per image pair: unchecked, checked.
struct ToggleSpec
{
    const char *name;
    const char *off;
    const char *on;
};
const ToggleSpec kToggles[] = {
    {"iswdPushButton", "fbs/bandwidth_N.png", "fbs/bandwidth_W.png"},
    {"fixPushButton", "fbs/fix_off.png", "fbs/fix_on.png"},
    {"fixAllPushButton", "fbs/fixall_off.png", "fbs/fixall_on.png"},
    {"disablePushButton", "fbs/bypass_off.png", "fbs/bypass_on.png"},
};

// Joins one selector per name with commas and appends state to each. Type QDoubleSpinBox, names a
// and b and state :disabled give "QDoubleSpinBox#a:disabled, QDoubleSpinBox#b:disabled". An empty
// list gives an empty string.
QString selectorList(const QString &type, const QStringList &names, const QString &state = {})
{
    QStringList selectors;
    for (const QString &n : names)
        selectors << type + QLatin1Char('#') + n + state;
    return selectors.join(QStringLiteral(", "));
}

// The page's whole look, parsed once on the page: every rule names its widgets, so nothing
// reaches the message box or other children that carry their own sheets.
QString pageSheet(const Ui_FbsWidget &ui)
{
    // The two side frames share the bordered look, while frame and frame_9 take pictures as their
    // faces.
    QString sheet = QStringLiteral(
        "QFrame#frame_2, QFrame#frame_7\n{\n\tborder: 2px solid #000000;\n"
        "\tborder-radius: 5px;\n\tbackground-color: #2a2a2a;\n}\n"
        "QFrame#frame\n{\n\tborder-image: url(:/images/fbs/background.png);\n}\n"
        "QFrame#frame_9\n{\n\tborder-image: url(:/images/aec/ANS1.png);\n}\n");

    for (const LabelSpec &l : kLabels)
        sheet += QStringLiteral("QLabel#%1 { color: #ededed; font-size: %2px; }\n")
                     .arg(QLatin1String(l.name))
                     .arg(l.size);

    // The three band boxes get one rule for their normal face and one for :disabled, which greys
    // the text and swaps the picture.
    QStringList boxes;
    for (const char *b : kBandBoxes)
        boxes << QLatin1String(b);
    sheet += selectorList(QStringLiteral("QDoubleSpinBox"), boxes)
             + QStringLiteral("\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n"
                              "\tborder-image: url(:/images/fbs/spinbox.png);\n}\n");
    sheet += selectorList(QStringLiteral("QDoubleSpinBox"), boxes, QStringLiteral(":disabled"))
             + QStringLiteral("\n{\n\tcolor: #404040;\n"
                              "\tborder-image: url(:/images/fbs/spinbox_disable.png);\n}\n");
    sheet += QStringLiteral(
        "QDoubleSpinBox#mxdpDoubleSpinBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n"
        "\tborder-image: url(:/images/fbs/depth.png);\n}\n");

    // The groove inset with margins, not shifted by offsets, so that QSlider maps the mouse
    // over the knob's whole travel; the sub-page keeps to the inset groove by its own margin.
    sheet += QStringLiteral(
        "QSlider#mxdpHorizontalSlider::groove:horizontal\n{\n\tborder: 0px;\n\theight: 6px;\n"
        "\tmargin-left: 9px;\n\tmargin-right: 9px;\n\tbackground-color: #111111;\n}\n"
        "QSlider#mxdpHorizontalSlider::handle:horizontal\n{\n\tborder: 0px;\n"
        "\tborder-image: url(:/images/delay/thumb.png);\n\twidth: 18px;\n"
        "\tmargin: -7px -9px -6px -9px;\n}\n"
        "QSlider#mxdpHorizontalSlider::sub-page:horizontal\n{\n\tborder: 0px;\n"
        "\tmargin-left: 9px;\n\tborder-image: url(:/images/delay/trace-full.png);\n}\n");

    sheet += QStringLiteral(
        "QComboBox#bandComboBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n"
        "\tpadding-left: 10px;\n\tborder-image: url(:/images/fbs/combo.png);\n}\n"
        "QComboBox#bandComboBox::drop-down\n{\n\tsubcontrol-origin: padding;\n"
        "\tsubcontrol-position: top right;\n\twidth: 19px;\n"
        "\tborder-image: url(:/images/fbs/combo_down.png);\n}\n"
        "QComboBox#bandComboBox::down-arrow\n{\n"
        "\timage: url(:/images/fbs/combo_downarrow_n.png);\n}\n"
        "QComboBox#bandComboBox::down-arrow:hover\n{\n"
        "\timage: url(:/images/fbs/combo_downarrow_h.png);\n}\n");

    // %1 appears twice, so both rules name the same button: fixPushButton shows fix_off.png
    // unchecked and fix_on.png checked.
    for (const ToggleSpec &t : kToggles)
        sheet += QStringLiteral("QPushButton#%1\n{\n\tborder-image: url(:/images/%2);\n}\n"
                                "QPushButton#%1:checked\n{\n\tborder-image: url(:/images/%3);\n}\n")
                     .arg(QLatin1String(t.name), QLatin1String(t.off), QLatin1String(t.on));

    // Checked means bypassed, so the block's button is lit while the block runs.
    sheet += QStringLiteral(
        "QPushButton#disableAllPushButton\n{\n\tfont-size: 18px;\n\tcolor: #101010;\n"
        "\tborder-image: url(:/images/aec/ACTIVE-ON.png);\n}\n"
        "QPushButton#disableAllPushButton:checked\n{\n\tcolor: #ededed;\n"
        "\tborder-image: url(:/images/aec/ACTIVE-OFF.png);\n}\n"
        "QPushButton#resetPushButton\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n"
        "\tborder-image: url(:/images/fbs/resetbtn.png);\n}\n"
        "QPushButton#resetPushButton:pressed\n{\n\tcolor: #E48010;\n}\n");
    // Rules from the shared editor and conference forms close the sheet, with the input buttons at
    // 11 px.
    sheet += activeButtonRules({QStringLiteral("activeBtn")});
    sheet += levelArrowRules();
    sheet += channelButtonRules(objectNames(ui.inputBtns), 11);
    // A pixel smaller: "AUTOMIXER" at 11 px runs onto the frame of its 67-pixel picture.
    sheet += channelButtonRules({ui.input96Btn->objectName()}, 10);
    return sheet;
}

// A plain button with a name, a place and whether it toggles; its look comes from the page sheet
// by name.
QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, bool checkable)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setCheckable(checkable);
    return b;
}

// Each box is centred and has no arrow buttons, so values are typed in. With keyboard tracking
// off, valueChanged comes on Enter or loss of focus, not on each keystroke.
QDoubleSpinBox *makeBox(QWidget *parent, const char *name, const QRect &geometry, double min,
                        double max, int decimals, double step)
{
    auto *b = new QDoubleSpinBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setAlignment(Qt::AlignCenter);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setKeyboardTracking(false);
    // Decimals are set before the range, because QDoubleSpinBox rounds its range to the decimals
    // it holds at that moment.
    b->setDecimals(decimals);
    b->setRange(min, max);
    b->setSingleStep(step);
    return b;
}

// Right-aligned, so each label ends just before the control to its right.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

void Ui_FbsWidget::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("FbsWidget"));
    page->resize(1280, 480);

    // frame_8 holds the three sections side by side: inputs at x 0, the suppressor at x 175 and
    // noise suppression at x 1070.
    frame_8 = editorFrame(page, "frame_8", QRect(10, 40, 1241, 321));
    frame_8->setFont(blockEditorFont());

    // Local inputs: two columns of eight, the automixer's output below them.
    frame_2 = editorFrame(frame_8, "frame_2", QRect(0, 0, 170, 315));
    label_11 = editorLabel(frame_2, "label_11", QRect(10, 8, 151, 22));
    inputBtns = makeChannelButtons(frame_2, QStringLiteral("input%1Btn"), kChannelGrid);
    // Sits below the eighth input row, at y 284, inside frame_2's 315-pixel height.
    input96Btn = makeCheckableButton(frame_2, QStringLiteral("input96Btn"),
                                     QRect(10, 284, 67, 26));

    // The feedback suppressor.
    frame = editorFrame(frame_8, "frame", QRect(175, 0, 890, 315));
    feedBSWidget = new FeedbackSup(frame);
    feedBSWidget->setObjectName(QStringLiteral("feedBSWidget"));
    feedBSWidget->setGeometry(QRect(30, 5, 705, 200));

    label_9 = editorLabel(frame, "label_9", QRect(750, 15, 130, 20), Qt::AlignCenter);
    mxdpDoubleSpinBox =
        makeBox(frame, "mxdpDoubleSpinBox", QRect(760, 40, 110, 30), -20, 0, 1, 0.1);
    // The box starts at its minimum of -20; the slider spans -200 to 0 and also starts at its
    // minimum.
    mxdpDoubleSpinBox->setValue(-20);
    mxdpHorizontalSlider =
        dragSlider(frame, "mxdpHorizontalSlider", QRect(750, 80, 130, 22), -200, 0, -200);
    label_10 = editorLabel(frame, "label_10", QRect(745, 120, 140, 24), Qt::AlignCenter);
    iswdPushButton = makeButton(frame, "iswdPushButton", QRect(775, 150, 80, 30), true);

    // The band row runs along y 220. Frequency has two decimals over 20 to 20000 Hz, gain has one
    // over -30 to 0 dB, and width has two over 0.01 to 4.
    label = editorLabel(frame, "label", QRect(0, 220, 50, 30), kRight);
    bandComboBox = new QComboBox(frame);
    bandComboBox->setObjectName(QStringLiteral("bandComboBox"));
    bandComboBox->setGeometry(QRect(55, 220, 62, 30));
    label_2 = editorLabel(frame, "label_2", QRect(120, 220, 85, 30), kRight);
    frqDoubleSpinBox =
        makeBox(frame, "frqDoubleSpinBox", QRect(210, 220, 100, 30), 20, 20000, 2, 0.1);
    label_3 = editorLabel(frame, "label_3", QRect(315, 220, 80, 30), kRight);
    gainDoubleSpinBox =
        makeBox(frame, "gainDoubleSpinBox", QRect(400, 220, 80, 30), -30, 0, 1, 0.1);
    label_4 = editorLabel(frame, "label_4", QRect(485, 220, 95, 30), kRight);
    otcDoubleSpinBox =
        makeBox(frame, "otcDoubleSpinBox", QRect(585, 220, 80, 30), 0.01, 4, 2, 0.01);
    resetPushButton = makeButton(frame, "resetPushButton", QRect(790, 220, 90, 30), false);

    // The switch row sits at y 260. frame_4 holds only its label, while disableAllPushButton sits
    // on frame itself, under RESET.
    frame_4 = editorFrame(frame, "frame_4", QRect(0, 260, 120, 36));
    label_8 = editorLabel(frame_4, "label_8", QRect(0, 3, 115, 30), kRight);
    frame_3 = editorFrame(frame, "frame_3", QRect(120, 260, 200, 36));
    label_5 = editorLabel(frame_3, "label_5", QRect(0, 3, 125, 30), kRight);
    fixPushButton = makeButton(frame_3, "fixPushButton", QRect(132, 3, 60, 30), true);
    frame_5 = editorFrame(frame, "frame_5", QRect(330, 260, 200, 36));
    label_6 = editorLabel(frame_5, "label_6", QRect(0, 3, 125, 30), kRight);
    fixAllPushButton = makeButton(frame_5, "fixAllPushButton", QRect(132, 3, 60, 30), true);
    frame_6 = editorFrame(frame, "frame_6", QRect(540, 260, 220, 36));
    label_7 = editorLabel(frame_6, "label_7", QRect(0, 3, 145, 30), kRight);
    disablePushButton = makeButton(frame_6, "disablePushButton", QRect(152, 3, 60, 30), true);
    disableAllPushButton = makeButton(frame, "disableAllPushButton", QRect(790, 260, 90, 30), true);

    // Local noise suppression.
    frame_7 = editorFrame(frame_8, "frame_7", QRect(1070, 0, 170, 315));
    label_13 = editorLabel(frame_7, "label_13", QRect(10, 10, 155, 28));
    // frame_9 holds the level box; the two arrows sit below it in frame_7.
    frame_9 = editorFrame(frame_7, "frame_9", QRect(10, 60, 150, 56));
    ansSpinBox = makeAnsLevelBox(frame_9, QRect(15, 10, 120, 36));
    upPushButton = makeLevelArrow(frame_7, QStringLiteral("upPushButton"), QRect(12, 135, 70, 36));
    downPushButton =
        makeLevelArrow(frame_7, QStringLiteral("downPushButton"), QRect(88, 135, 70, 36));
    activeBtn = makeCheckableButton(frame_7, QStringLiteral("activeBtn"), QRect(25, 260, 120, 36));

    page->setStyleSheet(pageSheet(*this));
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_FbsWidget::retranslateUi(QWidget *page)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("FbsWidget", text); };
    page->setWindowTitle(tr("Form"));
    label_13->setText(tr("ANS LEVEL:"));
    activeBtn->setText(tr("ACTIVE"));
    disableAllPushButton->setText(tr("ACTIVE"));
    label_9->setText(tr("MAX DEPTH"));
    label_10->setText(tr("BANDWIDTH"));
    label_4->setText(tr("WIDTH(otc)"));
    label_3->setText(tr("GAIN(dB)"));
    label_2->setText(tr("FREQ(Hz)"));
    label->setText(tr("BAND"));
    resetPushButton->setText(tr("RESET"));
    label_5->setText(tr("FIX BAND"));
    label_6->setText(tr("FIX ALL"));
    label_7->setText(tr("BYPASS BAND"));
    label_8->setText(tr("BYPASS ALL"));
    input96Btn->setText(tr("AUTOMIXER"));
    label_11->setText(tr("LOCAL INPUT:"));
    // These buttons show only their border images, so their text is cleared.
    for (QPushButton *b : {upPushButton, downPushButton, iswdPushButton, fixPushButton,
                           fixAllPushButton, disablePushButton})
        b->setText(QString());
}
