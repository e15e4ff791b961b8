#include "matrix/matrixwidget.h"

MatrixWidget::MatrixWidget(QWidget *parent)
    : QWidget(parent)
{
}

MatrixWidget::~MatrixWidget() = default;

void MatrixWidget::applyMatrixReply(const QDomElement &) {}
void MatrixWidget::writeMatrixConfig(QDomDocument &, QDomElement &) {}
void MatrixWidget::readMatrixConfig(const QDomElement &) {}
void MatrixWidget::setInputName(int, const QString &) {}
void MatrixWidget::setOutputName(int, const QString &) {}
