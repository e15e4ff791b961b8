/*
 * Builds the automixer page. Sixteen input strips go on a temporary parent, and the output section
 * sits beside them in the same panel. Each builder hands its widget's style to one FormSheet
 * rather than styling the widget. setupUi applies the collected sheet to the page root once every
 * widget exists, and only then passes the strips to setScrollContent. Strip widgets are appended
 * to the per-input vectors in strip order. retranslateUi indexes those vectors, so it relies on
 * setupUi having filled all sixteen.
 */
#include "forms/automixterform.h"

#include "forms/conferenceform.h"
#include "forms/formsheet.h"
#include "forms/scrollcontent.h"
#include "widgets/channelnames.h"
#include "widgets/metergraph.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

// The strip count: the loop in setupUi and the one in retranslateUi both run over it, and
// kStripNames has exactly this many rows.
const int kStrips = 16;

// Object names of a strip's parts that do not follow its index. Parts named by index are built
// with "%1" patterns in setupUi instead.
struct StripNames
{
    const char *meterFrame;
    const char *faderScale;
    const char *priorityFrame;
    const char *priorityCaption;
    const char *separator; // nullptr after the last strip
};

// Row i belongs to strip i. Only the last row has a null separator, so setupUi makes 15
// separators.
const StripNames kStripNames[kStrips] = {
    {"frame_0", "label_259", "frame_2", "label", "line"},
    {"frame_1", "label_260", "frame_3", "label_2", "line_2"},
    {"frame_4", "label_261", "frame_5", "label_3", "line_5"},
    {"frame_14", "label_265", "frame_15", "label_7", "line_6"},
    {"frame_16", "label_266", "frame_17", "label_8", "line_7"},
    {"frame_18", "label_267", "frame_19", "label_9", "line_8"},
    {"frame_20", "label_268", "frame_21", "label_10", "line_9"},
    {"frame_22", "label_269", "frame_23", "label_11", "line_10"},
    {"frame_24", "label_270", "frame_25", "label_12", "line_11"},
    {"frame_26", "label_271", "frame_27", "label_14", "line_12"},
    {"frame_28", "label_272", "frame_29", "label_15", "line_13"},
    {"frame_30", "label_273", "frame_31", "label_16", "line_14"},
    {"frame_32", "label_274", "frame_33", "label_18", "line_15"},
    {"frame_34", "label_275", "frame_35", "label_19", "line_16"},
    {"frame_36", "label_276", "frame_37", "label_20", "line_31"},
    {"frame_69", "label_292", "frame_70", "label_36", nullptr},
};

// The page's look is one sheet on its root; "%1" stands for each widget's object-name selector
// (see FormSheet). The bare sheets of the labels, the fader scales and the separators styled
// widgets that have no children.
const char kScrollAreaStyle[] =
    "QScrollArea#inputScrollArea\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 5px;\n}";
