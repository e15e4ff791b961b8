/*
 * Drives a shown GpioDialog through its widgets with simulated keys and clicks. It checks the
 * form's fixed start state and then SET, which takes the pin chosen in gpioComboBox and the page
 * for its direction and type, stores that record, and emits one lamp state and one command.
 * Replies refresh the form only for the pin on show. Picking a pin or switching its direction
 * reloads the pages from the stored records. init gives each test a new dialog with emissions
 * logged in order.
 */
#include <QtTest>

#include "forms/gpiodialogform.h"
#include "settings/gpiodialog.h"
#include "support/translation.h"

#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

// The GPIO dialog as the operator uses it: its form's start state, picking pins, directions
// and types, SET storing the shown values and sending one pin, replies refreshing the shown
// pin, dragging, and the language switch.

class TstGpioDialogForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void levelControlsIgnoreKeysAndWheel();
    void firstSetSendsSceneDisplayOfPin0();
    void setLevelSettingThroughTheControls();
    void setEveryOptionOfAPage_data();
    void setEveryOptionOfAPage();
    void disableKeepsTheStoredPin();
    void pickingPinsAndDirections();
    void zeroDecreaseShowsAsIncrement();
    void limitLevelClampedBySpinBox();
    void channelBeyondTheEightKeepsTheStoredOne();
    void replyRefreshesOnlyTheShownPin();
    void dragIgnoresJumps();
    void languageSwitchKeepsState();

private:
    GpioDialog *d = nullptr;
    Ui_GpioDialog *ui = nullptr;
    QStringList log;

    void apply(const QString &xml)
    {
        QDomDocument doc;
        // The whole reply is parsed and its document element passed, as applyGpioReply receives a
        // single HGpio element.
        doc.setContent(xml);
        d->applyGpioReply(doc.documentElement());
    }
    void click(QAbstractButton *b)
    {
        // Clicks near the left edge, on the indicator, which wide radio buttons react to even when
        // their centre lies beyond the text.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    }
    // Picks an item the operator's way: the keyboard on the closed combo box.
    void pick(QComboBox *c, int index)
    {
        // Focus first so the keys reach this combo box. Up and Down on a closed combo box move the
        // current item one step at a time.
        c->setFocus();
        while (c->currentIndex() > index)
            QTest::keyClick(c, Qt::Key_Up);
        while (c->currentIndex() < index)
            QTest::keyClick(c, Qt::Key_Down);
        if (c->currentIndex() == index && c->count() > 0)
            emit c->activated(index); // picking the item already shown
    }
    void set()
    {
        // Clears earlier replies and picks from the log, leaving only SET's lamp and command.
        log.clear();
        click(ui->setPushButton);
    }
};

void TstGpioDialogForm::init()
{
    d = new GpioDialog;
    ui = d->ui;
    // Shown and exposed, because checks use isVisible and mouse clicks need a mapped window.
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    log.clear();
    connect(d, &GpioDialog::gpioStatusChanged, this,
            [this](int pin, int state) { log << QStringLiteral("lamp %1 %2").arg(pin).arg(state); });
    connect(d, &GpioDialog::sendCmdSignal, this,
            [this](const QByteArray &cmd) { log << QStringLiteral("cmd ") + QString(cmd); });
}

void TstGpioDialogForm::cleanup()
{
    delete d;
    d = nullptr;
}

