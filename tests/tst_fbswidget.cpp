/*
 * Tests the FbsWidget feedback-suppressor page on its own: a fresh page and a spy on sendCmdSignal
 * are made before each test and deleted after it. Operator actions go through perform, which
 * clicks, types, picks a band or flips the overview switch. Replies and configuration files are
 * parsed into an element and handed to applyFbsReply or readFbsConfig. Expected commands are built
 * with fbsCommand, fbsHead and fbsBand. Judging by the rows, fbsHead takes bypass, iswd, depth,
 * fix and reset in that order, fbsBand takes a band's index, frequency, width, bypass, fix and
 * gain, and fewer arguments keep the defaults for the rest.
 */
#include <QtTest>

#include "conference/fbswidget.h"
#include "graphs/responsepresets.h"
#include "overview/dspmoudle.h"
#include "support/domtext.h"
#include "support/fbscommands.h"
#include "support/pageinput.h"
#include "support/pagelooks.h"
#include "support/translation.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

class TstFbsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formDefaults();
    void formLooks();
    void images_data();
    void images();
    void languageChange();
    void recentresFrame_data();
    void recentresFrame();
    void octaves_data();
    void octaves();

    void operatorCommands_data();
    void operatorCommands();
    void resetKeepsFixedBands();
    void depthSliderDragShowsThenSends();
    void blockButtonsDriveTheOverview();
    void graphFollowsTheBands();

    void handleDragSelectsAndSends();
    void dragSlotRoundsAsTheBoxesShow();

    void replyChangesBandsAndGraphSilently();
    void replyWithoutDepthLeavesBlockButtons();
    void replyForAFixedBand();
    void replyFields_data();
    void replyFields();
    void replyResetIsCarriedOnce();

    void writerDefaults();
    void configRoundTrip();
    void readerFields_data();
    void readerFields();
    void readerSendsTheFileReset();

    void channelNames();

private:
    // Looks the name up among all descendants; a missing name gives null, which callers check with
    // QVERIFY2 where it matters.
    template<class T> T *child(const QString &name) const { return page->findChild<T *>(name); }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    QDoubleSpinBox *box(const QString &name) const { return child<QDoubleSpinBox>(name); }
    QComboBox *combo() const { return child<QComboBox>("bandComboBox"); }
    FeedbackSup *graph() const { return child<FeedbackSup>("feedBSWidget"); }
    QByteArrayList sentCommands() const { return spiedCommands(*sent); }
    void reply(const QString &xml)
    {
        QDomDocument doc;
        // The document is local: the element is applied before it goes out of scope.
        page->applyFbsReply(parseElement(doc, xml));
    }
    void readFile(const QString &xml)
    {
        QDomDocument doc;
        page->readFbsConfig(parseElement(doc, xml));
    }
    void perform(const QString &step);

    FbsWidget *page = nullptr;
    QSignalSpy *sent = nullptr;
};

void TstFbsWidget::init()
{
    page = new FbsWidget;
    sent = new QSignalSpy(page, &FbsWidget::sendCmdSignal);
}

void TstFbsWidget::cleanup()
{
    delete sent;
    delete page;
}

// One operator step: "click NAME", "type NAME TEXT", "band N" (1..16), "overview on|off".
void TstFbsWidget::perform(const QString &step)
{
    // Steps split on single spaces, so a name or a text cannot contain one.
    const QStringList w = step.split(' ');
    if (w.at(0) == "click") {
        QPushButton *b = button(w.at(1));
        QVERIFY2(b, qPrintable(step));
        b->click();
    } else if (w.at(0) == "type") {
        auto *b = child<QAbstractSpinBox>(w.at(1));
        QVERIFY2(b, qPrintable(step));
        typeInto(b, w.at(2));
    } else if (w.at(0) == "band") {
        // Bands are 1-based in the steps, so 'band 0' sets index -1 and empties the selector.
        combo()->setCurrentIndex(w.at(1).toInt() - 1);
    } else if (w.at(0) == "overview") {
        // Any word other than on means off.
        page->setFbsActive(w.at(1) == "on");
    } else {
        // An unknown step fails the test at once and names the step.
        QFAIL(qPrintable(step));
    }
}

