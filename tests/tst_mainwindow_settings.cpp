/*
 * Covers the main window's "./default.ini": the language under [%General], 32 channel names and 8
 * scene names, read at the start and written at the close. Each test gets a fresh TempWorkDir in
 * init, deleted in cleanup together with any file-check hook. Most tests write the file, build a
 * MainWindow, check what its pages show, close it, and read the file back with QSettings. Damaged,
 * oversized, non-regular or swapped files must still give a window that starts and closes without
 * waiting. The language tests switch translators through the window's actions and compare texts
 * across the window, its pages, menus and open dialogs.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "app/regularfile.h"
#include "app/startup.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "forms/mainwindowform.h"
#include "link/qdlgnetcontrol.h"
#include "link/updatedialog.h"
#include "matrix/matrixwidget.h"
#include "overview/dspmoudle.h"
#include "support/fakesearchresponder.h"
#include "support/fakeunit.h"
#include "support/pathswaps.h"
#include "support/tempworkdir.h"
#include "support/testfiles.h"
#include "widgets/aboutdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QLibraryInfo>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include <sys/stat.h>

// The settings file "./default.ini", the language switch and the channel names.
class TstMainWindowSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstCloseWritesEveryKey();
    void storedNamesReachThePages();
    void nameEditedOnAPageReachesTheOthers();
    void unusableFilesGiveTheDefaults_data();
    void unusableFilesGiveTheDefaults();
    void oversizedFileIsReplacedOnClose();
    void iniThatIsNoFileIsLeftAlone();
    void iniSwappedAtStartOrClose_data();
    void iniSwappedAtStartOrClose();
    void keysWrittenByOthersDuringTheRunAreKept();
    void storedChineseStartsInChinese();
    void otherLanguageTextsAreIgnored();
    void switchRetranslatesWindowPagesAndOpenDialogs();
    void translationResources();
    void qtTextsFollowTheLanguage();
    void chineseWithoutQtsTranslation();
    void chineseRendersInACjkFont();

private:
    TempWorkDir *workDir = nullptr;
    std::unique_ptr<FakeSearchResponder> responder;
    std::unique_ptr<LoopbackSearchRoutes> routes;

    static void writeIni(const QByteArray &bytes)
    {
        // QVERIFY inside a helper returns only from the helper, so a failed write is reported but
        // the test goes on.
        QVERIFY(writeFileBytes("./default.ini", bytes));
    }
    static QByteArray readIni()
    {
        return readFileBytes("./default.ini");
    }
    template <typename T>
    static QString textOf(QWidget *page, const QString &name)
    {
        T *widget = page->findChild<T *>(name);
        // A missing widget yields a marker naming it instead of a null dereference, so the
        // comparison fails and shows which widget is absent.
        return widget ? widget->text() : QStringLiteral("<missing %1>").arg(name);
    }
    static QStringList times(int n, const QString &text)
    {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << text;
        return list;
    }
    // Inputs 0 to 11 are IN1 to IN12 and outputs 100 to 111 are OUT1 to OUT12; the two other
    // ranges count from 1 after those, e.g. 13 gives "Dante In2".
    static QString defaultName(int channel)
    {
        if (channel < 12)
            return QStringLiteral("IN%1").arg(channel + 1);
        if (channel < 16)
            return QStringLiteral("Dante In%1").arg(channel - 11);
        if (channel < 112)
            return QStringLiteral("OUT%1").arg(channel - 99);
        return QStringLiteral("Dante Out%1").arg(channel - 111);
    }
    // Every place an input's name shows (input 0..15).
    static QStringList inputNameShown(MainWindow &w, int input)
    {
        // Five pages number inputs from 1 and the automixer from 0, hence both n and input; the
        // seven places are why callers compare with times(7, ...).
        const int n = input + 1;
        return {textOf<QLineEdit>(w.overviewPage, QStringLiteral("input%1LineEdit").arg(n)),
                textOf<QLineEdit>(w.matrixPage, QStringLiteral("chan%1LineEdit").arg(n)),
                textOf<QLineEdit>(w.autoMixerPage, QStringLiteral("input%1LineEdit").arg(input)),
                textOf<QPushButton>(w.aecPage, QStringLiteral("input%1Btn").arg(n)),
                textOf<QPushButton>(w.aecPage, QStringLiteral("refInput%1Btn").arg(n)),
                textOf<QPushButton>(w.ansPage, QStringLiteral("input%1Btn").arg(n)),
                textOf<QPushButton>(w.fbsPage, QStringLiteral("input%1Btn").arg(n))};
    }
    static QStringList outputNameShown(MainWindow &w, int output)
    {
        // Outputs 100 to 115 become 1 to 16 here, e.g. 103 gives output4LineEdit and submix4TBtn.
        const int n = output - 99;
        return {textOf<QLineEdit>(w.overviewPage, QStringLiteral("output%1LineEdit").arg(n)),
                textOf<QToolButton>(w.matrixPage, QStringLiteral("submix%1TBtn").arg(n))};
    }
    static QStringList menuTexts(MainWindow &w)
    {
        QStringList texts;
        // Thirteen action texts, then four menu titles; the switch test compares the first eleven
        // and then all seventeen.
        for (QAction *a : {w.saveAction, w.openAction, w.serialAction, w.commandAction,
                           w.sceneAction, w.gpioAction, w.groupAction, w.networkAction,
                           w.muteAction, w.aboutAction, w.updateAction, w.englishAction,
                           w.chineseAction})
            texts << a->text();
        for (QMenu *m : {w.fileMenu, w.toolsMenu, w.helpMenu, w.languageMenu})
            texts << m->title();
        return texts;
    }
};

void TstMainWindowSettings::initTestCase()
{
    installApplicationFont();
    // The network dialog is shown below; it must search nowhere but loopback.
    responder.reset(new FakeSearchResponder);
    QVERIFY(responder->listen(QHostAddress::LocalHost, 0));
    // The network dialog is shown later, so its search must reach only the local responder.
    routes.reset(new LoopbackSearchRoutes({LoopbackSearchRoutes::loopback()}, responder->port(),
                                          FakeSearchResponder::freeUdpPort()));
    // The update dialog gets a port where the fake unit reports nothing listening.
    UpdateDialog::servicePort = FakeUnit::unusedPort();
}

void TstMainWindowSettings::cleanupTestCase()
{
    routes.reset();
    responder.reset();
}

void TstMainWindowSettings::init()
{
    workDir = new TempWorkDir;
}

void TstMainWindowSettings::cleanup()
{
    // A hook set by iniSwappedAtStartOrClose would otherwise fire in later tests.
    RegularFile::setCheckedHook({});
    delete workDir;
    workDir = nullptr;
}

void TstMainWindowSettings::firstCloseWritesEveryKey()
{
    QVERIFY(!QFile::exists("./default.ini"));
    {
        MainWindow w;
        QCOMPARE(w.languageIndex, 0);
        QVERIFY(!w.translator);
        QCOMPARE(w.ui->generalBtn->text(), QString("HOME"));
        QVERIFY(w.close());
    }
    const QByteArray ini = readIni();
    // QSettings writes a group named General as [%General], since [General] holds top-level keys,
    // so no [General] line means no top-level keys were written.
    QVERIFY(ini.contains("[%General]\nLanguge=English\n"));
    QVERIFY(!ini.contains("[General]"));
    QVERIFY(ini.contains("[channelName]\n"));
    QVERIFY(ini.contains("[sceneName]\n"));

    QSettings settings("./default.ini", QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup("channelName");
    QStringList expected;
    QList<int> channels;
    for (int ch = 0; ch < 16; ++ch)
        channels << ch;
    for (int ch = 100; ch < 116; ++ch)
        channels << ch;
    // Exactly 32 keys, channels 0 to 15 and 100 to 115, each holding its default name.
    for (int ch : channels) {
        expected << QStringLiteral("channel%1").arg(ch);
        QCOMPARE(settings.value(QStringLiteral("channel%1").arg(ch)).toString(), defaultName(ch));
    }
    QStringList keys = settings.childKeys();
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);
    settings.endGroup();
    settings.beginGroup("sceneName");
    for (int scene = 1; scene <= 8; ++scene)
        QCOMPARE(settings.value(QStringLiteral("scene%1").arg(scene)).toString(),
                 QStringLiteral("SCENE%1").arg(scene));
    settings.endGroup();
}

void TstMainWindowSettings::storedNamesReachThePages()
{
    // Mixes valid names, an empty value, a non-ASCII name, keys for channels 16 and 99 that have
    // no strip, one scene name and a foreign group.
    writeIni(QByteArray("[channelName]\n"
                        "channel0=Lectern\n"
                        "channel5=\n"
                        "channel15=") + QString::fromUtf8("会议室").toUtf8() + "\n"
             "channel16=not a strip\n"
             "channel99=nor this\n"
             "channel100=Main L\n"
             "[sceneName]\nscene2=Evening\n"
             "[other]\nkept=yes\n");
    {
        MainWindow w;
        QCOMPARE(inputNameShown(w, 0), times(7, "Lectern"));
        QCOMPARE(inputNameShown(w, 15), times(7, QString::fromUtf8("会议室")));
        QCOMPARE(inputNameShown(w, 5), times(7, "IN6")); // an empty value keeps it
        QCOMPARE(inputNameShown(w, 1), times(7, "IN2"));
        QCOMPARE(outputNameShown(w, 100), times(2, "Main L"));
        QCOMPARE(outputNameShown(w, 101), times(2, "OUT2"));
        // Keys outside the 32 channels are not loaded, so the map stays at 32.
        QVERIFY(!w.channelNames.contains(16));
        QVERIFY(!w.channelNames.contains(99));
        QCOMPARE(w.channelNames.size(), 32);
        QVERIFY(w.close());
    }
    QSettings settings("./default.ini", QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value("channelName/channel0").toString(), QString("Lectern"));
    // The close writes the default back in place of the empty value.
    QCOMPARE(settings.value("channelName/channel5").toString(), QString("IN6"));
    QCOMPARE(settings.value("channelName/channel15").toString(), QString::fromUtf8("会议室"));
    // Keys the program does not write stay as they were.
    QCOMPARE(settings.value("channelName/channel16").toString(), QString("not a strip"));
    QCOMPARE(settings.value("channelName/channel99").toString(), QString("nor this"));
    QCOMPARE(settings.value("other/kept").toString(), QString("yes"));
    QCOMPARE(settings.value("sceneName/scene2").toString(), QString("Evening"));
    QCOMPARE(settings.value("sceneName/scene3").toString(), QString("SCENE3"));
    // Non-ASCII names are kept as UTF-8 text, not escaped.
    QVERIFY(readIni().contains(QString::fromUtf8("channel15=会议室\n").toUtf8()));
}

void TstMainWindowSettings::nameEditedOnAPageReachesTheOthers()
{
    {
        MainWindow w;
        // No name change may produce a command to the unit.
        QSignalSpy sent(&w, &MainWindow::sendCmdSignal);
        // The automixer reports an edit of input 3's name field.
        emit w.autoMixerPage->nameChangeSignal(3, "Podium");
        QCOMPARE(inputNameShown(w, 3), times(7, "Podium"));
        // A name typed on the overview for an output reaches the matrix's submix button.
        w.overviewPage->findChild<QLineEdit *>("output4LineEdit")->setText("Foyer");
        emit w.overviewPage->nameChangeSignal(103, "Foyer");
        QCOMPARE(outputNameShown(w, 103), times(2, "Foyer"));
        // A channel without a strip is no key and stays none.
        emit w.matrixPage->nameChangeSignal(16, "ghost");
        QVERIFY(!w.channelNames.contains(16));
        QCOMPARE(w.channelNames.size(), 32);
        QCOMPARE(sent.count(), 0);
        QVERIFY(w.close());
    }
    QSettings settings("./default.ini", QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value("channelName/channel3").toString(), QString("Podium"));
    QCOMPARE(settings.value("channelName/channel103").toString(), QString("Foyer"));
    // Nor is it written at the close.
    QVERIFY(!settings.contains("channelName/channel16"));
}

void TstMainWindowSettings::unusableFilesGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    // With the section header unterminated, Languge=Chinses is not taken and the language stays
    // English.
    QTest::newRow("unterminated section")
        << QByteArray("[channelName]\nchannel0=Half\n[%General\nLanguge=Chinses\n");
    // Sixteen bytes given with an explicit length, since the literal contains NUL bytes.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01[[[\x00]]]=\x7f\n\\\n", 16);
    QTest::newRow("unknown language")
        << QByteArray("[channelName]\n[%General]\nLanguge=Klingon\n");
    QTest::newRow("names empty") << QByteArray("[channelName]\nchannel0=\nchannel100=\n");
}

void TstMainWindowSettings::unusableFilesGiveTheDefaults()
{
    QFETCH(QByteArray, bytes);
    // Every row but "missing" writes its bytes, so "missing" is the only case with no file at all.
    if (!bytes.isEmpty() || QByteArray(QTest::currentDataTag()) != "missing")
        writeIni(bytes);
    MainWindow w;
    QCOMPARE(w.languageIndex, 0);
    QVERIFY(!w.translator);
    QCOMPARE(w.ui->generalBtn->text(), QString("HOME"));
    // Every loaded name is the default for its channel.
    for (int ch : w.channelNames.keys())
        QCOMPARE(w.channelNames.value(ch), defaultName(ch));
    QCOMPARE(inputNameShown(w, 0), times(7, "IN1"));
    QCOMPARE(outputNameShown(w, 100), times(2, "OUT1"));
    QVERIFY(w.close()); // and closing does not fail on it either
    QSettings settings("./default.ini", QSettings::IniFormat);
    // Looks under either spelling of the group, one as the other's fallback, and expects English
    // after the close has rewritten the file.
    QCOMPARE(settings.value("%General/Languge", settings.value("General/Languge")).toString(),
             QString("English"));
}

void TstMainWindowSettings::oversizedFileIsReplacedOnClose()
{
    QByteArray huge = "[channelName]\nchannel0=Huge\n[junk]\n";
    // Appends lines of the form "k<size>=<200 v's>" until the file reaches 2 MiB, past what the
    // window will read; channel0=Huge must therefore be ignored.
    while (huge.size() < 2 * 1024 * 1024)
        huge += "k" + QByteArray::number(huge.size()) + "=" + QByteArray(200, 'v') + "\n";
    writeIni(huge);
    {
        MainWindow w;
        QCOMPARE(inputNameShown(w, 0), times(7, "IN1"));
        QVERIFY(w.close());
    }
    const QByteArray ini = readIni();
    // The close replaces the oversized file with only the program's keys, well under 64 KiB, and
    // the junk is dropped.
    QVERIFY(ini.size() < 64 * 1024);
    QVERIFY(ini.contains("channel0=IN1\n"));
}

// A FIFO in the INI's place would freeze the start-up in open(), and the close in its sync.
void TstMainWindowSettings::iniThatIsNoFileIsLeftAlone()
{
    // A FIFO at the path that nobody writes to; the window must neither block on it nor replace
    // it.
    QCOMPARE(::mkfifo("default.ini", 0600), 0);
    {
        MainWindow w;
        QCOMPARE(inputNameShown(w, 0), times(7, "IN1"));
        QVERIFY(w.close());
    }
    QFileInfo info("default.ini");
    QVERIFY(info.exists() && !info.isFile());
}

void TstMainWindowSettings::iniSwappedAtStartOrClose_data()
{
    QTest::addColumn<QString>("when");       // "start" or "close"
    QTest::addColumn<QString>("before");     // put at the path before that read, if not empty
    QTest::addColumn<QString>("afterCheck"); // done once the opened file has been checked
    QTest::addColumn<QString>("name");       // channel 0's name during the run
    QTest::addColumn<QString>("left");       // what the path holds after the close

    // Not a regular file when read: the defaults at the start, nothing written at the close.
    for (const QString when : {"start", "close"}) {
        // At the start the non-file means defaults (IN1); at the close the name was already read
        // from the regular file (Lectern).
        const QString name = when == "start" ? "IN1" : "Lectern";
        for (const QString kind : {"fifo", "link to a fifo", "folder", "device"})
            QTest::addRow("%s at the %s", qPrintable(kind), qPrintable(when))
                << when << kind << "" << name << "not a file";
        // Past the limit: not read at the start; at the close replaced by the program's keys.
        QTest::addRow("oversized at the %s", qPrintable(when))
            << when << "oversized" << "" << name << "the program's keys";
    }
    // The hook appends 2 MiB after the file has passed the check, so the read must still stop at
    // the limit.
    QTest::newRow("grows past the limit after the check, at the start")
        << "start" << "" << "grow" << "IN1" << "the program's keys";
    QTest::newRow("grows past the limit after the check, at the close")
        << "close" << "" << "grow" << "Lectern" << "the program's keys";
    // The file opened is the file read; a save replaces whatever is there by then.
    QTest::newRow("swapped for a fifo after the check, at the start")
        << "start" << "" << "fifo" << "Lectern" << "not a file";
    // The save replaces the FIFO with a regular file holding every key, other/kept included,
    // because the file had been read before the swap.
    QTest::newRow("swapped for a fifo after the check, at the close")
        << "close" << "" << "fifo" << "Lectern" << "all keys";
    QTest::newRow("swapped for a folder after the check, at the close")
        << "close" << "" << "folder" << "Lectern" << "not a file";
}

// "./default.ini" swapped for a FIFO nobody writes, a folder, a device or a file growing past
// the limit, before or while it is read at the start or at the close: the window starts and
// closes all the same, and never waits for the path.
void TstMainWindowSettings::iniSwappedAtStartOrClose()
{
    QFETCH(QString, when);
    QFETCH(QString, before);
    QFETCH(QString, afterCheck);
    QFETCH(QString, name);
    QFETCH(QString, left);
    // Every row starts from this file; other/kept shows whether the close kept the file's keys
    // ("all keys") or wrote only its own.
    writeIni("[channelName]\nchannel0=Lectern\n[other]\nkept=yes\n");
    const QString path = QStringLiteral("./default.ini");
    const QByteArray junk = "[junk]\n" + QByteArray(2 * 1024 * 1024, 'j') + "=1\n";
    // Lets the hook act once, and only for this path.
    bool hookDone = false;
    // Applies "before", then installs the hook for "afterCheck"; returns false if either step
    // fails, so the QVERIFY at the call fails.
    auto change = [&] {
        if (before == "oversized")
            return writeFileBytes(path, junk);
        if (!before.isEmpty() && !putAtPath(path, before))
            return false;
        if (afterCheck.isEmpty())
            return true;
        // Called with each path once it has been checked; here it grows or swaps the file between
        // that check and the read.
        RegularFile::setCheckedHook([&](const QString &checked) {
            if (checked != path || hookDone)
                return;
            if (afterCheck == "grow") {
                QFile file(path);
                hookDone = file.open(QIODevice::Append) && file.write(junk) == junk.size();
            } else {
                hookDone = putAtPath(path, afterCheck);
            }
        });
        return true;
    };

    FifoRescue rescue(path);
    {
        if (when == "start")
            QVERIFY(change());
        MainWindow w;
        QCOMPARE(w.channelNames.value(0), name);
        QCOMPARE(inputNameShown(w, 0), times(7, name));
        if (when == "close")
            QVERIFY(change());
        QVERIFY(w.close());
    }
    QVERIFY2(!rescue.finish(), "the window waited in a FIFO for a writer");
    // The hook ran exactly in the rows that asked for a change after the check, so each of those
    // rows really hit that window.
    QCOMPARE(hookDone, !afterCheck.isEmpty());

    const QFileInfo info(path);
    if (left == "not a file") {
        QVERIFY(info.exists() && !info.isFile());
        return;
    }
    QVERIFY(info.isFile());
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // A regular file left behind holds the name seen during the run, defaults elsewhere, English,
    // and never the junk group.
    QCOMPARE(settings.value("channelName/channel0").toString(), name);
    QCOMPARE(settings.value("channelName/channel1").toString(), QString("IN2"));
    QCOMPARE(settings.value("General/Languge").toString(), QString("English"));
    QCOMPARE(settings.value("other/kept").toString(),
             left == "all keys" ? QString("yes") : QString());
    QVERIFY(!settings.childGroups().contains("junk"));
}

// The file is read again at the close: what another program added meanwhile stays.
void TstMainWindowSettings::keysWrittenByOthersDuringTheRunAreKept()
{
    writeIni("[channelName]\nchannel0=Lectern\n");
    {
        MainWindow w;
        emit w.overviewPage->nameChangeSignal(1, "Podium");
        // Another program replaces the file while the window is open; the close must merge its
        // keys with the window's channel1 change.
        writeIni("[channelName]\nchannel0=Lectern\nchannel16=added\n[other]\nkept=yes\n");
        QVERIFY(w.close());
    }
    QSettings settings("./default.ini", QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value("channelName/channel0").toString(), QString("Lectern"));
    QCOMPARE(settings.value("channelName/channel1").toString(), QString("Podium"));
    QCOMPARE(settings.value("channelName/channel16").toString(), QString("added"));
    QCOMPARE(settings.value("other/kept").toString(), QString("yes"));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"default.ini"}));
}

// Only the exact value "Chinses" selects Chinese, as otherLanguageTextsAreIgnored checks.
void TstMainWindowSettings::storedChineseStartsInChinese()
{
    writeIni("[%General]\nLanguge=Chinses\n");
    {
        MainWindow w;
        QCOMPARE(w.languageIndex, 1);
        QVERIFY(w.translator);
        QCOMPARE(w.ui->generalBtn->text(), QString::fromUtf8("首页"));
        QCOMPARE(w.saveAction->text(), QString::fromUtf8("保存"));
        QCOMPARE(w.fileMenu->title(), QString::fromUtf8("文件"));
        // Switching back retranslates at once, and the close then stores English.
        w.englishAction->trigger();
        QCOMPARE(w.languageIndex, 0);
        QCOMPARE(w.ui->generalBtn->text(), QString("HOME"));
        QCOMPARE(w.saveAction->text(), QString("Save"));
        QVERIFY(w.close());
    }
    QVERIFY(readIni().contains("[%General]\nLanguge=English\n"));
}

void TstMainWindowSettings::otherLanguageTextsAreIgnored()
{
    // The comparison is exact: neither of these switches the language.
    for (const QByteArray &value :
         {QByteArray("chinses"), QByteArray("Chinese"), QByteArray("CHINSES")}) {
        writeIni("[%General]\nLanguge=" + value + "\n");
        MainWindow w;
        QCOMPARE(w.languageIndex, 0);
        QVERIFY(!w.translator);
        QCOMPARE(w.ui->generalBtn->text(), QString("HOME"));
        QVERIFY(w.close());
    }
}

void TstMainWindowSettings::switchRetranslatesWindowPagesAndOpenDialogs()
{
    MainWindow w;
    w.show();
    // Open dialogs: the network dialog, the about dialog and the update dialog.
    w.netControl->show();
    w.aboutDialog->show();
    w.updateDialog->show();
    auto netConnect = [&w] {
        return w.netControl->findChild<QPushButton *>("pushButton_connect")->text();
    };
    auto hasButton = [](QWidget *dialog, const QString &text) {
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == text)
                return true;
        return false;
    };
    // Kept so that after the switch back the whole list can be compared with it.
    const QStringList english = menuTexts(w);
    QCOMPARE(english.mid(0, 11), QStringList({"Save", "Open", "Serial", "Command", "Scene",
                                               "GPIO Setting", "Group Management", "Network",
                                               "Mute", "About", "Update"}));
    QCOMPARE(netConnect(), QString("CONNECT"));
    QVERIFY(hasButton(w.aboutDialog, "OK"));
    QVERIFY(hasButton(w.updateDialog, "UPDATE"));
    QCOMPARE(textOf<QPushButton>(w.overviewPage, "fbsBtn"), QString("AFC"));

    w.chineseAction->trigger();
    QCoreApplication::processEvents(); // the language-change events
    QCOMPARE(w.languageIndex, 1);
    QCOMPARE(menuTexts(w),
             QStringList({"保存", "打开", "串口设置", "中控指令", "场景管理", "GPIO功能",
                          "分组管理", "网络", "静音", "关于", "升级", "English", "中文(简体)",
                          "文件", "工具", "帮助", "语言"}));
    QCOMPARE(w.ui->generalBtn->text(), QString::fromUtf8("首页"));
    QCOMPARE(w.ui->inputBtn->text(), QString::fromUtf8("输入"));
    QCOMPARE(w.ui->mute0Btn->text(), QString::fromUtf8("静音"));
    // The title stays the same in Chinese; translationResources shows it has no entry.
    QCOMPARE(w.windowTitle(), QString("Kelvane 8"));
    QCOMPARE(textOf<QPushButton>(w.overviewPage, "fbsBtn"), QString::fromUtf8("啸叫抑制"));
    QCOMPARE(netConnect(), QString::fromUtf8("连接"));
    QVERIFY(hasButton(w.aboutDialog, QString::fromUtf8("确定")));
    QVERIFY(hasButton(w.updateDialog, QString::fromUtf8("升级")));

    w.englishAction->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(w.languageIndex, 0);
    QCOMPARE(menuTexts(w), english);
    QCOMPARE(w.ui->generalBtn->text(), QString("HOME"));
    QCOMPARE(textOf<QPushButton>(w.overviewPage, "fbsBtn"), QString("AFC"));
    QCOMPARE(netConnect(), QString("CONNECT"));
    QVERIFY(hasButton(w.aboutDialog, "OK"));
    QVERIFY(hasButton(w.updateDialog, "UPDATE"));

    // Each switch replaces the translator; only one is ever installed.
    QPointer<QTranslator> first = w.translator;
    w.chineseAction->trigger();
    // The QPointer goes null only when the old translator is deleted, so replacing it frees it
    // rather than merely uninstalling it.
    QVERIFY(first.isNull());
    w.netControl->hide();
    w.aboutDialog->hide();
    w.updateDialog->hide();
    QVERIFY(w.close());
}

void TstMainWindowSettings::translationResources()
{
    QTranslator english;
    // English.qm loads but is empty, since the English texts are the sources themselves.
    QVERIFY(english.load(":/language/English.qm"));
    QVERIFY(english.isEmpty());
    QTranslator chinese;
    QVERIFY(chinese.load(":/language/Chinses.qm"));
    // Each row is looked up by context and source text, so the context must name the class whose
    // texts it holds.
    const struct { const char *context, *source, *chinese; } rows[] = {
        {"MainWindow", "HOME", "首页"},
        {"MainWindow", "Group Management", "分组管理"},
        {"MainWindow", "The network is not connected", "网络未连接"},
        {"MainWindow", "<h4>version: %1<h4>", "<h4>版本号: %1<h4>"},
        {"MainWindow", "The configuration file could not be saved!", "配置文件保存失败!"},
        {"MainWindow", "The configuration file could not be read!", "配置文件读取失败!"},
        {"DspMoudle", "INPUT1", "输入1"},
        {"qDlgNetControl", "CONNECT & SEARCH", "设备连接"},
        {"UpdateSuccessfulDialog", "OK", "确定"},
        {"AboutDialog", "About", "关于"},
        {"SearchInfoDialog", "Searching for device", "正在搜索"},
    };
    for (const auto &row : rows)
        QCOMPARE(chinese.translate(row.context, row.source), QString::fromUtf8(row.chinese));
    // Texts that stay in English.
    QVERIFY(chinese.translate("MainWindow", "Kelvane 8").isEmpty());
    QVERIFY(chinese.translate("MainWindow", "xml File(*.xml)").isEmpty());
}

namespace {

// Qt's own texts as its dialogs show them: a file dialog's caption and a standard button.
QStringList qtTexts()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return {QCoreApplication::translate("QFileDialog", "Look in:"),
            box.button(QDialogButtonBox::Cancel)->text()};
}

} // namespace

void TstMainWindowSettings::qtTextsFollowTheLanguage()
{
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Needs Qt's Chinese catalogue in Qt's translations folder.
    QVERIFY2(QFile::exists(QDir(folder).filePath("qtbase_zh_CN.qm")),
             "Qt's Chinese texts are missing: scripts/install-deps installs them");
    MainWindow w;
    QCOMPARE(qtTexts(), QStringList({"Look in:", "Cancel"}));
    w.chineseAction->trigger();
    QCoreApplication::processEvents();
    QVERIFY(w.qtTranslator);
    QCOMPARE(qtTexts(), QStringList({"查找范围：", "取消"}));
    QCOMPARE(w.ui->generalBtn->text(), QString::fromUtf8("首页"));

    // Chosen again, the old one goes: one of Qt's translators at a time.
    QPointer<QTranslator> first = w.qtTranslator;
    w.chineseAction->trigger();
    QVERIFY(first.isNull());
    QVERIFY(w.qtTranslator);

    w.englishAction->trigger();
    QCoreApplication::processEvents();
    // Switching to English removes Qt's translator, and its texts turn English again.
    QVERIFY(!w.qtTranslator);
    QCOMPARE(qtTexts(), QStringList({"Look in:", "Cancel"}));
    QCOMPARE(w.ui->generalBtn->text(), QString("HOME"));

    // The window's end takes Qt's translator with it.
    w.chineseAction->trigger();
    QVERIFY(w.close());
}

void TstMainWindowSettings::chineseWithoutQtsTranslation()
{
    // A machine without Qt's translations: the program's own texts still turn Chinese.
    QTemporaryDir empty;
    // Points the static folder at an empty temporary folder, so Qt's catalogue cannot be found
    // there.
    MainWindow::qtTranslationsFolder = empty.path();
    writeIni("[%General]\nLanguge=Chinses\n");
    {
        MainWindow w;
        QCOMPARE(w.languageIndex, 1);
        QVERIFY(w.translator);
        QVERIFY(!w.qtTranslator);
        QCOMPARE(w.ui->generalBtn->text(), QString::fromUtf8("首页"));
        QCOMPARE(qtTexts(), QStringList({"Look in:", "Cancel"}));
        QVERIFY(w.close());
    }
    // Cleared once the window is gone, and Qt's texts show that no Qt translator was left
    // installed.
    MainWindow::qtTranslationsFolder.clear();
    QCOMPARE(qtTexts(), QStringList({"Look in:", "Cancel"}));
}

void TstMainWindowSettings::chineseRendersInACjkFont()
{
    // Needs at least one Simplified Chinese font installed.
    QVERIFY(!QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty());
    writeIni("[%General]\nLanguge=Chinses\n");
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QPushButton *home = w.ui->generalBtn;
    QCOMPARE(home->text(), QString::fromUtf8("首页"));

    // A missing glyph draws the same box for every character; real glyphs differ.
    auto glyph = [home](const QString &text) {
        // Each character is drawn alone in black on a 40 by 40 white image, in the button's own
        // font.
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(home->font());
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    };
    const QImage shou = glyph(QString::fromUtf8("首"));
    const QImage ye = glyph(QString::fromUtf8("页"));
    // An empty string gives the plain background to compare with; both characters must differ from
    // it and from each other, which fails if both draw as the same box.
    const QImage blank = glyph(QString());
    QVERIFY(shou != blank);
    QVERIFY(ye != blank);
    QVERIFY(shou != ye);

    // For a look at the real window: KELVANE_SCREENSHOT_DIR=/some/folder.
    const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOT_DIR");
    // A screenshot is saved only when the variable is set.
    if (!folder.isEmpty())
        QVERIFY(w.grab().save(folder + "/mainwindow-chinese.png"));
    QVERIFY(w.close());
}

QTEST_MAIN(TstMainWindowSettings)
#include "tst_mainwindow_settings.moc"
