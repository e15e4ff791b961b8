#include "conference/fbswidget.h"

#include <QPushButton>

FbsWidget::FbsWidget(QWidget *parent)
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

FbsWidget::~FbsWidget() = default;

void FbsWidget::setFbsActive(bool) {}
void FbsWidget::setChannelName(int channel, const QString &name)
{
    if (QPushButton *button = inputButtons.value(channel, nullptr))
        button->setText(name);
}
void FbsWidget::applyFbsReply(QDomElement) {}
void FbsWidget::applyAhcReply(QDomElement) {}
void FbsWidget::writeFbsConfig(QDomDocument &, QDomElement &) {}
void FbsWidget::writeAhcConfig(QDomDocument &, QDomElement &) {}
void FbsWidget::readFbsConfig(QDomElement) {}
void FbsWidget::readAhcConfig(QDomElement) {}
void FbsWidget::setLocalInSlot(int, bool) {}