void TstFbsWidget::formDefaults()
{
    QCOMPARE(page->objectName(), QStringLiteral("FbsWidget"));
    QCOMPARE(page->size(), QSize(1280, 480));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    const QList<QPair<const char *, QRect>> places = {
        {"frame_8", {10, 40, 1241, 321}},       {"frame_2", {0, 0, 170, 315}},
        {"frame", {175, 0, 890, 315}},          {"frame_7", {1070, 0, 170, 315}},
        {"feedBSWidget", {30, 5, 705, 200}},    {"disableAllPushButton", {790, 260, 90, 30}},
        {"input1Btn", {10, 36, 67, 26}},        {"input2Btn", {90, 36, 67, 26}},
        {"input8Btn", {90, 129, 67, 26}},       {"input16Btn", {90, 253, 67, 26}},
        {"input96Btn", {10, 160, 67, 26}},
    };
    // QVERIFY2 comes first, so a renamed widget fails with its name instead of a null dereference.
    for (const auto &p : places) {
        auto *w = child<QWidget>(p.first);
        QVERIFY2(w, p.first);
        QCOMPARE(w->geometry(), p.second);
    }
    QCOMPARE(child<QFrame>("frame_8")->font().family(), QStringLiteral("Arial Unicode MS"));
    QCOMPARE(graph()->parentWidget()->objectName(), QStringLiteral("frame"));
    QCOMPARE(combo()->count(), 16);
    QCOMPARE(combo()->itemText(0), QStringLiteral("1"));
    QCOMPARE(combo()->itemText(15), QStringLiteral("16"));
    QCOMPARE(combo()->currentIndex(), 0);

    // Every box has no arrows and no keyboard tracking, so a typed value counts only when editing
    // ends.
    const struct
    {
        const char *name;
        double min, max, step, value;
        int decimals;
    } boxes[] = {{"frqDoubleSpinBox", 20, 20000, 0.1, 20, 2},
                 {"gainDoubleSpinBox", -30, 0, 0.1, 0, 1},
                 {"otcDoubleSpinBox", 0.01, 4, 0.01, 0.02, 2},
                 {"mxdpDoubleSpinBox", -20, 0, 0.1, -20, 1}};
    for (const auto &b : boxes) {
        QDoubleSpinBox *s = box(b.name);
        QVERIFY2(s, b.name);
        QCOMPARE(s->minimum(), b.min);
        QCOMPARE(s->maximum(), b.max);
        QCOMPARE(s->singleStep(), b.step);
        QCOMPARE(s->decimals(), b.decimals);
        QCOMPARE(s->value(), b.value);
        QCOMPARE(s->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!s->keyboardTracking());
        QCOMPARE(s->alignment(), Qt::AlignCenter);
    }
    for (const char *b : {"frqDoubleSpinBox", "gainDoubleSpinBox", "otcDoubleSpinBox"})
        QVERIFY(!box(b)->isEnabled()); // band 1 is not fixed

    // The depth slider spans -200 to 0, tenths of the box's -20 to 0 dB. Without tracking it
    // reports its value only on release, which depthSliderDragShowsThenSends relies on.
    auto *slider = child<QSlider>("mxdpHorizontalSlider");
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), -200);
    QCOMPARE(slider->maximum(), 0);
    QCOMPARE(slider->value(), -200);
    QCOMPARE(slider->singleStep(), 0);
    QCOMPARE(slider->pageStep(), 0);
    QVERIFY(!slider->hasTracking());

    for (const char *b : {"iswdPushButton", "fixPushButton", "fixAllPushButton",
                          "disablePushButton", "disableAllPushButton", "activeBtn", "input96Btn"}) {
        QVERIFY2(button(b)->isCheckable(), b);
    }
    QVERIFY(button("iswdPushButton")->isChecked());
    QVERIFY(!button("disableAllPushButton")->isChecked());
    QVERIFY(button("iswdPushButton")->text().isEmpty());

    // ansSpinBox is read-only and takes no focus, so the operator cannot type a level into it.
    auto *ans = child<QSpinBox>("ansSpinBox");
    QCOMPARE(ans->parentWidget()->objectName(), QStringLiteral("frame_9"));
    QCOMPARE(ans->minimum(), 6);
    QCOMPARE(ans->maximum(), 18);
    QVERIFY(ans->isReadOnly());
    QCOMPARE(ans->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ans->font().pointSize(), 9);

    // Only inputs 1 to 8 are shown; the names of inputs past 12 count the Dante inputs from 1.
    for (int c = 1; c <= 16; ++c) {
        QPushButton *b = button(QStringLiteral("input%1Btn").arg(c));
        QVERIFY(b->isCheckable());
        QCOMPARE(b->isHidden(), c > 8);
        QCOMPARE(b->text(), c <= 12 ? QStringLiteral("IN%1").arg(c)
                                    : QStringLiteral("Dante In%1").arg(c - 12));
    }
    QVERIFY(child<QLabel>("label_8")->isHidden());
    QCOMPARE(child<QLabel>("label")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(child<QLabel>("label_7")->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    // The preset's curve is recomputed once, flat; no handle shows.
    QCOMPARE(graph()->curve.size(), GraphArea::kCurvePoints);
    for (const QPointF &p : qAsConst(graph()->curve))
        QCOMPARE(p.y(), 34.0);
    for (int i = 0; i < 24; ++i)
        QVERIFY(!graph()->isHandleVisible(i));

    // A fresh page's command equals fbsCommand() with no arguments, the default state, and
    // building it sends nothing.
    QCOMPARE(page->buildFbsCommand().toUtf8(), fbsCommand());
    QCOMPARE(sent->count(), 0);
}

void TstFbsWidget::formLooks()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Colours are read after the page is exposed, since style sheets take effect once the widget
    // is polished for showing.
    auto colour = [](QWidget *w) { return w->palette().color(w->foregroundRole()).name(); };
    QCOMPARE(colour(child<QLabel>("label_2")), QStringLiteral("#ededed"));
    QCOMPARE(child<QLabel>("label_9")->font().pixelSize(), 12);
    QCOMPARE(child<QLabel>("label_10")->font().pixelSize(), 16);
    QCOMPARE(child<QLabel>("label_13")->font().pixelSize(), 20);
    QCOMPARE(button("input3Btn")->font().pixelSize(), 11);
    // Lit while the block runs.
    QCOMPARE(colour(button("disableAllPushButton")), QStringLiteral("#101010"));
    QCOMPARE(colour(button("activeBtn")), QStringLiteral("#ededed"));
    QCOMPARE(box("frqDoubleSpinBox")->palette().color(QPalette::Disabled, QPalette::Text).name(),
             QStringLiteral("#404040"));
}

void TstFbsWidget::images_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    const QList<QPair<const char *, QSize>> images = {
        {"fbs/background.png", {890, 315}},   {"fbs/spinbox.png", {100, 30}},
        {"fbs/spinbox_disable.png", {100, 30}}, {"fbs/depth.png", {110, 30}},
        {"fbs/bandwidth_N.png", {80, 30}},    {"fbs/bandwidth_W.png", {80, 30}},
        {"fbs/fix_off.png", {60, 30}},        {"fbs/fix_on.png", {60, 30}},
        {"fbs/fixall_off.png", {60, 30}},     {"fbs/fixall_on.png", {60, 30}},
        {"fbs/bypass_off.png", {60, 30}},     {"fbs/bypass_on.png", {60, 30}},
        {"fbs/resetbtn.png", {90, 30}},       {"aec/ACTIVE-ON.png", {120, 36}},
        {"aec/ACTIVE-OFF.png", {120, 36}},    {"aec/ANS1.png", {140, 72}},
        {"aec/value-bg.png", {120, 36}},      {"aec/up-onclick.png", {50, 40}},
        {"aec/down-onclick.png", {50, 40}},   {"ducker/black-btn.png", {90, 32}},
        {"ducker/checked.png", {90, 32}},     {"ducker/gray-button.png", {90, 32}},
        {"fbs/combo.png", {132, 20}},
    };
    // Each resource is checked for its pixel size, one row per image.
    for (const auto &i : images)
        QTest::newRow(i.first) << QStringLiteral(":/images/") + i.first << i.second;
}

void TstFbsWidget::images()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    verifyImage(resource, size);
}

