/*
 * Turns the serial dialog's four selectors into an HUart command, and an HUart element back into
 * selector positions, with uartSettings as the copy both directions share. Save and Reset read the
 * selectors into the record and emit the command. An incoming element updates the record and moves
 * each selector that has a matching item. Showing the dialog puts the selectors back to the
 * record, so a choice not saved is lost.
 */
#include "settings/serialdialog.h"

#include "widgets/numbertext.h"

#include "forms/serialdialogform.h"
#include "settings/settingsdialogframe.h"
#include "widgets/inputrules.h"

#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QPushButton>

namespace {

// Selects the first item with exactly this text; without one the selector keeps its item.
void selectText(QComboBox *combo, const QString &text)
{
    // MatchExactly stops "600" from picking "9600". findText gives -1 when no item matches, and
    // the test below turns that into no change.
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

SerialDialog::SerialDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_SerialDialog)
    , lastMousePos(0, 0)
{
    SettingsDialogFrame::setFrameless(this);
    ui->setupUi(this);
    SettingsDialogFrame::setUp(this);
    uartSettings = UartSettings();
}

SerialDialog::~SerialDialog()
{
    // Going: a value typed and not committed is dropped, and no slot of this dialog runs
    // while QDialog and QWidget hide what is left of it.
    dropUncommittedEdits(this);
    delete ui;
}

QString SerialDialog::buildUartCommand()
{
    // The selectors are copied into the record before the command is built, so a later show
    // restores what was sent.
    uartSettings.baud = ui->baudCmbBox->currentText();
    uartSettings.data = ui->dataCmbBox->currentText();
    uartSettings.stop = ui->stopCmbBox->currentText();
    uartSettings.check = ui->parityCmbBox->currentIndex();
    // Example: parity index 2, data 8, stop 1 and baud 9600 give <HUart check="2" data="8"
    // stop="1">9600</HUart> followed by a newline.
    return QStringLiteral("<HUart check=\"%1\" data=\"%2\" stop=\"%3\">%4</HUart>\n")
        .arg(QString::number(uartSettings.check), uartSettings.data, uartSettings.stop,
             uartSettings.baud);
}

void SerialDialog::applyUartReply(const QDomElement &element)
{
    // Any other element is ignored, and the record and the selectors stay as they were.
    if (element.tagName() != QLatin1String("HUart"))
        return;
    int check = 0;
    if (element.hasAttribute(QStringLiteral("check"))
        && readWhole(element.attribute(QStringLiteral("check")), &check)) {
        // Held to the parity list, which Save reads back: no index outside it reaches the unit.
        uartSettings.check = qBound(0, check, ui->parityCmbBox->count() - 1);
        // Example, with three parity items: a check of 5 becomes 2, and -1 becomes 0.
        ui->parityCmbBox->setCurrentIndex(uartSettings.check);
    }
    if (element.hasAttribute(QStringLiteral("data"))) {
        uartSettings.data = element.attribute(QStringLiteral("data"));
        // The record takes the text even when no item matches it. The selector then keeps its
        // item, and the next Save sends the selector's text.
        selectText(ui->dataCmbBox, uartSettings.data);
    }
    if (element.hasAttribute(QStringLiteral("stop"))) {
        uartSettings.stop = element.attribute(QStringLiteral("stop"));
        selectText(ui->stopCmbBox, uartSettings.stop);
    }
    // The element's text is read whether or not it has any: an empty text empties the record's
    // baud and leaves the baud selector where it was.
    uartSettings.baud = element.text();
    selectText(ui->baudCmbBox, uartSettings.baud);
}

void SerialDialog::showSettings()
{
    // The index is used as stored; the bound in applyUartReply and the default 0 keep it inside
    // the list.
    ui->parityCmbBox->setCurrentIndex(uartSettings.check);
    selectText(ui->dataCmbBox, uartSettings.data);
    selectText(ui->stopCmbBox, uartSettings.stop);
    selectText(ui->baudCmbBox, uartSettings.baud);
}

void SerialDialog::on_saveBtn_clicked()
{
    emit sendCmdSignal(buildUartCommand().toUtf8());
}

void SerialDialog::on_resetBtn_clicked()
{
    // The defaults go to the selectors and are sent at once, so Reset commits them to the unit
    // without Save.
    selectText(ui->baudCmbBox, QStringLiteral("9600"));
    ui->parityCmbBox->setCurrentIndex(0);
    selectText(ui->dataCmbBox, QStringLiteral("8"));
    selectText(ui->stopCmbBox, QStringLiteral("1"));
    emit sendCmdSignal(buildUartCommand().toUtf8());
}

void SerialDialog::on_closePushButton_clicked()
{
    close();
}

void SerialDialog::mousePressEvent(QMouseEvent *event)
{
    SettingsDialogFrame::press(lastMousePos, event);
}

void SerialDialog::mouseMoveEvent(QMouseEvent *event)
{
    SettingsDialogFrame::move(this, lastMousePos, event);
}

void SerialDialog::showEvent(QShowEvent *)
{
    SettingsDialogFrame::clearHover(ui->closePushButton);
    // A baud rate picked and not saved is forgotten.
    showSettings();
}

void SerialDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
