/*
 * Builds the main window in code: a meter band with input and output meter groups around a logo,
 * then a row of page buttons, a scroll area holding the page stack, a band of input and output
 * fader strips, and a bottom bar. The fader strips and the meters come from the X-macros
 * KELVANE_FADER_STRIPS and KELVANE_METERS. These expand here into tables of object names and
 * member pointers, which setupStrips and setupMeters loop over to create each widget and store it
 * in its field. Looks shared by many widgets go through one FormSheet per group, applied before
 * that group's container takes its widgets.
 */
#include "forms/mainwindowform.h"

#include "forms/formsheet.h"
#include "forms/slotsbyname.h"
#include "widgets/metergraph.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Sets no geometry; callers place a frame with setGeometry where no layout does.
QFrame *makeFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// Vertical stretch is always zero and only the horizontal stretch varies, for example 15, 20 and
// 15 for the meter band's three frames.
QSizePolicy policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int hStretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hStretch);
    p.setVerticalStretch(0);
    return p;
}

// The shared looks, "%1" standing for each widget's object-name selector (see FormSheet).
const char *const kPageButtonStyle =
    "QPushButton%1\n{\n\tborder-image: url(:/images/menu-bg.png);\n\tfont-weight: bold;\n"
    "\tfont-size: 16px;\n\tcolor: rgb(255,255,255);\n}\n"
    "QPushButton%1:checked\n{\n\tborder-image: none;\n\tborder: none;\n"
    "\tbackground-color: #252627;\n\tfont-weight: bold;\n\tfont-size: 16px;\n\tcolor: #e47f10;\n}";

// The groove keeps 14 and 17 px clear at top and bottom, and the 31 px handle's negative margins
// of the same sizes let it extend over them. The add-page part of the groove carries the track
// image.
const char *const kFaderStyle =
    "QSlider%1::groove:vertical\n{\n\tborder: none;\n\tmargin-top: 14px;\n\tmargin-bottom: 17px;\n"
    "\twidth: 6px;\n}\n"
    "QSlider%1::handle:vertical\n{\n\tborder: none;\n\tborder-image: url(:/images/input/trumb.png);\n"
    "\theight: 31px;\n\tmargin: -14px -10px -17px -8px;\n}\n"
    "QSlider%1::add-page:vertical\n{\n\tborder: 0px solid rgb(17,17,17);\n"
    "\tbackground-image: url(:/images/tract.png);\n}";

// The unchecked and checked states differ only in their image.
const char *const kMuteStyle =
    "QPushButton%1\n{\n\tfont-size: 12px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/MUTE-IO.png);\n}\n"
    "QPushButton%1:checked\n{\n\tfont-size: 12px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/MUTE-on.png);\n}";

// 11 px: "-100.0" then fits the box's 42 px with the edit's own margins.
const char *const kLevelBoxStyle =
    "QDoubleSpinBox%1\n{\n\tborder-image: url(:/images/vol-bg.png);\n\tfont-size: 11px;\n"
    "\tcolor: #ffffff;\n}";

const char *const kNumberStyle =
    "QLabel%1\n{\n\tfont-size: 12px;\n\tcolor: #ffffff;\n"
    "\tborder-image: url(:/images/channelName-bg.png);\n}";

// Set on a label with no children, the bare declaration styled only that label.
const char *const kScaleStyle = "QLabel%1{border-image: url(:/images/input/levelmark .png);}";
// A 2 px black border on dark grey for each strip frame.
const char *const kStripStyle = "QFrame%1\n{\n\tborder: 2px solid black;\n\tbackground-color: #2a2a2a;\n}";

// One fader strip: its channel, its position k within its band, the object names of its widgets
// and the members that receive them. Channels of 100 and above are output strips (see
// setupStrips).
struct StripRow
{
    int channel;
    int k;
    const char *stripName;
    const char *faderName;
    const char *scaleName;
    const char *numberName;
    const char *sliderName;
    const char *muteName;
    const char *boxName;
    QFrame *Ui_MainWindow::*strip;
    QFrame *Ui_MainWindow::*fader;
    QLabel *Ui_MainWindow::*scale;
    QSlider *Ui_MainWindow::*slider;
    QPushButton *Ui_MainWindow::*mute;
    QDoubleSpinBox *Ui_MainWindow::*box;
    QLabel *Ui_MainWindow::*number;
};