const char kCarrierStyle[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: #252627;\n\tborder: none;\n}";
const char kStripFrameStyle[] = "QFrame%1{\n\tbackground-color: #252627;\n}";
const char kScaleStyle[] = "QLabel%1{border-image: url(:/images/mark.png);}";
// The fader grooves are inset with margins, not shifted by top and bottom offsets: QSlider maps
// the mouse along the groove's rectangle, which so spans the knob's whole travel, and the knob
// stays under the hand. The output's add-page keeps to the inset groove by a margin of its own.
const char kInputFaderStyle[] =
    "QSlider%1::groove:vertical {border: 0px;margin-top:24px;margin-bottom: 27px;width: 8px;}\n\n"
    "QSlider%1::handle:vertical {border: 0px;border-image:url(:/images/thumb.png);height: 51px;"
    "margin: -24px -14px -27px -12px;}\n\n"
    "QSlider%1::add-page:vertical {border:0px  solid rgb(17,17,17);"
    "/*background-image: url(:/images/tract.png);*/background-color: transparent;}";
const char kMeterMarksStyle[] = "QLabel%1{border-image: url(:/images/automixer/metermark.png);}";
const char kNameStyle[] = "QLineEdit%1 {\n\tcolor: rgb(255,255,255);\n\tborder-image: "
                          "url(:/images/chan-title-bg.png);\n\tfont-size: 10px;\n}";
const char kLevelBoxStyle[] = "QDoubleSpinBox%1 \n{\n\tborder-image: url(:/images/vol-bg.png);\n"
                              "\tfont-size: 14px;\n\tcolor: #ffffff;\n}";
const char kPriorityStyle[] =
    "QSpinBox%1 \n{\n\tborder-image: url(:/images/vol-bg.png);\n\tfont-size: 14px;\n\tcolor: "
    "#ffffff;\n}\n\nQSpinBox%1::down-button\n{\n\tbackground-color: #222222;\n}\n\n"
    "QSpinBox%1::down-arrow\n{\n\timage: url(:/images/automixer/down.png);\n}\n\n"
    "QSpinBox%1::down-arrow:pressed\n{\n\timage: url(:/images/automixer/down_click_on.png);\n}\n\n"
    "QSpinBox%1::up-button\n{\n\tbackground-color: #222222;\n}\n\n"
    "QSpinBox%1::up-arrow\n{\n\timage: url(:/images/automixer/up.png);\n}\n\n"
    "QSpinBox%1::up-arrow:pressed\n{\n\timage: url(:/images/automixer/up_click_on.png);\n}";
const char kCaptionStyle[] = "QLabel%1{color: #ededed;\nfont-size: 14px;}";
const char kButtonStyle[] =
    "QPushButton%1 {\n\tborder-image: url(:/images/automixer/button.png);\n\tcolor: #ffffff;\n"
    "    font-size: 14px;\n}\n\nQPushButton%1:checked {\n\tborder-image: "
    "url(:/images/automixer/button-selected.png);\n\tcolor: #000000;\n\tfont-size: 14px;\n}";
const char kSeparatorStyle[] = "QFrame%1{background-color: #434343;}";
const char kOutputFrameStyle[] = "QFrame#frame_7\n{\n\tborder: 2px solid #000000;\n\t"
                                 "border-radius: 5px;\n\tbackground-color: #2a2a2a;\n}";
const char kOutputFaderStyle[] =
    "QSlider%1::groove:vertical {border: 0px;margin-top:24px;margin-bottom: 27px;width: 8px;}\n\n"
    "QSlider%1::handle:vertical {border: 0px;border-image:url(:/images/thumb.png);height: 51px;"
    "margin: -24px -14px -27px -12px;}\n\n"
    "QSlider%1::add-page:vertical {border:0px  solid rgb(17,17,17);margin-bottom: 27px;"
    "background-image: url(:/images/tract.png);}";
const char kMeterScaleStyle[] = "QLabel%1{border-image: url(:/images/input/metermark.png);}";
const char kOutputBoxStyle[] = "QDoubleSpinBox%1\n{\n\tcolor: #ffffff;\n\tfont-size: 15px;\n\t"
                               "border-image:url(:/images/matrix/vol-bg.png);\n}";
const char kOutputCaptionStyle[] = "QLabel%1{color: #ededed;\nfont-size: 16px;}";

// Returns a fresh font with only the family set, so each widget gets its own copy and keeps every
// other font property at its default.
QFont pageFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    return font;
}

// A raised, styled-panel frame in the page font; used for the outer panel, the strips and their
// inner frames.
QFrame *makePanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    f->setFont(pageFont());
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// When pageFontSet is false, the label keeps whatever font it inherits from its parent. Its look
// reaches it only through the root sheet that setupUi applies at the end.
QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, bool pageFontSet,
                  const char *style, FormSheet &sheet)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    if (pageFontSet)
        l->setFont(pageFont());
    sheet.add(style, l);
    return l;
}

// Every fader shares the same geometry inside a 60 x 251 meter frame, a range of 0..320 (QSlider's
// minimum stays at 0) and a starting value of 200.
QSlider *makeFader(QWidget *parent, const QString &name, const char *style, FormSheet &sheet)
{
    auto *s = new QSlider(parent);
    s->setObjectName(name);
    s->setGeometry(QRect(16, 0, 40, 251));
    s->setFont(pageFont());
    sheet.add(style, s);
    s->setMaximum(320);
    // Both steps are 0, so arrow keys and page clicks move the fader by nothing.
    s->setSingleStep(0);
    s->setPageStep(0);
    s->setValue(200);
    s->setOrientation(Qt::Vertical);
    return s;
}

// Level boxes take values from -100 to 12 with one decimal. Because keyboard tracking is off,
// typing "-5" emits a single value change on Enter or focus loss, not one per keystroke.
QDoubleSpinBox *makeLevelBox(QWidget *parent, const QString &name, const QRect &geometry,
                             double singleStep, const char *style, FormSheet &sheet)
{
    auto *b = new QDoubleSpinBox(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    sheet.add(style, b);
    b->setAlignment(Qt::AlignCenter);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setKeyboardTracking(false);
    b->setDecimals(1);
    b->setMinimum(-100);
    b->setMaximum(12);
    b->setSingleStep(singleStep);
    return b;
}

// Checkable, so the :checked face of kButtonStyle shows whether MUTE or AUTO is on.
QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry,
                        FormSheet &sheet)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    sheet.add(kButtonStyle, b);
    b->setCheckable(true);
    return b;
}

} // namespace

