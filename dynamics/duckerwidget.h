#pragma once

#include "dynamics/blockeditor.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QVector>

class DspMoudle;
class QPushButton;
class Ui_DuckerWidget;

// The unit's single ducker, module 96: which inputs trigger it, attack, release, threshold,
// duck level and ACTIVE. It belongs to no channel: its state is held here, and the check
// states of the trigger buttons are the trigger selection itself.
class DuckerWidget : public EditorFrame
{
    Q_OBJECT
public:
    explicit DuckerWidget(QWidget *parent = nullptr);
    ~DuckerWidget() override;

    static constexpr int kModule = 96;
    // The ducker is refused from this CPU load on, lower than the channel blocks.
    static constexpr int kGuardThreshold = 50;

    // Switches the ducker for the main window (no CPU guard, no overview call) and sends,
    // also when the state does not change.
    void setDuckerActive(bool on);
    void applyDuckerReply(int no, QDomElement reply);
    void writeDuckerConfig(QDomDocument &doc, QDomElement &duck);
    // Reads a "DUCK" element and sends the ducker's state once.
    void readDuckerConfig(QDomElement duck);
    // Several "DUCK" elements of one file, in file order; the final state is sent once.
    void readDuckerConfigCopies(const QVector<QDomElement> &copies);

    void loadDuckerParams(bool send);
    QString buildDuckerCommand() const;
    // Unchecks every trigger button; sends nothing.
    void clearTriggerSources();

    bool isBound() const override { return true; }

    // The overview page, not owned; set by the main window right after construction.
    DspMoudle *overview = nullptr;
    // Trigger key k (input k + 1) to its button, keys 0..15; the buttons are the form's.
    QMap<int, QPushButton *> triggerButtons;
    bool bypass = true;
    int atktm = 100;  // ms
    int rlstm = 2000; // ms
    int thrd = -20;   // dB
    int lvl = -20;    // dB

protected:
    QString ownCommand(int part) const override;
    void retranslateForm() override;
    void activeSwitched(int part, bool on) override;

private:
    void mapTriggerButtons();
    // Checks the button of an element's "no" (0 when absent or malformed), if there is one.
    void checkTrigger(const QDomElement &in);
    void tellOverview();

    Ui_DuckerWidget *ui;
};
