/*
 * Runs the shared local-suppression cases of LocalSuppressionCases against the AHC section of
 * FbsWidget. It supplies the hooks those cases call: the expected HAhc bytes for a level and a key
 * list, the page's own built command, the reply and file tag names, the reply and file readers,
 * and a null indicator. setUp and tearDown from the base run around every test. The remaining
 * tests add what belongs to this section alone: click sequences, the configuration round trip and
 * the refusal text.
 */
#include <QtTest>

#include "conference/fbswidget.h"
#include "overview/dspmoudle.h"
#include "support/localsuppression.h"
#include "support/modaldialogcloser.h"
#include "support/translation.h"

#include <QDomDocument>
#include <QPushButton>
#include <QSpinBox>

// The feedback-suppressor page's local-input noise suppression on its own: the exact HAhc
// bytes of every action, the guard at 70, the level's ends, the AUTOMIXER rule and the
// automixer's coupling, the unit's replies (which send nothing) and the "AHC" element of the
// configuration file. The section has no indicator on the overview, so no case may move one.
// The rules it shares with the noise suppressor are the cases of support/localsuppression.h.
class TstFbsAhc : public QObject, private LocalSuppressionCases<FbsWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicksSendTheWholeSection_data();
    void clicksSendTheWholeSection();
    void guard_data();
    void guard();
    void levelArrowsStopAtTheirEnds();
    void automixerRuleAndCoupling();
    void couplingIgnoresOtherChannels();
    void reply_data();
    void reply();
    void configRoundTrip();
    void configLoadSends_data();
    void configLoadSends();
    void configLoadAppliesTheAutomixerRuleLast();
    void chineseRefusal();

private:
    // Builds the bytes the page should send: a head with ahc 1 and the level, then listCommand
    // adds one In element per key and the closing tag.
    QByteArray command(int ans, const QList<int> &keys) const override
    {
        return listCommand("<HAhc ahc=\"1\" ans=\"" + QByteArray::number(ans) + "\">", keys, "</HAhc>\n");
    }
    // Gives the shared cases the page's current command as bytes.
    QByteArray builtCommand() const override { return page->buildAhcCommand().toUtf8(); }
    QString replyTag() const override { return QStringLiteral("HAhc"); }
    QString fileTag() const override { return QStringLiteral("AHC"); }
    void applyReply(const QDomElement &reply) override { page->applyAhcReply(reply); }
    void readFile(const QDomElement &element) override { page->readAhcConfig(element); }
    // The section has no indicator.
    QPushButton *indicator() const override { return nullptr; }
};

void TstFbsAhc::init()
{
    setUp();
}

void TstFbsAhc::cleanup()
{
    tearDown();
}

void TstFbsAhc::clicksSendTheWholeSection_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArrayList>("expected");
    // While the section is off, ans goes out as 0 whatever the level; the level, 6 by default, is
    // sent only once activeBtn is on. Three ups while off raise it to 9 unseen, and switching on
    // sends 9. Inputs are listed in ascending order and the buttons count from 1, so input3Btn is
    // no 2 and the automixer is 96.
    QTest::newRow("on, with nothing selected")
        << QStringList{"activeBtn"} << QByteArrayList{"<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n"};
    QTest::newRow("on at 9 with inputs 1, 3 and the automixer")
        << QStringList{"upPushButton", "upPushButton", "upPushButton", "input1Btn", "input3Btn",
                       "input96Btn", "activeBtn"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"0\"></In><In no=\"2\"></In>"
                          "<In no=\"96\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"9\"><In no=\"0\"></In><In no=\"2\"></In>"
                          "<In no=\"96\"></In></HAhc>\n"};
    // While the section is on, a level change sends the new level (7 down to 6); the selection
    // travels in every command.
    QTest::newRow("a level change while off carries 0 and the selection")
        << QStringList{"input2Btn", "upPushButton", "activeBtn", "downPushButton"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"><In no=\"1\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"><In no=\"1\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"7\"><In no=\"1\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"6\"><In no=\"1\"></In></HAhc>\n"};
    // Each click toggles an input: input8 goes in as no 7 and out again, and the last command,
    // sent while off, has ans 0 and no inputs.
    QTest::newRow("unselecting, switching off")
        << QStringList{"input8Btn", "activeBtn", "input8Btn", "activeBtn"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"0\"><In no=\"7\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"6\"><In no=\"7\"></In></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"6\"></HAhc>\n",
                          "<HAhc ahc=\"1\" ans=\"0\"></HAhc>\n"};
}

