#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/benchfigures.h"
#include "support/connectedmainwindow.h"
#include "support/surfaces.h"
#include "widgets/cpuload.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStackedWidget>

#include <malloc.h>
#include <unistd.h>

// A hostile unit's replies for a long time: random replies of every tag the pages read, with
// the attributes and children their readers look at (each there or not), channels in and out
// of range and values of every kind (small and huge numbers, reals, "nan", long texts, Chinese
// characters, lists), sent over loopback to the shown main window, whose pages take turns on
// screen. Two soaks of equal length in one process: the heap the program holds after the
// second may exceed what it held after the first only by a small part of what the first added,
// which includes what is made once (dialogs made when first needed, first paints). Anything
// kept per reply, a map entry per number, a string per text, a cache keyed by a value, grows
// both soaks alike and fails. The heap is glibc's count of bytes in use (mallinfo2), the same
// on every machine for the same replies; the time is printed only. KELVANE_SOAK_REPLIES sets
// another length.

namespace {

constexpr int kDefaultReplies = 200000;
// What the second soak may add: a tenth of the first soak's growth, or the allocator's noise
// where that is more (freed blocks a thread's cache happens to hold at the count).
constexpr double kSecondGrowthShare = 0.1;
constexpr qint64 kNoiseBytes = 256 * 1024;
// Bytes written to the socket at once, about what a unit's burst of replies takes.
constexpr int kWriteBytes = 16 * 1024;
// Writes between two turns of the page stack.
constexpr int kWritesPerPage = 25;

// Each tag the dispatcher routes, with the attributes its readers look at and the children
// they walk.
struct TagSpec
{
    const char *tag;
    const char *attributes; // blank-separated
    const char *child;      // or null
    const char *childAttributes;
    bool text;
};

const TagSpec kSpecs[] = {
    {"HMmx", "no", "In", "no", false},
    {"HChanl", "no mu phpow invrt Aec Ans", nullptr, "", true},
    {"HCpu", "clk", nullptr, "", false},
    {"HAhc", "ans ahc", "In", "no", false},
    {"HAns", "ans", "In", "no", false},
    {"HAec", "aec ans", "In", "no", false},
    {"HAmx", "no rms", "In", "no mu pry", false},
    {"HUart", "check data stop", nullptr, "", true},
    {"HScn", "no", nullptr, "", false},
    {"HGpio", "no opt type", nullptr, "", true},
    {"HDhcp", "opt", nullptr, "", false},
    {"HGroup", "no mu lvl", "In", "no", false},
    {"HMtr", "no No rms", nullptr, "", false},
    {"HFbs", "no bypass iswd mxdp fix rst", "Band", "no fix frq wd bypass", true},
    {"HGeq", "no bypass", nullptr, "", true},
    {"HPeq", "no No opt", "Band", "no opt type frq wd", false},
    {"HHpf", "no bypass opt type rate frq", nullptr, "", true},
    {"HLpf", "no bypass opt type rate frq", nullptr, "", true},
    {"HLvlr", "no", nullptr, "", false},
    {"HLevCtrl", "no No", nullptr, "", true},
    {"HDly", "no bypass", nullptr, "", true},
    {"HDkr", "no bypass atktm rlstm thrd lvl", "In", "no", false},
    {"HAgc", "no Irms Orms opt type thrd lvl rate", nullptr, "", false},
    {"HCom", "no gr rms opt thrd rate wd atktm rlstm", nullptr, "", true},
    {"HExp", "no gr rms opt thrd rate wd atktm rlstm", nullptr, "", false},
    {"HLmt", "no gr rms opt thrd rlstm", nullptr, "", false},
    {"HNg", "no opt type frq", nullptr, "", true},
};

// Names no reader looks at, now and then beside the others.
const char *const kOtherNames[] = {"x", "level", "name", "mask", "ip", "auto", "mute", "Band"};

template <class T, int N>
constexpr int count(const T (&)[N])
{
    return N;
}

QByteArray randomWord(QRandomGenerator &random, int length)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-+_";
    QByteArray word(length, ' ');
    for (char &c : word)
        c = letters[random.bounded(int(sizeof letters - 1))];
    return word;
}

