/*
 * Builds an HPeq command text from a head, eight bands and a closing tag, taking bands the caller
 * leaves out from a fixed table.
 */
#include "peqcommandtext.h"

namespace {

const char *const kDefaultBands[8] = {
    "<Band no=\"0\" opt=\"0\" type=\"5\" frq=\"32\" wd=\"70\">0</Band>",
    "<Band no=\"1\" opt=\"0\" type=\"5\" frq=\"80\" wd=\"70\">0</Band>",
    "<Band no=\"2\" opt=\"0\" type=\"5\" frq=\"200\" wd=\"70\">0</Band>",
    "<Band no=\"3\" opt=\"0\" type=\"5\" frq=\"500\" wd=\"70\">0</Band>",
    "<Band no=\"4\" opt=\"0\" type=\"5\" frq=\"1250\" wd=\"70\">0</Band>",
    "<Band no=\"5\" opt=\"0\" type=\"5\" frq=\"3150\" wd=\"70\">0</Band>",
    "<Band no=\"6\" opt=\"0\" type=\"5\" frq=\"8000\" wd=\"70\">0</Band>",
    "<Band no=\"7\" opt=\"0\" type=\"5\" frq=\"12000\" wd=\"70\">0</Band>",
};

} // namespace

QString peqCommandText(const char *head, const QMap<int, QString> &bands)
{
    QString text = QString::fromLatin1(head);
    // Only keys 0 to 7 are read; e.g. bands {3: X} gives the table's bands 0 to 2, then X, then
    // the table's bands 4 to 7.
    for (int i = 0; i < 8; ++i)
        text += bands.value(i, QString::fromLatin1(kDefaultBands[i]));
    return text + QStringLiteral("</HPeq>\n");
}
