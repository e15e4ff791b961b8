/*
 * Builds each input's hidden, checkable buttons for a conference page to place by object name, and
 * keeps them grouped by input so that one rename reaches every copy of that input's button.
 */
#include "conference/inputnamebuttons.h"

#include <QPushButton>

namespace {
const int kInputs = 16;
}

QString defaultInputName(int input)
{
    // Inputs are 0-based but names count from 1: input 11 gives c = 12, "IN12"; input 12 gives c =
    // 13, "Dante In1".
    const int c = input + 1;
    return c <= 12 ? QStringLiteral("IN%1").arg(c) : QStringLiteral("Dante In%1").arg(c - 12);
}

InputNameButtons::InputNameButtons(QWidget *page, const QStringList &objectNamePatterns)
    : buttons(kInputs)
{
    for (int input = 0; input < kInputs; ++input) {
        const QString name = defaultInputName(input);
        for (const QString &pattern : objectNamePatterns) {
            auto *button = new QPushButton(page);
            button->setObjectName(pattern.arg(input + 1));
            button->setCheckable(true);
            button->setText(name);
            button->hide();
            buttons[input].append(button);
        }
    }
}

void InputNameButtons::setName(int input, const QString &name)
{
    // buttons always holds 16 entries, so only 0..15 pass.
    if (input < 0 || input >= buttons.size())
        return;
    for (QPushButton *button : qAsConst(buttons.at(input)))
        button->setText(name);
}
