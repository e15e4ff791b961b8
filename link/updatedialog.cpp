#include "link/updatedialog.h"

#include "app/filedialogs.h"
#include "app/regularfile.h"
#include "forms/updatedialogform.h"
#include "link/httptransfer.h"
#include "link/updateprogressdialog.h"
#include "widgets/framelessdrag.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHostAddress>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkRequest>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <limits>


namespace {

const int kFixedWidth = 500;
const int kFixedHeight = 300;

// A unit's answer is a few bytes of JSON; anything far bigger is not one.
const qint64 kMaxAnswerBytes = 1024 * 1024;
// Longest piece of an "err" value quoted to the operator.
const int kMaxQuotedChars = 80;

// The unit reports success only with the number 0.
bool isSuccess(const QJsonValue &err)
{
    return err.isDouble() && err.toDouble() == 0.0;
}

// "err" as the unit sent it, for "error: %1".
QString errText(const QJsonValue &err)
{
    QString text;
    switch (err.type()) {
    case QJsonValue::Double: {
        const double d = err.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15)
            text = QString::number(qint64(d));
        else
            text = QString::number(d, 'g', 15);
        break;
    }
    case QJsonValue::String:
        text = err.toString();
        break;
    case QJsonValue::Bool:
        text = err.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QJsonValue::Null:
        text = QStringLiteral("null");
        break;
    case QJsonValue::Array:
        text = QString::fromUtf8(QJsonDocument(err.toArray()).toJson(QJsonDocument::Compact));
        break;
    case QJsonValue::Object:
        text = QString::fromUtf8(QJsonDocument(err.toObject()).toJson(QJsonDocument::Compact));
        break;
    case QJsonValue::Undefined:
        break;
    }
    if (text.size() > kMaxQuotedChars)
        text = text.left(kMaxQuotedChars) + QChar(0x2026);
    return text;
}

QJsonObject answerObject(const QByteArray &body)
{
    // Anything but a JSON object counts as an object without keys.
    return QJsonDocument::fromJson(body).object();
}

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UpdateDialog)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setFixedSize(size());

    refreshAction = new QAction(QIcon(QStringLiteral(":/images/update/fresh.png")), QString(), this);
    ui->versionLineEdit->addAction(refreshAction, QLineEdit::TrailingPosition);
    connect(refreshAction, SIGNAL(triggered(bool)), this, SLOT(getVersionSlot()));

    progressDialog = new UpdateProgressDialog(this);
    successDialog = new UpdateSuccessfulDialog(this);

    closeDelayTimer = new QTimer(this);
    closeDelayTimer->setInterval(closeDelayMs);
    closeDelayTimer->setSingleShot(true);
    // A coarse timer may end the wait up to 5 % early.
    closeDelayTimer->setTimerType(Qt::PreciseTimer);

    versionTimer = new QTimer(this);
    versionTimer->setSingleShot(true);
    connect(versionTimer, &QTimer::timeout, this, &UpdateDialog::abortVersionQuery);
}

UpdateDialog::~UpdateDialog()
{
    abortVersionQuery();
    delete ui;
}

void UpdateDialog::setDeviceIp(const QString &ip)
{
    deviceIp = ip;
}

QUrl UpdateDialog::serviceUrl(const QString &pathWord) const
{
    QString host = deviceIp.trimmed();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Strict: an address that is no host name makes the URL invalid instead of smuggling a
    // path or a port into it.
    url.setHost(host, QUrl::StrictMode);
    url.setPort(servicePort);
    url.setPath(QLatin1Char('/') + pathWord);
    return url;
}

