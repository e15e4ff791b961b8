/*
 * Tests how the main window saves and opens its configuration file. A FileDialogStub answers the
 * file dialogs, and a ModalDialogCloser counts the modal dialogs that appear and records their
 * class and text. A single MainWindow lives across all cases. recordReaders replaces each section
 * reader in its configTable with a wrapper, so every reader call adds a "tag/marks" entry to
 * readCalls before the real reader runs. init gives each case a fresh stub and an empty readCalls.
 * The cases check four things: the saved envelope, the refusal of malformed or non-regular files
 * with one error dialog and nothing sent, the order in which readers run, and that a failed write
 * leaves the old file as it was.
 */
#include <QtTest>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "settings/gpiodialog.h"
#include "settings/scenedialog.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/tempworkdir.h"
#include "support/testfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>

// The configuration file: envelope, save and open, the scene dialog's upload and download,
// and what a bad file or a failed write does.
class TstMainWindowConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void saveWritesTheEnvelope();
    void cancelledDialogsDoNothing();
    void roundTripCallsTheReadersInFileOrder();
    void readersFollowTheFileNotTheTable();
    void refusedFiles_data();
    void refusedFiles();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();
    void saveIntoAFolderThatCannotBeWritten();
    void failedWriteLeavesTheOldFileWhole();
    void sceneDialogUploadAndDownload();

private:
    // Expected tag order of the root's children in a saved file, which is also the order the
    // readers run in after reading that file back.
    static const QStringList kOrder;
    TempWorkDir *workDir = nullptr;
    MainWindow *w = nullptr;
    FileDialogStub *dialogs = nullptr;
    // One entry per reader call, in the form "tag/marks". The marks are the "mark" attributes of
    // the elements handed to the reader, joined by '+'. A saved file carries no marks, so its
    // entries look like "input/".
    QStringList readCalls;

    // Every reader still runs, and also notes its tag.
    void recordReaders()
    {
        // The wrappers are built on a copy and written back as a whole table further down.
        QVector<ConfigSection> table = w->configSections();
        for (ConfigSection &section : table) {
            // The original reader and tag are captured by value, so the wrapper still calls the
            // old reader after section.read is overwritten. Capturing the section itself would
            // make the wrapper call itself.
            auto read = section.read;
            const QString tag = section.tag;
            section.read = [this, read, tag](QDomDocument &d, const QVector<QDomElement> &c) {
                QStringList marks;
                for (const QDomElement &e : c)
                    marks << e.attribute("mark");
                // For example, two gpio elements with marks 2 and 4 give "gpio/2+4".
                readCalls.append(tag + QLatin1Char('/') + marks.join(QLatin1Char('+')));
                read(d, c);
            };
        }
        w->configTable = table;
    }
    // Returns the full path, or an empty string when writeFileBytes fails, so callers can QVERIFY
    // the result.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = workDir->filePath(name);
        return writeFileBytes(path, bytes) ? path : QString();
    }
};

const QStringList TstMainWindowConfig::kOrder = {"input",  "FBS", "AHC",  "AEC",
                                                 "ANS",    "DUCK", "matrix", "output",
                                                 "AM",     "gpio", "HGroup"};

void TstMainWindowConfig::initTestCase()
{
    installApplicationFont();
    workDir = new TempWorkDir;
    w = new MainWindow;
    // Runs once for the window's life. Calling it again would wrap every reader twice and record
    // each call twice.
    recordReaders();
}

void TstMainWindowConfig::cleanupTestCase()
{
    // The window is deleted before the work folder it may still hold files in.
    delete w;
    delete workDir;
}

void TstMainWindowConfig::init()
{
    // A new stub per case, so calls() holds only the dialog requests made by the current case.
    dialogs = new FileDialogStub;
    readCalls.clear();
}

void TstMainWindowConfig::cleanup()
{
    delete dialogs;
    dialogs = nullptr;
}

