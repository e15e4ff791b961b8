#include <QtTest>

#include "app/mainwindow.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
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

// The echo-canceller and noise-suppression pages inside the real main window, against the fake
// unit: the automixer's AUTO click reaches them in order, the unit's replies set them and
// nothing goes back, the overview switches them, and their parts of a configuration file go
// out and come back through the main window's save and open.
class TstMainWindowConference : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void autoClickOrder();
    void automixerReplyDropsLocalInputs();
    void repliesSetThePagesSilently();
    void overviewSwitchesThePages();
    void configurationRoundTrip();
    void hostileConfiguration();

private:
    QPushButton *aecButton(const QString &name) const
    {
        return w->findChild<AecWidget *>()->findChild<QPushButton *>(name);
    }
    QPushButton *ansButton(const QString &name) const
    {
        return w->findChild<AnsWidget *>()->findChild<QPushButton *>(name);
    }
    QPushButton *overviewButton(const QString &name) const
    {
        return w->findChild<DspMoudle *>()->findChild<QPushButton *>(name);
    }
    // The commands of the two pages, in the order the unit got them.
    static QByteArrayList conferenceCommands(const QByteArray &link)
    {
        QByteArrayList out;
        for (const QByteArray &line : link.split('\n'))
            if (line.startsWith("<HAec") || line.startsWith("<HMmx no=\"196\"")
                || line.startsWith("<HLevCtrl no=\"196\"") || line.startsWith("<HAns"))
                out << line + '\n';
        return out;
    }
    // No input in auto mode; both pages off at their first values, nothing selected.
    void resetPages()
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<r><HAmx/><AEC><active>0</active><status>2</status>"
                                      "<ansactive>0</ansactive><ansstatus>6</ansstatus>"
                                      "<reflevel>0</reflevel></AEC><ANS><active>0</active>"
                                      "<status>6</status></ANS></r>"));
        const QDomElement root = doc.documentElement();
        w->findChild<AutoMixter *>()->applyAutomixReply(root.firstChildElement("HAmx"));
        w->findChild<AecWidget *>()->readAecConfig(root.firstChildElement("AEC"));
        w->findChild<AnsWidget *>()->readAnsConfig(doc, root.firstChildElement("ANS"));
    }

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
    clearCpuLoadSamples();
}

void TstMainWindowConference::init()
{
    clearCpuLoadSamples();
    resetPages();
    rig->drainLink();
}

void TstMainWindowConference::autoClickOrder()
{
    aecButton("input3Btn")->click();
    aecButton("input96Btn")->click();
    ansButton("input3Btn")->click();
    ansButton("input96Btn")->click();
    rig->drainLink();

    auto *am = w->findChild<AutoMixter *>();
    am->findChild<QPushButton *>("auto2Btn")->click();
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAmx><In no=\"2\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n"
                        "<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n"
                        "<HMmx no=\"196\"></HMmx>\n"
                        "<HAns ans=\"0\"><In no=\"96\"></In></HAns>\n"));
    QVERIFY(!aecButton("input3Btn")->isEnabled() && !aecButton("refInput3Btn")->isEnabled());
    QVERIFY(!ansButton("input3Btn")->isEnabled());

    // Leaving auto mode gives the buttons back and selects nothing by itself.
    am->findChild<QPushButton *>("auto2Btn")->click();
    QCOMPARE(rig->drainLink(), QByteArray("<HAmx></HAmx>\n"));
    QVERIFY(aecButton("input3Btn")->isEnabled() && aecButton("refInput3Btn")->isEnabled());
    QVERIFY(ansButton("input3Btn")->isEnabled() && !ansButton("input3Btn")->isChecked());
}

void TstMainWindowConference::automixerReplyDropsLocalInputs()
{
    aecButton("input96Btn")->click();
    aecButton("refInput5Btn")->click();
    ansButton("input96Btn")->click();
    ansButton("input5Btn")->click();
    ansButton("input6Btn")->click();
    rig->drainLink();
    // The unit puts input 5 into auto mode: both pages drop it and say so, once each.
    QVERIFY(unit->send("<HAmx><In no=\"4\" mu=\"0\" pry=\"5\">0</In></HAmx>"));
    QTRY_VERIFY(!ansButton("input5Btn")->isEnabled());
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAec aec=\"0\" ans=\"0\"><In no=\"96\"></In></HAec>\n"
                        "<HMmx no=\"196\"></HMmx>\n"
                        "<HAns ans=\"0\"><In no=\"5\"></In><In no=\"96\"></In></HAns>\n"));
    QVERIFY(!aecButton("refInput5Btn")->isChecked());
}

