#include "matrix/matrixwidget.h"

#include <QLineEdit>
#include <QToolButton>

MatrixWidget::MatrixWidget(QWidget *parent)
    : QWidget(parent)
{
    // The name-bearing controls, standing alone and hidden until the page's form places them.
    for (int c = 1; c <= 16; ++c) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("chan%1LineEdit").arg(c));
        edit->setReadOnly(true);
        edit->setMaxLength(10);
        edit->setText(c <= 12 ? QStringLiteral("IN%1").arg(c)
                               : QStringLiteral("Dante In%1").arg(c - 12));
        edit->hide();
        nameEdits.insert(c - 1, edit);

        auto *submix = new QToolButton(this);
        submix->setObjectName(QStringLiteral("submix%1TBtn").arg(c));
        submix->setCheckable(true);
        submix->setText(c <= 12 ? QStringLiteral("OUT%1").arg(c)
                                 : QStringLiteral("Dante Out%1").arg(c - 12));
        submix->hide();
        submixButtons.insert(99 + c, submix);
    }
}

MatrixWidget::~MatrixWidget() = default;

void MatrixWidget::applyMatrixReply(const QDomElement &) {}
void MatrixWidget::writeMatrixConfig(QDomDocument &doc, QDomElement &matrix)
{
    for (int destination = 100; destination <= 115; ++destination) {
        QDomElement channel = doc.createElement(QStringLiteral("channel"));
        channel.setAttribute(QStringLiteral("no"), destination);
        matrix.appendChild(channel);
    }
}
void MatrixWidget::readMatrixConfig(const QDomElement &) {}
void MatrixWidget::setInputName(int channel, const QString &name)
{
    if (QLineEdit *edit = nameEdits.value(channel, nullptr))
        edit->setText(name);
}

void MatrixWidget::setOutputName(int channel, const QString &name)
{
    if (QToolButton *button = submixButtons.value(channel, nullptr))
        button->setText(name);
}
