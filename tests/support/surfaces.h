#pragma once

#include <QString>
#include <QStringList>

class MainWindow;
class QStackedWidget;
class QWidget;

// The places of the console an operator works in, named as the tests' tables name them:
// "page N" (page N of the main stack; the matrix with submix 1 picked, so that its level
// column shows), "faders" (the window's own fader strips), or a dialog's class name.

QStackedWidget *mainStack(MainWindow *window);

// The dialogs the window opens, by class name.
QStringList dialogSurfaces();
// A data column "surface" with one row for every page of the main stack, one for the fader
// strips and one for each of the dialogs named.
void addSurfaceRows(const QStringList &dialogs = dialogSurfaces());

// Shows the surface as the operator finds it and returns its root; a dialog is placed over
// the window as opening it does, but not modal, and is active on return. Null when the
// surface is not found or a dialog does not become active.
QWidget *showSurface(MainWindow *window, const QString &surface);

// The first visible widget of that object name on a shown surface, once the buttons that
// show its editor are pressed (each clicked unless already checked).
QWidget *showControl(QWidget *surface, const QStringList &buttons, const QString &name);
