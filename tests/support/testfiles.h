#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for tests that set up or inspect the program's files.

// The file's bytes; empty if it cannot be read.
QByteArray readFileBytes(const QString &path);

// Replaces the file with the bytes; false unless all of them were written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// As many copies of the piece (holding elementsInPiece elements) as a configuration file may
// hold beside its root and a section, by the program's limits on size and elements.
QByteArray configFlood(const QByteArray &piece, int elementsInPiece = 1);
