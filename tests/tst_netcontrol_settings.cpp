/*
 * Drives the network-control dialog against a fake search responder and a fake unit over loopback,
 * with the dialog's worker moved to a thread of its own as the main window keeps it. Before each
 * test, init builds the responder, the search routes, the unit and the worker thread, then the
 * dialog; cleanup tears them down in the reverse order and restores the static control port and
 * the cursor. The tests cover connecting and losing the link, the checks on address, mask and
 * gateway, the exact bytes the unit receives after Apply, the addressing mode and the address
 * edit's validator. BoxAnswerer answers the modal message boxes so that calls which wait inside a
 * box can return.
 */
#include <QtTest>

#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "support/fakesearchresponder.h"
#include "support/fakeunit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>

#include <memory>

namespace {

// Answers the message boxes the dialog opens with the given button and remembers them.
class BoxAnswerer : public QObject
{
public:
    // What one box showed, taken before it is answered, so a test can compare title, text, icon,
    // button texts and default button after the call that opened it has returned.
    struct Box
    {
        QString title;
        QString text;
        QStringList buttons;
        QString defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // True when the Escape key alone hid the box; the configured button is then never clicked.
        bool closedByEscape = false;
    };

    // Polling every 10 ms starts here, so the answerer must exist before the call that opens a
    // box; the timer keeps firing inside the box's own event loop.
    explicit BoxAnswerer(const QString &button = QStringLiteral("OK"))
        : m_button(button)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start();
    }

    // One entry for each distinct box seen, in the order they appeared.
    QList<Box> boxes;

private:
    // Acts only on a visible QMessageBox that is the active modal widget and is not the one
    // handled last; m_last keeps a box from being recorded twice while its queued click is
    // pending. The box is recorded, then Escape is tried first, which shows whether it has an
    // escape button, and only if it is still open is the button whose text equals m_button
    // clicked. The click is queued, so poll returns before the box's exec does.
    void poll()
    {
        auto *mb = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!mb || mb == m_last || !mb->isVisible())
            return;
        m_last = mb;
        Box box;
        box.title = mb->windowTitle();
        box.text = mb->text();
        box.icon = mb->icon();
        for (QAbstractButton *b : mb->buttons())
            box.buttons << b->text();
        if (mb->defaultButton())
            box.defaultButton = mb->defaultButton()->text();
        // A box without an escape button stays open on Escape; one with such a button closes, and
        // its answer is then whatever Escape gives, not m_button.
        QTest::keyClick(mb, Qt::Key_Escape);
        box.closedByEscape = !mb->isVisible();
        boxes.append(box);
        if (box.closedByEscape)
            return;
        // If no button carries m_button's text the box stays open, and because m_last now matches
        // it, later polls leave it alone.
        for (QAbstractButton *b : mb->buttons()) {
            if (b->text() == m_button) {
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
        }
    }

    QString m_button;
    QTimer m_timer;
    // QPointer turns null once the box is destroyed, so a later box created at the same address is
    // not taken for this one.
    QPointer<QMessageBox> m_last;
};

// Looks a named descendant of type T up; Q_ASSERT only fires in debug builds, so elsewhere a wrong
// name returns null.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    Q_ASSERT(c);
    return c;
}

} // namespace

class TestNetControlSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeSearchResponder> responder;
    std::unique_ptr<LoopbackSearchRoutes> routes;
    std::unique_ptr<FakeUnit> unit;
    QThread *thread = nullptr;
    DoWork *worker = nullptr;
    std::unique_ptr<qDlgNetControl> dlg;
    // Free UDP port the responder sends its answers to and the search routes listen on.
    quint16 answerPort = 0;

    // Only fills the three edits; nothing is checked until the dialog is asked to validate.
    void setEdits(const QString &ip, const QString &mask, const QString &gateway)
    {
        child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr")->setText(ip);
        child<QLineEdit>(dlg.get(), "lineEdit_IP_Netmask")->setText(mask);
        child<QLineEdit>(dlg.get(), "lineEdit_IP_Gateway")->setText(gateway);
    }

    // Finds the fake unit, connects to it and waits for the connected page.
    bool connectToUnit()
    {
        dlg->show();
        // Waits until the search has found exactly the one answer the responder was given, then
        // double-clicks its row.
        if (!QTest::qWaitFor([&] { return dlg->devices().size() == 1; }, 3000))
            return false;
        dlg->on_tableWidget_cellDoubleClicked(0, 1);
        // Page 2 is the connected page; both the dialog and the unit must report the link before
        // this returns true.
        return QTest::qWaitFor([&] { return dlg->currentPage() == 2 && unit->isConnected(); }, 5000);
    }

