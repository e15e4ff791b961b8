#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QDialog;
class QFont;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QPushButton;
class QWidget;

// What the unit-settings dialogs (serial, scenes, scene name, command reference, GPIO, groups)
// share. Each dialog derives from QDialog itself and calls these from its own constructor and
// event handlers; the form builds its title bar with makeTitleBar.
namespace SettingsDialogFrame {

// Before setupUi: no system frame. Set after the form is built, the flags would re-parent the
// dialog and so restyle every one of its widgets.
void setFrameless(QDialog *dialog);

// After setupUi: no system frame, and the size the form gave can never change.
void setUp(QDialog *dialog);

// Mouse press on the dialog: remember the pointer's screen position, whatever the button.
void press(QPoint &lastGlobalPos, const QMouseEvent *event);

// Mouse move: shift the dialog by the pointer's step since the last press or move. With a
// maxStep above 0 a jump of more than maxStep pixels in x or y is ignored altogether (no move,
// the stored position stays), so a lost release or a stray event cannot throw the dialog away.
void move(QWidget *dialog, QPoint &lastGlobalPos, const QMouseEvent *event, int maxStep = 0);

// The step limit of the command-reference and GPIO dialogs.
const int kJumpLimit = 200;

// Show: the close button was under the pointer when the dialog last closed through it; without
// this it would open again in its hover look.
void clearHover(QPushButton *closeButton);

// The title bar's close cross.
QString closeButtonStyleSheet();

struct TitleBarNames
{
    QString frame = QStringLiteral("frame");
    QString outerLayout = QStringLiteral("horizontalLayout_2");
    QString innerLayout = QStringLiteral("horizontalLayout");
    QString titleLabel = QStringLiteral("label"); // used only when a title is wanted
    QString closeButton = QStringLiteral("closePushButton");
};

struct TitleBar
{
    QFrame *frame = nullptr;
    QHBoxLayout *outerLayout = nullptr;
    QHBoxLayout *innerLayout = nullptr;
    QLabel *title = nullptr; // null when the form has no title label
    QPushButton *closeButton = nullptr;
};

// The strip across the top of a settings dialog: a raised styled frame whose layout (margins
// 0) holds a layout with side margins of 11 holding the title label (optional), an expanding
// spacer and the 16 x 16 flat close button, which takes no focus. Texts are left to the form's
// retranslation; the close button's stays empty.
TitleBar makeTitleBar(QWidget *parent, const QRect &geometry, const QFont &font,
                      bool withTitle, const TitleBarNames &names = TitleBarNames());

} // namespace SettingsDialogFrame
