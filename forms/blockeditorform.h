#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>

class MeterGraph;
class QDoubleSpinBox;
class QFont;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// Pieces the block editors' forms share: their font, their common look as one style sheet for
// the form's root, and builders of the controls that look alike in every editor.

// Labels, spin boxes and sliders of the dynamics editors, the ACTIVE buttons (activePushBtn,
// activeBtn, and the crossover's hpActiveBtn and lpActiveBtn), the gain-reduction bar (grProgressBar) and the title (titlLabel, titleLabel)
// with its rule (label_5). An editor appends its own panels' rules.
extern const char kBlockEditorStyle[];
// Parts of it that the ducker's own sheet shares: the slider handle with the filled groove, and
// the ACTIVE faces of activePushBtn and activeBtn.
extern const char kSliderHandleStyle[];
extern const char kActiveButtonStyle[];

QFont blockEditorFont();

QFrame *editorFrame(QWidget *parent, const char *name, const QRect &geometry);
QLabel *editorLabel(QWidget *parent, const char *name, const QRect &geometry,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A dark separator line, horizontal or vertical by its geometry.
QFrame *editorLine(QWidget *parent, const char *name, const QRect &geometry);

// Spin boxes that take typed values only: no arrows, no steps, a value counts on Enter.
QDoubleSpinBox *typedDoubleBox(QWidget *parent, const char *name, const QRect &geometry,
                               double minimum, double maximum, int decimals,
                               const QString &suffix, double value);
QSpinBox *typedIntBox(QWidget *parent, const char *name, const QRect &geometry, int minimum,
                      int maximum, const QString &suffix, int value);
// A horizontal slider that only a drag moves and that changes its value at release.
QSlider *dragSlider(QWidget *parent, const char *name, const QRect &geometry, int minimum,
                    int maximum, int value);

QPushButton *activeButton(QWidget *parent, const char *name, const QRect &geometry);

// The gain-reduction bar (range -300..0, at -90) over the dark strip of its scale image, both
// in column, a 45 x 265 frame.
QProgressBar *gainReductionBar(QFrame *column, const char *scaleName);
// A level meter over the dark strip of the meter scale, both in column, a 45 x 265 frame.
MeterGraph *levelMeter(QFrame *column, const char *name, const char *scaleName);

// One value of a dynamics editor: its caption with the typed box at the end of the same line,
// and the slider below them across the row's width. The slider's range is the box's times
// the pair's scale. Rows are declared as a table of the form's members.
template <class Ui>
struct PairRowSpec
{
    QLabel *Ui::*label;
    const char *labelName;
    QDoubleSpinBox *Ui::*realBox; // null for a whole-number box
    QSpinBox *Ui::*intBox;        // null for a real box
    const char *boxName;
    QSlider *Ui::*slider;
    const char *sliderName;
    double minimum;
    double maximum;
    double value;
    int decimals;
    const char *suffix;
    int scale;
    QPoint at; // the caption's top left
};

// The row's parts, for a row of the given width at a caption position.
QRect pairRowLabelRect(const QPoint &at, int width);
QRect pairRowBoxRect(const QPoint &at, int width);
QRect pairRowSliderRect(const QPoint &at, int width);

template <class Ui>
void buildPairRows(Ui &ui, QWidget *parent, int width, std::initializer_list<PairRowSpec<Ui>> rows)
{
    for (const PairRowSpec<Ui> &r : rows) {
        ui.*r.label = editorLabel(parent, r.labelName, pairRowLabelRect(r.at, width));
        const QString suffix = r.suffix ? QString::fromLatin1(r.suffix) : QString();
        if (r.realBox)
            ui.*r.realBox = typedDoubleBox(parent, r.boxName, pairRowBoxRect(r.at, width),
                                           r.minimum, r.maximum, r.decimals, suffix, r.value);
        else
            ui.*r.intBox = typedIntBox(parent, r.boxName, pairRowBoxRect(r.at, width),
                                       int(r.minimum), int(r.maximum), suffix, int(r.value));
        ui.*r.slider = dragSlider(parent, r.sliderName, pairRowSliderRect(r.at, width),
                                  qRound(r.minimum * r.scale), qRound(r.maximum * r.scale),
                                  qRound(r.value * r.scale));
    }
}

// The side panel of the dynamics editors: columns left to right, each a caption above its
// scale and bar or meter. The gain-reduction column comes first where there is one.
struct MeterPanelNames
{
    const char *panel;
    const char *grCaption = nullptr; // no gain-reduction column without it
    const char *grColumn = nullptr;
    const char *grScale = nullptr;
    const char *meterCaption = nullptr; // no meter column without it
    const char *meterColumn = nullptr;
    const char *meterScale = nullptr;
    const char *meter = nullptr;
};

struct MeterPanel
{
    QFrame *panel = nullptr;
    QLabel *grCaption = nullptr;
    QFrame *grColumn = nullptr;
    QLabel *grScale = nullptr;
    QProgressBar *bar = nullptr;
    QLabel *meterCaption = nullptr;
    QFrame *meterColumn = nullptr;
    QLabel *meterScale = nullptr;
    MeterGraph *meter = nullptr;
};

MeterPanel meterPanel(QWidget *parent, const QRect &geometry, const MeterPanelNames &names);
