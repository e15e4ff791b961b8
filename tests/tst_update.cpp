/*
 * Drives the update dialog and its progress box through QtTest. Each test gets a fake HTTP service
 * on loopback, and the dialog's static port and timeout point at it. The version-query tests check
 * what the dialog sends, how each kind of answer, hang-up or silence ends the query, and that only
 * the newest answer counts while the dialog is open. Other tests check the fixed layout of the
 * form, the file chooser through a stub, window dragging, the progress animation and the installed
 * Chinese translation. A helper catches and closes modal boxes, so no test blocks on one.
 */
#include <QtTest>

#include "link/updatedialog.h"
#include "link/updateprogressdialog.h"
#include "support/fakeupdateservice.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/translation.h"

#include <QAction>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>

// The update dialog's version query against a fake update service on loopback, its form,
// the file choice and its texts.
class TestUpdate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaults();
    void serviceUrl_data();
    void serviceUrl();
    void form();

    void versionQuery_data();
    void versionQuery();
    void sentOnce_data();
    void sentOnce();
    void silentUnitDoesNotHoldTheDialog();
    void refreshQueriesAgain();
    void lateAnswerAfterClosingShowsNothing();
    void ipv6Address();

    void browse();
    void dragAndReopen();
    void progressBox();
    void chinese();

private:
    // Looks the version field up by object name on each call. form() checks that it holds exactly
    // one action, the refresh trigger that refreshQueriesAgain() fires.
    QLineEdit *versionEdit(UpdateDialog &d)
    {
        return d.findChild<QLineEdit *>(QStringLiteral("versionLineEdit"));
    }

    // Recreated in init() and deleted in cleanup(), so each test starts with fresh responses,
    // request counts and port.
    FakeUpdateService *service = nullptr;
};

void TestUpdate::init()
{
    // The static port and timeout outlive any one dialog and test, so they are reset here.
    // silentUnitDoesNotHoldTheDialog() lowers the timeout to 200 ms, and ipv6Address() points the
    // port at its own service.
    service = new FakeUpdateService(this);
    QVERIFY(service->listen());
    UpdateDialog::servicePort = service->port();
    UpdateDialog::versionTimeoutMs = 3000;
}

void TestUpdate::cleanup()
{
    delete service;
    service = nullptr;
}

void TestUpdate::defaults()
{
    // Read before any test changes them: the unit's own port and waits.
    QCOMPARE(UpdateDialog::closeDelayMs, 15000);
    QCOMPARE(UpdateDialog::uploadGuardMs, 120000);
    QVERIFY(UpdateDialog::versionTimeoutMs > 0);
    // A new dialog starts with no device address.
    UpdateDialog d;
    QCOMPARE(d.getDeviceIp(), QString());
}

void TestUpdate::serviceUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url"); // empty: no valid URL

    QTest::newRow("IPv4") << "192.168.1.100" << "http://192.168.1.100:40204/version";
    QTest::newRow("IPv4 with blanks") << " 10.0.0.7 " << "http://10.0.0.7:40204/version";
    QTest::newRow("IPv6") << "::1" << "http://[::1]:40204/version";
    QTest::newRow("IPv6 bracketed") << "[fe80::1]" << "http://[fe80::1]:40204/version";
    QTest::newRow("path smuggled") << "10.0.0.1/evil?x=" << "";
    QTest::newRow("port smuggled") << "10.0.0.1:80" << "";
}

void TestUpdate::serviceUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    // The port is fixed only to make the expected strings stable. It is restored before any check,
    // because a failing QVERIFY returns at once and would leave the port changed for later rows.
    const quint16 port = UpdateDialog::servicePort;
    UpdateDialog::servicePort = 40204;
    UpdateDialog d;
    d.setDeviceIp(address);
    const QUrl made = d.serviceUrl(QStringLiteral("version"));
    UpdateDialog::servicePort = port;
    if (url.isEmpty()) {
        // A rejected address may yield an invalid URL or one with no host; either passes.
        QVERIFY2(!made.isValid() || made.host().isEmpty(), qPrintable(made.toString()));
    } else {
        QVERIFY(made.isValid());
        QCOMPARE(made.toString(), url);
    }
}

