/*
 * Drives the noise-suppressor page. The switch and level sit in active and ansLevel, and the
 * channel buttons sit in a LocalInputs object; after each change, buildAnsCommand turns all of
 * them into one HAns command. Operator slots store the new value and send. setAnsActive, replies
 * and configuration reads store first and then refill the controls through refreshAnsControls,
 * whose sendEnabled gate keeps the refill from sending. A configuration read, unlike a reply, also
 * sends the final state once.
 */
#include "conference/answidget.h"

#include "conference/localinputs.h"
#include "forms/answidgetform.h"
#include "overview/dspmoudle.h"
#include "widgets/configchildren.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSpinBox>

AnsWidget::AnsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AnsWidget)
{
    ui->setupUi(this);
    columns.reset(new LocalInputs(ui->inputBtns, ui->input96Btn));
    columns->connectInputClicks(this,
                                [this](int key, bool checked) { inputClicked(key, checked); });
    columns->showFirstEight();
}

AnsWidget::~AnsWidget()
{
    delete ui;
}

QString AnsWidget::buildAnsCommand() const
{
    // The command always restates the switch, the level and every channel, so a single change goes
    // out as the whole state; ans is what ansCommandLevel makes of switch and level together.
    return QStringLiteral("<HAns ans=\"%1\">").arg(ansCommandLevel(active, ansLevel))
           + columns->inputCommandChildren() + QStringLiteral("</HAns>\n");
}

void AnsWidget::sendCommand(const QString &text)
{
    // Closed during refreshAnsControls, so the spin box's valueChanged does not resend a level
    // that was just read.
    if (sendEnabled)
        emit sendCmdSignal(text.toLocal8Bit());
}

// ---- the operator's controls ----

void AnsWidget::on_activeBtn_clicked(bool checked)
{
    // If refuseSwitchOn returns true, active, dspMoudle and the unit keep the old state; switching
    // off is never checked.
    if (checked
        && refuseSwitchOn(ui->activeBtn, DspMoudle::kAnsGuardThreshold, messageBox, this,
                          tr("The CPU usage is so high \nthat you can't enable any more DSP "
                             "modules!")))
        return;
    if (dspMoudle)
        dspMoudle->setAnsActiveBtn(checked);
    active = checked;
    sendCommand(buildAnsCommand());
}

void AnsWidget::on_ansSpinBox_valueChanged(int level)
{
    ansLevel = level;
    sendCommand(buildAnsCommand());
}

void AnsWidget::on_upPushButton_clicked()
{
    // The spin box holds the value to its range, so at either end no valueChanged follows and
    // nothing is sent.
    ui->ansSpinBox->setValue(ui->ansSpinBox->value() + 1);
}

void AnsWidget::on_downPushButton_clicked()
{
    ui->ansSpinBox->setValue(ui->ansSpinBox->value() - 1);
}

// input1Btn..input16Btn and input96Btn (AUTOMIXER).
void AnsWidget::inputClicked(int key, bool checked)
{
    columns->inputClicked(key, checked);
    sendCommand(buildAnsCommand());
}

// ---- the main window's calls ----

void AnsWidget::setAnsActive(bool on)
{
    active = on;
    refreshAnsControls();
    sendCommand(buildAnsCommand());
}

void AnsWidget::setChannelName(int channel, const QString &name)
{
    columns->setChannelName(channel, name);
}

void AnsWidget::setLocalInSlot(int chan, bool active)
{
    // Sends only when setLocalIn reports true.
    if (columns->setLocalIn(chan, active))
        sendCommand(buildAnsCommand());
}

void AnsWidget::refreshAnsControls()
{
    QScopedValueRollback<bool> gate(sendEnabled, false);
    ui->activeBtn->setChecked(active);
    // A level that isAnsLevel rejects stays in ansLevel but is not put in the box.
    if (isAnsLevel(ansLevel))
        ui->ansSpinBox->setValue(ansLevel);
}

void AnsWidget::applyAnsReply(QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HAns"))
        return;
    // The controls and the overview button change only when takeReplyLevel reads the reply; the
    // channel selection is rebuilt from the reply's In children in any case.
    if (takeReplyLevel(reply, &active, &ansLevel)) {
        refreshAnsControls();
        if (dspMoudle)
            dspMoudle->setAnsActiveBtn(active);
    }
    columns->clearInputs();
    columns->readInputs(reply, LocalInputs::Children::InOnly);
    // A reply naming AUTOMIXER before an input in auto mode must not leave that input checked
    // but disabled: the rule applies to the whole selection, as after a file.
    columns->settle();
}

// ---- the configuration element ----

void AnsWidget::writeAnsConfig(QDomDocument &document, QDomElement &ans)
{
    writeAnsElement(document, ans, active, ansLevel, *columns);
}

void AnsWidget::readAnsConfig(QDomDocument &, QDomElement ans)
{
    readAnsConfigCopies({ans});
}

void AnsWidget::readAnsConfigCopies(const QVector<QDomElement> &copies)
{
    const bool read = ConfigChildren::applyCopies(copies, QStringLiteral("ANS"),
                                                  [this](const QDomElement &ans) {
        readAnsElement(ans, &active, &ansLevel, columns.get());
    });
    if (!read)
        return;
    refreshAnsControls();
    // Sent once, with the state the last copy left.
    sendCommand(buildAnsCommand());
    if (dspMoudle)
        dspMoudle->setAnsActiveBtn(active);
}

// ---- page shell ----

void AnsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centres frame_3 shifted 5 pixels left when more than 20 pixels are spare; 900 wide with a
    // 700-wide frame gives slack 200 and x 95, otherwise x is 5.
    const int slack = event->size().width() - ui->frame_3->width();
    ui->frame_3->move(slack > 20 ? slack / 2 - 5 : 5, ui->frame_3->y());
}

void AnsWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
