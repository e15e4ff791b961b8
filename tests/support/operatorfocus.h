#pragma once

#include <QString>

class QWidget;

// The controls a wheel or a key can change, and how the operator gives one the focus.

// A combo box, value box or slider (scroll bars are the areas' own, not controls).
bool isValueControl(QWidget *w);
// Its value as a number: a combo box's index, a slider's or box's value.
double controlValue(QWidget *control);
// "class objectName in WindowClass", for fault lists.
QString controlName(QWidget *control);
// Whether the focused wheel can move it at all: a combo box of two items or more, a slider or
// a box (not read-only) whose single step is not 0.
bool controlHasSteps(QWidget *control);
// Whether the wheel turning down (-120) can still move it from where it is.
bool controlCanStepDown(QWidget *control);

// The operator's click that gives the control the focus and changes nothing: a slider is
// pressed on its handle, a value box in its text field; a combo box's list, which the click
// opens, is closed again with Escape. True when the control then has the focus.
bool clickForFocus(QWidget *control);

// Another window of the program takes the activation (one made for it, a child window of
// window, so that a modal dialog does not block it), then window is active again, as when
// the operator goes elsewhere and comes back. True once window is active again.
bool leaveAndReactivate(QWidget *window);
