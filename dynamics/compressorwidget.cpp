/*
 * Builds the compressor editor on the shared dynamics form, adding the make-up gain pair and the
 * level meter. It turns records into HCom commands and HCom reports back into records. The make-up
 * gain goes as the element's text, after the attributes it shares with the expander, and is scaled
 * by 10 both ways.
 */
#include "dynamics/compressorwidget.h"

#include "forms/dynamicsform.h"

CompressorWidget::CompressorWidget(QWidget *parent)
    : DynamicsEditor<CompressorParams>(parent)
    , ui(new Ui_CompressorWidget)
{
    ui->setupUi(this);
    setCommand(&CompressorWidget::compressorCommand);
    declareDynamics(ui, ui->frame_11,
                    QT_TRANSLATE_NOOP("CompressorWidget", "COMPRESSOR INPUT CHANNEL %1"));
    addPair(ui->gainDoubleSpinBox, ui->gainSlider, 10, &CompressorParams::gain);
    setLevelMeter(ui->meterWidget);
}

CompressorWidget::~CompressorWidget()
{
    delete ui;
}

QString CompressorWidget::compressorCommand(const CompressorParams &record, int no)
{
    // Example: a gain of 3.5 goes out as the text 35, and the reply's divisor of 10 turns 35 back
    // into 3.5.
    return dynamicsCommand("HCom", record, no, QString::number(record.gain * 10, 'g', 6));
}

void CompressorWidget::readCompressorReply(const QDomElement &reply,
                                           CompressorParams &record) const
{
    readDynamicsFields(reply, record);
    // The make-up gain is the text, read also when empty.
    readReplyFields(reply, record,
                    {ReplyField<CompressorParams>::real(nullptr, &CompressorParams::gain, 10)});
    // Clamping after both reads holds the shared fields and the gain alike to what the controls
    // can show.
    clampToControls(record);
}

void CompressorWidget::loadCompressorParams(bool send)
{
    loadControls(send);
}

void CompressorWidget::sendCompressorCommand(const CompressorParams &record)
{
    emitRecordCommand(record);
}

QString CompressorWidget::buildCompressorCommand() const
{
    return ownCommand(0);
}

void CompressorWidget::retranslateForm()
{
    ui->retranslateUi(this);
}
