/*
 * Qt Test cases drive a DspMoudle page through its setters, its two signals and simulated mouse
 * and key input, and check its form: object names, geometry, counts, style sheet rules, resource
 * images and translated texts. Input strips 1 to 16 use channels 0 to 15 and output strips 1 to 16
 * use channels 100 to 115, with -1 for page-wide blocks. pushButtonClicked carries button type,
 * channel, extra type and status, and nameChangeSignal carries channel and text. Most tests build
 * a fresh page. everyButtonEmits reuses one page built in initTestCase and relies on each row
 * leaving its button unchecked.
 */
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include "overview/dspmoudle.h"
#include "support/sheetrules.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

namespace {

// Pairs the block fragment used in button object names with the BUTTONTYPE its buttons report.
struct BlockName
{
    const char *name;
    BUTTONTYPE type;
};

// Blocks of each input strip; every entry yields an open button input<n><name>Btn and a switch
// input<n><name>ActiveBtn.
const BlockName kInputBlocks[] = {
    {"Geq", BT_GEQ}, {"Comp", BT_COMP}, {"Agc", BT_AGC}, {"Exp", BT_EXP}};
// Blocks of each output strip, named the same way, except that the Geq open button of strip 7 has
// a name of its own.
const BlockName kOutputBlocks[] = {
    {"Geq", BT_GEQ}, {"Delay", BT_DELAY}, {"Twoway", BT_TWOWAY}, {"Lim", BT_LIM}};

// Builds the object name of an output strip's open button. For n 7 and "Geq" it returns
// ouput7GeqBtn, while n 6 gives output6GeqBtn, so every test that needs that button goes through
// this helper.
QString outputOpenName(int n, const char *block)
{
    if (n == 7 && qstrcmp(block, "Geq") == 0)
        return "ouput7GeqBtn";
    return QString("output%1%2Btn").arg(n).arg(block);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies rows for the slot of
// the same name without the suffix.
class TstOverview : public QObject
{
    Q_OBJECT

private slots:
    // Registers the enums and builds the shared page before any test runs.
    void initTestCase();
    // Frees the page built in initTestCase after the last test.
    void cleanupTestCase() { delete shared; }
    // Runs before every test function and before each data row.
    void init() { clearCpuLoadSamples(); }

    void everyButtonEmits_data();
    void everyButtonEmits();
    void buttonsThatAreNotChannelsOrBlocksEmitNothingElse();
    void conferenceBlockHitAreas();

    void settersChangeIndicatorsSilently_data();
    void settersChangeIndicatorsSilently();
    void settersIgnoreUnknownChannels();
    void duckerSetterDoesNothing();

    void nameEditEmitsChannelAndText_data();
    void nameEditEmitsChannelAndText();
    void setChannelNameIsSilentAndCutAtTenCharacters();

    void resizeCentresTheFrame_data();
    void resizeCentresTheFrame();

    void formObjectsAndCounts();
    void stripCellsAndInitialNames();
    void scrollBarsOffAndContentHeight();
    void imagesOfTheSheetsExist();
    void languageChangeKeepsNamesAndStates();

private:
    // Only everyButtonEmits uses it. Each row must leave its button unchecked, because the next
    // row starts by checking that its own button is off.
    DspMoudle *shared = nullptr; // built once: a page takes a while to build
    // Searches all descendants of the page by object name and returns null when none matches,
    // which callers test with QVERIFY where the name comes from a table.
    static QPushButton *button(DspMoudle &page, const QString &name)
    {
        return page.findChild<QPushButton *>(name);
    }
};

void TstOverview::initTestCase()
{
    // Registering the enum types lets the signal spies record pushButtonClicked's arguments and
    // lets value<BUTTONTYPE>() read them back.
    qRegisterMetaType<BUTTONTYPE>("BUTTONTYPE");
    qRegisterMetaType<EXTRABUTTONTYPE>("EXTRABUTTONTYPE");
    shared = new DspMoudle(nullptr);
}

void TstOverview::everyButtonEmits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("checkable");

    // Adds one row named after the button. checkable is derived from the extra type, so open
    // buttons are expected to be plain buttons and mute buttons and Active switches to be toggles.
    auto row = [](const QString &name, BUTTONTYPE type, int chan, EXTRABUTTONTYPE extra) {
        QTest::newRow(qPrintable(name))
            << name << int(type) << chan << int(extra) << (extra != EBT_OPEN);
    };

    // Each strip adds 10 input rows (mute, open, four blocks with open and switch) and 10 output
    // rows, so 16 strips give 320; the eight page-wide rows bring the total to 328.
    for (int n = 1; n <= 16; ++n) {
        // Input strip n reports channel n-1 (strip 16 gives 15); output strip n reports 99+n
        // (strip 1 gives 100).
        const int in = n - 1;
        const int out = 99 + n;
        row(QString("input%1MuteBtn").arg(n), BT_INPUT, in, EBT_MUTE);
        row(QString("input%1Btn").arg(n), BT_INPUT, in, EBT_OPEN);
        for (const BlockName &b : kInputBlocks) {
            row(QString("input%1%2Btn").arg(n).arg(b.name), b.type, in, EBT_OPEN);
            row(QString("input%1%2ActiveBtn").arg(n).arg(b.name), b.type, in, EBT_ACTIVE);
        }
        row(QString("output%1MuteBtn").arg(n), BT_OUTPUT, out, EBT_MUTE);
        row(QString("output%1Btn").arg(n), BT_OUTPUT, out, EBT_OPEN);
        for (const BlockName &b : kOutputBlocks) {
            row(outputOpenName(n, b.name), b.type, out, EBT_OPEN);
            row(QString("output%1%2ActiveBtn").arg(n).arg(b.name), b.type, out, EBT_ACTIVE);
        }
    }
    // Page-wide blocks report channel -1.
    row("audioMixerBtn", BT_AUDIOMIXER, -1, EBT_OPEN);
    row("matrixMixerBtn", BT_MATRIXMIXER, -1, EBT_OPEN);
    row("aecBtn", BT_AEC, -1, EBT_OPEN);
    row("aecActiveBtn", BT_AEC, -1, EBT_ACTIVE);
    row("ansBtn", BT_ANS, -1, EBT_OPEN);
    row("ansActiveBtn", BT_ANS, -1, EBT_ACTIVE);
    row("fbsBtn", BT_FBS, -1, EBT_OPEN);
    row("fbsActiveBtn", BT_FBS, -1, EBT_ACTIVE);
}

// A click on every one of the 328 buttons: open buttons report false, mute
// buttons and switches their new check state, twice to cover on and off.
void TstOverview::everyButtonEmits()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, extra);
    QFETCH(bool, checkable);

    // After the two clicks below, a checkable button is unchecked again, which the next row's
    // isChecked check relies on.
    DspMoudle &page = *shared;
    QPushButton *b = button(page, name);
    QVERIFY2(b, qPrintable(name));
    QCOMPARE(b->isCheckable(), checkable);
    QVERIFY(!b->isChecked());

    // The spies are made per row, so they see only this row's clicks.
    QSignalSpy clicked(&page, &DspMoudle::pushButtonClicked);
    QSignalSpy renamed(&page, &DspMoudle::nameChangeSignal);

    // A toggle reports true on its first click and false on its second; an open button reports
    // false both times.
    const QList<bool> expected = checkable ? QList<bool>{true, false} : QList<bool>{false, false};
    for (bool status : expected) {
        // Cleared before each click so that count and takeFirst look at this click alone.
        clicked.clear();
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        QCOMPARE(clicked.count(), 1);
        const QList<QVariant> args = clicked.takeFirst();
        QCOMPARE(int(args.at(0).value<BUTTONTYPE>()), type);
        QCOMPARE(args.at(1).toInt(), channel);
        QCOMPARE(int(args.at(2).value<EXTRABUTTONTYPE>()), extra);
        QCOMPARE(args.at(3).toBool(), status);
        // Status and check state must agree: a toggle is checked exactly when it reported true.
        QCOMPARE(b->isChecked(), checkable && status);
    }
    QCOMPARE(renamed.count(), 0);
}

