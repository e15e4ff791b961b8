#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program asks for file names only through these two functions. By default they run
// QFileDialog's static dialogs; tests install a hook that answers instead, so no file dialog
// ever has to be driven through the window system.
namespace FileDialogs {

using Hook = std::function<QString(QWidget *parent, const QString &caption,
                                   const QString &dir, const QString &filter)>;

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);

// An empty hook restores the real dialog.
void setOpenFileNameHook(Hook hook);
void setSaveFileNameHook(Hook hook);

} // namespace FileDialogs
