/*
 * Tests a groups dialog that holds four input and four output groups, reads and writes them as
 * XML, and emits one HGroup command per change. A fresh dialog and a spy on its command signal are
 * made before each test and deleted after it, and the helpers below reach its faders, level boxes,
 * mute buttons and membership buttons by object name. File elements, unit replies and clicks all
 * drive the same group records; each test then checks the records, the controls and the commands
 * that were sent. Replies update the dialog without sending anything, while clicks, fader moves
 * and file loads each send commands.
 */
#include <QtTest>

#include "groups/hgroupmanager.h"
#include "support/sheetrules.h"
#include "support/translation.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

// The groups dialog: group records, the HGroup command, replies, the configuration element,
// the faders, level boxes, mute and membership buttons.
class TstHGroupManager : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and cleanup after it, so no test sees another's
    // groups or earlier commands.
    void init();
    void cleanup();

    void startState();
    void formLayout();
    void fileGroupsAreSentAsCommands_data();
    void fileGroupsAreSentAsCommands();
    void fileSkipsUnknownGroupsAndRepeats();
    void fileRoundTrip();
    void repliesUpdateControlsAndSendNothing_data();
    void repliesUpdateControlsAndSendNothing();
    void replyForAnotherGroupChangesNothing_data();
    void replyForAnotherGroupChangesNothing();
    void replyKeepsOverlappingMembers();
    void muteClickSendsTheWholeGroup();
    void faderSendsItsLevel_data();
    void faderSendsItsLevel();
    void levelBoxOffTheFaderGrid();
    void membershipKeepsOneGroupPerSide();
    void membershipAfterOverlappingReply();
    void wheelOverGridsIsConsumed();
    void dragAndClose();
    void languageChange();

private:
    // Created in init and deleted in cleanup; it is null outside a running test.
    HGroupManager *d = nullptr;
    // Records every emission of the dialog's command signal; tests clear it to count only the
    // commands from the step they check.
    QSignalSpy *spy = nullptr;

    // Turns each recorded emission into text: the first signal argument is the command's bytes,
    // read as UTF-8.
    QStringList sent() const
    {
        QStringList out;
        for (const QList<QVariant> &args : *spy)
            out << QString::fromUtf8(args.first().toByteArray());
        return out;
    }
    // Looks a control up by object name and warns when none exists, so a renamed control shows its
    // name in the log before the null pointer fails the test.
    template <typename T> T *child(const QString &name) const
    {
        T *w = d->findChild<T *>(name);
        if (!w)
            qWarning("missing %s", qPrintable(name));
        return w;
    }
    // Channels are counted from 0 for inputs and from 100 for outputs, while names count from 1:
    // channel 101 in group 'B' is "chan102GroupBTBtn".
    QToolButton *button(int channel, char group) const
    {
        return child<QToolButton>(QStringLiteral("chan%1Group%2TBtn").arg(channel + 1).arg(group));
    }
    // Group 0 is "INA" and group 101 is "OUTB": the side comes from whether the number is below
    // 100, and the letter from its last two digits.
    static QString stripName(int no)
    {
        return QStringLiteral("%1%2").arg(no < 100 ? "IN" : "OUT").arg(QChar('A' + no % 100));
    }
    QSlider *slider(int no) const { return child<QSlider>(stripName(no) + "Slider"); }
    QDoubleSpinBox *spin(int no) const
    {
        return child<QDoubleSpinBox>(stripName(no) + "DoubleSpinBox");
    }
    QPushButton *mute(int no) const
    {
        return child<QPushButton>("mute" + stripName(no) + "Btn");
    }
    // Lists the group's members as channel numbers, so output group members come back as 100 to
    // 115 rather than as the 0 to 15 record indexes.
    QList<int> members(int no) const
    {
        QList<int> out;
        const ChannelGroup *g = d->group(no);
        for (int i = 0; i < 16; ++i)
            if (g->member[i])
                out << (no < 100 ? i : 100 + i);
        return out;
    }
    // Reads membership from the buttons rather than the record: it scans the group's own column
    // for the 16 channels on the group's side.
    QList<int> checkedButtons(int no) const
    {
        QList<int> out;
        const int first = no < 100 ? 0 : 100;
        for (int c = first; c < first + 16; ++c)
            if (button(c, char('A' + no % 100))->isChecked())
                out << c;
        return out;
    }
    // QVERIFY inside a void helper only returns from the helper, so a malformed reply skips the
    // apply step and is reported as a failure.
    void reply(const QString &xml)
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        d->applyGroupReply(doc.documentElement());
    }
    // Feeds the whole document and its root to the file reader, which is the path a loaded
    // configuration takes.
    void readFile(const QString &xml)
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        QDomElement root = doc.documentElement();
        d->readGroupConfig(doc, root);
    }
};