void TstOverview::buttonsThatAreNotChannelsOrBlocksEmitNothingElse()
{
    // The page shows no filter or ducker buttons and never speaks for them;
    // the count also proves the table above reaches every button.
    DspMoudle page(nullptr);
    QList<QPushButton *> all;
    // findChildren also returns buttons inside widgets that are separate windows; window() keeps
    // only the buttons shown in the page itself.
    for (QPushButton *b : page.findChildren<QPushButton *>())
        if (b->window() == &page) // not the message box's own button
            all.append(b);
    // 328 matches the rows built by everyButtonEmits_data, so no button is left out of that test.
    QCOMPARE(all.size(), 328);
    QSignalSpy clicked(&page, &DspMoudle::pushButtonClicked);
    for (QPushButton *b : all)
        b->click();
    QCOMPARE(clicked.count(), 328);
    for (const QList<QVariant> &args : clicked) {
        const BUTTONTYPE t = args.at(0).value<BUTTONTYPE>();
        QVERIFY(t != BT_LPF && t != BT_HPF && t != BT_DUCKER);
    }
    // Confirms that strip 7's output Geq open button exists only under the name ouput7GeqBtn.
    QVERIFY(!page.findChild<QPushButton *>("output7GeqBtn"));
}

void TstOverview::conferenceBlockHitAreas()
{
    DspMoudle page(nullptr);
    // Each entry names a holder frame and the open button and switch placed inside it.
    const struct { const char *holder, *open, *sw; } blocks[] = {
        {"frame_151", "fbsBtn", "fbsActiveBtn"},
        {"frame_148", "aecBtn", "aecActiveBtn"},
        {"frame_158", "ansBtn", "ansActiveBtn"}};
    for (const auto &blk : blocks) {
        auto *holder = page.findChild<QFrame *>(blk.holder);
        QVERIFY(holder);
        // formObjectsAndCounts places aecBtn at {0,0,64,40} and fbsActiveBtn at {60,0,15,30}, so
        // in the 76 x 40 holder the open button spans x 0 to 63 and the switch x 60 to 74, y 0 to
        // 29. x 61 and 63 lie in the overlap and hit the open button above it; x 64 and 74 hit the
        // switch. x 75 is past both, and (70, 35) lies below the switch and right of the open
        // button, so childAt returns null.
        QCOMPARE(holder->size(), QSize(76, 40));
        QCOMPARE(holder->childAt(61, 10), button(page, blk.open));
        QCOMPARE(holder->childAt(63, 29), button(page, blk.open));
        QCOMPARE(holder->childAt(64, 10), button(page, blk.sw));
        QCOMPARE(holder->childAt(74, 29), button(page, blk.sw));
        QCOMPARE(holder->childAt(75, 10), static_cast<QWidget *>(nullptr));
        QCOMPARE(holder->childAt(70, 35), static_cast<QWidget *>(nullptr));
    }
}