private slots:
    void init()
    {
        // The responder listens first so that its port is known when the routes are built:
        // searches go to the responder's port, answers come back on answerPort.
        responder.reset(new FakeSearchResponder);
        QVERIFY(responder->listen());
        answerPort = FakeSearchResponder::freeUdpPort();
        routes.reset(new LoopbackSearchRoutes({LoopbackSearchRoutes::loopback()}, responder->port(), answerPort));
        responder->setReplyPort(answerPort);
        // The single answer whose address, name, mask and gateway connectAndLoseLink later expects
        // to see in the edits.
        responder->setAnswers({FakeSearchResponder::hdev("127.0.0.1", "Kelvane", false, "255.0.0.0", "127.0.0.254")});

        unit.reset(new FakeUnit);
        QVERIFY(unit->listen());
        // controlPort is static, so the dialog connects to the fake unit; cleanup puts 3433 back
        // so a later test does not inherit the fake port.
        qDlgNetControl::controlPort = unit->port();

        // The worker in its own thread, as the main window keeps it.
        thread = new QThread;
        worker = new DoWork;
        worker->moveToThread(thread);
        // When the thread finishes, closeSolt runs and deleteLater deletes the worker in its own
        // thread, so cleanup only forgets the worker pointer and never deletes it.
        connect(thread, SIGNAL(finished()), worker, SLOT(closeSolt()));
        connect(thread, SIGNAL(finished()), worker, SLOT(deleteLater()));
        thread->start();
        // Queued, so initDevSlot runs in the worker's thread once its event loop is running.
        QMetaObject::invokeMethod(worker, "initDevSlot", Qt::QueuedConnection);

        dlg.reset(new qDlgNetControl(worker, DeviceInfo(), nullptr));
    }

    void cleanup()
    {
        // The dialog goes first so that nothing uses the worker while its thread winds down; quit
        // and wait let the finished connections run before the QThread object is deleted.
        dlg.reset();
        thread->quit();
        QVERIFY(thread->wait(10000));
        delete thread;
        thread = nullptr;
        worker = nullptr;
        unit.reset();
        routes.reset();
        responder.reset();
        qDlgNetControl::controlPort = 3433;
        // A failed test can leave override cursors stacked; each restore removes one, so the loop
        // runs until none is left.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // --- connection through the worker ---------------------------------------------------

    void connectAndLoseLink()
    {
        QSignalSpy info(dlg.get(), SIGNAL(connetInfo(bool, QString, QString)));
        dlg->show();
        QTRY_COMPARE(dlg->devices().size(), 1);
        dlg->on_tableWidget_cellDoubleClicked(0, 1);
        // isConnecting turns true at once on the double click and false again by the time page 2
        // shows, with the busy cursor gone.
        QVERIFY(dlg->isConnecting());
        QTRY_COMPARE(dlg->currentPage(), 2);
        QVERIFY(!dlg->isConnecting());
        QVERIFY(!QApplication::overrideCursor());
        // connetInfo carries (connected, address, name); its first emission reports the new link
        // with the found address and name.
        QTRY_COMPARE(info.count(), 1);
        QCOMPARE(info.at(0), QVariantList({true, QStringLiteral("127.0.0.1"), QStringLiteral("Kelvane")}));
        QVERIFY(worker->isConnected());
        // The connected page shows the unit's settings.
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr")->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Netmask")->text(), QStringLiteral("255.0.0.0"));
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Gateway")->text(), QStringLiteral("127.0.0.254"));
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IDName")->text(), QStringLiteral("Kelvane"));

        // Connected: another request does nothing.
        QSignalSpy connectSpy(dlg.get(), SIGNAL(connectToDevice(QString, unsigned short)));
        // While connected, a second double click emits no connectToDevice and does not start
        // connecting again.
        dlg->on_tableWidget_cellDoubleClicked(0, 1);
        QCOMPARE(connectSpy.count(), 0);
        QVERIFY(!dlg->isConnecting());

        // A link dropped from the unit's side must bring a second connetInfo with false and empty
        // strings, and the dialog back to page 1.
        unit->dropLink();
        QTRY_COMPARE(info.count(), 2);
        QCOMPARE(info.at(1), QVariantList({false, QString(), QString()}));
        QCOMPARE(dlg->currentPage(), 1);
        QVERIFY(!QApplication::overrideCursor());
    }

    void disconnectButton()
    {
        QVERIFY(connectToUnit());
        QSignalSpy info(dlg.get(), SIGNAL(connetInfo(bool, QString, QString)));
        QTest::mouseClick(child<QPushButton>(dlg.get(), "pushButton_disconnect"), Qt::LeftButton);
        // The page changes before the unit sees the disconnection; the worker's state follows
        // later, hence the QTRY checks.
        QCOMPARE(dlg->currentPage(), 1); // at once
        QVERIFY(unit->waitForDisconnection());
        QTRY_COMPARE(info.count(), 1);
        QCOMPARE(info.at(0), QVariantList({false, QString(), QString()}));
        QTRY_VERIFY(!worker->isConnected());
    }

    void refusedConnection()
    {
        // Nothing listens on this port, so the connection fails: connecting ends, the dialog stays
        // on page 1 and no connetInfo is emitted.
        qDlgNetControl::controlPort = FakeUnit::unusedPort();
        QSignalSpy info(dlg.get(), SIGNAL(connetInfo(bool, QString, QString)));
        dlg->show();
        QTRY_COMPARE(dlg->devices().size(), 1);
        dlg->on_tableWidget_cellDoubleClicked(0, 1);
        QVERIFY(dlg->isConnecting());
        QTRY_VERIFY(!dlg->isConnecting());
        QCOMPARE(dlg->currentPage(), 1);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(info.count(), 0);
    }

    // --- validation ----------------------------------------------------------------------

    void validation_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("message"); // empty: passes
        // The stored column holds the ip, mask and gateway expected in the current device; it is
        // only compared when the row passes.
        QTest::addColumn<QStringList>("stored");

        const QStringList none;
        const QString badIp = QStringLiteral("Invalid IP address");
        const QString badMask = QStringLiteral("Invalid subnet mask");
        const QString badGateway = QStringLiteral("Invalid network gateway");
        const QString outside = QStringLiteral("Gateway is not in the subnet");
        QTest::newRow("first octet 0") << "0.1.2.3" << "" << "" << badIp << none;
        QTest::newRow("loopback") << "127.0.0.1" << "" << "" << badIp << none;
        QTest::newRow("multicast") << "224.0.0.1" << "" << "" << badIp << none;
        QTest::newRow("empty address") << "" << "" << "" << badIp << none;
        QTest::newRow("incomplete address") << "192.168." << "" << "" << badIp << none;
        QTest::newRow("223 passes") << "223.1.1.1" << "255.255.255.0" << "" << ""
                                    << QStringList{"223.1.1.1", "255.255.255.0", ""};
        QTest::newRow("short form") << "10.1" << "" << "" << "" << QStringList{"10.0.0.1", "", ""};
        QTest::newRow("mask with a hole") << "192.168.1.10" << "255.255.0.255" << "" << badMask << none;
        QTest::newRow("incomplete mask") << "192.168.1.10" << "255.255." << "" << badMask << none;
        // Three dots with no digits count as an empty mask; the row passes and stores an empty
        // mask.
        QTest::newRow("three dots as mask") << "192.168.1.10" << "..." << "" << "" << QStringList{"192.168.1.10", "", ""};
        QTest::newRow("empty mask") << "192.168.1.10" << "" << "" << "" << QStringList{"192.168.1.10", "", ""};
        QTest::newRow("network address") << "192.168.1.0" << "255.255.255.0" << "" << badIp << none;
        QTest::newRow("broadcast address") << "192.168.1.255" << "255.255.255.0" << "" << badIp << none;
        QTest::newRow("/32") << "192.168.1.10" << "255.255.255.255" << "" << badIp << none;
        QTest::newRow("/31 even") << "192.168.1.10" << "255.255.255.254" << "" << badIp << none;
        QTest::newRow("/31 odd") << "192.168.1.11" << "255.255.255.254" << "" << badIp << none;
        QTest::newRow("incomplete gateway") << "192.168.1.10" << "255.255.255.0" << "192.168.1." << badGateway << none;
        QTest::newRow("three dots as gateway") << "192.168.1.10" << "255.255.255.0" << "..." << ""
                                               << QStringList{"192.168.1.10", "255.255.255.0", ""};
        // A gateway needs a mask: without one it is reported as outside the subnet.
        QTest::newRow("gateway without mask") << "192.168.1.10" << "" << "192.168.1.1" << outside << none;
        QTest::newRow("gateway elsewhere") << "192.168.1.10" << "255.255.255.0" << "192.168.2.1" << outside << none;
        QTest::newRow("all good") << "192.168.1.10" << "255.255.255.0" << "192.168.1.1" << ""
                                  << QStringList{"192.168.1.10", "255.255.255.0", "192.168.1.1"};
    }
    // On failure exactly one critical box with a single OK button shows its message, the device
    // keeps its earlier address, mask and gateway, and the edits keep the typed text; on success
    // no box appears.
    void validation()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);

        const DeviceInfo before = dlg->currentDevice();
        setEdits(ip, mask, gateway);
        child<QLineEdit>(dlg.get(), "lineEdit_IDName")->setText(QStringLiteral("Typed"));
        // Made before validateNetworkSettings, which waits in its error box until that box is
        // answered.
        BoxAnswerer answerer;
        const bool ok = dlg->validateNetworkSettings(true);
        QCOMPARE(ok, message.isEmpty());
        const DeviceInfo after = dlg->currentDevice();
        if (message.isEmpty()) {
            QCOMPARE(answerer.boxes.size(), 0);
            QCOMPARE(QStringList({after.ip, after.mask, after.gtway}), stored);
        } else {
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(answerer.boxes.first().title, QStringLiteral("ERROR！"));
            QCOMPARE(answerer.boxes.first().text, message);
            QCOMPARE(answerer.boxes.first().icon, QMessageBox::Critical);
            QCOMPARE(answerer.boxes.first().buttons, QStringList{"OK"});
            QCOMPARE(QStringList({after.ip, after.mask, after.gtway}), QStringList({before.ip, before.mask, before.gtway}));
            // The edits keep what was typed.
            QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr")->text(), ip);
        }
        // The name is taken over either way.
        QCOMPARE(after.name, QStringLiteral("Typed"));
    }

    // After Apply is refused on page 0, Cancel returns to page 2 and the edits still show the
    // typed name and the refused address.
    void nameKeptAfterFailedCheckShowsOnCancel()
    {
        QVERIFY(connectToUnit());
        dlg->on_pushButton_changeIP_clicked();
        QCOMPARE(dlg->currentPage(), 0);
        setEdits("127.0.0.1", "", "");
        child<QLineEdit>(dlg.get(), "lineEdit_IDName")->setText(QStringLiteral("New name"));
        BoxAnswerer answerer;
        dlg->on_pushButton_apply_clicked();
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(dlg->currentPage(), 0);
        dlg->on_pushButton_cancel_clicked();
        QCOMPARE(dlg->currentPage(), 2);
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IDName")->text(), QStringLiteral("New name"));
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr")->text(), QStringLiteral("127.0.0.1"));
    }

    // --- commands ------------------------------------------------------------------------

    void commands_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("name");
        // Mode is the combo index (0 DHCP, 1 static); bytes is everything the unit must receive,
        // in order.
        QTest::addColumn<QByteArray>("bytes");

        // Mode 0 sends only HDhcp with opt 1; mode 1 sends HDhcp with opt 0 and then HDev, and an
        // empty mask, gateway or name leaves its attribute out.
        QTest::newRow("dhcp with name") << 0 << "192.168.1.10" << "" << "" << "Room 1"
                                        << QByteArray("<HDhcp opt=\"1\" name=\"Room 1\"></HDhcp>\n");
        QTest::newRow("dhcp without name") << 0 << "192.168.1.10" << "" << "" << ""
                                           << QByteArray("<HDhcp opt=\"1\"></HDhcp>\n");
        QTest::newRow("static, all parts")
            << 1 << "192.168.1.10" << "255.255.255.0" << "192.168.1.1" << "Hall"
            << QByteArray("<HDhcp opt=\"0\" name=\"Hall\"></HDhcp>\n"
                          "<HDev ip=\"192.168.1.10\" mask=\"255.255.255.0\" gtway=\"192.168.1.1\" name=\"Hall\"></HDev>\n");
        QTest::newRow("static, address only") << 1 << "10.1" << "" << "" << ""
                                              << QByteArray("<HDhcp opt=\"0\"></HDhcp>\n<HDev ip=\"10.0.0.1\"></HDev>\n");
        // The name is escaped inside the attribute: the quote, greater-than and less-than become
        // entities, so it cannot end the attribute and start an element.
        QTest::newRow("name that tries to add an element")
            << 1 << "192.168.1.10" << "" << "" << "\"><HDev"
            << QByteArray("<HDhcp opt=\"0\" name=\"&quot;&gt;&lt;HDev\"></HDhcp>\n"
                          "<HDev ip=\"192.168.1.10\" name=\"&quot;&gt;&lt;HDev\"></HDev>\n");
        // The ampersand becomes &amp; and the %1 and %2 stay literal, with nothing substituted
        // into them.
        QTest::newRow("ampersand and percent") << 0 << "192.168.1.10" << "" << "" << "A&B %2 %1"
                                               << QByteArray("<HDhcp opt=\"1\" name=\"A&amp;B %2 %1\"></HDhcp>\n");
        // The name goes out in the local 8-bit encoding.
        QTest::newRow("local 8-bit name") << 0 << "192.168.1.10" << "" << "" << QStringLiteral("会议室")
                                          << (QByteArray("<HDhcp opt=\"1\" name=\"") + QStringLiteral("会议室").toLocal8Bit()
                                              + QByteArray("\"></HDhcp>\n"));
    }
    void commands()
    {
        QFETCH(int, mode);
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);

        QVERIFY(connectToUnit());
        unit->clearReceived();
        dlg->on_pushButton_changeIP_clicked();
        child<QComboBox>(dlg.get(), "comboBox")->setCurrentIndex(mode);
        setEdits(ip, mask, gateway);
        child<QLineEdit>(dlg.get(), "lineEdit_IDName")->setText(name);

        // The Apply click waits in a warning box; the answerer presses OK there.
        BoxAnswerer answerer(QStringLiteral("OK"));
        QTest::mouseClick(child<QPushButton>(dlg.get(), "pushButton_apply"), Qt::LeftButton);
        QCOMPARE(answerer.boxes.size(), 1);
        const BoxAnswerer::Box &question = answerer.boxes.first();
        QCOMPARE(question.title, QStringLiteral("Warning！"));
        QCOMPARE(question.text, mode == 0 ? QStringLiteral("Are you sure to use dhcp mode?")
                                          : QStringLiteral("Application the configuration will restart the DSP. \n\n Are you sure continue?"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QStringList({"OK", "CANCEL"}));
        QCOMPARE(question.defaultButton, QStringLiteral("OK"));
        // Escape leaves this box open, so the answerer still presses OK.
        QVERIFY(!question.closedByEscape); // the question has no escape button

        // The link is closed after the commands; everything before the close arrives.
        QVERIFY(unit->waitForDisconnection());
        // After the unit saw the link close the dialog is on page 1, the device's dhcp flag
        // follows the mode, and the device is gone from the found list and the table.
        QCOMPARE(unit->received(), bytes);
        QCOMPARE(dlg->currentPage(), 1);
        QCOMPARE(dlg->currentDevice().dhcp, mode == 0);
        QVERIFY(!dlg->devices().contains(QStringLiteral("127.0.0.1")));
        QCOMPARE(child<QTableWidget>(dlg.get(), "tableWidget")->item(0, 1), nullptr);
    }

    // CANCEL in the warning box keeps page 0, leaves the current device equal to the saved one,
    // sends nothing within 100 ms and keeps the link up.
    void cancelledConfirmationSendsNothing()
    {
        QVERIFY(connectToUnit());
        unit->clearReceived();
        dlg->on_pushButton_changeIP_clicked();
        child<QComboBox>(dlg.get(), "comboBox")->setCurrentIndex(1);
        setEdits("192.168.1.10", "255.255.255.0", "");
        BoxAnswerer answerer(QStringLiteral("CANCEL"));
        dlg->on_pushButton_apply_clicked();
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(dlg->currentPage(), 0);
        QCOMPARE(dlg->currentDevice(), dlg->savedDevice());
        QCOMPARE(dlg->currentDevice().ip, QStringLiteral("127.0.0.1"));
        QTest::qWait(100);
        QCOMPARE(unit->received(), QByteArray());
        QVERIFY(unit->isConnected());
    }

    // --- addressing mode -----------------------------------------------------------------

    void dhcpAnswer_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<int>("index");
        // Any non-zero opt selects index 0, DHCP; only 0 selects index 1, static.
        QTest::newRow("dhcp") << 1 << 0;
        QTest::newRow("static") << 0 << 1;
        QTest::newRow("other non-zero") << 5 << 0;
    }
    // setDhcp enables the three address edits only for static mode, keeps the name edit enabled,
    // clears unapplied typing and sets dhcp in both the current and the saved device.
    void dhcpAnswer()
    {
        QFETCH(int, opt);
        QFETCH(int, index);
        auto *combo = child<QComboBox>(dlg.get(), "comboBox");
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr")->isEnabled()); // before any answer
        // Something typed but not applied is dropped.
        child<QLineEdit>(dlg.get(), "lineEdit_IP_Gateway")->setText(QStringLiteral("1.2.3.4"));
        dlg->setDhcp(opt);
        QCOMPARE(combo->currentIndex(), index);
        const bool editable = index != 0;
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr")->isEnabled(), editable);
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Netmask")->isEnabled(), editable);
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Gateway")->isEnabled(), editable);
        QVERIFY(child<QLineEdit>(dlg.get(), "lineEdit_IDName")->isEnabled());
        QCOMPARE(child<QLineEdit>(dlg.get(), "lineEdit_IP_Gateway")->text(), QString());
        QCOMPARE(dlg->currentDevice().dhcp, opt != 0);
        QCOMPARE(dlg->savedDevice().dhcp, opt != 0);
    }

    // In DHCP mode Apply still checks the address edits: the loopback address is refused and no
    // sendCmdSignal is emitted.
    void dhcpModeStillChecksAddresses()
    {
        dlg->setDhcp(1);
        setEdits("127.0.0.1", "", "");
        BoxAnswerer answerer;
        QSignalSpy sent(dlg.get(), SIGNAL(sendCmdSignal(QByteArray)));
        dlg->on_pushButton_apply_clicked();
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes.first().text, QStringLiteral("Invalid IP address"));
        QCOMPARE(sent.count(), 0);
    }

    void addressValidator_data()
    {
        // Typed key by key, so a key the validator rejects is dropped: the 6 of 256 leaves 25, the
        // letter goes, and a fifth dot is refused so 4 and 5 join into 45.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("address") << "192.168.1.10" << "192.168.1.10";
        QTest::newRow("octet too big") << "192.168.1.256" << "192.168.1.25";
        QTest::newRow("letters") << "10.a0.0.1" << "10.0.0.1";
        QTest::newRow("too many parts") << "1.2.3.4.5" << "1.2.3.45";
    }
    void addressValidator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Static mode enables the address edit so it takes the keys.
        dlg->setDhcp(0);
        auto *edit = child<QLineEdit>(dlg.get(), "lineEdit_IP_Addr");
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }
};

QTEST_MAIN(TestNetControlSettings)
#include "tst_netcontrol_settings.moc"
