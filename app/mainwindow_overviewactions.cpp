// The overview page's requests: open a channel's or block's page, mute a channel, switch a
// block on or off. The overview has already applied the load guard to every switch-on.

#include "app/mainwindow.h"

#include "channels/input.h"
#include "channels/output.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/fbswidget.h"
#include "dynamics/duckerwidget.h"
#include "forms/mainwindowform.h"

#include <QPushButton>

namespace {

// Channel numbers up to 99 count as inputs and every higher number as an output, so channel 99
// goes to the input page and channel 100 to the output page. Both handlers below use this split.
bool isInputChannel(int channel)
{
    return channel <= 99;
}

} // namespace

void MainWindow::dspMoudleButtonClicked(BUTTONTYPE type, int channel, EXTRABUTTONTYPE extra,
                                        bool checked)
{
    // A mute goes to the channel page that owns the channel, then to setMuteBtnSlot. It returns
    // before either other branch, so a mute click never opens a page.
    if (extra == EBT_MUTE) {
        if (isInputChannel(channel))
            inputPage->setMute(channel, checked);
        else
            outputPage->setMute(channel, checked);
        setMuteBtnSlot(channel, checked);
        return;
    }
    // A switch request only changes the block's state; no page is opened or brought forward.
    if (extra == EBT_ACTIVE) {
        overviewBlockActive(type, channel, checked);
        return;
    }
    // Any other extra value counts as a plain click and opens the page of the block or channel.
    overviewOpen(type, channel);
}

// Picks the owning page and has it select the channel and sub-page, recording which navigation
// button leads there. A block missing on the channel's side leaves button null, so nothing changes
// on screen.
void MainWindow::overviewOpen(int type, int channel)
{
    const bool input = isInputChannel(channel);
    QPushButton *button = nullptr;
    switch (type) {
    case BT_INPUT:
        inputPage->openChannel(channel);
        button = ui->inputBtn;
        break;
    case BT_OUTPUT:
        outputPage->openChannel(channel);
        button = ui->outputBtn;
        break;
    // The graphic equalizer is the one channel block found on both sides.
    case BT_GEQ:
        if (input) {
            inputPage->openEqualizer(channel);
            button = ui->inputBtn;
        } else {
            outputPage->openEqualizer(channel);
            button = ui->outputBtn;
        }
        break;
    // The filters, expander, compressor and AGC open only for input channels. For an output
    // channel such as 100 the case does nothing.
    case BT_LPF:
        if (input) {
            inputPage->openLpFilter(channel);
            button = ui->inputBtn;
        }
        break;
    case BT_HPF:
        if (input) {
            inputPage->openHpFilter(channel);
            button = ui->inputBtn;
        }
        break;
    case BT_EXP:
        if (input) {
            inputPage->openExpander(channel);
            button = ui->inputBtn;
        }
        break;
    case BT_COMP:
        if (input) {
            inputPage->openCompressor(channel);
            button = ui->inputBtn;
        }
        break;
    case BT_AGC:
        if (input) {
            inputPage->openAgc(channel);
            button = ui->inputBtn;
        }
        break;
    // Delay, two-way and limiter open only for output channels. An input channel such as 5 is
    // ignored.
    case BT_DELAY:
        if (!input) {
            outputPage->openDelay(channel);
            button = ui->outputBtn;
        }
        break;
    case BT_TWOWAY:
        if (!input) {
            outputPage->openTwoWay(channel);
            button = ui->outputBtn;
        }
        break;
    case BT_LIM:
        if (!input) {
            outputPage->openLimiter(channel);
            button = ui->outputBtn;
        }
        break;
    // These blocks have a single page each: channel is not used, and only their navigation button
    // is checked.
    case BT_AUDIOMIXER:
        button = ui->autoAudioBtn;
        break;
    case BT_MATRIXMIXER:
        button = ui->matrixBtn;
        break;
    case BT_AEC:
        button = ui->AECBtn;
        break;
    case BT_ANS:
        button = ui->ANSBtn;
        break;
    case BT_FBS:
        button = ui->feedBSBtn;
        break;
    default:
        // The ducker has no page button; anything else is not a block.
        break;
    }
    // Checked after the page has selected the channel and sub-page, so it shows them at once.
    if (button)
        button->setChecked(true);
}

// Follows the same side rules as overviewOpen, so a switch for a block the channel's side lacks is
// dropped without any effect.
void MainWindow::overviewBlockActive(int type, int channel, bool on)
{
    const bool input = isInputChannel(channel);
    switch (type) {
    case BT_GEQ:
        if (input)
            inputPage->setEqualizerActive(channel, on);
        else
            outputPage->setEqualizerActive(channel, on);
        break;
    case BT_LPF:
        if (input)
            inputPage->setLpFilterActive(channel, on);
        break;
    case BT_HPF:
        if (input)
            inputPage->setHpFilterActive(channel, on);
        break;
    case BT_EXP:
        if (input)
            inputPage->setExpanderActive(channel, on);
        break;
    case BT_COMP:
        if (input)
            inputPage->setCompressorActive(channel, on);
        break;
    case BT_AGC:
        if (input)
            inputPage->setAgcActive(channel, on);
        break;
    case BT_DELAY:
        if (!input)
            outputPage->setDelayActive(channel, on);
        break;
    case BT_TWOWAY:
        if (!input)
            outputPage->setTwoWayActive(channel, on);
        break;
    case BT_LIM:
        if (!input)
            outputPage->setLimiterActive(channel, on);
        break;
    // The conferencing blocks and the ducker ignore channel and switch their one instance.
    case BT_AEC:
        aecPage->setAecActive(on);
        break;
    case BT_ANS:
        ansPage->setAnsActive(on);
        break;
    case BT_FBS:
        fbsPage->setFbsActive(on);
        break;
    case BT_DUCKER:
        duckerPage->setDuckerActive(on);
        break;
    default:
        // Channels, the automixer and the matrix have no on switch here.
        break;
    }
}
