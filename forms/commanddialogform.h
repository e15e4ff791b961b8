/*
 * Declares the form whose setupUi creates each widget below as a child of the given dialog and
 * stores its pointer. Every pointer stays null until setupUi runs, and Qt's parent ownership, not
 * this class, deletes the widgets.
 */
#pragma once

class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The command reference's form: title strip, type and command selectors, the three parameter
// widgets and the read-only composed command.
class Ui_CommandDialog
{
public:
    QFrame *frame = nullptr;
    // The outer and inner layouts of the title strip, as returned by makeTitleBar.
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    // The title strip's close button, whose text is empty, as distinct from closeBtn, the CLOSE
    // button at the bottom.
    QPushButton *closePushButton = nullptr;
    QFrame *frame_2 = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label_5 = nullptr;
    QComboBox *typeCmbBox = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *cmdCmbBox = nullptr;
    QFrame *frame_3 = nullptr;
    QLabel *channelLabel = nullptr;
    QComboBox *chanCmbBox = nullptr;
    QLabel *bandLabel = nullptr;
    QComboBox *bandCmbBox = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *paraLineEdit = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *commandLineEdit = nullptr;
    QPushButton *closeBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