QByteArray randomValue(QRandomGenerator &random)
{
    static const char *const odd[] = {"nan", "-nan", "inf", "-inf", "1e308", "-1e308", "",
                                      "0x10", " 7 ", "+5", "99999999999", "1,2,3"};
    switch (random.bounded(10)) {
    case 0:
        return QByteArray::number(random.bounded(-2, 3));
    case 8: { // beyond ASCII, and written as references
        QString text;
        for (int i = random.bounded(1, 30); i > 0; --i)
            text += QChar(0x4E00 + random.bounded(0x5000));
        return text.toUtf8() + "&#" + QByteArray::number(0x4E00 + random.bounded(0x5000)) + ";&amp;";
    }
    case 1:
        return QByteArray::number(random.bounded(-200, 200));
    case 2:
        return QByteArray::number(qint64(random.generate()) - 0x80000000LL);
    case 3:
        return QByteArray::number(random.bounded(2000.0) - 1000.0, 'f', random.bounded(4));
    case 4:
        return odd[random.bounded(count(odd))];
    case 5:
        return randomWord(random, 1 + random.bounded(12));
    case 6:
        return randomWord(random, 100 + random.bounded(400));
    case 7:
        return QByteArray::number(random.bounded(0, 20000));
    default:
        return QByteArray::number(random.bounded(1000000) / 1000.0, 'g', 8);
    }
}

// The strips' channels, any other number up to 999, or any value at all.
QByteArray randomChannel(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0:
        return QByteArray::number(random.bounded(16));
    case 1:
        return QByteArray::number(100 + random.bounded(16));
    case 2:
        return QByteArray::number(random.bounded(-5, 1000));
    default:
        return randomValue(random);
    }
}

QByteArray randomAttributes(QRandomGenerator &random, const char *names)
{
    QByteArray out;
    for (const QByteArray &name : QByteArray(names).split(' ')) {
        if (name.isEmpty() || random.bounded(3) == 0)
            continue;
        const bool channel = name == "no" || name == "No";
        out += ' ' + name + "=\"" + (channel ? randomChannel(random) : randomValue(random)) + '"';
    }
    if (random.bounded(4) == 0) {
        out += ' ';
        out += kOtherNames[random.bounded(count(kOtherNames))];
        out += "=\"" + randomValue(random) + '"';
    }
    return out;
}

QByteArray randomText(QRandomGenerator &random)
{
    if (random.bounded(6) != 0)
        return randomValue(random);
    QByteArray list; // as the graphic equaliser's bands come
    const int length = random.bounded(40);
    for (int i = 0; i < length; ++i)
        list += (i ? "," : "") + randomValue(random);
    return list;
}

QByteArray randomReply(QRandomGenerator &random)
{
    const TagSpec &spec = kSpecs[random.bounded(count(kSpecs))];
    const QByteArray tag = spec.tag;
    QByteArray out = '<' + tag + randomAttributes(random, spec.attributes) + '>';
    if (spec.child && random.bounded(4) != 0) {
        const QByteArray child = spec.child;
        const int children = random.bounded(20);
        for (int i = 0; i < children; ++i) {
            out += '<' + child + randomAttributes(random, spec.childAttributes) + '>'
                + (random.bounded(2) ? randomValue(random) : QByteArray()) + "</" + child + '>';
        }
    }
    if (spec.text ? random.bounded(5) != 0 : random.bounded(8) == 0)
        out += randomText(random);
    return out + "</" + tag + '>';
}

// Bytes the process holds on the heap, big blocks included.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / 1048576.0 : 0;
}

} // namespace

class BenchReplySoak : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomReplySoaks();

private:
    // Sends that many random replies and waits until the window has dispatched the last.
    bool soak(int replies);
    // A level for the last output strip, sent after everything else: once its box shows it,
    // every reply before it has been dispatched.
    bool sendMarker();
    // What the window holds once every event of the soak has been served.
    qint64 settledHeap();

    ConnectedMainWindow *rig = nullptr;
    QStackedWidget *pages = nullptr;
    QDoubleSpinBox *markerBox = nullptr;
    QRandomGenerator random{35};
    int markers = 0;
};

