#pragma once

#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Routing of the unit's reply elements to the pages and dialogs that own their tags.
//
// The routing is written once, as a template over the set of receivers, so that the main
// window instantiates it with its real pages and the tests with recording stand-ins. Targets
// provides the pointers input, output, autoMixer, fbs, aec, ans, ducker, matrix, serial,
// scene, gpio, groups, net, window and cpuInfo (the last may be null), and cpuReportCount
// (int*). Receivers must send nothing back; the dispatcher itself never sends.
namespace ReplyDispatch {

// Highest channel an HChanl reply may address (999: all outputs).
constexpr int kMaxChannelReply = 999;
// Highest channel of the block and meter replies.
constexpr int kMaxBlockReply = 197;
// The echo canceller's reference bus and the automixer's output and module.
constexpr int kReferenceBus = 196;
constexpr int kAutoMixerBus = 96;
// HCpu reports between two refreshes of the load indicator.
constexpr int kCpuReportsPerRefresh = kCpuLoadReportsPerRefresh;

// An attribute read as a whole number (widgets/numbertext.h): absent or malformed gives 0;
// false, and *value untouched, when it is no finite number.
bool attributeNumber(const QDomElement &element, const QString &name, int *value);

// The channel named by an attribute: false when the attribute is absent or is not a decimal
// integer, so that such a reply never lands on channel 0.
bool attributeChannel(const QDomElement &element, const QString &name, int *channel);

// Parses one reply text into document (no namespace processing); false when it is not
// well-formed XML.
bool parseReply(const QString &text, QDomDocument *document);

template <class Targets>
void dispatchLevelReply(int no, const QDomElement &e, Targets &t)
{
    if (no == kReferenceBus)
        t.aec->applyReferenceLevelReply(kReferenceBus, e);
    if (no == kAutoMixerBus)
        t.autoMixer->applyOutputLevelReply(kAutoMixerBus, e);

    // The fader hands the level on to the channel page, whose setter would send it back to
    // the unit; its gate stays closed for the whole nested update.
    if (no >= 0 && no <= 15) {
        const bool was = t.input->sendEnabled;
        t.input->sendEnabled = false;
        t.window->applyLevelReply(no, e);
        t.input->sendEnabled = was;
    } else if (no >= 100 && no <= 115) {
        const bool was = t.output->sendEnabled;
        t.output->sendEnabled = false;
        t.window->applyLevelReply(no, e);
        t.output->sendEnabled = was;
    } else {
        t.window->applyLevelReply(no, e);
    }
}

template <class Targets>
void dispatchCpuReport(const QDomElement &e, Targets &t)
{
    int clk = 0;
    if (!attributeNumber(e, QStringLiteral("clk"), &clk))
        return;
    appendCpuLoadSample(clk);
    if (++*t.cpuReportCount >= kCpuReportsPerRefresh) {
        if (t.cpuInfo)
            t.cpuInfo->setCpuUsage(averageCpuLoad());
        *t.cpuReportCount = 0;
    }
}

// The tags that need a channel of 0..197, from "no" or else "No".
template <class Targets>
void dispatchBlockReply(const QString &tag, const QDomElement &e, Targets &t)
{
    int no = 0;
    if (e.hasAttribute(QStringLiteral("no"))) {
        if (!attributeChannel(e, QStringLiteral("no"), &no))
            return;
    } else if (!attributeChannel(e, QStringLiteral("No"), &no)) {
        return;
    }
    if (static_cast<unsigned>(no) > static_cast<unsigned>(kMaxBlockReply))
        return;
    const bool inputSide = no <= 99;

    if (tag == QLatin1String("HMtr")) {
        t.window->applyMeterReply(no, e);
    } else if (tag == QLatin1String("HFbs")) {
        t.fbs->applyFbsReply(e);
    } else if (tag == QLatin1String("HGeq")) {
        inputSide ? t.input->applyGeqReply(no, e) : t.output->applyGeqReply(no, e);
    } else if (tag == QLatin1String("HPeq")) {
        inputSide ? t.input->applyPeqReply(no, e) : t.output->applyPeqReply(no, e);
    } else if (tag == QLatin1String("HHpf")) {
        inputSide ? t.input->applyHpfReply(no, e) : t.output->applyHpfReply(no, e);
    } else if (tag == QLatin1String("HLpf")) {
        inputSide ? t.input->applyLpfReply(no, e) : t.output->applyLpfReply(no, e);
    } else if (tag == QLatin1String("HLvlr")) {
        // Known, and carries nothing the console shows.
    } else if (tag == QLatin1String("HLevCtrl")) {
        dispatchLevelReply(no, e, t);
    } else if (tag == QLatin1String("HDly")) {
        if (!inputSide)
            t.output->applyDelayReply(no, e);
    } else if (tag == QLatin1String("HDkr")) {
        t.ducker->applyDuckerReply(no, e);
    } else if (tag == QLatin1String("HAgc")) {
        if (inputSide)
            t.input->applyAgcReply(no, e);
    } else if (tag == QLatin1String("HCom")) {
        if (inputSide)
            t.input->applyCompressorReply(no, e);
    } else if (tag == QLatin1String("HExp")) {
        if (inputSide)
            t.input->applyExpanderReply(no, e);
    } else if (tag == QLatin1String("HLmt")) {
        if (!inputSide)
            t.output->applyLimiterReply(no, e);
    } else if (tag == QLatin1String("HNg")) {
        if (inputSide)
            t.input->applyGeneratorReply(no, e);
    }
}

// Hands one parsed reply element to its owner; an element of no known tag changes nothing.
template <class Targets>
void dispatchReplyElement(const QDomElement &e, Targets &t)
{
    const QString tag = e.tagName();
    int no = 0;

    if (tag == QLatin1String("HMmx")) {
        if (!attributeChannel(e, QStringLiteral("no"), &no))
            return;
        if (no == kReferenceBus)
            t.aec->applyReferenceMixReply(kReferenceBus, e);
        t.matrix->applyMatrixReply(e);
    } else if (tag == QLatin1String("HChanl")) {
        if (!attributeChannel(e, QStringLiteral("no"), &no))
            return;
        if (static_cast<unsigned>(no) > static_cast<unsigned>(kMaxChannelReply))
            return;
        if (no <= 99)
            t.input->applyChannelReply(no, e);
        else
            t.output->applyChannelReply(no, e);
    } else if (tag == QLatin1String("HCpu")) {
        dispatchCpuReport(e, t);
    } else if (tag == QLatin1String("HAhc")) {
        t.fbs->applyAhcReply(e);
    } else if (tag == QLatin1String("HAns")) {
        t.ans->applyAnsReply(e);
    } else if (tag == QLatin1String("HAec")) {
        t.aec->applyAecReply(e);
    } else if (tag == QLatin1String("HAmx")) {
        // The one reply that may lead to commands: the conferencing pages drop inputs that
        // entered automixer mode from their local inputs and send their block command.
        t.autoMixer->applyAutomixReply(e);
    } else if (tag == QLatin1String("HUart")) {
        t.serial->applyUartReply(e);
    } else if (tag == QLatin1String("HScn")) {
        t.scene->applySceneReply(e);
    } else if (tag == QLatin1String("HGpio")) {
        t.gpio->applyGpioReply(e);
    } else if (tag == QLatin1String("HDhcp")) {
        int opt = 0;
        if (attributeNumber(e, QStringLiteral("opt"), &opt))
            t.net->setDhcp(opt);
    } else if (tag == QLatin1String("HGroup")) {
        t.groups->applyGroupReply(e);
    } else {
        dispatchBlockReply(tag, e, t);
    }
}

// Parses one reply text and dispatches it; text that does not parse is dropped.
template <class Targets>
void dispatchReply(const QString &text, Targets &t)
{
    QDomDocument document;
    if (parseReply(text, &document))
        dispatchReplyElement(document.documentElement(), t);
}

} // namespace ReplyDispatch