void TstFbsWidget::languageChange()
{
    // A name set before the translation is installed must survive the retranslation; the combo's
    // numbers and the window title stay untranslated.
    page->setChannelName(1, QStringLiteral("Lectern"));
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    const QList<QPair<const char *, const char *>> texts = {
        {"label_9", "最大压陷值"},  {"label_10", "浮动带宽"},     {"label", "频段"},
        {"label_2", "频率(Hz)"},    {"label_3", "增益(dB)"},      {"label_4", "带宽(otc)"},
        {"label_5", "固定频段"},    {"label_6", "固定所有"},      {"label_7", "禁用频段"},
        {"label_8", "禁用所有"},    {"label_13", "噪音抑制等级:"}, {"label_11", "输入源:"},
    };
    for (const auto &t : texts)
        QCOMPARE(child<QLabel>(t.first)->text(), QString::fromUtf8(t.second));
    QCOMPARE(button("resetPushButton")->text(), QString::fromUtf8("重置"));
    QCOMPARE(button("disableAllPushButton")->text(), QString::fromUtf8("启用"));
    QCOMPARE(button("activeBtn")->text(), QString::fromUtf8("启用"));
    QCOMPARE(button("input96Btn")->text(), QString::fromUtf8("自动混音"));
    QCOMPARE(button("input2Btn")->text(), QStringLiteral("Lectern"));
    QCOMPARE(combo()->itemText(4), QStringLiteral("5"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QVERIFY(button("fixPushButton")->text().isEmpty());
    // Removing the translation brings the English texts back.
    chinese.remove();
    QCOMPARE(child<QLabel>("label_9")->text(), QStringLiteral("MAX DEPTH"));
    QCOMPARE(button("disableAllPushButton")->text(), QStringLiteral("ACTIVE"));
    QCOMPARE(sent->count(), 0);
}

void TstFbsWidget::recentresFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::newRow("narrower") << 1000 << 5;
    QTest::newRow("20 wider") << 1261 << 5;
    QTest::newRow("21 wider") << 1262 << 5;
    QTest::newRow("wide") << 1641 << 195;
}

void TstFbsWidget::recentresFrame()
{
    QFETCH(int, width);
    QFETCH(int, x);
    verifyFramePlace(page, child<QFrame>("frame_8"), width, {x, 40});
}

void TstFbsWidget::octaves_data()
{
    QTest::addColumn<double>("octaves");
    QTest::addColumn<double>("q");
    // These values fit Q = sqrt(2^N) / (2^N - 1) for N octaves: for 2 octaves, 2 / 3. The test
    // compares ratios to within 1e-5.
    QTest::newRow("1") << 1.0 << 1.41421;
    QTest::newRow("2") << 2.0 << 0.666667;
    QTest::newRow("0.02") << 0.02 << 72.1342;
}

void TstFbsWidget::octaves()
{
    QFETCH(double, octaves);
    QFETCH(double, q);
    QVERIFY(std::fabs(octavesToQ(octaves) / q - 1) < 1e-5);
}

void TstFbsWidget::operatorCommands_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArrayList>("commands");

    // Judging by the rows, gain goes out in tenths of a dB (-12.5 typed is -125), width in
    // hundredths of an octave (0.5 is 50, the default 0.02 is 2) and depth in tenths (-0.3 is -3,
    // -20 is -200).
    const QMap<int, QString> allFixed = fbsBands([](int i) { return fbsBand(i, "20", "2", 0, 1); });
    const QMap<int, QString> allBypassed = fbsBands([](int i) { return fbsBand(i, "20", "2", 1); });

    QTest::newRow("fix band 1")
        << QStringList{"click fixPushButton"}
        << QByteArrayList{fbsCommand(fbsHead(), {{0, fbsBand(0, "20", "2", 0, 1)}})};
    // After 'band 0' empties the selector, fix still acts on band 4, index 3.
    QTest::newRow("an emptied band selector keeps its band")
        << QStringList{"band 4", "band 0", "click fixPushButton"}
        << QByteArrayList{fbsCommand(fbsHead(), {{3, fbsBand(3, "20", "2", 0, 1)}})};
    QTest::newRow("frequency typed into a fixed band")
        << QStringList{"band 2", "click fixPushButton", "type frqDoubleSpinBox 1234.56"}
        << QByteArrayList{fbsCommand(fbsHead(), {{1, fbsBand(1, "20", "2", 0, 1)}}),
                          fbsCommand(fbsHead(), {{1, fbsBand(1, "1234.56", "2", 0, 1)}})};
    QTest::newRow("gain and width typed")
        << QStringList{"click fixPushButton", "type gainDoubleSpinBox -12.5",
                       "type otcDoubleSpinBox 0.5"}
        << QByteArrayList{fbsCommand(fbsHead(), {{0, fbsBand(0, "20", "2", 0, 1)}}),
                          fbsCommand(fbsHead(), {{0, fbsBand(0, "20", "2", 0, 1, "-125")}}),
                          fbsCommand(fbsHead(), {{0, fbsBand(0, "20", "50", 0, 1, "-125")}})};
    // An unfixed band's boxes are disabled, so typed values change nothing and send nothing.
    QTest::newRow("an unfixed band takes no typing")
        << QStringList{"type gainDoubleSpinBox -5", "type frqDoubleSpinBox 900"}
        << QByteArrayList{};
    // Fix all sets the head's fix and every band's fix; a second click returns to the default
    // command.
    QTest::newRow("fix all, then off again")
        << QStringList{"click fixAllPushButton", "click fixAllPushButton"}
        << QByteArrayList{fbsCommand(fbsHead(0, 1, "-200", 1), allFixed), fbsCommand()};
    QTest::newRow("bypass band 3")
        << QStringList{"band 3", "click disablePushButton"}
        << QByteArrayList{fbsCommand(fbsHead(), {{2, fbsBand(2, "20", "2", 1)}})};
    // The second ACTIVE click also clears band 3's own bypass, ending at the default command.
    QTest::newRow("ACTIVE bypasses everything, then clears every bypass")
        << QStringList{"band 3", "click disablePushButton", "click disableAllPushButton",
                       "click disableAllPushButton"}
        << QByteArrayList{fbsCommand(fbsHead(), {{2, fbsBand(2, "20", "2", 1)}}),
                          fbsCommand(fbsHead(1), allBypassed),
                          fbsCommand()};
    // The overview switch acts like ACTIVE: off bypasses all bands, on restores the default.
    QTest::newRow("overview switch off and on")
        << QStringList{"overview off", "overview on"}
        << QByteArrayList{fbsCommand(fbsHead(1), allBypassed), fbsCommand()};
    QTest::newRow("reset under fix all sends nothing")
        << QStringList{"click fixAllPushButton", "click resetPushButton"}
        << QByteArrayList{fbsCommand(fbsHead(0, 1, "-200", 1), allFixed)};
    // rst goes out as 1 only in the reset's own command; the next command, here from iswd, carries
    // 0.
    QTest::newRow("reset request goes out once")
        << QStringList{"click resetPushButton", "click iswdPushButton"}
        << QByteArrayList{fbsCommand(fbsHead(0, 1, "-200", 0, 1)), fbsCommand(fbsHead(0, 0))};
    QTest::newRow("bandwidth flag") << QStringList{"click iswdPushButton", "click iswdPushButton"}
                                    << QByteArrayList{fbsCommand(fbsHead(0, 0)), fbsCommand()};
    QTest::newRow("depth typed") << QStringList{"type mxdpDoubleSpinBox -0.3"}
                                 << QByteArrayList{fbsCommand(fbsHead(0, 1, "-3"))};
    // Typing -20 back restores the default command.
    QTest::newRow("depth typed off the slider's grid")
        << QStringList{"type mxdpDoubleSpinBox -7.4", "type mxdpDoubleSpinBox -20"}
        << QByteArrayList{fbsCommand(fbsHead(0, 1, "-74")), fbsCommand()};
    // Typing the value already shown sends nothing.
    QTest::newRow("depth typed as it stands") << QStringList{"type mxdpDoubleSpinBox -20"}
                                              << QByteArrayList{};
}

