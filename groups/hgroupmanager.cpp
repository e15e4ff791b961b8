/*
 * Edits eight channel groups, each with members, mute and level, held in the groups array that the
 * operator's controls, the unit's HGroup replies and the configuration file all write. An operator
 * edit stores into the record and sends the group's whole HGroup command through sendCmdSignal;
 * replies and the file go through showGroup, which copies a record onto the controls without
 * sending. Each level box and its fader drive one another, and boxMovingSlider and showingRecord
 * keep one edit to one stored value and one send.
 */
#include "groups/hgroupmanager.h"

#include "dynamics/blockreply.h"
#include "forms/hgroupmanagerform.h"
#include "widgets/configchildren.h"
#include "widgets/numbertext.h"
#include "widgets/framelessdrag.h"
#include "widgets/levelmapping.h"
#include "widgets/inputrules.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <climits>
#include <cmath>

namespace {

// Group numbers in the order of groups[], input groups first: groupRecord and initGroups both rely
// on this order.
const int kGroupNumbers[] = {0, 1, 2, 3, 100, 101, 102, 103};

// Group number of row r (A..D) on a side, and the first channel of that side.
int groupNumber(int side, int row) { return side == 0 ? row : 100 + row; }
// Numbers up to 99 are input groups, whose channels start at 0; output channels start at 100.
int firstChannel(int no) { return no <= 99 ? 0 : 100; }

} // namespace

HGroupManager::HGroupManager(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_HGroupManager)
{
    // Flags before the form: set later, they re-parent the dialog and restyle all its widgets.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setFixedSize(width(), height());
    sendEnabled = true;
    initGroups();

    for (int side = 0; side < Ui_HGroupManager::kSides; ++side)
        for (int r = 0; r < Ui_HGroupManager::kRows; ++r)
            mapGroupSliders.insert(groupNumber(side, r), ui->sliders[side][r]);
    for (int side = 0; side < Ui_HGroupManager::kSides; ++side)
        for (int r = 0; r < Ui_HGroupManager::kRows; ++r)
            mapGroupSpinBoxes.insert(groupNumber(side, r), ui->spinBoxes[side][r]);
    for (int side = 0; side < Ui_HGroupManager::kSides; ++side)
        for (int r = 0; r < Ui_HGroupManager::kRows; ++r) {
            const int no = groupNumber(side, r);
            // Member buttons are keyed by their real channel number, so the first button of output
            // group 101 is channel 100.
            for (int c = 0; c < Ui_HGroupManager::kColumns; ++c)
                mapGroupButtons[no].insert(firstChannel(no) + c, ui->memberButtons[side][r][c]);
        }
    for (int side = 0; side < Ui_HGroupManager::kSides; ++side)
        for (int r = 0; r < Ui_HGroupManager::kRows; ++r)
            mapGroupMuteButtons.insert(groupNumber(side, r), ui->muteButtons[side][r]);

    // One handler of each kind, told its group (and channel) by the wiring.
    for (auto it = mapGroupButtons.cbegin(); it != mapGroupButtons.cend(); ++it) {
        const int no = it.key();
        for (auto b = it->cbegin(); b != it->cend(); ++b) {
            const int channel = b.key();
            // Each lambda captures its group and channel by value, so one member handler serves
            // every member button.
            connect(b.value(), &QToolButton::clicked, this,
                    [this, no, channel](bool checked) { memberClicked(no, channel, checked); });
        }
    }
    for (int no : kGroupNumbers) {
        connect(mapGroupSliders.value(no), &QSlider::valueChanged, this,
                [this, no](int v) { sliderChanged(no, v); });
        connect(mapGroupSpinBoxes.value(no),
                QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, no](double d) { spinBoxChanged(no, d); });
        connect(mapGroupMuteButtons.value(no), &QPushButton::clicked, this,
                [this, no](bool checked) { muteClicked(no, checked); });
    }

    // Only the first eight channel columns are in view.
    for (QWidget *contents : {ui->scrollAreaWidgetContents, ui->scrollAreaWidgetContents_7}) {
        contents->setMinimumWidth(560);
        contents->resize(560, contents->height());
    }
    // Both scroll areas pass their wheel events to eventFilter, which turns them into horizontal
    // scrolling.
    ui->scrollArea->installEventFilter(this);
    ui->scrollArea_2->installEventFilter(this);
}

