#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QPushButton;
class QWidget;

// Default name of input 0..15: "IN1".."IN12", then "Dante In1".."Dante In4".
QString defaultInputName(int input);

// The checkable channel buttons a conference page labels with the input names: for each input
// 0..15 one button per object-name pattern ("input%1Btn" gives input1Btn..input16Btn), made
// in that order, standing alone and hidden until the page's form places them.
class InputNameButtons
{
public:
    InputNameButtons(QWidget *page, const QStringList &objectNamePatterns);

    // Renames every button of the input; an input outside 0..15 is ignored.
    void setName(int input, const QString &name);

private:
    QVector<QList<QPushButton *>> buttons; // by input
};