// The slider, mute and level box names and members come from the channel by stringizing and token
// pasting. For ch 3 they are "chan3Slider", "mute3Btn" and "chan3DoubleSpinBox", stored in the
// members of the same names; the other four names are passed in. Each row ends in a comma so the
// rows join into one initializer.
#define KELVANE_STRIP_ROW(ch, k, stripFrame, faderFrame, scaleLabel, numberLabel) \
    {ch, k, #stripFrame, #faderFrame, #scaleLabel, #numberLabel, \
     "chan" #ch "Slider", "mute" #ch "Btn", "chan" #ch "DoubleSpinBox", \
     &Ui_MainWindow::stripFrame, &Ui_MainWindow::faderFrame, &Ui_MainWindow::scaleLabel, \
     &Ui_MainWindow::chan##ch##Slider, &Ui_MainWindow::mute##ch##Btn, \
     &Ui_MainWindow::chan##ch##DoubleSpinBox, &Ui_MainWindow::numberLabel},
// KELVANE_FADER_STRIPS expands the row macro once per strip, giving one table for inputs and
// outputs alike.
const StripRow kStrips[] = {KELVANE_FADER_STRIPS(KELVANE_STRIP_ROW)};
#undef KELVANE_STRIP_ROW

// group is 1-based and picks one of meter1 to meter4; index places the meter within its group.
struct MeterRow
{
    const char *name;
    int group;
    int index;
    MeterGraph *Ui_MainWindow::*member;
};

// The member name doubles as the object name.
#define KELVANE_METER_ROW(name, group, index) {#name, group, index, &Ui_MainWindow::name},
const MeterRow kMeters[] = {KELVANE_METERS(KELVANE_METER_ROW)};
#undef KELVANE_METER_ROW

} // namespace

