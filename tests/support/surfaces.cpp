/*
 * Turns a surface name from a test's data row into something on screen. addSurfaceRows writes the
 * "surface" column. showSurface reads a name back and shows a main-stack page, the window's fader
 * strip area or a dialog. showControl then clicks the buttons that reveal an editor and picks the
 * visible widget by name.
 */
#include "surfaces.h"

#include "app/mainwindow.h"
#include "link/qdlgnetcontrol.h"
#include "windowdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>

QStackedWidget *mainStack(MainWindow *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("mainStackedWidget"));
}

QStringList dialogSurfaces()
{
    // These are class names as metaObject()->className() reports them, which windowDialog(window,
    // className) compares against. qDlgNetControl is looked up among the top-level widgets
    // instead.
    return {QStringLiteral("UpdateDialog"),  QStringLiteral("AboutDialog"),
            QStringLiteral("SerialDialog"),  QStringLiteral("SceneDialog"),
            QStringLiteral("CommandDialog"), QStringLiteral("GpioDialog"),
            QStringLiteral("HGroupManager"), QStringLiteral("qDlgNetControl")};
}

void addSurfaceRows(const QStringList &dialogs)
{
    QTest::addColumn<QString>("surface");
    const char *pages[] = {"overview", "input",  "automixer", "feedback suppressor",
                           "echo canceller", "noise suppressor", "ducker", "matrix", "output"};
    // The nine names are only row tags. The data is "page 0" to "page 8", which showSurface parses
    // back into a stack index. For example, row "ducker" carries "page 6".
    for (int i = 0; i < 9; ++i)
        QTest::newRow(pages[i]) << QStringLiteral("page %1").arg(i);
    QTest::newRow("fader strips") << QStringLiteral("faders");
    for (const QString &dialog : dialogs)
        QTest::newRow(qPrintable(dialog)) << dialog;
}

QWidget *showSurface(MainWindow *window, const QString &surface)
{
    if (surface.startsWith(QLatin1String("page "))) {
        // "page 6".mid(5) is "6", so index 6 is made current.
        const int index = surface.mid(5).toInt();
        mainStack(window)->setCurrentIndex(index);
        QWidget *page = mainStack(window)->widget(index);
        // If the page has a submix-1 button, it is clicked into the checked state. Pages without
        // one are returned unchanged.
        if (auto *submix = page->findChild<QAbstractButton *>(QStringLiteral("submix1TBtn")))
            if (!submix->isChecked())
                submix->click();
        return page;
    }
    // findChildren also returns the automixer page's area of that name, which lies inside the
    // stack. The first area outside the stack decides, and its parent is returned.
    if (surface == QLatin1String("faders")) {
        // The window's own fader areas, not the automixer's area of the same name.
        for (QWidget *area : window->findChildren<QWidget *>(QStringLiteral("inputScrollArea")))
            if (!mainStack(window)->isAncestorOf(area))
                return area->parentWidget();
        return nullptr;
    }
    QWidget *dialog = nullptr;
    if (surface == QLatin1String("qDlgNetControl")) {
        // The loop does not stop early, so with several such top-level widgets the last one listed
        // is taken.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<qDlgNetControl *>(top))
                dialog = top;
    } else {
        dialog = windowDialog(window, surface);
        // Reparenting with the dialog's own window flags keeps it a window of its own while
        // placing it over the main window.
        if (dialog && dialog->parentWidget() != window)
            dialog->setParent(window, dialog->windowFlags());
    }
    if (!dialog)
        return nullptr;
    dialog->show();
    dialog->activateWindow();
    // qWaitFor polls for its default timeout. A dialog that never becomes the active window yields
    // null even though it is shown.
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
        return nullptr;
    return dialog;
}

QWidget *showControl(QWidget *root, const QStringList &buttons, const QString &name)
{
    for (const QString &button : buttons) {
        auto *b = root->findChild<QAbstractButton *>(button);
        // A missing button ends the search before any later button is clicked.
        if (!b)
            return nullptr;
        // A button that is already checked is left alone, so a toggle is not turned back off.
        if (!b->isChecked())
            b->click();
    }
    for (QWidget *c : root->findChildren<QWidget *>(name))
        if (c->isVisible())
            return c;
    return nullptr;
}
