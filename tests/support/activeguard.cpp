/*
 * Checks a block editor's ACTIVE switch against the unit's load. verifyActiveGuard reports 90 per
 * cent and expects verifyClickRefusedForLoad's single warning with nothing changed. It then
 * reports 89 per cent and expects the click to take effect, and clears the load samples at the
 * end.
 */
#include "activeguard.h"

#include "connectedmainwindow.h"
#include "modaldialogcloser.h"
#include "widgets/cpuload.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

void verifyClickRefusedForLoad(QPushButton *active)
{
    // Counts the modal dialogs the click opens and keeps the last one's text, so exactly one
    // warning can be checked.
    ModalDialogCloser closer;
    QTest::mouseClick(active, Qt::LeftButton);
    QCOMPARE(closer.count(), 1);
    QVERIFY(closer.lastText().contains(
        "The CPU usage is so high \nthat you can't enable any more DSP modules!"));
}

void verifyActiveGuard(ConnectedMainWindow &rig, QPushButton *active, QPushButton *indicator,
                       const QSignalSpy &reported, const std::function<int()> &opt,
                       const QByteArray &bytes)
{
    QVERIFY(rig.reportCpuLoad(90));
    verifyClickRefusedForLoad(active);
    QVERIFY(!active->isChecked());
    QCOMPARE(reported.size(), 0);
    QVERIFY(!indicator->isChecked());
    QCOMPARE(opt(), 0);
    // Draining also empties the link, so the 89 per cent step compares only the bytes its own
    // click sends.
    QCOMPARE(rig.drainLink(), QByteArray());

    // 89 per cent: accepted.
    QVERIFY(rig.reportCpuLoad(89));
    QTest::mouseClick(active, Qt::LeftButton);
    QVERIFY(active->isChecked());
    QCOMPARE(reported.size(), 1);
    QVERIFY(indicator->isChecked());
    QCOMPARE(opt(), 1);
    QCOMPARE(rig.drainLink(), bytes);
    // Leaves no reported load behind for the tests that follow.
    clearCpuLoadSamples();
}
