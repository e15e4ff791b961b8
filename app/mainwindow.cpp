#include "app/mainwindow.h"

#include "app/hiddenpolish.h"

#include "channels/input.h"
#include "channels/output.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "dynamics/duckerwidget.h"
#include "forms/mainwindowform.h"
#include "groups/hgroupmanager.h"
#include "link/deviceinfo.h"
#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "link/updatedialog.h"
#include "matrix/matrixwidget.h"
#include "overview/dspmoudle.h"
#include "settings/commanddialog.h"
#include "settings/gpiodialog.h"
#include "settings/scenedialog.h"
#include "settings/serialdialog.h"
#include "widgets/aboutdialog.h"
#include "widgets/cpuinfowidget.h"
#include "widgets/inputrules.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QThread>
#include <QTranslator>
#include <QWheelEvent>

const QString appVersion = QStringLiteral("1.00.09");

int MainWindow::linkThreadStopWaitMs = 5000;
QString MainWindow::qtTranslationsFolder;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , linkThread(new QThread)
{
    ui->setupUi(this);
    styleMainScrollBar();
    setWindowTitle(QStringLiteral("Kelvane 8"));
    layoutMeterFrames();
    deviceIp = QString(QLatin1String(""));
    createLinkWorker();
    createActions();
    createMenus();
    createToolBar();
    createPages();
    connectPages();
    mapMeters();
    mapFaders();
    translator = nullptr;
    languageIndex = 0;
    // Read after every page and dialog exists and the default names are in place.
    loadDefaultIni();
    ui->mainStackedWidget->setCurrentIndex(0);

    pageButtonGroup = new QButtonGroup(this);
    pageButtonGroup->addButton(ui->generalBtn, 0);
    pageButtonGroup->addButton(ui->inputBtn, 1);
    pageButtonGroup->addButton(ui->autoAudioBtn, 2);
    pageButtonGroup->addButton(ui->feedBSBtn, 3);
    pageButtonGroup->addButton(ui->AECBtn, 4);
    pageButtonGroup->addButton(ui->ANSBtn, 5);
    pageButtonGroup->addButton(ui->matrixBtn, 6);
    pageButtonGroup->addButton(ui->outputBtn, 7);

    retranslateActions();
    cpuReportCount = 0;
    installWheelFilters();
    ui->inputScrollArea->verticalScrollBar()->setEnabled(false);
    ui->outputScrollArea->verticalScrollBar()->setEnabled(false);
    mainWheelDisabled = false;
    ui->logoLabel->hide();
    // The hidden pages and dialogs are styled when first shown, not before the first paint.
    HiddenPolishDeferral::deferWaitingRequests();
}

MainWindow::~MainWindow()
{
    // Destruction has begun: a typed value not committed is dropped, and nothing the pages and
    // dialogs emit while they go reaches this window, which is soon no MainWindow any more.
    dropUncommittedEditsEverywhere();
    for (QWidget *window : ownWindows()) {
        QObject::disconnect(window, nullptr, this, nullptr);
        for (QObject *child : window->findChildren<QObject *>())
            QObject::disconnect(child, nullptr, this, nullptr);
    }
    // A file still being read is waited for and dropped, before the pages it would reach go.
    setConfigBusy(false);
    delete configReader;
    configReader = nullptr;
    delete ui;
    ui = nullptr;
    // The translators have no parent; they must not stay installed past their window.
    removeTranslators();
    // The network dialog has no parent; it goes while the worker it points to still exists.
    delete netControl;
    netControl = nullptr;

    // A pending connection attempt waits in slices and gives up on the interruption request;
    // quit() ends the thread's event loop, nested waits included.
    linkThread->requestInterruption();
    linkThread->quit();
    if (linkThread->wait(static_cast<unsigned long>(qMax(0, linkThreadStopWaitMs)))) {
        delete linkThread;
    } else {
        // Never block the exit on the link, and never destroy a running QThread: the worker
        // and its thread are left to end with the process.
        qWarning() << "MainWindow: link thread did not stop in" << linkThreadStopWaitMs
                   << "ms; leaving it to the end of the process";
    }
    linkThread = nullptr;
    // The dialogs never opened are not children yet.
    for (QDialog *dialog : dialogs())
        if (dialog->parentWidget() != this)
            delete dialog;
}

