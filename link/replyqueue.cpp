#include "link/replyqueue.h"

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

} // namespace

ReplyQueue::ReplyQueue()
    : m_last(kKeys, -1)
{
}

int ReplyQueue::stateKey(const QString &element)
{
    const QChar *s = element.constData();
    const int n = element.size();
    const char *tag = nullptr;
    int kind = 0;
    if (startsWith(s, n, "<HMtr")) {
        tag = "HMtr";
    } else if (startsWith(s, n, "<HLevCtrl")) {
        tag = "HLevCtrl";
        kind = 1;
    } else {
        return -1;
    }
    const int tagLength = int(qstrlen(tag));

    // The opening tag: blank-separated name="value" pairs, no name twice.
    struct Span
    {
        int at;
        int length;
    };
    constexpr int kMaxAttributes = 8;
    Span names[kMaxAttributes];
    int attributes = 0;
    Span no{-1, 0};
    Span capitalNo{-1, 0};
    int i = 1 + tagLength;
    for (;;) {
        if (i >= n)
            return -1;
        if (s[i] == QLatin1Char('>')) {
            ++i;
            break;
        }
        if (s[i] != QLatin1Char(' '))
            return -1;
        while (i < n && s[i] == QLatin1Char(' '))
            ++i;
        if (i < n && s[i] == QLatin1Char('>'))
            continue;
        if (i >= n || !is(s[i], NameStart) || attributes == kMaxAttributes)
            return -1;
        const int nameAt = i;
        while (i < n && is(s[i], NameChar))
            ++i;
        const Span name{nameAt, i - nameAt};
        for (int k = 0; k < attributes; ++k) {
            if (names[k].length == name.length
                && std::equal(s + name.at, s + name.at + name.length, s + names[k].at))
                return -1;
        }
        names[attributes++] = name;
        if (i + 1 >= n || s[i] != QLatin1Char('=') || s[i + 1] != QLatin1Char('"'))
            return -1;
        i += 2;
        const int valueAt = i;
        while (i < n && is(s[i], Plain))
            ++i;
        if (i >= n || s[i] != QLatin1Char('"'))
            return -1;
        const Span value{valueAt, i - valueAt};
        ++i;
        if (equals(s + name.at, name.length, "no"))
            no = value;
        else if (equals(s + name.at, name.length, "No"))
            capitalNo = value;
    }

    // Plain text, then the closing tag, which ends the element.
    while (i < n && is(s[i], Plain))
        ++i;
    if (n - i != tagLength + 3 || s[i] != QLatin1Char('<') || s[i + 1] != QLatin1Char('/')
        || !equals(s + i + 2, tagLength, tag) || s[n - 1] != QLatin1Char('>'))
        return -1;

    const Span channel = no.at >= 0 ? no : capitalNo;
    if (channel.at < 0)
        return -1;
    const int number = channelNumber(s + channel.at, channel.length);
    if (number < 0 || number >= kChannels)
        return -1;
    return kind * kChannels + number;
}

ReplyQueue::PushResult ReplyQueue::push(QStringList &elements)
{
    PushResult result;
    if (elements.isEmpty())
        return result;
    QMutexLocker lock(&m_mutex);
    for (QString &text : elements) {
        const int key = stateKey(text);
        if (key >= 0) {
            const qint64 last = m_last[key];
            const qint64 pendingFrom = m_base + m_head;
            if (last >= pendingFrom) {
                Entry &old = m_entries[int(last - m_base)];
                old.text = QString();
                old.key = kDropped;
                --m_live;
                ++m_dropped;
            }
            m_last[key] = m_base + m_entries.size();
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
            Entry &e = m_entries[m_head++];
            if (e.key == kDropped) {
                --m_dropped;
                continue;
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

// Drops the replaced entries that wait, keeping the order of the others. Called with the mutex
// held, only once they outnumber the live ones, so that its cost is spread over the pushes.
void ReplyQueue::compact()
{
    QVector<Entry> kept;
    kept.reserve(m_live);
    const int end = m_entries.size();
    for (int i = m_head; i < end; ++i) {
        Entry &e = m_entries[i];
        if (e.key == kDropped)
            continue;
        if (e.key >= 0)
            m_last[e.key] = m_base + m_entries.size() + kept.size();
        kept.append(std::move(e));
    }
    // The kept entries are numbered as if appended after the old ones.
    m_base += m_entries.size();
    m_entries = std::move(kept);
    m_head = 0;
    m_dropped = 0;
}
