#include "conference/fbswidget.h"

FbsWidget::FbsWidget(QWidget *parent)
    : QWidget(parent)
{
}

FbsWidget::~FbsWidget() = default;

void FbsWidget::setFbsActive(bool) {}
void FbsWidget::setChannelName(int, const QString &) {}
void FbsWidget::applyFbsReply(QDomElement) {}
void FbsWidget::applyAhcReply(QDomElement) {}
void FbsWidget::writeFbsConfig(QDomDocument &, QDomElement &) {}
void FbsWidget::writeAhcConfig(QDomDocument &, QDomElement &) {}
void FbsWidget::readFbsConfig(QDomElement) {}
void FbsWidget::readAhcConfig(QDomElement) {}
void FbsWidget::setLocalInSlot(int, bool) {}