void MainWindow::styleMainScrollBar()
{
    ui->mainScrollArea->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{border: 2px solid grey; background: #181818; width: 15px;"
        " margin: 17px 0 17px 0;}"
        "QScrollBar::handle:vertical{background: #434343; min-height: 20px;}"
        "QScrollBar::add-line:vertical{border: 2px solid grey; background: #434343; height: 15px;"
        " subcontrol-position: bottom; subcontrol-origin: margin;}"
        "QScrollBar::sub-line:vertical{border: 2px solid grey; background: #434343; height: 15px;"
        " subcontrol-position: top; subcontrol-origin: margin;}"
        "QScrollBar::up-arrow:vertical{width: 10px; height: 10px;"
        " border-image: url(:/images/arrow_up.png);}"
        "QScrollBar::down-arrow:vertical{width: 10px; height: 10px;"
        " border-image: url(:/images/arrow_down.png);}"
        "QScrollBar::up-arrow:vertical:pressed{width: 10px; height: 10px;"
        " border-image: url(:/images/arrow-up-onclick.png);}"
        "QScrollBar::down-arrow:vertical:pressed{width: 10px; height: 10px;"
        " border-image: url(:/images/arrow_down-onclick.png);}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}"));
}

void MainWindow::layoutMeterFrames()
{
    ui->inputMeterFrame->resize(267, 100);
    ui->inputMeterFrame->setStyleSheet(
        QStringLiteral("QFrame#inputMeterFrame{border-image: url(:/images/meter-left-1.png);}"));
    ui->inputMeterFrame->move(134, ui->inputMeterFrame->y());

    ui->outputMeterFrame->resize(267, 100);
    ui->outputMeterFrame->setStyleSheet(
        QStringLiteral("QFrame#outputMeterFrame{border-image: url(:/images/meter-right-1.png);}"));
    ui->outputMeterFrame->move(100, ui->outputMeterFrame->y());

    ui->inputScrollArea->setMaximumWidth(580);
    ui->scrollAreaWidgetContents->setMinimumWidth(580);
    ui->scrollAreaWidgetContents->resize(580, ui->scrollAreaWidgetContents->height());
    ui->outputScrollArea->setMaximumWidth(580);
    ui->scrollAreaWidgetContents_2->setMinimumWidth(580);
    ui->scrollAreaWidgetContents_2->resize(580, ui->scrollAreaWidgetContents_2->height());
}

void MainWindow::createLinkWorker()
{
    linkWorker = new DoWork;
    linkWorker->moveToThread(linkThread);
    linkThread->start();

    connect(linkThread, &QThread::finished, linkWorker, &DoWork::closeSolt);     // W1
    connect(linkThread, &QThread::finished, linkWorker, &QObject::deleteLater);  // W2
    connect(this, &MainWindow::initDev, linkWorker, &DoWork::initDevSlot);       // W3
    emit initDev();
    // The replies come in batches, one queued call per socket read at most (W4).
    connect(linkWorker, &DoWork::repliesReady, this, &MainWindow::takeRepliesSlot);
    connect(this, &MainWindow::sendCmdSignal, linkWorker, &DoWork::sendCmd);     // W5

    netControl = new qDlgNetControl(linkWorker, DeviceInfo(), nullptr);
    // Shown without a parent; it must not keep the program running once the main window closes.
    netControl->setAttribute(Qt::WA_QuitOnClose, false);
    connect(netControl, &qDlgNetControl::connetInfo, this, &MainWindow::connectIpSlot); // W6
}

