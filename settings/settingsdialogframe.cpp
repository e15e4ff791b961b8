/*
 * Implements the helpers the settings dialogs share: window flags and a fixed size around the
 * built form, dragging a frameless window through FramelessDrag with an optional limit on each
 * step, and building the title-bar strip in code. press must run before move, because move
 * measures from the point that press or the previous move stored in the same QPoint.
 */
#include "settings/settingsdialogframe.h"

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>

#include <cstdlib>

namespace SettingsDialogFrame {

void setFrameless(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void setUp(QDialog *dialog)
{
    setFrameless(dialog); // nothing more to do when they are set already
    // Taken after setupUi, so the size is the one the form laid out; setFixedSize pins both the
    // minimum and the maximum to it.
    dialog->setFixedSize(dialog->width(), dialog->height());
}

void press(QPoint &lastGlobalPos, const QMouseEvent *event)
{
    FramelessDrag::press(lastGlobalPos, event);
}

void move(QWidget *dialog, QPoint &lastGlobalPos, const QMouseEvent *event, int maxStep)
{
    if (maxStep > 0) {
        // Example: stored (100, 100), event at (350, 120), maxStep 200. The x step of 250 exceeds
        // the limit, so the event is dropped and the stored point stays (100, 100).
        const QPoint step = event->globalPos() - lastGlobalPos;
        if (std::abs(step.x()) > maxStep || std::abs(step.y()) > maxStep)
            return;
    }
    FramelessDrag::move(dialog, lastGlobalPos, event);
}

void clearHover(QPushButton *closeButton)
{
    closeButton->setAttribute(Qt::WA_UnderMouse, false);
}

QString closeButtonStyleSheet()
{
    return QStringLiteral("QPushButton\n{\n\tborder-image: url(:/images/update/x.png);\n}\n\n"
                          "QPushButton:hover\n{\n\tborder-image: url(:/images/update/x1.png);\n}");
}

TitleBar makeTitleBar(QWidget *parent, const QRect &geometry, const QFont &font, bool withTitle,
                      const TitleBarNames &names)
{
    TitleBar bar;
    // Everything built here ends up owned through a Qt parent or a layout: the inner layout and
    // the spacer once they are added. TitleBar only holds pointers it does not own.
    bar.frame = new QFrame(parent);
    bar.frame->setObjectName(names.frame);
    bar.frame->setGeometry(geometry);
    bar.frame->setFont(font);
    bar.frame->setFrameShape(QFrame::StyledPanel);
    bar.frame->setFrameShadow(QFrame::Raised);

    bar.outerLayout = new QHBoxLayout(bar.frame);
    bar.outerLayout->setObjectName(names.outerLayout);
    bar.outerLayout->setContentsMargins(0, 0, 0, 0);

    bar.innerLayout = new QHBoxLayout();
    bar.innerLayout->setObjectName(names.innerLayout);
    // -1 leaves the top and bottom margins at the style's default.
    bar.innerLayout->setContentsMargins(11, -1, 11, -1);

    if (withTitle) {
        bar.title = new QLabel(bar.frame);
        bar.title->setObjectName(names.titleLabel);
        bar.title->setFont(font);
        bar.innerLayout->addWidget(bar.title);
    }
    // The expanding spacer pushes the close button to the right end, whether or not there is a
    // title.
    bar.innerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    bar.closeButton = new QPushButton(bar.frame);
    bar.closeButton->setObjectName(names.closeButton);
    bar.closeButton->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    bar.closeButton->setMinimumSize(QSize(16, 16));
    bar.closeButton->setMaximumSize(QSize(16, 16));
    bar.closeButton->setFont(font);
    bar.closeButton->setFocusPolicy(Qt::NoFocus);
    bar.closeButton->setStyleSheet(closeButtonStyleSheet());
    bar.closeButton->setAutoDefault(false);
    bar.closeButton->setFlat(true);
    bar.innerLayout->addWidget(bar.closeButton);

    bar.outerLayout->addLayout(bar.innerLayout);
    return bar;
}

} // namespace SettingsDialogFrame
