/*
 * Drives the network dialog against a fake search responder on loopback. Before each test, init
 * builds a listening responder, a free UDP port for answers, loopback routes pointing searches at
 * the responder and answers at that port, a worker and a new dialog; cleanup destroys them in
 * reverse order. The tests check the fixed form and its style sheets, the search request bytes,
 * and how answers fill, bound and reset the device list and table. They also cover the connect and
 * disconnect paths with their wait cursor and guard time, page titles under translation, and
 * window dragging. ModalCloser polls for modal message boxes and clicks OK, so calls that open one
 * can return.
 */
#include <QtTest>

#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "support/fakesearchresponder.h"
#include "support/translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMovie>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <memory>

namespace {

// Closes the modal boxes the dialog opens, one after the other, and remembers what they said.
class ModalCloser : public QObject
{
public:
    // What one closed box showed; className tells a QMessageBox apart from the dialog's own notice
    // window.
    struct Box
    {
        QString className;
        QString title;
        QString text;
    };

    // Polls every 10 ms; a modal box runs a nested event loop inside the test's blocking call, and
    // this timer still fires there.
    ModalCloser()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
        m_timer.start();
    }

    // Boxes seen so far, in the order they appeared.
    QList<Box> boxes;

private:
    void poll()
    {
        // Skips ticks with no modal window, with the box already handled (its OK click is queued,
        // so it can still be visible on the next tick), or with one not yet shown.
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == m_last || !w->isVisible())
            return;
        // Only message boxes: the search box closes itself, the network dialog is no box.
        if (!qobject_cast<QMessageBox *>(w) && w->objectName() != QLatin1String("UpdateSuccessfulDialog"))
            return;
        // Remembered before clicking so the same box is not recorded twice while the queued click
        // is pending; QPointer turns null once the box is deleted.
        m_last = w;
        Box box;
        box.className = QString::fromLatin1(w->metaObject()->className());
        box.title = w->windowTitle();
        // A QMessageBox gives its text directly; the notice window carries its message in a child
        // label named label.
        if (auto *mb = qobject_cast<QMessageBox *>(w)) {
            box.text = mb->text();
        } else if (auto *label = w->findChild<QLabel *>(QStringLiteral("label"))) {
            box.text = label->text();
        }
        boxes.append(box);
        // Clicks the first button whose caption matches one of the two accepted OK texts; queued,
        // so the click runs from the box's own event loop after poll returns.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->text() == QLatin1String("OK") || b->text() == QStringLiteral("确定")) {
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// Text of a table cell, or an empty string when the table or the item is missing, so rows never
// filled compare as empty.
QString cell(qDlgNetControl &dlg, int row, int column)
{
    auto *table = dlg.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// Dereferences without a check, so the dialog must have a titleLabel child.
QString title(qDlgNetControl &dlg)
{
    return dlg.findChild<QLabel *>(QStringLiteral("titleLabel"))->text();
}

} // namespace

class TestNetControl : public QObject
{
    Q_OBJECT

private:
    // Destroyed in cleanup in reverse order of creation: dialog, worker, routes, responder.
    std::unique_ptr<FakeSearchResponder> responder;
    // Built from a route list, the responder's port and answerPort; while it exists, the dialog's
    // searches go to the responder and its answers are read on answerPort.
    std::unique_ptr<LoopbackSearchRoutes> routes;
    std::unique_ptr<DoWork> worker;
    std::unique_ptr<qDlgNetControl> dlg;
    // Port the dialog reads answers on, picked free for each test; tests that send unasked answers
    // send them here.
    quint16 answerPort = 0;

    void makeDialog()
    {
        // Each test gets a dialog with a default DeviceInfo and no parent, bound to the fresh
        // worker.
        dlg.reset(new qDlgNetControl(worker.get(), DeviceInfo(), nullptr));
    }

private slots:
    void initTestCase()
    {
        // Without routes of its own a test process searches nowhere.
        QVERIFY(qDlgNetControl::searchRoutes().isEmpty());
    }

    // Runs before every test function and before each data row, so no test sees another's answers
    // or devices.
    void init()
    {
        responder.reset(new FakeSearchResponder);
        // Port 0 lets the system choose a free port, read back later through responder->port().
        QVERIFY(responder->listen(QHostAddress::LocalHost, 0));
        answerPort = FakeSearchResponder::freeUdpPort();
        QVERIFY(answerPort != 0);
        routes.reset(new LoopbackSearchRoutes({LoopbackSearchRoutes::loopback()}, responder->port(), answerPort));
        worker.reset(new DoWork);
        makeDialog();
    }

