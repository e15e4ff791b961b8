/*
 * Covers the input and output sections of the configuration file, using real Open and Save actions
 * with a stubbed file dialog. initTestCase builds one shared connected window. It saves that
 * window's channel sections as the defaults and records the command lines that loading them sends.
 * The table-driven tests reload those defaults first to reset the shared window. They then compare
 * the sent lines with withChanges(defaultLines, ...), which swaps in only the commands a row
 * expects to differ. The first two tests use their own windows so the shared one stays at its
 * defaults.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "channels/output.h"
#include "conference/automixter.h"
#include "groups/hgroupmanager.h"
#include "dynamics/delaywidget.h"
#include "support/connectedmainwindow.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/testfiles.h"
#include "widgets/metergraph.h"

#include <QAction>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>

// The input and output pages' parts of the configuration file, through the main window's
// Open and Save actions against the fake unit: what a load sends (every channel, in order,
// each command once), what a save writes, and what a hostile file can and cannot reach.
class TstChannelConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void saveThenOpenSendsEveryChannel();
    void loadShowsTheFileEverywhere();
    void hostileFile_data();
    void hostileFile();
    void fileKeepsWhatAReplyKeeps_data();
    void fileKeepsWhatAReplyKeeps();

private:
    using Lines = QList<QByteArray>;

    // Every file the tests open is built by wrapping the given sections in an XML declaration and
    // a config root.
    static QByteArray envelope(const QByteArray &children)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + children + "</config>\n";
    }
    // Splits on newlines and keeps only complete lines. For example, "a\nb\n" gives {a, b}, "a\nb"
    // gives {a}, and empty input gives an empty list.
    static Lines lines(const QByteArray &sent) { return sent.split('\n').mid(0, sent.count('\n')); }
    // The baseline with each changed command in the place of the one it replaces (the same
    // tag, channel and first attribute).
    static Lines withChanges(Lines baseline, const Lines &changes);
    // Finds the action by its standard shortcut rather than by name, and aborts the run if no
    // action has that shortcut.
    static QAction *action(MainWindow *w, QKeySequence::StandardKey key);
    // Opens the file's bytes through the Open action; what the unit then received.
    static QByteArray open(ConnectedMainWindow &rig, const QByteArray &bytes);
    // Saves through the Save action; the file's bytes.
    static QByteArray save(ConnectedMainWindow &rig);
    // Returns the channel element whose no attribute matches the text of QString::number(no), or a
    // null element.
    static QDomElement channel(const QDomDocument &doc, const char *section, int no);
    // The input and output sections of a saved file, as a file's children; empty when the
    // file does not parse.
    static QByteArray channelSections(const QByteArray &file);
    // A section of a saved file as its bytes stand.
    static QByteArray sectionBytes(const QByteArray &file, const char *tag)
    {
        const int from = file.indexOf("<" + QByteArray(tag) + ">");
        const int to = file.indexOf("</" + QByteArray(tag) + ">");
        // Runs from the opening tag up to, but not including, the closing tag. A missing tag, or a
        // closing tag before the opening one, gives an empty array.
        return from < 0 || to < from ? QByteArray() : file.mid(from, to - from);
    }
    // A control of the fader strips (the automixer and the groups reuse their names).
    template <class T>
    static T *faderControl(MainWindow *w, const QString &name)
    {
        // The same object name appears in the automixer, the groups and the fader strips. The
        // first match that has neither an AutoMixter nor an HGroupManager among its ancestors is
        // the fader strip's control.
        for (T *c : w->findChildren<T *>(name)) {
            QObject *p = c;
            while (p && !qobject_cast<AutoMixter *>(p) && !qobject_cast<HGroupManager *>(p))
                p = p->parent();
            if (!p)
                return c;
        }
        // qFatal ends the run, so the return below exists only to satisfy the compiler.
        qFatal("no fader control %s", qPrintable(name));
        return nullptr;
    }

    ConnectedMainWindow *rig = nullptr; // for the hostile files
    QByteArray defaults;                // the input and output sections of a fresh window
    // Holds 240 lines: sixteen channels per page, with seven commands per input channel and eight
    // per output channel.
    Lines defaultLines;                 // what loading them sends
};

// Sets every element an input save writes, plus graphicEQ, hpFilter, AEC and ANS. The save test
// shows these four are neither sent as commands nor written back. The level has more digits than
// the six significant digits sent and saved.
const char kInputFull[] =
    "<channel no=\"0\"><chan>0</chan><mute>1</mute><invrt>1</invrt><level>-12.345678</level>"
    "<phanpower>1</phanpower><gain>23</gain><hngopt>1</hngopt><hngtype>2</hngtype>"
    "<hngfreq>1234.56</hngfreq><hnggain>-20.5</hnggain>"
    "<parameticEQ><chan>0</chan><opt>1</opt><bands>"
    "<band no=\"3\" opt=\"1\" type=\"1\" frq=\"2500\" wd=\"1.41\">-4.5</band></bands></parameticEQ>"
    "<expander><chan>0</chan><opt>1</opt><thrd>-35.5</thrd><rate>4</rate><wd>2.5</wd>"
    "<atktm>10</atktm><rlstm>200</rlstm></expander>"
    "<compressor><chan>0</chan><opt>1</opt><thrd>-20</thrd><rate>3</rate><wd>1.5</wd>"
    "<atktm>5</atktm><rlstm>300</rlstm><gain>6.5</gain></compressor>"
    "<agc><chan>0</chan><opt>1</opt><type>1</type><rate>2</rate><thrd>-30</thrd><lvl>-12</lvl>"
    "<gain>9</gain></agc>"
    "<graphicEQ><chan>0</chan><bypass>0</bypass><bands><band no=\"2\">-5</band></bands></graphicEQ>"
    "<hpFilter><chan>0</chan><bypass>0</bypass><frequency>120</frequency></hpFilter>"
    "<AEC>1</AEC><ANS>1</ANS></channel>";

// In the commands, mute and invert go out as two separate HChanl lines; the limiter's threshold
// -12.5 goes out as thrd -125.
const char kOutputFull[] =
    "<channel no=\"100\"><chan>100</chan><mute>1</mute><invrt>1</invrt><level>-12.345678</level>"
    "<hpFilter><chan>100</chan><opt>1</opt><type>2</type><rate>1</rate>"
    "<frequency>1234.5</frequency></hpFilter>"
    "<lpFilter><chan>100</chan><opt>0</opt><type>1</type><rate>5</rate>"
    "<frequency>5000</frequency></lpFilter>"
    "<parameticEQ><chan>100</chan><opt>1</opt><bands>"
    "<band no=\"0\" opt=\"1\" type=\"2\" frq=\"40\" wd=\"0.7\">-2.5</band></bands></parameticEQ>"
    "<delay><chan>100</chan><bypass>0</bypass><delayTime>120</delayTime></delay>"
    "<limter><chan>100</chan><opt>1</opt><threshold>-12.5</threshold>"
    "<releaseTime>250</releaseTime></limter></channel>";

void TstChannelConfig::initTestCase()
{
    rig = new ConnectedMainWindow;
    QVERIFY(rig->connect());
    rig->drainLink();
    // The reference values come from a save of a fresh window, not from a hand-written file, so
    // they match whatever the pages start with.
    defaults = channelSections(save(*rig));
    QVERIFY(!defaults.isEmpty());
    defaultLines = lines(open(*rig, envelope(defaults)));
    // Seven commands per input channel (HChanl, HNg, HLevCtrl, HPeq, HExp, HCom, HAgc) and eight
    // per output channel (two HChanl, HLevCtrl, HHpf, HLpf, HPeq, HDly, HLmt), across sixteen
    // channels each.
    QCOMPARE(defaultLines.size(), 16 * 7 + 16 * 8);
}

void TstChannelConfig::cleanupTestCase()
{
    delete rig;
}

TstChannelConfig::Lines TstChannelConfig::withChanges(Lines baseline, const Lines &changes)
{
    // The key is the tag, the number and the first attribute name. "<HChanl no=\"100\" mu=" and
    // "... invrt=" are therefore different keys, and the closing quote stops no="1" from matching
    // no="10".
    static const QRegularExpression head(QStringLiteral("^<\\w+ no=\"\\d+\"( \\w+=)?"));
    for (const QByteArray &change : changes) {
        const QString key = head.match(QString::fromUtf8(change)).captured(0);
        int at = -1;
        for (int i = 0; i < baseline.size() && at < 0; ++i)
            if (!key.isEmpty() && baseline[i].startsWith(key.toUtf8()))
                at = i;
        // A change whose key is empty or matches no line aborts the run instead of being silently
        // dropped.
        if (at < 0)
            qFatal("no command in the baseline for %s", change.constData());
        baseline[at] = change;
    }
    return baseline;
}

QAction *TstChannelConfig::action(MainWindow *w, QKeySequence::StandardKey key)
{
    for (QAction *a : w->findChildren<QAction *>())
        if (a->shortcut() == QKeySequence(key))
            return a;
    qFatal("no action for the shortcut");
    return nullptr;
}

// If the file cannot be written, or the load shows a modal dialog, a marker string is returned
// instead of the sent bytes. A caller comparing lines then fails and shows the reason.
QByteArray TstChannelConfig::open(ConnectedMainWindow &rig, const QByteArray &bytes)
{
    const QString path = rig.filePath(QStringLiteral("opened.xml"));
    if (!writeFileBytes(path, bytes))
        return "file not written";
    FileDialogStub dialogs;
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    action(rig.window(), QKeySequence::Open)->trigger();
    // Any dialog the closer had to dismiss counts as a refused load, and its text is reported.
    if (closer.count() != 0)
        return "refused: " + closer.lastText().toUtf8();
    // What the unit received during the load, taken off the link so the next call starts empty.
    return rig.drainLink();
}

QByteArray TstChannelConfig::save(ConnectedMainWindow &rig)
{
    const QString path = rig.filePath(QStringLiteral("saved.xml"));
    // Removing the file first means a save that writes nothing cannot hand back an earlier file's
    // bytes.
    QFile::remove(path);
    FileDialogStub dialogs;
    dialogs.setSaveFileName(path);
    action(rig.window(), QKeySequence::Save)->trigger();
    return readFileBytes(path);
}

// The sections are re-serialised with no indent, so their bytes may differ from the saved file's.
// Byte-for-byte checks use sectionBytes instead.
QByteArray TstChannelConfig::channelSections(const QByteArray &file)
{
    QDomDocument doc;
    if (!doc.setContent(file))
        return QByteArray();
    QByteArray sections;
    QTextStream stream(&sections);
    for (const char *tag : {"input", "output"})
        doc.documentElement().firstChildElement(tag).save(stream, 0);
    // The stream buffers its output, so it must be flushed before sections holds the text.
    stream.flush();
    return sections;
}

QDomElement TstChannelConfig::channel(const QDomDocument &doc, const char *section, int no)
{
    QDomElement c = doc.documentElement().firstChildElement(section).firstChildElement("channel");
    while (!c.isNull() && c.attribute("no") != QString::number(no))
        c = c.nextSiblingElement("channel");
    return c;
}

// A file that sets every written field of input 1 and output 1, names input 6 and output 4
// with their mute alone, input 4 twice (the second copy keeps the first's mute), and input 13
// and output 11, which a file does not reach. Loading sends all sixteen channels of each page, each channel's commands together and
// in their order; saving writes what was read; the saved file loads to the same commands and
// saves again byte for byte.
void TstChannelConfig::saveThenOpenSendsEveryChannel()
{
    // A window of its own, so the shared rig keeps the defaults the other tests reset to.
    ConnectedMainWindow fresh;
    QVERIFY(fresh.connect());
    fresh.drainLink();
    const QByteArray file = envelope(
        QByteArray("<input>") + kInputFull
        + "<channel no=\"5\"><mute>1</mute></channel>"
          "<channel no=\"3\"><mute>1</mute></channel><channel no=\"3\"><invrt>1</invrt></channel>"
          "<channel no=\"12\"><mute>1</mute><gain>30</gain></channel></input>"
          "<output>"
        + kOutputFull
        + "<channel no=\"103\"><mute>1</mute></channel>"
          "<channel no=\"110\"><mute>1</mute></channel></output>");
    const Lines sent = lines(open(fresh, file));
    // Units turn into the wire form. For example, the equaliser width 1.41 becomes 141 and its
    // gain -4.5 becomes -45, the AGC lvl -12 becomes -120, and the compressor threshold -20
    // becomes -200. Input 13 (no 12) and output 11 (no 110) produce no changes.
    const Lines expected = withChanges(
        defaultLines,
        {"<HChanl no=\"0\" mu=\"1\" phpow=\"1\" invrt=\"1\">23</HChanl>",
         "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"1234.56\">-20.5</HNg>",
         "<HLevCtrl no=\"0\">-12.3457</HLevCtrl>",
         "<HPeq no=\"0\" opt=\"1\"><Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">0</Band>"
         "<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"80\" wd=\"70\">0</Band>"
         "<Band no=\"2\" opt=\"0\" type=\"5\" frq=\"200\" wd=\"70\">0</Band>"
         "<Band no=\"3\" opt=\"1\" type=\"1\" frq=\"2500\" wd=\"141\">-45</Band>"
         "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"70\">0</Band>"
         "<Band no=\"5\" opt=\"0\" type=\"5\" frq=\"3150\" wd=\"70\">0</Band>"
         "<Band no=\"6\" opt=\"0\" type=\"5\" frq=\"8000\" wd=\"70\">0</Band>"
         "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"12000\" wd=\"70\">0</Band></HPeq>",
         "<HExp no=\"0\" opt=\"1\" thrd=\"-355\" rate=\"40\" wd=\"25\" atktm=\"10\" "
         "rlstm=\"200\"></HExp>",
         "<HCom no=\"0\" opt=\"1\" thrd=\"-200\" rate=\"30\" wd=\"15\" atktm=\"5\" "
         "rlstm=\"300\">65</HCom>",
         "<HAgc no=\"0\" opt=\"1\" type=\"1\"  thrd=\"-30\" lvl=\"-120\" rate=\"20\">90</HAgc>",
         "<HChanl no=\"3\" mu=\"1\" phpow=\"0\" invrt=\"1\">0</HChanl>",
         "<HChanl no=\"5\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>",
         "<HChanl no=\"100\" mu=\"1\"></HChanl>", "<HChanl no=\"100\" invrt=\"1\"></HChanl>",
         "<HLevCtrl no=\"100\">-12.3457</HLevCtrl>",
         "<HHpf no=\"100\" opt=\"1\" type=\"2\" rate=\"1\">1234.5</HHpf>",
         "<HLpf no=\"100\" opt=\"0\" type=\"1\" rate=\"5\">5000</HLpf>",
         "<HPeq no=\"100\" opt=\"1\"><Band no=\"0\" opt=\"1\" type=\"2\" frq=\"40\" wd=\"70\">-25</Band>"
         "<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"80\" wd=\"70\">0</Band>"
         "<Band no=\"2\" opt=\"0\" type=\"5\" frq=\"200\" wd=\"70\">0</Band>"
         "<Band no=\"3\" opt=\"0\" type=\"5\" frq=\"500\" wd=\"70\">0</Band>"
         "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"70\">0</Band>"
         "<Band no=\"5\" opt=\"0\" type=\"5\" frq=\"3150\" wd=\"70\">0</Band>"
         "<Band no=\"6\" opt=\"0\" type=\"5\" frq=\"8000\" wd=\"70\">0</Band>"
         "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"12000\" wd=\"70\">0</Band></HPeq>",
         "<HDly no=\"100\" bypass=\"0\">120</HDly>",
         "<HLmt no=\"100\" opt=\"1\" thrd=\"-125\" rlstm=\"250\"></HLmt>",
         "<HChanl no=\"103\" mu=\"1\"></HChanl>"});
    QCOMPARE(sent, expected);

    const QByteArray saved = save(fresh);
    QDomDocument doc;
    QVERIFY(doc.setContent(saved));
    const QDomElement in1 = channel(doc, "input", 0);
    QCOMPARE(in1.firstChildElement("level").text(), QString("-12.3457"));
    QCOMPARE(in1.firstChildElement("hngfreq").text(), QString("1234.56"));
    QDomElement band = in1.firstChildElement("parameticEQ").firstChildElement("bands")
                           .firstChildElement("band");
    // The first band element is band 0, so three steps reach band 3; the save writes all eight
    // bands.
    for (int i = 0; i < 3; ++i)
        band = band.nextSiblingElement("band");
    QCOMPARE(band.attribute("no"), QString("3"));
    // The file gets back the file's units, -4.5 and 1.41, not the command's tenths and hundredths.
    QCOMPARE(band.text(), QString("-4.5"));
    QCOMPARE(band.attribute("wd"), QString("1.41"));
    QCOMPARE(in1.firstChildElement("agc").firstChildElement("thrd").text(), QString("-30"));
    QStringList children;
    for (QDomElement e = in1.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    // graphicEQ, hpFilter, AEC and ANS from the loaded file are absent, so a save writes only
    // these blocks for an input.
    QCOMPARE(children, QStringList({"chan", "mute", "invrt", "level", "phanpower", "gain",
                                    "hngopt", "hngtype", "hngfreq", "hnggain", "parameticEQ",
                                    "expander", "compressor", "agc"}));
    // Inputs 13 to 16 have no phantom power and no gain; the file's input 13 was not read.
    QVERIFY(channel(doc, "input", 11).firstChildElement("gain").isElement());
    const QDomElement in13 = channel(doc, "input", 12);
    QVERIFY(in13.firstChildElement("phanpower").isNull());
    QVERIFY(in13.firstChildElement("gain").isNull());
    QCOMPARE(in13.firstChildElement("mute").text(), QString("0"));
    const QDomElement out1 = channel(doc, "output", 100);
    QCOMPARE(out1.firstChildElement("hpFilter").firstChildElement("frequency").text(),
             QString("1234.5"));
    QCOMPARE(out1.firstChildElement("parameticEQ").firstChildElement("bands")
                 .firstChildElement("band").text(),
             QString("-2.5"));
    children.clear();
    for (QDomElement e = out1.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    QCOMPARE(children, QStringList({"chan", "mute", "invrt", "level", "hpFilter", "lpFilter",
                                    "parameticEQ", "delay", "limter"}));
    // The file's output 11 set mute to 1, yet the save still shows 0.
    QCOMPARE(channel(doc, "output", 110).firstChildElement("mute").text(), QString("0"));

    // The whole saved file: the input section is its first, so its commands come first; the
    // output section's come together further on.
    const Lines again = lines(open(fresh, saved));
    // The first 112 lines are the input channels, 16 times 7.
    QCOMPARE(again.mid(0, 16 * 7), sent.mid(0, 16 * 7));
    int firstOutput = 0;
    // The output block is located by its first command instead of assuming it starts at index 112.
    while (firstOutput < again.size() && !again[firstOutput].startsWith("<HChanl no=\"100\" mu="))
        ++firstOutput;
    QCOMPARE(again.mid(firstOutput, 16 * 8), sent.mid(16 * 7));
    const QByteArray second = save(fresh);
    for (const char *tag : {"input", "output"})
        QCOMPARE(sectionBytes(second, tag), sectionBytes(saved, tag));
}

// After a load, the shown strip, the fader strip and the overview show the file; the editor
// shown stays shown, for the same output, with the file's values. The fader box shows the
// level at its step while the record keeps it as read, and the level goes out once.
void TstChannelConfig::loadShowsTheFileEverywhere()
{
    ConnectedMainWindow fresh;
    MainWindow *w = fresh.window();
    QVERIFY(fresh.connect());
    // Shows the delay editor for output 3 (channel 102) before the load, so the test can check
    // that the load keeps that editor shown.
    w->findChild<QPushButton *>("output3DelayBtn")->click();
    Output *outputs = w->findChild<Output *>();
    DelayWidget *delay = outputs->findChild<DelayWidget *>();
    auto *stack = outputs->findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget(), delay);
    // Drops the traffic from connecting and clicking, so sent holds only what the load caused.
    fresh.drainLink();

    const QByteArray sent = open(
        fresh, envelope("<input><channel no=\"0\"><mute>1</mute><level>-12.345678</level>"
                        "</channel></input><output><channel no=\"102\"><mute>1</mute>"
                        "<level>-3.33</level><delay><bypass>0</bypass><delayTime>40</delayTime>"
                        "</delay></channel></output>"));
    // Each level appears exactly once, even though the load updates the strip, the fader strip and
    // the overview.
    QCOMPARE(sent.count("<HLevCtrl no=\"0\">"), 1);
    QVERIFY(sent.contains("<HLevCtrl no=\"0\">-12.3457</HLevCtrl>\n"));
    QCOMPARE(sent.count("<HLevCtrl no=\"102\">"), 1);
    QVERIFY(sent.contains("<HLevCtrl no=\"102\">-3.33</HLevCtrl>\n"));
    QCOMPARE(stack->currentWidget(), delay);
    QCOMPARE(delay->channel, 102);
    QCOMPARE(delay->findChild<QSpinBox *>("DelayTimeSpinBox")->value(), 40);
    QVERIFY(outputs->findChild<QPushButton *>("muteBtn")->isChecked());
    QVERIFY(w->findChild<QPushButton *>("output3MuteBtn")->isChecked());
    QVERIFY(w->findChild<QPushButton *>("output3DelayActiveBtn")->isChecked());
    QVERIFY(w->findChild<QPushButton *>("input1MuteBtn")->isChecked());
    QVERIFY(faderControl<QPushButton>(w, "mute0Btn")->isChecked());
    QVERIFY(faderControl<QPushButton>(w, "mute102Btn")->isChecked());
    // The fader box shows one decimal, -12.3, while the save below still writes -12.3457.
    QCOMPARE(faderControl<QDoubleSpinBox>(w, "chan0DoubleSpinBox")->value(), -12.3);
    QCOMPARE(faderControl<QDoubleSpinBox>(w, "chan102DoubleSpinBox")->value(), -3.3);

    QDomDocument doc;
    QVERIFY(doc.setContent(save(fresh)));
    QCOMPARE(channel(doc, "input", 0).firstChildElement("level").text(), QString("-12.3457"));
    QCOMPARE(channel(doc, "output", 102).firstChildElement("level").text(), QString("-3.33"));
    // Saving sends nothing to the unit.
    QCOMPARE(fresh.drainLink(), QByteArray());
}

void TstChannelConfig::hostileFile_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<Lines>("changes"); // from what the defaults send

    // The chan children are ignored: every command carries the channel's own no 2. The expander
    // and AGC take the file's opt and keep the defaults elsewhere.
    QTest::newRow("a chan child moves nothing to another input")
        << QByteArray("<input><channel no=\"2\"><chan>5</chan><mute>1</mute><expander><chan>7</chan>"
                      "<opt>1</opt></expander><agc><chan>9</chan><opt>1</opt></agc></channel></input>")
        << Lines{"<HChanl no=\"2\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>",
                 "<HExp no=\"2\" opt=\"1\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                 "rlstm=\"1\"></HExp>",
                 "<HAgc no=\"2\" opt=\"1\" type=\"0\"  thrd=\"0\" lvl=\"-200\" rate=\"10\">0</HAgc>"};
    QTest::newRow("a chan child moves nothing to another output")
        << QByteArray("<output><channel no=\"101\"><chan>104</chan><delay><chan>105</chan>"
                      "<bypass>0</bypass><delayTime>40</delayTime></delay><hpFilter><chan>1</chan>"
                      "<opt>1</opt></hpFilter></channel></output>")
        << Lines{"<HDly no=\"101\" bypass=\"0\">40</HDly>",
                 "<HHpf no=\"101\" opt=\"1\" type=\"0\" rate=\"3\">200</HHpf>"};
    // nan, inf and -inf produce no change, so those channels keep the default level line. 1e300
    // becomes 12 and -1e300 becomes -100.
    QTest::newRow("levels: nan and inf unreadable, huge held to the fader's ends")
        << QByteArray("<input><channel no=\"1\"><level>nan</level></channel>"
                      "<channel no=\"2\"><level>1e300</level></channel>"
                      "<channel no=\"4\"><level>-inf</level></channel></input>"
                      "<output><channel no=\"101\"><level>-1e300</level></channel>"
                      "<channel no=\"102\"><level>inf</level></channel></output>")
        << Lines{"<HLevCtrl no=\"2\">12</HLevCtrl>", "<HLevCtrl no=\"101\">-100</HLevCtrl>"};
    // A gain of 1e20 becomes 40 and a frequency of 1e300 becomes 20000. hngopt 7 is sent as 1,
    // types 7 and -1 are kept, a nan frequency gives 0, and -75 gives -60.
    QTest::newRow("gain, generator: held to the boxes, an unknown source kept")
        << QByteArray("<input><channel no=\"1\"><gain>99999999999999999999</gain><hngopt>7</hngopt>"
                      "<hngtype>7</hngtype><hngfreq>1e300</hngfreq><hnggain>-inf</hnggain>"
                      "</channel><channel no=\"2\"><gain>-1e300</gain><hngtype>-1</hngtype>"
                      "<hngfreq>nan</hngfreq><hnggain>-75</hnggain></channel></input>")
        << Lines{"<HChanl no=\"1\" mu=\"0\" phpow=\"0\" invrt=\"0\">40</HChanl>",
                 "<HNg no=\"1\" opt=\"1\" type=\"7\" frq=\"20000\">0</HNg>",
                 "<HNg no=\"2\" opt=\"0\" type=\"-1\" frq=\"0\">-60</HNg>"};
    // Bands numbered 9, -1 and 99999999999 are skipped. Band 2 keeps opt 3 and type 99, keeps
    // frequency 200 against nan, and holds the width at 5000 and the gain at -240. The x element
    // still sets band 4's width to 2.
    QTest::newRow("equaliser: bands outside 0 to 7, switches and unknown types kept, values beyond the boxes")
        << QByteArray("<input><channel no=\"1\"><parameticEQ><opt>5</opt><bands>"
                      "<band no=\"9\" opt=\"1\" type=\"1\">5</band><band no=\"-1\">5</band>"
                      "<band no=\"99999999999\">5</band>"
                      "<band no=\"2\" opt=\"3\" type=\"99\" frq=\"nan\" wd=\"1e300\">-1e300</band>"
                      "<x no=\"4\" frq=\"inf\" wd=\"-5\">nan</x>"
                      "</bands></parameticEQ></channel></input>")
        << Lines{"<HPeq no=\"1\" opt=\"5\"><Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">0</Band>"
                 "<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"80\" wd=\"70\">0</Band>"
                 "<Band no=\"2\" opt=\"3\" type=\"99\" frq=\"200\" wd=\"5000\">-240</Band>"
                 "<Band no=\"3\" opt=\"0\" type=\"5\" frq=\"500\" wd=\"70\">0</Band>"
                 "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"2\">0</Band>"
                 "<Band no=\"5\" opt=\"0\" type=\"5\" frq=\"3150\" wd=\"70\">0</Band>"
                 "<Band no=\"6\" opt=\"0\" type=\"5\" frq=\"8000\" wd=\"70\">0</Band>"
                 "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"12000\" wd=\"70\">0</Band></HPeq>"};
    // Examples: expander rate 1e300 becomes 200, atktm 99999999999 becomes 500, and rlstm becomes
    // 1. The compressor's rate 2.5e1 (25) becomes 200. AGC gain 1e300 becomes 120, and lvl nan
    // leaves -200.
    QTest::newRow("dynamics: nan unreadable, huge held to the boxes, switches kept as they stand")
        << QByteArray("<input><channel no=\"1\"><expander><opt>-3</opt><thrd>nan</thrd>"
                      "<rate>1e300</rate><wd>-1e300</wd><atktm>99999999999</atktm>"
                      "<rlstm>-99999999999</rlstm></expander>"
                      "<compressor><gain>inf</gain><thrd>1e300</thrd><rate>2.5e1</rate></compressor>"
                      "<agc><opt>2</opt><type>3</type><thrd>-1e300</thrd><lvl>nan</lvl>"
                      "<rate>1e300</rate><gain>1e300</gain></agc></channel></input>")
        << Lines{"<HExp no=\"1\" opt=\"-3\" thrd=\"-600\" rate=\"200\" wd=\"0\" atktm=\"500\" "
                 "rlstm=\"1\"></HExp>",
                 "<HCom no=\"1\" opt=\"0\" thrd=\"0\" rate=\"200\" wd=\"0\" atktm=\"1\" "
                 "rlstm=\"1\">0</HCom>",
                 "<HAgc no=\"1\" opt=\"2\" type=\"3\"  thrd=\"-60\" lvl=\"-200\" "
                 "rate=\"200\">120</HAgc>"};
    // The frequency 1e300 becomes 20000 and -5 becomes 20; output 102's low-pass keeps its default
    // 2000.
    QTest::newRow("crossover: unknown types and slopes kept, as from a reply")
        << QByteArray("<output><channel no=\"101\"><hpFilter><type>9</type><rate>-1</rate>"
                      "<opt>1</opt><frequency>1e300</frequency></hpFilter>"
                      "<lpFilter><rate>7</rate><type>2</type><frequency>-5</frequency></lpFilter>"
                      "</channel><channel no=\"102\"><lpFilter><type>2</type><rate>8</rate>"
                      "</lpFilter></channel></output>")
        << Lines{"<HHpf no=\"101\" opt=\"1\" type=\"9\" rate=\"-1\">20000</HHpf>",
                 "<HLpf no=\"101\" opt=\"0\" type=\"2\" rate=\"7\">20</HLpf>",
                 "<HLpf no=\"102\" opt=\"0\" type=\"2\" rate=\"8\">2000</HLpf>"};
    // bypass -1 is sent as 1 and delayTime 99999999999 as 500. The limiter keeps opt 9, and its
    // nan threshold leaves the default -200.
    QTest::newRow("delay and limiter held to their boxes")
        << QByteArray("<output><channel no=\"101\"><delay><bypass>-1</bypass>"
                      "<delayTime>99999999999</delayTime></delay><limter><opt>9</opt>"
                      "<threshold>nan</threshold><releaseTime>-5</releaseTime></limter></channel>"
                      "<channel no=\"102\"><limter><threshold>1e300</threshold>"
                      "<releaseTime>1e300</releaseTime></limter></channel></output>")
        << Lines{"<HDly no=\"101\" bypass=\"1\">500</HDly>",
                 "<HLmt no=\"101\" opt=\"9\" thrd=\"-200\" rlstm=\"1\"></HLmt>",
                 "<HLmt no=\"102\" opt=\"0\" thrd=\"0\" rlstm=\"1\"></HLmt>"};
    // Self-closed blocks, a capitalised Mute, an element named x and text in place of children
    // produce no other command changes.
    QTest::newRow("missing children and unknown tags change nothing")
        << QByteArray("<input><channel no=\"3\"/><channel no=\"4\"><Mute>1</Mute><expander/>"
                      "<agc><opt/></agc></channel><x no=\"1\"><mute>1</mute></x></input>"
                      "<output><channel no=\"103\"><delay/><limter>junk</limter></channel>"
                      "</output>")
        << Lines{"<HAgc no=\"4\" opt=\"0\" type=\"0\"  thrd=\"0\" lvl=\"-200\" rate=\"10\">0</HAgc>"};
    // The input channel without a no attribute applies to input 0; the output channel numbered
    // "loud" changes nothing.
    QTest::newRow("a channel without its number is the first")
        << QByteArray("<input><channel><mute>1</mute></channel></input>"
                      "<output><channel no=\"loud\"><mute>1</mute></channel></output>")
        << Lines{"<HChanl no=\"0\" mu=\"1\" phpow=\"0\" invrt=\"0\">0</HChanl>"};
    // Input numbers 8, -1 and 99999999999, and outputs 108, 99 and 0, all leave every command at
    // its default.
    QTest::newRow("channels beyond the first eight are not read")
        << QByteArray("<input><channel no=\"8\"><mute>1</mute></channel><channel no=\"-1\">"
                      "<mute>1</mute></channel><channel no=\"99999999999\"><mute>1</mute></channel>"
                      "</input><output><channel no=\"108\"><mute>1</mute></channel>"
                      "<channel no=\"99\"><mute>1</mute></channel><channel no=\"0\"><mute>1</mute>"
                      "</channel></output>")
        << Lines{};
}

// Each file loads over the defaults: the unit receives every channel's commands, the changed
// ones as the table gives them and the rest as the defaults send them. The file saved then
// loads to the same commands: the record, the command and the file hold one value.
void TstChannelConfig::hostileFile()
{
    QFETCH(QByteArray, children);
    QFETCH(Lines, changes);
    // Resets the shared rig to the defaults, and checks that it did, before each row.
    QCOMPARE(lines(open(*rig, envelope(defaults))), defaultLines);

    // Both sections, so that both pages send.
    QByteArray file = children;
    // Adding empty sections makes both pages send, so sent covers all 240 lines.
    if (!file.contains("<input>"))
        file.prepend("<input/>");
    if (!file.contains("<output>"))
        file.append("<output/>");
    const Lines sent = lines(open(*rig, envelope(file)));
    QCOMPARE(sent, withChanges(defaultLines, changes));
    const QByteArray sections = channelSections(save(*rig));
    QVERIFY(!sections.isEmpty());
    // Loading the saved sections sends the same lines again.
    QCOMPARE(lines(open(*rig, envelope(sections))), sent);
}

void TstChannelConfig::fileKeepsWhatAReplyKeeps_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QByteArray>("reply");
    // A row passes only if the file and the reply give the same command and the same saved value.
    QTest::addColumn<QByteArray>("command"); // of the channel's block, after either
    QTest::addColumn<QString>("saved");      // "section/no/child/.../value" of the next save
    QTest::newRow("expander opt 2")
        << QByteArray("<input><channel no=\"2\"><expander><opt>2</opt></expander></channel></input>")
        << QByteArray("<HExp no=\"2\" opt=\"2\"></HExp>")
        << QByteArray("<HExp no=\"2\" opt=\"2\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                      "rlstm=\"1\"></HExp>")
        << "input/2/expander/opt/2";
    QTest::newRow("equaliser opt 3, band opt 2 and type 3")
        << QByteArray("<input><channel no=\"2\"><parameticEQ><opt>3</opt><bands>"
                      "<band no=\"1\" opt=\"2\" type=\"3\">0</band></bands></parameticEQ></channel>"
                      "</input>")
        << QByteArray("<HPeq no=\"2\" opt=\"3\"><Band no=\"1\" opt=\"2\" type=\"3\">0</Band></HPeq>")
        << QByteArray("<HPeq no=\"2\" opt=\"3\"><Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">0</Band>"
                      "<Band no=\"1\" opt=\"2\" type=\"3\" frq=\"80\" wd=\"70\">0</Band>"
                      "<Band no=\"2\" opt=\"0\" type=\"5\" frq=\"200\" wd=\"70\">0</Band>"
                      "<Band no=\"3\" opt=\"0\" type=\"5\" frq=\"500\" wd=\"70\">0</Band>"
                      "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"70\">0</Band>"
                      "<Band no=\"5\" opt=\"0\" type=\"5\" frq=\"3150\" wd=\"70\">0</Band>"
                      "<Band no=\"6\" opt=\"0\" type=\"5\" frq=\"8000\" wd=\"70\">0</Band>"
                      "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"12000\" wd=\"70\">0</Band></HPeq>")
        << "input/2/parameticEQ/opt/3";
    QTest::newRow("generator type 5")
        << QByteArray("<input><channel no=\"2\"><hngtype>5</hngtype></channel></input>")
        << QByteArray("<HNg no=\"2\" type=\"5\">0</HNg>")
        << QByteArray("<HNg no=\"2\" opt=\"0\" type=\"5\" frq=\"0\">0</HNg>")
        << "input/2/hngtype/5";
    QTest::newRow("voice detection 4")
        << QByteArray("<input><channel no=\"2\"><agc><type>4</type></agc></channel></input>")
        << QByteArray("<HAgc no=\"2\" type=\"4\">0</HAgc>")
        << QByteArray("<HAgc no=\"2\" opt=\"0\" type=\"4\"  thrd=\"0\" lvl=\"-200\" rate=\"10\">0</HAgc>")
        << "input/2/agc/type/4";
    QTest::newRow("crossover type 9, slope 7")
        << QByteArray("<output><channel no=\"101\"><hpFilter><type>9</type><rate>7</rate></hpFilter>"
                      "</channel></output>")
        << QByteArray("<HHpf no=\"101\" type=\"9\" rate=\"7\">200</HHpf>")
        << QByteArray("<HHpf no=\"101\" opt=\"0\" type=\"9\" rate=\"7\">200</HHpf>")
        << "output/101/hpFilter/type/9";
    QTest::newRow("limiter opt 5")
        << QByteArray("<output><channel no=\"101\"><limter><opt>5</opt></limter></channel></output>")
        << QByteArray("<HLmt no=\"101\" opt=\"5\"></HLmt>")
        << QByteArray("<HLmt no=\"101\" opt=\"5\" thrd=\"-200\" rlstm=\"1\"></HLmt>")
        << "output/101/limter/opt/5";
}

// A value a reply stores, the same text in a file stores as well: the command that carries the
// record and the file saved then are the same after either.
void TstChannelConfig::fileKeepsWhatAReplyKeeps()
{
    QFETCH(QByteArray, children);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, command);
    QFETCH(QString, saved);
    // Keeps the command up to the first space after no=. For "<HExp no=\"2\" opt=..." that is
    // "<HExp no=\"2\"", which finds the block's line in any load.
    const QByteArray prefix = command.left(command.indexOf(' ', command.indexOf("no=")));
    const auto commandOf = [&prefix](const QByteArray &sent) {
        const Lines found = lines(sent);
        for (const QByteArray &line : found)
            if (line.startsWith(prefix))
                return line;
        // A readable placeholder, so a missing command fails the compare with a clear value.
        return QByteArray("(none)");
    };
    const QStringList path = saved.split('/');
    // For "input/2/expander/opt/2", this finds input channel 2, walks down to expander and then
    // opt, and returns its text for comparison with the last part, "2".
    const auto savedOf = [&path](const QByteArray &file) {
        QDomDocument doc;
        doc.setContent(file);
        QDomElement e = channel(doc, qPrintable(path.at(0)), path.at(1).toInt());
        for (int i = 2; i < path.size() - 1; ++i)
            e = e.firstChildElement(path.at(i));
        return e.text();
    };
    // Empty sections make both pages send their records unchanged, which shows what the reply
    // left.
    const QByteArray both = "<input/><output/>";

    QCOMPARE(lines(open(*rig, envelope(defaults))), defaultLines);
    QCOMPARE(commandOf(open(*rig, envelope(children))), command);
    // Saved after the file load and before the reset, so it shows what the file stored.
    QCOMPARE(savedOf(save(*rig)), path.last());

    QCOMPARE(lines(open(*rig, envelope(defaults))), defaultLines);
    // The reply, then a meter report that shows it was applied.
    AutoMixter *am = rig->window()->findChild<AutoMixter *>();
    MeterGraph *meter = am->findChild<MeterGraph *>("input5MeterWidget");
    // Picks whichever level the meter does not show now, so QTRY_COMPARE waits for this reply to
    // be handled.
    const int mark = meter->level == -17 ? -18 : -17;
    QVERIFY(rig->unit()->send(reply + "<HAmx no=\"5\" rms=\"" + QByteArray::number(mark) + "\"></HAmx>"));
    QTRY_COMPARE(meter->level, mark);
    QCOMPARE(rig->drainLink(), QByteArray());
    // The reply reached the record, so loading empty sections sends the same command the file
    // gave.
    QCOMPARE(commandOf(open(*rig, envelope(both))), command);
    QCOMPARE(savedOf(save(*rig)), path.last());
}

QTEST_MAIN(TstChannelConfig)
#include "tst_channelconfig.moc"
