#include <QtTest>

#include "forms/slotsbyname.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

// The form's connection by name against Qt's own: two identical trees, one connected each way,
// must call the same slots for the same signals, once each.

namespace {

class Receiver : public QWidget
{
    Q_OBJECT
public:
    explicit Receiver(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }
    QStringList calls;

public slots:
    void on_plain_clicked() { calls << "plain clicked()"; }
    void on_plain_toggled(bool on) { calls << QString("plain toggled(%1)").arg(on); }
    // Fewer arguments than the signal: Qt takes the first signal of that name.
    void on_check_stateChanged() { calls << "check stateChanged()"; }
    // A name with underscores beside a shorter name that is a prefix of it.
    void on_frame_4_clicked() { calls << "frame_4 clicked()"; }
    void on_frame_clicked() { calls << "frame clicked()"; }
    // Two objects of one name: Qt connects the first in its list only.
    void on_twin_clicked() { calls << "twin clicked() in " + sender()->parent()->objectName(); }
    void on_spin_valueChanged(int v) { calls << QString("spin valueChanged(%1)").arg(v); }
    void on_spin_valueChanged(const QString &) { calls << "spin valueChanged(QString)"; }
    // The receiver's own signal.
    void on_receiver_windowTitleChanged(const QString &t) { calls << "receiver title " + t; }
    // Default arguments make a cloned overload, connected once.
    void on_deep_clicked(bool checked = false) { calls << QString("deep clicked(%1)").arg(checked); }
    // Nothing of that name, or no such signal: Qt warns and connects nothing.
    void on_missing_clicked() { calls << "missing"; }
    void on_plain_nosuchSignal() { calls << "nosuch"; }
};

struct Tree
{
    Receiver root;
    QPushButton *plain, *frame, *frame4, *twinA, *twinB, *deep;
    QCheckBox *check;
    QSpinBox *spin;

    Tree()
    {
        root.setObjectName("receiver");
        plain = new QPushButton(&root);
        plain->setObjectName("plain");
        plain->setCheckable(true);
        frame = new QPushButton(&root);
        frame->setObjectName("frame");
        frame4 = new QPushButton(&root);
        frame4->setObjectName("frame_4");
        auto *holder = new QWidget(&root);
        holder->setObjectName("holder");
        twinA = new QPushButton(holder);
        twinA->setObjectName("twin");
        twinB = new QPushButton(&root);
        twinB->setObjectName("twin");
        deep = new QPushButton(new QWidget(holder));
        deep->setObjectName("deep");
        check = new QCheckBox(&root);
        check->setObjectName("check");
        spin = new QSpinBox(&root);
        spin->setObjectName("spin");
    }

    QStringList exercise()
    {
        root.calls.clear();
        plain->click();
        frame->click();
        frame4->click();
        twinA->click();
        twinB->click();
        deep->click();
        check->setChecked(true);
        spin->setValue(7);
        root.setWindowTitle("T");
        return root.calls;
    }
};

QStringList warnings;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    warnings << text;
}

} // namespace

class TstSlotsByName : public QObject
{
    Q_OBJECT
private slots:
    void sameAsQt();
};

void TstSlotsByName::sameAsQt()
{
    Tree qt;
    Tree ours;
    warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QMetaObject::connectSlotsByName(&qt.root);
    const QStringList qtWarnings = warnings;
    warnings.clear();
    FormSlots::connectSlotsByName(&ours.root);
    const QStringList ourWarnings = warnings;
    qInstallMessageHandler(previous);

    const QStringList expected = qt.exercise();
    QVERIFY(expected.contains("frame_4 clicked()"));
    QVERIFY(expected.contains("check stateChanged()"));
    QVERIFY(expected.contains("twin clicked() in holder")); // the first in Qt's list
    QCOMPARE(expected.filter("twin").size(), 1);
    QCOMPARE(expected.count("deep clicked(0)"), 1);
    QCOMPARE(ours.exercise(), expected);
    QCOMPARE(ourWarnings, qtWarnings);
    QVERIFY(qtWarnings.join('\n').contains("on_missing_clicked()"));
}

QTEST_MAIN(TstSlotsByName)
#include "tst_slotsbyname.moc"
