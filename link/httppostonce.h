#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkRequest;
class QTcpSocket;

// One HTTP/1.1 POST on a connection of its own, sent exactly once. However the server ends the
// connection (before, during or after the body, or with an answer cut short), nothing is sent
// again: QNetworkAccessManager resends a request, or opens a new connection for it, when the
// server closes before answering, and a unit then receives the same image twice.
class HttpPostOnce : public QObject
{
    Q_OBJECT
public:
    // Sends the request's URL (http) with its raw headers in their order, then body; starts
    // when control returns to the event loop. An answer body above maxAnswerBytes fails.
    HttpPostOnce(const QNetworkRequest &request, const QByteArray &body, qint64 maxAnswerBytes,
                 QObject *parent = nullptr);
    ~HttpPostOnce() override;

    bool isFinished() const { return m_stage == Done || m_stage == Failed; }
    // A whole answer came, with a status below 400 (what QNetworkAccessManager reports as no
    // error).
    bool succeeded() const { return m_stage == Done && m_status < 400; }
    // The answer's body when succeeded(); empty otherwise.
    QByteArray answer() const { return succeeded() ? m_answer : QByteArray(); }

    // Drops the connection; finished() does not follow.
    void abort();

signals:
    // Once: the answer is complete, or the post has failed.
    void finished();

private:
    enum Stage { Head, Body, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailers, Done, Failed };

    void start();
    void readAnswer();
    bool takeHead(const QByteArray &head);
    void finish(Stage stage);

    QUrl m_url;
    QByteArray m_head;
    QByteArray m_requestBody;
    qint64 m_maxAnswer;
    QTcpSocket *m_socket = nullptr;
    Stage m_stage = Head;
    QByteArray m_in;      // received, not parsed yet
    QByteArray m_answer;
    qint64 m_received = 0; // every byte of the answer, framing included
    qint64 m_left = 0;    // of the body or the current chunk
    int m_status = 0;
};
