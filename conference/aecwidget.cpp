#include "conference/aecwidget.h"

AecWidget::AecWidget(QWidget *parent)
    : QWidget(parent)
{
}

AecWidget::~AecWidget() = default;

void AecWidget::setAecActive(bool) {}
void AecWidget::setChannelName(int, const QString &) {}
void AecWidget::applyAecReply(QDomElement) {}
void AecWidget::applyReferenceMixReply(int, QDomElement) {}
void AecWidget::applyReferenceLevelReply(int, QDomElement) {}
void AecWidget::setReferenceMeter(int, int) {}
void AecWidget::writeAecConfig(QDomDocument &, QDomElement &) {}
void AecWidget::readAecConfig(QDomElement) {}
void AecWidget::setLocalInSlot(int, bool) {}
