/*
 * Tests the main window: its page stack and exclusive page buttons, the wheel filter on the fader
 * and main scroll areas, and the relay of each page's and dialog's sendCmdSignal. It also covers
 * the link worker thread, the dialogs the window owns, strip layout and slot order, retranslation
 * and shutdown. Most tests share one window made in initTestCase inside a temporary work
 * directory, so they must leave it usable and may see earlier tests' page switches. The closing
 * tests build and delete their own windows. Private state is reached through small static
 * accessors, and ModalDialogCloser answers modal dialogs so that their exec() returns inside the
 * test.
 */
#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "channels/input.h"
#include "channels/output.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "dynamics/duckerwidget.h"
#include "forms/mainwindowform.h"
#include "groups/hgroupmanager.h"
#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "matrix/matrixwidget.h"
#include "settings/gpiodialog.h"
#include "settings/scenedialog.h"
#include "settings/serialdialog.h"
#include "support/fakeunit.h"
#include "support/modaldialogcloser.h"
#include "support/sheetrules.h"
#include "support/tempworkdir.h"
#include "support/translation.h"
#include "support/windowdialog.h"
#include "widgets/metergraph.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QThread>
#include <QWheelEvent>

class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void applicationFontAndTitle();
    void pageStackOrder();
    void pageButtonsShowTheirPages_data();
    void pageButtonsShowTheirPages();
    void noButtonShowsTheDucker();
    void checkedButtonAndUntoggleChangeNothing();
    void faderWheel_data();
    void faderWheel();
    void faderAreasPassOtherEvents();
    void mainAreaWheelFollowsAutomixer();
    void pagesAndDialogsChainTheirCommands_data();
    void pagesAndDialogsChainTheirCommands();
    void workerLivesInItsThread();
    void dialogsOpenAsModalChildren_data();
    void dialogsOpenAsModalChildren();
    void deletingTheWindowDeletesEveryDialog();
    void formObjectsAndLayout();
    void stripsFromTheTable_data();
    void stripsFromTheTable();
    void stripSlotsInDeclarationOrder();
    void formRetranslation();
    void fewWidgetsCarryTheirOwnSheet_data();
    void fewWidgetsCarryTheirOwnSheet();
    void aboutShowsVersion();
    void closeEndsWorkerWhenIdle();
    void openNetworkDialogDoesNotKeepTheProgram();
    void closeEndsPromptlyDuringPendingConnect();

private:
    // One window for the tests that only look or switch pages; the closing tests make their own.
    TempWorkDir *workDir = nullptr;
    // Made after the TempWorkDir and deleted before it, so the directory outlives the window.
    MainWindow *shared = nullptr;

    // Builds a wheel event at (10,10) with only a vertical angle delta; in Qt a positive delta is
    // the scroll-up direction.
    static QWheelEvent wheel(int delta)
    {
        return QWheelEvent(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    }
    // These accessors reach the window's private members, so tests can check the form, link
    // thread, worker, page button group and automixer page directly.
    static Ui_MainWindow *form(MainWindow &w) { return w.ui; }
    static QThread *thread(MainWindow &w) { return w.linkThread; }
    static DoWork *worker(MainWindow &w) { return w.linkWorker; }
    static QButtonGroup *buttonGroup(MainWindow &w) { return w.pageButtonGroup; }
    static AutoMixter *autoMixer(MainWindow &w) { return w.autoMixerPage; }
    // Maps a row name from pagesAndDialogsChainTheirCommands to the object that emits the command.
    static QObject *sender(MainWindow &w, const QString &name);
};

void TstMainWindow::initTestCase()
{
    // The application font is installed before any window exists, so every widget is built with
    // it.
    installApplicationFont();
    workDir = new TempWorkDir;
    shared = new MainWindow;
}

void TstMainWindow::cleanupTestCase()
{
    delete shared;
    delete workDir;
}

// Qt parses and applies each widget's own sheet by itself, which is what made start-up slow:
// looks that repeat are rules of one sheet on their form's root. A few one-off widgets keep a
// short sheet of their own; the counts below are those, per window, and may only fall.
void TstMainWindow::fewWidgetsCarryTheirOwnSheet_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("most");
    // The pages' roots carry their forms' sheets and are counted with the one-offs.
    QTest::newRow("main window and its pages") << "MainWindow" << 84;
    QTest::newRow("GPIO") << "GpioDialog" << 64;
    QTest::newRow("command") << "CommandDialog" << 18;
    QTest::newRow("serial") << "SerialDialog" << 16;
    QTest::newRow("scene") << "SceneDialog" << 11;
    QTest::newRow("firmware update") << "UpdateDialog" << 9;
    QTest::newRow("about") << "AboutDialog" << 3;
    QTest::newRow("notices, each") << "UpdateSuccessfulDialog" << 0;
    QTest::newRow("groups") << "HGroupManager" << 0;
}

