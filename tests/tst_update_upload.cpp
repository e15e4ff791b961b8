/*
 * Drives UpdateDialog's firmware upload against FakeUpdateService on loopback and checks both ends
 * of the exchange. Each test opens a dialog through open(), which sets the address, waits out the
 * version query and picks the file through a stubbed Browse. A Run then presses UPDATE and
 * records, in order, every modal box, the progress box's show and close, the "send end" debug line
 * and closeTcpConnect, answering each box as it appears. The tests compare that list with the
 * expected one, then check what the fake received: request lines, headers, body bytes and
 * connections.
 */
#include <QtTest>

#include "link/updatedialog.h"
#include "link/updateprogressdialog.h"
#include "support/fakeupdateservice.h"
#include "support/filedialogstub.h"
#include "support/longestpause.h"
#include "support/modaldialogcloser.h"
#include "support/pathswaps.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

// The firmware upload against a fake update service on loopback: what is sent, what every
// answer leads to, the preconditions, and the waits around the progress box.
namespace {

// Message-box entries read icon|title|first text, as Run::seen builds them. This entry is the
// confirmation shown before any upload.
const QString kConfirm = QStringLiteral(
    "warning|Warning|After upgrading the device, the system will reset the default "
    "configuration.\nDo you want to continue upgrading?");
// Markers for the progress box: its Show event, the worker's debug line, whether the box was still
// visible at that line, and its finished signal.
const QString kProgress = QStringLiteral("progress");
const QString kSendEnd = QStringLiteral("send end");
const QString kStillUp = QStringLiteral("progress still up");
const QString kClosed = QStringLiteral("progress closed");
// Logged when the dialog emits closeTcpConnect.
const QString kDropLink = QStringLiteral("closeTcpConnect");
// The success dialog is not a QMessageBox, so Run::seen records it only as notice plus its first
// text.
const QString kSuccess = QStringLiteral(
    "notice|The software upgrade is successful, \nplease reconnect the device after restarting!");
const QString kNetworkError = QStringLiteral("critical|error|error: Network error!");
// As big as a unit's image, far more than a socket buffer holds.
const int kImageSize = 300000;

// For example, critical("error: 7") gives "critical|error|error: 7", the entry for a critical box
// titled error.
QString critical(const QString &text)
{
    return QStringLiteral("critical|error|") + text;
}

// Shared with recordDebug, which must be a plain function to serve as a message handler. It is set
// only while a Run exists.
QStringList *debugLines = nullptr;
QtMessageHandler previousHandler = nullptr;

// Keeps debug messages for Run::watchSendEnd and passes every message on to the previously
// installed handler, so the test output is unchanged.
void recordDebug(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (debugLines && type == QtDebugMsg)
        debugLines->append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

// Builds an image of size bytes that is the same on every call, because the same fixed start value
// goes through the same shift-and-xor steps. This lets the fake's received body be compared byte
// for byte.
QByteArray firmwareBytes(int size)
{
    // Every byte value, and the blank line that ends HTTP headers, inside the image.
    QByteArray bytes;
    bytes.reserve(size);
    quint32 x = 2463534242u;
    while (bytes.size() < size) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.append(char(x & 0xff));
        // Inserts the four bytes each time the length reaches 100 modulo 4096, for example after
        // byte 100 and again at 4196. Images shorter than 100 bytes get none.
        if (bytes.size() % 4096 == 100)
            bytes.append("\r\n\r\n");
    }
    // An insertion can run past size by up to four bytes, so the result is cut back to the exact
    // length. A size of 0 gives an empty array.
    bytes.truncate(size);
    return bytes;
}

// Drives one update dialog through an UPDATE press and writes down, in order, every box it
// shows, the progress box's life, the "send end" line and closeTcpConnect.
class Run : public QObject
{
public:
    // Hooks everything up before the press: the closer's dialogSeen, the dialog's closeTcpConnect,
    // the progress box's finished signal and Show events, and a debug handler that fills lines.
    // The progress box is the dialog's first UpdateProgressDialog child, so it must already exist
    // when Run is built.
    explicit Run(UpdateDialog &dialog)
        : d(dialog)
        , progress(dialog.findChild<UpdateProgressDialog *>())
    {
        connect(&closer, &ModalDialogCloser::dialogSeen, this, &Run::seen);
        connect(&d, &UpdateDialog::closeTcpConnect, this, [this] { events << kDropLink; });
        connect(progress, &QDialog::finished, this, [this] { events << kClosed; });
        progress->installEventFilter(this);
        debugLines = &lines;
        previousHandler = qInstallMessageHandler(recordDebug);
    }
    // Puts the previous handler back before lines is destroyed, so recordDebug never appends to a
    // dead list.
    ~Run() override
    {
        qInstallMessageHandler(previousHandler);
        debugLines = nullptr;
    }

    void pressUpdate()
    {
        // Records the event-loop depth before the press. runWhileProgressUp compares against it to
        // tell when the box's own exec() loop is running.
        baseLoopLevel = QThread::currentThread()->loopLevel();
        d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->click();
    }

