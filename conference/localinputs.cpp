/*
 * Keeps the local-input and reference button columns of a conferencing block consistent, and turns
 * their check states into commands and configuration XML and back. Operator clicks reach
 * inputClicked and referenceClicked through connectInputClicks, and those apply the exclusion or
 * the AUTOMIXER rule. setLocalIn records the automixer's auto-mode flags in localIn, which the
 * AUTOMIXER rule reads. Reading a reply or file selects keys one at a time and then calls settle
 * to work out every enabled state again. The free functions at the end handle the shared
 * noise-suppression element, a reply's level and the CPU-load refusal.
 */
#include "conference/localinputs.h"

#include "widgets/configchildren.h"
#include "widgets/cpuload.h"
#include "widgets/numbertext.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPushButton>

namespace {
constexpr int kChannels = 16;
constexpr int kShownChannels = 8;

// These helpers accept null, because reference() returns nullptr for every channel of a column
// built without references.
void uncheckAndDisable(QPushButton *button)
{
    if (!button)
        return;
    button->setChecked(false);
    button->setEnabled(false);
}

bool isChecked(const QPushButton *button)
{
    return button && button->isChecked();
}

void enable(QPushButton *button, bool on = true)
{
    if (button)
        button->setEnabled(on);
}
} // namespace

LocalInputs::LocalInputs(const QVector<QPushButton *> &inputs, QPushButton *automixer,
                         const QVector<QPushButton *> &references)
{
    // Buttons past the sixteenth are ignored, and channels with no button given get no key, so
    // input(chan) returns null for them.
    for (int chan = 0; chan < kChannels && chan < inputs.size(); ++chan)
        inputButtons.insert(chan, inputs.at(chan));
    // Key 96 sorts after 0..15 in the map, so AUTOMIXER comes last in every ascending walk.
    inputButtons.insert(kAutomixerInputKey, automixer);
    for (int chan = 0; chan < kChannels && chan < references.size(); ++chan)
        refButtons.insert(chan, references.at(chan));
    // Every channel starts local, so checking AUTOMIXER disables nothing until setLocalIn reports
    // a channel in auto mode.
    for (int chan = 0; chan < kChannels; ++chan)
        localIn.insert(chan, true);
}

bool LocalInputs::automixerSelected() const
{
    return isChecked(input(kAutomixerInputKey));
}

int LocalInputs::inputKey(const QObject *button) const
{
    if (!button)
        return -1;
    for (auto it = inputButtons.cbegin(); it != inputButtons.cend(); ++it)
        if (it.value() == button)
            return it.key();
    return -1;
}

int LocalInputs::referenceKey(const QObject *button) const
{
    if (!button)
        return -1;
    for (auto it = refButtons.cbegin(); it != refButtons.cend(); ++it)
        if (it.value() == button)
            return it.key();
    return -1;
}

void LocalInputs::connectInputClicks(QObject *receiver,
                                     const std::function<void(int, bool)> &clicked) const
{
    for (auto it = inputButtons.cbegin(); it != inputButtons.cend(); ++it) {
        const int key = it.key();
        // The key and a copy of clicked are captured by value, so the lambda does not depend on
        // the caller's function object. Passing receiver as the context ends the connection when
        // receiver is destroyed.
        QObject::connect(it.value(), &QPushButton::clicked, receiver,
                         [clicked, key](bool checked) { clicked(key, checked); });
    }
}

void LocalInputs::inputClicked(int key, bool checked)
{
    // AUTOMIXER has no partner in the reference column, so it runs the rule over all channels
    // instead of the exclusion.
    if (key == kAutomixerInputKey) {
        applyAutomixerRule(checked);
        return;
    }
    QPushButton *ref = reference(key);
    if (!ref)
        return;
    if (checked)
        uncheckAndDisable(ref);
    else
        enable(ref);
}

void LocalInputs::referenceClicked(int key, bool checked)
{
    if (!refButtons.contains(key))
        return;
    QPushButton *in = input(key);
    if (checked)
        uncheckAndDisable(in);
    else
        enable(in);
}

void LocalInputs::applyAutomixerRule(bool checked)
{
    // When checked, only channels flagged as auto mode are cleared and all others are left alone.
    // When unchecked, each button is enabled unless its partner is checked. For example, if
    // channel 3's reference is checked, its input stays disabled and the reference stays enabled.
    for (int chan = 0; chan < kChannels; ++chan) {
        QPushButton *in = input(chan);
        QPushButton *ref = reference(chan);
        if (checked) {
            if (!localIn.value(chan, true)) {
                uncheckAndDisable(in);
                uncheckAndDisable(ref);
            }
        } else {
            enable(in, !isChecked(ref));
            enable(ref, !isChecked(in));
        }
    }
}

