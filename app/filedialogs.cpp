/*
 * Routes every file-name question through a replaceable hook and falls back to QFileDialog's
 * static dialogs when no hook is set. Each hook is a function-local static, so it exists from
 * first use, and setting an empty hook switches back to the real dialog.
 */
#include "app/filedialogs.h"

#include <QFileDialog>

namespace FileDialogs {
namespace {
Hook &openHook()
{
    static Hook hook;
    return hook;
}
Hook &saveHook()
{
    static Hook hook;
    return hook;
}
} // namespace

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (openHook())
        return openHook()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (saveHook())
        return saveHook()(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

void setOpenFileNameHook(Hook hook)
{
    openHook() = std::move(hook);
}

void setSaveFileNameHook(Hook hook)
{
    saveHook() = std::move(hook);
}

} // namespace FileDialogs
