#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

// The reply elements that the link worker has cut and the GUI thread has not taken yet. The
// worker pushes the elements of each read at once; the GUI thread takes them oldest first.
//
// Bounded: a meter (HMtr) or level (HLevCtrl) report only says what one channel shows now, so a
// newer report of a channel replaces an older one of that channel still waiting here; a GUI
// thread that falls behind then shows each channel's latest state instead of working through
// stale ones. Nothing else is dropped or reordered: once more than kHighWater elements wait,
// push() says so, and the worker stops reading the socket until take() has brought the queue
// down to kLowWater. Thread-safe.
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

    // Takes up to max elements, oldest first. *resume becomes true when a worker stopped by a
    // full queue may read again.
    QStringList take(int max, bool *resume = nullptr);

    int size() const;

    // The channel slot of a state report whose newer reports replace it, or -1. Only an
    // element of the plain form <HMtr a="v" ...></HMtr> or <HLevCtrl a="v" ...>text</HLevCtrl>
    // (well-formed, no entities) with a channel of 0 to 197 in "no" (or, without "no", "No")
    // has one, so that the replaced and the replacing report always reach the same controls.
    static int stateKey(const QString &element);

private:
    static constexpr int kChannels = 198;
    static constexpr int kKeys = 2 * kChannels;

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
    int m_live = 0;         // entries from m_head on that are not dropped
    int m_dropped = 0;      // dropped entries from m_head on
    qint64 m_base = 0;      // sequence number of m_entries[0]
    QVector<qint64> m_last; // per key, the sequence number of its latest entry, or -1
    bool m_notified = false;
    bool m_stopped = false;
};