using ChannelSetter = void (DspMoudle::*)(int, bool);
// Declaring the member pointer type as a metatype lets it fill a data column, so one test body
// covers every per-channel setter.
Q_DECLARE_METATYPE(ChannelSetter)

void TstOverview::settersChangeIndicatorsSilently_data()
{
    QTest::addColumn<ChannelSetter>("setter");
    QTest::addColumn<QString>("pattern"); // %1 = strip number
    QTest::addColumn<int>("base");        // channel of strip 1

    // base is the channel of strip 1 and strip n gets base + n - 1, so the row "mute out" drives
    // channels 100 to 115.
    QTest::newRow("mute in") << &DspMoudle::setMuteBtn << "input%1MuteBtn" << 0;
    QTest::newRow("mute out") << &DspMoudle::setMuteBtn << "output%1MuteBtn" << 100;
    QTest::newRow("eq in") << &DspMoudle::setGeqActiveBtn << "input%1GeqActiveBtn" << 0;
    QTest::newRow("eq out") << &DspMoudle::setGeqActiveBtn << "output%1GeqActiveBtn" << 100;
    QTest::newRow("comp") << &DspMoudle::setCompActiveBtn << "input%1CompActiveBtn" << 0;
    QTest::newRow("exp") << &DspMoudle::setExpActiveBtn << "input%1ExpActiveBtn" << 0;
    QTest::newRow("agc") << &DspMoudle::setAgcActiveBtn << "input%1AgcActiveBtn" << 0;
    QTest::newRow("delay") << &DspMoudle::setDelayActiveBtn << "output%1DelayActiveBtn" << 100;
    QTest::newRow("twoway") << &DspMoudle::setTwowayActiveBtn << "output%1TwowayActiveBtn" << 100;
    QTest::newRow("lim") << &DspMoudle::setLimActiveBtn << "output%1LimActiveBtn" << 100;
}