void TstMainWindow::fewWidgetsCarryTheirOwnSheet()
{
    QFETCH(QString, window);
    QFETCH(int, most);
    // Every window of that class the main window owns, each counted alone; the window's own
    // sheet, where its shared rules go, is not counted.
    QList<QWidget *> windows;
    // The main window itself is a candidate only for its own row; dialogs are matched below by
    // class name.
    if (window == QLatin1String("MainWindow"))
        windows << shared;
    QList<QWidget *> owned = shared->findChildren<QWidget *>();
    // Dialogs not opened yet are not children.
    for (QDialog *d : shared->dialogs())
        if (!owned.contains(d))
            owned << d << d->findChildren<QWidget *>();
    // Notices are made when first shown: one made as their owners make it stands for them.
    UpdateSuccessfulDialog notice(shared->matrixPage);
    // Adding the notice to the candidates by hand lets the notice row find a window of that class;
    // the notice is destroyed when the test returns.
    owned << &notice;
    // Only top-level widgets whose exact class name matches the row are measured.
    for (QWidget *w : owned)
        if (w->isWindow() && QLatin1String(w->metaObject()->className()) == window)
            windows << w;
    // An empty list would let the row pass without checking anything, so a class that cannot be
    // found fails it.
    QVERIFY(!windows.isEmpty());
    for (QWidget *top : windows) {
        QStringList names;
        // A widget counts for a window only if that window is its own top level, so widgets of
        // nested dialogs are counted under their dialog instead.
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->window() == top && !w->styleSheet().isEmpty())
                names << w->objectName();
        // On failure the message gives the count and the names, e.g. "3 widgets: a b c", so the
        // new offender is easy to spot.
        QVERIFY2(names.size() <= most, qPrintable(QStringLiteral("%1 widgets: %2")
                                                      .arg(names.size())
                                                      .arg(names.join(QLatin1Char(' ')))));
    }
}

QObject *TstMainWindow::sender(MainWindow &w, const QString &name)
{
    // Built on each call from the window's current members. An unknown name yields nullptr, which
    // the caller's QVERIFY rejects. Calling groupManagerDialog() here makes the group manager if
    // it does not exist yet.
    const QMap<QString, QObject *> map = {
        {"automixer", w.autoMixerPage}, {"input", w.inputPage},   {"output", w.outputPage},
        {"aec", w.aecPage},             {"ans", w.ansPage},       {"matrix", w.matrixPage},
        {"ducker", w.duckerPage},       {"fbs", w.fbsPage},       {"serial", w.serialDialog},
        {"scene", w.sceneDialog},       {"gpio", w.gpioDialog},   {"groups", w.groupManagerDialog()},
    };
    return map.value(name);
}

void TstMainWindow::applicationFontAndTitle()
{
    // Weight 50 is QFont::Normal in Qt 5, so the font must be regular, not bold.
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QString("Arial Unicode MS"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.weight(), 50);
    QVERIFY(!font.italic());

    MainWindow &w = *shared;
    QCOMPARE(w.windowTitle(), QString("Kelvane 8"));
    QCOMPARE(w.objectName(), QString("MainWindow"));
    QCOMPARE(w.size(), QSize(1280, 750));
}

void TstMainWindow::pageStackOrder()
{
    MainWindow &w = *shared;
    QStackedWidget *stack = form(w)->mainStackedWidget;
    // Nine pages with home at index 0; the ducker page sits at index 6.
    const QStringList expected = {"DspMoudle",   "Input",        "AutoMixter",
                                  "FbsWidget",   "AecWidget",    "AnsWidget",
                                  "DuckerWidget", "MatrixWidget", "Output"};
    QCOMPARE(stack->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(QString(stack->widget(i)->metaObject()->className()), expected.at(i));
        QCOMPARE(stack->widget(i)->parentWidget(), stack); // inserted, so the stack's child now
    }
    // The shared window starts on home with its button checked; later tests switch pages from
    // there.
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(form(w)->generalBtn->isChecked());
}

