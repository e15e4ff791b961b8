/*
 * Builds the limiter editor from the shared block-editor helpers. The left side is a content frame
 * with threshold and release, each a typed box above a slider, and an ACTIVE button; the right
 * side is a meter panel made in one call. Both style sheets are set on the form before any child
 * exists, the limiter rules after the shared ones. retranslateUi then fills the captions,
 * including the two meter labels taken from the panel.
 */
#include "forms/limiterform.h"

#include "forms/blockeditorform.h"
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

// Rules by object name: the content frame, the control frame and the meter panel get a 2 px black
// border on dark grey, with 10 px rounding on the control frame and 5 px on the others. The outer
// holder and the two meter columns stay borderless and transparent.
const char kLimiterStyle[] =
    "QFrame#contentFrame, QFrame#frame, QFrame#frame_10\n{\n\tborder: 2px solid #000000;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QFrame#contentFrame, QFrame#frame_10\n{\n\tborder-radius: 5px;\n}\n"
    "QFrame#frame\n{\n\tborder-radius: 10px;\n}\n"
    "QFrame#frame_4, QFrame#frame_11, QFrame#frame_12\n{\n\tborder: none;\n"
    "\tbackground: transparent;\n}\n"
    "QLabel#label_14, QLabel#label_15\n{\n\tfont-size: 16px;\n}\n";

} // namespace

void Ui_Limiter::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("Limiter"));
    form->resize(1145, 480);
    form->setFont(blockEditorFont());
    // Set once on the form, so rules by object name reach each child as it is made.
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kLimiterStyle));

    // The outer holder: the content sits at x 0 to 440, then an 11 px gap, then the 140 px meter
    // panel at 451 to 591.
    frame_4 = editorFrame(form, "frame_4", QRect(240, 30, 591, 401));

    contentFrame = editorFrame(frame_4, "contentFrame", QRect(0, 0, 440, 401));
    // A 2 px-high label spanning the content frame just under the title's area.
    label_5 = editorLabel(contentFrame, "label_5", QRect(2, 34, 436, 2));
    titlLabel = editorLabel(contentFrame, "titlLabel", QRect(60, 19, 320, 32), Qt::AlignCenter);

    frame = editorFrame(contentFrame, "frame", QRect(20, 70, 400, 240));
    label = editorLabel(frame, "label", QRect(20, 24, 170, 26));
    thrdDoubleSpinBox = typedDoubleBox(frame, "thrdDoubleSpinBox", QRect(300, 24, 80, 26),
                                       -60.0, 0.0, 1, QStringLiteral("dB"), -60.0);
    // Its -600 to 0 range is ten times the box's -60 to 0.
    thrdSlider = dragSlider(frame, "thrdSlider", QRect(20, 66, 360, 21), -600, 0, -600);
    line = editorLine(frame, "line", QRect(10, 118, 380, 2));
    label_6 = editorLabel(frame, "label_6", QRect(20, 140, 170, 26));
    rlstmSpinBox = typedIntBox(frame, "rlstmSpinBox", QRect(300, 140, 80, 26), 1, 10000,
                               QStringLiteral("ms"), 1);
    // The same 1 to 10000 range as the release box above it.
    rlstmSlider = dragSlider(frame, "rlstmSlider", QRect(20, 182, 360, 21), 1, 10000, 1);

    activePushBtn = activeButton(contentFrame, "activePushBtn", QRect(160, 336, 120, 36));

    // The panel's eight object names go in, and its widgets come back in the returned struct. They
    // are copied into the members here, before retranslateUi uses label_14 and label_15.
    const MeterPanel panel =
        meterPanel(frame_4, QRect(451, 0, 140, 400),
                   {"frame_10", "label_14", "frame_11", "label_16", "label_15", "frame_12",
                    "label_17", "meterWidget"});
    frame_10 = panel.panel;
    label_14 = panel.grCaption;
    frame_11 = panel.grColumn;
    label_16 = panel.grScale;
    grProgressBar = panel.bar;
    label_15 = panel.meterCaption;
    frame_12 = panel.meterColumn;
    label_17 = panel.meterScale;
    meterWidget = panel.meter;

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_Limiter::retranslateUi(QWidget *form)
{
    // Translation context "Limiter"; the two meter captions below bypass it.
    auto tr = [](const char *text) { return QCoreApplication::translate("Limiter", text); };
    form->setWindowTitle(tr("Form"));
    titlLabel->setText(tr("LIMITER OUTPUT CHANNEL 1"));
    label->setText(tr("THRESHOLD"));
    label_6->setText(tr("RELEASE"));
    activePushBtn->setText(tr("ACTIVE"));
    // Fixed captions, the same in every language.
    label_14->setText(QStringLiteral("G.R."));
    label_15->setText(QStringLiteral("OUT"));
}