void TstOverview::settersChangeIndicatorsSilently()
{
    QFETCH(ChannelSetter, setter);
    QFETCH(QString, pattern);
    QFETCH(int, base);

    // A fresh page per row keeps the states set by one setter out of the other rows.
    DspMoudle page(nullptr);
    QSignalSpy clicked(&page, &DspMoudle::pushButtonClicked);
    QSignalSpy renamed(&page, &DspMoudle::nameChangeSignal);

    for (int n = 1; n <= 16; ++n) {
        // pattern.arg(n) gives, for example, output3DelayActiveBtn for n 3 in the "delay" row.
        QPushButton *b = button(page, pattern.arg(n));
        QVERIFY(b);
        (page.*setter)(base + n - 1, true);
        QVERIFY(b->isChecked());
        (page.*setter)(base + n - 1, true); // same state again
        QVERIFY(b->isChecked());
        (page.*setter)(base + n - 1, false);
        QVERIFY(!b->isChecked());
    }

    using Global = void (DspMoudle::*)(bool);
    // The page-wide switches take no channel and have setters of their own.
    const QPair<Global, const char *> globals[] = {{&DspMoudle::setAecActiveBtn, "aecActiveBtn"},
                                                   {&DspMoudle::setAnsActiveBtn, "ansActiveBtn"},
                                                   {&DspMoudle::setFbsActiveBtn, "fbsActiveBtn"}};
    for (const auto &g : globals) {
        (page.*g.first)(true);
        QVERIFY(button(page, g.second)->isChecked());
        (page.*g.first)(false);
        QVERIFY(!button(page, g.second)->isChecked());
    }
    // Setters change check states without emitting; a single emit from any call above would fail
    // these counts.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(renamed.count(), 0);
}

void TstOverview::settersIgnoreUnknownChannels()
{
    DspMoudle page(nullptr);
    // Values just past each valid range: 16 is one after input 15, 99 is one before output 100 and
    // 116 is one after output 115; the rest are far outside.
    const QList<int> outside = {-1, 16, 50, 99, 116, 196, 999};
    for (int chan : outside) {
        page.setMuteBtn(chan, true);
        page.setGeqActiveBtn(chan, true);
        page.setChannelName(chan, "x");
    }
    // Valid output channels must still change nothing for blocks that only input strips have.
    for (int chan = 100; chan < 116; ++chan) { // outputs given to input-only setters
        page.setCompActiveBtn(chan, true);
        page.setExpActiveBtn(chan, true);
        page.setAgcActiveBtn(chan, true);
    }
    // Likewise, valid input channels must change nothing for blocks that only output strips have.
    for (int chan = 0; chan < 16; ++chan) { // inputs given to output-only setters
        page.setDelayActiveBtn(chan, true);
        page.setTwowayActiveBtn(chan, true);
        page.setLimActiveBtn(chan, true);
    }
    // No button may have been checked by any call above.
    for (QPushButton *b : page.findChildren<QPushButton *>())
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    // No name edit may have taken the text either.
    for (QLineEdit *e : page.findChildren<QLineEdit *>())
        QVERIFY(e->text() != "x");

    // Maps are looked up without inserting: a later valid call still finds
    // exactly its own button.
    page.setMuteBtn(0, true);
    int checked = 0;
    for (QPushButton *b : page.findChildren<QPushButton *>())
        checked += b->isChecked();
    // Exactly one checked button is expected: input1MuteBtn, for channel 0.
    QCOMPARE(checked, 1);
}

void TstOverview::duckerSetterDoesNothing()
{
    DspMoudle page(nullptr);
    QSignalSpy clicked(&page, &DspMoudle::pushButtonClicked);
    // The call has no visible effect: no button becomes checked and nothing is emitted.
    page.setDuckerActiveBtn(true);
    for (QPushButton *b : page.findChildren<QPushButton *>())
        QVERIFY(!b->isChecked());
    QCOMPARE(clicked.count(), 0);
}

