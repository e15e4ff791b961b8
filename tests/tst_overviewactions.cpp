/*
 * Tests how MainWindow::dspMoudleButtonClicked carries out overview requests. EBT_OPEN switches
 * mainStackedWidget to a page index. EBT_MUTE toggles the mute strip for that channel and emits
 * one HChanl command on sendCmdSignal. Any other combination must leave the page, the mutes and
 * the sent commands unchanged. One MainWindow is built in initTestCase inside a TempWorkDir and
 * shared by every test. init returns to page 0 through generalBtn and clears the spy, so each data
 * row starts from the same page with an empty command list.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "forms/mainwindowform.h"
#include "overview/dspmoudle.h"
#include "support/tempworkdir.h"

#include <QPushButton>
#include <QStackedWidget>

// The overview's requests as the main window carries them out: which page it shows, which
// mute it sends, and the requests that must do nothing.

class TstOverviewActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void open_data();
    void open();
    void muteGoesByChannelAlone_data();
    void muteGoesByChannelAlone();
    void requestsThatDoNothing_data();
    void requestsThatDoNothing();
    void overviewButtonsReachTheWindow();

private:
    // Index of the page now shown. Page 0 is the one generalBtn selects.
    int shownPage() const { return w->ui->mainStackedWidget->currentIndex(); }

    TempWorkDir *workDir = nullptr;
    MainWindow *w = nullptr;
    QSignalSpy *sent = nullptr;
};

void TstOverviewActions::initTestCase()
{
    // The work directory is created before the window and deleted after it, so it exists for the
    // window's whole life.
    workDir = new TempWorkDir;
    w = new MainWindow;
    // A single spy lasts the whole run. init clears it, so each row counts only its own commands.
    sent = new QSignalSpy(w, &MainWindow::sendCmdSignal);
}

void TstOverviewActions::cleanupTestCase()
{
    delete sent;
    delete w;
    delete workDir;
}

void TstOverviewActions::init()
{
    // Open rows leave other pages showing. The QCOMPARE confirms that checking generalBtn brings
    // back page 0 before the next row.
    w->ui->generalBtn->setChecked(true);
    QCOMPARE(shownPage(), 0);
    sent->clear();
}

void TstOverviewActions::open_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("page");
    // Channels below 100 are inputs and open page 1; channels from 100 up are outputs and open
    // page 8. Global modules carry -1 and each has its own page: automixer 2, FBS 3, AEC 4, ANS 5,
    // matrix 7. The last row passes a raw extra of 7, which opens the AEC page just as EBT_OPEN
    // does.
    QTest::newRow("input channel") << int(BT_INPUT) << 3 << int(EBT_OPEN) << 1;
    QTest::newRow("output channel") << int(BT_OUTPUT) << 103 << int(EBT_OPEN) << 8;
    QTest::newRow("input equaliser") << int(BT_GEQ) << 2 << int(EBT_OPEN) << 1;
    QTest::newRow("output equaliser") << int(BT_GEQ) << 102 << int(EBT_OPEN) << 8;
    QTest::newRow("input low-pass") << int(BT_LPF) << 2 << int(EBT_OPEN) << 1;
    QTest::newRow("input high-pass") << int(BT_HPF) << 2 << int(EBT_OPEN) << 1;
    QTest::newRow("expander") << int(BT_EXP) << 4 << int(EBT_OPEN) << 1;
    QTest::newRow("compressor") << int(BT_COMP) << 4 << int(EBT_OPEN) << 1;
    QTest::newRow("agc") << int(BT_AGC) << 4 << int(EBT_OPEN) << 1;
    QTest::newRow("delay") << int(BT_DELAY) << 104 << int(EBT_OPEN) << 8;
    QTest::newRow("2-way") << int(BT_TWOWAY) << 104 << int(EBT_OPEN) << 8;
    QTest::newRow("limiter") << int(BT_LIM) << 104 << int(EBT_OPEN) << 8;
    QTest::newRow("automixer") << int(BT_AUDIOMIXER) << -1 << int(EBT_OPEN) << 2;
    QTest::newRow("matrix") << int(BT_MATRIXMIXER) << -1 << int(EBT_OPEN) << 7;
    QTest::newRow("echo canceller") << int(BT_AEC) << -1 << int(EBT_OPEN) << 4;
    QTest::newRow("noise suppressor") << int(BT_ANS) << -1 << int(EBT_OPEN) << 5;
    QTest::newRow("feedback suppressor") << int(BT_FBS) << -1 << int(EBT_OPEN) << 3;
    QTest::newRow("other extra is open") << int(BT_AEC) << -1 << 7 << 4;
}

void TstOverviewActions::open()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, extra);
    QFETCH(int, page);
    // Opening a page sends no command whatever the last argument is. Here it is false.
    w->dspMoudleButtonClicked(BUTTONTYPE(type), channel, EXTRABUTTONTYPE(extra), false);
    QCOMPARE(shownPage(), page);
    QCOMPARE(sent->size(), 0);
}

void TstOverviewActions::muteGoesByChannelAlone_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("command");
    // The mute command depends only on the channel. BT_GEQ on channel 5 produces the same command
    // as BT_INPUT. The input command has "0" as its text, while the output command for 109 has
    // empty text.
    QTest::newRow("input strip") << int(BT_INPUT) << 5 << "<HChanl no=\"5\" mu=\"1\">0</HChanl>\n";
    QTest::newRow("equaliser type, input 5") << int(BT_GEQ) << 5
                                             << "<HChanl no=\"5\" mu=\"1\">0</HChanl>\n";
    QTest::newRow("output strip") << int(BT_OUTPUT) << 109
                                  << "<HChanl no=\"109\" mu=\"1\"></HChanl>\n";
}

void TstOverviewActions::muteGoesByChannelAlone()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(QString, command);
    // The strip button comes from muteButtonMap by channel. Muting must check it and unmuting
    // uncheck it, each step sending one command, while the page stays at 0.
    QPushButton *strip = w->muteButtonMap.value(channel);
    w->dspMoudleButtonClicked(BUTTONTYPE(type), channel, EBT_MUTE, true);
    QCOMPARE(sent->size(), 1);
    QCOMPARE(sent->first().first().toByteArray(), command.toUtf8());
    QVERIFY(strip->isChecked());
    QCOMPARE(shownPage(), 0);
    w->dspMoudleButtonClicked(BUTTONTYPE(type), channel, EBT_MUTE, false);
    QVERIFY(!strip->isChecked());
    QCOMPARE(sent->size(), 2);
}

void TstOverviewActions::requestsThatDoNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("extra");
    // Rows that must do nothing: an input-only block opened on an output channel or the reverse,
    // the ducker, the out-of-range types 17 and -1, and every EBT_ACTIVE request, including type
    // 40 and blocks on the wrong side.
    QTest::newRow("open input block, output channel") << int(BT_EXP) << 103 << int(EBT_OPEN);
    QTest::newRow("open low-pass, output channel") << int(BT_LPF) << 103 << int(EBT_OPEN);
    QTest::newRow("open output block, input channel") << int(BT_DELAY) << 3 << int(EBT_OPEN);
    QTest::newRow("open ducker") << int(BT_DUCKER) << -1 << int(EBT_OPEN);
    QTest::newRow("open type 17") << 17 << 3 << int(EBT_OPEN);
    QTest::newRow("open type -1") << -1 << 3 << int(EBT_OPEN);
    QTest::newRow("active input channel") << int(BT_INPUT) << 3 << int(EBT_ACTIVE);
    QTest::newRow("active output channel") << int(BT_OUTPUT) << 103 << int(EBT_ACTIVE);
    QTest::newRow("active automixer") << int(BT_AUDIOMIXER) << -1 << int(EBT_ACTIVE);
    QTest::newRow("active matrix") << int(BT_MATRIXMIXER) << -1 << int(EBT_ACTIVE);
    QTest::newRow("active type 40") << 40 << 3 << int(EBT_ACTIVE);
    QTest::newRow("active input block, output channel") << int(BT_AGC) << 105 << int(EBT_ACTIVE);
    QTest::newRow("active output block, input channel") << int(BT_LIM) << 5 << int(EBT_ACTIVE);
}

void TstOverviewActions::requestsThatDoNothing()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, extra);
    // Records each strip's checked state so the test can prove the request changed no mute. The
    // map must also keep its 32 entries.
    QList<bool> mutes;
    for (QPushButton *b : w->muteButtonMap)
        mutes << b->isChecked();
    w->dspMoudleButtonClicked(BUTTONTYPE(type), channel, EXTRABUTTONTYPE(extra), true);
    QCOMPARE(shownPage(), 0);
    QCOMPARE(sent->size(), 0);
    QList<bool> after;
    for (QPushButton *b : w->muteButtonMap)
        after << b->isChecked();
    QCOMPARE(after, mutes);
    QCOMPARE(w->muteButtonMap.size(), 32);
}

void TstOverviewActions::overviewButtonsReachTheWindow()
{
    // The window is shown so the click travels through the overview's real connections. Clicking
    // output2LimBtn must open output page 8 and check outputBtn, the same as an EBT_OPEN request
    // for an output channel.
    w->show();
    auto *button = w->overviewPage->findChild<QPushButton *>("output2LimBtn");
    QVERIFY(button);
    button->click();
    QCOMPARE(shownPage(), 8);
    QVERIFY(w->ui->outputBtn->isChecked());
    w->hide();
}

QTEST_MAIN(TstOverviewActions)
#include "tst_overviewactions.moc"
