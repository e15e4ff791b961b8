/*
 * Builds the DSP overview page. It holds an input column and an output column of 16 channel
 * strips, each column in its own scroll area, with two mixer buttons and three conference blocks
 * between them. Two spec tables drive one strip builder, so input and output strips differ only in
 * data: prefix, initial names, cell positions and frame numbers. Each widget's look goes into one
 * FormSheet, which sheet.apply sets on the root. The scroll areas are given their contents after
 * that. retranslateUi then sets the texts, and FormSlots::connectSlotsByName links slots by object
 * name.
 */
#include "forms/dspmoudleform.h"

#include "forms/formsheet.h"
#include "forms/slotsbyname.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The shared looks, "%1" standing for each widget's object-name selector (see FormSheet); the
// whole page's look is one sheet on its root.
const char kMuteSheet[] =
    "QPushButton%1\n{\n\tborder-image: url(:/images/M-Normal.png);\n}\n"
    "QPushButton%1:checked\n{\n\tborder-image: url(:/images/M-active.png);\n}";
// The channel button at the top left of each strip's name cell.
const char kChannelSheet[] =
    "QPushButton%1\n{\n\tborder-image: url(:/images/input-title-bg.png);\n"
    "\tfont-size: 9px;\n\tcolor: #ffffff;\n}";
const char kNameSheet[] =
    "QLineEdit%1\n{\n\tbackground-image: url(:/images/input-rename-bg.png);\n"
    "\tcolor: rgb(240,240,240);\n\tborder: 1px solid rgb(255, 255, 255);\n"
    "\tborder-top-style: none;\n\tfont-size: 10px;\n}";
const char kSwitchSheet[] =
    "QPushButton%1\n{\n\tborder-image: url(:/images/A-Normal.png);\n}\n"
    "QPushButton%1:checked\n{\n\tborder-image: url(:/images/A-active.png);\n}";
// The open button of every block cell, in both columns.
const char kBlockSheet[] =
    "QPushButton%1\n{\n\tborder-image: url(:/images/Hp-filter.png);\n"
    "\tfont-size: 12px;\n\tcolor: #ededed;\n}";
// Shared by the auto mixer and matrix mixer buttons.
const char kMixerSheet[] =
    "QPushButton%1\n{\n\tfont-size: 24px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/Audio-Mixer.png);\n}";
const char kConferenceSheet[] =
    "QPushButton%1\n{\n\tfont-size: 14px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/aec.png);\n}";
// A pixel smaller than the sheets above make them, in a rule that follows theirs: at 9 px
// "OUTPUT10" to "OUTPUT16", and at 12 px the four Chinese characters for AGC, run onto the
// bevelled edges of their pictures.
const char kOutputChannelTextSheet[] = "QPushButton%1\n{\n\tfont-size: 8px;\n}";
const char kAgcTextSheet[] = "QPushButton%1\n{\n\tfont-size: 11px;\n}";
// The background of each column's scrolled content widget.
const char kContentSheet[] = "QWidget%1\n{\n\tbackground-color: #313131;\n\tborder: none;\n}";
// The scroll bar rules reach the bars inside each area, as the area's own sheet did.
const char kScrollSheet[] =
    "QScrollArea%1\n{\n\tborder: 1px solid #000000;\n}\n"
    "QScrollArea%1 QScrollBar:vertical\n{\n\tborder: 2px solid grey;\n\tbackground: #181818;\n"
    "\twidth: 15px;\n\tmargin: 17px 0 17px 0;\n}\n"
    "QScrollArea%1 QScrollBar::handle:vertical\n{\n\tbackground: #434343;\n\tmin-height: 20px;\n}\n"
    "QScrollArea%1 QScrollBar::add-line:vertical\n{\n\tborder: 2px solid grey;\n\tbackground: #434343;\n"
    "\theight: 15px;\n\tsubcontrol-position: bottom;\n\tsubcontrol-origin: margin;\n}\n"
    "QScrollArea%1 QScrollBar::sub-line:vertical\n{\n\tborder: 2px solid grey;\n\tbackground: #434343;\n"
    "\theight: 15px;\n\tsubcontrol-position: top;\n\tsubcontrol-origin: margin;\n}\n"
    "QScrollArea%1 QScrollBar::up-arrow:vertical\n{\n\twidth: 10px;\n\theight: 10px;\n"
    "\tborder-image: url(:/images/arrow_up.png);\n}\n"
    "QScrollArea%1 QScrollBar::down-arrow:vertical\n{\n\twidth: 10px;\n\theight: 10px;\n"
    "\tborder-image: url(:/images/arrow_down.png);\n}\n"
    "QScrollArea%1 QScrollBar::up-arrow:vertical:pressed\n{\n\twidth: 10px;\n\theight: 10px;\n"
    "\tborder-image: url(:/images/arrow-up-onclick.png);\n}\n"
    "QScrollArea%1 QScrollBar::down-arrow:vertical:pressed\n{\n\twidth: 10px;\n\theight: 10px;\n"
    "\tborder-image: url(:/images/arrow_down-onclick.png);\n}\n"
    "QScrollArea%1 QScrollBar::add-page:vertical, QScrollArea%1 QScrollBar::sub-page:vertical\n{\n"
    "\tbackground: none;\n}";

