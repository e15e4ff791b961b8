/*
 * Checks the main window's Update action. One MainWindow and the UpdateDialog it holds are built
 * once and shared by both tests. The first test calls the action's slot with no unit connected.
 * The second connects a loopback unit through connectIpSlot against a fake update service,
 * triggers the action and closes the modal dialog from a timer. Qt runs the slots in their
 * declared order, and the tests rely on it: the refusal test expects no address yet, and the
 * second test ends with the link dropped again.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "link/updatedialog.h"
#include "support/fakeupdateservice.h"
#include "support/modaldialogcloser.h"
#include "support/tempworkdir.h"
#include "support/windowdialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPushButton>

// The main window's Update action: refused while no unit is connected, otherwise the update
// dialog opens for the connected unit's address.
class TestUpdateMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedWithoutUnit();
    void opensForTheConnectedUnit();

private:
    // Searches the window's child actions by their visible text. It returns null when no action is
    // titled Update, which the first test checks before using the result.
    QAction *updateAction() const
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == QLatin1String("Update"))
                return a;
        return nullptr;
    }

    TempWorkDir *workDir = nullptr;
    MainWindow *window = nullptr;
    UpdateDialog *dialog = nullptr;
};

void TestUpdateMainWindow::initTestCase()
{
    // Requests to loopback must not be routed through any application-wide proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // The work directory outlives the window: it is created first here and deleted last in
    // cleanupTestCase.
    workDir = new TempWorkDir;
    window = new MainWindow;
    // Uses the update dialog that the window already holds, so the tests see the instance that the
    // action opens.
    dialog = windowDialog<UpdateDialog>(window);
    QVERIFY(dialog);
}

void TestUpdateMainWindow::cleanupTestCase()
{
    // Deleted in the reverse order of creation.
    delete window;
    delete workDir;
}

void TestUpdateMainWindow::refusedWithoutUnit()
{
    QVERIFY(updateAction());
    QVERIFY(!updateAction()->isEnabled());
    // While the closer lives it records and dismisses every modal box, so the slot call below
    // returns instead of blocking.
    ModalDialogCloser closer;
    // The slot is invoked by name because the action is disabled, and triggering a disabled
    // QAction does nothing.
    QMetaObject::invokeMethod(window, "updateDialogShowSlot");
    QCOMPARE(closer.count(), 1);
    const ModalDialogCloser::Seen &box = closer.seen().first();
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QCOMPARE(box.windowTitle, QStringLiteral("warning"));
    QCOMPARE(box.texts.value(0), QStringLiteral("The network is not connected"));
    QCOMPARE(box.buttonTexts, QStringList{QStringLiteral("OK")});
    // After a refusal the dialog is neither shown nor given an address.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->getDeviceIp(), QString());
}

void TestUpdateMainWindow::opensForTheConnectedUnit()
{
    FakeUpdateService service;
    QVERIFY(service.listen());
    service.setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"V3"})"));
    // servicePort is static, so it also points the window's existing dialog at the fake.
    UpdateDialog::servicePort = service.port();

    // Reports a successful connection to the loopback unit; after this the action must be enabled.
    window->connectIpSlot(true, QStringLiteral("127.0.0.1"), QStringLiteral("DSP-1"));
    QVERIFY(updateAction()->isEnabled());

    // The dialog runs modally; once its version has come it is closed with CLOSE.
    QString shownVersion;
    QWidget *parentShown = nullptr;
    QWidget *modalShown = nullptr;
    QTimer watch;
    watch.setInterval(10);
    // Polls every 10 ms while trigger() sits in the dialog's modal loop. On each tick it records
    // the parent, the modal widget and the version. It clicks the close button once a version has
    // arrived, or once the query has ended with none.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!dialog->isVisible())
            return;
        parentShown = dialog->parentWidget();
        modalShown = QApplication::activeModalWidget();
        shownVersion = dialog->findChild<QLineEdit *>(QStringLiteral("versionLineEdit"))->text();
        if (!shownVersion.isEmpty() || !dialog->isQueryingVersion())
            dialog->findChild<QPushButton *>(QStringLiteral("canselPushButton"))->click();
    });
    watch.start();
    // Blocks until the timer above closes the dialog.
    updateAction()->trigger();
    watch.stop();

    QCOMPARE(dialog->getDeviceIp(), QStringLiteral("127.0.0.1"));
    // Opened as the window's own modal child.
    QCOMPARE(parentShown, static_cast<QWidget *>(window));
    QCOMPARE(modalShown, static_cast<QWidget *>(dialog));
    QCOMPARE(shownVersion, QStringLiteral("V3"));
    // Opening the dialog made exactly one version query.
    QCOMPARE(service.requestCount("GET"), 1);
    QVERIFY(!dialog->isVisible());

    // The link drops: the dialog forgets the address, so UPDATE would be refused.
    window->connectIpSlot(false, QString(), QString());
    QCOMPARE(dialog->getDeviceIp(), QString());
}

QTEST_MAIN(TestUpdateMainWindow)
#include "tst_update_mainwindow.moc"
