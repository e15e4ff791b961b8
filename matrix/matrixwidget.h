#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QMap>
#include <QWidget>

class QLineEdit;
class QToolButton;

// The matrix mixer: crosspoints from inputs 0..15 and the buses 96..99 to outputs 100..115.
class MatrixWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixWidget(QWidget *parent = nullptr);
    ~MatrixWidget() override;

    void applyMatrixReply(const QDomElement &element);
    void writeMatrixConfig(QDomDocument &doc, QDomElement &matrix);
    void readMatrixConfig(const QDomElement &matrix);
    void setInputName(int channel, const QString &name);
    void setOutputName(int channel, const QString &name);

signals:
    void sendCmdSignal(QByteArray cmd);
    void nameChangeSignal(int channel, QString name);

private:
    // Source name fields of inputs 0..15 and submix buttons of outputs 100..115.
    QMap<int, QLineEdit *> nameEdits;
    QMap<int, QToolButton *> submixButtons;
};
