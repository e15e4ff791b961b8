#include <QtTest>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/tempworkdir.h"
#include "support/testfiles.h"

// Opening the largest configuration file the program accepts, one that repeats a single
// element to the limit: a full valid file's work at most, so that the window stays
// responsive. Measured from the Open action to the last command handed to the link.
class BenchConfigFlood : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void open_data();
    void open();

private:
    TempWorkDir *workDir = nullptr;
    MainWindow *window = nullptr;
    FileDialogStub *dialogs = nullptr;
};

void BenchConfigFlood::initTestCase()
{
    workDir = new TempWorkDir;
    window = new MainWindow;
    dialogs = new FileDialogStub;
}

void BenchConfigFlood::cleanupTestCase()
{
    delete dialogs;
    delete window;
    delete workDir;
}

void BenchConfigFlood::open_data()
{
    QTest::addColumn<QByteArray>("section");
    const int copies = ConfigFile::kMaxElements - 10;
    QTest::newRow("automixer input")
        << "<AM><Ins>" + QByteArray("<In auto=\"1\"/>").repeated(copies) + "</Ins></AM>";
    QTest::newRow("group") << "<HGroup>" + QByteArray("<group lvl=\"1\"/>").repeated(copies)
                                  + "</HGroup>";
    QTest::newRow("matrix destination")
        << "<matrix>" + QByteArray("<channel no=\"100\"/>").repeated(copies) + "</matrix>";
}

void BenchConfigFlood::open()
{
    QFETCH(QByteArray, section);
    const QString path = workDir->filePath("flood.xml");
    QVERIFY(writeFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + section
                                     + "</config>\n"));
    dialogs->setOpenFileName(path);
    QSignalSpy sent(window, &MainWindow::sendCmdSignal);
    ModalDialogCloser closer;
    QBENCHMARK {
        QMetaObject::invokeMethod(window, "openConfigSlot");
    }
    QCOMPARE(closer.count(), 0);
    QVERIFY(sent.count() > 0);
}

QTEST_MAIN(BenchConfigFlood)
#include "bench_configflood.moc"
