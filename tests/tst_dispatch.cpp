#include <QtTest>

#include "app/replydispatch.h"
#include "widgets/cpuload.h"

// The routing of reply elements, instantiated with recording stand-ins for every receiver:
// each reply must reach exactly the owner call it names, or nothing at all.

namespace {

// Stands in for any page or dialog: every receiver the dispatcher calls appends one line.
struct Recorder
{
    // Prefix of every log line, set by the RecordingTargets constructor.
    QString name;
    // Points at the owning RecordingTargets' log; it stays null for a Recorder made outside it,
    // and any call on such a Recorder would then dereference null.
    QStringList *log = nullptr;
    // Read as a send gate: the dispatcher may close it around a level reply, and the tests check
    // that it is open again afterwards.
    bool sendEnabled = true;
    // For the main window's stand-in: whose send gates to note at a level reply.
    Recorder *inputGate = nullptr;
    Recorder *outputGate = nullptr;

    // Logs "name.call(tag)", for example "scene.applySceneReply(HScn)"; it keeps only the tag, so
    // the tests compare routing, not element content.
    void note(const QString &call, const QDomElement &e)
    {
        log->append(QString("%1.%2(%3)").arg(name, call, e.tagName()));
    }
    // Logs "name.call(no, tag)", for example "input.applyChannelReply(99, HChanl)", so the channel
    // number the dispatcher read from the reply is part of the comparison.
    void note(const QString &call, int no, const QDomElement &e)
    {
        log->append(QString("%1.%2(%3, %4)").arg(name, call).arg(no).arg(e.tagName()));
    }

    void applyMatrixReply(const QDomElement &e) { note("applyMatrixReply", e); }
    void applyReferenceMixReply(int no, QDomElement e) { note("applyReferenceMixReply", no, e); }
    void applyAecReply(QDomElement e) { note("applyAecReply", e); }
    void applyReferenceLevelReply(int no, QDomElement e) { note("applyReferenceLevelReply", no, e); }
    void applyAnsReply(QDomElement e) { note("applyAnsReply", e); }
    void applyAhcReply(QDomElement e) { note("applyAhcReply", e); }
    void applyFbsReply(QDomElement e) { note("applyFbsReply", e); }
    void applyAutomixReply(QDomElement e) { note("applyAutomixReply", e); }
    void applyOutputLevelReply(int no, QDomElement e) { note("applyOutputLevelReply", no, e); }
    void applyChannelReply(int no, const QDomElement &e) { note("applyChannelReply", no, e); }
    void applyGeqReply(int no, const QDomElement &e) { note("applyGeqReply", no, e); }
    void applyPeqReply(int no, const QDomElement &e) { note("applyPeqReply", no, e); }
    void applyHpfReply(int no, const QDomElement &e) { note("applyHpfReply", no, e); }
    void applyLpfReply(int no, const QDomElement &e) { note("applyLpfReply", no, e); }
    void applyAgcReply(int no, QDomElement e) { note("applyAgcReply", no, e); }
    void applyCompressorReply(int no, QDomElement e) { note("applyCompressorReply", no, e); }
    void applyExpanderReply(int no, QDomElement e) { note("applyExpanderReply", no, e); }
    void applyGeneratorReply(int no, QDomElement e) { note("applyGeneratorReply", no, e); }
    void applyDelayReply(int no, const QDomElement &e) { note("applyDelayReply", no, e); }
    void applyLimiterReply(int no, const QDomElement &e) { note("applyLimiterReply", no, e); }
    void applyDuckerReply(int no, QDomElement e) { note("applyDuckerReply", no, e); }
    void applyUartReply(const QDomElement &e) { note("applyUartReply", e); }
    void applySceneReply(const QDomElement &e) { note("applySceneReply", e); }
    void applyGpioReply(const QDomElement &e) { note("applyGpioReply", e); }
    void applyGroupReply(const QDomElement &e) { note("applyGroupReply", e); }
    // Logs the option as an int; a reply without opt arrives as 0, as the "HDhcp without opt" row
    // expects.
    void setDhcp(int opt) { log->append(QString("%1.setDhcp(%2)").arg(name).arg(opt)); }
    // Logs the load the indicator would show, for example 50 after ten reports at clk 900000.
    void setCpuUsage(int load) { log->append(QString("%1.setCpuUsage(%2)").arg(name).arg(load)); }
    void applyMeterReply(int no, const QDomElement &e) { note("applyMeterReply", no, e); }
    void applyLevelReply(int no, const QDomElement &e)
    {
        note("applyLevelReply", no, e);
        log->last() += QString(" gates %1 %2").arg(int(inputGate->sendEnabled))
                           .arg(int(outputGate->sendEnabled));
    }
};

// Exposes the member names the dispatcher takes its targets through: one Recorder per owner and a
// pointer to each, plus the CPU report counter.
struct RecordingTargets
{
    QStringList log;
    // The Recorders themselves; the pointers below are what the dispatcher uses, so a test can
    // null one of them (as cpuInfo is nulled) without destroying the object.
    Recorder inputRec, outputRec, autoMixerRec, fbsRec, aecRec, ansRec, duckerRec, matrixRec,
        serialRec, sceneRec, gpioRec, groupsRec, netRec, windowRec, cpuRec;
    // Each pointer is initialised to its own member's address, so the object must not be copied or
    // moved, or the copy's pointers would still aim at the original.
    Recorder *input = &inputRec, *output = &outputRec, *autoMixer = &autoMixerRec, *fbs = &fbsRec,
             *aec = &aecRec, *ans = &ansRec, *ducker = &duckerRec, *matrix = &matrixRec,
             *serial = &serialRec, *scene = &sceneRec, *gpio = &gpioRec, *groups = &groupsRec,
             *net = &netRec, *window = &windowRec, *cpuInfo = &cpuRec;
    // The count of CPU reports since the indicator was last refreshed; the tests read it directly
    // to see the dispatcher's counting.
    int reportCount = 0;
    // The dispatcher updates the count through this pointer.
    int *cpuReportCount = &reportCount;

