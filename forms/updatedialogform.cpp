/*
 * Builds the fixed-size firmware update dialog onto a given QDialog. A 24-pixel title strip holds
 * a horizontal layout with the title, an expanding spacer and a close button. Below it are two
 * right-aligned captions, each beside a read-only field, a Browse button next to the firmware
 * field, and two action buttons. Small helpers in the anonymous namespace create each caption,
 * field and button with the shared text font and a style sheet. retranslateUi sets the texts, then
 * connectSlotsByName binds slots by the object names assigned here.
 */
#include "forms/updatedialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char kLineEditStyle[] =
    "QLineEdit\n{\n\tborder-style: solid;\n\tborder-width: 1px;\n\tborder-color: #ededed;\n"
    "\tborder-radius: 2px;\n\tbackground-color: #121212;\n\tcolor: #ededed;\n"
    "\tfont-size: 16px;\n}";

const char kFieldLabelStyle[] = "color: #ededed;\nfont-size: 16px;";

// The pressed state swaps the highlighted image for the plain one.
const char kActionButtonStyle[] =
    "QPushButton\n{\n\tborder-image: url(:/images/update/button_hl.png);\n\tcolor: #ededed;\n"
    "\tfont-size: 16px;\n}\n\nQPushButton:pressed\n{\n"
    "\tborder-image: url(:/images/update/button.png);\n}";

// Returns a new font on each call, so callers share no font object.
QFont textFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    return font;
}

// Creates a caption at the given y with the same 30-pixel height as the field beside it, so both
// rows line up.
QLabel *fieldLabel(QDialog *dialog, const char *name, int y)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    // Right-aligned up to x 150, from the dialog's edge: room for "SoftWare Update:".
    label->setGeometry(QRect(0, y, 150, 30));
    label->setFont(textFont());
    label->setStyleSheet(QLatin1String(kFieldLabelStyle));
    // The text ends at x 150, 10 pixels before the fields that start at x 160.
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return label;
}

// The field can neither be typed into nor focused, so its text changes only through code.
QLineEdit *field(QDialog *dialog, const char *name, const QRect &geometry)
{
    auto *edit = new QLineEdit(dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setFont(textFont());
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setStyleSheet(QLatin1String(kLineEditStyle));
    edit->setReadOnly(true);
    return edit;
}

// Buttons never take keyboard focus. The parent is a QWidget, so a button could also be placed
// inside the title strip.
QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const char *style)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFont(textFont());
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QLatin1String(style));
    return b;
}

} // namespace

void Ui_UpdateDialog::setupUi(QDialog *dialog)
{
    // The background sheet below matches only an object named UpdateDialog, so a different
    // caller-set name leaves the background off.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UpdateDialog"));
    // Setting equal minimum and maximum sizes fixes the dialog at 500×300 pixels, so it cannot be
    // resized.
    dialog->resize(500, 300);
    dialog->setMinimumSize(QSize(500, 300));
    dialog->setMaximumSize(QSize(500, 300));
    QFont dialogFont;
    dialogFont.setFamily(QStringLiteral("Arial"));
    dialog->setFont(dialogFont);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#UpdateDialog\n{\n\tborder-image: url(:/images/update/background.png);\n}"));

    // A full-width strip, 24 pixels tall, at the top of the dialog.
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(QRect(0, 0, 500, 24));
    frame->setFont(textFont());
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    layoutWidget = new QWidget(frame);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // 11 + 481 = 492, which leaves 8 pixels at the right. The 22-pixel height starting at y 1 fits
    // inside the 24-pixel strip.
    layoutWidget->setGeometry(QRect(11, 1, 481, 22));
    layoutWidget->setFont(textFont());
    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // With zero margins, the title and the close button sit right at the layout widget's left and
    // right edges.
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    label_3 = new QLabel(layoutWidget);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFont(textFont());
    label_3->setStyleSheet(QStringLiteral("color: #ededed;\nfont-size: 14px;"));
    horizontalLayout->addWidget(label_3);

    // The expanding spacer takes up all free width, which pushes the close button to the right
    // end.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    closePushButton = new QPushButton(layoutWidget);
    closePushButton->setObjectName(QStringLiteral("closePushButton"));
    // Equal minimum and maximum sizes hold the close button at 16×16 pixels whatever the layout
    // offers.
    closePushButton->setMinimumSize(QSize(16, 16));
    closePushButton->setMaximumSize(QSize(16, 16));
    closePushButton->setFont(textFont());
    closePushButton->setFocusPolicy(Qt::NoFocus);
    closePushButton->setStyleSheet(QStringLiteral(
        "QPushButton\n{\n\tborder-image: url(:/images/update/x.png);\n}\n\n"
        "QPushButton:hover\n{\n\tborder-image: url(:/images/update/x1.png);\n}"));
    closePushButton->setAutoDefault(true);
    closePushButton->setFlat(true);
    horizontalLayout->addWidget(closePushButton);

    label = fieldLabel(dialog, "label", 70);
    // Both fields end at x 480: 160 + 320 for the version field, and 160 + 250 plus Browse at 420
    // + 60 for the firmware row.
    versionLineEdit = field(dialog, "versionLineEdit", QRect(160, 70, 320, 30));
    label_2 = fieldLabel(dialog, "label_2", 120);
    firmwareLineEdit = field(dialog, "firmwareLineEdit", QRect(160, 120, 250, 30));

    // A pixel smaller than the other texts: "Browse" at 16 px puts its last letter's edge
    // on the right border of its 60-pixel box.
    browsePushButton = button(
        dialog, "browsePushButton", QRect(420, 120, 60, 30),
        "QPushButton\n{\n\tborder-style: solid;\n\tborder-width: 1px;\n\tborder-color: #ededed;\n"
        "\tborder-radius: 2px;\n\tbackground-color: #121212;\n\tcolor: #ededed;\n"
        "\tfont-size: 15px;\n}\n\nQPushButton:hover\n{\n\tborder-style: solid;\n"
        "\tborder-width: 1px;\n\tborder-color: #0045ff;\n\tborder-radius: 2px;\n}");
    // Both action buttons sit at y 230 to 258. They span x 150 to 230 and x 310 to 390.
    updatePushButton =
        button(dialog, "updatePushButton", QRect(150, 230, 80, 28), kActionButtonStyle);
    canselPushButton =
        button(dialog, "canselPushButton", QRect(310, 230, 80, 28), kActionButtonStyle);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UpdateDialog::retranslateUi(QDialog *dialog)
{
    // The window title is left empty.
    dialog->setWindowTitle(QString());
    browsePushButton->setText(QCoreApplication::translate("UpdateDialog", "Browse"));
    updatePushButton->setText(QCoreApplication::translate("UpdateDialog", "UPDATE"));
    canselPushButton->setText(QCoreApplication::translate("UpdateDialog", "CLOSE"));
    label->setText(QCoreApplication::translate("UpdateDialog", "DSP Version:"));
    label_2->setText(QCoreApplication::translate("UpdateDialog", "SoftWare Update:"));
    label_3->setText(QCoreApplication::translate("UpdateDialog", "Version&Update"));
    // The close button has no text, so only its border images show.
    closePushButton->setText(QString());
}
