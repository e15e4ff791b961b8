#include <QtTest>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "app/regularfile.h"
#include "support/connectedmainwindow.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/pathswaps.h"
#include "support/tempworkdir.h"
#include "support/testfiles.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>

#include <memory>

// Opening a large configuration file through the Open action, against the fake unit: the file
// is parsed while the window stays live, then applied at once; meanwhile no second file is
// opened or saved, the unit's replies are applied as they come and the file wins over them,
// and closing the window drops the file. Whatever the chosen path holds, or comes to hold while
// it is read, neither the read nor the window's closing waits for it.

namespace {

// The input section of the file: input 4 muted; input 5 not named.
const QByteArray kInputs = "<input><channel no=\"3\"><mute>1</mute></channel></input>";

const QByteArray kSmallFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + kInputs + "</config>\n";

// The section, and beside it a section nobody reads, to the limits of a file: its parse takes
// long enough for a reply to come and go meanwhile.
QByteArray largeFile()
{
    const QByteArray note = "<note a=\"12345678\"/>";
    const int notes = qMin(ConfigFile::kMaxElements - 100,
                           int((ConfigFile::kMaxFileSize - 1024) / note.size()));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + kInputs + "<notes>"
        + note.repeated(notes) + "</notes></config>\n";
}

QPushButton *stripMute(MainWindow *w, int channel)
{
    return w->centralWidget()->findChild<QWidget *>("volFrame")->findChild<QPushButton *>(
        QStringLiteral("mute%1Btn").arg(channel));
}

// The channel commands of inputs 4 and 5 among what the unit received.
QByteArray channelCommands(const QByteArray &sent)
{
    QByteArray out;
    for (const QByteArray &line : sent.split('\n')) {
        if (line.startsWith("<HChanl no=\"3\"") || line.startsWith("<HChanl no=\"4\""))
            out += line + '\n';
    }
    return out;
}

} // namespace

class TstConfigOpen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowStaysLiveWhileTheFileIsRead();
    void noSecondOpenOrSaveMeanwhile_data();
    void noSecondOpenOrSaveMeanwhile();
    void repliesMeanwhileAreAppliedAndTheFileWins();
    void closingTheWindowDropsTheFile();
    void destroyingTheWindowDuringTheRead();
    void pathThatIsNoFileOrChanges_data();
    void pathThatIsNoFileOrChanges();
    void destroyingTheWindowRightAfterOpen_data();
    void destroyingTheWindowRightAfterOpen();

private:
    // Starts opening the large file through the Open action.
    void startOpening();

    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FileDialogStub *dialogs = nullptr;
    QString path;
    // Outlives the window, so that a window stuck on a FIFO is let go even when a check fails.
    std::unique_ptr<FifoRescue> rescue;
};

void TstConfigOpen::init()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    QVERIFY(rig->connect());
    QCOMPARE(rig->drainLink(), QByteArray());
    dialogs = new FileDialogStub;
    path = rig->filePath("large.xml");
    QVERIFY(writeFileBytes(path, largeFile()));
    dialogs->setOpenFileName(path);
}

