#pragma once

#include <QPoint>
#include <QSize>

class QMouseEvent;
class QPaintEvent;
class QWidget;

// What the fixed-size frameless dialogs share: they are dragged by the mouse and snap back to
// their fixed size. Each dialog keeps its own last pointer position and calls these from its
// handlers (none of them hands the mouse or paint events on).
namespace FramelessDrag {

// A press that reaches the dialog: remember the pointer's global position.
void press(QPoint &lastGlobalPos, const QMouseEvent *event);

// A move that reaches the dialog: shift the window by how far the pointer went since the last
// press or move, and remember the new position.
void move(QWidget *window, QPoint &lastGlobalPos, const QMouseEvent *event);

// The paint handler draws nothing; a paint of a region from the top-left corner with neither
// the fixed width nor the fixed height resizes the window back to its fixed size.
void keepFixedSize(QWidget *window, const QPaintEvent *event, const QSize &fixedSize);

} // namespace FramelessDrag
