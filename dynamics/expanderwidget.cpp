/*
 * Builds the expander editor on the shared dynamics form and converts between its records and HExp
 * commands and reports. Everything it carries is the shared dynamics attributes, so its command
 * has empty text and its reply reads only those fields before clamping.
 */
#include "dynamics/expanderwidget.h"

#include "forms/dynamicsform.h"

ExpanderWidget::ExpanderWidget(QWidget *parent)
    : DynamicsEditor<ExpanderParams>(parent)
    , ui(new Ui_ExpanderWidget)
{
    ui->setupUi(this);
    setCommand(&ExpanderWidget::expanderCommand);
    declareDynamics(ui, ui->frame_9,
                    QT_TRANSLATE_NOOP("ExpanderWidget", "EXPANDER INPUT CHANNEL %1"));
}

ExpanderWidget::~ExpanderWidget()
{
    delete ui;
}

QString ExpanderWidget::expanderCommand(const ExpanderParams &record, int no)
{
    // Empty text gives an element with no content, <HExp ...></HExp>.
    return dynamicsCommand("HExp", record, no, QString());
}

void ExpanderWidget::readExpanderReply(const QDomElement &reply, ExpanderParams &record) const
{
    readDynamicsFields(reply, record);
    clampToControls(record);
}

void ExpanderWidget::loadExpanderParams(bool send)
{
    loadControls(send);
}

void ExpanderWidget::sendExpanderCommand(const ExpanderParams &record)
{
    emitRecordCommand(record);
}

QString ExpanderWidget::buildExpanderCommand() const
{
    return ownCommand(0);
}

void ExpanderWidget::retranslateForm()
{
    ui->retranslateUi(this);
}