void UpdateDialog::getVersionSlot()
{
    // A newer query replaces one still waiting, so only the latest answer fills the field.
    abortVersionQuery();
    ui->versionLineEdit->clear();

    QNetworkRequest request(serviceUrl(QStringLiteral("version")));
    request.setRawHeader("Content-Type", "charset='utf-8'");
    request.setRawHeader("version", "GetVersion");

    // The answer is taken when it comes (no waiting loop here), so the dialog shows at once
    // and a unit that never answers is given up after versionTimeoutMs.
    auto *transfer = new HttpTransfer(HttpTransfer::Method::Get, request, QByteArray(),
                                      kMaxAnswerBytes, this);
    versionTransfer = transfer;
    connect(transfer, &HttpTransfer::finished, this, &UpdateDialog::versionReplyFinished);
    versionTimer->start(versionTimeoutMs);
}

void UpdateDialog::abortVersionQuery()
{
    versionTimer->stop();
    HttpTransfer *transfer = versionTransfer.data();
    versionTransfer = nullptr;
    if (!transfer)
        return;
    disconnect(transfer, nullptr, this, nullptr);
    transfer->abort();
    transfer->deleteLater();
}

void UpdateDialog::versionReplyFinished()
{
    auto *transfer = qobject_cast<HttpTransfer *>(sender());
    if (!transfer)
        return;
    transfer->deleteLater();
    if (transfer != versionTransfer.data())
        return;
    versionTimer->stop();
    versionTransfer = nullptr;

    const QByteArray body = transfer->answer(); // empty on every failure
    const QJsonObject answer = answerObject(body);
    // No "err" at all (every network error too): the version stays empty, quietly.
    if (!answer.contains(QLatin1String("err")))
        return;
    const QJsonValue err = answer.value(QLatin1String("err"));
    if (!isSuccess(err)) {
        QMessageBox box(QMessageBox::Warning, tr("error"), tr("error: %1").arg(errText(err)),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    ui->versionLineEdit->setText(answer.value(QLatin1String("version")).toString());
}

void UpdateDialog::on_browsePushButton_clicked()
{
    const QString path = FileDialogs::getOpenFileName(this, tr("open"), QString(),
                                                      QStringLiteral("file(*bin)"));
    if (!path.isEmpty())
        ui->firmwareLineEdit->setText(path);
}

void UpdateDialog::on_canselPushButton_clicked()
{
    close();
}

void UpdateDialog::on_closePushButton_clicked()
{
    close();
}

void UpdateDialog::on_updatePushButton_clicked()
{
    auto showBox = [this](QMessageBox::Icon icon, const QString &text, bool standardOk) {
        QMessageBox box(icon, tr("error"), text, QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        if (standardOk)
            box.addButton(QMessageBox::Ok);
        else
            box.addButton(tr("OK"), QMessageBox::AcceptRole);
        box.exec();
    };

    if (deviceIp.isEmpty()) {
        showBox(QMessageBox::Critical, tr("network is not connected!"), true);
        return;
    }
    const QString path = ui->firmwareLineEdit->text();
    if (path.isEmpty()) {
        showBox(QMessageBox::Critical, tr("firmware can't be empty!"), true);
        return;
    }

    {
        // No parent: centred on the screen rather than over the dialog.
        QMessageBox confirm(QMessageBox::Warning, tr("Warning"),
                            tr("After upgrading the device, the system will reset the default "
                               "configuration.\nDo you want to continue upgrading?"));
        QPushButton *ok = confirm.addButton(tr("OK"), QMessageBox::AcceptRole);
        confirm.addButton(tr("Cancel"), QMessageBox::RejectRole);
        confirm.exec();
        if (confirm.clickedButton() != ok)
            return;
    }
    // The link may have dropped while the question was open.
    if (deviceIp.isEmpty()) {
        showBox(QMessageBox::Critical, tr("network is not connected!"), true);
        return;
    }

    // Opened without waiting and read whole: a FIFO or a device chosen (or put at the path)
    // would otherwise hold the window in open() or never end.
    QByteArray image;
    if (RegularFile::read(path, std::numeric_limits<int>::max(), &image)
        != RegularFile::Result::Read) {
        showBox(QMessageBox::Warning, tr("file open failed"), true);
        return;
    }

    ui->updatePushButton->setEnabled(false);

    QNetworkRequest request(serviceUrl(QStringLiteral("update")));
    request.setRawHeader("Content-Type", "charset='utf-8'");
    request.setRawHeader("update", "dspapp");

    QPointer<UpdateDialog> self(this);
    const QByteArray body = postAndWait(request, image);
    if (!self)
        return;

    // An answer without "err" (or no JSON object at all) shows nothing: the image went
    // through, but the unit gave no verdict, so there is no failure and no success to report.
    const QJsonObject answer = answerObject(body);
    if (body.isEmpty()) {
        showBox(QMessageBox::Critical, tr("error: Network error!"), false);
    } else if (answer.contains(QLatin1String("err"))) {
        if (const QJsonValue err = answer.value(QLatin1String("err")); !isSuccess(err)) {
            showBox(QMessageBox::Critical, tr("error: %1").arg(errText(err)), false);
        } else {
            // The unit restarts with the new image: drop the control link before telling
            // the operator to reconnect.
            emit closeTcpConnect();
            successDialog->exec();
            if (!self)
                return;
            close();
        }
    }
    if (self)
        ui->updatePushButton->setEnabled(true);
}

QByteArray UpdateDialog::postAndWait(const QNetworkRequest &request, const QByteArray &body)
{
    // The image reaches the unit once, on a connection of its own, never resent.
    QPointer<HttpTransfer> post =
        new HttpTransfer(HttpTransfer::Method::Post, request, body, kMaxAnswerBytes, this);

    QTimer guard;
    guard.setTimerType(Qt::PreciseTimer);
    connect(post, &HttpTransfer::finished, this, &UpdateDialog::replyFinishedSlot);
    // The box's own way out: its close() would go through reject(), which it refuses.
    connect(closeDelayTimer, &QTimer::timeout, progressDialog, &UpdateProgressDialog::dismiss);
    connect(&guard, &QTimer::timeout, progressDialog, &UpdateProgressDialog::dismiss);
    guard.start(uploadGuardMs);

    // The transfer runs on its own thread; the modal loop keeps the window alive meanwhile.
    QPointer<UpdateDialog> self(this);
    progressDialog->exec();
    if (!self || !post)
        return QByteArray(); // the post went with the dialog

    disconnect(post, &HttpTransfer::finished, this, &UpdateDialog::replyFinishedSlot);
    disconnect(closeDelayTimer, &QTimer::timeout, progressDialog, &UpdateProgressDialog::dismiss);
    closeDelayTimer->stop();

    // Given up by the guard before the answer was complete: whatever part of it has arrived
    // is no answer, and the connection is dropped.
    const QByteArray result = post->answer();
    post->abort();
    delete post;
    return result;
}

void UpdateDialog::replyFinishedSlot()
{
    closeDelayTimer->start(closeDelayMs);
    qDebug() << "send end";
}

void UpdateDialog::mousePressEvent(QMouseEvent *event)
{
    FramelessDrag::press(lastMousePos, event);
}

void UpdateDialog::mouseMoveEvent(QMouseEvent *event)
{
    FramelessDrag::move(this, lastMousePos, event);
}

void UpdateDialog::paintEvent(QPaintEvent *event)
{
    FramelessDrag::keepFixedSize(this, event, QSize(kFixedWidth, kFixedHeight));
}

void UpdateDialog::showEvent(QShowEvent *)
{
    // Not handed on: the dialog keeps its last position instead of being centred again.
    getVersionSlot();
    ui->firmwareLineEdit->clear();
    // The close button still believes the mouse is over it from the last closing.
    ui->closePushButton->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui->closePushButton, &leave);
    ui->closePushButton->update();
}

void UpdateDialog::hideEvent(QHideEvent *event)
{
    // A closed dialog has nobody to show a late version answer to.
    abortVersionQuery();
    QDialog::hideEvent(event);
}

void UpdateDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