void TstHGroupManager::init()
{
    d = new HGroupManager;
    spy = new QSignalSpy(d, &HGroupManager::sendCmdSignal);
}

void TstHGroupManager::cleanup()
{
    delete spy;
    delete d;
}

// Only 0 to 3 and 100 to 103 are group numbers; each starts unmuted at 0 dB with no members, its
// fader at 200 and its level box at 0.
void TstHGroupManager::startState()
{
    QCOMPARE(d->windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(d->size(), QSize(1060, 580));
    QCOMPARE(d->minimumSize(), QSize(1060, 580));
    QCOMPARE(d->maximumSize(), QSize(1060, 580));
    for (int no : {0, 1, 2, 3, 100, 101, 102, 103}) {
        const ChannelGroup *g = d->group(no);
        QVERIFY(g);
        QCOMPARE(g->no, no);
        QVERIFY(!g->mute);
        QCOMPARE(g->level, 0.0);
        QVERIFY(members(no).isEmpty());
        QCOMPARE(slider(no)->value(), 200);
        QCOMPARE(spin(no)->value(), 0.0);
        QVERIFY(!mute(no)->isChecked());
        QVERIFY(checkedButtons(no).isEmpty());
    }
    for (int no : {-1, 4, 99, 104})
        QVERIFY(!d->group(no));
    // Sixteen channels times four groups on each of the two sides gives 128 membership buttons.
    QCOMPARE(d->findChildren<QToolButton *>().size(), 128);
    QCOMPARE(spy->count(), 0);
    QVERIFY(d->styleSheet().contains("url(:/images/command/bg.png)"));
    // The dialog's look is one sheet on it.
    QCOMPARE(widgetsWithOwnSheet(d), 0);
    // The checked, disabled and mute looks come from rules in the dialog's single sheet, not from
    // sheets on the buttons themselves.
    QVERIFY(sheetRule(button(108, 'C'), "QToolButton%1:checked").contains("matrix-item-selected.png"));
    QVERIFY(sheetRule(button(108, 'C'), "QToolButton%1:disabled").contains("matrix-item-disabled.png"));
    QVERIFY(sheetRule(mute(102), "QPushButton%1:checked").contains("MUTE-on.png"));
    QVERIFY(sheetRule(child<QLabel>("label_96"), "QLabel%1").contains("font-size: 16px;"));
    QVERIFY(sheetRule(child<QLabel>("label_60"), "QLabel%1").contains("levelmark .png"));
    QCOMPARE(QImage(":/images/command/bg.png").size(), QSize(364, 394));
    // A group without members, unmuted at 0 dB.
    QCOMPARE(d->buildGroupCommand(101), QString("<HGroup no=\"101\" mu=\"0\" lvl=\"0\"></HGroup>\n"));
}

// The layout figures only hold once the dialog has been shown and laid out, hence the wait for
// exposure.
void TstHGroupManager::formLayout()
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    for (const char *name : {"scrollArea", "scrollArea_2"}) {
        QScrollArea *area = child<QScrollArea>(name);
        // The grid starts with nothing to scroll: widget and viewport are both 561 wide, so the
        // horizontal bar's maximum is 0.
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(area->widget()->width(), 561);
        // Columns 1 to 8 in view; the ninth begins at 565, beyond it.
        QCOMPARE(area->viewport()->width(), 561);
    }
    // Columns are 70 apart and rows 34 apart: column 8 starts at 495 and ends at 555, column 9
    // starts at 565, and column 16 starts at 565 + 7 × 70 = 1055.
    QCOMPARE(button(7, 'A')->geometry(), QRect(495, 39, 60, 24));
    QCOMPARE(button(8, 'D')->geometry(), QRect(565, 141, 60, 24));
    QCOMPARE(button(115, 'B')->geometry(), QRect(1055, 73, 60, 24));
    QCOMPARE(child<QLineEdit>("chan1LineEdit")->text(), QString("IN1"));
    QCOMPARE(child<QLineEdit>("chan116LineEdit")->text(), QString("OUT16"));
    // The channel name fields are disabled, except the one checked here on the second grid.
    QVERIFY(!child<QLineEdit>("chan116LineEdit")->isEnabled());
    QVERIFY(child<QLineEdit>("chan1LineEdit_2")->isEnabled());
    QVERIFY(!child<QLineEdit>("chan1LineEdit_20")->isEnabled());
    QCOMPARE(child<QLineEdit>("chan1LineEdit_20")->text(), QString("OUT-D"));
    QCOMPARE(child<QLabel>("label_71")->text(), QString("OUT-D"));
    QCOMPARE(child<QLabel>("label_96")->text(), QString("INPUT GROUPS"));
    QCOMPARE(mute(103)->text(), QString("MUTE"));
    // The fader runs from 0 to 320 with a page step of 0, and the level box has a single step of 0
    // and no arrows, so keys cannot change either one.
    QCOMPARE(slider(0)->maximum(), 320);
    QCOMPARE(slider(0)->pageStep(), 0);
    QCOMPARE(spin(0)->singleStep(), 0.0);
    QCOMPARE(spin(0)->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(spin(0)->minimum(), -100.0);
    QCOMPARE(spin(0)->maximum(), 12.0);
    QCOMPARE(spin(0)->decimals(), 1);
    // Keys and wheel leave fader and level box alone.
    QTest::keyClick(slider(0), Qt::Key_Up);
    QTest::keyClick(slider(0), Qt::Key_PageUp);
    QCOMPARE(slider(0)->value(), 200);
    QCOMPARE(spy->count(), 0);
}

// Each row is one file group element and the single command it must produce. Levels are truncated
// toward zero, members come out in ascending order, any non-zero mu mutes, and an In without a
// number counts as channel 0. Elements other than In are ignored. Input groups keep only channels
// 0 to 15 and output groups only 100 to 115. Non-numeric, nan and inf levels read as 0, and a
// level beyond the box is clamped to its 12 dB maximum.
void TstHGroupManager::fileGroupsAreSentAsCommands_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("command");
    QTest::newRow("input B, fraction dropped")
        << "<group no=\"1\" mu=\"0\" lvl=\"-12.7\"><In no=\"0\"/><In no=\"3\"/></group>"
        << "<HGroup no=\"1\" mu=\"0\" lvl=\"-12\"><In no=\"0\"></In><In no=\"3\"></In></HGroup>\n";
    QTest::newRow("output A muted")
        << "<group no=\"100\" mu=\"1\" lvl=\"5\"><In no=\"115\"/><In no=\"100\"/></group>"
        << "<HGroup no=\"100\" mu=\"1\" lvl=\"5\"><In no=\"100\"></In><In no=\"115\"></In>"
           "</HGroup>\n";
    QTest::newRow("no members, -0.5 dB") << "<group no=\"2\" mu=\"0\" lvl=\"-0.5\"/>"
                                         << "<HGroup no=\"2\" mu=\"0\" lvl=\"0\"></HGroup>\n";
    QTest::newRow("-100 dB") << "<group no=\"3\" lvl=\"-100\"/>"
                             << "<HGroup no=\"3\" mu=\"0\" lvl=\"-100\"></HGroup>\n";
    QTest::newRow("12 dB") << "<group no=\"103\" lvl=\"12.0\"/>"
                           << "<HGroup no=\"103\" mu=\"0\" lvl=\"12\"></HGroup>\n";
    QTest::newRow("any mu other than 0 mutes") << "<group no=\"0\" mu=\"2\" lvl=\"0\"/>"
                                               << "<HGroup no=\"0\" mu=\"1\" lvl=\"0\"></HGroup>\n";
    QTest::newRow("In without no is channel 0")
        << "<group no=\"0\"><In/><In no=\"16\"/><In no=\"15\"/><x no=\"4\"/></group>"
        << "<HGroup no=\"0\" mu=\"0\" lvl=\"0\"><In no=\"0\"></In><In no=\"15\"></In></HGroup>\n";
    QTest::newRow("output group skips inputs and In without no")
        << "<group no=\"102\"><In/><In no=\"15\"/><In no=\"116\"/><In no=\"108\"/></group>"
        << "<HGroup no=\"102\" mu=\"0\" lvl=\"0\"><In no=\"108\"></In></HGroup>\n";
    QTest::newRow("level not a number") << "<group no=\"1\" mu=\"x\" lvl=\"abc\"/>"
                                        << "<HGroup no=\"1\" mu=\"0\" lvl=\"0\"></HGroup>\n";
    QTest::newRow("level nan") << "<group no=\"1\" lvl=\"nan\"/>"
                               << "<HGroup no=\"1\" mu=\"0\" lvl=\"0\"></HGroup>\n";
    QTest::newRow("level inf") << "<group no=\"1\" lvl=\"inf\"/>"
                               << "<HGroup no=\"1\" mu=\"0\" lvl=\"0\"></HGroup>\n";
    QTest::newRow("level beyond the box") << "<group no=\"1\" lvl=\"1e300\"/>"
                                          << "<HGroup no=\"1\" mu=\"0\" lvl=\"12\"></HGroup>\n";
    QTest::newRow("no missing is group 0") << "<group lvl=\"-20\"/>"
                                           << "<HGroup no=\"0\" mu=\"0\" lvl=\"-20\"></HGroup>\n";
}

