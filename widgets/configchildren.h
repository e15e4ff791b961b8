#pragma once

#include <QDomElement>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// How a configuration file's readers pick the elements they apply, so that no file makes the
// program send more than a full valid file of its kind would, and no repetition costs more
// than one element: each element has a key (a channel, group or pin number, or the section
// of the file), and of several with one key only the last is applied, in its own place.
// Elements whose key the reader does not hold are left out. The work and the memory stay
// bounded by the number of keys, however often a file repeats them.
//
// Every reader of the file goes through this, the main window for the root's children
// (one per section) and each page for its own children (input, output, the conference
// pages, the ducker, the matrix, the automixer, GPIO, groups), for example:
//
//     const auto picked = ConfigChildren::lastPerKey(
//         element, QStringLiteral("channel"),
//         [](const QDomElement &e) { return e.attribute(QStringLiteral("no")).toInt(); },
//         [this](int no) { return channels.contains(no); });
//     for (const ConfigChildren::Keyed &child : picked)
//         ... store child.element into channels[child.key], refresh, send ...
//
// A reader of named values ("active", "status", "Ins", ...) takes one child per name:
//
//     for (const ConfigChildren::Keyed &child : ConfigChildren::lastPerTag(element, kTags))
//         ... child.element.tagName() says which ...
//
// A reader whose keyed elements lie in several places (children of more than one element,
// or of different tags) collects them in a LastPerKey itself, in document order.
namespace ConfigChildren {

struct Keyed
{
    int key = 0;
    QDomElement element;
};

class LastPerKey
{
public:
    // Takes the element for the key; an earlier one of the same key is dropped.
    void add(int key, const QDomElement &element);
    // The elements kept, each in the place of its last addition: in document order when
    // they were added in document order.
    QVector<Keyed> elements() const;

private:
    struct Entry
    {
        int order = 0;
        QDomElement element;
    };
    QMap<int, Entry> entries;
    int added = 0;
};

// The child elements of parent with the tag (of any tag when it is empty) whose key is
// accepted, one per key.
QVector<Keyed> lastPerKey(const QDomElement &parent, const QString &tag,
                          const std::function<int(const QDomElement &)> &key,
                          const std::function<bool(int)> &accept);

// The child elements of parent whose tag (exact case) is one of tags, one per tag; the key
// is the tag's index in tags.
QVector<Keyed> lastPerTag(const QDomElement &parent, const QStringList &tags);

} // namespace ConfigChildren
