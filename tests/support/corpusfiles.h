#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The replay tests' inputs: the fuzz corpus's files, and streams cut into socket reads.

// Reads every file of the folder into `corpus`, keyed by file name; false if one cannot be read.
bool readCorpus(const QString &folder, QMap<QString, QByteArray> &corpus);

// The seed corpus in the source tree (tests/fuzz/corpus), found wherever the build runs from.
QString corpusFolder();

// Cuts the data into reads of `size` bytes, each ended by the 0xFF byte the replays take as
// the end of a read.
QByteArray cutEvery(const QByteArray &data, int size);