    // The button the closer clicks on the Warning confirmation. preconditions sets Cancel here to
    // test a refusal.
    QString confirmButton = QStringLiteral("OK");
    // When set, the address is cleared while the confirmation is up, as if the link dropped at
    // that moment.
    bool dropLinkWhileAsking = false;
    QStringList events;
    // Runs inside the progress box's modal loop, once, when the box is up.
    std::function<void()> whileProgressUp;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Reacts to Show rather than exec, so the entry is logged as soon as the box appears.
        // Returning false lets the event pass through unchanged.
        if (watched == progress && event->type() == QEvent::Show)
            events << kProgress;
        return false;
    }

private:
    // Called for each modal dialog the closer records, and decides how the closer ends it: the
    // progress box is left alone, the Warning confirmation gets confirmButton clicked, and
    // everything else is accepted. QMessageBoxes are logged with icon, title and first text, any
    // other dialog as notice with its first text.
    void seen(int index)
    {
        const ModalDialogCloser::Seen &s = closer.seen().at(index);
        // The active modal widget is checked by identity, which is how the progress box is told
        // apart from message boxes.
        QWidget *w = QApplication::activeModalWidget();
        if (w == progress) {
            closer.setAction(ModalDialogCloser::Leave); // it closes itself
            runWhileProgressUp();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            const QString icon = box->icon() == QMessageBox::Critical ? QStringLiteral("critical")
                : box->icon() == QMessageBox::Warning               ? QStringLiteral("warning")
                                                                     : QStringLiteral("other");
            events << icon + QLatin1Char('|') + s.windowTitle + QLatin1Char('|') + s.texts.value(0);
            if (s.windowTitle == QLatin1String("Warning")) {
                QVERIFY(!box->parentWidget()); // centred on the screen
                // The address is cleared before the button is clicked, so whatever the dialog does
                // after the confirmation already sees no unit.
                if (dropLinkWhileAsking)
                    d.setDeviceIp(QString());
                closer.setButtonText(confirmButton);
                closer.setAction(ModalDialogCloser::ClickButton);
                return;
            }
        } else {
            events << QStringLiteral("notice|") + s.texts.value(0);
        }
        // Result boxes and any other dialog are accepted.
        closer.setAction(ModalDialogCloser::Accept);
    }

    // Only inside the box's exec() loop: showing a splash screen outside an application's
    // exec() spins the events once, before that loop runs.
    void runWhileProgressUp()
    {
        // With no hook there is nothing to do, and the closer leaves the box to its own timers.
        if (!whileProgressUp)
            return;
        // Retries every 5 ms until the box is visible and the loop depth is greater than at the
        // press, that is, until control is inside the box's exec().
        if (!progress->isVisible() || QThread::currentThread()->loopLevel() <= baseLoopLevel) {
            QTimer::singleShot(5, this, &Run::runWhileProgressUp);
            return;
        }
        // The hook is moved out and cleared before it is called, so it runs once even if the
        // events it processes bring this method back.
        const auto hook = std::move(whileProgressUp);
        whileProgressUp = nullptr;
        hook();
    }

    UpdateDialog &d;
    UpdateProgressDialog *progress;
    int baseLoopLevel = 0;
    ModalDialogCloser closer{ModalDialogCloser::Accept};
    QStringList lines;

public:
    // "send end" lines, each followed by a look at the progress box right after.
    void watchSendEnd()
    {
        // On each pass of a zero-interval timer, drains the captured debug lines. For each "send
        // end" it logs kSendEnd, and also kStillUp if the progress box is visible at that moment;
        // other lines are dropped.
        connect(&lineTimer, &QTimer::timeout, this, [this] {
            while (!lines.isEmpty()) {
                const QString line = lines.takeFirst();
                if (line == kSendEnd) {
                    events << kSendEnd;
                    if (progress->isVisible())
                        events << kStillUp;
                }
            }
        });
        // A zero interval fires whenever the loop is idle, including inside the progress box's
        // modal loop.
        lineTimer.start(0);
    }
    QTimer lineTimer;
};

} // namespace

// Each slot that has a _data partner runs once per row. init and cleanup give every run a fresh
// fake service.
class TestUpdateUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void upload_data();
    void upload();
    void connectionEnds_data();
    void connectionEnds();
    void ipv6Address();
    void preconditions_data();
    void preconditions();

    void progressBoxEndsOnlyByItsTimers_data();
    void progressBoxEndsOnlyByItsTimers();
    void requestBytes_data();
    void requestBytes();
    void answerInOneByteChunks_data();
    void answerInOneByteChunks();
    void serviceNeverReadsTheBody();
    void dialogDestroyedMidTransfer();
    void proxyFromTheEnvironmentIgnored();

private:
    // A shown dialog pointed at the fake, with the given file chosen through Browse.
    void open(UpdateDialog &d, const QString &address, const QString &file);

    // Created in init and deleted in cleanup, so each test starts with its own counts.
    FakeUpdateService *service = nullptr;
    // One folder for the whole case; tests overwrite dsp_app.bin inside it.
    QTemporaryDir dir;
};

void TestUpdateUpload::initTestCase()
{
    // Every file path used below lives in this folder.
    QVERIFY(dir.isValid());
}

void TestUpdateUpload::init()
{
    // A fresh fake per test keeps its counts absolute; requestBytes compares connectionCount with
    // 1 or 2 outright.
    service = new FakeUpdateService(this);
    QVERIFY(service->listen());
    // Defaults for every test: the version query answers V1, the progress box closes 50 ms after
    // the answer, and the guard gives up after 5 s. Tests that need other timings set them after
    // this.
    service->setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"V1"})"));
    UpdateDialog::servicePort = service->port();
    UpdateDialog::closeDelayMs = 50;
    UpdateDialog::uploadGuardMs = 5000;
}

void TestUpdateUpload::cleanup()
{
    delete service;
    service = nullptr;
}

void TestUpdateUpload::open(UpdateDialog &d, const QString &address, const QString &file)
{
    d.setDeviceIp(address);
    d.show();
    // Waits for the version query that show() starts, so its GET and its connection are finished
    // before any test counts.
    QTRY_VERIFY(!d.isQueryingVersion());
    // An empty file name leaves the firmware field empty, as the "no firmware chosen" row needs.
    if (!file.isEmpty()) {
        // The stub is scoped to this one click and answers Browse's file dialog with the given
        // path.
        FileDialogStub files;
        files.setOpenFileName(file);
        d.findChild<QPushButton *>(QStringLiteral("browsePushButton"))->click();
    }
}

// Lets FakeUpdateService::Response travel through the QTest data columns.
Q_DECLARE_METATYPE(FakeUpdateService::Response)