void TstHGroupManager::fileGroupsAreSentAsCommands()
{
    QFETCH(QString, group);
    QFETCH(QString, command);
    // The reader only accepts groups inside an HGroup root, so each row's element is wrapped in
    // one.
    readFile("<HGroup>" + group + "</HGroup>");
    QCOMPARE(sent(), QStringList({command}));
}

void TstHGroupManager::fileSkipsUnknownGroupsAndRepeats()
{
    // Groups 7 and -1 and the "other" element are skipped. The first group 101 element is replaced
    // completely by the second, so its mute and its member 104 are lost: the second element has no
    // mu and no In.
    readFile("<HGroup><group no=\"7\" mu=\"1\"/><group no=\"-1\" mu=\"1\"/><other no=\"1\"/>"
             "<group no=\"101\" mu=\"1\"><In no=\"104\"/></group>"
             "<group no=\"101\" lvl=\"-6\"/></HGroup>");
    // A group named twice is read and sent once, from its last element.
    QCOMPARE(sent(), QStringList({"<HGroup no=\"101\" mu=\"0\" lvl=\"-6\"></HGroup>\n"}));
    QVERIFY(!d->group(0)->mute);
    QCOMPARE(d->group(101)->level, -6.0);
    // -6 dB at 0.5 dB per step below 0 dB is 12 steps under 200, giving 188.
    QCOMPARE(slider(101)->value(), 188);
    QVERIFY(checkedButtons(101).isEmpty());

    // Another root tag is not ours.
    spy->clear();
    // Tag matching is case-sensitive: a lowercase root is ignored, and group 1 stays unmuted with
    // nothing sent.
    readFile("<hgroup><group no=\"1\" mu=\"1\"/></hgroup>");
    QCOMPARE(spy->count(), 0);
    QVERIFY(!d->group(1)->mute);
}

