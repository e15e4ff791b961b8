#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

class QTcpSocket;
class QTimer;

// The control link to the unit. Lives in the main window's worker thread; its socket and
// keep-alive timer are created there by initDevSlot().
class DoWork : public QObject
{
    Q_OBJECT
public:
    explicit DoWork(QObject *parent = nullptr);
    ~DoWork() override;

    // Callable from any thread.
    bool isConnected() const { return m_connected.load(); }

signals:
    void connectStatus(bool ok);
    void connectIp(bool ok, QString address = QString());
    void getInfo(QString element);

public slots:
    void initDevSlot();
    void TCPConnect(QString address, ushort port);
    void sendCmd(QByteArray cmd);
    void closeSolt();
    void connectedSlot();
    void disconnectedSlot();
    void connectErrorSlot(QAbstractSocket::SocketError error);
    void on_readClient();
    void on_timeLiveCheck();

private:
    QTcpSocket *m_socket = nullptr;
    QTimer *m_keepAliveTimer = nullptr;
    QMutex m_mutex;
    std::atomic<bool> m_connected{false};
    bool m_idle = false;
    QString m_receiveBuffer;
};
