#include "conference/aecwidget.h"

#include <QPushButton>

AecWidget::AecWidget(QWidget *parent)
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
        auto *ref = new QPushButton(this);
        ref->setObjectName(QStringLiteral("refInput%1Btn").arg(c));
        ref->setCheckable(true);
        ref->setText(name);
        ref->hide();
        refButtons.insert(input, ref);
    }
}

AecWidget::~AecWidget() = default;

void AecWidget::setAecActive(bool) {}
void AecWidget::setChannelName(int channel, const QString &name)
{
    if (QPushButton *button = inputButtons.value(channel, nullptr))
        button->setText(name);
    if (QPushButton *ref = refButtons.value(channel, nullptr))
        ref->setText(name);
}
void AecWidget::applyAecReply(QDomElement) {}
void AecWidget::applyReferenceMixReply(int, QDomElement) {}
void AecWidget::applyReferenceLevelReply(int, QDomElement) {}
void AecWidget::setReferenceMeter(int, int) {}
void AecWidget::writeAecConfig(QDomDocument &, QDomElement &) {}
void AecWidget::readAecConfig(QDomElement) {}
void AecWidget::setLocalInSlot(int, bool) {}
