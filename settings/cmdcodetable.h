#pragma once

#include <QString>
#include <QStringList>

// The unit's plain-text control language: command types in the order of the dialog's type
// selector, and the constant table of every command it knows.
enum CmdCodeType : int {
    CMD_TYPE_SCENE = 0,
    CMD_TYPE_INPUT,
    CMD_TYPE_EXPANDER,
    CMD_TYPE_PEQ_INPUT,
    CMD_TYPE_COMPRESSOR,
    CMD_TYPE_AGC,
    CMD_TYPE_OUTPUT,
    CMD_TYPE_MATRIX,
    CMD_TYPE_AUTOMIXER,
    CMD_TYPE_AFC,
    CMD_TYPE_AEC,
    CMD_TYPE_ANS,
    CMD_TYPE_PEQ_OUTPUT,
    CMD_TYPE_LIMITER,
    CMD_TYPE_HIGHPASS,
    CMD_TYPE_LOWPASS,
    CMD_TYPE_DEVICE,
    CMD_TYPE_NONE // the type selector shows none of the names
};

const int CMD_TYPE_COUNT = 17;
const int CMD_CODE_COUNT = 95;
const int CMD_UNKNOWN = 94;

// Which parameters fill a pattern's placeholders, always in the order channel, band, value.
enum CmdFill : int { FillNone = 0, FillChannel = 1, FillBand = 2, FillValue = 4 };

struct CmdCodeEntry
{
    int code;
    CmdCodeType type; // CMD_TYPE_NONE for CMD_UNKNOWN
    const char *name; // source text in the "CommandDialog" context; trailing blanks matter
    const char *pattern;
    int fills;
};

extern const CmdCodeEntry CmdCodeTable[CMD_CODE_COUNT];

namespace CmdCode {

// Source text of a type name (context "CommandDialog"); null for CMD_TYPE_NONE or out of range.
const char *typeName(int type);

// The source names of a type's commands in code order; none for a type outside 0..16.
QList<const char *> names(int type);

// The first code of the type whose name equals name; CMD_UNKNOWN when none does. translate
// maps a source name to the text compared (the dialog passes its translator).
int codeOf(int type, const QString &name, QString (*translate)(const char *) = nullptr);

// The pattern of the code filled with the texts it takes, unchanged; texts it does not take are
// ignored. Codes outside the table give the CMD_UNKNOWN text.
QString text(int code, const QString &channel, const QString &band, const QString &value);

} // namespace CmdCode