void TstFbsWidget::operatorCommands()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArrayList, commands);
    for (const QString &s : steps)
        perform(s);
    const QByteArrayList got = sentCommands();
    // Sizes are compared first, then each command, so a mismatch reports the first command that
    // differs.
    QCOMPARE(got.size(), commands.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i), commands.at(i));
}

void TstFbsWidget::resetKeepsFixedBands()
{
    // The reply leaves band 6 with the unit's 3000 Hz, width 10 and -90; the operator then fixes
    // it. The reset sends one command with rst 1 in which only band 6 keeps those values, and band
    // 3 is back at 20 Hz, 0.02 octaves and no bypass.
    reply("<HFbs no=\"96\"><Band no=\"2\" frq=\"800\" wd=\"30\" bypass=\"1\">-60</Band>"
          "<Band no=\"5\" frq=\"3000\" wd=\"10\">-90</Band></HFbs>");
    perform("band 6");
    perform("click fixPushButton");
    sent->clear();
    perform("click resetPushButton");
    QCOMPARE(sentCommands(), QByteArrayList({fbsCommand(fbsHead(0, 1, "-200", 0, 1),
                                                  {{5, fbsBand(5, "3000", "10", 0, 1, "-90")}})}));
    // The selected fixed band's boxes still show its values after the reset.
    QCOMPARE(box("frqDoubleSpinBox")->value(), 3000.0);
    perform("band 3");
    QCOMPARE(box("frqDoubleSpinBox")->value(), 20.0);
    QCOMPARE(box("otcDoubleSpinBox")->value(), 0.02);
    QVERIFY(!button("disablePushButton")->isChecked());
    QCOMPARE(sent->count(), 1);
}

void TstFbsWidget::depthSliderDragShowsThenSends()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *slider = child<QSlider>("mxdpHorizontalSlider");
    QDoubleSpinBox *depth = box("mxdpDoubleSpinBox");
    // Drag the handle from its left end to the position of -155 and let go.
    const QPoint from(10, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(slider->isSliderDown());
    const int span = slider->width() - 18; // handle 18 px wide
    // 45/200 of the span from the left end is about 45 tenths above -200, near -155; the check
    // asks only for a position between -200 and -100.
    const QPoint to(9 + qRound(span * 45.0 / 200.0), from.y());
    sendMouseMove(slider, to, Qt::LeftButton);
    const int position = slider->sliderPosition();
    QVERIFY2(position > -200 && position < -100, qPrintable(QString::number(position)));
    // While the handle is down, the box follows the slider position in tenths, yet nothing is
    // sent.
    QCOMPARE(depth->value(), position / 10.0);
    QCOMPARE(sent->count(), 0);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
    // Release commits the value and sends exactly one command, with the depth in tenths.
    QCOMPARE(slider->value(), position);
    QCOMPARE(sentCommands(),
             QByteArrayList({fbsCommand(fbsHead(0, 1, QString::number(position)))}));

    // The same through the slider's own signals, at exactly -155.
    sent->clear();
    // setSliderDown and setSliderPosition raise the slider's pressed, moved and released signals
    // without a mouse.
    slider->setSliderDown(true);
    slider->setSliderPosition(-155);
    QCOMPARE(depth->value(), -15.5);
    QCOMPARE(sent->count(), 0);
    slider->setSliderDown(false);
    QCOMPARE(sentCommands(), QByteArrayList({fbsCommand(fbsHead(0, 1, "-155"))}));
}

void TstFbsWidget::blockButtonsDriveTheOverview()
{
    DspMoudle overview;
    auto *indicator = overview.findChild<QPushButton *>("fbsActiveBtn");
    QVERIFY(indicator);
    // The page writes to whatever DspMoudle its dspMoudle pointer names; a local one is enough to
    // watch fbsActiveBtn.
    page->dspMoudle = &overview;
    overview.setFbsActiveBtn(true);
    // ACTIVE checked bypasses the block, so the indicator goes dark; a second click lights it
    // again.
    perform("click disableAllPushButton");
    QVERIFY(!indicator->isChecked());
    perform("click disableAllPushButton");
    QVERIFY(indicator->isChecked());
    // The overview's own switch does not come back to it.
    overview.setFbsActiveBtn(false);
    perform("overview on");
    QVERIFY(!indicator->isChecked());
    // There are three commands: two from the ACTIVE clicks and one from the overview switch.
    QCOMPARE(sent->count(), 3);
}

