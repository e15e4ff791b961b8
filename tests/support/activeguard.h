#pragma once

#include <QByteArray>
#include <functional>

class ConnectedMainWindow;
class QPushButton;
class QSignalSpy;

// A click on the switch is refused with the one warning of a unit too loaded for more blocks.
void verifyClickRefusedForLoad(QPushButton *active);

// A block editor's ACTIVE button shown in the connected main window, against the unit's load:
// at 90 per cent a click is refused with the one warning, and nothing is checked, reported,
// lit, stored or sent; at 89 it is taken, reported once, lights the overview's indicator,
// stores opt 1 and sends `bytes`. `reported` spies on the editor's setActive signal; `opt`
// reads the record's switch.
void verifyActiveGuard(ConnectedMainWindow &rig, QPushButton *active, QPushButton *indicator,
                       const QSignalSpy &reported, const std::function<int()> &opt,
                       const QByteArray &bytes);
