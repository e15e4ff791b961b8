#pragma once

#include "dynamics/blockeditor.h"
#include "dynamics/blockreply.h"
#include "forms/dynamicsform.h"

#include <QDomElement>
#include <QFrame>
#include <QPushButton>
#include <QString>

// What the expander and compressor editors share: threshold, ratio and knee in tenths,
// attack and release in whole milliseconds, ACTIVE on the record's opt, the gain-reduction
// bar, and the attributes their command and reply carry alike. Params has the fields opt,
// thrd, rate, wd, atktm and rlstm.
template <class Params>
class DynamicsEditor : public BlockEditorOf<Params>
{
protected:
    using BlockEditorOf<Params>::BlockEditorOf;

    // Declares the shared controls of a built form, in the order a load sets them.
    void declareDynamics(Ui_DynamicsForm *ui, QFrame *outer, const char *titleTemplate)
    {
        this->addPair(ui->thrdDoubleSpinBox, ui->thrdSlider, 10, &Params::thrd);
        this->addPair(ui->rateDoubleSpinBox, ui->rateSlider, 10, &Params::rate);
        this->addPair(ui->kneeDoubleSpinBox, ui->kneeSlider, 10, &Params::wd);
        this->addPair(ui->atktmSpinBox, ui->atktmSlider, 1, &Params::atktm);
        this->addPair(ui->rlstmSpinBox, ui->rlstmSlider, 1, &Params::rlstm);
        this->addActiveSwitch(ui->activePushBtn, &Params::opt);
        this->setTitle(ui->titlLabel, titleTemplate);
        this->setResizeFrame(outer);
        this->setGainReductionBar(ui->grProgressBar);
    }

    // The command of a record addressed to no: the shared attributes, then the element's text.
    static QString dynamicsCommand(const char *tag, const Params &record, int no,
                                   const QString &text)
    {
        return QStringLiteral("<%1 no=\"%2\" opt=\"%3\" thrd=\"%4\" rate=\"%5\" wd=\"%6\" "
                              "atktm=\"%7\" rlstm=\"%8\">%9</%1>\n")
            .arg(QLatin1String(tag))
            .arg(no)
            .arg(record.opt)
            .arg(record.thrd * 10, 0, 'g', 6)
            .arg(record.rate * 10, 0, 'g', 6)
            .arg(record.wd * 10, 0, 'g', 6)
            .arg(record.atktm)
            .arg(record.rlstm)
            .arg(text);
    }

    // The shared attributes of a parameter report, each read where present.
    static void readDynamicsFields(const QDomElement &reply, Params &record)
    {
        using Field = ReplyField<Params>;
        readReplyFields(reply, record,
                        {Field::integer("opt", &Params::opt), Field::real("thrd", &Params::thrd, 10),
                         Field::real("rate", &Params::rate, 10), Field::real("wd", &Params::wd, 10),
                         Field::integer("atktm", &Params::atktm),
                         Field::integer("rlstm", &Params::rlstm)});
    }
};