HGroupManager::~HGroupManager()
{
    // Going: a value typed and not committed is dropped, and no slot of this dialog runs
    // while QDialog and QWidget hide what is left of it.
    dropUncommittedEdits(this);
    delete ui;
}

// Maps a group number to its slot: 0..3 to groups[0..3] and 100..103 to groups[4..7], so 102 gives
// groups[6]; any other number gives nullptr.
ChannelGroup *HGroupManager::groupRecord(int no)
{
    if (no >= 0 && no <= 3)
        return &groups[no];
    if (no >= 100 && no <= 103)
        return &groups[4 + no - 100];
    return nullptr;
}

const ChannelGroup *HGroupManager::group(int no) const
{
    return const_cast<HGroupManager *>(this)->groupRecord(no);
}

void HGroupManager::initGroups()
{
    for (int i = 0; i < kGroupCount; ++i) {
        // Each record is reset to defaults and given its number, so groups[i].no matches the slot
        // that groupRecord finds for it.
        groups[i] = ChannelGroup();
        groups[i].no = kGroupNumbers[i];
    }
}

// Example: group 101, muted, level -6.7 dB, members 0 and 2 gives <HGroup no="101" mu="1"
// lvl="-6"><In no="100"></In><In no="102"></In></HGroup> and a newline. An unknown number gives an
// empty string.
QString HGroupManager::buildGroupCommand(int no) const
{
    const ChannelGroup *g = group(no);
    if (!g)
        return QString();
    // Whole dB, the fraction dropped; bounded so that a stray level cannot overflow the int.
    const double whole = std::isfinite(g->level) ? std::trunc(g->level) : 0.0;
    const int lvl = static_cast<int>(qBound(double(INT_MIN), whole, double(INT_MAX)));
    QString cmd = QStringLiteral("<HGroup no=\"%1\" mu=\"%2\" lvl=\"%3\">")
                      .arg(no)
                      .arg(g->mute ? 1 : 0)
                      .arg(lvl);
    const int first = firstChannel(no);
    // Member i is sent as its side's channel, first + i.
    for (int i = 0; i < 16; ++i)
        if (g->member[i])
            cmd += QStringLiteral("<In no=\"%1\"></In>").arg(first + i);
    cmd += QStringLiteral("</HGroup>\n");
    return cmd;
}

void HGroupManager::sendGroupCommand(const QString &cmd)
{
    // Nothing is emitted while sendEnabled is cleared, which showGroup does for its own duration
    // when told not to send.
    if (sendEnabled)
        emit sendCmdSignal(cmd.toUtf8());
}

void HGroupManager::sendGroup(int no)
{
    sendGroupCommand(buildGroupCommand(no));
}

void HGroupManager::applyGroupReply(const QDomElement &element)
{
    // Anything but an HGroup element with a no attribute naming a known group is ignored.
    if (element.tagName() != QLatin1String("HGroup"))
        return;
    if (!element.hasAttribute(QStringLiteral("no")))
        return;
    const int no = ConfigChildren::keyOf(element);
    ChannelGroup *g = groupRecord(no);
    if (!g)
        return;
    int mute = 0;
    // mu reads as muted only when it is 1; an unreadable value leaves the mute as it was.
    if (readWhole(element.attribute(QStringLiteral("mu")), &mute))
        g->mute = mute == 1;
    // Whole dB, held to the box's range; one that is no finite number leaves the level.
    int level = 0;
    if (readWhole(element.attribute(QStringLiteral("lvl")), &level))
        g->level = qBound(int(kLevelMinDb), level, int(kLevelMaxDb));
    // A reply lists the whole membership: members are cleared first and then set from its In
    // children; channels outside this side's sixteen are ignored.
    std::fill(std::begin(g->member), std::end(g->member), false);
    const int first = firstChannel(no);
    for (QDomElement in = element.firstChildElement(); !in.isNull();
         in = in.nextSiblingElement()) {
        if (in.tagName() != QLatin1String("In") || !in.hasAttribute(QStringLiteral("no")))
            continue;
        const int c = ConfigChildren::keyOf(in);
        if (c >= first && c < first + 16)
            g->member[c - first] = true;
    }
    // The controls follow the record without sending it back.
    showGroup(no, false);
}

