#include "pathswaps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

// The thing is made under a name of its own and renamed over path: the path is never empty
// between the two, as with a file replaced by its owner.
bool renameOver(const QString &from, const QString &path)
{
    return ::rename(nativeName(from).constData(), nativeName(path).constData()) == 0;
}

bool removeAny(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return !info.exists() && !info.isSymLink() ? true : QFile::remove(path);
}

// A character device that never ends. A node of /dev/zero's own kind where the test may make
// one: a link to /dev/zero would lead a faulty save into /dev. Where it may not, nor can it
// write into /dev, and a link will do.
bool makeDevice(const QString &path)
{
    const QByteArray name = nativeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        ::unlink(name.constData());
    }
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

} // namespace

bool putAtPath(const QString &path, const QString &kind)
{
    const QString staged = path + QStringLiteral(".staged");
    const QString target = path + QStringLiteral(".target");
    if (!removeAny(staged))
        return false;
    bool made = false;
    if (kind == QLatin1String("fifo")) {
        made = ::mkfifo(nativeName(staged).constData(), 0600) == 0;
    } else if (kind == QLatin1String("link to a fifo")) {
        made = removeAny(target) && ::mkfifo(nativeName(target).constData(), 0600) == 0
            && QFile::link(target, staged);
    } else if (kind == QLatin1String("device")) {
        made = makeDevice(staged);
    } else if (kind == QLatin1String("link to nothing")) {
        made = QFile::link(path + QStringLiteral(".nowhere"), staged);
    } else if (kind == QLatin1String("folder")) {
        // A folder cannot be renamed over a file: the file goes first.
        return removeAny(path) && QDir().mkdir(path);
    }
    return made && renameOver(staged, path);
}

bool releaseFifoReader(const QString &fifo)
{
    // Without a reader a non-blocking open for writing fails at once (ENXIO).
    const int fd = ::open(nativeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool isFifo = ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
    ::close(fd);
    return isFifo;
}

FifoRescue::FifoRescue(const QString &fifo, int limitMs)
{
    m_thread = std::thread([this, fifo, limitMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_done.wait_for(lock, std::chrono::milliseconds(limitMs),
                            [this] { return m_finished; }))
            return;
        // Past the limit: every reader that comes is let go until the test finishes.
        while (!m_finished) {
            if (releaseFifoReader(fifo))
                m_rescued = true;
            m_done.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_finished; });
        }
    });
}

FifoRescue::~FifoRescue()
{
    finish();
}

bool FifoRescue::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return m_rescued;
}
