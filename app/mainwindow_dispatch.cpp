// The reply dispatcher: every element the link worker cuts out of the unit's text reaches
// the page or dialog that owns its tag.

#include "app/mainwindow.h"

#include "app/replydispatch.h"
#include "link/dowork.h"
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

#include <QElapsedTimer>

namespace {

// The group manager as a receiver: made only when a reply is for it, not by the first meter.
struct LazyGroupManager
{
    MainWindow *window;
    HGroupManager *operator->() const { return window->groupManagerDialog(); }
};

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
    LazyGroupManager groups;
    qDlgNetControl *net;
    MainWindow *window;
    CpuInfoWidget *cpuInfo;
    int *cpuReportCount;
};

} // namespace

void MainWindow::takeRepliesSlot()
{
    // A bounded share of each turn of the event loop, so that painting, timers and the
    // operator's input keep theirs under a flood; the rest waits for the next turn.
    constexpr int kRepliesPerTake = 256;
    constexpr qint64 kSliceNs = 8 * 1000 * 1000;
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        const QStringList replies = linkWorker->takeReplies(kRepliesPerTake);
        for (const QString &reply : replies)
            getInfoSlot(reply);
        if (replies.size() < kRepliesPerTake)
            return; // none left: the worker calls again with its next read
        if (slice.nsecsElapsed() >= kSliceNs) {
            QMetaObject::invokeMethod(this, &MainWindow::takeRepliesSlot, Qt::QueuedConnection);
            return;
        }
    }
}

void MainWindow::getInfoSlot(QString info)
{
    PageTargets targets{inputPage,  outputPage,  autoMixerPage, fbsPage,     aecPage,
                        ansPage,    duckerPage,  matrixPage,    serialDialog, sceneDialog,
                        gpioDialog, LazyGroupManager{this}, netControl,   this,        cpuInfoWidget,
                        &cpuReportCount};
    ReplyDispatch::dispatchReply(info, targets);
}
