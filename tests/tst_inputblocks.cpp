/*
 * Checks how the input page's three dynamics editors, the overview's switches and the unit's
 * replies stay in step, first on a page built by the ChannelPage fixture and then through a
 * connected main window. init builds a fresh page before every test function and every data row,
 * and cleanup discards it, so no record or widget state carries over. The direct tests call the
 * page's open, switch and reply methods, then read the channel records, each editor's bound
 * channel and widgets, the overview indicators and the list of emitted sends. The end-to-end tests
 * have the fake unit send XML text, poll with QTRY until the event loop has handled it, and read
 * what the application wrote back with drainLink. The private helpers turn the block names "Exp",
 * "Comp" and "Agc" into the matching editor, record switch, indicator and reply parser.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "dynamics/agcwidget.h"
#include "dynamics/compressorwidget.h"
#include "dynamics/expanderwidget.h"
#include "forms/inputform.h"
#include "overview/dspmoudle.h"
#include "support/activeguard.h"
#include "support/channelpage.h"
#include "support/connectedmainwindow.h"
#include "widgets/metergraph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <limits>

// The input page's expander, compressor and AGC pages: which editor its buttons and the
// overview show, for which input, what the overview's switches send, how the unit's HExp,
// HCom and HAgc replies land in the records, the shown editor, its meters and the overview;
// and the same through the real main window against the fake unit.

class TstInputBlocks : public QObject, private ChannelPage<Input>
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void editorsStartOnInputOne();
    void pageButtonsShowTheirEditor();
    void sideButtonsStayOverEveryPage();
    void channelChangeRebindsOnlyTheShownEditor();
    void openWhileShownRebindsWithoutSwitching();
    void overviewSwitches_data();
    void overviewSwitches();
    void replies_data();
    void replies();
    void meterReports_data();
    void meterReports();
    void replyReloadsTheShownEditorOnly();

    void endToEndOverviewSwitchSendsTheRecord_data();
    void endToEndOverviewSwitchSendsTheRecord();
    void endToEndMeterAndParameterReports_data();
    void endToEndMeterAndParameterReports();
    void endToEndActiveGuardFromUnitLoad_data();
    void endToEndActiveGuardFromUnitLoad();

private:
    // The page currently raised in the input page's stack, compared against the editors and the
    // input page.
    QWidget *shown() const { return page->ui->stackedWidget->currentWidget(); }
    QPushButton *indicator(DspMoudle *o, int channel, const char *block) const
    {
        // The overview's switch is found by a name built from the 1-based input number and the
        // block, so channel 2 with "Exp" gives "input3ExpActiveBtn"; findChild returns null when
        // no such button exists.
        return o->findChild<QPushButton *>(
            QStringLiteral("input%1%2ActiveBtn").arg(channel + 1).arg(QLatin1String(block)));
    }
    // Any block name other than "Exp" or "Comp" gives the AGC editor; used both on the fixture's
    // page and on the main window's Input.
    static BlockEditor *editorOf(Input *input, const QString &block);
    // The switch (opt) of the block's record.
    static int optOf(const InputChannel &c, const QString &block)
    {
        // As in editorOf, any name other than "Exp" or "Comp" reads the AGC record.
        return block == "Exp" ? c.expander.opt : block == "Comp" ? c.compressor.opt : c.agc.opt;
    }
    // Hands the reply to the page's parser for its tag.
    void applyReply(int no, const QDomElement &e)
    {
        // Any tag other than HExp or HCom goes to the AGC parser. The input number is passed apart
        // from the element's own no attribute, so each caller decides which record is targeted.
        if (e.tagName() == "HExp")
            page->applyExpanderReply(no, e);
        else if (e.tagName() == "HCom")
            page->applyCompressorReply(no, e);
        else
            page->applyAgcReply(no, e);
    }
};

void TstInputBlocks::init()
{
    // Builds the page, its records and the overview through the fixture; QtTest runs init before
    // each function and each data row.
    setUp();
    // A fixed size keeps the layout the same from run to run, which the hit tests on the shown
    // page depend on.
    page->resize(1280, 480);
}

void TstInputBlocks::cleanup()
{
    // Releases the fixture's page so the next row starts from default records and an empty send
    // list.
    tearDown();
}

BlockEditor *TstInputBlocks::editorOf(Input *input, const QString &block)
{
    // The same mapping as optOf, but for the Input object passed in, so the end-to-end tests can
    // use the window's own Input.
    if (block == "Exp")
        return input->expanderWidget;
    if (block == "Comp")
        return input->compressorWidget;
    return input->agcWidget;
}

void TstInputBlocks::editorsStartOnInputOne()
{
    // Pointer equality shows that each editor works on input 1's record in place, not on a copy of
    // its values.
    QCOMPARE(page->expanderWidget->channel, 0);
    QCOMPARE(page->expanderWidget->params, &page->channels[0].expander);
    QCOMPARE(page->compressorWidget->params, &page->channels[0].compressor);
    QCOMPARE(page->agcWidget->params, &page->channels[0].agc);
    QStackedWidget *stack = page->ui->stackedWidget;
    // Each editor must be a direct page of the input stack, or the shown() comparisons could never
    // match it.
    for (QWidget *e : {static_cast<QWidget *>(page->expanderWidget),
                       static_cast<QWidget *>(page->compressorWidget),
                       static_cast<QWidget *>(page->agcWidget)})
        QCOMPARE(e->parentWidget(), stack);
    // The equaliser's page stands between the expander and the compressor.
    QCOMPARE(stack->indexOf(page->ui->inputPage), 0);
    // Expander at index 1, compressor somewhere after it, AGC right after the compressor and last
    // in the stack.
    QCOMPARE(stack->indexOf(page->expanderWidget), 1);
    QVERIFY(stack->indexOf(page->compressorWidget) > 1);
    QCOMPARE(stack->indexOf(page->agcWidget), stack->indexOf(page->compressorWidget) + 1);
    QCOMPARE(stack->count(), stack->indexOf(page->agcWidget) + 1);
    // The page opens on the INPUT strip with its button checked, and every block button can be
    // pressed.
    QCOMPARE(shown(), page->ui->inputPage);
    QVERIFY(button("inputBtn")->isChecked());
    for (const char *b : {"expanderBtn", "compressorBtn", "agcBtn"})
        QVERIFY2(button(b)->isEnabled(), b);
    // Titles use the 1-based number, so channel 0 reads "CHANNEL 1".
    QCOMPARE(control<QLabel>(page->agcWidget, "titlLabel")->text(), QString("AGC INPUT CHANNEL 1"));
    // Building and binding the editors must not write anything to the unit.
    QCOMPARE(sent->size(), 0);
}

void TstInputBlocks::pageButtonsShowTheirEditor()
{
    // Input 5 selected, with settings of its own: EXP shows them and sends nothing.
    page->channels[4].expander.thrd = -33.3;
    // The gain of 4.5 must reach the compressor's slider as 45, which shows the slider counts in
    // tenths.
    page->channels[4].compressor.gain = 4.5;
    // An AGC type of 1 is expected to show as the checked VAD box.
    page->channels[4].agc.type = 1;
    page->channels[4].invert = true;
    // The records are edited directly, without sending, before input 5 is selected, so only the
    // reload can put these values on screen.
    page->selectChannel(4);
    QTest::mouseClick(button("expanderBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->expanderWidget);
    QCOMPARE(page->expanderWidget->channel, 4);
    // -33.3 must come back unchanged on the spin box once the expander is bound to channel 4.
    QCOMPARE(control<QDoubleSpinBox>(page->expanderWidget, "thrdDoubleSpinBox")->value(), -33.3);
    QCOMPARE(control<QLabel>(page->expanderWidget, "titlLabel")->text(),
             QString("EXPANDER INPUT CHANNEL 5"));
    QTest::mouseClick(button("compressorBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->compressorWidget);
    // The page buttons act as one group: checking COMP clears EXP.
    QVERIFY(!button("expanderBtn")->isChecked());
    QCOMPARE(control<QSlider>(page->compressorWidget, "gainSlider")->value(), 45);
    QTest::mouseClick(button("agcBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->agcWidget);
    QVERIFY(control<QCheckBox>(page->agcWidget, "vadCheckBox")->isChecked());
    // INPUT refreshes the strip of input 5.
    page->ui->invrtBtn->setChecked(false);
    QTest::mouseClick(button("inputBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->ui->inputPage);
    QVERIFY(page->ui->invrtBtn->isChecked());
    QCOMPARE(sent->size(), 0);
}

// The page buttons and the selector sit over the stack, so a block editor does not hide them.
void TstInputBlocks::sideButtonsStayOverEveryPage()
{
    // The page is shown and exposed so that isVisible and childAt reflect real geometry.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTest::mouseClick(button("compressorBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->compressorWidget);
    QVERIFY(button("inputBtn")->isVisible());
    QVERIFY(page->ui->chanComboBox->isVisible());
    // The button's centre is mapped into page coordinates; childAt returns the topmost child at
    // that point, so getting the button back proves no stack page covers it on either the
    // compressor page or the INPUT page.
    const QPoint centre = button("inputBtn")->mapTo(page, button("inputBtn")->rect().center());
    QCOMPARE(page->childAt(centre), button("inputBtn"));
    QTest::mouseClick(button("inputBtn"), Qt::LeftButton);
    QCOMPARE(shown(), page->ui->inputPage);
    QCOMPARE(page->childAt(centre), button("inputBtn"));
}

void TstInputBlocks::channelChangeRebindsOnlyTheShownEditor()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // -7.5 should reach the AGC level slider as -75, the slider again counting in tenths.
    page->channels[2].agc.lvl = -7.5;
    QTest::mouseClick(button("agcBtn"), Qt::LeftButton);
    QComboBox *combo = page->ui->chanComboBox;
    // Home then two Downs moves the selector from index 0 to 2, input 3, through the same key
    // handling a user would use.
    QTest::keyClick(combo, Qt::Key_Home);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(page->currentChannel, 2);
    QCOMPARE(page->agcWidget->channel, 2);
    QCOMPARE(page->agcWidget->params, &page->channels[2].agc);
    QCOMPARE(control<QSlider>(page->agcWidget, "lvlSlider")->value(), -75);
    QCOMPARE(control<QLabel>(page->agcWidget, "titlLabel")->text(), QString("AGC INPUT CHANNEL 3"));
    // The expander and compressor are hidden, so they stay on channel 0 until one of them is
    // shown.
    QCOMPARE(page->expanderWidget->channel, 0);
    QCOMPARE(page->compressorWidget->channel, 0);
    // Shown now, the expander follows the selected input.
    QTest::mouseClick(button("expanderBtn"), Qt::LeftButton);
    QCOMPARE(page->expanderWidget->channel, 2);
    QCOMPARE(sent->size(), 0);
}

void TstInputBlocks::openWhileShownRebindsWithoutSwitching()
{
    // The first open switches the stack to the compressor, so the spy created next sees only the
    // second open.
    page->openCompressor(0);
    QCOMPARE(shown(), page->compressorWidget);
    QSignalSpy switched(page->ui->stackedWidget, &QStackedWidget::currentChanged);
    // Opening the editor that is already shown rebinds it to input 7 and selects that input, with
    // no stack change.
    page->openCompressor(6);
    QCOMPARE(switched.size(), 0);
    QCOMPARE(page->currentChannel, 6);
    QCOMPARE(page->compressorWidget->channel, 6);
    // Channel 6 gives the title "CHANNEL 7".
    QCOMPARE(control<QLabel>(page->compressorWidget, "titlLabel")->text(),
             QString("COMPRESSOR INPUT CHANNEL 7"));
    // An input without a record changes nothing.
    page->openExpander(16);
    // 16 and -1 have no record (records are keyed 0 to 15), so neither call changes the shown
    // page.
    page->openAgc(-1);
    QCOMPARE(shown(), page->compressorWidget);
    // Inputs beyond the selector's eight are opened all the same.
    page->openAgc(11);
    // Input 12 has a record but no selector entry, so the AGC is opened and bound while the
    // selector is left at index -1.
    QCOMPARE(shown(), page->agcWidget);
    QVERIFY(button("agcBtn")->isChecked());
    QCOMPARE(page->agcWidget->channel, 11);
    QCOMPARE(page->ui->chanComboBox->currentIndex(), -1);
    page->openExpander(9);
    QCOMPARE(shown(), page->expanderWidget);
    QCOMPARE(page->expanderWidget->channel, 9);
    QCOMPARE(sent->size(), 0);
}

// The overview's switches: the record takes the switch and that record's command goes out,
// whatever the page's gate holds.
void TstInputBlocks::overviewSwitches_data()
{
    // An empty bytes value marks a row whose input has no record, where nothing may be sent. The
    // expected texts carry a fresh record's values in tenths: thrd -600 for -60.0 dB and rate 10
    // for 1.0.
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("EXP on, input 1")
        << "Exp" << 0 << true
        << QByteArray("<HExp no=\"0\" opt=\"1\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                      "rlstm=\"1\"></HExp>\n");
    QTest::newRow("EXP off, input 16")
        << "Exp" << 15 << false
        << QByteArray("<HExp no=\"15\" opt=\"0\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                      "rlstm=\"1\"></HExp>\n");
    QTest::newRow("COMP on, input 7")
        << "Comp" << 6 << true
        << QByteArray("<HCom no=\"6\" opt=\"1\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                      "rlstm=\"1\">0</HCom>\n");
    // The overview's AGC text has two blanks before thrd, while the AGC editor's own text in the
    // active-guard rows has one, so both texts are pinned byte for byte.
    QTest::newRow("AGC on, input 4: the public text, two blanks before thrd")
        << "Agc" << 3 << true
        << QByteArray("<HAgc no=\"3\" opt=\"1\" type=\"0\"  thrd=\"0\" lvl=\"-200\" "
                      "rate=\"10\">0</HAgc>\n");
    QTest::newRow("AGC off, input 12")
        << "Agc" << 11 << false
        << QByteArray("<HAgc no=\"11\" opt=\"0\" type=\"0\"  thrd=\"0\" lvl=\"-200\" "
                      "rate=\"10\">0</HAgc>\n");
    // Input 17, number 16, has no record: no send and no key created.
    QTest::newRow("no record") << "Exp" << 16 << true << QByteArray();
}

void TstInputBlocks::overviewSwitches()
{
    QFETCH(QString, block);
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(QByteArray, bytes);

    // Input 2 is shown in each editor: a switch of another input reloads nothing.
    page->openExpander(1);
    page->openCompressor(1);
    page->openAgc(1);
    // Only numbers 0 to 15 have an indicator. Its state is read before the call so the check
    // afterwards can show the page leaves it alone.
    QPushButton *lamp = channel < 16 ? indicator(overview, channel, block.toLatin1()) : nullptr;
    const bool lit = lamp && lamp->isChecked();
    // The gate is closed only around the call. The send must still appear, and reopening it
    // afterwards leaves the gate open for the checks that follow.
    page->sendEnabled = false;
    if (block == "Exp")
        page->setExpanderActive(channel, on);
    else if (block == "Comp")
        page->setCompressorActive(channel, on);
    else
        page->setAgcActive(channel, on);
    page->sendEnabled = true;
    if (bytes.isEmpty()) {
        QCOMPARE(sent->size(), 0);
        QVERIFY(!page->channels.contains(channel));
        return;
    }
    QCOMPARE(sent->size(), 1);
    // The first argument of the single recorded send is the whole command, ending in a newline.
    QCOMPARE(sent->first().first().toByteArray(), bytes);
    QCOMPARE(optOf(page->channels[channel], block), on ? 1 : 0);
    // The overview's own button shows the switch already; the page leaves it.
    QCOMPARE(lamp->isChecked(), lit);
    // Every row targets an input other than 2, so the editors must stay bound to channel 1 with
    // their active buttons still clear.
    BlockEditor *e = editorOf(page, block);
    QCOMPARE(e->channel, 1);
    QVERIFY(!control<QPushButton>(e, "activePushBtn")->isChecked());
}

// Parameter reports: what lands in the record and on the overview; nothing is sent.
void TstInputBlocks::replies_data()
{
    // fields lists the record values expected after the reply, in the order given below; lit is
    // the expected state of the overview's indicator for input 3.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QList<double>>("fields");
    QTest::addColumn<bool>("lit");

    // Exp and Comp: opt, thrd, rate, wd, atktm, rlstm (and gain); Agc: opt, type, thrd, lvl,
    // rate, gain.
    QTest::newRow("HExp whole, without opt: the indicator from the record")
        << "<HExp no=\"2\" thrd=\"-355\" rate=\"40\" wd=\"25\" atktm=\"10\" rlstm=\"200\"></HExp>"
        << "Exp" << QList<double>{0, -35.5, 4, 2.5, 10, 200} << false;
    // Fields the reply omits read as a fresh record's values: thrd -60, rate 1, wd 0, atktm 1,
    // rlstm 1.
    QTest::newRow("HExp on") << "<HExp no=\"2\" opt=\"1\"></HExp>" << "Exp"
                             << QList<double>{1, -60, 1, 0, 1, 1} << true;
    // Any non-zero opt counts as on for the indicator, yet the record keeps the raw 7.
    QTest::newRow("HExp opt 7 is on and kept") << "<HExp no=\"2\" opt=\"7\"></HExp>" << "Exp"
                                               << QList<double>{7, -60, 1, 0, 1, 1} << true;
    // Exp and Comp attributes are in tenths, as with thrd -200 giving -20 and rate 25 giving 2.5,
    // while atktm and rlstm are taken as they are; the element text -35 becomes a make-up gain of
    // -3.5.
    QTest::newRow("HCom whole") << "<HCom no=\"2\" opt=\"1\" thrd=\"-200\" rate=\"25\" wd=\"10\" "
                                   "atktm=\"5\" rlstm=\"300\">-35</HCom>"
                                << "Comp" << QList<double>{1, -20, 2.5, 1, 5, 300, -3.5} << true;
    QTest::newRow("HCom without a text: make-up 0") << "<HCom no=\"2\" opt=\"0\"></HCom>" << "Comp"
                                                    << QList<double>{0, -60, 1, 0, 1, 1, 0}
                                                    << false;
    // AGC thrd is taken unscaled (-30 stays -30), lvl -125 becomes -12.5, rate 25 becomes 2.5 and
    // the text 60 becomes a gain of 6.
    QTest::newRow("HAgc whole") << "<HAgc no=\"2\" opt=\"1\" type=\"1\" thrd=\"-30\" lvl=\"-125\" "
                                   "rate=\"25\">60</HAgc>"
                                << "Agc" << QList<double>{1, 1, -30, -12.5, 2.5, 6} << true;
    // Values beyond the limits end at the ends of the ranges: thrd -1e9 becomes -60 and the text
    // 1e300 becomes a gain of 12. The unreadable lvl "nan" ends at -20.
    QTest::newRow("HAgc beyond the ranges") << "<HAgc no=\"2\" thrd=\"-1e9\" lvl=\"nan\">1e300</HAgc>"
                                            << "Agc" << QList<double>{0, 0, -60, -20, 1, 12}
                                            << false;
}

void TstInputBlocks::replies()
{
    QFETCH(QString, reply);
    QFETCH(QString, block);
    QFETCH(QList<double>, fields);
    QFETCH(bool, lit);

    // Each parser takes only its own tag.
    page->applyExpanderReply(2, element("<HCom no=\"2\" opt=\"1\"></HCom>"));
    page->applyCompressorReply(2, element("<HAgc no=\"2\" opt=\"1\"></HAgc>"));
    page->applyAgcReply(2, element("<HExp no=\"2\" opt=\"1\"></HExp>"));
    QVERIFY(!indicator(overview, 2, "Exp")->isChecked());
    // Makes sure the row's tag matches its block: left(3) turns "Comp" into "Com", giving "HCom".
    QCOMPARE(element(reply).tagName(), QStringLiteral("H%1").arg(block.left(3)));
    applyReply(2, element(reply));

    // Read after the reply, so the values come from the parser.
    const InputChannel &c = page->channels[2];
    QList<double> got;
    if (block == "Exp")
        got = {double(c.expander.opt), c.expander.thrd, c.expander.rate, c.expander.wd,
               double(c.expander.atktm), double(c.expander.rlstm)};
    else if (block == "Comp")
        got = {double(c.compressor.opt), c.compressor.thrd, c.compressor.rate, c.compressor.wd,
               double(c.compressor.atktm), double(c.compressor.rlstm), c.compressor.gain};
    else
        got = {double(c.agc.opt), double(c.agc.type), c.agc.thrd, c.agc.lvl, c.agc.rate,
               c.agc.gain};
    QCOMPARE(got, fields);
    QCOMPARE(indicator(overview, 2, block.toLatin1())->isChecked(), lit);
    // The other inputs are untouched, no key was added, nothing went out.
    QCOMPARE(page->channels[1].expander.thrd, -60.0);
    QCOMPARE(page->channels[3].agc.lvl, -20.0);
    // Numbers 16, 99 and -1 lie outside 0 to 15; the record count staying at 16 shows the parsers
    // do not create records for them.
    page->applyExpanderReply(16, element("<HExp no=\"16\" opt=\"1\"></HExp>"));
    page->applyAgcReply(99, element("<HAgc no=\"99\" opt=\"1\"></HAgc>"));
    page->applyCompressorReply(-1, element("<HCom no=\"-1\" opt=\"1\"></HCom>"));
    QCOMPARE(page->channels.size(), 16);
    QCOMPARE(sent->size(), 0);
}

// Meter reports: the bars and meters of the shown input only; the record stays.
void TstInputBlocks::meterReports_data()
{
    // Each column is the value expected after the reply. A bar nothing touches keeps its starting
    // -90, and a meter nothing touches keeps its starting -100.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("expBar");
    QTest::addColumn<int>("comBar");
    QTest::addColumn<int>("comMeter");
    QTest::addColumn<int>("agcIn");
    QTest::addColumn<int>("agcOut");

    // The meter level expected when rms is beyond the int range.
    const int big = std::numeric_limits<int>::max();
    QTest::newRow("HExp -150") << "<HExp no=\"0\" gr=\"-150\"></HExp>" << -150 << -90 << -100
                               << -100 << -100;
    // Gain-reduction bars are held to -300 through 0, so -450 shows as -300 and 12 as 0.
    QTest::newRow("HExp -450 is held to -300") << "<HExp no=\"0\" gr=\"-450\"></HExp>" << -300
                                               << -90 << -100 << -100 << -100;
    QTest::newRow("HExp 12 is held to 0") << "<HExp no=\"0\" gr=\"12\"></HExp>" << 0 << -90 << -100
                                          << -100 << -100;
    // opt and thrd in a report that carries gr leave the record alone; meterReports checks that
    // record and indicator afterwards.
    QTest::newRow("HExp with settings: only the meter part")
        << "<HExp no=\"0\" gr=\"-30\" opt=\"1\" thrd=\"-100\"></HExp>" << -30 << -90 << -100
        << -100 << -100;
    QTest::newRow("HExp of another input: kept for it, not shown")
        << "<HExp no=\"1\" gr=\"-150\"></HExp>" << -90 << -90 << -100 << -100 << -100;
    QTest::newRow("HCom gr and rms") << "<HCom no=\"0\" gr=\"-120\" rms=\"-12\"></HCom>" << -90
                                     << -120 << -12 << -100 << -100;
    QTest::newRow("HCom gr alone") << "<HCom no=\"0\" gr=\"-60\">50</HCom>" << -90 << -60 << -100
                                   << -100 << -100;
    // gr of -99999999999999 is held to -300, and the huge rms shows as the largest int.
    QTest::newRow("HCom huge") << "<HCom no=\"0\" gr=\"-99999999999999\" rms=\"99999999999\"></HCom>"
                               << -90 << -300 << big << -100 << -100;
    QTest::newRow("HCom rms without gr is a parameter report")
        << "<HCom no=\"0\" rms=\"-12\"></HCom>" << -90 << -90 << -100 << -100 << -100;
    QTest::newRow("HCom of another input: kept for it, not shown")
        << "<HCom no=\"5\" gr=\"-120\" rms=\"-12\"></HCom>" << -90 << -90 << -100 << -100 << -100;
    QTest::newRow("HAgc Irms and Orms") << "<HAgc no=\"0\" Irms=\"-30\" Orms=\"-18\"></HAgc>" << -90
                                        << -90 << -100 << -30 << -18;
    QTest::newRow("HAgc Irms alone") << "<HAgc no=\"0\" Irms=\"5\"></HAgc>" << -90 << -90 << -100
                                     << 5 << -100;
    // A level that does not parse as a number is shown as 0.
    QTest::newRow("HAgc unreadable level counts as 0") << "<HAgc no=\"0\" Irms=\"loud\"></HAgc>"
                                                       << -90 << -90 << -100 << 0 << -100;
    QTest::newRow("HAgc of another input: kept for it, not shown")
        << "<HAgc no=\"2\" Irms=\"-30\" Orms=\"-18\"></HAgc>" << -90 << -90 << -100 << -100 << -100;
}

void TstInputBlocks::meterReports()
{
    QFETCH(QString, reply);
    QFETCH(int, expBar);
    QFETCH(int, comBar);
    QFETCH(int, comMeter);
    QFETCH(int, agcIn);
    QFETCH(int, agcOut);

    const QDomElement e = element(reply);
    // The input number is taken from the reply itself, so rows for inputs 2, 3 and 6 reach records
    // the editors are not bound to.
    applyReply(e.attribute("no").toInt(), e);
    QCOMPARE(control<QProgressBar>(page->expanderWidget, "grProgressBar")->value(), expBar);
    QCOMPARE(control<QProgressBar>(page->compressorWidget, "grProgressBar")->value(), comBar);
    QCOMPARE(control<MeterGraph>(page->compressorWidget, "meterWidget")->level, comMeter);
    QCOMPARE(control<MeterGraph>(page->agcWidget, "inMeterWidget")->level, agcIn);
    QCOMPARE(control<MeterGraph>(page->agcWidget, "outMeterWidget")->level, agcOut);
    if (!reply.contains("gr=") && !reply.contains("Irms"))
        return; // the parameter report of the HCom row: checked by replies()
    // Inputs 1, 2 and 6, the ones the rows name, keep their default records, including under a
    // meter report that also carries opt and thrd.
    for (int ch : {0, 1, 5}) {
        QCOMPARE(page->channels[ch].expander.opt, 0);
        QCOMPARE(page->channels[ch].expander.thrd, -60.0);
        QCOMPARE(page->channels[ch].compressor.gain, 0.0);
    }
    QVERIFY(!indicator(overview, 0, "Exp")->isChecked());
    QCOMPARE(sent->size(), 0);
}

void TstInputBlocks::replyReloadsTheShownEditorOnly()
{
    page->openExpander(2);
    // The expander is bound to input 3 (number 2), and the same slider pointer is reused for every
    // reload check.
    auto *slider = control<QSlider>(page->expanderWidget, "rateSlider");
    page->applyExpanderReply(2, element("<HExp no=\"2\" opt=\"1\" rate=\"55\"></HExp>"));
    // rate 55 arrives in tenths: the slider shows 55 while the record holds 5.5.
    QCOMPARE(slider->value(), 55);
    QVERIFY(control<QPushButton>(page->expanderWidget, "activePushBtn")->isChecked());
    // Another input's reply changes its record only.
    page->applyExpanderReply(3, element("<HExp no=\"3\" rate=\"77\"></HExp>"));
    QCOMPARE(slider->value(), 55);
    // Input 4's record takes 77 as 7.7 while the shown slider keeps 55.
    QCOMPARE(page->channels[3].expander.rate, 7.7);
    // The AGC, bound to input 1 behind its hidden page, is not reloaded for input 3.
    page->applyAgcReply(2, element("<HAgc no=\"2\" lvl=\"-100\">0</HAgc>"));
    QCOMPARE(page->agcWidget->channel, 0);
    QCOMPARE(control<QDoubleSpinBox>(page->agcWidget, "lvlDoubleSpinBox")->value(), -20.0);
    // The record gets -100 as -10.0, while the hidden AGC still shows input 1's default -20.
    QCOMPARE(page->channels[2].agc.lvl, -10.0);
    // A switch from the overview reloads the shown editor.
    page->setExpanderActive(2, false);
    QVERIFY(!control<QPushButton>(page->expanderWidget, "activePushBtn")->isChecked());
    QCOMPARE(sent->size(), 1);
}

// --- through the main window and the fake unit ---------------------------------------------

void TstInputBlocks::endToEndOverviewSwitchSendsTheRecord_data()
{
    // setup is the settings report the unit sends first; button is the overview switch to click;
    // bytes is the command expected on the link, made of setup's values with opt 1.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("EXP of input 3")
        << "<HExp no=\"2\" thrd=\"-355\" rate=\"40\" wd=\"25\" atktm=\"10\" rlstm=\"200\"></HExp>"
        << "input3ExpActiveBtn"
        << QByteArray("<HExp no=\"2\" opt=\"1\" thrd=\"-355\" rate=\"40\" wd=\"25\" atktm=\"10\" "
                      "rlstm=\"200\"></HExp>\n");
    QTest::newRow("COMP of input 8")
        << "<HCom no=\"7\" thrd=\"-234\" rate=\"30\" wd=\"15\" atktm=\"20\" rlstm=\"900\">45</HCom>"
        << "input8CompActiveBtn"
        << QByteArray("<HCom no=\"7\" opt=\"1\" thrd=\"-234\" rate=\"30\" wd=\"15\" atktm=\"20\" "
                      "rlstm=\"900\">45</HCom>\n");
    // The overview's AGC text again has two blanks before thrd.
    QTest::newRow("AGC of input 16")
        << "<HAgc no=\"15\" type=\"1\" thrd=\"-25\" lvl=\"-150\" rate=\"35\">80</HAgc>"
        << "input16AgcActiveBtn"
        << QByteArray("<HAgc no=\"15\" opt=\"1\" type=\"1\"  thrd=\"-25\" lvl=\"-150\" "
                      "rate=\"35\">80</HAgc>\n");
}

void TstInputBlocks::endToEndOverviewSwitchSendsTheRecord()
{
    QFETCH(QString, setup);
    QFETCH(QString, button);
    QFETCH(QByteArray, bytes);

    // The rig owns the window and the fake unit; connect must succeed before the unit can send
    // anything.
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    auto *overviewPage = w->findChild<DspMoudle *>();
    auto *input = w->findChild<Input *>();
    // The unit first reports the block's settings; they travel back in the switch's command.
    QVERIFY(rig.unit()->send(setup.toUtf8()));
    const int no = element(setup).attribute("no").toInt();
    QTRY_VERIFY(setup.startsWith("<HExp") ? input->channels[no].expander.rlstm == 200
                : setup.startsWith("<HCom") ? input->channels[no].compressor.rlstm == 900
                                            : input->channels[no].agc.type == 1);
    // A settings report from the unit must not cause anything to be written back.
    QCOMPARE(rig.drainLink(), QByteArray());
    auto *lamp = overviewPage->findChild<QPushButton *>(button);
    // The click checks the switch and sends the record with opt 1.
    QTest::mouseClick(lamp, Qt::LeftButton);
    QVERIFY(lamp->isChecked());
    QCOMPARE(rig.drainLink(), bytes);
    // Off again: the same record with opt 0.
    QTest::mouseClick(lamp, Qt::LeftButton);
    // A second click unchecks the switch and sends the same text with opt 0.
    QCOMPARE(rig.drainLink(), QByteArray(bytes).replace("opt=\"1\"", "opt=\"0\""));
}

// The shown input's meter report moves its bar or meters; another input's moves nothing and
// its parameter report changes only its record; the unit receives nothing back.
void TstInputBlocks::endToEndMeterAndParameterReports_data()
{
    // overviewButton opens input 4's editor, number 3; shownMeter is for that input; otherReports
    // chains a meter report and then a settings report for input 5; shownParameters is a settings
    // report for input 4.
    QTest::addColumn<QString>("overviewButton");
    QTest::addColumn<QString>("shownMeter");
    QTest::addColumn<QString>("otherReports");
    QTest::addColumn<QString>("shownParameters");
    QTest::newRow("HExp") << "input4ExpBtn" << "<HExp no=\"3\" gr=\"-150\"></HExp>"
                          << "<HExp no=\"4\" gr=\"-250\"></HExp>"
                             "<HExp no=\"4\" opt=\"1\" thrd=\"-123\" rlstm=\"77\"></HExp>"
                          << "<HExp no=\"3\" opt=\"1\" thrd=\"-444\" rlstm=\"900\"></HExp>";
    QTest::newRow("HCom") << "input4CompBtn" << "<HCom no=\"3\" gr=\"-150\" rms=\"-20\"></HCom>"
                          << "<HCom no=\"4\" gr=\"-250\" rms=\"6\"></HCom>"
                             "<HCom no=\"4\" opt=\"1\" thrd=\"-123\" rlstm=\"77\">10</HCom>"
                          << "<HCom no=\"3\" opt=\"1\" thrd=\"-444\" rlstm=\"900\">-5</HCom>";
    QTest::newRow("HAgc") << "input4AgcBtn" << "<HAgc no=\"3\" Irms=\"-20\" Orms=\"-8\"></HAgc>"
                          << "<HAgc no=\"4\" Irms=\"3\" Orms=\"4\"></HAgc>"
                             "<HAgc no=\"4\" opt=\"1\" thrd=\"-12\" lvl=\"-123\">77</HAgc>"
                          << "<HAgc no=\"3\" opt=\"1\" thrd=\"-44\" lvl=\"-90\">5</HAgc>";
}

void TstInputBlocks::endToEndMeterAndParameterReports()
{
    QFETCH(QString, overviewButton);
    QFETCH(QString, shownMeter);
    QFETCH(QString, otherReports);
    QFETCH(QString, shownParameters);

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    auto *overviewPage = w->findChild<DspMoudle *>();
    auto *input = w->findChild<Input *>();
    // The click must raise the Input page in the main stack and, inside it, the block's editor
    // bound to channel 3.
    overviewPage->findChild<QPushButton *>(overviewButton)->click();
    QCOMPARE(w->findChild<QStackedWidget *>("mainStackedWidget")->currentWidget(),
             static_cast<QWidget *>(input));
    // "input4" is six characters and "Btn" three, so "input4CompBtn" (13 characters) gives mid(6,
    // 4) = "Comp", and "input4ExpBtn" gives "Exp".
    const QString block = overviewButton.mid(6, overviewButton.size() - 9); // Exp, Comp, Agc
    BlockEditor *editor = editorOf(input, block);
    QCOMPARE(input->ui->stackedWidget->currentWidget(), static_cast<QWidget *>(editor));
    QCOMPARE(editor->channel, 3);
    // References, so the checks below read the records' current values after each report.
    const InputChannel &shown = input->channels[3];
    const InputChannel &other = input->channels[4];

    // What the shown input's meters show now, as a list to compare before and after.
    auto meters = [editor, &block]() {
        QList<int> m;
        if (block == "Agc") {
            m << control<MeterGraph>(editor, "inMeterWidget")->level
              << control<MeterGraph>(editor, "outMeterWidget")->level;
        } else {
            m << control<QProgressBar>(editor, "grProgressBar")->value();
            if (block == "Comp")
                m << control<MeterGraph>(editor, "meterWidget")->level;
        }
        return m;
    };
    // The shown meter report's values as they appear: gr -150 on the bar, rms -20 on the meter, or
    // Irms -20 and Orms -8.
    const QList<int> expected = block == "Exp" ? QList<int>{-150}
                                : block == "Comp" ? QList<int>{-150, -20}
                                                  : QList<int>{-20, -8};
    QVERIFY(rig.unit()->send(shownMeter.toUtf8()));
    QTRY_COMPARE(meters(), expected);

    QVERIFY(rig.unit()->send(otherReports.toUtf8()));
    // Input 5's opt becomes 1 only after its settings report, the second of the two, so by then
    // the meter report has also been handled and the shown meters can be checked.
    QTRY_COMPARE(optOf(other, block), 1);
    QCOMPARE(meters(), expected);
    if (block == "Exp") {
        // thrd -123 arrives in tenths as -12.3; for Comp the text 10 becomes a gain of 1.0; for
        // the AGC thrd -12 stays -12 and the text 77 becomes 7.7.
        QCOMPARE(other.expander.thrd, -12.3);
        QCOMPARE(other.expander.rlstm, 77);
        QCOMPARE(shown.expander.thrd, -60.0);
        QCOMPARE(control<QDoubleSpinBox>(editor, "thrdDoubleSpinBox")->value(), -60.0);
    } else if (block == "Comp") {
        QCOMPARE(other.compressor.gain, 1.0);
        QCOMPARE(shown.compressor.thrd, -60.0);
        QCOMPARE(control<QDoubleSpinBox>(editor, "gainDoubleSpinBox")->value(), 0.0);
    } else {
        QCOMPARE(other.agc.thrd, -12.0);
        QCOMPARE(other.agc.gain, 7.7);
        QCOMPARE(shown.agc.lvl, -20.0);
        QCOMPARE(control<QDoubleSpinBox>(editor, "lvlDoubleSpinBox")->value(), -20.0);
    }
    // The parameter report lights the overview's indicator of its input only.
    QVERIFY(indicator(overviewPage, 4, block.toLatin1())->isChecked());
    QVERIFY(!indicator(overviewPage, 3, block.toLatin1())->isChecked());

    // The shown input's parameter report reloads the editor and lights its indicator.
    QVERIFY(rig.unit()->send(shownParameters.toUtf8()));
    // Polled because the report arrives through the event loop; the active button turns on once
    // the shown editor reloads.
    QTRY_VERIFY(control<QPushButton>(editor, "activePushBtn")->isChecked());
    QVERIFY(indicator(overviewPage, 3, block.toLatin1())->isChecked());
    if (block == "Exp") {
        // Sliders count in tenths: Exp thrd -444 (-44.4 dB), the Comp text -5 as slider -5 and
        // gain -0.5, the AGC lvl -90 (-9.0) and text 5 as 0.5; the AGC thrd slider gets -44
        // unscaled.
        QCOMPARE(control<QSlider>(editor, "thrdSlider")->value(), -444);
        QCOMPARE(control<QSpinBox>(editor, "rlstmSpinBox")->value(), 900);
    } else if (block == "Comp") {
        QCOMPARE(control<QSlider>(editor, "gainSlider")->value(), -5);
        QCOMPARE(control<QDoubleSpinBox>(editor, "gainDoubleSpinBox")->value(), -0.5);
    } else {
        QCOMPARE(control<QSlider>(editor, "thrdSlider")->value(), -44);
        QCOMPARE(control<QSlider>(editor, "lvlSlider")->value(), -90);
        QCOMPARE(control<QDoubleSpinBox>(editor, "gainDoubleSpinBox")->value(), 0.5);
    }
    // A settings report leaves the meters where the meter report put them.
    QCOMPARE(meters(), expected);
    // None of the reports caused a write to the unit.
    QCOMPARE(rig.drainLink(), QByteArray());
}

// The command expected when input 1's active switch turns the block on.
void TstInputBlocks::endToEndActiveGuardFromUnitLoad_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("EXP") << "Exp"
                         << QByteArray("<HExp no=\"0\" opt=\"1\" thrd=\"-600\" rate=\"10\" wd=\"0\" "
                                       "atktm=\"1\" rlstm=\"1\"></HExp>\n");
    QTest::newRow("COMP") << "Comp"
                          << QByteArray("<HCom no=\"0\" opt=\"1\" thrd=\"-600\" rate=\"10\" "
                                        "wd=\"0\" atktm=\"1\" rlstm=\"1\">0</HCom>\n");
    // The AGC editor's own text has one blank before thrd, unlike the overview's.
    QTest::newRow("AGC, the editor's own text") << "Agc"
                                                << QByteArray("<HAgc no=\"0\" opt=\"1\" type=\"0\" "
                                                              "thrd=\"0\" lvl=\"-200\" "
                                                              "rate=\"10\">0</HAgc>\n");
}

void TstInputBlocks::endToEndActiveGuardFromUnitLoad()
{
    QFETCH(QString, block);
    QFETCH(QByteArray, bytes);

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    auto *overviewPage = w->findChild<DspMoudle *>();
    auto *input = w->findChild<Input *>();
    // The overview's block button for input 1 raises that block's editor on the Input page.
    overviewPage->findChild<QPushButton *>(QStringLiteral("input1%1Btn").arg(block))->click();
    BlockEditor *editor = editorOf(input, block);
    QCOMPARE(input->ui->stackedWidget->currentWidget(), static_cast<QWidget *>(editor));
    auto *active = control<QPushButton>(editor, "activePushBtn");
    QPushButton *lamp = indicator(overviewPage, 0, block.toLatin1());
    // The checks live in the fixture's verifyActiveGuard. It gets the editor's active button, the
    // overview's switch for input 1, a spy on the editor's setActive, a reader for record 0's opt
    // and the command expected on the link.
    QSignalSpy reported(editor, &BlockEditor::setActive);
    verifyActiveGuard(rig, active, lamp, reported, [&] { return optOf(input->channels[0], block); },
                      bytes);
}

// The class is declared in this file with Q_OBJECT, so its moc output is included here, after
// QTEST_MAIN has generated main.
QTEST_MAIN(TstInputBlocks)
#include "tst_inputblocks.moc"