    // Names every Recorder after its owner and points each at the shared log, so any receiver can
    // be called without a null log.
    RecordingTargets()
    {
        const QList<QPair<Recorder *, QString>> names = {
            {input, "input"},   {output, "output"}, {autoMixer, "automixer"}, {fbs, "fbs"},
            {aec, "aec"},       {ans, "ans"},       {ducker, "ducker"},       {matrix, "matrix"},
            {serial, "serial"}, {scene, "scene"},   {gpio, "gpio"},           {groups, "groups"},
            {net, "net"},       {window, "window"}, {cpuInfo, "cpu"}};
        for (const auto &n : names) {
            n.first->name = n.second;
            n.first->log = &log;
        }
        windowRec.inputGate = input;
        windowRec.outputGate = output;
    }
};

} // namespace

class TstDispatch : public QObject
{
    Q_OBJECT
private slots:
    // cpuLoadSamples is process-wide state, and the CPU tests count its entries, so it is cleared
    // before every test and once more at the end.
    void init() { clearCpuLoadSamples(); }
    void cleanupTestCase() { clearCpuLoadSamples(); }

    void routing_data();
    void routing();
    void levelReplyRestoresGates_data();
    void levelReplyRestoresGates();
    void cpuReportsRefreshEveryTenth();
    void cpuReportWithoutClockCountsZero();
    void noIndicatorYetIsNoCrash();
};