void Ui_AutoMixter::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("AutoMixter"));
    page->resize(1280, 480);
    page->setFont(pageFont());
    // Collects every widget's rules; nothing takes effect until sheet.apply below.
    FormSheet sheet;

    frame = makePanel(page, QStringLiteral("frame"), QRect(220, 40, 841, 390));

    // Both scroll bars are hidden even though the 1390-wide carrier is wider than the 689-wide
    // view.
    inputScrollArea = new QScrollArea(frame);
    inputScrollArea->setObjectName(QStringLiteral("inputScrollArea"));
    inputScrollArea->setGeometry(QRect(5, 3, 689, 381));
    inputScrollArea->setFont(pageFont());
    inputScrollArea->setMaximumSize(QSize(1395, 400));
    sheet.addRules(QString::fromUtf8(kScrollAreaStyle));
    inputScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area resizes the carrier, but the carrier's minimum width keeps it at least 1390.
    inputScrollArea->setWidgetResizable(true);

    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1390, 377));
    // 1390 fits the last strip: it starts at 3 + 87 × 15 = 1308 and ends at 1308 + 68 = 1376.
    scrollAreaWidgetContents->setMinimumSize(QSize(1390, 0));
    sheet.addRules(QString::fromUtf8(kCarrierStyle));
    QWidget strips; // holds them until the area has taken the carrier (see setScrollContent)

    // Strip i is placed at x = 3 + 87i. For example, strip 2 starts at 177.
    for (int i = 0; i < kStrips; ++i) {
        const StripNames &n = kStripNames[i];
        // 372 high: the AUTO button reaches down to y 371, and a shorter strip cuts off its
        // bottom edge.
        QFrame *strip = makePanel(&strips, QStringLiteral("chanFrame%1").arg(i),
                                  QRect(3 + 87 * i, 0, 68, 372));
        sheet.add(kStripFrameStyle, strip);
        chanFrames.append(strip);

        // Holds, in creation order, the fader's scale, the meter, the fader and the meter's marks;
        // later siblings draw on top.
        QFrame *meterFrame = makePanel(strip, QString::fromLatin1(n.meterFrame),
                                       QRect(3, 30, 60, 251));
        meterFrames.append(meterFrame);
        faderScales.append(makeLabel(meterFrame, QString::fromLatin1(n.faderScale),
                                     QRect(0, 0, 52, 248), true, kScaleStyle, sheet));
        auto *meter = new MeterGraph(meterFrame);
        // Names built here use the 0-based strip index, so the first strip's widgets are
        // input0MeterWidget, input0Slider and so on. connectSlotsByName matches slots against
        // these names.
        meter->setObjectName(QStringLiteral("input%1MeterWidget").arg(i));
        meter->setGeometry(QRect(30, 23, 8, 201));
        meter->setFont(pageFont());
        inputMeterWidgets.append(meter);
        inputSliders.append(
            makeFader(meterFrame, QStringLiteral("input%1Slider").arg(i), kInputFaderStyle, sheet));
        // The meter's own marks, right of it: the fader's scale follows the fader mapping, not
        // the meter's. Over the fader, so that its knob never hides them; the fader still gets
        // every click and turn.
        QLabel *marks = makeLabel(meterFrame, QStringLiteral("input%1MeterScale").arg(i),
                                  QRect(38, 0, 18, 248), true, kMeterMarksStyle, sheet);
        marks->setAttribute(Qt::WA_TransparentForMouseEvents);
        meterScales.append(marks);

        auto *name = new QLineEdit(strip);
        name->setObjectName(QStringLiteral("input%1LineEdit").arg(i));
        name->setGeometry(QRect(3, 3, 62, 24));
        sheet.add(kNameStyle, name);
        // The name shows defaultInputName(i) and is read-only, so it cannot be edited on this
        // page; at most 10 characters are kept.
        name->setInputMask(QString());
        name->setText(defaultInputName(i));
        name->setMaxLength(10);
        name->setAlignment(Qt::AlignCenter);
        name->setReadOnly(true);
        inputLineEdits.append(name);

        // Strip level boxes step by 0.1. The output box further down steps by 0.
        inputSpinBoxes.append(makeLevelBox(strip, QStringLiteral("input%1SpinBox").arg(i),
                                           QRect(3, 285, 62, 24), 0.1, kLevelBoxStyle, sheet));

        // A 62-wide frame: the 22-wide "PR" caption on the left and the 40-wide priority box on
        // the right (22 + 40 = 62).
        QFrame *pryFrame = makePanel(strip, QString::fromLatin1(n.priorityFrame),
                                     QRect(3, 330, 62, 22));
        priorityFrames.append(pryFrame);
        auto *pry = new QSpinBox(pryFrame);
        pry->setObjectName(QStringLiteral("input%1PrySpinBox").arg(i));
        pry->setGeometry(QRect(22, 0, 40, 22));
        sheet.add(kPriorityStyle, pry);
        pry->setAlignment(Qt::AlignCenter);
        // Priorities run from 0 (QSpinBox's default minimum) to 10.
        pry->setMaximum(10);
        inputPrySpinBoxes.append(pry);
        QLabel *caption = makeLabel(pryFrame, QString::fromLatin1(n.priorityCaption),
                                    QRect(0, 0, 22, 22), false, kCaptionStyle, sheet);
        // Set directly, not through tr, so retranslateUi leaves "PR" untouched.
        caption->setText(QStringLiteral("PR"));
        caption->setAlignment(Qt::AlignCenter);
        priorityCaptions.append(caption);

        // Down the strip: name 3–27, meter frame 30–281, level 285–309, MUTE 310–330, priority
        // 330–352, AUTO 352–372.
        muteBtns.append(
            makeButton(strip, QStringLiteral("mute%1Btn").arg(i), QRect(3, 310, 62, 20), sheet));
        autoBtns.append(
            makeButton(strip, QStringLiteral("auto%1Btn").arg(i), QRect(3, 352, 62, 20), sheet));

        // The null separator of the last row is what leaves the final strip without a line.
        if (n.separator) {
            auto *line = new QFrame(&strips);
            line->setObjectName(QString::fromLatin1(n.separator));
            // The line sits in the gap between strips. Strip i ends at 71 + 87i and the next
            // starts at 90 + 87i, so for i = 0 the line is at 79, between 71 and 90. Each line
            // starts at y 10, except the one after strip 6, which starts at 0.
            line->setGeometry(QRect(79 + 87 * i, i == 6 ? 0 : 10, 2, 360));
            line->setFont(pageFont());
            sheet.add(kSeparatorStyle, line);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            separators.append(line);
        }
    }

    // The output panel starts at x 700, just right of the scroll area, which ends at 5 + 689 =
    // 694.
    frame_7 = makePanel(frame, QStringLiteral("frame_7"), QRect(700, 3, 140, 380));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // The expanding policy keeps the frame's current height-for-width setting.
    policy.setHeightForWidth(frame_7->sizePolicy().hasHeightForWidth());
    frame_7->setSizePolicy(policy);
    frame_7->setMaximumSize(QSize(210, 400));
    sheet.addRules(QString::fromUtf8(kOutputFrameStyle));

    frame_62 = makePanel(frame_7, QStringLiteral("frame_62"), QRect(70, 60, 60, 251));
    label_256 = makeLabel(frame_62, QStringLiteral("label_256"), QRect(0, 0, 52, 248), true,
                          kScaleStyle, sheet);
    // The output fader uses the same builder as the strips, so it shares the 0..320 range and the
    // starting value of 200.
    amOutSlider = makeFader(frame_62, QStringLiteral("amOutSlider"), kOutputFaderStyle, sheet);

    frame_9 = makePanel(frame_7, QStringLiteral("frame_9"), QRect(10, 70, 45, 265));
    label_17 = makeLabel(frame_9, QStringLiteral("label_17"), QRect(0, 0, 41, 265), true,
                         kMeterScaleStyle, sheet);
    meterWidget = new MeterGraph(frame_9);
    meterWidget->setObjectName(QStringLiteral("meterWidget"));
    meterWidget->setGeometry(QRect(29, 1, 10, 258));
    meterWidget->setFont(pageFont());

    // With a step of 0 and no arrows, the output level changes only by typed values.
    amOutDoubleSpinBox = makeLevelBox(frame_7, QStringLiteral("amOutDoubleSpinBox"),
                                      QRect(70, 310, 62, 24), 0, kOutputBoxStyle, sheet);
    label_13 = makeLabel(frame_7, QStringLiteral("label_13"), QRect(10, 10, 151, 20), false,
                         kOutputCaptionStyle, sheet);

    // Applied once, after every widget has added its rules.
    sheet.apply(page);
    setScrollContent(inputScrollArea, scrollAreaWidgetContents, &strips);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

// Indexes the strip vectors 0..15, so it must run after setupUi has filled them.
void Ui_AutoMixter::retranslateUi(QWidget *page)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("AutoMixter", text); };
    page->setWindowTitle(tr("Form"));
    for (int i = 0; i < kStrips; ++i) {
        // The scale labels are cleared, so they show only their border image.
        faderScales[i]->setText(QString());
        muteBtns[i]->setText(tr("MUTE"));
        autoBtns[i]->setText(tr("AUTO"));
    }
    label_256->setText(QString());
    label_17->setText(QString());
    amOutDoubleSpinBox->setPrefix(QString());
    amOutDoubleSpinBox->setSuffix(QString());
    label_13->setText(tr("OUTPUT:"));
}
