#include "forms/scrollcontent.h"

#include <QScrollArea>
#include <QWidget>

void setScrollContent(QScrollArea *area, QWidget *content, QWidget *holder)
{
    area->setWidget(content);
    const QList<QWidget *> children =
        holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setParent(content);
}
