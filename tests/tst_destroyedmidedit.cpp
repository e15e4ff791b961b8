#include <QtTest>

#include "app/mainwindow.h"
#include "groups/hgroupmanager.h"
#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "settings/commanddialog.h"
#include "settings/gpiodialog.h"
#include "settings/scenenamedialog.h"
#include "support/connectedmainwindow.h"
#include "support/programwindows.h"
#include "support/surfaces.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>

#include <memory>
#include <vector>

// A window destroyed while the operator is typing into one of its fields: the value not yet
// committed is dropped. Nothing reaches the unit, and nothing that would make a page or dialog
// act is emitted once the destruction has begun (under the sanitizer build a slot run on a
// half-destroyed window is a report of its own).

namespace {

// Every emission that carries a command or takes a value into a page: the pages' and dialogs'
// commands, and what the value fields emit when a value is committed.
class EmissionRecorder
{
public:
    void watch(QObject *root)
    {
        watchOne(root);
        for (QObject *o : root->findChildren<QObject *>())
            watchOne(o);
    }

    // "object signal" for every watched signal that was emitted.
    QStringList fired() const
    {
        QStringList out;
        for (const Watched &w : m_watched)
            if (w.spy->count() > 0)
                out << w.name;
        return out;
    }

private:
    struct Watched
    {
        QString name;
        std::unique_ptr<QSignalSpy> spy;
    };

    void watchOne(QObject *o)
    {
        if (o->metaObject()->indexOfSignal("sendCmdSignal(QByteArray)") >= 0)
            add(o, SIGNAL(sendCmdSignal(QByteArray)));
        // The line edits inside boxes are the boxes' own business.
        QObject *parent = o->parent();
        const bool inBox =
            qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent);
        if (qobject_cast<QSpinBox *>(o))
            add(o, SIGNAL(valueChanged(int)));
        if (qobject_cast<QDoubleSpinBox *>(o))
            add(o, SIGNAL(valueChanged(double)));
        if (qobject_cast<QAbstractSpinBox *>(o))
            add(o, SIGNAL(editingFinished()));
        if (qobject_cast<QLineEdit *>(o) && !inBox) {
            add(o, SIGNAL(editingFinished()));
            add(o, SIGNAL(returnPressed()));
        }
        if (qobject_cast<QComboBox *>(o))
            add(o, SIGNAL(currentIndexChanged(int)));
        if (qobject_cast<QAbstractSlider *>(o))
            add(o, SIGNAL(valueChanged(int)));
    }

    void add(QObject *o, const char *signal)
    {
        m_watched.push_back({o->objectName() + QLatin1Char(' ') + QLatin1String(signal + 1),
                             std::make_unique<QSignalSpy>(o, signal)});
    }

    std::vector<Watched> m_watched;
};

// Gives the field the focus as a click does and types the text over its content, without
// committing it.
bool typeUncommitted(QWidget *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    if (!field->hasFocus())
        return false;
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        box->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
    return true;
}

// Makes every stack above the widget show the page that holds it.
void revealInStacks(QWidget *widget)
{
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
}

QByteArray withoutKeepAlives(QByteArray bytes)
{
    return bytes.replace(QByteArray("<HNoop></HNoop>\n"), QByteArray());
}

} // namespace

class TstDestroyedMidEdit : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowDestroyed_data();
    void mainWindowDestroyed();
    void mainWindowClosed();
    void dialogDestroyed_data();
    void dialogDestroyed();
};

// One row per kind of field and per page or editor that holds one: the surface, the buttons
// that show the editor, the field and what is typed into it.
void TstDestroyedMidEdit::mainWindowDestroyed_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    using L = QStringList;
    const QString in = QStringLiteral("page 1");
    const QString out = QStringLiteral("page 8");
    QTest::newRow("expander threshold") << in << L{"expanderBtn"} << "thrdDoubleSpinBox" << "-12";
    QTest::newRow("expander threshold beyond its range")
        << in << L{"expanderBtn"} << "thrdDoubleSpinBox" << "-1000";
    QTest::newRow("expander release") << in << L{"expanderBtn"} << "rlstmSpinBox" << "500";
    QTest::newRow("compressor ratio") << in << L{"compressorBtn"} << "rateDoubleSpinBox" << "4.5";
    QTest::newRow("AGC level") << in << L{"agcBtn"} << "lvlDoubleSpinBox" << "-10";
    QTest::newRow("input gain") << in << L{"inputBtn"} << "gainSpinBox" << "20";
    QTest::newRow("generator frequency")
        << in << L{"inputBtn", "sineBtn"} << "frequencyDubSBox" << "1000";
    QTest::newRow("input band frequency")
        << in << L{"graphicEQBtn"} << "band1FreqDoubleSpinBox" << "2000";
    QTest::newRow("output band gain") << out << L{"graphicEQBtn"} << "band1GainDoubleSpinBox" << "-6";
    QTest::newRow("limiter threshold") << out << L{"limiterBtn"} << "thrdDoubleSpinBox" << "-30";
    QTest::newRow("delay time") << out << L{"delayBtn"} << "DelayTimeSpinBox" << "12";
    QTest::newRow("fader strip level") << "faders" << L{} << "chan0DoubleSpinBox" << "-10";
    QTest::newRow("overview channel name") << "page 0" << L{} << "input1LineEdit" << "Podium";
    QTest::newRow("automixer level") << "page 2" << L{"auto0Btn"} << "input0SpinBox" << "-6";
    QTest::newRow("automixer priority") << "page 2" << L{"auto0Btn"} << "input0PrySpinBox" << "3";
    QTest::newRow("automixer output") << "page 2" << L{} << "amOutDoubleSpinBox" << "-6";
    QTest::newRow("feedback suppressor depth") << "page 3" << L{} << "mxdpDoubleSpinBox" << "-20";
    QTest::newRow("echo canceller reference") << "page 4" << L{} << "refDoubleSpinBox" << "-20";
    QTest::newRow("noise suppressor level") << "page 5" << L{} << "ansSpinBox" << "12";
    QTest::newRow("ducker threshold") << "page 6" << L{} << "thrdSpinBox" << "-30";
    QTest::newRow("matrix crosspoint") << "page 7" << L{} << "chan1DoubleSpinBox" << "-10";
    QTest::newRow("group level") << "HGroupManager" << L{} << "INADoubleSpinBox" << "-10";
    QTest::newRow("command parameter") << "CommandDialog" << L{} << "paraLineEdit" << "5";
}

