#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QFrame;
class QLabel;
class QPushButton;
class QRect;
class QSpinBox;
class QWidget;

// Pieces the conferencing pages' forms share: the grid of checkable channel buttons and the
// style rules of those buttons, of the ACTIVE switches and of the level arrows. The rules are
// meant for the one style sheet a form sets on its page.

// Where channel k (1..16) sits: x[0] for odd k, x[1] for even k; y = top + step * ((k - 1) / 2).
struct ChannelGrid
{
    int x[2];
    int top;
    int step;
    QSize size;
};

// Makes the 16 checkable buttons `pattern`.arg(k) for k = 1..16 in parent, named by default.
QVector<QPushButton *> makeChannelButtons(QWidget *parent, const QString &pattern,
                                          const ChannelGrid &grid);
QPushButton *makeCheckableButton(QWidget *parent, const QString &name, const QRect &geometry);

// The 90x32 channel buttons of the echo canceller and the noise suppressor.
extern const ChannelGrid kWideChannelGrid;

// The local-input column both of those pages open with: the panel "frame_4" at the left of
// parent, its caption "label_11", input1Btn..input16Btn and the AUTOMIXER button "input96Btn".
struct LocalInputColumn
{
    QFrame *frame = nullptr;
    QLabel *caption = nullptr;
    QVector<QPushButton *> inputs;
    QPushButton *automixer = nullptr;
};
LocalInputColumn makeLocalInputColumn(QWidget *parent);
QLabel *makeCaption(QWidget *parent, const QString &name, const QRect &geometry,
                    const char *sheet);

// The noise-suppression level box "ansSpinBox": 6..18, read-only, without arrows or focus,
// changed only by the page's up and down buttons.
QSpinBox *makeAnsLevelBox(QWidget *parent, const QRect &geometry);

// upPushButton or downPushButton beside the level box: no text, the look from levelArrowRules.
QPushButton *makeLevelArrow(QWidget *parent, const QString &name, const QRect &geometry);

// The object names of buttons, for the selector lists below.
QStringList objectNames(const QVector<QPushButton *> &buttons);

// "QPushButton#a<pseudo>, QPushButton#b<pseudo>, ..."
QString buttonSelectors(const QStringList &names, const char *pseudo = "");

// Channel buttons: #ededed text on the dark face, the orange face when checked, the grey one
// when disabled.
QString channelButtonRules(const QStringList &names, int fontPx);
// ACTIVE switches: 18 px, #ededed on the off face, #101010 on the on face when checked.
QString activeButtonRules(const QStringList &names);
// upPushButton and downPushButton, with their pressed images.
QString levelArrowRules();
