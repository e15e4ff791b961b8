/*
 * Shared pieces for the block editors' forms: the common style sheet, the font, and builders for
 * frames, labels, lines, typed spin boxes, drag-only sliders, ACTIVE buttons, gain-reduction bars,
 * level meters and the side meter panel. The slider-handle and ACTIVE-button rules are written
 * once as macros. Both the full sheet and the two exported fragments are expanded from them, so
 * their text cannot drift apart.
 */
#include "forms/blockeditorform.h"

#include "widgets/metergraph.h"

#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// The slider handle and the filled part of the groove, and the ACTIVE faces: the same in the
// channel block editors and the ducker.
#define SLIDER_HANDLE_RULES \
    "QSlider::handle:horizontal\n{\n\tborder: 0px;\n" \
    "\tborder-image: url(:/images/delay/thumb.png);\n\twidth: 18px;\n" \
    "\tmargin: -6px -9px -6px -9px;\n}\n" \
    "QSlider::sub-page:horizontal\n{\n\tborder: 0px;\n\tmargin: 0px 0px 0px 9px;\n" \
    "\tborder-radius: 3px;\n\tborder-image: url(:/images/delay/trace-full.png);\n}\n"

// Covers all four ACTIVE button names, with the off face by default and the on face while checked.
#define ACTIVE_BUTTON_RULES \
    "QPushButton#activePushBtn, QPushButton#activeBtn, QPushButton#hpActiveBtn,\n" \
    "QPushButton#lpActiveBtn\n{\n\tfont-size: 18px;\n" \
    "\tcolor: #ededed;\n\tborder-image: url(:/images/aec/ACTIVE-OFF.png);\n}\n" \
    "QPushButton#activePushBtn:checked, QPushButton#activeBtn:checked,\n" \
    "QPushButton#hpActiveBtn:checked, QPushButton#lpActiveBtn:checked\n{\n" \
    "\tcolor: #101010;\n\tborder-image: url(:/images/aec/ACTIVE-ON.png);\n}\n"

// The type selectors reach every label, spin box and slider under the root. The ID rules are more
// specific, so, for example, titleLabel's 18px overrides the 14px of every other QLabel.
const char kBlockEditorStyle[] =
    "QLabel\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n}\n"
    "QLabel#titlLabel, QLabel#titleLabel\n{\n\tfont-size: 18px;\n"
    "\tbackground-color: #2a2a2a;\n}\n"
    "QLabel#label_5\n{\n\tbackground-color: #000000;\n}\n"
    "QDoubleSpinBox, QSpinBox\n{\n\tcolor: #ededed;\n\tfont-size: 14px;\n"
    "\tborder-image: url(:/images/agc/spinbox.png);\n}\n"
    "QSlider\n{\n\tborder-image: url(:/images/agc/slider.png);\n}\n"
    "QSlider::groove:horizontal\n{\n\tborder: 0px;\n\theight: 6px;\n\tmargin: 0px 9px;\n"
    "\tborder-radius: 3px;\n\tbackground-color: #181818;\n}\n"
    SLIDER_HANDLE_RULES
    ACTIVE_BUTTON_RULES
    "QProgressBar#grProgressBar\n{\n\tborder: none;\n\tbackground-color: #ed7932;\n}\n"
    "QProgressBar#grProgressBar::chunk\n{\n\tbackground-color: #434343;\n}\n"
    "QFrame#line\n{\n\tbackground-color: #000000;\n\tborder: none;\n}\n";

// Expanded from the same macros as the full sheet above; the macros are then undefined so they do
// not leak past this file.
const char kSliderHandleStyle[] = SLIDER_HANDLE_RULES;
const char kActiveButtonStyle[] = ACTIVE_BUTTON_RULES;

#undef SLIDER_HANDLE_RULES
#undef ACTIVE_BUTTON_RULES

QFont blockEditorFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    return font;
}

// Unlike the other builders, it sets no font, so the frame inherits one from its parent.
QFrame *editorFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QLabel *editorLabel(QWidget *parent, const char *name, const QRect &geometry,
                    Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(alignment);
    return l;
}

QFrame *editorLine(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    // A 200 x 2 line becomes horizontal and a 2 x 300 line vertical; a square counts as
    // horizontal.
    l->setFrameShape(geometry.width() >= geometry.height() ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Plain);
    return l;
}

namespace {

// The setup every typed box shares: centred, arrowless, and committing only on Enter or focus loss
// because keyboard tracking is off.
void makeTyped(QAbstractSpinBox *box, const char *name, const QRect &geometry)
{
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setKeyboardTracking(false);
}

} // namespace

QDoubleSpinBox *typedDoubleBox(QWidget *parent, const char *name, const QRect &geometry,
                               double minimum, double maximum, int decimals,
                               const QString &suffix, double value)
{
    auto *b = new QDoubleSpinBox(parent);
    makeTyped(b, name, geometry);
    // Decimals are set before the range and the value, because QDoubleSpinBox rounds both to the
    // current decimals.
    b->setDecimals(decimals);
    // The range is set before the value, or the default 0..99.99 would clamp a value such as -20
    // to 0.
    b->setRange(minimum, maximum);
    // A step of 0 means the up and down keys change nothing.
    b->setSingleStep(0);
    b->setSuffix(suffix);
    b->setValue(value);
    return b;
}

