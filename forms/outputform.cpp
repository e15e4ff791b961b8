/*
 * Builds the Output page in code. A margin-free horizontal layout holds a LayoutHintStack and a
 * 122-px side column. The stack has one page, whose framed box carries an image button and a text
 * button each for invert and mute. The side column has a channel readout with up and down arrows,
 * a CHAN combo box of 1..16 and a column of checkable menu buttons. Each widget gets its own style
 * sheet through the helpers at the top, and all geometry is fixed in pixels. setupUi ends with
 * retranslateUi and then slot wiring by object name, so those names must stay.
 */
#include "forms/outputform.h"

#include "widgets/layouthint.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidget>

namespace {

// Both %1 take the same image name, so "Mute" gives Mute-unclicked.png normally and
// Mute-clicked.png when checked, both under :/images/output/.
QString imageButtonStyle(const char *image)
{
    return QStringLiteral("QPushButton\n{\n\tborder-image: url(:/images/output/%1-unclicked.png);\n}\n"
                          "QPushButton:checked\n{\n\tborder-image: url(:/images/output/%1-clicked.png);\n}")
        .arg(QLatin1String(image));
}

// Shared by the INVERT and MUTE text buttons: white 22-px text that turns black when checked.
const char *const kTextButtonStyle =
    "QPushButton\n{\n\tcolor: #ffffff;\n\tfont-size: 22px;\n"
    "\tborder-image: url(:/images/input/button-unclicked.png);\n}\n"
    "QPushButton:checked\n{\n\tcolor: #000000;\n"
    "\tborder-image: url(:/images/input/button-clicked.png);\n}";

// Shared by the side menu buttons; a checked button turns its text #e47f10 and swaps to the
// selected background.
const char *const kSideButtonStyle =
    "QPushButton\n{\n\tcolor: #ffffff;\n\tfont-size: 16px;\n"
    "\tborder-image: url(:/images/sidemenu-button-bg.png);\n}\n"
    "QPushButton:checked\n{\n\tcolor: #e47f10;\n"
    "\tborder-image: url(:/images/sidemenu-button-bg-selected.png);\n}";

const char *const kSideLabelStyle = "QLabel\n{\n\tcolor: #ffffff;\n\tfont-size: 16px;\n}";

// Every push button on this page is made here, so all of them are checkable and none takes
// keyboard focus.
QPushButton *checkableButton(QWidget *parent, const char *name, const QRect &geometry,
                             const QString &style)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(style);
    return b;
}

// Not checkable: the pressed image shows only while the button is held down.
QToolButton *arrowButton(QWidget *parent, const char *name, const QRect &geometry,
                         const char *image, const char *pressed)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setStyleSheet(QStringLiteral("QToolButton\n{\n\tborder-image: url(%1);\n}\n"
                                    "QToolButton:pressed\n{\n\tborder-image: url(%2);\n}")
                         .arg(QLatin1String(image), QLatin1String(pressed)));
    return b;
}

} // namespace

