#include "conference/fbswidget.h"

FbsWidget::FbsWidget(QWidget *parent)
    : QWidget(parent)
    , nameButtons(this, {QStringLiteral("input%1Btn")})
{
}

FbsWidget::~FbsWidget() = default;

void FbsWidget::setFbsActive(bool) {}
void FbsWidget::setChannelName(int channel, const QString &name)
{
    nameButtons.setName(channel, name);
}
void FbsWidget::applyFbsReply(QDomElement) {}
void FbsWidget::applyAhcReply(QDomElement) {}
void FbsWidget::writeFbsConfig(QDomDocument &, QDomElement &) {}
void FbsWidget::writeAhcConfig(QDomDocument &, QDomElement &) {}
void FbsWidget::readFbsConfig(QDomElement) {}
void FbsWidget::readAhcConfig(QDomElement) {}
void FbsWidget::setLocalInSlot(int, bool) {}
