/*
 * Drives the feedback-suppressor page. A FbsParams record holds the block flags, the depth and
 * each band's frequency, width, gain, bypass and fix; it is shown on a response graph and on boxes
 * for the band picked in bandComboBox, and is sent whole as one HFbs command after each change. An
 * edit changes the record first, then redraws through refreshFbsControls or refreshFbsGraph with
 * sending gated off, then calls sendFbs, which clears a pending reset once it has gone out. The
 * wire scales depth and gain by 10 and width by 100, while the file stores the plain values. The
 * page also carries a local-input noise suppressor with its own state and HAhc command, sharing
 * the sendEnabled gate.
 */
#include "conference/fbswidget.h"

#include "conference/localinputs.h"
#include "widgets/configchildren.h"
#include "widgets/numbertext.h"
#include "forms/fbswidgetform.h"
#include "graphs/responsepresets.h"
#include "overview/dspmoudle.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

// Ranges that replies and files are held to; the graph drag holds frequency and gain to the same
// ones.
const double kMinFrequency = 20.0;
const double kMaxFrequency = 20000.0;
const double kMinGain = -30.0;
const double kMaxGain = 0.0;
const double kMinWidth = 0.01;
const double kMaxWidth = 4.0;
const double kMinDepth = -20.0;
const double kMaxDepth = 0.0;

// Real values as the unit and the file take them: %g, C locale.
QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

// A real of a reply or the file, divided by its scale and held in its control's range. A
// missing or malformed text reads 0; one that is no finite number is unreadable and leaves the
// value as it was, so that it never reaches the graph or the unit (widgets/numbertext.h).
void readScaled(const QString &text, double scale, double min, double max, double *value)
{
    double v = 0.0;
    // E.g. a reply gain text of -125 with scale 10 gives -12.5, and a depth of -300 gives -30,
    // held to -20.
    if (readReal(text, &v))
        *value = qBound(min, v / scale, max);
}

// The 0/1 fields: a missing or malformed number reads 0, any other number 1; unreadable, the
// field stays.
void readFlag(const QString &text, int *flag)
{
    int v = 0;
    if (readWhole(text, &v))
        *flag = v != 0 ? 1 : 0;
}

// The band an element names: a missing or malformed "no" is band 0, as every reader of the
// page takes a missing number; false for a number that is no band or no finite number.
bool readBandNumber(const QDomElement &e, int *no)
{
    const int n = ConfigChildren::keyOf(e);
    if (n < 0 || n >= kFbsBands)
        return false;
    *no = n;
    return true;
}

// What the band boxes keep of a value: their decimals, as QDoubleSpinBox rounds.
double boxRounded(double value, int decimals)
{
    // E.g. 1234.567 with one decimal gives 1234.6, the value the box would show, so refilling the
    // box is no change.
    return QString::number(value, 'f', decimals).toDouble();
}

void appendTextChild(QDomDocument &document, QDomElement &parent, const QString &tag,
                     const QString &text)
{
    QDomElement child = document.createElement(tag);
    child.appendChild(document.createTextNode(text));
    parent.appendChild(child);
}

} // namespace

FbsParams::FbsParams()
{
    // Each band carries its own index, which goes out as its no attribute in both command and
    // file.
    for (int i = 0; i < kFbsBands; ++i)
        bands[i].no = i;
}

double octavesToQ(double n)
{
    // Converts a bandwidth of n octaves to a peaking filter's Q as 2^(n/2) / (2^n - 1); 1 octave
    // gives about 1.414, and 2 octaves give 2/3, about 0.667.
    return std::pow(2.0, n / 2.0) / (std::pow(2.0, n) - 1.0);
}

FbsWidget::FbsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_FbsWidget)
{
    ui->setupUi(this);
    connect(ui->feedBSWidget, &GraphArea::valueChanged, this, &FbsWidget::valueChangedSlot);
    // Items are numbered from 1, while the combo index, currentBand and each band's no count from
    // 0.
    for (int i = 1; i <= kFbsBands; ++i)
        ui->bandComboBox->addItem(QString::number(i));
    // Fills graph and boxes from the default record before localInputs exists; refreshFbsControls
    // does not touch it.
    refreshFbsControls();

    localInputs.reset(new LocalInputs(ui->inputBtns, ui->input96Btn));
    localInputs->connectInputClicks(this,
                                    [this](int key, bool checked) { inputClicked(key, checked); });
    localInputs->showFirstEight();

    ui->label_8->hide();
}