// Loads two groups, writes the configuration back, and reads the written document into a second
// dialog to check that nothing is lost on the way.
void TstHGroupManager::fileRoundTrip()
{
    readFile("<HGroup><group no=\"0\" mu=\"1\" lvl=\"-3.5\"><In no=\"2\"/><In no=\"9\"/></group>"
             "<group no=\"103\" lvl=\"7.3\"><In no=\"100\"/><In no=\"115\"/></group></HGroup>");
    QDomDocument doc;
    QDomElement root = doc.createElement("HGroup");
    doc.appendChild(root);
    d->writeGroupConfig(doc, root);
    // Each group as no/mu/lvl and its members.
    QStringList written;
    // Turns each written element into "tag no/mu/lvl members", so the whole output can be compared
    // in one step.
    for (QDomElement g = root.firstChildElement(); !g.isNull(); g = g.nextSiblingElement()) {
        QString line = g.tagName() + ' ' + g.attribute("no") + '/' + g.attribute("mu") + '/'
            + g.attribute("lvl");
        QCOMPARE(g.attributes().size(), 3);
        for (QDomElement in = g.firstChildElement(); !in.isNull(); in = in.nextSiblingElement()) {
            QCOMPARE(in.tagName(), QString("In"));
            QCOMPARE(in.attributes().size(), 1);
            QVERIFY(in.text().isEmpty());
            line += ' ' + in.attribute("no");
        }
        written << line;
    }
    // All eight groups are written, even those never loaded, and the file keeps fractional levels
    // (-3.5, 7.3) that the commands truncate.
    QCOMPARE(written, QStringList({"group 0/1/-3.5 2 9", "group 1/0/0", "group 2/0/0",
                                   "group 3/0/0", "group 100/0/0", "group 101/0/0",
                                   "group 102/0/0", "group 103/0/7.3 100 115"}));

    // Read back into a fresh dialog: eight commands, inputs A..D then outputs A..D.
    HGroupManager other;
    QSignalSpy otherSpy(&other, &HGroupManager::sendCmdSignal);
    QDomDocument back;
    QVERIFY(back.setContent(doc.toString()));
    other.readGroupConfig(back, back.documentElement());
    QCOMPARE(otherSpy.count(), 8);
    QStringList numbers;
    for (const QList<QVariant> &args : otherSpy)
        numbers << QString(args.first().toByteArray()).section('"', 1, 1);
    QCOMPARE(numbers, QStringList({"0", "1", "2", "3", "100", "101", "102", "103"}));
    QCOMPARE(otherSpy.first().first().toByteArray(),
             QByteArray("<HGroup no=\"0\" mu=\"1\" lvl=\"-3\"><In no=\"2\"></In><In no=\"9\"></In>"
                        "</HGroup>\n"));
    // The fresh dialog's records hold the exact fractional levels, even though its first command
    // carried only lvl="-3".
    QCOMPARE(other.group(0)->level, -3.5);
    QCOMPARE(other.group(103)->level, 7.3);
    QVERIFY(other.group(0)->mute);
    QVERIFY(other.group(0)->member[9]);
}

