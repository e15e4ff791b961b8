// The main window's actions, menus and toolbar, its connection display, the system mute and
// the GPIO lamps.

#include "app/mainwindow.h"

#include "channels/output.h"
#include "forms/mainwindowform.h"
#include "groups/hgroupmanager.h"
#include "link/qdlgnetcontrol.h"
#include "link/updatedialog.h"
#include "settings/commanddialog.h"
#include "settings/gpiodialog.h"
#include "settings/scenedialog.h"
#include "settings/serialdialog.h"
#include "widgets/cpuinfowidget.h"
#include "widgets/cpuload.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Each call makes a new empty label of fixed 20 by 22 pixels, so every gap in the toolbar is its
// own widget.
QLabel *toolBarGap(QWidget *parent)
{
    auto *gap = new QLabel(parent);
    gap->setFixedSize(20, 22);
    return gap;
}

// The lamp image of each GPIO option 0..6.
const char *const kGpioLampStyles[] = {
    "border-image: url(:/images/gpio/Grey.png);",
    "border-image: url(:/images/gpio/Green.png);",
    "border-image: url(:/images/gpio/red.png);",
    "border-image: url(:/images/gpio/Pink.png);",
    "border-image: url(:/images/gpio/Light-green.png);",
    "border-image: url(:/images/gpio/Pink.png);",
    "border-image: url(:/images/gpio/Light-green.png);",
};

} // namespace

// Every action is parented to this window and starts without text; retranslateActions fills the
// texts in. Serial, scene, GPIO, group and update start disabled until connectIpSlot reports a
// unit. These actions must exist before createMenus and createToolBar add them.
void MainWindow::createActions()
{
    openAction = new QAction(QIcon(QStringLiteral(":/images/open.png")), QString(), this);
    openAction->setShortcut(QKeySequence::Open);
    connect(openAction, &QAction::triggered, this, &MainWindow::openConfigSlot);

    saveAction = new QAction(QIcon(QStringLiteral(":/images/save.png")), QString(), this);
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveConfigSlot);

    serialAction = new QAction(this);
    serialAction->setEnabled(false);
    connect(serialAction, &QAction::triggered, this, &MainWindow::serialSlot);

    commandAction = new QAction(this);
    connect(commandAction, &QAction::triggered, this, &MainWindow::cmdSlot);

    sceneAction = new QAction(this);
    sceneAction->setEnabled(false);
    connect(sceneAction, &QAction::triggered, this, &MainWindow::sceneSlot);

    gpioAction = new QAction(this);
    gpioAction->setEnabled(false);
    connect(gpioAction, &QAction::triggered, this, &MainWindow::gpioSlot);

    groupAction = new QAction(this);
    groupAction->setEnabled(false);
    connect(groupAction, &QAction::triggered, this, &MainWindow::groupSlot);

    networkAction = new QAction(QIcon(QStringLiteral(":/images/lan.png")), QString(), this);
    connect(networkAction, &QAction::triggered, this, &MainWindow::networkActionTriggered);

    muteAction = new QAction(QIcon(QStringLiteral(":/images/vol-on.png")), QString(), this);
    muteAction->setCheckable(true);
    // Qt emits triggered only when the operator activates the action, not on setChecked, so only a
    // click reaches the output page's mute-all. Toggled follows every change of the check state
    // and only swaps the icon.
    connect(muteAction, &QAction::triggered, this, &MainWindow::muteActionTriggered);
    connect(muteAction, &QAction::toggled, this, &MainWindow::muteActionToggled);

    aboutAction = new QAction(this);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutSlot);

    // The language entries name themselves in their own language and are never translated.
    englishAction = new QAction(QStringLiteral("English"), this);
    connect(englishAction, &QAction::triggered, this, &MainWindow::transEnglishSlot);
    chineseAction = new QAction(QString::fromUtf8("中文(简体)"), this);
    connect(chineseAction, &QAction::triggered, this, &MainWindow::transChinsesSlot);

    updateAction = new QAction(this);
    updateAction->setEnabled(false);
    connect(updateAction, &QAction::triggered, this, &MainWindow::updateDialogShowSlot);
}