void Ui_MainWindow::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1280, 750);
    // Only centralWidget gets a window-level rule; the bands carry their own sheets.
    window->setStyleSheet(QStringLiteral("QWidget#centralWidget\n{\n\tbackground-color: #252627;\n}"));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // verticalLayout_2 fills centralWidget edge to edge and holds verticalLayout, which keeps 2 px
    // between the meter band, the main frame and the bottom bar.
    verticalLayout_2 = new QVBoxLayout(centralWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);

    // Meter band.
    allMeterFrame = makeFrame(centralWidget, "allMeterFrame");
    allMeterFrame->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Expanding));
    allMeterFrame->setMinimumSize(QSize(0, 0));
    // Capped at 112 px, the maximum height of each of the three frames inside.
    allMeterFrame->setMaximumSize(QSize(QWIDGETSIZE_MAX, 112));
    allMeterFrame->setStyleSheet(QStringLiteral(
        "QFrame#allMeterFrame\n{\n\tborder-image: url(:/images/meterbg.png);\n"
        "\tborder-radius: 4px;\n\tborder: 2px solid black;\n}"));
    horizontalLayout_3 = new QHBoxLayout(allMeterFrame);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);

    frame_36 = makeFrame(allMeterFrame, "frame_36");
    // Stretches of 15, 20 and 15 share spare width among the two meter frames and the logo frame
    // until each reaches its maximum width (504, 105, 504). The expanding spacers between them
    // take what is left.
    frame_36->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 15));
    frame_36->setMaximumSize(QSize(504, 112));
    inputMeterFrame = makeFrame(frame_36, "inputMeterFrame");
    // 34 + 470 = 504 puts the input meters against frame_36's right edge, toward the logo; the
    // output meters sit at x 0 in frame_35, the mirror of this.
    inputMeterFrame->setGeometry(QRect(34, 6, 470, 100));
    inputMeterFrame->setStyleSheet(QStringLiteral(
        "QFrame#inputMeterFrame\n{\n\tborder-image: url(:/images/meter-left.png);\n}"));
    horizontalLayout_3->addWidget(frame_36);

    horizontalSpacer = new QSpacerItem(78, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer);

    frame_37 = makeFrame(allMeterFrame, "frame_37");
    frame_37->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 20));
    frame_37->setMaximumSize(QSize(105, 112));
    logoLabel = new QLabel(frame_37);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setGeometry(QRect(0, 30, 103, 46));
    logoLabel->setStyleSheet(QStringLiteral("border-image: url(:/images/logo.png);"));
    horizontalLayout_3->addWidget(frame_37);

    horizontalSpacer_2 = new QSpacerItem(77, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);

    frame_35 = makeFrame(allMeterFrame, "frame_35");
    frame_35->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 15));
    frame_35->setMaximumSize(QSize(504, 112));
    outputMeterFrame = makeFrame(frame_35, "outputMeterFrame");
    outputMeterFrame->setGeometry(QRect(0, 6, 470, 100));
    outputMeterFrame->setStyleSheet(QStringLiteral(
        "QFrame#outputMeterFrame\n{\n\tborder-image: url(:/images/meter-right.png);\n}"));
    horizontalLayout_3->addWidget(frame_35);

    // Must follow the two meter frames above, which its groups use as parents.
    setupMeters();
    verticalLayout->addWidget(allMeterFrame);

    // Page buttons, page stack and fader band.
    MainFrame = makeFrame(centralWidget, "MainFrame");
    MainFrame->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Expanding));
    // At most 790 px for the button row, the page area and the fader band together.
    MainFrame->setMaximumSize(QSize(QWIDGETSIZE_MAX, 790));
    MainFrame->setStyleSheet(QStringLiteral(
        "QFrame#MainFrame\n{\n\tborder: 2px solid black;\n\tborder-radius: 4px;\n"
        "\tborder-bottom: 0px;\n}"));
    verticalLayout_3 = new QVBoxLayout(MainFrame);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(5);
    verticalLayout_3->setContentsMargins(5, 2, 5, 2);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_3);
    frame = makeFrame(MainFrame, "frame");
    frame->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    frame->setMinimumSize(QSize(0, 0));
    // At most 880 px wide, the span of eight 110 px buttons side by side.
    frame->setMaximumSize(QSize(880, 34));

    QFont bold;
    bold.setBold(true);
    // 75 is Qt's weight for bold.
    bold.setWeight(75);
    // The member pointer lets one loop create all eight buttons and store each one.
    const struct {
        const char *name;
        int x;
        QPushButton *Ui_MainWindow::*member;
    } pageButtons[] = {
        {"generalBtn", 0, &Ui_MainWindow::generalBtn},
        {"inputBtn", 110, &Ui_MainWindow::inputBtn},
        {"autoAudioBtn", 220, &Ui_MainWindow::autoAudioBtn},
        {"AECBtn", 440, &Ui_MainWindow::AECBtn},
        {"ANSBtn", 550, &Ui_MainWindow::ANSBtn},
        {"matrixBtn", 660, &Ui_MainWindow::matrixBtn},
        {"outputBtn", 770, &Ui_MainWindow::outputBtn},
        {"feedBSBtn", 330, &Ui_MainWindow::feedBSBtn}, // made last, placed fourth
    };
    FormSheet pageButtonSheet;
    // Buttons are created in table order, which sets the default tab order, while x alone sets
    // where each one appears.
    for (const auto &b : pageButtons) {
        auto *button = new QPushButton(frame);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(QRect(b.x, 0, 110, 34));
        button->setFont(bold);
        pageButtonSheet.add(kPageButtonStyle, button);
        button->setCheckable(true);
        this->*b.member = button;
    }
    // One apply on the frame, after all eight buttons exist.
    pageButtonSheet.apply(frame);
    // HOME starts as the selected page button.
    generalBtn->setChecked(true);
    horizontalLayout->addWidget(frame);
    horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_4);
    verticalLayout_3->addLayout(horizontalLayout);

    mainScrollArea = new QScrollArea(MainFrame);
    mainScrollArea->setObjectName(QStringLiteral("mainScrollArea"));
    mainScrollArea->setMaximumSize(QSize(QWIDGETSIZE_MAX, 520));
    mainScrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea#mainScrollArea\n{\n\tborder: 2px solid black;\n\tborder-radius: 10px;\n}"));
    // The content widget resizes with the area down to its 480 px minimum height; below that the
    // area scrolls.
    mainScrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents_3 = new QWidget();
    scrollAreaWidgetContents_3->setObjectName(QStringLiteral("scrollAreaWidgetContents_3"));
    scrollAreaWidgetContents_3->setGeometry(QRect(0, 0, 1239, 480));
    scrollAreaWidgetContents_3->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    scrollAreaWidgetContents_3->setMinimumSize(QSize(0, 480));
    scrollAreaWidgetContents_3->setStyleSheet(QStringLiteral(
        "QWidget#scrollAreaWidgetContents_3\n{\n\tbackground-color: #252627;\n}"));
    verticalLayout_4 = new QVBoxLayout(scrollAreaWidgetContents_3);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(6);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    mainStackedWidget = new QStackedWidget(scrollAreaWidgetContents_3);
    mainStackedWidget->setObjectName(QStringLiteral("mainStackedWidget"));
    mainStackedWidget->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Expanding));
    // At most 500 px, inside the scroll area's 520 px limit.
    mainStackedWidget->setMaximumSize(QSize(QWIDGETSIZE_MAX, 500));
    verticalLayout_4->addWidget(mainStackedWidget);
    mainScrollArea->setWidget(scrollAreaWidgetContents_3);
    verticalLayout_3->addWidget(mainScrollArea);

    volFrame = makeFrame(MainFrame, "volFrame");
    volFrame->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    volFrame->setMinimumSize(QSize(0, 0));
    volFrame->setMaximumSize(QSize(QWIDGETSIZE_MAX, 247));
    volFrame->setBaseSize(QSize(0, 0));
    volFrame->setStyleSheet(QStringLiteral(
        "QFrame#volFrame\n{\n\tborder: 0px solid #000000;\n\tborder-radius: 10px;\n}"));
    horizontalLayout_2 = new QHBoxLayout(volFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(0, 2, 0, 2);

    // Makes a fader area and its content widget, returning the area and handing the content back
    // through content. The content is not resized to fit (widgetResizable false) and stays at
    // least 1140 px wide. With both scroll bars off, only the part inside the area shows. The
    // area's border rule goes into the given sheet rather than onto the area itself.
    const auto makeFaderArea = [&](const char *areaName, const char *contentName,
                                   QWidget **content, FormSheet &sheet) {
        auto *area = new QScrollArea(volFrame);
        area->setObjectName(QString::fromLatin1(areaName));
        area->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Expanding, 3));
        area->setFocusPolicy(Qt::StrongFocus);
        sheet.addRules(QStringLiteral("QScrollArea#%1\n{\n\tborder: 2px solid black;\n"
                                      "\tborder-radius: 8px;\n}").arg(areaName));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidgetResizable(false);
        auto *w = new QWidget();
        w->setObjectName(QString::fromLatin1(contentName));
        w->setGeometry(QRect(0, 0, 1140, 240));
        w->setMinimumSize(QSize(1140, 0));
        w->setAutoFillBackground(false);
        *content = w;
        return area;
    };

    // Each area holds the looks of its strips, set before it takes them in: an area shows, and
    // so styles, its content as it takes it.
    FormSheet inputSheet;
    inputScrollArea = makeFaderArea("inputScrollArea", "scrollAreaWidgetContents",
                                    &scrollAreaWidgetContents, inputSheet);
    // Input strips only (outputs false); the strips and their rules go into inputSheet.
    setupStrips(scrollAreaWidgetContents, false, inputSheet);
    inputSheet.apply(inputScrollArea);
    inputScrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout_2->addWidget(inputScrollArea);

    frame_3 = makeFrame(volFrame, "frame_3");
    // A stretch of 1 against each area's 3 gives this middle frame a seventh of the spare width.
    frame_3->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Preferred, 1));
    frame_3->setStyleSheet(QStringLiteral(
        "QFrame#frame_3\n{\n\tborder: 2px solid black;\n\tborder-radius: 8px;\n}"));
    horizontalLayout_2->addWidget(frame_3);

    FormSheet outputSheet;
    outputScrollArea = makeFaderArea("outputScrollArea", "scrollAreaWidgetContents_2",
                                     &scrollAreaWidgetContents_2, outputSheet);
    // Output strips only, with their rules in outputSheet, which is applied before setWidget as on
    // the input side.
    setupStrips(scrollAreaWidgetContents_2, true, outputSheet);
    outputSheet.apply(outputScrollArea);
    outputScrollArea->setWidget(scrollAreaWidgetContents_2);
    horizontalLayout_2->addWidget(outputScrollArea);
    verticalLayout_3->addWidget(volFrame);
    verticalLayout->addWidget(MainFrame);

    frame_2 = makeFrame(centralWidget, "frame_2");
    frame_2->setStyleSheet(QStringLiteral(
        "QFrame#frame_2\n{\n\tborder-image: url(:/images/bottombar.png);\n}"));
    verticalLayout->addWidget(frame_2);
    verticalLayout_2->addLayout(verticalLayout);
    window->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // 1280 px, the window's width from the resize above.
    menuBar->setGeometry(QRect(0, 0, 1280, 26));
    window->setMenuBar(menuBar);
    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setStyleSheet(QString());
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    // Runs only after every widget it sets text on exists.
    retranslateUi(window);
    // Hundreds of slots and widgets: Qt's own search compares every pair.
    FormSlots::connectSlotsByName(window);
}

