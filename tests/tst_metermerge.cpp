/*
 * The test thread sends a burst of reports and one reply through the fake unit. It then blocks on
 * a semaphore that the worker releases, from its own thread, once for each element it frames.
 * Because this thread runs no event loop meanwhile, every reply is queued before any is applied.
 * The test then compares the worker's merge count, waits for the page to match the data row's
 * expected values, and checks that the link carries nothing back. Each data row gets a fresh rig
 * from init(), and cleanup() deletes it.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "conference/automixter.h"
#include "dynamics/agcwidget.h"
#include "dynamics/compressorwidget.h"
#include "dynamics/expanderwidget.h"
#include "dynamics/limiter.h"
#include "link/dowork.h"
#include "support/connectedmainwindow.h"
#include "support/editorcontrols.h"
#include "widgets/cpuinfowidget.h"
#include "widgets/cpuload.h"
#include "widgets/metergraph.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>

#include <functional>

// A burst of meter reports that the window is too busy to take as they come, then a parameter
// reply, through the real main window against the fake unit: the waiting meters of a channel
// and kind give way to the latest, the page shows what the latest says, the parameter reply
// behind them is applied, and the unit receives nothing back.

namespace {

using Shown = std::function<QVariantList(MainWindow *)>;

template <class Editor>
Editor *editorOf(MainWindow *w)
{
    // Returns the first editor of that type in the window, or null when there is none.
    return w->findChild<Editor *>();
}

int bar(QWidget *editor)
{
    // The gain-reduction bar; the rows expect it to follow the gr attribute of the last report.
    return requireControl<QProgressBar>(editor, "grProgressBar")->value();
}

int meter(QWidget *editor, const char *name)
{
    return requireControl<MeterGraph>(editor, name)->level;
}

double box(QWidget *editor, const char *name)
{
    return requireControl<QDoubleSpinBox>(editor, name)->value();
}

// A control of the fader strips below the pages (other pages reuse the names).
template <class T>
T *strip(MainWindow *w, const char *name)
{
    // The search stays inside volFrame so that a page control with the same name is never picked.
    return w->centralWidget()->findChild<QWidget *>("volFrame")->findChild<T *>(name);
}

// count reports made by report(i), i = 0 .. count - 1.
QByteArray burst(int count, const std::function<QString(int)> &report)
{
    // Reports are joined with no separator, so the unit sends them as one stream.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += report(i).toUtf8();
    return out;
}

// With 500 reports the last index is 499; for example, 499 % 300 = 199, so a bar that follows gr
// is expected to read -199.
constexpr int kReports = 500;

} // namespace

// Declared so that a std::function can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Shown)

class TstMeterMerge : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void burstGivesWayToTheLatest_data();
    void burstGivesWayToTheLatest();

private:
    // Created in init() and deleted in cleanup(), so no row sees the window or the link of
    // another.
    ConnectedMainWindow *rig = nullptr;
};

void TstMeterMerge::init()
{
    rig = new ConnectedMainWindow;
    QVERIFY(rig->connect());
    QCOMPARE(rig->drainLink(), QByteArray());
    // The load samples are global, so they are cleared here and in cleanup() to keep the load row
    // from counting reports sent by earlier rows.
    clearCpuLoadSamples();
}

void TstMeterMerge::cleanup()
{
    delete rig;
    rig = nullptr;
    clearCpuLoadSamples();
}

void TstMeterMerge::burstGivesWayToTheLatest_data()
{
    QTest::addColumn<QByteArray>("reports");
    QTest::addColumn<QByteArray>("parameter"); // the reply behind them
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QVariantList>("expected"); // what the page shows after both
    QTest::addColumn<int>("merged");

    const int last = kReports - 1;
    QTest::newRow("expander gain reduction, then its threshold")
        << burst(kReports, [](int i) {
               return QString("<HExp no=\"0\" gr=\"-%1\"></HExp>").arg(i % 300);
           })
        << QByteArray("<HExp no=\"0\" thrd=\"-355\"></HExp>")
        << Shown([](MainWindow *w) {
               auto *e = editorOf<ExpanderWidget>(w);
               return QVariantList{bar(e), box(e, "thrdDoubleSpinBox")};
           })
        << QVariantList{-(last % 300), -35.5} << kReports - 1;
    QTest::newRow("compressor gain reduction and level, then its make-up gain")
        << burst(kReports, [](int i) {
               return QString("<HCom no=\"0\" gr=\"-%1\" rms=\"-%2\"></HCom>").arg(i % 300).arg(i % 60);
           })
        << QByteArray("<HCom no=\"0\" thrd=\"-200\">30</HCom>")
        << Shown([](MainWindow *w) {
               auto *e = editorOf<CompressorWidget>(w);
               return QVariantList{bar(e), meter(e, "meterWidget"), box(e, "gainDoubleSpinBox")};
           })
        << QVariantList{-(last % 300), -(last % 60), 3.0} << kReports - 1;
    // Even indices carry rms. Since 499 is odd, the last level comes from 498: 498 % 60 = 18, so
    // the meter reads -18. The reply body 20 shows as 2.0, and only 498 reports are merged.
    QTest::newRow("compressor reports with and without the level")
        << burst(kReports, [](int i) {
               return i % 2 ? QString("<HCom no=\"0\" gr=\"-%1\"></HCom>").arg(i % 300)
                            : QString("<HCom no=\"0\" gr=\"-%1\" rms=\"-%2\"></HCom>")
                                  .arg(i % 300)
                                  .arg(i % 60);
           })
        << QByteArray("<HCom no=\"0\" thrd=\"-200\">20</HCom>")
        << Shown([](MainWindow *w) {
               auto *e = editorOf<CompressorWidget>(w);
               return QVariantList{bar(e), meter(e, "meterWidget"), box(e, "gainDoubleSpinBox")};
           })
        // The bar shows the last report, the meter the last that carried a level.
        << QVariantList{-(last % 300), -((last - 1) % 60), 2.0} << kReports - 2;
    QTest::newRow("limiter gain reduction and level, then its threshold")
        << burst(kReports, [](int i) {
               return QString("<HLmt no=\"100\" gr=\"-%1\" rms=\"-%2\"></HLmt>")
                   .arg(i % 300)
                   .arg(i % 60);
           })
        << QByteArray("<HLmt no=\"100\" thrd=\"-100\"></HLmt>")
        << Shown([](MainWindow *w) {
               auto *e = editorOf<Limiter>(w);
               return QVariantList{bar(e), meter(e, "meterWidget"), box(e, "thrdDoubleSpinBox")};
           })
        << QVariantList{-(last % 300), -(last % 60), -10.0} << kReports - 1;
    QTest::newRow("AGC input and output levels, then its gain")
        << burst(kReports, [](int i) {
               return QString("<HAgc no=\"0\" Irms=\"-%1\" Orms=\"-%2\"></HAgc>")
                   .arg(i % 64)
                   .arg(i % 50);
           })
        << QByteArray("<HAgc no=\"0\" thrd=\"-30\">60</HAgc>")
        << Shown([](MainWindow *w) {
               auto *e = editorOf<AgcWidget>(w);
               return QVariantList{meter(e, "inMeterWidget"), meter(e, "outMeterWidget"),
                                   box(e, "gainDoubleSpinBox")};
           })
        << QVariantList{-(last % 64), -(last % 50), 6.0} << kReports - 1;
    // Even indices go to no 5 and odd ones to no 96. Input 5 shows 498 % 60 = 18 as -18, and the
    // output shows 499 % 60 = 19 as -19. The mute reply for channel 1 must still check mute1Btn.
    QTest::newRow("automixer meters of an input and the output, then a mute")
        << burst(kReports, [](int i) {
               return QString("<HAmx no=\"%1\" rms=\"-%2\"></HAmx>").arg(i % 2 ? 96 : 5).arg(i % 60);
           })
        << QByteArray("<HChanl no=\"1\" mu=\"1\">0</HChanl>")
        << Shown([](MainWindow *w) {
               auto *am = w->findChild<AutoMixter *>();
               return QVariantList{am->findChild<MeterGraph *>("input5MeterWidget")->level,
                                   am->findChild<MeterGraph *>("meterWidget")->level,
                                   strip<QPushButton>(w, "mute1Btn")->isChecked()};
           })
        << QVariantList{-((last - 1) % 60), -(last % 60), true} << kReports - 2;
    // no 3 drives input4Meter and chan3DoubleSpinBox. The last level report is at 498, and 498 %
    // 40 = 18, so the box reads -18.5.
    QTest::newRow("strip meter and level, then a mute")
        << burst(kReports, [](int i) {
               return i % 2 ? QString("<HMtr no=\"3\" rms=\"-%1\"></HMtr>").arg(i % 60)
                            : QString("<HLevCtrl no=\"3\">-%1.5</HLevCtrl>").arg(i % 40);
           })
        << QByteArray("<HChanl no=\"1\" mu=\"1\">0</HChanl>")
        << Shown([](MainWindow *w) {
               return QVariantList{w->findChild<MeterGraph *>("input4Meter")->level,
                                   strip<QDoubleSpinBox>(w, "chan3DoubleSpinBox")->value(),
                                   strip<QPushButton>(w, "mute1Btn")->isChecked()};
           })
        << QVariantList{-(last % 60), -((last - 1) % 40 + 0.5), true} << kReports - 2;
    // 500 reports leave the latest 20: the latest ten are the samples, and the figure, shown
    // at every tenth report, shows their mean, as after all 500.
    QVariantList loads;
    int sum = 0;
    // The sum is taken in clk units, as the unit reports them, and then divided back, so the
    // integer divisions truncate the mean the same way the figure does.
    for (int i = kReports - kCpuLoadSampleLimit; i < kReports; ++i) {
        loads << i % 97;
        sum += (i % 97) * kCpuLoadPerPercent;
    }
    const QString figure =
        QString("%1%").arg(sum / kCpuLoadSampleLimit / kCpuLoadPerPercent);
    QTest::newRow("the unit's load, then a mute")
        << burst(kReports, [](int i) {
               return QString("<HCpu clk=\"%1\"></HCpu>").arg((i % 97) * kCpuLoadPerPercent);
           })
        << QByteArray("<HChanl no=\"1\" mu=\"1\">0</HChanl>")
        << Shown([](MainWindow *w) {
               QVariantList samples;
               // Stored samples are clk values; dividing by kCpuLoadPerPercent turns them back
               // into the percent values that make up the loads list.
               for (int clk : cpuLoadSamples)
                   samples << clk / kCpuLoadPerPercent;
               // label_2 is the load figure inside the CPU info widget.
               auto *figure = w->findChild<CpuInfoWidget *>()->findChild<QLabel *>("label_2");
               return QVariantList{QVariant(samples), figure->text(),
                                   strip<QPushButton>(w, "mute1Btn")->isChecked()};
           })
        << QVariantList{QVariant(loads), figure, true} << kReports - 20;
}

void TstMeterMerge::burstGivesWayToTheLatest()
{
    QFETCH(QByteArray, reports);
    QFETCH(QByteArray, parameter);
    QFETCH(Shown, shown);
    QFETCH(QVariantList, expected);
    QFETCH(int, merged);
    MainWindow *w = rig->window();
    DoWork *worker = rig->worker();
    // Only the difference from this starting value is compared, so merges made before the burst
    // are not counted.
    const qint64 mergedBefore = worker->mergedReplies();

    // Held back: this thread takes no reply until the worker has queued them all.
    const int elements = kReports + 1;
    QSemaphore framed;
    // With a direct connection the lambda runs in the worker's thread, so the count rises while
    // this thread is blocked in tryAcquire and takes no queued reply.
    const QMetaObject::Connection counting = connect(
        worker, &DoWork::getInfo, this, [&framed](const QString &) { framed.release(); },
        Qt::DirectConnection);
    QVERIFY(rig->unit()->send(reports + parameter, {}, 0));
    // Fails the row if the 501 elements are not all framed within 5000 ms.
    QVERIFY(framed.tryAcquire(elements, 5000));
    // Disconnected before returning: the lambda holds a reference to the local semaphore, which
    // goes out of scope when this function ends.
    disconnect(counting);
    worker->receiveBuffer(); // waits for the read being framed, which queues its replies
    QCOMPARE(worker->mergedReplies() - mergedBefore, qint64(merged));

    // QTRY_COMPARE spins the event loop, which is where the queued replies are finally applied,
    // until the page matches or the wait runs out.
    QTRY_COMPARE(shown(w), expected);
    // An empty link shows that applying the replies sent nothing back to the unit.
    QCOMPARE(rig->drainLink(), QByteArray());
}

QTEST_MAIN(TstMeterMerge)
#include "tst_metermerge.moc"
