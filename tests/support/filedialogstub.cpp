/*
 * Installs hooks into FileDialogs for the stub's lifetime: each open or save question is appended
 * to m_calls with its caption, directory and filter and answered with the configured name;
 * destruction installs empty hooks.
 */
#include "filedialogstub.h"

#include "app/filedialogs.h"

FileDialogStub::FileDialogStub()
{
    FileDialogs::setOpenFileNameHook(
        [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
            m_calls.append({false, caption, dir, filter});
            return m_openName;
        });
    FileDialogs::setSaveFileNameHook(
        [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
            m_calls.append({true, caption, dir, filter});
            return m_saveName;
        });
}

FileDialogStub::~FileDialogStub()
{
    FileDialogs::setOpenFileNameHook({});
    FileDialogs::setSaveFileNameHook({});
}
