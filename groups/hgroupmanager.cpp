#include "groups/hgroupmanager.h"

HGroupManager::HGroupManager(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

HGroupManager::~HGroupManager() = default;

void HGroupManager::applyGroupReply(const QDomElement &) {}
void HGroupManager::writeGroupConfig(QDomDocument &, QDomElement &) {}
void HGroupManager::readGroupConfig(QDomDocument &, const QDomElement &) {}
