/*
 * Reads a reply's gain reduction, held to the bars' range, and a single switch attribute.
 */
#include "dynamics/blockreply.h"

bool replyGainReduction(const QString &text, int *reduction)
{
    int v = 0;
    if (!readWhole(text, &v))
        return false;
    *reduction = qBound(-300, v, 0);
    return true;
}

bool readReplyFlag(const QDomElement &element, const char *attribute, bool *flag)
{
    const QString name = QLatin1String(attribute);
    return element.hasAttribute(name) && readSwitch(element.attribute(name), flag);
}
