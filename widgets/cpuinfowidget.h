#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// The form of the toolbar's CPU-load indicator: an icon and a figure.
class Ui_CpuInfoWidget
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;   // the icon
    QLabel *label_2 = nullptr; // the figure

    void setupUi(QWidget *CpuInfoWidget);
    void retranslateUi(QWidget *CpuInfoWidget);
};

// Shows the unit's averaged DSP load in per cent, green, yellow or red.
class CpuInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CpuInfoWidget(QWidget *parent = nullptr);
    ~CpuInfoWidget() override;

    void setCpuUsage(int usage);

private:
    Ui_CpuInfoWidget *ui;
};