void TstMainWindow::pageButtonsShowTheirPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("index");
    // Group ids run 0..7 by button, but stack indices skip 6: MATRIX id 6 shows index 7 and OUT id
    // 7 shows index 8.
    QTest::newRow("IN") << "inputBtn" << 1 << 1;
    QTest::newRow("AUTOMIXER") << "autoAudioBtn" << 2 << 2;
    QTest::newRow("AFC") << "feedBSBtn" << 3 << 3;
    QTest::newRow("AEC") << "AECBtn" << 4 << 4;
    QTest::newRow("ANS") << "ANSBtn" << 5 << 5;
    QTest::newRow("MATRIX") << "matrixBtn" << 6 << 7;
    QTest::newRow("OUT") << "outputBtn" << 7 << 8;
    QTest::newRow("HOME") << "generalBtn" << 0 << 0;
}

void TstMainWindow::pageButtonsShowTheirPages()
{
    QFETCH(QString, button);
    QFETCH(int, groupId);
    QFETCH(int, index);
    MainWindow &w = *shared;
    auto *b = w.findChild<QPushButton *>(button);
    QVERIFY(b);
    QCOMPARE(buttonGroup(w)->id(b), groupId);
    // Start from another page so that HOME has something to switch back from.
    form(w)->outputBtn->click();
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QCOMPARE(form(w)->mainStackedWidget->currentIndex(), index);
    const auto buttons = buttonGroup(w)->buttons();
    for (QAbstractButton *other : buttons)
        QCOMPARE(other->isChecked(), other == b); // exclusive
}

// Clicking all eight buttons visits every index except 6, so no button shows the ducker page.
void TstMainWindow::noButtonShowsTheDucker()
{
    MainWindow &w = *shared;
    QSet<int> shown;
    const auto buttons = buttonGroup(w)->buttons();
    QCOMPARE(buttons.size(), 8);
    for (QAbstractButton *b : buttons) {
        b->click();
        shown.insert(form(w)->mainStackedWidget->currentIndex());
    }
    QCOMPARE(shown, (QSet<int>{0, 1, 2, 3, 4, 5, 7, 8}));
}

void TstMainWindow::checkedButtonAndUntoggleChangeNothing()
{
    MainWindow &w = *shared;
    Ui_MainWindow *ui = form(w);
    ui->matrixBtn->click();
    QCOMPARE(ui->mainStackedWidget->currentIndex(), 7);
    ui->matrixBtn->click(); // already checked: the exclusive group keeps it, no toggle
    QVERIFY(ui->matrixBtn->isChecked());
    QCOMPARE(ui->mainStackedWidget->currentIndex(), 7);
    // Calling the toggled slot with false, as when a button is being unchecked, must not switch
    // pages.
    w.on_inputBtn_toggled(false);
    QCOMPARE(ui->mainStackedWidget->currentIndex(), 7);
}

void TstMainWindow::faderWheel_data()
{
    // Each wheel event moves the horizontal bar by 10, whatever the delta's size. A positive delta
    // moves left, zero or negative moves right, clamped to 0..100. E.g. 5 with delta 120 gives -5,
    // clamped to 0; 95 with -120 gives 105, clamped to 100.
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    for (bool outputs : {false, true}) {
        const char *area = outputs ? "out" : "in";
        QTest::addRow("%s: up moves left", area) << outputs << 50 << 120 << 40;
        QTest::addRow("%s: down moves right", area) << outputs << 50 << -120 << 60;
        QTest::addRow("%s: a small step is still 10", area) << outputs << 50 << 15 << 40;
        QTest::addRow("%s: zero moves right", area) << outputs << 50 << 0 << 60;
        QTest::addRow("%s: clamped at the start", area) << outputs << 5 << 120 << 0;
        QTest::addRow("%s: clamped at the end", area) << outputs << 95 << -120 << 100;
    }
}