void TstMainWindowConfig::saveWritesTheEnvelope()
{
    const QString path = workDir->filePath("saved.xml");
    dialogs->setSaveFileName(path);
    ModalDialogCloser closer;
    // Goes through the action rather than the slot, so the menu wiring is covered too. A
    // successful save shows no dialog.
    w->saveAction->trigger();
    QCOMPARE(closer.count(), 0);

    QCOMPARE(dialogs->calls().size(), 1);
    const FileDialogStub::Call call = dialogs->calls().first();
    QVERIFY(call.save);
    QCOMPARE(call.caption, QString("save"));
    // The save dialog starts at "./config.xml". The open dialog, checked elsewhere, starts with an
    // empty directory and a different filter.
    QCOMPARE(call.dir, QString("./config.xml"));
    QCOMPARE(call.filter, QString("xml File(*.xml)"));

    const QByteArray bytes = readFileBytes(path);
    // Exact prolog bytes, with the root tag on its own line.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"));
    QVERIFY(bytes.endsWith("</config>\n"));
    // Indent 4 per level: the children at 4, their own children at 8.
    QVERIFY(bytes.contains("\n    <input>\n        <channel no=\"0\">\n            <chan>0</chan>\n"));

    QDomDocument doc;
    // Parsing the bytes back shows the prolog is a real processing instruction and that the root
    // carries no attributes.
    QVERIFY(doc.setContent(bytes));
    QCOMPARE(doc.firstChild().nodeType(), QDomNode::ProcessingInstructionNode);
    QCOMPARE(doc.firstChild().toProcessingInstruction().target(), QString("xml"));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QString("config"));
    QVERIFY(!root.hasAttributes());
    QStringList tags;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    QCOMPARE(tags, kOrder);
    // Fixed sizes written every time: 16 input channels, output channels numbered from "100", 8
    // HGpio entries and 8 groups.
    QCOMPARE(root.firstChildElement("input").elementsByTagName("channel").size(), 16);
    QCOMPARE(root.firstChildElement("output").firstChildElement("channel").attribute("no"),
             QString("100"));
    QCOMPARE(root.firstChildElement("gpio").elementsByTagName("HGpio").size(), 8);
    QCOMPARE(root.firstChildElement("HGroup").elementsByTagName("group").size(), 8);
}

void TstMainWindowConfig::cancelledDialogsDoNothing()
{
    const QStringList before = QDir(workDir->path()).entryList(QDir::Files);
    QSignalSpy sent(w, &MainWindow::sendCmdSignal);
    ModalDialogCloser closer;
    w->saveConfigSlot(); // the stub answers with a null name: cancelled
    // Also cancelled, because no open name was queued on this case's fresh stub.
    w->openConfigSlot();
    // Opening finishes later than the slot returns, so QTRY_VERIFY polls until the window reports
    // it is done.
    QTRY_VERIFY(!w->isOpeningConfig());
    QCOMPARE(dialogs->calls().size(), 2);
    const FileDialogStub::Call open = dialogs->calls().at(1);
    QVERIFY(!open.save);
    QCOMPARE(open.caption, QString("config"));
    QVERIFY(open.dir.isEmpty());
    QCOMPARE(open.filter, QString("xml(*.xml)"));
    // Neither cancelled dialog may create or touch a file.
    QCOMPARE(QDir(workDir->path()).entryList(QDir::Files), before);
    QVERIFY(readCalls.isEmpty());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(closer.count(), 0);
}

void TstMainWindowConfig::roundTripCallsTheReadersInFileOrder()
{
    const QString path = workDir->filePath("round.xml");
    dialogs->setSaveFileName(path);
    // Save and open use the same path, so the file read back is exactly the one just written.
    dialogs->setOpenFileName(path);
    w->saveConfigSlot();
    QVERIFY(QFile::exists(path));

    QSignalSpy gpio(w->gpioDialog, &GpioDialog::gpioStatusChanged);
    ModalDialogCloser closer;
    w->openAction->trigger();
    QTRY_VERIFY(!w->isOpeningConfig());
    QCOMPARE(closer.count(), 0);
    QStringList expected;
    for (const QString &tag : kOrder)
        expected << tag + QLatin1Char('/');
    // With no marks in a saved file, each reader is called once with an empty mark list, in
    // kOrder.
    QCOMPARE(readCalls, expected);
    // Eight pins from the file, then each pin reported once more.
    QCOMPARE(gpio.count(), 16);
}

