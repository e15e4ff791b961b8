/*
 * Drives one shared MainWindow, built in initTestCase after a fake search responder and loopback
 * routes exist, by reading its public actions, lamps and line edit and by calling its slots
 * directly. connectIpSlot stands in for the network dialog's reports, gpioStatusChangeSlot for
 * lamp reports and setMuteActionSlot for the unit's mute report. Because the window lives across
 * all tests, each test that connects ends disconnected, and later tests rely on that. The last
 * test instead runs a real search and connection against FakeUnit, pointing the dialog's static
 * control port at it and restoring the port afterwards.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "forms/mainwindowform.h"
#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "link/updatedialog.h"
#include "support/fakesearchresponder.h"
#include "support/fakeunit.h"
#include "support/tempworkdir.h"
#include "widgets/cpuinfowidget.h"
#include "widgets/cpuload.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <memory>

// The main window's actions, menus and toolbar, its connection display, the system mute and
// the GPIO lamps.
class TstMainWindowActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void startState();
    void menusAndEntries();
    void toolBarItems();
    void connectionDisplay_data();
    void connectionDisplay();
    void disconnectionClearsEverything();
    void connectForgetsThePreviousUnitsLoad();
    void gpioLamps_data();
    void gpioLamps();
    void gpioLampsIgnoredWhileNotConnected();
    void muteReportSetsTheActionOnly();
    void muteClicksAskTheOutputPage();
    void againstTheFakeUnit();

private:
    // Owned here; created before the window and deleted last in cleanupTestCase.
    TempWorkDir *workDir = nullptr;
    // Answers the device search; its port is handed to the routes, which also carry the port
    // answers come back on.
    std::unique_ptr<FakeSearchResponder> responder;
    std::unique_ptr<LoopbackSearchRoutes> routes;
    // One window for the whole run, so state left by one test is seen by the next; the order of
    // the slots above matters.
    MainWindow *w = nullptr;

    // The five actions expected to be enabled only while a unit is connected; commandAction is
    // left out because it stays enabled in both states.
    QList<QAction *> unitActions() const
    {
        return {w->updateAction, w->serialAction, w->sceneAction, w->gpioAction,
                w->groupAction};
    }
    // Builds the exact style string the window sets on a lamp, e.g. "Grey.png" gives
    // "border-image: url(:/images/gpio/Grey.png);", so lamps are compared as plain strings.
    static QString lampStyle(const QString &image)
    {
        return QStringLiteral("border-image: url(:/images/gpio/%1);").arg(image);
    }
    // Renders at the toolbar's 22 x 24 icon size so an action's icon can be compared pixel by
    // pixel with fileImage of a resource path; two QIcon objects cannot be compared for which
    // image they hold.
    static QImage iconImage(const QIcon &icon) { return icon.pixmap(22, 24).toImage(); }
    static QImage fileImage(const QString &path)
    {
        return QIcon(path).pixmap(22, 24).toImage();
    }
};

void TstMainWindowActions::initTestCase()
{
    installApplicationFont();
    workDir = new TempWorkDir;
    // The network dialog binds its answer port when it is built: routes first.
    responder.reset(new FakeSearchResponder);
    // Port 0 lets the system pick a free TCP port, read back through responder->port().
    QVERIFY(responder->listen(QHostAddress::LocalHost, 0));
    const quint16 answerPort = FakeSearchResponder::freeUdpPort();
    routes.reset(new LoopbackSearchRoutes({LoopbackSearchRoutes::loopback()}, responder->port(),
                                          answerPort));
    // Built only after the routes exist, so the network dialog inside it binds against them.
    w = new MainWindow;
}

// Teardown runs in reverse: the window goes before the routes and responder it was built against.
void TstMainWindowActions::cleanupTestCase()
{
    delete w;
    routes.reset();
    responder.reset();
    delete workDir;
}

// Checks the window as built, before any connection report.
void TstMainWindowActions::startState()
{
    for (QAction *a : unitActions())
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QAction *a : {w->openAction, w->saveAction, w->commandAction, w->networkAction,
                       w->muteAction, w->aboutAction, w->englishAction, w->chineseAction})
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    // Mute starts checkable and checked, showing mute.png.
    QVERIFY(w->muteAction->isCheckable());
    QVERIFY(w->muteAction->isChecked());
    QCOMPARE(iconImage(w->muteAction->icon()), fileImage(":/images/mute.png"));
    QCOMPARE(iconImage(w->networkAction->icon()), fileImage(":/images/lan.png"));
    QCOMPARE(iconImage(w->openAction->icon()), fileImage(":/images/open.png"));
    QCOMPARE(iconImage(w->saveAction->icon()), fileImage(":/images/save.png"));
    QCOMPARE(w->openAction->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(w->saveAction->shortcut(), QKeySequence(QKeySequence::Save));
    QVERIFY(w->deviceIp.isEmpty());
    QVERIFY(w->ipLineEdit->text().isEmpty());
    QCOMPARE(w->gpioLampMap.keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    for (QLabel *lamp : w->gpioLampMap)
        QCOMPARE(lamp->styleSheet(), lampStyle("Grey.png"));
    QVERIFY(w->cpuInfoWidget);
    // label_2 is the CPU widget's percentage text.
    QCOMPARE(w->cpuInfoWidget->findChild<QLabel *>("label_2")->text(), QString("0%"));

    // texts and actions are parallel lists: entry i of one pairs with entry i of the other, so
    // both must keep the same length and order.
    const QStringList texts = {"Save",  "Open",    "Serial", "Command", "Scene",  "GPIO Setting",
                               "Group Management", "Network", "Mute", "About", "Update"};
    const QList<QAction *> actions = {w->saveAction,   w->openAction,    w->serialAction,
                                      w->commandAction, w->sceneAction,  w->gpioAction,
                                      w->groupAction,  w->networkAction, w->muteAction,
                                      w->aboutAction,  w->updateAction};
    for (int i = 0; i < actions.size(); ++i)
        QCOMPARE(actions.at(i)->text(), texts.at(i));
    QCOMPARE(w->englishAction->text(), QString("English"));
    QCOMPARE(w->chineseAction->text(), QString::fromUtf8("中文(简体)"));
}

// The bar holds exactly File, Tools and Help; Language sits inside Help as a submenu.
void TstMainWindowActions::menusAndEntries()
{
    Ui_MainWindow *ui = w->ui;
    const QList<QAction *> bar = ui->menuBar->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(0)->menu(), w->fileMenu);
    QCOMPARE(bar.at(1)->menu(), w->toolsMenu);
    QCOMPARE(bar.at(2)->menu(), w->helpMenu);
    QCOMPARE(w->fileMenu->title(), QString("File"));
    QCOMPARE(w->toolsMenu->title(), QString("Tools"));
    QCOMPARE(w->helpMenu->title(), QString("Help"));
    QCOMPARE(w->languageMenu->title(), QString("Language"));

    QCOMPARE(w->fileMenu->actions(), QList<QAction *>({w->openAction, w->saveAction}));
    QCOMPARE(w->toolsMenu->actions(),
             QList<QAction *>({w->serialAction, w->commandAction, w->sceneAction,
                               w->gpioAction, w->groupAction}));
    // Help is checked entry by entry because its first entry is the submenu's own action, matched
    // through menu() rather than a member action.
    const QList<QAction *> help = w->helpMenu->actions();
    QCOMPARE(help.size(), 3);
    QCOMPARE(help.at(0)->menu(), w->languageMenu);
    QCOMPARE(help.at(1), w->updateAction);
    QCOMPARE(help.at(2), w->aboutAction);
    QCOMPARE(w->languageMenu->actions(),
             QList<QAction *>({w->englishAction, w->chineseAction}));
    QCOMPARE(ui->menuBar->styleSheet(),
             QString("QMenuBar {color:#ffffff;border-image: url(:/images/header.png);"
                     "font-size:16px;}QMenuBar::item:selected {background: #666666;}"));
}

void TstMainWindowActions::toolBarItems()
{
    QToolBar *bar = w->ui->mainToolBar;
    // 22 x 24 is also the size iconImage renders at.
    QCOMPARE(bar->iconSize(), QSize(22, 24));
    QVERIFY(!bar->isMovable());
    QCOMPARE(bar->styleSheet(), QString("QToolBar {border-image: url(:/images/toobar.png);}"));

    // gap, item, gap, item, ...: "G" a 20 x 22 blank label, "S" a separator.
    const QList<QAction *> items = bar->actions();
    // Layout by index: 0 to 16 even are gaps; odd 1 to 17 are open, save, separator, network,
    // separator, mute, CPU widget, separator, IP field; 18 is the stretch; 19 to 26 are the eight
    // lamps, so 9 + 9 + 1 + 8 = 27.
    QCOMPARE(items.size(), 27);
    // A gap is an empty QLabel fixed at 20 x 22 (minimum equals maximum); qobject_cast yields null
    // for separators and plain actions, so those never count as gaps.
    auto isGap = [bar](QAction *a) {
        auto *label = qobject_cast<QLabel *>(bar->widgetForAction(a));
        return label && label->text().isEmpty() && label->minimumSize() == QSize(20, 22)
               && label->maximumSize() == QSize(20, 22);
    };
    for (int i : {0, 2, 4, 6, 8, 10, 12, 14, 16})
        QVERIFY2(isGap(items.at(i)), qPrintable(QString::number(i)));
    QCOMPARE(items.at(1), w->openAction);
    QCOMPARE(items.at(3), w->saveAction);
    QVERIFY(items.at(5)->isSeparator());
    QCOMPARE(items.at(7), w->networkAction);
    QVERIFY(items.at(9)->isSeparator());
    QCOMPARE(items.at(11), w->muteAction);
    QCOMPARE(bar->widgetForAction(items.at(13)), w->cpuInfoWidget);
    QVERIFY(items.at(15)->isSeparator());
    QCOMPARE(bar->widgetForAction(items.at(17)), w->ipLineEdit);
    QWidget *stretch = bar->widgetForAction(items.at(18));
    QCOMPARE(stretch->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(stretch->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    // Lamp for pin p sits at index 19 + p, e.g. pin 7 at 26, the last item.
    for (int pin = 0; pin < 8; ++pin) {
        QWidget *lamp = bar->widgetForAction(items.at(19 + pin));
        QCOMPARE(lamp, w->gpioLampMap.value(pin));
        QCOMPARE(lamp->size(), QSize(25, 25));
        QCOMPARE(lamp->parentWidget(), bar);
    }

    QLineEdit *ip = w->ipLineEdit;
    QVERIFY(ip->isReadOnly());
    QCOMPARE(ip->minimumWidth(), 300);
    QCOMPARE(ip->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ip->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ip->styleSheet(), QString("border-image: url(:/images/ipbackground.png); "
                                       "color: #aaaaaa; font-size: 14px;"));
}

// Shown text is "IP: <ip> ID: <name>", with the ID part dropped when the name is empty.
void TstMainWindowActions::connectionDisplay_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("named") << "127.0.0.1" << "Kelvane" << "IP: 127.0.0.1 ID: Kelvane";
    QTest::newRow("no name") << "127.0.0.1" << "" << "IP: 127.0.0.1";
    QTest::newRow("chinese name") << "127.0.0.2" << QString::fromUtf8("会议室")
                                  << QString::fromUtf8("IP: 127.0.0.2 ID: 会议室");
}

void TstMainWindowActions::connectionDisplay()
{
    QFETCH(QString, ip);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // A true first argument is the connected report; the false call at the end puts the shared
    // window back to disconnected for the next row.
    w->connectIpSlot(true, ip, name);
    QCOMPARE(w->ipLineEdit->text(), shown);
    QCOMPARE(w->deviceIp, ip);
    for (QAction *a : unitActions())
        QVERIFY(a->isEnabled());
    QVERIFY(w->commandAction->isEnabled());
    QCOMPARE(iconImage(w->networkAction->icon()), fileImage(":/images/lan_connect.png"));
    w->connectIpSlot(false, QString(), QString());
}

void TstMainWindowActions::disconnectionClearsEverything()
{
    w->connectIpSlot(true, "127.0.0.1", "Kelvane");
    // Set directly so the test can show a disconnection clears the update dialog's address too.
    w->updateDialog->setDeviceIp("127.0.0.1");
    // State 1 shows Green.png, as in gpioLamps_data.
    w->gpioStatusChangeSlot(2, 1);
    // Whatever a disconnection report carries, it clears.
    w->connectIpSlot(false, "127.0.0.1", "Kelvane");
    QVERIFY(w->ipLineEdit->text().isEmpty());
    QVERIFY(w->deviceIp.isEmpty());
    QVERIFY(w->updateDialog->getDeviceIp().isEmpty());
    for (QAction *a : unitActions())
        QVERIFY(!a->isEnabled());
    QVERIFY(w->commandAction->isEnabled());
    QCOMPARE(iconImage(w->networkAction->icon()), fileImage(":/images/lan.png"));
    // The lamps keep their last images.
    QCOMPARE(w->gpioLampMap.value(2)->styleSheet(), lampStyle("Green.png"));
    // Lamp reports are ignored while disconnected (see gpioLampsIgnoredWhileNotConnected), so the
    // window reconnects briefly to grey pin 2 again before ending disconnected.
    w->connectIpSlot(true, "127.0.0.1", "");
    w->gpioStatusChangeSlot(2, 0);
    w->connectIpSlot(false, "", "");
}

void TstMainWindowActions::connectForgetsThePreviousUnitsLoad()
{
    // Ten samples of 95 percent in kCpuLoadPerPercent units average to 95, above the 90 threshold
    // checked below.
    for (int i = 0; i < 10; ++i)
        appendCpuLoadSample(95 * kCpuLoadPerPercent);
    // Made non-zero so the reset to 0 on connect is visible.
    w->cpuReportCount = 7;
    w->cpuInfoWidget->setCpuUsage(95);
    QVERIFY(isCpuOverloaded(90));

    // A dropped link keeps the samples; only a new connection forgets them.
    w->connectIpSlot(false, "", "");
    QVERIFY(isCpuOverloaded(90));

    // A new connection empties the samples, so the average drops to 0 and even a 50 threshold is
    // not exceeded.
    w->connectIpSlot(true, "127.0.0.1", "");
    QVERIFY(cpuLoadSamples.isEmpty());
    QCOMPARE(averageCpuLoad(), 0);
    QVERIFY(!isCpuOverloaded(50));
    QCOMPARE(w->cpuReportCount, 0);
    QCOMPARE(w->cpuInfoWidget->findChild<QLabel *>("label_2")->text(), QString("0%"));
    w->connectIpSlot(false, "", "");
}

// States 0 to 6 each select an image; a state outside 0 to 6 or a pin outside 0 to 7 leaves every
// lamp as it was, marked by an empty image.
void TstMainWindowActions::gpioLamps_data()
{
    QTest::addColumn<int>("pin");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("image"); // empty: no lamp changes
    QTest::newRow("disabled") << 0 << 0 << "Grey.png";
    QTest::newRow("out low else high") << 1 << 1 << "Green.png";
    QTest::newRow("out high else low") << 2 << 2 << "red.png";
    QTest::newRow("rising edge") << 3 << 3 << "Pink.png";
    QTest::newRow("falling edge") << 4 << 4 << "Light-green.png";
    QTest::newRow("rising mute") << 5 << 5 << "Pink.png";
    QTest::newRow("falling mute") << 7 << 6 << "Light-green.png";
    QTest::newRow("state 7") << 1 << 7 << "";
    QTest::newRow("negative state") << 1 << -1 << "";
    QTest::newRow("pin 8") << 8 << 1 << "";
    QTest::newRow("negative pin") << -1 << 1 << "";
}

void TstMainWindowActions::gpioLamps()
{
    QFETCH(int, pin);
    QFETCH(int, state);
    QFETCH(QString, image);
    w->connectIpSlot(true, "127.0.0.1", "");
    // Every lamp starts grey so only the slot's change shows.
    for (QLabel *lamp : w->gpioLampMap)
        lamp->setStyleSheet(lampStyle("Grey.png"));
    // For pin 0 the lamp starts red, otherwise a change to grey could not be told from no change.
    if (pin == 0)
        w->gpioLampMap.value(0)->setStyleSheet(lampStyle("red.png")); // state 0 greys it again
    QMap<int, QString> before;
    for (auto it = w->gpioLampMap.cbegin(); it != w->gpioLampMap.cend(); ++it)
        before.insert(it.key(), it.value()->styleSheet());

    w->gpioStatusChangeSlot(pin, state);

    QCOMPARE(w->gpioLampMap.size(), 8); // an unknown pin adds no lamp
    // The target lamp must show the row's image and every other lamp its snapshot; for a row with
    // an empty image, such as pin 8, all eight must match their snapshot.
    for (auto it = w->gpioLampMap.cbegin(); it != w->gpioLampMap.cend(); ++it) {
        const QString expected = (!image.isEmpty() && it.key() == pin) ? lampStyle(image)
                                                                      : before.value(it.key());
        QCOMPARE(it.value()->styleSheet(), expected);
    }
    w->connectIpSlot(false, "", "");
}

void TstMainWindowActions::gpioLampsIgnoredWhileNotConnected()
{
    // Depends on the earlier tests having ended disconnected; while connected, state 2 would turn
    // this lamp red.
    QVERIFY(w->deviceIp.isEmpty());
    w->gpioLampMap.value(3)->setStyleSheet(lampStyle("Grey.png"));
    w->gpioStatusChangeSlot(3, 2);
    QCOMPARE(w->gpioLampMap.value(3)->styleSheet(), lampStyle("Grey.png"));
}

void TstMainWindowActions::muteReportSetsTheActionOnly()
{
    // Watches for commands so the test can show a unit's mute report never sends one back.
    QSignalSpy sent(w, &MainWindow::sendCmdSignal);
    QSignalSpy toggled(w->muteAction, &QAction::toggled);
    w->muteAction->setChecked(true);
    // The setChecked above may itself have toggled, so the count starts from zero here.
    toggled.clear();

    w->setMuteActionSlot(true); // the state it has: nothing changes
    QCOMPARE(toggled.count(), 0);
    QVERIFY(w->muteAction->isChecked());

    // Unchecked shows vol-on.png; checked shows mute.png again.
    w->setMuteActionSlot(false);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!w->muteAction->isChecked());
    QCOMPARE(iconImage(w->muteAction->icon()), fileImage(":/images/vol-on.png"));

    w->setMuteActionSlot(true);
    QVERIFY(w->muteAction->isChecked());
    QCOMPARE(iconImage(w->muteAction->icon()), fileImage(":/images/mute.png"));
    QCOMPARE(sent.count(), 0);
}

void TstMainWindowActions::muteClicksAskTheOutputPage()
{
    w->muteAction->setChecked(true);
    QSignalSpy sent(w, &MainWindow::sendCmdSignal);
    // trigger() flips a checkable action, so the first click moves checked to unchecked and the
    // second back.
    w->muteAction->trigger(); // the first click after start unmutes every output
    QVERIFY(!w->muteAction->isChecked());
    w->muteAction->trigger();
    QVERIFY(w->muteAction->isChecked());
    QCOMPARE(sent.count(), 2);
    // The first argument of each emission is the command: mu follows the new checked state, 0
    // after unchecking and 1 after checking, both for no="999".
    QCOMPARE(sent.at(0).at(0).toByteArray(), QByteArray("<HChanl no=\"999\" mu=\"0\"></HChanl>\n"));
    QCOMPARE(sent.at(1).at(0).toByteArray(), QByteArray("<HChanl no=\"999\" mu=\"1\"></HChanl>\n"));
}

void TstMainWindowActions::againstTheFakeUnit()
{
    FakeUnit unit;
    QVERIFY(unit.listen());
    const unsigned short oldPort = qDlgNetControl::controlPort;
    // The static port is pointed at the fake unit so the dialog's connection lands there; the old
    // value is put back at the end.
    qDlgNetControl::controlPort = unit.port();
    responder->setAnswers({FakeSearchResponder::hdev("127.0.0.1", QString())});

    qDlgNetControl *net = w->netControl;
    net->startDeviceSearch();
    // QTRY_COMPARE keeps processing events until the search answer arrives or the timeout passes.
    QTRY_COMPARE(net->devices().size(), 1);
    // Double-clicking the device's row starts the connection to it.
    net->on_tableWidget_cellDoubleClicked(0, 0);
    QVERIFY(unit.waitForConnection());
    QTRY_COMPARE(w->ipLineEdit->text(), QString("IP: 127.0.0.1"));
    QCOMPARE(w->deviceIp, QString("127.0.0.1"));
    for (QAction *a : unitActions())
        QVERIFY(a->isEnabled());

    // The operator's click on Mute reaches the unit as the system mute of all outputs.
    w->muteAction->setChecked(true);
    w->muteAction->trigger();
    QVERIFY(unit.waitForReceived("<HChanl no=\"999\" mu=\"0\"></HChanl>\n"));

    // The unit closes the link; the window must treat this as a disconnection without any call
    // from the test.
    unit.dropLink();
    QTRY_VERIFY(w->deviceIp.isEmpty());
    QVERIFY(w->ipLineEdit->text().isEmpty());
    for (QAction *a : unitActions())
        QVERIFY(!a->isEnabled());
    QCOMPARE(iconImage(w->networkAction->icon()), fileImage(":/images/lan.png"));

    qDlgNetControl::controlPort = oldPort;
    // Override cursors stack, so every one left by the connection is popped, leaving none for
    // later.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Creates the application and runs the slots in declaration order; the moc include is needed
// because the Q_OBJECT class is defined in this source.
QTEST_MAIN(TstMainWindowActions)
#include "tst_mainwindow_actions.moc"
