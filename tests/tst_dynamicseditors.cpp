/*
 * Checks the three dynamics editors through their real widgets: each test slot gets a fresh
 * expander, compressor and AGC editor, shown on screen, with a signal spy on each editor's command
 * signal. Most slots first call bindAll, which points every editor at a record owned by this test
 * object, so edits made through the controls can be read back straight from expRecord, comRecord
 * and agcRecord. Data-driven slots pass short strings, an action or an editor key, that if-chains
 * turn into calls or widget lookups by object name. Sent commands are compared as exact text,
 * gathered from the spies in expander, compressor, AGC order.
 */
#include <QtTest>

#include "dynamics/agcwidget.h"
#include "dynamics/compressorwidget.h"
#include "dynamics/expanderwidget.h"
#include "support/editorcontrols.h"
#include "support/pageinput.h"
#include "support/translation.h"
#include "widgets/metergraph.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <limits>

// The expander, compressor and AGC editors: every command they send as exact bytes (both AGC
// texts), the pair rule and the load of each of their controls, their bars and meters, reply
// fields, forms, titles in both languages and the resize rule.

class TstDynamicsEditors : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test slot, so no editor state, record binding or spied command carries over
    // from one slot to the next.
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void pairRule_data();
    void pairRule();
    void loadNormalisation_data();
    void loadNormalisation();
    void reloadWhileGainSliderHeld();
    void unboundAgcSendsNothing();
    void gainReductionBars_data();
    void gainReductionBars();
    void meters();
    void replyFields_data();
    void replyFields();
    void forms();
    void titlesInBothLanguages();
    void resizeRule_data();
    void resizeRule();

private:
    // Maps the key used in the data tables to one of the three editors.
    BlockEditor *editor(const QString &name) const;
    // Fetches a named child control of the asked type through requireControl, so the tests can
    // address widgets by their object names in the forms.
    template <class T>
    static T *child(QWidget *editor, const QString &name)
    {
        return requireControl<T>(editor, name);
    }
    // Every command text spied so far, in the fixed order of the spy list: expander, then
    // compressor, then AGC.
    QStringList sentTexts() const;
    // Binds all three editors to input 4 with values away from the defaults, then forgets whatever
    // the loads emitted.
    void bindAll();

    // Created in init and deleted in cleanup, once per test slot.
    ExpanderWidget *expander = nullptr;
    CompressorWidget *compressor = nullptr;
    AgcWidget *agc = nullptr;
    // The editors keep pointers to these three records after bindAll, so they must stay alive
    // while an editor is bound; as members they last the whole slot.
    ExpanderParams expRecord;
    CompressorParams comRecord;
    AgcParams agcRecord;
    // One spy per editor, in expander, compressor, AGC order; sentTexts relies on this order.
    QList<QSignalSpy *> spies;
};

