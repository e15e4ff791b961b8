#pragma once

#include <QDomElement>
#include <QString>

#include <initializer_list>

// Reading a block's reply from the unit into its record, from a table of the reply's fields.
// Numbers are read in the C locale. A text that does not parse counts as 0; a non-finite real
// is unreadable and leaves its field as it was; a whole number beyond int is taken as the
// nearer int limit. Ranges beyond that are the editor's (BlockEditorOf::clampToControls).

// A whole number of a reply: 0 when it does not parse, the nearer int limit when it is huge.
int replyInt(const QString &text);
// A real of a reply: 0 when it does not parse; false (value untouched) when it is not finite.
bool replyReal(const QString &text, double *value);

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
            record.*f.intField = replyInt(text);
            break;
        case ReplyField<Params>::Flag:
            record.*f.flagField = replyInt(text) != 0;
            break;
        case ReplyField<Params>::Real: {
            double v = 0.0;
            if (replyReal(text, &v))
                record.*f.realField = v / f.divisor;
            break;
        }
        }
    }
}

// A reply's gain reduction, held to the bars' range -300..0.
int replyGainReduction(const QString &text);
