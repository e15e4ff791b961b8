#pragma once

#include <QString>
#include <QTemporaryDir>

// Runs a test inside its own temporary working folder, so that "./default.ini" and
// saved files never touch the developer's tree. Restores the old folder on destruction.
class TempWorkDir
{
public:
    TempWorkDir();
    ~TempWorkDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QString m_oldPath;
};