void TstDynamicsEditors::init()
{
    // Each editor is built with no record bound; unboundAgcSendsNothing depends on this state.
    expander = new ExpanderWidget;
    compressor = new CompressorWidget;
    agc = new AgcWidget;
    for (QWidget *w : {static_cast<QWidget *>(expander), static_cast<QWidget *>(compressor),
                       static_cast<QWidget *>(agc)}) {
        // The editors are shown and exposed so that geometry, grabs of painted bars and meters,
        // and visibility checks see real on-screen widgets.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // The spies are created after the editors are shown, so anything emitted while they are built
    // and shown is not recorded.
    spies = {new QSignalSpy(expander, &EditorFrame::sendCmdSignal),
             new QSignalSpy(compressor, &EditorFrame::sendCmdSignal),
             new QSignalSpy(agc, &EditorFrame::sendCmdSignal)};
}

void TstDynamicsEditors::cleanup()
{
    // The spies are deleted before the editors they watch, then the list is emptied so init can
    // fill it again.
    qDeleteAll(spies);
    spies.clear();
    delete expander;
    delete compressor;
    delete agc;
}

BlockEditor *TstDynamicsEditors::editor(const QString &name) const
{
    // Any key other than "exp" or "com" gives the AGC editor, so a mistyped key in a table tests
    // the AGC editor.
    if (name == "exp")
        return expander;
    if (name == "com")
        return compressor;
    return agc;
}

QStringList TstDynamicsEditors::sentTexts() const
{
    QStringList texts;
    // spiedTexts turns one spy's recorded emissions into strings; concatenating the three keeps
    // the expander's commands first.
    for (QSignalSpy *spy : spies)
        texts << spiedTexts(*spy);
    return texts;
}

// Input 4 with settings away from the defaults, bound and loaded in all three editors.
void TstDynamicsEditors::bindAll()
{
    // Each record is reset to its default before the fields are set, so a field changed by an
    // earlier test cannot leak in.
    expRecord = ExpanderParams();
    // chan 3 is the fourth input; the commands carry it as no="3".
    expRecord.chan = 3;
    expRecord.opt = 1;
    // These values are scaled on the wire: thrd -30 goes out as -300, rate 4 as 40, wd 2.5 as 25,
    // while atktm 10 and rlstm 200 go out as they stand.
    expRecord.thrd = -30;
    expRecord.rate = 4;
    expRecord.wd = 2.5;
    expRecord.atktm = 10;
    expRecord.rlstm = 200;
    comRecord = CompressorParams();
    comRecord.chan = 3;
    comRecord.opt = 1;
    comRecord.thrd = -30;
    comRecord.rate = 4;
    comRecord.wd = 2.5;
    comRecord.atktm = 10;
    comRecord.rlstm = 200;
    // The make-up gain 6 becomes the element text 60 of the compressor command.
    comRecord.gain = 6;
    agcRecord = AgcParams();
    agcRecord.chan = 3;
    agcRecord.opt = 1;
    agcRecord.type = 0;
    // The AGC threshold is not scaled: -30 goes out as thrd="-30", while lvl -20 goes out as -200
    // and rate 2 as 20.
    agcRecord.thrd = -30;
    agcRecord.lvl = -20;
    agcRecord.rate = 2;
    agcRecord.gain = 6;
    // The editor's own channel is set to match the record's chan before the loads.
    expander->channel = compressor->channel = agc->channel = 3;
    expander->params = &expRecord;
    compressor->params = &comRecord;
    agc->params = &agcRecord;
    // Loading with false fills the controls from the records; the spies are cleared afterwards, so
    // any emission during these loads is left out of every comparison.
    expander->loadExpanderParams(false);
    compressor->loadCompressorParams(false);
    agc->loadAgcParams(false);
    for (QSignalSpy *spy : spies)
        spy->clear();
}

void TstDynamicsEditors::commands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("bytes");

    // Template for the bound expander record with thrd, wd and atktm left open; for example %1
    // "-300", %2 "25", %3 "10" gives the command of the unchanged record.
    const QString exp = "<HExp no=\"3\" opt=\"1\" thrd=\"%1\" rate=\"40\" wd=\"%2\" atktm=\"%3\" "
                        "rlstm=\"200\"></HExp>\n";
    // Template for the bound compressor record, with opt and the make-up gain text left open.
    const QString com = "<HCom no=\"3\" opt=\"%1\" thrd=\"-300\" rate=\"40\" wd=\"25\" "
                        "atktm=\"10\" rlstm=\"200\">%2</HCom>\n";
    // Template for the bound AGC record, with opt, type, thrd and rate left open; one blank
    // separates type from thrd.
    const QString agc = "<HAgc no=\"3\" opt=\"%1\" type=\"%2\" thrd=\"%3\" lvl=\"-200\" "
                        "rate=\"%4\">60</HAgc>\n";
    // The same AGC record as the public builder writes it: two blanks before thrd and only the
    // threshold left open.
    const QString agcPublic = "<HAgc no=\"3\" opt=\"1\" type=\"0\"  thrd=\"%1\" lvl=\"-200\" "
                              "rate=\"20\">60</HAgc>\n";

    // A default record gives no="0", thrd -60 as -600, rate 1 as 10, knee 0 and times of 1 ms.
    QTest::newRow("expander, defaults of input 1")
        << "exp defaults"
        << QStringList{"<HExp no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                       "rlstm=\"1\"></HExp>\n"};
    QTest::newRow("expander, own builder") << "exp own" << QStringList{exp.arg("-300", "25", "10")};
    // Although sending is switched off for the editor, the public builder still emits a command,
    // and for channel 7 rather than the bound input.
    QTest::newRow("expander, public builder of another input while the gate is closed")
        << "exp public other"
        << QStringList{"<HExp no=\"7\" opt=\"1\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                       "rlstm=\"1\"></HExp>\n"};
    // thrd -23.45 times 10 is -234.5, and the text keeps that fraction instead of rounding it to a
    // whole number.
    QTest::newRow("expander, a finer threshold goes out as it stands")
        << "exp fine" << QStringList{exp.arg("-234.5", "25", "10")};
    QTest::newRow("expander, knee typed 0.3") << "exp type knee"
                                              << QStringList{exp.arg("-300", "3", "10")};
    QTest::newRow("expander, threshold typed -59.9")
        << "exp type threshold" << QStringList{exp.arg("-599", "25", "10")};
    // Dragging from 10 to 250 yields one command, at the release, carrying 250.
    QTest::newRow("expander, attack dragged to 250, one command at release")
        << "exp drag attack" << QStringList{exp.arg("-300", "25", "250")};
    // The first command is the bound record with opt 0, the second restores opt 1.
    QTest::newRow("expander, ACTIVE off then on")
        << "exp active"
        << QStringList{QString(exp.arg("-300", "25", "10")).replace("opt=\"1\"", "opt=\"0\""),
                       exp.arg("-300", "25", "10")};

    // The compressor's default make-up gain 0 appears as the element text "0".
    QTest::newRow("compressor, defaults of input 1")
        << "com defaults"
        << QStringList{"<HCom no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" "
                       "rlstm=\"1\">0</HCom>\n"};
    QTest::newRow("compressor, own builder: the make-up gain is the text")
        << "com own" << QStringList{com.arg("1", "60")};
    QTest::newRow("compressor, public builder") << "com public" << QStringList{com.arg("1", "60")};
    QTest::newRow("compressor, a finer make-up gain goes out as it stands")
        << "com fine" << QStringList{com.arg("1", "23.5")};
    // 2.3 goes out as 23 and -11.7 as -117, one command for each confirmed value.
    QTest::newRow("compressor, make-up gain typed 2.3, then -11.7")
        << "com type gain" << QStringList{com.arg("1", "23"), com.arg("1", "-117")};
    QTest::newRow("compressor, make-up gain dragged 0 to 60, one command at release")
        << "com drag gain" << QStringList{com.arg("1", "60")};
    QTest::newRow("compressor, ACTIVE off then on")
        << "com active" << QStringList{com.arg("0", "60"), com.arg("1", "60")};

    // The editor's own builder and the public one write the same values but differ in spacing
    // before thrd.
    QTest::newRow("agc, own builder: one blank before thrd")
        << "agc own" << QStringList{agc.arg("1", "0", "-30", "20")};
    QTest::newRow("agc, public builder: two blanks before thrd")
        << "agc public" << QStringList{agcPublic.arg("-30")};
    QTest::newRow("agc, public builder sends a fractional threshold as it stands")
        << "agc public fine" << QStringList{agcPublic.arg("-0.5")};
    QTest::newRow("agc, ratio typed 2.3") << "agc type ratio"
                                          << QStringList{agc.arg("1", "0", "-30", "23")};
    // The AGC threshold is sent unscaled, so -20.7 appears as "-20.7" where other fields would
    // have been multiplied by 10.
    QTest::newRow("agc, threshold typed -20.7: stored and sent as it stands")
        << "agc type threshold" << QStringList{agc.arg("1", "0", "-20.7", "20")};
    QTest::newRow("agc, threshold dragged to -45")
        << "agc drag threshold" << QStringList{agc.arg("1", "0", "-45", "20")};
    // type follows the VAD switch: 1 after the first click, 0 after the second.
    QTest::newRow("agc, VAD on then off")
        << "agc vad"
        << QStringList{agc.arg("1", "1", "-30", "20"), agc.arg("1", "0", "-30", "20")};
    QTest::newRow("agc, ACTIVE off then on")
        << "agc active"
        << QStringList{agc.arg("0", "0", "-30", "20"), agc.arg("1", "0", "-30", "20")};
}

