#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/programwindows.h"
#include "support/tempworkdir.h"
#include "support/translation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QSignalBlocker>
#include <QtMath>

// Every drop-down list of every page and dialog is readable: its text stands out from its
// background, as drawn, by a contrast ratio of at least 4.5, for plain, selected and hovered
// items, in English and in Chinese.
class TstComboLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsAreReadable_data();
    void listsAreReadable();
};

namespace {

double luminance(const QColor &c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
           + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

struct ItemLook
{
    QColor background;
    QColor text;
};

// The item's colours as drawn: its background is the colour most of its pixels have, its
// text the pixel that differs from that the most.
ItemLook readItem(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    ItemLook look{QColor(background), QColor(background)};
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = contrast(QColor(it.key()), look.background);
        if (c > best) {
            best = c;
            look.text = QColor(it.key());
        }
    }
    return look;
}

QString describe(const QComboBox *combo, const QString &state, const ItemLook &look)
{
    return QStringLiteral("%1 of %2, %3 item: text %4 on %5, contrast %6")
        .arg(combo->objectName(), combo->window()->objectName(), state, look.text.name(),
             look.background.name())
        .arg(contrast(look.text, look.background), 0, 'f', 2);
}

// Opens the combo box's list as the operator would and reads its first two items: the first
// picked, the second plain, then the pointer over the second. The faults found, if any.
QStringList unreadableItems(QComboBox *combo)
{
    // Two items with text to read; a list with fewer is filled for the look only. A list
    // disabled for now is read as the operator sees it once enabled.
    int added = 0;
    const bool enabled = combo->isEnabled();
    {
        const QSignalBlocker quiet(combo);
        combo->setEnabled(true);
        while (combo->count() < 2 || combo->itemText(0).isEmpty()
               || combo->itemText(1).isEmpty())
            combo->insertItem(0, QStringLiteral("Wg%1").arg(++added));
    }
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const QModelIndex first = view->model()->index(0, combo->modelColumn());
    const QModelIndex second = view->model()->index(1, combo->modelColumn());
    view->scrollTo(first);
    view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();

    QStringList faults;
    if (!view->isVisible())
        faults << combo->objectName() + QStringLiteral(": its list does not open");
    auto check = [&](const QModelIndex &index, const QString &state) {
        const QImage drawn = view->viewport()->grab().toImage();
        const QRect rect = view->visualRect(index).intersected(drawn.rect());
        const ItemLook look = readItem(drawn, rect);
        if (rect.isEmpty() || contrast(look.text, look.background) < 4.5)
            faults << describe(combo, state, look);
    };
    check(first, QStringLiteral("picked"));
    check(second, QStringLiteral("plain"));
    // The pointer over an item picks it out as the operator moves along the list.
    QMouseEvent move(QEvent::MouseMove, view->visualRect(second).center(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QCoreApplication::processEvents();
    if (view->currentIndex() != second)
        faults << combo->objectName() + QStringLiteral(": the pointer picks no item");
    check(second, QStringLiteral("hovered"));
    check(first, QStringLiteral("plain"));

    combo->hidePopup();
    const QSignalBlocker quiet(combo);
    while (added-- > 0)
        combo->removeItem(0);
    combo->setEnabled(enabled);
    return faults;
}

} // namespace

void TstComboLists::initTestCase()
{
    installApplicationFont();
    installApplicationStyleSheet();
}

void TstComboLists::listsAreReadable_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TstComboLists::listsAreReadable()
{
    QFETCH(bool, chinese);
    TempWorkDir workDir;
    ChineseTranslation translation;
    if (chinese)
        QVERIFY(translation.install());
    MainWindow window;
    showProgramWindows(&window);

    int checked = 0;
    QStringList faults;
    forEachShownWidget(&window, [&](QWidget *shown) {
        if (auto *combo = qobject_cast<QComboBox *>(shown)) {
            faults << unreadableItems(combo);
            ++checked;
        }
    });
    for (const QString &f : faults)
        qWarning("%s", qPrintable(f));
    QVERIFY2(faults.isEmpty(), "unreadable lists, listed above");
    // Every page's and dialog's lists (42 when written): the GPIO, command, serial and
    // network dialogs', the equaliser and filter editors' and the channel selectors.
    QVERIFY2(checked >= 40, qPrintable(QString::number(checked)));
}

QTEST_MAIN(TstComboLists)
#include "tst_combolists.moc"