void Ui_Output::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("Output"));
    form->resize(1280, 480);
    QFont formFont;
    formFont.setFamily(QStringLiteral("Arial"));
    form->setFont(formFont);

    // Zero spacing and margins let the stack and the side column fill the form edge to edge.
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    stackedWidget = new LayoutHintStack(form);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    QFont stackFont;
    stackFont.setFamily(QStringLiteral("Arial Unicode MS"));
    stackedWidget->setFont(stackFont);

    // Made inside the stack it joins: a page moved there once built is restyled whole.
    outputPage = new QWidget(stackedWidget);
    outputPage->setObjectName(QStringLiteral("outputPage"));
    // Placed by fixed geometry rather than a layout, so the box stays at 280,90 whatever the page
    // size.
    contentFrame = new QFrame(outputPage);
    contentFrame->setObjectName(QStringLiteral("contentFrame"));
    contentFrame->setGeometry(QRect(280, 90, 438, 300));
    // The #contentFrame selector keeps the border and radius off the buttons inside, which carry
    // their own sheets.
    contentFrame->setStyleSheet(QStringLiteral(
        "QFrame#contentFrame\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 10px;\n"
        "\tbackground-color: #252627;\n}"));
    contentFrame->setFrameShape(QFrame::StyledPanel);
    contentFrame->setFrameShadow(QFrame::Raised);
    // Image buttons sit in the top row (y 63) and text buttons below (y 225), with invert on the
    // left and mute on the right.
    invrtBtn2 = checkableButton(contentFrame, "invrtBtn2", QRect(70, 63, 46, 46),
                                imageButtonStyle("Reverse"));
    invrtBtn = checkableButton(contentFrame, "invrtBtn", QRect(42, 225, 100, 34),
                               QLatin1String(kTextButtonStyle));
    muteBtn2 = checkableButton(contentFrame, "muteBtn2", QRect(317, 63, 57, 46),
                               imageButtonStyle("Mute"));
    muteBtn = checkableButton(contentFrame, "muteBtn", QRect(295, 225, 100, 34),
                              QLatin1String(kTextButtonStyle));
    // Added only after its children exist; the stack goes into the layout before the side column,
    // so it sits on the left.
    stackedWidget->addWidget(outputPage);
    horizontalLayout->addWidget(stackedWidget);

    sideFrame = new QFrame(form);
    sideFrame->setObjectName(QStringLiteral("sideFrame"));
    // Equal minimum and maximum widths fix the column at 122 px; 16777215 is Qt's largest widget
    // size, so the height is left to the layout.
    sideFrame->setMinimumSize(QSize(122, 0));
    sideFrame->setMaximumSize(QSize(122, 16777215));
    sideFrame->setFrameShape(QFrame::StyledPanel);
    sideFrame->setFrameShadow(QFrame::Raised);
    sideFrame->setStyleSheet(QStringLiteral("QFrame#sideFrame\n{\n\tborder: none;\n}"));

    channelFrame = new QFrame(sideFrame);
    channelFrame->setObjectName(QStringLiteral("channelFrame"));
    channelFrame->setFrameShape(QFrame::StyledPanel);
    channelFrame->setFrameShadow(QFrame::Raised);
    channelFrame->setStyleSheet(QStringLiteral("QFrame#channelFrame\n{\n\tborder: none;\n}"));
    channelFrame->setGeometry(QRect(5, 2, 112, 44));
    label_70 = new QLabel(channelFrame);
    label_70->setObjectName(QStringLiteral("label_70"));
    label_70->setGeometry(QRect(4, 10, 44, 24));
    label_70->setStyleSheet(QLatin1String(kSideLabelStyle));
    currentChannelLabel = new QLabel(channelFrame);
    currentChannelLabel->setObjectName(QStringLiteral("currentChannelLabel"));
    currentChannelLabel->setGeometry(QRect(50, 10, 30, 24));
    currentChannelLabel->setStyleSheet(QLatin1String(kSideLabelStyle));
    // The readout starts at 0, and retranslateUi does not touch it.
    currentChannelLabel->setText(QStringLiteral("0"));
    // The arrows stack to the right of the readout: up at y 2 and down at y 23, each 19 px high,
    // within the 44-px frame.
    upToolButton = arrowButton(channelFrame, "upToolButton", QRect(84, 2, 24, 19),
                               ":/images/arrow_up.png", ":/images/arrow-up-onclick.png");
    downToolButton = arrowButton(channelFrame, "downToolButton", QRect(84, 23, 24, 19),
                                 ":/images/arrow_down.png", ":/images/arrow_down-onclick.png");

    // Side buttons are 56 px high on a 60-px pitch: OUTPUT at y 48, the CHAN box at 108, then
    // 2-WAY at 168, EQ at 228, DELAY at 288 and LIM at 348.
    outputBtn = checkableButton(sideFrame, "outputBtn", QRect(5, 48, 112, 56),
                                QLatin1String(kSideButtonStyle));

    channelFrame_2 = new QFrame(sideFrame);
    channelFrame_2->setObjectName(QStringLiteral("channelFrame_2"));
    channelFrame_2->setFrameShape(QFrame::StyledPanel);
    channelFrame_2->setFrameShadow(QFrame::Raised);
    channelFrame_2->setGeometry(QRect(5, 108, 112, 56));
    // The CHAN box uses the side button background so it reads as one of the menu rows, though it
    // is a frame, not a button.
    channelFrame_2->setStyleSheet(QStringLiteral(
        "QFrame#channelFrame_2\n{\n\tborder-image: url(:/images/sidemenu-button-bg.png);\n}"));
    label_71 = new QLabel(channelFrame_2);
    label_71->setObjectName(QStringLiteral("label_71"));
    // Wide enough for "CHAN"; the combo box starts at x 56.
    label_71->setGeometry(QRect(6, 16, 48, 24));
    label_71->setStyleSheet(QLatin1String(kSideLabelStyle));
    chanComboBox = new QComboBox(channelFrame_2);
    chanComboBox->setObjectName(QStringLiteral("chanComboBox"));
    chanComboBox->setGeometry(QRect(56, 13, 50, 30));
    // NoFocus keeps keyboard focus off the combo box, as with the buttons.
    chanComboBox->setFocusPolicy(Qt::NoFocus);
    chanComboBox->setStyleSheet(QStringLiteral(
        "QComboBox\n{\n\tcolor: #ffffff;\n\tfont-size: 14px;\n\tpadding-left: 6px;\n"
        "\tborder-image: url(:/images/input/combo.png);\n}\n"
        "QComboBox::drop-down\n{\n\tborder: none;\n}"));
    // Items are "1" to "16", so item index i - 1 shows channel i.
    for (int i = 1; i <= 16; ++i)
        chanComboBox->addItem(QString::number(i));

    twoWayBtn = checkableButton(sideFrame, "twoWayBtn", QRect(5, 168, 112, 56),
                                QLatin1String(kSideButtonStyle));
    graphicEQBtn = checkableButton(sideFrame, "graphicEQBtn", QRect(5, 228, 112, 56),
                                   QLatin1String(kSideButtonStyle));
    delayBtn = checkableButton(sideFrame, "delayBtn", QRect(5, 288, 112, 56),
                               QLatin1String(kSideButtonStyle));
    limiterBtn = checkableButton(sideFrame, "limiterBtn", QRect(5, 348, 112, 56),
                                 QLatin1String(kSideButtonStyle));
    horizontalLayout->addWidget(sideFrame);

    retranslateUi(form);
    // Wires slots named on_<objectName>_<signal>() on form; it runs last, once every named child
    // exists.
    QMetaObject::connectSlotsByName(form);
}

void Ui_Output::retranslateUi(QWidget *form)
{
    // Every string uses the Output context, which must match the translation files for
    // translations to load.
    auto tr = [](const char *text) { return QCoreApplication::translate("Output", text); };
    form->setWindowTitle(tr("Form"));
    muteBtn->setText(tr("MUTE"));
    invrtBtn->setText(tr("INVERT"));
    outputBtn->setText(tr("OUTPUT"));
    label_70->setText(tr("CHAN"));
    label_71->setText(tr("CHAN"));
    graphicEQBtn->setText(tr("EQ"));
    delayBtn->setText(tr("DELAY"));
    twoWayBtn->setText(tr("2-WAY"));
    limiterBtn->setText(tr("LIM"));
}
