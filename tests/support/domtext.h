#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The root element of the text, parsed into doc (which the caller keeps while the element is
// in use); a null element when the text is not well formed.
inline QDomElement parseElement(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}