void TstMainWindow::faderWheel()
{
    QFETCH(bool, outputs);
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);
    MainWindow &w = *shared;
    QScrollArea *area = outputs ? form(w)->outputScrollArea : form(w)->inputScrollArea;
    QScrollBar *bar = area->horizontalScrollBar();
    // A fixed 0..100 range keeps the clamping rows independent of how wide the strips make the
    // real range.
    bar->setRange(0, 100);
    bar->setValue(start);
    // The vertical position before the event, used to show that the wheel never scrolls
    // vertically.
    const int vertical = area->verticalScrollBar()->value();
    QWheelEvent event = wheel(delta);
    // A true return means the filter consumed the event.
    QVERIFY(w.eventFilter(area, &event)); // consumed
    QCOMPARE(bar->value(), expected);
    // Delivered the normal way, the filter takes it before the area could scroll vertically.
    bar->setValue(start);
    QWheelEvent sent = wheel(delta);
    QApplication::sendEvent(area, &sent);
    QCOMPARE(bar->value(), expected);
    QCOMPARE(area->verticalScrollBar()->value(), vertical);
    QVERIFY(!area->verticalScrollBar()->isEnabled());
}

// The filter returns false for presses, keys and resizes on the fader areas, so those events reach
// the areas as usual.
void TstMainWindow::faderAreasPassOtherEvents()
{
    MainWindow &w = *shared;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QResizeEvent resize(QSize(100, 100), QSize(50, 50));
    for (QScrollArea *area : {form(w)->inputScrollArea, form(w)->outputScrollArea}) {
        QVERIFY(!w.eventFilter(area, &press));
        QVERIFY(!w.eventFilter(area, &key));
        QVERIFY(!w.eventFilter(area, &resize));
    }
    // Wheel events elsewhere are not the filter's business either.
    QWheelEvent event = wheel(120);
    QVERIFY(!w.eventFilter(form(w)->frame_3, &event));
}

// Whether the main area's viewport swallows wheel events follows the automixer's signal. It is
// false by default, true after the automixer asks, and false again once it releases.
void TstMainWindow::mainAreaWheelFollowsAutomixer()
{
    MainWindow &w = *shared;
    QWidget *viewport = form(w)->mainScrollArea->viewport();
    QWheelEvent event = wheel(-120);
    QVERIFY(!w.eventFilter(viewport, &event));
    emit autoMixer(w)->disableMainScrollAreaWheelSignal(true);
    QVERIFY(w.eventFilter(viewport, &event));
    emit autoMixer(w)->disableMainScrollAreaWheelSignal(false);
    QVERIFY(!w.eventFilter(viewport, &event));
}

void TstMainWindow::pagesAndDialogsChainTheirCommands_data()
{
    QTest::addColumn<QString>("page");
    for (const char *p : {"automixer", "input", "output", "aec", "ans", "matrix", "ducker", "fbs",
                          "serial", "scene", "gpio", "groups"})
        QTest::newRow(p) << QString(p);
}