// Each row is a unit reply and the state it must leave. Fader positions follow the dialog's scale:
// 0.1 dB per step above 200 and 0.5 dB per step below it, so 5 dB is 250, 12 dB is 320 and -20 dB
// is 160.
void TstHGroupManager::repliesUpdateControlsAndSendNothing_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("no");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("channels");
    QTest::newRow("input B") << "<HGroup no=\"1\" mu=\"1\" lvl=\"-20\"><In no=\"0\"></In>"
                                "<In no=\"3\"></In></HGroup>"
                             << 1 << true << -20.0 << 160 << QList<int>({0, 3});
    // A reply reads a fractional level as 0 and treats mu="2" as unmuted, unlike the file reader,
    // which truncates -12.7 to -12 and mutes on any non-zero mu.
    QTest::newRow("fraction reads as 0, mu 2 unmutes")
        << "<HGroup no=\"2\" mu=\"2\" lvl=\"-3.5\"></HGroup>" << 2 << false << 0.0 << 200
        << QList<int>();
    QTest::newRow("no attributes but no") << "<HGroup no=\"3\"><In no=\"15\"/></HGroup>" << 3
                                          << false << 0.0 << 200 << QList<int>({15});
    QTest::newRow("input group skips other channels")
        << "<HGroup no=\"0\" mu=\"1\" lvl=\"5\"><In no=\"100\"/><In no=\"16\"/><In/><x no=\"1\"/>"
           "<In no=\"8\"/></HGroup>"
        << 0 << true << 5.0 << 250 << QList<int>({8});
    QTest::newRow("output A") << "<HGroup no=\"100\" mu=\"1\" lvl=\"12\"><In no=\"15\"/>"
                                 "<In no=\"100\"/><In no=\"115\"/></HGroup>"
                              << 100 << true << 12.0 << 320 << QList<int>({100, 115});
}

void TstHGroupManager::repliesUpdateControlsAndSendNothing()
{
    QFETCH(QString, xml);
    QFETCH(int, no);
    QFETCH(bool, muted);
    QFETCH(double, level);
    QFETCH(int, position);
    QFETCH(QList<int>, channels);
    // Something to replace: the group held channel 1 before.
    button(no < 100 ? 1 : 101, char('A' + no % 100))->click();
    spy->clear();

    // A reply only brings the controls into line with the unit, so the spy must stay empty.
    reply(xml);
    QCOMPARE(spy->count(), 0);
    QCOMPARE(d->group(no)->mute, muted);
    QCOMPARE(d->group(no)->level, level);
    QCOMPARE(members(no), channels);
    QCOMPARE(mute(no)->isChecked(), muted);
    QCOMPARE(spin(no)->value(), level);
    QCOMPARE(slider(no)->value(), position);
    QCOMPARE(checkedButtons(no), channels);

    // The next edit sends again.
    mute(no)->click();
    QCOMPARE(spy->count(), 1);
}

void TstHGroupManager::replyForAnotherGroupChangesNothing_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("no 4") << "<HGroup no=\"4\" mu=\"1\" lvl=\"-10\"><In no=\"1\"/></HGroup>";
    QTest::newRow("no 99") << "<HGroup no=\"99\" mu=\"1\" lvl=\"-10\"><In no=\"1\"/></HGroup>";
    QTest::newRow("no 104") << "<HGroup no=\"104\" mu=\"1\" lvl=\"-10\"><In no=\"101\"/></HGroup>";
    QTest::newRow("no -1") << "<HGroup no=\"-1\" mu=\"1\" lvl=\"-10\"><In no=\"1\"/></HGroup>";
    QTest::newRow("without no") << "<HGroup mu=\"1\" lvl=\"-10\"><In no=\"1\"/></HGroup>";
    QTest::newRow("other tag") << "<HGroupX no=\"0\" mu=\"1\" lvl=\"-10\"><In no=\"1\"/></HGroupX>";
}

// Numbers outside the eight groups, a missing number and a different root tag must all leave every
// record and control at its starting state.
void TstHGroupManager::replyForAnotherGroupChangesNothing()
{
    QFETCH(QString, xml);
    reply(xml);
    QCOMPARE(spy->count(), 0);
    for (int no : {0, 1, 2, 3, 100, 101, 102, 103}) {
        QVERIFY(!d->group(no)->mute);
        QCOMPARE(d->group(no)->level, 0.0);
        QVERIFY(members(no).isEmpty());
        QVERIFY(!mute(no)->isChecked());
        QCOMPARE(slider(no)->value(), 200);
    }
}

