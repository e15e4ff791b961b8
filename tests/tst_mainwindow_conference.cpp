/*
 * Shares one ConnectedMainWindow rig, connected once in initTestCase; before every test init
 * clears the CPU samples, resets the three pages and the automixer through their readers, and
 * drains the link so each test sees only its own traffic. Tests click widgets found by type and
 * object name, feed unit replies through unit->send, wait with QTRY, and compare drainLink's bytes
 * exactly against the expected commands. On the wire a button named inputN stands for no="N-1"
 * (input3Btn is no="2"), except input96Btn, which stands for no="96". ModalDialogCloser counts the
 * dialogs a refused click raises, and FileDialogStub supplies the file names that saving and
 * opening use.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/testfiles.h"
#include "widgets/cpuload.h"
#include "widgets/metergraph.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// The echo-canceller and noise-suppression pages and the feedback-suppressor page's local noise
// suppression inside the real main window, against the fake unit: the automixer's AUTO click
// reaches them in order, the unit's replies set them and nothing goes back, the overview
// switches the pages, the unit's load refuses their switches, and their parts of a
// configuration file go out and come back through the main window's save and open.
class TstMainWindowConference : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every test, so each starts unloaded, with pages off and the link empty.
    void init();

    void autoClickOrder();
    void automixerReplyDropsLocalInputs();
    void repliesSetThePagesSilently();
    void overviewSwitchesThePages();
    void localSuppressionGuardFollowsTheUnitsLoad_data();
    void localSuppressionGuardFollowsTheUnitsLoad();
    void configurationRoundTrip();
    void hostileConfiguration();

private:
    // Each helper finds the page by type under the window, then a button by object name; one
    // instance of each page is expected.
    QPushButton *aecButton(const QString &name) const
    {
        return w->findChild<AecWidget *>()->findChild<QPushButton *>(name);
    }
    QPushButton *ansButton(const QString &name) const
    {
        return w->findChild<AnsWidget *>()->findChild<QPushButton *>(name);
    }
    QPushButton *fbsButton(const QString &name) const
    {
        return w->findChild<FbsWidget *>()->findChild<QPushButton *>(name);
    }
    QPushButton *overviewButton(const QString &name) const
    {
        return w->findChild<DspMoudle *>()->findChild<QPushButton *>(name);
    }
    // The commands of the three, in the order the unit got them.
    static QByteArrayList conferenceCommands(const QByteArray &link)
    {
        QByteArrayList out;
        for (const QByteArray &line : link.split('\n'))
            if (line.startsWith("<HAec") || line.startsWith("<HMmx no=\"196\"")
                || line.startsWith("<HLevCtrl no=\"196\"") || line.startsWith("<HAns")
                || line.startsWith("<HAhc"))
                out << line + '\n';
        return out;
    }
    // No input in auto mode; all three off at their first values, nothing selected.
    void resetPages()
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<r><HAmx/><AEC><active>0</active><status>2</status>"
                                      "<ansactive>0</ansactive><ansstatus>6</ansstatus>"
                                      "<reflevel>0</reflevel></AEC><ANS><active>0</active>"
                                      "<status>6</status></ANS><AHC><active>0</active>"
                                      "<status>6</status></AHC></r>"));
        const QDomElement root = doc.documentElement();
        w->findChild<AutoMixter *>()->applyAutomixReply(root.firstChildElement("HAmx"));
        w->findChild<AecWidget *>()->readAecConfig(root.firstChildElement("AEC"));
        w->findChild<AnsWidget *>()->readAnsConfig(doc, root.firstChildElement("ANS"));
        w->findChild<FbsWidget *>()->readAhcConfig(root.firstChildElement("AHC"));
    }

    // The rig owns the window and the unit; w and unit are borrowed and go with it.
    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FakeUnit *unit = nullptr;
};

void TstMainWindowConference::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    unit = rig->unit();
    QVERIFY(rig->connect());
}

void TstMainWindowConference::cleanupTestCase()
{
    delete rig;
    // Samples are global, so they are cleared so that the load set here does not outlast this test
    // class.
    clearCpuLoadSamples();
}

void TstMainWindowConference::init()
{
    // Must come first: two tests raise the load to 70, at which the pages refuse their switches,
    // and later clicks would be refused.
    clearCpuLoadSamples();
    resetPages();
    // Discards whatever the reset and the previous test left on the link.
    rig->drainLink();
}

void TstMainWindowConference::autoClickOrder()
{
    aecButton("input3Btn")->click();
    aecButton("input96Btn")->click();
    ansButton("input3Btn")->click();
    ansButton("input96Btn")->click();
    fbsButton("input3Btn")->click();
    fbsButton("input96Btn")->click();
    rig->drainLink();

    auto *am = w->findChild<AutoMixter *>();
    // auto2Btn puts input 3 (no="2") into auto mode: HAmx goes first, then the echo canceller's
    // HAec and its reference list HMmx no="196", then ANS, then AHC, each now naming only no="96".
    am->findChild<QPushButton *>("auto2Btn")->click();
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAmx><In no=\"2\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n"
                        "<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n"
                        "<HMmx no=\"196\"></HMmx>\n"
                        "<HAns ans=\"0\"><In no=\"96\"></In></HAns>\n"
                        "<HAhc ahc=\"1\" ans=\"0\"><In no=\"96\"></In></HAhc>\n"));
    QVERIFY(!aecButton("input3Btn")->isEnabled() && !aecButton("refInput3Btn")->isEnabled());
    QVERIFY(!ansButton("input3Btn")->isEnabled());
    // Besides being disabled, the feedback page's dropped input is also unchecked.
    QVERIFY(!fbsButton("input3Btn")->isEnabled() && !fbsButton("input3Btn")->isChecked());

    // Leaving auto mode gives the buttons back and selects nothing by itself.
    am->findChild<QPushButton *>("auto2Btn")->click();
    // Only the automixer speaks; no page sends, since nothing was reselected.
    QCOMPARE(rig->drainLink(), QByteArray("<HAmx></HAmx>\n"));
    QVERIFY(aecButton("input3Btn")->isEnabled() && aecButton("refInput3Btn")->isEnabled());
    QVERIFY(ansButton("input3Btn")->isEnabled() && !ansButton("input3Btn")->isChecked());
    QVERIFY(fbsButton("input3Btn")->isEnabled() && !fbsButton("input3Btn")->isChecked());
}

void TstMainWindowConference::automixerReplyDropsLocalInputs()
{
    aecButton("input96Btn")->click();
    aecButton("refInput5Btn")->click();
    ansButton("input96Btn")->click();
    ansButton("input5Btn")->click();
    ansButton("input6Btn")->click();
    fbsButton("input96Btn")->click();
    fbsButton("input5Btn")->click();
    fbsButton("input7Btn")->click();
    rig->drainLink();
    // The unit puts input 5 into auto mode: all three drop it and say so, once each.
    QVERIFY(unit->send("<HAmx><In no=\"4\" mu=\"0\" pry=\"5\">0</In></HAmx>"));
    // Waits until the reply has been handled before reading the link.
    QTRY_VERIFY(!fbsButton("input5Btn")->isEnabled());
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n"
                        "<HMmx no=\"196\"></HMmx>\n"
                        "<HAns ans=\"0\"><In no=\"5\"></In><In no=\"96\"></In></HAns>\n"
                        "<HAhc ahc=\"1\" ans=\"0\"><In no=\"6\"></In><In no=\"96\"></In>"
                        "</HAhc>\n"));
    QVERIFY(!ansButton("input5Btn")->isEnabled());
    QVERIFY(!aecButton("refInput5Btn")->isChecked());
}

void TstMainWindowConference::repliesSetThePagesSilently()
{
    auto *fbs = w->findChild<FbsWidget *>();
    const bool fbsIndicator = overviewButton("fbsActiveBtn")->isChecked();
    // aec="3" is the aggressive strength; the HMmx input no="6" becomes reference input 7, which
    // disables input7Btn on the same page.
    QVERIFY(unit->send("<HAec aec=\"3\" ans=\"11\"><In no=\"1\"></In></HAec>"
                       "<HMmx no=\"196\"><In no=\"6\">0</In></HMmx>"
                       "<HLevCtrl no=\"196\">-20</HLevCtrl>"
                       "<HMtr no=\"196\" rms=\"-12\"></HMtr>"
                       "<HAns ans=\"14\"><In no=\"7\"></In><In no=\"96\"></In></HAns>"
                       "<HAhc ahc=\"1\" ans=\"15\"><In no=\"3\"></In><In no=\"12\"></In>"
                       "</HAhc>",
                       {17, 40}));
    auto *aec = w->findChild<AecWidget *>();
    QTRY_VERIFY(fbsButton("input4Btn")->isChecked());
    QVERIFY(ansButton("input96Btn")->isChecked());
    QVERIFY(aecButton("activeBtn")->isChecked());
    QVERIFY(aec->findChild<QCheckBox *>("aggressiveCheckBox")->isChecked());
    QVERIFY(aecButton("ansActiveBtn")->isChecked());
    QCOMPARE(aec->findChild<QSpinBox *>("ansSpinBox")->value(), 11);
    QVERIFY(aecButton("input2Btn")->isChecked());
    QVERIFY(aecButton("refInput7Btn")->isChecked() && !aecButton("input7Btn")->isEnabled());
    QCOMPARE(aec->findChild<QDoubleSpinBox *>("refDoubleSpinBox")->value(), -20.0);
    // Slider and level follow slider = 200 + 2 × level: -20 gives 160, and in
    // configurationRoundTrip slider 180 saves as -10.
    QCOMPARE(aec->findChild<QSlider *>("refSlider")->value(), 160);
    QCOMPARE(aec->findChild<MeterGraph *>("meterWidget")->level, -12);
    QVERIFY(ansButton("activeBtn")->isChecked());
    QVERIFY(ansButton("input8Btn")->isChecked());
    QVERIFY(overviewButton("aecActiveBtn")->isChecked());
    QVERIFY(overviewButton("ansActiveBtn")->isChecked());
    QVERIFY(fbsButton("activeBtn")->isChecked());
    QCOMPARE(fbs->findChild<QSpinBox *>("ansSpinBox")->value(), 15);
    QCOMPARE(fbs->buildAhcCommand(), QStringLiteral("<HAhc ahc=\"1\" ans=\"15\"><In no=\"3\"></In>"
                                                    "<In no=\"12\"></In></HAhc>\n"));
    // The overview's feedback indicator does not follow the feedback page's local suppression.
    QCOMPARE(overviewButton("fbsActiveBtn")->isChecked(), fbsIndicator);
    // Replies set the pages without sending anything back.
    QCOMPARE(rig->drainLink(), QByteArray());

    // Off again from the unit; the next operator action carries what it reported.
    QVERIFY(unit->send("<HAec aec=\"0\"></HAec><HAns ans=\"0\"></HAns><HAhc ans=\"19\"></HAhc>"));
    QTRY_VERIFY(!fbsButton("activeBtn")->isChecked());
    QVERIFY(!overviewButton("ansActiveBtn")->isChecked());
    QVERIFY(!overviewButton("aecActiveBtn")->isChecked());
    aecButton("upPushButton")->click();
    fbsButton("upPushButton")->click();
    // The echo canceller raises the reported 11 to 12 and sends it with aec="0". The feedback
    // page, switched off by the reply, sends ans="0"; its spin box went from 15 to 16, so the
    // reported 19 did not replace 15.
    QCOMPARE(rig->drainLink(), QByteArray("<HAec aec=\"0\" ans=\"12\"></HAec>\n"
                                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"));
    QCOMPARE(fbs->findChild<QSpinBox *>("ansSpinBox")->value(), 16);
    QCOMPARE(overviewButton("fbsActiveBtn")->isChecked(), fbsIndicator);
}

void TstMainWindowConference::overviewSwitchesThePages()
{
    overviewButton("aecActiveBtn")->click();
    overviewButton("ansActiveBtn")->click();
    // The overview turns the pages on at their stored values from init: AEC strength 2 (medium)
    // and ANS 6.
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAec aec=\"2\" ans=\"0\"></HAec>\n<HAns ans=\"6\"></HAns>\n"));
    QVERIFY(aecButton("activeBtn")->isChecked());
    QVERIFY(ansButton("activeBtn")->isChecked());

    // And the other way: the pages' switches move the overview's.
    aecButton("activeBtn")->click();
    ansButton("activeBtn")->click();
    QVERIFY(!overviewButton("aecActiveBtn")->isChecked());
    QVERIFY(!overviewButton("ansActiveBtn")->isChecked());
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAec aec=\"0\" ans=\"0\"></HAec>\n<HAns ans=\"0\"></HAns>\n"));

    // The unit's load refuses the pages' own switches.
    QVERIFY(unit->send("<HCpu clk=\"1260000\"></HCpu>"));
    QTRY_COMPARE(averageCpuLoad(), 70);
    ModalDialogCloser closer;
    ansButton("activeBtn")->click();
    aecButton("activeBtn")->click();
    // Both page switches are refused at load 70, each with one dialog, and nothing is sent.
    QCOMPARE(closer.count(), 2);
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstMainWindowConference::localSuppressionGuardFollowsTheUnitsLoad_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");
    // One row on each side of 70: 69 lets the switch through, 70 refuses it.
    QTest::newRow("69") << QByteArray("<HCpu clk=\"1259999\"></HCpu>") << 69 << false;
    QTest::newRow("70") << QByteArray("<HCpu clk=\"1260000\"></HCpu>") << 70 << true;
}

// The feedback-suppressor page's noise suppression is guarded at 70, by the load the unit
// reports; the overview shows nothing of it either way.
void TstMainWindowConference::localSuppressionGuardFollowsTheUnitsLoad()
{
    QFETCH(QByteArray, report);
    QFETCH(int, load);
    QFETCH(bool, refused);
    const bool fbsIndicator = overviewButton("fbsActiveBtn")->isChecked();
    const bool ansIndicator = overviewButton("ansActiveBtn")->isChecked();
    QVERIFY(unit->send(report));
    QTRY_COMPARE(averageCpuLoad(), load);
    ModalDialogCloser closer;
    QPushButton *active = fbsButton("activeBtn");
    active->click();
    QCOMPARE(closer.count(), refused ? 1 : 0);
    // A refused click leaves the switch off; an accepted one turns it on and sends the stored
    // strength 6.
    QCOMPARE(active->isChecked(), !refused);
    QCOMPARE(rig->drainLink(),
             refused ? QByteArray() : QByteArray("<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n"));
    // Switched off again so later rows and tests start from off.
    if (!refused) {
        active->click();
        QCOMPARE(rig->drainLink(), QByteArray("<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"));
    }
    QCOMPARE(overviewButton("fbsActiveBtn")->isChecked(), fbsIndicator);
    QCOMPARE(overviewButton("ansActiveBtn")->isChecked(), ansIndicator);
}

void TstMainWindowConference::configurationRoundTrip()
{
    auto *aec = w->findChild<AecWidget *>();
    // Soft then on gives aec status 1. One up click moves ANS strength 6 to 7, input2Btn is
    // no="1", refInput4Btn is no="3", and slider 180 is level -10. On the ANS page, two up clicks
    // move 6 to 8.
    aec->findChild<QCheckBox *>("softCheckBox")->click();
    aecButton("activeBtn")->click();
    aecButton("upPushButton")->click();
    aecButton("ansActiveBtn")->click();
    aecButton("input2Btn")->click();
    aecButton("refInput4Btn")->click();
    aec->findChild<QSlider *>("refSlider")->setValue(180);
    ansButton("upPushButton")->click();
    ansButton("upPushButton")->click();
    ansButton("activeBtn")->click();
    ansButton("input1Btn")->click();
    ansButton("input96Btn")->click();
    // Only the last ANS command is checked, since it carries the page's final state.
    const QByteArrayList state = conferenceCommands(rig->drainLink());
    QCOMPARE(state.last(),
             QByteArray("<HAns ans=\"8\"><In no=\"0\"></In><In no=\"96\"></In></HAns>\n"));
    // Three up clicks move the feedback page's strength from 6 to 9.
    for (int i = 0; i < 3; ++i)
        fbsButton("upPushButton")->click();
    fbsButton("activeBtn")->click();
    fbsButton("input2Btn")->click();
    fbsButton("input96Btn")->click();
    QCOMPARE(conferenceCommands(rig->drainLink()).last(),
             QByteArray("<HAhc ahc=\"1\" ans=\"9\"><In no=\"1\"></In><In no=\"96\"></In>"
                        "</HAhc>\n"));

    FileDialogStub dialogs;
    const QString path = rig->filePath("conference.xml");
    dialogs.setSaveFileName(path);
    dialogs.setOpenFileName(path);
    w->saveConfigSlot();
    QDomDocument doc;
    QVERIFY(doc.setContent(readFileBytes(path)));
    QStringList order;
    for (QDomElement c = doc.documentElement().firstChildElement(); !c.isNull();
         c = c.nextSiblingElement())
        order << c.tagName();
    // The saved sections must sit in a row: FBS, AHC, AEC, ANS.
    QVERIFY(order.indexOf("AHC") == order.indexOf("FBS") + 1);
    QVERIFY(order.indexOf("AEC") == order.indexOf("AHC") + 1);
    QVERIFY(order.indexOf("ANS") == order.indexOf("AEC") + 1);
    const QDomElement aecElement = doc.documentElement().firstChildElement("AEC");
    QCOMPARE(aecElement.firstChildElement("status").text(), QStringLiteral("1"));
    QCOMPARE(aecElement.firstChildElement("ansstatus").text(), QStringLiteral("7"));
    QCOMPARE(aecElement.firstChildElement("reflevel").text(), QStringLiteral("-10"));
    QCOMPARE(doc.documentElement().firstChildElement("ANS").firstChildElement("status").text(),
             QStringLiteral("8"));
    QDomDocument ahc;
    // The AHC section is imported into its own document so it can be compared as text;
    // toString(-1) writes no indentation or newlines.
    ahc.appendChild(ahc.importNode(doc.documentElement().firstChildElement("AHC"), true));
    QCOMPARE(ahc.toString(-1), QStringLiteral("<AHC><active>1</active><status>9</status>"
                                              "<Ins><In no=\"1\"/><In no=\"96\"/></Ins></AHC>"));

    // Changed after the save, then the file opened again.
    resetPages();
    aecButton("activeBtn")->click();
    ansButton("activeBtn")->click();
    fbsButton("input5Btn")->click();
    aec->findChild<QSlider *>("refSlider")->setValue(200);
    rig->drainLink();
    ModalDialogCloser closer;
    w->openConfigSlot();
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    // Opening replays the saved state in section order: AHC, then the AEC level, its HAec and its
    // reference list, then ANS.
    QCOMPARE(conferenceCommands(rig->drainLink()),
             QByteArrayList({"<HAhc ahc=\"1\" ans=\"9\"><In no=\"1\"></In><In no=\"96\"></In>"
                             "</HAhc>\n",
                             "<HLevCtrl no=\"196\">-10</HLevCtrl>\n",
                             "<HAec aec=\"1\" ans=\"7\"><In no=\"1\"></In></HAec>\n",
                             "<HMmx no=\"196\"><In no=\"3\">0</In></HMmx>\n",
                             "<HAns ans=\"8\"><In no=\"0\"></In><In no=\"96\"></In></HAns>\n"}));
    QVERIFY(aecButton("activeBtn")->isChecked() && overviewButton("aecActiveBtn")->isChecked());
    QVERIFY(ansButton("activeBtn")->isChecked() && overviewButton("ansActiveBtn")->isChecked());
    QCOMPARE(aec->findChild<QSlider *>("refSlider")->value(), 180);
    // Input 4 is the saved reference, so it is disabled as a normal input.
    QVERIFY(!aecButton("input4Btn")->isEnabled());
    QVERIFY(fbsButton("activeBtn")->isChecked() && !fbsButton("input5Btn")->isChecked());
    QCOMPARE(w->findChild<FbsWidget *>()->findChild<QSpinBox *>("ansSpinBox")->value(), 9);
}

void TstMainWindowConference::hostileConfiguration()
{
    const QString path = rig->filePath("hostile.xml");
    // Duplicated sections, unreadable and out-of-range numbers, and inputs that do not exist, all
    // in one file.
    QVERIFY(writeFileBytes(path,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>"
        "<AHC><active>1</active><status>3</status><Ins><In no=\"96\"/><In no=\"x\"/>"
        "<In no=\"97\"/></Ins></AHC>"
        "<AHC><status>25</status></AHC>"
        "<AEC><active>1</active><status>7</status><ansactive>1</ansactive>"
        "<ansstatus>25</ansstatus><reflevel>nan</reflevel><Ins><In/><In no=\"x\"/>"
        "<In no=\"4096\"/></Ins><RefIns><In no=\"-2\"/></RefIns></AEC>"
        "<ANS><active>7</active><status>25</status></ANS>"
        "<ANS><Ins/></ANS>"
        "</config>\n"));
    FileDialogStub dialogs;
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    w->openConfigSlot();
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    // Strength, levels out of range and the unreadable level keep what the pages had; an "In"
    // without a readable number names input 1, as in a reply. The two "AHC" and the two "ANS"
    // are read in file order: the later copy keeps what the first switched on, names its own
    // inputs (none), and each page sends once.
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n"
                        "<HAec aec=\"2\" ans=\"6\"><In no=\"0\"></In></HAec>\n"
                        "<HMmx no=\"196\"></HMmx>\n"
                        "<HAns ans=\"6\"></HAns>\n"));
    auto *aec = w->findChild<AecWidget *>();
    // The nan level leaves the 0 set by init's reset.
    QCOMPARE(aec->findChild<QDoubleSpinBox *>("refDoubleSpinBox")->value(), 0.0);
    QCOMPARE(aec->findChild<QSpinBox *>("ansSpinBox")->value(), 6);
    QVERIFY(aec->findChild<QCheckBox *>("mediumCheckBox")->isChecked());
    QCOMPARE(w->findChild<FbsWidget *>()->findChild<QSpinBox *>("ansSpinBox")->value(), 6);
}

// Creates the application and runs the slots; the moc include is needed for the Q_OBJECT class
// defined in this source.
QTEST_MAIN(TstMainWindowConference)
#include "tst_mainwindow_conference.moc"
