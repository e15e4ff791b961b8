#include "conference/automixter.h"

AutoMixter::AutoMixter(QWidget *parent)
    : QWidget(parent)
{
}

AutoMixter::~AutoMixter() = default;

void AutoMixter::setChannelName(int, const QString &) {}
void AutoMixter::applyAutomixReply(QDomElement) {}
void AutoMixter::applyOutputLevelReply(int, QDomElement) {}
void AutoMixter::writeAutomixConfig(QDomDocument &, QDomElement &) {}
void AutoMixter::readAutomixConfig(QDomDocument &, QDomElement) {}
