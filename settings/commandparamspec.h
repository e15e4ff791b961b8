#pragma once

#include <QString>
#include <QStringList>

class QValidator;

// What one command of the text control language takes: which selectors it uses, what they
// offer, and how its value is checked. The validator is borrowed, never owned.
struct CommandParamSpec
{
    bool hasChannel = false;
    QStringList channels;
    bool hasBand = false;
    QStringList bands;
    bool hasValue = false;
    QString defaultValue;
    QValidator *validator = nullptr;
};
