#include "app/startup.h"

#include "app/mainwindow.h"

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
        "QMessageBox QPushButton:pressed {border-image: url(:/images/update/button.png);}"
        // Every drop-down list in the pages' colours. A list takes its text colour from its
        // combo box, whose sheets make it light, so its background is set dark here too; a
        // list drawn as a menu takes its picked item's text from the "::item" rule.
        "QComboBox QAbstractItemView{color: #ededed; background-color: #2a2a2a; "
        "selection-color: #000000; selection-background-color: #e47f10;}"
        "QComboBox::item:selected{color: #000000;}"
        // Qt's file dialog keeps its own light look.
        "QFileDialog QComboBox QAbstractItemView{color: palette(text); "
        "background-color: palette(base); selection-color: palette(highlighted-text); "
        "selection-background-color: palette(highlight);}"
        "QFileDialog QComboBox::item:selected{color: palette(highlighted-text);}"));
}

int runProgram(int argc, char **argv, const StartHooks &hooks)
{
    QApplication app(argc, argv);
    if (hooks.onApplication)
        hooks.onApplication(app);
    // The look goes in before any widget exists: an application sheet installed later makes
    // Qt restyle every widget already built.
    installApplicationFont();
    installApplicationStyleSheet();
    int result;
    {
        MainWindow window;
        if (hooks.onWindow)
            hooks.onWindow(window);
        window.show();
        result = app.exec();
    } // the window goes before the application object
    return result;
}
