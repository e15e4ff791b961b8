#include <QtTest>

#include "app/mainwindow.h"
#include "dynamics/expanderwidget.h"
#include "dynamics/limiter.h"
#include "eq/graphiceq.h"
#include "eq/hplpfilter.h"
#include "eq/passfilters.h"
#include "eq/peqwidget.h"
#include "overview/dspmoudle.h"
#include "support/connectedmainwindow.h"
#include "support/editorcontrols.h"
#include "support/pageinput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

// The operator holds a slider's handle while the unit reports that slider's value, through the
// real main window and the fake unit. The equaliser and filter editors move the held slider to
// the report; the release then finds slider, box and record agreeing and sends nothing. The
// dynamics editors keep the handle where the drag has it, as their frame's rule gives.

namespace {

// The editor an overview button opens, or one of the editors no control shows (input 1's
// graphic equaliser and filters, output 1's graphic equaliser), shown on its own here.
BlockEditor *openEditor(MainWindow *w, const QString &route)
{
    if (route.endsWith(QLatin1String("Btn"))) {
        w->findChild<DspMoudle *>()->findChild<QPushButton *>(route)->click();
        auto *stack = w->findChild<QStackedWidget *>(QStringLiteral("mainStackedWidget"));
        auto *page = stack->currentWidget()->findChild<QStackedWidget *>(
            QStringLiteral("stackedWidget"));
        return qobject_cast<BlockEditor *>(page->currentWidget());
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *editor = qobject_cast<BlockEditor *>(top);
        if (!editor)
            continue;
        const bool match = (route == "input graphic EQ" && qobject_cast<GraphicEQ *>(editor)
                            && editor->channel == 0)
            || (route == "output graphic EQ" && qobject_cast<GraphicEQ *>(editor)
                && editor->channel == 100)
            || (route == "input high-pass" && qobject_cast<HpFilter *>(editor))
            || (route == "input low-pass" && qobject_cast<LpFilter *>(editor));
        if (match) {
            editor->show();
            return editor;
        }
    }
    return nullptr;
}

// The command the editor's own builder gives for the part the slider belongs to: what its
// bound record now holds, as the unit would get it.
QString recordCommand(BlockEditor *editor, const QString &slider)
{
    if (auto *e = qobject_cast<PeqWidget *>(editor))
        return e->buildPeqCommand();
    if (auto *e = qobject_cast<HPLPFilter *>(editor))
        return slider.startsWith(QLatin1String("hp")) ? e->buildHpfCommand()
                                                      : e->buildLpfCommand();
    if (auto *e = qobject_cast<HpFilter *>(editor))
        return e->buildHpfCommand();
    if (auto *e = qobject_cast<LpFilter *>(editor))
        return e->buildLpfCommand();
    if (auto *e = qobject_cast<GraphicEQ *>(editor))
        return e->buildGeqCommand();
    if (auto *e = qobject_cast<ExpanderWidget *>(editor))
        return e->buildExpanderCommand();
    if (auto *e = qobject_cast<Limiter *>(editor))
        return e->buildLimiterCommand();
    return QString();
}

double boxValue(const QAbstractSpinBox *box)
{
    return box->property("value").toDouble();
}

} // namespace

class TstHeldSliders : public QObject
{
    Q_OBJECT
private slots:
    void replyWhileHeld_data();
    void replyWhileHeld();
};

