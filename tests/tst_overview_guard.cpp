/*
 * Tests the overview page's CPU-load guard on its module on/off switches. Every test clicks
 * buttons on one shared DspMoudle and checks three things together: whether a modal refusal box
 * appears (ModalDialogCloser counts and dismisses it), whether the button ends up checked, and
 * whether pushButtonClicked is emitted. setLoad sets the load by refilling the sample buffer. init
 * clears the samples and unchecks every button, so each case starts with all switches off and no
 * load, and cleanup clears the samples again. The data table gives the switch thresholds: 50 for
 * AEC, 70 for ANS and 90 for the other listed switches.
 */
#include <QPushButton>
#include <QtTest>

#include "overview/dspmoudle.h"
#include "support/modaldialogcloser.h"
#include "support/translation.h"
#include "widgets/cpuload.h"

namespace {

// Expected English text of the refusal box. The language test also compares against it after the
// translation is removed.
const QString kRefusal =
    QStringLiteral("The CPU usage is so high \nthat you can't enable any more DSP modules!");

// Replaces the whole buffer with kCpuLoadSampleLimit equal samples, so the average is exactly the
// requested percent. The QCOMPARE confirms the round trip through kCpuLoadPerPercent: setLoad(90)
// must read back an average of 90.
void setLoad(int percent)
{
    // Clearing first matters because samples left by an earlier call would pull the average away
    // from percent.
    clearCpuLoadSamples();
    for (int i = 0; i < kCpuLoadSampleLimit; ++i)
        appendCpuLoadSample(percent * kCpuLoadPerPercent);
    QCOMPARE(averageCpuLoad(), percent);
}

// Builds all 131 switch names: 16 inputs with Geq, Comp, Agc and Exp, plus 16 outputs with Geq,
// Delay, Twoway and Lim, gives 128, and the three global switches make 131. Channel numbers in
// names are 1-based, for example "input1GeqActiveBtn".
QStringList switchNames()
{
    QStringList names;
    for (int n = 1; n <= 16; ++n) {
        for (const char *b : {"Geq", "Comp", "Agc", "Exp"})
            names << QString("input%1%2ActiveBtn").arg(n).arg(b);
        for (const char *b : {"Geq", "Delay", "Twoway", "Lim"})
            names << QString("output%1%2ActiveBtn").arg(n).arg(b);
    }
    names << "aecActiveBtn" << "ansActiveBtn" << "fbsActiveBtn";
    return names;
}

// Returns the checked buttons by object name in findChildren order, so two calls on an unchanged
// page compare equal.
QStringList checkedButtons(const DspMoudle &page)
{
    QStringList names;
    for (QPushButton *b : page.findChildren<QPushButton *>())
        if (b->isChecked())
            names << b->objectName();
    return names;
}

} // namespace

class TstOverviewGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { clearCpuLoadSamples(); }

    void switchOnAtAndBelowThreshold_data();
    void switchOnAtAndBelowThreshold();
    void everySwitchIsRefusedAtFullLoad();
    void switchingOffIsNeverRefused();
    void mutesAndOpenButtonsAreNotGuarded();
    void refusalIsShownInTheCurrentLanguage();

private:
    DspMoudle *page = nullptr; // built once: a page takes a while to build
};

void TstOverviewGuard::initTestCase()
{
    // Registering the enums lets QSignalSpy store the pushButtonClicked arguments, which are later
    // read back with value<>().
    qRegisterMetaType<BUTTONTYPE>("BUTTONTYPE");
    qRegisterMetaType<EXTRABUTTONTYPE>("EXTRABUTTONTYPE");
    page = new DspMoudle(nullptr);
}

void TstOverviewGuard::cleanupTestCase()
{
    delete page;
}

// The page is shared by every test. A switch left on would turn the next click on it into a
// switch-off, which the guard never refuses.
void TstOverviewGuard::init()
{
    clearCpuLoadSamples();
    for (QPushButton *b : page->findChildren<QPushButton *>())
        b->setChecked(false);
}

