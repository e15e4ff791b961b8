/*
 * Builds the serial settings dialog's widgets onto a given QDialog. It sets the dialog's size,
 * font and background sheet, then asks SettingsDialogFrame::makeTitleBar for the title strip and
 * keeps pointers to its frame, layouts, title label and close button. It then fills a group box
 * with five label-and-selector rows and two buttons, each built from a small table. retranslateUi
 * writes every visible text through those pointers, so it can only run once all widgets exist.
 * setupUi calls it first and then QMetaObject::connectSlotsByName, which binds the dialog's
 * on_<name>_<signal> slots by the object names given here.
 */
#include "forms/serialdialogform.h"

#include "settings/settingsdialogframe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace {

// One sheet is shared by all five selectors. A disabled selector keeps the same background image
// but shows grey text.
const char kComboSheet[] =
    "QComboBox\n{\n\tcolor: #ffffff;\n\tfont-size: 16px;\n\tpadding-left: 10px;\n"
    "\tborder-image: url(:/images/serial/itembg.png);\n}\n\n"
    "QComboBox:disabled\n{\n\tcolor: #aaaaaa;\n"
    "\tborder-image: url(:/images/serial/itembg.png);\n}\n\n"
    "QComboBox::drop-down\n{\n\tsubcontrol-origin: padding;\n"
    "\tsubcontrol-position: top right;\n\twidth: 24px;\n\tbackground-color: transparent;\n}\n\n"
    "QComboBox::down-arrow\n{\n\timage: url(:/images/serial/arrow-down.png);\n}\n\n"
    "QComboBox::down-arrow:hover\n{\n\timage: url(:/images/serial/arrow-hover.png);\n}";

// When pressed, the button shows the plain image instead of the highlighted one.
const char kButtonSheet[] =
    "QPushButton\n{\n\tborder-image: url(:/images/serial/button_hl.png);\n\tcolor: #ededed;\n"
    "\tfont-size: 14px;\n}\n\n"
    "QPushButton:pressed\n{\n\tborder-image: url(:/images/serial/button.png);\n}";

} // namespace

