/*
 * Builds the expander and compressor editor forms on one shared base. Each setupUi passes a Layout
 * to setupDynamics. That call names and styles the root, builds the outer and content frames, the
 * five threshold-to-release rows, ACTIVE and the side meter panel, and hands the panel's widgets
 * back in a MeterPanel. The compressor then takes the output meter from that panel and adds its
 * make-up gain row; the expander keeps only the shared parts. retranslateDynamics sets the shared
 * texts in the caller's translation context, so each editor's strings are looked up under its own
 * name.
 */
#include "forms/dynamicsform.h"

#include "widgets/metergraph.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace {

const char kDynamicsStyle[] =
    "QFrame#contentFrame\n{\n\tbackground-color: #2a2a2a;\n\tborder: 2px solid #080808;\n"
    "\tborder-radius: 10px;\n}\n"
    "QFrame#frame, QFrame#frame_10\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 10px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QFrame#frame_9, QFrame#frame_11, QFrame#frame_12, QFrame#frame_13\n{\n\tborder: none;\n"
    "\tbackground: transparent;\n}\n"
    "QFrame#line_2, QFrame#line_3, QFrame#line_4, QFrame#line_5\n{\n"
    "\tbackground-color: #000000;\n\tborder: none;\n}\n"
    "QLabel#label_14, QLabel#label_15\n{\n\tfont-size: 16px;\n}\n";

using Row = PairRowSpec<Ui_DynamicsForm>;

} // namespace

int Ui_DynamicsForm::rowX(int column)
{
    // Column 0 starts at x 26 and column 1 at x 296, just right of the divider at x 269.
    return 26 + 270 * column;
}

int Ui_DynamicsForm::rowY(int row)
{
    // Rows sit 100 pixels apart: row 0 at y 20, row 1 at y 120, row 2 at y 220.
    return 20 + 100 * row;
}

QFrame *Ui_DynamicsForm::rowSeparator(const char *name, int column, int row)
{
    // The rule sits one pixel above the row's hundred-pixel boundary. Column 1, row 2 gives
    // QRect(280, 199, 250, 2), between release at y 120 and gain at y 220.
    return editorLine(frame, name, QRect(10 + 270 * column, 100 * row - 1, 250, 2));
}

QFrame *Ui_DynamicsForm::setupDynamics(QWidget *form, const Layout &layout, MeterPanel *panel)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QLatin1String(layout.formName));
    form->resize(1145, 480);
    form->setFont(blockEditorFont());
    // Shared editor rules come first, then the dynamics rules, then the editor's own. A null
    // ownSheet adds nothing, so the expander's sheet ends with the dynamics rules.
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kDynamicsStyle)
                        + QLatin1String(layout.ownSheet ? layout.ownSheet : ""));

    QFrame *outer = editorFrame(form, layout.outerName, layout.outerGeometry);
    contentFrame = editorFrame(outer, "contentFrame", QRect(0, 0, 600, 410));
    label_5 = editorLabel(contentFrame, "label_5", QRect(2, 34, 596, 2));
    titlLabel = editorLabel(contentFrame, "titlLabel", QRect(120, 19, 360, 32), Qt::AlignCenter);

    frame = editorFrame(contentFrame, "frame", QRect(30, 62, 540, 300));
    line = editorLine(frame, "line", QRect(269, 10, 2, 280));
    // Each row fills either its double box member or its int box member and leaves the other null.
    // Threshold, ratio and knee in column 0 use double boxes with one decimal; attack and release
    // in column 1 use int boxes with none.
    buildPairRows<Ui_DynamicsForm>(
        *this, frame, kRowWidth,
        {Row{&Ui_DynamicsForm::label, "label", &Ui_DynamicsForm::thrdDoubleSpinBox, nullptr,
             "thrdDoubleSpinBox", &Ui_DynamicsForm::thrdSlider, "thrdSlider", -60.0, 0.0, -60.0,
             1, "dB", 10, QPoint(rowX(0), rowY(0))},
         Row{&Ui_DynamicsForm::label_2, "label_2", &Ui_DynamicsForm::rateDoubleSpinBox, nullptr,
             "rateDoubleSpinBox", &Ui_DynamicsForm::rateSlider, "rateSlider", 1.0, 20.0, 1.0, 1,
             nullptr, 10, QPoint(rowX(0), rowY(1))},
         Row{&Ui_DynamicsForm::label_3, "label_3", &Ui_DynamicsForm::kneeDoubleSpinBox, nullptr,
             "kneeDoubleSpinBox", &Ui_DynamicsForm::kneeSlider, "kneeSlider", 0.0, 20.0, 0.0, 1,
             nullptr, 10, QPoint(rowX(0), rowY(2))},
         Row{&Ui_DynamicsForm::label_4, "label_4", nullptr, &Ui_DynamicsForm::atktmSpinBox,
             "atktmSpinBox", &Ui_DynamicsForm::atktmSlider, "atktmSlider", 1, 500, 1, 0, "ms", 1,
             QPoint(rowX(1), rowY(0))},
         Row{&Ui_DynamicsForm::label_6, "label_6", nullptr, &Ui_DynamicsForm::rlstmSpinBox,
             "rlstmSpinBox", &Ui_DynamicsForm::rlstmSlider, "rlstmSlider", 1, 10000, 1, 0, "ms",
             1, QPoint(rowX(1), rowY(1))}});
    // Separators go above rows 1 and 2 in the left column and above row 1 in the right; the
    // compressor adds the one above its gain row.
    line_2 = rowSeparator("line_2", 0, 1);
    line_3 = rowSeparator("line_3", 0, 2);
    line_4 = rowSeparator("line_4", 1, 1);

    activePushBtn = activeButton(contentFrame, "activePushBtn", QRect(240, 366, 120, 36));

    MeterPanelNames names{"frame_10", "label_14", "frame_12", "label_16"};
    // Only when withMeter is set are names given for the meter's caption, column, scale and
    // widget. Of the two editors, only the compressor sets it.
    if (layout.withMeter) {
        names.meterCaption = "label_15";
        names.meterColumn = "frame_13";
        names.meterScale = "label_17";
        names.meter = "meterWidget";
    }
    *panel = meterPanel(outer, QRect(610, 0, layout.sideWidth, 410), names);
    // Copies the shared panel widgets into the named members that the rest of the base uses.
    frame_10 = panel->panel;
    label_14 = panel->grCaption;
    frame_12 = panel->grColumn;
    label_16 = panel->grScale;
    grProgressBar = panel->bar;
    return outer;
}