void HGroupManager::writeGroupConfig(QDomDocument &doc, QDomElement &group)
{
    // Writes all eight groups as group elements under the given element, in the order of groups[],
    // each level with six significant digits.
    for (const ChannelGroup &g : groups) {
        QDomElement element = doc.createElement(QStringLiteral("group"));
        element.setAttribute(QStringLiteral("no"), QString::number(g.no));
        element.setAttribute(QStringLiteral("mu"), g.mute ? QStringLiteral("1") : QStringLiteral("0"));
        element.setAttribute(QStringLiteral("lvl"), QString::number(g.level, 'g', 6));
        const int first = firstChannel(g.no);
        for (int i = 0; i < 16; ++i) {
            if (!g.member[i])
                continue;
            QDomElement in = doc.createElement(QStringLiteral("In"));
            in.setAttribute(QStringLiteral("no"), QString::number(first + i));
            element.appendChild(in);
        }
        group.appendChild(element);
    }
}

void HGroupManager::readGroupConfig(QDomDocument &, const QDomElement &group)
{
    // Only an HGroup element is read; the filter below admits only group children whose number
    // groupRecord knows.
    if (group.tagName() != QLatin1String("HGroup"))
        return;
    // Every group element in file order; each group is shown and sent once, from its last.
    ConfigChildren::InOrder walk;
    walk.addChildren(group, QStringLiteral("group"), ConfigChildren::keyOf,
                     [this](int no) { return groupRecord(no) != nullptr; });
    walk.run(
        [this](int no, const QDomElement &e) {
            ChannelGroup *g = groupRecord(no);
            readSwitch(e.attribute(QStringLiteral("mu")), &g->mute);
            // readLevel is handed the current level as the value to fall back on.
            g->level = readLevel(e.attribute(QStringLiteral("lvl")), g->level);
            // As with a reply, the element lists the whole membership.
            std::fill(std::begin(g->member), std::end(g->member), false);
            const int first = firstChannel(no);
            for (QDomElement in = e.firstChildElement(QStringLiteral("In")); !in.isNull();
                 in = in.nextSiblingElement(QStringLiteral("In"))) {
                const int c = ConfigChildren::keyOf(in);
                if (c >= first && c < first + 16)
                    g->member[c - first] = true;
            }
        },
        [this](int no) {
            // showGroup sends nothing here; the explicit send follows, so each group goes out
            // once.
            showGroup(no, false);
            sendGroup(no);
        });
}

void HGroupManager::showGroup(int no, bool send)
{
    ChannelGroup *g = groupRecord(no);
    if (!g)
        return;
    // Restored to true afterwards, not to what it was before.
    sendEnabled = send;
    mapGroupMuteButtons.value(no)->setChecked(g->mute);
    {
        // The box shows the level at one decimal; the record keeps its own value.
        QScopedValueRollback<bool> showing(showingRecord, true);
        // Setting the box runs spinBoxChanged, which moves the fader; with showingRecord set it
        // returns before overwriting the record with the box's rounded value and sending it.
        mapGroupSpinBoxes.value(no)->setValue(g->level);
    }
    const QMap<int, QToolButton *> &buttons = mapGroupButtons[no];
    const int first = firstChannel(no);
    for (int i = 0; i < 16; ++i)
        if (QToolButton *b = buttons.value(first + i))
            b->setChecked(g->member[i]);
    sendEnabled = true;
}

