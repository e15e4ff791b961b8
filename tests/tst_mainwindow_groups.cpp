/*
 * Drives the real main window's group dialog against a fake unit over a loopback link.
 * initTestCase builds the window, sends the network dialog's device search only to a local
 * responder, points the control port at the fake unit, and connects by double-clicking the one
 * device found. All tests share that one live link. Each test clears what the unit received, acts
 * through the dialog, the unit or the Save and Open actions, and compares the HGroup lines that
 * reached the unit, in order. The tests build on each other: the file test expects the groups that
 * the earlier edits and replies left behind.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "groups/hgroupmanager.h"
#include "link/qdlgnetcontrol.h"
#include "support/fakesearchresponder.h"
#include "support/fakeunit.h"
#include "support/filedialogstub.h"
#include "support/tempworkdir.h"
#include "support/windowdialog.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QToolButton>
#include <memory>

// The groups dialog in the real main window, connected to the fake unit: the operator's edits
// on the wire, the unit's replies, and the groups in the configuration file.
class TstMainWindowGroups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void editsFromTheToolsMenuReachTheUnit();
    void repliesRefreshTheDialogAndSendNothing();
    void configurationFileSendsEveryGroupRead();

private:
    TempWorkDir *workDir = nullptr;
    std::unique_ptr<FakeSearchResponder> responder;
    std::unique_ptr<LoopbackSearchRoutes> routes;
    std::unique_ptr<FakeUnit> unit;
    // qDlgNetControl::controlPort is static and so shared process-wide; its old value is kept here
    // so cleanupTestCase can put it back.
    unsigned short oldPort = 0;
    MainWindow *w = nullptr;

    HGroupManager *dialog() const { return windowDialog<HGroupManager>(w); }
    // Matches the action's text exactly and returns the first match, or null when no action has
    // that text.
    QAction *action(const char *text) const
    {
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == QLatin1String(text))
                return a;
        return nullptr;
    }
    // Looks the widget up by object name inside the group dialog; null if the dialog has no such
    // child.
    template <typename T> T *child(const char *name) const
    {
        return dialog()->findChild<T *>(QLatin1String(name));
    }
    // The HGroup commands the unit has received since the last clearReceived().
    QStringList groupCommands() const
    {
        QStringList out;
        const QString all = QString::fromUtf8(unit->received());
        // Each match runs from "<HGroup " through its newline, so commands that arrived back to
        // back come out one per entry and any other traffic is skipped.
        QRegularExpression re("<HGroup [^\n]*\n");
        for (auto it = re.globalMatch(all); it.hasNext();)
            out << it.next().captured(0);
        return out;
    }
};

void TstMainWindowGroups::initTestCase()
{
    installApplicationFont();
    workDir = new TempWorkDir;
    responder.reset(new FakeSearchResponder);
    // Port 0 lets the system pick a free port, which responder->port() then reports.
    QVERIFY(responder->listen(QHostAddress::LocalHost, 0));
    const quint16 answerPort = FakeSearchResponder::freeUdpPort();
    routes.reset(new LoopbackSearchRoutes({LoopbackSearchRoutes::loopback()}, responder->port(),
                                          answerPort));
    w = new MainWindow;

    unit.reset(new FakeUnit);
    QVERIFY(unit->listen());
    oldPort = qDlgNetControl::controlPort;
    qDlgNetControl::controlPort = unit->port();
    responder->setAnswers({FakeSearchResponder::hdev("127.0.0.1", QString())});
    // The network dialog is a window of its own.
    qDlgNetControl *net = nullptr;
    // The network dialog is looked for among the top-level windows, not among the main window's
    // children; if there are several, the last one found is used.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<qDlgNetControl *>(top))
            net = found;
    QVERIFY(net);
    net->startDeviceSearch();
    QTRY_COMPARE(net->devices().size(), 1);
    net->on_tableWidget_cellDoubleClicked(0, 0);
    QVERIFY(unit->waitForConnection());
    // Waiting until the action is enabled lets every test trigger it straight away.
    QTRY_VERIFY(action("Group Management")->isEnabled());
    // Each restoreOverrideCursor pops one cursor off the stack, so the loop runs until none is
    // left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TstMainWindowGroups::cleanupTestCase()
{
    delete w;
    unit.reset();
    // Restored before the search objects go, so nothing later in the process uses the fake unit's
    // port.
    qDlgNetControl::controlPort = oldPort;
    routes.reset();
    responder.reset();
    delete workDir;
}

void TstMainWindowGroups::editsFromTheToolsMenuReachTheUnit()
{
    // Cleared so that groupCommands sees only this test's traffic.
    unit->clearReceived();
    bool ran = false;
    // trigger() below runs the dialog's modal loop and does not return until the dialog closes, so
    // the clicks are queued first; a zero timer fires once that loop is running.
    QTimer::singleShot(0, this, [&] {
        // A failed check returns early: the modal loop still ends.
        auto closeAnyway = qScopeGuard([this] { dialog()->reject(); });
        QTRY_VERIFY(dialog()->isVisible());
        // Channel 3 goes out as In no 2, and group A as group no 0.
        QTest::mouseClick(child<QToolButton>("chan3GroupATBtn"), Qt::LeftButton);
        QVERIFY(unit->waitForReceived("<HGroup no=\"0\" mu=\"0\" lvl=\"0\"><In no=\"2\"></In>"
                                      "</HGroup>\n"));
        // Moving channel 3 to group B sends two commands: group 0 emptied, then group 1 holding In
        // 2.
        QTest::mouseClick(child<QToolButton>("chan3GroupBTBtn"), Qt::LeftButton);
        // Muting group B resends group 1 with mu 1 and its member kept.
        QTest::mouseClick(child<QPushButton>("muteINBBtn"), Qt::LeftButton);
        // Channel 116 is In 115 and group D is group no 103, as the final list shows.
        QTest::mouseClick(child<QToolButton>("chan116GroupDTBtn"), Qt::LeftButton);
        QVERIFY(unit->waitForReceived("<In no=\"115\">"));
        QTest::mouseClick(child<QPushButton>("closePushButton"), Qt::LeftButton);
        ran = true;
    });
    // Runs the dialog's modal loop until the close button ends it.
    action("Group Management")->trigger();
    // ran is set only when the lambda gets to its end; a failed check inside it returns early and
    // leaves ran false.
    QVERIFY(ran);
    QVERIFY(!dialog()->isVisible());
    // Four clicks give five lines, because the move from A to B sends both groups.
    QCOMPARE(groupCommands(),
             QStringList({"<HGroup no=\"0\" mu=\"0\" lvl=\"0\"><In no=\"2\"></In></HGroup>\n",
                          "<HGroup no=\"0\" mu=\"0\" lvl=\"0\"></HGroup>\n",
                          "<HGroup no=\"1\" mu=\"0\" lvl=\"0\"><In no=\"2\"></In></HGroup>\n",
                          "<HGroup no=\"1\" mu=\"1\" lvl=\"0\"><In no=\"2\"></In></HGroup>\n",
                          "<HGroup no=\"103\" mu=\"0\" lvl=\"0\"><In no=\"115\"></In></HGroup>\n"}));
}

void TstMainWindowGroups::repliesRefreshTheDialogAndSendNothing()
{
    unit->clearReceived();
    // The reply puts group 102 at -20, muted, with In 104 and In 106, so the dialog should show
    // channels 105 and 107 in group C.
    QVERIFY(unit->send("<HGroup no=\"102\" mu=\"1\" lvl=\"-20\"><In no=\"104\"></In>"
                       "<In no=\"106\"></In></HGroup>"));
    QTRY_COMPARE(child<QDoubleSpinBox>("OUTCDoubleSpinBox")->value(), -20.0);
    QVERIFY(child<QPushButton>("muteOUTCBtn")->isChecked());
    QVERIFY(child<QToolButton>("chan105GroupCTBtn")->isChecked());
    QVERIFY(child<QToolButton>("chan107GroupCTBtn")->isChecked());
    // An unknown group is ignored.
    QVERIFY(unit->send("<HGroup no=\"104\" mu=\"1\" lvl=\"-30\"></HGroup>"));

    // The next thing on the wire is the operator's next edit: the replies sent nothing.
    QTimer::singleShot(0, this, [&] {
        auto closeAnyway = qScopeGuard([this] { dialog()->reject(); });
        // Unmuting resends group 102 with the level and members taken from the reply; it is the
        // only line received, so neither reply sent anything.
        QTest::mouseClick(child<QPushButton>("muteOUTCBtn"), Qt::LeftButton);
        QVERIFY(unit->waitForReceived("<HGroup"));
        QTest::mouseClick(child<QPushButton>("closePushButton"), Qt::LeftButton);
    });
    action("Group Management")->trigger();
    QCOMPARE(groupCommands(),
             QStringList({"<HGroup no=\"102\" mu=\"0\" lvl=\"-20\"><In no=\"104\"></In>"
                          "<In no=\"106\"></In></HGroup>\n"}));
}

void TstMainWindowGroups::configurationFileSendsEveryGroupRead()
{
    FileDialogStub dialogs;
    const QString path = workDir->filePath("groups.xml");
    // The stub hands this name to the Save action in place of the operator's choice.
    dialogs.setSaveFileName(path);
    action("Save")->trigger();
    QVERIFY(QFile::exists(path));

    // Change the groups after saving; opening the file puts the saved state back.
    QVERIFY(unit->send("<HGroup no=\"0\" mu=\"1\" lvl=\"-50\"></HGroup>"));
    // Waits until the dialog's model holds the unit's mute for group 0, so the Open below has
    // something to undo.
    QTRY_VERIFY(dialog()->group(0)->mute);

    unit->clearReceived();
    dialogs.setOpenFileName(path);
    // Open sends every group read from the file, 0 to 3 and then 100 to 103; group 1's mute, group
    // 102's -20 and group 103's member all come from the earlier tests.
    action("Open")->trigger();
    const QStringList expected = {
        "<HGroup no=\"0\" mu=\"0\" lvl=\"0\"></HGroup>\n",
        "<HGroup no=\"1\" mu=\"1\" lvl=\"0\"><In no=\"2\"></In></HGroup>\n",
        "<HGroup no=\"2\" mu=\"0\" lvl=\"0\"></HGroup>\n",
        "<HGroup no=\"3\" mu=\"0\" lvl=\"0\"></HGroup>\n",
        "<HGroup no=\"100\" mu=\"0\" lvl=\"0\"></HGroup>\n",
        "<HGroup no=\"101\" mu=\"0\" lvl=\"0\"></HGroup>\n",
        "<HGroup no=\"102\" mu=\"0\" lvl=\"-20\"><In no=\"104\"></In><In no=\"106\"></In>"
        "</HGroup>\n",
        "<HGroup no=\"103\" mu=\"0\" lvl=\"0\"><In no=\"115\"></In></HGroup>\n"};
    // Waiting for the last line is enough, because the lines are sent in file order.
    QVERIFY(unit->waitForReceived(expected.last().toUtf8()));
    QCOMPARE(groupCommands(), expected);
    // Group 0 is unmuted again, in the model and on muteINABtn, because the saved file had mu 0.
    QVERIFY(!dialog()->group(0)->mute);
    QVERIFY(!child<QPushButton>("muteINABtn")->isChecked());
}

QTEST_MAIN(TstMainWindowGroups)
#include "tst_mainwindow_groups.moc"
