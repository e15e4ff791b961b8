// The configuration file: the main window owns the envelope, each page its child element.

#include "app/mainwindow.h"

#include "app/filedialogs.h"
#include "channels/input.h"
#include "channels/output.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "dynamics/duckerwidget.h"
#include "groups/hgroupmanager.h"
#include "matrix/matrixwidget.h"
#include "settings/gpiodialog.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QAction>
#include <QDebug>
#include <QGuiApplication>

const QVector<ConfigSection> &MainWindow::configSections()
{
    if (!configTable.isEmpty())
        return configTable;
    using Doc = QDomDocument;
    using El = QDomElement;
    using Copies = QVector<QDomElement>;
    using ConfigFile::mergedCopies;
    // The order of the file's children, which is also the order the unit is reprogrammed in.
    // The owners that clear their input lists at the start of each element read every copy
    // themselves; the others read the copies merged into one.
    configTable = {
        {QStringLiteral("input"),
         [this](Doc &d, El &e) { inputPage->writeInputConfig(d, e); },
         mergedCopies([this](Doc &, El &e) { inputPage->readInputConfig(e); })},
        {QStringLiteral("FBS"),
         [this](Doc &d, El &e) { fbsPage->writeFbsConfig(d, e); },
         mergedCopies([this](Doc &, El &e) { fbsPage->readFbsConfig(e); })},
        {QStringLiteral("AHC"),
         [this](Doc &d, El &e) { fbsPage->writeAhcConfig(d, e); },
         [this](Doc &, const Copies &c) { fbsPage->readAhcConfigCopies(c); }},
        {QStringLiteral("AEC"),
         [this](Doc &d, El &e) { aecPage->writeAecConfig(d, e); },
         [this](Doc &, const Copies &c) { aecPage->readAecConfigCopies(c); }},
        {QStringLiteral("ANS"),
         [this](Doc &d, El &e) { ansPage->writeAnsConfig(d, e); },
         [this](Doc &, const Copies &c) { ansPage->readAnsConfigCopies(c); }},
        {QStringLiteral("DUCK"),
         [this](Doc &d, El &e) { duckerPage->writeDuckerConfig(d, e); },
         [this](Doc &, const Copies &c) { duckerPage->readDuckerConfigCopies(c); }},
        {QStringLiteral("matrix"),
         [this](Doc &d, El &e) { matrixPage->writeMatrixConfig(d, e); },
         mergedCopies([this](Doc &, El &e) { matrixPage->readMatrixConfig(e); })},
        {QStringLiteral("output"),
         [this](Doc &d, El &e) { outputPage->writeOutputConfig(d, e); },
         mergedCopies([this](Doc &, El &e) { outputPage->readOutputConfig(e); })},
        {QStringLiteral("AM"),
         [this](Doc &d, El &e) { autoMixerPage->writeAutomixConfig(d, e); },
         mergedCopies([this](Doc &d, El &e) { autoMixerPage->readAutomixConfig(d, e); })},
        {QStringLiteral("gpio"),
         [this](Doc &d, El &e) { gpioDialog->writeGpioConfig(d, e); },
         mergedCopies([this](Doc &d, El &e) { gpioDialog->readGpioConfig(d, e); })},
        {QStringLiteral("HGroup"),
         [this](Doc &d, El &e) { groupManagerDialog()->writeGroupConfig(d, e); },
         mergedCopies([this](Doc &d, El &e) { groupManagerDialog()->readGroupConfig(d, e); })},
    };
    return configTable;
}

void MainWindow::saveConfigFile()
{
    // Not while a file is being opened: the save would hold neither the old state nor the
    // file's.
    if (isOpeningConfig())
        return;
    const QDomDocument document = ConfigFile::build(configSections());
    const QString path = FileDialogs::getSaveFileName(this, QStringLiteral("save"),
                                                      QStringLiteral("./config.xml"),
                                                      tr("xml File(*.xml)"));
    if (path.isEmpty())
        return;
    if (!ConfigFile::save(document, path))
        showConfigMessage(tr("The configuration file could not be saved!"));
}

void MainWindow::loadConfigFile()
{
    // One file at a time: a second open would mix its commands with those of the first.
    if (isOpeningConfig())
        return;
    const QString path = FileDialogs::getOpenFileName(this, QStringLiteral("config"), QString(),
                                                      QStringLiteral("xml(*.xml)"));
    if (path.isEmpty())
        return;
    // Parsed off the GUI thread, so that the window stays live and the unit's replies go on
    // being applied meanwhile; the file's values then win over them, as the operator meant.
    if (!configReader)
        configReader = new ConfigFileReader(this);
    if (!configReader->start(path, [this](ConfigFileReader::Result &r) { configFileRead(r); }))
        return;
    setConfigBusy(true);
}

bool MainWindow::isOpeningConfig() const
{
    return configReader && configReader->isReading();
}

void MainWindow::configFileRead(ConfigFileReader::Result &result)
{
    setConfigBusy(false);
    // The whole file is checked before any page reads from it, so a bad file sends nothing.
    if (!result.ok) {
        qDebug() << "configuration file" << result.path << "refused:" << result.error;
        showConfigMessage(tr("The configuration file could not be read!"));
        return;
    }
    ConfigFile::apply(result.document, configSections());
}

void MainWindow::setConfigBusy(bool busy)
{
    if (busy == configBusy)
        return;
    configBusy = busy;
    openAction->setEnabled(!busy);
    saveAction->setEnabled(!busy);
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void MainWindow::showConfigMessage(const QString &text)
{
    if (!configMessageBox)
        configMessageBox = new UpdateSuccessfulDialog(this);
    configMessageBox->setMessage(text);
    configMessageBox->exec();
}

void MainWindow::saveConfigSlot()
{
    saveConfigFile();
}

void MainWindow::openConfigSlot()
{
    loadConfigFile();
}

void MainWindow::upAndLoadSceneSlot(int type)
{
    if (type == 0)
        loadConfigFile();
    else
        saveConfigFile();
}
