#include <QtTest>

#include "app/mainwindow.h"
#include "matrix/matrixwidget.h"
#include "support/connectedmainwindow.h"
#include "support/fbscommands.h"
#include "support/operatorfocus.h"
#include "support/pageinput.h"
#include "support/programwindows.h"
#include "support/surfaces.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <functional>

// A value box stepped by the wheel (on a box the operator clicked), an arrow key, Page Up or
// Page Down: the value it then shows is the operator's, stored as it stands and sent as that
// value typed and committed would be, once; the fader only moves to its nearest step. A box
// whose single step is 0 does not move at all. Each row in a main window of its own, against
// the fake unit.
class TstLevelSteps : public QObject
{
    Q_OBJECT
private slots:
    void stepIsAValueSet_data();
    void stepIsAValueSet();
    void heldStepSendsEachValueShown_data();
    void heldStepSendsEachValueShown();
    void stepSendsWhatTypingItSends_data();
    void stepSendsWhatTypingItSends();
};

namespace {

int boxDecimals(QAbstractSpinBox *box)
{
    auto *d = qobject_cast<QDoubleSpinBox *>(box);
    return d ? d->decimals() : 0;
}

// The operator clicks the box, types the value over its text and presses Return.
void typeValue(QAbstractSpinBox *box, double value)
{
    clickForFocus(box);
    box->selectAll();
    QTest::keyClicks(box, QString::number(value, 'f', boxDecimals(box)));
    QTest::keyClick(box, Qt::Key_Return);
}

// The row's set-up before the steps: "=v" types v into the box, any other word clicks the
// button of that name. False when a button is missing.
bool setUp(QWidget *root, QAbstractSpinBox *box, const QStringList &setup)
{
    for (const QString &s : setup) {
        if (s.startsWith(QLatin1Char('='))) {
            typeValue(box, s.mid(1).toDouble());
        } else {
            auto *button = root->findChild<QAbstractButton *>(s);
            if (!button) {
                qWarning("no button %s", qPrintable(s));
                return false;
            }
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    return true;
}

// The row's box on a window shown and linked to the unit: its surface shown, its editor's
// buttons pressed, the row's set-up done and the box clicked into, with the link drained.
// Null, with a warning, where one of these fails; root becomes the surface.
QAbstractSpinBox *preparedBox(ConnectedMainWindow &rig, const QString &surface,
                              const QStringList &buttons, const QString &name,
                              const QStringList &setup, QWidget *&root)
{
    if (!rig.showConnected()) {
        qWarning("window not shown and connected");
        return nullptr;
    }
    root = showSurface(rig.window(), surface);
    auto *box = root ? qobject_cast<QAbstractSpinBox *>(showControl(root, buttons, name))
                     : nullptr;
    if (!box) {
        qWarning("no box %s on %s", qPrintable(name), qPrintable(surface));
        return nullptr;
    }
    if (!setUp(root, box, setup))
        return nullptr;
    rig.drainLink();
    if (!clickForFocus(box)) {
        qWarning("%s takes no focus", qPrintable(name));
        return nullptr;
    }
    return box;
}

// Where the box draws its up or down button.
QPoint stepButtonCentre(QAbstractSpinBox *box, bool up)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(box);
    opt.buttonSymbols = box->buttonSymbols();
    opt.frame = box->hasFrame();
    opt.subControls = QStyle::SC_All;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box->style()
        ->subControlRect(QStyle::CC_SpinBox, &opt,
                         up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box)
        .center();
}

// One step of the operator's: <wheel+> and <wheel-> a notch, <Up>, <Down>, <PageUp>,
// <PageDown> keys, <upButton> and <downButton> a click on a step button, anything else typed
// over the box's text (not committed).
void operatorStep(QAbstractSpinBox *box, const QString &step)
{
    static const QMap<QString, Qt::Key> keys{{"<Up>", Qt::Key_Up},
                                             {"<Down>", Qt::Key_Down},
                                             {"<PageUp>", Qt::Key_PageUp},
                                             {"<PageDown>", Qt::Key_PageDown}};
    if (step == QLatin1String("<wheel+>") || step == QLatin1String("<wheel->")) {
        turnWheel(box, step == QLatin1String("<wheel+>") ? 120 : -120);
    } else if (keys.contains(step)) {
        QTest::keyClick(box, keys.value(step));
    } else if (step == QLatin1String("<upButton>") || step == QLatin1String("<downButton>")) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                          stepButtonCentre(box, step == QLatin1String("<upButton>")));
    } else {
        box->selectAll();
        QTest::keyClicks(box, step);
    }
}

