#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// How the operator's wheel, keys and typing reach the controls, the same on every page and
// dialog. One filter on the application object, installed when the application is created,
// so that no form has to remember it:
// - A wheel turns only the control that has the keyboard focus the operator gave it: by a
//   click, Tab or Backtab, a shortcut, or a key pressed on it. The focus a window gives itself
//   (as it opens or becomes active again, or by the program's own setFocus()) does not count.
//   Over any other combo box, slider or value box the wheel goes on to the widgets around it,
//   so the scroll area there scrolls, or nothing moves. A wheel never gives a control the focus.
// - Home and End move a slider only if it has key steps at all.
// - A value box takes a typed number once it is committed (Return, or the focus leaving), not
//   at every keystroke; a number beyond its range may be typed and is held to the range's end
//   at that commit. Arrow keys, step buttons and the focused wheel still step it, taking what
//   was typed and the step as one value (a number typed beyond the range steps from its end).
class InputRules : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    friend void installInputRules();

    void focusTaken(QWidget *control, Qt::FocusReason reason);
    bool operatorFocused(QWidget *control) const;

    // The control the operator last gave the focus; the wheel acts on it while it keeps it.
    QPointer<QWidget> m_operatorFocus;
    // A Tab or Backtab key press is being handled: the focus it moves is the operator's.
    bool m_tabKeyDown = false;
};

// For a window that is closing or whose destruction has begun: ends the operator's edit in
// root and in every window among its descendants without committing it. A typed value not yet
// committed is dropped, the focus leaves the field, and nothing is emitted, so no page slot
// runs and nothing is sent for it while the window goes.
void dropUncommittedEdits(QWidget *root);