void TestUpdateUpload::upload_data()
{
    QTest::addColumn<FakeUpdateService::Response>("answer");
    QTest::addColumn<int>("closeDelayMs");
    QTest::addColumn<int>("guardMs");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QStringList>("events");

    using S = FakeUpdateService;
    // Only the answered rows see the send-end line while the box is still up. The given_up rows go
    // from the box straight to its close.
    const QStringList answered = {kConfirm, kProgress, kSendEnd, kStillUp, kClosed};
    const QStringList given_up = {kConfirm, kProgress, kClosed};
    // Only an err that is the number 0 adds closeTcpConnect and the success notice.
    const QStringList success = answered + QStringList{kDropLink, kSuccess};

    // Columns are answer, close delay, guard, image size and expected events. This row uses a 256
    // KiB image and a 150 ms close delay.
    QTest::newRow("err 0") << S::json(R"({"err":0})") << 150 << 5000 << 256 * 1024 << success;
    QTest::newRow("err 0, large image")
        << S::json(R"({"err":0,"msg":"ok"})") << 50 << 20000 << 6 * 1024 * 1024 << success;
    QTest::newRow("empty image") << S::json(R"({"err":0})") << 50 << 5000 << 0 << success;
    QTest::newRow("late answer") << S::json(R"({"err":0})", 200) << 50 << 5000 << 1000 << success;
    // The guard long enough for the answer to come first on a busy machine.
    QTest::newRow("guard after the answer")
        << S::json(R"({"err":0})") << 10000 << 2000 << 1000 << success;

    // Any err other than the number 0 ends in a critical box with err's text. The string "0", 0.5,
    // true and null all fail this way.
    QTest::newRow("err 7") << S::json(R"({"err":7})") << 50 << 5000 << 1000
                           << answered + QStringList{critical("error: 7")};
    QTest::newRow("err as text") << S::json(R"({"err":"5"})") << 50 << 5000 << 1000
                                 << answered + QStringList{critical("error: 5")};
    QTest::newRow("err text 0") << S::json(R"({"err":"0"})") << 50 << 5000 << 1000
                                << answered + QStringList{critical("error: 0")};
    QTest::newRow("err fraction") << S::json(R"({"err":0.5})") << 50 << 5000 << 1000
                                  << answered + QStringList{critical("error: 0.5")};
    QTest::newRow("err true") << S::json(R"({"err":true})") << 50 << 5000 << 1000
                              << answered + QStringList{critical("error: true")};
    QTest::newRow("err null") << S::json(R"({"err":null})") << 50 << 5000 << 1000
                              << answered + QStringList{critical("error: null")};
    // The image went through; an answer without "err" is simply not the unit's verdict.
    QTest::newRow("err missing") << S::json(R"({"result":0})") << 50 << 5000 << 1000 << answered;
    // Answers with no err field, or that are not a JSON object, end with the box closed and
    // nothing more shown, even at the full image size.
    QTest::newRow("empty object") << S::json("{}") << 50 << 5000 << kImageSize << answered;
    QTest::newRow("not JSON") << S::json("OK") << 50 << 5000 << kImageSize << answered;
    QTest::newRow("JSON array") << S::json("[0]") << 50 << 5000 << 1000 << answered;
    // An empty body, or a status other than 200 with a good JSON body, counts as a network error.
    QTest::newRow("empty answer") << S::json("") << 50 << 5000 << kImageSize
                                  << answered + QStringList{kNetworkError};
    QTest::newRow("server error") << S::json(R"({"err":0})", 0, 500) << 50 << 5000 << kImageSize
                                  << answered + QStringList{kNetworkError};
    QTest::newRow("not found") << S::json(R"({"err":0})", 0, 404) << 50 << 5000 << 1000
                               << answered + QStringList{kNetworkError};

    // How the answer is framed: read to its announced end, in chunks, or up to the close.
    QTest::newRow("answer complete, connection left open")
        << S::partial(R"({"err":0})", 9) << 50 << 5000 << 1000 << success;
    // Chunk sizes are hex: 4 bytes, then 5 bytes with an extension to skip, which join to
    // {"err":7}. The trailer after the zero-size chunk is read and ignored.
    QTest::newRow("chunked")
        << S::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                  "4\r\n{\"er\r\n5;x=y\r\nr\":7}\r\n0\r\nX-After: 1\r\n\r\n")
        << 50 << 5000 << 1000 << answered + QStringList{critical("error: 7")};
    // The 9 bytes hold a whole {"err":0}, but without the zero-size last chunk the answer is
    // incomplete, so there is no success.
    QTest::newRow("chunked, cut before the last chunk")
        << S::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n{\"err\":0}\r\n")
        << 50 << 5000 << 1000 << answered + QStringList{kNetworkError};
    // An HTTP/1.0 answer with no length, whose body runs until the fake closes the connection.
    QTest::newRow("up to the close") << S::raw("HTTP/1.0 200 OK\r\n\r\n{\"err\":3}") << 50 << 5000
                                     << 1000 << answered + QStringList{critical("error: 3")};
    // The 100 Continue is passed over and the final 200 is read.
    QTest::newRow("interim answer first")
        << S::raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n"
                  "{\"err\":0}")
        << 50 << 5000 << 1000 << success;
    // 40 bytes are announced and 9 are sent before the close.
    QTest::newRow("cut by the close")
        << S::raw("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"err\":0}") << 50 << 5000
        << 1000 << answered + QStringList{kNetworkError};
    QTest::newRow("headers cut by the close") << S::raw("HTTP/1.1 200 OK\r\nContent-Len") << 50
                                              << 5000 << 1000
                                              << answered + QStringList{kNetworkError};
    QTest::newRow("not HTTP") << S::raw("{\"err\":0}\r\n\r\n") << 50 << 5000 << 1000
                              << answered + QStringList{kNetworkError};
    // A body of more than 2 MiB of spaces (2 << 20 is 2097152) is refused, even though its JSON
    // would say 0.
    QTest::newRow("answer too big")
        << S::raw("HTTP/1.1 200 OK\r\n\r\n{\"err\":0," + QByteArray(2 << 20, ' ') + "}") << 50
        << 5000 << 1000 << answered + QStringList{kNetworkError};
    // An announced length far past the bound fails, although only 9 bytes follow.
    QTest::newRow("announced too big")
        << S::raw("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n{\"err\":0}") << 50
        << 5000 << 1000 << answered + QStringList{kNetworkError};
    // Two different Content-Length values make the framing ambiguous, so the answer is refused.
    QTest::newRow("length twice, differing")
        << S::raw("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nContent-Length: 8\r\n\r\n{\"err\":0}")
        << 50 << 5000 << 1000 << answered + QStringList{kNetworkError};

    // Lone LFs end the lines (as RFC 7230 lets a client accept): a whole answer so written, or
    // a CGI's headers written with echo behind the server's own status line, up to the close.
    QTest::newRow("LF line ends, err 0")
        << S::raw("HTTP/1.1 200 OK\nContent-Type: application/json\nContent-Length: 9\n\n"
                  "{\"err\":0}")
        << 50 << 5000 << kImageSize << success;
    QTest::newRow("LF line ends, err 7")
        << S::raw("HTTP/1.1 200 OK\nContent-Type: application/json\nContent-Length: 9\n\n"
                  "{\"err\":7}")
        << 50 << 5000 << kImageSize << answered + QStringList{critical("error: 7")};
    QTest::newRow("CGI headers with LF, err 0")
        << S::raw("HTTP/1.1 200 OK\r\nContent-type: application/json\n\n{\"err\":0}\n") << 50
        << 5000 << kImageSize << success;
    QTest::newRow("CGI headers with LF, err 7")
        << S::raw("HTTP/1.1 200 OK\r\nContent-type: application/json\n\n{\"err\":7}\n") << 50
        << 5000 << kImageSize << answered + QStringList{critical("error: 7")};
    // The 307 counts as a failed answer. No second request goes to Location, as the single POST
    // checked in upload() shows.
    QTest::newRow("redirect not followed")
        << S::raw("HTTP/1.1 307 Temporary Redirect\r\nLocation: /update2\r\nContent-Length: 0"
                  "\r\n\r\n")
        << 50 << 5000 << 1000 << answered + QStringList{kNetworkError};

    // The fake never answers, and the 300 ms guard closes the box.
    QTest::newRow("stalled") << S::silence() << 50 << 300 << 1000
                             << given_up + QStringList{kNetworkError};
    // {"err":0} has arrived, but the answer announced more: cut short, so no success.
    QTest::newRow("answer cut short")
        << S::partial(QByteArray(R"({"err":0})") + QByteArray(40, ' '), 9) << 50 << 300 << 1000
        << given_up + QStringList{kNetworkError};
}

