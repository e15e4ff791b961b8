#pragma once

#include <QList>
#include <functional>

class MainWindow;
class QWidget;

// Every window the main window has made: itself (with its pages), its dialogs (the group
// manager made now if not yet), and the dialogs and editors made without a parent. Popups
// (menus, combo box lists) are left out.
QList<QWidget *> programWindows(MainWindow *window);

// Shows them all as the operator finds them: each of the window's dialogs its child, as
// opening it makes it.
void showProgramWindows(MainWindow *window);

// Calls visit once for every widget of a shown window as it is shown: each page of every
// stacked widget is made current in turn (and laid out, as showing it does), then the stack
// returns to the page it showed. Widgets hidden on every page are not visited.
void forEachShownWidget(QWidget *window, const std::function<void(QWidget *)> &visit);
// The same for every window of programWindows().
void forEachShownWidget(MainWindow *window, const std::function<void(QWidget *)> &visit);