    void cleanup()
    {
        dlg.reset();
        worker.reset();
        routes.reset();
        responder.reset();
        // Pops every override cursor a test left pushed, so the next test starts with none.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    void formLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Each row names a widget, its class, its geometry relative to its parent and its caption;
        // buttons and labels without a caption must show the default empty text.
        auto row = [](const char *name, const char *cls, QRect g, const char *text = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls) << g << QString::fromUtf8(text);
        };
        row("frame", "QFrame", {0, 0, 364, 336});
        row("frame_header", "QFrame", {0, 0, 364, 36});
        row("titleLabel", "QLabel", {0, 0, 364, 36}, "CONNECT & SEARCH");
        row("pushButton_close", "QPushButton", {344, 4, 16, 16});
        row("stackedWidget", "QStackedWidget", {0, 36, 364, 300});
        row("tableWidget", "QTableWidget", {12, 12, 343, 234});
        row("pushButton_connect", "QPushButton", {71, 258, 110, 28}, "CONNECT");
        row("pushButton_refresh", "QPushButton", {206, 258, 110, 28}, "SEARCH");
        row("label_6", "QLabel", {10, 10, 41, 31});
        row("label_5", "QLabel", {30, 55, 210, 14}, "1.Reset IP & Dev Info");
        row("pushButton_changeIP", "QPushButton", {230, 48, 120, 28}, "SETUP");
        row("label_7", "QLabel", {30, 119, 210, 14}, "2.Disconnect DSP");
        row("pushButton_disconnect", "QPushButton", {230, 112, 120, 28}, "DISCONNECT");
        // The captions 112 wide, room for "DEVICE NAME", up to the fields at x 174.
        row("label_8", "QLabel", {58, 17, 112, 14}, "IP MODE");
        row("comboBox", "QComboBox", {174, 15, 132, 20});
        row("label", "QLabel", {58, 57, 112, 14}, "IP ADDRESS");
        row("lineEdit_IP_Addr", "QLineEdit", {174, 54, 132, 18});
        row("label_2", "QLabel", {58, 97, 112, 14}, "NETMASK");
        row("lineEdit_IP_Netmask", "QLineEdit", {174, 94, 132, 18});
        row("label_3", "QLabel", {58, 135, 112, 14}, "GATEWAY");
        row("lineEdit_IP_Gateway", "QLineEdit", {174, 134, 132, 18});
        row("label_4", "QLabel", {58, 177, 112, 14}, "DEVICE NAME");
        row("lineEdit_IDName", "QLineEdit", {174, 174, 132, 18});
        row("pushButton_apply", "QPushButton", {86, 228, 80, 28}, "OK");
        row("pushButton_cancel", "QPushButton", {206, 228, 80, 28}, "CANCEL");
    }
    void formLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // The network dialog's own form, not the labels of its message boxes.
        QWidget *w = nullptr;
        // Search-box children can share these object names; a child whose window is another
        // QDialog is passed over, and the first one in the dialog itself or a non-dialog window is
        // taken.
        for (QWidget *c : dlg->findChildren<QWidget *>(name)) {
            if (!c->window()->inherits("QDialog") || c->window() == dlg.get()) {
                w = c;
                break;
            }
        }
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QCOMPARE(w->geometry(), geometry);
        // Every listed button must be flat with a pointing-hand cursor; the rows list only
        // QPushButton buttons, which the static_cast relies on.
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            QCOMPARE(b->text(), text);
            QVERIFY(static_cast<QPushButton *>(b)->isFlat());
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            QCOMPARE(l->text(), text);
        }
    }

    void formSettings()
    {
        // Equal minimum and maximum sizes fix the window at 364 by 336.
        QCOMPARE(dlg->size(), QSize(364, 336));
        QCOMPARE(dlg->minimumSize(), QSize(364, 336));
        QCOMPARE(dlg->maximumSize(), QSize(364, 336));
        QCOMPARE(dlg->windowModality(), Qt::ApplicationModal);
        QVERIFY(dlg->windowFlags() & Qt::FramelessWindowHint);
        // Masking with WindowType_Mask isolates the window type from hint flags such as
        // FramelessWindowHint.
        QCOMPARE(dlg->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        // A new dialog opens on page 1, the connect-and-search page, as pageTitles shows.
        QCOMPARE(dlg->currentPage(), 1);
        auto *table = dlg->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QCOMPARE(table->rowCount(), 30);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->columnWidth(1), 155);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("NAME"));
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        // Only a double click opens a cell editor; typedAddressConnects relies on this to type an
        // address.
        QCOMPARE(table->editTriggers(), QAbstractItemView::DoubleClicked);
        for (const char *hidden : {"pushButton_reboot", "pushButton_reset", "pushButton_update", "pushButton_exit"})
            QVERIFY(dlg->findChild<QPushButton *>(QLatin1String(hidden))->isHidden());
        auto *combo = dlg->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("dhcp"));
        QCOMPARE(combo->itemText(1), QStringLiteral("static"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dlg->findChild<QLineEdit *>(QStringLiteral("lineEdit_IDName"))->maxLength(), 16);

        // The search box is a child of the dialog found by object name and exists before any
        // search runs.
        auto *box = dlg->findChild<QDialog *>(QStringLiteral("SearchInfoDialog"));
        QVERIFY(box);
        QCOMPARE(box->size(), QSize(288, 176));
        QCOMPARE(box->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        QCOMPARE(box->windowTitle(), QStringLiteral("Dialog"));
        auto *dots = box->findChild<QLabel *>(QStringLiteral("label"));
        QCOMPARE(dots->geometry(), QRect(94, 127, 100, 20));
        QVERIFY(dots->movie());
        QVERIFY(dots->movie()->isValid());
        // The dots run only while the box is shown.
        QCOMPARE(dots->movie()->state(), QMovie::NotRunning);
        box->show();
        QCOMPARE(dots->movie()->state(), QMovie::Running);
        box->hide();
        QCOMPARE(dots->movie()->state(), QMovie::NotRunning);
        // More than one frame, so the dots really animate rather than show a still image.
        QVERIFY(dots->movie()->frameCount() > 1);
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("label_2"))->geometry(), QRect(44, 152, 200, 20));

        // Every image the style sheets name is compiled in.
        QStringList sheets;
        for (QWidget *w : dlg->findChildren<QWidget *>())
            sheets << w->styleSheet();
        sheets << dlg->styleSheet();
        // Captures each resource path (starting with a colon) inside url(...); paths to files on
        // disk and quoted urls are not matched.
        QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        int images = 0;
        for (const QString &sheet : qAsConst(sheets)) {
            auto it = url.globalMatch(sheet);
            while (it.hasNext()) {
                const QString path = it.next().captured(1);
                QVERIFY2(QFile::exists(path), qPrintable(path));
                ++images;
            }
        }
        // Without this floor the loop would pass with no url matched at all.
        QVERIFY(images >= 20);
    }

    void interfaceRoutesLeaveOutLoopback()
    {
        // Only lists; nothing is sent.
        const QList<SearchRoute> list = qDlgNetControl::interfaceSearchRoutes();
        // An empty list passes; each listed route binds a non-loopback IPv4 address and sends to
        // the broadcast address.
        for (const SearchRoute &r : list) {
            QVERIFY(!r.bindAddress.isLoopback());
            QCOMPARE(r.bindAddress.protocol(), QAbstractSocket::IPv4Protocol);
            QCOMPARE(r.target, QHostAddress(QHostAddress::Broadcast));
        }
    }

    void searchRequestBytes()
    {
        dlg->startDeviceSearch();
        // QTRY_ waits up to its timeout for the datagram to reach the responder.
        QTRY_COMPARE(responder->requestCount(), 1);
        // The request is the empty HSrchHost element plus a newline: 11 + 12 + 1 = 24 bytes, with
        // no trailing zero byte.
        QCOMPARE(responder->requests().first(), QByteArray("<HSrchHost></HSrchHost>\n"));
        QCOMPARE(responder->requests().first().size(), 24);
    }

    // An answer to the address that sent the request is delivered to the sending socket
    // (bound more specifically); one to another local address to the listening socket.
    void answersFillTable_data()
    {
        QTest::addColumn<QString>("replyAddress");
        QTest::newRow("to the requesting address") << QString();
        QTest::newRow("to another local address") << QStringLiteral("127.0.0.2");
    }
    void answersFillTable()
    {
        QFETCH(QString, replyAddress);
        responder->setReplyPort(answerPort);
        responder->setReplyAddress(QHostAddress(replyAddress));
        responder->setAnswers({
            FakeSearchResponder::hdev("127.0.0.9", "Second", false, "255.0.0.0", "127.0.0.1"),
            FakeSearchResponder::hdev("127.0.0.1", "Kelvane"),
            FakeSearchResponder::hdev("127.0.0.9", "Duplicate"),
            "<HCpu clk=\"1\"></HCpu>",
            "not xml at all <<",
            "<hdev ip=\"127.0.0.7\" name=\"lower case\"></hdev>",
        });
        dlg->startDeviceSearch();
        // Waiting, then checking again, shows that no later answer in the batch (the duplicate or
        // a malformed one) adds a third unit.
        QTRY_COMPARE(dlg->devices().size(), 2);
        QTest::qWait(50);
        QCOMPARE(dlg->devices().size(), 2);

        // Rows in order of arrival; the first answer for an address stays.
        QCOMPARE(cell(*dlg, 0, 0), QStringLiteral("1"));
        // Row numbers in column 0 are filled for all 30 rows, not only for rows with units.
        QCOMPARE(cell(*dlg, 29, 0), QStringLiteral("30"));
        QCOMPARE(cell(*dlg, 0, 1), QStringLiteral("127.0.0.9"));
        QCOMPARE(cell(*dlg, 0, 2), QStringLiteral("Second"));
        QCOMPARE(cell(*dlg, 1, 1), QStringLiteral("127.0.0.1"));
        QCOMPARE(cell(*dlg, 1, 2), QStringLiteral("Kelvane"));
        // Rows past the listed units have an empty address cell.
        QCOMPARE(cell(*dlg, 2, 1), QString());
        const DeviceInfo second = dlg->devices().value("127.0.0.9");
        QCOMPARE(second.name, QStringLiteral("Second"));
        QCOMPARE(second.mask, QStringLiteral("255.0.0.0"));
        QCOMPARE(second.gtway, QStringLiteral("127.0.0.1"));
        // Neither the connected flag nor dhcp is set for this answer.
        QVERIFY(!second.cnct);
        QVERIFY(!second.dhcp);

        // The rebuilt table lists by address.
        dlg->rebuildDeviceTable();
        QCOMPARE(cell(*dlg, 0, 1), QStringLiteral("127.0.0.1"));
        QCOMPARE(cell(*dlg, 1, 1), QStringLiteral("127.0.0.9"));

        // A new search starts from an empty list.
        responder->setAnswers({FakeSearchResponder::hdev("127.0.0.9", "Renamed")});
        dlg->startDeviceSearch();
        QCOMPARE(dlg->devices().size(), 0);
        QCOMPARE(cell(*dlg, 0, 1), QString());
        QTRY_COMPARE(dlg->devices().size(), 1);
        QCOMPARE(cell(*dlg, 0, 2), QStringLiteral("Renamed"));
    }

    // Every route sends one request; answers to each sending address arrive.
    void everyRouteSearches()
    {
        routes.reset();
        const SearchRoute first{QHostAddress("127.0.0.1"), QHostAddress::LocalHost};
        const SearchRoute second{QHostAddress("127.0.0.2"), QHostAddress::LocalHost};
        routes.reset(new LoopbackSearchRoutes({first, second}, responder->port(), answerPort));
        // Each answer names the address the request came from, so each listed name shows which
        // route it came through.
        responder->setAnswerFunction([](const QHostAddress &sender) {
            return QList<QByteArray>{FakeSearchResponder::hdev(sender.toString(), "via " + sender.toString())};
        });
        dlg->startDeviceSearch();
        QTRY_COMPARE(dlg->devices().size(), 2);
        // One request per route: two routes, two requests.
        QCOMPARE(responder->requestCount(), 2);
        QCOMPARE(dlg->devices().value("127.0.0.1").name, QStringLiteral("via 127.0.0.1"));
        QCOMPARE(dlg->devices().value("127.0.0.2").name, QStringLiteral("via 127.0.0.2"));
    }

    void lateAnswersAndTextDecoding()
    {
        dlg->startDeviceSearch();
        QTRY_COMPARE(responder->requestCount(), 1);
        // Unasked, well after the request; names are decoded from the local encoding and
        // entities in attributes come back as the characters they stand for.
        const QString name = QStringLiteral("会议室 \"><HDev & 1");
        QVERIFY(responder->sendTo(FakeSearchResponder::hdev("127.0.0.3", name), QHostAddress::LocalHost, answerPort));
        QTRY_COMPARE(dlg->devices().size(), 1);
        QCOMPARE(cell(*dlg, 0, 2), name);
        QCOMPARE(dlg->devices().value("127.0.0.3").name, name);
    }

    // The DOM parser recurses once per level: a deeply nested answer from anywhere on the LAN
    // is dropped before it is parsed, and later answers are still taken.
    void deeplyNestedAnswerIsDropped()
    {
        dlg->startDeviceSearch();
        QTRY_COMPARE(responder->requestCount(), 1);
        // The flat answer sent right after the 2000-level one must still be listed; the pause then
        // confirms the deep one was not merely slower.
        const int levels = 2000;
        const QByteArray deep = "<HDev ip=\"127.0.0.9\" name=\"deep\">" + QByteArray("<a>").repeated(levels)
            + QByteArray("</a>").repeated(levels) + "</HDev>";
        QVERIFY(responder->sendTo(deep, QHostAddress::LocalHost, answerPort));
        QVERIFY(responder->sendTo(FakeSearchResponder::hdev("127.0.0.8", QStringLiteral("flat")),
                                  QHostAddress::LocalHost, answerPort));
        QTRY_COMPARE(dlg->devices().size(), 1);
        QTest::qWait(50);
        QCOMPARE(dlg->devices().size(), 1);
        QVERIFY(dlg->devices().contains(QStringLiteral("127.0.0.8")));
        QCOMPARE(cell(*dlg, 0, 2), QStringLiteral("flat"));
    }

    void connectedFlag_data()
    {
        // Any nonzero number in cnct counts as connected; a non-number or a missing attribute
        // reads as not connected.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("connected");
        QTest::newRow("1") << QByteArray("<HDev ip=\"127.0.0.4\" name=\"A\" cnct=\"1\"></HDev>") << true;
        QTest::newRow("7") << QByteArray("<HDev ip=\"127.0.0.4\" name=\"A\" cnct=\"7\"></HDev>") << true;
        QTest::newRow("0") << QByteArray("<HDev ip=\"127.0.0.4\" name=\"A\" cnct=\"0\"></HDev>") << false;
        QTest::newRow("not a number") << QByteArray("<HDev ip=\"127.0.0.4\" name=\"A\" cnct=\"yes\"></HDev>") << false;
        QTest::newRow("missing") << QByteArray("<HDev ip=\"127.0.0.4\" name=\"A\"></HDev>") << false;
    }
    void connectedFlag()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, connected);
        responder->setAnswers({answer});
        dlg->startDeviceSearch();
        QTRY_COMPARE(dlg->devices().size(), 1);
        QCOMPARE(dlg->devices().first().cnct, connected);
        // A connected unit's address cell gets the (connected) suffix.
        QCOMPARE(cell(*dlg, 0, 1), connected ? QStringLiteral("127.0.0.4(connected)") : QStringLiteral("127.0.0.4"));
    }

    void doubleClickOnConnectedUnitWarns()
    {
        responder->setAnswers({FakeSearchResponder::hdev("127.0.0.4", "Busy", true)});
        dlg->startDeviceSearch();
        QTRY_COMPARE(dlg->devices().size(), 1);
        // The spy counts every connect request the dialog emits.
        QSignalSpy connectSpy(dlg.get(), SIGNAL(connectToDevice(QString, unsigned short)));
        ModalCloser closer;
        // The warning box is modal, so this call returns only after ModalCloser has clicked OK.
        dlg->on_tableWidget_cellDoubleClicked(0, 2);
        QCOMPARE(closer.boxes.size(), 1);
        QCOMPARE(closer.boxes.first().title, QStringLiteral("Warning"));
        QCOMPARE(closer.boxes.first().text,
                 QStringLiteral("The device has established a connection.\n To connect, disconnect and try connecting again."));
        QCOMPARE(connectSpy.count(), 0);
        // A refused double click leaves no connect in progress and no wait cursor pushed.
        QVERIFY(!dlg->isConnecting());
        QVERIFY(!QApplication::overrideCursor());
    }

    void thirtyRowsAtMost()
    {
        QList<QByteArray> answers;
        // 31 units, one more than the 30 table rows.
        for (int i = 1; i <= 31; ++i)
            answers.append(FakeSearchResponder::hdev(QStringLiteral("127.0.1.%1").arg(i), QStringLiteral("U%1").arg(i)));
        responder->setAnswers(answers);
        dlg->startDeviceSearch();
        QTRY_COMPARE(dlg->devices().size(), 31);
        auto *table = dlg->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        // The table stays at 30 rows and shows the first 30 arrivals; the 31st unit is in the
        // devices map but has no row.
        QCOMPARE(table->rowCount(), 30);
        QCOMPARE(cell(*dlg, 29, 1), QStringLiteral("127.0.1.30"));
        QCOMPARE(cell(*dlg, 29, 2), QStringLiteral("U30"));
        QVERIFY(dlg->devices().contains(QStringLiteral("127.0.1.31")));
        // In key order the texts sort as text: .1, .10, .11, ...
        dlg->rebuildDeviceTable();
        QCOMPARE(cell(*dlg, 1, 1), QStringLiteral("127.0.1.10"));
        QCOMPARE(table->rowCount(), 30);
    }

    // Any host on the LAN may answer at any time and as often as it likes: the list keeps
    // a bounded number of units with short texts, until the next search empties it.
    void unsolicitedAnswersAreBounded()
    {
        dlg->startDeviceSearch();
        QTRY_COMPARE(responder->requestCount(), 1);
        // Long texts are cut, an answer far longer than a unit's is dropped whole.
        const QString longName(200, QLatin1Char('n'));
        // A 200-character name and a 300-character mask: the unit is kept with both fields cut to
        // maxFieldLength.
        QVERIFY(responder->sendTo(FakeSearchResponder::hdev("127.0.0.5", longName, false,
                                                            QString(300, QLatin1Char('m'))),
                                  QHostAddress::LocalHost, answerPort));
        QVERIFY(responder->sendTo(FakeSearchResponder::hdev("127.0.0.6", QString(2000, 'x')),
                                  QHostAddress::LocalHost, answerPort));
        // An address of 100 digits is not listed either.
        QVERIFY(responder->sendTo(FakeSearchResponder::hdev(QString(100, '1'), "long address"),
                                  QHostAddress::LocalHost, answerPort));
        QVERIFY(responder->sendTo(FakeSearchResponder::hdev("127.0.0.7", "last"),
                                  QHostAddress::LocalHost, answerPort));
        // After waiting for the last one sent, the exact key list shows that the two middle
        // answers were not taken.
        QTRY_VERIFY(dlg->devices().contains(QStringLiteral("127.0.0.7")));
        QCOMPARE(dlg->devices().keys(), QStringList({"127.0.0.5", "127.0.0.7"}));
        const DeviceInfo cut = dlg->devices().value("127.0.0.5");
        QCOMPARE(cut.name, longName.left(qDlgNetControl::maxFieldLength));
        QCOMPARE(cut.mask.size(), qDlgNetControl::maxFieldLength);

        // Many units: the first ones stay, the list stops growing.
        const int sent = qDlgNetControl::maxDevices + 50;
        for (int i = 0; i < sent; ++i) {
            const QString ip = QStringLiteral("127.1.%1.%2").arg(i / 200).arg(i % 200 + 1);
            QVERIFY(responder->sendTo(FakeSearchResponder::hdev(ip, QStringLiteral("U%1").arg(i)),
                                      QHostAddress::LocalHost, answerPort));
            // After i + 1 units from the loop plus the two earlier ones, i + 3 are expected,
            // capped at maxDevices; at i = 49 that is 52.
            if (i % 50 == 49) // let the dialog read, so that the socket's buffer never drops any
                QTRY_COMPARE(dlg->devices().size(), qMin(i + 3, qDlgNetControl::maxDevices));
        }
        QTRY_COMPARE(dlg->devices().size(), qDlgNetControl::maxDevices);
        // Units from before the cap stay: the first unit from the loop and the earlier 127.0.0.5.
        QVERIFY(dlg->devices().contains(QStringLiteral("127.1.0.1")));
        QVERIFY(dlg->devices().contains(QStringLiteral("127.0.0.5")));
    }

    void emptySearchShowsMessage()
    {
        // SEARCH: the search box for the (shortened) window, then the notice.
        ModalCloser closer;
        // The click returns only after the search window ends and the notice is closed, so the
        // elapsed time covers the search window, less 50 ms of slack.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("pushButton_refresh")), Qt::LeftButton);
        QVERIFY(clock.elapsed() >= qDlgNetControl::searchWindowMs - 50);
        // One click, one request, from the single loopback route.
        QCOMPARE(responder->requestCount(), 1);
        QCOMPARE(closer.boxes.size(), 1);
        QCOMPARE(closer.boxes.first().className, QStringLiteral("UpdateSuccessfulDialog"));
        QCOMPARE(closer.boxes.first().text, QStringLiteral("No available devices found!"));
    }

    void searchWithAnswersShowsNoMessage()
    {
        responder->setAnswers({FakeSearchResponder::hdev("127.0.0.1", "Kelvane")});
        ModalCloser closer;
        // A window no busy machine overruns before the answer is in; the box is closed once the
        // answer is listed, as the window's end closes it.
        qDlgNetControl::searchWindowMs = 30000;
        // Every 10 ms, closes the search box once the one answer is listed, ending the 30 s window
        // early.
        QTimer listed;
        connect(&listed, &QTimer::timeout, this, [this] {
            auto *box = dlg->findChild<QDialog *>(QStringLiteral("SearchInfoDialog"));
            if (box && box->isVisible() && dlg->devices().size() == 1)
                box->close();
        });
        listed.start(10);
        // Called directly; it returns only once the search box has closed.
        dlg->on_pushButton_refresh_clicked();
        QCOMPARE(dlg->devices().size(), 1);
        QCOMPARE(closer.boxes.size(), 0);
        // The search box has closed and its dots have stopped with it.
        auto *box = dlg->findChild<QDialog *>(QStringLiteral("SearchInfoDialog"));
        QVERIFY(box && !box->isVisible());
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("label"))->movie()->state(), QMovie::NotRunning);
    }

    void showingSearchesSilently()
    {
        ModalCloser closer;
        // Showing the dialog on page 1 starts a search by itself; waiting past the search window
        // shows it ends without the empty-result notice.
        dlg->show();
        QTRY_COMPARE(responder->requestCount(), 1);
        QTest::qWait(qDlgNetControl::searchWindowMs + 50);
        QCOMPARE(closer.boxes.size(), 0);
        dlg->hide();
        // Shown on another page: no search.
        dlg->setPage(2);
        dlg->show();
        QTest::qWait(50);
        // Still one request: showing the dialog on page 2 did not search.
        QCOMPARE(responder->requestCount(), 1);
    }

    void pageTitles_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // Each page has its own header title, in English and translated.
        QTest::newRow("0") << 0 << "RESET IP & DEVICE NAME" << QStringLiteral("重新设置IP地址及设备名称");
        QTest::newRow("1") << 1 << "CONNECT & SEARCH" << QStringLiteral("设备连接");
        QTest::newRow("2") << 2 << "CONNECT & SETUP" << QStringLiteral("设备连接与设置");
    }
    void pageTitles()
    {
        QFETCH(int, page);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        dlg->setPage(page);
        QCOMPARE(dlg->currentPage(), page);
        QCOMPARE(title(*dlg), english);

        // Installing the translator changes the title, the SEARCH caption and the search box
        // caption; QTRY_ waits in case the change comes through the event loop.
        ChineseTranslation translator;
        QVERIFY(translator.install());
        QTRY_COMPARE(title(*dlg), chinese);
        QCOMPARE(dlg->findChild<QPushButton *>(QStringLiteral("pushButton_refresh"))->text(), QStringLiteral("搜索"));
        QCOMPARE(dlg->findChild<QWidget *>(QStringLiteral("SearchInfoDialog"))->findChild<QLabel *>(QStringLiteral("label_2"))->text(),
                 QStringLiteral("正在搜索"));
        // Removing the translator brings the English title back.
        translator.remove();
        QTRY_COMPARE(title(*dlg), english);
    }

    void dragMovesWindow()
    {
        dlg->move(100, 100);
        dlg->show();
        const QPoint start = dlg->pos();
        // Sends mouse events straight to the dialog with local and global positions; buttons is
        // LeftButton while held and NoButton on release.
        auto send = [&](QEvent::Type type, const QPoint &global) {
            QMouseEvent ev(type, dlg->mapFromGlobal(global), global, Qt::LeftButton,
                           type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dlg.get(), &ev);
        };
        // A press inside the 36-pixel header, at x 5 and y 30.
        const QPoint g = dlg->mapToGlobal(QPoint(5, 30));
        send(QEvent::MouseButtonPress, g);
        send(QEvent::MouseMove, g + QPoint(30, 12));
        send(QEvent::MouseMove, g + QPoint(40, 2));
        send(QEvent::MouseButtonRelease, g + QPoint(40, 2));
        // The window moves by the offset from the press to the last point, (40, 2), not by the sum
        // of both moves.
        QCOMPARE(dlg->pos(), start + QPoint(40, 2));
        // Dragging moves the window without resizing it.
        QCOMPARE(dlg->size(), QSize(364, 336));
    }

    // With nobody answering a request, the dialog gives up after its guard time instead of
    // keeping the wait cursor and the locked close button for ever.
    void unansweredConnectDoesNotStick()
    {
        // Shortens the guard time, the worker's connect wait and the margin so that giving up
        // happens within the QTRY timeout; the worker's old value is kept for restoring.
        qDlgNetControl::connectGuardMs = 200;
        const int workerWait = DoWork::connectWaitMs;
        DoWork::connectWaitMs = 100;
        qDlgNetControl::connectGuardMarginMs = 100;
        responder->setAnswers({FakeSearchResponder::hdev("127.0.0.1", "Kelvane")});
        dlg->show(); // searches
        QTRY_COMPARE(dlg->devices().size(), 1);
        QSignalSpy connectSpy(dlg.get(), SIGNAL(connectToDevice(QString, unsigned short)));
        // The worker lives in a thread that never runs, so the request stays unanswered.
        QThread idle;
        worker->moveToThread(&idle);
        auto *table = dlg->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        // The current cell in row 0 picks the unit to connect to.
        table->setCurrentCell(0, 1);
        dlg->on_pushButton_connect_clicked();
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(connectSpy.first().at(0).toString(), QStringLiteral("127.0.0.1"));
        // The request goes to the dialog's fixed control port.
        QCOMPARE(connectSpy.first().at(1).value<unsigned short>(), qDlgNetControl::controlPort);
        QVERIFY(dlg->isConnecting());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The chosen unit is saved while the connect is pending.
        QCOMPARE(dlg->savedDevice().name, QStringLiteral("Kelvane"));

        // Busy: a second request, SEARCH and the close button do nothing.
        dlg->on_tableWidget_cellDoubleClicked(0, 1);
        dlg->on_pushButton_refresh_clicked();
        dlg->on_pushButton_close_clicked();
        // Still one connect request and one search, and the dialog did not close.
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(responder->requestCount(), 1);
        QVERIFY(dlg->isVisible());

        // With no answer the guard time expires: connecting ends, the wait cursor is popped, and
        // page 1 stays.
        QTRY_VERIFY(!dlg->isConnecting());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(dlg->currentPage(), 1);
        // Once the connect has ended, the close button hides the dialog.
        dlg->on_pushButton_close_clicked();
        QVERIFY(!dlg->isVisible());
        // Restores the shared static values, which later tests in this process read.
        qDlgNetControl::connectGuardMs = 32000;
        DoWork::connectWaitMs = workerWait;
        qDlgNetControl::connectGuardMarginMs = 2000;
    }

    // When no unit answers the search, the operator types its address into the table.
    void typedAddressConnects()
    {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        auto *table = dlg->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QSignalSpy connectSpy(dlg.get(), SIGNAL(connectToDevice(QString, unsigned short)));
        const QRect r = table->visualRect(table->model()->index(0, 1));
        // A press first, as a real double click begins with one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QCOMPARE(connectSpy.count(), 0); // nothing in the cell yet
        QLineEdit *editor = nullptr;
        // The cell editor is a QLineEdit child of the viewport; QTRY_ waits for it to open.
        QTRY_VERIFY((editor = table->viewport()->findChild<QLineEdit *>()) != nullptr);
        QTest::keyClicks(editor, QStringLiteral("127.0.0.1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(cell(*dlg, 0, 1), QStringLiteral("127.0.0.1")); // committed queued
        // Selects the typed cell as the connect target.
        table->setCurrentCell(0, 1);
        QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("pushButton_connect")),
                          Qt::LeftButton);
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(connectSpy.first().at(0).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(connectSpy.first().at(1).value<unsigned short>(), qDlgNetControl::controlPort);
    }

    void connectWithoutRowDoesNothing()
    {
        QSignalSpy connectSpy(dlg.get(), SIGNAL(connectToDevice(QString, unsigned short)));
        // On a fresh dialog with no unit chosen, the connect button emits nothing.
        dlg->on_pushButton_connect_clicked();
        dlg->on_tableWidget_cellDoubleClicked(3, 1); // empty IP cell
        QCOMPARE(connectSpy.count(), 0);
        QVERIFY(!dlg->isConnecting());
    }

    // A lost link that was never requested here does not pop a cursor set by someone else.
    void statusWithoutRequestKeepsForeignCursor()
    {
        // A busy cursor pushed from outside; connectStatusSlot(false) with no pending connect must
        // leave it on the stack, so the test pops it itself.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        dlg->connectStatusSlot(false);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QApplication::restoreOverrideCursor();
    }

    void connectionReportNamesUnit()
    {
        responder->setAnswers({FakeSearchResponder::hdev("127.0.0.1", "Kelvane")});
        dlg->startDeviceSearch();
        QTRY_COMPARE(dlg->devices().size(), 1);
        // Carries the connected flag, the address and the unit's name from the devices map, or an
        // empty name for an address that is not listed.
        QSignalSpy info(dlg.get(), SIGNAL(connetInfo(bool, QString, QString)));
        dlg->connectIpSlot(true, "127.0.0.1");
        dlg->connectIpSlot(true, "127.0.0.2");
        dlg->connectIpSlot(false, QString());
        QCOMPARE(info.count(), 3);
        QCOMPARE(info.at(0), QVariantList({true, QStringLiteral("127.0.0.1"), QStringLiteral("Kelvane")}));
        QCOMPARE(info.at(1), QVariantList({true, QStringLiteral("127.0.0.2"), QString()}));
        QCOMPARE(info.at(2), QVariantList({false, QString(), QString()}));
        // Reporting a connection to an unlisted address does not add it to the devices map.
        QVERIFY(!dlg->devices().contains(QStringLiteral("127.0.0.2")));
    }

    void disconnectWhileNotConnectedStays()
    {
        // Without a connection, neither the disconnect button nor closeTcpConnectSlot emits
        // disconnectTcp, and the dialog stays on page 2.
        QSignalSpy spy(dlg.get(), SIGNAL(disconnectTcp()));
        dlg->setPage(2);
        dlg->on_pushButton_disconnect_clicked();
        dlg->closeTcpConnectSlot();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(dlg->currentPage(), 2);
    }
};

QTEST_MAIN(TestNetControl)
#include "tst_netcontrol.moc"