void TstDestroyedMidEdit::mainWindowDestroyed()
{
    QFETCH(QString, surface);
    QFETCH(QStringList, buttons);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(rig.showConnected());
    QWidget *root = showSurface(w, surface);
    QVERIFY(root);
    QWidget *c = showControl(root, buttons, field);
    QVERIFY2(c, qPrintable(field));
    rig.drainLink();
    QVERIFY(typeUncommitted(c, typed));
    QCOMPARE(rig.drainLink(), QByteArray());

    EmissionRecorder recorder;
    for (QWidget *window : programWindows(w))
        recorder.watch(window);
    rig.destroyWindow();
    // The link closes with the window; what was written before that has arrived by then.
    QVERIFY(rig.unit()->waitForDisconnection());
    QCOMPARE(recorder.fired(), QStringList());
    QCOMPARE(withoutKeepAlives(rig.unit()->received()), QByteArray());
}

// Closing the console is its end as well: what is typed and not committed is not sent.
void TstDestroyedMidEdit::mainWindowClosed()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(rig.connect());
    QWidget *c = showControl(showSurface(w, QStringLiteral("page 1")), {"expanderBtn"},
                             QStringLiteral("thrdDoubleSpinBox"));
    QVERIFY(c);
    rig.drainLink();
    QVERIFY(typeUncommitted(c, QStringLiteral("-12")));
    QVERIFY(w->close());
    QCOMPARE(rig.drainLink(), QByteArray());
}

// The dialogs with fields, each made alone and destroyed while a field holds a typed value.
void TstDestroyedMidEdit::dialogDestroyed_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("group level") << "HGroupManager" << "INADoubleSpinBox" << "-10";
    QTest::newRow("group level beyond its range") << "HGroupManager" << "INADoubleSpinBox"
                                                  << "-500";
    QTest::newRow("GPIO meter level") << "GpioDialog" << "displayLevelSpinBox" << "-20";
    QTest::newRow("GPIO level step") << "GpioDialog" << "settingLevelSpinBox" << "5";
    QTest::newRow("command parameter") << "CommandDialog" << "paraLineEdit" << "5";
    QTest::newRow("scene name") << "SceneNameDialog" << "lineEdit" << "Evening";
    QTest::newRow("unit address") << "qDlgNetControl" << "lineEdit_IP_Addr" << "10.1.2.3";
}

void TstDestroyedMidEdit::dialogDestroyed()
{
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    DoWork worker; // the network dialog's link, never connected
    QDialog *d = nullptr;
    if (dialog == QLatin1String("HGroupManager"))
        d = new HGroupManager;
    else if (dialog == QLatin1String("GpioDialog"))
        d = new GpioDialog;
    else if (dialog == QLatin1String("CommandDialog"))
        d = new CommandDialog;
    else if (dialog == QLatin1String("SceneNameDialog"))
        d = new SceneNameDialog;
    else
        d = new qDlgNetControl(&worker, DeviceInfo());
    QPointer<QDialog> guard(d);
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QWidget *c = d->findChild<QWidget *>(field);
    QVERIFY2(c, qPrintable(field));
    revealInStacks(c);
    QVERIFY2(c->isVisible() && c->isEnabled(), qPrintable(field));
    QVERIFY(typeUncommitted(c, typed));

    EmissionRecorder recorder;
    recorder.watch(d);
    delete d;
    QVERIFY(guard.isNull());
    QCOMPARE(recorder.fired(), QStringList());
}

QTEST_MAIN(TstDestroyedMidEdit)
#include "tst_destroyedmidedit.moc"
