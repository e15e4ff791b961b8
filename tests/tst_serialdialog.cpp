/*
 * Checks the serial port dialog on its own and from the real main window. For each test, init
 * builds a fresh SerialDialog, records every sendCmdSignal payload in sent and shows it, and
 * cleanup deletes it. applyReply feeds HUart text straight to applyUartReply. shown reads the four
 * selectors, and reopen hides and shows the dialog to check what an opening displays from the
 * stored settings. command builds the exact HUart line that Save and Reset should send, so each
 * check compares bytes. The last test drives the Serial action through the fake unit.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "forms/serialdialogform.h"
#include "settings/serialdialog.h"
#include "support/connectedmainwindow.h"
#include "support/modaldialogcloser.h"
#include "support/translation.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The serial port dialog: its form, the HUart command of Save and Reset, the unit's HUart
// report (also values the lists lack), and the Serial action of the real main window against
// the fake unit.

class TstSerialDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void form();
    void defaultsShownAndSaved();
    void reply_data();
    void reply();
    void unsavedBaudForgottenOnReopen();
    void resetSetsTheFixedSelectorsAndSends();
    void returnSendsNothing();
    void chinese();
    void drag_data();
    void drag();
    void serialActionAgainstTheFakeUnit();

private:
    // Created in init and deleted in cleanup, so each test starts from the default settings.
    SerialDialog *d = nullptr;
    // Commands in emission order; tests compare the whole list.
    QList<QByteArray> sent;

    Ui_SerialDialog *ui() const { return d->ui; }
    void applyReply(const QString &xml)
    {
        QDomDocument doc;
        // A QVERIFY failure here records the failure and returns from this helper only; the
        // calling test carries on.
        QVERIFY(doc.setContent(xml));
        d->applyUartReply(doc.documentElement());
    }
    // What the selectors show: baud, parity, data, stop.
    QStringList shown() const
    {
        return {ui()->baudCmbBox->currentText(), ui()->parityCmbBox->currentText(),
                ui()->dataCmbBox->currentText(), ui()->stopCmbBox->currentText()};
    }
    // The tests show that an opening reloads the selectors from the stored settings and drops
    // unsaved choices.
    void reopen()
    {
        d->hide();
        d->show();
    }
    // The attributes go in the order check, data, stop, with the baud as text; command("2", "7",
    // "2", "38400") gives <HUart check="2" data="7" stop="2">38400</HUart> and a newline.
    static QByteArray command(const char *check, const char *data, const char *stop,
                              const char *baud)
    {
        return QStringLiteral("<HUart check=\"%1\" data=\"%2\" stop=\"%3\">%4</HUart>\n")
            .arg(QLatin1String(check), QLatin1String(data), QLatin1String(stop),
                 QLatin1String(baud))
            .toUtf8();
    }
};

void TstSerialDialog::init()
{
    d = new SerialDialog;
    sent.clear();
    connect(d, &SerialDialog::sendCmdSignal, this, [this](const QByteArray &c) { sent << c; });
    d->show();
}

void TstSerialDialog::cleanup()
{
    delete d;
    d = nullptr;
}

void TstSerialDialog::form()
{
    QCOMPARE(d->objectName(), QString("SerialDialog"));
    QCOMPARE(d->size(), QSize(230, 319));
    QCOMPARE(d->minimumSize(), QSize(230, 319));
    QCOMPARE(d->maximumSize(), QSize(230, 319));
    QCOMPARE(int(d->windowFlags()), 0x803);
    QCOMPARE(d->windowTitle(), QString("Dialog"));
    QCOMPARE(ui()->frame->geometry(), QRect(0, -1, 230, 32));
    QCOMPARE(ui()->label_3->text(), QString("Serial Setting"));
    QCOMPARE(ui()->closePushButton->size(), QSize(16, 16));
    QCOMPARE(ui()->groupBox->geometry(), QRect(15, 45, 200, 252));
    QCOMPARE(ui()->groupBox->title(), QString("Setting"));

    // One selector row: its label and text, its combo, their shared y, the expected items, and
    // whether the combo is enabled.
    struct Row
    {
        QLabel *label;
        QString text;
        QComboBox *combo;
        int y;
        QStringList items;
        bool enabled;
    };
    // Only the baud combo is enabled; port, parity, data and stop are fixed for the operator.
    const Row rows[] = {
        {ui()->label, "Port", ui()->portCmbBox, 24, {"232"}, false},
        {ui()->label_2, "Baud rate", ui()->baudCmbBox, 60,
         {"300", "600", "1200", "4800", "9600", "19200", "38400", "57600", "115200"}, true},
        {ui()->label_4, "Parity", ui()->parityCmbBox, 96, {"NONE", "ODD", "EVEN"}, false},
        {ui()->label_5, "Data bits", ui()->dataCmbBox, 132, {"5", "6", "7", "8"}, false},
        {ui()->label_6, "Stop bit", ui()->stopCmbBox, 166, {"1", "2"}, false},
    };
    // Each label sits at x 10 with width 70 and each combo at x 85 with width 102, both at the
    // row's y and 24 high, inside the group box.
    for (const Row &r : rows) {
        QCOMPARE(r.label->parentWidget(), ui()->groupBox);
        QCOMPARE(r.label->geometry(), QRect(10, r.y, 70, 24));
        QCOMPARE(r.label->text(), r.text);
        QCOMPARE(r.combo->parentWidget(), ui()->groupBox);
        QCOMPARE(r.combo->geometry(), QRect(85, r.y, 102, 24));
        QStringList items;
        for (int i = 0; i < r.combo->count(); ++i)
            items << r.combo->itemText(i);
        QCOMPARE(items, r.items);
        QCOMPARE(r.combo->isEnabled(), r.enabled);
    }
    QCOMPARE(ui()->baudCmbBox->maxVisibleItems(), 20);
    QCOMPARE(ui()->saveBtn->geometry(), QRect(28, 213, 60, 24));
    QCOMPARE(ui()->resetBtn->geometry(), QRect(110, 213, 60, 24));
    QCOMPARE(ui()->saveBtn->text(), QString("Save"));
    QCOMPARE(ui()->resetBtn->text(), QString("Reset"));
    // Every image the dialog uses must load from the resources; a null QImage means it is missing.
    for (const char *image : {":/images/serial/bg.png", ":/images/serial/itembg.png",
                              ":/images/serial/button_hl.png", ":/images/serial/button.png",
                              ":/images/serial/arrow-down.png", ":/images/serial/arrow-hover.png"})
        QVERIFY2(!QImage(QLatin1String(image)).isNull(), image);
}

void TstSerialDialog::defaultsShownAndSaved()
{
    QCOMPARE(shown(), QStringList({"9600", "NONE", "8", "1"}));
    QTest::mouseClick(ui()->saveBtn, Qt::LeftButton);
    // Parity NONE goes out as check="0", the index in the parity list.
    QCOMPARE(sent, QList<QByteArray>({"<HUart check=\"0\" data=\"8\" stop=\"1\">9600</HUart>\n"}));
    // The close button only hides the dialog and sends nothing.
    QTest::mouseClick(ui()->closePushButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(sent.size(), 1);
}

void TstSerialDialog::reply_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("shownNow");
    QTest::addColumn<QStringList>("shownAfterReopen");
    QTest::addColumn<QByteArray>("saved");

    const QStringList defaults = {"9600", "NONE", "8", "1"};
    QTest::newRow("all fields")
        << "<HUart check=\"2\" data=\"7\" stop=\"2\">38400</HUart>"
        << QStringList({"38400", "EVEN", "7", "2"}) << QStringList({"38400", "EVEN", "7", "2"})
        << command("2", "7", "2", "38400");
    // 2400 is stored but has no item, so the selector keeps 9600 and Save overwrites it.
    QTest::newRow("baud the list lacks")
        << "<HUart check=\"1\" data=\"8\" stop=\"1\">2400</HUart>"
        << QStringList({"9600", "ODD", "8", "1"}) << QStringList({"9600", "ODD", "8", "1"})
        << command("1", "8", "1", "9600");
    // An unreadable check becomes 0, which is NONE.
    QTest::newRow("check not a number")
        << "<HUart check=\"odd\" data=\"6\" stop=\"1\">115200</HUart>"
        << QStringList({"115200", "NONE", "6", "1"}) << QStringList({"115200", "NONE", "6", "1"})
        << command("0", "6", "1", "115200");
    // The parity is held to its list: Save never sends an index the list lacks.
    QTest::newRow("check beyond the list held to EVEN")
        << "<HUart check=\"5\" data=\"8\" stop=\"1\">9600</HUart>"
        << QStringList({"9600", "EVEN", "8", "1"}) << QStringList({"9600", "EVEN", "8", "1"})
        << command("2", "8", "1", "9600");
    // A negative check is held to NONE, and the missing data and stop keep 8 and 1.
    QTest::newRow("negative check held to NONE")
        << "<HUart check=\"-3\">300</HUart>"
        << QStringList({"300", "NONE", "8", "1"}) << QStringList({"300", "NONE", "8", "1"})
        << command("0", "8", "1", "300");
    QTest::newRow("check nan unreadable")
        << "<HUart check=\"nan\">300</HUart>"
        << QStringList({"300", "NONE", "8", "1"}) << QStringList({"300", "NONE", "8", "1"})
        << command("0", "8", "1", "300");
    QTest::newRow("only the text") << "<HUart>57600</HUart>"
                                   << QStringList({"57600", "NONE", "8", "1"})
                                   << QStringList({"57600", "NONE", "8", "1"})
                                   << command("0", "8", "1", "57600");
    // Empty text leaves the baud at 9600 while the parity is still taken.
    QTest::newRow("empty text") << "<HUart check=\"1\"></HUart>"
                                << QStringList({"9600", "ODD", "8", "1"})
                                << QStringList({"9600", "ODD", "8", "1"})
                                << command("1", "8", "1", "9600");
    // Data 9 and stop 1.5 have no items, so 8 and 1 stay shown and are what Save sends.
    QTest::newRow("values the lists lack")
        << "<HUart check=\"2\" data=\"9\" stop=\"1.5\">1200</HUart>"
        << QStringList({"1200", "EVEN", "8", "1"}) << QStringList({"1200", "EVEN", "8", "1"})
        << command("2", "8", "1", "1200");
    // The padded baud matches no item; 9600 stays shown and is saved.
    QTest::newRow("spaces around the baud") << "<HUart check=\"0\" data=\"8\" stop=\"1\">  4800 </HUart>"
                                  << defaults << defaults << command("0", "8", "1", "9600");
    // A tag in other letter case is not taken, so every default stays.
    QTest::newRow("other tag") << "<Huart check=\"2\" data=\"7\" stop=\"2\">38400</Huart>"
                               << defaults << defaults << command("0", "8", "1", "9600");
    // A twenty-digit check is held to EVEN, the last parity; a hundred-thousand-digit data value
    // and baud match no item, so 8 and 9600 stay.
    QTest::newRow("huge text")
        << QString("<HUart check=\"99999999999999999999\" data=\"%1\">%1</HUart>")
               .arg(QString(100000, QLatin1Char('9')))
        << QStringList({"9600", "EVEN", "8", "1"}) << QStringList({"9600", "EVEN", "8", "1"})
        << command("2", "8", "1", "9600");
}

void TstSerialDialog::reply()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, shownNow);
    QFETCH(QStringList, shownAfterReopen);
    QFETCH(QByteArray, saved);

    // Applying a report sends nothing back to the unit.
    applyReply(xml);
    QCOMPARE(shown(), shownNow);
    QVERIFY(sent.isEmpty());
    // Reopening must show the reply as stored, not something kept only in the widgets.
    reopen();
    QCOMPARE(shown(), shownAfterReopen);
    QVERIFY(sent.isEmpty());
    QTest::mouseClick(ui()->saveBtn, Qt::LeftButton);
    QCOMPARE(sent, QList<QByteArray>({saved}));
    // What Save sent is what the next opening shows.
    reopen();
    QCOMPARE(shown(), shownAfterReopen);
}

void TstSerialDialog::unsavedBaudForgottenOnReopen()
{
    // A reply while the dialog is hidden shows at the next opening.
    d->hide();
    applyReply("<HUart check=\"1\" data=\"7\" stop=\"2\">19200</HUart>");
    d->show();
    QCOMPARE(shown(), QStringList({"19200", "ODD", "7", "2"}));
    ui()->baudCmbBox->setFocus();
    // Down moves from 19200 to the next item, 38400, without saving.
    QTest::keyClick(ui()->baudCmbBox, Qt::Key_Down);
    QCOMPARE(ui()->baudCmbBox->currentText(), QString("38400"));
    // Closing drops the unsaved choice; the next opening shows 19200 again.
    QTest::mouseClick(ui()->closePushButton, Qt::LeftButton);
    d->show();
    QCOMPARE(shown(), QStringList({"19200", "ODD", "7", "2"}));
    // Two steps up from 19200 pass 9600 and land on 4800.
    QTest::keyClick(ui()->baudCmbBox, Qt::Key_Up);
    QTest::keyClick(ui()->baudCmbBox, Qt::Key_Up);
    QTest::mouseClick(ui()->saveBtn, Qt::LeftButton);
    // Save sends the chosen baud with the parity, data and stop taken from the reply.
    QCOMPARE(sent, QList<QByteArray>({command("1", "7", "2", "4800")}));
    reopen();
    QCOMPARE(shown(), QStringList({"4800", "ODD", "7", "2"}));
}

void TstSerialDialog::resetSetsTheFixedSelectorsAndSends()
{
    applyReply("<HUart check=\"2\" data=\"5\" stop=\"2\">300</HUart>");
    // Reset sets all four selectors to their defaults and sends them, whatever was shown before.
    QTest::mouseClick(ui()->resetBtn, Qt::LeftButton);
    QCOMPARE(shown(), QStringList({"9600", "NONE", "8", "1"}));
    QCOMPARE(sent, QList<QByteArray>({command("0", "8", "1", "9600")}));
    reopen();
    QCOMPARE(shown(), QStringList({"9600", "NONE", "8", "1"}));
    // Also from a parity the list lacks.
    applyReply("<HUart check=\"7\"/>");
    QTest::mouseClick(ui()->resetBtn, Qt::LeftButton);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.last(), command("0", "8", "1", "9600"));
}

// No button is pressed by Return: Return on a selector once sent the port settings.
void TstSerialDialog::returnSendsNothing()
{
    // An autoDefault push button could become the default and take Return, so every button is
    // checked.
    for (QPushButton *b : d->findChildren<QPushButton *>())
        QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
    QApplication::setActiveWindow(d);
    ui()->baudCmbBox->setFocus(Qt::TabFocusReason);
    // Polls until the combo holds focus, so the keys below reach it.
    QTRY_VERIFY(ui()->baudCmbBox->hasFocus());
    QTest::keyClick(ui()->baudCmbBox, Qt::Key_Return);
    QTest::keyClick(ui()->baudCmbBox, Qt::Key_Enter);
    QVERIFY(sent.isEmpty());
    QVERIFY(d->isVisible());
}

void TstSerialDialog::chinese()
{
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    QTRY_COMPARE(ui()->saveBtn->text(), QString("保存"));
    QCOMPARE(ui()->label_3->text(), QString("串口设置"));
    QCOMPARE(ui()->groupBox->title(), QString("串口设置"));
    QCOMPARE(ui()->resetBtn->text(), QString("复位"));
    QCOMPARE(ui()->label->text(), QString("串口号"));
    QCOMPARE(ui()->label_2->text(), QString("波特率"));
    QCOMPARE(ui()->label_4->text(), QString("校验位"));
    QCOMPARE(ui()->label_5->text(), QString("数据位"));
    QCOMPARE(ui()->label_6->text(), QString("停止位"));
    // The window title, the empty close button and the parity items stay untranslated.
    QCOMPARE(d->windowTitle(), QString("Dialog"));
    QCOMPARE(ui()->closePushButton->text(), QString());
    QCOMPARE(ui()->parityCmbBox->itemText(0), QString("NONE"));
    chinese.remove();
    QTRY_COMPARE(ui()->saveBtn->text(), QString("Save"));
    QCOMPARE(ui()->label_2->text(), QString("Baud rate"));
}

void TstSerialDialog::drag_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("label, left") << "label_2" << int(Qt::LeftButton) << true;
    QTest::newRow("group box, right") << "groupBox" << int(Qt::RightButton) << true;
    QTest::newRow("title, middle") << "label_3" << int(Qt::MiddleButton) << true;
    QTest::newRow("push button") << "saveBtn" << int(Qt::LeftButton) << false;
}

void TstSerialDialog::drag()
{
    QFETCH(QString, over);
    QFETCH(int, button);
    QFETCH(bool, moves);
    QWidget *target = d->findChild<QWidget *>(over);
    QVERIFY(target);
    // A fixed start position makes the expected end position exact.
    d->move(100, 100);
    const QPoint start = d->pos();
    const auto b = Qt::MouseButton(button);
    auto send = [target, b](QEvent::Type type, const QPoint &global) {
        // The local position stays at (5, 5); only the global position drives the move. Move
        // events carry the button in buttons() only, and the release carries it in button() only.
        QMouseEvent e(type, QPointF(5, 5), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : b,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, QPoint(500, 500));
    // No step limit here: a jump of 600 pixels moves the dialog as well.
    send(QEvent::MouseMove, QPoint(1100, 470));
    send(QEvent::MouseMove, QPoint(1090, 480));
    send(QEvent::MouseButtonRelease, QPoint(1090, 480));
    // The offset is from the press at (500, 500) to the last move at (1090, 480): (590, -20).
    // Pressing on a push button moves nothing.
    QCOMPARE(d->pos(), moves ? start + QPoint(590, -20) : start);
}

void TstSerialDialog::serialActionAgainstTheFakeUnit()
{
    d->hide();
    ConnectedMainWindow rig;
    MainWindow &w = *rig.window();
    // The Serial action stays disabled until the window is connected to the unit.
    QVERIFY(!w.serialAction->isEnabled());
    QVERIFY(rig.connect());
    QTRY_VERIFY(w.serialAction->isEnabled());
    FakeUnit &unit = *rig.unit();

    // The unit reports its port while the dialog is hidden; the window sends nothing back.
    SerialDialog *s = w.serialDialog;
    QVERIFY(unit.send("<HUart check=\"1\" data=\"7\" stop=\"2\">57600</HUart>"));
    // The report updates the stored settings while the dialog is hidden.
    QTRY_COMPARE(s->uartSettings.baud, QString("57600"));
    QCOMPARE(s->uartSettings.check, 1);
    // An empty drain shows the window sent nothing back after the report.
    QCOMPARE(rig.drainLink(), QByteArray());

    ModalDialogCloser closer(ModalDialogCloser::Leave);
    QStringList seenOnOpen;
    // Runs while the modal dialog is open: it records what the opening shows, then presses Save,
    // Reset and close in that order.
    connect(&closer, &ModalDialogCloser::dialogSeen, s, [s, &seenOnOpen] {
        Ui_SerialDialog *u = s->ui;
        seenOnOpen = QStringList({u->baudCmbBox->currentText(), u->parityCmbBox->currentText(),
                                  u->dataCmbBox->currentText(), u->stopCmbBox->currentText()});
        QTest::mouseClick(u->saveBtn, Qt::LeftButton);
        QTest::mouseClick(u->resetBtn, Qt::LeftButton);
        QTest::mouseClick(u->closePushButton, Qt::LeftButton);
    });
    w.serialAction->trigger();
    QCOMPARE(closer.count(), 1);
    QCOMPARE(seenOnOpen, QStringList({"57600", "ODD", "7", "2"}));
    // Save sends the reported settings and Reset sends the defaults, in click order.
    QCOMPARE(rig.drainLink(), command("1", "7", "2", "57600") + command("0", "8", "1", "9600"));
}

QTEST_MAIN(TstSerialDialog)
#include "tst_serialdialog.moc"