void TstOverviewGuard::switchOnAtAndBelowThreshold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("refused");

    // Channels as the signal reports them: 0–15 for inputs, 100–115 for outputs (so output7 is
    // 106), and -1 for the global switches. Each entry yields two rows, allowed at threshold-1 and
    // refused at the threshold. For example, AEC is allowed at 49 and refused at 50.
    const struct { const char *name; BUTTONTYPE type; int chan; int threshold; } switches[] = {
        {"aecActiveBtn", BT_AEC, -1, 50},
        {"ansActiveBtn", BT_ANS, -1, 70},
        {"fbsActiveBtn", BT_FBS, -1, 90},
        {"input1GeqActiveBtn", BT_GEQ, 0, 90},
        {"input16ExpActiveBtn", BT_EXP, 15, 90},
        {"output7GeqActiveBtn", BT_GEQ, 106, 90},
        {"output16LimActiveBtn", BT_LIM, 115, 90}};
    for (const auto &s : switches) {
        QTest::addRow("%s at %d", s.name, s.threshold - 1)
            << s.name << int(s.type) << s.chan << s.threshold - 1 << false;
        QTest::addRow("%s at %d", s.name, s.threshold)
            << s.name << int(s.type) << s.chan << s.threshold << true;
    }
    // Cross rows show that thresholds differ per switch: a load of 50 refuses AEC but not ANS, and
    // 70 refuses AEC but not FBS.
    QTest::newRow("ans at 50") << "ansActiveBtn" << int(BT_ANS) << -1 << 50 << false;
    QTest::newRow("aec at 70") << "aecActiveBtn" << int(BT_AEC) << -1 << 70 << true;
    QTest::newRow("fbs at 70") << "fbsActiveBtn" << int(BT_FBS) << -1 << 70 << false;
    // A load of 0 skips setLoad, so the buffer stays empty after init, and an empty buffer must
    // not block AEC.
    QTest::newRow("aec with no report") << "aecActiveBtn" << int(BT_AEC) << -1 << 0 << false;
}

void TstOverviewGuard::switchOnAtAndBelowThreshold()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, load);
    QFETCH(bool, refused);

    if (load > 0)
        setLoad(load);
    auto *b = page->findChild<QPushButton *>(name);
    QVERIFY(b);
    QSignalSpy clicked(page, &DspMoudle::pushButtonClicked);
    // The closer is built before the click so it catches a box opened during the click.
    ModalDialogCloser closer;

    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());

    if (refused) {
        QCOMPARE(closer.count(), 1);
        QCOMPARE(closer.lastText(), kRefusal);
        QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
        QVERIFY(!b->isChecked());
        QCOMPARE(clicked.count(), 0);
    } else {
        QCOMPARE(closer.count(), 0);
        QVERIFY(b->isChecked());
        QCOMPARE(clicked.count(), 1);
        const QList<QVariant> args = clicked.first();
        // An allowed switch-on emits type, channel, EBT_ACTIVE and the new checked state true.
        QCOMPARE(int(args.at(0).value<BUTTONTYPE>()), type);
        QCOMPARE(args.at(1).toInt(), channel);
        QCOMPARE(args.at(2).value<EXTRABUTTONTYPE>(), EBT_ACTIVE);
        QCOMPARE(args.at(3).toBool(), true);
    }
}

