#pragma once

#include <QRect>
#include <QString>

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
// activeBtn), the gain-reduction bar (grProgressBar) and the title (titlLabel, titleLabel)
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
