/*
 * Tests the frame helpers of SettingsDialogFrame through FramedDialog, which builds a title bar
 * with makeTitleBar, calls setUp last and passes its own mouse presses and moves to press and
 * move, sharing its last point between them. The mouse helper sends synthetic presses, moves and
 * releases straight to a child widget. The tests check the window flags and fixed size, the title
 * bar's layout and object names, and dragging from a label or the title bar but not from a push
 * button. They also check the jump limit and that clearHover drops the hover state.
 */
#include <QtTest>

#include "settings/settingsdialogframe.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// The frame the unit-settings dialogs share: frameless and fixed, dragged by its background
// with any button (optionally refusing jumps), and its title bar.

namespace {

class FramedDialog : public QDialog
{
public:
    explicit FramedDialog(int maxStep)
        : maxStep(maxStep)
    {
        // The size is set before setUp runs, and frameAndSize expects the dialog fixed at this 300
        // by 200.
        resize(300, 200);
        QFont font;
        font.setFamily(QStringLiteral("Arial Unicode MS"));
        bar = SettingsDialogFrame::makeTitleBar(this, QRect(0, 0, 300, 20), font, true);
        label = new QLabel(QStringLiteral("drag me"), this);
        label->setGeometry(10, 40, 100, 20);
        button = new QPushButton(QStringLiteral("press me"), this);
        button->setGeometry(10, 80, 100, 24);
        SettingsDialogFrame::setUp(this);
    }

    SettingsDialogFrame::TitleBar bar;
    QLabel *label = nullptr;
    QPushButton *button = nullptr;
    // Written by press and read by move, so it holds the point from which the next drag step is
    // measured.
    QPoint last;

protected:
    void mousePressEvent(QMouseEvent *e) override { SettingsDialogFrame::press(last, e); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        SettingsDialogFrame::move(this, last, e, maxStep);
    }

private:
    // Passed to move as its step limit: 0 where the tests expect free dragging, kJumpLimit in
    // jumpLimit.
    int maxStep;
};

void mouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    // A release holds no button and any other event holds the given one; a move's own button is
    // NoButton, as Qt reports moves. The local position stays at 5,5, so only the global position
    // drives the drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(5, 5), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

} // namespace

class TstSettingsDialogFrame : public QObject
{
    Q_OBJECT
private slots:
    void frameAndSize();
    void titleBar();
    void dragOverBackground_data();
    void dragOverBackground();
    void jumpLimit_data();
    void jumpLimit();
    void showClearsHover();
};

void TstSettingsDialogFrame::frameAndSize()
{
    FramedDialog d(0);
    QCOMPARE(int(d.windowFlags()), 0x803);
    QCOMPARE(d.minimumSize(), QSize(300, 200));
    QCOMPARE(d.maximumSize(), QSize(300, 200));
    // Minimum and maximum are equal, so this resize leaves the size at 300 by 200.
    d.resize(500, 400);
    QCOMPARE(d.size(), QSize(300, 200));
}

void TstSettingsDialogFrame::titleBar()
{
    FramedDialog d(0);
    QFrame *frame = d.findChild<QFrame *>("frame");
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(0, 0, 300, 20));
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    auto *outer = frame->findChild<QHBoxLayout *>("horizontalLayout_2");
    auto *inner = frame->findChild<QHBoxLayout *>("horizontalLayout");
    QVERIFY(outer && inner);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(inner->contentsMargins().left(), 11);
    QCOMPARE(inner->contentsMargins().right(), 11);
    // With a title the inner layout holds three items in order: the title label, a spacer and the
    // close button.
    QCOMPARE(inner->count(), 3);
    QCOMPARE(inner->itemAt(0)->widget(), d.bar.title);
    QVERIFY(inner->itemAt(1)->spacerItem());
    QCOMPARE(inner->itemAt(2)->widget(), d.bar.closeButton);

    QPushButton *close = d.findChild<QPushButton *>("closePushButton");
    QCOMPARE(close, d.bar.closeButton);
    QCOMPARE(close->minimumSize(), QSize(16, 16));
    QCOMPARE(close->maximumSize(), QSize(16, 16));
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
    QVERIFY(close->isFlat());
    QVERIFY(close->text().isEmpty());
    QCOMPARE(close->styleSheet(),
             QString("QPushButton\n{\n\tborder-image: url(:/images/update/x.png);\n}\n\n"
                     "QPushButton:hover\n{\n\tborder-image: url(:/images/update/x1.png);\n}"));

    QWidget plain;
    SettingsDialogFrame::TitleBarNames names;
    names.frame = "frame_2";
    names.closeButton = "closePushButton_2";
    // Asked for no title, the bar has a null title and its inner layout holds two items; the names
    // given replace the default object names.
    const auto bar = SettingsDialogFrame::makeTitleBar(&plain, QRect(0, 7, 800, 20), QFont(),
                                                       false, names);
    QVERIFY(!bar.title);
    QCOMPARE(bar.frame->objectName(), QString("frame_2"));
    QCOMPARE(bar.closeButton->objectName(), QString("closePushButton_2"));
    QCOMPARE(bar.innerLayout->count(), 2);
}