void TestUpdateUpload::upload()
{
    QFETCH(FakeUpdateService::Response, answer);
    QFETCH(int, closeDelayMs);
    QFETCH(int, guardMs);
    QFETCH(int, fileSize);
    QFETCH(QStringList, events);

    // Written fresh for each row, so the body comparison below uses this row's bytes.
    const QByteArray image = firmwareBytes(fileSize);
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, image));
    service->setResponse("/update", answer);
    // Applied after init's defaults, for this row only.
    UpdateDialog::closeDelayMs = closeDelayMs;
    UpdateDialog::uploadGuardMs = guardMs;

    UpdateDialog d;
    open(d, QStringLiteral("127.0.0.1"), path);
    // Counted after open(), so the version query's connection is left out.
    const int connectionsBefore = service->connectionCount();
    Run run(d);
    run.watchSendEnd();
    run.pressUpdate(); // returns when the whole exchange is over
    // QTRY gives late entries, such as the result box, time to arrive.
    QTRY_COMPARE(run.events, events);

    // One POST of the file's bytes, whole and unchanged, with the update headers in order.
    QCOMPARE(service->connectionCount() - connectionsBefore, 1);
    QCOMPARE(service->requestLineCount("POST"), 1);
    QCOMPARE(service->requestCount("POST"), 1);
    const FakeUpdateService::Request &request = service->requests().last();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/update"));
    // Host carries the port, since the fake does not listen on the default port.
    QCOMPARE(request.header("Host"), "127.0.0.1:" + QByteArray::number(service->port()));
    QCOMPARE(request.header("Content-Type"), QByteArray("charset='utf-8'"));
    QCOMPARE(request.header("update"), QByteArray("dspapp"));
    const QList<QByteArray> names = request.headerNames();
    // Only the relative order of Content-Type and update is checked here.
    QVERIFY(names.indexOf("Content-Type") < names.indexOf("update"));
    QCOMPARE(request.body.size(), image.size());
    QVERIFY(request.body == image);

    // Given up or answered: the fake's connection is gone either way.
    QVERIFY(service->waitForNoOpenConnections());

    // On success the dialog hides itself. On any failure it stays up, with UPDATE enabled and the
    // chosen file kept.
    const bool succeeded = events.contains(kSuccess);
    QCOMPARE(d.isVisible(), !succeeded);
    QVERIFY(d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->isEnabled());
    if (!succeeded)
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("firmwareLineEdit"))->text(), path);
}

void TestUpdateUpload::connectionEnds_data()
{
    QTest::addColumn<FakeUpdateService::Response>("end");
    QTest::addColumn<bool>("onAccept"); // hangs up on the connection as soon as it is accepted
    QTest::addColumn<int>("postLines");
    QTest::addColumn<int>("bodyBytes"); // of the image read by the service
    QTest::addColumn<QStringList>("events");

    using S = FakeUpdateService;
    // A body bigger than a socket buffer, so the fake can close while the client is still sending.
    const int whole = kImageSize;
    // failed rows see send end with the box up, then a network error after the box closes.
    // given_up is the guard (500 ms here) closing a silent connection.
    const QStringList failed = {kConfirm, kProgress, kSendEnd, kStillUp, kClosed, kNetworkError};
    const QStringList given_up = {kConfirm, kProgress, kClosed, kNetworkError};

    // Nothing of the request is read, so its script is never reached.
    QTest::newRow("on accept") << S::closeAfterBody() << true << 0 << 0 << failed;
    // postLines counts the request lines the fake read, and bodyBytes how many image bytes it read
    // before closing.
    QTest::newRow("after the headers") << S::closeAfterHeaders() << false << 1 << 0 << failed;
    // closeInBody(n) reads n body bytes and then closes: 1 byte, 100000 bytes, and one byte short
    // of the whole image.
    QTest::newRow("after one byte") << S::closeInBody(1) << false << 1 << 1 << failed;
    QTest::newRow("mid-body") << S::closeInBody(100000) << false << 1 << 100000 << failed;
    QTest::newRow("one byte short") << S::closeInBody(whole - 1) << false << 1 << whole - 1
                                    << failed;
    QTest::newRow("after the body") << S::closeAfterBody() << false << 1 << whole << failed;
    QTest::newRow("never answers") << S::silence() << false << 1 << whole << given_up;
}