void TestUpdate::form()
{
    UpdateDialog d;
    QCOMPARE(d.objectName(), QStringLiteral("UpdateDialog"));
    QCOMPARE(d.size(), QSize(500, 300));
    QCOMPARE(d.minimumSize(), QSize(500, 300));
    QCOMPARE(d.maximumSize(), QSize(500, 300));
    QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(d.styleSheet().contains(QLatin1String("url(:/images/update/background.png)")));

    struct Expect
    {
        const char *name;
        QRect geometry;
        const char *text;
    };
    // Line edits expect empty text only because text is never read for them; their read-only and
    // no-focus state is checked instead. The frame is neither a button, a label nor an edit, so
    // its text also compares as empty.
    const Expect widgets[] = {
        {"label", {0, 70, 150, 30}, "DSP Version:"},
        {"versionLineEdit", {160, 70, 320, 30}, ""},
        {"label_2", {0, 120, 150, 30}, "SoftWare Update:"},
        {"firmwareLineEdit", {160, 120, 250, 30}, ""},
        {"browsePushButton", {420, 120, 60, 30}, "Browse"},
        {"updatePushButton", {150, 230, 80, 28}, "UPDATE"},
        {"canselPushButton", {310, 230, 80, 28}, "CLOSE"},
        {"frame", {0, 0, 500, 24}, ""},
    };
    for (const Expect &e : widgets) {
        auto *w = d.findChild<QWidget *>(QLatin1String(e.name));
        QVERIFY2(w, e.name);
        QCOMPARE(w->geometry(), e.geometry);
        QCOMPARE(w->font().family(), QStringLiteral("Arial Unicode MS"));
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QVERIFY(edit->isReadOnly());
            QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(text, QString::fromUtf8(e.text));
    }
    auto *title = d.findChild<QLabel *>(QStringLiteral("label_3"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Version&Update"));
    auto *close = d.findChild<QPushButton *>(QStringLiteral("closePushButton"));
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(16, 16));
    QVERIFY(close->styleSheet().contains(QLatin1String("url(:/images/update/x1.png)")));
    // This single action is the refresh icon that refreshQueriesAgain() triggers.
    QCOMPARE(versionEdit(d)->actions().size(), 1);

    // The images are loaded straight from the resources, so a missing image fails here and not
    // silently in a stylesheet.
    for (const char *image : {":/images/update/background.png", ":/images/update/x.png",
                              ":/images/update/fresh.png"}) {
        QVERIFY2(!QImage(QLatin1String(image)).isNull(), image);
    }
    QCOMPARE(QImage(":/images/update/background.png").size(), QSize(500, 300));
    QCOMPARE(QImage(":/images/update/x.png").size(), QSize(13, 13));
    QCOMPARE(QImage(":/images/update/fresh.png").size(), QSize(13, 14));
}

void TestUpdate::versionQuery_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("version"); // shown afterwards
    QTest::addColumn<QString>("message"); // warning box text; empty: no box

    QTest::newRow("version") << QByteArray(R"({"err":0,"version":"V2.1.7 2020-05-11"})") << 200
                             << "V2.1.7 2020-05-11" << "";
    // Only a non-zero err of any JSON type produces a box, showing the raw value after "error: ".
    // A missing err, an unparsable or non-object body, an empty body and a non-200 status all end
    // silently with no version.
    QTest::newRow("no version") << QByteArray(R"({"err":0})") << 200 << "" << "";
    QTest::newRow("version not text") << QByteArray(R"({"err":0,"version":12})") << 200 << ""
                                      << "";
    QTest::newRow("err 3") << QByteArray(R"({"err":3,"version":"V1"})") << 200 << ""
                           << "error: 3";
    QTest::newRow("err as text") << QByteArray(R"({"err":"5","version":"V1"})") << 200 << ""
                                 << "error: 5";
    QTest::newRow("err fraction") << QByteArray(R"({"err":0.5,"version":"V1"})") << 200 << ""
                                  << "error: 0.5";
    QTest::newRow("err true") << QByteArray(R"({"err":true,"version":"V1"})") << 200 << ""
                              << "error: true";
    QTest::newRow("err null") << QByteArray(R"({"err":null,"version":"V1"})") << 200 << ""
                              << "error: null";
    QTest::newRow("err markup shown as text")
        << QByteArray(R"({"err":"<b>x</b>"})") << 200 << "" << "error: <b>x</b>";
    QTest::newRow("err missing") << QByteArray(R"({"version":"V1"})") << 200 << "" << "";
    QTest::newRow("not JSON") << QByteArray("version V1") << 200 << "" << "";
    QTest::newRow("JSON array") << QByteArray("[0]") << 200 << "" << "";
    QTest::newRow("empty") << QByteArray() << 200 << "" << "";
    QTest::newRow("server error") << QByteArray(R"({"err":0,"version":"V1"})") << 500 << ""
                                  << "";
}

