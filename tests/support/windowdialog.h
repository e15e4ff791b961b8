#pragma once

#include "app/mainwindow.h"

#include <QDialog>
#include <QString>
#include <QTest>

// The main window's dialog of class T among those made so far, whether it has been opened
// (and so become a child of the window) or not; null while it is not made.
template <class T>
T *madeDialog(MainWindow *window)
{
    for (QDialog *dialog : window->dialogs())
        if (auto *found = qobject_cast<T *>(dialog))
            return found;
    return nullptr;
}

// The same, the group manager, made when first needed, made now if not yet.
template <class T>
T *windowDialog(MainWindow *window)
{
    window->groupManagerDialog();
    return madeDialog<T>(window);
}

// The same, by class name.
inline QDialog *windowDialog(MainWindow *window, const QString &className)
{
    window->groupManagerDialog();
    for (QDialog *dialog : window->dialogs())
        if (QLatin1String(dialog->metaObject()->className()) == className)
            return dialog;
    return nullptr;
}

// One row per dialog the window opens from its menu: "open", the window's slot its action
// runs, and "dialog", the dialog's class.
inline void addMenuDialogRows()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("about") << "aboutSlot" << "AboutDialog";
    QTest::newRow("serial") << "serialSlot" << "SerialDialog";
    QTest::newRow("scene") << "sceneSlot" << "SceneDialog";
    QTest::newRow("command") << "cmdSlot" << "CommandDialog";
    QTest::newRow("GPIO") << "gpioSlot" << "GpioDialog";
    QTest::newRow("groups") << "groupSlot" << "HGroupManager";
}
