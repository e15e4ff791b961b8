#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>
#include <functional>

// One child of the configuration file's root and the owner that writes and reads it.
struct ConfigSection
{
    using Write = std::function<void(QDomDocument &, QDomElement &)>;
    // Every copy of the section in the file, in file order, read at once: the owner applies
    // each in turn and shows and sends its final state once.
    using Read = std::function<void(QDomDocument &, const QVector<QDomElement> &copies)>;
    using ReadOne = std::function<void(QDomDocument &, QDomElement &)>;

    QString tag;
    Write write;
    Read read;
};

// The envelope of the configuration file: the XML declaration, the root "config" and its
// children in a fixed order, each filled and read by its owner.
namespace ConfigFile {

// Limits against hostile files. A file the program writes is a few hundred kilobytes at most,
// a handful of levels deep, with eleven children under its root.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
constexpr int kMaxDepth = 32;
constexpr int kMaxElements = 200000;
constexpr int kMaxRootChildren = 256;

// The declaration, the root and one child per section in the given order, each filled by
// its section's writer.
QDomDocument build(const QVector<ConfigSection> &sections);

// Writes the document with an indent of 4 in its own encoding. The old file stays whole
// unless the new one was written completely.
bool save(const QDomDocument &document, const QString &path);

// Reads (RegularFile::read) and parses the whole file. Refuses, without touching *document,
// anything but a regular file, a file that cannot be opened, that is too large, not
// well-formed, carries a DTD, or nests or counts beyond the limits above.
bool parse(const QString &path, QDomDocument *document, QString *error = nullptr);

// Hands the child elements of the document element to the section of the same tag (exact
// case); other children are skipped. Each section is read once, in the place of its last
// copy, with all its copies in file order. Returns how many sections were handed over.
int apply(QDomDocument &document, const QVector<ConfigSection> &sections);

// The reader of an owner that reads one element: the children of the earlier copies go
// before the last copy's own, in file order (the document is changed so), and the last copy
// is read. Right for every owner whose element starts from what the earlier ones left.
ConfigSection::Read mergedCopies(ConfigSection::ReadOne read);

} // namespace ConfigFile
