#include "conference/automixter.h"

#include "conference/inputnamebuttons.h"

#include <QLineEdit>

AutoMixter::AutoMixter(QWidget *parent)
    : QWidget(parent)
{
    // The name-bearing controls, standing alone and hidden until the page's form places them.
    for (int input = 0; input < 16; ++input) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("input%1LineEdit").arg(input));
        edit->setReadOnly(true);
        edit->setMaxLength(10);
        edit->setText(defaultInputName(input));
        edit->hide();
        nameEdits.insert(input, edit);
    }
}

AutoMixter::~AutoMixter() = default;

void AutoMixter::setChannelName(int input, const QString &name)
{
    QLineEdit *edit = nameEdits.value(input, nullptr);
    if (edit && edit->text() != name)
        edit->setText(name);
}
void AutoMixter::applyAutomixReply(QDomElement) {}
void AutoMixter::applyOutputLevelReply(int, QDomElement) {}
void AutoMixter::writeAutomixConfig(QDomDocument &, QDomElement &) {}
void AutoMixter::readAutomixConfig(QDomDocument &, QDomElement) {}
