/*
 * Builds the eight-band parametric equaliser form: the response plot, then for each band a type
 * selector, three spin box and slider pairs and an on/off switch, placed in columns computed by
 * columnX. The three pair rows come from the kPairRows table, whose member pointers let one loop
 * fill freqDoubleSpinBox, gainDoubleSpinBox, qValueDoubleSpinBox and their sliders. Style rules
 * are gathered in one FormSheet, which is applied to the root once every band switch exists.
 * retranslateUi then fills in the texts, including each combo's entries, from the PeqWidget
 * context.
 */
#include "forms/peqwidgetform.h"

#include "forms/blockeditorform.h"
#include "forms/formsheet.h"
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
#include <QString>
#include <QWidget>

#include <iterator>

namespace {

using Ui = Ui_PeqWidget;

// One column per band, left to right, after the row captions.
constexpr int kFirstColumn = 125;
constexpr int kColumnWidth = 118;

// Left edge of a band's column in contentFrame: band 0 starts at 125 and band 7 at 125 + 7 × 118 =
// 951.
int columnX(int band)
{
    return kFirstColumn + kColumnWidth * band;
}

// The three rows of value pairs: a spin box over its slider in each band's column.
struct PairRow
{
    const char *frame;
    int y;
    const char *boxName;    // band%1...DoubleSpinBox
    const char *sliderName; // band%1...Slider
    // Pointer to one of the form's per-band arrays; setupUi writes through it with
    // (this->*boxes)[band].
    QDoubleSpinBox *(Ui::*boxes)[Ui::kBands];
    QSlider *(Ui::*sliders)[Ui::kBands];
    // Range, decimals and start value of the row's spin boxes.
    double minimum, maximum;
    int decimals;
    double value;
    // The frequency slider keeps the default range here; the editor gives it its maximum.
    int sliderMinimum, sliderMaximum, sliderValue;
};

// Each slider range is the box range scaled by the box's decimals. Gain runs from -240 to 180 for
// -24.0 to 18.0 dB (×10). Q runs from 2 to 5000 for 0.02 to 50.00 (×100) and starts at 2, like the
// box's 0.02. Rows are listed top to bottom, and their order must match rowFrames in setupUi.
const PairRow kPairRows[] = {
    {"freqFrame", 278, "band%1FreqDoubleSpinBox", "band%1FreqSlider", &Ui::freqDoubleSpinBox,
     &Ui::freqSlider, 20.0, 20000.0, 1, 20.0, 0, 99, 0},
    {"gainFrame", 330, "band%1GainDoubleSpinBox", "band%1GainSlider", &Ui::gainDoubleSpinBox,
     &Ui::gainSlider, -24.0, 18.0, 1, 0.0, -240, 180, 0},
    {"qFrame", 382, "band%1QValueDoubleSpinBox", "band%1QValueSlider", &Ui::qValueDoubleSpinBox,
     &Ui::qValueSlider, 0.02, 50.0, 2, 0.02, 2, 5000, 2},
};
constexpr int kRowFrameX = 5;
constexpr int kRowFrameHeight = 48;

// QT_TRANSLATE_NOOP only marks these captions for extraction under PeqWidget; retranslateUi
// translates them. Their order is the combo's index order.
const char *const kTypeEntries[] = {
    QT_TRANSLATE_NOOP("PeqWidget", "L-Pass"), QT_TRANSLATE_NOOP("PeqWidget", "H-Pass"),
    QT_TRANSLATE_NOOP("PeqWidget", "Peaking"), QT_TRANSLATE_NOOP("PeqWidget", "L-Shelf"),
    QT_TRANSLATE_NOOP("PeqWidget", "H-Shelf")};
// Index of Peaking in kTypeEntries, the type every band starts with.
constexpr int kPeakingEntry = 2;

QString bandName(const char *pattern, int band)
{
    // Turns a zero-based band into the one-based name: band%1FreqSlider with band 0 becomes
    // band1FreqSlider.
    return QString::fromLatin1(pattern).arg(band + 1);
}

// The form's look, one sheet on its root; the eight band switches share one rule (FormSheet).
const char kPeqStyle[] =
    "QFrame#contentFrame\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 10px;\n"
    "\tbackground-color: #313131;\n}\n"
    "QFrame#graphFrame\n{\n\tborder: none;\n"
    "\tborder-image: url(:/images/peq/peqbackground.png);\n}\n"
    "QFrame#freqFrame, QFrame#gainFrame, QFrame#qFrame\n{\n"
    "\tborder: 1px solid #1c1c1c;\n\tborder-radius: 6px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QLabel\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tbackground: transparent;\n}\n"
    "QLabel#titlLabel\n{\n\tfont-size: 18px;\n\tbackground-color: #2a2a2a;\n}\n"
    "QPushButton#pushButton, QPushButton#pushButton:disabled\n{\n\tcolor: #ededed;\n"
    "\tfont-size: 14px;\n\tborder: none;\n\tbackground: transparent;\n"
    "\ttext-align: left;\n}\n"
    "QDoubleSpinBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n"
    "\tborder-image: url(:/images/chan-title-bg.png);\n}\n"
    "QDoubleSpinBox:disabled\n{\n\tborder-image: url(:/images/aec/ACTIVE-OFF.png);\n}\n"
    "QComboBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tpadding-left: 8px;\n"
    "\tborder-image: url(:/images/fbs/combo.png);\n}\n"
    "QComboBox::drop-down\n{\n\tsubcontrol-origin: padding;\n"
    "\tsubcontrol-position: top right;\n\twidth: 19px;\n"
    "\tborder-image: url(:/images/fbs/combo_down.png);\n}\n"
    "QComboBox::down-arrow\n{\n\timage: url(:/images/fbs/combo_downarrow_n.png);\n}\n"
    "QComboBox::down-arrow:hover\n{\n\timage: url(:/images/fbs/combo_downarrow_h.png);\n}\n"
    "QSlider::groove:horizontal\n{\n\tborder: 0px;\n\theight: 6px;\n"
    "\tborder-radius: 3px;\n\tbackground-color: #181818;\n}\n"
    "QSlider::handle:horizontal\n{\n\tborder: 0px;\n"
    "\tborder-image: url(:/images/delay/thumb.png);\n\twidth: 12px;\n\tmargin: -6px 0px;\n}\n"
    "QSlider::sub-page:horizontal\n{\n\tborder: 0px;\n\tborder-radius: 3px;\n"
    "\tborder-image: url(:/images/delay/trace-full.png);\n}\n"
    "QPushButton#activePushBtn\n{\n\tfont-size: 18px;\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/aec/ACTIVE-OFF.png);\n}\n"
    "QPushButton#activePushBtn:checked\n{\n\tcolor: #101010;\n"
    "\tborder-image: url(:/images/aec/ACTIVE-ON.png);\n}";

// setupUi adds these two rules once for each band switch.
const char kBandSwitchRules[] =
    "QPushButton%1\n{\n\tborder-image: url(:/images/peq/active_off.png);\n}\n"
    "QPushButton%1:checked\n{\n\tborder-image: url(:/images/peq/active_on.png);\n}";

// A slider that only a drag moves (no keys, wheel or groove clicks); it tracks the drag.
QSlider *bandSlider(QWidget *parent, const QString &name, const QRect &geometry, int minimum,
                    int maximum, int value)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setGeometry(geometry);
    s->setRange(minimum, maximum);
    s->setSingleStep(0);
    s->setPageStep(0);
    s->setValue(value);
    return s;
}

} // namespace

