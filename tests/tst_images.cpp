#include <QtTest>

#include <QImage>

// Every image the main window, the meters, the message box and the about dialog address is
// compiled in at the size their forms are laid out for.
class TestImages : public QObject
{
    Q_OBJECT
private slots:
    void present_data();
    void present();
};

void TestImages::present_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QList<QPair<const char *, QSize>> images = {
        {":/images/meter.png", {12, 65}},
        {":/images/update/button_hl.png", {80, 28}},
        {":/images/update/button.png", {80, 28}},
        {":/images/update/x_black.png", {13, 13}},
        {":/images/update/x1.png", {13, 13}},
        {":/images/meter-left.png", {470, 100}},
        {":/images/meter-right.png", {470, 100}},
        {":/images/meter-left-1.png", {267, 100}},
        {":/images/meter-right-1.png", {267, 100}},
        {":/images/logo.png", {103, 46}},
        {":/images/menu-bg.png", {110, 34}},
        {":/images/input/levelmark .png", {34, 137}},
        {":/images/input/trumb.png", {24, 31}},
        {":/images/MUTE-IO.png", {42, 18}},
        {":/images/MUTE-on.png", {42, 18}},
        {":/images/vol-bg.png", {42, 20}},
        {":/images/channelName-bg.png", {46, 16}},
    };
    for (const auto &i : images)
        QTest::newRow(i.first) << QString(i.first) << i.second;
    QTest::newRow(":/images/meterbg.png") << ":/images/meterbg.png" << QSize();
    QTest::newRow(":/images/bottombar.png") << ":/images/bottombar.png" << QSize();
    QTest::newRow(":/images/tract.png") << ":/images/tract.png" << QSize();
}

void TestImages::present()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
