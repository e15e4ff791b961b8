#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <limits>

// How a configuration file's readers walk the elements they apply. Every element is applied,
// in document order: of several with one key (a channel, group, pin or band number, an input
// of a list, a section of the file), a later one changes what it names and keeps what the
// earlier ones gave. What an element's key shows and sends (its controls, its command) follows
// once, in the place of the last element of that key, from the key's final state: so no file
// makes the program send more than a full valid file of its kind would, however often it
// repeats a key. The work stays linear in the file's elements.
//
// Every reader of the file goes through this, the main window for the root's children (one
// per section, see app/configfile.h) and each page for its own children, for example:
//
//     ConfigChildren::InOrder walk;
//     walk.addChildren(element, QStringLiteral("channel"), ConfigChildren::keyOf,
//                      [this](int no) { return channels.contains(no); });
//     walk.run([this](int no, const QDomElement &e) { ... store e into channels[no] ... },
//              [this](int no) { ... show and send channels[no] ... });
namespace ConfigChildren {

// The key of an element that has none the reader can use: its "no" is no finite number.
constexpr int kNoKey = std::numeric_limits<int>::min();

// The element's "no" as a whole number: 0 when it is missing or does not parse, kNoKey when it
// is no finite number (widgets/numbertext.h).
int keyOf(const QDomElement &element);

struct Keyed
{
    int key = 0;
    QDomElement element;
};

class InOrder
{
public:
    // Takes the element for its key, after those added before it.
    void add(int key, const QDomElement &element);
    // The child elements of parent with the tag (of any tag when it is empty) whose key is
    // accepted.
    void addChildren(const QDomElement &parent, const QString &tag,
                     const std::function<int(const QDomElement &)> &key,
                     const std::function<bool(int)> &accept);

    // apply for every element in the order added; settle for each key right after its last
    // element was applied.
    void run(const std::function<void(int key, const QDomElement &element)> &apply,
             const std::function<void(int key)> &settle = {}) const;

    const QVector<Keyed> &elements() const { return added; }

private:
    QVector<Keyed> added;
    QHash<int, int> lastIndex; // key -> index of its last element in added
};

// The child elements of parent with the tag (of any tag when it is empty) whose key is
// accepted, all of them, in document order.
QVector<Keyed> keyedChildren(const QDomElement &parent, const QString &tag,
                             const std::function<int(const QDomElement &)> &key,
                             const std::function<bool(int)> &accept);

// For a section that the file names more than once: apply for each copy with the tag, in file
// order. False when none has it, and nothing was applied.
bool applyCopies(const QVector<QDomElement> &copies, const QString &tag,
                 const std::function<void(const QDomElement &)> &apply);

} // namespace ConfigChildren