void TestUpdateUpload::connectionEnds()
{
    QFETCH(FakeUpdateService::Response, end);
    QFETCH(bool, onAccept);
    QFETCH(int, postLines);
    QFETCH(int, bodyBytes);
    QFETCH(QStringList, events);

    const QByteArray image = firmwareBytes(kImageSize);
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, image));
    service->setResponse("/update", end);
    // A short guard, so the "never answers" row ends within half a second.
    UpdateDialog::uploadGuardMs = 500;

    UpdateDialog d;
    open(d, QStringLiteral("127.0.0.1"), path);
    service->setCloseOnAccept(onAccept); // after the version query
    const int connectionsBefore = service->connectionCount();
    Run run(d);
    run.watchSendEnd();
    run.pressUpdate();
    QTRY_COMPARE(run.events, events);
    QVERIFY(service->waitForNoOpenConnections());

    // However the service ended it, the image went out once, on one connection, never again.
    QCOMPARE(service->connectionCount() - connectionsBefore, 1);
    QCOMPARE(service->requestLineCount("POST"), postLines);
    if (postLines > 0) {
        const FakeUpdateService::Request &request = service->requests().last();
        QCOMPARE(request.path, QByteArray("/update"));
        // The header always announces the whole image, even when the fake read less.
        QCOMPARE(request.header("Content-Length"), QByteArray::number(image.size()));
        QCOMPARE(request.body.size(), bodyBytes);
        // Whatever was read is the image's leading bytes, in order.
        QVERIFY(request.body == image.left(bodyBytes));
    }

    // Every failure leaves the dialog up, ready to retry with the same file.
    QVERIFY(d.isVisible());
    QVERIFY(d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->isEnabled());
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("firmwareLineEdit"))->text(), path);
}

void TestUpdateUpload::ipv6Address()
{
    FakeUpdateService v6;
    // Some machines have no ::1 loopback; the test is skipped there rather than failed.
    if (!v6.listen(QHostAddress(QHostAddress::LocalHostIPv6)))
        QSKIP("no IPv6 loopback here");
    v6.setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"six"})"));
    v6.setResponse("/update", FakeUpdateService::json(R"({"err":0})"));
    // Points the dialog at the IPv6 fake; init's fake is not used in this test.
    UpdateDialog::servicePort = v6.port();
    const QByteArray image = firmwareBytes(kImageSize);
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, image));

    UpdateDialog d;
    open(d, QStringLiteral("::1"), path);
    Run run(d);
    run.pressUpdate();
    // Without watchSendEnd, no send-end entries are expected.
    QTRY_COMPARE(run.events, (QStringList{kConfirm, kProgress, kClosed, kDropLink, kSuccess}));
    QCOMPARE(v6.requestLineCount("POST"), 1);
    const FakeUpdateService::Request &request = v6.requests().last();
    // An IPv6 literal goes in brackets in Host, followed by the port.
    QCOMPARE(request.header("Host"), "[::1]:" + QByteArray::number(v6.port()));
    QVERIFY(request.body == image);
}

void TestUpdateUpload::preconditions_data()
{
    QTest::addColumn<QString>("address");
    // "good", "none", "missing", "folder", "fifo", "device" or "huge"
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("confirmButton");
    QTest::addColumn<bool>("dropLink");
    QTest::addColumn<QStringList>("events");

    // Columns are the address (empty means no unit), the file kind, the button clicked on the
    // confirmation, whether the link drops while asking, and the expected boxes.
    QTest::newRow("no unit connected")
        << "" << "good" << "OK" << false << QStringList{critical("network is not connected!")};
    QTest::newRow("no firmware chosen")
        << "127.0.0.1" << "none" << "OK" << false
        << QStringList{critical("firmware can't be empty!")};
    // File failures show only after the confirmation, and as a warning box titled error rather
    // than a critical one.
    QTest::newRow("file gone") << "127.0.0.1" << "missing" << "OK" << false
                               << QStringList{kConfirm, "warning|error|file open failed"};
    QTest::newRow("folder") << "127.0.0.1" << "folder" << "OK" << false
                            << QStringList{kConfirm, "warning|error|file open failed"};
    // Neither holds the window up: a FIFO nobody writes, a device that never ends.
    QTest::newRow("fifo") << "127.0.0.1" << "fifo" << "OK" << false
                          << QStringList{kConfirm, "warning|error|file open failed"};
    QTest::newRow("device") << "127.0.0.1" << "device" << "OK" << false
                            << QStringList{kConfirm, "warning|error|file open failed"};
    // More than one byte array can hold: it cannot be read whole, so it is not sent at all.
    QTest::newRow("too big to read") << "127.0.0.1" << "huge" << "OK" << false
                                     << QStringList{kConfirm, "warning|error|file open failed"};
    // Cancel ends quietly after the one box.
    QTest::newRow("confirmation cancelled")
        << "127.0.0.1" << "good" << "Cancel" << false << QStringList{kConfirm};
    QTest::newRow("link dropped while asking")
        << "127.0.0.1" << "good" << "OK" << true
        << QStringList{kConfirm, critical("network is not connected!")};
}