// Makes four 160 × 65 group frames, two on each meter background, then one MeterGraph for each
// KELVANE_METERS row inside its group.
void Ui_MainWindow::setupMeters()
{
    const struct {
        const char *name;
        QFrame *parent;
        int x;
        QFrame *Ui_MainWindow::*member;
    } groups[] = {
        {"meter1", inputMeterFrame, 63, &Ui_MainWindow::meter1},
        {"meter2", inputMeterFrame, 265, &Ui_MainWindow::meter2},
        {"meter3", outputMeterFrame, 63, &Ui_MainWindow::meter3},
        {"meter4", outputMeterFrame, 265, &Ui_MainWindow::meter4},
    };
    for (const auto &g : groups) {
        QFrame *group = makeFrame(g.parent, g.name);
        // At x 63 and 265 on each background, 20 px from its top.
        group->setGeometry(QRect(g.x, 20, 160, 65));
        this->*g.member = group;
    }
    for (const MeterRow &m : kMeters) {
        // group is 1-based, so group 1 is meter1; every row's group must lie from 1 to 4.
        auto *meter = new MeterGraph(this->*groups[m.group - 1].member);
        meter->setObjectName(QString::fromLatin1(m.name));
        // A 20 px pitch for 12 px meters: index 0 spans x 0 to 12, and index 7 spans 140 to 152,
        // the last that fits in the 160 px group.
        meter->setGeometry(QRect(20 * m.index, 0, 12, 65));
        this->*m.member = meter;
    }
}

