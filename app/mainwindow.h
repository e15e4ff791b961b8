#pragma once

#include "app/configfile.h"
#include "app/configfilereader.h"
#include "overview/buttontypes.h"

#include <QByteArray>
#include <QMainWindow>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class AboutDialog;
class AecWidget;
class AnsWidget;
class AutoMixter;
class CommandDialog;
class CpuInfoWidget;
class QDomElement;
class DoWork;
class DspMoudle;
class DuckerWidget;
class FbsWidget;
class GpioDialog;
class HGroupManager;
class Input;
class MatrixWidget;
class MeterGraph;
class Output;
class QButtonGroup;
class QCloseEvent;
class QDialog;
class QDoubleSpinBox;
class QEvent;
class QAction;
class QDomDocument;
class QDomElement;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;
class QSlider;
class QThread;
class QTranslator;
class SceneDialog;
class SerialDialog;
class Ui_MainWindow;
class UpdateDialog;
class UpdateSuccessfulDialog;
class qDlgNetControl;

// The text the about dialog shows.
extern const QString appVersion;

// The slots of the fader strips, connected by name to their mute buttons, level boxes and
// faders; declared as the mute buttons of all strips, then the level boxes and faders of the
// inputs, then those of the outputs.
#define KELVANE_INPUT_STRIPS(X) \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15)
#define KELVANE_OUTPUT_STRIPS(X) \
    X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(110) X(111) \
    X(112) X(113) X(114) X(115)
#define KELVANE_MUTE_SLOT(ch) void on_mute##ch##Btn_clicked(bool checked);
#define KELVANE_LEVEL_BOX_SLOT(ch) void on_chan##ch##DoubleSpinBox_valueChanged(double dB);
#define KELVANE_FADER_SLOT(ch) void on_chan##ch##Slider_valueChanged(int value);

// The operator's console: meters, page buttons, the page stack, fader strips, menus and
// toolbar; owns the link worker's thread and every page and dialog.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // How long the destructor waits for the worker thread to end, in ms.
    static int linkThreadStopWaitMs;
    // Where Qt's own translations are looked for; empty: the folder this Qt was built with.
    static QString qtTranslationsFolder;

    // The fader strips and meters follow the unit's HMtr and HLevCtrl replies.
    void applyMeterReply(int channel, const QDomElement &element);
    void applyLevelReply(int channel, const QDomElement &element);
    void setFaderSlider(int channel, int position);

    // The dialogs made so far, in the order they are made. Each is made without a parent and
    // becomes a child of this window when it is first opened.
    QList<QDialog *> dialogs() const;

    // The group manager, made the first time it is needed (opened, a reply, a configuration
    // file): most sessions never open it, and its form is the largest of the dialogs.
    HGroupManager *groupManagerDialog();

    // A configuration file is being read: it is applied once parsed, and meanwhile no other
    // file is opened or saved.
    bool isOpeningConfig() const;

signals:
    void initDev();
    void sendCmdSignal(QByteArray cmd);