// Replies do not enforce one group per channel on each side: channel 3 can end up in both group A
// and group B this way.
void TstHGroupManager::replyKeepsOverlappingMembers()
{
    reply("<HGroup no=\"1\"><In no=\"3\"/></HGroup>");
    reply("<HGroup no=\"0\"><In no=\"3\"/></HGroup>");
    QCOMPARE(members(0), QList<int>({3}));
    QCOMPARE(members(1), QList<int>({3}));
    QCOMPARE(checkedButtons(1), QList<int>({3}));
    // A level equal to what the box shows runs no slot: the fader stays.
    reply("<HGroup no=\"2\" lvl=\"0\"/>");
    QCOMPARE(slider(2)->value(), 200);
    QCOMPARE(spy->count(), 0);
}

// A mute click sends the group's whole state (level and members) along with the new mute flag, and
// other groups are untouched.
void TstHGroupManager::muteClickSendsTheWholeGroup()
{
    reply("<HGroup no=\"101\" lvl=\"-6\"><In no=\"102\"/></HGroup>");
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTest::mouseClick(mute(101), Qt::LeftButton);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"101\" mu=\"1\" lvl=\"-6\"><In no=\"102\"></In></HGroup>\n"}));
    QTest::mouseClick(mute(101), Qt::LeftButton);
    QCOMPARE(sent().last(), QString("<HGroup no=\"101\" mu=\"0\" lvl=\"-6\"><In no=\"102\"></In></HGroup>\n"));
    QVERIFY(!d->group(100)->mute);
}

// The columns are fader position, the level it must show, and the truncated lvl in the command,
// e.g. 199 is one 0.5 dB step down, giving -0.5 dB and lvl 0, and 233 is 33 steps of 0.1 dB,
// giving 3.3 dB and lvl 3.
void TstHGroupManager::faderSendsItsLevel_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("lvl");
    QTest::newRow("201") << 201 << 0.1 << 0;
    QTest::newRow("199") << 199 << -0.5 << 0;
    QTest::newRow("190") << 190 << -5.0 << -5;
    QTest::newRow("320") << 320 << 12.0 << 12;
    QTest::newRow("0") << 0 << -100.0 << -100;
    QTest::newRow("233") << 233 << 3.3 << 3;
}

void TstHGroupManager::faderSendsItsLevel()
{
    QFETCH(int, position);
    QFETCH(double, level);
    QFETCH(int, lvl);
    slider(0)->setValue(position);
    QCOMPARE(spin(0)->value(), level);
    QCOMPARE(d->group(0)->level, level);
    QCOMPARE(sent(), QStringList({QString("<HGroup no=\"0\" mu=\"0\" lvl=\"%1\"></HGroup>\n").arg(lvl)}));

    // The level box to the same level moves the fader back to the same place, one command.
    slider(0)->setValue(200);
    spy->clear();
    spin(0)->setValue(level);
    QCOMPARE(slider(0)->value(), position);
    QCOMPARE(spy->count(), 1);
}

// The level box keeps any value it holds, while the fader snaps to the nearest step, e.g. -3.3 /
// 0.5 = -6.6 steps rounds to -7, giving 193 (-3.5 dB), yet the record keeps -3.3.
void TstHGroupManager::levelBoxOffTheFaderGrid()
{
    // The box moves the fader to the nearest step and keeps its own level: one command.
    spin(3)->setValue(-3.3);
    QCOMPARE(slider(3)->value(), 193);
    QCOMPARE(spin(3)->value(), -3.3);
    QCOMPARE(d->group(3)->level, -3.3);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"3\" mu=\"0\" lvl=\"-3\"></HGroup>\n"}));
    // The operator's own fader move still takes the step.
    spy->clear();
    // 192 is 8 steps of 0.5 dB below 200, so the box and the record take the step's own -4.0.
    slider(3)->setValue(192);
    QCOMPARE(spin(3)->value(), -4.0);
    QCOMPARE(d->group(3)->level, -4.0);
    QCOMPARE(spy->count(), 1);
    // Fader already on that step: it stays, the box keeps -3.3, one command.
    spy->clear();
    spin(3)->setValue(-3.2);
    spin(3)->setValue(-3.3);
    spy->clear();
    // -3.5 dB puts group 2's fader exactly on 193. The next value, -3.3, also rounds to 193, so
    // the fader does not move and only the box's own change sends a command.
    spin(2)->setValue(-3.5);
    spy->clear();
    spin(2)->setValue(-3.3);
    QCOMPARE(slider(2)->value(), 193);
    QCOMPARE(spin(2)->value(), -3.3);
    QCOMPARE(d->group(2)->level, -3.3);
    QCOMPARE(spy->count(), 1);

    // A level from the file between two steps stays in the record and the box.
    spy->clear();
    // -12.7 / 0.5 = -25.4 steps rounds to -25, giving 175. The record and the box keep -12.7, and
    // the command truncates it to -12.
    readFile("<HGroup><group no=\"101\" lvl=\"-12.7\"/></HGroup>");
    QCOMPARE(slider(101)->value(), 175);
    QCOMPARE(spin(101)->value(), -12.7);
    QCOMPARE(d->group(101)->level, -12.7);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"101\" mu=\"0\" lvl=\"-12\"></HGroup>\n"}));
}