void TstOverview::nameEditEmitsChannelAndText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("channel");
    QTest::newRow("input 1") << "input1LineEdit" << 0;
    QTest::newRow("input 16") << "input16LineEdit" << 15;
    QTest::newRow("output 1") << "output1LineEdit" << 100;
    QTest::newRow("output 16") << "output16LineEdit" << 115;
}

void TstOverview::nameEditEmitsChannelAndText()
{
    QFETCH(QString, field);
    QFETCH(int, channel);

    DspMoudle page(nullptr);
    auto *edit = page.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QSignalSpy renamed(&page, &DspMoudle::nameChangeSignal);
    QSignalSpy clicked(&page, &DspMoudle::pushButtonClicked);

    // Selecting all and pressing Backspace empties the field in one edit, so exactly one signal
    // follows.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(0).toInt(), channel);
    QCOMPARE(renamed.at(0).at(1).toString(), QString()); // the emptied field is reported too

    renamed.clear();
    QTest::keyClicks(edit, " Mic ");
    // One signal per typed character: 5 characters give 5 emissions, and the last carries the
    // whole text.
    QCOMPARE(renamed.count(), 5);
    QCOMPARE(renamed.last().at(0).toInt(), channel);
    QCOMPARE(renamed.last().at(1).toString(), QString(" Mic ")); // not trimmed

    renamed.clear();
    QTest::keyClicks(edit, "abcdefghij"); // only 5 more fit
    // " Mic " uses 5 of the 10 characters maxLength allows, so after "abcde" the remaining keys
    // are rejected and emit nothing, which leaves 5 signals.
    QCOMPARE(edit->text(), QString(" Mic abcde"));
    QCOMPARE(renamed.count(), 5);
    QCOMPARE(clicked.count(), 0);
}

void TstOverview::setChannelNameIsSilentAndCutAtTenCharacters()
{
    DspMoudle page(nullptr);
    QSignalSpy renamed(&page, &DspMoudle::nameChangeSignal);
    // Channel 3 is input strip 4, and channel 107 is output strip 8 (107 - 99).
    page.setChannelName(3, "Lectern");
    page.setChannelName(107, "Ceiling speaker");
    QCOMPARE(page.findChild<QLineEdit *>("input4LineEdit")->text(), QString("Lectern"));
    // "Ceiling speaker" has 15 characters and is cut to its first 10.
    QCOMPARE(page.findChild<QLineEdit *>("output8LineEdit")->text(), QString("Ceiling sp"));
    QCOMPARE(renamed.count(), 0);
}

void TstOverview::resizeCentresTheFrame_data()
{
    // extra is added to the frame's width to get the page width. The frame stays at x 0 up to 20
    // extra pixels; 21 gives x 5 and 100 gives x 45.
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("x");
    QTest::newRow("narrower") << -200 << 0;
    QTest::newRow("same") << 0 << 0;
    QTest::newRow("20 wider") << 20 << 0;
    QTest::newRow("21 wider") << 21 << 5;
    QTest::newRow("100 wider") << 100 << 45;
}

void TstOverview::resizeCentresTheFrame()
{
    QFETCH(int, extra);
    QFETCH(int, x);

    DspMoudle page(nullptr);
    auto *frame = page.findChild<QFrame *>("frame");
    QVERIFY(frame);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page is sized from the frame's own width; the height of 700 is larger than the form's
    // 480.
    page.resize(frame->width() + extra, 700);
    // Lets the pending resize be processed; QTRY_COMPARE then polls until the frame has moved.
    QTest::qWait(0);
    QTRY_COMPARE(frame->x(), x);
    // Only x follows the width; y and size keep their form values.
    QCOMPARE(frame->y(), 40);
    QCOMPARE(frame->size(), QSize(1251, 410));
}