void TestUpdate::versionQuery()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, version);
    QFETCH(QString, message);

    service->setResponse("/version", FakeUpdateService::json(answer, 0, status));
    ModalDialogCloser closer;
    // A warning box, and the unit's words shown as plain text, never as markup.
    QList<QPair<int, int>> looks;
    // Records the icon and text format of the modal message box that is up when the closer reports
    // a dialog, so the row can check that the box is a warning shown as plain text.
    connect(&closer, &ModalDialogCloser::dialogSeen, this, [&looks] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            looks.append({box->icon(), box->textFormat()});
    });
    UpdateDialog d;
    d.setDeviceIp(QStringLiteral("127.0.0.1"));
    d.show();
    QVERIFY(d.isVisible());

    // The dialog queries on show(). The first request must be a GET with no body and with these
    // two headers, Content-Type sent before version.
    QVERIFY(service->waitForRequests(1));
    const FakeUpdateService::Request request = service->requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QByteArray("/version"));
    QCOMPARE(request.header("Content-Type"), QByteArray("charset='utf-8'"));
    QCOMPARE(request.header("version"), QByteArray("GetVersion"));
    const QList<QByteArray> names = request.headerNames();
    QVERIFY(names.indexOf("Content-Type") < names.indexOf("version"));
    QVERIFY(request.body.isEmpty());

    // Waits for the query to finish before judging. When no box is expected, a short wait gives a
    // late box the chance to appear before the count is checked.
    QTRY_VERIFY(!d.isQueryingVersion());
    if (message.isEmpty()) {
        QTest::qWait(30);
        QCOMPARE(closer.count(), 0);
    } else {
        QVERIFY(closer.waitForDialog());
        QCOMPARE(closer.count(), 1);
        const ModalDialogCloser::Seen &box = closer.seen().first();
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QCOMPARE(box.windowTitle, QStringLiteral("error"));
        QCOMPARE(box.texts.value(0), message);
        QCOMPARE(looks.size(), 1);
        QCOMPARE(looks.first().first, int(QMessageBox::Warning));
        QCOMPARE(looks.first().second, int(Qt::PlainText));
    }
    QCOMPARE(versionEdit(d)->text(), version);
}

// Needed so that Response can be a QTest data column and be fetched in sentOnce().
Q_DECLARE_METATYPE(FakeUpdateService::Response)