// Creates either the input strips (channel below 100) or the output strips. Each strip is a frame
// holding a mute button, a fader frame with scale and slider, a level box and a number. Their
// looks are registered with sheet, and each widget is stored through the row's member pointers.
void Ui_MainWindow::setupStrips(QWidget *content, bool outputs, FormSheet &sheet)
{
    // Background rule for the content widget, by its object name, added to the same sheet as the
    // strips.
    sheet.addRules(QStringLiteral("QWidget#%1\n{\n\tbackground-color: #2a2a2a;\n}")
                       .arg(content->objectName()));
    for (const StripRow &s : kStrips) {
        // Channels of 100 and above are outputs; this test keeps only the side asked for.
        if ((s.channel >= 100) != outputs)
            continue;

        QFrame *strip = makeFrame(content, s.stripName);
        // A 70 px pitch from x 20: k = 2 spans 160 to 210.
        strip->setGeometry(QRect(20 + 70 * s.k, 5, 50, 230));
        sheet.add(kStripStyle, strip);

        QFrame *fader = makeFrame(strip, s.faderName);
        fader->setGeometry(QRect(3, 24, 40, 165));

        // Created before the slider, so the slider, a later sibling, draws over the scale image.
        auto *scale = new QLabel(fader);
        scale->setObjectName(QString::fromLatin1(s.scaleName));
        scale->setGeometry(QRect(0, 15, 34, 137));
        sheet.add(kScaleStyle, scale);

        auto *slider = new QSlider(fader);
        slider->setObjectName(QString::fromLatin1(s.sliderName));
        slider->setGeometry(QRect(16, 5, 21, 161));
        sheet.add(kFaderStyle, slider);
        slider->setOrientation(Qt::Vertical);
        // 0 to 320, since the minimum stays at its default of 0, starting at 200; zero steps keep
        // the keyboard and the wheel from moving it.
        slider->setMaximum(320);
        slider->setValue(200);
        slider->setSingleStep(0);
        slider->setPageStep(0);

        auto *mute = new QPushButton(strip);
        mute->setObjectName(QString::fromLatin1(s.muteName));
        mute->setGeometry(QRect(4, 5, 42, 18));
        sheet.add(kMuteStyle, mute);
        mute->setCheckable(true);
        mute->setChecked(false);

        auto *box = new QDoubleSpinBox(strip);
        box->setObjectName(QString::fromLatin1(s.boxName));
        box->setGeometry(QRect(4, 190, 42, 20));
        sheet.add(kLevelBoxStyle, box);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setAlignment(Qt::AlignCenter);
        box->setDecimals(1);
        // -100 to 12 with one decimal, starting at 0; the zero step keeps the keyboard and the
        // wheel from changing it.
        box->setMinimum(-100.0);
        box->setMaximum(12.0);
        box->setSingleStep(0.0);
        box->setValue(0.0);

        auto *number = new QLabel(strip);
        number->setObjectName(QString::fromLatin1(s.numberName));
        number->setGeometry(QRect(2, 212, 46, 16));
        sheet.add(kNumberStyle, number);
        number->setAlignment(Qt::AlignCenter);
        // Shows k + 1, the position within the band, not the channel: k = 0 shows "1".
        number->setText(QString::number(s.k + 1));

        // Stored only after each widget is fully set up.
        this->*s.strip = strip;
        this->*s.fader = fader;
        this->*s.scale = scale;
        this->*s.slider = slider;
        this->*s.mute = mute;
        this->*s.box = box;
        this->*s.number = number;
    }
}

void Ui_MainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Kelvane 8"));
    logoLabel->setText(QString());
    generalBtn->setText(QCoreApplication::translate("MainWindow", "HOME"));
    inputBtn->setText(QCoreApplication::translate("MainWindow", "IN"));
    autoAudioBtn->setText(QCoreApplication::translate("MainWindow", "AUTOMIXER"));
    AECBtn->setText(QCoreApplication::translate("MainWindow", "AEC"));
    ANSBtn->setText(QCoreApplication::translate("MainWindow", "ANS"));
    matrixBtn->setText(QCoreApplication::translate("MainWindow", "MATRIX"));
    outputBtn->setText(QCoreApplication::translate("MainWindow", "OUT"));
    feedBSBtn->setText(QCoreApplication::translate("MainWindow", "AFC"));
    // Every strip, input and output alike, gets the MUTE text; the scale labels are cleared so
    // that only their image shows.
    for (const StripRow &s : kStrips) {
        (this->*s.scale)->setText(QString());
        (this->*s.mute)->setText(QCoreApplication::translate("MainWindow", "MUTE"));
    }
}