void TestUpdateUpload::preconditions()
{
    QFETCH(QString, address);
    QFETCH(QString, file);
    QFETCH(QString, confirmButton);
    QFETCH(bool, dropLink);
    QFETCH(QStringList, events);

    const QString good = dir.filePath(QStringLiteral("good.bin"));
    // A small real file for the rows that need a readable image.
    QVERIFY(writeFileBytes(good, "image"));
    QString path;
    if (file == QLatin1String("good"))
        path = good;
    else if (file == QLatin1String("missing"))
        path = dir.filePath(QStringLiteral("gone.bin"));
    else if (file == QLatin1String("folder"))
        path = dir.path();
    else if (file == QLatin1String("fifo") || file == QLatin1String("device")) {
        path = dir.filePath(file + QStringLiteral(".bin"));
        // Creates the fifo or device entry for this row at path; the test fails if that is not
        // possible.
        QVERIFY(putAtPath(path, file));
    }
    else if (file == QLatin1String("huge")) {
        path = dir.filePath(QStringLiteral("huge.bin"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sparse: takes no room on the disk.
        if (!f.resize(qint64(3) << 30))
            QSKIP("the temporary folder cannot hold a sparse 3 GB file");
    }
    // A good answer is set anyway, so a POST that slipped through would show up as a success and
    // as a POST count above zero.
    service->setResponse("/update", FakeUpdateService::json(R"({"err":0})"));

    UpdateDialog d;
    open(d, address, path);
    Run run(d);
    run.confirmButton = confirmButton;
    run.dropLinkWhileAsking = dropLink;
    // Made only for the fifo row, after open() has picked the path. A true result from finish()
    // means the window had blocked in open() waiting for a writer.
    std::unique_ptr<FifoRescue> rescue;
    if (file == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path);
    run.pressUpdate();
    QTRY_COMPARE(run.events, events);
    if (rescue)
        QVERIFY2(!rescue->finish(), "the window waited in open() for a writer");

    // Gives any stray request time to reach the fake before the count is read.
    QTest::qWait(50);
    QCOMPARE(service->requestCount("POST"), 0); // nothing sent
    QVERIFY(d.isVisible());
    QVERIFY(d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->isEnabled());
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("firmwareLineEdit"))->text(), path);
}

void TestUpdateUpload::progressBoxEndsOnlyByItsTimers_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("events");

    // With an answer, the box closes the close delay after it. Without one, the guard closes it
    // with a network error and no send end.
    QTest::newRow("answered: closed the delay after the answer")
        << true << QStringList{kConfirm, kProgress, kSendEnd, kStillUp, kClosed, kDropLink, kSuccess};
    QTest::newRow("never answered: closed by the guard")
        << false << QStringList{kConfirm, kProgress, kClosed, kNetworkError};
}

// Esc, a close request from the window system and Alt+F4 while the unit takes the image: the
// box stays, nothing is shown, the connection stays; only the delay after the answer or the
// guard ends it.
void TestUpdateUpload::progressBoxEndsOnlyByItsTimers()
{
    QFETCH(bool, answered);
    QFETCH(QStringList, events);

    const QByteArray image = firmwareBytes(kImageSize);
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, image));
    // held() keeps the answer back until releaseHeld(), so the hook decides when the unit answers.
    service->setResponse("/update", answered ? FakeUpdateService::held(R"({"err":0})")
                                             : FakeUpdateService::silence());
    const int closeDelayMs = 400;
    // A long guard when answered, so only the close delay can end the box; a 2 s guard when
    // silent.
    const int guardMs = answered ? 30000 : 2000;
    UpdateDialog::closeDelayMs = closeDelayMs;
    UpdateDialog::uploadGuardMs = guardMs;

    UpdateDialog d;
    open(d, QStringLiteral("127.0.0.1"), path);
    const int connectionsBefore = service->connectionCount();
    auto *progress = d.findChild<UpdateProgressDialog *>();
    Run run(d);
    run.watchSendEnd();
    QElapsedTimer clock;
    qint64 closedAtMs = -1;
    qint64 answeredAtMs = -1;
    // Time of the box's close, measured from just before the press.
    connect(progress, &QDialog::finished, this, [&] { closedAtMs = clock.elapsed(); });
    bool tried = false;
    run.whileProgressUp = [&] {
        // The POST has reached the fake before any attempt to close the box.
        QVERIFY(service->waitForRequests(1, "POST"));
        QTest::keyClick(progress, Qt::Key_Escape);
        QCloseEvent close;
        // Marked spontaneous so the box treats it like a close request from the window system
        // rather than from code.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::sendEvent(progress, &close);
        QVERIFY(!close.isAccepted()); // so the window system leaves the window up
        QTest::keyClick(progress, Qt::Key_F4, Qt::AltModifier);
        // Lets any queued reaction to the three attempts run before the checks.
        QCoreApplication::processEvents();

        QVERIFY(progress->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), progress);
        QCOMPARE(closedAtMs, qint64(-1));
        // Nothing beyond the confirmation and the box was logged, so the attempts showed no box.
        QCOMPARE(run.events, (QStringList{kConfirm, kProgress}));
        QCOMPARE(service->openConnections(), 1);
        if (answered) {
            // Taken just before the answer is released; the close delay is checked against this
            // mark.
            answeredAtMs = clock.elapsed();
            QCOMPARE(service->releaseHeld(), 1);
        }
        tried = true;
    };
    clock.start();
    run.pressUpdate();
    QTRY_COMPARE(run.events, events);
    QVERIFY(tried);

    // For example, with closeDelayMs at 400, a close 350 ms after the release fails the check
    // below.
    QVERIFY(closedAtMs >= 0);
    if (answered)
        QVERIFY2(closedAtMs - answeredAtMs >= closeDelayMs,
                 qPrintable(QStringLiteral("closed %1 ms after the answer")
                                .arg(closedAtMs - answeredAtMs)));
    else
        QVERIFY2(closedAtMs >= guardMs,
                 qPrintable(QStringLiteral("closed %1 ms after the start").arg(closedAtMs)));
    // The close attempts opened no second connection and caused no resend.
    QCOMPARE(service->connectionCount() - connectionsBefore, 1);
    QCOMPARE(service->requestLineCount("POST"), 1);
    QVERIFY(service->requests().last().body == image);
}

