#include <QtTest>

#include "app/mainwindow.h"
#include "link/updatedialog.h"
#include "support/modaldialogcloser.h"
#include "support/tempworkdir.h"

#include <QMessageBox>

// The main window's Update action while no unit is connected.
class TestUpdateMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void refusedWithoutUnit();
};

void TestUpdateMainWindow::refusedWithoutUnit()
{
    TempWorkDir workDir;
    MainWindow window;
    auto *dialog = window.findChild<UpdateDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), &window);

    ModalDialogCloser closer;
    QMetaObject::invokeMethod(&window, "updateDialogShowSlot");
    QCOMPARE(closer.count(), 1);
    const ModalDialogCloser::Seen &box = closer.seen().first();
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QCOMPARE(box.windowTitle, QStringLiteral("warning"));
    QCOMPARE(box.texts.value(0), QStringLiteral("The network is not connected"));
    QCOMPARE(box.buttonTexts, QStringList{QStringLiteral("OK")});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->getDeviceIp(), QString());
}

QTEST_MAIN(TestUpdateMainWindow)
#include "tst_update_mainwindow.moc"