FbsWidget::~FbsWidget()
{
    delete ui;
}

bool FbsWidget::sendCommand(const QString &text)
{
    // The return value tells sendFbs whether the text actually went out.
    if (!sendEnabled)
        return false;
    emit sendCmdSignal(text.toUtf8());
    return true;
}

void FbsWidget::sendFbs()
{
    // A reset request stays until a command carrying it has gone out.
    if (sendCommand(buildFbsCommand()))
        params.rst = 0;
}

QString FbsWidget::buildFbsCommand() const
{
    const FbsParams &p = params;
    // Always restates the block and every band; e.g. depth -3.5 goes out as -35, a width of 0.5
    // octave as 50 and a gain of -12.5 as -125.
    QString text = QStringLiteral("<HFbs no=\"%1\" bypass=\"%2\" iswd=\"%3\" mxdp=\"%4\" "
                                  "fix=\"%5\" rst=\"%6\">")
                       .arg(p.chan)
                       .arg(p.bypass)
                       .arg(p.iswd)
                       .arg(realText(p.mxdp * 10))
                       .arg(p.fix)
                       .arg(p.rst);
    for (const FbsBand &b : p.bands)
        text += QStringLiteral("<Band no=\"%1\" frq=\"%2\" wd=\"%3\" bypass=\"%4\" "
                               "fix=\"%5\">%6</Band>")
                    .arg(b.no)
                    .arg(realText(b.frq))
                    .arg(realText(b.wd * 100))
                    .arg(b.bypass)
                    .arg(b.fix)
                    .arg(realText(b.gain * 10));
    text += QStringLiteral("</HFbs>\n");
    return text;
}

void FbsWidget::pushBandsToGraph()
{
    FeedbackSup *graph = ui->feedBSWidget;
    for (int i = 0; i < kFbsBands; ++i) {
        const FbsBand &b = params.bands[i];
        FilterBand band;
        band.type = BAND_PEAKING;
        band.freq = b.frq;
        band.gain = b.gain;
        band.q = octavesToQ(b.wd);
        // A band is drawn bypassed when it or the whole block is bypassed; the band's or the
        // block's fix flag goes to setBandVisible with that combined bypass.
        band.bypass = b.bypass || params.bypass;
        band.slope = 0;
        graph->setBand(i, band, false);
        graph->setBandVisible(i, b.fix || params.fix, band.bypass, false);
    }
    // One curve for all sixteen bands.
    graph->redrawResponse();
}

void FbsWidget::refreshFbsControls()
{
    // The gate keeps fills from counting as edits: editBandValue and the depth box check
    // sendEnabled, and sendCommand drops anything else that reaches sendFbs.
    QScopedValueRollback<bool> gate(sendEnabled, false);
    pushBandsToGraph();
    ui->fixAllPushButton->setChecked(params.fix);
    ui->iswdPushButton->setChecked(params.iswd);
    ui->mxdpDoubleSpinBox->setValue(params.mxdp);
    ui->disableAllPushButton->setChecked(params.bypass);
    showCurrentBand();
}

void FbsWidget::refreshFbsGraph()
{
    QScopedValueRollback<bool> gate(sendEnabled, false);
    pushBandsToGraph();
    // A reply may change the flag without the depth; the button must not show the old one.
    ui->iswdPushButton->setChecked(params.iswd);
    showCurrentBand();
}

void FbsWidget::showCurrentBand()
{
    // setCurrentIndex emits nothing when the index is unchanged, so the fill is called directly in
    // that case.
    if (ui->bandComboBox->currentIndex() == currentBand)
        on_bandComboBox_currentIndexChanged(currentBand);
    else
        ui->bandComboBox->setCurrentIndex(currentBand);
}

