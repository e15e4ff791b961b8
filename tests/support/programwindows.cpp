/*
 * Collects the program's windows starting from the main window, shows them, and walks every widget
 * each one shows. visitShown paints a root once and visits its visible widgets of the same window.
 * It then switches each stacked widget to its hidden pages in turn to visit those too, and
 * restores the page it found. A shared seen set keeps any widget from being visited twice.
 */
#include "programwindows.h"

#include "app/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QSet>
#include <QStackedWidget>
#include <QWidget>

QList<QWidget *> programWindows(MainWindow *window)
{
    // Called before topLevelWidgets() is read, so a window it creates is in the list.
    window->groupManagerDialog();
    QList<QWidget *> windows{window};
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Popups and tooltips are skipped; hidden top-level widgets are kept.
        if (w == window || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        windows << w;
    }
    return windows;
}

void showProgramWindows(MainWindow *window)
{
    const QList<QWidget *> windows = programWindows(window);
    const QList<QDialog *> dialogs = window->dialogs();
    for (QWidget *w : windows) {
        // The main window's own dialogs are reparented to it, keeping their window flags, before
        // being shown.
        if (auto *d = qobject_cast<QDialog *>(w); d && dialogs.contains(d))
            d->setParent(window, d->windowFlags());
        w->show();
    }
    QCoreApplication::processEvents();
}

namespace {

void visitShown(QWidget *root, const std::function<void(QWidget *)> &visit,
                QSet<QWidget *> &seen)
{
    // Painted once, as showing it does: hidden widgets are styled at their first paint, and
    // a value box lays out its field once styled.
    QCoreApplication::processEvents();
    root->grab();
    QCoreApplication::processEvents();
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    // The window's own widgets: a dialog is a child of the main window, not part of it.
    QWidget *window = root->window();
    for (QWidget *w : all)
        if (w->isVisible() && w->window() == window && !seen.contains(w)) {
            seen.insert(w);
            visit(w);
        }
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        if (!stack->isVisible() || stack->window() != window)
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown)
                continue;
            // Example: a stack showing page 1 of 3 visits pages 0 and 2, then shows page 1 again.
            stack->setCurrentIndex(i);
            visitShown(stack->widget(i), visit, seen);
        }
        stack->setCurrentIndex(shown);
    }
}

} // namespace

void forEachShownWidget(QWidget *window, const std::function<void(QWidget *)> &visit)
{
    QSet<QWidget *> seen;
    visitShown(window, visit, seen);
    QCoreApplication::processEvents();
}

void forEachShownWidget(MainWindow *window, const std::function<void(QWidget *)> &visit)
{
    // Each window is walked on its own, and the window check keeps its dialogs out of the main
    // window's walk.
    for (QWidget *top : programWindows(window))
        forEachShownWidget(top, visit);
}