void MainWindow::createPages()
{
    // Each page is made inside the stack, so that inserting it moves nothing: a page moved to
    // a new parent after it is built has every one of its widgets restyled.
    QStackedWidget *stack = ui->mainStackedWidget;
    overviewPage = new DspMoudle(stack);
    stack->insertWidget(0, overviewPage);
    inputPage = new Input(stack);
    stack->insertWidget(1, inputPage);
    autoMixerPage = new AutoMixter(stack);
    stack->insertWidget(2, autoMixerPage);
    fbsPage = new FbsWidget(stack);
    stack->insertWidget(3, fbsPage);
    aecPage = new AecWidget(stack);
    stack->insertWidget(4, aecPage);
    ansPage = new AnsWidget(stack);
    stack->insertWidget(5, ansPage);
    duckerPage = new DuckerWidget(stack);
    stack->insertWidget(6, duckerPage);
    matrixPage = new MatrixWidget(stack);
    stack->insertWidget(7, matrixPage);
    outputPage = new Output(stack);
    stack->insertWidget(8, outputPage);

    inputPage->setDspMoudle(overviewPage);
    fbsPage->dspMoudle = overviewPage;
    aecPage->dspMoudle = overviewPage;
    ansPage->dspMoudle = overviewPage;
    duckerPage->overview = overviewPage;
    outputPage->setDspMoudle(overviewPage);

    // Without a parent until first opened: showing the window styles every child window with
    // it, long before a dialog is needed. Giving a dialog its parent restyles it whole, so that
    // is done only as it opens.
    updateDialog = new UpdateDialog(nullptr);
    aboutDialog = new AboutDialog(nullptr);
    serialDialog = new SerialDialog(nullptr);
    sceneDialog = new SceneDialog(nullptr);
    commandDialog = new CommandDialog(nullptr);
    gpioDialog = new GpioDialog(nullptr);
}

QList<QDialog *> MainWindow::dialogs() const
{
    QList<QDialog *> made{updateDialog, aboutDialog, serialDialog, sceneDialog,
                          commandDialog, gpioDialog};
    if (groupManager)
        made << groupManager;
    return made;
}

HGroupManager *MainWindow::groupManagerDialog()
{
    if (!groupManager) {
        groupManager = new HGroupManager(nullptr);
        connect(groupManager, &HGroupManager::sendCmdSignal, this, &MainWindow::sendCmdSignal);
        // Styled when first opened, as the other dialogs, not at the next turn of the loop.
        HiddenPolishDeferral::deferWaitingRequests();
    }
    return groupManager;
}

void MainWindow::execDialog(QDialog *dialog)
{
    // Placed over this window and modal to it, as a child dialog is.
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags());
    dialog->exec();
}

