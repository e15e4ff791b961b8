#include "widgets/configchildren.h"

#include <algorithm>

namespace ConfigChildren {

void LastPerKey::add(int key, const QDomElement &element)
{
    Entry &entry = entries[key];
    entry.order = added++;
    entry.element = element;
}

QVector<Keyed> LastPerKey::elements() const
{
    QVector<QPair<int, Keyed>> ordered;
    ordered.reserve(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        ordered.append({it->order, Keyed{it.key(), it->element}});
    std::sort(ordered.begin(), ordered.end(),
              [](const QPair<int, Keyed> &a, const QPair<int, Keyed> &b) {
                  return a.first < b.first;
              });
    QVector<Keyed> result;
    result.reserve(ordered.size());
    for (const auto &entry : qAsConst(ordered))
        result.append(entry.second);
    return result;
}

QVector<Keyed> lastPerKey(const QDomElement &parent, const QString &tag,
                          const std::function<int(const QDomElement &)> &key,
                          const std::function<bool(int)> &accept)
{
    LastPerKey picked;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        const int k = key(child);
        if (accept(k))
            picked.add(k, child);
    }
    return picked.elements();
}

QVector<Keyed> lastPerTag(const QDomElement &parent, const QStringList &tags)
{
    return lastPerKey(
        parent, QString(), [&tags](const QDomElement &e) { return tags.indexOf(e.tagName()); },
        [](int index) { return index >= 0; });
}

} // namespace ConfigChildren