void TstSettingsDialogFrame::dragOverBackground_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("label, left") << "label" << int(Qt::LeftButton) << true;
    QTest::newRow("label, right") << "label" << int(Qt::RightButton) << true;
    QTest::newRow("label, middle") << "label" << int(Qt::MiddleButton) << true;
    QTest::newRow("title bar") << "frame" << int(Qt::LeftButton) << true;
    QTest::newRow("push button") << "button" << int(Qt::LeftButton) << false;
}

void TstSettingsDialogFrame::dragOverBackground()
{
    QFETCH(QString, over);
    QFETCH(int, button);
    QFETCH(bool, moves);
    FramedDialog d(0);
    d.move(100, 100);
    d.show();
    QWidget *target = over == "label" ? static_cast<QWidget *>(d.label)
                      : over == "frame" ? static_cast<QWidget *>(d.bar.frame)
                                        : static_cast<QWidget *>(d.button);
    const QPoint start = d.pos();
    const auto b = Qt::MouseButton(button);
    // The global steps add up: 500,500 to 530,480 is +30,-20, then to -2000,470 is -2530,-10, for
    // a total of -2500,-30. The second step lands far off screen, and the window is still expected
    // to follow it in full.
    mouse(target, QEvent::MouseButtonPress, QPoint(500, 500), b);
    mouse(target, QEvent::MouseMove, QPoint(530, 480), b);
    mouse(target, QEvent::MouseMove, QPoint(-2000, 470), b); // far off screen: no pull back
    mouse(target, QEvent::MouseButtonRelease, QPoint(-2000, 470), b);
    QCOMPARE(d.pos(), moves ? start + QPoint(-2500, -30) : start);
}

void TstSettingsDialogFrame::jumpLimit_data()
{
    QTest::addColumn<QPoint>("jump");
    QTest::addColumn<bool>("moves");
    // With kJumpLimit as the limit, these rows expect a step of 200 along one axis to be accepted
    // and a step of 201 refused, whether it is along one axis or both.
    QTest::newRow("200 right") << QPoint(200, 0) << true;
    QTest::newRow("200 up") << QPoint(0, -200) << true;
    QTest::newRow("201 right") << QPoint(201, 0) << false;
    QTest::newRow("201 down") << QPoint(0, 201) << false;
    QTest::newRow("201 left and up") << QPoint(-201, -201) << false;
}

void TstSettingsDialogFrame::jumpLimit()
{
    QFETCH(QPoint, jump);
    QFETCH(bool, moves);
    FramedDialog d(SettingsDialogFrame::kJumpLimit);
    d.move(100, 100);
    d.show();
    const QPoint start = d.pos();
    mouse(d.label, QEvent::MouseButtonPress, QPoint(400, 400), Qt::LeftButton);
    mouse(d.label, QEvent::MouseMove, QPoint(400, 400) + jump, Qt::LeftButton);
    QCOMPARE(d.pos(), moves ? start + jump : start);
    // The next step is measured from the last accepted position: after a refused jump, from
    // the press.
    const QPoint anchor = moves ? QPoint(400, 400) + jump : QPoint(400, 400);
    mouse(d.label, QEvent::MouseMove, anchor + QPoint(10, 5), Qt::LeftButton);
    // For "201 right" the jump is refused, so the anchor stays 400,400; the move to 410,405 then
    // shifts the window by 10,5 from its start.
    QCOMPARE(d.pos(), start + (moves ? jump : QPoint()) + QPoint(10, 5));
}

void TstSettingsDialogFrame::showClearsHover()
{
    QPushButton close;
    // The attribute is set by hand because no real pointer hovers over the button in the test.
    close.setAttribute(Qt::WA_UnderMouse, true);
    SettingsDialogFrame::clearHover(&close);
    QVERIFY(!close.testAttribute(Qt::WA_UnderMouse));
}

QTEST_MAIN(TstSettingsDialogFrame)
#include "tst_settingsdialogframe.moc"
