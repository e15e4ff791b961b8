/*
 * Reads and writes whole files for tests and builds oversized configuration input.
 */
#include "testfiles.h"

#include "app/configfile.h"

#include <QFile>

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray configFlood(const QByteArray &piece, int elementsInPiece)
{
    // The repeat count is the smaller of two bounds: the element limit less 10, and the size limit
    // less 1024 bytes, each divided by what one piece uses.
    const int byElements = (ConfigFile::kMaxElements - 10) / elementsInPiece;
    const int bySize = int((ConfigFile::kMaxFileSize - 1024) / piece.size());
    return piece.repeated(qMin(byElements, bySize));
}
