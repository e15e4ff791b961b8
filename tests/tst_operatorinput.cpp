/*
 * Drives operator input into the connected main window and compares what the link to the fake unit
 * carries, and where each control ends up. The input covered is wheel turns, Home and End, arrow
 * keys, and typed text committed with Return or Tab. Three sweeps and a range check run over every
 * visible value control of each surface row from addSurfaceRows, through checkEveryControl and
 * walkControls, and gather all faults of a surface into one message. operatorSteps replays
 * scripted steps on one named control and compares exact bytes. Every test shares one
 * ConnectedMainWindow built in initTestCase; init and cleanup drain the link, drop focus, close a
 * shown dialog and return the main stack to page 0, so each row starts alike.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "link/qdlgnetcontrol.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/fbscommands.h"
#include "support/peqcommandtext.h"
#include "support/operatorfocus.h"
#include "support/pageinput.h"
#include "support/surfaces.h"
#include "support/windowdialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>

namespace {

// Head passed to peqCommandText by the rows on the band controls of the out surface, kept in one
// place so their expected texts share it.
const char kOutputPeqHead[] = "<HPeq no=\"100\" opt=\"0\">";

// Sets a control directly, not as the operator would. A combo box takes v as an index; sliders and
// integer spin boxes truncate it with int(), so 2.9 becomes 2; a double spin box takes v
// unchanged; any other widget is left as it is.
void setValueOf(QWidget *control, double v)
{
    // The four casts are to unrelated classes, so a control matches at most one branch.
    if (auto *c = qobject_cast<QComboBox *>(control))
        c->setCurrentIndex(int(v));
    else if (auto *s = qobject_cast<QAbstractSlider *>(control))
        s->setValue(int(v));
    else if (auto *b = qobject_cast<QSpinBox *>(control))
        b->setValue(int(v));
    else if (auto *b = qobject_cast<QDoubleSpinBox *>(control))
        b->setValue(v);
}

// Back to an earlier value the way the operator would set it, so that the page's record
// follows: a combo box by the focused wheel (its handlers may take only the operator's
// choice), anything else by its value.
void restoreValue(QWidget *control, double v)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    if (!combo) {
        setValueOf(control, v);
        return;
    }
    // Focus first: the wheel tests expect a combo without focus to ignore the wheel, so the turns
    // below would not move it otherwise.
    combo->setFocus(Qt::MouseFocusReason);
    // At most count() notches, so a target the combo cannot reach ends the loop. The code turns
    // -120 when the index must rise, so going from index 1 to index 3 takes two turns of -120.
    for (int turns = combo->count(); combo->currentIndex() != int(v) && turns > 0; --turns)
        turnWheel(combo, combo->currentIndex() < int(v) ? -120 : 120);
    // Leaves the combo unfocused, as the wheel-without-focus checks expect of every control they
    // reach.
    combo->clearFocus();
}

// Every visible control under root once, with every page of every stack inside it shown in
// turn (nested stacks too); each stack is left at the page it showed.
void walkControls(QWidget *root, const std::function<void(QWidget *)> &check,
                  QSet<QWidget *> &seen)
{
    // findChildren is recursive, so this pass reaches controls at any depth, but only those
    // visible now; controls on hidden stack pages are reached by the stack pass below.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // seen keeps each control to one check, even though the stack pass walks subtrees this
        // pass has already covered.
        if (isValueControl(w) && w->isVisible() && !seen.contains(w)) {
            seen.insert(w);
            check(w);
        }
    }
    // Also recursive, so a nested stack is walked from root and again from inside its parent's
    // page; seen stops the repeat checks, though not the repeated page switching.
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        // Switching the pages of a hidden stack would not make their controls visible, so it is
        // skipped.
        if (!stack->isVisible())
            continue;
        // Remembered so the surface is left showing the page it showed before the walk.
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            // Showing page i lets its controls pass the isVisible test in the recursive call.
            stack->setCurrentIndex(i);
            walkControls(stack->widget(i), check, seen);
        }
        stack->setCurrentIndex(shown);
    }
}

// Counts the wheel events that reach a widget.
class WheelSpy : public QObject
{
public:
    // Installs itself as an event filter on construction and only counts, so the watched object
    // still gets and handles every wheel event.
    explicit WheelSpy(QObject *watched) : m_watched(watched) { watched->installEventFilter(this); }
    // The guarded pointer is null once the watched object is destroyed, so the filter is removed
    // only from a live object.
    ~WheelSpy() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }
    // Wheel events seen since construction; public so a check can read it directly.
    int count = 0;

protected:
    // Returning false passes each event on, so counting does not change what the widget does with
    // it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }

private:
    // Cleared by Qt when the watched object is destroyed.
    QPointer<QObject> m_watched;
};

// Nearest ancestor scroll area, or null if the control sits in none.
QAbstractScrollArea *scrollAreaAround(QWidget *w)
{
    // Starts at the parent, so a control that is itself a scroll area is never returned for
    // itself.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(p))
            return area;
    return nullptr;
}

} // namespace

// The operator's wheel, keys and typing through the real main window, against the fake unit:
// what each reaches the unit as, over every control of every page and dialog.
class TstOperatorInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wheelWithoutFocusSendsNothing_data();
    void wheelWithoutFocusSendsNothing();
    void wheelWithFocusSteps_data();
    void wheelWithFocusSteps();
    void homeAndEndFollowKeySteps_data();
    void homeAndEndFollowKeySteps();

    void typedValuesAreHeldToTheRange_data();
    void typedValuesAreHeldToTheRange();
    void operatorSteps_data();
    void operatorSteps();

private:
    void checkEveryControl(const std::function<void(QWidget *, QStringList &)> &check);
    QWidget *showSurface(const QString &surface);
    QWidget *showControl(const QString &surface, const QStringList &buttons, const QString &name);
    // The separate window showSurface opened, if any, so cleanup can close it when a row fails
    // midway; the guarded pointer clears itself if the window is destroyed.
    QPointer<QWidget> shownDialog;
    void hideSurface(QWidget *root);
    void clearFocus();
    // The :: prefix calls the free helper of the same name rather than this member.
    QStackedWidget *mainStack() const { return ::mainStack(w); }

    // Owns the window and the link to the fake unit for the whole run: created in initTestCase,
    // deleted in cleanupTestCase.
    ConnectedMainWindow *rig = nullptr;
    // Borrowed from rig, not owned; deleting rig ends it.
    MainWindow *w = nullptr;
};

void TstOperatorInput::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    // Fails the whole run if the window cannot be shown connected, since every test sends through
    // that link.
    QVERIFY(rig->showConnected());
}

void TstOperatorInput::cleanupTestCase()
{
    delete rig;
}

void TstOperatorInput::init()
{
    // Drains the link so bytes left from connecting or from an earlier test are not counted
    // against this one.
    clearFocus();
    rig->drainLink();
}

void TstOperatorInput::cleanup()
{
    // Closes a dialog that a failed row left shown.
    if (shownDialog)
        hideSurface(shownDialog);
    clearFocus();
    // Back to page 0, so the next row's showSurface starts from the same main page.
    mainStack()->setCurrentIndex(0);
}

void TstOperatorInput::clearFocus()
{
    // Whatever has the application's focus, in the main window or in a dialog.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

QWidget *TstOperatorInput::showSurface(const QString &surface)
{
    QWidget *root = ::showSurface(w, surface);
    // Recorded only when the surface is a separate window other than the main one; pages of the
    // main window need no closing.
    if (root && root->isWindow() && root != w)
        shownDialog = root;
    return root;
}

void TstOperatorInput::hideSurface(QWidget *root)
{
    // Only a separate window is hidden; a page of the main window stays shown until cleanup resets
    // the stack.
    if (root->isWindow() && root != w) {
        shownDialog = nullptr;
        root->hide();
        // Waits until the main window is active again, so focus and keys in the next check do not
        // go to the closing dialog.
        w->activateWindow();
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }));
    }
}

// Shows the row's surface and runs check on every control there; fails with the faults the
// checks listed, or when a surface that has controls showed none.
void TstOperatorInput::checkEveryControl(
    const std::function<void(QWidget *, QStringList &)> &check)
{
    // QFETCH reads the surface column of the current row, so only a test whose data function adds
    // that column may call this.
    QFETCH(QString, surface);
    QWidget *root = showSurface(surface);
    QVERIFY(root);
    QStringList faults;
    QSet<QWidget *> seen;
    int checked = 0;
    walkControls(root, [&](QWidget *control) {
        ++checked;
        check(control, faults);
    }, seen);
    // Hidden before the verdict, so a failing QVERIFY2 does not leave the dialog up.
    hideSurface(root);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // These surfaces must show no value controls, and every other one at least one. The comparison
    // works both ways: a walk that silently found nothing fails, and so does a listed surface that
    // gains controls.
    const QStringList withoutControls{QStringLiteral("page 0"), QStringLiteral("UpdateDialog"),
                                      QStringLiteral("AboutDialog"), QStringLiteral("SceneDialog")};
    QCOMPARE(checked > 0, !withoutControls.contains(surface));
}

void TstOperatorInput::wheelWithoutFocusSendsNothing_data()
{
    addSurfaceRows();
}

// Over a control that has not the focus, a wheel changes nothing, sends nothing, gives no
// focus, and goes on to the scroll area around the control where there is one.
void TstOperatorInput::wheelWithoutFocusSendsNothing()
{
    checkEveryControl([this](QWidget *control, QStringList &faults) {
        // Focus is dropped before each control, so a focus left anywhere by the walk does not turn
        // the wheel into a step.
        clearFocus();
        const double before = controlValue(control);
        QAbstractScrollArea *area = scrollAreaAround(control);
        // Two spies, because the wheel may be delivered to the scroll area or to its viewport;
        // with no scroll area both watch the control, and their counts go unused.
        WheelSpy onArea(area ? static_cast<QObject *>(area) : control);
        WheelSpy onViewport(area ? static_cast<QObject *>(area->viewport()) : control);
        // Three notches net one notch down, so a control that stepped would end away from its
        // start unless held at an end.
        for (int delta : {-120, 120, -120})
            turnWheel(control, delta);
        const QByteArray sent = rig->drainLink();
        if (!sent.isEmpty())
            faults << controlName(control) + " sent " + QString::fromUtf8(sent);
        if (controlValue(control) != before)
            faults << controlName(control) + " changed";
        if (control->hasFocus())
            faults << controlName(control) + " took the focus";
        // The summed counts show the wheel went on past the control; checked only where a scroll
        // area exists.
        if (area && onArea.count + onViewport.count == 0)
            faults << controlName(control) + ": the wheel did not reach its scroll area";
    });
}

void TstOperatorInput::wheelWithFocusSteps_data()
{
    addSurfaceRows();
}

// With the focus (a click or Tab), the wheel steps the control that has steps, and only it.
void TstOperatorInput::wheelWithFocusSteps()
{
    checkEveryControl([this](QWidget *control, QStringList &faults) {
        // Controls the operator cannot give the focus by a click, or disabled ones, are skipped.
        if (!(control->focusPolicy() & Qt::ClickFocus) || !control->isEnabled())
            return;
        // Also off the control a dialog focused as it opened: the operator's focus comes anew.
        clearFocus();
        control->setFocus(Qt::MouseFocusReason);
        if (!control->hasFocus()) {
            faults << controlName(control) + " takes no focus";
            return;
        }
        const double before = controlValue(control);
        // Towards the end the control can still move to.
        turnWheel(control, controlCanStepDown(control) ? -120 : 120);
        const bool moved = controlValue(control) != before;
        // Checked both ways: a control with steps must move, and one without must stay.
        if (moved != controlHasSteps(control))
            faults << controlName(control) + (moved ? " moved without steps" : " did not step");
        const QByteArray sent = rig->drainLink();
        // Sends are judged only when nothing moved; a control that moved may send its step.
        if (!moved && !sent.isEmpty())
            faults << controlName(control) + " sent " + QString::fromUtf8(sent) + " without moving";
        // Puts the value back before the next control; what that sends is drained below and not
        // judged.
        restoreValue(control, before);
        if (controlValue(control) != before)
            faults << controlName(control) + " did not step back";
        clearFocus();
        // Discards the bytes from restoring, so they are not charged to the next control.
        rig->drainLink();
    });
}

void TstOperatorInput::homeAndEndFollowKeySteps_data()
{
    addSurfaceRows();
}

// Home and End move a focused slider to its ends only where the slider has key steps; one
// without steps stays where it is and sends nothing.
void TstOperatorInput::homeAndEndFollowKeySteps()
{
    checkEveryControl([this](QWidget *control, QStringList &faults) {
        auto *slider = qobject_cast<QAbstractSlider *>(control);
        if (!slider || !slider->isEnabled() || !(slider->focusPolicy() & Qt::ClickFocus))
            return;
        slider->setFocus(Qt::MouseFocusReason);
        const int before = slider->value();
        // Steps are present when either the single or the page step is non-zero; with both zero
        // the slider must ignore Home and End.
        const bool steps = slider->singleStep() != 0 || slider->pageStep() != 0;
        QTest::keyClick(slider, Qt::Key_End);
        // With steps and a range of 0 to 500, End must give 500; without steps the slider must
        // still read its start.
        if (slider->value() != (steps ? slider->maximum() : before))
            faults << controlName(slider) + " End gave " + QString::number(slider->value());
        QTest::keyClick(slider, Qt::Key_Home);
        if (slider->value() != (steps ? slider->minimum() : before))
            faults << controlName(slider) + " Home gave " + QString::number(slider->value());
        const QByteArray sent = rig->drainLink();
        // Only a slider without steps is held to sending nothing; one with steps may send its
        // moves.
        if (!steps && !sent.isEmpty())
            faults << controlName(slider) + " sent " + QString::fromUtf8(sent);
        // Put back directly; what this sends is drained below.
        slider->setValue(before);
        clearFocus();
        rig->drainLink();
    });
}

void TstOperatorInput::typedValuesAreHeldToTheRange_data()
{
    addSurfaceRows();
}

// Every value box the operator can type into: keystrokes send nothing; a number beyond either
// end, committed, sends what typing that end itself sends and leaves the box at the end;
// focus passing through sends nothing.
void TstOperatorInput::typedValuesAreHeldToTheRange()
{
    checkEveryControl([this](QWidget *control, QStringList &faults) {
        auto *box = qobject_cast<QAbstractSpinBox *>(control);
        // Boxes the operator cannot type into are skipped: read-only, disabled, or not focusable
        // by a click.
        if (!box || box->isReadOnly() || !box->isEnabled() || !(box->focusPolicy() & Qt::ClickFocus))
            return;
        // Saved so setValueOf can put the box back at the end.
        const double was = controlValue(box);
        double minimum = 0;
        double maximum = 0;
        // Stays 0 for an integer box, so numbers are typed without a point. A double box types as
        // many decimals as it shows: 12 with one decimal types 12.0.
        int decimals = 0;
        // A spin box of neither kind keeps 0 for both ends.
        if (auto *b = qobject_cast<QSpinBox *>(box)) {
            minimum = b->minimum();
            maximum = b->maximum();
        } else if (auto *b = qobject_cast<QDoubleSpinBox *>(box)) {
            minimum = b->minimum();
            maximum = b->maximum();
            decimals = b->decimals();
        }
        // Typed from the other end: what the unit receives, and where the box ends.
        auto type = [&](double value, Qt::Key commit) {
            box->setFocus(Qt::MouseFocusReason);
            // Selecting all makes the typed text replace the box's text rather than join it.
            box->selectAll();
            QTest::keyClicks(box, QString::number(value, 'f', decimals));
            QTest::keyClick(box, commit);
            clearFocus();
        };
        // Typed from the other end, both set as the operator sets them: what the unit
        // receives for the pair (the same for the same end, from the same start), and where
        // the box ends.
        auto typedPair = [&](double from, double value, Qt::Key commit, double &ended) {
            // Entering the other end first makes the second entry a real change, so the compared
            // bytes cover an actual new value.
            type(from, Qt::Key_Return);
            type(value, commit);
            // Read before draining; the returned bytes hold what both entries sent.
            ended = controlValue(box);
            return rig->drainLink();
        };
        double ended = 0;
        // Run once and its bytes discarded, so the two compared pairs both start from a box that
        // has already been through the same entries.
        typedPair(minimum, maximum, Qt::Key_Return, ended);
        const QByteArray atMaximum = typedPair(minimum, maximum, Qt::Key_Return, ended);
        // Five past the maximum, committed with Return, must send what typing the maximum sends
        // and leave the box at the maximum: for a range of 10 to 1000, 1005 is typed and 1000
        // expected.
        const QByteArray beyond = typedPair(minimum, maximum + 5, Qt::Key_Return, ended);
        if (beyond != atMaximum || ended != maximum)
            faults << controlName(box) + QStringLiteral(" beyond the maximum: %1, sent %2")
                                        .arg(ended)
                                        .arg(QString::fromUtf8(beyond));
        // The same three pairs towards the minimum, committed with Tab, so the focus-out path is
        // held to the range too.
        typedPair(maximum, minimum, Qt::Key_Tab, ended);
        const QByteArray atMinimum = typedPair(maximum, minimum, Qt::Key_Tab, ended);
        const QByteArray below = typedPair(maximum, minimum - 5, Qt::Key_Tab, ended);
        if (below != atMinimum || ended != minimum)
            faults << controlName(box) + QStringLiteral(" below the minimum: %1, sent %2")
                                        .arg(ended)
                                        .arg(QString::fromUtf8(below));
        // Keystrokes alone send nothing; the commit sends.
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::number(maximum, 'f', decimals));
        // Drained before the commit key, so only what the keystrokes themselves sent is judged.
        const QByteArray whileTyping = rig->drainLink();
        if (!whileTyping.isEmpty())
            faults << controlName(box) + " sent while typing: " + QString::fromUtf8(whileTyping);
        QTest::keyClick(box, Qt::Key_Return);
        clearFocus();
        // What the commit sent is discarded; this part judges only the typing.
        rig->drainLink();
        // In and out again without typing.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        const QByteArray passing = rig->drainLink();
        if (!passing.isEmpty())
            faults << controlName(box) + " sent on focus passing: " + QString::fromUtf8(passing);
        // Put back directly; what that sends is drained and not judged.
        setValueOf(box, was);
        clearFocus();
        rig->drainLink();
    });
}

// The control by name on the surface, with the page button pressed that shows its editor.
QWidget *TstOperatorInput::showControl(const QString &surface, const QStringList &buttons,
                                       const QString &name)
{
    QWidget *root = showSurface(surface);
    // Null when the surface cannot be shown, which operatorSteps reports with the control's name.
    return root ? ::showControl(root, buttons, name) : nullptr;
}

// One row: a control shown by a page button, set to a start value, then the operator's steps,
// and the exact bytes the unit then holds. Steps: text is typed; <Return>, <Tab>, <Up>,
// <Down>, <Home>, <End> are keys; <focus> is the click that gives the control the focus;
// <wheel+> and <wheel-> turn the wheel a notch over it; <scrolled> checks that the page
// around the control scrolled since the start.
void TstOperatorInput::operatorSteps_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sent");
    // after is the control's value once the steps are done; the rows' after values are whole
    // numbers or one-decimal values such as -0.2.
    QTest::addColumn<double>("after");
    using L = QStringList;
    // Short names for the surfaces most rows use.
    const QString out = QStringLiteral("page 8");
    const QString in = QStringLiteral("page 1");
    const QString ducker = QStringLiteral("page 6");
    // Six notches down, split into six steps where used.
    const QString six = QStringLiteral("<wheel->,<wheel->,<wheel->,<wheel->,<wheel->,<wheel->");

    // The wheel.
    QTest::newRow("wheel over band 1's TYPE without focus scrolls the page")
        << out << L{"graphicEQBtn"} << "band1TypeComboBox" << 0.0
        << six.split(',') + L{"<scrolled>"} << "" << 0.0;
    // Five notches down without focus, then a check that the page scrolled; the expected text is
    // empty.
    QTest::newRow("wheel over the delay slider without focus scrolls the page")
        << out << L{"delayBtn"} << "delayTimeSlider" << 0.0
        << L{"<wheel->", "<wheel->", "<wheel->", "<wheel->", "<wheel->", "<scrolled>"} << ""
        << 0.0;
    // A NaN start leaves the combo as it shows, and 3.0 is the index one notch down reaches.
    QTest::newRow("wheel over band 1's TYPE with focus picks the next type")
        << out << L{"graphicEQBtn"} << "band1TypeComboBox" << qQNaN() << L{"<focus>", "<wheel->"}
        << peqCommandText(kOutputPeqHead, {{0, "<Band no=\"0\" opt=\"0\" type=\"6\" frq=\"32\" wd=\"70\">0</Band>"}}) << 3.0;
    // One notch up from 0 lands on 3, and the expected command carries 3.
    QTest::newRow("wheel over the delay slider with focus steps it")
        << out << L{"delayBtn"} << "delayTimeSlider" << 0.0 << L{"<focus>", "<wheel+>"} << "<HDly no=\"100\" bypass=\"1\">3</HDly>\n"
        << 3.0;
    // Two notches from -30 send one command each, -29 then -28, so each notch here moves by 1.
    QTest::newRow("wheel over the ducker's threshold with focus steps it")
        << ducker << L{} << "thrdSpinBox" << -30.0 << L{"<focus>", "<wheel+>", "<wheel+>"} << "<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-29\" lvl=\"-20\"></HDkr>\n<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-28\" lvl=\"-20\"></HDkr>\n"
        << -28.0;
    // The focused box keeps 100 and sends nothing on a notch.
    QTest::newRow("wheel over a dynamics box with focus: no steps")
        << in << L{"expanderBtn"} << "rlstmSpinBox" << 100.0 << L{"<focus>", "<wheel+>"} << ""
        << 100.0;

    // Home and End.
    QTest::newRow("End on the expander's release sends nothing")
        << in << L{"expanderBtn"} << "rlstmSlider" << 100.0 << L{"<focus>", "<End>"} << ""
        << 100.0;
    // Sliders without key steps keep their start value and send nothing.
    QTest::newRow("End on the expander's threshold sends nothing")
        << in << L{"expanderBtn"} << "thrdSlider" << -400.0 << L{"<focus>", "<End>"} << ""
        << -400.0;
    QTest::newRow("Home on the limiter's threshold sends nothing")
        << out << L{"limiterBtn"} << "thrdSlider" << -100.0 << L{"<focus>", "<Home>"} << ""
        << -100.0;
    // With key steps, End reaches the maximum and Home the minimum, one command each; the row ends
    // at 0 although it started at 20.
    QTest::newRow("End and Home on the delay slider, which has key steps")
        << out << L{"delayBtn"} << "delayTimeSlider" << 20.0 << L{"<focus>", "<End>", "<Home>"}
        << "<HDly no=\"100\" bypass=\"1\">500</HDly>\n<HDly no=\"100\" bypass=\"1\">0</HDly>\n" << 0.0;

    // Typed values: whole numbers.
    QTest::newRow("int: in range, Return") << ducker << L{} << "atktmSpinBox" << 100.0
                                           << L{"<focus>", "500", "<Return>"} << "<HDkr no=\"96\" bypass=\"1\" atktm=\"500\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n" << 500.0;
    // The typed 500 is never committed, so nothing is sent and 100 is expected.
    QTest::newRow("int: keystrokes alone send nothing") << ducker << L{} << "atktmSpinBox" << 100.0
                                                        << L{"<focus>", "500"} << "" << 100.0;
    // Typed 1500 is held to 1000, and the command carries 1000.
    QTest::newRow("int: beyond the maximum is held to it") << ducker << L{} << "atktmSpinBox"
                                                            << 100.0
                                                            << L{"<focus>", "1500", "<Return>"}
                                                            << "<HDkr no=\"96\" bypass=\"1\" atktm=\"1000\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n" << 1000.0;
    // Typed 5 is held to 10.
    QTest::newRow("int: below the minimum is held to it") << ducker << L{} << "atktmSpinBox"
                                                           << 100.0
                                                           << L{"<focus>", "5", "<Return>"}
                                                           << "<HDkr no=\"96\" bypass=\"1\" atktm=\"10\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n" << 10.0;
    // Tab moves the focus off the box and commits 700 as Return would.
    QTest::newRow("int: focus-out commits like Return") << ducker << L{} << "atktmSpinBox" << 100.0
                                                         << L{"<focus>", "700", "<Tab>"} << "<HDkr no=\"96\" bypass=\"1\" atktm=\"700\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n"
                                                         << 700.0;
    // The Tab after Return commits the same value again and adds no second command.
    QTest::newRow("int: Return then focus-out sends once")
        << ducker << L{} << "atktmSpinBox" << 100.0 << L{"<focus>", "700", "<Return>", "<Tab>"}
        << "<HDkr no=\"96\" bypass=\"1\" atktm=\"700\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n" << 700.0;
    QTest::newRow("int: focus passing through sends nothing")
        << ducker << L{} << "atktmSpinBox" << 100.0 << L{"<focus>", "<Tab>"} << "" << 100.0;
    // Typing the value the box already holds sends nothing on either commit.
    QTest::newRow("int: the same value again sends nothing")
        << ducker << L{} << "atktmSpinBox" << 100.0 << L{"<focus>", "100", "<Return>", "<Tab>"}
        << "" << 100.0;
    // Each arrow key sends at once: 101, 102, then 101.
    QTest::newRow("int: arrow keys step and send each step")
        << ducker << L{} << "atktmSpinBox" << 100.0 << L{"<focus>", "<Up>", "<Up>", "<Down>"}
        << "<HDkr no=\"96\" bypass=\"1\" atktm=\"101\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n<HDkr no=\"96\" bypass=\"1\" atktm=\"102\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n<HDkr no=\"96\" bypass=\"1\" atktm=\"101\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-20\"></HDkr>\n" << 101.0;
    // Another surface, opened by its own button; typed 12 is held to 10.
    QTest::newRow("int: the automixer's priority beyond the maximum")
        << "page 2" << L{"auto0Btn"} << "input0PrySpinBox" << 0.0 << L{"<focus>", "12", "<Return>"} << "<HAmx><In no=\"0\" mu=\"0\" pry=\"10\">0</Input></HAmx>\n"
        << 10.0;

    // Levels.
    QTest::newRow("level: ducker threshold below the minimum")
        << ducker << L{} << "thrdSpinBox" << -30.0 << L{"<focus>", "-61", "<Return>"} << "<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-60\" lvl=\"-20\"></HDkr>\n"
        << -60.0;
    // Typed -101 is held to -100.
    QTest::newRow("level: ducker level below the minimum")
        << ducker << L{} << "lvlSpinBox" << -30.0 << L{"<focus>", "-101", "<Return>"} << "<HDkr no=\"96\" bypass=\"1\" atktm=\"100\" rlstm=\"2000\" thrd=\"-20\" lvl=\"-100\"></HDkr>\n"
        << -100.0;
    // A double box: -10.5 is typed with its point and sent as typed.
    QTest::newRow("level: matrix crosspoint, in range")
        << "page 7" << L{"chan1Sub1TBtn"} << "chan1DoubleSpinBox" << 0.0 << L{"<focus>", "-10.5", "<Return>"}
        << "<HMmx no=\"100\"><In no=\"0\">-10.5</Input></HMmx>\n" << -10.5;
    // Typed 13 is held to 12.
    QTest::newRow("level: matrix crosspoint beyond the maximum")
        << "page 7" << L{"chan1Sub1TBtn"} << "chan1DoubleSpinBox" << 0.0 << L{"<focus>", "13", "<Return>"}
        << "<HMmx no=\"100\"><In no=\"0\">12</Input></HMmx>\n" << 12.0;
    // Down twice from 0 sends -0.1 and then -0.2.
    QTest::newRow("level: matrix crosspoint, arrow keys step by 0.1")
        << "page 7" << L{"chan1Sub1TBtn"} << "chan1DoubleSpinBox" << 0.0 << L{"<focus>", "<Down>", "<Down>"}
        << "<HMmx no=\"100\"><In no=\"0\">-0.1</Input></HMmx>\n<HMmx no=\"100\"><In no=\"0\">-0.2</Input></HMmx>\n" << -0.2;
    // A surface reached without page buttons.
    QTest::newRow("level: fader strip, typed once")
        << "faders" << L{} << "chan0DoubleSpinBox" << 0.0 << L{"<focus>", "-10", "<Return>"}
        << "<HLevCtrl no=\"0\">-10</HLevCtrl>\n" << -10.0;
    // -120 committed by Tab is held to -100.
    QTest::newRow("level: fader strip below the minimum")
        << "faders" << L{} << "chan0DoubleSpinBox" << 0.0 << L{"<focus>", "-120", "<Tab>"} << "<HLevCtrl no=\"0\">-100</HLevCtrl>\n"
        << -100.0;
    QTest::newRow("level: group level, typed once")
        << "HGroupManager" << L{} << "INADoubleSpinBox" << 0.0 << L{"<focus>", "-10", "<Return>"}
        << "<HGroup no=\"0\" mu=\"0\" lvl=\"-10\"></HGroup>\n" << -10.0;
    // Typed 5 ends at 0, the maximum.
    QTest::newRow("level: generator level beyond the maximum")
        << in << L{"inputBtn"} << "ngLevelDubSBox" << -20.0 << L{"<focus>", "5", "<Return>"} << "<HNg no=\"0\" opt=\"0\" type=\"0\" frq=\"0\">0</HNg>\n"
        << 0.0;

    // Real numbers.
    QTest::newRow("real: compressor ratio in range")
        << in << L{"compressorBtn"} << "rateDoubleSpinBox" << 2.0 << L{"<focus>", "4.5", "<Return>"}
        << "<HCom no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"45\" wd=\"0\" atktm=\"1\" rlstm=\"1\">0</HCom>\n" << 4.5;
    // Typed 25 ends at 20; the command carries 200, ten times the ratio, as 4.5 carries 45 in the
    // row above.
    QTest::newRow("real: compressor ratio beyond the maximum")
        << in << L{"compressorBtn"} << "rateDoubleSpinBox" << 2.0 << L{"<focus>", "25", "<Return>"}
        << "<HCom no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"200\" wd=\"0\" atktm=\"1\" rlstm=\"1\">0</HCom>\n" << 20.0;
    // 0.5 committed by Tab is held to 1 and sent as 10.
    QTest::newRow("real: compressor ratio below the minimum")
        << in << L{"compressorBtn"} << "rateDoubleSpinBox" << 2.0 << L{"<focus>", "0.5", "<Tab>"}
        << "<HCom no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" rlstm=\"1\">0</HCom>\n" << 1.0;
    // The expected text is built by fbsCommand and fbsHead; one Up from -10 ends at -9.9.
    QTest::newRow("real: feedback suppressor depth, arrow keys step by 0.1")
        << "page 3" << L{} << "mxdpDoubleSpinBox" << -10.0 << L{"<focus>", "<Up>"} << QString::fromUtf8(fbsCommand(fbsHead(0, 1, "-99")))
        << -9.9;

    // Frequencies.
    QTest::newRow("frequency: generator, typed once")
        << in << L{"inputBtn", "sineBtn"} << "frequencyDubSBox" << 400.0 << L{"<focus>", "1000", "<Return>"}
        << "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"1000\">0</HNg>\n" << 1000.0;
    // 25000 is held to 20000.
    QTest::newRow("frequency: generator beyond the maximum")
        << in << L{"inputBtn", "sineBtn"} << "frequencyDubSBox" << 400.0 << L{"<focus>", "25000", "<Return>"}
        << "<HNg no=\"0\" opt=\"1\" type=\"2\" frq=\"20000\">0</HNg>\n" << 20000.0;
    // 30000 is held to 20000, in a command built on the shared head.
    QTest::newRow("frequency: output band 1 beyond the maximum")
        << out << L{"graphicEQBtn"} << "band1FreqDoubleSpinBox" << 100.0
        << L{"<focus>", "30000", "<Return>"} << peqCommandText(kOutputPeqHead, {{0, "<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"20000\" wd=\"70\">0</Band>"}}) << 20000.0;
    // 10 committed by Tab is held to 20.
    QTest::newRow("frequency: output band 1 below the minimum")
        << out << L{"graphicEQBtn"} << "band1FreqDoubleSpinBox" << 100.0
        << L{"<focus>", "10", "<Tab>"} << peqCommandText(kOutputPeqHead, {{0, "<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"20\" wd=\"70\">0</Band>"}}) << 20.0;

    // Times.
    QTest::newRow("time: expander release in range")
        << in << L{"expanderBtn"} << "rlstmSpinBox" << 100.0 << L{"<focus>", "2500", "<Return>"}
        << "<HExp no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" rlstm=\"2500\"></HExp>\n" << 2500.0;
    // 20000 is held to 10000.
    QTest::newRow("time: expander release beyond the maximum")
        << in << L{"expanderBtn"} << "rlstmSpinBox" << 100.0 << L{"<focus>", "20000", "<Return>"}
        << "<HExp no=\"0\" opt=\"0\" thrd=\"-600\" rate=\"10\" wd=\"0\" atktm=\"1\" rlstm=\"10000\"></HExp>\n" << 10000.0;
    // Typing 0 is held to 1.
    QTest::newRow("time: limiter release below the minimum")
        << out << L{"limiterBtn"} << "rlstmSpinBox" << 100.0 << L{"<focus>", "0", "<Return>"} << "<HLmt no=\"100\" opt=\"0\" thrd=\"-200\" rlstm=\"1\"></HLmt>\n"
        << 1.0;
}

void TstOperatorInput::operatorSteps()
{
    QFETCH(QString, surface);
    QFETCH(QStringList, buttons);
    QFETCH(QString, control);
    QFETCH(double, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, sent);
    QFETCH(double, after);
    // Shows the surface and brings the named control into view through the listed buttons.
    QWidget *c = showControl(surface, buttons, control);
    QVERIFY2(c, qPrintable(control));
    // Read before the start value is applied, so the control is put back to what it showed, not to
    // the row's start.
    const double before = controlValue(c);
    // A NaN start means the row takes the control as it is.
    if (!qIsNaN(start))
        setValueOf(c, start);
    // The main scroll area is found by object name; its bar is set to 0 so that <scrolled> sees
    // only scrolling done by the steps.
    QScrollBar *page = qobject_cast<QAbstractScrollArea *>(
                           w->findChild<QWidget *>(QStringLiteral("mainScrollArea")))
                           ->verticalScrollBar();
    page->setValue(0);
    // Focus dropped and link drained, so setting the start value and anything earlier stay out of
    // the compared bytes.
    clearFocus();
    rig->drainLink();
    // A step that matches none of the markers below and is not in this map is typed as text, so
    // "-10.5" becomes five keystrokes.
    const QMap<QString, Qt::Key> keys{{"<Return>", Qt::Key_Return}, {"<Tab>", Qt::Key_Tab},
                                      {"<Up>", Qt::Key_Up},         {"<Down>", Qt::Key_Down},
                                      {"<Home>", Qt::Key_Home},     {"<End>", Qt::Key_End}};
    for (const QString &step : steps) {
        if (step == QLatin1String("<focus>")) {
            c->setFocus(Qt::MouseFocusReason);
            QVERIFY(c->hasFocus());
            // Selecting all makes the typed digits replace the shown value rather than join the
            // text already there.
            if (auto *box = qobject_cast<QAbstractSpinBox *>(c))
                box->selectAll();
        } else if (step == QLatin1String("<wheel+>") || step == QLatin1String("<wheel->")) {
            turnWheel(c, step == QLatin1String("<wheel+>") ? 120 : -120);
        } else if (step == QLatin1String("<scrolled>")) {
            // Passes only if the bar moved down from 0 during this row.
            QVERIFY(page->value() > 0);
        } else if (keys.contains(step)) {
            // Keys go to the widget focused now, so after a Tab the next key lands where the focus
            // moved.
            QTest::keyClick(QApplication::focusWidget(), keys.value(step));
        } else {
            // Text is sent to the control itself, whether or not it has the focus.
            QTest::keyClicks(c, step);
        }
    }
    // Everything the steps sent, in order, as one text.
    const QString got = QString::fromUtf8(rig->drainLink());
    // Read before restoring.
    const double ended = controlValue(c);
    // The next row finds the control as this one did.
    restoreValue(c, before);
    // The comparisons come after restoring, so a failing row still leaves the control as the next
    // row expects.
    QCOMPARE(got, sent);
    // QCOMPARE compares doubles fuzzily, so -0.2 reached by two steps of 0.1 matches.
    QCOMPARE(ended, after);
}

// Builds the application the widgets need and runs each private slot, each test's rows coming from
// its data function.
QTEST_MAIN(TstOperatorInput)
#include "tst_operatorinput.moc"