void BenchReplySoak::initTestCase()
{
    // The program's own look, installed before the window as its start does: every widget is
    // then styled by the style sheet style, whose caches a soak must not grow either.
    installApplicationFont();
    installApplicationStyleSheet();
}

bool BenchReplySoak::sendMarker()
{
    const QByteArray level = QByteArray::number(-70.5 + (markers++ % 60), 'f', 1);
    rig->unit()->send("<HLevCtrl no=\"115\">" + level + "</HLevCtrl>", {}, 0);
    const double dB = level.toDouble();
    return QTest::qWaitFor([&] { return qFuzzyCompare(markerBox->value(), dB); }, 60000);
}

bool BenchReplySoak::soak(int replies)
{
    QByteArray write;
    int writes = 0;
    for (int i = 0; i < replies; ++i) {
        write += randomReply(random);
        if (write.size() < kWriteBytes && i + 1 < replies)
            continue;
        if (!rig->unit()->send(write, {}, 0))
            return false;
        write.clear();
        // The window takes what the worker framed; now and then the operator turns the page.
        QCoreApplication::processEvents();
        if (++writes % kWritesPerPage == 0)
            pages->setCurrentIndex((pages->currentIndex() + 1) % pages->count());
    }
    return sendMarker();
}

qint64 BenchReplySoak::settledHeap()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The unit's record of what the window sent back (the automixer's replies lead to commands)
    // is the test's memory, not the program's.
    rig->unit()->clearReceived();
    return heapInUse();
}

void BenchReplySoak::randomReplySoaks()
{
    bool ok = false;
    const int length = qEnvironmentVariableIntValue("KELVANE_SOAK_REPLIES", &ok);
    const int replies = ok && length > 0 ? length : kDefaultReplies;

    ConnectedMainWindow connected;
    rig = &connected;
    MainWindow *w = rig->window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(rig->connect());
    // Connected as the network dialog connects it: the GPIO lamps follow the unit's replies.
    w->connectIpSlot(true, FakeUnit::address(), QString());
    pages = mainStack(w);
    QVERIFY(pages);
    markerBox = w->centralWidget()->findChild<QWidget *>(QStringLiteral("volFrame"))
                    ->findChild<QDoubleSpinBox *>(QStringLiteral("chan115DoubleSpinBox"));
    QVERIFY(markerBox);
    // Every page shown once before counting, as the operator's first look at it.
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        pages->currentWidget()->grab();
    }
    pages->setCurrentIndex(0);
    QVERIFY(sendMarker());

    const qint64 before = settledHeap();
    QElapsedTimer timer;
    timer.start();
    QVERIFY(soak(replies));
    const qint64 afterFirst = settledHeap();
    const double firstSeconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    QVERIFY(soak(replies));
    const qint64 afterSecond = settledHeap();
    const double secondSeconds = timer.nsecsElapsed() / 1e9;

    const qint64 firstGrowth = afterFirst - before;
    const qint64 secondGrowth = afterSecond - afterFirst;
    const qint64 limit = qMax(qint64(kSecondGrowthShare * firstGrowth), kNoiseBytes);
    qInfo("two soaks of %d random replies: heap %.2f MB, then %.2f MB (+%.1f KB, %.1f s), then "
          "%.2f MB (%+.1f KB, %.1f s); resident %.1f MB",
          replies, before / 1048576.0, afterFirst / 1048576.0, firstGrowth / 1024.0, firstSeconds,
          afterSecond / 1048576.0, secondGrowth / 1024.0, secondSeconds, residentMb());
    BenchFigures::printFigure("replysoak_first_growth_kb", firstGrowth / 1024.0, 1);
    BenchFigures::printFigure("replysoak_second_growth_bytes_per_reply",
                              double(secondGrowth) / replies, 3);
    BenchFigures::printGoal("replysoak_replies_per_second", 2 * replies / (firstSeconds + secondSeconds),
                            20000, 0);
    BenchFigures::Guards guards;
    guards.check("replysoak_second_growth_kb", secondGrowth / 1024.0, limit / 1024.0, 1);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    rig = nullptr;
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchReplySoak)
#include "bench_replysoak.moc"