void TstGpioDialogForm::startState()
{
    QCOMPARE(d->objectName(), QString("GpioDialog"));
    QCOMPARE(d->size(), QSize(800, 700));
    // The minimum size equals the maximum, so the dialog cannot be resized.
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QCOMPARE(int(d->windowFlags()), 0x803);
    QCOMPARE(ui->mainFrame->geometry(), QRect(20, 52, 760, 600));
    QCOMPARE(ui->settingStackedWidget->count(), 8);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), 0);
    QCOMPARE(ui->typeStackedWidget->currentIndex(), 0);
    const QStringList pages = {"page", "page_2", "page_5", "page_6",
                               "page_7", "page_8", "page_9", "page_10"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(ui->settingStackedWidget->widget(i)->objectName(), pages.at(i));

    // Exactly these radio buttons start checked: output direction, the first option of each page,
    // the output channel side and level increase. Sorting removes any dependence on findChildren
    // order.
    QStringList checked;
    for (QRadioButton *r : d->findChildren<QRadioButton *>())
        if (r->isChecked())
            checked << r->objectName();
    checked.sort();
    QStringList expected = {"outRadioButton", "displaySenceRadioButton1",
                            "displayLevelRadioButton1", "displayChanRadioButton1",
                            "displaySysRadioButton1", "settingSenceRadioButton1",
                            "settingLevelRadioButton1", "settingChanMuteRadioButton1",
                            "settingSysMuteRadioButton1", "displayLevelORadioButton",
                            "displayChanMuteORadioButton", "settingLevelORadioButton",
                            "settingChanMuteORadioButton", "settingLevelIncRadioButton"};
    expected.sort();
    QCOMPARE(checked, expected);

    QStringList pins;
    for (int i = 0; i < ui->gpioComboBox->count(); ++i)
        pins << ui->gpioComboBox->itemText(i);
    QCOMPARE(pins, QStringList({"GPIO-1", "GPIO-2", "GPIO-3", "GPIO-4", "GPIO-5", "GPIO-6",
                                "GPIO-7", "GPIO-8"}));
    // The output channel combo boxes start visible and the input ones hidden, matching the checked
    // O radio buttons.
    for (QComboBox *c : {ui->displayLevelOComboBox, ui->displayChanMuteOComboBox,
                         ui->settingLevelOComboBox, ui->settingChanMuteOComboBox}) {
        QCOMPARE(c->count(), 8);
        QCOMPARE(c->itemText(7), QString("OUT8"));
        QVERIFY(!c->isHidden());
    }
    for (QComboBox *c : {ui->displayLevelIComboBox, ui->displayChanMuteIComboBox,
                         ui->settingLevelIComboBox, ui->settingChanMuteIComboBox}) {
        QCOMPARE(c->count(), 8);
        QCOMPARE(c->itemText(0), QString("IN1"));
        QVERIFY(c->isHidden());
    }
    QCOMPARE(ui->displaySenceComboBox->itemText(7), QString("Sence8"));
    QCOMPARE(ui->settingTypeComboBox->itemText(2), QString("Channel Mute Setting"));
    QCOMPARE(ui->settingChanMuteRadioButton2->text(),
             QString("Rising edge mute, falling edge unmute"));
    QCOMPARE(ui->label_11->text(), QString("Output High"));
    QCOMPARE(ui->label_10->styleSheet(), QString("background-color: #FF0000;"));
    // QDialog presses a default or auto-default button on Return. With none of either, the Return
    // used in the spin box test below presses nothing.
    for (QPushButton *b : d->findChildren<QPushButton *>())
        QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
    QCOMPARE(ui->groupBox_16->geometry(), QRect(5, 20, 420, 230));
    QCOMPARE(ui->settingChanMuteRadioButton4->geometry(), QRect(34, 114, 331, 19));
    QCOMPARE(ui->frame->geometry(), QRect(140, 100, 261, 21));
}

