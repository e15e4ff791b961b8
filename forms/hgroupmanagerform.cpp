/*
 * Builds the groups dialog: a title strip whose close button rejects the dialog, and two
 * membership panels. Each panel holds a column of row captions and a scrolling grid of checkable
 * group-by-channel buttons. Two scrolling panels of group strips follow, each strip a mute button,
 * a fader over a scale, a level box and a name. Every widget adds its look as rules to one
 * FormSheet, which is set on the dialog in one go. Grid and strip widgets are built into holder
 * widgets on setupUi's stack, then passed with each scroll area and its contents to
 * setScrollContent after the sheet is applied.
 */
#include "forms/hgroupmanagerform.h"

#include "forms/formsheet.h"
#include "forms/scrollcontent.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// Row r is group kGroupLetters[r], used in the row captions, the button object names and the strip
// names.
const char *const kGroupLetters[] = {"A", "B", "C", "D"};

// These are the object names of one strip's frame, inner frame, scale label and name label, plus
// the name label's text.
struct StripNames
{
    const char *strip, *inner, *scale, *name, *nameText;
};

// Object names of the strips, by side and group.
const StripNames kStripNames[2][4] = {
    {{"frame_4", "frame_5", "label_1", "label", "IN-A"},
     {"frame_6", "frame_7", "label_2", "label_3", "IN-B"},
     {"frame_8", "frame_9", "label_4", "label_5", "IN-C"},
     {"frame_10", "frame_11", "label_6", "label_7", "IN-D"}},
    {{"frame_66", "frame_67", "label_60", "label_61", "OUT-A"},
     {"frame_70", "frame_71", "label_62", "label_63", "OUT-B"},
     {"frame_72", "frame_73", "label_68", "label_69", "OUT-C"},
     {"frame_74", "frame_75", "label_70", "label_71", "OUT-D"}},
};

// Object names of the row caption line edits, by side and then row.
const char *const kRowLabelNames[2][4] = {
    {"chan1LineEdit_2", "chan1LineEdit_3", "chan1LineEdit_7", "chan1LineEdit_8"},
    {"chan1LineEdit_9", "chan1LineEdit_10", "chan1LineEdit_11", "chan1LineEdit_20"},
};

// The shared looks, "%1" standing for each widget's object-name selector (see FormSheet); the
// whole dialog's look is one sheet on its root.
const char *const kHeaderStyle =
    "QLineEdit%1\n{\n\tcolor: #ffffff;\n\tfont-family: \"Arial Unicode MS\";\n\tfont-size: 12px;\n"
    "\tborder-image: url(:/images/matrix/header-input-bg.png);\n}";

const char *const kMemberStyle =
    "QToolButton%1\n{\n\tcolor: #ffffff;\n\tfont-family: \"Arial Unicode MS\";\n\tfont-size: 12px;\n"
    "\tborder-image: url(:/images/matrix/matrix-item.png);\n}\n\n"
    "QToolButton%1:checked\n{\n\tcolor: #000000;\n\tfont-family: \"Arial Unicode MS\";\n"
    "\tfont-size: 12px;\n\tborder-image: url(:/images/matrix/matrix-item-selected.png);\n}\n\n"
    "QToolButton%1:disabled\n{\n\tcolor: #ffffff;\n\tfont-family: \"Arial Unicode MS\";\n"
    "\tfont-size: 12px;\n\tborder-image: url(:/images/matrix/matrix-item-disabled.png);\n}";

// The groove inset with margins, not shifted by offsets, so that QSlider maps the mouse over
// the knob's whole travel; the add-page keeps to the inset groove by its own margin.
const char *const kSliderStyle =
    "QSlider%1::groove:vertical {border: 0px;margin-top:14px;margin-bottom: 17px;width: 6px;}\n\n"
    "QSlider%1::handle:vertical {border: 0px;border-image:url(:/images/input/trumb.png);"
    "height: 31px;margin: -14px -10px -17px -8px;}\n\n"
    "QSlider%1::add-page:vertical {border:0px  solid rgb(17,17,17);margin-bottom: 17px;"
    "background-image: url(:/images/tract.png);}";