// One block cell of a strip, in creation order. The frame number is that of
// strip 1; the other strips' cell frames are numbered freely.
struct CellSpec
{
    const char *block; // part of the button names: inputNGeqBtn, inputNGeqActiveBtn
    const char *text;  // the open button's text
    // The left edge within the strip frame. Cells are 60 wide and the offsets go 0, 61, 122, 183,
    // 244, so the five cells of a strip sit 1 pixel apart.
    int x;
    // Used only for strip 1; strips 2 to 16 draw their numbers from the running frame counter.
    int firstStripFrame;
    const char *textSheet; // a rule after the block sheet's, or null
};

struct ColumnSpec
{
    const char *prefix;      // "input" or "output"
    const char *channelText; // "INPUT" or "OUTPUT"
    const char *analogName;  // initial names 1 to 12
    const char *networkName; // initial names 13 to 16
    // The input name cell is the leftmost slot (0) and the output name cell the rightmost (244).
    int nameCellX;
    int firstStripNameFrame;
    const char *channelTextSheet; // a rule after the channel sheet's, or null
    // Exactly BlockCount entries, in the order the cells are created; the array index i also
    // indexes the strip's blockCell, activeBtn and openBtn.
    CellSpec blocks[DspStripUi::BlockCount];
};

// Left to right, an input strip reads name 0, Exp 61, EQ 122, COMP 183, AGC 244. The table lists
// the cells in creation order instead.
const ColumnSpec kInputColumn = {
    "input", "INPUT", "IN%1", "Dante In%1", 0, 136, nullptr,
    {{"Geq", "EQ", 122, 138, nullptr}, {"Comp", "COMP", 183, 139, nullptr},
     {"Agc", "AGC", 244, 140, kAgcTextSheet}, {"Exp", "EXP", 61, 137, nullptr}}};

// Left to right, an output strip reads 2-WAY 0, EQ 61, DELAY 122, LIM 183, name 244.
const ColumnSpec kOutputColumn = {
    "output", "OUTPUT", "OUT%1", "Dante Out%1", 244, 146, kOutputChannelTextSheet,
    {{"Twoway", "2-WAY", 0, 149, nullptr}, {"Delay", "DELAY", 122, 150, nullptr},
     {"Lim", "LIM", 183, 152, nullptr}, {"Geq", "EQ", 61, 153, nullptr}}};

// Strips 13 to 16 take the network name pattern, renumbered from 1. For example, input strip 14
// gets networkName.arg(2).
constexpr int kNetworkChannelsFrom = 13;
constexpr int kCellWidth = 60;
constexpr int kCellHeight = 32;

