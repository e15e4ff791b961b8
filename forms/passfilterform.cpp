/*
 * Builds one of the two pass-filter editor forms, taking the plot, the default frequency, the
 * title and the digit size from the kind fixed at construction. setupUi creates the widget tree
 * inside the block editor's frames and then calls retranslateUi, which must come after it because
 * it writes into the widgets setupUi made. Both take their translation context from context(), so
 * high-pass and low-pass texts are looked up separately.
 */
#include "forms/passfilterform.h"

#include "forms/blockeditorform.h"
#include "graphs/responsepresets.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

const char kPassFilterStyle[] =
    "QFrame#contentFrame\n{\n\tborder-image: url(:/images/content-bg.png);\n}\n"
    "QFrame#mainFrame\n{\n\tborder-image: url(:/images/delay/hpfilter-bg.png);\n}\n"
    "QLabel#titleLabel\n{\n\tcolor: #ededed;\n\tfont-size: 20px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QLabel#label_2\n{\n\tbackground-color: #000000;\n}\n"
    "QLabel#label\n{\n\tcolor: #ededed;\n\tfont-size: 20px;\n}\n"
    "QSlider\n{\n\tborder-image: none;\n\tbackground: transparent;\n}\n"
    "QDoubleSpinBox#frequencyDoubleSpinBox\n{\n\tcolor: #ededed;\n"
    "\tborder-image: url(:/images/delay/delay-value-bg.png);\n}\n";

// Gives both the translation context and the default object name, so the two kinds never share
// texts: HighPass yields HpFilter and LowPass yields LpFilter.
const char *context(Ui_PassFilter::Kind kind)
{
    return kind == Ui_PassFilter::HighPass ? "HpFilter" : "LpFilter";
}

} // namespace

void Ui_PassFilter::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QLatin1String(context(kind)));
    form->resize(1145, 451);
    form->setFont(blockEditorFont());
    // The low-pass editor's five-digit frequencies take smaller digits.
    const QString digits = QStringLiteral("QDoubleSpinBox#frequencyDoubleSpinBox\n{\n"
                                          "\tfont-size: %1px;\n}\n")
                               .arg(kind == HighPass ? 20 : 18);
    // The per-kind digit rule comes after the shared sheets and only adds a font size to the
    // frequency box, which the pass-filter sheet already colours.
    form->setStyleSheet(QLatin1String(kBlockEditorStyle) + QLatin1String(kPassFilterStyle)
                        + digits);

    contentFrame = editorFrame(form, "contentFrame", QRect(180, 10, 785, 431));
    titleLabel = editorLabel(contentFrame, "titleLabel", QRect(142, 14, 500, 32), Qt::AlignCenter);
    label_2 = editorLabel(contentFrame, "label_2", QRect(92, 50, 600, 2));
    mainFrame = editorFrame(contentFrame, "mainFrame", QRect(20, 66, 745, 290));
    // graphWidget is typed as GraphArea, so users of the form see one member whichever plot was
    // built here.
    if (kind == HighPass)
        graphWidget = new HPFilterGraph(mainFrame);
    else
        graphWidget = new LPFilterGraph(mainFrame);
    graphWidget->setObjectName(QStringLiteral("graphWidget"));
    graphWidget->setGeometry(QRect(20, 12, 705, 145));
    label = editorLabel(mainFrame, "label", QRect(40, 184, 240, 28));
    // No range is set here, so the slider keeps QSlider's default range of 0 to 99.
    frequencySlider = new QSlider(Qt::Horizontal, mainFrame);
    frequencySlider->setObjectName(QStringLiteral("frequencySlider"));
    frequencySlider->setGeometry(QRect(40, 228, 480, 22));
    // The box spans 20 to 20000 Hz with one decimal and starts at 80 Hz for a high-pass or 16000
    // Hz for a low-pass.
    frequencyDoubleSpinBox =
        typedDoubleBox(mainFrame, "frequencyDoubleSpinBox", QRect(560, 206, 150, 44), 20.0,
                       20000.0, 1, QStringLiteral("Hz"), kind == HighPass ? 80.0 : 16000.0);
    // Arrows and keys move the frequency by 1 Hz, so 80.0 steps to 81.0.
    frequencyDoubleSpinBox->setSingleStep(1.0);
    activeBtn = activeButton(contentFrame, "activeBtn", QRect(332, 374, 120, 36));

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_PassFilter::retranslateUi(QWidget *form)
{
    const char *ctx = context(kind);
    auto tr = [ctx](const char *text) { return QCoreApplication::translate(ctx, text); };
    form->setWindowTitle(tr("Form"));
    activeBtn->setText(tr("ACTIVE"));
    label->setText(tr("FREQUENCY"));
    label_2->setText(QString());
    titleLabel->setText(kind == HighPass ? tr("HIGH PASS FILTER CHANNEL 1")
                                         : tr("LOW PASS FILTER CHANNEL 1"));
}