void TstFbsWidget::graphFollowsTheBands()
{
    // Band 0's -200 is -20 dB and its width 100 is one octave, Q 1.41421. Band 1 is fixed, so only
    // its handle shows, at y 74: 34 for 0 dB plus 4 px for each of its 10 dB of cut.
    reply("<HFbs no=\"96\" mxdp=\"-200\"><Band no=\"0\" frq=\"1000\" wd=\"100\">-200</Band>"
          "<Band no=\"1\" frq=\"5000\" wd=\"50\" fix=\"1\">-100</Band></HFbs>");
    FeedbackSup *g = graph();
    QCOMPARE(g->filterBands.at(0).freq, 1000.0);
    QCOMPARE(g->filterBands.at(0).gain, -20.0);
    QVERIFY(std::fabs(g->filterBands.at(0).q - 1.41421) < 1e-5);
    QCOMPARE(g->filterBands.at(2).q, 50.0); // 0.02 octaves: the graph's limit
    QVERIFY(!g->isHandleVisible(0));
    QVERIFY(g->isHandleVisible(1));
    QCOMPARE(g->handles.at(1).y(), 10.0 + 64);
    // The curve is the sum of the notches: deepest at 1 kHz, flat far away.
    const int at1k = qRound(GraphArea::frequencyToX(1000)) - GraphArea::kPlotLeft;
    // At 1 kHz the curve lies more than 70 px below the flat line at 34; the first point is still
    // flat.
    QVERIFY(g->curve.at(at1k).y() > 34 + 70);
    QCOMPARE(g->curve.at(0).y(), 34.0);

    perform("click fixAllPushButton");
    // Fix all shows the handles of the page's 16 bands; the graph's 8 remaining bands stay hidden
    // at 0 dB.
    for (int i = 0; i < 16; ++i)
        QVERIFY(g->isHandleVisible(i));
    for (int i = 16; i < 24; ++i) {
        QVERIFY(!g->isHandleVisible(i));
        QCOMPARE(g->filterBands.at(i).gain, 0.0);
    }
    perform("click disableAllPushButton");
    // ACTIVE bypasses every band, and the curve goes flat.
    for (int i = 0; i < 16; ++i)
        QVERIFY(g->filterBands.at(i).bypass);
    for (const QPointF &p : qAsConst(g->curve))
        QCOMPARE(p.y(), 34.0);
}

void TstFbsWidget::handleDragSelectsAndSends()
{
    reply("<HFbs no=\"96\"><Band no=\"2\" frq=\"1000\" wd=\"2\" fix=\"1\">0</Band></HFbs>");
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(combo()->currentIndex(), 0);
    FeedbackSup *g = graph();
    // Band 3's handle sits at 1 kHz (x 403.87), 0 dB (y 34).
    const QPoint handle(404, 34);
    // Pressing on band 3's handle selects it, enables its boxes and sends at once. The frequency
    // is read back from the pressed pixel: 404 is 1001.34 Hz, not exactly 1000.
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, handle);
    QCOMPARE(combo()->currentIndex(), 2);
    QVERIFY(box("frqDoubleSpinBox")->isEnabled());
    QCOMPARE(sentCommands(),
             QByteArrayList({fbsCommand(fbsHead(), {{2, fbsBand(2, "1001.34", "2", 0, 1)}})}));
    sent->clear();
    // x 380 is 781.5527 Hz, y 70 is -9 dB: one command with the boxes' 781.55.
    const QPoint target(380, 70);
    // The drag sends only on release: a single command with -9 dB written as -90.
    sendMouseMove(g, target, Qt::LeftButton);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, target);
    QCOMPARE(sentCommands(),
             QByteArrayList(
                 {fbsCommand(fbsHead(), {{2, fbsBand(2, "781.55", "2", 0, 1, "-90")}})}));
    QCOMPARE(box("frqDoubleSpinBox")->value(), 781.55);
    QCOMPARE(box("gainDoubleSpinBox")->value(), -9.0);
    QCOMPARE(g->filterBands.at(2).freq, 781.55);

    // A hidden handle is never picked.
    sent->clear();
    // The press at x 25 picks no handle, so the drag sends nothing and band 3 stays selected.
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, QPoint(25, 34));
    sendMouseMove(g, QPoint(200, 100), Qt::LeftButton);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QCOMPARE(sent->count(), 0);
    QCOMPARE(combo()->currentIndex(), 2);
}

void TstFbsWidget::dragSlotRoundsAsTheBoxesShow()
{
    perform("band 5");
    perform("click fixPushButton");
    sent->clear();
    // valueChangedSlot takes a band index, a frequency and a gain in dB, rounded as the boxes show
    // them: 1234.5678 to 1234.57 Hz, -12.25 to -12.3 dB, sent as -123. Indices 16 and -1 lie
    // outside the 16 bands and are ignored.
    page->valueChangedSlot(4, 1234.5678, -12.25);
    page->valueChangedSlot(16, 500, -3);
    page->valueChangedSlot(-1, 500, -3);
    QCOMPARE(sentCommands(),
             QByteArrayList(
                 {fbsCommand(fbsHead(), {{4, fbsBand(4, "1234.57", "2", 0, 1, "-123")}})}));
    QDomDocument doc;
    QDomElement fbs = doc.createElement("FBS");
    page->writeFbsConfig(doc, fbs);
    // The file holds the same rounded values, with the gain in dB rather than tenths.
    const QDomElement b4 = fbs.firstChildElement("bands").childNodes().at(4).toElement();
    QCOMPARE(b4.attribute("frq"), QStringLiteral("1234.57"));
    QCOMPARE(b4.text(), QStringLiteral("-12.3"));
}