// Each of the 131 switches, with others already on: only the clicked one
// is refused, the box shows once per refusal and nothing is emitted.
void TstOverviewGuard::everySwitchIsRefusedAtFullLoad()
{
    // Sets one mute and two switches beforehand: the GEQ on channel 100 (output1) and ANS. The two
    // checked switches are skipped in the loop, which is why 129 of the 131 are clicked and
    // refused.
    page->setMuteBtn(3, true);
    page->setGeqActiveBtn(100, true);
    page->setAnsActiveBtn(true);
    const QStringList before = checkedButtons(*page);
    QCOMPARE(before.size(), 3);

    setLoad(100);
    QSignalSpy clicked(page, &DspMoudle::pushButtonClicked);
    ModalDialogCloser closer;
    closer.setPollInterval(1);

    const QStringList names = switchNames();
    QCOMPARE(names.size(), 131);
    int refusals = 0;
    for (const QString &name : names) {
        auto *b = page->findChild<QPushButton *>(name);
        QVERIFY2(b, qPrintable(name));
        if (b->isChecked())
            continue; // already on; switching it would be a switch-off
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        ++refusals;
        QVERIFY2(closer.count() == refusals, qPrintable(name));
        QCOMPARE(closer.lastText(), kRefusal);
        QVERIFY2(!b->isChecked(), qPrintable(name));
        // After each refusal the checked set must still equal the one from before the loop, so a
        // refusal unchecks only the clicked button and leaves the other switches and the mute
        // alone.
        QCOMPARE(checkedButtons(*page), before);
    }
    QCOMPARE(refusals, 129);
    QCOMPARE(clicked.count(), 0);
}

// Each switch is put on with setChecked, which emits no click, then clicked off at full load. None
// of the 131 switch-offs opens a box, and each emits EBT_ACTIVE with false.
void TstOverviewGuard::switchingOffIsNeverRefused()
{
    setLoad(100);
    QSignalSpy clicked(page, &DspMoudle::pushButtonClicked);
    ModalDialogCloser closer;
    for (const QString &name : switchNames()) {
        auto *b = page->findChild<QPushButton *>(name);
        b->setChecked(true);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        QVERIFY(!b->isChecked());
    }
    QCOMPARE(closer.count(), 0);
    QCOMPARE(clicked.count(), 131);
    for (const QList<QVariant> &args : clicked) {
        QCOMPARE(args.at(2).value<EXTRABUTTONTYPE>(), EBT_ACTIVE);
        QCOMPARE(args.at(3).toBool(), false);
    }
}

// Every button other than a switch still emits at full load and never opens a box. That is 328
// buttons minus the 131 switches, or 197. The window() test skips buttons whose top-level window
// is not the page. Afterwards the mutes for channels 0, 15, 100 and 115 must be checked. Channels
// below 100 map to input(chan+1) and the rest to output(chan-99), so 115 is output16.
void TstOverviewGuard::mutesAndOpenButtonsAreNotGuarded()
{
    setLoad(100);
    QSignalSpy clicked(page, &DspMoudle::pushButtonClicked);
    ModalDialogCloser closer;
    int expected = 0;
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        if (b->objectName().endsWith("ActiveBtn") || b->window() != page)
            continue; // switches, and the message box's own button
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        ++expected;
    }
    QCOMPARE(expected, 328 - 131);
    QCOMPARE(clicked.count(), expected);
    QCOMPARE(closer.count(), 0);
    for (int chan : {0, 15, 100, 115})
        QVERIFY(page->findChild<QPushButton *>(
                        chan < 100 ? QString("input%1MuteBtn").arg(chan + 1)
                                   : QString("output%1MuteBtn").arg(chan - 99))
                    ->isChecked());
}

// A load of 95 is above every threshold in the table. With the translation installed the box text
// is translated, and after removing it the English text returns. The count of 2 shows that each
// click raised its own box.
void TstOverviewGuard::refusalIsShownInTheCurrentLanguage()
{
    ChineseTranslation chinese;
    QVERIFY(chinese.install());

    setLoad(95);
    ModalDialogCloser closer;
    page->findChild<QPushButton *>("output2DelayActiveBtn")->click();
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.lastText(), QString::fromUtf8("CPU占用太高\n你已无法再开启更多功能!"));

    chinese.remove();
    page->findChild<QPushButton *>("output2DelayActiveBtn")->click();
    QCOMPARE(closer.count(), 2);
    QCOMPARE(closer.lastText(), kRefusal);
}

QTEST_MAIN(TstOverviewGuard)
#include "tst_overview_guard.moc"
