#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reading a file whose path anyone may replace: a FIFO put there blocks open() until a writer
// comes, a device may never end, a file may grow while it is read. The path is opened once,
// without waiting, and only what was opened is checked and read, so nothing at the path,
// before or after the open, can hold the reader up.
namespace RegularFile {

enum class Result {
    Read,       // *bytes holds the whole file
    Missing,    // nothing at the path
    NotRegular, // a FIFO, a folder, a device, a socket
    TooLarge,   // more than maxBytes, at the check or while it was read
    Failed,     // it exists but could not be opened or read
};

// Reads the whole of the regular file at path (a symbolic link is followed) if it holds at
// most maxBytes. *bytes is set only on Read; *error says why otherwise.
Result read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error = nullptr);

// For tests: called in the reading thread once the opened file has been checked and before
// its bytes are read, the moment at which a file system change would do the most harm. Set
// it while no file is being read; an empty hook removes it.
using CheckedHook = std::function<void(const QString &path)>;
void setCheckedHook(CheckedHook hook);

} // namespace RegularFile