void TstGpioDialogForm::levelControlsIgnoreKeysAndWheel()
{
    ui->settingStackedWidget->setCurrentIndex(GPIO_LEVEL_DISPLAY);
    QSlider *slider = ui->displayLevelSlider;
    QSpinBox *spin = ui->displayLevelSpinBox;
    slider->setFocus();
    // Neither keys nor the wheel move the slider or step the spin box, so a stray key or scroll
    // cannot change a level.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Up})
        QTest::keyClick(slider, key);
    QWheelEvent wheel(QPointF(5, 5), QPointF(slider->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    QCOMPARE(slider->value(), 0);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->value(), 0);
    // A typed value, once committed, moves the slider with it, and the slider moves the box.
    spin->selectAll();
    QTest::keyClicks(spin, "-12");
    // Typed text is not taken until Return commits it.
    QCOMPARE(spin->value(), 0);
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(spin->value(), -12);
    QCOMPARE(slider->value(), -12);
    slider->setValue(30);
    QCOMPARE(spin->value(), 30);
}

void TstGpioDialogForm::firstSetSendsSceneDisplayOfPin0()
{
    set();
    // A fresh dialog shows pin 0 as output with scene display and its first option, so SET gives
    // opt 1 and scene 1.
    QCOMPARE(log, QStringList({"lamp 0 1", "cmd <HGpio no=\"0\" opt=\"1\" type=\"0\">1</HGpio>\n"}));
    QCOMPARE(d->pins.at(0).option, 1);
    // Channel 0 is stored even though a scene display writes no channel.
    QCOMPARE(d->pins.at(0).chnl, 0);
}

void TstGpioDialogForm::setLevelSettingThroughTheControls()
{
    pick(ui->gpioComboBox, 2);
    click(ui->inRadioButton);
    QCOMPARE(ui->typeStackedWidget->currentIndex(), 1);
    // Choosing Input on pin 2 switches the type stack to the setting types, and the page falls
    // back to scene setting.
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_SCENE_SETTING);
    pick(ui->settingTypeComboBox, 1);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_LEVEL_SETTING);
    click(ui->settingLevelRadioButton2);
    click(ui->settingLevelIRadioButton);
    QVERIFY(ui->settingLevelIComboBox->isVisible());
    QVERIFY(ui->settingLevelOComboBox->isHidden());
    QVERIFY(ui->settingLevelIncRadioButton->isChecked()); // a set of its own
    // Input combo index 2 is IN3, sent as chnl 2.
    pick(ui->settingLevelIComboBox, 2);
    ui->settingLevelSpinBox->setFocus();
    ui->settingLevelSpinBox->selectAll();
    QTest::keyClicks(ui->settingLevelSpinBox, "3");
    // Decrease after the typed 3 makes the stored and sent level -3.
    click(ui->settingLevelDecRadioButton);
    QVERIFY(ui->settingLevelIRadioButton->isChecked());
    // Options of other pages stay as they were.
    QVERIFY(ui->settingSenceRadioButton1->isChecked());
    set();
    QCOMPARE(log, QStringList({"lamp 2 4",
                               "cmd <HGpio no=\"2\" opt=\"4\" type=\"5\" chnl=\"2\">-3</HGpio>\n"}));
    // Only pin 2 changed.
    for (int n : {0, 1, 3, 4, 5, 6, 7})
        QCOMPARE(d->pins.at(n).direction, int(GPIO_OUTPUT));
}

void TstGpioDialogForm::setEveryOptionOfAPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("command");
    QTest::newRow("scene display, high") << 0 << 1 << "<HGpio no=\"0\" opt=\"2\" type=\"0\">1</HGpio>\n";
    QTest::newRow("channel mute display, low") << 2 << 0 << "<HGpio no=\"0\" opt=\"1\" type=\"2\" chnl=\"100\"></HGpio>\n";
    QTest::newRow("system mute display, high") << 3 << 1 << "<HGpio no=\"0\" opt=\"2\" type=\"3\"></HGpio>\n";
    QTest::newRow("scene setting, falling") << 4 << 1 << "<HGpio no=\"0\" opt=\"4\" type=\"4\">1</HGpio>\n";
    QTest::newRow("channel mute setting, 2nd is 5") << 6 << 1 << "<HGpio no=\"0\" opt=\"5\" type=\"6\" chnl=\"100\"></HGpio>\n";
    QTest::newRow("channel mute setting, 3rd is 4") << 6 << 2 << "<HGpio no=\"0\" opt=\"4\" type=\"6\" chnl=\"100\"></HGpio>\n";
    QTest::newRow("system mute setting, 4th is 6") << 7 << 3 << "<HGpio no=\"0\" opt=\"6\" type=\"7\"></HGpio>\n";
}

