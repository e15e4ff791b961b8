#pragma once

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <thread>

class QNetworkRequest;

// One HTTP request to the unit's update service through libcurl, on a worker thread, so the
// GUI thread never waits on the network. Each transfer opens a connection of its own that is
// never reused, and nothing is sent again however the service ends the exchange: a unit that
// hangs up mid-upload must not get the image a second time. No proxy, no redirects, http only.
class HttpTransfer : public QObject
{
    Q_OBJECT
public:
    enum class Method { Get, Post };

    // Starts at once: the request's URL with its raw headers in their order, and for a POST
    // body as the whole request body. An answer body above maxAnswerBytes fails.
    HttpTransfer(Method method, const QNetworkRequest &request, const QByteArray &body,
                 qint64 maxAnswerBytes, QObject *parent = nullptr);
    ~HttpTransfer() override;

    bool isFinished() const { return m_finished; }
    // A whole answer came, with a status below 400.
    bool succeeded() const { return m_finished && m_succeeded; }
    // The answer's body when succeeded(); empty otherwise.
    QByteArray answer() const { return succeeded() ? m_answer : QByteArray(); }

    // Ends the transfer and its thread at once; finished() does not follow.
    void abort();

signals:
    // Once, in the thread the transfer belongs to: the answer is complete, or it failed.
    void finished();

private:
    struct Curl;

    void run();
    void stopWorker();
    void takeResult(bool succeeded, const QByteArray &answer);

    Curl *m_curl = nullptr; // handles and buffers the worker uses; freed once it is joined
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    bool m_finished = false;
    bool m_aborted = false;
    bool m_succeeded = false;
    QByteArray m_answer;
};
