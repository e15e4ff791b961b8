#pragma once

#include <QMap>
#include <QString>

// The whole HPeq text the unit receives: head, then the eight bands of a default record with
// the given ones replaced, then the tail. The default bands are spelled out here, so that a
// test states the bytes rather than recomputing them.
QString peqCommandText(const char *head, const QMap<int, QString> &bands = {});