void TstMainWindowConference::repliesSetThePagesSilently()
{
    QVERIFY(unit->send("<HAec aec=\"3\" ans=\"11\"><In no=\"1\"></In></HAec>"
                       "<HMmx no=\"196\"><In no=\"6\">0</In></HMmx>"
                       "<HLevCtrl no=\"196\">-20</HLevCtrl>"
                       "<HMtr no=\"196\" rms=\"-12\"></HMtr>"
                       "<HAns ans=\"14\"><In no=\"7\"></In><In no=\"96\"></In></HAns>",
                       {17, 40}));
    auto *aec = w->findChild<AecWidget *>();
    QTRY_VERIFY(ansButton("input96Btn")->isChecked());
    QVERIFY(aecButton("activeBtn")->isChecked());
    QVERIFY(aec->findChild<QCheckBox *>("aggressiveCheckBox")->isChecked());
    QVERIFY(aecButton("ansActiveBtn")->isChecked());
    QCOMPARE(aec->findChild<QSpinBox *>("ansSpinBox")->value(), 11);
    QVERIFY(aecButton("input2Btn")->isChecked());
    QVERIFY(aecButton("refInput7Btn")->isChecked() && !aecButton("input7Btn")->isEnabled());
    QCOMPARE(aec->findChild<QDoubleSpinBox *>("refDoubleSpinBox")->value(), -20.0);
    QCOMPARE(aec->findChild<QSlider *>("refSlider")->value(), 160);
    QCOMPARE(aec->findChild<MeterGraph *>("meterWidget")->level, -12);
    QVERIFY(ansButton("activeBtn")->isChecked());
    QVERIFY(ansButton("input8Btn")->isChecked());
    QVERIFY(overviewButton("aecActiveBtn")->isChecked());
    QVERIFY(overviewButton("ansActiveBtn")->isChecked());
    QCOMPARE(rig->drainLink(), QByteArray());

    // Off again from the unit; the next operator action carries what it reported.
    QVERIFY(unit->send("<HAec aec=\"0\"></HAec><HAns ans=\"0\"></HAns>"));
    QTRY_VERIFY(!overviewButton("ansActiveBtn")->isChecked());
    QVERIFY(!overviewButton("aecActiveBtn")->isChecked());
    aecButton("upPushButton")->click();
    QCOMPARE(rig->drainLink(), QByteArray("<HAec aec=\"0\" ans=\"12\"></HAec>\n"));
}

void TstMainWindowConference::overviewSwitchesThePages()
{
    overviewButton("aecActiveBtn")->click();
    overviewButton("ansActiveBtn")->click();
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
    QCOMPARE(closer.count(), 2);
    QCOMPARE(rig->drainLink(), QByteArray());
}

void TstMainWindowConference::configurationRoundTrip()
{
    auto *aec = w->findChild<AecWidget *>();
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
    const QByteArrayList state = conferenceCommands(rig->drainLink());
    QCOMPARE(state.last(),
             QByteArray("<HAns ans=\"8\"><In no=\"0\"></In><In no=\"96\"></In></HAns>\n"));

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
    QVERIFY(order.indexOf("AEC") == order.indexOf("AHC") + 1);
    QVERIFY(order.indexOf("ANS") == order.indexOf("AEC") + 1);
    const QDomElement aecElement = doc.documentElement().firstChildElement("AEC");
    QCOMPARE(aecElement.firstChildElement("status").text(), QStringLiteral("1"));
    QCOMPARE(aecElement.firstChildElement("ansstatus").text(), QStringLiteral("7"));
    QCOMPARE(aecElement.firstChildElement("reflevel").text(), QStringLiteral("-10"));
    QCOMPARE(doc.documentElement().firstChildElement("ANS").firstChildElement("status").text(),
             QStringLiteral("8"));

    // Changed after the save, then the file opened again.
    resetPages();
    aecButton("activeBtn")->click();
    ansButton("activeBtn")->click();
    aec->findChild<QSlider *>("refSlider")->setValue(200);
    rig->drainLink();
    ModalDialogCloser closer;
    w->openConfigSlot();
    QCOMPARE(closer.count(), 0);
    QCOMPARE(conferenceCommands(rig->drainLink()),
             QByteArrayList({"<HLevCtrl no=\"196\">-10</HLevCtrl>\n",
                             "<HAec aec=\"1\" ans=\"7\"><In no=\"1\"></In></HAec>\n",
                             "<HMmx no=\"196\"><In no=\"3\">0</In></HMmx>\n",
                             "<HAns ans=\"8\"><In no=\"0\"></In><In no=\"96\"></In></HAns>\n"}));
    QVERIFY(aecButton("activeBtn")->isChecked() && overviewButton("aecActiveBtn")->isChecked());
    QVERIFY(ansButton("activeBtn")->isChecked() && overviewButton("ansActiveBtn")->isChecked());
    QCOMPARE(aec->findChild<QSlider *>("refSlider")->value(), 180);
    QVERIFY(!aecButton("input4Btn")->isEnabled());
}

void TstMainWindowConference::hostileConfiguration()
{
    const QString path = rig->filePath("hostile.xml");
    QVERIFY(writeFileBytes(path,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>"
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
    QCOMPARE(closer.count(), 0);
    // Strength, levels out of range and the unreadable level keep what the pages had; an "In"
    // without a readable number names input 1, as in a reply.
    QCOMPARE(rig->drainLink(),
             QByteArray("<HAec aec=\"2\" ans=\"6\"><In no=\"0\"></In></HAec>\n"
                        "<HMmx no=\"196\"></HMmx>\n"
                        "<HAns ans=\"6\"></HAns>\n"
                        "<HAns ans=\"6\"></HAns>\n"));
    auto *aec = w->findChild<AecWidget *>();
    QCOMPARE(aec->findChild<QDoubleSpinBox *>("refDoubleSpinBox")->value(), 0.0);
    QCOMPARE(aec->findChild<QSpinBox *>("ansSpinBox")->value(), 6);
    QVERIFY(aec->findChild<QCheckBox *>("mediumCheckBox")->isChecked());
}

QTEST_MAIN(TstMainWindowConference)
#include "tst_mainwindow_conference.moc"