void TstGpioDialogForm::setEveryOptionOfAPage()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(QString, command);
    // Types 0..3 are display types chosen on the output side. Types 4..7 are setting types,
    // reached through Input and indexed from 0 in settingTypeComboBox. The page index in
    // settingStackedWidget equals the type.
    if (type < 4) {
        pick(ui->displayTypeComboBox, type);
    } else {
        click(ui->inRadioButton);
        pick(ui->settingTypeComboBox, type - 4);
    }
    QWidget *page = ui->settingStackedWidget->widget(type);
    QCOMPARE(ui->settingStackedWidget->currentWidget(), page);
    QList<QRadioButton *> options;
    // The option buttons sit in the page's direct group box other than "Parameter Setting"; the
    // loop keeps the last such box.
    for (QGroupBox *g : page->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        if (g->title() != "Parameter Setting")
            options = g->findChildren<QRadioButton *>();
    // button indexes that box's radio buttons. The opt they give is not always the index plus one:
    // on the channel mute setting page, index 1 gives 5 and index 2 gives 4.
    click(options.at(button));
    set();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(1), "cmd " + command);
}

void TstGpioDialogForm::disableKeepsTheStoredPin()
{
    // Pin 4 is stored as a level display on OUT4 at -20 before it is shown.
    apply("<HGpio no=\"4\" opt=\"2\" type=\"1\" chnl=\"103\">-20</HGpio>");
    pick(ui->gpioComboBox, 4);
    click(ui->closeRadioButton);
    QVERIFY(!ui->outRadioButton->isChecked() && !ui->inRadioButton->isChecked());
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_LEVEL_DISPLAY); // no page switch
    set();
    // A disabled pin sends only no and opt 0 and reports lamp state 0.
    QCOMPARE(log, QStringList({"lamp 4 0", "cmd <HGpio no=\"4\" opt=\"0\"></HGpio>\n"}));
    const GpioPin &p = d->pins.at(4);
    QCOMPARE(p.direction, int(GPIO_DISABLED));
    // The stored level display is kept for when the pin is enabled again.
    QCOMPARE(p.type, 1);
    QCOMPARE(p.option, 2);
    QCOMPARE(p.chnl, 103);
    QCOMPARE(p.value, -20);
}

void TstGpioDialogForm::pickingPinsAndDirections()
{
    // Pin 1 is stored as a level display on IN4 and then disabled; pin 2 is stored as a level
    // setting on OUT5 at 2.
    apply("<HGpio no=\"1\" opt=\"2\" type=\"1\" chnl=\"3\">-20</HGpio>");
    apply("<HGpio no=\"1\" opt=\"0\"></HGpio>");
    apply("<HGpio no=\"2\" opt=\"3\" type=\"5\" chnl=\"104\">2</HGpio>");
    // A disabled pin checks "Disable" only; the pages keep showing pin 0's.
    pick(ui->gpioComboBox, 1);
    QVERIFY(ui->closeRadioButton->isChecked());
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_SCENE_DISPLAY);
    // "Output" selects the stored level display and fills it from the record.
    click(ui->outRadioButton);
    QCOMPARE(ui->displayTypeComboBox->currentIndex(), 1);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_LEVEL_DISPLAY);
    QVERIFY(ui->displayLevelRadioButton2->isChecked());
    QVERIFY(ui->displayLevelIRadioButton->isChecked());
    QVERIFY(ui->displayLevelIComboBox->isVisible());
    // Channel 3 is IN4, at combo index 3.
    QCOMPARE(ui->displayLevelIComboBox->currentIndex(), 3);
    QCOMPARE(ui->displayLevelSpinBox->value(), -20);
    QCOMPARE(ui->displayLevelSlider->value(), -20);

    // A pin stored as level setting: "Output" offers the scene display unfilled.
    pick(ui->gpioComboBox, 2);
    QVERIFY(ui->inRadioButton->isChecked());
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_LEVEL_SETTING);
    // Channel 104 is OUT5, at combo index 4.
    QCOMPARE(ui->settingLevelOComboBox->currentIndex(), 4);
    QCOMPARE(ui->settingLevelSpinBox->value(), 2);
    click(ui->outRadioButton);
    QCOMPARE(ui->displayTypeComboBox->currentIndex(), 0);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_SCENE_DISPLAY);

    // Re-picking the pin shown drops unsaved edits of its page.
    click(ui->inRadioButton);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_LEVEL_SETTING);
    ui->settingLevelSpinBox->setValue(6);
    click(ui->settingLevelRadioButton2);
    pick(ui->gpioComboBox, 2);
    // Reloaded from the record: a level of 2 and the first option, which is opt 3.
    QCOMPARE(ui->settingLevelSpinBox->value(), 2);
    QVERIFY(ui->settingLevelRadioButton1->isChecked());
}