// The menus are made with empty titles for retranslateActions to set; the language menu sits
// inside the help menu, above the update and about entries.
void MainWindow::createMenus()
{
    QMenuBar *bar = ui->menuBar;
    fileMenu = bar->addMenu(QString());
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAction);

    toolsMenu = bar->addMenu(QString());
    toolsMenu->addAction(serialAction);
    toolsMenu->addAction(commandAction);
    toolsMenu->addAction(sceneAction);
    toolsMenu->addAction(gpioAction);
    toolsMenu->addAction(groupAction);

    helpMenu = bar->addMenu(QString());
    languageMenu = helpMenu->addMenu(QString());
    languageMenu->addAction(englishAction);
    languageMenu->addAction(chineseAction);
    helpMenu->addAction(updateAction);
    helpMenu->addAction(aboutAction);

    bar->setStyleSheet(QStringLiteral(
        "QMenuBar {color:#ffffff;border-image: url(:/images/header.png);font-size:16px;}"
        "QMenuBar::item:selected {background: #666666;}"));
}

// Lays out, from left to right, open, save, network, mute, the CPU display and the address field,
// with gap labels and separators between them. An expanding spacer then pushes the eight GPIO
// lamps to the right-hand end.
void MainWindow::createToolBar()
{
    QToolBar *bar = ui->mainToolBar;
    bar->setIconSize(QSize(22, 24));
    bar->setMovable(false);
    // The bar took its margins from the style when it was made; polished first, it takes them
    // again from its own sheet, as it does when the application sheet comes after it.
    bar->ensurePolished();
    bar->setStyleSheet(QStringLiteral("QToolBar {border-image: url(:/images/toobar.png);}"));

    bar->addWidget(toolBarGap(bar));
    bar->addAction(openAction);
    bar->addWidget(toolBarGap(bar));
    bar->addAction(saveAction);
    bar->addWidget(toolBarGap(bar));
    bar->addSeparator();
    bar->addWidget(toolBarGap(bar));
    bar->addAction(networkAction);
    bar->addWidget(toolBarGap(bar));
    bar->addSeparator();
    bar->addWidget(toolBarGap(bar));
    bar->addAction(muteAction);
    // Runs muteActionToggled(true): the icon shows the muted state; nothing is sent.
    muteAction->setChecked(true);
    bar->addWidget(toolBarGap(bar));
    cpuInfoWidget = new CpuInfoWidget(this);
    cpuInfoWidget->setCpuUsage(0);
    bar->addWidget(cpuInfoWidget);
    bar->addWidget(toolBarGap(bar));
    bar->addSeparator();
    bar->addWidget(toolBarGap(bar));

    ipLineEdit = new QLineEdit(bar);
    ipLineEdit->setReadOnly(true);
    ipLineEdit->setMinimumWidth(300);
    // Kept four pixels shorter than the bar's height as it stands when this runs.
    ipLineEdit->setMinimumHeight(bar->height() - 4);
    ipLineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ipLineEdit->setStyleSheet(QStringLiteral(
        "border-image: url(:/images/ipbackground.png); color: #aaaaaa; font-size: 14px;"));
    ipLineEdit->setText(QString());
    bar->addWidget(ipLineEdit);

    auto *stretch = new QWidget(bar);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    bar->addWidget(stretch);

    // Lamps 0..7 all start with style 0 and are keyed by pin in gpioLampMap, which
    // gpioStatusChangeSlot looks them up in.
    for (int pin = 0; pin < 8; ++pin) {
        auto *lamp = new QLabel(this);
        lamp->setFixedSize(25, 25);
        lamp->setStyleSheet(QLatin1String(kGpioLampStyles[0]));
        bar->addWidget(lamp);
        gpioLampMap.insert(pin, lamp);
    }
}