void TstMainWindowConfig::readersFollowTheFileNotTheTable()
{
    // The root is named "settings" rather than "config" and is still read. The comment, the text,
    // the wrongly cased "Input", the input nested inside gpio and the unknown tag reach no reader,
    // because only direct children whose tags match exactly are handed over.
    const QString path = writeFile("order.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<settings>\n"
        "  <!-- a comment --> some text\n"
        "  <HGroup mark=\"1\"/>\n"
        "  <Input mark=\"wrong case\"/>\n"
        "  <gpio mark=\"2\"><input mark=\"nested\"/></gpio>\n"
        "  <unknown/>\n"
        "  <input mark=\"3\"/>\n"
        "  <gpio mark=\"4\"/>\n"
        "</settings>\n");
    dialogs->setOpenFileName(path);
    w->openConfigSlot();
    QTRY_VERIFY(!w->isOpeningConfig());
    // A section named twice is read once, with both copies in file order, in the last one's
    // place.
    QCOMPARE(readCalls, QStringList({"HGroup/1", "input/3", "gpio/2+4"}));
}

void TstMainWindowConfig::refusedFiles_data()
{
    // Each row breaks a different rule. Every one must be refused as a whole.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    QTest::newRow("empty") << QByteArray();
    // The input element comes before the break, but its reader must still not run: nothing is read
    // unless the whole file passes.
    QTest::newRow("cut short") << head + "<config><input mark=\"x\"/><gpio>";
    QTest::newRow("two roots") << head + "<config><input/></config><config/>";
    QTest::newRow("mismatched tags") << head + "<config><input></gpio></config>";
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // the array at once.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<config>", 11);
    QTest::newRow("undeclared entity") << head + "<config><input>&boom;</input></config>";
    // b expands to four copies of a, so 40 characters.
    QTest::newRow("entity expansion")
        << head + "<!DOCTYPE config [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                  "<config><input>&b;</input></config>";
    QTest::newRow("external entity")
        << head + "<!DOCTYPE config [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                  "<config><input>&x;</input></config>";
    // 100 nested input levels inside the root.
    QTest::newRow("too deep") << head + "<config>" + QByteArray("<input>").repeated(100)
                                     + QByteArray("</input>").repeated(100) + "</config>";
    QTest::newRow("too many children")
        << head + "<config>" + QByteArray("<input/>").repeated(ConfigFile::kMaxRootChildren + 1)
               + "</config>";
    QByteArray large = head + "<config><input>";
    // kMaxFileSize filler bytes alone reach the limit, and the head and tags push the file past
    // it.
    large += QByteArray(int(ConfigFile::kMaxFileSize), 'x');
    large += "</input></config>";
    QTest::newRow("too large") << large;
}

void TstMainWindowConfig::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    // Each row overwrites the same bad.xml in the shared work folder.
    const QString path = writeFile("bad.xml", bytes);
    QVERIFY(!path.isEmpty());
    dialogs->setOpenFileName(path);
    QSignalSpy sent(w, &MainWindow::sendCmdSignal);
    QSignalSpy gpio(w->gpioDialog, &GpioDialog::gpioStatusChanged);
    ModalDialogCloser closer;
    w->openConfigSlot();
    QTRY_VERIFY(!w->isOpeningConfig());
    QVERIFY(readCalls.isEmpty());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(gpio.count(), 0);
    // Each refusal gives exactly one dialog, of class UpdateSuccessfulDialog, carrying the read
    // error text.
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
    QVERIFY(closer.lastText().contains("The configuration file could not be read!"));
}