const char *const kMuteStyle =
    "QPushButton%1\n{\n\tfont-size: 12px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/MUTE-IO.png);\n}\n\n"
    "QPushButton%1:checked\n{\n\tfont-size: 12px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/MUTE-on.png);\n}";

// 11 px, as the main window's fader strips: "-100.0" fits the 42 px box.
const char *const kSpinBoxStyle =
    "QDoubleSpinBox%1\n{\n\tborder-image: url(:/images/vol-bg.png);\n\tfont-size: 11px;\n"
    "\tcolor: #ffffff;\n}";

const char *const kNameStyle =
    "QLabel%1\n{\n\tcolor: #ffffff;\n\tfont-size: 12px;\n"
    "\tborder-image: url(:/images/channelName-bg.png);\n}";

// Every widget of the form carries the application's font family.
template <typename W>
W *make(QWidget *parent, const QString &name)
{
    // With a null parent, as for the scroll contents, nothing owns the new widget.
    W *w = new W(parent);
    w->setObjectName(name);
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    w->setFont(font);
    return w;
}

QFrame *makeFrame(QWidget *parent, const QString &name, const QRect &geometry)
{
    QFrame *f = make<QFrame>(parent, name);
    f->setGeometry(geometry);
    // Every frame built here takes a raised, styled panel shape; the sheet's rules then paint it.
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

const char *const kPanelStyle =
    "QFrame%1\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 5px;\n\tbackground-color: #2a2a2a;\n}";
const char *const kContentsStyle = "QWidget%1\n{\n\tbackground-color: #2a2a2a;\n}";
const char *const kGridAreaStyle =
    "QScrollArea%1\n{\n\tborder: 0px solid #000000;\n\tborder-radius: 8px;\n}";
const char *const kStripAreaStyle =
    "QScrollArea%1\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 8px;\n}";
const char *const kStripStyle =
    "QFrame%1\n{\n\tborder: 2px solid #000000;\n\tbackground-color: #2a2a2a;\n}";
// The scale and the panel titles are labels with no children, which their bare sheets styled.
const char *const kScaleStyle = "QLabel%1{border-image: url(:/images/input/levelmark .png);}";
const char *const kTitleStyle = "QLabel%1{color: #ededed;\nfont-size: 16px;}";

// Builds a caption as a line edit that is read-only and never focused, so it can be neither edited
// nor tabbed into; enabled only decides how it draws.
QLineEdit *makeFixedText(QWidget *parent, const QString &name, const QRect &geometry,
                         const QString &text, bool enabled, FormSheet &sheet)
{
    QLineEdit *e = make<QLineEdit>(parent, name);
    e->setGeometry(geometry);
    e->setEnabled(enabled);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // The maximum length is set before the text because QLineEdit cuts longer text to fit. The
    // longest caption here, such as "OUT-A" or "OUT16", has five characters.
    e->setMaxLength(10);
    e->setAlignment(Qt::AlignCenter);
    sheet.add(kHeaderStyle, e);
    e->setText(text);
    return e;
}

} // namespace