void TestUpdate::sentOnce_data()
{
    QTest::addColumn<FakeUpdateService::Response>("end");
    QTest::addColumn<bool>("onAccept"); // hangs up on the connection as soon as it is accepted
    QTest::addColumn<int>("getLines");

    using S = FakeUpdateService;
    // A hang-up on accept leaves no request line, hence 0. Every other row expects exactly one
    // GET, which for the redirect row also shows that the redirect is not followed.
    QTest::newRow("hangs up on accept") << S::closeAfterBody() << true << 0;
    QTest::newRow("hangs up after the headers") << S::closeAfterHeaders() << false << 1;
    QTest::newRow("hangs up without answering") << S::closeAfterBody() << false << 1;
    QTest::newRow("answer cut by the close")
        << S::raw("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"err\":0,\"version\":\"V1\"}")
        << false << 1;
    QTest::newRow("headers cut by the close")
        << S::raw("HTTP/1.1 200 OK\r\nContent-Len") << false << 1;
    QTest::newRow("server error") << S::json(R"({"err":0,"version":"V1"})", 0, 500) << false << 1;
    QTest::newRow("redirect") << S::raw("HTTP/1.1 302 Found\r\nLocation: /version\r\n"
                                        "Content-Length: 0\r\n\r\n")
                              << false << 1;
}

// However the service ends the query, it is asked once on one connection, and the version
// stays empty without a message.
void TestUpdate::sentOnce()
{
    QFETCH(FakeUpdateService::Response, end);
    QFETCH(bool, onAccept);
    QFETCH(int, getLines);

    service->setResponse("/version", end);
    service->setCloseOnAccept(onAccept);
    ModalDialogCloser closer;
    UpdateDialog d;
    d.setDeviceIp(QStringLiteral("127.0.0.1"));
    d.show();
    QTRY_VERIFY(!d.isQueryingVersion());
    // Waiting until no connection is open shows that the dialog released its connection. One
    // connection and one request line mean no retry followed the failure.
    QVERIFY(service->waitForNoOpenConnections());
    QCOMPARE(service->connectionCount(), 1);
    QCOMPARE(service->requestLineCount(), getLines);
    QCOMPARE(service->requestLineCount("GET"), getLines);
    QCOMPARE(versionEdit(d)->text(), QString());
    QCOMPARE(closer.count(), 0);
}

void TestUpdate::silentUnitDoesNotHoldTheDialog()
{
    service->setResponse("/version", FakeUpdateService::silence());
    // Short enough for the wait below, capped at 3000 ms, to see the dialog give up; init()
    // restores the usual value for later tests.
    UpdateDialog::versionTimeoutMs = 200;
    ModalDialogCloser closer;
    UpdateDialog d;
    d.setDeviceIp(QStringLiteral("127.0.0.1"));
    d.show(); // returns with the dialog up although the unit says nothing
    QVERIFY(d.isVisible());
    QVERIFY(d.isQueryingVersion());
    QVERIFY(service->waitForRequests(1));
    QTRY_VERIFY_WITH_TIMEOUT(!d.isQueryingVersion(), 3000);
    // Given up: the connection is dropped, no message, no version.
    QVERIFY(service->waitForNoOpenConnections());
    QCOMPARE(versionEdit(d)->text(), QString());
    QCOMPARE(closer.count(), 0);
}

void TestUpdate::refreshQueriesAgain()
{
    service->setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"A"})"));
    UpdateDialog d;
    d.setDeviceIp(QStringLiteral("127.0.0.1"));
    d.show();
    QTRY_COMPARE(versionEdit(d)->text(), QStringLiteral("A"));

    // The refresh icon clears the field and asks again; a slow answer leaves it empty meanwhile.
    service->setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"B"})", 100));
    // The field clears at once on trigger, before the answer delayed by 100 ms arrives.
    versionEdit(d)->actions().first()->trigger();
    QCOMPARE(versionEdit(d)->text(), QString());
    QVERIFY(service->waitForRequests(2));
    QTRY_COMPARE(versionEdit(d)->text(), QStringLiteral("B"));

    // A second refresh while one waits: only the newest answer counts.
    service->setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"C"})", 150));
    versionEdit(d)->actions().first()->trigger();
    // Waiting for the third request makes sure the query for C is really in flight before D
    // supersedes it.
    QVERIFY(service->waitForRequests(3));
    service->setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"D"})"));
    versionEdit(d)->actions().first()->trigger();
    QTRY_COMPARE(versionEdit(d)->text(), QStringLiteral("D"));
    // 250 ms outlasts the 150 ms delay on C, so a late C would have replaced D by now if it still
    // counted.
    QTest::qWait(250);
    QCOMPARE(versionEdit(d)->text(), QStringLiteral("D"));
}

