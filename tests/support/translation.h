#pragma once

#include <QTranslator>

// The program's Chinese translation, installed for a test. Once install() or remove() returns,
// every widget has had its language change delivered. Destroying it removes the translation.
class ChineseTranslation
{
public:
    ChineseTranslation() = default;
    ~ChineseTranslation();
    ChineseTranslation(const ChineseTranslation &) = delete;
    ChineseTranslation &operator=(const ChineseTranslation &) = delete;

    // False when the translation cannot be loaded or installed.
    bool install();
    // Back to the English texts; false when it was not installed.
    bool remove();

private:
    QTranslator m_translator;
    bool m_installed = false;
};
