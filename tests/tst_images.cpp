/*
 * Checks that images compiled into the resources load and have the sizes their forms are laid out
 * for, and that the GPIO lamp images and the fader track are one opaque colour throughout. Both
 * tests are data-driven. Each _data method builds rows of path, size and sometimes colour, and
 * QtTest runs the matching test once per row, fetching the columns by name.
 */
#include <QtTest>

#include <QColor>
#include <QImage>

// Every image the main window, the meters, the message box and the about dialog address is
// compiled in at the size their forms are laid out for.
class TestImages : public QObject
{
    Q_OBJECT
private slots:
    void present_data();
    void present();
    void plainImages_data();
    void plainImages();
};

void TestImages::present_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Each pair is a resource path and its expected pixel size. The path also serves as the row
    // name, so a failure names the file.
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
        {":/images/vol-bg.png", {62, 24}},
        {":/images/tract.png", {8, 201}},
        {":/images/channelName-bg.png", {46, 16}},
    };
    for (const auto &i : images)
        QTest::newRow(i.first) << QString(i.first) << i.second;
    // These two rows carry a default QSize, which is invalid, so present only checks that they
    // load and skips the size comparison.
    QTest::newRow(":/images/meterbg.png") << ":/images/meterbg.png" << QSize();
    QTest::newRow(":/images/bottombar.png") << ":/images/bottombar.png" << QSize();
}

void TestImages::present()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // An invalid size means the row fixes no size. A null image has already failed the check
    // above, with the path as its message.
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void TestImages::plainImages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    // The toolbar's GPIO lamps, as the GPIO dialog's legend names their colours.
    QTest::newRow("grey lamp") << ":/images/gpio/Grey.png" << QSize(25, 25) << QColor("#808080");
    QTest::newRow("green lamp") << ":/images/gpio/Green.png" << QSize(25, 25) << QColor("#008000");
    QTest::newRow("red lamp") << ":/images/gpio/red.png" << QSize(25, 25) << QColor("#FF0000");
    QTest::newRow("pink lamp") << ":/images/gpio/Pink.png" << QSize(25, 25) << QColor("#FFC0CB");
    QTest::newRow("light green lamp")
        << ":/images/gpio/Light-green.png" << QSize(25, 25) << QColor("#90EE90");
    // A tiled background: its size shows.
    QTest::newRow("fader track") << ":/images/tract.png" << QSize(8, 201) << QColor("#e47f10");
}

// Images of one colour each, opaque in every pixel.
void TestImages::plainImages()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    // Converting to ARGB32 makes pixel() return alpha as well. Comparing with rgba(), whose alpha
    // is 255 for these named colours, therefore also proves each pixel is fully opaque. A failed
    // load yields a null image whose empty size fails the next check.
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);
    // Every pixel is compared, so one off-colour or translucent pixel fails the row; the 8x201
    // track alone takes 1608 comparisons.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), colour.rgba());
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
