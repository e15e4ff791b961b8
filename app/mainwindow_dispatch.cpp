// The reply dispatcher: every element the link worker cuts out of the unit's text reaches
// the page or dialog that owns its tag.

#include "app/mainwindow.h"

#include "app/replydispatch.h"
#include "channels/input.h"
#include "channels/output.h"
#include "conference/aecwidget.h"
#include "conference/answidget.h"
#include "conference/automixter.h"
#include "conference/fbswidget.h"
#include "dynamics/duckerwidget.h"
#include "groups/hgroupmanager.h"
#include "link/qdlgnetcontrol.h"
#include "matrix/matrixwidget.h"
#include "settings/gpiodialog.h"
#include "settings/scenedialog.h"
#include "settings/serialdialog.h"
#include "widgets/cpuinfowidget.h"

namespace {

// The main window's receivers of the reply dispatch.
struct PageTargets
{
    Input *input;
    Output *output;
    AutoMixter *autoMixer;
    FbsWidget *fbs;
    AecWidget *aec;
    AnsWidget *ans;
    DuckerWidget *ducker;
    MatrixWidget *matrix;
    SerialDialog *serial;
    SceneDialog *scene;
    GpioDialog *gpio;
    HGroupManager *groups;
    qDlgNetControl *net;
    MainWindow *window;
    CpuInfoWidget *cpuInfo;
    int *cpuReportCount;
};

} // namespace

void MainWindow::getInfoSlot(QString info)
{
    PageTargets targets{inputPage,  outputPage,  autoMixerPage, fbsPage,     aecPage,
                        ansPage,    duckerPage,  matrixPage,    serialDialog, sceneDialog,
                        gpioDialog, groupManager, netControl,   this,        cpuInfoWidget,
                        &cpuReportCount};
    ReplyDispatch::dispatchReply(info, targets);
}