void TstDynamicsEditors::commands()
{
    QFETCH(QString, action);
    QFETCH(QStringList, bytes);
    // Every row starts from the bound input 4, so the expected bytes can use the fixed templates.
    bindAll();

    if (action == "exp defaults") {
        expander->sendExpanderCommand(ExpanderParams());
    } else if (action == "exp own") {
        // buildExpanderCommand returns text, and sendCommand is given its UTF-8 bytes; the compare
        // at the end then sees what went out.
        expander->sendCommand(expander->buildExpanderCommand().toUtf8());
    } else if (action == "exp public other") {
        ExpanderParams other;
        other.chan = 7;
        other.opt = 1;
        // Sending is switched off only around this single call and switched back on, so later code
        // in the slot is unaffected.
        expander->sendEnabled = false;
        expander->sendExpanderCommand(other);
        expander->sendEnabled = true;
    } else if (action == "exp fine") {
        // A value finer than the box's one decimal, sent straight from the record without passing
        // through the controls.
        expRecord.thrd = -23.45;
        expander->sendExpanderCommand(expRecord);
    } else if (action == "exp type knee") {
        // typeInto confirms the text in the box; the knee slider then stands at 0.3 times 10, that
        // is 3, and the record holds 0.3.
        typeInto(child<QDoubleSpinBox>(expander, "kneeDoubleSpinBox"), "0.3");
        QCOMPARE(child<QSlider>(expander, "kneeSlider")->value(), 3);
        QCOMPARE(expRecord.wd, 0.3);
    } else if (action == "exp type threshold") {
        typeInto(child<QDoubleSpinBox>(expander, "thrdDoubleSpinBox"), "-59.9");
        QCOMPARE(expRecord.thrd, -59.9);
    } else if (action == "exp drag attack") {
        auto *box = child<QSpinBox>(expander, "atktmSpinBox");
        QSignalSpy shown(box, QOverload<int>::of(&QSpinBox::valueChanged));
        dragSlider(child<QSlider>(expander, "atktmSlider"), 250);
        // 250 minus the starting 10 is 240 slider positions, each of which moved the box.
        QCOMPARE(shown.size(), 240); // every position passed, in the box
        QCOMPARE(expRecord.atktm, 250);
    } else if (action == "exp active") {
        auto *b = child<QPushButton>(expander, "activePushBtn");
        // The bound record has opt 1, so ACTIVE starts pressed and the first click turns it off.
        QVERIFY(b->isChecked());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(expRecord.opt, 0);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(expRecord.opt, 1);
    } else if (action == "com defaults") {
        compressor->sendCompressorCommand(CompressorParams());
    } else if (action == "com own") {
        compressor->sendCommand(compressor->buildCompressorCommand().toUtf8());
    } else if (action == "com public") {
        // The record is copied and the editor unbound, which shows that the public builder writes
        // only from the record it is given.
        CompressorParams copy = comRecord;
        compressor->params = nullptr;
        compressor->sendCompressorCommand(copy);
    } else if (action == "com fine") {
        comRecord.gain = 2.35;
        compressor->sendCompressorCommand(comRecord);
    } else if (action == "com type gain") {
        auto *box = child<QDoubleSpinBox>(compressor, "gainDoubleSpinBox");
        typeInto(box, "2.3");
        QCOMPARE(child<QSlider>(compressor, "gainSlider")->value(), 23);
        QCOMPARE(comRecord.gain, 2.3);
        // The second value is typed into the same box, so two commands are expected, in typing
        // order.
        typeInto(box, "-11.7");
        QCOMPARE(comRecord.gain, -11.7);
    } else if (action == "com drag gain") {
        // The gain is set to 0 and reloaded so the drag starts at slider 0 and box 0.0.
        comRecord.gain = 0;
        compressor->loadCompressorParams(false);
        auto *box = child<QDoubleSpinBox>(compressor, "gainDoubleSpinBox");
        auto *slider = child<QSlider>(compressor, "gainSlider");
        QCOMPARE(slider->value(), 0);
        QCOMPARE(box->value(), 0.0);
        QSignalSpy shown(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
        dragSlider(slider, 60);
        // 60 positions from 0 to 60 update the box on the way, but one command goes out, carrying
        // 6.0 as 60.
        QCOMPARE(shown.size(), 60);
        QCOMPARE(comRecord.gain, 6.0);
    } else if (action == "com active") {
        auto *b = child<QPushButton>(compressor, "activePushBtn");
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(comRecord.opt, 1);
    } else if (action == "agc own") {
        agc->sendCommand(agc->buildAgcCommand().toUtf8());
    } else if (action == "agc public") {
        agc->sendAgcCommand(agcRecord);
    } else if (action == "agc public fine") {
        agcRecord.thrd = -0.5;
        agc->sendAgcCommand(agcRecord);
    } else if (action == "agc type ratio") {
        typeInto(child<QDoubleSpinBox>(agc, "rateDoubleSpinBox"), "2.3");
        QCOMPARE(child<QSlider>(agc, "rateSlider")->value(), 23);
        QCOMPARE(agcRecord.rate, 2.3);
    } else if (action == "agc type threshold") {
        typeInto(child<QDoubleSpinBox>(agc, "thrdDoubleSpinBox"), "-20.7");
        // The AGC threshold slider holds whole dB, so -20.7 puts it at -20, cut toward zero, while
        // the record keeps -20.7.
        QCOMPARE(child<QSlider>(agc, "thrdSlider")->value(), -20);
        QCOMPARE(agcRecord.thrd, -20.7);
    } else if (action == "agc drag threshold") {
        // The threshold slider's steps are whole dB, so -45 reaches the record and the box as
        // -45.0.
        dragSlider(child<QSlider>(agc, "thrdSlider"), -45);
        QCOMPARE(agcRecord.thrd, -45.0);
        QCOMPARE(child<QDoubleSpinBox>(agc, "thrdDoubleSpinBox")->value(), -45.0);
    } else if (action == "agc vad") {
        // The switch is hidden from the operator; its handler still works as the form wires it.
        auto *vad = child<QCheckBox>(agc, "vadCheckBox");
        // click() toggles the checkbox even though it is hidden, so the handler runs without the
        // mouse.
        vad->click();
        QCOMPARE(agcRecord.type, 1);
        vad->click();
        QCOMPARE(agcRecord.type, 0);
    } else if (action == "agc active") {
        auto *b = child<QPushButton>(agc, "activePushBtn");
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(agcRecord.opt, 1);
    } else {
        // An action string with no branch fails the row instead of passing with nothing sent.
        QFAIL("unknown action");
    }
    // Exact compare: the number, order and every byte of the commands, newline included.
    QCOMPARE(sentTexts(), bytes);
}

// A value typed and confirmed: the slider stands at its step, the record holds the value as
// it stands, one command carries it.
void TstDynamicsEditors::pairRule_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("attribute");

    // Each row gives the typed text, the slider position it must lead to (tenths for decimal
    // boxes, for example -59.9 to -599), the value the record must hold, and a piece the single
    // command must contain.
    QTest::newRow("exp threshold -59.9") << "exp" << "thrdDoubleSpinBox" << "thrdSlider" << "-59.9"
                                         << -599 << -59.9 << "thrd=\"-599\"";
    QTest::newRow("exp threshold minimum") << "exp" << "thrdDoubleSpinBox" << "thrdSlider" << "-60"
                                           << -600 << -60.0 << "thrd=\"-600\"";
    QTest::newRow("exp ratio 2.3") << "exp" << "rateDoubleSpinBox" << "rateSlider" << "2.3" << 23
                                   << 2.3 << "rate=\"23\"";
    QTest::newRow("exp knee 0.3") << "exp" << "kneeDoubleSpinBox" << "kneeSlider" << "0.3" << 3
                                  << 0.3 << "wd=\"3\"";
    QTest::newRow("exp knee 20") << "exp" << "kneeDoubleSpinBox" << "kneeSlider" << "20" << 200
                                 << 20.0 << "wd=\"200\"";
    // Integer boxes have sliders in the same units, so 499 ms puts the slider at 499.
    QTest::newRow("exp attack 499") << "exp" << "atktmSpinBox" << "atktmSlider" << "499" << 499
                                    << 499.0 << "atktm=\"499\"";
    QTest::newRow("exp release 10000") << "exp" << "rlstmSpinBox" << "rlstmSlider" << "10000"
                                       << 10000 << 10000.0 << "rlstm=\"10000\"";
    QTest::newRow("com threshold -35.5") << "com" << "thrdDoubleSpinBox" << "thrdSlider" << "-35.5"
                                         << -355 << -35.5 << "thrd=\"-355\"";
    QTest::newRow("com ratio 19.9") << "com" << "rateDoubleSpinBox" << "rateSlider" << "19.9"
                                    << 199 << 19.9 << "rate=\"199\"";
    QTest::newRow("com release 1") << "com" << "rlstmSpinBox" << "rlstmSlider" << "1" << 1 << 1.0
                                   << "rlstm=\"1\"";
    // The compressor make-up gain travels as the element text, so the row checks ">23</HCom>"
    // instead of an attribute.
    QTest::newRow("com make-up 2.3") << "com" << "gainDoubleSpinBox" << "gainSlider" << "2.3" << 23
                                     << 2.3 << ">23</HCom>";
    QTest::newRow("com make-up -11.7") << "com" << "gainDoubleSpinBox" << "gainSlider" << "-11.7"
                                       << -117 << -11.7 << ">-117</HCom>";
    QTest::newRow("com make-up -12") << "com" << "gainDoubleSpinBox" << "gainSlider" << "-12"
                                     << -120 << -12.0 << ">-120</HCom>";
    QTest::newRow("agc target -19.9") << "agc" << "lvlDoubleSpinBox" << "lvlSlider" << "-19.9"
                                      << -199 << -19.9 << "lvl=\"-199\"";
    QTest::newRow("agc ratio 2.3") << "agc" << "rateDoubleSpinBox" << "rateSlider" << "2.3" << 23
                                   << 2.3 << "rate=\"23\"";
    QTest::newRow("agc max gain 0.3") << "agc" << "gainDoubleSpinBox" << "gainSlider" << "0.3" << 3
                                      << 0.3 << ">3</HAgc>";
    // The AGC maximum gain is also the element text: 12 goes out as ">120</HAgc>".
    QTest::newRow("agc max gain 12") << "agc" << "gainDoubleSpinBox" << "gainSlider" << "12" << 120
                                     << 12.0 << ">120</HAgc>";
    // The threshold's slider holds whole dB, cut toward zero; the record the typed value.
    QTest::newRow("agc threshold -20.7") << "agc" << "thrdDoubleSpinBox" << "thrdSlider" << "-20.7"
                                         << -20 << -20.7 << "thrd=\"-20.7\"";
    // -0.5 cut toward zero puts the slider at 0, while the record and the command keep -0.5.
    QTest::newRow("agc threshold -0.5") << "agc" << "thrdDoubleSpinBox" << "thrdSlider" << "-0.5"
                                        << 0 << -0.5 << "thrd=\"-0.5\"";
    QTest::newRow("agc threshold -60") << "agc" << "thrdDoubleSpinBox" << "thrdSlider" << "-60"
                                       << -60 << -60.0 << "thrd=\"-60\"";
}

