#include "app/regularfile.h"

#include <QFile>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace RegularFile {

namespace {

CheckedHook checkedHook;

QString tooLarge()
{
    return QStringLiteral("file too large");
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
}

#ifdef Q_OS_UNIX

// Closes the descriptor whichever way the read ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

Result readOpened(int fd, const QString &path, qint64 maxBytes, QByteArray *bytes,
                  QString *error)
{
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        *error = qt_error_string(errno);
        return Result::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = notRegular();
        return Result::NotRegular;
    }
    if (info.st_size > maxBytes) {
        *error = tooLarge();
        return Result::TooLarge;
    }
    // A regular file never waits for a writer; reads of it block as they would otherwise.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        *error = qt_error_string(errno);
        return Result::Failed;
    }
    if (checkedHook)
        checkedHook(path);

    // One byte more than the limit tells a file that grew since it was checked.
    QByteArray data(int(qMin<qint64>(info.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > maxBytes)
                break;
            data.resize(int(qMin<qint64>(qint64(data.size()) * 2, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = qt_error_string(errno);
            return Result::Failed;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        *error = tooLarge();
        return Result::TooLarge;
    }
    data.resize(int(got));
    *bytes = data;
    return Result::Read;
}

#endif

} // namespace

Result read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *error)
{
    QString reason;
    if (!error)
        error = &reason;
    // The whole file goes into one byte array.
    maxBytes = qBound<qint64>(0, maxBytes, std::numeric_limits<int>::max() - 1);
#ifdef Q_OS_UNIX
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, a device's open does
    // not wait for its line either; O_NOCTTY: a terminal put there does not become ours.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY;
#ifdef O_CLOEXEC
    flags |= O_CLOEXEC;
#endif
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        *error = qt_error_string(err);
        return err == ENOENT ? Result::Missing : Result::Failed;
    }
    const Descriptor descriptor(fd);
    return readOpened(descriptor.fd(), path, maxBytes, bytes, error);
#else
    // No non-blocking open here; a check before the open is the best there is.
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("no such file");
        return Result::Missing;
    }
    if (!info.isFile()) {
        *error = notRegular();
        return Result::NotRegular;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return Result::Failed;
    }
    if (file.size() > maxBytes) {
        *error = tooLarge();
        return Result::TooLarge;
    }
    if (checkedHook)
        checkedHook(path);
    const QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return Result::Failed;
    }
    if (data.size() > maxBytes) {
        *error = tooLarge();
        return Result::TooLarge;
    }
    *bytes = data;
    return Result::Read;
#endif
}

void setCheckedHook(CheckedHook hook)
{
    checkedHook = std::move(hook);
}

} // namespace RegularFile
