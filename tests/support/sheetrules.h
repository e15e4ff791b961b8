#pragma once

#include <QString>

class QWidget;

// What the style sheets of a widget and of its ancestors declare for one selector, so that a
// test can check a widget's look wherever its form put the rule. "%1" in selector stands for the
// widget's object-name selector: sheetRule(mute, "QPushButton%1:checked") finds the rule of
// "QPushButton#mute3Btn:checked" in a sheet of the widget or an ancestor (alone or in a
// selector list), or of "QPushButton:checked" in the widget's own sheet. The declarations
// between the braces, trimmed; empty when no sheet has the selector. The nearest sheet wins.
QString sheetRule(const QWidget *widget, const QString &selector);

// The widgets of root's form below root (root not counted, nor the widgets of dialogs that it
// owns) that carry a style sheet of their own.
int widgetsWithOwnSheet(const QWidget *root);