void FbsWidget::on_bandComboBox_currentIndexChanged(int index)
{
    // Out-of-range indexes, such as the -1 an empty combo reports, are ignored.
    if (index < 0 || index >= kFbsBands)
        return;
    // The box fills below run editBandValue, which drops them while the gate is closed.
    QScopedValueRollback<bool> gate(sendEnabled, false);
    currentBand = index;
    const FbsBand &b = params.bands[index];
    ui->fixPushButton->setChecked(b.fix);
    const struct
    {
        QDoubleSpinBox *box;
        double value;
    } shown[] = {{ui->frqDoubleSpinBox, b.frq},
                 {ui->gainDoubleSpinBox, b.gain},
                 {ui->otcDoubleSpinBox, b.wd}};
    for (const auto &s : shown) {
        // Typing in progress is not overwritten.
        if (!s.box->hasFocus() && std::fabs(s.box->value() - s.value) > 1e-6)
            s.box->setValue(s.value);
    }
    ui->disablePushButton->setChecked(b.bypass);
    // The boxes accept edits only while the band or the whole block is fixed.
    const bool editable = b.fix || params.fix;
    for (const auto &s : shown)
        s.box->setEnabled(editable);
}

void FbsWidget::editBandValue(double FbsBand::*field, double value)
{
    // A fill only shows the record; the box's rounding of it is no edit.
    if (!sendEnabled)
        return;
    FbsBand &b = params.bands[currentBand];
    // A change within 1e-5 counts as none, so a box settling on the stored value neither redraws
    // nor sends.
    if (std::fabs(value - b.*field) <= 1e-5)
        return;
    b.*field = value;
    // Redraws graph and boxes from the record before sending, so the graph follows the typed
    // value.
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::on_frqDoubleSpinBox_valueChanged(double value)
{
    editBandValue(&FbsBand::frq, value);
}

void FbsWidget::on_gainDoubleSpinBox_valueChanged(double value)
{
    editBandValue(&FbsBand::gain, value);
}

void FbsWidget::on_otcDoubleSpinBox_valueChanged(double value)
{
    editBandValue(&FbsBand::wd, value);
}

void FbsWidget::valueChangedSlot(int index, double frequency, double gain)
{
    if (index < 0 || index >= kFbsBands)
        return;
    // The dragged band keeps what its boxes can show, and goes out once per step.
    FbsBand &b = params.bands[index];
    // The limits keep a drag past the graph's edge inside the same ranges that replies are held
    // to.
    b.frq = qBound(kMinFrequency, boxRounded(frequency, ui->frqDoubleSpinBox->decimals()),
                   kMaxFrequency);
    b.gain = qBound(kMinGain, boxRounded(gain, ui->gainDoubleSpinBox->decimals()), kMaxGain);
    currentBand = index;
    // Only the graph, the iswd button and the band boxes are refilled; the dragged band becomes
    // the one the boxes show.
    refreshFbsGraph();
    sendFbs();
}

void FbsWidget::on_fixPushButton_clicked(bool checked)
{
    params.bands[currentBand].fix = checked;
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::on_disablePushButton_clicked(bool checked)
{
    params.bands[currentBand].bypass = checked;
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::on_fixAllPushButton_clicked(bool checked)
{
    params.fix = checked;
    // Fixing or unfixing the whole block sets every band's flag the same way, overwriting earlier
    // per-band choices.
    for (FbsBand &b : params.bands)
        b.fix = checked;
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::setBlockBypass(bool bypassed)
{
    // Bypassing or releasing the block does the same to every band, overwriting per-band bypass
    // flags.
    params.bypass = bypassed;
    for (FbsBand &b : params.bands)
        b.bypass = bypassed;
}

void FbsWidget::on_disableAllPushButton_clicked(bool checked)
{
    setBlockBypass(checked);
    // dspMoudle's button shows the block as active, the opposite of this button's check.
    if (dspMoudle)
        dspMoudle->setFbsActiveBtn(!checked);
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::setFbsActive(bool on)
{
    // dspMoudle is not updated on this path.
    setBlockBypass(!on);
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::resetUnfixedBands()
{
    for (int i = 0; i < kFbsBands; ++i) {
        if (!params.bands[i].fix) {
            // Fixed bands keep their values; every other band returns to FbsBand's defaults, with
            // its no set back to i.
            params.bands[i] = FbsBand();
            params.bands[i].no = i;
        }
    }
}

void FbsWidget::on_resetPushButton_clicked(bool)
{
    // Nothing happens while the whole block is fixed.
    if (params.fix)
        return;
    // rst goes out as 1 in this command and sendFbs clears it once sent; while sending is gated it
    // stays for the next command.
    params.rst = 1;
    resetUnfixedBands();
    refreshFbsControls();
    sendFbs();
}

void FbsWidget::on_iswdPushButton_clicked(bool checked)
{
    // A click that leaves the flag as recorded sends nothing; the flag is sent without redrawing
    // anything.
    if (int(checked) == params.iswd)
        return;
    params.iswd = checked;
    sendFbs();
}

void FbsWidget::on_mxdpHorizontalSlider_sliderMoved(int position)
{
    // Positions are tenths of the depth: position -35 shows -3.5.
    ui->mxdpDoubleSpinBox->setValue(position / 10.0);
}

void FbsWidget::on_mxdpHorizontalSlider_valueChanged(int position)
{
    // The box moved the slider to the step nearest its own value, which it keeps.
    if (boxMovingSlider)
        return;
    params.mxdp = position / 10.0;
    ui->mxdpDoubleSpinBox->setValue(params.mxdp);
    sendFbs();
}

void FbsWidget::on_mxdpDoubleSpinBox_valueChanged(double value)
{
    QSlider *slider = ui->mxdpHorizontalSlider;
    // While the handle is held, the box only follows it; the release stores and sends.
    if (slider->isSliderDown())
        return;
    // E.g. a box value of -3.5 gives position -35; the slider moves there under boxMovingSlider,
    // so its handler leaves the box's value alone.
    const int position = qRound(value * 10);
    if (slider->value() != position) {
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        slider->setValue(position);
    }
    // A fill with the gate closed, or a value equal to the record, goes no further.
    if (!sendEnabled || value == params.mxdp)
        return;
    params.mxdp = value;
    sendFbs();
}

void FbsWidget::applyFbsReply(QDomElement element)
{
    if (element.tagName() != QLatin1String("HFbs"))
        return;
    const QDomElement &e = element;
    if (e.hasAttribute(QStringLiteral("bypass")))
        readFlag(e.attribute(QStringLiteral("bypass")), &params.bypass);
    if (e.hasAttribute(QStringLiteral("iswd")))
        readFlag(e.attribute(QStringLiteral("iswd")), &params.iswd);
    // Whether the reply carries the depth decides, at the end, how much of the page is refilled
    // and whether dspMoudle's button is updated.
    const bool hasDepth = e.hasAttribute(QStringLiteral("mxdp"));
    if (hasDepth)
        readScaled(e.attribute(QStringLiteral("mxdp")), 10, kMinDepth, kMaxDepth, &params.mxdp);
    if (e.hasAttribute(QStringLiteral("fix")))
        readFlag(e.attribute(QStringLiteral("fix")), &params.fix);

    // Only Band children are read, and one naming no valid band is skipped.
    for (QDomElement c = e.firstChildElement(QStringLiteral("Band")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("Band"))) {
        int no = 0;
        if (!readBandNumber(c, &no))
            continue;
        FbsBand &b = params.bands[no];
        const bool statesFix = c.hasAttribute(QStringLiteral("fix"));
        if (statesFix)
            readFlag(c.attribute(QStringLiteral("fix")), &b.fix);
        // A fixed band keeps the operator's values unless the reply states its fix.
        const bool takeValues = statesFix || !b.fix;
        if (takeValues && c.hasAttribute(QStringLiteral("frq")))
            readScaled(c.attribute(QStringLiteral("frq")), 1, kMinFrequency, kMaxFrequency, &b.frq);
        if (takeValues && c.hasAttribute(QStringLiteral("wd")))
            readScaled(c.attribute(QStringLiteral("wd")), 100, kMinWidth, kMaxWidth, &b.wd);
        // Bypass is taken even for a fixed band.
        if (c.hasAttribute(QStringLiteral("bypass")))
            readFlag(c.attribute(QStringLiteral("bypass")), &b.bypass);
        if (takeValues)
            readScaled(c.text(), 10, kMinGain, kMaxGain, &b.gain);
    }

    // Read after the bands, so a reset wins over band values carried in the same reply; the flag
    // stays set, and the next sendFbs carries rst 1 before clearing it.
    if (e.hasAttribute(QStringLiteral("rst"))) {
        readFlag(e.attribute(QStringLiteral("rst")), &params.rst);
        if (params.rst)
            resetUnfixedBands();
    }

    // With a depth, the whole page is refilled, including the depth box and block buttons, and
    // dspMoudle mirrors the bypass; without one, only the graph, the iswd button and the band
    // boxes are.
    if (hasDepth) {
        refreshFbsControls();
        if (dspMoudle)
            dspMoudle->setFbsActiveBtn(params.bypass == 0);
    } else {
        refreshFbsGraph();
    }
}

void FbsWidget::writeFbsConfig(QDomDocument &document, QDomElement &fbs)
{
    // The file keeps plain values (depth -3.5, width 0.5, gain -12.5), not the wire's tens and
    // hundreds, and readFbsConfig reads them back with scale 1.
    appendTextChild(document, fbs, QStringLiteral("chan"), QString::number(params.chan));
    appendTextChild(document, fbs, QStringLiteral("bypass"), QString::number(params.bypass));
    appendTextChild(document, fbs, QStringLiteral("iswd"), QString::number(params.iswd));
    appendTextChild(document, fbs, QStringLiteral("mxdp"), realText(params.mxdp));
    appendTextChild(document, fbs, QStringLiteral("fix"), QString::number(params.fix));
    appendTextChild(document, fbs, QStringLiteral("rst"), QString::number(params.rst));
    QDomElement bands = document.createElement(QStringLiteral("bands"));
    for (const FbsBand &b : params.bands) {
        QDomElement band = document.createElement(QStringLiteral("band"));
        band.setAttribute(QStringLiteral("no"), b.no);
        band.setAttribute(QStringLiteral("frq"), realText(b.frq));
        band.setAttribute(QStringLiteral("wd"), realText(b.wd));
        band.setAttribute(QStringLiteral("bypass"), b.bypass);
        band.setAttribute(QStringLiteral("fix"), b.fix);
        band.appendChild(document.createTextNode(realText(b.gain)));
        bands.appendChild(band);
    }
    fbs.appendChild(bands);
}

void FbsWidget::readFbsBand(const QDomElement &e)
{
    int no = 0;
    if (!readBandNumber(e, &no))
        return;
    FbsBand &b = params.bands[no];
    // Every attribute is read even when absent; an absent one reads 0 and is then held to its
    // range, so a missing frq becomes 20 Hz and a missing wd becomes 0.01.
    readScaled(e.attribute(QStringLiteral("frq")), 1, kMinFrequency, kMaxFrequency, &b.frq);
    readScaled(e.attribute(QStringLiteral("wd")), 1, kMinWidth, kMaxWidth, &b.wd);
    readFlag(e.attribute(QStringLiteral("bypass")), &b.bypass);
    readFlag(e.attribute(QStringLiteral("fix")), &b.fix);
    readScaled(e.text(), 1, kMinGain, kMaxGain, &b.gain);
}

void FbsWidget::readFbsConfig(QDomElement fbs)
{
    if (fbs.tagName() != QLatin1String("FBS"))
        return;
    // Children are taken in file order, so a repeated tag's last copy wins; unknown tags are
    // skipped.
    for (QDomElement c = fbs.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        // "chan" is written for the unit's sake; the page's commands always address its own
        // module, whatever a file says.
        if (tag == QLatin1String("bypass"))
            readFlag(c.text(), &params.bypass);
        else if (tag == QLatin1String("iswd"))
            readFlag(c.text(), &params.iswd);
        else if (tag == QLatin1String("fix"))
            readFlag(c.text(), &params.fix);
        else if (tag == QLatin1String("rst"))
            readFlag(c.text(), &params.rst);
        else if (tag == QLatin1String("mxdp"))
            readScaled(c.text(), 1, kMinDepth, kMaxDepth, &params.mxdp);
        else if (tag == QLatin1String("bands"))
            for (QDomElement b = c.firstChildElement(); !b.isNull(); b = b.nextSiblingElement())
                readFbsBand(b);
    }
    // Always refilled, sent and mirrored on dspMoudle, even when the element held no known child.
    refreshFbsControls();
    sendFbs();
    if (dspMoudle)
        dspMoudle->setFbsActiveBtn(params.bypass == 0);
}

void FbsWidget::setChannelName(int channel, const QString &name)
{
    localInputs->setChannelName(channel, name);
}

// ---- the local-input noise suppression ----

QString FbsWidget::buildAhcCommand() const
{
    // ahc is fixed at 1; ans is what ansCommandLevel makes of the switch and level, and the
    // channel children follow.
    return QStringLiteral("<HAhc ahc=\"1\" ans=\"%1\">").arg(ansCommandLevel(ansActive, ansLevel))
           + localInputs->inputCommandChildren() + QStringLiteral("</HAhc>\n");
}

void FbsWidget::sendAhc()
{
    sendCommand(buildAhcCommand());
}

void FbsWidget::on_activeBtn_clicked(bool checked)
{
    // If refuseSwitchOn returns true, ansActive and the unit keep the old state; switching off is
    // never checked.
    if (checked
        && refuseSwitchOn(ui->activeBtn, DspMoudle::kAnsGuardThreshold, messageBox, this,
                          tr("The CPU usage is so high \nthat you can't enable any more DSP "
                             "modules!")))
        return;
    ansActive = checked;
    sendAhc();
}

void FbsWidget::on_ansSpinBox_valueChanged(int level)
{
    ansLevel = level;
    sendAhc();
}

void FbsWidget::on_upPushButton_clicked()
{
    // The spin box holds the value to its range, so at either end no valueChanged follows and
    // nothing is sent.
    ui->ansSpinBox->setValue(ui->ansSpinBox->value() + 1);
}

void FbsWidget::on_downPushButton_clicked()
{
    ui->ansSpinBox->setValue(ui->ansSpinBox->value() - 1);
}

// input1Btn..input16Btn and input96Btn (AUTOMIXER).
void FbsWidget::inputClicked(int key, bool checked)
{
    localInputs->inputClicked(key, checked);
    sendAhc();
}

void FbsWidget::setLocalInSlot(int chan, bool active)
{
    // Sends only when setLocalIn reports true.
    if (localInputs->setLocalIn(chan, active))
        sendAhc();
}

void FbsWidget::refreshAhcControls()
{
    QScopedValueRollback<bool> gate(sendEnabled, false);
    // The gate keeps the spin box's valueChanged from resending the level just read; a level that
    // isAnsLevel rejects stays in ansLevel but is not shown.
    ui->activeBtn->setChecked(ansActive);
    if (isAnsLevel(ansLevel))
        ui->ansSpinBox->setValue(ansLevel);
}

void FbsWidget::applyAhcReply(QDomElement element)
{
    if (element.tagName() != QLatin1String("HAhc"))
        return;
    // "ahc" is always 1 on the wire; only "ans" switches the suppression.
    if (takeReplyLevel(element, &ansActive, &ansLevel))
        refreshAhcControls();
    // The selection is rebuilt from the reply's In children whether or not the level was read.
    localInputs->clearInputs();
    localInputs->readInputs(element, LocalInputs::Children::InOnly);
    // As after a file: AUTOMIXER named before an input in auto mode leaves it unchecked.
    localInputs->settle();
}

void FbsWidget::writeAhcConfig(QDomDocument &document, QDomElement &ahc)
{
    writeAnsElement(document, ahc, ansActive, ansLevel, *localInputs);
}

void FbsWidget::readAhcConfig(QDomElement ahc)
{
    readAhcConfigCopies({ahc});
}

void FbsWidget::readAhcConfigCopies(const QVector<QDomElement> &copies)
{
    const bool read = ConfigChildren::applyCopies(copies, QStringLiteral("AHC"),
                                                  [this](const QDomElement &ahc) {
        readAnsElement(ahc, &ansActive, &ansLevel, localInputs.get());
    });
    // Nothing is refreshed or sent when applyCopies reports that no copy was read; otherwise the
    // final state goes out once.
    if (!read)
        return;
    refreshAhcControls();
    sendAhc();
}

void FbsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int slack = width() - ui->frame_8->width();
    // Centres frame_8 shifted 5 pixels left when more than 20 pixels are spare, otherwise x is 5.
    ui->frame_8->move(slack > 20 ? slack / 2 - 5 : 5, ui->frame_8->y());
}

void FbsWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
