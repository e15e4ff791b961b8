/*
 * Builds the scene dialog: a title bar from SettingsDialogFrame, a group box holding a scene table
 * of two columns and eight rows, and a column of six orange buttons to its right. setupUi creates
 * everything and then calls retranslateUi to set the texts, which needs the header items made in
 * setupUi. connectSlotsByName comes last and wires the dialog's on_<name>_<signal> slots to the
 * objects by their names.
 */
#include "forms/scenedialogform.h"

#include "settings/settingsdialogframe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>

void Ui_SceneDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SceneDialog"));
    dialog->resize(516, 293);
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setFont(font);
    // The selector names the dialog by object name, so the background image applies only while the
    // name is SceneDialog; a name set by the caller beforehand would leave it unstyled.
    dialog->setStyleSheet(
        QStringLiteral("QDialog#SceneDialog\n{\n\tborder-image: url(:/images/scene/bg.png);\n}"));

    const SettingsDialogFrame::TitleBar bar =
        SettingsDialogFrame::makeTitleBar(dialog, QRect(0, 0, 516, 20), font, false);
    frame = bar.frame;
    // The title frame's sheet holds an empty rule; QFrame#frame matches only a frame whose object
    // name is frame.
    frame->setStyleSheet(QStringLiteral("QFrame#frame\n{\n\t\n}"));
    horizontalLayout_2 = bar.outerLayout;
    horizontalLayout = bar.innerLayout;
    closePushButton = bar.closeButton;

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(QRect(15, 36, 355, 250));
    groupBox->setFont(font);
    groupBox->setStyleSheet(QStringLiteral(
        "QGroupBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n\tborder: 2px solid #646464;\n"
        "\tmargin-top: 7px;\n}\n\n"
        "QGroupBox::title {\n    subcontrol-origin: margin;\n\tsubcontrol-position: top left;\n"
        "    margin-top: -0px;\n\tright: -10px;\n}"));

    tableWidget = new QTableWidget(groupBox);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setColumnCount(2);
    // Header items are created here because retranslateUi sets their text through
    // horizontalHeaderItem, which returns null for a column that has none.
    tableWidget->setHorizontalHeaderItem(0, new QTableWidgetItem());
    tableWidget->setHorizontalHeaderItem(1, new QTableWidgetItem());
    tableWidget->setRowCount(8);
    tableWidget->setGeometry(QRect(6, 15, 342, 227));
    tableWidget->setFont(font);
    tableWidget->setStyleSheet(QStringLiteral(
        "QTableWidget{\n\tbackground-color:#2a2a2a;\n\tcolor:white;\n\tfont-size: 12px;\n"
        "\tselection-background-color: #e47f10;\n\tselection-color: white;\n"
        "\tgridline-color: #ececec;\n\tborder-color: #ececec;\n}"));
    tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Auto-scrolling during a drag starts within 16 pixels of the viewport's edge.
    tableWidget->setAutoScrollMargin(16);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    // Row numbers are hidden; the first column, headed ID(STATUS), identifies the scene instead.
    tableWidget->verticalHeader()->setVisible(false);

    const QString buttonSheet = QStringLiteral(
        "QPushButton\n{\n\tbackground-color: rgb(228, 127, 16);\n\tcolor: #ededed;\n"
        "\tfont-size: 12px;\n\tborder-radius: 3px;\n}\n\n"
        "QPushButton:pressed\n{\n\tborder-image: url(:/images/serial/button.png);\n}");
    // Where each button pointer is stored, the object name connectSlotsByName matches against, and
    // the button's top edge.
    struct Button
    {
        QPushButton **button;
        const char *name;
        int y;
    };
    // The buttons are parented to the dialog rather than the group box, at x 386, right of the
    // box's edge at 15 + 355 = 370. Their tops step by 33 pixels, except for a step of 32 before
    // Reset.
    const Button buttons[] = {{&loadBtn, "loadBtn", 46},         {&upLoadBtn, "upLoadBtn", 79},
                              {&downLoadBtn, "downLoadBtn", 112}, {&changeNameBtn, "changeNameBtn", 145},
                              {&saveBtn, "saveBtn", 178},         {&resetBtn, "resetBtn", 210}};
    for (const Button &b : buttons) {
        *b.button = new QPushButton(dialog);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setGeometry(QRect(386, b.y, 109, 24));
        (*b.button)->setFont(font);
        (*b.button)->setStyleSheet(buttonSheet);
        // Return in the table must not recall a scene.
        (*b.button)->setAutoDefault(false);
    }

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_SceneDialog::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("SceneDialog", text); };
    dialog->setWindowTitle(tr("Dialog"));
    closePushButton->setText(QString());
    groupBox->setTitle(tr("Scene"));
    tableWidget->horizontalHeaderItem(0)->setText(tr("ID(STATUS)"));
    tableWidget->horizontalHeaderItem(1)->setText(tr("NAME"));
    loadBtn->setText(tr("Load"));
    upLoadBtn->setText(tr("Upload"));
    downLoadBtn->setText(tr("Download"));
    changeNameBtn->setText(tr("Modify Name"));
    saveBtn->setText(tr("Save"));
    resetBtn->setText(tr("Reset"));
}