void TstFbsWidget::replyChangesBandsAndGraphSilently()
{
    DspMoudle overview;
    page->dspMoudle = &overview;
    auto *indicator = overview.findChild<QPushButton *>("fbsActiveBtn");
    // The indicator starts dark, so the reply's bypass 0 visibly lights it without any send.
    indicator->setChecked(false);
    reply("<HFbs no=\"96\" bypass=\"0\" iswd=\"0\" mxdp=\"-153\" fix=\"0\">"
          "<Band no=\"0\" frq=\"1234.567\" wd=\"25\" bypass=\"0\" fix=\"1\">-187</Band>"
          "<Band no=\"1\" frq=\"0\" wd=\"0\">-5</Band></HFbs>");
    QCOMPARE(sent->count(), 0);
    QVERIFY(indicator->isChecked());
    QVERIFY(!button("iswdPushButton")->isChecked());
    // mxdp -153 is in tenths: the box shows -15.3 and the slider -153.
    QCOMPARE(box("mxdpDoubleSpinBox")->value(), -15.3);
    QCOMPARE(child<QSlider>("mxdpHorizontalSlider")->value(), -153);
    QVERIFY(button("fixPushButton")->isChecked());
    // The box rounds 1234.567 to 1234.57 while the graph keeps 1234.567; width 25 is 0.25 octaves
    // and gain -187 is -18.7 dB.
    QCOMPARE(box("frqDoubleSpinBox")->value(), 1234.57);
    QCOMPARE(box("gainDoubleSpinBox")->value(), -18.7);
    QCOMPARE(box("otcDoubleSpinBox")->value(), 0.25);
    QVERIFY(box("frqDoubleSpinBox")->isEnabled());
    QCOMPARE(graph()->filterBands.at(0).freq, 1234.567);
    QVERIFY(graph()->isHandleVisible(0));
    // Band 2: 0 Hz and 0 octaves are held in the boxes' ranges, and nothing goes back.
    perform("band 2");
    QCOMPARE(box("frqDoubleSpinBox")->value(), 20.0);
    QCOMPARE(box("otcDoubleSpinBox")->value(), 0.01);
    QCOMPARE(graph()->filterBands.at(1).freq, 20.0);
    QCOMPARE(sent->count(), 0);
    // The unit's values are kept as they stand, not as the boxes round them.
    QCOMPARE(page->buildFbsCommand().toUtf8(),
             fbsCommand(fbsHead(0, 0, "-153"), {{0, fbsBand(0, "1234.57", "25", 0, 1, "-187")},
                                       {1, fbsBand(1, "20", "1", 0, 0, "-5")}}));
    // A depth of -123.4 tenths shows as -12.3 in the box and -123 on the slider, yet the next
    // command carries -123.4 and 123.456 unchanged.
    reply("<HFbs no=\"96\" mxdp=\"-123.4\"><Band no=\"0\" frq=\"123.456\" fix=\"1\">-1</Band>"
          "</HFbs>");
    perform("band 1");
    QCOMPARE(box("frqDoubleSpinBox")->value(), 123.46);
    QCOMPARE(box("mxdpDoubleSpinBox")->value(), -12.3);
    QCOMPARE(child<QSlider>("mxdpHorizontalSlider")->value(), -123);
    QCOMPARE(sent->count(), 0);
    perform("click iswdPushButton");
    QCOMPARE(sentCommands(), QByteArrayList({fbsCommand(fbsHead(0, 1, "-123.4"),
                                                  {{0, fbsBand(0, "123.456", "25", 0, 1, "-1")},
                                                   {1, fbsBand(1, "20", "1", 0, 0, "-5")}})}));
}

void TstFbsWidget::replyWithoutDepthLeavesBlockButtons()
{
    DspMoudle overview;
    page->dspMoudle = &overview;
    auto *indicator = overview.findChild<QPushButton *>("fbsActiveBtn");
    // The indicator starts lit. The reply's head bypass and fix leave ACTIVE, fix all and the
    // indicator alone, and with no mxdp the depth box keeps -20.
    indicator->setChecked(true);
    reply("<HFbs no=\"96\" bypass=\"1\" fix=\"1\" iswd=\"0\"><Band no=\"0\" frq=\"500\">-40</Band>"
          "</HFbs>");
    QVERIFY(!button("disableAllPushButton")->isChecked());
    QVERIFY(!button("fixAllPushButton")->isChecked());
    QVERIFY(indicator->isChecked());
    QCOMPARE(box("mxdpDoubleSpinBox")->value(), -20.0);
    // The graph and band editor follow, and so does the bandwidth button.
    QVERIFY(!button("iswdPushButton")->isChecked());
    QCOMPARE(box("frqDoubleSpinBox")->value(), 500.0);
    QVERIFY(box("frqDoubleSpinBox")->isEnabled());
    // The head's fix shows every handle, band 5's included, and its bypass marks band 0 bypassed
    // in the graph.
    QVERIFY(graph()->isHandleVisible(5));
    QVERIFY(graph()->filterBands.at(0).bypass);
    QCOMPARE(sent->count(), 0);
    // The next command carries the head's bypass 1 and fix 1, while band 0 itself has neither.
    perform("click iswdPushButton");
    QCOMPARE(sentCommands(),
             QByteArrayList({fbsCommand(fbsHead(1, 1, "-200", 1),
                                        {{0, fbsBand(0, "500", "2", 0, 0, "-40")}})}));
}

void TstFbsWidget::replyForAFixedBand()
{
    // With band 0 fixed by the operator, a reply without fix changes only the band's bypass and
    // keeps 440 Hz and width 2. A reply with fix 1 takes the unit's 900 Hz, 30 and -50.
    perform("click fixPushButton");
    perform("type frqDoubleSpinBox 440");
    sent->clear();
    reply("<HFbs no=\"96\"><Band no=\"0\" frq=\"900\" wd=\"30\" bypass=\"1\">-50</Band></HFbs>");
    QCOMPARE(page->buildFbsCommand().toUtf8(),
             fbsCommand(fbsHead(), {{0, fbsBand(0, "440", "2", 1, 1)}}));
    QVERIFY(button("disablePushButton")->isChecked());
    reply("<HFbs no=\"96\"><Band no=\"0\" frq=\"900\" wd=\"30\" fix=\"1\">-50</Band></HFbs>");
    QCOMPARE(page->buildFbsCommand().toUtf8(),
             fbsCommand(fbsHead(), {{0, fbsBand(0, "900", "30", 1, 1, "-50")}}));
    QCOMPARE(box("frqDoubleSpinBox")->value(), 900.0);
    QCOMPARE(sent->count(), 0);
}

