/*
 * Moves the process into a fresh temporary folder for the object's lifetime, then back to the
 * saved one.
 */
#include "tempworkdir.h"

#include <QDir>

TempWorkDir::TempWorkDir()
    : m_oldPath(QDir::currentPath())
{
    if (m_dir.isValid())
        QDir::setCurrent(m_dir.path());
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(m_oldPath);
}