void TestUpdateUpload::requestBytes_data()
{
    // Everything up to the body, as the service receives it; PORT stands for its port.
    QTest::addColumn<int>("fileSize"); // -1: the version query only
    QTest::addColumn<QByteArray>("head");

    // The exact head of the version query; the header order and the custom version header are part
    // of the comparison.
    QTest::newRow("version query")
        << -1
        << QByteArray("GET /version HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nAccept: */*\r\n"
                      "Content-Type: charset='utf-8'\r\nversion: GetVersion\r\n\r\n");
    QTest::newRow("upload, small image")
        << 1000
        << QByteArray("POST /update HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nAccept: */*\r\n"
                      "Content-Type: charset='utf-8'\r\nupdate: dspapp\r\n"
                      "Content-Length: 1000\r\n\r\n");
    // Large enough for libcurl to ask "Expect: 100-continue" of its own accord.
    QTest::newRow("upload, 2 MB image")
        << 2 * 1024 * 1024
        << QByteArray("POST /update HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nAccept: */*\r\n"
                      "Content-Type: charset='utf-8'\r\nupdate: dspapp\r\n"
                      "Content-Length: 2097152\r\n\r\n");
    QTest::newRow("upload, empty image")
        << 0
        << QByteArray("POST /update HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\nAccept: */*\r\n"
                      "Content-Type: charset='utf-8'\r\nupdate: dspapp\r\n"
                      "Content-Length: 0\r\n\r\n");
}

void TestUpdateUpload::requestBytes()
{
    QFETCH(int, fileSize);
    QFETCH(QByteArray, head);
    // PORT in the expected head becomes the fake's actual port.
    head.replace("PORT", QByteArray::number(service->port()));

    // Even the -1 row writes an empty file, but that row never browses for it.
    const QByteArray image = firmwareBytes(qMax(fileSize, 0));
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, image));
    service->setResponse("/update", FakeUpdateService::json(R"({"err":0})"));

    UpdateDialog d;
    // The -1 row opens with no file and never presses UPDATE, so the last request seen is the
    // version GET.
    open(d, QStringLiteral("127.0.0.1"), fileSize < 0 ? QString() : path);
    if (fileSize >= 0) {
        Run run(d);
        run.pressUpdate();
        QTRY_COMPARE(run.events, (QStringList{kConfirm, kProgress, kClosed, kDropLink, kSuccess}));
    }
    const FakeUpdateService::Request &request = service->requests().last();
    QCOMPARE(request.head, head);
    // No Expect header at any size, including the 2 MB row.
    QVERIFY(!request.head.contains("Expect"));
    QVERIFY(request.body == (fileSize < 0 ? QByteArray() : image));
    // One GET on opening, plus one POST when uploading, each on its own connection.
    QCOMPARE(service->requestLineCount(), fileSize < 0 ? 1 : 2);
    QCOMPARE(service->connectionCount(), fileSize < 0 ? 1 : 2);
}

void TestUpdateUpload::answerInOneByteChunks_data()
{
    QTest::addColumn<int>("answerSize");
    QTest::addColumn<QStringList>("events");

    // The bound lies between 1 000 000 and 1 100 000 bytes: the smaller answer is read and its err
    // 7 shown, the larger is refused as a network error.
    const QStringList answered = {kConfirm, kProgress, kSendEnd, kStillUp, kClosed};
    QTest::newRow("1 000 000 bytes, below the bound")
        << 1000000 << answered + QStringList{critical("error: 7")};
    QTest::newRow("1 100 000 bytes, above the bound")
        << 1100000 << answered + QStringList{kNetworkError};
}

// An answer of a million chunks of one byte each is taken off the GUI thread: the window stays
// live (its longest pause is printed), and the bound holds.
void TestUpdateUpload::answerInOneByteChunks()
{
    QFETCH(int, answerSize);
    QFETCH(QStringList, events);

    // Builds an answer of exactly answerSize bytes: a 16-byte prefix, x padding, then the closing
    // quote and brace (2 bytes). For 1 000 000 that is 999 982 x's.
    QByteArray answer = R"({"err":7,"pad":")";
    answer += QByteArray(answerSize - answer.size() - 2, 'x') + "\"}";
    QCOMPARE(answer.size(), answerSize);
    // The answer goes out one byte per chunk.
    service->setResponse("/update", FakeUpdateService::chunked(answer, 1));
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, firmwareBytes(1000)));
    // A one-minute guard, so only reading the answer ends the box.
    UpdateDialog::uploadGuardMs = 60000;

    UpdateDialog d;
    open(d, QStringLiteral("127.0.0.1"), path);
    Run run(d);
    run.watchSendEnd();
    // Measures from here until stop(); ticks and longestMs are read afterwards.
    LongestPause pause;
    run.pressUpdate();
    QTRY_COMPARE(run.events, events);
    pause.stop();
    qInfo("%s: the GUI thread's longest pause %.1f ms (%d ticks)", QTest::currentDataTag(),
          pause.longestMs(), pause.ticks());
    // At least one tick means the GUI thread ran its timers while the answer was being read.
    QVERIFY(pause.ticks() > 0);
    QCOMPARE(service->requestLineCount("POST"), 1);
}

// A service that takes the headers and never reads the body: the sending stalls on the worker,
// the window stays live, the guard ends it on the one connection.
void TestUpdateUpload::serviceNeverReadsTheBody()
{
    // Far more than the socket buffers on both ends hold.
    const QByteArray image = firmwareBytes(16 * 1024 * 1024);
    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, image));
    service->setResponse("/update", FakeUpdateService::neverRead());
    // Only the guard ends this exchange, after 1.5 s.
    UpdateDialog::uploadGuardMs = 1500;

    UpdateDialog d;
    open(d, QStringLiteral("127.0.0.1"), path);
    const int connectionsBefore = service->connectionCount();
    Run run(d);
    run.watchSendEnd();
    LongestPause pause;
    run.pressUpdate();
    QTRY_COMPARE(run.events, (QStringList{kConfirm, kProgress, kClosed, kNetworkError}));
    pause.stop();
    qInfo("the GUI thread's longest pause %.1f ms (%d ticks)", pause.longestMs(), pause.ticks());
    // Ticking all along: 2 ms ticks over the 1.5 s the guard waited.
    QVERIFY2(pause.ticks() >= 50, qPrintable(QString::number(pause.ticks())));

    // Read again, the service finds the rest of what was sent before the client gave up, and
    // then its close.
    service->resumeReading();
    QVERIFY(service->waitForNoOpenConnections());
    QCOMPARE(service->connectionCount() - connectionsBefore, 1);
    QCOMPARE(service->requestLineCount("POST"), 1);
    const FakeUpdateService::Request &request = service->requests().last();
    // The headers arrived whole but the body did not, since the client gave up before all 16 MiB
    // were sent.
    QVERIFY(request.headersComplete);
    QVERIFY(!request.complete);
    // UPDATE is enabled again after the guard gave up.
    QVERIFY(d.findChild<QPushButton *>(QStringLiteral("updatePushButton"))->isEnabled());
}

