/*
 * Tests DuckerWidget on its own and inside a connected MainWindow driven by the fake unit.
 * Standalone tests build a fresh, shown page in init and spy on sendCmdSignal, so every command is
 * compared as exact bytes. The CPU load the page's ACTIVE guard reads is shared sample state, so
 * it is cleared before and after each test. Replies enter through applyDuckerReply and file
 * elements through readDuckerConfig; writeDuckerConfig produces the saved element.
 * buildDuckerCommand shows the state the next command would carry. The end-to-end tests use
 * ConnectedMainWindow, whose drainLink returns the bytes the unit received, including HCpu reports
 * that feed the same samples.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "dynamics/duckerwidget.h"
#include "forms/mainwindowform.h"
#include "overview/buttontypes.h"
#include "support/activeguard.h"
#include "support/connectedmainwindow.h"
#include "support/editorcontrols.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/pageinput.h"
#include "support/testfiles.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

#include <QAction>
#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

// The ducker page: every command it sends as exact bytes, what the unit's HDkr replies and a
// file's "DUCK" element do to it, the CPU guard at 50, its form and languages; and through the
// real main window: save and open, the guard fed by the unit's HCpu reports, the switch.

namespace {

using Bytes = QByteArrayList;
using Keys = QList<int>;

// The opening tag from the default state: bypass 1, attack 100, release 2000, threshold -20, level
// -20. Rows append In children and the closing tag.
const QByteArray kStart = "<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" "
                          "lvl=\"-20\">";

// The CPU load the guard computes from ten equal HCpu reports.
QByteArray cpuReports(int percent)
{
    QByteArray out;
    // One report per sample slot, all the same, so averageCpuLoad gives back percent, as the
    // end-to-end tests check.
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        out += "<HCpu clk=\"" + QByteArray::number(percent * kCpuLoadPerPercent) + "\"></HCpu>";
    return out;
}

// An element as text without whitespace.
QString compact(const QDomElement &element)
{
    QString text;
    QTextStream s(&text);
    // An indent of -1 writes no whitespace at all, so an element compares as a single line.
    element.save(s, -1);
    return text;
}

// The "DUCK" child of a saved file.
QString duckElement(const QString &path)
{
    QDomDocument saved;
    // A save that produced no readable file fails the comparison.
    if (!saved.setContent(readFileBytes(path)))
        return QStringLiteral("unreadable");
    return compact(saved.documentElement().firstChildElement("DUCK"));
}

void setCpuLoad(int percent)
{
    // The same samples as cpuReports would produce, appended directly without the unit.
    clearCpuLoadSamples();
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(percent * kCpuLoadPerPercent);
}

} // namespace

class TstDucker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsOffWithNoTriggerAndSendsNothing();
    void operatorActions_data();
    void operatorActions();
    void replies_data();
    void replies();
    void setDuckerActiveAlwaysSends();
    void activeGuard_data();
    void activeGuard();
    void writesTheDuckElement();
    void readsTheDuckElement_data();
    void readsTheDuckElement();
    void form();
    void languages();
    void looks();

    void endToEndSaveAndOpen();
    void endToEndGuardFromUnitLoad();
    void endToEndRepliesAndSwitches();

private:
    template <class T>
    T *child(const char *name) const
    {
        return requireControl<T>(page, QLatin1String(name));
    }
    // Key k is the button for input k+1, for example key 4 is input5Btn.
    QPushButton *trigger(int key) const { return page->triggerButtons.value(key); }
    Keys checkedKeys() const;
    QDomElement element(const QString &xml);
    void checkShown();

    DuckerWidget *page = nullptr;
    QSignalSpy *sent = nullptr;
    // Reused by element(); each call replaces its content.
    QDomDocument doc;
};

void TstDucker::init()
{
    // Cleared before the page exists, so the guard starts with no report.
    clearCpuLoadSamples();
    page = new DuckerWidget;
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    sent = new QSignalSpy(page, &DuckerWidget::sendCmdSignal);
}

void TstDucker::cleanup()
{
    delete sent;
    delete page;
    clearCpuLoadSamples();
}

Keys TstDucker::checkedKeys() const
{
    Keys keys;
    for (auto it = page->triggerButtons.cbegin(); it != page->triggerButtons.cend(); ++it)
        if (it.value()->isChecked())
            keys << it.key();
    // Keys come in iteration order, which the tests expect to be ascending.
    return keys;
}

QDomElement TstDucker::element(const QString &xml)
{
    // Bad test XML aborts at once, rather than giving a null element that could pass silently.
    if (!doc.setContent(xml))
        qFatal("bad test XML: %s", qPrintable(xml));
    return doc.documentElement();
}


// Every box and slider shows its member, and ACTIVE the inverse of bypass.
void TstDucker::checkShown()
{
    // Each parameter has a spin box and a slider named after its member, and both must show the
    // member's value.
    const QList<QPair<const char *, int>> values = {
        {"atktm", page->atktm}, {"rlstm", page->rlstm}, {"thrd", page->thrd}, {"lvl", page->lvl}};
    for (const auto &v : values) {
        const QByteArray name(v.first);
        QCOMPARE(child<QSpinBox>(name + "SpinBox")->value(), v.second);
        QCOMPARE(child<QSlider>(name + "Slider")->value(), v.second);
    }
    QCOMPARE(child<QPushButton>("activeBtn")->isChecked(), !page->bypass);
}

void TstDucker::startsOffWithNoTriggerAndSendsNothing()
{
    QVERIFY(page->bypass);
    QCOMPARE(page->atktm, 100);
    QCOMPARE(page->rlstm, 2000);
    QCOMPARE(page->thrd, -20);
    QCOMPARE(page->lvl, -20);
    // A page standing alone has no overview page, and its send gate is open.
    QVERIFY(!page->overview);
    QVERIFY(page->sendEnabled);
    // Sixteen keys, 0 to 15, named from input1Btn to input16Btn.
    QCOMPARE(page->triggerButtons.keys(), Keys({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    for (int key = 0; key < 16; ++key)
        QCOMPARE(trigger(key)->objectName(), QString("input%1Btn").arg(key + 1));
    QCOMPARE(checkedKeys(), Keys());
    checkShown();
    QCOMPARE(page->buildDuckerCommand().toUtf8(), kStart + "</HDkr>\n");
    // Loading sends nothing, not even with its gate closed around a change.
    page->thrd = -33;
    page->loadDuckerParams(false);
    QCOMPARE(child<QSpinBox>("thrdSpinBox")->value(), -33);
    // The gate is open again after the load.
    QVERIFY(page->sendEnabled);
    QCOMPARE(sent->size(), 0);
}

void TstDucker::operatorActions_data()
{
    // action is a verb with its words. "click" takes trigger keys, and "active" clicks ACTIVE,
    // also between clicks. "drag", "type" and "key" take a parameter name, and "slider" stands
    // alone. bytes are the expected commands, in order.
    QTest::addColumn<QString>("action");
    QTest::addColumn<Bytes>("bytes");

    // Keys 4 and 12 are inputs 5 and 13; the second command still carries the first trigger.
    QTest::newRow("inputs 5 and 13 clicked: In 4, then In 4 and In 12")
        << "click 4 12"
        << Bytes{kStart + "<In no=\"4\"></In></HDkr>\n",
                 kStart + "<In no=\"4\"></In><In no=\"12\"></In></HDkr>\n"};
    QTest::newRow("input 16 clicked twice: on, then off")
        << "click 15 15" << Bytes{kStart + "<In no=\"15\"></In></HDkr>\n", kStart + "</HDkr>\n"};
    // Clicked 11 then 6, yet the second command lists 6 before 11.
    QTest::newRow("the keys ascend whatever the click order")
        << "click 11 6"
        << Bytes{kStart + "<In no=\"11\"></In></HDkr>\n",
                 kStart + "<In no=\"6\"></In><In no=\"11\"></In></HDkr>\n"};
    // Each step of the drag sends its own command: 101, 102, 103.
    QTest::newRow("attack dragged 100 to 103: one command per value")
        << "drag atktm 103"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"101\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n",
                 "<HDkr no=\"96\" bypass=\"1\" atktm=\"102\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n",
                 "<HDkr no=\"96\" bypass=\"1\" atktm=\"103\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n"};
    QTest::newRow("duck level dragged -20 to -22, whole dB as they are")
        << "drag lvl -22"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-21\"></HDkr>\n",
                 "<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-22\"></HDkr>\n"};
    QTest::newRow("threshold typed -35: once, on Return")
        << "type thrd -35"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-35\" lvl=\"-20\"></HDkr>\n"};
    QTest::newRow("release typed 10")
        << "type rlstm 10"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"10\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n"};
    // The box already shows -20, so nothing changes and nothing is sent.
    QTest::newRow("the value the box shows, typed again, sends nothing") << "type thrd -20" << Bytes{};
    QTest::newRow("threshold stepped up by its key: -19")
        << "key thrd"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-19\" lvl=\"-20\"></HDkr>\n"};
    // The sliders' single and page steps are 0, so arrow and page keys leave the value at 100.
    QTest::newRow("keys on a slider move nothing") << "slider keys" << Bytes{};
    QTest::newRow("ACTIVE on, then off")
        << "active active"
        << Bytes{"<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n",
                 kStart + "</HDkr>\n"};
    // Input 9, key 8, is clicked first, and the ACTIVE command that follows keeps it.
    QTest::newRow("ACTIVE on carries the triggers")
        << "click 8 active"
        << Bytes{kStart + "<In no=\"8\"></In></HDkr>\n",
                 "<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\">"
                 "<In no=\"8\"></In></HDkr>\n"};
}

void TstDucker::operatorActions()
{
    QFETCH(QString, action);
    QFETCH(Bytes, bytes);

    const QStringList words = action.split(' ');
    const QString verb = words.first();
    if (verb == "click" || verb == "active") {
        // The word "click" is skipped, "active" clicks the ACTIVE button, and any other word is a
        // trigger key.
        for (const QString &w : words) {
            if (w == "click")
                continue;
            QPushButton *b = w == "active" ? child<QPushButton>("activeBtn") : trigger(w.toInt());
            QTest::mouseClick(b, Qt::LeftButton);
        }
    } else if (verb == "drag") {
        dragSlider(child<QSlider>(qPrintable(words[1] + "Slider")), words[2].toInt());
    } else if (verb == "type") {
        typeInto(child<QSpinBox>(qPrintable(words[1] + "SpinBox")), words[2]);
    } else if (verb == "key") {
        QSpinBox *box = child<QSpinBox>(qPrintable(words[1] + "SpinBox"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
    } else if (verb == "slider") {
        QSlider *slider = child<QSlider>("atktmSlider");
        slider->setFocus();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(slider, key);
        QCOMPARE(slider->value(), 100);
    }
    QCOMPARE(spiedCommands(*sent), bytes);
    // Whatever was sent, the boxes and sliders agree with the members.
    checkShown();
}

// A reply (after an optional first one): the state it leaves, and the next command.
void TstDucker::replies_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QByteArray>("next");

    const QString whole = "<HDkr no=\"96\" bypass=\"0\" atktm=\"50\" rlstm=\"700\" thrd=\"-35\" "
                          "lvl=\"-60\"><In no=\"4\"></In><In no=\"12\"></In></HDkr>";
    const QByteArray wholeNext = "<HDkr no=\"96\" bypass=\"0\" atktm=\"50\" rlstm=\"700\" thrd=\"-35\" "
                                 "lvl=\"-60\"><In no=\"4\"></In><In no=\"12\"></In></HDkr>\n";
    const QString three = "<HDkr no=\"96\"><In no=\"5\"/><In no=\"6\"/><In no=\"7\"/></HDkr>";

    QTest::newRow("a whole reply") << "" << whole << wholeNext;
    // A reply replaces the triggers rather than adding to them. Of 5, 6 and 7, only 6 stays, and
    // 15 joins.
    QTest::newRow("the sources named are exactly those left checked")
        << three << "<HDkr no=\"96\"><In no=\"6\"/><In no=\"15\"/></HDkr>"
        << kStart + "<In no=\"6\"></In><In no=\"15\"></In></HDkr>\n";
    QTest::newRow("without In children none stays checked")
        << three << "<HDkr no=\"96\" bypass=\"1\"></HDkr>" << kStart + "</HDkr>\n";
    // Parameters the reply leaves out keep their values, but the trigger set is always rebuilt, so
    // In 9 is cleared.
    QTest::newRow("only bypass: the numbers stay, the triggers are cleared")
        << "<HDkr no=\"96\" atktm=\"30\" rlstm=\"40\" thrd=\"-50\" lvl=\"-70\"><In no=\"9\"/></HDkr>"
        << "<HDkr no=\"96\" bypass=\"0\"></HDkr>"
        << QByteArray("<HDkr no=\"96\" bypass=\"0\" atktm=\"30\" rlstm=\"40\" thrd=\"-50\" lvl=\"-70\"></HDkr>\n");
    // A missing no gives key 0, whose button is hidden.
    QTest::newRow("an In without no selects the hidden Mic In1")
        << "" << "<HDkr no=\"96\"><In></In><In no=\"5\"/></HDkr>"
        << kStart + "<In no=\"0\"></In><In no=\"5\"></In></HDkr>\n";
    // no="x5" does not parse and gives key 0 as well.
    QTest::newRow("an In whose no does not parse selects Mic In1 too")
        << "" << "<HDkr no=\"96\"><In no=\"x5\"/></HDkr>" << kStart + "<In no=\"0\"></In></HDkr>\n";
    // 16, -1 and an overflowing number select nothing; 3 still applies.
    QTest::newRow("keys beyond 0..15 select nothing, the others apply")
        << ""
        << "<HDkr no=\"96\"><In no=\"16\"/><In no=\"-1\"/><In no=\"99999999999\"/><In no=\"3\"/></HDkr>"
        << kStart + "<In no=\"3\"></In></HDkr>\n";
    // Lowercase in, Out and a nested In are all ignored.
    QTest::newRow("only direct children named In count")
        << "" << "<HDkr no=\"96\"><in no=\"5\"/><Out no=\"7\"/><Ins><In no=\"6\"/></Ins></HDkr>"
        << kStart + "</HDkr>\n";
    // Clamped: attack 5 to 10, release 99999 to 2000, threshold -100 to -60, level 7 to 0.
    QTest::newRow("values beyond the ranges are held to them")
        << "" << "<HDkr no=\"96\" atktm=\"5\" rlstm=\"99999\" thrd=\"-100\" lvl=\"7\"></HDkr>"
        << QByteArray("<HDkr no=\"96\" bypass=\"1\" atktm=\"10\" rlstm=\"2000\" thrd=\"-60\" lvl=\"0\"></HDkr>\n");
    // The box showed -60 before, and after the clamp both box and member still read -60.
    QTest::newRow("beyond the range while the box already shows the limit")
        << "<HDkr no=\"96\" thrd=\"-60\"></HDkr>" << "<HDkr no=\"96\" thrd=\"-100\"></HDkr>"
        << QByteArray("<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-60\" lvl=\"-20\"></HDkr>\n");
    // 1e20 reads as a double and clamps to 1000, abc ends at the minimum 10, and 1.5 ends at the
    // maximum 0. -1e309 overflows a double, so the level stays -20.
    QTest::newRow("huge and malformed numbers; beyond a double is unreadable")
        << "" << "<HDkr no=\"96\" atktm=\"99999999999999999999\" rlstm=\"abc\" thrd=\"1.5\" lvl=\"-1e309\"></HDkr>"
        << QByteArray("<HDkr no=\"96\" bypass=\"1\" atktm=\"1000\" rlstm=\"10\" thrd=\"0\" lvl=\"-20\"></HDkr>\n");
    // Release is absent and stays 2000; every nan or inf value leaves its field as it was.
    QTest::newRow("nan and inf are unreadable: the values stay")
        << "<HDkr no=\"96\" atktm=\"50\" thrd=\"-30\" lvl=\"-40\"></HDkr>"
        << "<HDkr no=\"96\" bypass=\"NaN\" atktm=\"nan\" thrd=\"inf\" lvl=\"-INF\"></HDkr>"
        << QByteArray("<HDkr no=\"96\" bypass=\"1\" atktm=\"50\" rlstm=\"2000\" thrd=\"-30\" lvl=\"-40\"></HDkr>\n");
    // Any value but 0 sets bypass, so 2 turns the ducker off.
    QTest::newRow("any bypass but 0 sets it")
        << "<HDkr no=\"96\" bypass=\"0\"></HDkr>" << "<HDkr no=\"96\" bypass=\"2\"></HDkr>"
        << kStart + "</HDkr>\n";
    // A reply under another tag leaves every value and trigger unchanged.
    QTest::newRow("another tag changes nothing")
        << whole << "<HDly no=\"96\" bypass=\"1\" atktm=\"11\"><In no=\"8\"/></HDly>" << wholeNext;
}

void TstDucker::replies()
{
    QFETCH(QString, before);
    QFETCH(QString, reply);
    QFETCH(QByteArray, next);

    if (!before.isEmpty())
        page->applyDuckerReply(96, element(before));
    // The number the dispatcher passes is not the page's concern.
    page->applyDuckerReply(3, element(reply));
    QCOMPARE(page->buildDuckerCommand().toUtf8(), next);
    checkShown();
    // Applying a reply sends nothing.
    QCOMPARE(sent->size(), 0);
    // The next operator action carries the same state.
    QTest::mouseClick(trigger(14), Qt::LeftButton);
    // Clicking input 15 on and off leaves the state as the reply set it, so the second command
    // must equal next.
    QTest::mouseClick(trigger(14), Qt::LeftButton);
    QCOMPARE(sent->size(), 2);
    QCOMPARE(sent->at(1).first().toByteArray(), next);
}

void TstDucker::setDuckerActiveAlwaysSends()
{
    // A checked trigger first, so the commands below carry it.
    QTest::mouseClick(trigger(13), Qt::LeftButton);
    sent->clear();
    // No CPU guard on this road, and the same state is sent again.
    setCpuLoad(99);
    ModalDialogCloser closer;
    page->setDuckerActive(false);
    page->setDuckerActive(true);
    page->setDuckerActive(true);
    // Even at 99 no dialog appears on this path.
    QCOMPARE(closer.count(), 0);
    const QByteArray on = "<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" "
                          "lvl=\"-20\"><In no=\"13\"></In></HDkr>\n";
    // Off sends bypass 1, and each of the two true calls sends, even though the state is the same.
    QCOMPARE(spiedCommands(*sent), Bytes({kStart + "<In no=\"13\"></In></HDkr>\n", on, on}));
    QVERIFY(!page->bypass);
    QVERIFY(child<QPushButton>("activeBtn")->isChecked());
    QVERIFY(page->sendEnabled);
}

void TstDucker::activeGuard_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("49: accepted") << 49 << true;
    QTest::newRow("50: refused") << 50 << false;
    QTest::newRow("90: refused") << 90 << false;
    // -1 means no sample is appended at all.
    QTest::newRow("no report yet counts as 0") << -1 << true;
}

void TstDucker::activeGuard()
{
    QFETCH(int, load);
    QFETCH(bool, accepted);
    if (load >= 0)
        setCpuLoad(load);
    auto *active = child<QPushButton>("activeBtn");
    {
        ModalDialogCloser closer;
        QTest::mouseClick(active, Qt::LeftButton);
        QCOMPARE(closer.count(), accepted ? 0 : 1);
        if (!accepted) {
            // The refusal dialog's class and text, exactly as shown.
            QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
            QCOMPARE(closer.lastText(), QString("The CPU usage is so high \nthat you can't enable any more DSP modules!"));
        }
    }
    QCOMPARE(active->isChecked(), accepted);
    QCOMPARE(page->bypass, !accepted);
    if (!accepted) {
        QCOMPARE(sent->size(), 0);
        // Switching off is never refused; force the button on to switch it off.
        page->setDuckerActive(true);
        sent->clear();
        setCpuLoad(100);
        QTest::mouseClick(active, Qt::LeftButton);
        QVERIFY(!active->isChecked());
    }
    // Accepted sends the on command. Refused sends nothing until the forced on, whose command was
    // cleared, so only the off command remains.
    QCOMPARE(spiedCommands(*sent),
             Bytes{accepted ? QByteArray("<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" "
                                         "thrd=\"-20\" lvl=\"-20\"></HDkr>\n")
                            : kStart + "</HDkr>\n"});
}

void TstDucker::writesTheDuckElement()
{
    QDomDocument file;
    QDomElement duck = file.createElement("DUCK");
    page->writeDuckerConfig(file, duck);
    // The defaults: bypass written as 1 and an empty Ins.
    QCOMPARE(compact(duck), QString("<DUCK><bypass>1</bypass><atktm>100</atktm><rlstm>2000</rlstm>"
                                    "<thrd>-20</thrd><lvl>-20</lvl><Ins/></DUCK>"));
    // The hidden Mic inputs are saved like the others, in key order.
    page->applyDuckerReply(96, element("<HDkr no=\"96\" bypass=\"0\" atktm=\"50\" rlstm=\"700\" "
                                       "thrd=\"-35\" lvl=\"-60\"><In no=\"15\"/><In no=\"0\"/>"
                                       "<In no=\"4\"/></HDkr>"));
    QDomElement again = file.createElement("DUCK");
    page->writeDuckerConfig(file, again);
    // The reply listed 15, 0, 4; the file lists them ascending, Mic In1 included.
    QCOMPARE(compact(again), QString("<DUCK><bypass>0</bypass><atktm>50</atktm><rlstm>700</rlstm>"
                                     "<thrd>-35</thrd><lvl>-60</lvl><Ins><In no=\"0\"/>"
                                     "<In no=\"4\"/><In no=\"15\"/></Ins></DUCK>"));
    // Writing a file sends nothing.
    QCOMPARE(sent->size(), 0);
}

// A file's element (after an optional reply): what is sent, exactly once, and the state after.
void TstDucker::readsTheDuckElement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("duck");
    QTest::addColumn<Bytes>("bytes");

    const QString two = "<HDkr no=\"96\"><In no=\"5\"/><In no=\"6\"/></HDkr>";
    QTest::newRow("a whole element")
        << "" << "<DUCK><bypass>0</bypass><atktm>50</atktm><rlstm>700</rlstm><thrd>-35</thrd>"
                 "<lvl>-60</lvl><Ins><In no=\"4\"/><In no=\"12\"/></Ins></DUCK>"
        << Bytes{"<HDkr no=\"96\" bypass=\"0\" atktm=\"50\" rlstm=\"700\" thrd=\"-35\" lvl=\"-60\">"
                 "<In no=\"4\"></In><In no=\"12\"></In></HDkr>\n"};
    // The reply had checked 5 and 6; an element without Ins clears them.
    QTest::newRow("without Ins no source stays selected")
        << two << "<DUCK><bypass>1</bypass></DUCK>" << Bytes{kStart + "</HDkr>\n"};
    // The tag of a child of Ins is not checked, so Foo selects 6.
    QTest::newRow("children of Ins select whatever their tag")
        << "" << "<DUCK><Ins><Foo no=\"6\"/><In no=\"7\"/></Ins></DUCK>"
        << Bytes{kStart + "<In no=\"6\"></In><In no=\"7\"></In></HDkr>\n"};
    QTest::newRow("an In without no selects Mic In1")
        << "" << "<DUCK><Ins><In/></Ins></DUCK>" << Bytes{kStart + "<In no=\"0\"></In></HDkr>\n"};
    // The later atktm, 30, wins. The second Ins adds 5, and 16 is dropped as out of range.
    QTest::newRow("the later value wins, a second Ins adds")
        << "" << "<DUCK><atktm>20</atktm><atktm>30</atktm><Ins><In no=\"4\"/></Ins>"
                 "<Ins><In no=\"5\"/><In no=\"16\"/></Ins></DUCK>"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"30\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\">"
                 "<In no=\"4\"></In><In no=\"5\"></In></HDkr>\n"};
    // abc ends at the minimum 10, 5000 clamps to 2000, and " -70 " is read despite its blanks and
    // clamps to -60. -1e309 is unreadable, so the level stays -20.
    QTest::newRow("beyond the ranges and malformed: held to the ranges")
        << "" << "<DUCK><atktm>abc</atktm><rlstm>5000</rlstm><thrd> -70 </thrd><lvl>-1e309</lvl></DUCK>"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"10\" rlstm=\"2000\" thrd=\"-60\" lvl=\"-20\"></HDkr>\n"};
    // Unlike a reply's unparseable no, no="nan" here selects nothing.
    QTest::newRow("nan and inf are unreadable: the values stay")
        << "" << "<DUCK><bypass>nan</bypass><atktm>nan</atktm><thrd>inf</thrd><lvl>-inf</lvl>"
                 "<Ins><In no=\"nan\"/></Ins></DUCK>"
        << Bytes{"<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n"};
    QTest::newRow("a bypass text of 7 sets it, other children are skipped")
        << "<HDkr no=\"96\" bypass=\"0\"></HDkr>" << "<DUCK><bypass>7</bypass><foo>1</foo></DUCK>"
        << Bytes{kStart + "</HDkr>\n"};
    // An empty bypass text reads as 0, so the ducker is on.
    QTest::newRow("an empty bypass reads as 0: on")
        << "" << "<DUCK><bypass></bypass></DUCK>"
        << Bytes{"<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n"};
    // Lowercase duck is not the element, so the earlier state stays and nothing is sent.
    QTest::newRow("another tag: nothing changes, nothing is sent")
        << two << "<duck><bypass>0</bypass><Ins/></duck>" << Bytes{};
}

void TstDucker::readsTheDuckElement()
{
    QFETCH(QString, before);
    QFETCH(QString, duck);
    QFETCH(Bytes, bytes);

    if (!before.isEmpty())
        page->applyDuckerReply(96, element(before));
    const QByteArray was = page->buildDuckerCommand().toUtf8();
    page->readDuckerConfig(element(duck));
    QCOMPARE(spiedCommands(*sent), bytes);
    // If nothing was sent the state must be unchanged; otherwise it must match the one command
    // sent.
    QCOMPARE(page->buildDuckerCommand().toUtf8(), bytes.isEmpty() ? was : bytes.first());
    checkShown();
    // After reading a file the send gate is open again.
    QVERIFY(page->sendEnabled);
}

void TstDucker::form()
{
    QCOMPARE(page->objectName(), QString("DuckerWidget"));
    QCOMPARE(page->size(), QSize(1280, 505));
    QCOMPARE(page->font().family(), QString("Arial"));
    auto *frame = child<QFrame>("frame");
    QCOMPARE(frame->geometry(), QRect(300, 40, 680, 297));
    auto *box = child<QFrame>("frame_2");
    QCOMPARE(box->parentWidget(), frame);
    QCOMPARE(child<QLabel>("label_5")->parentWidget(), frame);
    QCOMPARE(child<QFrame>("line")->frameShape(), QFrame::VLine);

    const QStringList labels = {"Mic In1",   "Mic In2",   "Mic In3",   "Mic In4",
                                "LineIn1-L", "LineIn1-R", "LineIn2-L", "LineIn2-R",
                                "LineIn3-L", "LineIn3-R", "HDMI In-L", "HDMI In-R",
                                "Dante In1", "Dante In2", "Dante In3", "Dante In4"};
    for (int key = 0; key < 16; ++key) {
        QPushButton *b = trigger(key);
        QCOMPARE(b->text(), labels[key]);
        QVERIFY(b->isCheckable());
        QCOMPARE(b->size(), QSize(67, 26));
        // Keys 0 to 3 are the Mic inputs: disabled, hidden, and placed on the page rather than in
        // the trigger box.
        const bool mic = key < 4;
        QCOMPARE(b->isEnabled(), !mic);
        QCOMPARE(b->isVisible(), !mic);
        QCOMPARE(b->parentWidget(), mic ? static_cast<QWidget *>(page) : box);
    }
    // Two columns of six: odd inputs left, even inputs right, from the top down.
    for (int key = 4; key < 16; key += 2) {
        QCOMPARE(trigger(key)->y(), trigger(key + 1)->y());
        QVERIFY(trigger(key)->x() < trigger(key + 1)->x());
        QCOMPARE(trigger(key)->x(), trigger(4)->x());
        if (key > 4)
            QVERIFY(trigger(key)->y() > trigger(key - 2)->geometry().bottom());
    }
    QVERIFY(box->rect().contains(trigger(15)->geometry()));
    QVERIFY(child<QFrame>("line")->x() > box->geometry().right());

    struct Row { const char *name; const char *label; int minimum; int maximum; };
    const Row rows[] = {{"atktm", "label", 10, 1000}, {"rlstm", "label_2", 10, 2000},
                        {"thrd", "label_3", -60, 0}, {"lvl", "label_4", -100, 0}};
    int lastY = 0;
    for (const Row &r : rows) {
        auto *slider = child<QSlider>(qPrintable(QString(r.name) + "Slider"));
        auto *spin = child<QSpinBox>(qPrintable(QString(r.name) + "SpinBox"));
        auto *label = child<QLabel>(r.label);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->size(), QSize(160, 30));
        QCOMPARE(spin->size(), QSize(70, 30));
        QCOMPARE(slider->minimum(), r.minimum);
        QCOMPARE(slider->maximum(), r.maximum);
        QCOMPARE(spin->minimum(), r.minimum);
        QCOMPARE(spin->maximum(), r.maximum);
        QVERIFY(slider->hasTracking());
        // Steps of 0 are why keys on a slider move nothing.
        QCOMPARE(slider->singleStep(), 0);
        QCOMPARE(slider->pageStep(), 0);
        QCOMPARE(spin->singleStep(), 1);
        QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // Without keyboard tracking, a typed value takes effect once, on Return.
        QVERIFY(!spin->keyboardTracking());
        QCOMPARE(spin->alignment(), Qt::AlignCenter);
        QVERIFY(spin->suffix().isEmpty());
        QVERIFY(label->alignment() & Qt::AlignRight);
        // label, slider, box along one row; the rows from top to bottom.
        QVERIFY(label->geometry().right() < slider->x());
        QVERIFY(slider->geometry().right() < spin->x());
        QCOMPARE(slider->y(), spin->y());
        QVERIFY(slider->y() > lastY);
        lastY = slider->y();
        for (QWidget *w : {static_cast<QWidget *>(slider), static_cast<QWidget *>(spin),
                           static_cast<QWidget *>(label)})
            QCOMPARE(w->parentWidget(), frame);
    }
    auto *active = child<QPushButton>("activeBtn");
    QCOMPARE(active->geometry(), QRect(578, 370, 120, 36));
    QVERIFY(active->isCheckable());
    QCOMPARE(child<QLabel>("label_13")->geometry(), QRect(0, 455, 1280, 50));
    QVERIFY(child<QLabel>("label_13")->text().isEmpty());
}

void TstDucker::languages()
{
    // The state set here must survive both retranslations.
    page->applyDuckerReply(96, element("<HDkr no=\"96\" bypass=\"0\"><In no=\"4\"/></HDkr>"));
    const QList<QPair<const char *, QString>> english = {
        {"label", "ATTACKTIME(ms)"},  {"label_2", "RELEASETIME(ms)"},
        {"label_3", "THRESHOLD(dB)"}, {"label_4", "DUCKLEVEL(dB)"},
        {"label_5", "TRIGGER SOURCE:"}};
    const QList<QPair<const char *, QString>> chinese = {
        {"label", QString::fromUtf8("启动时间(ms)")},  {"label_2", QString::fromUtf8("释放时间(ms)")},
        {"label_3", QString::fromUtf8("门限(dB)")},    {"label_4", QString::fromUtf8("降阶级别(dB)")},
        {"label_5", QString::fromUtf8("触发信号源选择:")}};
    for (const auto &t : english)
        QCOMPARE(child<QLabel>(t.first)->text(), t.second);
    QCOMPARE(child<QPushButton>("activeBtn")->text(), QString("ACTIVE"));

    ChineseTranslation translator;
    QVERIFY(translator.install());
    // Polled, because the texts change only when the language change event is handled.
    QTRY_COMPARE(child<QPushButton>("activeBtn")->text(), QString::fromUtf8("启用"));
    for (const auto &t : chinese)
        QCOMPARE(child<QLabel>(t.first)->text(), t.second);
    // The window title and the trigger labels stay as they are in either language.
    QCOMPARE(page->windowTitle(), QString("Form"));
    QCOMPARE(trigger(4)->text(), QString("LineIn1-L"));
    QCOMPARE(trigger(12)->text(), QString("Dante In1"));
    QVERIFY(child<QLabel>("label_13")->text().isEmpty());
    {
        setCpuLoad(50);
        // The reply had switched the ducker on, so it is switched off first and the click below
        // asks to switch on, against load 50.
        page->setDuckerActive(false);
        ModalDialogCloser closer;
        QTest::mouseClick(child<QPushButton>("activeBtn"), Qt::LeftButton);
        QVERIFY(closer.lastText().startsWith(QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!")));
    }
    // The state survives the retranslation.
    QVERIFY(trigger(4)->isChecked());
    QCOMPARE(page->thrd, -20);

    translator.remove();
    QTRY_COMPARE(child<QPushButton>("activeBtn")->text(), QString("ACTIVE"));
    for (const auto &t : english)
        QCOMPARE(child<QLabel>(t.first)->text(), t.second);
}

void TstDucker::looks()
{
    // The bottom bar's sheet names its image without the slash after the colon; Qt finds it.
    QVERIFY(QFile::exists(":images/bottombar.png"));
    // Both spellings of the resource path load the same picture.
    QCOMPARE(QImage(":images/bottombar.png"), QImage(":/images/bottombar.png"));
    QCOMPARE(QImage(":/images/aec/item-bg.png").size(), QSize(70, 30));

    page->applyDuckerReply(96, element("<HDkr no=\"96\" bypass=\"0\"><In no=\"0\"/><In no=\"5\"/>"
                                       "<In no=\"12\"/></HDkr>"));
    // The disabled face, on a Mic button shown for the picture only.
    trigger(1)->show();
    const QImage shot = page->grab().toImage();
    auto at = [&](QWidget *w, int x, int y) {
        return QColor(shot.pixel(w->mapTo(page, QPoint(x, y))));
    };
    // A face stretched over its button: near a corner, where no text is, the button shows the
    // image's colour at the same place.
    auto showsFace = [&](QWidget *w, const char *image) {
        const QImage face(image);
        const QPoint p(4, w->height() - 4);
        const QColor want(face.pixel(p.x() * face.width() / w->width(),
                                     p.y() * face.height() / w->height()));
        const QColor got = at(w, p.x(), p.y());
        return qAbs(got.red() - want.red()) <= 12 && qAbs(got.green() - want.green()) <= 12
            && qAbs(got.blue() - want.blue()) <= 12;
    };
    QVERIFY(showsFace(trigger(4), ":/images/ducker/black-btn.png"));
    QVERIFY(showsFace(trigger(5), ":/images/ducker/checked.png"));
    QVERIFY(showsFace(trigger(1), ":/images/ducker/gray-button.png"));
    QVERIFY(showsFace(child<QPushButton>("activeBtn"), ":/images/aec/ACTIVE-ON.png"));
    // The negative check proves the comparison tells the faces apart.
    QVERIFY(!showsFace(trigger(4), ":/images/ducker/checked.png"));
    // The bottom bar is drawn from its image: dark, where the plain page is light.
    QVERIFY(at(child<QLabel>("label_13"), 640, 25).lightness() < 60);
    QCOMPARE(at(child<QFrame>("frame"), 340, 20), QColor("#2a2a2a"));
    trigger(1)->hide();

    // For a look at the page: KELVANE_SCREENSHOT_DIR=/some/folder.
    const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOT_DIR");
    // Only when a folder is named are both languages saved as pictures; nothing is compared
    // against them.
    if (!folder.isEmpty()) {
        QVERIFY(page->grab().save(folder + "/ducker-english.png"));
        ChineseTranslation translator;
        QVERIFY(translator.install());
        QTRY_COMPARE(child<QPushButton>("activeBtn")->text(), QString::fromUtf8("启用"));
        QVERIFY(page->grab().save(folder + "/ducker-chinese.png"));
        translator.remove();
    }
}

// --- through the main window and the fake unit ---------------------------------------------

void TstDucker::endToEndSaveAndOpen()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    DuckerWidget *ducker = w->duckerPage;
    // The ducker is page 6 of the stack and is given the main window's overview page.
    QCOMPARE(w->ui->mainStackedWidget->indexOf(ducker), 6);
    QCOMPARE(ducker->overview, w->overviewPage);

    // The unit reports its ducker; the page takes it and sends nothing.
    QVERIFY(rig.unit()->send("<HDkr no=\"96\" bypass=\"0\" atktm=\"55\" rlstm=\"1500\" thrd=\"-42\" "
                             "lvl=\"-33\"><In no=\"0\"></In><In no=\"5\"></In><In no=\"15\"></In></HDkr>"));
    QTRY_COMPARE(ducker->atktm, 55);
    // Taking the unit's report sends nothing back.
    QCOMPARE(rig.drainLink(), QByteArray());

    FileDialogStub dialogs;
    const QString path = rig.filePath("ducker.xml");
    dialogs.setSaveFileName(path);
    w->saveAction->trigger();
    const QString duck = "<DUCK><bypass>0</bypass><atktm>55</atktm><rlstm>1500</rlstm>"
                         "<thrd>-42</thrd><lvl>-33</lvl><Ins><In no=\"0\"/><In no=\"5\"/>"
                         "<In no=\"15\"/></Ins></DUCK>";
    QCOMPARE(duckElement(path), duck);
    QCOMPARE(rig.drainLink(), QByteArray());

    // Something else in the meantime, then the file again.
    QVERIFY(rig.unit()->send("<HDkr no=\"96\" bypass=\"1\" atktm=\"10\" rlstm=\"10\" thrd=\"0\" "
                             "lvl=\"0\"><In no=\"7\"></In></HDkr>"));
    QTRY_COMPARE(ducker->atktm, 10);
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    w->openAction->trigger();
    QVERIFY(rig.waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    const QByteArray got = rig.drainLink();
    QCOMPARE(got.count("<HDkr"), 1);
    const int from = got.indexOf("<HDkr");
    // 8 is the length of "</HDkr>\n", so the slice is exactly the one ducker command among the
    // others the open sends.
    const int to = got.indexOf("</HDkr>\n", from) + 8;
    QCOMPARE(got.mid(from, to - from),
             QByteArray("<HDkr no=\"96\" bypass=\"0\" atktm=\"55\" rlstm=\"1500\" thrd=\"-42\" "
                        "lvl=\"-33\"><In no=\"0\"></In><In no=\"5\"></In><In no=\"15\"></In></HDkr>\n"));
    QVERIFY(!ducker->bypass);
    QCOMPARE(ducker->rlstm, 1500);
    QCOMPARE(ducker->thrd, -42);
    QCOMPARE(ducker->lvl, -33);
    QVERIFY(ducker->triggerButtons.value(0)->isChecked());
    // The trigger from the intervening reply is cleared by the file.
    QVERIFY(!ducker->triggerButtons.value(7)->isChecked());
    QVERIFY(ducker->findChild<QPushButton *>("activeBtn")->isChecked());

    // Saved again, the element is the same.
    const QString second = rig.filePath("again.xml");
    dialogs.setSaveFileName(second);
    w->saveAction->trigger();
    // Saved again after the round trip, the element is unchanged.
    QCOMPARE(duckElement(second), duck);
}

void TstDucker::endToEndGuardFromUnitLoad()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    // No page button leads here; the page is shown directly.
    DuckerWidget *ducker = w->duckerPage;
    w->ui->mainStackedWidget->setCurrentWidget(ducker);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *active = ducker->findChild<QPushButton *>("activeBtn");
    QVERIFY(active->isVisible());

    QVERIFY(rig.unit()->send(cpuReports(50)));
    // The unit's HCpu reports fill the shared samples through the program's reply handling.
    QTRY_COMPARE(cpuLoadSamples.size(), kCpuLoadSampleLimit);
    QCOMPARE(averageCpuLoad(), 50);
    verifyClickRefusedForLoad(active);
    QVERIFY(!active->isChecked());
    QVERIFY(ducker->bypass);
    // The refused click sends nothing to the unit.
    QCOMPARE(rig.drainLink(), QByteArray());

    QVERIFY(rig.unit()->send(cpuReports(49)));
    // The average follows the newest reports down to 49.
    QTRY_COMPARE(averageCpuLoad(), 49);
    {
        ModalDialogCloser closer;
        QTest::mouseClick(active, Qt::LeftButton);
        QCOMPARE(closer.count(), 0);
    }
    QVERIFY(active->isChecked());
    QCOMPARE(rig.drainLink(), QByteArray("<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" "
                                         "thrd=\"-20\" lvl=\"-20\"></HDkr>\n"));
    // The samples are shared, so they are cleared for the next test.
    clearCpuLoadSamples();
}

void TstDucker::endToEndRepliesAndSwitches()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    DuckerWidget *ducker = w->duckerPage;
    QWidget *shown = w->ui->mainStackedWidget->currentWidget();

    // Any number from 0 to 197 reaches the ducker, "No" when "no" is missing.
    QVERIFY(rig.unit()->send("<HDkr No=\"0\" thrd=\"-45\"><In no=\"9\"></In></HDkr>"));
    QTRY_COMPARE(ducker->thrd, -45);
    // 198 is beyond the range, so its threshold of -5 is not taken; 197 sets the level.
    QVERIFY(rig.unit()->send("<HDkr no=\"198\" thrd=\"-5\"></HDkr><HDkr no=\"197\" lvl=\"-7\"></HDkr>"));
    QTRY_COMPARE(ducker->lvl, -7);
    QCOMPARE(ducker->thrd, -45);
    QCOMPARE(ducker->findChild<QSpinBox *>("thrdSpinBox")->value(), -45);
    // The reply from 197 had no In, so the trigger from the first reply is cleared.
    QVERIFY(!ducker->triggerButtons.value(9)->isChecked());
    QCOMPARE(rig.drainLink(), QByteArray());

    // The dispatcher switches without a guard; opening does nothing.
    QVERIFY(rig.unit()->send(cpuReports(99)));
    QTRY_COMPARE(averageCpuLoad(), 99);
    ModalDialogCloser closer;
    // The dispatcher switches the ducker on at load 99 without a dialog, and the open event leaves
    // the shown page as it was.
    w->dspMoudleButtonClicked(BT_DUCKER, -1, EBT_ACTIVE, true);
    w->dspMoudleButtonClicked(BT_DUCKER, -1, EBT_OPEN, true);
    QCOMPARE(closer.count(), 0);
    QCOMPARE(w->ui->mainStackedWidget->currentWidget(), shown);
    QVERIFY(ducker->findChild<QPushButton *>("activeBtn")->isChecked());
    QCOMPARE(rig.drainLink(), QByteArray("<HDkr no=\"96\" bypass=\"0\" atktm=\"100\" rlstm=\"2000\" "
                                         "thrd=\"-45\" lvl=\"-7\"></HDkr>\n"));
    w->dspMoudleButtonClicked(BT_DUCKER, -1, EBT_ACTIVE, false);
    // Switching off through the dispatcher sends bypass 1 with the values the unit set.
    QCOMPARE(rig.drainLink(), QByteArray("<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" "
                                         "thrd=\"-45\" lvl=\"-7\"></HDkr>\n"));
    clearCpuLoadSamples();
}

QTEST_MAIN(TstDucker)
#include "tst_ducker.moc"
