/*
 * Collects keyed child elements in document order and replays them, calling settle for a key only
 * after its last element. lastIndex records that last position as elements are added, so run needs
 * a single pass.
 */
#include "widgets/configchildren.h"

#include "widgets/numbertext.h"

namespace ConfigChildren {

int keyOf(const QDomElement &element)
{
    int key = 0;
    // When readWhole reports failure, the element gets kNoKey, and addChildren drops it.
    return readWhole(element.attribute(QStringLiteral("no")), &key) ? key : kNoKey;
}

void InOrder::add(int key, const QDomElement &element)
{
    // A repeated key overwrites its entry, so the newest position wins: keys 3, 5, 3 leave 3 → 2
    // and 5 → 1.
    lastIndex.insert(key, added.size());
    added.append(Keyed{key, element});
}

void InOrder::addChildren(const QDomElement &parent, const QString &tag,
                          const std::function<int(const QDomElement &)> &key,
                          const std::function<bool(int)> &accept)
{
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        const int k = key(child);
        if (k != kNoKey && accept(k))
            add(k, child);
    }
}

void InOrder::run(const std::function<void(int, const QDomElement &)> &apply,
                  const std::function<void(int)> &settle) const
{
    for (int i = 0; i < added.size(); ++i) {
        const Keyed &each = added.at(i);
        apply(each.key, each.element);
        // With keys 3, 5, 3, settle runs for 5 at i 1 and for 3 at i 2, never at i 0.
        if (settle && lastIndex.value(each.key) == i)
            settle(each.key);
    }
}

QVector<Keyed> keyedChildren(const QDomElement &parent, const QString &tag,
                             const std::function<int(const QDomElement &)> &key,
                             const std::function<bool(int)> &accept)
{
    InOrder walk;
    walk.addChildren(parent, tag, key, accept);
    return walk.elements();
}

bool applyCopies(const QVector<QDomElement> &copies, const QString &tag,
                 const std::function<void(const QDomElement &)> &apply)
{
    bool applied = false;
    for (const QDomElement &copy : copies) {
        if (copy.tagName() != tag)
            continue;
        apply(copy);
        // Set only after a matching copy, so the result is false when copies is empty or no tag
        // matches.
        applied = true;
    }
    return applied;
}

} // namespace ConfigChildren
