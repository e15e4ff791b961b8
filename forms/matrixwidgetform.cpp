/*
 * Builds the matrix page in code, with fixed pixel geometry on a 53-px column pitch so each
 * column's widgets line up. The page has 20 source columns of 16 checkable crosspoint buttons in
 * per-column frames, a read-only name row above them and a submix column to their left. Below sit
 * a level band with one fader and one level box per column, and a clear button. Style rules are
 * not set on each widget; they are gathered into one FormSheet and applied to the root once at the
 * end. retranslateUi and slot wiring by object name follow, so object names must stay as built.
 */
#include "forms/matrixwidgetform.h"

#include "forms/formsheet.h"
#include "forms/slotsbyname.h"
#include "widgets/channelnames.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSlider>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace {

// Indexed by column - 16 for the bus columns 16..19; each row is sized for its longest string plus
// the terminating null.
const char kBusPrefix[4][7] = {"amOut", "afcOut", "aecOut", "ansOut"};
// Column frame names of the bus columns; the input columns' frames are named chan<N>_1 instead.
const char kBusColumnFrame[4][8] = {"am_out1", "afc_out", "aec_out", "ans_out"};
const char kBusName[4][4] = {"AM", "AFC", "AEC", "ANS"};

// The page's look is one sheet on its root; "%1" stands for each widget's object-name selector
// (see FormSheet).
QString cellRule(const char *selector, const char *image, const char *color, int fontPx)
{
    // For example, cellRule("QToolButton%1:checked", img, "#000000", 12) yields that selector with
    // a block setting border-image to url(img), black text, the fixed font family and font-size
    // 12px.
    return QLatin1String(selector) + QStringLiteral("\n{\n\tborder-image: url(")
           + QLatin1String(image) + QStringLiteral(");\n\tcolor: ") + QLatin1String(color)
           + QStringLiteral(";\n\tfont-family: \"Arial Unicode MS\";\n\tfont-size: ")
           + QString::number(fontPx) + QStringLiteral("px;\n}");
}

// The normal and checked states are always included; the disabled state only when asked. The
// crosspoints ask for it (12 px), while the submix cells (10 px) and the clear button (14 px) do
// not.
QString cellSheet(int fontPx, bool withDisabled)
{
    QString sheet = cellRule("QToolButton%1", ":/images/matrix/matrix-item.png", "#ffffff", fontPx)
                    + QLatin1Char('\n')
                    + cellRule("QToolButton%1:checked", ":/images/matrix/matrix-item-selected.png",
                               "#000000", fontPx);
    if (withDisabled)
        sheet += QLatin1Char('\n')
                 + cellRule("QToolButton%1:disabled", ":/images/matrix/matrix-item-disabled.png",
                            "#ffffff", fontPx);
    return sheet;
}

const char kNameSheet[] =
    "QLineEdit%1\n{\n\tcolor: #ffffff;\n\tfont-family: \"Arial Unicode MS\";\n\tfont-size: 10px;\n"
    "\tborder-image: url(:/images/matrix/header-input-bg.png);\n}";
// For the spin box and its line edit alike, as the box's own sheet without selector did.
const char kLevelSheet[] =
    "QDoubleSpinBox%1, QDoubleSpinBox%1 *{color: #ffffff;\nfont-family: \"Arial Unicode MS\";\n"
    "font-size: 14px;\nborder-image: url(:/images/matrix/vol-bg.png);}";
// The groove inset with margins, not shifted by offsets, so that QSlider maps the mouse over
// the knob's whole travel; the add-page keeps to the inset groove by its own margin.
const char kFaderSheet[] =
    "QSlider%1::groove:vertical\n{\n\tborder: 0px solid #999999;\n\twidth: 6px;\n"
    "\tmargin-top: 9px;\n\tmargin-bottom: 9px;\n}\n"
    "QSlider%1::handle:vertical\n{\n\tborder: 0px;\n\tborder-image: url(:/images/delay/thumb.png);\n"
    "\theight: 18px;\n\tmargin: -9px -6px -9px -6px;\n\tborder-radius: 3px;\n}\n"
    "QSlider%1::add-page:vertical\n{\n\tborder: 0px solid #ffffff;\n\tmargin-bottom: 9px;\n"
    "\tbackground-image: url(:/images/delay/trace-full.png);\n}";
// The scale labels have no children, so their bare sheet styled only them.
const char kScaleSheet[] = "QLabel%1{border-image: url(:/images/matrix/mark.png);}";
const char kDarkFrameSheet[] = "QFrame%1\n{\n\tbackground-color: #252627;\n}";

QFont family(const char *name, bool bold = false)
{
    QFont font;
    font.setFamily(QString::fromLatin1(name));
    if (bold) {
        font.setBold(true);
        font.setWeight(75);
    }
    return font;
}