void TestUpdate::lateAnswerAfterClosingShowsNothing()
{
    service->setResponse("/version", FakeUpdateService::json(R"({"err":3})", 150));
    ModalDialogCloser closer;
    UpdateDialog d;
    d.setDeviceIp(QStringLiteral("127.0.0.1"));
    d.show();
    QVERIFY(service->waitForRequests(1));
    // Closing while the err 3 answer is still 150 ms away must end the query at once.
    d.findChild<QPushButton *>(QStringLiteral("canselPushButton"))->click();
    QVERIFY(!d.isVisible());
    QVERIFY(!d.isQueryingVersion());
    // 300 ms is twice the answer's delay, and still no box may appear once the dialog is gone.
    QTest::qWait(300);
    QCOMPARE(closer.count(), 0);
}

void TestUpdate::ipv6Address()
{
    // A separate service on the IPv6 loopback, since the one from init() listens elsewhere. The
    // static port changed here is reset by the next init().
    FakeUpdateService v6;
    if (!v6.listen(QHostAddress(QHostAddress::LocalHostIPv6)))
        QSKIP("no IPv6 loopback here");
    v6.setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"six"})"));
    UpdateDialog::servicePort = v6.port();
    // Both the bare and the bracketed form must reach the service, which makes two GETs in all.
    for (const QString &address : {QStringLiteral("::1"), QStringLiteral("[::1]")}) {
        UpdateDialog d;
        d.setDeviceIp(address);
        d.show();
        QTRY_COMPARE(versionEdit(d)->text(), QStringLiteral("six"));
    }
    QCOMPARE(v6.requestCount("GET"), 2);
}

void TestUpdate::browse()
{
    // Intercepts the file dialog, returning the preset name and recording the arguments of each
    // call.
    FileDialogStub files;
    UpdateDialog d;
    auto *field = d.findChild<QLineEdit *>(QStringLiteral("firmwareLineEdit"));
    auto *browse = d.findChild<QPushButton *>(QStringLiteral("browsePushButton"));

    files.setOpenFileName(QStringLiteral("/tmp/firmware/dsp_app.bin"));
    browse->click();
    QCOMPARE(field->text(), QStringLiteral("/tmp/firmware/dsp_app.bin"));
    QCOMPARE(files.calls().size(), 1);
    QCOMPARE(files.calls().first().save, false);
    QCOMPARE(files.calls().first().caption, QStringLiteral("open"));
    QCOMPARE(files.calls().first().dir, QString());
    QCOMPARE(files.calls().first().filter, QStringLiteral("file(*bin)"));

    // Cancelled: the field keeps its path.
    files.setOpenFileName(QString());
    browse->click();
    QCOMPARE(field->text(), QStringLiteral("/tmp/firmware/dsp_app.bin"));

    // Each opening starts without a file.
    d.show();
    QCOMPARE(field->text(), QString());
}

void TestUpdate::dragAndReopen()
{
    UpdateDialog d;
    d.show();
    d.move(100, 100);
    // The press is at local (250, 200), and each move is given as a global offset from that press
    // point.
    const QPoint start = d.mapToGlobal(QPoint(250, 200));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(250, 200), QPointF(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &press);
    for (const QPoint step : {QPoint(10, 5), QPoint(30, -20)}) {
        const QPoint to = start + step;
        QMouseEvent move(QEvent::MouseMove, QPointF(d.mapFromGlobal(to)), QPointF(to),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &move);
    }
    // The window follows the offset from the press point, not the sum of the steps: the last step
    // (30, -20) from (100, 100) gives (130, 80).
    QCOMPARE(d.pos(), QPoint(130, 80));

    // Shown again where it was left, not centred anew.
    d.hide();
    d.show();
    QCOMPARE(d.pos(), QPoint(130, 80));
    QCOMPARE(d.size(), QSize(500, 300));
}

