#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The look goes in before any widget exists: an application sheet installed later makes
    // Qt restyle every widget already built.
    installApplicationFont();
    installApplicationStyleSheet();
    int result;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    } // the window goes before the application object
    return result;
}
