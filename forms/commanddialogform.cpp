/*
 * Builds the command dialog's widgets in code. setupUi sizes the dialog, takes its title strip
 * from SettingsDialogFrame::makeTitleBar, then lays out a panel with three parts: the type and
 * command group, a frame of channel, band and value inputs, and the read-only composed command. A
 * close button sits below the panel. The helpers in the anonymous namespace give each frame,
 * label, combo box and line edit its object name, geometry and style sheet. setupUi calls
 * retranslateUi and then connectSlotsByName last, because the texts need every widget to exist and
 * the slot links need every object name to be set.
 */
#include "forms/commanddialogform.h"

#include "settings/cmdcodetable.h"
#include "settings/settingsdialogframe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

namespace {

// Text colour and size shared by every label that makeLabel creates; it sets no text, which
// retranslateUi supplies.
const char kLabelSheet[] = "color: #ededed;\nfont-size: 14px;";

const char kComboSheet[] =
    "QComboBox\n{\n\tborder: 2px solid #1a1a1a;\n\tpadding-left: 10px;\n\tcolor: #ffffff;\n"
    "\tfont-size: 14px;\n\tborder-image: url(:/images/command/itembg.png);\n}\n\n"
    "QComboBox:disabled\n{\n\tcolor: #aaaaaa;\n"
    "\tborder-image: url(:/images/command/itembg.png);\n}\n\n"
    "QComboBox::drop-down\n{\n\tsubcontrol-origin: padding;\n"
    "\tsubcontrol-position: bottom right;\n\twidth: 24px;\n\tbackground-color: transparent;\n}\n\n"
    "QComboBox::down-arrow\n{\n\timage: url(:/images/serial/arrow-down.png);\n}\n\n"
    "QComboBox::down-arrow:hover\n{\n\timage: url(:/images/serial/arrow-hover.png);\n}";

const char kLineEditSheet[] = "QLineEdit\n{\n\tborder:1px solid #040000;\n\tborder-radius: 2px;\n"
                              "\tbackground-color: #26282a;\n\tcolor: #ededed;\n"
                              "\tfont-size: 14px;\n}";

// Creates a raised styled panel whose border rule names this frame alone.
QFrame *makeFrame(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    QFrame *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    f->setFont(font);
    // The selector carries the object name because QLabel derives from QFrame. A bare QFrame rule
    // would also draw the grey border around every label inside the frame.
    f->setStyleSheet(QStringLiteral("QFrame#%1\n{\n\tborder: 2px solid #666666;\n}")
                         .arg(QLatin1String(name)));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    QLabel *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setStyleSheet(QLatin1String(kLabelSheet));
    return l;
}

// The combo box takes its parent's font rather than a font of its own: setting one builds its
// list popup at once, styled and all, long before it is first opened.
QComboBox *makeCombo(QWidget *parent, const char *name, const QRect &geometry, int maxVisible)
{
    QComboBox *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(geometry);
    c->setStyleSheet(QLatin1String(kComboSheet));
    // The callers pass 30 for the type and command lists and 20 for the channel and band lists;
    // longer lists scroll inside the popup.
    c->setMaxVisibleItems(maxVisible);
    return c;
}

QLineEdit *makeLineEdit(QWidget *parent, const char *name, const QRect &geometry,
                        const QFont &font)
{
    QLineEdit *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geometry);
    e->setFont(font);
    e->setStyleSheet(QLatin1String(kLineEditSheet));
    return e;
}

} // namespace

