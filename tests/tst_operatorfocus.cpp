#include <QtTest>

#include "app/mainwindow.h"
#include "settings/serialdialog.h"
#include "support/connectedmainwindow.h"
#include "support/modaldialogcloser.h"
#include "support/operatorfocus.h"
#include "support/pageinput.h"
#include "support/programwindows.h"
#include "support/surfaces.h"
#include "support/windowdialog.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <functional>

// The wheel acts only on a control the operator gave the focus (a click, Tab or Backtab, a
// key on it), never on one that has the focus a window gave itself: at its first opening,
// when it becomes active again, or from the program's own code. Every page, the fader strips
// and every dialog, each in a main window of its own, so that each dialog opens for the first
// time; and the serial dialog's baud rate end to end.
class TstOperatorFocus : public QObject
{
    Q_OBJECT
private slots:
    void wheelActsOnlyWhereTheOperatorGaveFocus_data();
    void wheelActsOnlyWhereTheOperatorGaveFocus();
    void serialBaudRate_data();
    void serialBaudRate();
};

namespace {

QString focusName()
{
    QWidget *f = QApplication::focusWidget();
    return f ? QLatin1String(f->metaObject()->className()) + QLatin1Char(' ') + f->objectName()
             : QStringLiteral("none");
}

} // namespace

void TstOperatorFocus::wheelActsOnlyWhereTheOperatorGaveFocus_data()
{
    addSurfaceRows();
}

// Without a click the wheel changes nothing and sends nothing, over every control: as the
// surface opens, with the focus the program's code gives a control, after the window lost the
// activation and took it back (also from a control the operator had clicked), and when a
// dialog opens again. After a real click each control with steps steps.
void TstOperatorFocus::wheelActsOnlyWhereTheOperatorGaveFocus()
{
    QFETCH(QString, surface);
    ConnectedMainWindow rig;
    QVERIFY(rig.showConnected());
    MainWindow *w = rig.window();
    QWidget *root = showSurface(w, surface);
    QVERIFY(root);
    QWidget *window = root->window();
    QStringList faults;
    int controls = 0;

    // Three notches over each control, the focus as it stands or as `focus` gives it.
    auto wheelOverEach = [&](const QString &when, const std::function<void(QWidget *)> &focus) {
        controls = 0;
        forEachShownWidget(root, [&](QWidget *c) {
            if (!isValueControl(c))
                return;
            ++controls;
            if (focus)
                focus(c);
            const double before = controlValue(c);
            const bool focused = c->hasFocus();
            for (int delta : {-120, 120, -120})
                turnWheel(c, delta);
            if (controlValue(c) != before)
                faults << QStringLiteral("%1: %2%3 changed")
                              .arg(when, controlName(c),
                                   focused ? QStringLiteral(" (focused)") : QString());
        });
        const QByteArray sent = rig.drainLink();
        if (!sent.isEmpty())
            faults << when + QStringLiteral(": sent ") + QString::fromUtf8(sent);
    };

    wheelOverEach(QStringLiteral("as opened, focus on ") + focusName(), nullptr);
    wheelOverEach(QStringLiteral("focus set by code"), [](QWidget *c) { c->setFocus(); });

    // A control the operator clicked, then the window left and taken back.
    QString clicked;
    forEachShownWidget(root, [&](QWidget *c) {
        if (clicked.isEmpty() && isValueControl(c) && c->isEnabled()
            && (c->focusPolicy() & Qt::ClickFocus) && clickForFocus(c))
            clicked = controlName(c);
    });
    rig.drainLink();
    QVERIFY(leaveAndReactivate(window));
    wheelOverEach(QStringLiteral("active again after a click on ") + clicked + ", focus on "
                      + focusName(),
                  nullptr);

    if (window != w) {
        // Closed, the main window active again, then opened again.
        window->hide();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(showSurface(w, surface) == root);
        wheelOverEach(QStringLiteral("opened again, focus on ") + focusName(), nullptr);
    }

    // A real click, then the wheel steps what has steps, and back again.
    forEachShownWidget(root, [&](QWidget *c) {
        if (!isValueControl(c) || !c->isEnabled() || !(c->focusPolicy() & Qt::ClickFocus))
            return;
        if (!clickForFocus(c)) {
            faults << controlName(c) + " takes no focus from a click";
            return;
        }
        const double before = controlValue(c);
        const int down = controlCanStepDown(c) ? -120 : 120;
        turnWheel(c, down);
        const bool moved = controlValue(c) != before;
        if (moved != controlHasSteps(c))
            faults << controlName(c) + (moved ? " moved without steps" : " did not step");
        if (moved)
            turnWheel(c, -down);
        if (controlValue(c) != before)
            faults << controlName(c) + " did not step back";
    });
    rig.drainLink();
    if (window != w)
        window->hide();

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QStringList withoutControls{QStringLiteral("page 0"), QStringLiteral("UpdateDialog"),
                                      QStringLiteral("AboutDialog"), QStringLiteral("SceneDialog")};
    QCOMPARE(controls > 0, !withoutControls.contains(surface));
}

