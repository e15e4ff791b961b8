/*
 * Builds the GPIO dialog by hand at fixed coordinates: a title bar, a bordered main frame, a
 * colour legend, a pin selector, a direction group, a stack of type selectors and a stack of eight
 * parameter pages. Builder carries the one font every widget gets and makes each widget named,
 * placed and styled with the sheets defined at the top. setupUi creates every widget before
 * calling retranslateUi, which dereferences every member and can only set texts on combo items
 * that already exist. Object names matter twice: the "#name" selectors in the sheets and
 * QMetaObject::connectSlotsByName both find widgets by them.
 */
#include "forms/gpiodialogform.h"

#include "settings/settingsdialogframe.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// Set on the dialog, so its QRadioButton rules reach every radio button the dialog contains
// without each carrying a sheet.
const char kDialogSheet[] =
    "QDialog#GpioDialog\n{\n\tbackground-color: #292929;\n}\n\n"
    "QRadioButton\n{\n\tcolor: #FFFFFF;\n\tfont-size: 14px;\n}\n\n"
    "QRadioButton::indicator\n{\n\tcolor: #FFFFFF;\n\tfont-size: 14px;\n}\n\n"
    "QRadioButton::indicator:checked\n{\n\timage: url(:/images/gpio/radiochecked.png);\n}\n\n"
    "QRadioButton::indicator:unchecked\n{\n\timage: url(:/images/gpio/radio.png);\n}";

// The 7 px top margin leaves room for the title, which is placed in the margin and pulled up 1 px.
const char kGroupBoxSheet[] =
    "QGroupBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tborder: 1px solid #FFFFFF;\n"
    "\tmargin-top: 7px;\n}\n\n"
    "QGroupBox::title {\n    subcontrol-origin: margin;\n\tsubcontrol-position: top left;\n"
    "    margin-top: -1px;\n\tright: -10px;\n}";

// Sheets without braces apply to the widget they are set on and to its descendants; the labels
// have none, so only the label changes.
const char kLabelSheet[] = "color: #FFFFFF;\nfont-size: 14px;";
const char kTypeLabelSheet[] = "color: #FFFFFF;\nfont-size: 16px;";
const char kLegendTextSheet[] = "color: #FFFFFF;\nfont-size: 12px;";
const char kSpinBoxSheet[] = "border: 1px solid #FFFFFF;\nfont-size: 14px;";

const char kButtonSheet[] =
    "QPushButton\n{\n\tbackground-color: rgb(228, 127, 16);\n\tcolor: #ededed;\n"
    "\tfont-size: 16px;\n\tborder-radius: 3px;\n}\n\n"
    "QPushButton:pressed\n{\n\tborder-image: url(:/images/serial/button.png);\n}";

// The negative margins let the 9 px handle draw outside the 6 px groove.
const char kSliderSheet[] =
    "QSlider::groove:horizontal\n{\n\theight: 6px;\n\tleft: 4px;\n\tright: 4px;\n}\n\n"
    "QSlider::handle:horizontal\n{\n\tborder: none;\n"
    "\timage: url(:/images/gpio/sliderhandle.png);\n\twidth: 9px;\n"
    "\tmargin: -9px -5px -9px -5px;\n}";

// The drop-down is 24 px wide on the pin, type and scene selectors, 16 px on the channels.
QString comboSheet(int dropDownWidth)
{
    // arg fills the one placeholder, so comboSheet(16) gives "width: 16px" for the drop-down;
    // "#00000000" holds no placeholder.
    return QStringLiteral(
               "QComboBox\n{\n\tborder: 2px solid #1a1a1a;\n\tpadding-left: 10px;\n"
               "\tcolor: #ffffff;\n\tfont-size: 14px;\n"
               "\tborder-image: url(:/images/command/itembg.png);\n}\n\n"
               "QComboBox:disabled\n{\n\tcolor: #aaaaaa;\n}\n\n"
               "QComboBox::drop-down\n{\n\tsubcontrol-origin: padding;\n"
               "\tsubcontrol-position: bottom right;\n\twidth: %1px;\n"
               "\tbackground-color: #00000000;\n}\n\n"
               "QComboBox::down-arrow\n{\n\timage: url(:/images/serial/arrow-down.png);\n}\n\n"
               "QComboBox::down-arrow:hover\n{\n\timage: url(:/images/serial/arrow-hover.png);\n}")
        .arg(dropDownWidth);
}