void TstDynamicsEditors::pairRule()
{
    QFETCH(QString, editor);
    QFETCH(QString, box);
    QFETCH(QString, slider);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(double, stored);
    QFETCH(QString, attribute);
    bindAll();
    BlockEditor *e = this->editor(editor);
    // QAbstractSpinBox covers both the double and the integer boxes in the table.
    auto *b = child<QAbstractSpinBox>(e, box);
    // typeInto enters and confirms the text; the slider, the record and the spies are checked
    // right after.
    typeInto(b, typed);

    QCOMPARE(child<QSlider>(e, slider)->value(), position);
    // Dropping the six letters of "Slider" gives the field key: "thrdSlider" gives "thrd",
    // "kneeSlider" gives "knee", which maps to wd below.
    const QString field = slider.left(slider.size() - 6); // "thrd", "rate", ...
    double held = 0;
    // The last choice in each chain is a fallback: rlstm for the expander and compressor, lvl for
    // the AGC, so each row's field must be one of the keys named here or its fallback.
    if (editor == "exp")
        held = field == "thrd" ? expRecord.thrd : field == "rate" ? expRecord.rate
             : field == "knee" ? expRecord.wd : field == "atktm" ? expRecord.atktm : expRecord.rlstm;
    else if (editor == "com")
        held = field == "thrd" ? comRecord.thrd : field == "rate" ? comRecord.rate
             : field == "gain" ? comRecord.gain : comRecord.rlstm;
    else
        held = field == "thrd" ? agcRecord.thrd : field == "rate" ? agcRecord.rate
             : field == "gain" ? agcRecord.gain : agcRecord.lvl;
    QCOMPARE(held, stored);
    const QStringList sent = sentTexts();
    // Exactly one command for one confirmed value, even for integer boxes whose slider moves too.
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().contains(attribute), qPrintable(sent.first()));

    // Confirming the same value again changes nothing and sends nothing.
    typeInto(b, typed);
    // The count is still one, so a confirm that leaves the value unchanged emits nothing.
    QCOMPARE(sentTexts().size(), 1);
}

// A load from a record: what the box shows, where the slider stands, what the record then
// holds. Nothing is sent.
void TstDynamicsEditors::loadNormalisation_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("stored");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row writes a raw value into the bound record and expects, after a load, the box's
    // value, the slider position and the value the record then holds; for example ratio 30 is held
    // to the box maximum 20, slider 200.
    QTest::newRow("exp ratio 30: held to 20") << "exp" << "rate" << 30.0 << "rateDoubleSpinBox"
                                              << 20.0 << 200 << 20.0;
    // -23.45 is finer than the one decimal the box shows: the box reads -23.4 and the slider -234,
    // but the record keeps -23.45.
    QTest::newRow("exp threshold finer than the box: kept") << "exp" << "thrd" << -23.45
                                                            << "thrdDoubleSpinBox" << -23.4 << -234
                                                            << -23.45;
    QTest::newRow("exp threshold below -60") << "exp" << "thrd" << -75.0 << "thrdDoubleSpinBox"
                                             << -60.0 << -600 << -60.0;
    // NaN is not loaded: the controls keep 2.5 from bindAll and the record is set back to it.
    QTest::newRow("exp knee nan: the shown value") << "exp" << "wd" << nan << "kneeDoubleSpinBox"
                                                   << 2.5 << 25 << 2.5;
    QTest::newRow("exp attack 0: held to 1") << "exp" << "atktm" << 0.0 << "atktmSpinBox" << 1.0
                                             << 1 << 1.0;
    // int max is written through the int field, and a double holds it exactly, so the row value
    // and the field agree.
    QTest::newRow("exp release huge") << "exp" << "rlstm"
                                      << double(std::numeric_limits<int>::max()) << "rlstmSpinBox"
                                      << 10000.0 << 10000 << 10000.0;
    QTest::newRow("com make-up 25: held to 18") << "com" << "gain" << 25.0 << "gainDoubleSpinBox"
                                                << 18.0 << 180 << 18.0;
    // A negative value in range keeps its record value while the box shows one decimal, -2.4, and
    // the slider -24.
    QTest::newRow("com make-up -2.35: kept") << "com" << "gain" << -2.35 << "gainDoubleSpinBox"
                                             << -2.4 << -24 << -2.35;
    // Negative infinity is handled like NaN: the record falls back to the 6.0 already shown.
    QTest::newRow("com make-up -inf: the shown value") << "com" << "gain" << -inf
                                                       << "gainDoubleSpinBox" << 6.0 << 60 << 6.0;
    QTest::newRow("com ratio 0.5: held to 1") << "com" << "rate" << 0.5 << "rateDoubleSpinBox"
                                              << 1.0 << 10 << 1.0;
    QTest::newRow("agc target -25: held to -20") << "agc" << "lvl" << -25.0 << "lvlDoubleSpinBox"
                                                 << -20.0 << -200 << -20.0;
    // The AGC threshold slider is in whole dB, so -20.7 stands at -20 while the box and the record
    // keep -20.7.
    QTest::newRow("agc threshold -20.7: slider cut toward zero")
        << "agc" << "thrd" << -20.7 << "thrdDoubleSpinBox" << -20.7 << -20 << -20.7;
    QTest::newRow("agc threshold 5: held to 0") << "agc" << "thrd" << 5.0 << "thrdDoubleSpinBox"
                                                << 0.0 << 0 << 0.0;
    QTest::newRow("agc max gain 1e300: held to 12") << "agc" << "gain" << 1e300
                                                    << "gainDoubleSpinBox" << 12.0 << 120 << 12.0;
    QTest::newRow("agc ratio nan: the shown value") << "agc" << "rate" << nan
                                                    << "rateDoubleSpinBox" << 2.0 << 20 << 2.0;
}