bool LocalInputs::setLocalIn(int chan, bool local)
{
    auto flag = localIn.find(chan);
    if (flag == localIn.end())
        return false;
    *flag = local;
    // The flag is stored even while AUTOMIXER is off, so the rule can use it once AUTOMIXER is
    // checked.
    if (!automixerSelected())
        return false;
    QPushButton *in = input(chan);
    QPushButton *ref = reference(chan);
    if (local) {
        // Out of auto mode: selectable again, but never both columns at once.
        enable(in, !isChecked(ref));
        enable(ref, !isChecked(in));
        return false;
    }
    // Example: AUTOMIXER is on and channel 2's input is checked when the channel enters auto mode.
    // Both buttons are cleared and true is returned, so the page resends without that input.
    const bool hadSelection = isChecked(in) || isChecked(ref);
    uncheckAndDisable(in);
    uncheckAndDisable(ref);
    return hadSelection;
}

void LocalInputs::clearInputs()
{
    // Because AUTOMIXER is among inputButtons, it is unchecked too.
    for (QPushButton *button : qAsConst(inputButtons)) {
        button->setChecked(false);
        button->setEnabled(true);
    }
}

void LocalInputs::clearReferences()
{
    for (QPushButton *button : qAsConst(refButtons)) {
        button->setChecked(false);
        button->setEnabled(true);
    }
}

void LocalInputs::enableInputs()
{
    for (QPushButton *button : qAsConst(inputButtons))
        button->setEnabled(true);
}

void LocalInputs::enableReferences()
{
    for (QPushButton *button : qAsConst(refButtons))
        button->setEnabled(true);
}

void LocalInputs::selectInput(int key)
{
    QPushButton *in = input(key);
    if (!in)
        return;
    in->setChecked(true);
    if (key == kAutomixerInputKey)
        applyAutomixerRule(true);
    else
        uncheckAndDisable(reference(key));
}

void LocalInputs::selectReference(int key)
{
    QPushButton *ref = reference(key);
    if (!ref)
        return;
    ref->setChecked(true);
    uncheckAndDisable(input(key));
}

void LocalInputs::settle()
{
    // Without references the exclusion loop is skipped. Within it a checked reference wins: its
    // input is unchecked and disabled. An unchecked reference stays enabled only if its input is
    // unchecked.
    if (hasReferences()) {
        for (int chan = 0; chan < kChannels; ++chan) {
            QPushButton *in = input(chan);
            QPushButton *ref = reference(chan);
            if (isChecked(ref)) {
                uncheckAndDisable(in);
                enable(ref);
            } else {
                enable(in);
                enable(ref, !isChecked(in));
            }
        }
    }
    // The present AUTOMIXER state decides the outcome. If it is off, the rule re-enables buttons
    // according to the exclusion.
    applyAutomixerRule(automixerSelected());
}

QList<int> LocalInputs::checkedKeys(const QMap<int, QPushButton *> &buttons)
{
    QList<int> keys;
    // A QMap iterates in ascending key order, which gives the ascending result the callers rely
    // on.
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        if (it.value()->isChecked())
            keys.append(it.key());
    return keys;
}

QList<int> LocalInputs::selectedInputs() const
{
    return checkedKeys(inputButtons);
}

QList<int> LocalInputs::selectedReferences() const
{
    return checkedKeys(refButtons);
}

QString LocalInputs::inputCommandChildren() const
{
    QString text;
    // Example: with inputs 0 and 96 selected this gives "<In no="0"></In><In no="96"></In>".
    for (int key : selectedInputs())
        text += QStringLiteral("<In no=\"%1\"></In>").arg(key);
    return text;
}

void LocalInputs::writeKeys(const QList<int> &keys, QDomDocument &document, QDomElement &list)
{
    for (int key : keys) {
        QDomElement in = document.createElement(QStringLiteral("In"));
        in.setAttribute(QStringLiteral("no"), QString::number(key));
        list.appendChild(in);
    }
}

void LocalInputs::writeInputs(QDomDocument &document, QDomElement &list) const
{
    writeKeys(selectedInputs(), document, list);
}

