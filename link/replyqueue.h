#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

// The reply elements that the link worker has cut and the GUI thread has not taken yet. The
// worker pushes the elements of each read at once; the GUI thread takes them oldest first.
//
// Bounded: a report that only says what one meter or level shows now (see stateKey) replaces
// an older one of the same channel and kind still waiting here, so that a GUI thread that
// falls behind shows each meter's latest state instead of working through stale ones, and a
// parameter reply behind a flood of meters waits for one report per meter at most. The unit's
// load reports are kept as far as the load guard can tell them apart (see kLoadReportsKept).
// Nothing else is dropped or reordered: once more than kHighWater elements wait, push() says
// so, and the worker stops reading the socket until take() has brought the queue down to
// kLowWater. Thread-safe.
class ReplyQueue
{
public:
    static constexpr int kHighWater = 20000;
    static constexpr int kLowWater = 5000;

    ReplyQueue();

    struct PushResult
    {
        bool notify = false; // the queue had nothing the GUI thread was told about
        bool full = false;   // the worker should stop reading
    };
    // Appends elements (emptied) in their order.
    PushResult push(QStringList &elements);

    // Takes up to max elements, oldest first; the load reports kept together are taken
    // together, even past max. *resume becomes true when a worker stopped by a full queue may
    // read again.
    QStringList take(int max, bool *resume = nullptr);

    int size() const;
    // Elements replaced by newer ones since the queue was made.
    qint64 mergedCount() const;

    // What a replaceable report stands for, or -1. Only an element of the plain form
    // <Tag a="v" ...>text</Tag> (well-formed, no entities) has a key, so that the replaced and
    // the replacing report always reach the same controls, and only one whose every value is
    // plainly readable, so that it sets what it shows instead of leaving the last value:
    // - HMtr (the strip and reference meters) and HLevCtrl (a level, a decimal number as its
    //   text), with a channel of 0 to 197 in "no" (or, without "no", "No");
    // - the gain-reduction and level meters of the dynamics blocks, HExp with "gr", HCom and
    //   HLmt with "gr" and perhaps "rms", HAgc with "Irms" and perhaps "Orms", with such a
    //   channel, nothing else and no text (which their readers would take for a parameter);
    //   each set of attributes is a kind of its own, so that a report never replaces one that
    //   showed more;
    // - the automixer's meters, HAmx with "no" and perhaps "rms", nothing else and no text;
    // - the unit's load, HCpu with a "clk" (kLoadKey).
    static int stateKey(const QString &element);
    static const int kLoadKey;

    // Of a run of load reports that wait, the latest this many are kept, and older ones go in
    // blocks of the reports between two refreshes of the load figure: the guard's mean of the
    // latest samples, the count towards the next refresh and the figure last shown then end
    // exactly as if every report had been dispatched. The run is taken as one, so that no
    // switch sees the load half-way through it.
    static const int kLoadReportsKept;

private:
    struct Entry
    {
        QString text;
        int key = -1; // stateKey, or -1; kDropped once replaced
    };
    static constexpr int kDropped = -2;

    void compact();

    mutable QMutex m_mutex;
    QVector<Entry> m_entries;
    int m_head = 0;         // first entry not taken
    int m_live = 0;         // elements from m_head on that are not dropped
    int m_dropped = 0;      // dropped entries from m_head on
    qint64 m_base = 0;      // sequence number of m_entries[0]
    QVector<qint64> m_last; // per key, the sequence number of its latest entry, or -1
    // Of a waiting load report (by sequence number), the older reports of its run, oldest
    // first, taken before it.
    QHash<qint64, QStringList> m_runs;
    qint64 m_merged = 0;
    bool m_notified = false;
    bool m_stopped = false;
};