// Each row pairs a raw reply with the exact log lines expected, in the order they are expected; an
// empty list means the reply must reach no receiver.
void TstDispatch::routing_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("calls");
    const QStringList none;
    // The lambda keeps each row on one line; the name is a C string because QTest::newRow takes
    // one.
    auto row = [](const char *name, const QString &reply, const QStringList &calls) {
        QTest::newRow(name) << reply << calls;
    };

    // Not an element, or not well-formed: dropped before any tag is looked at.
    row("empty", "", none);
    row("plain text", "HChanl no=1", none);
    row("unclosed", "<HChanl no=\"1\" mu=\"1\">", none);
    row("cut in an attribute", "<HChanl no=\"1", none);
    // Tag names are matched case-sensitively in XML, so a close tag in another case makes the
    // reply malformed.
    row("mismatched close", "<HMtr no=\"1\" rms=\"3\"></HMTR>", none);
    row("two roots", "<HMtr no=\"1\"></HMtr><HMtr no=\"2\"></HMtr>", none);

    // Unknown tags, compared exactly and case-sensitively.
    row("unknown tag", "<HFoo no=\"1\"></HFoo>", none);
    row("lower-case tag", "<hmtr no=\"1\"></hmtr>", none);
    row("tag of other case", "<HChanL no=\"1\" mu=\"1\"></HChanL>", none);
    row("keep-alive echo", "<HNoop></HNoop>", none);

    // HMmx: the reference bus reaches the echo canceller first; every bus reaches the matrix.
    row("HMmx 196", "<HMmx no=\"196\"><In no=\"1\">0</In></HMmx>",
        {"aec.applyReferenceMixReply(196, HMmx)", "matrix.applyMatrixReply(HMmx)"});
    // No reaches the echo canceller only for bus 196; any other bus, such as 100 or 0, goes to the
    // matrix alone.
    row("HMmx 100", "<HMmx no=\"100\"></HMmx>", {"matrix.applyMatrixReply(HMmx)"});
    row("HMmx 0", "<HMmx no=\"0\"></HMmx>", {"matrix.applyMatrixReply(HMmx)"});
    row("HMmx without no", "<HMmx><In no=\"1\">0</In></HMmx>", none);
    // HMmx reads only "no", so a capital "No" alone leaves it without a bus and it is dropped.
    row("HMmx with No only", "<HMmx No=\"196\"></HMmx>", none);
    row("HMmx malformed no", "<HMmx no=\"x196\"></HMmx>", none);

    // HChanl: 0..99 inputs, 100..999 outputs.
    row("HChanl 0", "<HChanl no=\"0\" mu=\"1\">3</HChanl>", {"input.applyChannelReply(0, HChanl)"});
    row("HChanl 99", "<HChanl no=\"99\"></HChanl>", {"input.applyChannelReply(99, HChanl)"});
    row("HChanl 100", "<HChanl no=\"100\"></HChanl>", {"output.applyChannelReply(100, HChanl)"});
    row("HChanl 999", "<HChanl no=\"999\" mu=\"1\"></HChanl>",
        {"output.applyChannelReply(999, HChanl)"});
    row("HChanl 1000", "<HChanl no=\"1000\" mu=\"1\"></HChanl>", none);
    row("HChanl -1", "<HChanl no=\"-1\" mu=\"1\"></HChanl>", none);
    // A number too large for an int does not wrap into the valid range; the reply is dropped like
    // -1 or 1000.
    row("HChanl huge", "<HChanl no=\"99999999999\" mu=\"1\"></HChanl>", none);
    row("HChanl without no", "<HChanl mu=\"1\">5</HChanl>", none);
    row("HChanl with No only", "<HChanl No=\"3\" mu=\"1\"></HChanl>", none);
    row("HChanl empty no", "<HChanl no=\"\" mu=\"1\"></HChanl>", none);
    row("HChanl malformed no", "<HChanl no=\"one\" mu=\"1\"></HChanl>", none);

    // The global blocks and dialogs take the element alone.
    row("HCpu, first report", "<HCpu clk=\"900000\"></HCpu>", none);
    row("HAhc", "<HAhc ans=\"6\"></HAhc>", {"fbs.applyAhcReply(HAhc)"});
    row("HAns", "<HAns ans=\"6\"></HAns>", {"ans.applyAnsReply(HAns)"});
    row("HAec", "<HAec aec=\"1\"></HAec>", {"aec.applyAecReply(HAec)"});
    row("HAmx", "<HAmx><In no=\"1\"></In></HAmx>", {"automixer.applyAutomixReply(HAmx)"});
    row("HAmx meter", "<HAmx no=\"3\" rms=\"-20\"></HAmx>", {"automixer.applyAutomixReply(HAmx)"});
    row("HUart", "<HUart check=\"0\">9600</HUart>", {"serial.applyUartReply(HUart)"});
    row("HScn", "<HScn no=\"2\"></HScn>", {"scene.applySceneReply(HScn)"});
    row("HGpio", "<HGpio no=\"1\" opt=\"2\"></HGpio>", {"gpio.applyGpioReply(HGpio)"});
    row("HDhcp 1", "<HDhcp opt=\"1\"></HDhcp>", {"net.setDhcp(1)"});
    row("HDhcp without opt", "<HDhcp></HDhcp>", {"net.setDhcp(0)"});
    row("HGroup", "<HGroup no=\"100\" mu=\"1\"></HGroup>", {"groups.applyGroupReply(HGroup)"});

    // Channel-keyed blocks: "no", else "No"; 0..197 only.
    row("HMtr 3", "<HMtr no=\"3\" rms=\"-12\"></HMtr>", {"window.applyMeterReply(3, HMtr)"});
    row("HMtr No 4", "<HMtr No=\"4\" rms=\"-12\"></HMtr>", {"window.applyMeterReply(4, HMtr)"});
    row("HMtr 197", "<HMtr no=\"197\"></HMtr>", {"window.applyMeterReply(197, HMtr)"});
    row("HMtr 198", "<HMtr no=\"198\"></HMtr>", none);
    row("HMtr -1", "<HMtr no=\"-1\"></HMtr>", none);
    row("HMtr without channel", "<HMtr rms=\"-12\"></HMtr>", none);
    row("HMtr malformed no", "<HMtr no=\"3a\" rms=\"-12\"></HMtr>", none);
    // When "no" is present but unreadable, "No" is not tried, even though "No" holds the valid 3.
    row("HMtr malformed no beside No", "<HMtr no=\"\" No=\"3\"></HMtr>", none);
    row("HFbs 0", "<HFbs no=\"0\"></HFbs>", {"fbs.applyFbsReply(HFbs)"});
    row("HFbs 96", "<HFbs no=\"96\"></HFbs>", {"fbs.applyFbsReply(HFbs)"});
    row("HFbs without channel", "<HFbs></HFbs>", none);
    row("HGeq 5", "<HGeq no=\"5\"></HGeq>", {"input.applyGeqReply(5, HGeq)"});
    row("HGeq No 7", "<HGeq No=\"7\"></HGeq>", {"input.applyGeqReply(7, HGeq)"});
    row("HGeq 99", "<HGeq no=\"99\"></HGeq>", {"input.applyGeqReply(99, HGeq)"});
    row("HGeq 100", "<HGeq no=\"100\"></HGeq>", {"output.applyGeqReply(100, HGeq)"});
    row("HGeq 197", "<HGeq no=\"197\"></HGeq>", {"output.applyGeqReply(197, HGeq)"});
    row("HGeq 198", "<HGeq no=\"198\"></HGeq>", none);
    row("HGeq without channel", "<HGeq></HGeq>", none);
    row("HPeq 2", "<HPeq no=\"2\" opt=\"1\"></HPeq>", {"input.applyPeqReply(2, HPeq)"});
    row("HPeq 102", "<HPeq no=\"102\" opt=\"1\"></HPeq>", {"output.applyPeqReply(102, HPeq)"});
    row("HHpf 2", "<HHpf no=\"2\">80</HHpf>", {"input.applyHpfReply(2, HHpf)"});
    row("HHpf 102", "<HHpf no=\"102\">80</HHpf>", {"output.applyHpfReply(102, HHpf)"});
    row("HLpf 2", "<HLpf no=\"2\">80</HLpf>", {"input.applyLpfReply(2, HLpf)"});
    row("HLpf 102", "<HLpf no=\"102\">80</HLpf>", {"output.applyLpfReply(102, HLpf)"});
    // A tag that differs from HLevCtrl only in spelling reaches no branch.
    row("HLvlr 3", "<HLvlr no=\"3\"></HLvlr>", none);
    // Inputs 0 to 15 close the input gate during the window's call and leave the output gate open;
    // 100 to 115 do the reverse. Channels such as 16, 96 and 196 leave both gates open.
    row("HLevCtrl 3", "<HLevCtrl no=\"3\">-3.3</HLevCtrl>",
        {"window.applyLevelReply(3, HLevCtrl) gates 0 1"});
    row("HLevCtrl 15", "<HLevCtrl no=\"15\">1</HLevCtrl>",
        {"window.applyLevelReply(15, HLevCtrl) gates 0 1"});
    row("HLevCtrl 100", "<HLevCtrl no=\"100\">1</HLevCtrl>",
        {"window.applyLevelReply(100, HLevCtrl) gates 1 0"});
    row("HLevCtrl 115", "<HLevCtrl no=\"115\">1</HLevCtrl>",
        {"window.applyLevelReply(115, HLevCtrl) gates 1 0"});
    // Bus 96 first reaches the automixer and then the window; 196 first reaches the echo
    // canceller. In both cases both gates stay open.
    row("HLevCtrl 96", "<HLevCtrl no=\"96\">-6</HLevCtrl>",
        {"automixer.applyOutputLevelReply(96, HLevCtrl)", "window.applyLevelReply(96, HLevCtrl) gates 1 1"});
    row("HLevCtrl 196", "<HLevCtrl no=\"196\">-6</HLevCtrl>",
        {"aec.applyReferenceLevelReply(196, HLevCtrl)", "window.applyLevelReply(196, HLevCtrl) gates 1 1"});
    row("HLevCtrl 16", "<HLevCtrl no=\"16\">1</HLevCtrl>",
        {"window.applyLevelReply(16, HLevCtrl) gates 1 1"});
    row("HLevCtrl without channel", "<HLevCtrl>-3</HLevCtrl>", none);
    row("HLevCtrl 198", "<HLevCtrl no=\"198\">-3</HLevCtrl>", none);
    // Delay is routed for outputs only: 5 gives no call and 105 gives one. AGC, compressor,
    // expander and generator go the other way, inputs only, and the limiter is outputs only.
    row("HDly 5", "<HDly no=\"5\">10</HDly>", none);
    row("HDly 105", "<HDly no=\"105\">10</HDly>", {"output.applyDelayReply(105, HDly)"});
    row("HDkr 96", "<HDkr no=\"96\" bypass=\"0\"></HDkr>", {"ducker.applyDuckerReply(96, HDkr)"});
    row("HDkr No 0", "<HDkr No=\"0\"></HDkr>", {"ducker.applyDuckerReply(0, HDkr)"});
    row("HDkr without channel", "<HDkr bypass=\"0\"></HDkr>", none);
    row("HAgc 5", "<HAgc no=\"5\"></HAgc>", {"input.applyAgcReply(5, HAgc)"});
    row("HAgc 105", "<HAgc no=\"105\"></HAgc>", none);
    row("HCom 5", "<HCom no=\"5\" gr=\"3\"></HCom>", {"input.applyCompressorReply(5, HCom)"});
    row("HCom 105", "<HCom no=\"105\"></HCom>", none);
    row("HExp 5", "<HExp no=\"5\"></HExp>", {"input.applyExpanderReply(5, HExp)"});
    row("HExp 105", "<HExp no=\"105\"></HExp>", none);
    row("HLmt 105", "<HLmt no=\"105\" gr=\"2\"></HLmt>", {"output.applyLimiterReply(105, HLmt)"});
    row("HLmt 5", "<HLmt no=\"5\"></HLmt>", none);
    row("HNg 5", "<HNg no=\"5\" opt=\"1\">-20</HNg>", {"input.applyGeneratorReply(5, HNg)"});
    row("HNg 105", "<HNg no=\"105\"></HNg>", none);
    row("HNg without channel", "<HNg opt=\"1\">-20</HNg>", none);
}