QFrame *makeFrame(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// Sets the object name before adding the button's look to the sheet, whose rules select widgets by
// that name.
QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry,
                        const char *look, bool checkable, FormSheet &sheet)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    sheet.add(look, b);
    b->setCheckable(checkable);
    return b;
}

// Builds the name from prefix, strip number and block. For example, output, 3, "Lim" gives
// "output3LimBtn".
QString openButtonName(const ColumnSpec &col, int n, const CellSpec &cell)
{
    // Output 7's equaliser button has always been spelt this way; its slot
    // is connected by this name.
    if (&col == &kOutputColumn && n == 7 && qstrcmp(cell.block, "Geq") == 0)
        return QStringLiteral("ouput7GeqBtn");
    return QStringLiteral("%1%2%3Btn").arg(QLatin1String(col.prefix)).arg(n).arg(
        QLatin1String(cell.block));
}

// Builds strip n of a column: a name cell and four block cells, each a 60x32 frame in the strip
// frame. It appends the strip to the column's layout and records every widget in strip.
void buildStrip(const ColumnSpec &col, int n, QWidget *parent, QVBoxLayout *layout,
                DspStripUi &strip, int &frameCounter, FormSheet &sheet)
{
    const QString prefix = QLatin1String(col.prefix) + QString::number(n);
    // The lambda captures frameCounter by reference, so each call for strips 2 to 16 takes the
    // next number. That is five per strip, and the count carries on from the input column into the
    // output column.
    auto cellName = [&](int firstStripFrame) {
        return QStringLiteral("frame_%1").arg(n == 1 ? firstStripFrame : frameCounter++);
    };

    // The strip frame gets no geometry; the column's vertical layout places and sizes it.
    strip.frame = makeFrame(parent, prefix + QStringLiteral("Frame"));

    strip.nameCell = makeFrame(strip.frame, cellName(col.firstStripNameFrame));
    strip.nameCell->setGeometry(col.nameCellX, 0, kCellWidth, kCellHeight);
    // The mute switch fills x = 48..60 at the cell's right edge. The channel button takes the top
    // 16 pixels and the name field the bottom 16, together the cell's 32-pixel height.
    strip.muteBtn = makeButton(strip.nameCell, prefix + QStringLiteral("MuteBtn"),
                               QRect(48, 0, 12, 24), kMuteSheet, true, sheet);
    strip.channelBtn = makeButton(strip.nameCell, prefix + QStringLiteral("Btn"),
                                  QRect(0, 0, 48, 16), kChannelSheet, false, sheet);
    // This rule is added after the channel sheet's, so at equal weight its smaller font size wins.
    if (col.channelTextSheet)
        sheet.add(col.channelTextSheet, strip.channelBtn);
    strip.lineEdit = new QLineEdit(strip.nameCell);
    strip.lineEdit->setObjectName(prefix + QStringLiteral("LineEdit"));
    strip.lineEdit->setGeometry(0, 16, 48, 16);
    sheet.add(kNameSheet, strip.lineEdit);
    strip.lineEdit->setMaxLength(10);
    strip.lineEdit->setAlignment(Qt::AlignCenter);
    // For example, input strip 5 is named with analogName.arg(5), and strip 16 with
    // networkName.arg(4).
    strip.lineEdit->setText(
        n < kNetworkChannelsFrom ? QString::fromLatin1(col.analogName).arg(n)
                                 : QString::fromLatin1(col.networkName).arg(n - kNetworkChannelsFrom + 1));

    for (int i = 0; i < DspStripUi::BlockCount; ++i) {
        const CellSpec &cell = col.blocks[i];
        strip.blockCell[i] = makeFrame(strip.frame, cellName(cell.firstStripFrame));
        strip.blockCell[i]->setGeometry(cell.x, 0, kCellWidth, kCellHeight);
        // The switch name is prefix, block and "ActiveBtn", for example "input5CompActiveBtn".
        strip.activeBtn[i] = makeButton(
            strip.blockCell[i], prefix + QLatin1String(cell.block) + QStringLiteral("ActiveBtn"),
            QRect(48, 0, 12, 24), kSwitchSheet, true, sheet);
        // The open button spans the full 48x32 left part of the cell, beside the 12x24 switch.
        strip.openBtn[i] = makeButton(strip.blockCell[i], openButtonName(col, n, cell),
                                      QRect(0, 0, 48, 32), kBlockSheet, false, sheet);
        if (cell.textSheet)
            sheet.add(cell.textSheet, strip.openBtn[i]);
    }

    // Strips are appended for n = 1 to 16, so they stack top to bottom in channel order.
    layout->addWidget(strip.frame);
}

