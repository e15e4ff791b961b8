// The settings file "./default.ini", the interface language and the channel names.

#include "app/mainwindow.h"

#include "app/regularfile.h"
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
#include <QLibraryInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

const QString kIniPath = QStringLiteral("./default.ini");

// The program writes about two kilobytes; a file far beyond that is not ours.
constexpr qint64 kMaxIniSize = 1024 * 1024;
// What the program adds to a file it read: its own keys, a few kilobytes.
constexpr qint64 kMaxIniGrowth = 64 * 1024;

// QSettings opens its file itself, and opens it again to merge when it writes: a FIFO put at
// "./default.ini" would hold the start or the close in open() for good. So QSettings only
// ever sees a private copy, made from bytes read safely; what it writes there goes back to
// "./default.ini" in one atomic replace.
class IniCopy
{
public:
    explicit IniCopy(const QByteArray &bytes)
    {
        if (!m_dir.isValid())
            return;
        QFile file(path());
        m_valid = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.flush();
    }
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.filePath(QStringLiteral("default.ini")); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

} // namespace

void MainWindow::loadDefaultIni()
{
    QByteArray bytes;
    QString error;
    const RegularFile::Result read = RegularFile::read(kIniPath, kMaxIniSize, &bytes, &error);
    if (read != RegularFile::Result::Read && read != RegularFile::Result::Missing) {
        qDebug() << "default.ini cannot be used:" << error << "- keeping the defaults";
        return;
    }
    const IniCopy copy(bytes);
    if (!copy.isValid()) {
        qDebug() << "default.ini: no room for a working copy; keeping the defaults";
        return;
    }
    QSettings settings(copy.path(), QSettings::IniFormat);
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
    // Read again now: keys the program does not write stay as the file has them at the close.
    QByteArray bytes;
    QString error;
    switch (RegularFile::read(kIniPath, kMaxIniSize, &bytes, &error)) {
    case RegularFile::Result::Read:
    case RegularFile::Result::Missing:
        break;
    case RegularFile::Result::TooLarge:
        // Not ours: it is replaced by the program's keys alone.
        bytes.clear();
        break;
    case RegularFile::Result::NotRegular:
    case RegularFile::Result::Failed:
        qDebug() << "default.ini cannot be used:" << error << "- the settings are not written";
        return;
    }
    const IniCopy copy(bytes);
    if (!copy.isValid()) {
        qDebug() << "default.ini: no room for a working copy; the settings are not written";
        return;
    }
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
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
        if (settings.status() == QSettings::AccessError) {
            qDebug() << "default.ini: the working copy could not be written";
            return;
        }
    }
    QByteArray written;
    if (RegularFile::read(copy.path(), kMaxIniSize + kMaxIniGrowth, &written, &error)
        != RegularFile::Result::Read) {
        qDebug() << "default.ini: the working copy cannot be read back:" << error;
        return;
    }
    // Whatever is at the path now is replaced by a rename, never opened.
    QSaveFile file(kIniPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size()
        || !file.commit())
        qDebug() << "default.ini could not be written:" << file.errorString();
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
