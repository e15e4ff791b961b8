/*
 * Checks that loading a configuration full of repeated elements sends the fake unit the same bytes
 * as a file naming each thing once, and that the copies merge in file order. One
 * ConnectedMainWindow, connected once in initTestCase, serves the row-driven repeat tests and the
 * pin lamp test. copiesApplyInFileOrder builds a fresh one per row so that earlier rows leave no
 * state behind. Each test passes file children to openConfig and compares the returned bytes with
 * expected lines. The merge test also reads the widgets through shownValue and a saved document
 * through savedValue.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDomDocument>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "settings/gpiodialog.h"
#include "support/connectedmainwindow.h"
#include "support/testfiles.h"
#include "support/windowdialog.h"

// A configuration file that repeats a channel, a group, a pin or a whole section makes the
// program send no more than a full valid file of its kind: every element is applied in file
// order, a later copy keeping what it does not name, and each key's final state is sent once.
// In the real main window against the fake unit.
class TstConfigFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void repeatsSendOnce_data();
    void repeatsSendOnce();
    void lampsOncePerPin();
    void channelRepeatsSendAsOne_data();
    void channelRepeatsSendAsOne();
    void copiesApplyInFileOrder_data();
    void copiesApplyInFileOrder();

private:
    // Owned by the test object: made in initTestCase, deleted in cleanupTestCase and reused across
    // rows, so each of its tests compares only the bytes its own openConfig call returns.
    ConnectedMainWindow *rig = nullptr;
};

namespace {

// Appends an empty matrix destination line for each number from 101 through 115 after the given
// line. With the line for 100 first, the result has 16 lines, one per destination from 100 to 115.
QByteArray allDestinations(const QByteArray &first)
{
    QByteArray bytes = first;
    for (int d = 101; d <= 115; ++d)
        bytes += QStringLiteral("<HMmx no=\"%1\"></HMmx>\n").arg(d).toUtf8();
    return bytes;
}

} // namespace

void TstConfigFlood::initTestCase()
{
    rig = new ConnectedMainWindow;
    // Fails the whole test case at once if the fake unit cannot be reached, since every later test
    // needs the link.
    QVERIFY(rig->connect());
    // Reads off what connecting sent, so the first test's comparison starts with the bytes of its
    // own file.
    rig->drainLink();
}

void TstConfigFlood::cleanupTestCase()
{
    delete rig;
}

void TstConfigFlood::repeatsSendOnce_data()
{
    // Children of the configuration file's root, built by repeating one piece with configFlood or
    // QByteArray::repeated.
    QTest::addColumn<QByteArray>("children");
    // The exact bytes the unit must receive, each line ending in a newline.
    QTest::addColumn<QByteArray>("sent");
    // Without a no attribute, the input is expected to come out as input 0.
    QTest::newRow("one automixer input without its number, over and over")
        << "<AM><Ins>" + configFlood("<In auto=\"1\"/>") + "</Ins></AM>"
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input></HAmx>\n");
    // The level is named four times inside the flood with -3 and once after it with -4; the
    // expected bytes end with a single level line carrying -4.
    QTest::newRow("automixer inputs and output level repeated, the last of each wins")
        << "<AM>" + configFlood("<lvl>-3</lvl><Ins><In no=\"4\" auto=\"1\" level=\"-1\"/>"
                          "<In no=\"3\" level=\"-2\"/></Ins>", 4)
               + "<lvl>-4</lvl></AM>"
        << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input>"
                      "<In no=\"4\" mu=\"0\" pry=\"5\">-1</Input></HAmx>\n"
                      "<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">0</Input>"
                      "<In no=\"4\" mu=\"0\" pry=\"5\">-1</Input></HAmx>\n"
                      "<HLevCtrl no=\"96\">-4</HLevCtrl>\n");
    // A group with no number is expected to be sent as group 0, once, carrying the lvl that all
    // the copies share.
    QTest::newRow("one group without its number, over and over")
        << "<HGroup>" + configFlood("<group lvl=\"1\"/>") + "</HGroup>"
        << QByteArray("<HGroup no=\"0\" mu=\"0\" lvl=\"1\"></HGroup>\n");
    // Only destination 100 is named, yet the expected bytes hold all sixteen destination lines,
    // the others empty.
    QTest::newRow("one matrix destination, over and over")
        << "<matrix>" + configFlood("<channel no=\"100\"><In no=\"2\">-3</In></channel>", 2)
               + "</matrix>"
        << allDestinations("<HMmx no=\"100\"><In no=\"2\">-3</Input></HMmx>\n");
    // Three lines are expected however many copies there are: the level control, the canceller
    // switch and its empty matrix line.
    QTest::newRow("the echo canceller's reference level, over and over")
        << "<AEC>" + configFlood("<reflevel>-3</reflevel>") + "</AEC>"
        << QByteArray("<HLevCtrl no=\"196\">-3</HLevCtrl>\n<HAec aec=\"0\" ans=\"0\"></HAec>\n"
                      "<HMmx no=\"196\"></HMmx>\n");
    // Repeats the whole section rather than an element inside it, up to
    // ConfigFile::kMaxRootChildren copies, and expects the same sixteen lines that a single
    // section gives.
    QTest::newRow("the matrix section, as often as the root may hold children")
        << QByteArray("<matrix><channel no=\"100\"><In no=\"1\">-2</In></channel></matrix>")
               .repeated(ConfigFile::kMaxRootChildren)
        << allDestinations("<HMmx no=\"100\"><In no=\"1\">-2</Input></HMmx>\n");
}

void TstConfigFlood::repeatsSendOnce()
{
    QFETCH(QByteArray, children);
    QFETCH(QByteArray, sent);
    // openConfig returns what the unit received for the file, so any extra line from a repeat
    // shows up as a mismatch.
    QCOMPARE(rig->openConfig(children), sent);
}

// Each pin's lamp is reported once for the file and once as it is sent, however often the
// file names the pin.
void TstConfigFlood::lampsOncePerPin()
{
    // Spies on the GPIO dialog found in the main window before the file is opened, so every status
    // signal raised by the load is counted.
    QSignalSpy lamps(windowDialog<GpioDialog>(rig->window()), &GpioDialog::gpioStatusChanged);
    QByteArray sent;
    // Builds the expected eight pin lines: pin 3 with the values the file repeats, and every other
    // pin in its default form with text 1.
    for (int pin = 0; pin < 8; ++pin)
        sent += pin == 3 ? QByteArray("<HGpio no=\"3\" opt=\"2\" type=\"3\"></HGpio>\n")
                         : QStringLiteral("<HGpio no=\"%1\" opt=\"0\" type=\"0\">1</HGpio>\n")
                               .arg(pin)
                               .toUtf8();
    QCOMPARE(rig->openConfig("<gpio>" + configFlood("<HGpio no=\"3\" opt=\"2\" type=\"3\"/>")
                  + "</gpio>"),
             sent);
    // The count stays 1 + 8 no matter how many copies configFlood makes.
    QCOMPARE(lamps.count(), 1 + 8);
}

void TstConfigFlood::channelRepeatsSendAsOne_data()
{
    // The page's section tag, used for both the opening and the closing element around the piece.
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("piece");
    // The first row's piece has channel, mute, expander and two opt elements, so 5; the second has
    // channel and mute, so 2.
    QTest::addColumn<int>("elements"); // in the piece
    QTest::newRow("an input") << QByteArray("input")
                              << QByteArray("<channel no=\"3\"><mute>1</mute><expander><opt>1</opt>"
                                            "<opt>0</opt></expander></channel>")
                              << 5;
    QTest::newRow("an output without its number")
        << QByteArray("output") << QByteArray("<channel><mute>1</mute></channel>") << 2;
    // Band 2 appears twice inside a single channel, so this row also repeats below the channel
    // level.
    QTest::newRow("an output") << QByteArray("output")
                               << QByteArray("<channel no=\"101\"><parameticEQ><bands><band no=\"2\" "
                                             "opt=\"1\">-3</band><band no=\"2\">-4</band>"
                                             "</bands></parameticEQ></channel>")
                               << 5;
}

// A channel repeated to the file's limits sends what the channel named once sends: every
// channel of the page, each once.
void TstConfigFlood::channelRepeatsSendAsOne()
{
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, piece);
    QFETCH(int, elements);
    const QByteArray open = "<" + tag + ">";
    const QByteArray close = "</" + tag + ">";
    // The single-copy load is the reference; it is not written into the rows and is only checked
    // by size next.
    const QByteArray once = rig->openConfig(open + piece + close);
    // Each sent line ends in a newline, so this counts lines: 112 for the input page and 128 for
    // the output page.
    QCOMPARE(once.count('\n'), tag == "input" ? 16 * 7 : 16 * 8);
    // The flood must give, byte for byte and in the same order, what the single copy gave.
    QCOMPARE(rig->openConfig(open + configFlood(piece, elements) + close), once);
}

namespace {

// The lines of what the unit got that begin with one of the prefixes, in their order.
QByteArrayList linesStarting(const QByteArray &sent, const QByteArrayList &prefixes)
{
    QByteArrayList out;
    // Splitting on newline leaves an empty last piece, which no non-empty prefix matches.
    for (const QByteArray &line : sent.split('\n'))
        for (const QByteArray &prefix : prefixes)
            if (line.startsWith(prefix)) {
                out << line;
                // Stops at the first matching prefix, so a line that fits several prefixes is kept
                // only once.
                break;
            }
    return out;
}

// A value of a saved file: "section/tag[no]/tag/@attribute", where [no] picks the child whose
// "no" is that number and @attribute reads an attribute instead of the text.
QString savedValue(const QDomDocument &doc, const QString &path)
{
    // Walks from the root one segment at a time. For example, "input/channel[3]/mute" steps to
    // input, then to the channel child whose no is "3", then to mute, and returns that element's
    // text.
    QDomElement e = doc.documentElement();
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        // An attribute segment ends the walk at once, so anything after it in the path is ignored;
        // a missing attribute reads as "(none)".
        if (segment.startsWith(QLatin1Char('@')))
            return e.attribute(segment.mid(1), QStringLiteral("(none)"));
        const int bracket = segment.indexOf(QLatin1Char('['));
        const QString tag = bracket < 0 ? segment : segment.left(bracket);
        e = e.firstChildElement(tag);
        if (bracket >= 0) {
            // For "channel[3]", bracket is 7, mid gives "3]" and chopped(1) drops the closing
            // bracket, leaving "3".
            const QString no = segment.mid(bracket + 1).chopped(1);
            // Walks only siblings with the same tag, so the first child whose no matches wins; if
            // none matches, e becomes null.
            while (!e.isNull() && e.attribute(QStringLiteral("no")) != no)
                e = e.nextSiblingElement(tag);
        }
        // "(missing)" lets a row assert that an element is absent, as the ducker row with no
        // trigger list does.
        if (e.isNull())
            return QStringLiteral("(missing)");
    }
    return e.text();
}

// What a control shows: "page/object", the page being the class of an ancestor ("MainWindow"
// for the fader strips, which lie under no page).
QString shownValue(QWidget *window, const QString &path)
{
    // "DuckerWidget/input5Btn" splits into page "DuckerWidget" and object name "input5Btn"; taking
    // the section from index 1 keeps any further slashes in the name.
    const QString page = path.section(QLatin1Char('/'), 0, 0);
    const QString name = path.section(QLatin1Char('/'), 1);
    // findChildren searches recursively, so a name used on several pages yields several controls,
    // which the owner check below tells apart.
    for (QWidget *c : window->findChildren<QWidget *>(name)) {
        QString owner = QStringLiteral("MainWindow");
        // Climbs toward the window, passing over classes whose names start with Q (plain QWidget
        // included); the first other class name becomes the owner.
        for (QObject *p = c->parent(); p && p != window; p = p->parent()) {
            const QString cls = QLatin1String(p->metaObject()->className());
            // A Q class other than QWidget is skipped here; QWidget falls through to the next test
            // and is passed over there as well.
            if (cls != QLatin1String("QWidget") && cls.startsWith(QLatin1Char('Q')))
                continue;
            if (cls != QLatin1String("QWidget")) {
                owner = cls;
                break;
            }
        }
        // A control with the right name but on another page does not match this path, so the
        // search goes on.
        if (owner != page)
            continue;
        // Spin boxes report their displayed text, so "-9.0" is compared with its decimal exactly
        // as shown.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(c))
            return box->text();
        // Buttons report only their check state; a named widget of any other type is passed over.
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    }
    // Returned when no control with this page and name shows a value, so the comparison fails with
    // a readable message.
    return QStringLiteral("(no control)");
}

} // namespace

void TstConfigFlood::copiesApplyInFileOrder_data()
{
    QTest::addColumn<QByteArray>("children");
    // Only received lines starting with one of these prefixes are compared, so lines from other
    // sections do not affect the result.
    QTest::addColumn<QByteArrayList>("prefixes"); // of the lines compared
    QTest::addColumn<QByteArrayList>("sent");
    // Each entry names a control by page and object name, with the text it must show after the
    // load.
    QTest::addColumn<QStringList>("shown");  // "page/object=text"
    // Each entry is a savedValue path, with the value found at that path in the document
    // saveConfig produces after the load.
    QTest::addColumn<QStringList>("saved");  // "path=text" of the next save
    // The later copy sets level to -9 and says nothing of mute, so the first copy's mute of 1 must
    // survive in the sent line, on the button and in the save.
    QTest::newRow("input 3 twice: the second copy's level, the first's mute")
        << QByteArray("<input><channel no=\"3\"><mute>1</mute><level>-3</level></channel>"
                      "<channel no=\"3\"><level>-9</level></channel></input>")
        << QByteArrayList{"<HChanl no=\"3\"", "<HLevCtrl no=\"3\""}
        << QByteArrayList{"<HChanl no=\"3\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>",
                          "<HLevCtrl no=\"3\">-9</HLevCtrl>"}
        << QStringList{"MainWindow/mute3Btn=checked", "MainWindow/chan3DoubleSpinBox=-9.0"}
        << QStringList{"input/channel[3]/mute=1", "input/channel[3]/level=-9"};
    // The expected output lines are two separate channel lines, one with mu and one with invrt,
    // followed by the level.
    QTest::newRow("output 102 twice")
        << QByteArray("<output><channel no=\"102\"><mute>1</mute><level>-3</level></channel>"
                      "<channel no=\"102\"><level>-9</level></channel></output>")
        << QByteArrayList{"<HChanl no=\"102\"", "<HLevCtrl no=\"102\""}
        << QByteArrayList{"<HChanl no=\"102\" mu=\"1\"></HChanl>",
                          "<HChanl no=\"102\" invrt=\"0\"></HChanl>",
                          "<HLevCtrl no=\"102\">-9</HLevCtrl>"}
        << QStringList{"MainWindow/mute102Btn=checked", "MainWindow/chan102DoubleSpinBox=-9.0"}
        << QStringList{"output/channel[102]/mute=1", "output/channel[102]/level=-9"};
    // The prefix for input 5, which neither section names, checks that an unnamed input is still
    // sent once, with mute 0.
    QTest::newRow("two input sections: both mutes, every input sent once")
        << QByteArray("<input><channel no=\"3\"><mute>1</mute></channel></input>"
                      "<input><channel no=\"4\"><mute>1</mute></channel></input>")
        << QByteArrayList{"<HChanl no=\"3\"", "<HChanl no=\"4\"", "<HChanl no=\"5\""}
        << QByteArrayList{"<HChanl no=\"3\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>",
                          "<HChanl no=\"4\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>",
                          "<HChanl no=\"5\" mu=\"0\" phpow=\"0\" invrt=\"0\">0</HChanl>"}
        << QStringList{"MainWindow/mute3Btn=checked", "MainWindow/mute4Btn=checked"}
        << QStringList{"input/channel[3]/mute=1", "input/channel[4]/mute=1"};
    // Two expander blocks in one channel merge: opt and thrd come from the first and atktm from
    // the second. The sent thrd is -300 where the file and the save hold -30.
    QTest::newRow("a block twice in one channel: the copies add up")
        << QByteArray("<input><channel no=\"1\"><expander><opt>1</opt><thrd>-30</thrd></expander>"
                      "<expander><atktm>20</atktm></expander></channel></input>")
        << QByteArrayList{"<HExp no=\"1\""}
        << QByteArrayList{"<HExp no=\"1\" opt=\"1\" thrd=\"-300\" rate=\"10\" wd=\"0\" "
                          "atktm=\"20\" rlstm=\"1\"></HExp>"}
        << QStringList{}
        << QStringList{"input/channel[1]/expander/opt=1", "input/channel[1]/expander/thrd=-30",
                       "input/channel[1]/expander/atktm=20"};
    // The sent band 2 takes opt and type from the first copy and frq from the second, with its
    // level -4 sent as -40. The other seven bands keep their default values.
    QTest::newRow("a band twice: the second keeps the first's switch and type")
        << QByteArray("<output><channel no=\"101\"><parameticEQ><bands>"
                      "<band no=\"2\" opt=\"1\" type=\"1\">-3</band><band no=\"2\" frq=\"900\">-4</band>"
                      "</bands></parameticEQ></channel></output>")
        << QByteArrayList{"<HPeq no=\"101\""}
        << QByteArrayList{"<HPeq no=\"101\" opt=\"0\"><Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">0</Band>"
                          "<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"80\" wd=\"70\">0</Band>"
                          "<Band no=\"2\" opt=\"1\" type=\"1\" frq=\"900\" wd=\"70\">-40</Band>"
                          "<Band no=\"3\" opt=\"0\" type=\"5\" frq=\"500\" wd=\"70\">0</Band>"
                          "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"70\">0</Band>"
                          "<Band no=\"5\" opt=\"0\" type=\"5\" frq=\"3150\" wd=\"70\">0</Band>"
                          "<Band no=\"6\" opt=\"0\" type=\"5\" frq=\"8000\" wd=\"70\">0</Band>"
                          "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"12000\" wd=\"70\">0</Band></HPeq>"}
        << QStringList{}
        << QStringList{"output/channel[101]/parameticEQ/bands/band[2]/@opt=1",
                       "output/channel[101]/parameticEQ/bands/band[2]/@type=1",
                       "output/channel[101]/parameticEQ/bands/band[2]/@frq=900",
                       "output/channel[101]/parameticEQ/bands/band[2]=-4"};
    // Each ducker, echo-canceller and noise-suppression element names its own input list:
    // a later one clears what an earlier one checked, and keeps the values it does not name.
    QTest::newRow("two ducker elements: the second's triggers, the first's values, sent once")
        << QByteArray("<DUCK><bypass>0</bypass><atktm>400</atktm><Ins><In no=\"8\"/><In no=\"4\"/>"
                      "</Ins></DUCK><DUCK><lvl>-33</lvl><Ins><In no=\"10\"/></Ins></DUCK>")
        << QByteArrayList{"<HDkr"}
        << QByteArrayList{"<HDkr no=\"96\" bypass=\"0\" atktm=\"400\" rlstm=\"2000\" thrd=\"-20\" "
                          "lvl=\"-33\"><In no=\"10\"></In></HDkr>"}
        << QStringList{"DuckerWidget/activeBtn=checked", "DuckerWidget/atktmSpinBox=400",
                       "DuckerWidget/lvlSpinBox=-33", "DuckerWidget/input5Btn=unchecked",
                       "DuckerWidget/input9Btn=unchecked", "DuckerWidget/input11Btn=checked"}
        << QStringList{"DUCK/bypass=0", "DUCK/atktm=400", "DUCK/lvl=-33", "DUCK/Ins/In/@no=10"};
    // A second element without Ins still clears the first one's list, so the sent line carries no
    // In and the saved file has no In element.
    QTest::newRow("two ducker elements, the second without a list: no trigger left")
        << QByteArray("<DUCK><bypass>0</bypass><atktm>50</atktm><Ins><In no=\"5\"/></Ins></DUCK>"
                      "<DUCK><lvl>-30</lvl></DUCK>")
        << QByteArrayList{"<HDkr"}
        << QByteArrayList{"<HDkr no=\"96\" bypass=\"0\" atktm=\"50\" rlstm=\"2000\" thrd=\"-20\" "
                          "lvl=\"-30\"></HDkr>"}
        << QStringList{"DuckerWidget/activeBtn=checked", "DuckerWidget/atktmSpinBox=50",
                       "DuckerWidget/lvlSpinBox=-30", "DuckerWidget/input6Btn=unchecked"}
        << QStringList{"DUCK/bypass=0", "DUCK/atktm=50", "DUCK/lvl=-30", "DUCK/Ins/In=(missing)"};
    // Within one element, two Ins lists add up to inputs 6 and 7, while the first element's input
    // 5 is cleared. The button names run one above the input numbers.
    QTest::newRow("two ducker elements with two lists in the second: its lists add up")
        << QByteArray("<DUCK><Ins><In no=\"5\"/></Ins></DUCK>"
                      "<DUCK><Ins><In no=\"6\"/></Ins><Ins><In no=\"7\"/></Ins></DUCK>")
        << QByteArrayList{"<HDkr"}
        << QByteArrayList{"<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" "
                          "lvl=\"-20\"><In no=\"6\"></In><In no=\"7\"></In></HDkr>"}
        << QStringList{"DuckerWidget/input6Btn=unchecked", "DuckerWidget/input7Btn=checked",
                       "DuckerWidget/input8Btn=checked"}
        << QStringList{};
    // Input 2 keeps auto and level from the first section and takes pry 3 from the second.
    QTest::newRow("two automixer sections: an input's copies add up")
        << QByteArray("<AM><Ins><In no=\"2\" auto=\"1\" level=\"-6\"/></Ins></AM>"
                      "<AM><Ins><In no=\"2\" pry=\"3\"/></Ins></AM>")
        << QByteArrayList{"<HAmx"}
        << QByteArrayList{"<HAmx><In no=\"2\" mu=\"0\" pry=\"3\">-6</Input></HAmx>"}
        << QStringList{"AutoMixter/input2SpinBox=-6.0", "AutoMixter/auto2Btn=checked"}
        << QStringList{"AM/Ins/In[2]/@auto=1", "AM/Ins/In[2]/@pry=3", "AM/Ins/In[2]/@level=-6"};
    // Band 3 comes from the first section and mxdp from the second; bands the file never names are
    // sent with defaults.
    QTest::newRow("two feedback-suppressor sections: the band of the first, the depth of the second")
        << QByteArray("<FBS><bands><band no=\"3\" frq=\"500\" wd=\"1\" fix=\"1\">-6</band></bands></FBS>"
                      "<FBS><mxdp>-10</mxdp></FBS>")
        << QByteArrayList{"<HFbs"}
        << QByteArrayList{"<HFbs no=\"96\" bypass=\"0\" iswd=\"1\" mxdp=\"-100\" fix=\"0\" rst=\"0\">"
                          "<Band no=\"0\" frq=\"20\" wd=\"2\" bypass=\"0\" fix=\"0\">0</Band>"
                          "<Band no=\"1\" frq=\"20\" wd=\"2\" bypass=\"0\" fix=\"0\">0</Band>"
                          "<Band no=\"2\" frq=\"20\" wd=\"2\" bypass=\"0\" fix=\"0\">0</Band>"
                          "<Band no=\"3\" frq=\"500\" wd=\"100\" bypass=\"0\" fix=\"1\">-60</Band>"
                          + QByteArray().append([] {
                                // Invoked at once to build the twelve default bands 4 to 15, so
                                // the expected line lists all sixteen bands.
                                QByteArray rest;
                                for (int b = 4; b < 16; ++b)
                                    rest += "<Band no=\"" + QByteArray::number(b)
                                            + "\" frq=\"20\" wd=\"2\" bypass=\"0\" fix=\"0\">0</Band>";
                                return rest;
                            }())
                          + "</HFbs>"}
        << QStringList{"FbsWidget/mxdpDoubleSpinBox=-10.0"}
        << QStringList{"FBS/mxdp=-10", "FBS/bands/band[3]/@frq=500", "FBS/bands/band[3]/@fix=1"};
    // The second section's status sets aec to 3, while active stays checked from the first. The
    // first's Ins list is gone from the save because the second element replaces the lists.
    QTest::newRow("two echo-canceller sections: the first's switch, the second's lists")
        << QByteArray("<AEC><active>1</active><Ins><In no=\"1\"/></Ins></AEC>"
                      "<AEC><status>3</status><RefIns><In no=\"2\"/></RefIns></AEC>")
        << QByteArrayList{"<HAec", "<HMmx no=\"196\""}
        << QByteArrayList{"<HAec aec=\"3\" ans=\"0\"></HAec>",
                          "<HMmx no=\"196\"><In no=\"2\">0</In></HMmx>"}
        << QStringList{"AecWidget/activeBtn=checked", "AecWidget/input2Btn=unchecked",
                       "AecWidget/refInput3Btn=checked"}
        << QStringList{"AEC/active=1", "AEC/status=3", "AEC/Ins/In=(missing)",
                       "AEC/RefIns/In/@no=2"};
    // The first section's status 9 reaches the ans attribute, and the second section's list
    // replaces input 1 with input 3.
    QTest::newRow("two noise-suppression sections: the first's switch and level, the second's list")
        << QByteArray("<ANS><active>1</active><status>9</status><Ins><In no=\"1\"/></Ins></ANS>"
                      "<ANS><Ins><In no=\"3\"/></Ins></ANS>")
        << QByteArrayList{"<HAns"}
        << QByteArrayList{"<HAns ans=\"9\"><In no=\"3\"></In></HAns>"}
        << QStringList{"AnsWidget/activeBtn=checked", "AnsWidget/input2Btn=unchecked",
                       "AnsWidget/input4Btn=checked"}
        << QStringList{"ANS/active=1", "ANS/status=9", "ANS/Ins/In/@no=3"};
    // The first section's active and the second's status 12 reach the sent line as ahc 1 and ans
    // 12; the controls for this block sit on the FbsWidget page.
    QTest::newRow("two local noise-suppression sections: the first's switch, the second's list")
        << QByteArray("<AHC><active>1</active><Ins><In no=\"0\"/></Ins></AHC>"
                      "<AHC><status>12</status><Ins><In no=\"2\"/></Ins></AHC>")
        << QByteArrayList{"<HAhc"}
        << QByteArrayList{"<HAhc ahc=\"1\" ans=\"12\"><In no=\"2\"></In></HAhc>"}
        << QStringList{"FbsWidget/input1Btn=unchecked", "FbsWidget/input3Btn=checked"}
        << QStringList{"AHC/active=1", "AHC/status=12", "AHC/Ins/In/@no=2"};
    // The second pin element names no chnl, so chnl 3 from the first is kept, while opt and the
    // text 7 come from the second.
    QTest::newRow("a pin twice: the second keeps the channel the first gave")
        << QByteArray("<gpio><HGpio no=\"2\" opt=\"1\" type=\"1\" chnl=\"3\">5</HGpio>"
                      "<HGpio no=\"2\" opt=\"2\" type=\"1\">7</HGpio></gpio>")
        << QByteArrayList{"<HGpio no=\"2\""}
        << QByteArrayList{"<HGpio no=\"2\" opt=\"2\" type=\"1\" chnl=\"3\">7</HGpio>"}
        << QStringList{}
        << QStringList{"gpio/HGpio[2]/@chnl=3", "gpio/HGpio[2]/@opt=2", "gpio/HGpio[2]=7"};
}

// Every copy of a repeated element is applied in file order; what was sent, shown and saved
// then is the final state, each key's once.
void TstConfigFlood::copiesApplyInFileOrder()
{
    QFETCH(QByteArray, children);
    QFETCH(QByteArrayList, prefixes);
    QFETCH(QByteArrayList, sent);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, saved);
    // A new window for each row keeps a row from seeing state that earlier rows loaded.
    ConnectedMainWindow fresh;
    QVERIFY(fresh.connect());
    // Clears the connection traffic so that got holds only the file's bytes.
    fresh.drainLink();
    const QByteArray got = fresh.openConfig(children);
    // Compares only the filtered lines, in the order received, so a duplicate line for a key makes
    // the lists differ.
    QCOMPARE(linesStarting(got, prefixes), sent);
    for (const QString &check : shown)
        QCOMPARE(check.section(QLatin1Char('='), 0, 0) + "="
                     + shownValue(fresh.window(), check.section(QLatin1Char('='), 0, 0)),
                 check);
    QDomDocument doc;
    // Fails the row if the bytes from saveConfig do not parse as XML.
    QVERIFY(doc.setContent(fresh.saveConfig()));
    for (const QString &check : saved)
        QCOMPARE(check.section(QLatin1Char('='), 0, 0) + "="
                     + savedValue(doc, check.section(QLatin1Char('='), 0, 0)),
                 check);
    // Saving sends nothing.
    QCOMPARE(fresh.drainLink(), QByteArray());
}

// Runs every private slot, each data-driven one once per row, under the application object that
// QTest's main sets up.
QTEST_MAIN(TstConfigFlood)
#include "tst_configflood.moc"
