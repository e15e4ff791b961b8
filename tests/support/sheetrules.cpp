/*
 * Looks up style-sheet rules for tests. findRule scans a sheet one "{...}" block at a time, splits
 * each block's selector list on commas and compares the selectors with whitespace collapsed.
 * sheetRule walks from the widget up through its parents. In each non-empty sheet it asks first
 * for the selector with the widget's "#objectName" and, in the widget's own sheet only, for the
 * bare selector. widgetsWithOwnSheet counts descendants in root's window that carry a sheet.
 */
#include "sheetrules.h"

#include <QStringList>
#include <QWidget>

namespace {

QString normalized(const QString &selector)
{
    // Trims the ends and collapses each run of whitespace to one space, so "\n
    // QPushButton#a:checked " matches "QPushButton#a:checked". A space inside a selector still
    // counts.
    return selector.simplified();
}

// The declarations of the first rule of sheet whose selector list holds selector, or a null
// string.
QString findRule(const QString &sheet, const QString &selector)
{
    const QString wanted = normalized(selector);
    // at is where the next block's selector text begins. Each pass consumes one block and moves at
    // past its closing brace.
    int at = 0;
    while (at < sheet.size()) {
        const int open = sheet.indexOf(QLatin1Char('{'), at);
        if (open < 0)
            break;
        const int close = sheet.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        // The selector list is the text between the previous '}' and this '{'. For example, "A, B
        // {x}" gives "A" and " B", and both are normalized before comparing.
        const QStringList selectors = sheet.mid(at, open - at).split(QLatin1Char(','));
        for (const QString &s : selectors) {
            if (normalized(s) == wanted)
                return sheet.mid(open + 1, close - open - 1).trimmed();
        }
        at = close + 1;
    }
    return QString();
}

} // namespace

QString sheetRule(const QWidget *widget, const QString &selector)
{
    QString own = selector;
    // The bare form: "QPushButton%1:checked" becomes "QPushButton:checked".
    own.replace(QStringLiteral("%1"), QString());
    QString named = selector;
    named.replace(QStringLiteral("%1"), QLatin1Char('#') + widget->objectName());
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString sheet = w->styleSheet();
        if (sheet.isEmpty())
            continue;
        QString found = findRule(sheet, named);
        // The bare selector is tried only in the widget's own sheet. In an ancestor's sheet, only
        // the named form can match.
        if (found.isNull() && w == widget)
            found = findRule(sheet, own);
        // The nearest sheet with a match decides, and the sheets further up are not read.
        if (!found.isNull())
            return found;
    }
    return QString();
}

int widgetsWithOwnSheet(const QWidget *root)
{
    int count = 0;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *w : widgets)
        count += w->window() == root->window() && !w->styleSheet().isEmpty();
    return count;
}
