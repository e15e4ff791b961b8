#pragma once

#include <QDomDocument>
#include <QObject>
#include <QString>

#include <functional>

class QThread;

// Reads and parses a configuration file (ConfigFile::parse) in a thread of its own, so that the
// window stays live while a large file is checked and parsed. The result is handed, in the
// thread that started the read, to the function given with it; the parsed tree is freed in a
// thread again afterwards, freeing a large one takes as long as applying it. One read at a
// time; a reader destroyed during a read waits for it to end and hands nothing on.
class ConfigFileReader : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        QString path;
        bool ok = false;
        QDomDocument document; // the parsed file, when ok
        QString error;         // why it was refused, when not
    };
    using Done = std::function<void(Result &)>;

    explicit ConfigFileReader(QObject *parent = nullptr);
    ~ConfigFileReader() override;

    // Starts reading path; false, and nothing started, while a read is in progress.
    bool start(const QString &path, Done done);
    bool isReading() const { return m_thread != nullptr; }
    // The read in progress goes on to its end, and its result is dropped.
    void abandon() { m_done = nullptr; }

private:
    void release(QDomDocument document);

    QThread *m_thread = nullptr;
    Done m_done;
    QThread *m_release = nullptr; // frees the last tree
};