// Emitting a page's or dialog's sendCmdSignal by name must reach the window's own sendCmdSignal
// exactly once with the same bytes. The spy is read right after the call, so the relay must not
// wait for the event loop.
void TstMainWindow::pagesAndDialogsChainTheirCommands()
{
    QFETCH(QString, page);
    MainWindow &w = *shared;
    QObject *from = sender(w, page);
    QVERIFY(from);
    QSignalSpy spy(&w, &MainWindow::sendCmdSignal);
    const QByteArray cmd = "<HNoop></HNoop>\n";
    // invokeMethod can call a signal by name; with DirectConnection it is emitted on this thread
    // before the call returns.
    QVERIFY(QMetaObject::invokeMethod(from, "sendCmdSignal", Qt::DirectConnection,
                                      Q_ARG(QByteArray, cmd)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toByteArray(), cmd);
}

// The worker must have no parent, as QObject::moveToThread requires, and must run on a thread
// other than the GUI thread.
void TstMainWindow::workerLivesInItsThread()
{
    MainWindow &w = *shared;
    QVERIFY(thread(w)->isRunning());
    QCOMPARE(worker(w)->thread(), thread(w));
    QVERIFY(thread(w) != QThread::currentThread());
    QVERIFY(!worker(w)->parent());
    // The window's dialogs, in the order they are made, stay hidden; each becomes a child of
    // the window when first opened (dialogsOpenAsModalChildren). The group manager is made
    // when first needed.
    QCOMPARE(w.groupManagerDialog(), w.groupManagerDialog());
    const QList<QDialog *> dialogs = w.dialogs();
    const char *const classes[] = {"UpdateDialog", "AboutDialog", "SerialDialog", "SceneDialog",
                                   "CommandDialog", "GpioDialog", "HGroupManager"};
    // dialogs() lists seven dialogs in creation order, and the loop pairs each with its expected
    // class.
    QCOMPARE(dialogs.size(), 7);
    for (int i = 0; i < dialogs.size(); ++i) {
        QDialog *found = dialogs.at(i);
        QVERIFY2(found, classes[i]);
        QCOMPARE(QString(found->metaObject()->className()), QString(classes[i]));
        QVERIFY(!found->isVisible());
    }
}

void TstMainWindow::dialogsOpenAsModalChildren_data()
{
    // Supplies the open and dialog columns: the window slot that opens a dialog and that dialog's
    // class name.
    addMenuDialogRows();
}

// Each dialog opens modal, as a direct child of the window, and stays one.
void TstMainWindow::dialogsOpenAsModalChildren()
{
    QFETCH(QString, open);
    QFETCH(QString, dialog);
    MainWindow &w = *shared;
    w.show();
    // The dialog is looked up before opening, so both rounds check the same object.
    QDialog *d = windowDialog(&w, dialog);
    QVERIFY(d);
    // A second round shows the dialog can be reopened after a rejection and keeps its parent.
    for (int round = 0; round < 2; ++round) {
        QWidget *parentShown = nullptr;
        QWidget *modalShown = nullptr;
        bool childShown = false;
        ModalDialogCloser closer(ModalDialogCloser::Reject);
        // The lambda records the parent, the active modal widget and direct-child status while the
        // dialog is shown, before the closer rejects it. Using d as context disconnects the lambda
        // if the dialog goes away.
        connect(&closer, &ModalDialogCloser::dialogSeen, d, [&] {
            parentShown = d->parentWidget();
            modalShown = QApplication::activeModalWidget();
            childShown = w.findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)
                             .contains(d);
        });
        // The slot name comes from the row; invokeMethod returns false if no such slot exists,
        // which fails the row.
        QVERIFY(QMetaObject::invokeMethod(&w, open.toLatin1().constData()));
        QCOMPARE(closer.count(), 1);
        QCOMPARE(closer.seen().first().className, dialog);
        QCOMPARE(parentShown, static_cast<QWidget *>(&w));
        QCOMPARE(modalShown, static_cast<QWidget *>(d));
        QVERIFY(childShown);
        QVERIFY(d->isWindow());
        // After the rejection the dialog is hidden again but is still a window and still the
        // window's child.
        QVERIFY(!d->isVisible());
        QCOMPARE(d->parentWidget(), static_cast<QWidget *>(&w));
    }
}

// Deleting the window deletes every dialog, opened or not.
void TstMainWindow::deletingTheWindowDeletesEveryDialog()
{
    auto *w = new MainWindow;
    // The group manager exists but is never opened, which covers the unopened case.
    w->groupManagerDialog(); // made, never opened
    // A QPointer clears itself when its object is destroyed, so isNull() below proves each
    // deletion.
    QList<QPointer<QDialog>> dialogs;
    for (QDialog *d : w->dialogs())
        dialogs << d;
    QCOMPARE(dialogs.size(), 7);
    {
        ModalDialogCloser closer(ModalDialogCloser::Reject);
        // Opening and rejecting the serial dialog covers the opened case. Index 2 in dialogs()
        // order is SerialDialog.
        w->serialSlot();
        QCOMPARE(closer.count(), 1);
    }
    QCOMPARE(dialogs.at(2)->parentWidget(), static_cast<QWidget *>(w));
    delete w;
    for (const QPointer<QDialog> &d : dialogs)
        QVERIFY(d.isNull());
}

