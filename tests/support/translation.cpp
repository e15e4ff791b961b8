/*
 * Installs and removes one translator on the application. m_installed ensures that remove() and
 * the destructor only undo an install that succeeded.
 */
#include "translation.h"

#include <QCoreApplication>

ChineseTranslation::~ChineseTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

bool ChineseTranslation::install()
{
    // If either the load or the install fails, m_installed stays false, so nothing is removed
    // later.
    if (!m_translator.load(QStringLiteral(":/language/Chinses.qm"))
        || !QCoreApplication::installTranslator(&m_translator))
        return false;
    m_installed = true;
    QCoreApplication::sendPostedEvents(); // the language change is posted
    return true;
}

bool ChineseTranslation::remove()
{
    if (!m_installed || !QCoreApplication::removeTranslator(&m_translator))
        return false;
    m_installed = false;
    // Flushing again delivers the change back to English before returning.
    QCoreApplication::sendPostedEvents();
    return true;
}
