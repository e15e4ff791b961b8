/*
 * Plays block replies from the fake unit into a main window and checks how the Input and Output
 * pages, the overview and the link respond. Each row of replies_data gives an optional setup
 * reply, the reply itself, a Field that reads one value from a page, that value, an overview
 * button name and whether it should end checked. replies sends the setup and then the reply
 * through play, and only then reads the pages and the button. play appends a meter reply with a
 * new level and waits for the automixer's input 5 meter to show it, so the earlier replies in the
 * same send have been handled by then. init and cleanup give every row its own connected window,
 * so no row sees another's state.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "channels/output.h"
#include "conference/automixter.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "widgets/metergraph.h"

#include <QPushButton>

#include <functional>

// Every block reply of the input and output pages, through the real main window against the
// fake unit: the record it changes (or leaves), the overview's indicator of the block, and
// that the unit receives nothing back.

namespace {

// The two pages a Field reads from; replies looks them up only after the reply has been applied.
struct Pages
{
    const Input *input;
    const Output *output;
};
using Field = std::function<double(const Pages &)>;

} // namespace

// Registers Field as a metatype so it can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Field)

class TstBlockReplies : public QObject
{
    Q_OBJECT
private slots:
    // Gives each row a newly connected window and unit, so a row's setup reply is the only earlier
    // state that row has.
    void init();
    void cleanup();

    void replies_data();
    void replies();

private:
    // Plays the replies, then one that moves a meter, and waits until that one is applied:
    // the replies before it have been applied, too.
    bool play(const QByteArray &replies);

    // Owned here: created in init and deleted in cleanup.
    ConnectedMainWindow *rig = nullptr;
    // Counts play calls so that each call can pick a meter level different from the last one.
    int marks = 0;
};

void TstBlockReplies::init()
{
    rig = new ConnectedMainWindow;
    QVERIFY(rig->connect());
    // Discards what connecting sent, so the last check in replies sees only traffic caused by the
    // replies.
    rig->drainLink();
}

void TstBlockReplies::cleanup()
{
    delete rig;
    rig = nullptr;
}

bool TstBlockReplies::play(const QByteArray &replies)
{
    // The levels go -1, -2, ... -49, then 0, then -1 again, so each level differs from the one the
    // previous call left. The wait below therefore ends only when this call's meter reply has
    // arrived.
    const int mark = -(++marks % 50);
    const QByteArray meter = QStringLiteral("<HAmx no=\"5\" rms=\"%1\"></HAmx>").arg(mark).toUtf8();
    if (!rig->unit()->send(replies + meter))
        return false;
    const MeterGraph *m =
        rig->window()->findChild<AutoMixter *>()->findChild<MeterGraph *>("input5MeterWidget");
    // Polls for up to 5000 ms and returns false on timeout; callers wrap play in QVERIFY.
    return QTest::qWaitFor([m, mark] { return m->level == mark; }, 5000);
}

void TstBlockReplies::replies_data()
{
    QTest::addColumn<QByteArray>("before"); // played first, where a row needs a state to leave
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Field>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("indicator"); // the overview's button; none for the input filters
    QTest::addColumn<bool>("lit");

    using I = const InputChannel &;
    using O = const OutputChannel &;
    // Builds a Field that indexes the input page's channels by the reply's no as it stands. For
    // example, input(2, ...) reads channels[2], which matches the one-based indicator name input3.
    auto input = [](int no, double (*f)(I)) {
        return Field([no, f](const Pages &p) { return f(p.input->channels[no]); });
    };
    // Reads output channels by the reply's own no, so 100 and 101 go with the output1 and output2
    // indicators.
    auto output = [](int no, double (*f)(O)) {
        return Field([no, f](const Pages &p) { return f(p.output->channels[no]); });
    };

    // Band 3 takes -5 and the indicator lights with no bypass attribute present; band 12 in the
    // same reply must not stop band 3 being stored.
    QTest::newRow("HGeq without bypass: on, band 12 ignored")
        << QByteArray()
        << QByteArray("<HGeq no=\"2\"><Band no=\"3\">-5</Band><Band no=\"12\">9</Band></HGeq>")
        << input(2, [](I c) { return double(c.geq.gain[3]); }) << -5.0 << "input3GeqActiveBtn"
        << true;
    // The setup reply lights the indicator first, so the row can see bypass="1" turn it off while
    // band 0 still stores 7.
    QTest::newRow("HGeq bypassed: off")
        << QByteArray("<HGeq no=\"0\" bypass=\"0\"></HGeq>")
        << QByteArray("<HGeq no=\"0\" bypass=\"1\"><Band no=\"0\">7</Band></HGeq>")
        << input(0, [](I c) { return double(c.geq.gain[0]); }) << 7.0 << "input1GeqActiveBtn"
        << false;
    // A gain of -65 in tenths is stored as -6.5; a PEQ reply lights the same overview button as
    // the GEQ.
    QTest::newRow("HPeq band gain in tenths, Q in hundredths")
        << QByteArray()
        << QByteArray("<HPeq no=\"2\" opt=\"1\"><Band no=\"3\" wd=\"141\">-65</Band></HPeq>")
        << input(2, [](I c) { return c.peq.bands[3].gain; }) << -6.5 << "input3GeqActiveBtn"
        << true;
    // With opt missing the indicator goes out, but the band frequency of 90 is still stored.
    QTest::newRow("HPeq without opt: off")
        << QByteArray("<HPeq no=\"0\" opt=\"1\"></HPeq>")
        << QByteArray("<HPeq no=\"0\"><Band no=\"1\" frq=\"90\">0</Band></HPeq>")
        << input(0, [](I c) { return c.peq.bands[1].frq; }) << 90.0 << "input1GeqActiveBtn"
        << false;
    // The empty indicator means replies skips the button check, since the input filters have no
    // overview button.
    QTest::newRow("HHpf of an input: the corner")
        << QByteArray() << QByteArray("<HHpf no=\"2\" bypass=\"0\">150</HHpf>")
        << input(2, [](I c) { return c.hpf.frequency; }) << 150.0 << QString() << false;
    // The frequency 1e300 is stored as 20000.
    QTest::newRow("HLpf of an input: beyond the range held to it")
        << QByteArray() << QByteArray("<HLpf no=\"0\" bypass=\"0\">1e300</HLpf>")
        << input(0, [](I c) { return c.lpf.frequency; }) << 20000.0 << QString() << false;
    // A threshold of -355 in tenths is stored as -35.5.
    QTest::newRow("HExp in tenths")
        << QByteArray()
        << QByteArray("<HExp no=\"2\" opt=\"1\" thrd=\"-355\" rate=\"40\" wd=\"25\" atktm=\"10\" "
                      "rlstm=\"200\"></HExp>")
        << input(2, [](I c) { return c.expander.thrd; }) << -35.5 << "input3ExpActiveBtn" << true;
    // Because of the gr attribute the reply counts as a meter report: the threshold stays at the
    // fresh window's -60 and the button stays unchecked.
    QTest::newRow("HExp meter report: no record, no indicator")
        << QByteArray() << QByteArray("<HExp no=\"0\" gr=\"-150\" opt=\"1\" thrd=\"-100\"></HExp>")
        << input(0, [](I c) { return c.expander.thrd; }) << -60.0 << "input1ExpActiveBtn" << false;
    // The element text 65 becomes a make-up gain of 6.5.
    QTest::newRow("HCom make-up gain from the text")
        << QByteArray() << QByteArray("<HCom no=\"2\" opt=\"1\" rate=\"30\">65</HCom>")
        << input(2, [](I c) { return c.compressor.gain; }) << 6.5 << "input3CompActiveBtn"
        << true;
    // With gr present the text 50 is not stored, and the gain stays 0.
    QTest::newRow("HCom meter report") << QByteArray()
                                       << QByteArray("<HCom no=\"0\" gr=\"-60\" opt=\"1\">50</HCom>")
                                       << input(0, [](I c) { return c.compressor.gain; }) << 0.0
                                       << "input1CompActiveBtn" << false;
    // thrd is stored as it stands, while lvl -125 becomes -12.5.
    QTest::newRow("HAgc threshold plain, level in tenths")
        << QByteArray() << QByteArray("<HAgc no=\"2\" opt=\"1\" thrd=\"-30\" lvl=\"-125\">90</HAgc>")
        << input(2, [](I c) { return c.agc.lvl; }) << -12.5 << "input3AgcActiveBtn" << true;
    // Irms makes this a meter report, so lvl stays at the fresh -20.
    QTest::newRow("HAgc meter report")
        << QByteArray() << QByteArray("<HAgc no=\"0\" Irms=\"-20\" opt=\"1\" lvl=\"-100\"></HAgc>")
        << input(0, [](I c) { return c.agc.lvl; }) << -20.0 << "input1AgcActiveBtn" << false;

    // An output's high-pass with opt="1" checks that output's 2-WAY button; output channel 101
    // maps to output2.
    QTest::newRow("HHpf of an output lights 2-WAY")
        << QByteArray() << QByteArray("<HHpf no=\"101\" opt=\"1\" type=\"2\" rate=\"1\">150</HHpf>")
        << output(101, [](O c) { return c.crossover.hp.frequency; }) << 150.0
        << "output2TwowayActiveBtn" << true;
    // The setup turns the low-pass on, which lights 2-WAY. Turning it off while the high-pass is
    // off clears the button, and 4000 is still stored.
    QTest::newRow("HLpf off while the high-pass is off: 2-WAY off")
        << QByteArray("<HLpf no=\"100\" opt=\"1\">3000</HLpf>")
        << QByteArray("<HLpf no=\"100\" opt=\"0\">4000</HLpf>")
        << output(100, [](O c) { return c.crossover.lp.frequency; }) << 4000.0
        << "output1TwowayActiveBtn" << false;
    QTest::newRow("HGeq of an output")
        << QByteArray() << QByteArray("<HGeq no=\"101\" bypass=\"0\"><Band no=\"2\">-4</Band></HGeq>")
        << output(101, [](O c) { return double(c.geq.gain[2]); }) << -4.0
        << "output2GeqActiveBtn" << true;
    QTest::newRow("HPeq of an output")
        << QByteArray() << QByteArray("<HPeq no=\"100\" opt=\"1\"><Band no=\"0\">-35</Band></HPeq>")
        << output(100, [](O c) { return c.peq.bands[0].gain; }) << -3.5 << "output1GeqActiveBtn"
        << true;
    QTest::newRow("HDly on") << QByteArray() << QByteArray("<HDly no=\"101\" bypass=\"0\">250</HDly>")
                             << output(101, [](O c) { return double(c.delay.delayTime); }) << 250.0
                             << "output2DelayActiveBtn" << true;
    // The setup lights the delay button; the bypassed reply clears it, and 600 is stored as 500.
    QTest::newRow("HDly bypassed: off")
        << QByteArray("<HDly no=\"100\" bypass=\"0\">5</HDly>")
        << QByteArray("<HDly no=\"100\" bypass=\"1\">600</HDly>")
        << output(100, [](O c) { return double(c.delay.delayTime); }) << 500.0
        << "output1DelayActiveBtn" << false;
    // A threshold of -355 in tenths is stored as -35.5.
    QTest::newRow("HLmt in tenths")
        << QByteArray() << QByteArray("<HLmt no=\"101\" opt=\"1\" thrd=\"-355\" rlstm=\"77\"></HLmt>")
        << output(101, [](O c) { return c.limiter.thrd; }) << -35.5 << "output2LimActiveBtn"
        << true;
    // Because of gr, the threshold stays at the fresh -20 and the button stays unchecked.
    QTest::newRow("HLmt meter report")
        << QByteArray() << QByteArray("<HLmt no=\"100\" gr=\"-120\" opt=\"1\" thrd=\"-100\"></HLmt>")
        << output(100, [](O c) { return c.limiter.thrd; }) << -20.0 << "output1LimActiveBtn"
        << false;
}

void TstBlockReplies::replies()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, reply);
    QFETCH(Field, field);
    QFETCH(double, value);
    QFETCH(QString, indicator);
    QFETCH(bool, lit);
    MainWindow *w = rig->window();
    const auto *overview = w->findChild<DspMoudle *>();
    // A null button is allowed only when the row names no indicator; the check below fails when a
    // named button is missing.
    const QPushButton *button =
        indicator.isEmpty() ? nullptr : overview->findChild<QPushButton *>(indicator);
    QVERIFY(indicator.isEmpty() || button);
    if (!before.isEmpty()) {
        QVERIFY(play(before));
        // Rows with a setup reply also name a button, and the setup must leave that button in the
        // opposite state to lit. That way the final compare shows a change made by the reply.
        QVERIFY(button && button->isChecked() != lit);
    }

    QVERIFY(play(reply));
    // The pages are looked up only after play has returned true, so the Field reads the state
    // after the reply.
    const Pages pages{w->findChild<Input *>(), w->findChild<Output *>()};
    QCOMPARE(field(pages), value);
    if (button)
        QCOMPARE(button->isChecked(), lit);
    // Applying a reply must send nothing back to the unit.
    QCOMPARE(rig->drainLink(), QByteArray());
}

QTEST_MAIN(TstBlockReplies)
#include "tst_blockreplies.moc"