void MainWindow::connectPages()
{
    connect(overviewPage, &DspMoudle::pushButtonClicked, this, &MainWindow::dspMoudleButtonClicked);
    connect(overviewPage, &DspMoudle::nameChangeSignal, this, &MainWindow::channelNameChangeSlot);
    connect(autoMixerPage, &AutoMixter::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(autoMixerPage, &AutoMixter::nameChangeSignal, this, &MainWindow::channelNameChangeSlot);
    connect(autoMixerPage, &AutoMixter::disableMainScrollAreaWheelSignal, this,
            &MainWindow::disableMainScrollAreaWheelSlot);
    connect(inputPage, &Input::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(inputPage, &Input::setMuteSignal, this, &MainWindow::setMuteBtnSlot);
    connect(inputPage, &Input::levelChangedSignal, this, &MainWindow::setLevelSlot);
    connect(outputPage, &Output::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(outputPage, &Output::setMuteAllSignal, this, &MainWindow::setMuteActionSlot);
    connect(outputPage, &Output::setMuteSignal, this, &MainWindow::setMuteBtnSlot);
    connect(outputPage, &Output::levelChangedSignal, this, &MainWindow::setLevelSlot);
    connect(aecPage, &AecWidget::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(ansPage, &AnsWidget::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(matrixPage, &MatrixWidget::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(matrixPage, &MatrixWidget::nameChangeSignal, this, &MainWindow::channelNameChangeSlot);
    connect(duckerPage, &DuckerWidget::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(fbsPage, &FbsWidget::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(updateDialog, &UpdateDialog::closeTcpConnect, netControl,
            &qDlgNetControl::closeTcpConnectSlot);
    connect(serialDialog, &SerialDialog::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(sceneDialog, &SceneDialog::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(sceneDialog, &SceneDialog::upAndLoadSignal, this, &MainWindow::upAndLoadSceneSlot);
    connect(gpioDialog, &GpioDialog::sendCmdSignal, this, &MainWindow::sendCmdSignal);
    connect(gpioDialog, &GpioDialog::gpioStatusChanged, this, &MainWindow::gpioStatusChangeSlot);
    // In this order: echo canceller, noise suppressor, feedback suppressor.
    connect(autoMixerPage, &AutoMixter::setLocalInSignal, aecPage, &AecWidget::setLocalInSlot);
    connect(autoMixerPage, &AutoMixter::setLocalInSignal, ansPage, &AnsWidget::setLocalInSlot);
    connect(autoMixerPage, &AutoMixter::setLocalInSignal, fbsPage, &FbsWidget::setLocalInSlot);
}

void MainWindow::installWheelFilters()
{
    ui->inputScrollArea->installEventFilter(this);
    ui->outputScrollArea->installEventFilter(this);
    ui->mainScrollArea->viewport()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        if (ui && (watched == ui->inputScrollArea || watched == ui->outputScrollArea)) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            // The single-axis delta, as the event's primary orientation gives it.
            const QPoint angle = wheel->angleDelta();
            const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
            QScrollBar *bar = static_cast<QScrollArea *>(watched)->horizontalScrollBar();
            bar->setValue(delta > 0 ? bar->value() - 10 : bar->value() + 10);
            return true;
        }
        if (ui && watched == ui->mainScrollArea->viewport() && mainWheelDisabled)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QList<QWidget *> MainWindow::ownWindows() const
{
    QList<QWidget *> windows{const_cast<MainWindow *>(this)};
    for (QDialog *dialog : dialogs())
        if (dialog->parentWidget() != this)
            windows << dialog;
    if (netControl)
        windows << netControl;
    return windows;
}

void MainWindow::dropUncommittedEditsEverywhere()
{
    for (QWidget *window : ownWindows())
        dropUncommittedEdits(window);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // What the operator typed and did not commit is not sent while the console closes.
    dropUncommittedEditsEverywhere();
    saveDefaultIni();
    // The operator has closed the console: a file still being read reprograms nothing.
    if (isOpeningConfig()) {
        configReader->abandon();
        setConfigBusy(false);
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent *)
{
    // Deliberately empty: the language switch retranslates this window directly.
}

void MainWindow::showPage(int index)
{
    ui->mainStackedWidget->setCurrentIndex(index);
}

void MainWindow::on_generalBtn_toggled(bool checked)
{
    if (checked)
        showPage(0);
}

void MainWindow::on_inputBtn_toggled(bool checked)
{
    if (checked)
        showPage(1);
}

void MainWindow::on_autoAudioBtn_toggled(bool checked)
{
    if (checked)
        showPage(2);
}

void MainWindow::on_feedBSBtn_toggled(bool checked)
{
    if (checked)
        showPage(3);
}

void MainWindow::on_AECBtn_toggled(bool checked)
{
    if (checked)
        showPage(4);
}

void MainWindow::on_ANSBtn_toggled(bool checked)
{
    if (checked)
        showPage(5);
}

// Stack index 6, the ducker, has no button.
void MainWindow::on_matrixBtn_toggled(bool checked)
{
    if (checked)
        showPage(7);
}

void MainWindow::on_outputBtn_toggled(bool checked)
{
    if (checked)
        showPage(8);
}

void MainWindow::disableMainScrollAreaWheelSlot(bool disable)
{
    mainWheelDisabled = disable;
}

void MainWindow::aboutSlot()
{
    aboutDialog->setVersionText(tr("<h4>version: %1<h4>").arg(appVersion));
    execDialog(aboutDialog);
}

// ---------------------------------------------------------------------------------------------
// Parts that grow with later work: menus, actions and toolbar; the meter and fader maps; the
// reply dispatcher; overview actions; the configuration and INI files; the language switch.

void MainWindow::updateDialogShowSlot()
{
    if (!deviceIp.isEmpty()) {
        updateDialog->setDeviceIp(deviceIp);
        execDialog(updateDialog);
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("warning"), tr("The network is not connected"),
                    QMessageBox::NoButton, this);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}
