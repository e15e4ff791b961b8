/*
 * Runs the GPIO pins through the whole main window, connected to a fake unit over a local link.
 * One window and one connection, made in initTestCase, serve every test. init drains the link
 * first, so each drainLink comparison sees only the bytes that test's own steps made the window
 * send. Lamps are checked through their style sheets, and file dialogs and modal dialogs are
 * handled by stubs so no operator is needed.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "forms/gpiodialogform.h"
#include "settings/gpiodialog.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/testfiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The GPIO pins in the real main window against the fake unit: HGpio replies light the toolbar
// lamps and send nothing back; an opened configuration sends every pin.

class TstGpioMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void replyLightsLampAndSendsNothing_data();
    void replyLightsLampAndSendsNothing();
    void openedConfigurationSendsEveryPin();
    void settingActionSetsOnePin();

private:
    // The lamp's style sheet is what the window changes to show a pin's state, so tests compare it
    // against lampStyle.
    QString lamp(int pin) const { return w->gpioLampMap.value(pin)->styleSheet(); }
    static QString lampStyle(const char *image)
    {
        return QStringLiteral("border-image: url(:/images/gpio/%1);").arg(image);
    }

    ConnectedMainWindow *rig = nullptr;
    MainWindow *w = nullptr;
    FakeUnit *unit = nullptr;
};

void TstGpioMainWindow::initTestCase()
{
    rig = new ConnectedMainWindow;
    w = rig->window();
    unit = rig->unit();
    // Connecting here serves all tests. QTRY waits until the window has recorded the unit's
    // address, and the GPIO action must be enabled for settingActionSetsOnePin to open the dialog.
    QVERIFY(rig->connect());
    QTRY_COMPARE(w->deviceIp, QString("127.0.0.1"));
    QVERIFY(w->gpioAction->isEnabled());
}

void TstGpioMainWindow::cleanupTestCase()
{
    delete rig;
}

void TstGpioMainWindow::init()
{
    // Discards what connecting or an earlier test sent, so the comparisons below see only this
    // test's traffic.
    rig->drainLink();
}

void TstGpioMainWindow::replyLightsLampAndSendsNothing_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("pin");
    QTest::addColumn<QString>("style");
    QTest::newRow("level display, high") << QByteArray("<HGpio no=\"2\" opt=\"2\" type=\"1\" chnl=\"100\">-10</HGpio>")
                                       << 2 << lampStyle("red.png");
    QTest::newRow("scene display, low") << QByteArray("<HGpio no=\"0\" opt=\"1\" type=\"0\">3</HGpio>")
                                      << 0 << lampStyle("Green.png");
    QTest::newRow("channel mute, rising pair") << QByteArray("<HGpio no=\"7\" opt=\"5\" type=\"6\" chnl=\"3\"></HGpio>")
                                             << 7 << lampStyle("Pink.png");
    QTest::newRow("falling edge") << QByteArray("<HGpio no=\"5\" opt=\"4\" type=\"4\">2</HGpio>")
                                  << 5 << lampStyle("Light-green.png");
    QTest::newRow("disabled") << QByteArray("<HGpio no=\"5\" opt=\"0\"></HGpio>") << 5
                              << lampStyle("Grey.png");
}

void TstGpioMainWindow::replyLightsLampAndSendsNothing()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, pin);
    QFETCH(QString, style);
    // Every lamp is reset to grey and pin 5 to red, so each row's expected image differs from the
    // preset on its pin. The "falling edge" and "disabled" rows both use pin 5 and need its red
    // start to show a change.
    for (QLabel *l : w->gpioLampMap)
        l->setStyleSheet(lampStyle("Grey.png"));
    w->gpioLampMap.value(5)->setStyleSheet(lampStyle("red.png"));
    QVERIFY(unit->send(reply));
    QTRY_COMPARE(lamp(pin), style);
    // A pin number the unit does not have, sent after it, changes no lamp.
    QVERIFY(unit->send("<HGpio no=\"8\" opt=\"2\" type=\"3\"></HGpio>"
                       "<HGpio no=\"-1\" opt=\"2\" type=\"3\"></HGpio>"));
    // An empty drain shows that neither the row's reply nor the out-of-range ones made the window
    // send anything back.
    QCOMPARE(rig->drainLink(), QByteArray());
    // Pin 5 keeps its red preset unless it is the row's pin, so only the lamp the reply named has
    // changed.
    for (int other = 0; other < 8; ++other)
        if (other != pin)
            QCOMPARE(lamp(other), lampStyle(other == 5 ? "red.png" : "Grey.png"));
    // Still eight lamps: the replies for pins 8 and -1 added no entry.
    QCOMPARE(w->gpioLampMap.size(), 8);
}

void TstGpioMainWindow::openedConfigurationSendsEveryPin()
{
    const QString path = rig->filePath("gpio.xml");
    QVERIFY(writeFileBytes(path,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<config>\n"
        "  <gpio>\n"
        "    <HGpio no=\"0\" opt=\"0\"/>\n"
        "    <HGpio no=\"1\" opt=\"2\" type=\"2\" chnl=\"101\"/>\n"
        "    <HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>\n"
        "    <HGpio no=\"3\" opt=\"3\" type=\"7\"/>\n"
        "    <HGpio no=\"4\" opt=\"1\" type=\"0\">5</HGpio>\n"
        "    <HGpio no=\"5\" opt=\"6\" type=\"6\" chnl=\"105\"/>\n"
        "    <HGpio no=\"6\" opt=\"2\" type=\"1\" chnl=\"7\">-64</HGpio>\n"
        "    <HGpio no=\"7\" opt=\"4\" type=\"4\">8</HGpio>\n"
        "  </gpio>\n"
        "</config>\n"));
    // The stubbed dialog hands back the written path when Open is triggered. The closer counts
    // modal dialogs, so a count of 0 means the file was read without any message box.
    FileDialogStub dialogs;
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    w->openAction->trigger();
    QVERIFY(rig->waitForConfigOpened());
    QCOMPARE(closer.count(), 0);
    // Commands come out in pin order, one per line, and elements that are empty in the file are
    // sent with an explicit end tag.
    QCOMPARE(rig->drainLink(),
             QByteArray("<HGpio no=\"0\" opt=\"0\"></HGpio>\n"
                        "<HGpio no=\"1\" opt=\"2\" type=\"2\" chnl=\"101\"></HGpio>\n"
                        "<HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>\n"
                        "<HGpio no=\"3\" opt=\"3\" type=\"7\"></HGpio>\n"
                        "<HGpio no=\"4\" opt=\"1\" type=\"0\">5</HGpio>\n"
                        "<HGpio no=\"5\" opt=\"6\" type=\"6\" chnl=\"105\"></HGpio>\n"
                        "<HGpio no=\"6\" opt=\"2\" type=\"1\" chnl=\"7\">-64</HGpio>\n"
                        "<HGpio no=\"7\" opt=\"4\" type=\"4\">8</HGpio>\n"));
    // Images follow opt: 0 is grey, 1 green, 2 red, 3 and 5 pink, 4 and 6 light green.
    const char *images[] = {"Grey.png", "red.png", "Light-green.png", "Pink.png",
                            "Green.png", "Light-green.png", "red.png", "Light-green.png"};
    for (int pin = 0; pin < 8; ++pin)
        QCOMPARE(lamp(pin), lampStyle(images[pin]));

    // Saved again, the file holds the same pins.
    const QString again = rig->filePath("again.xml");
    dialogs.setSaveFileName(again);
    w->saveAction->trigger();
    // The saved file is parsed rather than compared as text, because attribute order is not fixed.
    // Pin 2 is checked because it carries a type, a channel and a negative text together.
    QDomDocument doc;
    QVERIFY(doc.setContent(readFileBytes(again)));
    const QDomElement gpio = doc.documentElement().firstChildElement("gpio");
    QCOMPARE(gpio.elementsByTagName("HGpio").size(), 8);
    QDomElement pin2 = gpio.elementsByTagName("HGpio").at(2).toElement();
    QCOMPARE(pin2.attribute("type"), QString("5"));
    QCOMPARE(pin2.attribute("chnl"), QString("2"));
    QCOMPARE(pin2.text(), QString("-3"));
}

void TstGpioMainWindow::settingActionSetsOnePin()
{
    GpioDialog *g = w->gpioDialog;
    Ui_GpioDialog *ui = g->ui;
    // In Leave mode the closer reports the dialog through dialogSeen and lets the handler below
    // work it. The handler ends by clicking Close, so trigger() returns with the dialog hidden.
    ModalDialogCloser closer(ModalDialogCloser::Leave);
    connect(&closer, &ModalDialogCloser::dialogSeen, g, [ui] {
        auto click = [](QAbstractButton *b) {
            // Clicks near the left edge, on the indicator. A wide radio button reacts only over
            // its indicator and text, which a click at its centre can miss.
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
        };
        ui->gpioComboBox->setFocus();
        // Down on the closed combo box moves from GPIO-1 to GPIO-2, which is pin 1 in the sent
        // command.
        QTest::keyClick(ui->gpioComboBox, Qt::Key_Down);
        // Emitted by hand with the current index so the dialog's handler loads the pin now shown.
        emit ui->gpioComboBox->activated(ui->gpioComboBox->currentIndex());
        click(ui->outRadioButton);
        ui->displayTypeComboBox->setFocus();
        // Stepping down until GPIO_SYS_MUTE_DISPLAY selects the system mute display, type 3 in the
        // command; the second system mute button then gives opt 2.
        while (ui->displayTypeComboBox->currentIndex() < GPIO_SYS_MUTE_DISPLAY)
            QTest::keyClick(ui->displayTypeComboBox, Qt::Key_Down);
        emit ui->displayTypeComboBox->activated(GPIO_SYS_MUTE_DISPLAY);
        click(ui->displaySysRadioButton2);
        click(ui->setPushButton);
        click(ui->closePushButton);
    });
    w->gpioAction->trigger();
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.seen().first().className, QString("GpioDialog"));
    QVERIFY(g->isHidden());
    // One line, for pin 1 only: a system mute display carries no channel and no text.
    QCOMPARE(rig->drainLink(), QByteArray("<HGpio no=\"1\" opt=\"2\" type=\"3\"></HGpio>\n"));
    // opt 2 lights the red lamp, as it does for a reply.
    QCOMPARE(lamp(1), lampStyle("red.png"));
}

QTEST_MAIN(TstGpioMainWindow)
#include "tst_gpio_mainwindow.moc"