// Beyond the log, it checks that no reply, routed or dropped, leaves a send gate closed.
void TstDispatch::routing()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, calls);
    RecordingTargets t;
    ReplyDispatch::dispatchReply(reply, t);
    QCOMPARE(t.log, calls);
    QVERIFY(t.input->sendEnabled);
    QVERIFY(t.output->sendEnabled);
}

// One input and one output channel, each starting with both gates open and then with both closed.
void TstDispatch::levelReplyRestoresGates_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("gate");
    QTest::newRow("input, gate open") << 3 << true;
    QTest::newRow("input, gate closed") << 3 << false;
    QTest::newRow("output, gate open") << 107 << true;
    QTest::newRow("output, gate closed") << 107 << false;
}

void TstDispatch::levelReplyRestoresGates()
{
    QFETCH(int, channel);
    QFETCH(bool, gate);
    RecordingTargets t;
    t.input->sendEnabled = gate;
    t.output->sendEnabled = gate;
    ReplyDispatch::dispatchReply(QString("<HLevCtrl no=\"%1\">-3</HLevCtrl>").arg(channel), t);
    QCOMPARE(t.log.size(), 1);
    // During the call, the gate on the channel's own side reads 0, while the other side keeps its
    // preset; for example channel 107 with the gates preset closed logs " gates 0 0".
    QVERIFY(t.log.first().endsWith(channel < 100 ? QString(" gates 0 %1").arg(int(gate))
                                                 : QString(" gates %1 0").arg(int(gate))));
    // A gate preset to closed must stay closed after the reply, so the dispatcher has to put back
    // the previous value rather than simply reopen the gate.
    QCOMPARE(t.input->sendEnabled, gate);
    QCOMPARE(t.output->sendEnabled, gate);
}

