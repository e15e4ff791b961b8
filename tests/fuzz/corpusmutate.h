#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// One mutated copy of a corpus input for the replay tests: a few random edits (bytes, tokens
// of the reply language, cuts, repeats, splices of other inputs, new read boundaries).
// extraTokens widen the token list for a test's own concerns.
inline QByteArray mutate(QByteArray data, const QList<QByteArray> &others, QRandomGenerator &random,
                         const QList<QByteArray> &extraTokens = {})
{
    static const QByteArray interesting("<>/ \"'\0\xFF\n=!?-[]", 15);
    static const QList<QByteArray> tokens = {"<HMtr no=\"1\">", "</HMtr>", "<Band>", "</Band>",
                                             "<In>", "/>", "<!--", "-->", "<![CDATA[", "]]>",
                                             "\xC3", "\xE4\xBC", QByteArray(3000, '<')};
    const int steps = 1 + random.bounded(8);
    for (int step = 0; step < steps; ++step) {
        const int at = data.isEmpty() ? 0 : random.bounded(data.size() + 1);
        switch (random.bounded(7)) {
        case 0:
            if (!data.isEmpty())
                data[qMin(at, data.size() - 1)] = char(random.bounded(256));
            break;
        case 1:
            data.insert(at, interesting.at(random.bounded(interesting.size())));
            break;
        case 2: {
            const int pick = random.bounded(tokens.size() + extraTokens.size());
            data.insert(at, pick < tokens.size() ? tokens.at(pick) : extraTokens.at(pick - tokens.size()));
            break;
        }
        case 3:
            data.remove(at, random.bounded(64));
            break;
        case 4: {
            const QByteArray piece = data.mid(at, random.bounded(200));
            data.insert(qMin(at + piece.size(), data.size()), piece.repeated(1 + random.bounded(20)));
            break;
        }
        case 5: {
            const QByteArray &other = others.at(random.bounded(others.size()));
            data.insert(at, other.mid(random.bounded(other.size() + 1), random.bounded(400)));
            break;
        }
        default:
            data.insert(at, char(0xFF)); // a new read boundary
            break;
        }
    }
    return data;
}
