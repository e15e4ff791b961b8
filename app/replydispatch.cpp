#include "app/replydispatch.h"

#include <QLocale>

namespace ReplyDispatch {

int attributeNumber(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = QLocale::c().toInt(element.attribute(name), &ok);
    return ok ? value : 0;
}

bool attributeChannel(const QDomElement &element, const QString &name, int *channel)
{
    if (!element.hasAttribute(name))
        return false;
    bool ok = false;
    const int value = QLocale::c().toInt(element.attribute(name), &ok);
    if (!ok)
        return false;
    *channel = value;
    return true;
}

bool parseReply(const QString &text, QDomDocument *document)
{
    return document->setContent(text, false);
}

} // namespace ReplyDispatch
