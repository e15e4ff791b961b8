#include "link/replyqueue.h"

#include "widgets/cpuload.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

enum CharClass : unsigned char {
    NameStart = 1,
    NameChar = 2,
    // Printable ASCII other than the characters that XML text and attribute values may not
    // hold raw: what passes cannot make the element fail to parse.
    Plain = 4,
};

struct CharClasses
{
    unsigned char of[128];
    constexpr CharClasses()
        : of()
    {
        for (int c = 0; c < 128; ++c) {
            const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
            const bool plain = c >= 0x20 && c < 0x7f && c != '<' && c != '&' && c != '>' && c != '"';
            of[c] = (start ? NameStart : 0) | (name ? NameChar : 0) | (plain ? Plain : 0);
        }
    }
};

// One look-up per character: every meter report passes through here.
constexpr CharClasses charClasses;

bool is(QChar c, CharClass what)
{
    return c.unicode() < 128 && (charClasses.of[c.unicode()] & what);
}

bool equals(const QChar *s, int length, const char *text)
{
    int i = 0;
    for (; i < length; ++i) {
        if (text[i] == '\0' || s[i] != QLatin1Char(text[i]))
            return false;
    }
    return text[i] == '\0';
}

bool startsWith(const QChar *s, int length, const char *text)
{
    for (int i = 0; text[i] != '\0'; ++i) {
        if (i >= length || s[i] != QLatin1Char(text[i]))
            return false;
    }
    return true;
}