void TstDynamicsEditors::loadNormalisation()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, box);
    QFETCH(double, shown);
    QFETCH(int, position);
    QFETCH(double, stored);
    bindAll();

    // Exactly one of these pointers is set: whole for the integer time fields, real for the
    // others.
    double *real = nullptr;
    int *whole = nullptr;
    if (editor == "exp") {
        if (field == "atktm")
            whole = &expRecord.atktm;
        else if (field == "rlstm")
            whole = &expRecord.rlstm;
        else
            real = field == "rate" ? &expRecord.rate : field == "thrd" ? &expRecord.thrd
                                                                       : &expRecord.wd;
    } else if (editor == "com") {
        real = field == "gain" ? &comRecord.gain : &comRecord.rate;
    } else {
        real = field == "lvl" ? &agcRecord.lvl : field == "thrd" ? &agcRecord.thrd
             : field == "gain" ? &agcRecord.gain : &agcRecord.rate;
    }
    if (whole)
        *whole = int(value);
    else
        *real = value;

    BlockEditor *e = this->editor(editor);
    // loadControls reports success, and sending is switched on again afterwards.
    QVERIFY(e->loadControls(false));
    QVERIFY(e->sendEnabled);
    // Builds the slider name from the box name: "kneeDoubleSpinBox" gives "kneeSlider";
    // "atktmSpinBox" has no "DoubleSpinBox", so the cut falls at "SpinBox" and gives
    // "atktmSlider".
    const QString sliderName = box.left(box.indexOf("DoubleSpinBox") >= 0
                                            ? box.indexOf("DoubleSpinBox")
                                            : box.indexOf("SpinBox"))
        + "Slider";
    if (whole) {
        QCOMPARE(double(child<QSpinBox>(e, box)->value()), shown);
        // The record is read back after the load, which shows what the load wrote into it, not
        // only what it displayed.
        QCOMPARE(double(*whole), stored);
    } else {
        QCOMPARE(child<QDoubleSpinBox>(e, box)->value(), shown);
        QCOMPARE(*real, stored);
    }
    QCOMPARE(child<QSlider>(e, sliderName)->value(), position);
    // A load emits nothing; the spies were cleared by bindAll, so any command here would come from
    // this load.
    QCOMPARE(sentTexts(), QStringList());
}

// A reply reloads the compressor while the operator holds the make-up slider: the box shows
// the unit's value, the slider stays, and its own position goes out at release.
void TstDynamicsEditors::reloadWhileGainSliderHeld()
{
    bindAll();
    auto *slider = child<QSlider>(compressor, "gainSlider");
    auto *box = child<QDoubleSpinBox>(compressor, "gainDoubleSpinBox");
    // Holding the slider down and moving it sets only its position; with tracking off the value
    // waits for the release.
    slider->setSliderDown(true);
    slider->setSliderPosition(100);
    // While the slider is held, the box follows its position: 100 tenths shows 10.0.
    QCOMPARE(box->value(), 10.0);
    comRecord.gain = -3.0;
    // The reload takes the box and the record to -3 but leaves the held slider at 100, and sends
    // nothing.
    compressor->loadCompressorParams(false);
    QCOMPARE(box->value(), -3.0);
    QCOMPARE(slider->sliderPosition(), 100);
    QCOMPARE(comRecord.gain, -3.0);
    QCOMPARE(sentTexts(), QStringList());
    // Releasing the slider commits its position, which overwrites the reloaded -3 in the record
    // with 10 and sends it as 100.
    slider->setSliderDown(false);
    QCOMPARE(comRecord.gain, 10.0);
    QCOMPARE(sentTexts(), QStringList{"<HCom no=\"3\" opt=\"1\" thrd=\"-300\" rate=\"40\" "
                                      "wd=\"25\" atktm=\"10\" rlstm=\"200\">100</HCom>\n"});
}

void TstDynamicsEditors::unboundAgcSendsNothing()
{
    // Only the channel is set; no record is bound and nothing is loaded, so the editor has nothing
    // to write a command from.
    agc->channel = 6;
    QSignalSpy active(agc, &BlockEditor::setActive);
    // Each slider is dragged five steps above its minimum, which changes its value from the start
    // state.
    for (const char *name : {"lvlSlider", "rateSlider", "gainSlider", "thrdSlider"})
        dragSlider(child<QSlider>(agc, name), child<QSlider>(agc, name)->minimum() + 5);
    child<QCheckBox>(agc, "vadCheckBox")->click();
    auto *b = child<QPushButton>(agc, "activePushBtn");
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(sentTexts(), QStringList());
    // Without a bound record the builder returns an empty string.
    QCOMPARE(agc->buildAgcCommand(), QString());
    // ACTIVE still reports the switch for the channel the editor has.
    QCOMPARE(active.size(), 2);
    // The second report carries false, so ACTIVE started unchecked here and was switched on, then
    // off, each time for channel 6.
    QCOMPARE(active.at(1), (QList<QVariant>{6, false}));
    // Assigning channel directly does not retitle the editor; the title still names input 1 from
    // construction.
    QCOMPARE(child<QLabel>(agc, "titlLabel")->text(), QString("AGC INPUT CHANNEL 1"));
}

void TstDynamicsEditors::gainReductionBars_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bar");
    // Each row gives a reported reduction and the bar value expected after it; values outside the
    // bar's -300 to 0 range leave it at its start value -90.
    QTest::newRow("exp -150") << "exp" << -150 << -150;
    QTest::newRow("exp -400 is outside: unchanged") << "exp" << -400 << -90;
    QTest::newRow("exp 5 is outside: unchanged") << "exp" << 5 << -90;
    QTest::newRow("com -300") << "com" << -300 << -300;
    QTest::newRow("com 0") << "com" << 0 << 0;
}

