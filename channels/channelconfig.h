#pragma once

#include "channels/channelparams.h"

#include "widgets/configchildren.h"

#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QScopedValueRollback>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class GraphicEQ;
class PeqWidget;

// What the input and output pages' parts of the configuration file share. Values are element
// texts in the records' own units (dB, Hz, ms, ratio, Q; nothing scaled as on the wire): whole
// numbers and flags in decimal, reals with six significant digits in the C locale.

// Writes one element and its value children.
class ConfigWriter
{
public:
    // A new element of the tag, appended to parent.
    ConfigWriter(QDomDocument &doc, QDomElement &parent, const QString &tag);

    ConfigWriter child(const QString &tag);
    ConfigWriter &integer(const QString &tag, int value);
    ConfigWriter &flag(const QString &tag, bool value);
    ConfigWriter &real(const QString &tag, double value);

    QDomElement element;

private:
    ConfigWriter &text(const QString &tag, const QString &value);

    QDomDocument *doc;
};

// A real as the file holds it: %g with six significant digits.
QString configReal(double value);

// Reading: every child of an element whose tag has an entry in the table is handed to that
// entry, in file order, so that a later element of one tag changes what it names and keeps
// the rest; other tags are skipped. Numbers are read as in the unit's replies
// (widgets/numbertext.h): a text that does not parse counts as 0, one that is no finite number
// leaves its field as it was, a huge whole number is the nearer int limit. The controls'
// ranges are the reader's. An entry without a function reads nothing.
using ConfigRead = std::function<void(const QDomElement &)>;
struct ConfigEntry
{
    const char *tag;
    ConfigRead read;
};
using ConfigEntries = std::vector<ConfigEntry>;
void readConfigChildren(const QDomElement &parent, const ConfigEntries &entries);

// Entries that store the element's text into a field; a flag is set when the number is not 0.
// Whole numbers are kept as they stand: an "on" field or a code of the file holds whatever
// integer it gives, as from a reply.
ConfigRead readInto(int *field);
ConfigRead readInto(bool *field);
ConfigRead readInto(double *field);
// A level, held to the faders' range.
ConfigRead readLevelInto(double *field);

// The "channel" children of a page's element whose "no" lies in first..last, all of them in
// file order (a "channel" without a usable "no" counts as 0).
QVector<ConfigChildren::Keyed> configChannels(const QDomElement &section, int first, int last);

// The entries of the values an input and an output "channel" share: "mute", "invrt", "level",
// "phanpower", "gain", "AEC" and "ANS".
template <class Channel>
ConfigEntries channelEntries(Channel &c)
{
    return {{"mute", readInto(&c.mute)},   {"invrt", readInto(&c.invert)},
            {"level", readLevelInto(&c.level)}, {"phanpower", readInto(&c.phantom)},
            {"gain", readInto(&c.gain)},   {"AEC", readInto(&c.aec)},
            {"ANS", readInto(&c.ans)}};
}

// After a load sent a channel's level: the page's fader strip shows it at its own step, and
// neither the strip's answer nor its step reaches the record or the unit.
template <class Page>
void showLoadedLevel(Page *page, int channel, double *level)
{
    const double dB = *level;
    {
        QScopedValueRollback<bool> gate(page->sendEnabled, false);
        emit page->levelChangedSignal(channel, dB);
    }
    *level = dB;
}

// "parameticEQ": "chan", "opt" and "bands" with the eight bands as "band" elements.
void writePeqConfig(ConfigWriter &channel, const PeqParams &peq);
// Reads its "opt" and bands into the record, by the rules of the reply, held to the editor's
// controls; a band type without an entry in the editor is kept.
void readPeqConfig(const QDomElement &element, PeqParams &peq, const PeqWidget &editor);
// "graphicEQ" (read only): "bypass" and the whole-dB band gains, held to the editor's range.
void readGeqConfig(const QDomElement &element, GeqParams &geq, const GraphicEQ &editor);
