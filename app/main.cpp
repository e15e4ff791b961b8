#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installApplicationFont();
    int result;
    {
        MainWindow window;
        window.show();
        installApplicationStyleSheet();
        result = app.exec();
    } // the window goes before the application object
    return result;
}