double boxValue(QAbstractSpinBox *box)
{
    if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
        return d->value();
    return static_cast<QSpinBox *>(box)->value();
}

// The unit's commands one by one.
QByteArrayList commandsOf(const QByteArray &bytes)
{
    QByteArrayList out;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.isEmpty())
            out << line + '\n';
    return out;
}

// Values as the commands carry them.
QByteArray g(double v)
{
    return QByteArray::number(v, 'g', 6);
}

QByteArray amx(int input, int mute, double level)
{
    return "<HAmx><In no=\"" + QByteArray::number(input) + "\" mu=\"" + QByteArray::number(mute)
        + "\" pry=\"5\">" + g(level) + "</Input></HAmx>\n";
}

QByteArray mmx(const QList<QPair<int, double>> &points)
{
    QByteArray text = "<HMmx no=\"100\">";
    for (const auto &p : points)
        text += "<In no=\"" + QByteArray::number(p.first) + "\">" + g(p.second) + "</Input>";
    return text + "</HMmx>\n";
}

QByteArray generator(int opt, int type, const QByteArray &frq, double level)
{
    return "<HNg no=\"0\" opt=\"" + QByteArray::number(opt) + "\" type=\"" + QByteArray::number(type)
        + "\" frq=\"" + frq + "\">" + g(level) + "</HNg>\n";
}

QByteArray fbsDepth(double mxdp)
{
    return fbsCommand(fbsHead(0, 1, QString::fromLatin1(g(mxdp * 10))));
}

QByteArray ducker(double thrd)
{
    return "<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"" + g(thrd)
        + "\" lvl=\"-20\"></HDkr>\n";
}

// The six steps and the value each gives from `start` with the box's single step.
struct Step
{
    const char *name;
    const char *step;
    int steps;
};
const Step kSteps[] = {{"wheel up", "<wheel+>", 1},  {"wheel down", "<wheel->", -1},
                       {"Up", "<Up>", 1},            {"Down", "<Down>", -1},
                       {"Page Up", "<PageUp>", 10},  {"Page Down", "<PageDown>", -10}};

// The level fader's position for a level.
int fader(double dB)
{
    return dB > 0 ? int(dB * 10 + 200.5) : int(dB * 2 + 200.5);
}

} // namespace

