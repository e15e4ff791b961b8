#include <QtTest>

#include "app/mainwindow.h"
#include "support/connectedmainwindow.h"
#include "widgets/cpuload.h"
#include "widgets/levelmapping.h"
#include "widgets/metergraph.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QToolButton>

// The unit's replies as the socket delivers them, through the reply queue, in 1460-byte reads:
// every control ends as the last reply for it says, and the window sends nothing back.

namespace {

int channelOf(int k) { return k < 16 ? k : 100 + (k - 16); }

QString stripName(int channel)
{
    return QString::number(channel);
}

} // namespace

class TstReplyFlow : public QObject
{
    Q_OBJECT
private slots:
    void mixedRepliesInReads();
};

void TstReplyFlow::mixedRepliesInReads()
{
    ConnectedMainWindow fixture;
    MainWindow *w = fixture.window();
    QVERIFY(fixture.connect());
    QCOMPARE(fixture.drainLink(), QByteArray());
    clearCpuLoadSamples();

    // The last value each reply set, by control.
    QMap<int, int> meters;      // channel -> rms
    QMap<int, double> levels;   // channel -> dB
    QMap<int, bool> mutes;      // channel -> muted
    QMap<int, QSet<int>> mixes; // output -> inputs switched on
    QVector<int> loads;

    QRandomGenerator random(12);
    QByteArray stream;
    const int kReplies = 1000;
    for (int i = 0; i < kReplies - 1; ++i) {
        const int ch = channelOf(random.bounded(32));
        const int kind = random.bounded(10);
        if (kind < 5) {
            const int rms = -random.bounded(64);
            stream += QString("<HMtr no=\"%1\" rms=\"%2\"></HMtr>").arg(ch).arg(rms).toUtf8();
            meters[ch] = rms;
        } else if (kind < 7) {
            // Whole steps apart, so that every new level moves the box.
            const double dB = -random.bounded(40) - 0.5;
            stream += QString("<HLevCtrl no=\"%1\">%2</HLevCtrl>").arg(ch).arg(dB).toUtf8();
            levels[ch] = dB;
        } else if (kind < 8) {
            const bool mute = random.bounded(2);
            stream += QString("<HChanl no=\"%1\" mu=\"%2\">0</HChanl>").arg(ch).arg(int(mute)).toUtf8();
            mutes[ch] = mute;
        } else if (kind < 9) {
            const int out = 100 + random.bounded(8);
            const int a = random.bounded(8);
            const int b = random.bounded(8);
            stream += QString("<HMmx no=\"%1\"><In no=\"%2\">0</In><In no=\"%3\">-6</In></HMmx>")
                          .arg(out).arg(a).arg(b).toUtf8();
            mixes[out] = QSet<int>{a, b};
        } else {
            const int clk = 100000 + random.bounded(900000);
            stream += QString("<HCpu clk=\"%1\"></HCpu>").arg(clk).toUtf8();
            loads << clk;
        }
        stream += "\n";
    }
    // The last one shows when everything before it has been dispatched.
    stream += "<HLevCtrl no=\"115\">-77.5</HLevCtrl>\n";
    levels[115] = -77.5;

    QVERIFY(fixture.unit()->sendInPieces(stream, 1460, 1));
    auto *lastBox = w->centralWidget()->findChild<QWidget *>("volFrame")
                        ->findChild<QDoubleSpinBox *>("chan115DoubleSpinBox");
    QTRY_COMPARE_WITH_TIMEOUT(lastBox->value(), -77.5, 10000);

    // Other pages use some of the strips' object names: look in the fader band only.
    QWidget *strips = w->centralWidget()->findChild<QWidget *>("volFrame");
    QVERIFY(strips);
    for (auto it = meters.cbegin(); it != meters.cend(); ++it) {
        const int ch = it.key();
        const QString name = ch < 100 ? QString("input%1Meter").arg(ch + 1)
                                      : QString("output%1Meter").arg(ch - 99);
        QCOMPARE(w->findChild<MeterGraph *>(name)->level, it.value());
    }
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        const QString ch = stripName(it.key());
        QCOMPARE(strips->findChild<QDoubleSpinBox *>("chan" + ch + "DoubleSpinBox")->value(),
                 it.value());
        QCOMPARE(strips->findChild<QSlider *>("chan" + ch + "Slider")->value(),
                 dbToFaderPosition(it.value()));
    }
    for (auto it = mutes.cbegin(); it != mutes.cend(); ++it) {
        QCOMPARE(strips->findChild<QPushButton *>("mute" + stripName(it.key()) + "Btn")->isChecked(),
                 it.value());
        const QString overview = it.key() < 100 ? QString("input%1MuteBtn").arg(it.key() + 1)
                                                : QString("output%1MuteBtn").arg(it.key() - 99);
        QCOMPARE(w->findChild<QPushButton *>(overview)->isChecked(), it.value());
    }
    for (auto it = mixes.cbegin(); it != mixes.cend(); ++it) {
        for (int in = 0; in < 8; ++in) {
            const QString cell = QString("chan%1Sub%2TBtn").arg(in + 1).arg(it.key() - 99);
            QCOMPARE(w->findChild<QToolButton *>(cell)->isChecked(), it.value().contains(in));
        }
    }
    QCOMPARE(cpuLoadSamples, loads.mid(qMax(0, loads.size() - 10)));
    QCOMPARE(fixture.drainLink(), QByteArray()); // no reply sent anything
    clearCpuLoadSamples();
}

QTEST_MAIN(TstReplyFlow)
#include "tst_replyflow.moc"
