#include "conference/answidget.h"

AnsWidget::AnsWidget(QWidget *parent)
    : QWidget(parent)
{
}

AnsWidget::~AnsWidget() = default;

void AnsWidget::setAnsActive(bool) {}
void AnsWidget::setChannelName(int, const QString &) {}
void AnsWidget::applyAnsReply(QDomElement) {}
void AnsWidget::writeAnsConfig(QDomDocument &, QDomElement &) {}
void AnsWidget::readAnsConfig(QDomDocument &, QDomElement) {}
void AnsWidget::setLocalInSlot(int, bool) {}