// Clicks use real mouse events on the visible dialog, so the dialog is shown first.
void TstHGroupManager::membershipKeepsOneGroupPerSide()
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // Channel 2 in no group: one command.
    QTest::mouseClick(button(2, 'A'), Qt::LeftButton);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"0\" mu=\"0\" lvl=\"0\"><In no=\"2\"></In></HGroup>\n"}));

    // Into group B: A loses it first.
    spy->clear();
    // A channel belongs to at most one group on its side: the old group's command, without the
    // channel, is sent before the new group's.
    QTest::mouseClick(button(2, 'B'), Qt::LeftButton);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"0\" mu=\"0\" lvl=\"0\"></HGroup>\n",
                                  "<HGroup no=\"1\" mu=\"0\" lvl=\"0\"><In no=\"2\"></In></HGroup>\n"}));
    QVERIFY(!button(2, 'A')->isChecked());
    QCOMPARE(members(0), QList<int>());
    QCOMPARE(members(1), QList<int>({2}));

    // The outputs are another side: output channel 102 is unrelated.
    spy->clear();
    QTest::mouseClick(button(102, 'A'), Qt::LeftButton);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"100\" mu=\"0\" lvl=\"0\"><In no=\"102\"></In></HGroup>\n"}));
    QCOMPARE(members(1), QList<int>({2}));

    // Unchecking sends only the clicked group.
    spy->clear();
    QTest::mouseClick(button(2, 'B'), Qt::LeftButton);
    QCOMPARE(sent(), QStringList({"<HGroup no=\"1\" mu=\"0\" lvl=\"0\"></HGroup>\n"}));
    QVERIFY(members(1).isEmpty());

    // Columns out of view follow the same rule.
    spy->clear();
    // These buttons sit in columns beyond the visible area, so they are clicked directly. Joining
    // C after D sends D without channel 15, then C with it.
    button(15, 'D')->click();
    button(15, 'C')->click();
    QCOMPARE(sent(), QStringList({"<HGroup no=\"3\" mu=\"0\" lvl=\"0\"><In no=\"15\"></In></HGroup>\n",
                                  "<HGroup no=\"3\" mu=\"0\" lvl=\"0\"></HGroup>\n",
                                  "<HGroup no=\"2\" mu=\"0\" lvl=\"0\"><In no=\"15\"></In></HGroup>\n"}));
}

void TstHGroupManager::membershipAfterOverlappingReply()
{
    // Two replies leave output channel 100 in both group B (muted, -4 dB) and group D. Clicking C
    // then removes the channel from each holder in group order, B then D, before C is sent.
    reply("<HGroup no=\"101\" mu=\"1\" lvl=\"-4\"><In no=\"100\"/></HGroup>");
    reply("<HGroup no=\"103\"><In no=\"100\"/><In no=\"101\"/></HGroup>");
    button(100, 'C')->click();
    QCOMPARE(sent(), QStringList({"<HGroup no=\"101\" mu=\"1\" lvl=\"-4\"></HGroup>\n",
                                  "<HGroup no=\"103\" mu=\"0\" lvl=\"0\"><In no=\"101\"></In></HGroup>\n",
                                  "<HGroup no=\"102\" mu=\"0\" lvl=\"0\"><In no=\"100\"></In></HGroup>\n"}));
    QVERIFY(!button(100, 'B')->isChecked());
    QVERIFY(!button(100, 'D')->isChecked());
    QCOMPARE(members(102), QList<int>({100}));

    // Unchecking B while D also holds the channel: only B is sent, D keeps it.
    HGroupManager other;
    QSignalSpy otherSpy(&other, &HGroupManager::sendCmdSignal);
    QDomDocument doc;
    for (const char *xml : {"<HGroup no=\"101\"><In no=\"100\"/></HGroup>",
                            "<HGroup no=\"103\"><In no=\"100\"/></HGroup>"}) {
        QVERIFY(doc.setContent(QString(xml)));
        other.applyGroupReply(doc.documentElement());
    }
    other.findChild<QToolButton *>("chan101GroupBTBtn")->click();
    QCOMPARE(otherSpy.count(), 1);
    QCOMPARE(otherSpy.first().first().toByteArray(),
             QByteArray("<HGroup no=\"101\" mu=\"0\" lvl=\"0\"></HGroup>\n"));
    // The record index for output channel 100 is 0.
    QVERIFY(other.group(103)->member[0]);
}

