#pragma once

#include "app/mainwindow.h"

#include <QDialog>
#include <QString>

// The main window's dialog of class T, whether it has been opened (and so become a child of
// the window) or not. The group manager, made when first needed, is made now if not yet.
template <class T>
T *windowDialog(MainWindow *window)
{
    window->groupManagerDialog();
    for (QDialog *dialog : window->dialogs())
        if (auto *found = qobject_cast<T *>(dialog))
            return found;
    return nullptr;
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
