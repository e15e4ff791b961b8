#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

class HttpTransfer;
class QAction;
class QEvent;
class QHideEvent;
class QMouseEvent;
class QNetworkRequest;
class QPaintEvent;
class QShowEvent;
class QTimer;
class QUrl;
class Ui_UpdateDialog;
class UpdateProgressDialog;
class UpdateSuccessfulDialog;

// Reads the connected unit's firmware version and uploads a new firmware image to the unit's
// HTTP update service.
class UpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Address of the unit both requests go to; empty while no unit is connected.
    void setDeviceIp(const QString &ip);
    QString getDeviceIp() const { return deviceIp; }

    // The unit's update service and the waits around an upload. Tests point the port at
    // their fake service and shorten the timers; the defaults are the unit's.
    static inline quint16 servicePort = 40204;
    // The progress box stays up this long after the unit has answered an upload.
    static inline int closeDelayMs = 15000;
    // An upload that has not been answered by then is given up as failed.
    static inline int uploadGuardMs = 120000;
    // A version query that has not been answered by then is given up (empty version).
    static inline int versionTimeoutMs = 5000;

    // http://<address>:<servicePort>/<pathWord>; an IPv6 address goes in brackets.
    QUrl serviceUrl(const QString &pathWord) const;

    // The version query in flight, if any (for tests and the show handler).
    bool isQueryingVersion() const { return !versionTransfer.isNull(); }

signals:
    void closeTcpConnect();

public slots:
    void getVersionSlot();
    void on_browsePushButton_clicked();
    void on_canselPushButton_clicked();
    void on_updatePushButton_clicked();
    void on_closePushButton_clicked();
    void replyFinishedSlot();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QByteArray postAndWait(const QNetworkRequest &request, const QByteArray &body);
    void versionReplyFinished();
    void abortVersionQuery();

    Ui_UpdateDialog *ui = nullptr;
    QString deviceIp;
    QPoint lastMousePos; // global pointer position at the last press or drag step
    QAction *refreshAction = nullptr;
    UpdateProgressDialog *progressDialog = nullptr;
    UpdateSuccessfulDialog *successDialog = nullptr;
    QTimer *closeDelayTimer = nullptr;
    QTimer *versionTimer = nullptr;
    QPointer<HttpTransfer> versionTransfer;
};