void Ui_HGroupManager::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("HGroupManager"));
    dialog->resize(1060, 580);
    QFont dialogFont;
    dialogFont.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setFont(dialogFont);
    // The sheet collects every rule for the dialog; nothing is styled until sheet.apply near the
    // end of setupUi.
    FormSheet sheet;
    sheet.addRules(QStringLiteral(
        "QDialog#HGroupManager\n{\n\tborder-image: url(:/images/command/bg.png);\n}"));

    // Title strip: only the close button, at the right end.
    frame_100 = makeFrame(dialog, QStringLiteral("frame_100"), QRect(5, 5, 1051, 20));
    horizontalLayout_2 = new QHBoxLayout(frame_100);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(11, -1, 11, -1);
    // The expanding spacer takes all free width and so pushes the fixed 16 × 16 close button to
    // the strip's right end.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    closePushButton = make<QPushButton>(frame_100, QStringLiteral("closePushButton"));
    closePushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    closePushButton->setMinimumSize(QSize(16, 16));
    closePushButton->setMaximumSize(QSize(16, 16));
    closePushButton->setFocusPolicy(Qt::NoFocus);
    sheet.addRules(QStringLiteral(
        "QPushButton#closePushButton\n{\n\tborder-image: url(:/images/update/x.png);\n}\n\n"
        "QPushButton#closePushButton:hover\n{\n\tborder-image: url(:/images/update/x1.png);\n}"));
    closePushButton->setAutoDefault(true);
    closePushButton->setFlat(true);
    horizontalLayout->addWidget(closePushButton);
    horizontalLayout_2->addLayout(horizontalLayout);

    // The grids' and the strips' widgets, until their areas have taken their contents.
    QWidget grids[kSides];
    // Both holder arrays die when setupUi returns, and a QWidget deletes its children with it. So
    // setScrollContent has to have taken every built widget off them by then.
    QWidget strips[kSides];

    // Membership panels.
    frame = makeFrame(dialog, QStringLiteral("frame"), QRect(20, 50, 671, 511));

    frame_2 = makeFrame(frame, QStringLiteral("frame_2"), QRect(0, 0, 661, 241));
    sheet.add(kPanelStyle, frame_2);
    frame_3 = makeFrame(frame_2, QStringLiteral("frame_3"), QRect(5, 50, 71, 185));
    scrollArea = make<QScrollArea>(frame_2, QStringLiteral("scrollArea"));
    // The contents widget is created unparented. setupGrid sizes and styles it, and setupUi later
    // passes it with scrollArea to setScrollContent.
    scrollAreaWidgetContents = make<QWidget>(nullptr, QStringLiteral("scrollAreaWidgetContents"));
    // This call must come after scrollArea is created, because setupGrid picks scrollArea or
    // scrollArea_2 by side and sets its geometry and style.
    setupGrid(0, frame_3, scrollAreaWidgetContents, &grids[0], sheet);
    label_96 = make<QLabel>(frame_2, QStringLiteral("label_96"));
    label_96->setGeometry(QRect(5, 5, 631, 41));
    sheet.add(kTitleStyle, label_96);
    label_96->setAlignment(Qt::AlignCenter);

    // The output panel is the same 661 × 241 panel as frame_2, 260 px lower, which leaves a 19 px
    // gap.
    frame_101 = makeFrame(frame, QStringLiteral("frame_101"), QRect(0, 260, 661, 241));
    sheet.add(kPanelStyle, frame_101);
    frame_102 = makeFrame(frame_101, QStringLiteral("frame_102"), QRect(5, 50, 71, 185));
    scrollArea_2 = make<QScrollArea>(frame_101, QStringLiteral("scrollArea_2"));
    scrollAreaWidgetContents_7 =
        make<QWidget>(nullptr, QStringLiteral("scrollAreaWidgetContents_7"));
    setupGrid(1, frame_102, scrollAreaWidgetContents_7, &grids[1], sheet);
    label_97 = make<QLabel>(frame_101, QStringLiteral("label_97"));
    label_97->setGeometry(QRect(5, 5, 631, 41));
    sheet.add(kTitleStyle, label_97);
    label_97->setAlignment(Qt::AlignCenter);

    // Strip panels.
    QScrollArea **stripAreas[2] = {&inputScrollArea, &inputScrollArea_2};
    QWidget **stripContents[2] = {&scrollAreaWidgetContents_4, &scrollAreaWidgetContents_6};
    const char *const areaNames[2] = {"inputScrollArea", "inputScrollArea_2"};
    const char *const contentNames[2] = {"scrollAreaWidgetContents_4",
                                         "scrollAreaWidgetContents_6"};
    for (int side = 0; side < kSides; ++side) {
        QScrollArea *area = make<QScrollArea>(dialog, QLatin1String(areaNames[side]));
        // The inputs stand at y 50 and the outputs at y 310, each level with its membership panel:
        // frame sits at 50, and frame_101 sits 260 below it.
        area->setGeometry(QRect(710, side == 0 ? 50 : 310, 300, 243));
        area->setFocusPolicy(Qt::StrongFocus);
        sheet.add(kStripAreaStyle, area);
        area->setFrameShape(QFrame::StyledPanel);
        area->setFrameShadow(QFrame::Raised);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Not being resizable, the contents keep their fixed 1140 × 243 size instead of fitting
        // the 300 px area. With both scroll bars off and the view at its start, the four strips
        // show in full, ending at x 280.
        area->setWidgetResizable(false);
        QWidget *contents = make<QWidget>(nullptr, QLatin1String(contentNames[side]));
        contents->setGeometry(QRect(0, 0, 1140, 243));
        contents->setMinimumWidth(1140);
        sheet.add(kContentsStyle, contents);
        // The strips go into the holder, not into contents; here contents only gets its size and
        // style.
        setupStrips(side, &strips[side], sheet);
        *stripAreas[side] = area;
        *stripContents[side] = contents;
    }

    // The sheet is applied after every widget has added its rules, and before the four
    // setScrollContent calls.
    sheet.apply(dialog);
    setScrollContent(scrollArea, scrollAreaWidgetContents, &grids[0]);
    setScrollContent(scrollArea_2, scrollAreaWidgetContents_7, &grids[1]);
    setScrollContent(inputScrollArea, scrollAreaWidgetContents_4, &strips[0]);
    setScrollContent(inputScrollArea_2, scrollAreaWidgetContents_6, &strips[1]);

    retranslateUi(dialog);
    // Besides this explicit link from close to reject, connectSlotsByName ties slots on the dialog
    // to children by object name.
    QObject::connect(closePushButton, SIGNAL(clicked()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_HGroupManager::setupGrid(int side, QFrame *rowFrame, QWidget *contents, QWidget *holder,
                                 FormSheet &sheet)
{
    // This prefix starts every caption and header, e.g. "IN-A" and "IN1" on side 0, "OUT-A" and
    // "OUT1" on side 1.
    const QString prefix = side == 0 ? QStringLiteral("IN") : QStringLiteral("OUT");
    // The captions line up with the button rows. Both use y = 39 + 34·r, and frame_3 and the grid
    // area both sit 50 px down the panel, so row 2's caption and buttons share y 107. Only the
    // input captions are enabled.
    for (int r = 0; r < kRows; ++r)
        rowLabels[side][r] = makeFixedText(
            rowFrame, QLatin1String(kRowLabelNames[side][r]), QRect(5, 39 + 34 * r, 60, 24),
            QStringLiteral("%1-%2").arg(prefix, QLatin1String(kGroupLetters[r])), side == 0, sheet);

    QScrollArea *area = side == 0 ? scrollArea : scrollArea_2;
    area->setGeometry(QRect(80, 50, 561, 171));
    sheet.add(kGridAreaStyle, area);
    area->setFrameShape(QFrame::StyledPanel);
    area->setFrameShadow(QFrame::Raised);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Being resizable, the contents fit the area's height, but their 1120 px minimum width keeps
    // them wider than the 561 px area.
    area->setWidgetResizable(true);

    contents->setGeometry(QRect(0, 0, 1120, 171));
    contents->setMinimumWidth(1120);
    contents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sheet.add(kContentsStyle, contents);

    // Channel numbers in object names start at 1 for the inputs and 101 for the outputs. So output
    // column 0 is chan101LineEdit, and its buttons run from chan101GroupATBtn to
    // chan101GroupDTBtn.
    const int firstN = side == 0 ? 1 : 101;
    for (int c = 0; c < kColumns; ++c)
        channelHeaders[side][c] = makeFixedText(
            holder, QStringLiteral("chan%1LineEdit").arg(firstN + c),
            QRect(5 + 70 * c, 5, 60, 24), QStringLiteral("%1%2").arg(prefix).arg(c + 1), false,
            sheet);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            QToolButton *b = make<QToolButton>(
                holder,
                QStringLiteral("chan%1Group%2TBtn").arg(firstN + c).arg(kGroupLetters[r]));
            // Columns stand 70 px apart: column 15 starts at 5 + 70·15 = 1055 and ends at 1115,
            // inside the 1120 px contents. Row 3 ends at 39 + 102 + 24 = 165, inside 171.
            b->setGeometry(QRect(5 + 70 * c, 39 + 34 * r, 60, 24));
            sheet.add(kMemberStyle, b);
            // The checked state is the cell's state, and the button is stored as
            // memberButtons[side][r][c], which retranslateUi leaves alone.
            b->setCheckable(true);
            memberButtons[side][r][c] = b;
        }
    }
}

