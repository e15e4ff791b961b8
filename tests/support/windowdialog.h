#pragma once

#include "app/mainwindow.h"

#include <QDialog>

// The main window's dialog of class T, whether it has been opened (and so become a child of
// the window) or not.
template <class T>
T *windowDialog(const MainWindow *window)
{
    for (QDialog *dialog : window->dialogs())
        if (auto *found = qobject_cast<T *>(dialog))
            return found;
    return nullptr;
}