void TstMainWindow::formObjectsAndLayout()
{
    MainWindow &w = *shared;
    Ui_MainWindow *ui = form(w);
    // Input and output meter frames share a size but sit at different x, and each uses its own
    // meter image.
    QCOMPARE(ui->inputMeterFrame->geometry(), QRect(134, 6, 267, 100));
    QCOMPARE(ui->outputMeterFrame->geometry(), QRect(100, 6, 267, 100));
    QVERIFY(ui->inputMeterFrame->styleSheet().contains(":/images/meter-left-1.png"));
    QVERIFY(ui->outputMeterFrame->styleSheet().contains(":/images/meter-right-1.png"));
    QCOMPARE(ui->inputScrollArea->maximumWidth(), 580);
    QCOMPARE(ui->outputScrollArea->maximumWidth(), 580);
    QCOMPARE(ui->scrollAreaWidgetContents->width(), 580);
    QCOMPARE(ui->scrollAreaWidgetContents_2->minimumWidth(), 580);
    QVERIFY(ui->logoLabel->isHidden());
    QVERIFY(ui->mainScrollArea->verticalScrollBar()->styleSheet().contains("arrow_down-onclick.png"));

    const struct { const char *name; QRect geometry; } placed[] = {
        {"meter1", {63, 20, 160, 65}},    {"meter2", {265, 20, 160, 65}},
        {"meter3", {63, 20, 160, 65}},    {"meter4", {265, 20, 160, 65}},
        {"input1Meter", {0, 0, 12, 65}},  {"input16Meter", {140, 0, 12, 65}},
        {"output8Meter", {140, 0, 12, 65}}, {"generalBtn", {0, 0, 110, 34}},
        {"feedBSBtn", {330, 0, 110, 34}}, {"outputBtn", {770, 0, 110, 34}},
    };
    for (const auto &p : placed) {
        auto *widget = w.findChild<QWidget *>(p.name);
        QVERIFY2(widget, p.name);
        QCOMPARE(widget->geometry(), p.geometry);
    }
    // The pattern counts input and output meters together, 32 in all.
    QCOMPARE(w.findChildren<MeterGraph *>(QRegularExpression("^(in|out)put\\d+Meter$")).size(), 32);
    QCOMPARE(ui->input9Meter->parentWidget(), ui->meter2);
    QCOMPARE(ui->output1Meter->parentWidget(), ui->meter3);
    // Page buttons: created in table order with the feedback suppressor last.
    const QList<QPushButton *> buttons = ui->frame->findChildren<QPushButton *>(
        QString(), Qt::FindDirectChildrenOnly);
    // Direct children of the button frame come back in creation order. That order puts feedBSBtn
    // last, although its page is index 3 and its x is 330.
    QStringList order;
    for (QPushButton *b : buttons) {
        order << b->objectName();
        QVERIFY(b->isCheckable());
        QVERIFY(b->font().bold());
    }
    QCOMPARE(order, (QStringList{"generalBtn", "inputBtn", "autoAudioBtn", "AECBtn", "ANSBtn",
                                 "matrixBtn", "outputBtn", "feedBSBtn"}));
    // Only plain QFrame objects of this window named frame…, …Frame or meter… are checked. Labels,
    // scroll areas (both QFrame subclasses) and frames of other windows are skipped.
    for (QFrame *f : w.findChildren<QFrame *>()) {
        if (qobject_cast<QLabel *>(f) || qobject_cast<QAbstractScrollArea *>(f)
            || f->window() != &w || QString(f->metaObject()->className()) != "QFrame")
            continue;
        if (!f->objectName().startsWith("frame") && !f->objectName().contains("Frame")
            && !f->objectName().startsWith("meter"))
            continue;
        QCOMPARE(f->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
    }
}

void TstMainWindow::stripsFromTheTable_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("stripFrame");
    QTest::addColumn<QString>("faderFrame");
    QTest::addColumn<QString>("scaleLabel");
    QTest::addColumn<QString>("numberLabel");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("number");
    // Channels 0..15 are inputs and 100..115 outputs. Strips sit 70 px apart from x 20, e.g. input
    // 9 at 20 + 8 × 70 = 580 and output 12 at 20 + 11 × 70 = 790.
    QTest::newRow("in 1") << 0 << "frame_4" << "frame_5" << "label_1" << "label" << 20 << "1";
    QTest::newRow("in 9") << 8 << "frame_20" << "frame_21" << "label_16" << "label_17" << 580 << "9";
    QTest::newRow("in 16") << 15 << "frame_34" << "frame_68" << "label_64" << "label_65" << 1070
                           << "16";
    QTest::newRow("out 1") << 100 << "frame_69" << "frame_70" << "label_66" << "label_67" << 20
                           << "1";
    QTest::newRow("out 6") << 105 << "frame_89" << "frame_90" << "label_86" << "label_87" << 370
                           << "6";
    QTest::newRow("out 12") << 111 << "frame_123" << "frame_124" << "label_120" << "label_121"
                            << 790 << "12";
    QTest::newRow("out 16") << 115 << "frame_131" << "frame_132" << "label_128" << "label_129"
                            << 1070 << "16";
}

