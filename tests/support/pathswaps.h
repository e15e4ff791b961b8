#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// What a test puts at a path the program is about to read in place of a regular file, the
// way anyone with access to the folder could, at any moment.

// Replaces whatever is at path, in one rename, by: "fifo"; "link to a fifo"; "folder";
// "device" (one that never ends, like /dev/zero); "link to nothing". The FIFO or folder a
// link points to lies beside path. False if it could not be made.
bool putAtPath(const QString &path, const QString &kind);

// True if something holds the FIFO open for reading now, a reader waiting in open() for a
// writer included. Lets such a reader go on, to the end of the file.
bool releaseFifoReader(const QString &fifo);

// Guards code that must not block on a FIFO: if it has not returned within the limit, the
// FIFO's readers are let go (releaseFifoReader), so a fault fails the test instead of
// hanging it. Watches from construction until finish().
class FifoRescue
{
public:
    explicit FifoRescue(const QString &fifo, int limitMs = 10000);
    ~FifoRescue();
    FifoRescue(const FifoRescue &) = delete;
    FifoRescue &operator=(const FifoRescue &) = delete;

    // Stops watching; true if a reader had to be let go.
    bool finish();

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};
