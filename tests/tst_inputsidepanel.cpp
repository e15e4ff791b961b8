#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "graphs/grapharea.h"
#include "support/connectedmainwindow.h"
#include "support/translation.h"
#include "widgets/metergraph.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

// The input page's side panel (its page buttons and channel selector) stands beside the page
// stack, as the output page's does: over every page of the stack it is in reach, and it covers
// no control of any editor. Through the real main window, at its first size and a larger one,
// in both languages; every control of every stack page is scrolled into view and must be what
// the pointer finds at its centre.

namespace {

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QProgressBar *>(w) || qobject_cast<const MeterGraph *>(w)
        || qobject_cast<const GraphArea *>(w);
}

// The visible controls under root.
QList<QWidget *> visibleControls(QWidget *root)
{
    QList<QWidget *> found;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisible() && isControl(w))
            found << w;
    return found;
}

// What the pointer finds at a point of the window. The offscreen platform has one screen of
// 800 x 600, beyond which QApplication::widgetAt sees no window: there the window's own hit
// test stands in, the one widgetAt makes inside the window it finds.
QWidget *widgetAt(QWidget *window, const QPoint &global)
{
    if (QGuiApplication::screenAt(global))
        return QApplication::widgetAt(global);
    QWidget *child = window->childAt(window->mapFromGlobal(global));
    return child ? child : window;
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()),
                                         w->objectName());
}

} // namespace

class TstInputSidePanel : public QObject
{
    Q_OBJECT
private slots:
    void panelCoversNoControl_data();
    void panelCoversNoControl();
    void panelBesideTheStackAtAnyWidth_data();
    void panelBesideTheStackAtAnyWidth();
};

void TstInputSidePanel::panelCoversNoControl_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("1280x750, English") << QSize(1280, 750) << false;
    QTest::newRow("1280x750, Chinese") << QSize(1280, 750) << true;
    QTest::newRow("1600x1000, English") << QSize(1600, 1000) << false;
    QTest::newRow("1600x1000, Chinese") << QSize(1600, 1000) << true;
}

void TstInputSidePanel::panelCoversNoControl()
{
    QFETCH(QSize, size);
    QFETCH(bool, chinese);
    ChineseTranslation translation;
    if (chinese)
        QVERIFY(translation.install());

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->resize(size);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(rig.connect());
    auto *in = w->findChild<Input *>();
    for (QPushButton *b : w->findChildren<QPushButton *>(QStringLiteral("inputBtn")))
        if (!in->isAncestorOf(b))
            b->click();
    auto *area = w->findChild<QScrollArea *>(QStringLiteral("mainScrollArea"));
    auto *stack = in->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *panel = in->findChild<QFrame *>(QStringLiteral("sideFrame"));
    QVERIFY(area->widget()->isAncestorOf(in));

    auto expectUncovered = [&](QWidget *control) {
        area->ensureWidgetVisible(control, 0, 0);
        const QPoint centre = control->mapToGlobal(control->rect().center());
        QWidget *hit = widgetAt(w, centre);
        return hit == control || control->isAncestorOf(hit)
            ? QString()
            : QStringLiteral("%1 under %2").arg(describe(control), describe(hit));
    };

    // Each page button shows one page of the stack; together they show all of them.
    QSet<QWidget *> pagesShown;
    const QList<QPushButton *> pageButtons = panel->findChildren<QPushButton *>();
    QCOMPARE(pageButtons.size(), stack->count());
    for (QPushButton *pageButton : pageButtons) {
        pageButton->click();
        QWidget *page = stack->currentWidget();
        pagesShown << page;
        QVERIFY(panel->isVisible());
        const QList<QWidget *> controls = visibleControls(page);
        QVERIFY(controls.size() > 5);
        QStringList covered;
        for (QWidget *control : controls + visibleControls(panel)) {
            const QString problem = expectUncovered(control);
            if (!problem.isEmpty())
                covered << problem;
        }
        QVERIFY2(covered.isEmpty(), qPrintable(pageButton->objectName() + ": "
                                               + covered.join(QStringLiteral("; "))));
    }
    QCOMPARE(pagesShown.size(), stack->count());
    QCOMPARE(rig.drainLink(), QByteArray());
}

// Narrower or wider, the panel keeps its width beside the stack and never overlaps it.
void TstInputSidePanel::panelBesideTheStackAtAnyWidth_data()
{
    QTest::addColumn<int>("width");
    for (int width : {700, 1024, 1280, 1600, 1920})
        QTest::newRow(qPrintable(QString::number(width))) << width;
}

void TstInputSidePanel::panelBesideTheStackAtAnyWidth()
{
    QFETCH(int, width);
    Input page;
    page.resize(width, 480);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *panel = page.findChild<QFrame *>(QStringLiteral("sideFrame"));
    QCOMPARE(panel->parentWidget(), &page);
    QCOMPARE(panel->width(), 122);
    QVERIFY(!stack->geometry().intersects(panel->geometry()));
    QCOMPARE(panel->geometry().left(), stack->geometry().right() + 1);
    QCOMPARE(panel->geometry().right(), width - 6);
}

QTEST_MAIN(TstInputSidePanel)
#include "tst_inputsidepanel.moc"