void TstGpioDialogForm::zeroDecreaseShowsAsIncrement()
{
    // Fresh pin 0 as a level setting takes the defaults: channel OUT1 (chnl 100), first option
    // (opt 3) and level 0.
    click(ui->inRadioButton);
    pick(ui->settingTypeComboBox, 1);
    click(ui->settingLevelDecRadioButton);
    set();
    QCOMPARE(log.at(1), QString("cmd <HGpio no=\"0\" opt=\"3\" type=\"5\" chnl=\"100\">0</HGpio>\n"));
    QCOMPARE(d->pins.at(0).value, 0);
    pick(ui->gpioComboBox, 0);
    // A stored 0 has no sign, so reloading pin 0 shows Increase even though Decrease was clicked.
    QVERIFY(ui->settingLevelIncRadioButton->isChecked());
}

void TstGpioDialogForm::limitLevelClampedBySpinBox()
{
    // Pin 0 is on show, so the reply refills the level display page. 50 shows as 36, the top of
    // the range, and chnl 101 selects OUT2 at index 1.
    apply("<HGpio no=\"0\" opt=\"1\" type=\"1\" chnl=\"101\">50</HGpio>");
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_LEVEL_DISPLAY);
    QCOMPARE(ui->displayLevelSpinBox->value(), 36);
    QCOMPARE(ui->displayLevelOComboBox->currentIndex(), 1);
    set();
    QCOMPARE(log.at(1), QString("cmd <HGpio no=\"0\" opt=\"1\" type=\"1\" chnl=\"101\">36</HGpio>\n"));
}

void TstGpioDialogForm::channelBeyondTheEightKeepsTheStoredOne()
{
    apply("<HGpio no=\"0\" opt=\"2\" type=\"2\" chnl=\"112\"></HGpio>");
    // Channel 112 falls beyond the eight output items, so the combo box selects nothing. SET then
    // keeps the stored channel instead of reading the empty selection.
    QCOMPARE(ui->displayChanMuteOComboBox->currentIndex(), -1);
    set();
    QCOMPARE(log.at(1), QString("cmd <HGpio no=\"0\" opt=\"2\" type=\"2\" chnl=\"112\"></HGpio>\n"));
}