// One column of 16 strips for its scroll area; setupUi puts them in once the page's sheet is
// set, since a scroll area shows, and so styles, its content as it takes it.
void buildColumn(const ColumnSpec &col, QFrame *frame, const QString &suffix,
                 QScrollArea *&area, QWidget *&contents, QVBoxLayout *&layout,
                 DspStripUi *strips, int &frameCounter, FormSheet &sheet)
{
    area = new QScrollArea(frame);
    area->setObjectName(QStringLiteral("scrollArea") + suffix);
    // The column is recognised by address, so only kInputColumn gets x = 5; any other spec is
    // placed at x = 900, which ends at 1250 inside the 1251-wide frame.
    area->setGeometry(&col == &kInputColumn ? QRect(5, 5, 350, 400)
                                                        : QRect(900, 5, 350, 400));
    sheet.add(kScrollSheet, area);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content widget follows the area's width. Its 800-pixel minimum height, twice the area's
    // 400, is what makes the always-on vertical bar scroll.
    area->setWidgetResizable(true);

    // Created without a parent; setupUi later hands it to the scroll area with setWidget, which
    // takes ownership of it.
    contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents") + suffix);
    contents->setGeometry(QRect(0, 0, 333, 800));
    contents->setMinimumSize(QSize(0, 800));
    sheet.add(kContentSheet, contents);

    layout = new QVBoxLayout(contents);
    layout->setObjectName(QStringLiteral("verticalLayout") + suffix);
    // Strip n is stored at strips[n - 1], so the array must hold StripCount entries.
    for (int n = 1; n <= Ui_DspMoudle::StripCount; ++n)
        buildStrip(col, n, contents, layout, strips[n - 1], frameCounter, sheet);
}

void buildConferenceBlock(QFrame *frame, const char *holderName, int x,
                          const char *switchName, const char *openName, QFrame *&holder,
                          QPushButton *&switchBtn, QPushButton *&openBtn, FormSheet &sheet)
{
    // The holder is 76x40 at y = 190. The 15x30 switch starts at x = 60, inside the 64-pixel-wide
    // open button, so the two overlap from x = 60 to 64.
    holder = makeFrame(frame, QLatin1String(holderName));
    holder->setGeometry(x, 190, 76, 40);
    switchBtn = makeButton(holder, QLatin1String(switchName), QRect(60, 0, 15, 30),
                           kSwitchSheet, true, sheet);
    // Created after the switch, so it lies above it where they overlap.
    openBtn = makeButton(holder, QLatin1String(openName), QRect(0, 0, 64, 40),
                         kConferenceSheet, false, sheet);
}

// Every text on this page is looked up in the "DspMoudle" translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("DspMoudle", text);
}

} // namespace