void TstOverview::formObjectsAndCounts()
{
    DspMoudle page(nullptr);
    QCOMPARE(page.objectName(), QString("DspMoudle"));
    QCOMPARE(page.size(), QSize(1261, 480));
    QCOMPARE(page.font().family(), QString("Arial Unicode MS"));

    int frames = 0;
    for (QFrame *f : page.findChildren<QFrame *>()) {
        // QScrollArea derives from QFrame and is skipped, as are frames in other windows.
        if (qobject_cast<QScrollArea *>(f) || f->window() != &page)
            continue;
        ++frames;
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
    }
    QCOMPARE(frames, 196);
    QCOMPARE(page.findChildren<QLineEdit *>().size(), 32);
    QCOMPARE(page.findChildren<QScrollArea *>().size(), 2);
    int vboxes = 0;
    for (QVBoxLayout *l : page.findChildren<QVBoxLayout *>())
        vboxes += l->parentWidget() && l->parentWidget()->window() == &page;
    QCOMPARE(vboxes, 2);

    int checkable = 0;
    for (QPushButton *b : page.findChildren<QPushButton *>()) {
        checkable += b->isCheckable();
        QVERIFY(b->icon().isNull());
    }
    // 32 mute buttons plus 131 switches: 16 strips with 4 input and 4 output blocks give 128, and
    // aec, ans and fbs add 3.
    QCOMPARE(checkable, 32 + 131);

    // Geometries are relative to each widget's parent: fbsActiveBtn and aecBtn sit inside their
    // block holders, and the strip buttons and edits sit inside their cells.
    const struct { const char *name; QRect geometry; } top[] = {
        {"frame", {0, 40, 1251, 410}},         {"scrollArea", {5, 5, 350, 400}},
        {"audioMixerBtn", {360, 5, 140, 400}}, {"matrixMixerBtn", {755, 5, 140, 400}},
        {"scrollArea_2", {900, 5, 350, 400}},  {"frame_151", {513, 190, 76, 40}},
        {"frame_148", {590, 190, 76, 40}},     {"frame_158", {667, 190, 76, 40}},
        {"fbsActiveBtn", {60, 0, 15, 30}},     {"aecBtn", {0, 0, 64, 40}},
        {"input1MuteBtn", {48, 0, 12, 24}},    {"input1Btn", {0, 0, 48, 16}},
        {"input1LineEdit", {0, 16, 48, 16}},   {"input9GeqActiveBtn", {48, 0, 12, 24}},
        {"ouput7GeqBtn", {0, 0, 48, 32}},      {"output16LineEdit", {0, 16, 48, 16}}};
    for (const auto &t : top) {
        auto *w = page.findChild<QWidget *>(t.name);
        QVERIFY2(w, t.name);
        QCOMPARE(w->geometry(), t.geometry);
    }

    // The initial English texts; the two mixer labels break over two lines.
    QCOMPARE(button(page, "audioMixerBtn")->text(), QString("AUTO\nMIXER"));
    QCOMPARE(button(page, "matrixMixerBtn")->text(), QString("MATRIX\nMIXER"));
    QCOMPARE(button(page, "fbsBtn")->text(), QString("AFC"));
    QCOMPARE(button(page, "output12Btn")->text(), QString("OUTPUT12"));
    // Mute buttons have no text; their look comes from the sheet alone.
    QVERIFY(button(page, "input3MuteBtn")->text().isEmpty());
    // A checked mute button's rule swaps in M-active.png, and a checked switch's rule swaps in
    // A-active.png.
    QCOMPARE(sheetRule(button(page, "input1MuteBtn"), "QPushButton%1:checked"),
             QString("border-image: url(:/images/M-active.png);"));
    QCOMPARE(sheetRule(button(page, "output5LimActiveBtn"), "QPushButton%1:checked"),
             QString("border-image: url(:/images/A-active.png);"));
    QVERIFY(sheetRule(button(page, "aecBtn"), "QPushButton%1").contains(":/images/aec.png"));
    QVERIFY(sheetRule(button(page, "ouput7GeqBtn"), "QPushButton%1").contains("Hp-filter.png"));
    QVERIFY(sheetRule(page.findChild<QLineEdit *>("input16LineEdit"), "QLineEdit%1")
                .contains("input-rename-bg.png"));
    auto *area = page.findChild<QScrollArea *>("scrollArea_2");
    QCOMPARE(sheetRule(area, "QScrollArea%1"), QString("border: 1px solid #000000;"));
    // The scroll bar rules reach the bars inside that area only.
    QVERIFY(sheetRule(area, "QScrollArea%1 QScrollBar:vertical").contains("background: #181818;"));
    QVERIFY(sheetRule(page.findChild<QWidget *>("scrollAreaWidgetContents_2"), "QWidget%1")
                .contains("background-color: #313131;"));
    // One sheet for the whole page, none per widget.
    QCOMPARE(widgetsWithOwnSheet(&page), 0);

    // A later sibling lies above an earlier one: the open button covers the
    // switch in the conferencing blocks.
    auto *holder = page.findChild<QFrame *>("frame_148");
    // children() keeps the order in which children were added, so a lower index means an earlier
    // sibling.
    QVERIFY(holder->children().indexOf(button(page, "aecActiveBtn"))
            < holder->children().indexOf(button(page, "aecBtn")));
}