void Ui_PeqWidget::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("PeqWidget"));
    form->resize(1145, 481);
    form->setFont(blockEditorFont());
    FormSheet sheet;
    sheet.addRules(QLatin1String(kPeqStyle));

    contentFrame = editorFrame(form, "contentFrame", QRect(20, 5, 1105, 471));
    titlLabel = editorLabel(contentFrame, "titlLabel", QRect(300, 6, 505, 30), Qt::AlignCenter);

    graphFrame = editorFrame(contentFrame, "graphFrame", QRect(150, 40, 740, 206));
    peqWidget = new ParametricEQ(graphFrame);
    peqWidget->setObjectName(QStringLiteral("peqWidget"));
    peqWidget->setGeometry(QRect(10, 3, 720, 200));
    activePushBtn = activeButton(contentFrame, "activePushBtn", QRect(930, 125, 120, 36));

    label = editorLabel(contentFrame, "label", QRect(10, 250, 110, 24));
    // Each combo gets as many blank entries as kTypeEntries has; retranslateUi fills their texts
    // by index and relies on this count matching.
    for (int band = 0; band < kBands; ++band) {
        auto *combo = new QComboBox(contentFrame);
        combo->setObjectName(bandName("band%1TypeComboBox", band));
        combo->setGeometry(QRect(columnX(band) + 9, 250, 100, 24));
        for (int entry = 0; entry < int(std::size(kTypeEntries)); ++entry)
            combo->addItem(QString());
        combo->setCurrentIndex(kPeakingEntry);
        typeComboBox[band] = combo;
    }

    // Output slots for the row frames in kPairRows order, so freqFrame, gainFrame and qFrame
    // receive the first, second and third frame.
    QFrame **rowFrames[] = {&freqFrame, &gainFrame, &qFrame};
    int rowIndex = 0;
    for (const PairRow &row : kPairRows) {
        QFrame *frame = editorFrame(contentFrame, row.frame,
                                    QRect(kRowFrameX, row.y, 1095, kRowFrameHeight));
        *rowFrames[rowIndex++] = frame;
        for (int band = 0; band < kBands; ++band) {
            // Controls sit in the row frame, whose left edge is kRowFrameX inside contentFrame;
            // subtracting it keeps them in their band's column. For example, band 0 gets x = 120
            // in the frame, which is 125 in contentFrame.
            const int x = columnX(band) - kRowFrameX;
            (this->*row.boxes)[band] = typedDoubleBox(
                frame, bandName(row.boxName, band).toLatin1().constData(),
                QRect(x + 14, 3, 90, 22), row.minimum, row.maximum, row.decimals, QString(),
                row.value);
            (this->*row.sliders)[band] =
                bandSlider(frame, bandName(row.sliderName, band), QRect(x + 4, 28, 110, 16),
                           row.sliderMinimum, row.sliderMaximum, row.sliderValue);
        }
    }
    // The row captions go into their row frames, left of the band columns. The Q row gets a
    // checkable button without keyboard focus instead of a label.
    label_2 = editorLabel(freqFrame, "label_2", QRect(5, 0, 110, kRowFrameHeight));
    label_3 = editorLabel(gainFrame, "label_3", QRect(5, 0, 110, kRowFrameHeight));
    pushButton = new QPushButton(qFrame);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(QRect(5, 12, 110, 24));
    pushButton->setCheckable(true);
    pushButton->setFocusPolicy(Qt::NoFocus);

    label_6 = editorLabel(contentFrame, "label_6", QRect(10, 436, 110, 24));
    for (int band = 0; band < kBands; ++band) {
        bandActivePushBtn[band] = activeButton(
            contentFrame, bandName("band%1ActivePushBtn", band).toLatin1().constData(),
            QRect(columnX(band) + 39, 438, 40, 20));
        // Each switch adds the two kBandSwitchRules rules for itself.
        sheet.add(kBandSwitchRules, bandActivePushBtn[band]);
    }
    // Applied once, after the loop, so the sheet set on the root holds the rules of all eight
    // switches.
    sheet.apply(form);

    retranslateUi(form);
    // Runs after every control has its band-numbered name, which slot names of the form
    // on_band1FreqSlider_ followed by a signal must match.
    QMetaObject::connectSlotsByName(form);
}

void Ui_PeqWidget::retranslateUi(QWidget *form)
{
    // Must run after setupUi, since every widget pointer used here is set there.
    auto tr = [](const char *text) { return QCoreApplication::translate("PeqWidget", text); };
    form->setWindowTitle(tr("Form"));
    titlLabel->setText(tr("8-BAND PARAMETRIC EQ INPUT CHANNEL 1"));
    activePushBtn->setText(tr("ACTIVE"));
    pushButton->setText(tr("Q"));
    label->setText(tr("TYPE"));
    label_2->setText(tr("FREQ(Hz)"));
    label_3->setText(tr("GAIN(dB)"));
    label_6->setText(tr("ON/OFF"));
    // Rewrites the existing items in place, so each combo keeps its current selection when the
    // language changes.
    for (QComboBox *combo : typeComboBox)
        for (int entry = 0; entry < combo->count(); ++entry)
            combo->setItemText(entry, tr(kTypeEntries[entry]));
}