// Sets the text of every action and menu except the two language entries.
void MainWindow::retranslateActions()
{
    saveAction->setText(tr("Save"));
    openAction->setText(tr("Open"));
    serialAction->setText(tr("Serial"));
    commandAction->setText(tr("Command"));
    sceneAction->setText(tr("Scene"));
    gpioAction->setText(tr("GPIO Setting"));
    groupAction->setText(tr("Group Management"));
    networkAction->setText(tr("Network"));
    muteAction->setText(tr("Mute"));
    aboutAction->setText(tr("About"));
    updateAction->setText(tr("Update"));

    fileMenu->setTitle(tr("File"));
    toolsMenu->setTitle(tr("Tools"));
    helpMenu->setTitle(tr("Help"));
    languageMenu->setTitle(tr("Language"));
}

void MainWindow::connectIpSlot(bool connected, QString ip, QString name)
{
    // These actions act on a connected unit, so connect and disconnect enable and disable exactly
    // these five.
    QAction *const unitActions[] = {updateAction, serialAction, sceneAction, gpioAction,
                                    groupAction};
    if (connected) {
        QString text = QStringLiteral("IP: ") + ip;
        if (!name.isEmpty())
            text += QStringLiteral(" ID: ") + name;
        ipLineEdit->setText(text);
        networkAction->setIcon(QIcon(QStringLiteral(":/images/lan_connect.png")));
        for (QAction *action : unitActions)
            action->setEnabled(true);
        deviceIp = ip;
        // The load of the unit connected before must not refuse this unit's switches.
        clearCpuLoadSamples();
        cpuReportCount = 0;
        cpuInfoWidget->setCpuUsage(0);
    } else {
        ipLineEdit->setText(QString());
        networkAction->setIcon(QIcon(QStringLiteral(":/images/lan.png")));
        for (QAction *action : unitActions)
            action->setEnabled(false);
        // An empty deviceIp marks the disconnected state; gpioStatusChangeSlot drops lamp changes
        // while it is empty.
        deviceIp = QString(QLatin1String(""));
        updateDialog->setDeviceIp(QString(QLatin1String("")));
    }
}

// Ignored while no unit is connected, for a status outside 0..6 (the range of kGpioLampStyles'
// seven entries), and for a pin with no lamp, i.e. any gpioId outside 0..7. For example, gpioId 3
// with status 2 gives lamp 3 the style at index 2.
void MainWindow::gpioStatusChangeSlot(int gpioId, int status)
{
    if (deviceIp.isEmpty())
        return;
    if (status < 0 || status > 6)
        return;
    QLabel *lamp = gpioLampMap.value(gpioId, nullptr);
    if (!lamp)
        return;
    lamp->setStyleSheet(QLatin1String(kGpioLampStyles[status]));
}

// Makes the action follow a mute state from elsewhere. Through setChecked, only toggled fires, so
// the icon changes but setMuteAll is not called again.
void MainWindow::setMuteActionSlot(bool on)
{
    muteAction->setChecked(on);
}

// Reached only from the operator's click; the new check state is handed to the output page as the
// mute-all state.
void MainWindow::muteActionTriggered(bool checked)
{
    outputPage->setMuteAll(checked);
}

void MainWindow::muteActionToggled(bool checked)
{
    muteAction->setIcon(QIcon(checked ? QStringLiteral(":/images/mute.png")
                                      : QStringLiteral(":/images/vol-on.png")));
}

// Shown without blocking, unlike the tool dialogs, so the window stays usable while the network
// dialog is open.
void MainWindow::networkActionTriggered(bool)
{
    netControl->show();
}

// The serial, scene, GPIO and group entries can only be reached while a unit is connected, because
// their actions are disabled otherwise. The command entry is always enabled.
void MainWindow::serialSlot()
{
    execDialog(serialDialog);
}

void MainWindow::cmdSlot()
{
    execDialog(commandDialog);
}

void MainWindow::sceneSlot()
{
    execDialog(sceneDialog);
}

void MainWindow::gpioSlot()
{
    execDialog(gpioDialog);
}

// Goes through groupManagerDialog rather than the field, so the group manager is made here if
// nothing has needed it yet.
void MainWindow::groupSlot()
{
    execDialog(groupManagerDialog());
}