// The serial dialog opened by its action, as a modal dialog, with the operator's steps:
// <wheel-> and <wheel+> a notch over the baud rate; <click> a real click on it; <Tab>,
// <Backtab> and <Down> keys; <away> another window active and this one again; <reopen> the
// dialog closed by its button and opened again; <save> the Save button.
void TstOperatorFocus::serialBaudRate_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("sent");
    using L = QStringList;
    auto huart = [](const char *baud) {
        return "<HUart check=\"0\" data=\"8\" stop=\"1\">" + QByteArray(baud) + "</HUart>\n";
    };
    QTest::newRow("wheel at the first opening")
        << L{"<wheel->", "<wheel->", "<save>"} << "9600" << huart("9600");
    QTest::newRow("wheel up at the first opening") << L{"<wheel+>", "<save>"} << "9600"
                                                   << huart("9600");
    QTest::newRow("wheel after the window was left and taken back")
        << L{"<away>", "<wheel->", "<save>"} << "9600" << huart("9600");
    QTest::newRow("a click, then the wheel") << L{"<click>", "<wheel->", "<save>"} << "19200"
                                             << huart("19200");
    QTest::newRow("a click, then the wheel twice")
        << L{"<click>", "<wheel->", "<wheel->", "<save>"} << "38400" << huart("38400");
    QTest::newRow("a click, then up") << L{"<click>", "<wheel+>", "<save>"} << "4800"
                                      << huart("4800");
    QTest::newRow("a click, the window left and taken back, then the wheel")
        << L{"<click>", "<away>", "<wheel->", "<save>"} << "9600" << huart("9600");
    QTest::newRow("Tab away and Backtab back, then the wheel")
        << L{"<Tab>", "<Backtab>", "<wheel->", "<save>"} << "19200" << huart("19200");
    QTest::newRow("a key on it, then the wheel")
        << L{"<Down>", "<wheel->", "<save>"} << "38400" << huart("38400");
    QTest::newRow("a click, closed and opened again, then the wheel")
        << L{"<click>", "<reopen>", "<wheel->", "<save>"} << "9600" << huart("9600");
    QTest::newRow("nothing saved sends nothing") << L{"<click>", "<wheel->"} << "19200"
                                                 << QByteArray();
}

void TstOperatorFocus::serialBaudRate()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QByteArray, sent);
    ConnectedMainWindow rig;
    QVERIFY(rig.showConnected());
    MainWindow *w = rig.window();
    QAction *serial = nullptr;
    for (QAction *action : w->findChildren<QAction *>())
        if (action->text() == QLatin1String("Serial"))
            serial = action;
    QVERIFY(serial);
    QTRY_VERIFY(serial->isEnabled());
    auto *dialog = windowDialog<SerialDialog>(w);
    QVERIFY(dialog);
    auto *baud = dialog->findChild<QComboBox *>(QStringLiteral("baudCmbBox"));
    auto *save = dialog->findChild<QPushButton *>(QStringLiteral("saveBtn"));
    auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closePushButton"));
    QVERIFY(baud && save && close);
    QString firstFocus;
    QString shownAtEnd;
    QStringList faults;
    ModalDialogCloser closer(ModalDialogCloser::Leave);
    int next = 0;
    bool reopen = false;
    connect(&closer, &ModalDialogCloser::dialogSeen, dialog, [&](int seen) {
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            faults << "the dialog never became active";
            QTest::mouseClick(close, Qt::LeftButton);
            return;
        }
        if (seen == 0)
            firstFocus = focusName();
        reopen = false;
        while (next < steps.size() && !reopen) {
            const QString step = steps.at(next++);
            if (step == QLatin1String("<wheel->") || step == QLatin1String("<wheel+>")) {
                turnWheel(baud, step == QLatin1String("<wheel+>") ? 120 : -120);
            } else if (step == QLatin1String("<click>")) {
                if (!clickForFocus(baud))
                    faults << "the click gave no focus";
            } else if (step == QLatin1String("<Tab>") || step == QLatin1String("<Backtab>")
                       || step == QLatin1String("<Down>")) {
                const Qt::Key key = step == QLatin1String("<Tab>")       ? Qt::Key_Tab
                                    : step == QLatin1String("<Backtab>") ? Qt::Key_Backtab
                                                                          : Qt::Key_Down;
                QTest::keyClick(QApplication::focusWidget(), key);
            } else if (step == QLatin1String("<away>")) {
                if (!leaveAndReactivate(dialog))
                    faults << "the dialog did not become active again";
            } else if (step == QLatin1String("<reopen>")) {
                reopen = true;
            } else if (step == QLatin1String("<save>")) {
                QTest::mouseClick(save, Qt::LeftButton);
            }
        }
        shownAtEnd = baud->currentText();
        QTest::mouseClick(close, Qt::LeftButton);
    });
    serial->trigger();
    // Closed by its button and opened again by the action; the steps go on there.
    while (reopen && faults.isEmpty())
        serial->trigger();
    QVERIFY(!dialog->isVisible());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The dialog gives itself this focus as it opens.
    QCOMPARE(firstFocus, QStringLiteral("QComboBox baudCmbBox"));
    QCOMPARE(shownAtEnd, shown);
    QCOMPARE(rig.drainLink(), sent);
}

QTEST_MAIN(TstOperatorFocus)
#include "tst_operatorfocus.moc"
