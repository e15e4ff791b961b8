#include "dowork.h"

#include <QTcpSocket>
#include <QTimer>

DoWork::DoWork(QObject *parent)
    : QObject(parent)
{
}

DoWork::~DoWork() = default;

void DoWork::initDevSlot() {}
void DoWork::TCPConnect(QString, ushort) {}
void DoWork::sendCmd(QByteArray) {}
void DoWork::closeSolt() {}
void DoWork::connectedSlot() {}
void DoWork::disconnectedSlot() {}
void DoWork::connectErrorSlot(QAbstractSocket::SocketError) {}
void DoWork::on_readClient() {}
void DoWork::on_timeLiveCheck() {}
