#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"
#include "graphs/grapharea.h"

#include <QDomElement>
#include <QString>
#include <QStringList>

class Ui_HPLPFilter;

// The crossover's filter families, as the record and the command carry them.
enum CrossoverType { XO_BUTTERWORTH = 0, XO_BESSEL = 1, XO_LINKWITZ_RILEY = 2 };

// The 2-way crossover of one output: a high-pass and a low-pass section, each with its own
// ACTIVE, type, slope and corner frequency, drawn as one curve. Each section has its own
// command (HHpf, HLpf). The output page binds it to the shown output's record.
class HPLPFilter : public BlockEditorOf<CrossoverParams>
{
    Q_OBJECT
public:
    explicit HPLPFilter(QWidget *parent = nullptr);
    ~HPLPFilter() override;

    // The slope lists of the Butterworth and Bessel types and of the Linkwitz-Riley type; a
    // section's rate is its slope's place in the list of its type.
    const QStringList slopeTexts;
    const QStringList linkwitzRileySlopeTexts;

    void loadCrossoverParams(bool send);
    // Emit the high-pass or low-pass command of any output's record at once, whatever the
    // gate holds.
    void sendHpfCommand(const CrossoverParams &record);
    void sendLpfCommand(const CrossoverParams &record);
    // The commands of the bound record; empty when unbound.
    QString buildHpfCommand() const;
    QString buildLpfCommand() const;

    // A section's command, addressed to the section's channel.
    static QString hpfCommand(const CrossoverSectionParams &section);
    static QString lpfCommand(const CrossoverSectionParams &section);
    // The plot band of a section; a type or rate without an entry draws nothing.
    static FilterBand sectionBand(const CrossoverSectionParams &section, bool highPass);
    // The rate a change to type selects: the 24 dB/oct entry of that type's list.
    static int defaultRate(int type);
    // Whether a type has an entry in the type box, and a rate one in that type's slope list.
    static bool knownType(int type);
    static bool knownRate(int type, int rate);

    // Read an HHpf or HLpf report into its section of a record (any output's), held to the
    // frequency controls' range.
    void readHpfReply(const QDomElement &reply, CrossoverParams &record) const;
    void readLpfReply(const QDomElement &reply, CrossoverParams &record) const;

public slots:
    // A plot handle dragged: handle 1 is the high-pass corner, handle 2 the low-pass one.
    void valueChangedSlot(int index, double frequency, double gain);

protected:
    QString ownCommand(int part) const override;
    void retranslateForm() override;
    void loadOwnControls() override;
    void activeSwitched(int part, bool on) override;

private:
    // The parts of the frame and the bands of the plot: the high-pass section first.
    enum Part { HighPass = 0, LowPass = 1 };

    CrossoverSectionParams *section(int part) const;
    QComboBox *typeBox(int part) const;
    QComboBox *slopeBox(int part) const;
    void typeEdited(int part, int index);
    void slopeEdited(int part, int index);
    // Shows the section's type and the slope list of that type with its rate; no handler runs.
    void showTypeAndSlope(int part);
    void redrawBands();
    void readSectionReply(const QDomElement &reply, CrossoverSectionParams &section,
                          CrossoverParams &record) const;

    Ui_HPLPFilter *ui;
};