void Ui_SerialDialog::setupUi(QDialog *dialog)
{
    // A name the caller has already set is kept. The sheet below only matches an object named
    // SerialDialog, so any other name leaves the background image off.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SerialDialog"));
    dialog->resize(230, 319);
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setFont(font);
    dialog->setStyleSheet(
        QStringLiteral("QDialog#SerialDialog\n{\n\tborder-image: url(:/images/serial/bg.png);\n}"));

    SettingsDialogFrame::TitleBarNames names;
    names.titleLabel = QStringLiteral("label_3");
    // The strip spans the dialog's full 230-pixel width and is 32 pixels tall, starting one pixel
    // above the top edge.
    const SettingsDialogFrame::TitleBar bar =
        SettingsDialogFrame::makeTitleBar(dialog, QRect(0, -1, 230, 32), font, true, names);
    // From here on the title bar's widgets are reached only through these members. retranslateUi
    // later sets label_3's text and clears closePushButton's.
    frame = bar.frame;
    frame->setStyleSheet(QStringLiteral("QFrame#frame\n{\n\t\n}"));
    horizontalLayout_2 = bar.outerLayout;
    horizontalLayout = bar.innerLayout;
    label_3 = bar.title;
    label_3->setStyleSheet(QStringLiteral("color: #ededed;\nfont-size: 14px;"));
    closePushButton = bar.closeButton;

    // 15 + 200 + 15 = 230, so the box leaves equal 15-pixel margins at both sides. It ends at y
    // 297, 22 pixels above the dialog's bottom.
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(QRect(15, 45, 200, 252));
    groupBox->setFont(font);
    groupBox->setStyleSheet(QStringLiteral(
        "QGroupBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tborder: 2px solid #646464;\n"
        "\tmargin-top: 7px;\n}\n\n"
        "QGroupBox::title {\n    subcontrol-origin: margin;\n\tsubcontrol-position: top left;\n"
        "    margin-top: -0px;\n\tright: -10px;\n}"));

    // The label and combo fields point at the form's own member pointers, so the loop below can
    // store each widget it creates straight into its field.
    struct Row
    {
        QLabel **label;
        const char *labelName;
        QComboBox **combo;
        const char *comboName;
        int y;
        QStringList items;
        bool enabled;
    };
    // Rows sit at y 24, 60, 96, 132 and 166. Only the baud selector is enabled. Items are added in
    // the listed order and the first one becomes current, so baud starts at "300".
    const Row rows[] = {
        {&label, "label", &portCmbBox, "portCmbBox", 24, {"232"}, false},
        {&label_2, "label_2", &baudCmbBox, "baudCmbBox", 60,
         {"300", "600", "1200", "4800", "9600", "19200", "38400", "57600", "115200"}, true},
        {&label_4, "label_4", &parityCmbBox, "parityCmbBox", 96, {"NONE", "ODD", "EVEN"}, false},
        {&label_5, "label_5", &dataCmbBox, "dataCmbBox", 132, {"5", "6", "7", "8"}, false},
        {&label_6, "label_6", &stopCmbBox, "stopCmbBox", 166, {"1", "2"}, false},
    };
    for (const Row &r : rows) {
        QLabel *l = new QLabel(groupBox);
        l->setObjectName(QLatin1String(r.labelName));
        // Labels span x 10 to 80 and selectors span x 85 to 187, both inside the 200-pixel box.
        l->setGeometry(QRect(10, r.y, 70, 24));
        l->setFont(font);
        l->setStyleSheet(QStringLiteral("font-size: 14px;\ncolor: #ededed;"));
        *r.label = l;

        QComboBox *c = new QComboBox(groupBox);
        c->setObjectName(QLatin1String(r.comboName));
        c->setGeometry(QRect(85, r.y, 102, 24));
        c->setFont(font);
        c->setStyleSheet(QLatin1String(kComboSheet));
        c->addItems(r.items);
        c->setEnabled(r.enabled);
        *r.combo = c;
    }
    // The limit is above the 9 rates, so the popup lists every rate without scrolling.
    baudCmbBox->setMaxVisibleItems(20);

    struct Button
    {
        QPushButton **button;
        const char *name;
        int x;
    };
    // The two 60-pixel buttons cover x 28 to 88 and x 110 to 170, at y 213 to 237 inside the
    // 252-pixel box.
    const Button buttons[] = {{&saveBtn, "saveBtn", 28}, {&resetBtn, "resetBtn", 110}};
    for (const Button &b : buttons) {
        *b.button = new QPushButton(groupBox);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setGeometry(QRect(b.x, 213, 60, 24));
        (*b.button)->setFont(font);
        (*b.button)->setStyleSheet(QLatin1String(kButtonSheet));
        // Return in a selector must not send the port settings.
        (*b.button)->setAutoDefault(false);
    }

    // This must come after every widget is created, because retranslateUi dereferences each label
    // and button pointer.
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_SerialDialog::retranslateUi(QDialog *dialog)
{
    // Every text is looked up under the "SerialDialog" translation context.
    auto tr = [](const char *text) { return QCoreApplication::translate("SerialDialog", text); };
    dialog->setWindowTitle(tr("Dialog"));
    label_3->setText(tr("Serial Setting"));
    // The close button gets no text, so only its styling shows.
    closePushButton->setText(QString());
    groupBox->setTitle(tr("Setting"));
    saveBtn->setText(tr("Save"));
    resetBtn->setText(tr("Reset"));
    label->setText(tr("Port"));
    label_2->setText(tr("Baud rate"));
    label_4->setText(tr("Parity"));
    label_5->setText(tr("Data bits"));
    label_6->setText(tr("Stop bit"));
}
