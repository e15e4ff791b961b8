#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The GUI thread's longest stretch without serving its event loop while it runs: a repeating
// timer of a few ms, and the largest gap between two of its ticks. Tests print it (a time);
// that it ticked at all shows the window stayed live.
class LongestPause : public QObject
{
public:
    explicit LongestPause(int intervalMs = 2)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = qMax(m_longestNs, now - m_lastNs);
            m_lastNs = now;
            ++m_ticks;
        });
        m_timer.start(intervalMs);
        m_clock.start();
    }

    double longestMs() const { return m_longestNs / 1e6; }
    int ticks() const { return m_ticks; }
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    int m_ticks = 0;
};