void HGroupManager::setGroupSlider(int no, int position)
{
    QSlider *slider = mapGroupSliders.value(no);
    if (slider && slider->value() != position)
        slider->setValue(position);
}

void HGroupManager::setGroupSpinBox(int no, double level)
{
    QDoubleSpinBox *spin = mapGroupSpinBoxes.value(no);
    if (spin && levelDiffers(spin->value(), level))
        spin->setValue(level);
}

void HGroupManager::memberClicked(int no, int channel, bool checked)
{
    ChannelGroup *g = groupRecord(no);
    if (!g)
        return;
    const int first = firstChannel(no);
    const int m = channel - first;
    // Channels of the other side are refused.
    if (m < 0 || m >= 16)
        return;
    // A channel belongs to one group of its side at most.
    if (checked) {
        // The side's four groups are numbers first to first + 3. Example: checking channel 5 in
        // group 2 while group 0 holds it clears it from group 0, unchecks that button and sends
        // group 0 before group 2.
        for (int i = 0; i < 4; ++i) {
            const int other = first + i;
            ChannelGroup *o = groupRecord(other);
            if (other == no || !o->member[m])
                continue;
            o->member[m] = false;
            // setChecked does not emit clicked, so this does not re-enter memberClicked.
            if (QToolButton *b = mapGroupButtons.value(other).value(channel))
                b->setChecked(false);
            sendGroup(other);
        }
    }
    g->member[m] = checked;
    sendGroup(no);
}

void HGroupManager::sliderChanged(int no, int position)
{
    // The level box moved this fader to the nearest step of its own value: the box keeps
    // that value, so that one edit sends once and the record holds what the box shows.
    if (boxMovingSlider)
        return;
    // Stores and sends nothing itself: the level box's slot does, when the box follows.
    setGroupSpinBox(no, faderPositionToDb(position));
}

void HGroupManager::spinBoxChanged(int no, double value)
{
    {
        // The fader follows even while a stored level is shown, and its own valueChanged is
        // ignored meanwhile.
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        setGroupSlider(no, dbToFaderPosition(value));
    }
    if (showingRecord)
        return;
    // Only an operator's edit reaches here: the record takes the box's value and the group is
    // sent.
    if (ChannelGroup *g = groupRecord(no))
        g->level = value;
    sendGroup(no);
}

void HGroupManager::muteClicked(int no, bool checked)
{
    if (ChannelGroup *g = groupRecord(no))
        g->mute = checked;
    sendGroup(no);
}

void HGroupManager::on_closePushButton_clicked()
{
    close();
}

bool HGroupManager::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->scrollArea || watched == ui->scrollArea_2)
        && event->type() == QEvent::Wheel) {
        QScrollBar *bar = static_cast<QScrollArea *>(watched)->horizontalScrollBar();
        const QPoint angle = static_cast<QWheelEvent *>(event)->angleDelta();
        // The vertical wheel movement is used, else the horizontal; each event moves the bar 20
        // steps, left for a positive delta, and returning true keeps the area from scrolling
        // vertically.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        bar->setValue(delta > 0 ? bar->value() - 20 : bar->value() + 20);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HGroupManager::mousePressEvent(QMouseEvent *event)
{
    // With no frame, the dialog is moved by dragging its body; press and move share lastMousePos.
    FramelessDrag::press(lastMousePos, event);
}

void HGroupManager::mouseMoveEvent(QMouseEvent *event)
{
    FramelessDrag::move(this, lastMousePos, event);
}

void HGroupManager::showEvent(QShowEvent *)
{
    // Not handed on; the close button forgets the hover from its last click.
    ui->closePushButton->setAttribute(Qt::WA_UnderMouse, false);
}

void HGroupManager::changeEvent(QEvent *event)
{
    // Base handling first; on a language change the form's texts are set again.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
