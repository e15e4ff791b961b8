#pragma once

#include "widgets/numbertext.h"

#include <QDomElement>
#include <QString>

#include <initializer_list>

// Reading a block's reply from the unit (or a file's element of the same fields) into its
// record, from a table of the fields. Numbers are read by the rule of widgets/numbertext.h: a
// text that does not parse counts as 0, one that is no finite number leaves its field as it
// was. Ranges are the editor's (BlockEditorOf::clampToControls).

enum class ReplyPresence {
    IfPresent, // an absent attribute leaves the field alone
    Always     // an absent attribute (or an empty text) counts as 0
};

template <class Params>
struct ReplyField
{
    enum Kind { Int, Real, Flag };

    const char *attribute; // null: the element's own text
    ReplyPresence presence;
    Kind kind;
    int Params::*intField;
    double Params::*realField;
    bool Params::*flagField;
    double divisor; // the wire's scale: tenths 10, hundredths 100

    static ReplyField integer(const char *attribute, int Params::*field,
                              ReplyPresence presence = ReplyPresence::IfPresent)
    {
        return {attribute, presence, Int, field, nullptr, nullptr, 1.0};
    }
    static ReplyField real(const char *attribute, double Params::*field, double divisor = 1.0,
                           ReplyPresence presence = ReplyPresence::IfPresent)
    {
        return {attribute, presence, Real, nullptr, field, nullptr, divisor};
    }
    // A switch: set when the number is not 0.
    static ReplyField flag(const char *attribute, bool Params::*field,
                           ReplyPresence presence = ReplyPresence::IfPresent)
    {
        return {attribute, presence, Flag, nullptr, nullptr, field, 1.0};
    }
};

template <class Params>
void readReplyFields(const QDomElement &element, Params &record,
                     std::initializer_list<ReplyField<Params>> fields)
{
    for (const ReplyField<Params> &f : fields) {
        QString text;
        if (!f.attribute) {
            text = element.text();
        } else {
            const QString name = QLatin1String(f.attribute);
            if (!element.hasAttribute(name) && f.presence == ReplyPresence::IfPresent)
                continue;
            text = element.attribute(name);
        }
        switch (f.kind) {
        case ReplyField<Params>::Int:
            readWhole(text, &(record.*f.intField));
            break;
        case ReplyField<Params>::Flag:
            readSwitch(text, &(record.*f.flagField));
            break;
        case ReplyField<Params>::Real: {
            double v = 0.0;
            if (readReal(text, &v))
                record.*f.realField = v / f.divisor;
            break;
        }
        }
    }
}

// A switch of a reply, taken when the attribute is present and readable (set when the number
// is not 0); true when it was taken.
bool readReplyFlag(const QDomElement &element, const char *attribute, bool *flag);

// A reply's gain reduction, held to the bars' range -300..0; false when it is unreadable.
bool replyGainReduction(const QString &text, int *reduction);

// A block's meter report, kept by its editor as the channel's last: "gr" for the gain-reduction
// bar, then "rms", where present, for the level meter. What is unreadable leaves its meter as
// it was.
template <class Editor>
void reportMeters(const QDomElement &report, int channel, Editor *editor)
{
    int reduction = 0;
    if (replyGainReduction(report.attribute(QStringLiteral("gr")), &reduction))
        editor->reportMeter(Editor::GainReduction, channel, reduction);
    int rms = 0;
    if (report.hasAttribute(QStringLiteral("rms"))
        && readWhole(report.attribute(QStringLiteral("rms")), &rms))
        editor->reportMeter(Editor::Level, channel, rms);
}