void TstFbsAhc::clicksSendTheWholeSection()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArrayList, expected);
    // The page is shown so the mouse clicks reach its buttons.
    page->show();
    for (const QString &name : clicks)
        QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(sentCommands(), expected);
    verifyIndicator(false);
}

void TstFbsAhc::guard_data()
{
    guardRows();
}

void TstFbsAhc::guard()
{
    guardCase();
}

void TstFbsAhc::levelArrowsStopAtTheirEnds()
{
    levelArrowsCase();
}

void TstFbsAhc::automixerRuleAndCoupling()
{
    automixerRuleAndCouplingCase();
}

void TstFbsAhc::couplingIgnoresOtherChannels()
{
    couplingIgnoresOtherChannelsCase();
}

void TstFbsAhc::reply_data()
{
    replyRows();
}

void TstFbsAhc::reply()
{
    replyCase();
}

void TstFbsAhc::configRoundTrip()
{
    // One up puts the level at 7, activeBtn switches on, and input 3 and the automixer are
    // selected: four commands in all.
    click("upPushButton");
    click("activeBtn");
    in(3)->click();
    automixer()->click();
    QDomDocument doc;
    QDomElement ahc = doc.createElement("AHC");
    doc.appendChild(ahc);
    page->writeAhcConfig(doc, ahc);
    // toString(-1) gives the compact form compared here; the list holds 2 for input 3 and 96 for
    // the automixer.
    QCOMPARE(doc.toString(-1), QStringLiteral("<AHC><active>1</active><status>7</status>"
                                              "<Ins><In no=\"2\"/><In no=\"96\"/></Ins></AHC>"));
    QCOMPARE(sent->count(), 4);

    FbsWidget other;
    QSignalSpy otherSent(&other, &FbsWidget::sendCmdSignal);
    // Reading the element into a second page sends its state once, and that command equals the
    // first page's.
    other.readAhcConfig(ahc);
    QCOMPARE(otherSent.count(), 1);
    QCOMPARE(otherSent.at(0).at(0).toByteArray(), page->buildAhcCommand().toUtf8());
    QCOMPARE(other.findChild<QSpinBox *>("ansSpinBox")->value(), 7);
    QVERIFY(other.findChild<QPushButton *>("activeBtn")->isChecked());
    QDomDocument doc2;
    QDomElement ahc2 = doc2.createElement("AHC");
    doc2.appendChild(ahc2);
    other.writeAhcConfig(doc2, ahc2);
    // Writing the second page gives the same document, so nothing is lost on the way through the
    // file.
    QCOMPARE(doc2.toString(), doc.toString());

    // Empty, the list is still written.
    FbsWidget fresh;
    QDomDocument doc3;
    QDomElement ahc3 = doc3.createElement("AHC");
    doc3.appendChild(ahc3);
    fresh.writeAhcConfig(doc3, ahc3);
    QCOMPARE(doc3.toString(-1),
             QStringLiteral("<AHC><active>0</active><status>6</status><Ins/></AHC>"));
}

void TstFbsAhc::configLoadSends_data()
{
    configLoadRows();
}

void TstFbsAhc::configLoadSends()
{
    configLoadCase();
}

void TstFbsAhc::configLoadAppliesTheAutomixerRuleLast()
{
    configLoadAppliesTheAutomixerRuleLastCase();
}

void TstFbsAhc::chineseRefusal()
{
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    // A CPU load of 70 trips the guard, so switching on is refused with a dialog whose text comes
    // from the installed translation; the closer records that text.
    setCpuLoad(70);
    ModalDialogCloser closer;
    click("activeBtn");
    QCOMPARE(closer.lastText(), QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!"));
    chinese.remove();
    // A refused switch sends nothing.
    QCOMPARE(sent->count(), 0);
}

QTEST_MAIN(TstFbsAhc)
#include "tst_fbsahc.moc"