// Columns: the surface and the buttons that show the box; setup, each a button clicked or
// "=V", the box typed to V and committed (what these send is not the row's); the operator's
// steps on the box after a click on it; the value the box shows then; the exact bytes the
// unit got for the steps; the fader and its position (none where "fader" is empty); then a
// button whose command carries the level, and what it sends (none where "next" is empty).
void TstLevelSteps::stepIsAValueSet_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("fader");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QByteArray>("nextSent");
    using L = QStringList;
    const QString automixer = QStringLiteral("page 2");
    const QString matrix = QStringLiteral("page 7");

    for (const Step &s : kSteps) {
        const double v = s.steps * 0.1;
        QTest::addRow("automixer input 1 in auto, %s", s.name)
            << automixer << L{} << "input0SpinBox" << L{"auto0Btn"} << L{s.step} << v
            << amx(0, 0, v) << "input0Slider" << fader(v) << "mute0Btn" << amx(0, 1, v);
        QTest::addRow("automixer input 1 not in auto, %s", s.name)
            << automixer << L{} << "input0SpinBox" << L{} << L{s.step} << v << QByteArray()
            << "input0Slider" << fader(v) << "auto0Btn" << amx(0, 0, v);
        QTest::addRow("matrix input 1 on, %s", s.name)
            << matrix << L{} << "chan1DoubleSpinBox" << L{"chan1Sub1TBtn"} << L{s.step} << v
            << mmx({{0, v}}) << "chan1Slider" << fader(v) << "chan2Sub1TBtn"
            << mmx({{0, v}, {1, 0}});
        QTest::addRow("matrix input 1 off, %s", s.name)
            << matrix << L{} << "chan1DoubleSpinBox" << L{} << L{s.step} << v << QByteArray()
            << "chan1Slider" << fader(v) << "chan1Sub1TBtn" << mmx({{0, v}});
    }
    QTest::newRow("automixer input 16 in auto, Down")
        << automixer << L{} << "input15SpinBox" << L{"auto15Btn"} << L{"<Down>"} << -0.1
        << amx(15, 0, -0.1) << "input15Slider" << 200 << "mute15Btn" << amx(15, 1, -0.1);
    QTest::newRow("automixer, Down onto the fader's next step")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn", "=-0.4"} << L{"<Down>"} << -0.5
        << amx(0, 0, -0.5) << "input0Slider" << 199 << "mute0Btn" << amx(0, 1, -0.5);
    QTest::newRow("automixer, two steps down and one up")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn"}
        << L{"<Down>", "<wheel->", "<Up>"} << -0.1
        << amx(0, 0, -0.1) + amx(0, 0, -0.2) + amx(0, 0, -0.1) << "input0Slider" << 200
        << "mute0Btn" << amx(0, 1, -0.1);
    QTest::newRow("automixer, above 0 dB the fader steps by 0.1")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn", "=5"} << L{"<wheel+>"} << 5.1
        << amx(0, 0, 5.1) << "input0Slider" << 251 << "mute0Btn" << amx(0, 1, 5.1);
    QTest::newRow("automixer, Page Up held at the maximum")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn", "=11.5"} << L{"<PageUp>"}
        << 12.0 << amx(0, 0, 12) << "input0Slider" << 320 << "mute0Btn" << amx(0, 1, 12);
    QTest::newRow("automixer, at the minimum Down sends nothing")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn", "=-100"} << L{"<Down>"}
        << -100.0 << QByteArray() << "input0Slider" << 0 << "mute0Btn" << amx(0, 1, -100);
    QTest::newRow("automixer, typed and then stepped: one command")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn"} << L{"-5", "<Up>"} << -4.9
        << amx(0, 0, -4.9) << "input0Slider" << 190 << "mute0Btn" << amx(0, 1, -4.9);
    QTest::newRow("automixer, typed beyond the range and then stepped: from the range's end")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn"} << L{"-150", "<Up>"} << -99.9
        << amx(0, 0, -99.9) << "input0Slider" << 0 << "mute0Btn" << amx(0, 1, -99.9);
    QTest::newRow("automixer, typed beyond the range and then the wheel")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn"} << L{"-150", "<wheel+>"}
        << -99.9 << amx(0, 0, -99.9) << "input0Slider" << 0 << "mute0Btn" << amx(0, 1, -99.9);
    QTest::newRow("automixer, typed beyond the range and then Page Down: held at the end")
        << automixer << L{} << "input0SpinBox" << L{"auto0Btn"} << L{"-150", "<PageDown>"}
        << -100.0 << amx(0, 0, -100) << "input0Slider" << 0 << "mute0Btn" << amx(0, 1, -100);
    QTest::newRow("automixer priority typed beyond the maximum, then its up button")
        << automixer << L{} << "input0PrySpinBox" << L{"auto0Btn"} << L{"12", "<upButton>"}
        << 10.0 << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"10\">0</Input></HAmx>\n")
        << "" << 0 << "" << QByteArray();
    QTest::newRow("automixer priority typed, then its down button")
        << automixer << L{} << "input0PrySpinBox" << L{"auto0Btn"} << L{"3", "<downButton>"}
        << 2.0 << QByteArray("<HAmx><In no=\"0\" mu=\"0\" pry=\"2\">0</Input></HAmx>\n")
        << "" << 0 << "" << QByteArray();
    QTest::newRow("matrix bus AM on, Down")
        << matrix << L{} << "amOutDoubleSpinBox" << L{"amOutSub1TBtn"} << L{"<Down>"} << -0.1
        << mmx({{96, -0.1}}) << "amOutSlider" << 200 << "chan1Sub1TBtn"
        << mmx({{0, 0}, {96, -0.1}});
    QTest::newRow("matrix bus AM off, wheel up")
        << matrix << L{} << "amOutDoubleSpinBox" << L{} << L{"<wheel+>"} << 0.1 << QByteArray()
        << "amOutSlider" << 201 << "amOutSub1TBtn" << mmx({{96, 0.1}});
    QTest::newRow("matrix, typed beyond the range and then stepped: from the range's end")
        << matrix << L{} << "chan1DoubleSpinBox" << L{"chan1Sub1TBtn"} << L{"20", "<Down>"}
        << 11.9 << mmx({{0, 11.9}}) << "chan1Slider" << 319 << "chan2Sub1TBtn"
        << mmx({{0, 11.9}, {1, 0}});

    // Other boxes with steps and a slider.
    const QString input = QStringLiteral("page 1");
    for (const Step &s : kSteps) {
        const double v = -20 + s.steps;
        QTest::addRow("generator level, %s", s.name)
            << input << L{"inputBtn"} << "ngLevelDubSBox" << L{"=-20"} << L{s.step} << v
            << generator(0, 0, "0", v) << "ngLevelSlider" << int(v * 2 + 120.5) << "pinkBtn"
            << generator(1, 1, "0", v);
    }
    QTest::newRow("generator frequency, Up")
        << input << L{"inputBtn", "sineBtn"} << "frequencyDubSBox" << L{"=400"} << L{"<Up>"}
        << 401.0 << generator(1, 2, "401", 0) << "frequencySlider" << 33017 << "" << QByteArray();
    QTest::newRow("generator frequency, Page Down")
        << input << L{"inputBtn", "sineBtn"} << "frequencyDubSBox" << L{"=400"}
        << L{"<PageDown>"} << 390.0 << generator(1, 2, "390", 0) << "frequencySlider" << 32631
        << "" << QByteArray();
    QTest::newRow("crossover high pass frequency, Up")
        << "page 8" << L{"twoWayBtn"} << "hpFrequencyDoubleSpinBox" << L{"=1000"} << L{"<Up>"}
        << 1001.0
        << QByteArray("<HHpf no=\"100\" opt=\"0\" type=\"0\" rate=\"3\">1001</HHpf>\n")
        << "hpFrequencySlider" << 3400 << "" << QByteArray();
    QTest::newRow("crossover high pass frequency, Page Down")
        << "page 8" << L{"twoWayBtn"} << "hpFrequencyDoubleSpinBox" << L{"=1000"}
        << L{"<PageDown>"} << 990.0
        << QByteArray("<HHpf no=\"100\" opt=\"0\" type=\"0\" rate=\"3\">990</HHpf>\n")
        << "hpFrequencySlider" << 3390 << "" << QByteArray();
    QTest::newRow("feedback suppressor depth, Up")
        << "page 3" << L{} << "mxdpDoubleSpinBox" << L{"=-10"} << L{"<Up>"} << -9.9
        << fbsDepth(-9.9) << "mxdpHorizontalSlider" << -99 << "" << QByteArray();
    QTest::newRow("feedback suppressor depth, wheel down")
        << "page 3" << L{} << "mxdpDoubleSpinBox" << L{"=-10"} << L{"<wheel->"} << -10.1
        << fbsDepth(-10.1) << "mxdpHorizontalSlider" << -101 << "" << QByteArray();
    QTest::newRow("feedback suppressor depth, Page Down")
        << "page 3" << L{} << "mxdpDoubleSpinBox" << L{"=-10"} << L{"<PageDown>"} << -11.0
        << fbsDepth(-11) << "mxdpHorizontalSlider" << -110 << "" << QByteArray();
    QTest::newRow("ducker threshold, Down")
        << "page 6" << L{} << "thrdSpinBox" << L{} << L{"<Down>"} << -21.0 << ducker(-21)
        << "thrdSlider" << -21 << "" << QByteArray();
    QTest::newRow("ducker threshold, Page Up")
        << "page 6" << L{} << "thrdSpinBox" << L{} << L{"<PageUp>"} << -10.0 << ducker(-10)
        << "thrdSlider" << -10 << "" << QByteArray();

    // Boxes without steps: nothing moves and nothing is sent.
    const struct
    {
        const char *name;
        QString surface;
        QStringList buttons;
        const char *box;
        const char *fader;
        int position;
    } still[] = {
        {"automixer output", automixer, {}, "amOutDoubleSpinBox", "amOutSlider", 200},
        {"echo canceller reference", "page 4", {}, "refDoubleSpinBox", "refSlider", 200},
        {"fader strip input 1", "faders", {}, "chan0DoubleSpinBox", "chan0Slider", 200},
        {"group A", "HGroupManager", {}, "INADoubleSpinBox", "INASlider", 200},
        {"crossover low pass", "page 8", {"twoWayBtn"}, "lpFrequencyDoubleSpinBox", "", 0},
    };
    for (const auto &b : still)
        for (const Step &s : kSteps)
            QTest::addRow("%s without steps, %s", b.name, s.name)
                << b.surface << b.buttons << b.box << L{} << L{s.step} << qQNaN()
                << QByteArray() << b.fader << b.position << "" << QByteArray();
}

