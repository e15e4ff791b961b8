/*
 * Holds the unit's text command set as one constant table, in which each code has a command type,
 * an untranslated display name, a pattern with %n placeholders and flags saying which parameters
 * fill them. The CmdCode functions read only this table. The dialog uses typeName and names to
 * fill its selectors, and codeOf to map the shown, translated name back to a code within its type.
 * text then substitutes the chosen channel, band and value into that code's pattern. Every lookup
 * is a linear scan or a direct index, and no state is kept between calls.
 */
#include "settings/cmdcodetable.h"

#include <QtGlobal>

// QT_TRANSLATE_NOOP only marks the literal for extraction in the "CommandDialog" context and
// expands to the literal itself. The table therefore stores source English, and translation
// happens later when the dialog passes these strings to tr.
#define N(text) QT_TRANSLATE_NOOP("CommandDialog", text)

namespace {
// These short aliases keep the rows on one line. An entry's flags are combined with |, and the
// number of set flags matches the placeholders in its pattern; for example, C | B | V pairs with
// %1, %2 and %3.
const int C = FillChannel;
const int B = FillBand;
const int V = FillValue;
} // namespace

// Each entry's code equals its index. text relies on this when it reads CmdCodeTable[code], and
// codeOf relies on it because its e.code result is later used as such an index. The entries of one
// type sit together in code order, which is the order names returns. The last row is CMD_UNKNOWN,
// typed CMD_TYPE_NONE, which typeName, names and codeOf all reject as a type.
const CmdCodeEntry CmdCodeTable[CMD_CODE_COUNT] = {
    {0, CMD_TYPE_SCENE, N("Save"), "s scns %1!", V},
    {1, CMD_TYPE_SCENE, N("Load"), "r scns %1!", V},
    {2, CMD_TYPE_SCENE, N("Reset"), "s scns reset %1!", V},
    {3, CMD_TYPE_INPUT, N("Mute"), "s in %1 mute!", C},
    {4, CMD_TYPE_INPUT, N("Unmute"), "s in %1 mute off!", C},
    {5, CMD_TYPE_INPUT, N("Turn Up"), "s in %1 vol+ %2!", C | V},
    {6, CMD_TYPE_INPUT, N("Turn Down"), "s in %1 vol- %2!", C | V},
    {7, CMD_TYPE_INPUT, N("Set"), "s in %1 lvl %2!", C | V},
    {8, CMD_TYPE_INPUT, N("Phantom On"), "s in %1 phpow on!", C},
    {9, CMD_TYPE_INPUT, N("Phantom Off"), "s in %1 phpow off!", C},
    {10, CMD_TYPE_INPUT, N("Load Meter"), "r in %1 meter!", C},
    {11, CMD_TYPE_INPUT, N("Load Mute Status"), "r in %1 mute!", C},
    {12, CMD_TYPE_INPUT, N("Load Level"), "r in %1 lvl!", C},
    {13, CMD_TYPE_INPUT, N("Load Phantom Status"), "r in %1 phpow!", C},
    {14, CMD_TYPE_EXPANDER, N("Threshold"), "s in %1 expd on threshold %2!", C | V},
    {15, CMD_TYPE_EXPANDER, N("Ratio"), "s in %1 expd on rate %2!", C | V},
    {16, CMD_TYPE_EXPANDER, N("Knee"), "s in %1 expd on knee %2!", C | V},
    {17, CMD_TYPE_EXPANDER, N("Attack Time"), "s in %1 expd on attacktime %2!", C | V},
    {18, CMD_TYPE_EXPANDER, N("Release Time"), "s in %1 expd on releasetime %2!", C | V},
    {19, CMD_TYPE_EXPANDER, N("Bypass"), "s in %1 expd off!", C},
    {20, CMD_TYPE_PEQ_INPUT, N("Type"), "s in %1 peq on band %2 on type %3!", C | B | V},
    {21, CMD_TYPE_PEQ_INPUT, N("Frequency"), "s in %1 peq on band %2 on frq %3!", C | B | V},
    {22, CMD_TYPE_PEQ_INPUT, N("Q Value"), "s in %1 peq on band %2 on wide %3!", C | B | V},
    {23, CMD_TYPE_PEQ_INPUT, N("Gain"), "s in %1 peq on band %2 on gain %3!", C | B | V},
    {24, CMD_TYPE_PEQ_INPUT, N("Band Bypass"), "s in %1 peq on band %2 off!", C | B},
    {25, CMD_TYPE_PEQ_INPUT, N("Bypass"), "s in %1 peq off!", C},
    {26, CMD_TYPE_COMPRESSOR, N("Threshold"), "s in %1 comp on threshold %2!", C | V},
    {27, CMD_TYPE_COMPRESSOR, N("Ratio"), "s in %1 comp on rate %2!", C | V},
    {28, CMD_TYPE_COMPRESSOR, N("Knee"), "s in %1 comp on knee %2!", C | V},
    {29, CMD_TYPE_COMPRESSOR, N("Makeup Gain"), "s in %1 comp on gain %2!", C | V},
    {30, CMD_TYPE_COMPRESSOR, N("Attack Time"), "s in %1 comp on attacktime %2!", C | V},
    {31, CMD_TYPE_COMPRESSOR, N("Release Time"), "s in %1 comp on releasetime %2!", C | V},
    {32, CMD_TYPE_COMPRESSOR, N("Bypass"), "s in %1 comp off!", C},
    {33, CMD_TYPE_AGC, N("Threshold"), "s in %1 agc on threshold %2!", C | V},
    {34, CMD_TYPE_AGC, N("Target Level"), "s in %1 agc on target %2!", C | V},
    {35, CMD_TYPE_AGC, N("Ratio "), "s in %1 agc on rate %2!", C | V},
    {36, CMD_TYPE_AGC, N("Max Gian"), "s in %1 agc on maxgain %2!", C | V},
    {37, CMD_TYPE_AGC, N("Bypass"), "s in %1 agc off!", C},
    {38, CMD_TYPE_OUTPUT, N("Mute"), "s out %1 mute!", C},
    {39, CMD_TYPE_OUTPUT, N("Unmute"), "s out %1 mute off!", C},
    {40, CMD_TYPE_OUTPUT, N("Turn Up"), "s out %1 vol+ %2!", C | V},
    {41, CMD_TYPE_OUTPUT, N("Turn Down"), "s out %1 vol- %2!", C | V},
    {42, CMD_TYPE_OUTPUT, N("Set"), "s out %1 lvl %2!", C | V},
    {43, CMD_TYPE_OUTPUT, N("Delay Time"), "s out %1 delay on delay %2!", C | V},
    {44, CMD_TYPE_OUTPUT, N("Delay Off"), "s out %1 delay off!", C},
    {45, CMD_TYPE_OUTPUT, N("Load Meter"), "r out %1 meter!", C},
    {46, CMD_TYPE_OUTPUT, N("Load Mute Status"), "r out %1 mute!", C},
    {47, CMD_TYPE_OUTPUT, N("Load Level"), "r out %1 lvl!", C},
    {48, CMD_TYPE_OUTPUT, N("Load Delay Status"), "r out %1 delay!", C},
    {49, CMD_TYPE_MATRIX, N("Hit Channel"), "s out %1 hit in %2 lvl %3!", C | B | V},
    {50, CMD_TYPE_MATRIX, N("Remove Channel"), "s out %1 remove in %2!", C | B},
    {51, CMD_TYPE_MATRIX, N("Load Status"), "r out %1 matrix!", C},
    {52, CMD_TYPE_AUTOMIXER, N("Mix In "), "s amx hit %1!", C},
    {53, CMD_TYPE_AUTOMIXER, N("Remove In "), "s amx remove %1!", C},
    {54, CMD_TYPE_AFC, N("Mix In"), "s afc hit %1!", C},
    {55, CMD_TYPE_AFC, N("Remove In"), "s afc remove %1!", C},
    {56, CMD_TYPE_AFC, N("Afc On"), "s afc on!", FillNone},
    {57, CMD_TYPE_AFC, N("Afc Off"), "s afc off!", FillNone},
    {58, CMD_TYPE_AFC, N("Ans On"), "s afc ans on level %1!", V},
    {59, CMD_TYPE_AFC, N("Ans Off"), "s afc ans off!", FillNone},
    {60, CMD_TYPE_AEC, N("Mix Local In"), "s aec local hit %1!", C},
    {61, CMD_TYPE_AEC, N("Remove Local In"), "s aec local remove %1!", C},
    {62, CMD_TYPE_AEC, N("Mix Remote Ref"), "s aec ref hit %1!", C},
    {63, CMD_TYPE_AEC, N("Remove Remote Ref"), "s aec ref remove %1!", C},
    {64, CMD_TYPE_AEC, N("Non-linear Processing"), "s aec on nlp %1!", V},
    {65, CMD_TYPE_AEC, N("Aec Off"), "s aec off!", FillNone},
    {66, CMD_TYPE_AEC, N("Ans On"), "s aec ans on level %1!", V},
    {67, CMD_TYPE_AEC, N("Ans Off"), "s aec ans off!", FillNone},
    {68, CMD_TYPE_AEC, N("Load Aec Status"), "r aec!", FillNone},
    {69, CMD_TYPE_AEC, N("Load Ans Status"), "r aec ans!", FillNone},
    {70, CMD_TYPE_ANS, N("Mix In"), "s ans hit %1!", C},
    {71, CMD_TYPE_ANS, N("Remove In"), "s ans remove %1!", C},
    // The block word, "on", the parameter word and the value, like the other level commands.
    {72, CMD_TYPE_ANS, N("Reduction Level"), "s ans on level %1!", V},
    {73, CMD_TYPE_ANS, N("Bypass"), "s ans off!", FillNone},
    {74, CMD_TYPE_ANS, N("Load Status"), "r ans!", FillNone},
    {75, CMD_TYPE_PEQ_OUTPUT, N("Type"), "s out %1 peq on band %2 on type %3!", C | B | V},
    {76, CMD_TYPE_PEQ_OUTPUT, N("Frequency"), "s out %1 peq on band %2 on frq %3!", C | B | V},
    {77, CMD_TYPE_PEQ_OUTPUT, N("Q Value"), "s out %1 peq on band %2 on wide %3!", C | B | V},
    {78, CMD_TYPE_PEQ_OUTPUT, N("Gain"), "s out %1 peq on band %2 on gain %3!", C | B | V},
    {79, CMD_TYPE_PEQ_OUTPUT, N("Band Bypass"), "s out %1 peq on band %2 off!", C | B},
    {80, CMD_TYPE_PEQ_OUTPUT, N("Bypass"), "s out %1 peq off!", C},
    {81, CMD_TYPE_LIMITER, N("Threshold"), "s out %1 lmt on threshold %2!", C | V},
    {82, CMD_TYPE_LIMITER, N("Release Time"), "s out %1 lmt on releasetime %2!", C | V},
    {83, CMD_TYPE_LIMITER, N("Bypass"), "s out %1 lmt off!", C},
    {84, CMD_TYPE_HIGHPASS, N("Type"), "s out %1 hpf on type %2!", C | V},
    {85, CMD_TYPE_HIGHPASS, N("Slope"), "s out %1 hpf on rate %2!", C | V},
    {86, CMD_TYPE_HIGHPASS, N("Cut Off Frequency"), "s out %1 hpf on frq %2!", C | V},
    {87, CMD_TYPE_HIGHPASS, N("Bypass"), "s out %1 hpf off!", C},
    {88, CMD_TYPE_LOWPASS, N("Type"), "s out %1 lpf on type %2!", C | V},
    {89, CMD_TYPE_LOWPASS, N("Slope"), "s out %1 lpf on rate %2!", C | V},
    {90, CMD_TYPE_LOWPASS, N("Cut Off Frequency"), "s out %1 lpf on frq %2!", C | V},
    {91, CMD_TYPE_LOWPASS, N("Bypass"), "s out %1 lpf off!", C},
    {92, CMD_TYPE_DEVICE, N("Load IP Info"), "r ipconfig!", FillNone},
    {93, CMD_TYPE_DEVICE, N("Load CPU Info"), "r cpu rate!", FillNone},
    {94, CMD_TYPE_NONE, "", "UnKnow Command", FillNone},
};