void Ui_HGroupManager::setupStrips(int side, QWidget *holder, FormSheet &sheet)
{
    const char *const sideName = side == 0 ? "IN" : "OUT";
    for (int k = 0; k < kRows; ++k) {
        const StripNames &names = kStripNames[side][k];
        // For example, side 1 and k = 2 give "OUTC", hence muteOUTCBtn, OUTCSlider and
        // OUTCDoubleSpinBox.
        const QString group = QLatin1String(sideName) + QLatin1String(kGroupLetters[k]);

        // Strips stand 70 px apart from x 20, so strip 3 spans 230 to 280.
        QFrame *strip = makeFrame(holder, QLatin1String(names.strip),
                                  QRect(20 + 70 * k, 5, 50, 230));
        sheet.add(kStripStyle, strip);

        QPushButton *mute = make<QPushButton>(strip, QStringLiteral("mute%1Btn").arg(group));
        mute->setGeometry(QRect(4, 5, 42, 18));
        mute->setFocusPolicy(Qt::NoFocus);
        sheet.add(kMuteStyle, mute);
        mute->setCheckable(true);

        QFrame *inner = makeFrame(strip, QLatin1String(names.inner), QRect(3, 24, 40, 165));
        QLabel *scale = make<QLabel>(inner, QLatin1String(names.scale));
        scale->setGeometry(QRect(0, 15, 34, 137));
        sheet.add(kScaleStyle, scale);
        QSlider *slider = make<QSlider>(inner, QStringLiteral("%1Slider").arg(group));
        slider->setGeometry(QRect(16, 5, 21, 161));
        sheet.add(kSliderStyle, slider);
        // The range is 0 to 320, since the minimum stays at QSlider's default of 0, and the fader
        // starts at 200.
        slider->setMaximum(320);
        // With zero steps, arrow keys, the wheel and page clicks move the fader by nothing, so
        // only dragging or setValue changes it.
        slider->setSingleStep(0);
        slider->setPageStep(0);
        slider->setValue(200);
        slider->setOrientation(Qt::Vertical);

        QDoubleSpinBox *spin =
            make<QDoubleSpinBox>(strip, QStringLiteral("%1DoubleSpinBox").arg(group));
        spin->setGeometry(QRect(4, 190, 42, 20));
        sheet.add(kSpinBoxStyle, spin);
        spin->setAlignment(Qt::AlignCenter);
        // The box has no buttons and a zero step, so it changes only by typing or by code, with
        // one decimal from −100.0 to 12.0.
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spin->setDecimals(1);
        spin->setMinimum(-100.0);
        spin->setMaximum(12.0);
        spin->setSingleStep(0.0);

        QLabel *name = make<QLabel>(strip, QLatin1String(names.name));
        name->setGeometry(QRect(2, 212, 46, 16));
        sheet.add(kNameStyle, name);
        name->setAlignment(Qt::AlignCenter);
        name->setText(QLatin1String(names.nameText));

        // The pointers are stored only once all seven widgets exist, under the same [side][k]
        // index as kStripNames.
        stripFrames[side][k] = strip;
        innerFrames[side][k] = inner;
        scaleLabels[side][k] = scale;
        sliders[side][k] = slider;
        muteButtons[side][k] = mute;
        spinBoxes[side][k] = spin;
        nameLabels[side][k] = name;
    }
}

// This walks every strip slot, and the arrays start null, so setupStrips must have filled both
// sides before it runs.
void Ui_HGroupManager::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("HGroupManager", "Dialog"));
    closePushButton->setText(QString());
    label_96->setText(QCoreApplication::translate("HGroupManager", "INPUT GROUPS"));
    label_97->setText(QCoreApplication::translate("HGroupManager", "OUTPUT GROUPS"));
    for (int side = 0; side < kSides; ++side) {
        for (int k = 0; k < kRows; ++k) {
            // The text is left empty so that only the scale's border image shows.
            scaleLabels[side][k]->setText(QString());
            muteButtons[side][k]->setText(QCoreApplication::translate("HGroupManager", "MUTE"));
        }
    }
}
