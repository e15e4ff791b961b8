#pragma once

#include <QObject>

class QWidget;

// How the operator's wheel, keys and typing reach the controls, the same on every page and
// dialog. One filter on the application object, installed when the application is created,
// so that no form has to remember it:
// - A wheel turns only the control that has the keyboard focus (taken by a click or Tab);
//   over any other combo box, slider or value box it goes on to the widgets around it, so the
//   scroll area there scrolls, or nothing moves. A wheel never gives a control the focus.
// - Home and End move a slider only if it has key steps at all.
// - A value box takes a typed number once it is committed (Return, or the focus leaving), not
//   at every keystroke; a number beyond its range may be typed and is held to the range's end
//   at that commit. Arrow keys, step buttons and the focused wheel still step it.
class InputRules : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    friend void installInputRules();
};

// For a window that is closing or whose destruction has begun: ends the operator's edit in
// root and in every window among its descendants without committing it. A typed value not yet
// committed is dropped, the focus leaves the field, and nothing is emitted, so no page slot
// runs and nothing is sent for it while the window goes.
void dropUncommittedEdits(QWidget *root);
