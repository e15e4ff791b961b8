// The settings file "./default.ini", the interface language and the channel names.

#include "app/mainwindow.h"

#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "forms/mainwindowform.h"
#include "matrix/matrixwidget.h"
#include "overview/dspmoudle.h"
#include "settings/scenedialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const QString kIniPath = QStringLiteral("./default.ini");

// The program writes about two kilobytes; a file far beyond that is not ours.
constexpr qint64 kMaxIniSize = 1024 * 1024;

bool iniTooLarge()
{
    const QFileInfo info(kIniPath);
    return info.exists() && info.size() > kMaxIniSize;
}

// A FIFO or a device in its place would block the window in open() or never end.
bool iniNotRegular()
{
    const QFileInfo info(kIniPath);
    return info.exists() && !info.isFile();
}

} // namespace

void MainWindow::loadDefaultIni()
{
    if (iniNotRegular()) {
        qDebug() << "default.ini is not a regular file; keeping the defaults";
        return;
    }
    if (iniTooLarge()) {
        qDebug() << "default.ini is too large; keeping the defaults";
        return;
    }
    QSettings settings(kIniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // A file Qt cannot parse may hand back any fragment of it; take the defaults instead.
    if (settings.status() != QSettings::NoError) {
        qDebug() << "default.ini cannot be read; keeping the defaults";
        return;
    }

    settings.beginGroup(QStringLiteral("channelName"));
    const QList<int> channels = channelNames.keys();
    for (int channel : channels) {
        const QString name =
            settings.value(QStringLiteral("channel%1").arg(channel), QString()).toString();
        if (!name.isEmpty()) {
            channelNames[channel] = name;
            propagateChannelName(channel, name);
        }
    }
    settings.endGroup();

    settings.beginGroup(QStringLiteral("General"));
    loadLanguageSetting(settings);
    settings.endGroup();

    sceneDialog->loadSceneNames(settings);
}

void MainWindow::saveDefaultIni()
{
    if (iniNotRegular()) {
        qDebug() << "default.ini is not a regular file; the settings are not written";
        return;
    }
    // An oversized file would be read back whole just to merge our keys into it.
    if (iniTooLarge())
        QFile::remove(kIniPath);
    QSettings settings(kIniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");

    settings.beginGroup(QStringLiteral("channelName"));
    for (auto it = channelNames.cbegin(); it != channelNames.cend(); ++it)
        settings.setValue(QStringLiteral("channel%1").arg(it.key()), it.value());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("General"));
    saveLanguageSetting(settings);
    settings.endGroup();

    sceneDialog->saveSceneNames(settings);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        qDebug() << "default.ini could not be written";
}

void MainWindow::loadLanguageSetting(QSettings &settings)
{
    const QString language = settings.value(QStringLiteral("Languge"), QString()).toString();
    if (language.isEmpty())
        return;
    if (language == QLatin1String("English"))
        setLanguage(0);
    else if (language == QLatin1String("Chinses"))
        setLanguage(1);
}

void MainWindow::saveLanguageSetting(QSettings &settings)
{
    if (languageIndex == 0)
        settings.setValue(QStringLiteral("Languge"), QStringLiteral("English"));
    else if (languageIndex == 1)
        settings.setValue(QStringLiteral("Languge"), QStringLiteral("Chinses"));
}

void MainWindow::setLanguage(int language)
{
    removeTranslators();
    translator = new QTranslator;
    QString file;
    if (language == 0)
        file = QStringLiteral(":/language/English.qm");
    else if (language == 1)
        file = QStringLiteral(":/language/Chinses.qm");
    // Installing sends the language-change event to every page and dialog.
    if (!file.isEmpty() && translator->load(file))
        QCoreApplication::installTranslator(translator);
    // Qt's own texts follow where this machine has Qt's translation; without it the program
    // still shows its own texts in Chinese.
    if (language == 1) {
        const QString folder = qtTranslationsFolder.isEmpty()
                                   ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                   : qtTranslationsFolder;
        auto *qt = new QTranslator;
        if (qt->load(QStringLiteral("qtbase_zh_CN"), folder)
            && QCoreApplication::installTranslator(qt))
            qtTranslator = qt;
        else
            delete qt;
    }
    languageIndex = language;

    // This window ignores that event; its texts are set here.
    ui->retranslateUi(this);
    retranslateActions();
}

void MainWindow::removeTranslators()
{
    for (QTranslator **t : {&translator, &qtTranslator}) {
        if (!*t)
            continue;
        QCoreApplication::removeTranslator(*t);
        delete *t;
        *t = nullptr;
    }
}

void MainWindow::transEnglishSlot()
{
    setLanguage(0);
}

void MainWindow::transChinsesSlot()
{
    setLanguage(1);
}

void MainWindow::channelNameChangeSlot(int channel, QString name)
{
    if (!channelNames.contains(channel))
        return;
    channelNames[channel] = name;
    propagateChannelName(channel, name);
}

void MainWindow::propagateChannelName(int channel, const QString &name)
{
    overviewPage->setChannelName(channel, name);
    if (channel >= 100) {
        matrixPage->setOutputName(channel, name);
        return;
    }
    matrixPage->setInputName(channel, name);
    autoMixerPage->setChannelName(channel, name);
    aecPage->setChannelName(channel, name);
    ansPage->setChannelName(channel, name);
    fbsPage->setChannelName(channel, name);
}