void TstConfigOpen::cleanup()
{
    RegularFile::setCheckedHook({});
    delete dialogs;
    dialogs = nullptr;
    delete rig;
    rig = nullptr;
    rescue.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TstConfigOpen::startOpening()
{
    w->openAction->trigger();
    QVERIFY(w->isOpeningConfig());
}

void TstConfigOpen::windowStaysLiveWhileTheFileIsRead()
{
    ModalDialogCloser closer;
    startOpening();
    QVERIFY(!w->openAction->isEnabled());
    QVERIFY(!w->saveAction->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The event loop turns before the file is applied.
    bool turned = false;
    bool openingThen = false;
    QTimer::singleShot(0, this, [&] {
        turned = true;
        openingThen = w->isOpeningConfig();
    });
    QTRY_VERIFY(turned);
    QVERIFY(openingThen);

    QVERIFY(rig->waitForConfigOpened());
    QVERIFY(w->openAction->isEnabled());
    QVERIFY(w->saveAction->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(closer.count(), 0);
    QVERIFY(stripMute(w, 3)->isChecked());
    QCOMPARE(channelCommands(rig->drainLink()),
             QByteArray("<HChanl no=\"3\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>\n"
                        "<HChanl no=\"4\" mu=\"0\" phpow=\"0\" invrt=\"0\">0</HChanl>\n"));
}

void TstConfigOpen::noSecondOpenOrSaveMeanwhile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("Open action") << "open";
    QTest::newRow("Save action") << "save";
    QTest::newRow("Upload of the scene dialog") << "upload";
    QTest::newRow("Download of the scene dialog") << "download";
}

void TstConfigOpen::noSecondOpenOrSaveMeanwhile()
{
    QFETCH(QString, operation);
    const QString saved = rig->filePath("saved.xml");
    dialogs->setSaveFileName(saved);
    startOpening();
    if (operation == "open")
        w->openAction->trigger();
    else if (operation == "save")
        w->saveAction->trigger();
    else
        w->upAndLoadSceneSlot(operation == "upload" ? 0 : 1);
    // The slots refuse as well, for callers that do not go through the actions.
    w->openConfigSlot();
    w->saveConfigSlot();

    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(dialogs->calls().size(), 1); // the first open's question alone
    QVERIFY(!QFile::exists(saved));
    const QByteArray sent = rig->drainLink();
    QCOMPARE(sent.count("<HChanl no=\"3\""), 1);
    QCOMPARE(channelCommands(sent),
             QByteArray("<HChanl no=\"3\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>\n"
                        "<HChanl no=\"4\" mu=\"0\" phpow=\"0\" invrt=\"0\">0</HChanl>\n"));

    // Once the file is applied, both work again.
    w->saveAction->trigger();
    QVERIFY(QFile::exists(saved));
}

// A reply that comes while the file is read is applied at once; the file then wins where it
// speaks, and what it sends for the rest is what the unit reported: nothing the operator did
// not mean changes. The same as if the reply had come before the file was opened.
void TstConfigOpen::repliesMeanwhileAreAppliedAndTheFileWins()
{
    const QByteArray replies = "<HChanl no=\"3\" mu=\"0\" phpow=\"1\">20</HChanl>"
                               "<HChanl no=\"4\" mu=\"1\" phpow=\"1\">10</HChanl>";
    startOpening();
    QVERIFY(rig->unit()->send(replies));
    QTRY_VERIFY(stripMute(w, 4)->isChecked());
    QVERIFY2(w->isOpeningConfig(), "the file was read before the reply came");
    QVERIFY(rig->waitForConfigOpened());
    QVERIFY(stripMute(w, 3)->isChecked());
    QVERIFY(stripMute(w, 4)->isChecked());
    const QByteArray sent = rig->drainLink();
    QCOMPARE(channelCommands(sent),
             QByteArray("<HChanl no=\"3\" mu=\"1\" phpow=\"1\" invrt=\"0\">20</HChanl>\n"
                        "<HChanl no=\"4\" mu=\"1\" phpow=\"1\" invrt=\"0\">10</HChanl>\n"));

    // Byte for byte what a window sends that got the replies before the file.
    ConnectedMainWindow before;
    QVERIFY(before.connect());
    QVERIFY(before.unit()->send(replies));
    QTRY_VERIFY(stripMute(before.window(), 4)->isChecked());
    QCOMPARE(before.drainLink(), QByteArray());
    before.window()->openConfigSlot();
    QCOMPARE(before.drainLink(), sent);
}

void TstConfigOpen::closingTheWindowDropsTheFile()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    startOpening();
    w->close();
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(rig->waitForConfigOpened()); // the read ends by itself
    QVERIFY(!stripMute(w, 3)->isChecked());
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstConfigOpen::destroyingTheWindowDuringTheRead()
{
    TempWorkDir dir;
    auto *window = new MainWindow;
    window->openAction->trigger();
    QVERIFY(window->isOpeningConfig());
    delete window; // waits for the read, drops it
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(0); // nothing of the read is left to arrive
}

void TstConfigOpen::pathThatIsNoFileOrChanges_data()
{
    QTest::addColumn<QString>("before");     // what the path holds when Open is pressed
    QTest::addColumn<QString>("afterCheck"); // done once the opened file has been checked
    QTest::addColumn<bool>("applied");
    QTest::newRow("fifo") << "fifo" << "" << false;
    QTest::newRow("link to a fifo") << "link to a fifo" << "" << false;
    QTest::newRow("folder") << "folder" << "" << false;
    QTest::newRow("device") << "device" << "" << false;
    QTest::newRow("grows past the limit after the check") << "" << "grow" << false;
    // What was opened and checked is read, whatever the path holds by then.
    QTest::newRow("swapped for a fifo after the check") << "" << "fifo" << true;
    QTest::newRow("swapped for a folder after the check") << "" << "folder" << true;
    QTest::newRow("swapped for a device after the check") << "" << "device" << true;
}

// A FIFO nobody writes, a folder, a device or a file growing beyond the limit: the open is
// refused with the message of a refused file, the window is live again at once and closes at
// once. A change of the path after the check changes nothing.
void TstConfigOpen::pathThatIsNoFileOrChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, afterCheck);
    QFETCH(bool, applied);
    const QString chosen = rig->filePath("chosen.xml");
    QVERIFY(writeFileBytes(chosen, kSmallFile));
    if (!before.isEmpty())
        QVERIFY(putAtPath(chosen, before));
    dialogs->setOpenFileName(chosen);
    QAtomicInt hookDone = 0;
    if (afterCheck == "grow") {
        RegularFile::setCheckedHook([chosen, &hookDone](const QString &) {
            // Blanks after the root: well-formed still, refused for its size alone.
            QFile file(chosen);
            const QByteArray more(int(ConfigFile::kMaxFileSize), ' ');
            if (file.open(QIODevice::Append) && file.write(more) == more.size())
                hookDone = 1;
        });
    } else if (!afterCheck.isEmpty()) {
        RegularFile::setCheckedHook([chosen, afterCheck, &hookDone](const QString &) {
            if (putAtPath(chosen, afterCheck))
                hookDone = 1;
        });
    }

    rescue.reset(new FifoRescue(chosen));
    ModalDialogCloser closer;
    w->openAction->trigger();
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(int(hookDone), afterCheck.isEmpty() ? 0 : 1);
    QVERIFY(w->openAction->isEnabled());
    QVERIFY(w->saveAction->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    if (applied) {
        QCOMPARE(closer.count(), 0);
        QVERIFY(stripMute(w, 3)->isChecked());
        QCOMPARE(channelCommands(rig->drainLink()),
                 QByteArray("<HChanl no=\"3\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>\n"
                            "<HChanl no=\"4\" mu=\"0\" phpow=\"0\" invrt=\"0\">0</HChanl>\n"));
    } else {
        QCOMPARE(closer.count(), 1);
        QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
        QVERIFY(closer.lastText().contains("The configuration file could not be read!"));
        QVERIFY(!stripMute(w, 3)->isChecked());
        QCOMPARE(rig->drainLink(), QByteArray());
    }
    // Nothing of the read is left waiting on the path: the window closes and goes.
    QVERIFY(w->close());
    delete rig;
    rig = nullptr;
    QVERIFY2(!rescue->finish(), "the read waited in a FIFO for a writer");
}

void TstConfigOpen::destroyingTheWindowRightAfterOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a fifo") << "link to a fifo";
    QTest::newRow("device") << "device";
}

// The destructor waits for the read in progress: that read waits for nothing.
void TstConfigOpen::destroyingTheWindowRightAfterOpen()
{
    QFETCH(QString, kind);
    TempWorkDir dir;
    const QString chosen = dir.filePath("chosen.xml");
    QVERIFY(putAtPath(chosen, kind));
    dialogs->setOpenFileName(chosen);
    FifoRescue rescue(chosen);
    auto *window = new MainWindow;
    window->openAction->trigger();
    QVERIFY(window->isOpeningConfig());
    delete window;
    QVERIFY2(!rescue.finish(), "the window's end waited for a writer to the FIFO");
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TstConfigOpen)
#include "tst_configopen.moc"
