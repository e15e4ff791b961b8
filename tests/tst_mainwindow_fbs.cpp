/*
 * Drives the FbsWidget page inside a real MainWindow linked to a FakeUnit through
 * ConnectedMainWindow, and compares the HFbs text that reaches the link. One rig, window and unit
 * serve all cases. initTestCase finds the page and the DspMoudle overview, connects, and shows the
 * page by clicking feedBSBtn. init resets the page through readFbsConfig with a default FBS
 * element, selects band 0, clears focus and drains the link, so each case sees only its own
 * traffic. fbsCommands picks the HFbs blocks out of drained bytes for the cases where a file load
 * also sends other sections.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "conference/fbswidget.h"
#include "graphs/responsepresets.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/fbscommands.h"
#include "support/fakeunit.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/testfiles.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The HFbs commands among everything a link carried, in order.
QByteArrayList fbsCommands(const QByteArray &link)
{
    // Scans for "<HFbs" and cuts up to and including the next "</HFbs>\n". For example, a start at
    // 10 and an end tag at 50 give mid(10, 48), and the search goes on from 58. A block with no
    // closing tag ends the scan and is left out.
    QByteArrayList out;
    int from = 0;
    while ((from = link.indexOf("<HFbs", from)) >= 0) {
        const QByteArray end = "</HFbs>\n";
        const int to = link.indexOf(end, from);
        if (to < 0)
            break;
        out << link.mid(from, to + end.size() - from);
        from = to + end.size();
    }
    return out;
}

} // namespace

// The feedback suppressor inside the real main window, against the fake unit: operator
// actions reach the socket as HFbs, the unit's replies set the page and send nothing back,
// the overview's switch drives the block, and the "FBS" part of a file goes there and back.
class TstMainWindowFbs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void operatorActionsReachTheUnit();
    void handleDragOnTheShownPage();
    void replyFromTheUnitSetsThePageSilently();
    void overviewSwitchDrivesTheBlock();
    void configurationRoundTrip();
    void hostileConfigurationSendsNothingWrong();

private:
    // Looks up a widget by object name inside the FBS page only, and returns null when there is
    // none.
    template<class T> T *child(const QString &name) const { return fbs->findChild<T *>(name); }

    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FakeUnit *unit = nullptr;
    FbsWidget *fbs = nullptr;
    DspMoudle *overview = nullptr;
};

void TstMainWindowFbs::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    unit = rig->unit();
    fbs = w->findChild<FbsWidget *>();
    overview = w->findChild<DspMoudle *>();
    QVERIFY(fbs && overview);
    // The page must hold the same overview object the window shows, or the switch cases below
    // would drive different widgets.
    QCOMPARE(fbs->dspMoudle, overview);
    w->show();
    // The window has to be shown and exposed for mouse clicks and graph coordinates to work.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(rig->connect());
    w->findChild<QPushButton *>("feedBSBtn")->click();
    QCOMPARE(w->findChild<QStackedWidget *>("mainStackedWidget")->currentWidget(), fbs);
}

void TstMainWindowFbs::cleanupTestCase()
{
    delete rig;
}

void TstMainWindowFbs::init()
{
    // Every case starts from the defaults, which the file reader sends once.
    QDomDocument doc;
    // The defaults: 16 bands at 20 Hz, width 0.02, gain 0, unfixed and not bypassed, with the
    // depth at -20.
    doc.setContent(QStringLiteral("<FBS><bypass>0</bypass><iswd>1</iswd><mxdp>-20</mxdp>"
                                  "<fix>0</fix><rst>0</rst><bands>%1</bands></FBS>")
                       .arg([] {
                           QString s;
                           for (int i = 0; i < 16; ++i)
                               s += QStringLiteral("<band no=\"%1\" frq=\"20\" wd=\"0.02\" "
                                                   "bypass=\"0\" fix=\"0\">0</band>")
                                        .arg(i);
                           return s;
                       }()));
    fbs->readFbsConfig(doc.documentElement());
    child<QComboBox>("bandComboBox")->setCurrentIndex(0);
    // No spin box keeps focus, and so a pending edit, from the previous case.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // Throws away the command the reset itself sent.
    rig->drainLink();
}

void TstMainWindowFbs::operatorActionsReachTheUnit()
{
    // Choosing a band sends nothing: the first expected command comes from the fix click.
    child<QComboBox>("bandComboBox")->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>("fixPushButton"), Qt::LeftButton);
    auto *gain = child<QDoubleSpinBox>("gainDoubleSpinBox");
    gain->setFocus();
    gain->selectAll();
    // Gains and depths reach the unit at ten times the shown value. A gain of -14.5 goes out as
    // "-145" and a depth of -0.3 as "-3".
    QTest::keyClicks(gain, "-14.5");
    QTest::keyClick(gain, Qt::Key_Return);
    auto *depth = child<QDoubleSpinBox>("mxdpDoubleSpinBox");
    depth->setFocus();
    depth->selectAll();
    QTest::keyClicks(depth, "-0.3");
    QTest::keyClick(depth, Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("resetPushButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("iswdPushButton"), Qt::LeftButton);
    const QString fixed = fbsBand(3, "20", "2", 0, 1);
    const QString notched = fbsBand(3, "20", "2", 0, 1, "-145");
    // Five commands, one for each action in order: fix, gain, depth, reset and iswd. Each carries
    // band 3 alone.
    QCOMPARE(rig->drainLink(),
             fbsCommand(fbsHead(), {{3, fixed}}) + fbsCommand(fbsHead(), {{3, notched}})
                 + fbsCommand(fbsHead(0, 1, "-3"), {{3, notched}})
                 + fbsCommand(fbsHead(0, 1, "-3", 0, 1), {{3, notched}})
                 + fbsCommand(fbsHead(0, 0, "-3"), {{3, notched}}));
}

void TstMainWindowFbs::handleDragOnTheShownPage()
{
    QTest::mouseClick(child<QPushButton>("fixAllPushButton"), Qt::LeftButton);
    // After fix all, every band is fixed, so every handle can be picked.
    rig->drainLink();
    auto *graph = child<FeedbackSup>("feedBSWidget");
    QVERIFY(graph->isVisible());
    // All sixteen handles stand at 20 Hz, 0 dB (25, 34): a press picks band 1, the lowest.
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(25, 34));
    rig->drainLink();
    // x 300 is 342.1479 Hz, y 100 is -16.5 dB (shown as -16.5 by the gain box).
    sendMouseMove(graph, QPoint(300, 100), Qt::LeftButton);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    // Dragging keeps band 1 selected.
    QCOMPARE(child<QComboBox>("bandComboBox")->currentIndex(), 0);
    QMap<int, QString> bands = fbsBands([](int i) { return fbsBand(i, "20", "2", 0, 1); });
    // Band 1 moves, and the -16.5 dB drag goes out as "-165". The other fifteen bands are sent
    // unchanged.
    bands.insert(0, fbsBand(0, "342.15", "2", 0, 1, "-165"));
    QCOMPARE(rig->drainLink(), fbsCommand(fbsHead(0, 1, "-200", 1), bands));

    // The next press there picks band 2, now the lowest handle left at that point.
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, QPoint(25, 34));
    QCOMPARE(child<QComboBox>("bandComboBox")->currentIndex(), 1);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(25, 34));
}

void TstMainWindowFbs::replyFromTheUnitSetsThePageSilently()
{
    // The reply sets band 1 unfixed at 1234.567 Hz, band 7 fixed at 0 Hz, and a depth of -15.5.
    QVERIFY(unit->send("<HFbs no=\"96\" bypass=\"0\" iswd=\"0\" mxdp=\"-155\" fix=\"0\">"
                       "<Band no=\"0\" frq=\"1234.567\" wd=\"50\" bypass=\"0\" fix=\"0\">"
                       "-120</Band>"
                       "<Band no=\"6\" frq=\"0\" wd=\"3\" fix=\"1\">-30</Band></HFbs>"));
    auto *frq = child<QDoubleSpinBox>("frqDoubleSpinBox");
    // The spin box rounds to two decimals, while the graph keeps 1234.567.
    QTRY_COMPARE(frq->value(), 1234.57);
    QCOMPARE(child<QDoubleSpinBox>("gainDoubleSpinBox")->value(), -12.0);
    QCOMPARE(child<QDoubleSpinBox>("mxdpDoubleSpinBox")->value(), -15.5);
    QVERIFY(!child<QPushButton>("iswdPushButton")->isChecked());
    auto *graph = child<FeedbackSup>("feedBSWidget");
    QCOMPARE(graph->filterBands.at(0).freq, 1234.567);
    // A frequency of 0 from the unit lands at 20 Hz in the graph.
    QCOMPARE(graph->filterBands.at(6).freq, 20.0);
    // Only fixed bands show a handle: band 7 has fix="1" and band 1 has fix="0".
    QVERIFY(graph->isHandleVisible(6));
    QVERIFY(!graph->isHandleVisible(0));
    // bypass="0" in the reply turns the overview's switch on.
    QVERIFY(overview->findChild<QPushButton *>("fbsActiveBtn")->isChecked());
    // A reply in pieces, and one with a foreign number, change nothing more.
    QVERIFY(unit->send("<HFbs no=\"96\"><Band no=\"1\" frq=\"5000\">-60</Band></HFbs>"
                       "<HFbs no=\"198\"><Band no=\"2\" frq=\"700\"/></HFbs>",
                       {7, 30}));
    QTRY_COMPARE(graph->filterBands.at(1).freq, 5000.0);
    // The block numbered 198 does not match 96, so band 3 keeps its 20 Hz.
    QCOMPARE(graph->filterBands.at(2).freq, 20.0);
    // Settings that come from the unit are never echoed back to it.
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstMainWindowFbs::overviewSwitchDrivesTheBlock()
{
    auto *sw = overview->findChild<QPushButton *>("fbsActiveBtn");
    auto *active = child<QPushButton>("disableAllPushButton");
    QVERIFY(sw->isChecked()); // the file read in init() said the block runs
    // Off means the head and all 16 bands are sent bypassed. On is fbsCommand with its defaults.
    const QByteArray off =
        fbsCommand(fbsHead(1), fbsBands([](int i) { return fbsBand(i, "20", "2", 1); }));
    const QByteArray on = fbsCommand();
    QTest::mouseClick(sw, Qt::LeftButton);
    // The page's button and the overview's switch are always in opposite states.
    QVERIFY(active->isChecked());
    QCOMPARE(rig->drainLink(), off);
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(!active->isChecked());
    QCOMPARE(rig->drainLink(), on);
    // The page's own ACTIVE button turns the overview's switch off, and on again.
    QTest::mouseClick(active, Qt::LeftButton);
    QVERIFY(!sw->isChecked());
    QCOMPARE(rig->drainLink(), off);
    QTest::mouseClick(active, Qt::LeftButton);
    QVERIFY(sw->isChecked());
    QCOMPARE(rig->drainLink(), on);
}

void TstMainWindowFbs::configurationRoundTrip()
{
    child<QComboBox>("bandComboBox")->setCurrentIndex(9);
    QTest::mouseClick(child<QPushButton>("fixPushButton"), Qt::LeftButton);
    // -20.25 dB rounds to -20.3 and goes out as "-203". 4321.987 Hz goes out as "4321.99".
    fbs->valueChangedSlot(9, 4321.987, -20.25);
    QTest::mouseClick(child<QPushButton>("disablePushButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("iswdPushButton"), Qt::LeftButton);
    const QByteArray state =
        fbsCommand(fbsHead(0, 0), {{9, fbsBand(9, "4321.99", "2", 1, 1, "-203")}});
    // Only the last HFbs command is compared, because it carries the whole state built up by the
    // four actions.
    QCOMPARE(fbsCommands(rig->drainLink()).last(), state);

    FileDialogStub dialogs;
    ModalDialogCloser closer;
    const QString path = rig->filePath("fbs.xml");
    dialogs.setSaveFileName(path);
    dialogs.setOpenFileName(path);
    // Calls the slot by name and fails the check if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(w, "saveConfigSlot"));
    QDomDocument saved;
    QVERIFY(saved.setContent(readFileBytes(path)));
    const QDomElement element = saved.documentElement().firstChildElement("FBS");
    // The section stores the channel 96, the same number the HFbs commands carry.
    QCOMPARE(element.firstChildElement("chan").text(), QStringLiteral("96"));
    QCOMPARE(element.firstChildElement("iswd").text(), QStringLiteral("0"));
    // Assumes the bands element holds only band elements, in band order.
    const QDomElement b9 = element.firstChildElement("bands").childNodes().at(9).toElement();
    QCOMPARE(b9.attribute("frq"), QStringLiteral("4321.99"));
    // The file keeps the width as 0.02, while the command sends "2".
    QCOMPARE(b9.attribute("wd"), QStringLiteral("0.02"));
    QCOMPARE(b9.attribute("bypass"), QStringLiteral("1"));
    QCOMPARE(b9.text(), QStringLiteral("-20.3"));

    // Fix and iswd are undone and the link is drained, so reading the file must restore them
    // itself.
    QTest::mouseClick(child<QPushButton>("fixPushButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("iswdPushButton"), Qt::LeftButton);
    rig->drainLink();
    QVERIFY(QMetaObject::invokeMethod(w, "openConfigSlot"));
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    // The whole FBS state goes back out as exactly one HFbs command, equal to the one before the
    // save.
    QCOMPARE(fbsCommands(rig->drainLink()), QByteArrayList({state}));
    QVERIFY(child<QPushButton>("fixPushButton")->isChecked());
    QVERIFY(!child<QPushButton>("iswdPushButton")->isChecked());
    QCOMPARE(child<QDoubleSpinBox>("frqDoubleSpinBox")->value(), 4321.99);
}

void TstMainWindowFbs::hostileConfigurationSendsNothingWrong()
{
    FileDialogStub dialogs;
    ModalDialogCloser closer;
    const QString path = rig->filePath("hostile.xml");
    // Channel 5, NaN and infinite values, huge numbers and band 99 must neither stop the read nor
    // produce bad values on the link.
    QVERIFY(writeFileBytes(path,
                   "<?xml version=\"1.0\"?>\n<config><FBS><chan>5</chan><bypass>0</bypass>"
                   "<mxdp>nan</mxdp><rst>1</rst><bands>"
                   "<band no=\"0\" frq=\"0\" wd=\"0\" bypass=\"0\" fix=\"1\">-3</band>"
                   "<band no=\"1\" frq=\"nan\" wd=\"nan\" bypass=\"0\" fix=\"0\">inf</band>"
                   "<band no=\"2\" frq=\"1e300\" wd=\"0.5\" bypass=\"0\" fix=\"0\">-1e300</band>"
                   "<band no=\"99\" frq=\"700\"/></bands></FBS></config>\n"));
    dialogs.setOpenFileName(path);
    QVERIFY(QMetaObject::invokeMethod(w, "openConfigSlot"));
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    // One command, with only bands 1 and 3 in it. Band 2, made of NaN and infinity, is left out,
    // and band 99 is dropped. Out-of-range values arrive clamped: frequency 0 as 20 and 1e300 as
    // 20000, width 0 as "1" and 0.5 as "50", and gain -1e300 as "-300". The NaN depth goes out as
    // "-200".
    QCOMPARE(fbsCommands(rig->drainLink()),
             QByteArrayList({fbsCommand(fbsHead(0, 1, "-200", 0, 1),
                                        {{0, fbsBand(0, "20", "1", 0, 1, "-30")},
                                         {2, fbsBand(2, "20000", "50", 0, 0, "-300")}})}));
    // fix="1" from the file shows the handle of band 1.
    QVERIFY(child<FeedbackSup>("feedBSWidget")->isHandleVisible(0));
    // The reset request went out with that command and is spent.
    QTest::mouseClick(child<QPushButton>("iswdPushButton"), Qt::LeftButton);
    QVERIFY(fbsCommands(rig->drainLink()).last().contains("rst=\"0\""));
}

// Builds the application object and runs the private slots in their declared order.
QTEST_MAIN(TstMainWindowFbs)
#include "tst_mainwindow_fbs.moc"