void TstHGroupManager::wheelOverGridsIsConsumed()
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    for (const char *name : {"scrollArea", "scrollArea_2"}) {
        QScrollArea *area = child<QScrollArea>(name);
        QScrollBar *bar = area->horizontalScrollBar();
        // Sends a vertical wheel event to the scroll area itself. sendEvent's result shows whether
        // the area accepted the event.
        auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(10, 10), QPointF(area->mapToGlobal(QPoint(10, 10))),
                              QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            return QApplication::sendEvent(area, &event);
        };
        // With nothing to scroll, the wheel is still accepted and the bar stays at 0.
        QVERIFY(wheel(-120));
        QCOMPARE(bar->value(), 0);
        // With room to scroll, each turn moves the bar by 20.
        area->widget()->setMinimumWidth(1120);
        // The scroll bar's range follows the layout, so the test waits until there is room for
        // more than two moves.
        QTRY_VERIFY(bar->maximum() > 40);
        // Here -120 and 0 each move the bar 20 to the right, and +120 moves it 20 back.
        QVERIFY(wheel(-120));
        QCOMPARE(bar->value(), 20);
        QVERIFY(wheel(0));
        QCOMPARE(bar->value(), 40);
        QVERIFY(wheel(120));
        QCOMPARE(bar->value(), 20);
    }
    QCOMPARE(spy->count(), 0);
}

void TstHGroupManager::dragAndClose()
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    const QPoint start = d->pos();
    QLabel *header = child<QLabel>("label_96");
    // Sends a mouse event built from a global position, so that the dialog moving under the label
    // between events does not upset the drag.
    auto send = [](QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton b) {
        QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global), b, b,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    const QPoint g = header->mapToGlobal(QPoint(20, 20));
    // A right-button drag on the header moves the frameless dialog by exactly the mouse offset.
    send(header, QEvent::MouseButtonPress, g, Qt::RightButton);
    send(header, QEvent::MouseMove, g + QPoint(300, -40), Qt::RightButton);
    QCOMPARE(d->pos(), start + QPoint(300, -40));
    send(header, QEvent::MouseButtonRelease, g + QPoint(300, -40), Qt::RightButton);

    // The close button rejects the modal loop; its hover is forgotten on the next show.
    QPushButton *close = child<QPushButton>("closePushButton");
    // The single-shot timer runs inside exec's event loop. It marks the button as hovered, then
    // clicks it to reject the dialog.
    QTimer::singleShot(0, close, [close] {
        close->setAttribute(Qt::WA_UnderMouse, true);
        close->click();
    });
    d->hide();
    QCOMPARE(d->exec(), int(QDialog::Rejected));
    QVERIFY(!d->isVisible());
    // The hover flag is still set after exec returns, and the next show clears it, so a reopened
    // dialog does not start with the close button in its hover state.
    QVERIFY(close->testAttribute(Qt::WA_UnderMouse));
    d->show();
    QVERIFY(!close->testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(spy->count(), 0);
}

void TstHGroupManager::languageChange()
{
    // Sets a muted group at -8 dB first, to check that retranslating the form keeps the group's
    // state.
    reply("<HGroup no=\"0\" mu=\"1\" lvl=\"-8\"><In no=\"1\"/></HGroup>");
    ChineseTranslation translator;
    QVERIFY(translator.install());
    // The translated texts appear only after the language change has been handled, hence the QTRY
    // wait.
    QTRY_COMPARE(child<QLabel>("label_96")->text(), QString::fromUtf8("输入分组"));
    QCOMPARE(child<QLabel>("label_97")->text(), QString::fromUtf8("输出分组"));
    QCOMPARE(mute(102)->text(), QString::fromUtf8("静音"));
    // Only the translatable labels and buttons change: the window title, the channel names and the
    // group tags keep their text.
    QCOMPARE(d->windowTitle(), QString("Dialog"));
    QCOMPARE(child<QLineEdit>("chan101LineEdit")->text(), QString("OUT1"));
    QCOMPARE(child<QLabel>("label")->text(), QString("IN-A"));
    translator.remove();
    QTRY_COMPARE(mute(102)->text(), QString("MUTE"));
    // Removing the translator restores English and leaves the mute, the level and the command
    // count as they were.
    QVERIFY(mute(0)->isChecked());
    QCOMPARE(spin(0)->value(), -8.0);
    QCOMPARE(spy->count(), 0);
}

QTEST_MAIN(TstHGroupManager)
#include "tst_hgroupmanager.moc"