void TstMainWindowConfig::onlyRegularFilesAreOpened_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("fifo") << false;
    QTest::newRow("link to a fifo") << true;
}

// Opening a FIFO waits for a writer: the window would freeze in open() for good.
void TstMainWindowConfig::onlyRegularFilesAreOpened()
{
    QFETCH(bool, throughLink);
    // arg(bool) gives "fifo0.xml" or "fifo1.xml". The work folder outlives the rows, and mkfifo
    // fails on a name that already exists.
    const QString fifo = workDir->filePath(QStringLiteral("fifo%1.xml").arg(throughLink));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = fifo;
    if (throughLink) {
        path = workDir->filePath("link.xml");
        // A symbolic link, so the check must look at what the link points to, not at the link
        // itself.
        QVERIFY(QFile::link(fifo, path));
    }
    dialogs->setOpenFileName(path);
    QSignalSpy sent(w, &MainWindow::sendCmdSignal);
    ModalDialogCloser closer;
    w->openConfigSlot();
    QTRY_VERIFY(!w->isOpeningConfig());
    QVERIFY(readCalls.isEmpty());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(closer.count(), 1);
    QVERIFY(closer.lastText().contains("The configuration file could not be read!"));
}

void TstMainWindowConfig::saveIntoAFolderThatCannotBeWritten()
{
    // Not even root can create a file below a regular file.
    const QString plain = writeFile("plain-file", "not a folder");
    // Creating this path fails because its parent is a regular file.
    const QString path = plain + "/config.xml";
    dialogs->setSaveFileName(path);
    ModalDialogCloser closer;
    w->saveConfigSlot();
    QVERIFY(!QFile::exists(path));
    // The failed save must not touch the file it tried to use as a folder.
    QCOMPARE(readFileBytes(plain), QByteArray("not a folder"));
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
    QVERIFY(closer.lastText().contains("The configuration file could not be saved!"));
}

void TstMainWindowConfig::failedWriteLeavesTheOldFileWhole()
{
    // A private folder, so the listing below sees only this case's files. It is removed when the
    // case ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("config.xml");
    const QByteArray old = "<?xml version=\"1.0\"?>\n<config/>\n";
    QVERIFY(writeFileBytes(path, old));
    dialogs->setSaveFileName(path);

    // A file-size limit makes every write beyond 256 bytes fail, for root as well: the disk
    // filling up in the middle of a save.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 256;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process. The handler is set before the limit for that reason.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    ModalDialogCloser closer;
    w->saveConfigSlot();
    // The limit is lifted straight after the save, before any check, so later writes in this
    // process are not cut off.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(readFileBytes(path), old);
    // Hidden files are listed too, so a dot-named temporary left behind by the save would also
    // make the check fail.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"config.xml"})); // no partial file left behind
    QCOMPARE(closer.count(), 1);
    QVERIFY(closer.lastText().contains("The configuration file could not be saved!"));

    // Without the limit the same save replaces the file.
    w->saveConfigSlot();
    QVERIFY(readFileBytes(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>"));
}

void TstMainWindowConfig::sceneDialogUploadAndDownload()
{
    // Upload (0) reads a file into the console and the unit, Download (1) saves one.
    emit w->sceneDialog->upAndLoadSignal(0);
    emit w->sceneDialog->upAndLoadSignal(1);
    // Any value other than 0 is taken as a download: it opens a save dialog, as the third call
    // shows.
    emit w->sceneDialog->upAndLoadSignal(7);
    QCOMPARE(dialogs->calls().size(), 3);
    QVERIFY(!dialogs->calls().at(0).save);
    QVERIFY(dialogs->calls().at(1).save);
    QVERIFY(dialogs->calls().at(2).save);
}

// Builds the application object and runs the private slots in their declared order.
QTEST_MAIN(TstMainWindowConfig)
#include "tst_mainwindow_config.moc"