void TstDynamicsEditors::gainReductionBars()
{
    QFETCH(QString, editor);
    QFETCH(int, value);
    QFETCH(int, bar);
    BlockEditor *e = this->editor(editor);
    // Only the expander and compressor rows are used, since the test looks up a reduction bar in
    // the editor.
    auto *gr = child<QProgressBar>(e, "grProgressBar");
    QCOMPARE(gr->value(), -90);
    e->setGainReduction(value);
    QCOMPARE(gr->value(), bar);
    // The reduction shows as orange from the top, over the dark rest.
    const QImage image = gr->grab().toImage();
    // Samples the middle column so the bar's edges do not affect the colors read.
    const int x = image.width() / 2, h = image.height();
    const QColor orange("#ed7932"), dark("#434343");
    if (bar == -150) {
        // At -150, half the -300 range, a quarter of the height from the top is orange and three
        // quarters down is still dark.
        QCOMPARE(QColor(image.pixel(x, h * 25 / 100)), orange);
        QCOMPARE(QColor(image.pixel(x, h * 75 / 100)), dark);
    } else if (bar == -300) {
        QCOMPARE(QColor(image.pixel(x, h / 2)), orange);
        // At -300 the whole range is taken, so orange reaches the middle and near the bottom.
        QCOMPARE(QColor(image.pixel(x, h - 3)), orange);
    } else if (bar == 0) {
        // At 0 there is no reduction, so even near the top the bar is dark.
        QCOMPARE(QColor(image.pixel(x, 2)), dark);
    }
    // Binding another input leaves the bar as it is.
    bindAll();
    QCOMPARE(gr->value(), bar);
}

void TstDynamicsEditors::meters()
{
    // The compressor has one meter; the AGC has separate input and output meters, each starting at
    // -100.
    auto *out = child<MeterGraph>(compressor, "meterWidget");
    compressor->setMeterLevel(-20);
    QCOMPARE(out->level, -20);
    auto *in = child<MeterGraph>(agc, "inMeterWidget");
    auto *agcOut = child<MeterGraph>(agc, "outMeterWidget");
    QCOMPARE(in->level, -100);
    agc->setInputMeterLevel(-12);
    // Setting one AGC meter leaves the other untouched, checked in both directions.
    QCOMPARE(in->level, -12);
    QCOMPARE(agcOut->level, -100);
    agc->setOutputMeterLevel(4);
    QCOMPARE(agcOut->level, 4);
    QCOMPARE(in->level, -12);
    // -70 draws an empty meter, 40 a full one: beyond the scale, the nearer end.
    compressor->setMeterLevel(-70);
    const QImage empty = out->grab().toImage();
    compressor->setMeterLevel(40);
    const QImage full = out->grab().toImage();
    compressor->setMeterLevel(36);
    // 40 and 36 paint the same picture, and so do -70 and -64; the two pictures differ from each
    // other.
    QCOMPARE(full, out->grab().toImage());
    compressor->setMeterLevel(-64);
    QCOMPARE(empty, out->grab().toImage());
    QVERIFY(empty != full);
    // Meter updates never emit commands.
    QCOMPARE(sentTexts(), QStringList());
}

// Parameter reports read into a record of any input: scaled, held to the controls' ranges,
// absent attributes left alone, an absent text counted as 0.
void TstDynamicsEditors::replyFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QList<double>>("fields");

    // HExp and HCom: opt, thrd, rate, wd, atktm, rlstm (and gain for HCom).
    QTest::newRow("HExp whole") << "<HExp no=\"2\" thrd=\"-355\" rate=\"40\" wd=\"25\" atktm=\"10\" "
                                   "rlstm=\"200\"></HExp>"
                                << QList<double>{0, -35.5, 4, 2.5, 10, 200};
    // Only opt and rate are present; every other field keeps its default, such as thrd -60 and the
    // times of 1.
    QTest::newRow("HExp partial keeps the rest") << "<HExp no=\"2\" opt=\"1\" rate=\"25\"></HExp>"
                                                 << QList<double>{1, -60, 2.5, 0, 1, 1};
    // Values beyond the controls are held to their ends: thrd 100 to 0, rate to 20, wd -5 to 0,
    // atktm to 500, rlstm to 1.
    QTest::newRow("HExp beyond the ranges") << "<HExp no=\"2\" thrd=\"100\" rate=\"999999\" "
                                               "wd=\"-5\" atktm=\"99999999999\" "
                                               "rlstm=\"-99999999999\"></HExp>"
                                            << QList<double>{0, 0, 20, 0, 500, 1};
    // Non-numbers, infinities and an empty attribute end at the defaults or at the range's end:
    // opt 0, thrd -60, rate 1, wd 0, atktm 1.
    QTest::newRow("HExp unreadable numbers") << "<HExp no=\"2\" opt=\"x\" thrd=\"nan\" rate=\"inf\" "
                                                "wd=\"-1e309\" atktm=\"\"></HExp>"
                                             << QList<double>{0, -60, 1, 0, 1, 1};
    // The element text is the compressor gain in tenths: -35 becomes -3.5.
    QTest::newRow("HCom with its text") << "<HCom no=\"2\" opt=\"1\" thrd=\"-200\">-35</HCom>"
                                        << QList<double>{1, -20, 1, 0, 1, 1, -3.5};
    QTest::newRow("HCom without a text: gain 0") << "<HCom no=\"2\" wd=\"31\"></HCom>"
                                                 << QList<double>{0, -60, 1, 3.1, 1, 1, 0};
    QTest::newRow("HCom gain beyond 18") << "<HCom no=\"2\">999</HCom>"
                                         << QList<double>{0, -60, 1, 0, 1, 1, 18};
    // HAgc: opt, type, thrd, lvl, rate, gain.
    QTest::newRow("HAgc whole") << "<HAgc no=\"2\" opt=\"1\" type=\"1\" thrd=\"-30\" lvl=\"-125\" "
                                   "rate=\"25\">60</HAgc>"
                                << QList<double>{1, 1, -30, -12.5, 2.5, 6};
    // The AGC threshold is read as it stands, not divided by 10, so -0.5 stays -0.5; an absent lvl
    // keeps its default -20.
    QTest::newRow("HAgc threshold unscaled, fraction kept") << "<HAgc no=\"2\" thrd=\"-0.5\">0</HAgc>"
                                                            << QList<double>{0, 0, -0.5, -20, 1, 0};
    // thrd -90 is held to -60, lvl 10 to 0, and rate 5 (0.5) to 1.
    QTest::newRow("HAgc without a text: gain 0, ranges held")
        << "<HAgc no=\"2\" thrd=\"-90\" lvl=\"10\" rate=\"5\"></HAgc>"
        << QList<double>{0, 0, -60, 0, 1, 0};
}

