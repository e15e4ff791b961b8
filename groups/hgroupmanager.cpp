#include "groups/hgroupmanager.h"

HGroupManager::HGroupManager(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

HGroupManager::~HGroupManager() = default;

void HGroupManager::applyGroupReply(const QDomElement &) {}
void HGroupManager::writeGroupConfig(QDomDocument &doc, QDomElement &group)
{
    // Input groups 0..3 first, then output groups 100..103.
    for (int no : {0, 1, 2, 3, 100, 101, 102, 103}) {
        QDomElement element = doc.createElement(QStringLiteral("group"));
        element.setAttribute(QStringLiteral("no"), no);
        group.appendChild(element);
    }
}
void HGroupManager::readGroupConfig(QDomDocument &, const QDomElement &) {}