void TstGpioDialogForm::replyRefreshesOnlyTheShownPin()
{
    apply("<HGpio no=\"5\" opt=\"4\" type=\"4\">6</HGpio>");
    // Pin 5 is not on show: its lamp is reported, but the form stays on pin 0's scene display.
    QCOMPARE(log, QStringList({"lamp 5 4"}));
    QVERIFY(ui->outRadioButton->isChecked());
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_SCENE_DISPLAY);
    QCOMPARE(ui->settingSenceComboBox->currentIndex(), 0);
    apply("<HGpio no=\"0\" opt=\"4\" type=\"4\">6</HGpio>");
    QVERIFY(ui->inRadioButton->isChecked());
    QCOMPARE(ui->typeStackedWidget->currentIndex(), 1);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_SCENE_SETTING);
    // Text 6 is scene 6 at index 5, and opt 4 checks the second option.
    QCOMPARE(ui->settingSenceComboBox->currentIndex(), 5);
    QVERIFY(ui->settingSenceRadioButton2->isChecked());
    QCOMPARE(log, QStringList({"lamp 5 4", "lamp 0 4"})); // refreshing sends nothing
}

void TstGpioDialogForm::dragIgnoresJumps()
{
    d->move(100, 100);
    // start is read back after move because the window system may place the dialog elsewhere.
    const QPoint start = d->pos();
    auto mouse = [this](QEvent::Type type, const QPoint &global) {
        // The press carries RightButton. Moves carry no changed button while RightButton is held,
        // and every event goes to label_2.
        QMouseEvent e(type, QPointF(3, 3), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
        QApplication::sendEvent(ui->label_2, &e);
    };
    mouse(QEvent::MouseButtonPress, QPoint(300, 300));
    mouse(QEvent::MouseMove, QPoint(500, 300)); // exactly 200 moves
    QCOMPARE(d->pos(), start + QPoint(200, 0));
    // Travel is measured from the last accepted point. (500,501) is 201 away from (500,300), so it
    // is dropped and the last point stays (500,300).
    mouse(QEvent::MouseMove, QPoint(500, 501)); // 201 does not
    QCOMPARE(d->pos(), start + QPoint(200, 0));
    // From (500,300) this step is (-10,10), giving start plus (190,10).
    mouse(QEvent::MouseMove, QPoint(490, 310));
    QCOMPARE(d->pos(), start + QPoint(190, 10));
}

void TstGpioDialogForm::languageSwitchKeepsState()
{
    // Pin 3 becomes a channel mute setting on IN6 with opt 6 and is shown by picking it.
    apply("<HGpio no=\"3\" opt=\"6\" type=\"6\" chnl=\"5\"></HGpio>");
    pick(ui->gpioComboBox, 3);
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    // QTRY waits for the retranslated text to appear. Pin names stay untranslated, while channel
    // and scene items are translated.
    QTRY_COMPARE(ui->setPushButton->text(), QString("设置"));
    QCOMPARE(ui->closeRadioButton->text(), QString("关闭"));
    QCOMPARE(ui->gpioComboBox->itemText(7), QString("GPIO-8"));
    QCOMPARE(ui->gpioComboBox->itemText(0), QString("GPIO-1"));
    QCOMPARE(ui->settingChanMuteIComboBox->count(), 8);
    QCOMPARE(ui->settingChanMuteIComboBox->itemText(7), QString("输入8"));
    QCOMPARE(ui->settingChanMuteOComboBox->itemText(0), QString("输出1"));
    QCOMPARE(ui->settingSenceComboBox->itemText(2), QString("场景3"));
    // The shown pin, its page, its channel and its option all survive retranslation unchanged.
    QCOMPARE(ui->settingChanMuteIComboBox->currentIndex(), 5);
    QCOMPARE(ui->settingStackedWidget->currentIndex(), GPIO_CHAN_MUTE_SETTING);
    QCOMPARE(d->currentPin, 3);
    QVERIFY(ui->settingChanMuteRadioButton4->isChecked());
    chinese.remove();
    // Removing the translation brings back the English texts.
    QTRY_COMPARE(ui->setPushButton->text(), QString("SET"));
    QCOMPARE(ui->settingChanMuteIComboBox->itemText(7), QString("IN8"));
}

QTEST_MAIN(TstGpioDialogForm)
#include "tst_gpiodialogform.moc"
