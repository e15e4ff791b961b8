#include "app/configfilereader.h"

#include "app/configfile.h"

#include <QThread>

#include <memory>

ConfigFileReader::ConfigFileReader(QObject *parent)
    : QObject(parent)
{
}

ConfigFileReader::~ConfigFileReader()
{
    for (QThread *thread : {m_thread, m_release}) {
        if (thread) {
            thread->wait();
            delete thread;
        }
    }
}

bool ConfigFileReader::start(const QString &path, Done done)
{
    if (m_thread)
        return false;
    m_done = std::move(done);
    auto result = std::make_shared<Result>();
    result->path = path;
    m_thread = QThread::create([result] {
        result->ok = ConfigFile::parse(result->path, &result->document, &result->error);
    });
    // Queued to this object's thread; dropped with this object.
    connect(m_thread, &QThread::finished, this, [this, result] {
        m_thread->wait();
        m_thread->deleteLater();
        m_thread = nullptr;
        const Done done = std::move(m_done);
        m_done = nullptr;
        if (done)
            done(*result);
        const QDomDocument document = result->document;
        result->document = QDomDocument();
        release(document);
    });
    m_thread->start();
    return true;
}

// The last handle to the tree goes to a thread of its own, where the tree is freed: nothing
// else holds its nodes once the read's result has been handed on.
void ConfigFileReader::release(QDomDocument document)
{
    if (m_release) {
        m_release->wait();
        delete m_release;
    }
    m_release = QThread::create([document]() mutable { document = QDomDocument(); });
    m_release->start();
}