namespace CmdCode {

namespace {
// Indexed by CmdCodeType value, so the order must follow the enum: index 14 is the high-pass
// crossover and 16 is device status.
const char *const kTypeNames[CMD_TYPE_COUNT] = {
    N("Scene Manager"),  N("Input Control"), N("Expander"),    N("PEQ(Input)"),
    N("Compressor"),     N("AGC"),           N("Output Control"), N("Matrix"),
    N("Auto Mixer"),     N("AFC"),           N("AEC"),         N("ANS"),
    N("PEQ(Output)"),    N("Limiter"),       N("2-Way Crossover(High Pass)"),
    N("2-Way Crossover(Low Pass)"), N("Device Status"),
};
} // namespace

const char *typeName(int type)
{
    // For example, typeName(CMD_TYPE_AGC) gives "AGC". Both 17 (CMD_TYPE_NONE) and -1 give
    // nullptr.
    return type >= 0 && type < CMD_TYPE_COUNT ? kTypeNames[type] : nullptr;
}

// A linear scan keeps table order. For example, names(CMD_TYPE_LIMITER) gives the names of codes
// 81, 82 and 83. The empty name of CMD_UNKNOWN is never offered, because its type fails the range
// check.
QList<const char *> names(int type)
{
    QList<const char *> result;
    if (type < 0 || type >= CMD_TYPE_COUNT)
        return result;
    for (const CmdCodeEntry &e : CmdCodeTable)
        if (e.type == type)
            result.append(e.name);
    return result;
}

// The type bounds the search, so the same text resolves differently per type. "Bypass" gives 19
// under CMD_TYPE_EXPANDER but 32 under CMD_TYPE_COMPRESSOR, and "Gain" gives 23 for the input PEQ
// but 78 for the output PEQ.
int codeOf(int type, const QString &name, QString (*translate)(const char *))
{
    if (type < 0 || type >= CMD_TYPE_COUNT)
        return CMD_UNKNOWN;
    for (const CmdCodeEntry &e : CmdCodeTable) {
        if (e.type != type)
            continue;
        // When translate is given, the comparison is made against what the dialog displays,
        // because the selector's items went through the same tr call. A source name with a
        // trailing blank, such as code 35's, still matches its own displayed item.
        const QString candidate = translate ? translate(e.name) : QString::fromUtf8(e.name);
        if (candidate == name)
            return e.code;
    }
    return CMD_UNKNOWN;
}

// Arguments are collected in the fixed order channel, band, value, skipping any flag the entry
// lacks. So %1 always receives the first parameter the code takes, whichever that is.
QString text(int code, const QString &channel, const QString &band, const QString &value)
{
    // An out-of-range code falls back to the CMD_UNKNOWN row. That row has no fill flags, so the
    // default branch returns its pattern unchanged.
    if (code < 0 || code >= CMD_CODE_COUNT)
        code = CMD_UNKNOWN;
    const CmdCodeEntry &e = CmdCodeTable[code];
    QStringList args;
    if (e.fills & FillChannel)
        args << channel;
    if (e.fills & FillBand)
        args << band;
    if (e.fills & FillValue)
        args << value;
    // All patterns here are plain ASCII, so Latin-1 conversion yields them unchanged.
    const QString pattern = QString::fromLatin1(e.pattern);
    // One pass for all texts, so a '%' in one of them is never taken for a placeholder.
    switch (args.size()) {
    case 1:
        // One argument. For example, code 58 with value "10" gives "s afc ans on level 10!", and
        // the channel and band passed in are ignored.
        return pattern.arg(args.at(0));
    case 2:
        // Two arguments. For example, code 7 with channel "3" and value "-5" gives "s in 3 lvl
        // -5!".
        return pattern.arg(args.at(0), args.at(1));
    case 3:
        // Three arguments. For example, code 20 with channel "2", band "4" and value "5" gives "s
        // in 2 peq on band 4 on type 5!".
        return pattern.arg(args.at(0), args.at(1), args.at(2));
    default:
        // Reached for FillNone entries, such as code 92 giving "r ipconfig!", whose patterns
        // contain no placeholder.
        return pattern;
    }
}

} // namespace CmdCode