// The dialog destroyed while the progress box is up, waiting for an answer or stuck sending:
// the transfer's thread ends at once, the connection goes, nothing is shown.
void TestUpdateUpload::dialogDestroyedMidTransfer()
{
    // Two passes on the same fake: first waiting for an answer that never comes, then stuck
    // sending a 16 MiB body that is never read.
    for (const bool sending : {false, true}) {
        const QByteArray image = firmwareBytes(sending ? 16 * 1024 * 1024 : kImageSize);
        const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
        QVERIFY(writeFileBytes(path, image));
        service->setResponse("/update", sending ? FakeUpdateService::neverRead()
                                                : FakeUpdateService::silence());
        // A one-minute guard, so only the delete ends the transfer.
        UpdateDialog::uploadGuardMs = 60000;

        // Created on the heap so the hook can delete it from inside the progress box's loop; the
        // QPointer then shows that it is gone.
        auto *d = new UpdateDialog;
        QPointer<UpdateDialog> alive(d);
        open(*d, QStringLiteral("127.0.0.1"), path);
        const int connectionsBefore = service->connectionCount();
        // Counted fresh for each pass, because both passes share one fake.
        const int linesBefore = service->requestLineCount("POST");
        Run run(*d);
        qint64 deleteMs = -1;
        run.whileProgressUp = [&] {
            // Waits until this pass's POST headers are in, so the delete lands in the middle of
            // the transfer.
            QTRY_VERIFY(service->requestLineCount("POST") > linesBefore
                        && service->requests().last().headersComplete);
            // In the waiting pass, the whole request must have arrived first.
            if (!sending)
                QVERIFY(service->waitForRequests(1, "POST"));
            QElapsedTimer clock;
            clock.start();
            // Deleted from within the box's modal loop, while pressUpdate's click is still
            // running.
            delete d;
            deleteMs = clock.elapsed();
        };
        run.pressUpdate();
        QVERIFY(!alive);
        qInfo("%s: destroyed in %lld ms", sending ? "sending" : "waiting", deleteMs);
        // A worker that missed its wake-up would sleep out its poll (a minute).
        QVERIFY2(deleteMs >= 0 && deleteMs < 10000, qPrintable(QString::number(deleteMs)));
        // Neither a result box nor closeTcpConnect follows the delete.
        QCOMPARE(run.events, (QStringList{kConfirm, kProgress}));
        // Lets the fake read what the stuck pass left, so its connection can be seen to close.
        service->resumeReading();
        QVERIFY(service->waitForNoOpenConnections());
        QCOMPARE(service->connectionCount() - connectionsBefore, 1);
        QCOMPARE(service->requestLineCount("POST"), linesBefore + 1);
    }
}

// A proxy named by the environment is not asked: both requests go straight to the unit.
void TestUpdateUpload::proxyFromTheEnvironmentIgnored()
{
    // A second fake stands in as the proxy. Its answers (version "proxy", err 5) would show up if
    // it were used.
    FakeUpdateService proxy;
    QVERIFY(proxy.listen());
    proxy.setResponse("/version", FakeUpdateService::json(R"({"err":0,"version":"proxy"})"));
    proxy.setResponse("/update", FakeUpdateService::json(R"({"err":5})"));
    const QByteArray proxyUrl = "http://127.0.0.1:" + QByteArray::number(proxy.port());
    // Both spellings of each name. The proxy names point at the fake proxy, and the no_proxy names
    // are removed so that no exception applies.
    const char *names[] = {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY", "no_proxy",
                           "NO_PROXY"};
    // Values set before the test, which the scope guard below puts back; names that were unset are
    // unset again.
    QHash<QByteArray, QByteArray> saved;
    for (const char *name : names) {
        if (qEnvironmentVariableIsSet(name))
            saved.insert(name, qgetenv(name));
        if (QByteArray(name).toLower().startsWith("no_"))
            qunsetenv(name);
        else
            qputenv(name, proxyUrl);
    }
    // Runs on every exit, including the early return of a failed check.
    auto restore = qScopeGuard([&] {
        for (const char *name : names) {
            if (saved.contains(name))
                qputenv(name, saved.value(name));
            else
                qunsetenv(name);
        }
    });

    const QString path = dir.filePath(QStringLiteral("dsp_app.bin"));
    QVERIFY(writeFileBytes(path, firmwareBytes(1000)));
    service->setResponse("/update", FakeUpdateService::json(R"({"err":0})"));
    UpdateDialog d;
    open(d, QStringLiteral("127.0.0.1"), path);
    // V1 comes from the real fake, so the GET went past the proxy.
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("versionLineEdit"))->text(),
             QStringLiteral("V1"));
    Run run(d);
    run.pressUpdate();
    QTRY_COMPARE(run.events, (QStringList{kConfirm, kProgress, kClosed, kDropLink, kSuccess}));
    // The proxy fake saw no connection at all.
    QCOMPARE(proxy.connectionCount(), 0);
    QCOMPARE(service->requestLineCount("GET"), 1);
    QCOMPARE(service->requestLineCount("POST"), 1);
}

QTEST_MAIN(TestUpdateUpload)
#include "tst_update_upload.moc"