void TstMainWindow::stripsFromTheTable()
{
    QFETCH(int, channel);
    QFETCH(QString, stripFrame);
    QFETCH(QString, faderFrame);
    QFETCH(QString, scaleLabel);
    QFETCH(QString, numberLabel);
    QFETCH(int, x);
    QFETCH(QString, number);
    MainWindow &w = *shared;
    // Channel numbers below 100 pick the input area's content widget, the rest the output area's.
    QWidget *content = channel < 100 ? form(w)->scrollAreaWidgetContents
                                     : form(w)->scrollAreaWidgetContents_2;
    auto *strip = content->findChild<QFrame *>(stripFrame, Qt::FindDirectChildrenOnly);
    QVERIFY(strip);
    QCOMPARE(strip->geometry(), QRect(x, 5, 50, 230));
    QVERIFY(sheetRule(strip, "QFrame%1").contains("border: 2px solid black;"));
    QVERIFY(strip->styleSheet().isEmpty()); // its area holds the strips' looks
    auto *fader = strip->findChild<QFrame *>(faderFrame, Qt::FindDirectChildrenOnly);
    QVERIFY(fader);
    QCOMPARE(fader->geometry(), QRect(3, 24, 40, 165));
    auto *scale = fader->findChild<QLabel *>(scaleLabel, Qt::FindDirectChildrenOnly);
    QVERIFY(scale);
    QCOMPARE(scale->geometry(), QRect(0, 15, 34, 137));
    QCOMPARE(sheetRule(scale, "QLabel%1"), QString("border-image: url(:/images/input/levelmark .png);"));
    // Fader, mute and box names carry the raw channel number, e.g. chan105Slider for output 6,
    // while the number label shows 6.
    auto *slider = fader->findChild<QSlider *>(QString("chan%1Slider").arg(channel));
    QVERIFY(slider);
    QCOMPARE(slider->geometry(), QRect(16, 5, 21, 161));
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->minimum(), 0);
    // With range 0..320 and both steps 0, keys and page clicks leave the fader where it is; it
    // starts at 200.
    QCOMPARE(slider->maximum(), 320);
    QCOMPARE(slider->value(), 200);
    QCOMPARE(slider->singleStep(), 0);
    QCOMPARE(slider->pageStep(), 0);
    auto *mute = strip->findChild<QPushButton *>(QString("mute%1Btn").arg(channel));
    QVERIFY(mute);
    QCOMPARE(mute->geometry(), QRect(4, 5, 42, 18));
    QVERIFY(mute->isCheckable() && !mute->isChecked());
    QCOMPARE(mute->text(), QString("MUTE"));
    auto *box = strip->findChild<QDoubleSpinBox *>(QString("chan%1DoubleSpinBox").arg(channel));
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(4, 190, 42, 20));
    QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(box->decimals(), 1);
    QCOMPARE(box->minimum(), -100.0);
    QCOMPARE(box->maximum(), 12.0);
    // A single step of 0 keeps stepping from changing the level box.
    QCOMPARE(box->singleStep(), 0.0);
    QCOMPARE(box->value(), 0.0);
    auto *label = strip->findChild<QLabel *>(numberLabel, Qt::FindDirectChildrenOnly);
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(2, 212, 46, 16));
    QCOMPARE(label->text(), number);
    // Creation order inside a strip puts the fader above its scale.
    QVERIFY(fader->children().indexOf(scale) < fader->children().indexOf(slider));
}

// All mute buttons first, then the level boxes and faders of the inputs, then of the outputs.
void TstMainWindow::stripSlotsInDeclarationOrder()
{
    QList<int> inputs, outputs;
    for (int i = 0; i < 16; ++i) {
        inputs << i;
        outputs << 100 + i;
    }
    QStringList expected;
    for (int ch : inputs + outputs)
        expected << QStringLiteral("on_mute%1Btn_clicked(bool)").arg(ch);
    for (const QList<int> &area : {inputs, outputs}) {
        for (int ch : area)
            expected << QStringLiteral("on_chan%1DoubleSpinBox_valueChanged(double)").arg(ch);
        for (int ch : area)
            expected << QStringLiteral("on_chan%1Slider_valueChanged(int)").arg(ch);
    }
    const QMetaObject &meta = MainWindow::staticMetaObject;
    // Each slot must exist and come after the previous one. indexOfSlot returns -1 for a missing
    // signature, which fails the strict comparison.
    int previous = -1;
    for (const QString &signature : qAsConst(expected)) {
        const int index = meta.indexOfSlot(signature.toLatin1().constData());
        QVERIFY2(index > previous, qPrintable(signature));
        previous = index;
    }
}