void Ui_DspMoudle::setupUi(QWidget *DspMoudle)
{
    if (DspMoudle->objectName().isEmpty())
        DspMoudle->setObjectName(QStringLiteral("DspMoudle"));
    DspMoudle->resize(1261, 480);
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    DspMoudle->setFont(font);
    // Collects each widget's rules until sheet.apply sets them as the page's one style sheet.
    FormSheet sheet;

    frame = makeFrame(DspMoudle, QStringLiteral("frame"));
    frame->setGeometry(0, 40, 1251, 410);

    // The first free number for cell frames beyond strip 1. Input strips 2 to 16 take frame_200 to
    // frame_274 (15 strips of 5 cells), and output strips 2 to 16 take frame_275 to frame_349.
    int frameCounter = 200;
    buildColumn(kInputColumn, frame, QString(), scrollArea, scrollAreaWidgetContents,
                verticalLayout, input, frameCounter, sheet);

    // The mixers sit at x = 360 and 755, between the input area (ending at 355) and the output
    // area (starting at 900).
    audioMixerBtn = makeButton(frame, QStringLiteral("audioMixerBtn"), QRect(360, 5, 140, 400),
                               kMixerSheet, false, sheet);
    matrixMixerBtn = makeButton(frame, QStringLiteral("matrixMixerBtn"),
                                QRect(755, 5, 140, 400), kMixerSheet, false, sheet);

    buildColumn(kOutputColumn, frame, QStringLiteral("_2"), scrollArea_2,
                scrollAreaWidgetContents_2, verticalLayout_2, output, frameCounter, sheet);
    // Only the output column sets spacing and margins explicitly; the input column keeps its
    // layout's defaults.
    verticalLayout_2->setSpacing(7);
    verticalLayout_2->setContentsMargins(11, 11, 11, 11);

    // Holders at x = 513, 590 and 667 are 77 apart and 76 wide. That leaves 1-pixel gaps, and the
    // last one ends at 743, before the matrix mixer at 755.
    buildConferenceBlock(frame, "frame_151", 513, "fbsActiveBtn", "fbsBtn", frame_151,
                         fbsActiveBtn, fbsBtn, sheet);
    buildConferenceBlock(frame, "frame_148", 590, "aecActiveBtn", "aecBtn", frame_148,
                         aecActiveBtn, aecBtn, sheet);
    buildConferenceBlock(frame, "frame_158", 667, "ansActiveBtn", "ansBtn", frame_158,
                         ansActiveBtn, ansBtn, sheet);

    // The sheet is set before either scroll area shows its content, as the comment on buildColumn
    // requires.
    sheet.apply(DspMoudle);
    // setWidget places the content widget in the area's viewport and makes the area its owner.
    scrollArea->setWidget(scrollAreaWidgetContents);
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);

    retranslateUi(DspMoudle);
    // Hundreds of slots and widgets: Qt's own search compares every pair.
    FormSlots::connectSlotsByName(DspMoudle);
}

// Sets every text on the page. Channel and block texts are rebuilt from the same spec tables that
// setupUi used, so both columns stay in step with their strips.
void Ui_DspMoudle::retranslateUi(QWidget *DspMoudle)
{
    DspMoudle->setWindowTitle(tr("Form"));
    const ColumnSpec *columns[2] = {&kInputColumn, &kOutputColumn};
    // Both arrays are indexed as strips[c][n - 1], matching the storage order of buildColumn.
    DspStripUi *strips[2] = {input, output};
    for (int c = 0; c < 2; ++c) {
        for (int n = 1; n <= StripCount; ++n) {
            DspStripUi &strip = strips[c][n - 1];
            // For example, output strip 10 gives the source text "OUTPUT10", which is then looked
            // up for translation.
            const QByteArray channelText = QByteArray(columns[c]->channelText) + QByteArray::number(n);
            strip.muteBtn->setText(QString());
            strip.channelBtn->setText(tr(channelText.constData()));
            for (int i = 0; i < DspStripUi::BlockCount; ++i) {
                strip.activeBtn[i]->setText(QString());
                // Each open button's text comes from blocks[i].text of its column, the same index
                // that created it.
                strip.openBtn[i]->setText(tr(columns[c]->blocks[i].text));
            }
        }
    }
    audioMixerBtn->setText(tr("AUTO\nMIXER"));
    matrixMixerBtn->setText(tr("MATRIX\nMIXER"));
    fbsActiveBtn->setText(QString());
    fbsBtn->setText(tr("AFC"));
    aecActiveBtn->setText(QString());
    aecBtn->setText(tr("AEC"));
    ansActiveBtn->setText(QString());
    ansBtn->setText(tr("ANS"));
}