// A channel written as 1 to 3 decimal digits, or -1.
int channelNumber(const QChar *s, int length)
{
    if (length < 1 || length > 3)
        return -1;
    int value = 0;
    for (int i = 0; i < length; ++i) {
        const ushort c = s[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Whole numbers as the readers take them without a doubt: an optional minus and up to nine
// digits. Anything else may be read as 0 or as unreadable, which would not set what the
// report shows.
bool isPlainInteger(const QChar *s, int length)
{
    int i = 0;
    if (i < length && s[i] == QLatin1Char('-'))
        ++i;
    const int digits = length - i;
    if (digits < 1 || digits > 9)
        return false;
    for (; i < length; ++i) {
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A level as the readers take it without a doubt: a plain integer, perhaps with decimals.
bool isPlainDecimal(const QChar *s, int length)
{
    int point = -1;
    for (int i = 0; i < length; ++i) {
        if (s[i] == QLatin1Char('.')) {
            point = i;
            break;
        }
    }
    if (point < 0)
        return isPlainInteger(s, length);
    const int decimals = length - point - 1;
    if (decimals < 1 || decimals > 9 || !isPlainInteger(s, point))
        return false;
    for (int i = point + 1; i < length; ++i) {
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

struct Span
{
    int at = -1;
    int length = 0;
    bool present() const { return at >= 0; }
};

// The kinds of report that replace each other, per channel.
enum Kind {
    MeterKind,         // HMtr
    LevelKind,         // HLevCtrl
    ExpanderKind,      // HExp gr
    CompressorKind,    // HCom gr
    CompressorRmsKind, // HCom gr rms
    LimiterKind,       // HLmt gr
    LimiterRmsKind,    // HLmt gr rms
    AgcKind,           // HAgc Irms
    AgcOutKind,        // HAgc Irms Orms
    AutomixKind,       // HAmx no rms
    kChannelKinds
};

constexpr int kChannels = 198;

struct ReportRule
{
    const char *tag;
    int kind;           // -1 for the load report, which has no channel
    const char *value;  // the attribute that the reader shows, or null
    bool valueRequired; // without it the element is no such report
    const char *second; // shown too when present, or null
    int kindWithSecond;
    bool capitalNo;     // "No" names the channel when "no" is absent
    bool onlyThese;     // another attribute or a text would be read as a parameter
};

const ReportRule kRules[] = {
    {"HMtr", MeterKind, "rms", false, nullptr, -1, true, false},
    {"HLevCtrl", LevelKind, nullptr, false, nullptr, -1, true, false},
    {"HExp", ExpanderKind, "gr", true, nullptr, -1, true, true},
    {"HCom", CompressorKind, "gr", true, "rms", CompressorRmsKind, true, true},
    {"HLmt", LimiterKind, "gr", true, "rms", LimiterRmsKind, true, true},
    {"HAgc", AgcKind, "Irms", true, "Orms", AgcOutKind, true, true},
    {"HAmx", AutomixKind, "rms", false, nullptr, -1, false, true},
    {"HCpu", -1, "clk", true, nullptr, -1, false, false},
};

// What an element of the plain form <Tag name="value" ...>text</Tag> holds that its rule asks
// about: blank-separated attributes, no name twice, printable ASCII without markup in values
// and text.
struct Reading
{
    Span no;
    Span capitalNo;
    Span value;
    Span second;
    int others = 0; // attributes of other names
    Span text;
};

bool readPlainElement(const QChar *s, int n, int tagLength, const ReportRule &rule, Reading *r)
{
    constexpr int kMaxAttributes = 8;
    Span names[kMaxAttributes];
    int attributes = 0;
    int i = 1 + tagLength;
    for (;;) {
        if (i >= n)
            return false;
        if (s[i] == QLatin1Char('>')) {
            ++i;
            break;
        }
        if (s[i] != QLatin1Char(' '))
            return false;
        while (i < n && s[i] == QLatin1Char(' '))
            ++i;
        if (i < n && s[i] == QLatin1Char('>'))
            continue;
        if (i >= n || !is(s[i], NameStart) || attributes == kMaxAttributes)
            return false;
        const int nameAt = i;
        while (i < n && is(s[i], NameChar))
            ++i;
        const Span name{nameAt, i - nameAt};
        for (int k = 0; k < attributes; ++k) {
            if (names[k].length == name.length
                && std::equal(s + name.at, s + name.at + name.length, s + names[k].at))
                return false;
        }
        names[attributes++] = name;
        if (i + 1 >= n || s[i] != QLatin1Char('=') || s[i + 1] != QLatin1Char('"'))
            return false;
        i += 2;
        const int valueAt = i;
        while (i < n && is(s[i], Plain))
            ++i;
        if (i >= n || s[i] != QLatin1Char('"'))
            return false;
        const Span value{valueAt, i - valueAt};
        ++i;
        const QChar *at = s + name.at;
        if (equals(at, name.length, "no"))
            r->no = value;
        else if (rule.capitalNo && equals(at, name.length, "No"))
            r->capitalNo = value;
        else if (rule.value && equals(at, name.length, rule.value))
            r->value = value;
        else if (rule.second && equals(at, name.length, rule.second))
            r->second = value;
        else
            ++r->others;
    }

    // Plain text, then the closing tag, which ends the element.
    const int textAt = i;
    while (i < n && is(s[i], Plain))
        ++i;
    r->text = Span{textAt, i - textAt};
    return n - i == tagLength + 3 && s[i] == QLatin1Char('<') && s[i + 1] == QLatin1Char('/')
        && std::equal(s + 1, s + 1 + tagLength, s + i + 2) && s[n - 1] == QLatin1Char('>');
}

// The tag of an element that starts with "<" and a name ending at a blank or ">".
int tagLength(const QChar *s, int n)
{
    int i = 1;
    while (i < n && is(s[i], NameChar))
        ++i;
    return i - 1;
}

bool isLoadReportTag(const QString &element)
{
    const QChar *s = element.constData();
    const int n = element.size();
    return n > 5 && startsWith(s, n, "<HCpu") && !is(s[5], NameChar);
}

} // namespace

const int ReplyQueue::kLoadKey = kChannelKinds * kChannels;
const int ReplyQueue::kLoadReportsKept = kCpuLoadSampleLimit + kCpuLoadReportsPerRefresh - 1;

ReplyQueue::ReplyQueue()
    : m_last(kLoadKey + 1, -1)
{
}

int ReplyQueue::stateKey(const QString &element)
{
    const QChar *s = element.constData();
    const int n = element.size();
    if (n < 2 || s[0] != QLatin1Char('<'))
        return -1;
    const int length = tagLength(s, n);
    const ReportRule *rule = nullptr;
    for (const ReportRule &r : kRules) {
        if (equals(s + 1, length, r.tag)) {
            rule = &r;
            break;
        }
    }
    Reading e;
    if (!rule || !readPlainElement(s, n, length, *rule, &e))
        return -1;

    if (rule->valueRequired && !e.value.present())
        return -1;
    if (e.value.present() && !isPlainInteger(s + e.value.at, e.value.length))
        return -1;
    if (e.second.present() && !isPlainInteger(s + e.second.at, e.second.length))
        return -1;
    if (rule->kind == LevelKind && !isPlainDecimal(s + e.text.at, e.text.length))
        return -1;
    if (rule->kind < 0)
        return kLoadKey;
    if (rule->onlyThese && (e.others != 0 || e.text.length != 0))
        return -1;

    const Span channel = e.no.present() ? e.no : e.capitalNo;
    if (!channel.present())
        return -1;
    const int number = channelNumber(s + channel.at, channel.length);
    if (number < 0 || number >= kChannels)
        return -1;
    const int kind = e.second.present() ? rule->kindWithSecond : rule->kind;
    return kind * kChannels + number;
}

ReplyQueue::PushResult ReplyQueue::push(QStringList &elements)
{
    PushResult result;
    if (elements.isEmpty())
        return result;
    QMutexLocker lock(&m_mutex);
    const int runLimit = kLoadReportsKept + kCpuLoadReportsPerRefresh - 1;
    for (QString &text : elements) {
        const int key = stateKey(text);
        const qint64 sequence = m_base + m_entries.size();
        if (key >= 0) {
            const qint64 last = m_last[key];
            if (last >= m_base + m_head) {
                Entry &old = m_entries[int(last - m_base)];
                if (key == kLoadKey) {
                    // The run moves up to the newest report, whole but for the blocks the
                    // guard cannot tell from each other.
                    QStringList run = m_runs.take(last);
                    m_live -= 1 + run.size();
                    run.append(QString());
                    run.last().swap(old.text);
                    if (run.size() + 1 > runLimit) {
                        run.erase(run.begin(), run.begin() + kCpuLoadReportsPerRefresh);
                        m_merged += kCpuLoadReportsPerRefresh;
                    }
                    m_live += run.size();
                    m_runs.insert(sequence, run);
                } else {
                    old.text = QString();
                    --m_live;
                    ++m_merged;
                }
                old.key = kDropped;
                ++m_dropped;
            }
            m_last[key] = sequence;
        } else if (isLoadReportTag(text)) {
            // A load report of another form ends the run: the reports before it must not move
            // past it.
            m_last[kLoadKey] = -1;
        }
        m_entries.append(Entry{std::move(text), key});
        ++m_live;
    }
    // Emptied, not freed: the worker fills the same list with its next read.
    elements.erase(elements.begin(), elements.end());
    if (m_dropped > 1024 && m_dropped > m_live)
        compact();
    if (!m_notified) {
        m_notified = true;
        result.notify = true;
    }
    if (m_live >= kHighWater)
        m_stopped = true;
    result.full = m_stopped;
    return result;
}

QStringList ReplyQueue::take(int max, bool *resume)
{
    QStringList out;
    bool restart = false;
    {
        QMutexLocker lock(&m_mutex);
        out.reserve(qMin(max, m_live));
        const int end = m_entries.size();
        while (m_head < end && out.size() < max) {
            const qint64 sequence = m_base + m_head;
            Entry &e = m_entries[m_head++];
            if (e.key == kDropped) {
                --m_dropped;
                continue;
            }
            if (e.key == kLoadKey && !m_runs.isEmpty()) {
                const QStringList run = m_runs.take(sequence);
                m_live -= run.size();
                out += run;
            }
            --m_live;
            // QList has no moving append; a swap leaves no copy to count references to.
            out.append(QString());
            out.last().swap(e.text);
        }
        // Dropped entries right behind the last one taken go too, so that an empty queue is
        // seen as empty.
        while (m_head < end && m_entries[m_head].key == kDropped) {
            ++m_head;
            --m_dropped;
        }
        if (m_head == end) {
            m_base += m_entries.size();
            m_entries.clear();
            m_head = 0;
            m_notified = false;
        } else if (m_head > 4096 && m_head > m_entries.size() / 2) {
            m_entries.erase(m_entries.begin(), m_entries.begin() + m_head);
            m_base += m_head;
            m_head = 0;
        }
        if (m_stopped && m_live <= kLowWater) {
            m_stopped = false;
            restart = true;
        }
    }
    if (resume)
        *resume = restart;
    return out;
}

int ReplyQueue::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_live;
}

qint64 ReplyQueue::mergedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_merged;
}

// Drops the replaced entries that wait, keeping the order of the others. Called with the mutex
// held, only once they outnumber the live ones, so that its cost is spread over the pushes.
void ReplyQueue::compact()
{
    QVector<Entry> kept;
    kept.reserve(m_live);
    QHash<qint64, QStringList> runs;
    const int end = m_entries.size();
    for (int i = m_head; i < end; ++i) {
        Entry &e = m_entries[i];
        if (e.key == kDropped)
            continue;
        // The kept entries are numbered as if appended after the old ones.
        const qint64 from = m_base + i;
        const qint64 to = m_base + end + kept.size();
        // Only the latest of its key: a run of load reports that was ended stays ended.
        if (e.key >= 0 && m_last[e.key] == from)
            m_last[e.key] = to;
        if (e.key == kLoadKey) {
            const auto run = m_runs.find(from);
            if (run != m_runs.end())
                runs.insert(to, std::move(*run));
        }
        kept.append(std::move(e));
    }
    m_base += end;
    m_entries = std::move(kept);
    m_runs = std::move(runs);
    m_head = 0;
    m_dropped = 0;
}