void TstMainWindow::formRetranslation()
{
    MainWindow &w = *shared;
    ChineseTranslation chinese;
    QVERIFY(chinese.install());
    // The form's texts are refreshed by calling retranslateUi directly, with no language-change
    // event in between.
    form(w)->retranslateUi(&w);
    QCOMPARE(form(w)->generalBtn->text(), QString::fromUtf8("首页"));
    QCOMPARE(form(w)->feedBSBtn->text(), QString::fromUtf8("啸叫抑制"));
    QCOMPARE(form(w)->mute115Btn->text(), QString::fromUtf8("静音"));
    // The strip number label and the window title stay as they are under the translation.
    QCOMPARE(form(w)->label_65->text(), QString("16"));
    QCOMPARE(w.windowTitle(), QString("Kelvane 8"));
    chinese.remove();
    form(w)->retranslateUi(&w);
    QCOMPARE(form(w)->generalBtn->text(), QString("HOME"));
}

void TstMainWindow::aboutShowsVersion()
{
    MainWindow &w = *shared;
    w.show();
    // The closer clicks the button labelled OK on the modal dialog and records its class name and
    // texts.
    ModalDialogCloser closer(ModalDialogCloser::ClickButton);
    closer.setButtonText("OK");
    w.aboutSlot();
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.seen().first().className, QString("AboutDialog"));
    // The dialog's text must contain the same version string that appVersion holds.
    QVERIFY(closer.seen().first().texts.contains("<h4>version: 1.00.09<h4>"));
    QCOMPARE(appVersion, QString("1.00.09"));
}

void TstMainWindow::closeEndsWorkerWhenIdle()
{
    TempWorkDir dir;
    auto *w = new MainWindow;
    w->show();
    // A QPointer lets the test observe the worker's deletion without owning it.
    QPointer<DoWork> link = worker(*w);
    QVERIFY(w->close());
    delete w;
    // The worker is deleted as its thread finishes, so the thread really ended.
    QVERIFY(link.isNull());
}

void TstMainWindow::openNetworkDialogDoesNotKeepTheProgram()
{
    shared->hide(); // the only windows left open are the ones under test
    TempWorkDir dir;
    auto *w = new MainWindow;
    w->show();
    // The network dialog is shown as a second top-level window that is still open when the main
    // window closes.
    w->netControl->show();
    // Run the application's own loop, as main() does: closing the main window must end it
    // although the network dialog is still open. The watchdog ends it otherwise.
    QTimer::singleShot(0, w, [w] { w->close(); });
    // Exit code 1 marks the watchdog, so exec() returning 0 shows the close itself ended the loop.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    delete w;
}

void TstMainWindow::closeEndsPromptlyDuringPendingConnect()
{
    // StalledListener's full accept queue keeps a connect to it pending; systems where that cannot
    // be arranged skip the test.
    StalledListener stalled;
    if (!stalled.isValid())
        QSKIP("no loopback listener with a full accept queue on this system");
    TempWorkDir dir;
    // The static wait is saved here and put back after the window is gone, so later tests see the
    // usual value.
    const int savedWait = DoWork::connectWaitMs;
    // Far beyond the test's time limit: only an interrupted attempt lets the thread end.
    DoWork::connectWaitMs = 600000;
    auto *w = new MainWindow;
    w->show();
    QPointer<DoWork> link = worker(*w);
    QSignalSpy status(link.data(), &DoWork::connectStatus);
    // The queued call makes TCPConnect run on the worker's thread, where it then waits on the
    // pending attempt.
    QVERIFY(QMetaObject::invokeMethod(link.data(), "TCPConnect", Qt::QueuedConnection,
                                      Q_ARG(QString, FakeUnit::address()),
                                      Q_ARG(ushort, stalled.port())));
    // 300 ms gives the attempt time to start; no connectStatus yet means it is still waiting.
    QTest::qWait(300);
    QCOMPARE(status.count(), 0); // still pending
    QVERIFY(w->close());
    delete w;
    DoWork::connectWaitMs = savedWait;
    // The worker is gone, so closing interrupted the attempt and the thread ended well before the
    // long wait.
    QVERIFY(link.isNull());
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