void TestUpdate::progressBox()
{
    UpdateProgressDialog box;
    QCOMPARE(box.objectName(), QStringLiteral("UpdateProgressDialog"));
    QCOMPARE(box.size(), QSize(400, 240));
    // Only the window-type bits are compared, so other flags do not matter.
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
    QVERIFY(qAbs(box.windowOpacity() - 0.7) < 0.01);
    auto *picture = box.findChild<QLabel *>(QStringLiteral("label"));
    auto *notice = box.findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(picture && notice);
    QCOMPARE(picture->geometry(), QRect(50, 20, 300, 150));
    QCOMPARE(notice->geometry(), QRect(50, 190, 300, 40));
    QCOMPARE(notice->text(), QStringLiteral("The DSP is being upgraded now.\nPlease do not power off!"));

    // The animation runs only while the box is shown: eight frames of 300 x 300.
    QMovie *movie = box.movie();
    QVERIFY(movie && movie->isValid());
    QCOMPARE(picture->movie(), movie);
    QCOMPARE(movie->state(), QMovie::NotRunning);
    // The box is shown and hidden twice to check that the animation restarts after a stop, not
    // just on the first show.
    box.show();
    QCOMPARE(movie->state(), QMovie::Running);
    box.hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    box.show();
    QCOMPARE(movie->state(), QMovie::Running);
    box.hide();
    QCOMPARE(movie->frameCount(), 8);
    QCOMPARE(movie->currentImage().size(), QSize(300, 300));
    // A separate reader checks the resource itself: each of the eight frames decodes and carries a
    // 100 ms delay.
    QImageReader reader(QStringLiteral(":/images/update/update.gif"));
    for (int frame = 0; frame < 8; ++frame) {
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), 100);
    }
}

void TestUpdate::chinese()
{
    // Both widgets exist before the translator is installed, so the checks below require them to
    // retranslate themselves when the language changes.
    UpdateDialog d;
    UpdateProgressDialog box;
    ChineseTranslation translator;
    QVERIFY(translator.install());

    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->text(),
             QStringLiteral("升级"));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("canselPushButton"))->text(),
             QStringLiteral("关闭"));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("browsePushButton"))->text(),
             QStringLiteral("浏览"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("DSP版本号:"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("升级软件:"));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
             QStringLiteral("软件版本号及升级"));
    auto *notice = box.findChild<QLabel *>(QStringLiteral("label_2"));
    QCOMPARE(notice->text(), QStringLiteral("系统正在升级.\n请勿断电!"));
    // The animation survives the retranslation and still runs once the box is shown.
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label"))->movie(), box.movie());
    box.show();
    QCOMPARE(box.movie()->state(), QMovie::Running);
    box.hide();

    const struct
    {
        const char *source;
        const char *chinese;
    } messages[] = {
        {"error", "错误"},
        {"error: %1", "错误: %1"},
        {"error: Network error!", "错误: 网络错误!"},
        {"network is not connected!", "网络未连接!"},
        {"firmware can't be empty!", "升级文件不能为空!"},
        {"file open failed", "文件打开失败"},
        {"Warning", "警告"},
        {"After upgrading the device, the system will reset the default configuration.\n"
         "Do you want to continue upgrading?",
         "升级设备后系统将恢复默认配置.\n是否继续升级?"},
        {"OK", "确定"},
        {"Cancel", "取消"},
        {"open", "打开"},
    };
    // Each message text is looked up directly in the UpdateDialog context, since these texts
    // appear only in boxes the tests do not raise.
    for (const auto &m : messages)
        QCOMPARE(QCoreApplication::translate("UpdateDialog", m.source), QString::fromUtf8(m.chinese));

    // Removing the translator must bring the English texts back on the live dialog.
    translator.remove();
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->text(),
             QStringLiteral("UPDATE"));
}

// A full QApplication is needed here because widgets are created and shown.
QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
