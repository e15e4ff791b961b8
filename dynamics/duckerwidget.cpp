#include "dynamics/duckerwidget.h"

DuckerWidget::DuckerWidget(QWidget *parent)
    : QWidget(parent)
{
}

DuckerWidget::~DuckerWidget() = default;

void DuckerWidget::setDuckerActive(bool) {}
void DuckerWidget::applyDuckerReply(int, QDomElement) {}
void DuckerWidget::writeDuckerConfig(QDomDocument &, QDomElement &) {}
void DuckerWidget::readDuckerConfig(QDomElement) {}