void TstLevelSteps::stepIsAValueSet()
{
    QFETCH(QString, surface);
    QFETCH(QStringList, buttons);
    QFETCH(QString, box);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, steps);
    QFETCH(double, shown);
    QFETCH(QByteArray, sent);
    QFETCH(QString, fader);
    QFETCH(int, position);
    QFETCH(QString, next);
    QFETCH(QByteArray, nextSent);
    ConnectedMainWindow rig;
    QWidget *root = nullptr;
    QAbstractSpinBox *b = preparedBox(rig, surface, buttons, box, setup, root);
    QVERIFY(b);
    const double before = boxValue(b);
    for (const QString &step : steps)
        operatorStep(b, step);
    QCOMPARE(boxValue(b), qIsNaN(shown) ? before : shown);
    QCOMPARE(rig.drainLink(), sent);
    if (!fader.isEmpty()) {
        auto *slider = root->findChild<QSlider *>(fader);
        QVERIFY2(slider, qPrintable(fader));
        QCOMPARE(slider->value(), position);
    }
    if (!next.isEmpty()) {
        auto *button = root->findChild<QAbstractButton *>(next);
        QVERIFY2(button, qPrintable(next));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(rig.drainLink(), nextSent);
    }
    if (surface == QLatin1String("page 7") && !box.startsWith(QLatin1String("amOut"))) {
        // The model holds what the box shows.
        auto *page = root->findChild<MatrixWidget *>();
        if (!page)
            page = qobject_cast<MatrixWidget *>(root);
        QVERIFY(page);
        QCOMPARE(page->matrixModel().value(100).crosspoints.value(0).level, shown);
    }
}