void TstDynamicsEditors::replyFields()
{
    QFETCH(QString, reply);
    QFETCH(QList<double>, fields);
    QDomDocument doc;
    // The reply must parse as XML before it is handed to the editor, so a malformed row fails
    // here.
    QVERIFY(doc.setContent(reply));
    const QDomElement e = doc.documentElement();
    QList<double> got;
    if (e.tagName() == "HExp") {
        ExpanderParams r;
        // The read goes into a local record, not the bound one, so this slot does not depend on
        // bindAll.
        expander->readExpanderReply(e, r);
        got = {double(r.opt), r.thrd, r.rate, r.wd, double(r.atktm), double(r.rlstm)};
    } else if (e.tagName() == "HCom") {
        CompressorParams r;
        // The gain is preset to 4 so that the expected 0 shows an absent text being counted as
        // zero, not left alone.
        r.gain = 4;
        compressor->readCompressorReply(e, r);
        got = {double(r.opt), r.thrd, r.rate, r.wd, double(r.atktm), double(r.rlstm), r.gain};
    } else {
        AgcParams r;
        r.gain = 4;
        agc->readAgcReply(e, r);
        got = {double(r.opt), double(r.type), r.thrd, r.lvl, r.rate, r.gain};
    }
    QCOMPARE(got, fields);
}

void TstDynamicsEditors::forms()
{
    struct Range
    {
        const char *editor, *box, *slider;
        double minimum, maximum, value;
        int decimals;
        const char *suffix;
        int sliderMinimum, sliderMaximum;
    };
    // Each entry lists a box's range, start value, decimals and suffix, and its slider's range;
    // decimal boxes have sliders in tenths (-60 to 0 gives -600 to 0), integer boxes and the AGC
    // threshold have sliders in the same units.
    const Range ranges[] = {
        {"exp", "thrdDoubleSpinBox", "thrdSlider", -60, 0, -60, 1, "dB", -600, 0},
        {"exp", "rateDoubleSpinBox", "rateSlider", 1, 20, 1, 1, "", 10, 200},
        {"exp", "kneeDoubleSpinBox", "kneeSlider", 0, 20, 0, 1, "", 0, 200},
        {"exp", "atktmSpinBox", "atktmSlider", 1, 500, 1, 0, "ms", 1, 500},
        {"exp", "rlstmSpinBox", "rlstmSlider", 1, 10000, 1, 0, "ms", 1, 10000},
        {"com", "thrdDoubleSpinBox", "thrdSlider", -60, 0, -60, 1, "dB", -600, 0},
        {"com", "rateDoubleSpinBox", "rateSlider", 1, 20, 1, 1, "", 10, 200},
        {"com", "kneeDoubleSpinBox", "kneeSlider", 0, 20, 0, 1, "", 0, 200},
        {"com", "atktmSpinBox", "atktmSlider", 1, 500, 1, 0, "ms", 1, 500},
        {"com", "rlstmSpinBox", "rlstmSlider", 1, 10000, 1, 0, "ms", 1, 10000},
        {"com", "gainDoubleSpinBox", "gainSlider", -12, 18, 0, 1, "dB", -120, 180},
        {"agc", "lvlDoubleSpinBox", "lvlSlider", -20, 0, -20, 1, "dB", -200, 0},
        {"agc", "rateDoubleSpinBox", "rateSlider", 1, 20, 1, 1, "", 10, 200},
        {"agc", "gainDoubleSpinBox", "gainSlider", 0, 12, 0, 1, "dB", 0, 120},
        {"agc", "thrdDoubleSpinBox", "thrdSlider", -60, 0, 0, 1, "dB", -60, 0},
    };
    for (const Range &r : ranges) {
        const QString where = QString("%1 %2").arg(r.editor, r.box);
        BlockEditor *e = editor(r.editor);
        auto *box = child<QAbstractSpinBox>(e, r.box);
        auto *slider = child<QSlider>(e, r.slider);
        // No arrow buttons and no keyboard tracking, so a typed value takes effect only once it is
        // confirmed, which the pair rule relies on.
        QVERIFY2(box->buttonSymbols() == QAbstractSpinBox::NoButtons, qPrintable(where));
        QVERIFY2(!box->keyboardTracking(), qPrintable(where));
        QVERIFY2(box->alignment() & Qt::AlignHCenter, qPrintable(where));
        if (auto *d = qobject_cast<QDoubleSpinBox *>(box)) {
            QCOMPARE(d->minimum(), r.minimum);
            QCOMPARE(d->maximum(), r.maximum);
            QCOMPARE(d->value(), r.value);
            QCOMPARE(d->decimals(), r.decimals);
            QCOMPARE(d->suffix(), QString(r.suffix));
            // A single step of 0 means the arrow keys and the wheel do not change the boxes; the
            // sliders below have step and page step 0 as well.
            QCOMPARE(d->singleStep(), 0.0);
        } else {
            auto *i = qobject_cast<QSpinBox *>(box);
            QVERIFY2(i, qPrintable(where));
            QCOMPARE(double(i->minimum()), r.minimum);
            QCOMPARE(double(i->maximum()), r.maximum);
            QCOMPARE(double(i->value()), r.value);
            QCOMPARE(i->suffix(), QString(r.suffix));
            QCOMPARE(i->singleStep(), 0);
        }
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), r.sliderMinimum);
        QCOMPARE(slider->maximum(), r.sliderMaximum);
        // Tracking is off, so a dragged slider changes its value only at release, which gives one
        // command per drag.
        QVERIFY2(!slider->hasTracking(), qPrintable(where));
        QCOMPARE(slider->singleStep(), 0);
        QCOMPARE(slider->pageStep(), 0);
    }
    // Before any load the pairs match.
    QCOMPARE(child<QSlider>(expander, "thrdSlider")->value(), -600);
    QCOMPARE(child<QSlider>(compressor, "gainSlider")->value(), 0);
    QCOMPARE(child<QSlider>(agc, "lvlSlider")->value(), -200);

    // All three editors have the size 1145 by 480, which resizeRule also uses as the height.
    for (BlockEditor *e : {editor("exp"), editor("com"), editor("agc")})
        QCOMPARE(e->size(), QSize(1145, 480));
    // The outer frames as the forms place them, before a shown page's resize moves them.
    ExpanderWidget freshExpander;
    CompressorWidget freshCompressor;
    AgcWidget freshAgc;
    QCOMPARE(child<QFrame>(&freshExpander, "frame_9")->geometry(), QRect(210, 40, 681, 411));
    QCOMPARE(child<QFrame>(&freshCompressor, "frame_11")->geometry(), QRect(150, 40, 751, 410));
    QCOMPARE(child<QFrame>(&freshAgc, "frame_5")->geometry(), QRect(160, 30, 730, 401));
    QCOMPARE(child<QFrame>(expander, "contentFrame")->size(), QSize(600, 410));
    QCOMPARE(child<QFrame>(compressor, "contentFrame")->size(), QSize(600, 410));
    QCOMPARE(child<QFrame>(expander, "frame")->size(), QSize(540, 300));
    QCOMPARE(child<QFrame>(expander, "frame_10")->geometry(), QRect(610, 0, 70, 410));
    QCOMPARE(child<QFrame>(compressor, "frame_10")->geometry(), QRect(610, 0, 140, 410));
    QCOMPARE(child<QPushButton>(expander, "activePushBtn")->size(), QSize(120, 36));
    QVERIFY(child<QPushButton>(compressor, "activePushBtn")->isCheckable());
    QCOMPARE(child<QSlider>(expander, "rlstmSlider")->size(), QSize(218, 21));
    QCOMPARE(child<QSpinBox>(expander, "rlstmSpinBox")->size(), QSize(80, 26));
    QCOMPARE(child<MeterGraph>(compressor, "meterWidget")->size(), QSize(10, 258));
    // Left to right: input meter, content, output meter.
    const int in = child<QFrame>(agc, "frame_6")->x();
    const int content = child<QFrame>(agc, "contentFrame")->x();
    const int out = child<QFrame>(agc, "frame_7")->x();
    QVERIFY(in < content && content < out);
    // The input meter shares the editor's window, meaning it is placed inside the editor and not
    // as a window of its own.
    QCOMPARE(child<MeterGraph>(agc, "inMeterWidget")->window(), agc->window());

    for (BlockEditor *e : {editor("exp"), editor("com")}) {
        auto *gr = child<QProgressBar>(e, "grProgressBar");
        QCOMPARE(gr->orientation(), Qt::Vertical);
        QCOMPARE(gr->minimum(), -300);
        QCOMPARE(gr->maximum(), 0);
        // Both reduction bars start at -90 of their -300 to 0 range and show no text.
        QCOMPARE(gr->value(), -90);
        QVERIFY(!gr->isTextVisible());
        QCOMPARE(gr->size(), QSize(10, 256));
        QCOMPARE(child<QLabel>(e, "label_14")->text(), QString("G.R."));
    }
    // The VAD switch and its label are hidden, while the input meter's label is visible.
    QVERIFY(!child<QCheckBox>(agc, "vadCheckBox")->isVisible());
    QVERIFY(!child<QLabel>(agc, "label_4")->isVisible());
    QVERIFY(child<QLabel>(agc, "label_16")->isVisible());
}

