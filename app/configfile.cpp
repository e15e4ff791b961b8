/*
 * Writes the program's configuration as one XML tree and reads it back into the sections that own
 * its parts. build gives the root one child per section, filled by that section's writer. save
 * writes the tree through a temporary file. parse reads a bounded regular file, checks its
 * structure with a streaming reader and only then builds a tree. apply hands each section every
 * root child that carries its tag, and mergedCopies adapts a one-element reader to that form.
 */
#include "app/configfile.h"

#include "app/regularfile.h"

#include <QDebug>
#include <QDomProcessingInstruction>
#include <QStringList>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace ConfigFile {

QDomDocument build(const QVector<ConfigSection> &sections)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("config"));
    document.appendChild(root);
    for (const ConfigSection &section : sections) {
        QDomElement child = document.createElement(section.tag);
        // A section without a writer still leaves its empty element, so the file keeps one child
        // per section in the given order.
        if (section.write)
            section.write(document, child);
        root.appendChild(child);
    }
    return document;
}

bool save(const QDomDocument &document, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "configuration file: cannot create" << path << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    // 4 is the indent per level; the output encoding is taken from the declaration that build adds
    // first.
    document.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        qDebug() << "configuration file: writing" << path << "failed:" << file.errorString();
        // After cancelWriting, commit discards the temporary file and leaves any existing file at
        // path as it was.
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        qDebug() << "configuration file: committing" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

namespace {

// Well-formedness and the limits, checked with a streaming reader before any tree is built.
bool checkStructure(const QByteArray &bytes, QString *error)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int elements = 0;
    int rootChildren = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            *error = QStringLiteral("document type declarations are not accepted");
            return false;
        case QXmlStreamReader::EntityReference:
            *error = QStringLiteral("entity references are not accepted");
            return false;
        case QXmlStreamReader::StartElement:
            ++depth;
            // Depth 1 is the root element, so depth 2 counts the root's direct children.
            if (depth == 2)
                ++rootChildren;
            if (depth > kMaxDepth) {
                *error = QStringLiteral("nested too deeply");
                return false;
            }
            // Both counts are checked at every start tag, so the 257th root child or the 200001st
            // element stops the read at once, before the rest is scanned.
            if (++elements > kMaxElements || rootChildren > kMaxRootChildren) {
                *error = QStringLiteral("too many elements");
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        *error = reader.errorString();
        return false;
    }
    if (elements == 0) {
        *error = QStringLiteral("no document element");
        return false;
    }
    return true;
}

} // namespace

bool parse(const QString &path, QDomDocument *document, QString *error)
{
    QString reason;
    // The local reason lets each step below write *error without a check when the caller passed
    // null.
    if (!error)
        error = &reason;
    // Opened without waiting and checked as opened: a FIFO, a device or a file grown past the
    // limit is refused whatever the path held a moment before.
    QByteArray bytes;
    if (RegularFile::read(path, kMaxFileSize, &bytes, error) != RegularFile::Result::Read)
        return false;
    if (!checkStructure(bytes, error))
        return false;
    // The file is parsed into a local tree that is assigned only on success, so *document keeps
    // its old value after any refusal.
    QDomDocument parsed;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(bytes, false, error, &line, &column)) {
        *error = QStringLiteral("%1 (line %2, column %3)").arg(*error).arg(line).arg(column);
        return false;
    }
    *document = parsed;
    return true;
}

namespace {

// The children of a section's earlier copies go before its last copy's own, in file order.
void mergeIntoLast(const QVector<QDomElement> &copies)
{
    QDomElement last = copies.last();
    for (int i = copies.size() - 2; i >= 0; --i) {
        QDomElement copy = copies.at(i);
        // insertBefore moves the node out of copy, so lastChild yields the next one until copy is
        // empty. For copies A(a1,a2), B(b1), C(c1), C ends as a1, a2, b1, c1, and A and B are left
        // empty.
        for (QDomNode node = copy.lastChild(); !node.isNull(); node = copy.lastChild())
            last.insertBefore(node, last.firstChild());
    }
}

} // namespace

int apply(QDomDocument &document, const QVector<ConfigSection> &sections)
{
    QStringList tags;
    for (const ConfigSection &section : sections)
        tags << section.tag;
    const QDomElement root = document.documentElement();
    QVector<QVector<QDomElement>> copies(sections.size());
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // indexOf returns the first section with that tag, so a later section with the same tag
        // never receives anything.
        const int index = tags.indexOf(child.tagName());
        if (index >= 0)
            copies[index].append(child);
    }
    // Read in the place of the last copy, so that the unit is reprogrammed in the file's order
    // of sections.
    int handed = 0;
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const int index = tags.indexOf(child.tagName());
        // For root children X, Y, X, section Y is read first and X second, at the position of its
        // later copy.
        if (index < 0 || child != copies.at(index).last())
            continue;
        const ConfigSection &section = sections.at(index);
        if (section.read)
            section.read(document, copies.at(index));
        ++handed;
    }
    return handed;
}

ConfigSection::Read mergedCopies(ConfigSection::ReadOne read)
{
    return [read](QDomDocument &document, const QVector<QDomElement> &copies) {
        if (copies.isEmpty())
            return;
        if (copies.size() > 1)
            mergeIntoLast(copies);
        QDomElement last = copies.last();
        read(document, last);
    };
}

} // namespace ConfigFile
