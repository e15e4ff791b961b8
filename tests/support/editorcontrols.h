#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// A control of an editor's form by object name. Only the editor's own window counts: a page
// holds several editors whose controls share names, and a message box the editor owns is a
// child of it with controls of its own.
template <class T>
T *controlIn(const QWidget *editor, const QString &name)
{
    for (T *w : editor->findChildren<T *>(name))
        if (w->window() == editor->window())
            return w;
    return nullptr;
}

// The same for a control the test cannot go on without: a missing one stops the run with
// its name rather than a crash further on.
template <class T>
T *requireControl(const QWidget *editor, const QString &name)
{
    if (T *w = controlIn<T>(editor, name))
        return w;
    qFatal("no child %s", qPrintable(name));
    return nullptr;
}
