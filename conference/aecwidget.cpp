#include "conference/aecwidget.h"

AecWidget::AecWidget(QWidget *parent)
    : QWidget(parent)
    , nameButtons(this, {QStringLiteral("input%1Btn"), QStringLiteral("refInput%1Btn")})
{
}

AecWidget::~AecWidget() = default;

void AecWidget::setAecActive(bool) {}
void AecWidget::setChannelName(int channel, const QString &name)
{
    nameButtons.setName(channel, name);
}
void AecWidget::applyAecReply(QDomElement) {}
void AecWidget::applyReferenceMixReply(int, QDomElement) {}
void AecWidget::applyReferenceLevelReply(int, QDomElement) {}
void AecWidget::setReferenceMeter(int, int) {}
void AecWidget::writeAecConfig(QDomDocument &, QDomElement &) {}
void AecWidget::readAecConfig(QDomElement) {}
void AecWidget::setLocalInSlot(int, bool) {}