// Ten reports at 50 × 18000 give one refresh showing 50. The sample list then holds at most ten
// entries, and the next refresh comes after ten more reports.
void TstDispatch::cpuReportsRefreshEveryTenth()
{
    RecordingTargets t;
    const QString report("<HCpu clk=\"%1\"></HCpu>");
    for (int i = 0; i < 9; ++i)
        ReplyDispatch::dispatchReply(report.arg(50 * 18000), t);
    QCOMPARE(t.log, QStringList());
    // Each report adds a sample even while the indicator is not refreshed.
    QCOMPARE(cpuLoadSamples.size(), 9);
    ReplyDispatch::dispatchReply(report.arg(50 * 18000), t);
    QCOMPARE(t.log, QStringList{"cpu.setCpuUsage(50)"});
    // The refresh resets the report count to 0.
    QCOMPARE(t.reportCount, 0);

    // The eleventh drops the first sample; the indicator waits for the twentieth.
    for (int i = 0; i < 9; ++i)
        ReplyDispatch::dispatchReply(report.arg(80 * 18000), t);
    // After nineteen reports the list still holds ten samples, so the eleventh report pushed out
    // the oldest.
    QCOMPARE(cpuLoadSamples.size(), 10);
    // The ten samples are one 50 and nine 80s, so the average is (50 + 720) / 10 = 77.
    QCOMPARE(averageCpuLoad(), (50 + 9 * 80) / 10);
    QCOMPARE(t.log.size(), 1);
    // The twentieth report refreshes the indicator, and by then all ten samples are 80, so it
    // shows 80.
    ReplyDispatch::dispatchReply(report.arg(80 * 18000), t);
    QCOMPARE(t.log.last(), QString("cpu.setCpuUsage(80)"));
}

// A missing clk and a clk that is not a number both record a load of 0, and both still count as
// reports.
void TstDispatch::cpuReportWithoutClockCountsZero()
{
    RecordingTargets t;
    ReplyDispatch::dispatchReply("<HCpu></HCpu>", t);
    ReplyDispatch::dispatchReply("<HCpu clk=\"fast\"></HCpu>", t);
    QCOMPARE(cpuLoadSamples, QVector<int>({0, 0}));
    QCOMPARE(t.reportCount, 2);
}

void TstDispatch::noIndicatorYetIsNoCrash()
{
    RecordingTargets t;
    // With no indicator, the tenth report must skip the call and still reset the count, which then
    // ends at 0 with an empty log.
    t.cpuInfo = nullptr;
    for (int i = 0; i < 10; ++i)
        ReplyDispatch::dispatchReply("<HCpu clk=\"18000\"></HCpu>", t);
    QCOMPARE(t.reportCount, 0);
    QCOMPARE(t.log, QStringList());
}

QTEST_MAIN(TstDispatch)
#include "tst_dispatch.moc"
