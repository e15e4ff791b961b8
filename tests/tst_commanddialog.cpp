/*
 * Checks the command reference dialog and the command table behind it. The table maps each command
 * code to a pattern with up to three placeholders for channel, band and value, and CmdCode
 * composes text from it. The dialog fills its command, channel and band selectors and the value
 * field from per-code parameter specs. Each composed text lands in a read-only line and is never
 * sent. Most test functions build a fresh dialog in init and reach its widgets through its ui
 * form. The last test drives the dialog opened from the real main window, offline and then
 * connected to the fake unit, and checks that nothing reaches the link.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "forms/commanddialogform.h"
#include "settings/cmdcodetable.h"
#include "settings/commanddialog.h"
#include "support/connectedmainwindow.h"
#include "support/modaldialogcloser.h"
#include "support/translation.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QValidator>

// The command reference: composes the unit's plain-text commands from its selectors and never
// sends anything, not even through the real main window.

class TstCommandDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function: each gets a new dialog, so selections, field text and shown
    // state never carry over from one test to the next.
    void init();
    // Deletes the dialog built by init; ui belongs to it and is not used after this.
    void cleanup();

    void tableForm();
    void lookups();
    void filling_data();
    void filling();

    void firstOpening();
    void composed_data();
    void composed();
    void parameters_data();
    void parameters();
    void equaliserTypeRefusesOtherDigits();
    void commandChangeResetsParameters();
    void matrixRelabelsSelectors();
    void unacceptableValueKeepsLastCommand();
    void contextMenu();
    void dragIgnoresJumps();
    void languageSwitch();
    void formGeometry();
    void showClearsCloseButtonHover();
    void returnKeepsTheDialogOpen();

    void mainWindowComposesAndSendsNothing();

private:
    // The helpers below act through the real widgets, so the dialog reacts exactly as it does to
    // the operator's own picks and keystrokes.
    void pickType(int type);
    void pickCommand(const QString &name);
    void typeValue(const QString &text);

    // Owned here and replaced for each test function by init and cleanup.
    CommandDialog *d = nullptr;
    // Points into d and is valid only while d lives.
    Ui_CommandDialog *ui = nullptr;
};

namespace {

// Returns "1" up to count as text, the items a channel or band selector lists for eight channels;
// for a count of 0 or less the list is empty.
QStringList numbers(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QString::number(i);
    return list;
}

// Returns a combo box's items in order, so a whole list is compared in one step.
QStringList items(const QComboBox *c)
{
    QStringList list;
    for (int i = 0; i < c->count(); ++i)
        list << c->itemText(i);
    return list;
}

// validate takes the text and a cursor position by reference, so the text is taken by value and
// the position is a local that is thrown away.
QValidator::State check(const QValidator *v, QString text)
{
    int pos = 0;
    return v->validate(text, pos);
}

// The value field's style when its text is acceptable; kRed differs only in the text colour and a
// space, and is the style shown while the text is not acceptable.
const char kNormal[] = "QLineEdit{border:1px solid #040000;border-radius: 2px;"
                       "background-color: #26282a;color: #ededed;font-size: 14px;}";
const char kRed[] = "QLineEdit{border:1px solid #040000;border-radius: 2px;"
                    "background-color: #26282a;color: #ff0000; font-size: 14px;}";

} // namespace

void TstCommandDialog::init()
{
    d = new CommandDialog;
    ui = d->ui;
}

void TstCommandDialog::cleanup()
{
    delete d;
    d = nullptr;
}

void TstCommandDialog::pickType(int type)
{
    ui->typeCmbBox->setCurrentIndex(type);
}

// Exact, case-sensitive matching tells apart names that differ only by a trailing space, such as
// the AGC's "Ratio " and the expander's "Ratio"; a name not in the list fails the test at once.
void TstCommandDialog::pickCommand(const QString &name)
{
    const int index = ui->cmdCmbBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(name));
    ui->cmdCmbBox->setCurrentIndex(index);
}

// Clears the field with select-all and Backspace, then types key by key, so the validator judges
// every keystroke; a key it rejects never enters the field.
void TstCommandDialog::typeValue(const QString &text)
{
    ui->paraLineEdit->selectAll();
    QTest::keyClick(ui->paraLineEdit, Qt::Key_Backspace);
    QTest::keyClicks(ui->paraLineEdit, text);
}

// Every command keeps the language's form, and its placeholders match what it takes.
void TstCommandDialog::tableForm()
{
    // A command is "r" or "s", then one or more space-separated words holding no "!", then a
    // closing "!".
    const QRegularExpression form(QStringLiteral("^[rs]( [^ !]+)+!$"));
    int lastType = 0;
    // Walks every code below CMD_UNKNOWN; the table is indexed by code, so each entry's code must
    // equal its index.
    for (int code = 0; code < CMD_UNKNOWN; ++code) {
        const CmdCodeEntry &e = CmdCodeTable[code];
        const QString pattern = QString::fromLatin1(e.pattern);
        const QString name = QString::fromLatin1(e.name);
        QCOMPARE(e.code, code);
        // Types never decrease along the table, so the commands of one type sit together in code
        // order.
        QVERIFY(e.type >= lastType && e.type < CMD_TYPE_COUNT);
        lastType = e.type;
        // An empty parameter leaves nothing, so check the form with a filled pattern.
        const QString filled = CmdCode::text(code, "1", "2", "3");
        QVERIFY2(form.match(filled).hasMatch(), qPrintable(filled));
        // A pattern starts with "r " exactly when its name starts with "Load", so only loads read
        // from the unit.
        QCOMPARE(pattern.startsWith("r "), name.startsWith("Load"));
        const CommandParamSpec spec = d->paramSpecs.value(code);
        QCOMPARE(bool(e.fills & FillChannel), spec.hasChannel);
        QCOMPARE(bool(e.fills & FillBand), spec.hasBand);
        QCOMPARE(bool(e.fills & FillValue), spec.hasValue);
        // The placeholders are numbered by how many parts a command fills: with two, "%1" and "%2"
        // each occur once and "%3" never does.
        const int count = bool(e.fills & FillChannel) + bool(e.fills & FillBand)
                          + bool(e.fills & FillValue);
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(pattern.count(QStringLiteral("%%1").arg(p)), p <= count ? 1 : 0);
        // A command has a validator exactly when it takes a value, and its default value must pass
        // that validator.
        QCOMPARE(spec.validator != nullptr, spec.hasValue);
        if (spec.hasValue)
            QCOMPARE(check(spec.validator, spec.defaultValue), QValidator::Acceptable);
        else
            QVERIFY(spec.defaultValue.isEmpty());
    }
    QCOMPARE(QString(CmdCodeTable[CMD_UNKNOWN].pattern), QString("UnKnow Command"));
    // 94 specs keyed 0 to 93 means one spec per table code, with no gap.
    QCOMPARE(d->paramSpecs.keys().size(), 94);
    QCOMPARE(d->paramSpecs.lastKey(), 93);
    // Each value has its own validator, owned by the dialog.
    QSet<const QValidator *> validators;
    for (const CommandParamSpec &s : qAsConst(d->paramSpecs))
        if (s.validator) {
            validators.insert(s.validator);
            QCOMPARE(s.validator->parent(), d);
        }
    QCOMPARE(validators.size(), 46);
}

// codeOf matches a name only within its type and by its exact text, trailing spaces included;
// CMD_UNKNOWN comes back for a wrong type, a missing name or a type outside the table.
void TstCommandDialog::lookups()
{
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_INPUT, "Mute"), 3);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_OUTPUT, "Mute"), 38);
    QList<int> bypass;
    for (int type = 0; type < CMD_TYPE_COUNT; ++type) {
        const int code = CmdCode::codeOf(type, "Bypass");
        if (code != CMD_UNKNOWN)
            bypass << code;
    }
    // The nine codes that answer to "Bypass", found in type order.
    QCOMPARE(bypass, QList<int>({19, 25, 32, 37, 73, 80, 83, 87, 91}));
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_AGC, "Ratio "), 35);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_AGC, "Ratio"), CMD_UNKNOWN);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_EXPANDER, "Ratio"), 15);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_COMPRESSOR, "Ratio"), 27);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_AUTOMIXER, "Mix In"), CMD_UNKNOWN);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_AFC, "Mix In"), 54);
    QCOMPARE(CmdCode::codeOf(CMD_TYPE_NONE, "Mute"), CMD_UNKNOWN);
    QCOMPARE(CmdCode::codeOf(-1, "Save"), CMD_UNKNOWN);
    QVERIFY(CmdCode::names(CMD_TYPE_NONE).isEmpty());
    QCOMPARE(CmdCode::names(CMD_TYPE_SCENE).size(), 3);
    QCOMPARE(CmdCode::names(CMD_TYPE_DEVICE).size(), 2);
    int total = 0;
    for (int type = 0; type < CMD_TYPE_COUNT; ++type)
        total += CmdCode::names(type).size();
    // The names summed over every type give 94, so every command is listed under exactly one type.
    QCOMPARE(total, 94);
}

// Each row fills one code's pattern directly through CmdCode::text, with no dialog in between.
void TstCommandDialog::filling_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("scene save") << 0 << "" << "" << "3" << "s scns 3!";
    QTest::newRow("scene reset") << 2 << "" << "" << "8" << "s scns reset 8!";
    QTest::newRow("input level") << 7 << "2" << "" << "-10" << "s in 2 lvl -10!";
    QTest::newRow("output level") << 42 << "8" << "" << "12" << "s out 8 lvl 12!";
    QTest::newRow("input eq type") << 20 << "1" << "8" << "5"
                                   << "s in 1 peq on band 8 on type 5!";
    QTest::newRow("matrix hit") << 49 << "3" << "5" << "-6" << "s out 3 hit in 5 lvl -6!";
    // The matrix remove pattern has no value placeholder, so the "-6" given is dropped from the
    // text.
    QTest::newRow("matrix remove, value unused") << 50 << "3" << "5" << "-6"
                                                 << "s out 3 remove in 5!";
    // Channel and band given to commands without those placeholders are ignored, as in the rows
    // down to the cpu one.
    QTest::newRow("afc ans") << 58 << "7" << "7" << "12" << "s afc ans on level 12!";
    QTest::newRow("aec nlp") << 64 << "" << "" << "12" << "s aec on nlp 12!";
    QTest::newRow("aec ans") << 66 << "" << "" << "12" << "s aec ans on level 12!";
    QTest::newRow("ans level") << 72 << "" << "" << "12" << "s ans on level 12!";
    QTest::newRow("afc on") << 56 << "4" << "4" << "4" << "s afc on!";
    QTest::newRow("cpu") << 93 << "4" << "4" << "4" << "r cpu rate!";
    // An empty value leaves its place empty and keeps the space before it: "s in 1 lvl !".
    QTest::newRow("empty value") << 7 << "1" << "" << "" << "s in 1 lvl !";
    QTest::newRow("unknown") << CMD_UNKNOWN << "1" << "1" << "1" << "UnKnow Command";
    // A code past the table end composes the same text as CMD_UNKNOWN.
    QTest::newRow("out of table") << 200 << "1" << "1" << "1" << "UnKnow Command";
    // Parts that themselves hold "%1", "%2" or "%3" are put in as plain text and are not filled
    // again.
    QTest::newRow("percent is not a placeholder") << 49 << "%2" << "%3" << "%1"
                                                  << "s out %2 hit in %3 lvl %1!";
}

void TstCommandDialog::filling()
{
    QFETCH(int, code);
    QFETCH(QString, channel);
    QFETCH(QString, band);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(CmdCode::text(code, channel, band, value), text);
}

// The state right after construction, before any pick: scene type, the Save command and its
// default value "1".
void TstCommandDialog::firstOpening()
{
    QCOMPARE(ui->typeCmbBox->currentText(), QString("Scene Manager"));
    QCOMPARE(ui->typeCmbBox->count(), 17);
    QCOMPARE(ui->typeCmbBox->itemText(16), QString("Device Status"));
    QCOMPARE(items(ui->cmdCmbBox), QStringList({"Save", "Load", "Reset"}));
    QCOMPARE(ui->cmdCmbBox->currentText(), QString("Save"));
    QVERIFY(!ui->chanCmbBox->isEnabled());
    QCOMPARE(ui->chanCmbBox->count(), 0);
    QVERIFY(!ui->bandCmbBox->isEnabled());
    QCOMPARE(ui->bandCmbBox->count(), 0);
    QVERIFY(ui->paraLineEdit->isEnabled());
    QCOMPARE(ui->paraLineEdit->text(), QString("1"));
    QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kNormal));
    QCOMPARE(ui->commandLineEdit->text(), QString("s scns 1!"));
    QVERIFY(ui->commandLineEdit->isReadOnly());
    // Both counts are 8, which is why every channel and band list below holds "1" to "8".
    QCOMPARE(d->inputCount, 8);
    QCOMPARE(d->outputCount, 8);
    QCOMPARE(d->paramSpecs.value(3).channels, numbers(8));
    QCOMPARE(d->paramSpecs.value(49).bands, numbers(8));
    QCOMPARE(d->paramSpecs.value(75).bands, numbers(8));
    typeValue("3");
    QCOMPARE(ui->commandLineEdit->text(), QString("s scns 3!"));
}

// Each row picks a type by index, then a command by its shown name, then fills only the non-empty
// parts; an empty part must leave its selector or field empty.
void TstCommandDialog::composed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    auto row = [](const char *tag, int type, const char *cmd, const char *ch, const char *band,
                  const char *value, const char *text) {
        QTest::newRow(tag) << type << QString(cmd) << QString(ch) << QString(band)
                           << QString(value) << QString(text);
    };
    row("scene save", 0, "Save", "", "", "3", "s scns 3!");
    row("scene load", 0, "Load", "", "", "5", "r scns 5!");
    row("scene reset", 0, "Reset", "", "", "8", "s scns reset 8!");
    row("input mute", 1, "Mute", "3", "", "", "s in 3 mute!");
    row("input set", 1, "Set", "2", "", "-10", "s in 2 lvl -10!");
    row("input turn down", 1, "Turn Down", "6", "", "25", "s in 6 vol- 25!");
    row("input phantom status", 1, "Load Phantom Status", "8", "", "", "r in 8 phpow!");
    row("expander ratio", 2, "Ratio", "2", "", "20", "s in 2 expd on rate 20!");
    row("expander bypass", 2, "Bypass", "5", "", "", "s in 5 expd off!");
    row("input eq type", 3, "Type", "1", "8", "5", "s in 1 peq on band 8 on type 5!");
    row("input eq gain", 3, "Gain", "4", "2", "-240", "s in 4 peq on band 2 on gain -240!");
    row("compressor makeup", 4, "Makeup Gain", "7", "", "-120", "s in 7 comp on gain -120!");
    row("agc ratio", 5, "Ratio ", "4", "", "150", "s in 4 agc on rate 150!");
    row("agc max gain", 5, "Max Gian", "1", "", "120", "s in 1 agc on maxgain 120!");
    row("output set", 6, "Set", "8", "", "12", "s out 8 lvl 12!");
    row("output delay", 6, "Delay Time", "2", "", "500", "s out 2 delay on delay 500!");
    row("output delay status", 6, "Load Delay Status", "1", "", "", "r out 1 delay!");
    row("matrix hit", 7, "Hit Channel", "3", "5", "-6", "s out 3 hit in 5 lvl -6!");
    row("matrix remove", 7, "Remove Channel", "3", "5", "", "s out 3 remove in 5!");
    row("matrix status", 7, "Load Status", "4", "", "", "r out 4 matrix!");
    row("automixer mix", 8, "Mix In ", "6", "", "", "s amx hit 6!");
    row("automixer remove", 8, "Remove In ", "2", "", "", "s amx remove 2!");
    row("afc on", 9, "Afc On", "", "", "", "s afc on!");
    row("afc ans", 9, "Ans On", "", "", "12", "s afc ans on level 12!");
    row("aec nlp", 10, "Non-linear Processing", "", "", "3", "s aec on nlp 3!");
    row("aec ans", 10, "Ans On", "", "", "12", "s aec ans on level 12!");
    row("aec remote ref", 10, "Remove Remote Ref", "8", "", "", "s aec ref remove 8!");
    row("aec status", 10, "Load Ans Status", "", "", "", "r aec ans!");
    row("ans mix", 11, "Mix In", "5", "", "", "s ans hit 5!");
    row("ans level", 11, "Reduction Level", "", "", "18", "s ans on level 18!");
    row("output eq band bypass", 12, "Band Bypass", "2", "3", "", "s out 2 peq on band 3 off!");
    row("output eq q", 12, "Q Value", "8", "1", "5000", "s out 8 peq on band 1 on wide 5000!");
    row("limiter release", 13, "Release Time", "1", "", "10000",
        "s out 1 lmt on releasetime 10000!");
    row("high pass slope", 14, "Slope", "3", "", "7", "s out 3 hpf on rate 7!");
    row("low pass frequency", 15, "Cut Off Frequency", "5", "", "20000",
        "s out 5 lpf on frq 20000!");
    row("ip info", 16, "Load IP Info", "", "", "", "r ipconfig!");
    row("cpu info", 16, "Load CPU Info", "", "", "", "r cpu rate!");
}

void TstCommandDialog::composed()
{
    QFETCH(int, type);
    QFETCH(QString, command);
    QFETCH(QString, channel);
    QFETCH(QString, band);
    QFETCH(QString, value);
    QFETCH(QString, text);
    // setCurrentIndex on the index already shown emits no change, so a detour through another type
    // makes the dialog refill its lists for the type under test.
    pickType(type == 0 ? 1 : 0); // so that picking the type is a change
    pickType(type);
    pickCommand(command);
    // Selectors the command does not use are empty, so the check that follows expects an empty
    // current text for them.
    if (!channel.isEmpty())
        ui->chanCmbBox->setCurrentText(channel);
    if (!band.isEmpty())
        ui->bandCmbBox->setCurrentText(band);
    if (!value.isEmpty())
        typeValue(value);
    QCOMPARE(ui->chanCmbBox->currentText(), channel);
    QCOMPARE(ui->bandCmbBox->currentText(), band);
    QCOMPARE(ui->paraLineEdit->text(), value);
    QCOMPARE(ui->commandLineEdit->text(), text);
}

// code  channel  band  bottom  top  default   ("-" none, "eq" the equaliser bands, "re" the
// equaliser type pattern)
static const char kSpecs[] = R"(
0 - - 1 8 1
1 - - 1 8 1
2 - - 1 8 1
3 in - - - -
4 in - - - -
5 in - 0 25 0
6 in - 0 25 0
7 in - -100 12 0
8 in - - - -
9 in - - - -
10 in - - - -
11 in - - - -
12 in - - - -
13 in - - - -
14 in - -600 0 -600
15 in - 10 200 10
16 in - 0 200 0
17 in - 1 500 1
18 in - 1 10000 1
19 in - - - -
20 in eq re re 5
21 in eq 20 20000 20
22 in eq 2 5000 2
23 in eq -240 180 0
24 in eq - - -
25 in - - - -
26 in - -600 0 -600
27 in - 10 200 10
28 in - 0 200 0
29 in - -120 180 0
30 in - 1 500 1
31 in - 1 10000 1
32 in - - - -
33 in - -60 0 0
34 in - -200 0 0
35 in - 10 200 10
36 in - 0 120 0
37 in - - - -
38 out - - - -
39 out - - - -
40 out - 0 25 0
41 out - 0 25 0
42 out - -100 12 0
43 out - 0 500 0
44 out - - - -
45 out - - - -
46 out - - - -
47 out - - - -
48 out - - - -
49 out in -100 12 0
50 out in - - -
51 out - - - -
52 in - - - -
53 in - - - -
54 in - - - -
55 in - - - -
56 - - - - -
57 - - - - -
58 - - 6 18 6
59 - - - - -
60 in - - - -
61 in - - - -
62 in - - - -
63 in - - - -
64 - - 1 3 1
65 - - - - -
66 - - 6 18 6
67 - - - - -
68 - - - - -
69 - - - - -
70 in - - - -
71 in - - - -
72 - - 6 18 6
73 - - - - -
74 - - - - -
75 out eq re re 5
76 out eq 20 20000 20
77 out eq 2 5000 2
78 out eq -240 180 0
79 out eq - - -
80 out - - - -
81 out - -600 0 0
82 out - 1 10000 1
83 out - - - -
84 out - 0 2 0
85 out - 0 7 0
86 out - 20 20000 20
87 out - - - -
88 out - 0 2 0
89 out - 0 7 0
90 out - 20 20000 20
91 out - - - -
92 - - - - -
93 - - - - -
)";

// One row per kSpecs line; channel and band only record whether a selector is used, since both
// channel counts are 8.
void TstCommandDialog::parameters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<bool>("band");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("defaultValue");
    const QStringList lines = QString(kSpecs).split('\n', Qt::SkipEmptyParts);
    // 94 lines, one per code, so no code of the table goes untested.
    QCOMPARE(lines.size(), 94);
    for (const QString &line : lines) {
        const QStringList f = line.split(' ');
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(f.at(0))))
            << f.at(0).toInt() << (f.at(1) != "-") << (f.at(2) != "-") << f.at(3) << f.at(4)
            << f.at(5);
    }
}

// Reaches each code through the selectors as the operator would and checks what the dialog
// enables, lists, defaults and validates for it.
void TstCommandDialog::parameters()
{
    QFETCH(int, code);
    QFETCH(bool, channel);
    QFETCH(bool, band);
    QFETCH(QString, bottom);
    QFETCH(QString, top);
    QFETCH(QString, defaultValue);
    const CmdCodeEntry &e = CmdCodeTable[code];
    // Switches to another type first, so picking the code's own type is a change and refills the
    // command list.
    pickType(e.type == 0 ? 1 : 0);
    pickType(e.type);
    pickCommand(QString::fromLatin1(e.name));
    QCOMPARE(d->currentCommandCode(), code);

    QCOMPARE(ui->chanCmbBox->isEnabled(), channel);
    QCOMPARE(items(ui->chanCmbBox), channel ? numbers(8) : QStringList());
    QCOMPARE(ui->bandCmbBox->isEnabled(), band);
    QCOMPARE(items(ui->bandCmbBox), band ? numbers(8) : QStringList());
    const bool value = defaultValue != "-";
    QCOMPARE(ui->paraLineEdit->isEnabled(), value);
    QCOMPARE(ui->paraLineEdit->text(), value ? defaultValue : QString());
    const QValidator *v = ui->paraLineEdit->validator();
    QCOMPARE(v != nullptr, value);
    // The field uses the very validator object held in the code's spec, not a copy.
    QCOMPARE(v, d->paramSpecs.value(code).validator);
    // Equaliser type values ("re") are not one range and are checked in
    // equaliserTypeRefusesOtherDigits; for the others the bounds are tested by value, so for code
    // 7, -100 and 12 pass while -101, 13 and the empty text do not.
    if (value && bottom != "re") {
        const int lo = bottom.toInt();
        const int hi = top.toInt();
        QCOMPARE(check(v, QString::number(lo)), QValidator::Acceptable);
        QCOMPARE(check(v, QString::number(hi)), QValidator::Acceptable);
        QVERIFY(check(v, QString::number(lo - 1)) != QValidator::Acceptable);
        QVERIFY(check(v, QString::number(hi + 1)) != QValidator::Acceptable);
        QVERIFY(check(v, QString()) != QValidator::Acceptable);
    }
    // The command line shows the command with its defaults, all "1" for the selectors.
    QCOMPARE(ui->commandLineEdit->text(),
             CmdCode::text(code, channel ? "1" : "", band ? "1" : "", value ? defaultValue : ""));
}

// Both equaliser types open on their "Type" command with default 5; only 1, 2, 5, 6 and 7 are
// acceptable.
void TstCommandDialog::equaliserTypeRefusesOtherDigits()
{
    for (int type : {CMD_TYPE_PEQ_INPUT, CMD_TYPE_PEQ_OUTPUT}) {
        pickType(type);
        QCOMPARE(ui->cmdCmbBox->currentText(), QString("Type"));
        QCOMPARE(ui->paraLineEdit->text(), QString("5"));
        const QValidator *v = ui->paraLineEdit->validator();
        for (const char *ok : {"1", "2", "5", "6", "7"})
            QCOMPARE(check(v, ok), QValidator::Acceptable);
        for (const char *bad : {"3", "4", "8", "12", "", "0"})
            QVERIFY2(check(v, bad) != QValidator::Acceptable, bad);
        // "3" is refused as a keystroke, so the field stays empty and turns red because empty is
        // not acceptable; typing "7" then gives an acceptable value and the normal style back.
        typeValue("3");
        QCOMPARE(ui->paraLineEdit->text(), QString());
        QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kRed));
        QTest::keyClicks(ui->paraLineEdit, "7");
        QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kNormal));
        QCOMPARE(ui->commandLineEdit->text(),
                 QString(type == CMD_TYPE_PEQ_INPUT ? "s in 1 peq on band 1 on type 7!"
                                                    : "s out 1 peq on band 1 on type 7!"));
    }
}

// A new command resets the channel to "1" and the value to the new command's default; switching
// Set to Unmute and back shows both resets.
void TstCommandDialog::commandChangeResetsParameters()
{
    pickType(CMD_TYPE_INPUT);
    QCOMPARE(ui->cmdCmbBox->currentText(), QString("Mute"));
    QCOMPARE(ui->chanCmbBox->currentText(), QString("1"));
    QVERIFY(!ui->bandCmbBox->isEnabled());
    QVERIFY(!ui->paraLineEdit->isEnabled());
    QVERIFY(ui->paraLineEdit->text().isEmpty());
    QVERIFY(!ui->paraLineEdit->validator());
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 mute!"));
    pickCommand("Set");
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl 0!"));
    ui->chanCmbBox->setCurrentText("4");
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 4 lvl 0!"));
    typeValue("-7");
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 4 lvl -7!"));
    pickCommand("Unmute");
    QCOMPARE(ui->chanCmbBox->currentText(), QString("1"));
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 mute off!"));
    pickCommand("Set");
    QCOMPARE(ui->paraLineEdit->text(), QString("0"));
    // Out of range but not invalid: it stands in the field, red, and composes nothing.
    typeValue("13");
    QCOMPARE(ui->paraLineEdit->text(), QString("13"));
    QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kRed));
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl 1!"));
    // Letters never enter the field.
    QTest::keyClicks(ui->paraLineEdit, "x");
    QCOMPARE(ui->paraLineEdit->text(), QString("13"));
}

// Only the matrix type names the selectors output and input channel; any other type shows the
// plain labels again.
void TstCommandDialog::matrixRelabelsSelectors()
{
    QCOMPARE(ui->channelLabel->text(), QString("Channel"));
    QCOMPARE(ui->bandLabel->text(), QString("Band"));
    pickType(CMD_TYPE_MATRIX);
    QCOMPARE(ui->channelLabel->text(), QString("Output Channel"));
    QCOMPARE(ui->bandLabel->text(), QString("Input Channel"));
    QCOMPARE(ui->cmdCmbBox->currentText(), QString("Hit Channel"));
    QCOMPARE(ui->commandLineEdit->text(), QString("s out 1 hit in 1 lvl 0!"));
    pickType(CMD_TYPE_PEQ_OUTPUT);
    QCOMPARE(ui->channelLabel->text(), QString("Channel"));
    QCOMPARE(ui->bandLabel->text(), QString("Band"));
}

// While the field is empty or holds only "-", the command line keeps the last acceptable value;
// the field turns red but the text from "-5" stays.
void TstCommandDialog::unacceptableValueKeepsLastCommand()
{
    pickType(CMD_TYPE_INPUT);
    pickCommand("Set");
    typeValue("-5");
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl -5!"));
    ui->paraLineEdit->selectAll();
    QTest::keyClick(ui->paraLineEdit, Qt::Key_Backspace);
    QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kRed));
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl -5!"));
    QTest::keyClicks(ui->paraLineEdit, "-");
    QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kRed));
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl -5!"));
    // A channel change composes with the field as it stands.
    ui->chanCmbBox->setCurrentText("2");
    // The selector change composes with "-" as typed, even though "-" alone is not acceptable.
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 2 lvl -!"));
    QTest::keyClick(ui->paraLineEdit, Qt::Key_Backspace);
    ui->chanCmbBox->setCurrentText("1");
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl !"));
    QTest::keyClicks(ui->paraLineEdit, "5");
    QCOMPARE(ui->paraLineEdit->styleSheet(), QString(kNormal));
    QCOMPARE(ui->commandLineEdit->text(), QString("s in 1 lvl 5!"));
}

// The menu is only on the command line; the value field has none, and its two actions are enabled
// by whether text is selected.
void TstCommandDialog::contextMenu()
{
    QCOMPARE(d->contextMenu->actions(), QList<QAction *>({d->copyAction, d->selectAllAction}));
    QCOMPARE(d->copyAction->text(), QString("Copy"));
    QCOMPARE(d->selectAllAction->text(), QString("Select All"));
    QCOMPARE(ui->paraLineEdit->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(ui->commandLineEdit->contextMenuPolicy(), Qt::CustomContextMenu);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));

    struct Seen
    {
        bool shown = false;
        bool copy = false;
        bool selectAll = false;
    };
    // The signal opens the menu, which blocks until it closes, so the zero-delay timer runs while
    // the menu is shown, records what it sees, optionally triggers an action and closes the menu
    // to let the signal return.
    auto openMenu = [this](Seen &seen, QAction *trigger) {
        QTimer::singleShot(0, this, [this, &seen, trigger] {
            seen.shown = d->contextMenu->isVisible();
            seen.copy = d->copyAction->isEnabled();
            seen.selectAll = d->selectAllAction->isEnabled();
            if (trigger)
                trigger->trigger();
            d->contextMenu->close();
        });
        emit ui->commandLineEdit->customContextMenuRequested(QPoint(5, 5));
    };
    // On the first opening nothing is selected, so only Select All is enabled; triggering it
    // selects the whole "s scns 1!".
    Seen first;
    openMenu(first, d->selectAllAction);
    QVERIFY(first.shown);
    QVERIFY(!first.copy);
    QVERIFY(first.selectAll);
    QCOMPARE(ui->commandLineEdit->selectedText(), QString("s scns 1!"));
    // With all of the text selected, Copy is enabled and Select All is not.
    Seen second;
    openMenu(second, nullptr);
    QVERIFY(second.copy);
    QVERIFY(!second.selectAll);
}

// A right-button press starts the drag, and each move places the dialog by the pointer's offset
// from the press point.
void TstCommandDialog::dragIgnoresJumps()
{
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    const QPoint start = d->pos();
    auto mouse = [this](QEvent::Type type, const QPoint &global, Qt::MouseButton button) {
        QMouseEvent e(type, d->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseMove ? Qt::MouseButtons(button) : Qt::MouseButtons(button),
                      Qt::NoModifier);
        QCoreApplication::sendEvent(d, &e);
    };
    mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton);
    // Moving from 100,100 to 300,100 moves the dialog by 200,0.
    mouse(QEvent::MouseMove, QPoint(300, 100), Qt::RightButton);
    QCOMPARE(d->pos(), start + QPoint(200, 0));
    // A step of 201 pixels down from the last position is dropped and the dialog stays put.
    mouse(QEvent::MouseMove, QPoint(300, 301), Qt::RightButton);
    QCOMPARE(d->pos(), start + QPoint(200, 0));
    // A small step is taken again and still measured from the press point: 290-100 and 110-100
    // give 190,10.
    mouse(QEvent::MouseMove, QPoint(290, 110), Qt::RightButton);
    QCOMPARE(d->pos(), start + QPoint(190, 10));
    // The size is fixed at 440 by 440, so a drag can only move the dialog.
    QCOMPARE(d->size(), QSize(440, 440));
    QCOMPARE(d->minimumSize(), QSize(440, 440));
    QCOMPARE(d->maximumSize(), QSize(440, 440));
}

// Installing the translation arrives as a language change event, so the first check waits for it;
// the type stays while the channel goes back to "1", and the command composes the same text.
void TstCommandDialog::languageSwitch()
{
    pickType(CMD_TYPE_MATRIX);
    ui->chanCmbBox->setCurrentText("6");
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QTRY_COMPARE(ui->closeBtn->text(), QString::fromUtf8("关闭"));
    QCOMPARE(ui->typeCmbBox->currentText(), QString::fromUtf8("矩阵路由"));
    QCOMPARE(ui->channelLabel->text(), QString::fromUtf8("输出通道号"));
    QCOMPARE(ui->bandLabel->text(), QString::fromUtf8("输入通道号"));
    QCOMPARE(ui->label_4->text(), QString::fromUtf8("控制指令"));
    QCOMPARE(d->copyAction->text(), QString::fromUtf8("复制"));
    QCOMPARE(d->selectAllAction->text(), QString::fromUtf8("全选"));
    QCOMPARE(d->currentCommandCode(), 49);
    QCOMPARE(ui->chanCmbBox->currentText(), QString("1"));
    QCOMPARE(ui->commandLineEdit->text(), QString("s out 1 hit in 1 lvl 0!"));

    // Every command is found again by its translated name, and composes as in English.
    QSet<QString> seenTexts;
    // In every type each command is found from its translated name, belongs to that type, shows a
    // name other than its English one and is unique within its type.
    for (int type = 0; type < CMD_TYPE_COUNT; ++type) {
        pickType(type);
        QSet<QString> namesOfType;
        for (int i = 0; i < ui->cmdCmbBox->count(); ++i) {
            ui->cmdCmbBox->setCurrentIndex(i);
            const int code = d->currentCommandCode();
            QVERIFY(code != CMD_UNKNOWN);
            QCOMPARE(int(CmdCodeTable[code].type), type);
            QVERIFY2(ui->cmdCmbBox->currentText() != QString::fromLatin1(CmdCodeTable[code].name),
                     CmdCodeTable[code].name);
            namesOfType.insert(ui->cmdCmbBox->currentText());
            QVERIFY(!ui->commandLineEdit->text().contains("UnKnow"));
        }
        QCOMPARE(namesOfType.size(), ui->cmdCmbBox->count());
        seenTexts += namesOfType;
    }
    // Translated names keep trailing spaces as the English ones do, so the AGC's ratio is found
    // only with its space.
    pickType(CMD_TYPE_AGC);
    pickCommand(QString::fromUtf8("比例 "));
    QCOMPARE(d->currentCommandCode(), 35);
    pickType(CMD_TYPE_AUTOMIXER);
    QCOMPARE(items(ui->cmdCmbBox), QStringList({QString::fromUtf8("混入 "),
                                                QString::fromUtf8("移除 ")}));

    // Removing the translation brings back the English texts while keeping the type picked last
    // and its composed command.
    chinese.remove();
    QTRY_COMPARE(ui->closeBtn->text(), QString("CLOSE"));
    QCOMPARE(ui->typeCmbBox->currentText(), QString("Auto Mixer"));
    QCOMPARE(items(ui->cmdCmbBox), QStringList({"Mix In ", "Remove In "}));
    QCOMPARE(ui->commandLineEdit->text(), QString("s amx hit 1!"));
}

// Pins the form's fixed layout, frame, styles and font; the frameless flag is why dragging is done
// by the dialog itself.
void TstCommandDialog::formGeometry()
{
    QCOMPARE(d->windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(ui->frame->geometry(), QRect(0, 0, 440, 20));
    QCOMPARE(ui->frame_2->geometry(), QRect(10, 30, 421, 350));
    QCOMPARE(ui->frame_3->parentWidget(), ui->frame_2);
    QCOMPARE(ui->frame_3->geometry(), QRect(10, 150, 400, 131));
    QCOMPARE(ui->groupBox->geometry(), QRect(10, 10, 400, 110));
    QCOMPARE(ui->typeCmbBox->geometry(), QRect(140, 20, 240, 30));
    QCOMPARE(ui->typeCmbBox->maxVisibleItems(), 30);
    QCOMPARE(ui->cmdCmbBox->geometry(), QRect(140, 60, 240, 31));
    QCOMPARE(ui->cmdCmbBox->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui->chanCmbBox->geometry(), QRect(140, 10, 240, 31));
    QCOMPARE(ui->chanCmbBox->maxVisibleItems(), 20);
    QCOMPARE(ui->bandCmbBox->geometry(), QRect(140, 50, 240, 31));
    QCOMPARE(ui->paraLineEdit->geometry(), QRect(140, 90, 240, 30));
    QCOMPARE(ui->commandLineEdit->geometry(), QRect(150, 300, 240, 31));
    QCOMPARE(ui->label_4->geometry(), QRect(30, 300, 110, 30));
    QCOMPARE(ui->closeBtn->geometry(), QRect(320, 400, 93, 28));
    QCOMPARE(ui->closeBtn->text(), QString("CLOSE"));
    QCOMPARE(ui->closePushButton->size(), QSize(16, 16));
    QCOMPARE(d->styleSheet(),
             QString("QDialog#CommandDialog\n{\n\tborder-image: url(:/images/command/bg.png);\n}"));
    QCOMPARE(ui->frame_3->styleSheet(),
             QString("QFrame#frame_3\n{\n\tborder: 2px solid #666666;\n}"));
    QCOMPARE(ui->label_5->styleSheet(), QString("color: #ededed;\nfont-size: 14px;"));
    QCOMPARE(ui->paraLineEdit->font().family(), QString("Arial Unicode MS"));
    // The dialog declares no signal to send a command, so nothing it composes can be passed on to
    // the unit.
    QVERIFY(d->metaObject()->indexOfSignal("sendCmdSignal(QByteArray)") < 0);
}

// WA_UnderMouse is set by hand to stand for the pointer resting on the close button when it is
// clicked; showing again must clear it.
void TstCommandDialog::showClearsCloseButtonHover()
{
    pickType(CMD_TYPE_AEC);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    ui->closePushButton->setAttribute(Qt::WA_UnderMouse, true);
    QTest::mouseClick(ui->closePushButton, Qt::LeftButton);
    QVERIFY(d->isHidden());
    d->show();
    QVERIFY(!ui->closePushButton->testAttribute(Qt::WA_UnderMouse));
    // Nothing is reset on showing.
    QCOMPARE(ui->typeCmbBox->currentText(), QString("AEC"));
    // Showing does not reset the form: the AEC type and its first command stay.
    QCOMPARE(ui->commandLineEdit->text(), QString("s aec local hit 1!"));
}

// No button is pressed by Return: Return in the value field once closed the reference.
void TstCommandDialog::returnKeepsTheDialogOpen()
{
    // Neither flag may be set on any button, or Return in the value field would press it.
    for (QPushButton *b : d->findChildren<QPushButton *>())
        QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
    d->show();
    // The dialog has to be the active window before the value field can take focus and receive the
    // key.
    QApplication::setActiveWindow(d);
    ui->paraLineEdit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ui->paraLineEdit->hasFocus());
    QTest::keyClick(ui->paraLineEdit, Qt::Key_Return);
    QVERIFY(d->isVisible());
}

// Through the real main window: the reference opens with and without a unit, composes, and
// nothing it composes reaches the unit.
void TstCommandDialog::mainWindowComposesAndSendsNothing()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    // The reference stays available with no unit, while the serial dialog is not.
    QVERIFY(w->commandAction->isEnabled());
    QVERIFY(!w->serialAction->isEnabled());
    CommandDialog *dialog = w->commandDialog;
    Ui_CommandDialog *dui = dialog->ui;


    // Offline first.
    {
        // The closer reports the dialog once it shows; the slot composes and closes it, so the
        // checks after trigger see the finished run.
        ModalDialogCloser closer(ModalDialogCloser::Leave);
        QString shown;
        QObject *parentShown = nullptr;
        // The slot is tied to the dialog, so it is dropped when the dialog goes.
        connect(&closer, &ModalDialogCloser::dialogSeen, dialog, [&] {
            parentShown = dialog->parent();
            dui->typeCmbBox->setCurrentIndex(CMD_TYPE_OUTPUT);
            dui->cmdCmbBox->setCurrentIndex(dui->cmdCmbBox->findText("Set"));
            dui->chanCmbBox->setCurrentText("3");
            dui->paraLineEdit->selectAll();
            QTest::keyClick(dui->paraLineEdit, Qt::Key_Backspace);
            QTest::keyClicks(dui->paraLineEdit, "-20");
            shown = dui->commandLineEdit->text();
            QTest::mouseClick(dui->closeBtn, Qt::LeftButton);
        });
        w->commandAction->trigger();
        QCOMPARE(closer.count(), 1);
        QCOMPARE(closer.seen().first().className, QString("CommandDialog"));
        QCOMPARE(shown, QString("s out 3 lvl -20!"));
        // The dialog shows as a child of the main window.
        QCOMPARE(parentShown, w);
        QVERIFY(dialog->isHidden());
    }

    QVERIFY(rig.connect());
    QTRY_COMPARE(w->deviceIp, QString("127.0.0.1"));
    // Throws away what connecting put on the link, so the last drain sees only what the reference
    // might have sent.
    rig.drainLink();
    QVERIFY(w->commandAction->isEnabled());
    {
        ModalDialogCloser closer(ModalDialogCloser::Leave);
        QString reopened;
        QString shown;
        // The reopened dialog first shows what was left on screen, then every command of every
        // type is composed once, to show that none of them is sent.
        connect(&closer, &ModalDialogCloser::dialogSeen, dialog, [&] {
            reopened = dui->commandLineEdit->text();
            for (int type = 0; type < CMD_TYPE_COUNT; ++type) {
                dui->typeCmbBox->setCurrentIndex(type);
                for (int i = 0; i < dui->cmdCmbBox->count(); ++i)
                    dui->cmdCmbBox->setCurrentIndex(i);
            }
            // The scene type puts back its default "1"; Backspace removes it and "4" is typed,
            // giving "s scns 4!".
            dui->typeCmbBox->setCurrentIndex(CMD_TYPE_SCENE);
            QTest::keyClick(dui->paraLineEdit, Qt::Key_Backspace);
            QTest::keyClicks(dui->paraLineEdit, "4");
            shown = dui->commandLineEdit->text();
            // The small close button closes the reference just as the CLOSE button did the first
            // time.
            QTest::mouseClick(dui->closePushButton, Qt::LeftButton);
        });
        w->commandAction->trigger();
        QCOMPARE(closer.count(), 1);
        // Closing keeps what was on screen.
        QCOMPARE(reopened, QString("s out 3 lvl -20!"));
        QCOMPARE(shown, QString("s scns 4!"));
    }
    // Nothing waits on the link, and the unit never received a scene command, not even the
    // composed "s scns 4!".
    QCOMPARE(rig.drainLink(), QByteArray());
    QCOMPARE(rig.unit()->receivedCount("s scns"), 0);
}

QTEST_MAIN(TstCommandDialog)
#include "tst_commanddialog.moc"
