/*
 * Checks FramelessDrag's two helpers. keepFixedSize resizes a widget to a fixed size only for a
 * paint event whose rectangle starts at the top-left corner and differs from that size in both
 * width and height. The press/move pair moves a widget by the pointer's global travel, keeping the
 * last global point in a QPoint the caller owns and passes to both.
 */
#include "widgets/framelessdrag.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

class TestFramelessDrag : public QObject
{
    Q_OBJECT

private slots:
    void keepFixedSize_data()
    {
        QTest::addColumn<QRect>("paintRect");
        QTest::addColumn<bool>("resized");
        QTest::newRow("corner, other width and height") << QRect(0, 0, 40, 30) << true;
        QTest::newRow("corner, fixed width") << QRect(0, 0, 200, 30) << false;
        QTest::newRow("corner, fixed height") << QRect(0, 0, 40, 100) << false;
        QTest::newRow("corner, fixed size") << QRect(0, 0, 200, 100) << false;
        QTest::newRow("not at the corner") << QRect(1, 0, 40, 30) << false;
    }

    void keepFixedSize()
    {
        QFETCH(QRect, paintRect);
        QFETCH(bool, resized);
        QWidget w;
        w.resize(50, 60);
        QPaintEvent event(paintRect);
        FramelessDrag::keepFixedSize(&w, &event, QSize(200, 100));
        // The widget starts at 50x60, so an unchanged size shows that keepFixedSize left it alone;
        // only the first row differs from 200x100 in both width and height at the corner.
        QCOMPARE(w.size(), resized ? QSize(200, 100) : QSize(50, 60));
    }

    void dragFollowsPointer()
    {
        QWidget w;
        w.move(100, 100);
        QPoint last;
        auto event = [](QEvent::Type type, const QPoint &global) {
            // Only the global position matters to the helpers, so the local position is left at
            // the origin.
            return QMouseEvent(type, QPointF(), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
        };
        const QMouseEvent press = event(QEvent::MouseButtonPress, QPoint(300, 200));
        FramelessDrag::press(last, &press);
        QCOMPARE(last, QPoint(300, 200));
        QCOMPARE(w.pos(), QPoint(100, 100));
        const QMouseEvent step = event(QEvent::MouseMove, QPoint(330, 190));
        // move shifts by the travel since last: (330,190) minus (300,200) is (30,-10), which takes
        // (100,100) to (130,90).
        FramelessDrag::move(&w, last, &step);
        QCOMPARE(w.pos(), QPoint(130, 90));
        QCOMPARE(last, QPoint(330, 190));
        const QMouseEvent back = event(QEvent::MouseMove, QPoint(320, 195));
        // last was updated by the previous move, so this step is (-10,5) from (330,190), not from
        // the press point, giving (120,95).
        FramelessDrag::move(&w, last, &back);
        QCOMPARE(w.pos(), QPoint(120, 95));
    }
};

QTEST_MAIN(TestFramelessDrag)
#include "tst_framelessdrag.moc"