void TstOverview::stripCellsAndInitialNames()
{
    DspMoudle page(nullptr);
    // Shown so that the layouts have placed the strips; cell positions and strip heights depend on
    // it.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Reading order along a strip, by the x of each open button's cell.
    auto cellX = [&](const QString &name) {
        // Returns the x of the widget's parent cell within its strip, or -1 when the name is not
        // found, so a missing widget fails the comparison instead of crashing.
        QWidget *w = page.findChild<QWidget *>(name);
        return w ? w->parentWidget()->x() : -1;
    };
    for (int n = 1; n <= 16; ++n) {
        const QString in = QString("input%1").arg(n);
        // Cells are 60 wide with a 1-pixel gap, so each step is 61: 0, 61, 122, 183, 244. Input
        // strips read open, Exp, Geq, Comp, Agc; output strips read Twoway, Geq, Delay, Lim, open.
        QCOMPARE(cellX(in + "Btn"), 0);
        QCOMPARE(cellX(in + "ExpBtn"), 61);
        QCOMPARE(cellX(in + "GeqBtn"), 122);
        QCOMPARE(cellX(in + "CompBtn"), 183);
        QCOMPARE(cellX(in + "AgcBtn"), 244);
        const QString out = QString("output%1").arg(n);
        QCOMPARE(cellX(out + "TwowayBtn"), 0);
        QCOMPARE(cellX(outputOpenName(n, "Geq")), 61);
        QCOMPARE(cellX(out + "DelayBtn"), 122);
        QCOMPARE(cellX(out + "LimBtn"), 183);
        QCOMPARE(cellX(out + "Btn"), 244);

        auto *inEdit = page.findChild<QLineEdit *>(in + "LineEdit");
        auto *outEdit = page.findChild<QLineEdit *>(out + "LineEdit");
        // Strips 1 to 12 start as IN<n> and OUT<n>; strips 13 to 16 use another prefix numbered
        // again from 1, so strip 13 gets suffix 1.
        QCOMPARE(inEdit->text(), n <= 12 ? QString("IN%1").arg(n) : QString("Dante In%1").arg(n - 12));
        QCOMPARE(outEdit->text(), n <= 12 ? QString("OUT%1").arg(n) : QString("Dante Out%1").arg(n - 12));
        QCOMPARE(inEdit->maxLength(), 10);
        QCOMPARE(inEdit->alignment(), Qt::AlignCenter);
        QCOMPARE(button(page, in + "Btn")->text(), QString("INPUT%1").arg(n));

        // Cells stay 60 x 32 at the top whatever height the strip gets.
        auto *strip = page.findChild<QFrame *>(in + "Frame");
        QVERIFY(strip->height() > 32);
        // Every input strip's Geq cell sits at x 122 and measures 60 x 32.
        QCOMPARE(button(page, in + "GeqBtn")->parentWidget()->geometry(), QRect(122, 0, 60, 32));
    }
    // The default name of output strip 16 has exactly 10 characters, the edit's maximum, so it
    // fits without being cut.
    QCOMPARE(page.findChild<QLineEdit *>("output16LineEdit")->text().size(), 10);

    // Strips stack top to bottom in number order.
    auto *layout = page.findChild<QVBoxLayout *>("verticalLayout_2");
    // verticalLayout_2 holds the output strips and verticalLayout the input strips.
    QCOMPARE(layout->spacing(), 7);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    for (int n = 1; n <= 16; ++n) {
        QCOMPARE(layout->itemAt(n - 1)->widget()->objectName(), QString("output%1Frame").arg(n));
        QCOMPARE(page.findChild<QVBoxLayout *>("verticalLayout")->itemAt(n - 1)->widget()->objectName(),
                 QString("input%1Frame").arg(n));
    }
}