void TstFbsWidget::replyFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QByteArray>("command");
    // A tag other than HFbs is ignored. Band numbers 16, -1 and nan are skipped, but a missing or
    // malformed number such as x means band 0. A later element then overwrites only the fields it
    // gives (bypass 1, gain -40).
    QTest::newRow("another tag")
        << "<HFbx no=\"96\" bypass=\"1\"><Band no=\"0\" frq=\"99\"/></HFbx>" << fbsCommand();
    QTest::newRow("bands 16, -1 and nan are none")
        << "<HFbs no=\"96\"><Band no=\"16\" frq=\"99\">-1</Band><Band no=\"-1\" frq=\"99\"/>"
           "<Band no=\"nan\" frq=\"99\">-1</Band><Other no=\"3\" frq=\"99\"/></HFbs>"
        << fbsCommand();
    QTest::newRow("a band without a number, or a malformed one, is band 0")
        << "<HFbs no=\"96\"><Band frq=\"300\" wd=\"100\">-30</Band>"
           "<Band no=\"x\" bypass=\"1\">-40</Band></HFbs>"
        << fbsCommand(fbsHead(), {{0, fbsBand(0, "300", "100", 1, 0, "-40")}});
    // NaN, infinities and exponents too large for a double leave every value as it was.
    QTest::newRow("nan, inf and overflow keep the values")
        << "<HFbs no=\"96\" mxdp=\"nan\"><Band no=\"0\" frq=\"nan\" wd=\"inf\">-inf</Band>"
           "<Band no=\"1\" frq=\"1e400\" wd=\"-1e999\">nan</Band></HFbs>"
        << fbsCommand();
    // Finite values are held in range: frequency to 20..20000, width to 1..400 hundredths, gain to
    // -300..0 tenths, depth to at most 0.
    QTest::newRow("huge and negative values are held in range")
        << "<HFbs no=\"96\" mxdp=\"1e300\"><Band no=\"0\" frq=\"1e300\" wd=\"1e300\">1e300</Band>"
           "<Band no=\"1\" frq=\"-5\" wd=\"-5\">-1e300</Band></HFbs>"
        << fbsCommand(fbsHead(0, 1, "0"), {{0, fbsBand(0, "20000", "400", 0, 0, "0")},
                                  {1, fbsBand(1, "20", "1", 0, 0, "-300")}});
    // Non-numeric text reads as 0 and is then held in range, so frequency 0 becomes 20 and width 0
    // becomes 1; bypass 2 counts as set.
    QTest::newRow("malformed numbers read 0")
        << "<HFbs no=\"96\" bypass=\"yes\" iswd=\"x\" mxdp=\"deep\"><Band no=\"3\" frq=\"loud\" "
           "wd=\"\" bypass=\"2\">abc</Band></HFbs>"
        << fbsCommand(fbsHead(0, 0, "0"), {{3, fbsBand(3, "20", "1", 1)}});
    QTest::newRow("flags other than 0 are 1")
        << "<HFbs no=\"96\" bypass=\"7\" fix=\"-1\"><Band no=\"4\" fix=\"3\" bypass=\"9\"/></HFbs>"
        << fbsCommand(fbsHead(1, 1, "-200", 1), {{4, fbsBand(4, "20", "2", 1, 1)}});
}

void TstFbsWidget::replyFields()
{
    QFETCH(QString, reply);
    QFETCH(QByteArray, command);
    // this-> is needed because the fetched QString named reply hides the helper.
    this->reply(reply);
    QCOMPARE(page->buildFbsCommand().toUtf8(), command);
    QCOMPARE(sent->count(), 0);
}

void TstFbsWidget::replyResetIsCarriedOnce()
{
    perform("band 2");
    perform("click fixPushButton");
    sent->clear();
    reply("<HFbs no=\"96\" rst=\"1\"><Band no=\"0\" frq=\"300\">-20</Band>"
          "<Band no=\"1\" frq=\"300\">-20</Band></HFbs>");
    // The reply's rst sends nothing; it is held for the next command, which carries rst 1 once.
    QCOMPARE(sent->count(), 0);
    // Band 1 is reset after its values were taken; band 2 is fixed and keeps the operator's.
    perform("click iswdPushButton");
    perform("click iswdPushButton");
    QCOMPARE(sentCommands(),
             QByteArrayList(
                 {fbsCommand(fbsHead(0, 0, "-200", 0, 1), {{1, fbsBand(1, "20", "2", 0, 1)}}),
                  fbsCommand(fbsHead(), {{1, fbsBand(1, "20", "2", 0, 1)}})}));
}

void TstFbsWidget::writerDefaults()
{
    QDomDocument doc;
    QDomElement fbs = doc.createElement("FBS");
    page->writeFbsConfig(doc, fbs);
    QStringList tags, texts;
    // Walks only the element children, in document order, to check the tag sequence and each head
    // field's text.
    for (QDomElement c = fbs.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        tags << c.tagName();
        if (c.tagName() != "bands")
            texts << c.text();
    }
    QCOMPARE(tags, QStringList({"chan", "bypass", "iswd", "mxdp", "fix", "rst", "bands"}));
    QCOMPARE(texts, QStringList({"96", "0", "1", "-20", "0", "0"}));
    const QDomNodeList bands = fbs.firstChildElement("bands").childNodes();
    QCOMPARE(bands.count(), 16);
    for (int i = 0; i < 16; ++i) {
        const QDomElement b = bands.at(i).toElement();
        QCOMPARE(b.tagName(), QStringLiteral("band"));
        QCOMPARE(b.attributes().count(), 5);
        QCOMPARE(b.attribute("no"), QString::number(i));
        QCOMPARE(b.attribute("frq"), QStringLiteral("20"));
        // The file writes width in octaves (0.02), not in the hundredths the command uses.
        QCOMPARE(b.attribute("wd"), QStringLiteral("0.02"));
        QCOMPARE(b.attribute("bypass"), QStringLiteral("0"));
        QCOMPARE(b.attribute("fix"), QStringLiteral("0"));
        QCOMPARE(b.text(), QStringLiteral("0"));
    }
    QCOMPARE(sent->count(), 0);
}