QFrame *makeFrame(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

// column must lie in 0..19: 0 gives "chan1", 15 gives "chan16", 16 gives "amOut" and 19 gives
// "ansOut".
QString Ui_MatrixWidget::columnPrefix(int column)
{
    return column < 16 ? QStringLiteral("chan%1").arg(column + 1)
                       : QString::fromLatin1(kBusPrefix[column - 16]);
}

int Ui_MatrixWidget::columnSource(int column)
{
    // Inputs keep their index, and bus columns shift to 96..99; column 17 (AFC), for example,
    // gives 96 + 1 = 97.
    return column < 16 ? column : 96 + (column - 16);
}

void Ui_MatrixWidget::setupUi(QWidget *MatrixWidget)
{
    // A name the caller already set is kept, but the QWidget#MatrixWidget rule below only matches
    // under this default name.
    if (MatrixWidget->objectName().isEmpty())
        MatrixWidget->setObjectName(QStringLiteral("MatrixWidget"));
    MatrixWidget->resize(1280, 480);
    MatrixWidget->setFont(family("Arial"));
    FormSheet sheet;
    sheet.addRules(QStringLiteral("QWidget#MatrixWidget\n{\n\tborder: none;\n}"));

    centerFrame = makeFrame(MatrixWidget, QStringLiteral("centerFrame"), {60, 40, 1151, 401});
    centerFrame->setFont(family("Arial"));
    sheet.addRules(QStringLiteral("QFrame#centerFrame\n{\n\tbackground-color: #252627;\n}"));

    // Built once and shared by all 320 crosspoints; each add pairs it with one button's name.
    const QString crosspointSheet = cellSheet(12, true);
    for (int c = 0; c < ColumnCount; ++c) {
        const QString prefix = columnPrefix(c);
        const QString frameName = c < 16 ? QStringLiteral("chan%1_1").arg(c + 1)
                                         : QString::fromLatin1(kBusColumnFrame[c - 16]);
        // Column x runs from 80 (c 0) to 80 + 53·19 = 1087 (c 19), 48 px wide with 5-px gaps, so
        // the last column ends at 1135, inside the 1151-px centerFrame.
        columnFrame[c] = makeFrame(centerFrame, frameName, {80 + 53 * c, 40, 48, 336});
        for (int r = 0; r < RowCount; ++r) {
            auto *button = new QToolButton(columnFrame[c]);
            // Names such as chan3Sub5TBtn or amOutSub1TBtn use 1-based numbers, and the by-name
            // slot wiring matches on them.
            button->setObjectName(QStringLiteral("%1Sub%2TBtn").arg(prefix).arg(r + 1));
            // Rows sit 21 px apart and are 18 px high, so row 15 spans y 315..333 inside the
            // 336-px column frame.
            QRect geometry(0, 21 * r, 48, 18);
            // Two cells depart from the grid: column 1 row 1 sits 1 px further left and is 2 px
            // taller, and column 19 row 12 is 3 px taller.
            if (c == 1 && r == 1)
                geometry = QRect(-1, 21, 48, 20);
            else if (c == 19 && r == 12)
                geometry = QRect(0, 252, 48, 21);
            button->setGeometry(geometry);
            button->setFont(family("Arial Unicode MS"));
            sheet.add(crosspointSheet, button->objectName());
            button->setCheckable(true);
            crosspoint[c][r] = button;
        }
    }

    for (int c = 0; c < ColumnCount; ++c) {
        auto *edit = new QLineEdit(centerFrame);
        edit->setObjectName(columnPrefix(c) + QStringLiteral("LineEdit"));
        // The name row sits at y 10, above the crosspoints at y 40, on the same x as each column
        // frame.
        edit->setGeometry(80 + 53 * c, 10, 48, 24);
        edit->setFont(family("Arial Unicode MS"));
        sheet.add(kNameSheet, edit);
        // Only input names are limited, to 10 characters; the bus names are fixed text.
        if (c < 16)
            edit->setMaxLength(10);
        edit->setText(c < 16 ? defaultInputName(c) : QString::fromLatin1(kBusName[c - 16]));
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
        nameEdit[c] = edit;
    }

    // The submix column spans x 10..72, left of column 0. Its rows use the same 21-px pitch, so
    // each submix button lines up with its crosspoint row.
    sub1 = makeFrame(centerFrame, QStringLiteral("sub1"), {10, 40, 62, 336});
    sub1->setFont(family("Arial", true));
    sub1->setStyleSheet(QString());
    const QString submixSheet = cellSheet(10, false);
    for (int r = 0; r < RowCount; ++r) {
        auto *button = new QToolButton(sub1);
        button->setObjectName(QStringLiteral("submix%1TBtn").arg(r + 1));
        button->setGeometry(0, 21 * r, 62, 18);
        button->setFont(family("Arial Unicode MS"));
        sheet.add(submixSheet, button->objectName());
        button->setCheckable(true);
        button->setText(defaultOutputName(r));
        submix[r] = button;
    }

    levelFrame = makeFrame(centerFrame, QStringLiteral("levelFrame"), {0, 400, 1140, 189});
    levelFrame->setFont(family("Arial", true));
    sheet.addRules(QStringLiteral("QFrame#levelFrame\n{\n\tbackground-color: #252627;\n}"));

    // The x offset of 80 inside levelFrame puts box c at 53c, in line with column frame c; y 165
    // places the boxes just under the 165-px slider frame.
    spinBoxFrame = makeFrame(levelFrame, QStringLiteral("spinBoxFrame"), {80, 165, 1060, 24});
    for (int c = 0; c < ColumnCount; ++c) {
        auto *box = new QDoubleSpinBox(spinBoxFrame);
        box->setObjectName(columnPrefix(c) + QStringLiteral("DoubleSpinBox"));
        box->setGeometry(53 * c, 0, 48, 24);
        box->setFont(family("Arial Unicode MS"));
        sheet.add(kLevelSheet, box);
        box->setAlignment(Qt::AlignCenter);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // With keyboard tracking off, a typed value is committed only on Enter or focus loss, not
        // on every keystroke.
        box->setKeyboardTracking(false);
        box->setDecimals(1);
        box->setMinimum(-100.0);
        box->setMaximum(12.0);
        box->setSingleStep(0.1);
        spinBox[c] = box;
    }

    sliderFrame = makeFrame(levelFrame, QStringLiteral("sliderFrame"), {80, 0, 1060, 165});
    for (int c = 0; c < ColumnCount; ++c) {
        const QString prefix = columnPrefix(c);
        faderFrame[c] = makeFrame(sliderFrame, prefix + QStringLiteral("Frame"),
                                  {53 * c, 0, 48, 165});
        sheet.add(kDarkFrameSheet, faderFrame[c]);
        if (c == 0)
            faderFrame[c]->setFont(family("Arial"));

        auto *label = new QLabel(faderFrame[c]);
        // Names follow the designed numbering: columns 0..15 give label_239..label_254, and
        // columns 16..19 give label_256..label_259, skipping label_255.
        label->setObjectName(QStringLiteral("label_%1").arg(c < 16 ? 239 + c : 240 + c));
        label->setGeometry(16, 7, 16, 145);
        sheet.add(kScaleSheet, label);
        scaleLabel[c] = label;

        auto *fader = new QSlider(faderFrame[c]);
        fader->setObjectName(prefix + QStringLiteral("Slider"));
        fader->setGeometry(14, 2, c == 0 ? 21 : 20, 160);
        sheet.add(kFaderSheet, fader);
        fader->setOrientation(Qt::Vertical);
        fader->setMinimum(0);
        // Every fader runs 0..320 and starts at 200; this form sets no link between a fader and
        // its level box.
        fader->setMaximum(320);
        fader->setValue(200);
        // Only the AFC fader keeps the default steps; the others move by mouse alone.
        if (c != 17) {
            fader->setSingleStep(0);
            fader->setPageStep(0);
        }
        fader->setTickPosition(QSlider::NoTicks);
        slider[c] = fader;
    }

    clearBtn = new QToolButton(centerFrame);
    clearBtn->setObjectName(QStringLiteral("clearBtn"));
    clearBtn->setGeometry(10, 10, 62, 24);
    clearBtn->setFont(family("Arial Unicode MS"));
    // The clear button reuses the cell look at 14 px, without the disabled state.
    sheet.add(cellSheet(14, false), clearBtn->objectName());
    // Applied only after every widget exists and has its name, so each rule can find its widget.
    sheet.apply(MatrixWidget);

    // retranslateUi dereferences clearBtn, the scale labels and the spin boxes, so it must come
    // after their creation.
    retranslateUi(MatrixWidget);
    // Hundreds of slots and widgets: Qt's own search compares every pair.
    FormSlots::connectSlotsByName(MatrixWidget);
}

// Needs setupUi first. It sets the title and the clear button's caption, and empties every scale
// label's text and every box's prefix and suffix.
void Ui_MatrixWidget::retranslateUi(QWidget *MatrixWidget)
{
    MatrixWidget->setWindowTitle(QCoreApplication::translate("MatrixWidget", "Form", nullptr));
    clearBtn->setText(QCoreApplication::translate("MatrixWidget", "CLEAR", nullptr));
    for (int c = 0; c < ColumnCount; ++c) {
        scaleLabel[c]->setText(QString());
        spinBox[c]->setPrefix(QString());
        spinBox[c]->setSuffix(QString());
    }
}