// Set the font's family before the first make: each widget receives a copy of the font as it is
// then.
struct Builder
{
    QFont font;

    // The parent takes ownership, so the widget is deleted with it; the object name is what
    // selectors and connectSlotsByName match.
    template <class W>
    W *make(QWidget *parent, const char *name, const QRect &geometry)
    {
        W *w = new W(parent);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geometry);
        w->setFont(font);
        return w;
    }
    QGroupBox *group(QWidget *parent, const char *name, const QRect &geometry)
    {
        auto *g = make<QGroupBox>(parent, name, geometry);
        g->setStyleSheet(QLatin1String(kGroupBoxSheet));
        return g;
    }
    QRadioButton *radio(QWidget *parent, const char *name, const QRect &geometry,
                        bool checked = false)
    {
        auto *r = make<QRadioButton>(parent, name, geometry);
        r->setChecked(checked);
        return r;
    }
    // A parameter label of the column at x 10.
    QLabel *label(QWidget *parent, const char *name, int y, int width = 120, int height = 16)
    {
        auto *l = make<QLabel>(parent, name, QRect(10, y, width, height));
        l->setStyleSheet(QLatin1String(kLabelSheet));
        l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        return l;
    }
    // Takes its parent's font (the same one) rather than a font of its own: setting one builds
    // the list popup at once, styled and all, long before it is first opened.
    QComboBox *combo(QWidget *parent, const char *name, const QRect &geometry,
                     int dropDownWidth, int items)
    {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(geometry);
        c->setStyleSheet(comboSheet(dropDownWidth));
        // Items are added empty; retranslateUi later fills them with setItemText, which changes
        // existing items only, so items sets how many entries the list has (8 scenes, 16 channels,
        // 4 types).
        for (int i = 0; i < items; ++i)
            c->addItem(QString());
        return c;
    }
    QSpinBox *spin(QWidget *parent, const char *name, const QRect &geometry, int min, int max)
    {
        auto *s = make<QSpinBox>(parent, name, geometry);
        s->setStyleSheet(QLatin1String(kSpinBoxSheet));
        s->setAlignment(Qt::AlignCenter);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        s->setRange(min, max);
        // Keys and the wheel leave the level alone; typing and the slider set it.
        s->setSingleStep(0);
        return s;
    }
    QSlider *slider(QWidget *parent, const char *name, const QRect &geometry, int min, int max)
    {
        auto *s = make<QSlider>(parent, name, geometry);
        s->setStyleSheet(QLatin1String(kSliderSheet));
        s->setRange(min, max);
        // With both steps 0, arrow keys, the wheel and clicks on the groove do not move the
        // slider; only dragging the handle does.
        s->setSingleStep(0);
        s->setPageStep(0);
        s->setOrientation(Qt::Horizontal);
        return s;
    }
    QPushButton *button(QWidget *parent, const char *name, const QRect &geometry)
    {
        auto *b = make<QPushButton>(parent, name, geometry);
        // Tab never lands on the button, and without auto-default focusing it does not make it the
        // dialog's default, so Enter does not press it.
        b->setFocusPolicy(Qt::ClickFocus);
        b->setStyleSheet(QLatin1String(kButtonSheet));
        b->setAutoDefault(false);
        return b;
    }
    // The option group of a page: two buttons at y 20 and 60, or four at the given rows.
    QGroupBox *options(QWidget *page, const char *name, const QRect &geometry,
                       std::initializer_list<QRadioButton **> buttons,
                       std::initializer_list<const char *> names, std::initializer_list<int> rows,
                       std::initializer_list<int> widths)
    {
        // Every radio button goes inside the group box, so the buttons are mutually exclusive with
        // each other and not with radios on other boxes.
        QGroupBox *g = group(page, name, geometry);
        auto b = buttons.begin();
        auto n = names.begin();
        auto y = rows.begin();
        auto w = widths.begin();
        // Only the buttons list ends the loop, so names, rows and widths must have at least as
        // many entries as buttons; the first button (i is 0) starts checked.
        for (int i = 0; b != buttons.end(); ++b, ++n, ++y, ++w, ++i)
            **b = radio(g, *n, QRect(34, *y, *w, 19), i == 0);
        return g;
    }
};

} // namespace

