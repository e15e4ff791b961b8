#include "conference/answidget.h"

AnsWidget::AnsWidget(QWidget *parent)
    : QWidget(parent)
    , nameButtons(this, {QStringLiteral("input%1Btn")})
{
}

AnsWidget::~AnsWidget() = default;

void AnsWidget::setAnsActive(bool) {}
void AnsWidget::setChannelName(int channel, const QString &name)
{
    nameButtons.setName(channel, name);
}
void AnsWidget::applyAnsReply(QDomElement) {}
void AnsWidget::writeAnsConfig(QDomDocument &, QDomElement &) {}
void AnsWidget::readAnsConfig(QDomDocument &, QDomElement) {}
void AnsWidget::setLocalInSlot(int, bool) {}
