/*
 * Checks the scene dialog on its own and inside the real main window. For each test, init builds a
 * fresh shown SceneDialog and records every sendCmdSignal payload in sent, and cleanup deletes it.
 * reply feeds HScn text straight to applySceneReply. pickRow clicks a row the way the operator
 * would. answerNameDialog scripts the modal name dialog through a ModalDialogCloser. Each _data
 * function lists rows for the test of the same name, and the last test compares the bytes the fake
 * unit receives after the Scene action.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "forms/scenedialogform.h"
#include "forms/scenenamedialogform.h"
#include "settings/scenedialog.h"
#include "settings/scenenamedialog.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/modaldialogcloser.h"
#include "support/tempworkdir.h"
#include "support/testfiles.h"
#include "support/translation.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

// The scene dialog: its table, the Load, Save and Reset commands, the unit's HScn report,
// renaming through the scene name dialog, the names in "./default.ini", upload and download;
// and the Scene action of the real main window against the fake unit.

class TstSceneDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshTable();
    void currentSceneReport_data();
    void currentSceneReport();
    void loadSendsThePickedRow();
    void nothingWithoutACurrentRow();
    void focusPicksNoRow();
    void returnRecallsNothing();
    void saveAndResetActOnTheCurrentScene();
    void uploadAndDownload();
    void rename_data();
    void rename();
    void nameDialogLimitsAndResults();
    void chineseSuffix();
    void namesInTheIniFile();
    void sceneActionAgainstTheFakeUnit();

private:
    // Created in init and deleted in cleanup, so every test starts from the initial table with
    // scene 1 current and no row picked.
    SceneDialog *d = nullptr;
    // Commands in the order the dialog emitted them; tests compare the whole list, so an extra or
    // reordered command fails too.
    QList<QByteArray> sent;
    QTableWidget *table() const { return d->ui->tableWidget; }
    QString cell(int row, int column) const
    {
        QTableWidgetItem *item = table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // Parses the text and passes its root element straight to applySceneReply, so no connection is
    // needed; replies are applied in call order.
    void reply(const QString &xml)
    {
        QDomDocument doc;
        doc.setContent(xml);
        d->applySceneReply(doc.documentElement());
    }
    // Clicks the centre of the name cell (column 1) in viewport coordinates, so the pick goes
    // through the view's own mouse handling, as an operator's would.
    void pickRow(int row)
    {
        QTableWidget *t = table();
        const QRect r = t->visualItemRect(t->item(row, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Types a name into the scene name dialog when it opens and presses button.
    void answerNameDialog(ModalDialogCloser &closer, const QString &typed, const QString &button)
    {
        SceneNameDialog *n = d->nameDialog;
        // The handler runs once the closer reports the dialog, that is while it is modal, so it
        // captures its values by copy rather than by reference to this call.
        connect(&closer, &ModalDialogCloser::dialogSeen, n, [n, typed, button] {
            QLineEdit *edit = n->ui->lineEdit;
            // Selecting all first makes typed text replace the current name; an empty typed string
            // deletes the selection and leaves the field empty.
            edit->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, typed);
            // "escape" is not an object name; any other value is looked up as the object name of a
            // push button in the name dialog.
            if (button == "escape")
                QTest::keyClick(n, Qt::Key_Escape);
            else
                QTest::mouseClick(n->findChild<QPushButton *>(button), Qt::LeftButton);
        });
    }
};

void TstSceneDialog::init()
{
    d = new SceneDialog;
    // Shown so the table is laid out and visualItemRect gives real cell positions for pickRow.
    d->show();
    sent.clear();
    connect(d, &SceneDialog::sendCmdSignal, this, [this](const QByteArray &c) { sent << c; });
}

void TstSceneDialog::cleanup()
{
    delete d;
    d = nullptr;
}

void TstSceneDialog::freshTable()
{
    QCOMPARE(d->size(), QSize(516, 293));
    QCOMPARE(int(d->windowFlags()), 0x803);
    QCOMPARE(table()->rowCount(), 8);
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QString("ID(STATUS)"));
    QCOMPARE(table()->horizontalHeaderItem(1)->text(), QString("NAME"));
    QCOMPARE(cell(0, 0), QString("1(CURRENT)"));
    QCOMPARE(cell(0, 1), QString("SCENE1"));
    for (int row = 1; row < 8; ++row) {
        QCOMPARE(cell(row, 0), QString::number(row + 1));
        QCOMPARE(cell(row, 1), QStringLiteral("SCENE%1").arg(row + 1));
        QCOMPARE(table()->item(row, 1)->textAlignment(), int(Qt::AlignCenter));
    }
    QCOMPARE(table()->columnWidth(0), 110);
    QCOMPARE(table()->columnWidth(1), 230);
    QCOMPARE(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // No row is picked until the operator acts; Load and rename depend on this, as
    // nothingWithoutACurrentRow and focusPicksNoRow show.
    QCOMPARE(table()->currentRow(), -1);
    QCOMPARE(d->ui->resetBtn->geometry(), QRect(386, 210, 109, 24));
}

// Columns: the replies applied in order, the expected currentScene, and the expected column 0 text
// of all eight rows.
void TstSceneDialog::currentSceneReport_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("column0");
    const QStringList plain = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // Copies the plain column and replaces one row, e.g. with(4, "5(CURRENT)") yields the numbers
    // 1 to 8 with the fifth entry marked.
    auto with = [&plain](int row, const QString &text) {
        QStringList l = plain;
        l[row] = text;
        return l;
    };
    QTest::newRow("scene 5") << QStringList({"<HScn no=\"5\"></HScn>"}) << 5
                             << with(4, "5(CURRENT)");
    QTest::newRow("same scene again") << QStringList({"<HScn no=\"1\"/>"}) << 1
                                      << with(0, "1(CURRENT)");
    QTest::newRow("then another") << QStringList({"<HScn no=\"3\"/>", "<HScn no=\"8\"/>"}) << 8
                                  << with(7, "8(CURRENT)");
    // Scene 12 becomes current but has no row, so the marker leaves row 0 and no row shows it.
    QTest::newRow("beyond the eight") << QStringList({"<HScn no=\"12\"/>"}) << 12 << plain;
    // An unreadable number becomes 0, which matches no row, so no row is marked.
    QTest::newRow("not a number") << QStringList({"<HScn no=\"x\"/>"}) << 0 << plain;
    // The ends of the int range, as the current scene and then as the old one.
    QTest::newRow("int minimum, then 3")
        << QStringList({"<HScn no=\"-2147483648\"/>", "<HScn no=\"3\"/>"}) << 3
        << with(2, "3(CURRENT)");
    QTest::newRow("int maximum") << QStringList({"<HScn no=\"2147483647\"/>"}) << 2147483647
                                 << plain;
    // A missing attribute or a tag in other letter case leaves scene 1 current; the tag comparison
    // is case-sensitive.
    QTest::newRow("no attribute") << QStringList({"<HScn/>"}) << 1 << with(0, "1(CURRENT)");
    QTest::newRow("other tag") << QStringList({"<hscn no=\"4\"/>"}) << 1 << with(0, "1(CURRENT)");
}

void TstSceneDialog::currentSceneReport()
{
    QFETCH(QStringList, replies);
    QFETCH(int, current);
    QFETCH(QStringList, column0);
    // A row is picked first to show that reports move only the marker, never the operator's pick.
    pickRow(1);
    for (const QString &r : replies)
        reply(r);
    QCOMPARE(d->currentScene, current);
    for (int row = 0; row < 8; ++row)
        QCOMPARE(cell(row, 0), column0.at(row));
    QCOMPARE(table()->currentRow(), 1);
    // Applying a report sends nothing back to the unit.
    QVERIFY(sent.isEmpty());
}

void TstSceneDialog::loadSendsThePickedRow()
{
    // Row index 2 is scene 3: Load sends the 1-based number of the picked row.
    pickRow(2);
    QTest::mouseClick(d->ui->loadBtn, Qt::LeftButton);
    QCOMPARE(sent, QList<QByteArray>({"<HRdScnce no=\"3\"></HRdScnce>\n"}));
    // The suffix moves only when the unit reports its scene.
    QCOMPARE(cell(0, 0), QString("1(CURRENT)"));
    QCOMPARE(cell(2, 0), QString("3"));
}

void TstSceneDialog::nothingWithoutACurrentRow()
{
    ModalDialogCloser closer;
    QTest::mouseClick(d->ui->loadBtn, Qt::LeftButton);
    QTest::mouseClick(d->ui->changeNameBtn, Qt::LeftButton);
    QVERIFY(sent.isEmpty());
    // A count of zero shows that no modal dialog, the name dialog included, was opened.
    QCOMPARE(closer.count(), 0);
}

// The table makes its first row current when it takes the focus; the operator picked none.
void TstSceneDialog::focusPicksNoRow()
{
    QApplication::setActiveWindow(d);
    table()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table()->hasFocus());
    // Focus alone made row 0 current, yet the buttons below must still do nothing, so a current
    // row is not the same as a pick.
    QCOMPARE(table()->currentRow(), 0);
    ModalDialogCloser closer;
    QTest::mouseClick(d->ui->loadBtn, Qt::LeftButton);
    QTest::mouseClick(d->ui->changeNameBtn, Qt::LeftButton);
    QVERIFY(sent.isEmpty());
    QCOMPARE(closer.count(), 0);
    // A row picked with the keyboard counts.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::mouseClick(d->ui->loadBtn, Qt::LeftButton);
    QCOMPARE(sent, QList<QByteArray>({"<HRdScnce no=\"2\"></HRdScnce>\n"}));
}

// No button is pressed by Return: Return on the table once recalled a scene on the unit.
void TstSceneDialog::returnRecallsNothing()
{
    // An autoDefault push button in a dialog can become the default and take Return, so every
    // button is checked.
    for (QPushButton *b : d->findChildren<QPushButton *>())
        QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
    QApplication::setActiveWindow(d);
    pickRow(4);
    // pickRow's click gives the table focus, so the keys below reach it.
    QTRY_VERIFY(table()->hasFocus());
    QTest::keyClick(table(), Qt::Key_Return);
    QTest::keyClick(table(), Qt::Key_Enter);
    QVERIFY(sent.isEmpty());
    QVERIFY(d->isVisible());
}

void TstSceneDialog::saveAndResetActOnTheCurrentScene()
{
    reply("<HScn no=\"5\"></HScn>");
    // Row 1 is picked, but Save and Reset must use the reported scene 5, not the pick.
    pickRow(1);
    QTest::mouseClick(d->ui->saveBtn, Qt::LeftButton);
    QTest::mouseClick(d->ui->resetBtn, Qt::LeftButton);
    // Scene 12 has no row in the table, yet Save still sends it as reported.
    reply("<HScn no=\"12\"></HScn>");
    QTest::mouseClick(d->ui->saveBtn, Qt::LeftButton);
    QCOMPARE(sent, QList<QByteArray>({"<HSvScnce no=\"5\"></HSvScnce>\n",
                                      "<HRstScnce no=\"5\"></HRstScnce>\n",
                                      "<HSvScnce no=\"12\"></HSvScnce>\n"}));
}

void TstSceneDialog::uploadAndDownload()
{
    QSignalSpy spy(d, &SceneDialog::upAndLoadSignal);
    QTest::mouseClick(d->ui->upLoadBtn, Qt::LeftButton);
    QTest::mouseClick(d->ui->downLoadBtn, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    // Upload emits 0 and Download emits 1; neither closes the dialog nor sends a command.
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QVERIFY(d->isVisible());
    QVERIFY(sent.isEmpty());
}

void TstSceneDialog::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    QTest::newRow("OK") << "Stage" << "okBtn" << "Stage";
    QTest::newRow("OK with nothing") << "" << "okBtn" << "";
    QTest::newRow("CANCEL") << "Stage" << "cancelBtn" << "SCENE4";
    QTest::newRow("cross") << "Stage" << "closePushButton" << "SCENE4";
    QTest::newRow("Escape") << "Stage" << "escape" << "SCENE4";
    // The name is cut to its first ten characters: "Conference room A" keeps "Conference".
    QTest::newRow("cut at ten") << "Conference room A" << "okBtn" << "Conference";
}

void TstSceneDialog::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    // Row 3 holds scene 4, so sceneNames is keyed by the 1-based scene number.
    pickRow(3);
    ModalDialogCloser closer(ModalDialogCloser::Leave);
    answerNameDialog(closer, typed, button);
    QTest::mouseClick(d->ui->changeNameBtn, Qt::LeftButton);
    // Exactly one modal dialog opened, and it was the scene name dialog.
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.seen().first().className, QString("SceneNameDialog"));
    QCOMPARE(d->sceneNames.value(4), shown);
    QCOMPARE(cell(3, 1), shown);
    // A renamed cell keeps the centre alignment of the initial ones.
    QCOMPARE(table()->item(3, 1)->textAlignment(), int(Qt::AlignCenter));
    QVERIFY(sent.isEmpty());
}

void TstSceneDialog::nameDialogLimitsAndResults()
{
    SceneNameDialog *n = d->nameDialog;
    // The name dialog has no parent widget, so it opens as a top-level window.
    QVERIFY(!n->parent());
    QCOMPARE(n->size(), QSize(280, 150));
    QCOMPARE(int(n->windowFlags()), 0x803);
    // setName keeps only ten characters; "A name far" is the first ten.
    n->setName("A name far longer than ten");
    QCOMPARE(n->name(), QString("A name far"));
    n->setName(QString());
    QCOMPARE(n->name(), QString());
    QCOMPARE(n->ui->label->text(), QString("NAME"));
}

void TstSceneDialog::chineseSuffix()
{
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    // Retranslation arrives through events, so the check polls until the text changes.
    QTRY_COMPARE(d->ui->loadBtn->text(), QString("加载场景"));
    QCOMPARE(d->nameDialog->ui->okBtn->text(), QString("确定"));
    QSettings none(TempWorkDir().filePath("none.ini"), QSettings::IniFormat);
    // A settings file without scene names still rebuilds every row, which puts the translated
    // marker on row 0.
    d->loadSceneNames(none); // refreshes the table
    QCOMPARE(cell(0, 0), QString("1(当前)"));
    // A reply marks the current scene with the same translated text as a refresh.
    reply("<HScn no=\"3\"/>");
    // The marker moves off row 0 onto the reported scene 3.
    QCOMPARE(cell(0, 0), QString("1"));
    QCOMPARE(cell(2, 0), QString("3(当前)"));
    d->loadSceneNames(none);
    // A later refresh keeps the marker on scene 3 rather than returning it to scene 1.
    QCOMPARE(cell(2, 0), QString("3(当前)"));
    chinese.remove();
    QTRY_COMPARE(d->ui->loadBtn->text(), QString("Load"));
}

void TstSceneDialog::namesInTheIniFile()
{
    TempWorkDir dir;
    // Scene 2 has an empty name and scene 3 has a real one; the names are read from
    // "./default.ini" in the temporary working directory.
    QVERIFY(writeFileBytes("./default.ini", "[sceneName]\nscene2=\nscene3=Evening\n"));
    {
        MainWindow w;
        SceneDialog *s = w.sceneDialog;
        // An empty name in the file shows the default SCENE2.
        QCOMPARE(s->ui->tableWidget->item(1, 1)->text(), QString("SCENE2"));
        QCOMPARE(s->ui->tableWidget->item(2, 1)->text(), QString("Evening"));
        // The names are changed in the map directly; closing the window writes them to the file.
        s->sceneNames[4] = "Stage";
        s->sceneNames[5] = QString();
        QVERIFY(w.close());
    }
    QSettings settings("./default.ini", QSettings::IniFormat);
    // Read as UTF-8 so non-ASCII names would come back unchanged.
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value("sceneName/scene4").toString(), QString("Stage"));
    QCOMPARE(settings.value("sceneName/scene5").toString(), QString());
    QCOMPARE(settings.value("sceneName/scene3").toString(), QString("Evening"));
    // The default name shown for scene 2 is written back to the file in place of the empty entry.
    QCOMPARE(settings.value("sceneName/scene2").toString(), QString("SCENE2"));
    {
        MainWindow w;
        QTableWidget *t = w.sceneDialog->ui->tableWidget;
        QCOMPARE(t->item(3, 1)->text(), QString("Stage"));
        QCOMPARE(t->item(4, 1)->text(), QString("SCENE5")); // an empty name falls back
        QVERIFY(w.close());
    }
}

void TstSceneDialog::sceneActionAgainstTheFakeUnit()
{
    ConnectedMainWindow rig;
    MainWindow &w = *rig.window();
    FakeUnit &unit = *rig.unit();
    QVERIFY(rig.connect());
    // The Scene action is enabled only once the window is connected to the unit.
    QTRY_VERIFY(w.sceneAction->isEnabled());

    // The unit reports scene 6 while the dialog is hidden; the window sends nothing back.
    QVERIFY(unit.send("<HScn no=\"6\"></HScn>"));
    QTableWidget *t = w.sceneDialog->ui->tableWidget;
    // Row 5 holds scene 6; polling waits for the report to arrive over the link.
    QTRY_COMPARE(t->item(5, 0)->text(), QString("6(CURRENT)"));

    ModalDialogCloser closer(ModalDialogCloser::Leave);
    SceneDialog *s = w.sceneDialog;
    // Runs while the modal dialog is open: it picks row 1 (scene 2), loads, saves and closes.
    connect(&closer, &ModalDialogCloser::dialogSeen, s, [s, t] {
        const QRect r = t->visualItemRect(t->item(1, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseClick(s->ui->loadBtn, Qt::LeftButton);
        QTest::mouseClick(s->ui->saveBtn, Qt::LeftButton);
        QTest::mouseClick(s->ui->closePushButton, Qt::LeftButton);
    });
    w.sceneAction->trigger();
    QCOMPARE(closer.count(), 1);
    // Load sends the picked scene 2 and Save sends the reported scene 6, in click order.
    const QByteArray expected = "<HRdScnce no=\"2\"></HRdScnce>\n<HSvScnce no=\"6\"></HSvScnce>\n";
    // Waiting for the last command ensures both have arrived before the comparison.
    QVERIFY(unit.waitForReceived("<HSvScnce no=\"6\"></HSvScnce>\n"));
    QByteArray got = unit.received();
    // HNoop lines can come between the dialog's commands, so they are removed before comparing.
    got.replace("<HNoop></HNoop>\n", "");
    QCOMPARE(got, expected);
}

QTEST_MAIN(TstSceneDialog)
#include "tst_scenedialog.moc"