void Ui_GpioDialog::setupUi(QDialog *dialog)
{
    // A name the caller already set is kept, but then the "QDialog#GpioDialog" rule of
    // kDialogSheet no longer matches the dialog.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GpioDialog"));
    dialog->resize(800, 700);
    Builder b;
    b.font.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setFont(b.font);
    dialog->setFocusPolicy(Qt::StrongFocus);
    // Set on the dialog before its children exist; the radio button rules reach every page built
    // below.
    dialog->setStyleSheet(QLatin1String(kDialogSheet));

    // The names give the title bar's frame and close button their object names, which
    // connectSlotsByName then uses.
    SettingsDialogFrame::TitleBarNames names;
    names.frame = QStringLiteral("frame_2");
    names.closeButton = QStringLiteral("closePushButton_2");
    const SettingsDialogFrame::TitleBar bar =
        SettingsDialogFrame::makeTitleBar(dialog, QRect(0, 7, 800, 20), b.font, false, names);
    frame_2 = bar.frame;
    frame_2->setStyleSheet(QStringLiteral("QFrame#frame\n{\n\t\n}"));
    horizontalLayout_2 = bar.outerLayout;
    horizontalLayout = bar.innerLayout;
    closePushButton_2 = bar.closeButton;

    mainFrame = b.make<QFrame>(dialog, "mainFrame", QRect(20, 52, 760, 600));
    mainFrame->setFocusPolicy(Qt::StrongFocus);
    // The "#mainFrame" selector keeps the border on this frame; a plain "QFrame" rule here would
    // also frame every QFrame inside it.
    mainFrame->setStyleSheet(QStringLiteral("QFrame#mainFrame\n{\n\tborder: 1px solid #FFFFFF;\n}"));
    mainFrame->setFrameShape(QFrame::StyledPanel);
    mainFrame->setFrameShadow(QFrame::Raised);

    // Legend: one colour swatch and its meaning per row.
    groupBox_17 = b.group(mainFrame, "groupBox_17", QRect(528, 110, 210, 375));
    // Holds the addresses of the members, so the loop below assigns them in place.
    struct LegendRow
    {
        QLabel **swatch;
        const char *swatchName;
        const char *colour;
        QLabel **text;
        const char *textName;
        int y;
    };
    // Rows at y 30 to 310 fit inside the 375 px high legend box.
    const LegendRow legend[] = {
        {&label_10, "label_10", "#FF0000", &label_11, "label_11", 30},
        {&label_19, "label_19", "#008000", &label_18, "label_18", 90},
        {&label_21, "label_21", "#FFC0CB", &label_20, "label_20", 170},
        {&label_23, "label_23", "#90EE90", &label_22, "label_22", 240},
        {&label_25, "label_25", "#808080", &label_24, "label_24", 310},
    };
    for (const LegendRow &row : legend) {
        *row.swatch = b.make<QLabel>(groupBox_17, row.swatchName, QRect(12, row.y, 12, 12));
        (*row.swatch)->setStyleSheet(QStringLiteral("background-color: %1;").arg(row.colour));
        *row.text = b.make<QLabel>(groupBox_17, row.textName, QRect(50, row.y, 150, 16));
        (*row.text)->setStyleSheet(QLatin1String(kLegendTextSheet));
    }

    settingStackedWidget = b.make<QStackedWidget>(mainFrame, "settingStackedWidget",
                                                  QRect(40, 235, 431, 261));
    // Pages join the stack in creation order, so page is index 0, page_2 1, page_5 2, page_6 3,
    // page_7 4, page_8 5, page_9 6 and page_10 7.
    auto newPage = [&](const char *name) {
        auto *p = new QWidget(settingStackedWidget);
        p->setObjectName(QLatin1String(name));
        p->setFont(b.font);
        settingStackedWidget->addWidget(p);
        return p;
    };
    // Most pages share this split: the option group at the top and the parameter group from y 140.
    const QRect optionRect(5, 10, 420, 90);
    const QRect paramRect(5, 140, 420, 115);

    page = newPage("page");
    groupBox = b.options(page, "groupBox", optionRect,
                         {&displaySenceRadioButton1, &displaySenceRadioButton2},
                         {"displaySenceRadioButton1", "displaySenceRadioButton2"}, {20, 60},
                         {291, 291});
    groupBox_3 = b.group(page, "groupBox_3", paramRect);
    label_4 = b.label(groupBox_3, "label_4", 50, 130, 21);
    // Eight items, matching the eight scene texts retranslateUi writes.
    displaySenceComboBox = b.combo(groupBox_3, "displaySenceComboBox", QRect(150, 50, 191, 22), 24, 8);

    page_2 = newPage("page_2");
    groupBox_5 = b.options(page_2, "groupBox_5", optionRect,
                           {&displayLevelRadioButton1, &displayLevelRadioButton2},
                           {"displayLevelRadioButton1", "displayLevelRadioButton2"}, {20, 60},
                           {291, 291});
    groupBox_4 = b.group(page_2, "groupBox_4", paramRect);
    label_5 = b.label(groupBox_4, "label_5", 20);
    displayLevelORadioButton = b.radio(groupBox_4, "displayLevelORadioButton", QRect(150, 20, 81, 19), true);
    displayLevelIRadioButton = b.radio(groupBox_4, "displayLevelIRadioButton", QRect(260, 20, 81, 19));
    label_12 = b.label(groupBox_4, "label_12", 55);
    // The output and input channel lists occupy the same rectangle; nothing here hides either one.
    displayLevelOComboBox = b.combo(groupBox_4, "displayLevelOComboBox", QRect(150, 55, 124, 22), 16, 16);
    displayLevelIComboBox = b.combo(groupBox_4, "displayLevelIComboBox", QRect(150, 55, 124, 22), 16, 16);
    label_13 = b.label(groupBox_4, "label_13", 85);
    // The spin box and slider share the range -64 to 36; nothing here links their values.
    displayLevelSpinBox = b.spin(groupBox_4, "displayLevelSpinBox", QRect(150, 85, 40, 22), -64, 36);
    // Overrides the policy that make left at the spin box's default.
    displayLevelSpinBox->setFocusPolicy(Qt::StrongFocus);
    displayLevelSlider = b.slider(groupBox_4, "displayLevelSlider", QRect(200, 90, 121, 16), -64, 36);

    page_5 = newPage("page_5");
    groupBox_7 = b.options(page_5, "groupBox_7", optionRect,
                           {&displayChanRadioButton1, &displayChanRadioButton2},
                           {"displayChanRadioButton1", "displayChanRadioButton2"}, {20, 60},
                           {291, 291});
    groupBox_6 = b.group(page_5, "groupBox_6", paramRect);
    label_6 = b.label(groupBox_6, "label_6", 20);
    displayChanMuteORadioButton = b.radio(groupBox_6, "displayChanMuteORadioButton", QRect(150, 20, 81, 19), true);
    // Unlike the level page, the mute page stacks output and input vertically, at y 20 and 55.
    displayChanMuteIRadioButton = b.radio(groupBox_6, "displayChanMuteIRadioButton", QRect(150, 55, 81, 19));
    label_14 = b.label(groupBox_6, "label_14", 85);
    displayChanMuteOComboBox = b.combo(groupBox_6, "displayChanMuteOComboBox", QRect(150, 85, 124, 22), 16, 16);
    displayChanMuteIComboBox = b.combo(groupBox_6, "displayChanMuteIComboBox", QRect(150, 85, 124, 22), 16, 16);

    page_6 = newPage("page_6");
    groupBox_9 = b.options(page_6, "groupBox_9", optionRect,
                           {&displaySysRadioButton1, &displaySysRadioButton2},
                           {"displaySysRadioButton1", "displaySysRadioButton2"}, {20, 60},
                           {291, 291});
    // The system display page has an empty parameter group.
    groupBox_12 = b.group(page_6, "groupBox_12", paramRect);

    page_7 = newPage("page_7");
    groupBox_11 = b.options(page_7, "groupBox_11", optionRect,
                            {&settingSenceRadioButton1, &settingSenceRadioButton2},
                            {"settingSenceRadioButton1", "settingSenceRadioButton2"}, {20, 60},
                            {291, 291});
    groupBox_10 = b.group(page_7, "groupBox_10", paramRect);
    label_8 = b.label(groupBox_10, "label_8", 50, 130, 21);
    settingSenceComboBox = b.combo(groupBox_10, "settingSenceComboBox", QRect(150, 50, 191, 22), 24, 8);

    page_8 = newPage("page_8");
    groupBox_13 = b.options(page_8, "groupBox_13", optionRect,
                            {&settingLevelRadioButton1, &settingLevelRadioButton2},
                            {"settingLevelRadioButton1", "settingLevelRadioButton2"}, {20, 60},
                            {291, 291});
    groupBox_8 = b.group(page_8, "groupBox_8", QRect(5, 120, 420, 130));
    label_7 = b.label(groupBox_8, "label_7", 20);
    settingLevelORadioButton = b.radio(groupBox_8, "settingLevelORadioButton", QRect(150, 20, 81, 19), true);
    settingLevelIRadioButton = b.radio(groupBox_8, "settingLevelIRadioButton", QRect(260, 20, 81, 19));
    label_15 = b.label(groupBox_8, "label_15", 47);
    settingLevelOComboBox = b.combo(groupBox_8, "settingLevelOComboBox", QRect(150, 45, 124, 22), 16, 16);
    settingLevelIComboBox = b.combo(groupBox_8, "settingLevelIComboBox", QRect(150, 45, 124, 22), 16, 16);
    label_16 = b.label(groupBox_8, "label_16", 78);
    // The step runs from 0 to 6 on both the spin box and the slider.
    settingLevelSpinBox = b.spin(groupBox_8, "settingLevelSpinBox", QRect(150, 75, 40, 22), 0, 6);
    settingLevelSlider = b.slider(groupBox_8, "settingLevelSlider", QRect(200, 75, 121, 22), 0, 6);
    // A separate parent for Increment and Decrease, so choosing one of them does not uncheck
    // Output or Input in groupBox_8.
    frame = b.make<QFrame>(groupBox_8, "frame", QRect(140, 100, 261, 21));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    settingLevelIncRadioButton = b.radio(frame, "settingLevelIncRadioButton", QRect(10, 0, 101, 19), true);
    settingLevelDecRadioButton = b.radio(frame, "settingLevelDecRadioButton", QRect(120, 0, 101, 19));

    page_9 = newPage("page_9");
    // Four rows, at y 20, 50, 83 and 114, need the taller 140 px box, so the parameter group moves
    // down to y 165.
    groupBox_15 = b.options(page_9, "groupBox_15", QRect(5, 0, 420, 140),
                            {&settingChanMuteRadioButton1, &settingChanMuteRadioButton2,
                             &settingChanMuteRadioButton3, &settingChanMuteRadioButton4},
                            {"settingChanMuteRadioButton1", "settingChanMuteRadioButton2",
                             "settingChanMuteRadioButton3", "settingChanMuteRadioButton4"},
                            {20, 50, 83, 114}, {331, 351, 291, 331});
    groupBox_14 = b.group(page_9, "groupBox_14", QRect(5, 165, 420, 85));
    label_9 = b.label(groupBox_14, "label_9", 20);
    settingChanMuteORadioButton = b.radio(groupBox_14, "settingChanMuteORadioButton", QRect(150, 20, 81, 19), true);
    settingChanMuteIRadioButton = b.radio(groupBox_14, "settingChanMuteIRadioButton", QRect(300, 20, 81, 19));
    label_17 = b.label(groupBox_14, "label_17", 50);
    settingChanMuteOComboBox = b.combo(groupBox_14, "settingChanMuteOComboBox", QRect(150, 50, 124, 22), 16, 16);
    settingChanMuteIComboBox = b.combo(groupBox_14, "settingChanMuteIComboBox", QRect(150, 50, 124, 22), 16, 16);

    page_10 = newPage("page_10");
    // The system mute page has no parameter group; its option box takes the page.
    groupBox_16 = b.options(page_10, "groupBox_16", QRect(5, 20, 420, 230),
                            {&settingSysMuteRadioButton1, &settingSysMuteRadioButton2,
                             &settingSysMuteRadioButton3, &settingSysMuteRadioButton4},
                            {"settingSysMuteRadioButton1", "settingSysMuteRadioButton2",
                             "settingSysMuteRadioButton3", "settingSysMuteRadioButton4"},
                            {30, 60, 90, 120}, {331, 351, 291, 331});

    typeStackedWidget = b.make<QStackedWidget>(mainFrame, "typeStackedWidget", QRect(40, 178, 431, 41));
    // One type selector page for output pins, one for input pins.
    struct TypePage
    {
        QWidget **page;
        const char *pageName;
        QLabel **label;
        const char *labelName;
        QComboBox **combo;
        const char *comboName;
    };
    // page_3 becomes index 0 and page_4 index 1 of typeStackedWidget.
    const TypePage typePages[] = {
        {&page_3, "page_3", &label_2, "label_2", &displayTypeComboBox, "displayTypeComboBox"},
        {&page_4, "page_4", &label_3, "label_3", &settingTypeComboBox, "settingTypeComboBox"},
    };
    for (const TypePage &t : typePages) {
        // Made inside the stack it joins: a page moved there once built is restyled whole.
        *t.page = new QWidget(typeStackedWidget);
        (*t.page)->setObjectName(QLatin1String(t.pageName));
        // Wide enough for "Display Type:"; the combo box starts at x 140.
        *t.label = b.make<QLabel>(*t.page, t.labelName, QRect(10, 10, 125, 21));
        (*t.label)->setStyleSheet(QLatin1String(kTypeLabelSheet));
        *t.combo = b.combo(*t.page, t.comboName, QRect(140, 10, 280, 22), 24, 4);
        typeStackedWidget->addWidget(*t.page);
    }

    // The three direction buttons share this box, so exactly one of them stays checked.
    groupBox_2 = b.group(mainFrame, "groupBox_2", QRect(45, 110, 420, 50));
    outRadioButton = b.radio(groupBox_2, "outRadioButton", QRect(34, 20, 115, 19), true);
    inRadioButton = b.radio(groupBox_2, "inRadioButton", QRect(166, 20, 91, 19));
    closeRadioButton = b.radio(groupBox_2, "closeRadioButton", QRect(300, 20, 81, 19));

    // Built with no items; the seven "GPIO-n" entries are fixed text, and the empty eighth (index
    // 7) gets its text from retranslateUi.
    gpioComboBox = b.combo(mainFrame, "gpioComboBox", QRect(180, 30, 280, 22), 24, 0);
    for (int pin = 1; pin <= 7; ++pin)
        gpioComboBox->addItem(QStringLiteral("GPIO-%1").arg(pin));
    gpioComboBox->addItem(QString());

    label = b.make<QLabel>(mainFrame, "label", QRect(45, 30, 72, 15));
    label->setStyleSheet(QLatin1String(kLabelSheet));

    setPushButton = b.button(mainFrame, "setPushButton", QRect(216, 533, 90, 30));
    closePushButton = b.button(mainFrame, "closePushButton", QRect(455, 533, 90, 30));

    // Belongs to the dialog, not the main frame, drawn at y 30 just under the 20 px title bar that
    // starts at y 7.
    line = b.make<QFrame>(dialog, "line", QRect(0, 30, 800, 2));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // Must follow the creation of every widget, since retranslateUi dereferences each member and
    // setItemText needs the items already added.
    retranslateUi(dialog);
    settingStackedWidget->setCurrentIndex(0);
    typeStackedWidget->setCurrentIndex(0);
    // Connects dialog slots named on_objectName_signal to children by object name, so renaming a
    // widget above cuts its slot off.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_GpioDialog::retranslateUi(QDialog *dialog)
{
    // The context is always "GpioDialog", whatever object name the dialog carries.
    auto tr = [](const char *text) { return QCoreApplication::translate("GpioDialog", text); };
    dialog->setWindowTitle(tr("Dialog"));
    closePushButton_2->setText(QString());

    groupBox_17->setTitle(tr("Status Description"));
    for (QLabel *swatch : {label_10, label_19, label_21, label_23, label_25})
        swatch->setText(QString());
    label_11->setText(tr("Output High"));
    label_18->setText(tr("Output Low"));
    label_20->setText(tr("Input Rising Edge"));
    label_22->setText(tr("Input Falling Edge"));
    label_24->setText(tr("Disable"));

    for (QGroupBox *g : {groupBox, groupBox_5, groupBox_7, groupBox_9})
        g->setTitle(tr("Output Level Type"));
    for (QGroupBox *g : {groupBox_11, groupBox_13, groupBox_15, groupBox_16})
        g->setTitle(tr("Trigger Type"));
    for (QGroupBox *g : {groupBox_3, groupBox_4, groupBox_6, groupBox_12, groupBox_10,
                         groupBox_8, groupBox_14})
        g->setTitle(tr("Parameter Setting"));
    for (QRadioButton *r : {displaySenceRadioButton1, displayLevelRadioButton1,
                            displayChanRadioButton1, displaySysRadioButton1})
        r->setText(tr("Output low, otherwise high"));
    for (QRadioButton *r : {displaySenceRadioButton2, displayLevelRadioButton2,
                            displayChanRadioButton2, displaySysRadioButton2})
        r->setText(tr("Output high, otherwise low"));
    for (QRadioButton *r : {settingSenceRadioButton1, settingLevelRadioButton1})
        r->setText(tr("Rising Edge"));
    for (QRadioButton *r : {settingSenceRadioButton2, settingLevelRadioButton2})
        r->setText(tr("Falling Edge"));
    for (QRadioButton *r : {settingChanMuteRadioButton1, settingSysMuteRadioButton1})
        r->setText(tr("Mute on rising edge"));
    for (QRadioButton *r : {settingChanMuteRadioButton2, settingSysMuteRadioButton2})
        r->setText(tr("Rising edge mute, falling edge unmute"));
    for (QRadioButton *r : {settingChanMuteRadioButton3, settingSysMuteRadioButton3})
        r->setText(tr("Mute on falling edge"));
    for (QRadioButton *r : {settingChanMuteRadioButton4, settingSysMuteRadioButton4})
        r->setText(tr("Falling edge mute, rising edge unmute"));

    label_4->setText(tr("Sence Selection:"));
    label_8->setText(tr("Sence Selection:"));
    for (QComboBox *c : {displaySenceComboBox, settingSenceComboBox})
        for (int i = 0; i < 8; ++i)
            c->setItemText(i, tr(QStringLiteral("Sence%1").arg(i + 1).toLatin1().constData()));
    for (QLabel *l : {label_5, label_6, label_7, label_9})
        l->setText(tr("Input/Output:"));
    for (QLabel *l : {label_12, label_14, label_15, label_17})
        l->setText(tr("Channel:"));
    for (QRadioButton *r : {displayLevelORadioButton, displayChanMuteORadioButton,
                            settingLevelORadioButton, settingChanMuteORadioButton})
        r->setText(tr("Output"));
    for (QRadioButton *r : {displayLevelIRadioButton, displayChanMuteIRadioButton,
                            settingLevelIRadioButton, settingChanMuteIRadioButton})
        r->setText(tr("Input"));
    // Items past the end (the dialog keeps eight per list) are left alone by setItemText.
    for (QComboBox *c : {displayLevelOComboBox, displayChanMuteOComboBox, settingLevelOComboBox,
                         settingChanMuteOComboBox})
        for (int i = 0; i < 16; ++i)
            c->setItemText(i, tr(QStringLiteral("OUT%1").arg(i + 1).toLatin1().constData()));
    for (QComboBox *c : {displayLevelIComboBox, displayChanMuteIComboBox, settingLevelIComboBox,
                         settingChanMuteIComboBox})
        for (int i = 0; i < 16; ++i)
            c->setItemText(i, tr(QStringLiteral("IN%1").arg(i + 1).toLatin1().constData()));
    label_13->setText(tr("Limit Level(dB):"));
    label_16->setText(tr("Gain Step(dB):"));
    settingLevelIncRadioButton->setText(tr("Increment"));
    settingLevelDecRadioButton->setText(tr("Decrease"));

    label_2->setText(tr("Display Type:"));
    displayTypeComboBox->setItemText(0, tr("Sence Display"));
    displayTypeComboBox->setItemText(1, tr("Level Display"));
    displayTypeComboBox->setItemText(2, tr("Channel Mute Display"));
    displayTypeComboBox->setItemText(3, tr("System Mute Display"));
    label_3->setText(tr("Setting Type:"));
    settingTypeComboBox->setItemText(0, tr("Sence Setting"));
    settingTypeComboBox->setItemText(1, tr("Level Setting"));
    settingTypeComboBox->setItemText(2, tr("Channel Mute Setting"));
    settingTypeComboBox->setItemText(3, tr("System Mute Setting"));

    groupBox_2->setTitle(tr("GPIO Direction"));
    outRadioButton->setText(tr("Output"));
    inRadioButton->setText(tr("Input"));
    closeRadioButton->setText(tr("Disable"));
    // Only the last pin entry is translated; indices 0 to 6 keep the text given in setupUi.
    gpioComboBox->setItemText(7, tr("GPIO-8"));
    label->setText(tr("GPIO No.:"));
    setPushButton->setText(tr("SET"));
    closePushButton->setText(tr("CLOSE"));
}
