/*
 * Holds the reply router's helpers that are not templates. A number attribute is read through
 * readWhole. A channel attribute is read as a strict C-locale integer. Reply text is parsed into a
 * DOM document without namespace processing.
 */
#include "app/replydispatch.h"

#include "widgets/numbertext.h"

#include <QLocale>

namespace ReplyDispatch {

bool attributeNumber(const QDomElement &element, const QString &name, int *value)
{
    return readWhole(element.attribute(name), value);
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
