#pragma once

class QObject;

namespace FormSlots {

// Connects every slot of receiver named on_<objectName>_<signal>(...) to that signal of the
// receiver itself or of its descendant of that name, exactly as
// QMetaObject::connectSlotsByName(receiver) does (same objects, signals, order and warnings).
// Qt compares each slot with the name of every object, which costs hundreds of thousands of
// comparisons in a form of 500 widgets with 350 such slots; here each slot looks its objects
// up by name. Call it where a form's setupUi would call connectSlotsByName.
void connectSlotsByName(QObject *receiver);

} // namespace FormSlots
