#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>

class QDomDocument;
class QDomElement;
class QObject;
class QPushButton;
class QWidget;
class UpdateSuccessfulDialog;

// The key of the AUTOMIXER button in a local-input column: the automixer output.
constexpr int kAutomixerInputKey = 96;

// The local-input column of a conferencing block (echo canceller, noise suppressor, the
// feedback suppressor's noise suppression), optionally with the echo canceller's reference
// column beside it. The buttons' check states are the selection; nothing else records it.
//
// Two rules keep the columns sound:
// - exclusion (only with references): a channel is a local input or a reference, never both;
//   checking one of its buttons unchecks and disables the other.
// - AUTOMIXER: while the AUTOMIXER button is checked, every channel in the automixer's auto
//   mode has its buttons unchecked and disabled.
//
// The column sends nothing; each call that may change what the page's command carries tells
// the page so, and the page sends.
class LocalInputs
{
public:
    // inputs and references: the buttons of channels 0..15 by index (references may be empty).
    LocalInputs(const QVector<QPushButton *> &inputs, QPushButton *automixer,
                const QVector<QPushButton *> &references = {});

    bool hasReferences() const { return !refButtons.isEmpty(); }
    bool automixerSelected() const;

    // The key of a button of the column, or -1 (e.g. no sender).
    int inputKey(const QObject *button) const;
    int referenceKey(const QObject *button) const;

    // Every input button (AUTOMIXER included), clicked, calls clicked(key, checked) while
    // receiver lives.
    void connectInputClicks(QObject *receiver,
                            const std::function<void(int key, bool checked)> &clicked) const;

    // The operator clicked a button: the AUTOMIXER rule or the exclusion follows.
    void inputClicked(int key, bool checked);
    void referenceClicked(int key, bool checked);

    void applyAutomixerRule(bool checked);

    // The automixer's coupling: `local` is false while the channel is in auto mode. True when
    // the channel lost a selection, so that the page sends its command again. Channels other
    // than 0..15 change nothing.
    bool setLocalIn(int chan, bool local);

    // Unchecks and enables every input button (AUTOMIXER included), or every reference.
    void clearInputs();
    void clearReferences();
    // Enables every button of a column and keeps its check state.
    void enableInputs();
    void enableReferences();
    // Selects a key as a reply or file names it; keys without a button are skipped.
    void selectInput(int key);
    void selectReference(int key);
    // After a reply or file: the exclusion, then the AUTOMIXER rule with the present state.
    void settle();

    // The selected keys, ascending (0..15, then 96).
    QList<int> selectedInputs() const;
    QList<int> selectedReferences() const;

    // The command children "<In no="k"></In>" of the selected inputs.
    QString inputCommandChildren() const;

    // A file's list: one empty "In" per selected key.
    void writeInputs(QDomDocument &document, QDomElement &list) const;
    void writeReferences(QDomDocument &document, QDomElement &list) const;
    // Selects the "no" of each child element of a reply or file list, in document order (a
    // missing or malformed "no" is channel 0; one that is no finite number selects nothing); a
    // reply names its channels with "In" children only, a file with any child.
    enum class Children { Any, InOnly };
    void readInputs(const QDomElement &list, Children children = Children::Any);
    void readReferences(const QDomElement &list, Children children = Children::Any);

    // The channel's buttons take the name; only channels 0..15 have one.
    void setChannelName(int chan, const QString &name);

    // The page shows channels 1..8; AUTOMIXER takes the place of channel 9.
    void showFirstEight();

private:
    static QList<int> checkedKeys(const QMap<int, QPushButton *> &buttons);
    static QList<int> listedKeys(const QDomElement &list, Children children);
    static void writeKeys(const QList<int> &keys, QDomDocument &document, QDomElement &list);
    QPushButton *input(int key) const { return inputButtons.value(key, nullptr); }
    QPushButton *reference(int key) const { return refButtons.value(key, nullptr); }

    QMap<int, QPushButton *> inputButtons; // 0..15 and 96
    QMap<int, QPushButton *> refButtons;   // 0..15, or none
    QMap<int, bool> localIn;               // 0..15; false while in the automixer's auto mode
};

// The noise-suppression level shared by the echo canceller, the noise suppressor and the
// feedback suppressor's noise suppression: 6..18, sent as 0 while the suppression is off.
constexpr int kAnsLevelMin = 6;
constexpr int kAnsLevelMax = 18;
constexpr int kAnsLevelDefault = 6;

inline bool isAnsLevel(int level)
{
    return level >= kAnsLevelMin && level <= kAnsLevelMax;
}

inline int ansCommandLevel(bool on, int level)
{
    return on ? level : 0;
}

// A reply's "ans" switches the suppression on at a level of 6..18, and off at any other,
// keeping the level; a reply without it, or with one that is no finite number, changes
// nothing. True when it was taken.
bool takeReplyLevel(const QDomElement &reply, bool *on, int *level);

// The element a noise suppression keeps in a configuration file: "active" (0 or 1), "status"
// (its level) and "Ins" (its local inputs, written also when empty).
void writeAnsElement(QDomDocument &document, QDomElement &element, bool on, int level,
                     const LocalInputs &inputs);
// Takes such an element's children in document order; a child the element lacks keeps its
// value. The selection is cleared first and settled after the children, so that a list naming
// AUTOMIXER before an input in auto mode leaves no input checked but disabled. A level outside
// 6..18 is refused (the present one kept): the unit knows no other.
void readAnsElement(const QDomElement &element, bool *on, int *level, LocalInputs *inputs);

// Switching a block on under the unit's CPU load: at or above the threshold the button is
// unchecked, the message shown modally and true returned; the caller then changes nothing.
bool refuseSwitchOn(QPushButton *button, int threshold, UpdateSuccessfulDialog *&messageBox,
                    QWidget *owner, const QString &message);
