/*
 * Builds the CPU-load indicator's form in code: an icon label and a figure label in a row without
 * margins. setCpuUsage later restyles both by the load figure it receives.
 */
#include "widgets/cpuinfowidget.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

void Ui_CpuInfoWidget::setupUi(QWidget *CpuInfoWidget)
{
    // A name the caller already gave the widget is kept.
    if (CpuInfoWidget->objectName().isEmpty())
        CpuInfoWidget->setObjectName(QStringLiteral("CpuInfoWidget"));
    CpuInfoWidget->resize(70, 23);

    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));

    horizontalLayout = new QHBoxLayout(CpuInfoWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    label = new QLabel(CpuInfoWidget);
    label->setObjectName(QStringLiteral("label"));
    // The icon stays 22 x 22 whatever the layout offers; border-image stretches its picture over
    // that area.
    label->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    label->setMinimumSize(QSize(22, 22));
    label->setMaximumSize(QSize(22, 22));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("border-image: url(:/images/cpu_green.png);"));
    horizontalLayout->addWidget(label);

    label_2 = new QLabel(CpuInfoWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    label_2->setMinimumSize(QSize(0, 0));
    // 16777215 is Qt's largest widget size, so the figure may widen freely but stays at most 22
    // high.
    label_2->setMaximumSize(QSize(16777215, 22));
    label_2->setFont(font);
    label_2->setStyleSheet(QStringLiteral("font-size: 16px;"));
    horizontalLayout->addWidget(label_2);

    retranslateUi(CpuInfoWidget);
    QMetaObject::connectSlotsByName(CpuInfoWidget);
}

void Ui_CpuInfoWidget::retranslateUi(QWidget *CpuInfoWidget)
{
    CpuInfoWidget->setWindowTitle(QCoreApplication::translate("CpuInfoWidget", "Form"));
    label->setText(QString());
    // The figure reads 90% until the first setCpuUsage.
    label_2->setText(QStringLiteral("90%"));
}

CpuInfoWidget::CpuInfoWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui_CpuInfoWidget)
{
    ui->setupUi(this);
}

CpuInfoWidget::~CpuInfoWidget()
{
    // Only the form object is deleted here; the labels and layout are children of the widget, and
    // Qt deletes them with it.
    delete ui;
}

void CpuInfoWidget::setCpuUsage(int usage)
{
    // Only the top is limited; a negative figure from the unit is shown as it is.
    const int v = qMin(usage, 100);
    ui->label_2->setText(QString::number(v) + QLatin1Char('%'));
    // Bands are below 60 green, 60 to 80 inclusive yellow, and above 80 red. For example, 80 is
    // yellow, 81 is red, and 150 is capped to a red 100%.
    if (v < 60) {
        ui->label->setStyleSheet(QStringLiteral("border-image: url(:/images/cpu_green.png)"));
        ui->label_2->setStyleSheet(QStringLiteral("font-size: 16px;color:#00ff00"));
    } else if (v <= 80) {
        ui->label->setStyleSheet(QStringLiteral("border-image: url(:/images/cpu_yellow.png)"));
        ui->label_2->setStyleSheet(QStringLiteral("font-size: 16px;color:#ffff00"));
    } else {
        ui->label->setStyleSheet(QStringLiteral("border-image: url(:/images/cpu_red.png)"));
        ui->label_2->setStyleSheet(QStringLiteral("font-size: 16px;color:#ff0000"));
    }
}
