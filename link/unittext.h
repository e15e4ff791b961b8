#pragma once

#include <QByteArray>
#include <QString>

// Text exchanged with the unit outside the TCP reply stream (search answers, network
// commands) travels in the local 8-bit encoding. Both directions go through here so they
// can never disagree.
namespace UnitText {

QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);

// Makes a text safe to paste into an attribute value of a command template: a name or an
// address can then never add attributes or elements of its own.
QString escapeXml(const QString &text);

} // namespace UnitText
