#pragma once

#include "link/qdlgnetcontrol.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>
#include <functional>

// The UDP side of the fake unit: listens on a loopback address and answers every search
// request "<HSrchHost></HSrchHost>\n" with its scripted HDev datagrams. It never sends to
// anything but loopback.
class FakeSearchResponder : public QObject
{
    Q_OBJECT
public:
    explicit FakeSearchResponder(QObject *parent = nullptr);

    // Port 0 picks a free one.
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    QHostAddress address() const { return m_socket.localAddress(); }
    quint16 port() const { return m_socket.localPort(); }

    // The datagrams sent back for each request, in this order.
    void setAnswers(const QList<QByteArray> &answers) { m_answers = answers; }
    void addAnswer(const QByteArray &answer) { m_answers.append(answer); }
    QList<QByteArray> answers() const { return m_answers; }

    // Answers go to the requester's address, at this port; 0 answers the port the request
    // came from. A reply address (loopback) replaces the requester's address.
    void setReplyPort(quint16 port) { m_replyPort = port; }
    void setReplyAddress(const QHostAddress &address) { m_replyAddress = address; }
    // Adds answers that depend on who asked (for instance one naming the requester).
    void setAnswerFunction(std::function<QList<QByteArray>(const QHostAddress &sender)> f) { m_answerFor = std::move(f); }

    // An HDev answer with its attributes escaped; empty texts are left out.
    static QByteArray hdev(const QString &ip, const QString &name, bool connected = false,
                           const QString &mask = QString(), const QString &gateway = QString());

    // Sends one datagram now, unasked (to loopback only).
    bool sendTo(const QByteArray &datagram, const QHostAddress &address, quint16 port);

    QList<QByteArray> requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }

    // A free UDP port on the loopback interface, for the dialog's answer port.
    static quint16 freeUdpPort();

signals:
    void requestReceived(const QByteArray &datagram);

private slots:
    void readRequests();

private:
    QUdpSocket m_socket;
    QList<QByteArray> m_answers;
    QList<QByteArray> m_requests;
    quint16 m_replyPort = 0;
    QHostAddress m_replyAddress;
    std::function<QList<QByteArray>(const QHostAddress &)> m_answerFor;
};

// For the life of the object the network dialog searches only through the given routes and
// on the given ports; the previous settings come back afterwards.
class LoopbackSearchRoutes
{
public:
    LoopbackSearchRoutes(const QList<SearchRoute> &routes, quint16 searchPort, quint16 answerPort,
                         int searchWindowMs = 300);
    ~LoopbackSearchRoutes();

    LoopbackSearchRoutes(const LoopbackSearchRoutes &) = delete;
    LoopbackSearchRoutes &operator=(const LoopbackSearchRoutes &) = delete;

    // A route from 127.0.0.1 to 127.0.0.1.
    static SearchRoute loopback();

private:
    quint16 m_oldSearchPort;
    quint16 m_oldAnswerPort;
    int m_oldWindow;
};
