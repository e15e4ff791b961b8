#pragma once

#include "deviceinfo.h"

#include <QByteArray>
#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QString>
#include <functional>

class DoWork;
class QRegExpValidator;
class QTimer;
class QUdpSocket;
class SearchInfoDialog;
class UpdateSuccessfulDialog;

namespace Ui {
class qDlgNetControl;
}

// One way out for the unit search: the local address the request is sent from and where it
// is sent to (the broadcast address on a real interface).
struct SearchRoute
{
    QHostAddress bindAddress;
    QHostAddress target;
};

// The network dialog: finds units on the LAN, connects to one through the link worker,
// drops the link again and edits the connected unit's network settings.
class qDlgNetControl : public QDialog
{
    Q_OBJECT
public:
    using SearchRouteProvider = std::function<QList<SearchRoute>()>;

    qDlgNetControl(DoWork *worker, const DeviceInfo &info, QWidget *parent = nullptr);
    ~qDlgNetControl() override;

    // The routes of a search: by default every IPv4 address of each interface that is up,
    // running, can broadcast and is not loopback, each sending to 255.255.255.255.
    // Tests replace the provider with loopback routes; an empty provider restores the default.
    static QList<SearchRoute> interfaceSearchRoutes();
    static void setSearchRouteProvider(SearchRouteProvider provider);
    static QList<SearchRoute> searchRoutes();

    // Where the request goes and where answers are read; both 3422 on a real network.
    // The answer port is bound when the dialog is built.
    static inline quint16 searchPort = 3422;
    static inline quint16 answerPort = 3422;
    // Length of the search window of the SEARCH button, in ms.
    static inline int searchWindowMs = 5000;
    // A connection request that is not answered within this time (and not before the worker's
    // own connection wait is over) is abandoned, so the dialog can never stay stuck with the
    // wait cursor.
    static inline int connectGuardMs = 32000;
    static inline int connectGuardMarginMs = 2000;
    // Port of the unit's control link; tests point it at their fake unit.
    static inline unsigned short controlPort = 3433;

    // Any host on the LAN can answer a search, at any time. A unit's answer is a short
    // element with addresses and a name of at most 16 characters: longer answers are dropped,
    // longer texts cut, and the list keeps this many units at most until the next search.
    static constexpr int maxAnswerBytes = 1024;
    static constexpr int maxFieldLength = 64;
    static constexpr int maxDevices = 256;

    void setPage(int index);
    void startDeviceSearch();
    void rebuildDeviceTable();
    bool validateNetworkSettings(bool store);
    void setDhcp(int opt);

    // Read-only views for the main window and tests.
    const QMap<QString, DeviceInfo> &devices() const { return deviceMap; }
    DeviceInfo currentDevice() const { return deviceInfo; }
    DeviceInfo savedDevice() const { return savedDeviceInfo; }
    bool isConnecting() const { return connecting; }
    int currentPage() const;

    // The commands of the settings page, as sent to the unit.
    static QByteArray dhcpCommand(bool dhcp, const QString &name);
    static QByteArray staticAddressCommand(const DeviceInfo &info, const QString &name);

signals:
    void connectToDevice(QString ip, unsigned short port);
    void disconnectTcp();
    void sendCmdSignal(QByteArray cmd);
    void connetInfo(bool connected, QString ip, QString name);

public slots:
    void closeTcpConnectSlot();
    void on_pushButton_connect_clicked();
    void readPendingDatagrams();
    void on_pushButton_refresh_clicked();
    void on_pushButton_disconnect_clicked();
    void connectStatusSlot(bool ok);
    void connectIpSlot(bool connected, QString ip);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_pushButton_close_clicked();
    void on_pushButton_changeIP_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_apply_clicked();
    void on_comboBox_currentIndexChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void connectGuardExpired();

private:
    void takeAnswer(const QByteArray &datagram);
    void setDeviceRow(int row, const DeviceInfo &info);
    void clearTable();
    void endConnecting();
    void showError(const QString &message);

    Ui::qDlgNetControl *ui = nullptr;
    DoWork *worker = nullptr;
    DeviceInfo deviceInfo;
    DeviceInfo savedDeviceInfo;
    QMap<QString, DeviceInfo> deviceMap;
    QUdpSocket *sendSocket = nullptr;
    QUdpSocket *recvSocket = nullptr;
    QByteArray searchCommand;
    QMutex searchMutex;
    bool connecting = false;
    QPoint dragPos;
    QTimer *searchTimer = nullptr;
    QTimer *connectGuard = nullptr;
    SearchInfoDialog *searchInfo = nullptr;
    UpdateSuccessfulDialog *messageBox = nullptr;
    QRegExpValidator *ipValidator = nullptr;
};