void Ui_DynamicsForm::retranslateDynamics(const char *context, const char *designTitle)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    titlLabel->setText(tr(designTitle));
    label->setText(tr("THRESHOLD"));
    label_2->setText(tr("RATIO"));
    label_3->setText(tr("KNEE"));
    label_4->setText(tr("ATTACK"));
    label_6->setText(tr("RELEASE"));
    activePushBtn->setText(tr("ACTIVE"));
    // A fixed caption, the same in every language.
    label_14->setText(QStringLiteral("G.R."));
}

// --- the expander -------------------------------------------------------------------------

void Ui_ExpanderWidget::setupUi(QWidget *form)
{
    // A local panel is enough here, since the expander needs only the shared fields that
    // setupDynamics already copies.
    MeterPanel panel;
    frame_9 = setupDynamics(
        form, {"ExpanderWidget", "frame_9", QRect(210, 40, 681, 411), 70, false, nullptr},
        &panel);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_ExpanderWidget::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("ExpanderWidget", "Form"));
    // QT_TRANSLATE_NOOP marks the title for the translation tools and passes the text through
    // unchanged; retranslateDynamics looks it up at run time.
    retranslateDynamics("ExpanderWidget", QT_TRANSLATE_NOOP("ExpanderWidget",
                                                            "EXPANDER INPUT CHANNEL 1"));
}

// --- the compressor -----------------------------------------------------------------------

namespace {

const char kCompressorStyle[] = "QFrame#frame_10\n{\n\tborder-radius: 5px;\n}\n";

} // namespace

void Ui_CompressorWidget::setupUi(QWidget *form)
{
    MeterPanel panel;
    frame_11 = setupDynamics(form,
                             {"CompressorWidget", "frame_11", QRect(150, 40, 751, 410), 140, true,
                              kCompressorStyle},
                             &panel);
    // Keeps the meter widgets, which exist only because this Layout sets withMeter.
    label_15 = panel.meterCaption;
    frame_13 = panel.meterColumn;
    label_17 = panel.meterScale;
    meterWidget = panel.meter;

    // Make-up gain takes column 1, row 2, at (296, 220), below release; it ranges from -12 to 18
    // dB and starts at 0.
    buildPairRows<Ui_CompressorWidget>(
        *this, frame, kRowWidth,
        {PairRowSpec<Ui_CompressorWidget>{
            &Ui_CompressorWidget::label_7, "label_7", &Ui_CompressorWidget::gainDoubleSpinBox,
            nullptr, "gainDoubleSpinBox", &Ui_CompressorWidget::gainSlider, "gainSlider", -12.0,
            18.0, 0.0, 1, "dB", 10, QPoint(rowX(1), rowY(2))}});
    line_5 = rowSeparator("line_5", 1, 2);

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_CompressorWidget::retranslateUi(QWidget *form)
{
    auto tr = [](const char *text) {
        return QCoreApplication::translate("CompressorWidget", text);
    };
    form->setWindowTitle(tr("Form"));
    retranslateDynamics("CompressorWidget", QT_TRANSLATE_NOOP("CompressorWidget",
                                                              "COMPRESSOR INPUT CHANNEL 1"));
    label_7->setText(tr("MAKEUP GAIN"));
    // OUT captions the output meter, which only this editor has.
    label_15->setText(tr("OUT"));
}
