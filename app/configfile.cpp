#include "app/configfile.h"

#include <QDebug>
#include <QDomProcessingInstruction>
#include <QFile>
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
    document.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        qDebug() << "configuration file: writing" << path << "failed:" << file.errorString();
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
            if (depth == 2)
                ++rootChildren;
            if (depth > kMaxDepth) {
                *error = QStringLiteral("nested too deeply");
                return false;
            }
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
    if (!error)
        error = &reason;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxFileSize) {
        *error = QStringLiteral("file too large");
        return false;
    }
    // One byte more than the limit tells a file that grew or lied about its size.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    file.close();
    if (bytes.size() > kMaxFileSize) {
        *error = QStringLiteral("file too large");
        return false;
    }
    if (!checkStructure(bytes, error))
        return false;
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

int apply(QDomDocument &document, const QVector<ConfigSection> &sections)
{
    int handed = 0;
    const QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        for (const ConfigSection &section : sections) {
            if (section.tag == tag) {
                if (section.read)
                    section.read(document, child);
                ++handed;
                break;
            }
        }
    }
    return handed;
}

} // namespace ConfigFile
