#include "conference/answidget.h"

#include <QPushButton>

AnsWidget::AnsWidget(QWidget *parent)
    : QWidget(parent)
{
    // The name-bearing controls, standing alone and hidden until the page's form places them.
    for (int input = 0; input < 16; ++input) {
        const int c = input + 1;
        const QString name = c <= 12 ? QStringLiteral("IN%1").arg(c)
                                      : QStringLiteral("Dante In%1").arg(c - 12);
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("input%1Btn").arg(c));
        button->setCheckable(true);
        button->setText(name);
        button->hide();
        inputButtons.insert(input, button);
    }
}

AnsWidget::~AnsWidget() = default;

void AnsWidget::setAnsActive(bool) {}
void AnsWidget::setChannelName(int channel, const QString &name)
{
    if (QPushButton *button = inputButtons.value(channel, nullptr))
        button->setText(name);
}
void AnsWidget::applyAnsReply(QDomElement) {}
void AnsWidget::writeAnsConfig(QDomDocument &, QDomElement &) {}
void AnsWidget::readAnsConfig(QDomDocument &, QDomElement) {}
void AnsWidget::setLocalInSlot(int, bool) {}