void TstDynamicsEditors::titlesInBothLanguages()
{
    // chan is zero-based and the titles count from 1: 15 gives 16, the default 0 gives 1 and 4
    // gives 5.
    ExpanderParams e;
    e.chan = 15;
    expander->channel = 15;
    expander->params = &e;
    expander->loadExpanderParams(false);
    CompressorParams c;
    compressor->channel = 0;
    compressor->params = &c;
    compressor->loadCompressorParams(false);
    AgcParams a;
    a.chan = 4;
    agc->channel = 4;
    agc->params = &a;
    agc->loadAgcParams(false);
    // Reads the title label of a given editor; the lambda captures this only to call the child
    // helper.
    auto title = [this](QWidget *w) { return child<QLabel>(w, "titlLabel")->text(); };
    QCOMPARE(title(expander), QString("EXPANDER INPUT CHANNEL 16"));
    QCOMPARE(title(compressor), QString("COMPRESSOR INPUT CHANNEL 1"));
    QCOMPARE(title(agc), QString("AGC INPUT CHANNEL 5"));

    ChineseTranslation chinese;
    // install must succeed; the first compare after it polls, since the labels change only after
    // events are processed, and the later compares rely on that wait.
    QVERIFY(chinese.install());
    QTRY_COMPARE(title(expander), QString::fromUtf8("扩展器 输入通道 16"));
    QCOMPARE(title(compressor), QString::fromUtf8("压缩器 输入通道 1"));
    QCOMPARE(title(agc), QString::fromUtf8("自动增益控制 输入通道 5"));
    // The expander and compressor share these five label names and Chinese texts, so one loop
    // checks both.
    const QList<QPair<QString, QString>> texts = {
        {"label", "阈值"},     {"label_2", "比率"},     {"label_3", "Knee设置"},
        {"label_4", "启动时间"}, {"label_6", "释放时间"}};
    for (const auto &t : texts) {
        QCOMPARE(child<QLabel>(expander, t.first)->text(), t.second);
        QCOMPARE(child<QLabel>(compressor, t.first)->text(), t.second);
    }
    QCOMPARE(child<QLabel>(compressor, "label_7")->text(), QString::fromUtf8("增益补偿"));
    QCOMPARE(child<QLabel>(compressor, "label_15")->text(), QString::fromUtf8("输出"));
    // The G.R. label stays the same in both languages.
    QCOMPARE(child<QLabel>(compressor, "label_14")->text(), QString("G.R."));
    QCOMPARE(child<QPushButton>(compressor, "activePushBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(child<QLabel>(agc, "label")->text(), QString::fromUtf8("目标电平"));
    QCOMPARE(child<QLabel>(agc, "label_2")->text(), QString::fromUtf8("比率"));
    QCOMPARE(child<QLabel>(agc, "label_3")->text(), QString::fromUtf8("最大增益值"));
    QCOMPARE(child<QLabel>(agc, "label_10")->text(), QString::fromUtf8("阈值"));
    QCOMPARE(child<QLabel>(agc, "label_4")->text(), QString::fromUtf8("语音活性检测是否启动"));
    QCOMPARE(child<QLabel>(agc, "label_16")->text(), QString::fromUtf8("输入"));
    QCOMPARE(child<QLabel>(agc, "label_19")->text(), QString::fromUtf8("输出"));
    QCOMPARE(child<QPushButton>(agc, "activePushBtn")->text(), QString::fromUtf8("启用"));
    // The window titles stay "Form" under the translation.
    QCOMPARE(expander->windowTitle(), QString("Form"));
    QCOMPARE(agc->windowTitle(), QString("Form"));

    // After the translation is removed the titles and labels return to English, again after events
    // are processed.
    chinese.remove();
    QTRY_COMPARE(title(expander), QString("EXPANDER INPUT CHANNEL 16"));
    QCOMPARE(child<QLabel>(agc, "label")->text(), QString("TARGET LEVEL"));
    QCOMPARE(child<QLabel>(compressor, "label_7")->text(), QString("MAKEUP GAIN"));
}

void TstDynamicsEditors::resizeRule_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("spare");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Each row gives the spare width beyond the outer frame, with the frame's x and y expected
    // after the resize; y stays at the form's 40 or 30.
    QTest::newRow("exp d 200") << "exp" << "frame_9" << 200 << 160 << 40;
    QTest::newRow("exp d 3") << "exp" << "frame_9" << 3 << 5 << 40;
    QTest::newRow("com d 121") << "com" << "frame_11" << 121 << 120 << 40;
    QTest::newRow("com d 60") << "com" << "frame_11" << 60 << 60 << 40;
    QTest::newRow("agc d 120") << "agc" << "frame_5" << 120 << 120 << 30;
}

void TstDynamicsEditors::resizeRule()
{
    QFETCH(QString, editor);
    QFETCH(QString, frame);
    QFETCH(int, spare);
    QFETCH(int, x);
    QFETCH(int, y);
    BlockEditor *e = this->editor(editor);
    auto *f = child<QFrame>(e, frame);
    // The editor becomes the frame's width plus the spare wide, with the height kept at 480.
    e->resize(f->width() + spare, 480);
    // Polls, since the frame is moved while the resize is processed and not inside resize().
    QTRY_COMPARE(f->x(), x);
    QCOMPARE(f->y(), y);
}

// Creates the application object and runs every private slot, each one between init and cleanup.
QTEST_MAIN(TstDynamicsEditors)
#include "tst_dynamicseditors.moc"
