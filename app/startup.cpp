#include "app/startup.h"

#include <QApplication>
#include <QFont>

void installApplicationFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    QApplication::setFont(font);
}

void installApplicationStyleSheet()
{
    qApp->setStyleSheet(QStringLiteral(
        "QMessageBox QPushButton{color: #ededed; font-size: 16px; min-height: 28px; "
        "min-width: 80px; border-image: url(:/images/update/button_hl.png);}"
        "QMessageBox QPushButton:pressed {border-image: url(:/images/update/button.png);}"));
}
