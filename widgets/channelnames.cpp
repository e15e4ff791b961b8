/*
 * Builds default channel names and keeps a name field showing the start of its text while the
 * operator is not editing it.
 */
#include "widgets/channelnames.h"

#include <QLineEdit>

QString defaultInputName(int input)
{
    const int c = input + 1;
    // For example, input 13 gives c 14, which is beyond 12, so "Dante In2"; input 0 gives "IN1".
    return c <= 12 ? QStringLiteral("IN%1").arg(c) : QStringLiteral("Dante In%1").arg(c - 12);
}

QString defaultOutputName(int output)
{
    const int c = output + 1;
    return c <= 12 ? QStringLiteral("OUT%1").arg(c) : QStringLiteral("Dante Out%1").arg(c - 12);
}

namespace {

void toStartUnlessEdited(QLineEdit *field)
{
    if (!field->hasFocus())
        field->setCursorPosition(0);
}

} // namespace

void showNameStart(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [field] { toStartUnlessEdited(field); });
    toStartUnlessEdited(field);
}

void setChannelNameText(QLineEdit *field, const QString &name)
{
    // Skipping an unchanged name leaves the cursor of an operator typing in the field where it is.
    if (field->text() == name)
        return;
    field->setText(name);
    toStartUnlessEdited(field);
}
