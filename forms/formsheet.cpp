/*
 * Builds one style sheet for a form out of rule texts, each given either with the object names of
 * the widgets that share it or as plain rules. add keeps identical rule texts as one entry and
 * collects their names, so the order of the sheet is the order each text was first seen. text
 * walks the entries in that order, writing plain rules as they are and expanding shared ones
 * through expand, which turns each "%1" selector into one selector per name. apply hands the
 * result to the root once, so it should follow the last add.
 */
#include "forms/formsheet.h"

#include <QWidget>

namespace {

// Appends rules with each selector that holds "%1" written once per name.
void expand(const QString &rules, const QStringList &names, QString *out)
{
    const QString placeholder = QStringLiteral("%1");
    int at = 0;
    while (at < rules.size()) {
        // Everything after the last '{' block, such as a trailing comment or whitespace, is copied
        // unchanged.
        const int open = rules.indexOf(QLatin1Char('{'), at);
        if (open < 0) {
            out->append(rules.midRef(at));
            return;
        }
        const int close = rules.indexOf(QLatin1Char('}'), open);
        // A block with no closing brace runs to the end of the text, so the loop still ends.
        const int end = close < 0 ? rules.size() : close + 1;

        QStringList selectors;
        // The selector list is the text between the previous block and this '{', split on commas,
        // so "A%1, B" gives two selectors, only the first expanded.
        const QStringList written = rules.mid(at, open - at).split(QLatin1Char(','));
        for (const QString &selector : written) {
            const QString trimmed = selector.trimmed();
            if (!trimmed.contains(placeholder)) {
                selectors << trimmed;
                continue;
            }
            for (const QString &name : names) {
                QString one = trimmed;
                // For "QPushButton%1:checked" and names x and y this gives "QPushButton#x:checked"
                // and "QPushButton#y:checked", later joined with ", ".
                one.replace(placeholder, QLatin1Char('#') + name);
                selectors << one;
            }
        }
        out->append(selectors.join(QStringLiteral(", ")));
        // The declaration block, braces included, is copied once after the joined selectors.
        out->append(rules.midRef(open, end - open));
        out->append(QLatin1Char('\n'));
        at = end;
    }
}

} // namespace

void FormSheet::add(const char *rules, const QString &objectName)
{
    add(QString::fromUtf8(rules), objectName);
}

void FormSheet::add(const char *rules, const QWidget *widget)
{
    add(QString::fromUtf8(rules), widget->objectName());
}

void FormSheet::add(const QString &rules, const QString &objectName)
{
    // Only an identical rules text is shared; a text differing by one space becomes a second entry
    // with its own selector list.
    const auto found = m_shared.constFind(rules);
    if (found != m_shared.constEnd()) {
        m_entries[found.value()].names << objectName;
        return;
    }
    m_shared.insert(rules, m_entries.size());
    m_entries.append(Entry{rules, QStringList{objectName}});
}

void FormSheet::addRules(const QString &rules)
{
    // Not entered in m_shared, so the same plain rules added twice are written twice.
    m_entries.append(Entry{rules, QStringList()});
}

QString FormSheet::text() const
{
    QString out;
    for (const Entry &entry : m_entries) {
        if (entry.names.isEmpty()) {
            out += entry.rules;
            out += QLatin1Char('\n');
        } else {
            expand(entry.rules, entry.names, &out);
        }
    }
    return out;
}

void FormSheet::apply(QWidget *root) const
{
    root->setStyleSheet(text());
}
