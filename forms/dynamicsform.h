#pragma once

#include "forms/blockeditorform.h"

class MeterGraph;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// What the expander and compressor forms share: inside the editor's outer frame, the content
// frame with the title over its rule, the control frame with threshold, ratio and knee on the
// left and attack and release on the right, ACTIVE below it, and to the right the side panel
// with the gain-reduction bar.
class Ui_DynamicsForm
{
public:
    QFrame *contentFrame = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *titlLabel = nullptr;
    QFrame *frame = nullptr;
    QFrame *line = nullptr;
    QFrame *line_2 = nullptr;
    QFrame *line_3 = nullptr;
    QFrame *line_4 = nullptr;
    QLabel *label = nullptr;
    QDoubleSpinBox *thrdDoubleSpinBox = nullptr;
    QSlider *thrdSlider = nullptr;
    QLabel *label_2 = nullptr;
    QDoubleSpinBox *rateDoubleSpinBox = nullptr;
    QSlider *rateSlider = nullptr;
    QLabel *label_3 = nullptr;
    QDoubleSpinBox *kneeDoubleSpinBox = nullptr;
    QSlider *kneeSlider = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *atktmSpinBox = nullptr;
    QSlider *atktmSlider = nullptr;
    QLabel *label_6 = nullptr;
    QSpinBox *rlstmSpinBox = nullptr;
    QSlider *rlstmSlider = nullptr;
    QPushButton *activePushBtn = nullptr;
    QFrame *frame_10 = nullptr;
    QLabel *label_14 = nullptr;
    QFrame *frame_12 = nullptr;
    QLabel *label_16 = nullptr;
    QProgressBar *grProgressBar = nullptr;

    // The place of a value row in the control frame: column 0 left, 1 right; row from the top.
    static int rowX(int column);
    static int rowY(int row);
    static constexpr int kRowWidth = 218;

protected:
    // How one editor's form differs in its shared parts.
    struct Layout
    {
        const char *formName;
        const char *outerName;
        QRect outerGeometry;
        int sideWidth;
        bool withMeter; // the output meter beside the gain-reduction bar
        const char *ownSheet; // rules after the shared ones, or null
    };
    // Builds the form's root and the shared parts; returns the outer frame and the side panel.
    QFrame *setupDynamics(QWidget *form, const Layout &layout, MeterPanel *panel);
    // A separator between two rows of a column, above the given row.
    QFrame *rowSeparator(const char *name, int column, int row);
    // The shared texts, in the editor's translation context.
    void retranslateDynamics(const char *context, const char *designTitle);
};

// The expander editor's form.
class Ui_ExpanderWidget : public Ui_DynamicsForm
{
public:
    QFrame *frame_9 = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// The compressor editor's form: the expander's, with the make-up gain below release and the
// output meter beside the gain-reduction bar.
class Ui_CompressorWidget : public Ui_DynamicsForm
{
public:
    QFrame *frame_11 = nullptr;
    QFrame *line_5 = nullptr;
    QLabel *label_7 = nullptr;
    QDoubleSpinBox *gainDoubleSpinBox = nullptr;
    QSlider *gainSlider = nullptr;
    QLabel *label_15 = nullptr;
    QFrame *frame_13 = nullptr;
    QLabel *label_17 = nullptr;
    MeterGraph *meterWidget = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
