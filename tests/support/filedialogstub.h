#pragma once

#include <QList>
#include <QString>

// Answers the program's file dialogs while it lives (see app/filedialogs.h) and records every
// question. A null answer stands for a cancelled dialog. Restores the real dialogs when
// destroyed.
class FileDialogStub
{
public:
    struct Call
    {
        bool save = false;
        QString caption;
        QString dir;
        QString filter;
    };

    FileDialogStub();
    ~FileDialogStub();
    FileDialogStub(const FileDialogStub &) = delete;
    FileDialogStub &operator=(const FileDialogStub &) = delete;

    void setOpenFileName(const QString &name) { m_openName = name; }
    void setSaveFileName(const QString &name) { m_saveName = name; }
    const QList<Call> &calls() const { return m_calls; }

private:
    QString m_openName;
    QString m_saveName;
    QList<Call> m_calls;
};
