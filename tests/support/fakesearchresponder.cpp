/*
 * Fakes the unit's UDP search answer on loopback and pins the network dialog's search to loopback
 * routes. A static initializer gives every test process an empty route provider before any test
 * runs. LoopbackSearchRoutes swaps in the given routes and ports for its lifetime, then restores
 * the ports and the empty provider. FakeSearchResponder records every datagram it reads. For an
 * exact search request, it sends its fixed answers, then any answers its function builds for the
 * sender.
 */
#include "fakesearchresponder.h"

#include "link/unittext.h"

#include <QDebug>

// Linked into every test executable (tests/CMakeLists.txt asks for this symbol): until a test
// installs its own loopback routes, the network dialog's search has no route at all.
extern "C" {
// The extern declaration gives this const external linkage, so the symbol stays visible to the
// link. Its lambda runs once, during static initialization.
extern const int kelvane_test_search_guard;
const int kelvane_test_search_guard = [] {
    qDlgNetControl::setSearchRouteProvider([] { return QList<SearchRoute>(); });
    return 1;
}();
}

FakeSearchResponder::FakeSearchResponder(QObject *parent)
    : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeSearchResponder::readRequests);
}

bool FakeSearchResponder::listen(const QHostAddress &address, quint16 port)
{
    // A non-loopback address is refused before binding, so the socket is never opened off the
    // machine.
    if (!address.isLoopback()) {
        qWarning() << "FakeSearchResponder listens on loopback only, not" << address;
        return false;
    }
    return m_socket.bind(address, port);
}

QByteArray FakeSearchResponder::hdev(const QString &ip, const QString &name, bool connected,
                                     const QString &mask, const QString &gateway)
{
    QString text = QStringLiteral("<HDev ip=\"%1\"").arg(UnitText::escapeXml(ip));
    if (!mask.isEmpty())
        text += QStringLiteral(" mask=\"%1\"").arg(UnitText::escapeXml(mask));
    if (!gateway.isEmpty())
        text += QStringLiteral(" gtway=\"%1\"").arg(UnitText::escapeXml(gateway));
    // Attributes come in the order ip, mask, gtway, name, cnct; connected is written as 1 or 0.
    text += QStringLiteral(" name=\"%1\" cnct=\"%2\"></HDev>")
                .arg(UnitText::escapeXml(name))
                .arg(connected ? 1 : 0);
    return UnitText::encode(text);
}

bool FakeSearchResponder::sendTo(const QByteArray &datagram, const QHostAddress &address, quint16 port)
{
    if (!address.isLoopback()) {
        qWarning() << "FakeSearchResponder refuses to send to" << address;
        return false;
    }
    // Success means the whole datagram was written; a short write, or a failure returning -1,
    // gives false.
    return m_socket.writeDatagram(datagram, address, port) == datagram.size();
}

void FakeSearchResponder::readRequests()
{
    while (m_socket.hasPendingDatagrams()) {
        // The buffer is sized from the pending size, floored at 0 because that size can be -1. It
        // is then cut to the bytes actually read.
        QByteArray datagram(int(qMax<qint64>(0, m_socket.pendingDatagramSize())), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 got = m_socket.readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        if (got < 0)
            break;
        datagram.truncate(int(got));
        m_requests.append(datagram);
        emit requestReceived(datagram);
        // Every datagram is recorded and signalled, but only the exact request text, trailing
        // newline included, is answered.
        if (datagram != "<HSrchHost></HSrchHost>\n")
            continue;
        // A reply port of 0 falls back to the sender's port, and a null reply address to the
        // sender's address.
        const quint16 port = m_replyPort ? m_replyPort : senderPort;
        const QHostAddress to = m_replyAddress.isNull() ? sender : m_replyAddress;
        // Copied, so the function's answers are added for this request only and never stored.
        QList<QByteArray> answers = m_answers;
        if (m_answerFor)
            answers += m_answerFor(sender);
        for (const QByteArray &answer : qAsConst(answers))
            sendTo(answer, to, port);
    }
}

quint16 FakeSearchResponder::freeUdpPort()
{
    QUdpSocket probe;
    // The probe closes when it leaves scope, so the port is free but not reserved; 0 means nothing
    // could be bound.
    if (!probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return 0;
    return probe.localPort();
}

LoopbackSearchRoutes::LoopbackSearchRoutes(const QList<SearchRoute> &routes, quint16 searchPort,
                                           quint16 answerPort, int searchWindowMs)
    : m_oldSearchPort(qDlgNetControl::searchPort)
    , m_oldAnswerPort(qDlgNetControl::answerPort)
    , m_oldWindow(qDlgNetControl::searchWindowMs)
{
    for (const SearchRoute &route : routes)
        Q_ASSERT(route.bindAddress.isLoopback() && route.target.isLoopback());
    // The lambda holds its own copy of the routes, so the provider keeps working after the
    // caller's list is gone.
    qDlgNetControl::setSearchRouteProvider([routes] { return routes; });
    qDlgNetControl::searchPort = searchPort;
    qDlgNetControl::answerPort = answerPort;
    qDlgNetControl::searchWindowMs = searchWindowMs;
}

LoopbackSearchRoutes::~LoopbackSearchRoutes()
{
    // Back to no routes at all rather than the real interfaces: a test process never
    // searches the real network.
    qDlgNetControl::setSearchRouteProvider([] { return QList<SearchRoute>(); });
    // The ports and the search window come back from the values saved at construction; the route
    // provider is reset to empty instead.
    qDlgNetControl::searchPort = m_oldSearchPort;
    qDlgNetControl::answerPort = m_oldAnswerPort;
    qDlgNetControl::searchWindowMs = m_oldWindow;
}

SearchRoute LoopbackSearchRoutes::loopback()
{
    // The bind address and the target, both 127.0.0.1.
    return {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHost)};
}