void Ui_CommandDialog::setupUi(QDialog *dialog)
{
    // A name the caller already set is kept. The background rule below selects
    // QDialog#CommandDialog, so it applies only when the dialog carries that name.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CommandDialog"));
    dialog->resize(440, 440);
    // Only the family is set. The helpers pass this font to frames, labels and line edits, but not
    // to the combo boxes.
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#CommandDialog\n{\n\tborder-image: url(:/images/command/bg.png);\n}"));

    // The title strip spans the dialog's full 440-pixel width and is 20 pixels high, so the panel
    // below starts at y = 30.
    const SettingsDialogFrame::TitleBar bar =
        SettingsDialogFrame::makeTitleBar(dialog, QRect(0, 0, 440, 20), font, false);
    frame = bar.frame;
    // setStyleSheet replaces any sheet the title frame already carries, leaving only an empty rule
    // for it.
    frame->setStyleSheet(QStringLiteral("QFrame#frame\n{\n\t\n}"));
    // The title bar's parts are kept in the form's own pointers so that retranslateUi and the
    // dialog's code reach them like any other widget.
    horizontalLayout_2 = bar.outerLayout;
    horizontalLayout = bar.innerLayout;
    closePushButton = bar.closeButton;

    // The panel runs from y = 30 to 380, which leaves room for the close button at y = 400.
    frame_2 = makeFrame(dialog, "frame_2", QRect(10, 30, 421, 350), font);

    groupBox = new QGroupBox(frame_2);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(QRect(10, 10, 400, 110));
    groupBox->setFont(font);
    groupBox->setStyleSheet(QStringLiteral(
        "QGroupBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tborder: 2px solid #646464;\n"
        "\tmargin-top: 5px;\n}\n\n"
        "QGroupBox::title {\n    subcontrol-origin: margin;\n\tsubcontrol-position: top left;\n"
        "    margin-top: -3px;\n\tright: -10px;\n}"));
    label_5 = makeLabel(groupBox, "label_5", QRect(20, 20, 111, 30), font);
    typeCmbBox = makeCombo(groupBox, "typeCmbBox", QRect(140, 20, 240, 30), 30);
    // Only empty placeholders are added here. retranslateUi sets their texts by index 0 to
    // CMD_TYPE_COUNT - 1, so both loops must use the same count.
    for (int i = 0; i < CMD_TYPE_COUNT; ++i)
        typeCmbBox->addItem(QString());
    label_6 = makeLabel(groupBox, "label_6", QRect(20, 60, 111, 30), font);
    cmdCmbBox = makeCombo(groupBox, "cmdCmbBox", QRect(140, 60, 240, 31), 30);
    // With no focus the box can't be tabbed into, so the arrow keys never change its choice; it is
    // driven by the mouse alone.
    cmdCmbBox->setFocusPolicy(Qt::NoFocus);

    // The frame starts at y = 150 inside frame_2, below the group box, which ends at 10 + 110 =
    // 120.
    frame_3 = makeFrame(frame_2, "frame_3", QRect(10, 150, 400, 131), font);
    channelLabel = makeLabel(frame_3, "channelLabel", QRect(20, 10, 111, 30), font);
    chanCmbBox = makeCombo(frame_3, "chanCmbBox", QRect(140, 10, 240, 31), 20);
    bandLabel = makeLabel(frame_3, "bandLabel", QRect(20, 50, 111, 30), font);
    bandCmbBox = makeCombo(frame_3, "bandCmbBox", QRect(140, 50, 240, 31), 20);
    label_3 = makeLabel(frame_3, "label_3", QRect(20, 90, 111, 30), font);
    paraLineEdit = makeLineEdit(frame_3, "paraLineEdit", QRect(140, 90, 240, 30), font);
    // Right-clicking the value field opens no edit menu.
    paraLineEdit->setContextMenuPolicy(Qt::NoContextMenu);

    label_4 = makeLabel(frame_2, "label_4", QRect(30, 300, 110, 30), font);
    commandLineEdit = makeLineEdit(frame_2, "commandLineEdit", QRect(150, 300, 240, 31), font);
    commandLineEdit->setReadOnly(true);
    // A right-click here opens no standard menu; it emits customContextMenuRequested for the
    // dialog to answer.
    commandLineEdit->setContextMenuPolicy(Qt::CustomContextMenu);

    closeBtn = new QPushButton(dialog);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setGeometry(QRect(320, 400, 93, 28));
    closeBtn->setFont(font);
    closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton\n{\n\tborder-image: url(:/images/serial/button_hl.png);\n\tcolor: #ededed;\n"
        "\tfont-size: 16px;\n}\n\n"
        "QPushButton:pressed\n{\n\tborder-image: url(:/images/serial/button.png);\n}"));
    // Return in the composing fields does not close the dialog.
    closeBtn->setAutoDefault(false);

    // Texts are set only after every widget they name exists.
    retranslateUi(dialog);
    // Slots named on_<object name>_<signal> are found through the names set above, so renaming a
    // widget silently unhooks its slot.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets every visible text through QCoreApplication::translate in the "CommandDialog" context. It
// dereferences the pointers that setupUi stored, so setupUi must run first.
void Ui_CommandDialog::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("CommandDialog", text); };
    dialog->setWindowTitle(tr("Dialog"));
    // The title bar's close button shows no text.
    closePushButton->setText(QString());
    groupBox->setTitle(tr("Command"));
    label_5->setText(tr("Type"));
    for (int i = 0; i < CMD_TYPE_COUNT; ++i)
        typeCmbBox->setItemText(i, tr(CmdCode::typeName(i)));
    label_6->setText(tr("Command"));
    channelLabel->setText(tr("Channel"));
    bandLabel->setText(tr("Band"));
    label_3->setText(tr("Value"));
    label_4->setText(tr("CMD Code"));
    closeBtn->setText(tr("CLOSE"));
}