void TstHeldSliders::replyWhileHeld_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("dragFirst");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("position");  // the slider's value from the report on
    QTest::addColumn<double>("shown");  // the box's
    QTest::addColumn<QString>("record"); // in the record's command

    QTest::newRow("input EQ, band 3 gain")
        << "input1GeqBtn" << "band3GainSlider" << "band3GainDoubleSpinBox" << false
        << QByteArray("<HPeq no=\"0\" opt=\"1\"><Band no=\"2\" opt=\"1\" type=\"5\" frq=\"500\" "
                      "wd=\"141\">-65</Band></HPeq>")
        << -65 << -6.5 << "<Band no=\"2\" opt=\"1\" type=\"5\" frq=\"500\" wd=\"141\">-65</Band>";
    QTest::newRow("input EQ, band 8 frequency, dragged first")
        << "input1GeqBtn" << "band8FreqSlider" << "band8FreqDoubleSpinBox" << true
        << QByteArray("<HPeq no=\"0\" opt=\"0\"><Band no=\"7\" frq=\"1000\">0</Band></HPeq>")
        << 3400 << 1000.0 << "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"1000\" wd=\"70\">0</Band>";
    QTest::newRow("output EQ, band 5 Q")
        << "output1GeqBtn" << "band5QValueSlider" << "band5QValueDoubleSpinBox" << false
        << QByteArray("<HPeq no=\"100\" opt=\"0\"><Band no=\"4\" wd=\"333\">-100</Band></HPeq>")
        << 333 << 3.33 << "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"333\">-100</Band>";
    QTest::newRow("crossover, high-pass corner")
        << "output1TwowayBtn" << "hpFrequencySlider" << "hpFrequencyDoubleSpinBox" << false
        << QByteArray("<HHpf no=\"100\" opt=\"1\" type=\"0\" rate=\"3\">1000</HHpf>") << 3400
        << 1000.0 << "<HHpf no=\"100\" opt=\"1\" type=\"0\" rate=\"3\">1000</HHpf>\n";
    QTest::newRow("crossover, low-pass corner, dragged first")
        << "output1TwowayBtn" << "lpFrequencySlider" << "lpFrequencyDoubleSpinBox" << true
        << QByteArray("<HLpf no=\"100\" opt=\"0\" type=\"0\" rate=\"3\">5000</HLpf>") << 4800
        << 5000.0 << "<HLpf no=\"100\" opt=\"0\" type=\"0\" rate=\"3\">5000</HLpf>\n";
    QTest::newRow("input high-pass")
        << "input high-pass" << "frequencySlider" << "frequencyDoubleSpinBox" << false
        << QByteArray("<HHpf no=\"0\" bypass=\"0\">300</HHpf>") << 2353 << 300.0
        << "<HHpf no=\"0\" bypass=\"0\">300</HHpf>\n";
    QTest::newRow("input low-pass, dragged first")
        << "input low-pass" << "frequencySlider" << "frequencyDoubleSpinBox" << true
        << QByteArray("<HLpf no=\"0\" bypass=\"1\">5000</HLpf>") << 4800 << 5000.0
        << "<HLpf no=\"0\" bypass=\"1\">5000</HLpf>\n";
    QTest::newRow("input graphic EQ, band 4")
        << "input graphic EQ" << "bandSlider4" << "bandSpinBox4" << false
        << QByteArray("<HGeq no=\"0\" bypass=\"0\"><Band no=\"3\">-7</Band></HGeq>") << -7 << -7.0
        << "<Band no=\"3\">-7</Band>";
    QTest::newRow("output graphic EQ, band 10, dragged first")
        << "output graphic EQ" << "bandSlider10" << "bandSpinBox10" << true
        << QByteArray("<HGeq no=\"100\" bypass=\"1\"><Band no=\"9\">12</Band></HGeq>") << 12
        << 12.0 << "<Band no=\"9\">12</Band>";
    // The frame's rule: a held dynamics slider stays; the box shows the report.
    QTest::newRow("expander threshold stays held")
        << "input1ExpBtn" << "thrdSlider" << "thrdDoubleSpinBox" << false
        << QByteArray("<HExp no=\"0\" thrd=\"-355\"></HExp>") << -600 << -35.5 << "thrd=\"-355\"";
    QTest::newRow("limiter release stays held")
        << "output1LimBtn" << "rlstmSlider" << "rlstmSpinBox" << false
        << QByteArray("<HLmt no=\"100\" rlstm=\"250\"></HLmt>") << 1 << 250.0 << "rlstm=\"250\"";
}

void TstHeldSliders::replyWhileHeld()
{
    QFETCH(QString, route);
    QFETCH(QString, slider);
    QFETCH(QString, box);
    QFETCH(bool, dragFirst);
    QFETCH(QByteArray, reply);
    QFETCH(int, position);
    QFETCH(double, shown);
    QFETCH(QString, record);

    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(rig.connect());
    BlockEditor *editor = openEditor(w, route);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
    QSlider *s = requireControl<QSlider>(editor, slider);
    auto *b = requireControl<QAbstractSpinBox>(editor, box);
    QCOMPARE(rig.drainLink(), QByteArray());

    const QPoint handle = sliderHandleCentre(s);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, handle);
    QVERIFY(s->isSliderDown());
    QPoint at = handle;
    if (dragFirst) {
        // A few pixels toward the middle of the groove, so that the drag has somewhere to go.
        const QPoint towardMiddle = s->rect().center() - handle;
        const QPoint step(towardMiddle.x() > 0 ? 12 : -12, towardMiddle.y() > 0 ? 12 : -12);
        at += s->orientation() == Qt::Horizontal ? QPoint(step.x(), 0) : QPoint(0, step.y());
        const int before = s->sliderPosition();
        sendMouseMove(s, at, Qt::LeftButton);
        QVERIFY(s->sliderPosition() != before);
        // A tracking slider sends its step as it goes: the record's command, once.
        QCOMPARE(QString::fromUtf8(rig.drainLink()), recordCommand(editor, slider));
    }

    QVERIFY(rig.unit()->send(reply));
    QTRY_COMPARE(boxValue(b), shown);
    QVERIFY(s->isSliderDown());
    QCOMPARE(s->value(), position);
    QCOMPARE(s->sliderPosition(), position);

    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!s->isSliderDown());
    QCOMPARE(s->value(), position);
    QCOMPARE(boxValue(b), shown);
    QVERIFY2(recordCommand(editor, slider).contains(record),
             qPrintable(recordCommand(editor, slider)));
    // Neither the report nor the release sends anything.
    QCOMPARE(rig.drainLink(), QByteArray());
    editor->hide();
}

QTEST_MAIN(TstHeldSliders)
#include "tst_heldsliders.moc"