QSpinBox *typedIntBox(QWidget *parent, const char *name, const QRect &geometry, int minimum,
                      int maximum, const QString &suffix, int value)
{
    auto *b = new QSpinBox(parent);
    makeTyped(b, name, geometry);
    // As with the real box, the range comes first, so a value such as -20 is not clamped by the
    // default 0..99.
    b->setRange(minimum, maximum);
    b->setSingleStep(0);
    b->setSuffix(suffix);
    b->setValue(value);
    return b;
}

QSlider *dragSlider(QWidget *parent, const char *name, const QRect &geometry, int minimum,
                    int maximum, int value)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(geometry);
    s->setRange(minimum, maximum);
    s->setSingleStep(0);
    s->setPageStep(0);
    // Tracking is off, so valueChanged is emitted once, at release, not during the drag.
    s->setTracking(false);
    s->setValue(value);
    return s;
}

QPushButton *activeButton(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setCheckable(true);
    // Clicking never moves keyboard focus to the button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QProgressBar *gainReductionBar(QFrame *column, const char *scaleName)
{
    // The scale label is created before the bar, so the bar draws over it. Only the bar is
    // returned; meterPanel finds the scale again by its name.
    QLabel *scale = editorLabel(column, scaleName, QRect(0, 0, 41, 265));
    scale->setStyleSheet(QStringLiteral("border-image: url(:/images/input/grmark.png);"));
    auto *bar = new QProgressBar(column);
    bar->setObjectName(QStringLiteral("grProgressBar"));
    bar->setGeometry(QRect(29, 5, 10, 256));
    bar->setOrientation(Qt::Vertical);
    // The range is fixed at -300..0 with a starting value of -90.
    bar->setRange(-300, 0);
    bar->setValue(-90);
    bar->setTextVisible(false);
    bar->setTextDirection(QProgressBar::TopToBottom);
    return bar;
}

MeterGraph *levelMeter(QFrame *column, const char *name, const char *scaleName)
{
    QLabel *scale = editorLabel(column, scaleName, QRect(0, 0, 41, 265));
    scale->setStyleSheet(QStringLiteral("border-image: url(:/images/input/metermark.png);"));
    auto *meter = new MeterGraph(column);
    meter->setObjectName(QLatin1String(name));
    meter->setGeometry(QRect(29, 1, 10, 258));
    return meter;
}

// A caption 138 wide, the 80 x 26 box at the row's end, the slider 40 below the caption.
QRect pairRowLabelRect(const QPoint &at, int width)
{
    // The caption is at most 138 wide and always ends before the box. At width 200 it is 120 wide;
    // at width 300 it is 138.
    return QRect(at.x(), at.y(), qMin(138, width - 80), 26);
}

QRect pairRowBoxRect(const QPoint &at, int width)
{
    // The box takes the last 80 pixels of the row, on the caption's line.
    return QRect(at.x() + width - 80, at.y(), 80, 26);
}

QRect pairRowSliderRect(const QPoint &at, int width)
{
    // The slider spans the whole row width, 40 below the caption's top.
    return QRect(at.x(), at.y() + 40, width, 21);
}

// The column counter advances only after a gain-reduction column. A meter-only panel therefore
// puts its meter at column 0 (caption x 5, frame x 14), while a panel with both puts it at column
// 1 (caption x 70, frame x 80).
MeterPanel meterPanel(QWidget *parent, const QRect &geometry, const MeterPanelNames &names)
{
    MeterPanel p;
    p.panel = editorFrame(parent, names.panel, geometry);
    int column = 0;
    auto captionAt = [&column] { return QRect(5 + 65 * column, 22, 65, 24); };
    auto columnAt = [&column] { return QRect(14 + 66 * column, 64, 45, 265); };
    if (names.grCaption) {
        p.grCaption = editorLabel(p.panel, names.grCaption, captionAt(), Qt::AlignCenter);
        p.grColumn = editorFrame(p.panel, names.grColumn, columnAt());
        p.bar = gainReductionBar(p.grColumn, names.grScale);
        // gainReductionBar returns only the bar, so the scale label it made is looked up here by
        // its name.
        p.grScale = p.grColumn->findChild<QLabel *>(QLatin1String(names.grScale));
        ++column;
    }
    if (names.meterCaption) {
        p.meterCaption = editorLabel(p.panel, names.meterCaption, captionAt(), Qt::AlignCenter);
        p.meterColumn = editorFrame(p.panel, names.meterColumn, columnAt());
        p.meter = levelMeter(p.meterColumn, names.meter, names.meterScale);
        // Same lookup for the meter's scale; the counter is not advanced because no column follows
        // the meter.
        p.meterScale = p.meterColumn->findChild<QLabel *>(QLatin1String(names.meterScale));
    }
    return p;
}