void TstOverview::scrollBarsOffAndContentHeight()
{
    DspMoudle page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (const char *name : {"scrollArea", "scrollArea_2"}) {
        auto *area = page.findChild<QScrollArea *>(name);
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!area->verticalScrollBar()->isEnabled());
        QVERIFY(area->widgetResizable());
        // The contents are 800 high while each area is 400 high, yet neither bar shows and the
        // vertical bar is disabled.
        QCOMPARE(area->widget()->height(), 800);
        QCOMPARE(area->verticalScrollBar()->value(), 0); // strip 1 at the top
    }
}

void TstOverview::imagesOfTheSheetsExist()
{
    const struct { const char *path; QSize size; } images[] = {
        {"M-Normal.png", {12, 24}},     {"M-active.png", {14, 26}},
        {"A-Normal.png", {12, 21}},     {"A-active.png", {12, 21}},
        {"input-title-bg.png", {41, 14}}, {"input-rename-bg.png", {48, 16}},
        {"Hp-filter.png", {41, 28}},    {"Audio-Mixer.png", {160, 222}},
        {"aec.png", {55, 40}},          {"arrow_up.png", {20, 20}},
        {"arrow_down.png", {20, 20}},   {"arrow-up-onclick.png", {20, 20}},
        {"arrow_down-onclick.png", {20, 20}}};
    for (const auto &img : images) {
        // Loads from the Qt resource system; a null image means the resource is missing or cannot
        // be read.
        const QImage i(QString(":/images/") + img.path);
        QVERIFY2(!i.isNull(), img.path);
        QCOMPARE(i.size(), img.size);
        // Each image must have its listed size and carry an alpha channel.
        QVERIFY(i.hasAlphaChannel());
    }
}

void TstOverview::languageChangeKeepsNamesAndStates()
{
    DspMoudle page(nullptr);
    // Sets three kinds of state before the language switch: a name given through the setter, a
    // switch checked by its setter (103 is output strip 4) and a mute toggled by a click.
    page.setChannelName(0, "Podium");
    page.setLimActiveBtn(103, true);
    button(page, "input2MuteBtn")->click();

    ChineseTranslation chinese;
    // install() must succeed, after which the page's texts are expected in Chinese at once, with
    // no further call.
    QVERIFY(chinese.install());
    QCOMPARE(button(page, "input1Btn")->text(), QString::fromUtf8("输入1"));
    QCOMPARE(button(page, "output16Btn")->text(), QString::fromUtf8("输出16"));
    QCOMPARE(button(page, "ouput7GeqBtn")->text(), QString::fromUtf8("均衡器"));
    QCOMPARE(button(page, "output3TwowayBtn")->text(), QString::fromUtf8("分频器"));
    QCOMPARE(button(page, "matrixMixerBtn")->text(), QString::fromUtf8("矩阵\n混音"));
    QCOMPARE(button(page, "fbsBtn")->text(), QString::fromUtf8("啸叫抑制"));
    // The window title stays "Form" in either language.
    QCOMPARE(page.windowTitle(), QString("Form"));
    QCOMPARE(page.findChild<QLineEdit *>("input1LineEdit")->text(), QString("Podium"));
    // The default name survives as well: the language change does not reset the edits.
    QCOMPARE(page.findChild<QLineEdit *>("input2LineEdit")->text(), QString("IN2"));
    QVERIFY(button(page, "output4LimActiveBtn")->isChecked());
    QVERIFY(button(page, "input2MuteBtn")->isChecked());
    QVERIFY(button(page, "input2MuteBtn")->text().isEmpty());

    // Removing the translation brings back the English texts, among them "2-WAY" for
    // output3TwowayBtn.
    chinese.remove();
    QCOMPARE(button(page, "input1Btn")->text(), QString("INPUT1"));
    QCOMPARE(button(page, "output3TwowayBtn")->text(), QString("2-WAY"));
}

// Generates main(), which creates the application object the widgets need and runs every private
// slot as a test.
QTEST_MAIN(TstOverview)
#include "tst_overview.moc"