public slots:
    void getInfoSlot(QString info);
    // Dispatches the replies waiting in the link worker's queue, each through getInfoSlot.
    void takeRepliesSlot();
    void connectIpSlot(bool connected, QString ip, QString name);
    void dspMoudleButtonClicked(BUTTONTYPE type, int channel, EXTRABUTTONTYPE extra, bool checked);
    void setMuteActionSlot(bool on);
    void setMuteBtnSlot(int channel, bool on);
    void channelNameChangeSlot(int channel, QString name);
    void setLevelSlot(int channel, double dB);
    void upAndLoadSceneSlot(int type);
    void gpioStatusChangeSlot(int gpioId, int status);
    void networkActionTriggered(bool checked);
    void muteActionTriggered(bool checked);
    void muteActionToggled(bool checked);
    void saveConfigSlot();
    void openConfigSlot();
    void serialSlot();
    void cmdSlot();
    void sceneSlot();
    void gpioSlot();
    void groupSlot();
    void aboutSlot();
    void transEnglishSlot();
    void transChinsesSlot();
    void updateDialogShowSlot();
    void disableMainScrollAreaWheelSlot(bool disable);

    void on_generalBtn_toggled(bool checked);
    void on_inputBtn_toggled(bool checked);
    void on_autoAudioBtn_toggled(bool checked);
    void on_AECBtn_toggled(bool checked);
    void on_ANSBtn_toggled(bool checked);
    void on_matrixBtn_toggled(bool checked);
    void on_outputBtn_toggled(bool checked);
    void on_feedBSBtn_toggled(bool checked);

    KELVANE_INPUT_STRIPS(KELVANE_MUTE_SLOT)
    KELVANE_OUTPUT_STRIPS(KELVANE_MUTE_SLOT)
    KELVANE_INPUT_STRIPS(KELVANE_LEVEL_BOX_SLOT)
    KELVANE_INPUT_STRIPS(KELVANE_FADER_SLOT)
    KELVANE_OUTPUT_STRIPS(KELVANE_LEVEL_BOX_SLOT)
    KELVANE_OUTPUT_STRIPS(KELVANE_FADER_SLOT)

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // This window and every window it made, the network dialog included.
    QList<QWidget *> ownWindows() const;
    // Closing or destroyed: the operator's uncommitted edits in them are dropped, unsent.
    void dropUncommittedEditsEverywhere();

    friend class TstMainWindow;
    friend class TstMainWindowActions;
    friend class TstMainWindowSettings;
    friend class TstMainWindowConfig;
    friend class TstConfigOpen;
    friend class TstOverviewActions;
    friend class TstFaderStrips;
    friend class TstGpioMainWindow;
    friend class TstCommandDialog;
    friend class TstSceneDialog;
    friend class TstSerialDialog;
    friend class TstInput;
    friend class TstMainWindowMatrix;
    friend class TstDispatchCorpus;
    friend class TstOutput;
    friend class TstOutputBlocks;
    friend class TstInputFilters;
    friend class TstDucker;
    friend class BenchDispatch;
    friend class BenchFlood;
    friend class BenchMeterFlood;
    friend class ConnectedMainWindow;

    // Gives a dialog this window as parent, the first time it is opened, and runs it modal.
    void execDialog(QDialog *dialog);

    // Construction steps, in the order the constructor runs them.
    void styleMainScrollBar();
    void layoutMeterFrames();
    void createLinkWorker();
    void createActions();
    void createMenus();
    void createToolBar();
    void createPages();
    void connectPages();
    void mapMeters();
    void mapFaders();
    void loadDefaultIni();
    void retranslateActions();
    void installWheelFilters();

    void saveDefaultIni();
    void showPage(int index);

    // Settings file, language and channel names.
    void loadLanguageSetting(QSettings &settings);
    void saveLanguageSetting(QSettings &settings);
    void setLanguage(int language);
    // Removes and deletes the program's and Qt's translators.
    void removeTranslators();
    void propagateChannelName(int channel, const QString &name);

    // Configuration file.
    const QVector<ConfigSection> &configSections();
    void saveConfigFile();
    void loadConfigFile();
    // The file read by loadConfigFile, parsed: applied, or refused with a message.
    void configFileRead(ConfigFileReader::Result &result);
    void setConfigBusy(bool busy);
    void showConfigMessage(const QString &text);
    // Fader strips.
    void stripMuteClicked(int channel, bool on);
    void stripFaderMoved(int channel, int position);
    void stripLevelEdited(int channel, double dB);

    // Overview requests.
    void overviewOpen(int type, int channel);
    void overviewBlockActive(int type, int channel, bool on);

    Ui_MainWindow *ui;
    // Heap-held so that a thread that does not stop in time can be left to the process's
    // end instead of being destroyed while it runs.
    QThread *linkThread;
    DoWork *linkWorker = nullptr;
    qDlgNetControl *netControl = nullptr;

    DspMoudle *overviewPage = nullptr;
    Input *inputPage = nullptr;
    AutoMixter *autoMixerPage = nullptr;
    FbsWidget *fbsPage = nullptr;
    AecWidget *aecPage = nullptr;
    AnsWidget *ansPage = nullptr;
    DuckerWidget *duckerPage = nullptr;
    MatrixWidget *matrixPage = nullptr;
    Output *outputPage = nullptr;

    UpdateDialog *updateDialog = nullptr;
    AboutDialog *aboutDialog = nullptr;
    SerialDialog *serialDialog = nullptr;
    SceneDialog *sceneDialog = nullptr;
    CommandDialog *commandDialog = nullptr;
    GpioDialog *gpioDialog = nullptr;
    HGroupManager *groupManager = nullptr;

    QButtonGroup *pageButtonGroup = nullptr;

    QMap<int, MeterGraph *> meterMap;
    QMap<int, QPushButton *> muteButtonMap;
    QMap<int, QDoubleSpinBox *> levelSpinBoxMap;
    QMap<int, QSlider *> faderSliderMap;
    QMap<int, QString> channelNames;
    QMap<int, QLabel *> gpioLampMap;

    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *serialAction = nullptr;
    QAction *commandAction = nullptr;
    QAction *sceneAction = nullptr;
    QAction *gpioAction = nullptr;
    QAction *groupAction = nullptr;
    QAction *networkAction = nullptr;
    QAction *muteAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *chineseAction = nullptr;
    QAction *updateAction = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *toolsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QLineEdit *ipLineEdit = nullptr;
    // The children of the configuration file and their owners, made on first use.
    QVector<ConfigSection> configTable;
    // Parses configuration files off the GUI thread, made on first use.
    ConfigFileReader *configReader = nullptr;
    bool configBusy = false; // the open and save actions are off and the cursor busy
    // Notices of the configuration file (a failed save or load).
    UpdateSuccessfulDialog *configMessageBox = nullptr;

    QTranslator *translator = nullptr;
    // Qt's own texts (file dialogs, standard buttons) in the chosen language, when installed.
    QTranslator *qtTranslator = nullptr;
    int languageIndex = 0;
    QString deviceIp;
    int cpuReportCount = 0;
    CpuInfoWidget *cpuInfoWidget = nullptr;
    bool mainWheelDisabled = false;
    // The channel whose level box is moving its fader, or -1.
    int levelBoxMovingFader = -1;
};