void TstFbsWidget::configRoundTrip()
{
    perform("band 7");
    perform("click fixPushButton");
    perform("type frqDoubleSpinBox 2345.67");
    perform("type gainDoubleSpinBox -21.4");
    perform("type otcDoubleSpinBox 1.25");
    perform("click disablePushButton");
    perform("click iswdPushButton");
    perform("type mxdpDoubleSpinBox -7.5");
    // Band 7 carries operator values and band 10 the unit's. Both must survive being written, read
    // into a second page and sent once from there.
    reply("<HFbs no=\"96\"><Band no=\"10\" frq=\"6543.21\" wd=\"7\">-33</Band></HFbs>");
    QDomDocument doc;
    QDomElement fbs = doc.createElement("FBS");
    page->writeFbsConfig(doc, fbs);

    FbsWidget other;
    QSignalSpy otherSent(&other, &FbsWidget::sendCmdSignal);
    other.readFbsConfig(fbs);
    // The typed 1.25 octaves is 125, the depth -7.5 is -75 and the gain -21.4 is -214.
    const QByteArray expected =
        fbsCommand(fbsHead(0, 0, "-75"), {{6, fbsBand(6, "2345.67", "125", 1, 1, "-214")},
                                 {10, fbsBand(10, "6543.21", "7", 0, 0, "-33")}});
    QCOMPARE(page->buildFbsCommand().toUtf8(), expected);
    QCOMPARE(otherSent.count(), 1);
    QCOMPARE(otherSent.first().first().toByteArray(), expected);
    QCOMPARE(other.findChild<QDoubleSpinBox *>("mxdpDoubleSpinBox")->value(), -7.5);
    QCOMPARE(other.findChild<QSlider *>("mxdpHorizontalSlider")->value(), -75);
    QVERIFY(!other.findChild<QPushButton *>("iswdPushButton")->isChecked());
    QCOMPARE(other.findChild<FeedbackSup *>()->filterBands.at(6).freq, 2345.67);
    QVERIFY(other.findChild<FeedbackSup *>()->isHandleVisible(6));
}

void TstFbsWidget::readerFields_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArrayList>("commands");
    // Only an FBS element is read. chan in the file is ignored, so the page stays on 96 while it
    // still takes the file's bypass.
    QTest::newRow("another tag") << "<Fbs><bypass>1</bypass></Fbs>" << QByteArrayList{};
    QTest::newRow("another module stays this one's")
        << "<FBS><chan>3</chan><bypass>1</bypass></FBS>"
        << QByteArrayList{fbsCommand(fbsHead(1))};
    // Band 0's frequency 0 is held at 20 and its 0.5 octaves becomes 50. Band 1's non-finite
    // values keep the defaults. The child named x is still read as band 3 and held in range. The
    // depth ends at -200 after nan and -1e300.
    QTest::newRow("hostile bands")
        << "<FBS><mxdp>nan</mxdp><bands>"
           "<band no=\"0\" frq=\"0\" wd=\"0.5\" fix=\"1\">-3</band>"
           "<band no=\"1\" frq=\"nan\" wd=\"inf\" fix=\"1\">nan</band>"
           "<band no=\"2\">-4</band>"
           "<band no=\"16\" frq=\"99\"/><band no=\"-1\" frq=\"99\"/><band no=\"inf\" frq=\"99\"/>"
           "<x no=\"3\" frq=\"1e300\" wd=\"9\" bypass=\"5\">-99</x>"
           "</bands><mxdp>-1e300</mxdp><Other/></FBS>"
        << QByteArrayList{fbsCommand(fbsHead(), {{0, fbsBand(0, "20", "50", 0, 1, "-30")},
                                                 {1, fbsBand(1, "20", "2", 0, 1)},
                                                 {2, fbsBand(2, "20", "1", 0, 0, "-40")},
                                                 {3, fbsBand(3, "20000", "400", 1, 0, "-300")}})};
    // File widths are in octaves, so wd 1 goes out as 100; a reply's width is already in
    // hundredths.
    QTest::newRow("a band without a number is band 0")
        << "<FBS><bands><band frq=\"300\" wd=\"1\">-3</band></bands></FBS>"
        << QByteArrayList{fbsCommand(fbsHead(), {{0, fbsBand(0, "300", "100", 0, 0, "-30")}})};
    QTest::newRow("fields it does not mention keep their values")
        << "<FBS><iswd>0</iswd></FBS>" << QByteArrayList{fbsCommand(fbsHead(0, 0))};
}

void TstFbsWidget::readerFields()
{
    QFETCH(QString, file);
    QFETCH(QByteArrayList, commands);
    readFile(file);
    QCOMPARE(sentCommands(), commands);
    QDomDocument doc;
    QDomElement fbs = doc.createElement("FBS");
    page->writeFbsConfig(doc, fbs);
    // Whatever the file says, the page keeps writing chan 96.
    QCOMPARE(fbs.firstChildElement("chan").text(), QStringLiteral("96"));
}

void TstFbsWidget::readerSendsTheFileReset()
{
    DspMoudle overview;
    page->dspMoudle = &overview;
    auto *indicator = overview.findChild<QPushButton *>("fbsActiveBtn");
    indicator->setChecked(false);
    // The depth differs from the box, so the refresh moves the slider before the send.
    readFile("<FBS><rst>1</rst><mxdp>-10</mxdp></FBS>");
    // The reset goes out with the first file only. The second file's bypass sends again with rst
    // back at 0 and leaves the indicator dark.
    readFile("<FBS><bypass>1</bypass></FBS>");
    QCOMPARE(sentCommands(), QByteArrayList({fbsCommand(fbsHead(0, 1, "-100", 0, 1)),
                                             fbsCommand(fbsHead(1, 1, "-100"))}));
    QVERIFY(!indicator->isChecked());
    readFile("<FBS><bypass>0</bypass></FBS>");
    QVERIFY(indicator->isChecked());
}

void TstFbsWidget::channelNames()
{
    // Indices 0 to 15 rename input1Btn to input16Btn; 16 and -1 are ignored, and the automixer
    // button keeps its own label.
    page->setChannelName(0, QStringLiteral("Chair"));
    page->setChannelName(15, QStringLiteral("Dante 4"));
    page->setChannelName(16, QStringLiteral("x"));
    page->setChannelName(-1, QStringLiteral("x"));
    QCOMPARE(button("input1Btn")->text(), QStringLiteral("Chair"));
    QCOMPARE(button("input16Btn")->text(), QStringLiteral("Dante 4"));
    QCOMPARE(button("input96Btn")->text(), QStringLiteral("AUTOMIXER"));
    QCOMPARE(sent->count(), 0);
}

QTEST_MAIN(TstFbsWidget)
#include "tst_fbswidget.moc"