void LocalInputs::writeReferences(QDomDocument &document, QDomElement &list) const
{
    writeKeys(selectedReferences(), document, list);
}

QList<int> LocalInputs::listedKeys(const QDomElement &list, Children children)
{
    QList<int> keys;
    // Children are walked in document order; keys equal to kNoKey are dropped.
    for (QDomElement in = list.firstChildElement(); !in.isNull(); in = in.nextSiblingElement()) {
        if (children == Children::InOnly && in.tagName() != QLatin1String("In"))
            continue;
        const int key = ConfigChildren::keyOf(in);
        if (key != ConfigChildren::kNoKey)
            keys.append(key);
    }
    return keys;
}

void LocalInputs::readInputs(const QDomElement &list, Children children)
{
    // Order matters when a list names both columns of one channel, because each select unchecks
    // and disables the partner, so the later selection wins.
    for (int key : listedKeys(list, children))
        selectInput(key);
}

void LocalInputs::readReferences(const QDomElement &list, Children children)
{
    for (int key : listedKeys(list, children))
        selectReference(key);
}

void LocalInputs::setChannelName(int chan, const QString &name)
{
    // Key 96 (AUTOMIXER) keeps its text.
    if (chan < 0 || chan >= kChannels)
        return;
    if (QPushButton *in = input(chan))
        in->setText(name);
    if (QPushButton *ref = reference(chan))
        ref->setText(name);
}

void LocalInputs::showFirstEight()
{
    // Hides channels 8..15, which show as 9..16 on the page. Channel 8's hidden button still
    // reports its position, and AUTOMIXER moves there.
    for (int chan = kShownChannels; chan < kChannels; ++chan) {
        if (QPushButton *in = input(chan))
            in->hide();
        if (QPushButton *ref = reference(chan))
            ref->hide();
    }
    QPushButton *automixer = input(kAutomixerInputKey);
    QPushButton *ninth = input(kShownChannels);
    if (automixer && ninth)
        automixer->move(ninth->pos());
}

void writeAnsElement(QDomDocument &document, QDomElement &element, bool on, int level,
                     const LocalInputs &inputs)
{
    // The children are appended in the order active, status, Ins; Ins is appended even when no
    // input is selected.
    QDomElement active = document.createElement(QStringLiteral("active"));
    active.appendChild(document.createTextNode(QString::number(on ? 1 : 0)));
    element.appendChild(active);
    QDomElement status = document.createElement(QStringLiteral("status"));
    status.appendChild(document.createTextNode(QString::number(level)));
    element.appendChild(status);
    QDomElement ins = document.createElement(QStringLiteral("Ins"));
    inputs.writeInputs(document, ins);
    element.appendChild(ins);
}

void readAnsElement(const QDomElement &element, bool *on, int *level, LocalInputs *inputs)
{
    // Clearing also unchecks AUTOMIXER, so an element without "Ins" leaves nothing selected.
    inputs->clearInputs();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        int value = 0;
        if (tag == QLatin1String("active")) {
            readSwitch(child.text(), on);
        } else if (tag == QLatin1String("status")) {
            // A level that fails to parse or lies outside 6..18 leaves *level unchanged.
            if (readWhole(child.text(), &value) && isAnsLevel(value))
                *level = value;
        } else if (tag == QLatin1String("Ins")) {
            inputs->readInputs(child);
        }
    }
    // Settling once after all children, not after each key, lets AUTOMIXER named before an
    // auto-mode input still clear that input.
    inputs->settle();
}

bool takeReplyLevel(const QDomElement &reply, bool *on, int *level)
{
    int value = 0;
    // A missing or unparsable attribute returns false and leaves *on and *level unchanged.
    if (!reply.hasAttribute(QStringLiteral("ans"))
        || !readWhole(reply.attribute(QStringLiteral("ans")), &value))
        return false;
    *on = isAnsLevel(value);
    // Example: ans="12" switches the suppression on at level 12; ans="0" switches it off and keeps
    // the previous level.
    if (*on)
        *level = value;
    return true;
}

bool refuseSwitchOn(QPushButton *button, int threshold, UpdateSuccessfulDialog *&messageBox,
                    QWidget *owner, const QString &message)
{
    if (!isCpuOverloaded(threshold))
        return false;
    // The button may be null; the notice is shown either way.
    if (button)
        button->setChecked(false);
    UpdateSuccessfulDialog::showNotice(messageBox, owner, message);
    return true;
}