// A key held down: the first press, the keyboard's repeats (each a release and a press marked
// as repeated), the last release. Columns: the box's surface and its buttons, setup, the key,
// the number of repeats, and the command for a value shown, with %1 for the value.
void TstLevelSteps::heldStepSendsEachValueShown_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QString>("command");
    using L = QStringList;
    QTest::newRow("automixer input 1 in auto, Down held")
        << "page 2" << L{} << "input0SpinBox" << L{"auto0Btn"} << int(Qt::Key_Down) << 6
        << "<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">%1</Input></HAmx>\n";
    QTest::newRow("automixer input 1 in auto, Up held")
        << "page 2" << L{} << "input0SpinBox" << L{"auto0Btn"} << int(Qt::Key_Up) << 6
        << "<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">%1</Input></HAmx>\n";
    QTest::newRow("automixer input 1 in auto, Page Down held")
        << "page 2" << L{} << "input0SpinBox" << L{"auto0Btn"} << int(Qt::Key_PageDown) << 4
        << "<HAmx><In no=\"0\" mu=\"0\" pry=\"5\">%1</Input></HAmx>\n";
    QTest::newRow("automixer input 1 not in auto, Down held")
        << "page 2" << L{} << "input0SpinBox" << L{} << int(Qt::Key_Down) << 6 << "";
    QTest::newRow("matrix input 1 on, Down held")
        << "page 7" << L{} << "chan1DoubleSpinBox" << L{"chan1Sub1TBtn"} << int(Qt::Key_Down)
        << 6 << "<HMmx no=\"100\"><In no=\"0\">%1</Input></HMmx>\n";
    QTest::newRow("matrix input 1 on, Page Up held")
        << "page 7" << L{} << "chan1DoubleSpinBox" << L{"chan1Sub1TBtn", "=-30"}
        << int(Qt::Key_PageUp) << 4 << "<HMmx no=\"100\"><In no=\"0\">%1</Input></HMmx>\n";
    QTest::newRow("matrix input 1 off, Up held")
        << "page 7" << L{} << "chan1DoubleSpinBox" << L{} << int(Qt::Key_Up) << 6 << "";
    QTest::newRow("generator level, Down held")
        << "page 1" << L{"inputBtn"} << "ngLevelDubSBox" << L{"=-20"} << int(Qt::Key_Down) << 6
        << "<HNg no=\"0\" opt=\"0\" type=\"0\" frq=\"0\">%1</HNg>\n";
    QTest::newRow("fader strip input 1, Up held (no steps)")
        << "faders" << L{} << "chan0DoubleSpinBox" << L{} << int(Qt::Key_Up) << 6 << "";
}

