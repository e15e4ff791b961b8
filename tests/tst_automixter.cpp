/*
 * Tests the automixer page alone and inside a connected main window. init builds a new AutoMixter
 * with two spies, sent for the command bytes it emits and local for the per-input notices it gives
 * local pages, and cleanup deletes the spies before the page they watch. The helpers find inputs 0
 * to 15 by object names such as input%1Slider, so a renamed widget comes back null. The tests
 * compare HAmx and HLevCtrl commands byte for byte and map fader positions to dB levels. They also
 * check that unit replies only change widgets, while configuration reads also send.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "conference/automixter.h"
#include "support/connectedmainwindow.h"
#include "support/domtext.h"
#include "support/fakeunit.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/pagelooks.h"
#include "support/sheetrules.h"
#include "support/translation.h"
#include "widgets/metergraph.h"

#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

class TstAutoMixter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formDefaults();
    void readOnlyNames();
    void meterMarksLeaveTheFaderToTheMouse();
    void languageChange();
    void images_data();
    void images();
    void autoClickSendsThenTellsLocalPages();
    void changesOutsideAutoModeWaitForIt();
    void priorityAndMuteResendTheWholeState();
    void faderStepsSendGridLevels();
    void typedLevelKeepsItsValue_data();
    void typedLevelKeepsItsValue();
    void outputFaderAndBox();
    void meterReplies_data();
    void meterReplies();
    void fullStateReply();
    void outputLevelReply();
    void writerDefaults();
    void configRoundTrip();
    void readerEmitsAndSendsPerInput();
    void readerHostileInput();
    void recentresFrame_data();
    void recentresFrame();
    void throughMainWindow();

private:
    // findChild gives null when no child has the name; formDefaults uses this both to require
    // widgets and to prove that line_32 is absent.
    template<class T> T *child(const QString &name) { return page->findChild<T *>(name); }
    QSlider *fader(int i) { return child<QSlider>(QStringLiteral("input%1Slider").arg(i)); }
    QDoubleSpinBox *box(int i)
    {
        return child<QDoubleSpinBox>(QStringLiteral("input%1SpinBox").arg(i));
    }
    QPushButton *autoBtn(int i) { return child<QPushButton>(QStringLiteral("auto%1Btn").arg(i)); }
    QPushButton *muteBtn(int i) { return child<QPushButton>(QStringLiteral("mute%1Btn").arg(i)); }
    QSpinBox *pry(int i) { return child<QSpinBox>(QStringLiteral("input%1PrySpinBox").arg(i)); }
    // Gives the recorded command payloads as byte arrays, through the shared spiedCommands helper.
    QByteArrayList sentCommands() const { return spiedCommands(*sent); }

    AutoMixter *page = nullptr;
    // Records sendCmdSignal; tests clear it after their setup clicks so only the step under test
    // is compared.
    QSignalSpy *sent = nullptr;
    // Records setLocalInSignal as (input, flag) pairs; the flag is false for an input in auto
    // mode, as autoClickSendsThenTellsLocalPages shows.
    QSignalSpy *local = nullptr;
};

void TstAutoMixter::init()
{
    page = new AutoMixter;
    sent = new QSignalSpy(page, &AutoMixter::sendCmdSignal);
    local = new QSignalSpy(page, &AutoMixter::setLocalInSignal);
}

void TstAutoMixter::cleanup()
{
    delete local;
    delete sent;
    delete page;
}

void TstAutoMixter::formDefaults()
{
    QCOMPARE(page->objectName(), QStringLiteral("AutoMixter"));
    for (int i = 0; i < 16; ++i) {
        QVERIFY(fader(i) && box(i) && autoBtn(i) && muteBtn(i) && pry(i));
        // A fader at 200 is 0 dB, which the box shows as 0.0.
        QCOMPARE(fader(i)->value(), 200);
        QCOMPARE(box(i)->value(), 0.0);
        QCOMPARE(pry(i)->value(), 5); // the records' default, not the form's 0
        QVERIFY(!autoBtn(i)->isChecked());
        QVERIFY(!muteBtn(i)->isChecked());
        QCOMPARE(muteBtn(i)->text(), QStringLiteral("MUTE"));
        QVERIFY(child<MeterGraph>(QStringLiteral("input%1MeterWidget").arg(i)));
    }
    QCOMPARE(child<QLineEdit>("input0LineEdit")->text(), QStringLiteral("IN1"));
    QCOMPARE(child<QLineEdit>("input11LineEdit")->text(), QStringLiteral("IN12"));
    QCOMPARE(child<QLineEdit>("input15LineEdit")->text(), QStringLiteral("Dante In4"));
    QCOMPARE(child<QSlider>("amOutSlider")->value(), 200);
    QCOMPARE(child<QDoubleSpinBox>("amOutDoubleSpinBox")->value(), 0.0);
    QVERIFY(child<MeterGraph>("meterWidget"));
    QCOMPARE(child<QFrame>("line_9")->geometry(), QRect(601, 0, 2, 360));
    QVERIFY(!child<QFrame>("line_32"));
    QCOMPARE(child<QFrame>("frame_69")->parentWidget()->objectName(),
             QStringLiteral("chanFrame15"));
    // The page's look is one sheet on it.
    QCOMPARE(widgetsWithOwnSheet(page), 0);
    QVERIFY(sheetRule(pry(4), "QSpinBox%1::up-arrow:pressed").contains("up_click_on.png"));
    QVERIFY(sheetRule(child<QFrame>("line_9"), "QFrame%1").contains("#434343"));
    QVERIFY(sheetRule(child<QFrame>("chanFrame7"), "QFrame%1").contains("#252627"));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(local->count(), 0);
}

// Names are shown cut to ten characters, so "Lectern microphone" becomes "Lectern mi". Calls for
// 16 and -1, outside inputs 0 to 15, leave input 3's name as it was. Typing into the read-only
// field changes nothing, so no name signal or command follows.
void TstAutoMixter::readOnlyNames()
{
    QSignalSpy names(page, &AutoMixter::nameChangeSignal);
    QLineEdit *edit = child<QLineEdit>("input3LineEdit");
    page->setChannelName(3, QStringLiteral("Lectern microphone"));
    QCOMPARE(edit->text(), QStringLiteral("Lectern mi"));
    page->setChannelName(16, QStringLiteral("x"));
    page->setChannelName(-1, QStringLiteral("x"));
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(edit->text(), QStringLiteral("Lectern mi"));
    QCOMPARE(names.count(), 0);
    QCOMPARE(sent->count(), 0);
}

void TstAutoMixter::meterMarksLeaveTheFaderToTheMouse()
{
    // The input meters' marks lie over the faders, and a press on the knob under them still
    // takes hold of the fader.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    for (int i = 0; i < 16; ++i) {
        QLabel *marks = child<QLabel>(QStringLiteral("input%1MeterScale").arg(i));
        QVERIFY(marks);
        QWidget *frame = fader(i)->parentWidget();
        QCOMPARE(marks->parentWidget(), frame);
        // The marks label spans x 38 to 55 of the channel frame and comes later among the frame's
        // children, so it lies above the fader. Even so, childAt must find the fader at the knob's
        // height from x 38 to 53.
        QCOMPARE(marks->geometry(), QRect(38, 0, 18, 248));
        QVERIFY(frame->children().indexOf(marks) > frame->children().indexOf(fader(i)));
        const QPoint knob = fader(i)->mapTo(frame, sliderHandleCentre(fader(i)));
        for (int x = 38; x <= 53; ++x)
            QCOMPARE(frame->childAt(QPoint(x, knob.y())), static_cast<QWidget *>(fader(i)));
    }
    QSlider *first = fader(0);
    // The press is at x 45 in frame coordinates, inside the marks label. It is converted to fader
    // coordinates and then to page coordinates so that it goes through the window as a real mouse
    // press would.
    const QPoint press =
        first->mapTo(page, QPoint(45 - first->x(), sliderHandleCentre(first).y()));
    QVERIFY(child<QLabel>("input0MeterScale")->geometry().contains(
        first->parentWidget()->mapFrom(page, press)));
    QTest::mousePress(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, press);
    QVERIFY(first->isSliderDown());
    QTest::mouseRelease(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, press);
    QVERIFY(!first->isSliderDown());
    QCOMPARE(sent->count(), 0);
}

// Retranslation keeps the channel name and the auto state, leaves "PR" and the window title
// untranslated, and sends nothing.
void TstAutoMixter::languageChange()
{
    page->setChannelName(0, QStringLiteral("Chair"));
    autoBtn(0)->click();
    sent->clear();
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QCOMPARE(muteBtn(15)->text(), QString::fromUtf8("静音"));
    QCOMPARE(autoBtn(0)->text(), QString::fromUtf8("自动"));
    QCOMPARE(child<QLabel>("label_13")->text(), QString::fromUtf8("混音输出:"));
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("PR"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(child<QLineEdit>("input0LineEdit")->text(), QStringLiteral("Chair"));
    QVERIFY(autoBtn(0)->isChecked());
    chinese.remove();
    QCOMPARE(autoBtn(0)->text(), QStringLiteral("AUTO"));
    QCOMPARE(child<QLabel>("label_13")->text(), QStringLiteral("OUTPUT:"));
    QCOMPARE(sent->count(), 0);
}

void TstAutoMixter::images_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    // Each row pairs a resource path with the pixel size it must have.
    QTest::newRow("scale") << ":/images/mark.png" << QSize(52, 248);
    QTest::newRow("knob") << ":/images/thumb.png" << QSize(34, 51);
    QTest::newRow("name") << ":/images/chan-title-bg.png" << QSize(62, 24);
    QTest::newRow("meter scale") << ":/images/input/metermark.png" << QSize(41, 265);
    QTest::newRow("input meter marks") << ":/images/automixer/metermark.png" << QSize(18, 248);
    QTest::newRow("button") << ":/images/automixer/button.png" << QSize(60, 20);
    QTest::newRow("checked") << ":/images/automixer/button-selected.png" << QSize(48, 18);
    QTest::newRow("up") << ":/images/automixer/up.png" << QSize(8, 4);
    QTest::newRow("down") << ":/images/automixer/down.png" << QSize(8, 4);
    QTest::newRow("up pressed") << ":/images/automixer/up_click_on.png" << QSize(11, 5);
    QTest::newRow("down pressed") << ":/images/automixer/down_click_on.png" << QSize(11, 6);
}

void TstAutoMixter::images()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    verifyImage(resource, size);
}

// Both signals feed one list so their order is checked: the command comes before the local notice.
// Putting input 2 in auto sends a block with it and tells local pages (2, false); switching back
// sends an empty block and (2, true).
void TstAutoMixter::autoClickSendsThenTellsLocalPages()
{
    QStringList order;
    connect(page, &AutoMixter::sendCmdSignal, page,
            [&order](const QByteArray &c) { order << QString::fromUtf8(c); });
    connect(page, &AutoMixter::setLocalInSignal, page,
            [&order](int ch, bool on) { order << QStringLiteral("local %1 %2").arg(ch).arg(on); });
    QTest::mouseClick(autoBtn(2), Qt::LeftButton);
    QTest::mouseClick(autoBtn(2), Qt::LeftButton);
    QCOMPARE(order, QStringList({"<HAmx><In no=\"2\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n",
                                 "local 2 0", "<HAmx></HAmx>\n", "local 2 1"}));
}

// Mute and fader changes on an input not in auto send nothing, but they are kept. Turning auto on
// sends mute 1 and level -10, since fader 180 is 20 steps of 0.5 dB below 200.
void TstAutoMixter::changesOutsideAutoModeWaitForIt()
{
    muteBtn(4)->click();
    fader(4)->setValue(180);
    QCOMPARE(sent->count(), 0);
    autoBtn(4)->click();
    QCOMPARE(sentCommands(),
             QByteArrayList({"<HAmx><In no=\"4\" mu=\"1\" pry=\"5\">-10</Input></HAmx>\n"}));
}

// With inputs 1 and 7 in auto, a priority change and a mute each resend both inputs, not only the
// one touched.
void TstAutoMixter::priorityAndMuteResendTheWholeState()
{
    autoBtn(1)->click();
    autoBtn(7)->click();
    sent->clear();
    pry(7)->setValue(10);
    muteBtn(1)->click();
    QCOMPARE(sentCommands(),
             QByteArrayList({"<HAmx><In no=\"1\" mu=\"0\" pry=\"5\">0</Input>"
                             "<In no=\"7\" mu=\"0\" pry=\"10\">0</Input></HAmx>\n",
                             "<HAmx><In no=\"1\" mu=\"1\" pry=\"5\">0</Input>"
                             "<In no=\"7\" mu=\"0\" pry=\"10\">0</Input></HAmx>\n"}));
}

// Below 200 each fader step is 0.5 dB and sends at once, so 199 gives -0.5 and 190 gives -5. Above
// 200 the step is 0.1 dB, so 201 shows 0.1.
void TstAutoMixter::faderStepsSendGridLevels()
{
    autoBtn(0)->click();
    sent->clear();
    for (int v = 199; v >= 190; --v)
        fader(0)->setValue(v);
    const QByteArrayList cmds = sentCommands();
    QCOMPARE(cmds.size(), 10);
    QCOMPARE(cmds.first(), QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">-0.5</Input></HAmx>\n"));
    QCOMPARE(cmds.last(), QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">-5</Input></HAmx>\n"));
    QCOMPARE(box(0)->value(), -5.0);
    fader(0)->setValue(201);
    QCOMPARE(box(0)->value(), 0.1);
}

// Rows give the typed text, the fader position expected from it, and the level text the command
// must carry. -10.3 lies 0.2 dB from position 179 (-10.5) and 0.3 dB from 180 (-10), so the fader
// goes to 179. 3.4 is 34 steps of 0.1 above 200, which is position 234.
void TstAutoMixter::typedLevelKeepsItsValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("level");
    QTest::newRow("off the grid") << "-10.3" << 179 << QByteArray("-10.3");
    QTest::newRow("fader stays") << "-10.2" << 180 << QByteArray("-10.2");
    QTest::newRow("above 0 dB") << "3.4" << 234 << QByteArray("3.4");
}

void TstAutoMixter::typedLevelKeepsItsValue()
{
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QByteArray, level);
    fader(6)->setValue(180);
    autoBtn(6)->click();
    sent->clear();
    typeInto(box(6), typed);
    // One edit, one command: the box keeps what was typed, the fader takes its nearest step.
    QCOMPARE(sentCommands(), QByteArrayList({"<HAmx><In no=\"6\" mu=\"0\" pry=\"5\">" + level
                                             + "</Input></HAmx>\n"}));
    QCOMPARE(fader(6)->value(), position);
    QCOMPARE(box(6)->text(), typed);
}

// The output pair sends HLevCtrl for channel 96 on the same grid as the inputs, and it needs no
// auto mode. Typing -6.2 sends that exact value, moves the fader to 188 (-6, the nearest step),
// and is the value the configuration's lvl element keeps.
void TstAutoMixter::outputFaderAndBox()
{
    auto *outFader = child<QSlider>("amOutSlider");
    auto *outBox = child<QDoubleSpinBox>("amOutDoubleSpinBox");
    outFader->setValue(201);
    QCOMPARE(sentCommands(), QByteArrayList({"<HLevCtrl no=\"96\">0.1</HLevCtrl>\n"}));
    // The fader goes back to 200 before clearing, so the ten following steps count from 0 dB.
    outFader->setValue(200);
    sent->clear();
    for (int v = 199; v >= 190; --v)
        outFader->setValue(v);
    QCOMPARE(sent->count(), 10);
    QCOMPARE(sentCommands().last(), QByteArray("<HLevCtrl no=\"96\">-5</HLevCtrl>\n"));
    outFader->setValue(200);
    sent->clear();
    typeInto(outBox, QStringLiteral("-6.2"));
    QCOMPARE(sentCommands(), QByteArrayList({"<HLevCtrl no=\"96\">-6.2</HLevCtrl>\n"}));
    QCOMPARE(outFader->value(), 188);
    QCOMPARE(outBox->value(), -6.2);
    QDomDocument doc;
    QDomElement am = doc.createElement("AM");
    page->writeAutomixConfig(doc, am);
    QCOMPARE(am.firstChildElement("lvl").text(), QStringLiteral("-6.2"));
    // The output box has no step of its own: arrow keys leave it alone.
    sent->clear();
    QTest::keyClick(outBox, Qt::Key_Up);
    QCOMPARE(outBox->value(), -6.2);
    QCOMPARE(sent->count(), 0);
}

// Rows give a meter reply, the meter it must move and the level it must show. Channel 96 is the
// output meter, and a reply without rms sets 0.
void TstAutoMixter::meterReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<int>("level");
    QTest::newRow("output") << "<HAmx no=\"96\" rms=\"-20\"/>" << "meterWidget" << -20;
    QTest::newRow("input without rms") << "<HAmx no=\"5\"/>" << "input5MeterWidget" << 0;
    QTest::newRow("input") << "<HAmx no=\"15\" rms=\"-7\"/>" << "input15MeterWidget" << -7;
}

void TstAutoMixter::meterReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, meter);
    QFETCH(int, level);
    autoBtn(3)->click();
    sent->clear();
    local->clear();
    QDomDocument doc;
    page->applyAutomixReply(parseElement(doc, reply));
    // A second reply for channel 16, outside inputs 0 to 15, follows each row and must leave that
    // row's meter alone. Meter replies also leave the auto state, commands and local notices
    // untouched.
    page->applyAutomixReply(parseElement(doc, "<HAmx no=\"16\" rms=\"3\"/>"));
    QCOMPARE(child<MeterGraph>(meter)->level, level);
    QVERIFY(autoBtn(3)->isChecked());
    QCOMPARE(sent->count(), 0);
    QCOMPARE(local->count(), 0);
}

// A full HAmx reply replaces the auto state instead of adding to it: inputs 3 and 4 become auto,
// and input 9 drops out and loses its mute. Each of the 16 inputs gets a local notice, true where
// the input is not in auto. Missing attributes take mute 0 and priority 5. The In with no 16, the
// In without no and the Out element put no input in auto.
void TstAutoMixter::fullStateReply()
{
    autoBtn(9)->click();
    muteBtn(9)->click();
    sent->clear();
    local->clear();
    QDomDocument doc;
    page->applyAutomixReply(parseElement(doc, "<HAmx>"
                                       "<In no=\"3\" mu=\"1\" pry=\"8\">-12.3</In>"
                                       "<In no=\"4\">-0.2</In>"
                                       "<In no=\"16\">-1</In><In>-1</In><Out no=\"5\"/>"
                                       "</HAmx>"));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(local->count(), 16);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(local->at(i).at(0).toInt(), i);
        QCOMPARE(local->at(i).at(1).toBool(), i != 3 && i != 4);
        QCOMPARE(autoBtn(i)->isChecked(), i == 3 || i == 4);
    }
    QVERIFY(!muteBtn(9)->isChecked());
    QVERIFY(muteBtn(3)->isChecked());
    QCOMPARE(pry(3)->value(), 8);
    QCOMPARE(pry(4)->value(), 5);
    // -12.3 dB lands the fader on 175 (-12.5, the nearest step), while the box and the command
    // keep -12.3; -0.2 rounds to 200.
    QCOMPARE(fader(3)->value(), 175);
    QCOMPARE(box(3)->value(), -12.3);
    QCOMPARE(fader(4)->value(), 200);
    QCOMPARE(page->buildAutomixCommand(),
             QStringLiteral("<HAmx><In no=\"3\" mu=\"1\" pry=\"8\">-12.3</Input>"
                            "<In no=\"4\" mu=\"0\" pry=\"5\">-0.2</Input></HAmx>\n"));

    // After an empty HAmx and an HAmxx element, no input is in auto, the levels are back at 0 and
    // all 16 inputs are told again.
    local->clear();
    page->applyAutomixReply(parseElement(doc, "<HAmx/>"));
    page->applyAutomixReply(parseElement(doc, "<HAmxx/>"));
    QCOMPARE(page->buildAutomixCommand(), QStringLiteral("<HAmx></HAmx>\n"));
    QCOMPARE(local->count(), 16);
    QCOMPARE(sent->count(), 0);
    QCOMPARE(box(3)->value(), 0.0);
}

// An output level reply for channel 96 moves the box and the fader (-3 is position 194) without
// sending. Replies for channel 95, under another tag, or at -3.02 leave the box at -3.0.
void TstAutoMixter::outputLevelReply()
{
    auto *outFader = child<QSlider>("amOutSlider");
    auto *outBox = child<QDoubleSpinBox>("amOutDoubleSpinBox");
    QDomDocument doc;
    page->applyOutputLevelReply(96, parseElement(doc, "<HLevCtrl no=\"96\">-3</HLevCtrl>"));
    QCOMPARE(outBox->value(), -3.0);
    QCOMPARE(outFader->value(), 194);
    page->applyOutputLevelReply(96, parseElement(doc, "<HLevCtrl no=\"96\">-3.02</HLevCtrl>"));
    page->applyOutputLevelReply(95, parseElement(doc, "<HLevCtrl no=\"95\">-9</HLevCtrl>"));
    page->applyOutputLevelReply(96, parseElement(doc, "<HMtr no=\"96\">-9</HMtr>"));
    QCOMPARE(outBox->value(), -3.0);
    QCOMPARE(sent->count(), 0);
    // The gate opens again afterwards.
    outFader->setValue(200);
    QCOMPARE(sentCommands(), QByteArrayList({"<HLevCtrl no=\"96\">0</HLevCtrl>\n"}));
}

// An untouched page writes lvl 0 followed by an Ins list of 16 In elements. Each has exactly the
// no, mute, pry, auto and level attributes and no children.
void TstAutoMixter::writerDefaults()
{
    QDomDocument doc;
    QDomElement am = doc.createElement("AM");
    page->writeAutomixConfig(doc, am);
    QCOMPARE(am.childNodes().count(), 2);
    QCOMPARE(am.firstChildElement().tagName(), QStringLiteral("lvl"));
    QCOMPARE(am.firstChildElement().text(), QStringLiteral("0"));
    const QDomElement ins = am.firstChildElement().nextSiblingElement();
    QCOMPARE(ins.tagName(), QStringLiteral("Ins"));
    QCOMPARE(ins.childNodes().count(), 16);
    int i = 0;
    for (QDomElement in = ins.firstChildElement(); !in.isNull(); in = in.nextSiblingElement(), ++i) {
        QCOMPARE(in.tagName(), QStringLiteral("In"));
        QCOMPARE(in.attributes().count(), 5);
        QCOMPARE(in.attribute("no"), QString::number(i));
        QCOMPARE(in.attribute("mute"), QStringLiteral("0"));
        QCOMPARE(in.attribute("pry"), QStringLiteral("5"));
        QCOMPARE(in.attribute("auto"), QStringLiteral("0"));
        QCOMPARE(in.attribute("level"), QStringLiteral("0"));
        QVERIFY(!in.hasChildNodes());
    }
    QCOMPARE(sent->count(), 0);
}

// Input 2 is put in auto, muted, given priority 9 and raised to +3 dB at position 230. Input 11 is
// muted and typed to -33.3 without auto, and the output goes to 170 (-15 dB). A second page reads
// the element and writes back the same attributes and lvl, and its command matches. Its input 11
// fader sits at 133 while the file keeps -33.3.
void TstAutoMixter::configRoundTrip()
{
    autoBtn(2)->click();
    muteBtn(2)->click();
    pry(2)->setValue(9);
    fader(2)->setValue(230);
    muteBtn(11)->click();
    typeInto(box(11), "-33.3");
    child<QSlider>("amOutSlider")->setValue(170);
    QDomDocument doc;
    QDomElement am = doc.createElement("AM");
    page->writeAutomixConfig(doc, am);

    AutoMixter other;
    QSignalSpy otherSent(&other, &AutoMixter::sendCmdSignal);
    other.readAutomixConfig(doc, am);
    QDomDocument doc2;
    QDomElement am2 = doc2.createElement("AM");
    other.writeAutomixConfig(doc2, am2);
    const QDomNodeList a = am.elementsByTagName("In"), b = am2.elementsByTagName("In");
    QCOMPARE(b.count(), 16);
    QCOMPARE(am2.firstChildElement("lvl").text(), am.firstChildElement("lvl").text());
    for (int i = 0; i < 16; ++i)
        for (const char *name : {"no", "mute", "pry", "auto", "level"})
            QCOMPARE(b.at(i).toElement().attribute(name), a.at(i).toElement().attribute(name));
    QCOMPARE(a.at(11).toElement().attribute("level"), QStringLiteral("-33.3"));
    QCOMPARE(other.buildAutomixCommand(), page->buildAutomixCommand());
    QCOMPARE(other.findChild<QSlider *>("input11Slider")->value(), 133);
    QCOMPARE(other.findChild<QSlider *>("amOutSlider")->value(), 170);
    QVERIFY(other.findChild<QPushButton *>("mute11Btn")->isChecked());
    // Reading a configuration sends to the unit, unlike a reply.
    QVERIFY(otherSent.count() > 0);
}

// Sixteen In elements put inputs 0 and 1 in auto. Each element read sends the whole block as read
// so far: after input 0 only that input, and from input 1 on both, which gives 16 HAmx commands.
void TstAutoMixter::readerEmitsAndSendsPerInput()
{
    QString xml = "<AM><Ins>";
    for (int i = 0; i < 16; ++i)
        xml += QStringLiteral("<In no=\"%1\" auto=\"%2\"/>").arg(i).arg(i < 2 ? 1 : 0);
    xml += "</Ins><lvl>0.04</lvl></AM>";
    QDomDocument doc;
    page->readAutomixConfig(doc, parseElement(doc, xml));
    QCOMPARE(local->count(), 16);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(local->at(i).at(1).toBool(), i >= 2);
    const QByteArrayList cmds = sentCommands();
    QCOMPARE(cmds.size(), 16); // "lvl" within 0.05 dB of the box sends nothing
    QCOMPARE(cmds.first(), QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n"));
    for (int i = 1; i < 16; ++i)
        QCOMPARE(cmds.at(i), QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input>"
                                        "<In no=\"1\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n"));

    // A file holding only lvl -3 sends just the output level.
    sent->clear();
    page->readAutomixConfig(doc, parseElement(doc, "<AM><lvl>-3</lvl></AM>"));
    QCOMPARE(sentCommands(), QByteArrayList({"<HLevCtrl no=\"96\">-3</HLevCtrl>\n"}));
}

// A root named Am instead of AM is not read at all.
void TstAutoMixter::readerHostileInput()
{
    QDomDocument doc;
    page->readAutomixConfig(doc, parseElement(doc, "<Am><Ins><In no=\"1\" auto=\"1\"/></Ins></Am>"));
    QCOMPARE(sent->count(), 0);
    // Numbers 99 and -1 lie outside inputs 0 to 15, and lvl "loud" leaves the output at 0. Input 0
    // ends muted with priority 0 and fader 175, the values of the In without a no attribute. The
    // 1e9 level for input 5 stops at the box's 12.0, position 320 (120 steps of 0.1).
    page->readAutomixConfig(
        doc, parseElement(doc, "<AM><lvl>loud</lvl><Ins><In no=\"99\" auto=\"1\"/>"
                        "<In no=\"-1\" mute=\"1\"/><In mute=\"1\" pry=\"x\" level=\"-12.3\"/>"
                        "<In no=\"5\" pry=\"-40\" level=\"1e9\"/></Ins><Other/></AM>"));
    QCOMPARE(local->count(), 0);
    QVERIFY(muteBtn(0)->isChecked());
    QCOMPARE(pry(0)->value(), 0);
    QCOMPARE(fader(0)->value(), 175);
    QCOMPARE(box(5)->value(), 12.0); // the box holds its range
    QCOMPARE(fader(5)->value(), 320);
    QCOMPARE(child<QDoubleSpinBox>("amOutDoubleSpinBox")->value(), 0.0);
    QCOMPARE(sent->count(), 2); // one HAmx per input read, none for a level equal to the box
}

// Slack is the page width minus the frame width. The frame stays at 5 when the page is narrower or
// 20 wider, and sits at 145 both at 300 and at 301 wider.
void TstAutoMixter::recentresFrame_data()
{
    QTest::addColumn<int>("slack");
    QTest::addColumn<int>("x");
    QTest::newRow("narrower") << -100 << 5;
    QTest::newRow("20 wider") << 20 << 5;
    QTest::newRow("300 wider") << 300 << 145;
    QTest::newRow("301 wider") << 301 << 145;
}

void TstAutoMixter::recentresFrame()
{
    QFETCH(int, slack);
    QFETCH(int, x);
    auto *frame = child<QFrame>("frame");
    verifyFramePlace(page, frame, frame->width() + slack, {x, 40});
}

// Runs the page inside the connected main window, where drainLink returns the bytes written to the
// unit's link since the last drain. Clicks and fader moves reach the link as commands, and unit
// replies update the page without any HAmx or HLevCtrl going back. A save followed by an open
// restores the replied state and sends it again.
void TstAutoMixter::throughMainWindow()
{
    ConnectedMainWindow rig;
    QVERIFY(rig.connect());
    auto *am = rig.window()->findChild<AutoMixter *>();
    QVERIFY(am);
    rig.drainLink();
    am->findChild<QPushButton *>("auto5Btn")->click();
    am->findChild<QSlider *>("amOutSlider")->setValue(210);
    // The output fader at 210 is 10 steps of 0.1 above 0 dB, so the command carries 1.
    QCOMPARE(rig.drainLink(),
             QByteArray("<HAmx><In no=\"5\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n"
                        "<HLevCtrl no=\"96\">1</HLevCtrl>\n"));

    // One reply a read, as the unit writes them.
    QVERIFY(rig.unit()->send("<HAmx><In no=\"7\" mu=\"1\" pry=\"2\">-6</In></HAmx>"));
    // QTRY keeps the event loop running until the reply has been applied. This full-state reply
    // also takes input 5 out of auto, which is checked below.
    QTRY_VERIFY(am->findChild<QPushButton *>("auto7Btn")->isChecked());
    QVERIFY(rig.unit()->send("<HLevCtrl no=\"96\">-4</HLevCtrl>"));
    auto *outBox = am->findChild<QDoubleSpinBox *>("amOutDoubleSpinBox");
    QTRY_COMPARE(outBox->value(), -4.0);
    QVERIFY(rig.unit()->send("<HAmx no=\"96\" rms=\"-30\"></HAmx>"));
    QTRY_COMPARE(am->findChild<MeterGraph *>("meterWidget")->level, -30);
    QVERIFY(am->findChild<QPushButton *>("auto7Btn")->isChecked());
    QVERIFY(!am->findChild<QPushButton *>("auto5Btn")->isChecked());
    // -6 dB is 12 steps of 0.5 below 200, which is position 188.
    QCOMPARE(am->findChild<QSlider *>("input7Slider")->value(), 188);
    QByteArray back = rig.drainLink();
    QVERIFY2(!back.contains("HAmx") && !back.contains("HLevCtrl"), back.constData());

    // The main window's file round trip: save, change, open again.
    FileDialogStub dialogs;
    ModalDialogCloser closer;
    const QString path = rig.filePath("amx.xml");
    dialogs.setSaveFileName(path);
    dialogs.setOpenFileName(path);
    // invokeMethod by name returns false if the slot is missing, and QVERIFY turns that into a
    // failure. The save and open dialogs are both answered with the same path.
    QVERIFY(QMetaObject::invokeMethod(rig.window(), "saveConfigSlot"));
    am->findChild<QPushButton *>("auto7Btn")->click();
    am->findChild<QSlider *>("amOutSlider")->setValue(200);
    rig.drainLink();
    // Counted only for the open, which tells local pages about all 16 inputs.
    QSignalSpy local(am, &AutoMixter::setLocalInSignal);
    QVERIFY(QMetaObject::invokeMethod(rig.window(), "openConfigSlot"));
    QVERIFY(rig.waitForConfigOpened());
    QVERIFY(am->findChild<QPushButton *>("auto7Btn")->isChecked());
    QVERIFY(am->findChild<QPushButton *>("mute7Btn")->isChecked());
    QCOMPARE(am->findChild<QSpinBox *>("input7PrySpinBox")->value(), 2);
    QCOMPARE(outBox->value(), -4.0);
    QCOMPARE(local.count(), 16);
    const QByteArray link = rig.drainLink();
    // The open resends the saved output level and the block for input 7 as the unit replied it.
    QVERIFY2(link.contains("<HLevCtrl no=\"96\">-4</HLevCtrl>\n"), link.constData());
    QVERIFY2(link.contains("<HAmx><In no=\"7\" mu=\"1\" pry=\"2\">-6</Input></HAmx>\n"),
             link.constData());
}

QTEST_MAIN(TstAutoMixter)
#include "tst_automixter.moc"
