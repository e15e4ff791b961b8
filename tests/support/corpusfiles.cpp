/*
 * Loads the replay inputs from the fuzz corpus folder and joins data into fixed-size reads, each
 * ended by a 0xFF byte.
 */
#include "corpusfiles.h"

#include <QDir>
#include <QFile>

bool readCorpus(const QString &folder, QMap<QString, QByteArray> &corpus)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        // One unreadable file fails the whole read, leaving the files read before it in corpus.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        corpus.insert(name, file.readAll());
    }
    return true;
}

QByteArray cutEvery(const QByteArray &data, int size)
{
    QByteArray out;
    // The last piece may be shorter: 5 bytes cut every 2 give pieces of 2, 2 and 1.
    for (int at = 0; at < data.size(); at += size)
        out += data.mid(at, size) + char(0xFF);
    return out;
}

QString corpusFolder()
{
    return QDir(QStringLiteral(KELVANE_TESTS_SOURCE_DIR)).filePath(QStringLiteral("fuzz/corpus"));
}
