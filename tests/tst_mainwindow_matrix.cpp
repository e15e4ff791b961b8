/*
 * Exercises the matrix page through a ConnectedMainWindow rig shared by all tests: it owns the
 * window and the fake unit and connects them, and drainLink returns the bytes the unit has
 * received and clears them. init empties the CPU-load samples and the link before each test, so
 * every comparison sees only that test's traffic. The tests carry state in order. The crosspoints
 * the unit reports in the reply test are the ones the save test finds in submix 103, and the file
 * test compares the link against commands rebuilt from the page afterwards.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "forms/mainwindowform.h"
#include "matrix/matrixwidget.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/testfiles.h"
#include "widgets/cpuload.h"

#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

// The matrix page inside the real main window, against the fake unit: crosspoint clicks reach
// the socket as HMmx, the unit's HMmx replies set the grid and send nothing back, its load
// reports refuse crosspoints, and the "matrix" part of a configuration file is sent whole.
class TstMainWindowMatrix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void crosspointClickReachesTheUnit();
    void replyFromTheUnitSetsTheGridSilently();
    void unitLoadRefusesCrosspoints();
    void configurationSavedAndSent();

private:
    QToolButton *cell(const QString &name) const
    {
        // Finds a crosspoint or band button on the matrix page by object name; null if there is
        // none.
        return w->matrixPage->findChild<QToolButton *>(name);
    }

    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FakeUnit *unit = nullptr;
};

void TstMainWindowMatrix::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    unit = rig->unit();
    w->show();
    QVERIFY(rig->connect());
    // Shows the matrix page, so its buttons are visible and mouse clicks reach them.
    w->ui->matrixBtn->click();
    QCOMPARE(w->ui->mainStackedWidget->currentWidget(), w->matrixPage);
}

void TstMainWindowMatrix::cleanupTestCase()
{
    delete rig;
    clearCpuLoadSamples();
}

void TstMainWindowMatrix::init()
{
    clearCpuLoadSamples();
    rig->drainLink();
}

void TstMainWindowMatrix::crosspointClickReachesTheUnit()
{
    // chan2 is In no 1, aecOut is In no 98, and Sub1 is submix no 100.
    QToolButton *in2 = cell("chan2Sub1TBtn");
    QVERIFY(in2->isVisible());
    QTest::mouseClick(in2, Qt::LeftButton);
    QTest::mouseClick(cell("aecOutSub1TBtn"), Qt::LeftButton);
    QTest::mouseClick(in2, Qt::LeftButton);
    // Every click sends submix 100's whole row: In 1, then In 1 and In 98, then In 98 alone once
    // chan2 is toggled off.
    QCOMPARE(rig->drainLink(), QByteArray("<HMmx no=\"100\"><In no=\"1\">0</Input></HMmx>\n"
                                          "<HMmx no=\"100\"><In no=\"1\">0</Input><In no=\"98\">0</Input></HMmx>\n"
                                          "<HMmx no=\"100\"><In no=\"98\">0</Input></HMmx>\n"));
    // With aecOut routed to submix 1, amOut for that submix is disabled.
    QVERIFY(!cell("amOutSub1TBtn")->isEnabled());

    // A level set on the band goes out for the selected submix.
    QTest::mouseClick(w->matrixPage->findChild<QToolButton *>("submix1TBtn"), Qt::LeftButton);
    // The slider value goes out as a level only for the crosspoint that is already on (In 98), -25
    // here.
    w->matrixPage->findChild<QSlider *>("aecOutSlider")->setValue(150);
    QCOMPARE(rig->drainLink(), QByteArray("<HMmx no=\"100\"><In no=\"98\">-25</Input></HMmx>\n"));
}

void TstMainWindowMatrix::replyFromTheUnitSetsTheGridSilently()
{
    // Only block 103, submix 4, is a submix; blocks 196 and 150 fall outside 100 to 115, and the
    // loop below shows they changed nothing.
    QVERIFY(unit->send("<HMmx no=\"103\"><In no=\"4\">-12.5</In><In no=\"99\">-3</In></HMmx>"
                       "<HMmx no=\"196\"><In no=\"0\">-1</In></HMmx>"
                       "<HMmx no=\"150\"><In no=\"0\">-1</In></HMmx>",
                       {30}));
    QTRY_VERIFY(cell("chan5Sub4TBtn")->isChecked());
    QCOMPARE(cell("chan5Sub4TBtn")->text(), QString("-12.5"));
    // In 99 is the ansOut row; with it on, amOut and aecOut of the same submix are disabled.
    QVERIFY(cell("ansOutSub4TBtn")->isChecked());
    QVERIFY(!cell("amOutSub4TBtn")->isEnabled());
    QVERIFY(!cell("aecOutSub4TBtn")->isEnabled());
    // Applying the reply sent nothing back.
    QCOMPARE(rig->drainLink(), QByteArray());
    // Submix 100 keeps the previous test's crosspoint and 103 the reply's; every other submix
    // still builds an empty command.
    for (int d = 100; d <= 115; ++d)
        QVERIFY(d == 103 || d == 100 || w->matrixPage->buildMatrixCommand(d)
                                            == QString("<HMmx no=\"%1\"></HMmx>\n").arg(d));

    // The next click carries what the unit reported.
    QTest::mouseClick(cell("chan1Sub4TBtn"), Qt::LeftButton);
    // Clicking chan1 adds In 0, and the command also carries the reported In 4 and In 99 at their
    // levels.
    QCOMPARE(rig->drainLink(), QByteArray("<HMmx no=\"103\"><In no=\"0\">0</Input><In no=\"4\">-12.5</Input>"
                                          "<In no=\"99\">-3</Input></HMmx>\n"));
}

void TstMainWindowMatrix::unitLoadRefusesCrosspoints()
{
    // One report of 90 per cent: the load is that report.
    QVERIFY(unit->send("<HCpu clk=\"1620000\"></HCpu>"));
    QTRY_COMPARE(averageCpuLoad(), 90);
    ModalDialogCloser closer;
    QToolButton *b = cell("chan6Sub6TBtn");
    // At 90 the click is refused: one message box, the button stays unchecked and nothing goes
    // out.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(closer.count(), 1);
    QVERIFY(closer.lastText().contains(
        "The CPU usage is so high \nthat you can't enable any more DSP modules!"));
    QVERIFY(!b->isChecked());
    QCOMPARE(rig->drainLink(), QByteArray());

    clearCpuLoadSamples();
    QVERIFY(unit->send("<HCpu clk=\"1619999\"></HCpu>"));
    // Waits for the sample to arrive, since the average alone cannot tell a new report from none.
    QTRY_COMPARE(cpuLoadSamples.size(), 1);
    QCOMPARE(averageCpuLoad(), 89);
    // At 89 the same click goes through with no box, so refusal starts at 90.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(closer.count(), 1);
    QCOMPARE(rig->drainLink(), QByteArray("<HMmx no=\"105\"><In no=\"5\">0</Input></HMmx>\n"));
}

void TstMainWindowMatrix::configurationSavedAndSent()
{
    FileDialogStub dialogs;
    const QString saved = rig->filePath("saved.xml");
    dialogs.setSaveFileName(saved);
    w->saveConfigSlot();
    QDomDocument doc;
    QVERIFY(doc.setContent(readFileBytes(saved)));
    const QDomElement matrix = doc.documentElement().firstChildElement("matrix");
    // One channel per submix, 100 to 115; the fourth is 103, with the three inputs set by the
    // reply test.
    QCOMPARE(matrix.elementsByTagName("channel").size(), 16);
    const QDomElement third = matrix.elementsByTagName("channel").at(3).toElement();
    QCOMPARE(third.attribute("no"), QString("103"));
    QCOMPARE(third.elementsByTagName("In").size(), 3);
    rig->drainLink();

    const QString path = rig->filePath("matrix.xml");
    // The file holds only channel 101, with In 7 and In 96.
    QVERIFY(writeFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config><matrix>"
                                 "<channel no=\"101\" mute=\"0\" level=\"0\"><In no=\"7\">-6</In>"
                                 "<In no=\"96\">-1.5</In></channel></matrix></config>\n"));
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    w->openConfigSlot();
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    QByteArray expected;
    // Built from the page after the open, so the link is checked against exactly what the page now
    // holds, and the contains check ties it to the file's entries.
    for (int d = 100; d <= 115; ++d)
        expected += w->matrixPage->buildMatrixCommand(d).toLatin1();
    QVERIFY(expected.contains("<HMmx no=\"101\"><In no=\"7\">-6</Input><In no=\"96\">-1.5</Input></HMmx>\n"));
    QCOMPARE(rig->drainLink(), expected);
    QVERIFY(cell("chan8Sub2TBtn")->isChecked());
    // After the file turned on In 96, afcOut of submix 2 is disabled.
    QVERIFY(!cell("afcOutSub2TBtn")->isEnabled());
}

QTEST_MAIN(TstMainWindowMatrix)
#include "tst_mainwindow_matrix.moc"