void TstLevelSteps::heldStepSendsEachValueShown()
{
    QFETCH(QString, surface);
    QFETCH(QStringList, buttons);
    QFETCH(QString, box);
    QFETCH(QStringList, setup);
    QFETCH(int, key);
    QFETCH(int, repeats);
    QFETCH(QString, command);
    ConnectedMainWindow rig;
    QWidget *root = nullptr;
    auto *b = qobject_cast<QDoubleSpinBox *>(preparedBox(rig, surface, buttons, box, setup, root));
    QVERIFY(b);
    const double start = b->value();
    QSignalSpy shown(b, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    const Qt::Key k = Qt::Key(key);
    QTest::simulateEvent(b, true, k, Qt::NoModifier, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(b, false, k, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(b, true, k, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(b, false, k, Qt::NoModifier, QString(), false);
    QList<double> values;
    for (const QList<QVariant> &args : shown)
        values << args.at(0).toDouble();
    const QByteArrayList got = commandsOf(rig.drainLink());
    // Every press stepped (no repeat timer ran between them here, or it stepped as well).
    QVERIFY(values.size() >= (b->singleStep() == 0 ? 0 : repeats + 1));
    QCOMPARE(b->value(), values.isEmpty() ? start : values.last());
    QByteArrayList expected;
    if (!command.isEmpty())
        for (double v : values)
            expected << command.arg(QString::fromLatin1(g(v))).toUtf8();
    QCOMPARE(got, expected);
}

void TstLevelSteps::stepSendsWhatTypingItSends_data()
{
    addSurfaceRows({QStringLiteral("SerialDialog"), QStringLiteral("CommandDialog"),
                    QStringLiteral("GpioDialog"), QStringLiteral("HGroupManager"),
                    QStringLiteral("qDlgNetControl")});
}

// Every value box the operator can step, on every surface, with each of the six steps: what
// the unit gets for the step is what it gets for typing the value the box then shows, from
// the same start. Boxes whose single step is 0 neither move nor send.
void TstLevelSteps::stepSendsWhatTypingItSends()
{
    QFETCH(QString, surface);
    ConnectedMainWindow rig;
    QVERIFY(rig.showConnected());
    QWidget *root = showSurface(rig.window(), surface);
    QVERIFY(root);
    QStringList faults;
    int stepped = 0;
    // Sent on the link between two phases: no command holds "|".
    const QByteArray separator = "|";
    forEachShownWidget(root, [&](QWidget *w) {
        auto *box = qobject_cast<QAbstractSpinBox *>(w);
        if (!box || box->isReadOnly() || !box->isEnabled()
            || !(box->focusPolicy() & Qt::ClickFocus))
            return;
        const bool steps = qobject_cast<QDoubleSpinBox *>(box)
            ? static_cast<QDoubleSpinBox *>(box)->singleStep() != 0
            : static_cast<QSpinBox *>(box)->singleStep() != 0;
        const double start = boxValue(box);
        // One drain for the box: what each phase sent lies between two separators.
        auto phase = [&] { emit rig.window()->sendCmdSignal(separator); };
        QList<double> shown;
        for (const Step &s : kSteps) {
            clickForFocus(box);
            operatorStep(box, QLatin1String(s.step));
            shown << boxValue(box);
            phase();
            if (!steps)
                continue;
            typeValue(box, start);
            phase();
            typeValue(box, shown.last());
            phase();
            typeValue(box, start);
            phase();
        }
        const QByteArrayList sent = rig.drainLink().split('|');
        const int phases = steps ? 4 : 1;
        if (sent.size() != int(std::size(kSteps)) * phases + 1) {
            faults << controlName(box) + ": separators lost";
            return;
        }
        for (int i = 0; i < int(std::size(kSteps)); ++i) {
            const QByteArray byStep = sent.at(i * phases);
            const QString step = QLatin1String(kSteps[i].name);
            if (!steps) {
                if (shown.at(i) != start || !byStep.isEmpty())
                    faults << QStringLiteral("%1, %2, without steps: %3 and sent %4")
                                  .arg(controlName(box), step)
                                  .arg(shown.at(i))
                                  .arg(QString::fromUtf8(byStep));
                continue;
            }
            ++stepped;
            const QByteArray byTyping = sent.at(i * phases + 2);
            if (byStep != byTyping)
                faults << QStringLiteral("%1, %2 to %3: sent %4, typing it sends %5")
                              .arg(controlName(box), step)
                              .arg(shown.at(i))
                              .arg(QString::fromUtf8(byStep), QString::fromUtf8(byTyping));
        }
        box->clearFocus();
    });
    rig.drainLink();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QStringList withSteps{QStringLiteral("page 1"), QStringLiteral("page 2"),
                                QStringLiteral("page 3"), QStringLiteral("page 6"),
                                QStringLiteral("page 7"), QStringLiteral("page 8")};
    QCOMPARE(stepped > 0, withSteps.contains(surface));
}

QTEST_MAIN(TstLevelSteps)
#include "tst_levelsteps.moc"
