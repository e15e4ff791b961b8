/*
 * Builds a page with a local-input column beside a level panel, which holds a caption, a level box
 * inside an image frame, up and down arrow buttons, and a checkable ACTIVE button. setupUi first
 * creates every widget into the Ui_AnsWidget members. It then sets one style sheet on the page,
 * built from those members' object names. Last, it sets the texts and connects slots by name.
 */
#include "forms/answidgetform.h"

#include "forms/blockeditorform.h"
#include "forms/conferenceform.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

const char kLevelCaptionSheet[] = "color: #ededed;\nfont-size: 24px;";

// Reads object names from the members, so it needs setupUi to have filled inputBtns and created
// input96Btn first.
QString pageSheet(const Ui_AnsWidget &ui)
{
    QString sheet = QStringLiteral(
        "QFrame#frame_4\n{\n\tborder: 2px solid #000000;\n\tborder-radius: 5px;\n"
        "\tbackground-color: #2a2a2a;\n}\n\n"
        "QFrame#frame {\n\tborder-image: url(:/images/aec/content-bg.png);\n}\n\n"
        "QFrame#frame_2\n{\n\tborder-image: url(:/images/aec/ANS.png);\n}\n\n");
    sheet += channelButtonRules(objectNames(ui.inputBtns) << ui.input96Btn->objectName(), 14);
    sheet += activeButtonRules({QStringLiteral("activeBtn")});
    sheet += levelArrowRules();
    return sheet;
}

} // namespace

void Ui_AnsWidget::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("AnsWidget"));
    page->resize(1280, 480);
    page->setFont(blockEditorFont());

    frame_3 = editorFrame(page, "frame_3", QRect(250, 40, 781, 400));
    const LocalInputColumn column = makeLocalInputColumn(frame_3);
    frame_4 = column.frame;
    label_11 = column.caption;
    inputBtns = column.inputs;
    input96Btn = column.automixer;

    frame = editorFrame(frame_3, "frame", QRect(230, 0, 543, 400));
    label = makeCaption(frame, QStringLiteral("label"), QRect(70, 100, 211, 31),
                        kLevelCaptionSheet);
    frame_2 = editorFrame(frame, "frame_2", QRect(70, 170, 290, 72));
    ansSpinBox = makeAnsLevelBox(frame_2, QRect(152, 18, 120, 36));
    upPushButton = makeLevelArrow(frame, QStringLiteral("upPushButton"), QRect(360, 170, 72, 36));
    downPushButton = makeLevelArrow(frame, QStringLiteral("downPushButton"),
                                    QRect(360, 206, 72, 36));
    activeBtn = makeCheckableButton(frame, QStringLiteral("activeBtn"),
                                    QRect(210, 290, 120, 36));

    // The page sheet is built only here, after all widgets exist, because pageSheet reads their
    // object names.
    page->setStyleSheet(pageSheet(*this));
    // retranslateUi dereferences input96Btn, label_11, label, activeBtn and both arrows, so it
    // must follow their creation.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_AnsWidget::retranslateUi(QWidget *page)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("AnsWidget", text); };
    page->setWindowTitle(tr("Form"));
    input96Btn->setText(tr("AUTOMIXER"));
    label_11->setText(tr("LOCAL INPUT:"));
    label->setText(tr("ANS LEVEL:"));
    activeBtn->setText(tr("ACTIVE"));
    // The arrow buttons carry no text, so any face they have comes from the page sheet.
    upPushButton->setText(QString());
    downPushButton->setText(QString());
}
