#include <QtTest>

#include "app/mainwindow.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/editorcontrols.h"
#include "widgets/metergraph.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

// The meters of the block editors that show one channel at a time (the expander's, the
// compressor's and the limiter's gain reduction, the compressor's and the limiter's OUT, the
// AGC's IN and OUT), through the real main window and the fake unit: after every way of
// switching the shown channel, a meter shows that channel's last report, whenever it came, or
// the meter's rest value until one comes. Reports send nothing.

namespace {

// What a gain-reduction bar or a level meter shows.
int shownValue(QWidget *meter)
{
    if (auto *bar = qobject_cast<QProgressBar *>(meter))
        return bar->value();
    return static_cast<MeterGraph *>(meter)->level;
}

QWidget *currentPage(MainWindow *w)
{
    return w->findChild<QStackedWidget *>(QStringLiteral("mainStackedWidget"))->currentWidget();
}

QWidget *shownEditor(MainWindow *w)
{
    return currentPage(w)
        ->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
        ->currentWidget();
}

QPushButton *overviewButton(MainWindow *w, const QString &name)
{
    return w->findChild<DspMoudle *>()->findChild<QPushButton *>(name);
}

} // namespace

class TstChannelMeters : public QObject
{
    Q_OBJECT
private slots:
    void meterFollowsTheShownChannel_data();
    void meterFollowsTheShownChannel();
};

void TstChannelMeters::meterFollowsTheShownChannel_data()
{
    QTest::addColumn<QString>("block");  // the overview's open buttons: %1 the channel shown
    QTest::addColumn<int>("first");      // from 1
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("pageButton"); // the channel page's button of the block
    QTest::addColumn<QString>("meter");
    QTest::addColumn<QString>("report"); // %1 the unit's channel number, %2 the value
    QTest::addColumn<int>("rest");
    QTest::addColumn<QString>("switchBy");

    struct Meter
    {
        const char *name;
        const char *block;
        int first, second;
        const char *pageButton;
        const char *meter;
        const char *report;
        int rest;
    };
    const Meter meters[] = {
        {"expander G.R.", "input%1ExpBtn", 1, 3, "expanderBtn", "grProgressBar",
         "<HExp no=\"%1\" gr=\"%2\"></HExp>", -90},
        {"compressor G.R.", "input%1CompBtn", 1, 3, "compressorBtn", "grProgressBar",
         "<HCom no=\"%1\" gr=\"%2\" rms=\"-20\"></HCom>", -90},
        {"compressor OUT", "input%1CompBtn", 2, 8, "compressorBtn", "meterWidget",
         "<HCom no=\"%1\" gr=\"-10\" rms=\"%2\"></HCom>", -100},
        {"AGC IN", "input%1AgcBtn", 1, 3, "agcBtn", "inMeterWidget",
         "<HAgc no=\"%1\" Irms=\"%2\" Orms=\"-20\"></HAgc>", -100},
        {"AGC OUT", "input%1AgcBtn", 4, 1, "agcBtn", "outMeterWidget",
         "<HAgc no=\"%1\" Irms=\"-20\" Orms=\"%2\"></HAgc>", -100},
        {"limiter G.R.", "output%1LimBtn", 1, 3, "limiterBtn", "grProgressBar",
         "<HLmt no=\"%1\" gr=\"%2\" rms=\"-20\"></HLmt>", -90},
        {"limiter OUT", "output%1LimBtn", 2, 5, "limiterBtn", "meterWidget",
         "<HLmt no=\"%1\" gr=\"-10\" rms=\"%2\"></HLmt>", -100},
    };
    // The selector while the editor is shown; the overview's open button of the other channel;
    // the selector on the channel strip, then the page button.
    for (const char *by : {"selector", "overview", "strip"})
        for (const Meter &m : meters)
            QTest::newRow(qPrintable(QStringLiteral("%1, by the %2").arg(m.name, by)))
                << m.block << m.first << m.second << m.pageButton << m.meter << m.report << m.rest
                << by;
}

void TstChannelMeters::meterFollowsTheShownChannel()
{
    QFETCH(QString, block);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, pageButton);
    QFETCH(QString, meter);
    QFETCH(QString, report);
    QFETCH(int, rest);
    QFETCH(QString, switchBy);

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(rig.connect());
    const bool output = block.startsWith(QLatin1String("output"));
    auto unitNumber = [output](int shown) { return output ? shown + 99 : shown - 1; };
    auto reportOf = [&](int shown, int value) {
        return report.arg(unitNumber(shown)).arg(value).toUtf8();
    };
    auto play = [&](const QByteArray &bytes) { return rig.unit()->send(bytes); };

    overviewButton(w, block.arg(first))->click();
    QWidget *editor = shownEditor(w);
    QWidget *m = requireControl<QWidget>(editor, meter);
    QCOMPARE(shownValue(m), rest);

    auto show = [&](int shown) {
        if (switchBy == "overview") {
            overviewButton(w, block.arg(shown))->click();
            return;
        }
        QWidget *page = currentPage(w);
        auto *selector = page->findChild<QComboBox *>(QStringLiteral("chanComboBox"));
        QPushButton *strip = page->findChild<QPushButton *>(
            output ? QStringLiteral("outputBtn") : QStringLiteral("inputBtn"));
        if (switchBy == "strip")
            strip->click();
        selector->setCurrentIndex(shown - 1);
        emit selector->activated(shown - 1);
        if (switchBy == "strip")
            page->findChild<QPushButton *>(pageButton)->click();
    };

    // The first channel's report, then the second channel shown: nothing came for it yet.
    QVERIFY(play(reportOf(first, -12)));
    QTRY_COMPARE(shownValue(m), -12);
    show(second);
    QCOMPARE(shownEditor(w), editor);
    QCOMPARE(shownValue(m), rest);
    QVERIFY(play(reportOf(second, -21)));
    QTRY_COMPARE(shownValue(m), -21);

    // Back to the first: its own last report. A report of the second meanwhile moves nothing
    // here, and is what the second shows when it comes back.
    show(first);
    QCOMPARE(shownValue(m), -12);
    QVERIFY(play(reportOf(second, -3) + reportOf(first, -6)));
    QTRY_COMPARE(shownValue(m), -6);
    show(second);
    QCOMPARE(shownValue(m), -3);
    QCOMPARE(rig.drainLink(), QByteArray());
}

QTEST_MAIN(TstChannelMeters)
#include "tst_channelmeters.moc"
