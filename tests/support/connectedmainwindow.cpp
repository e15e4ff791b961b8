/*
 * Drives the real main window against a fake unit on loopback. The window and the unit are built
 * together, and connect() links the window's worker to the unit in the worker's own thread.
 * drainLink() sends a numbered marker through the window and waits for it at the unit, then
 * returns what arrived. openConfig() and saveConfig() answer the file dialogs through a stub.
 * openConfig() then drains the link, so the caller sees only what opening the file sent. The
 * destructor deletes the window before the unit.
 */
#include "connectedmainwindow.h"

#include "app/mainwindow.h"
#include "filedialogstub.h"
#include "link/dowork.h"
#include "modaldialogcloser.h"
#include "testfiles.h"
#include "widgets/cpuload.h"

#include <QString>
#include <QTest>

ConnectedMainWindow::ConnectedMainWindow()
    : m_window(new MainWindow)
    , m_unit(new FakeUnit)
{
}

ConnectedMainWindow::~ConnectedMainWindow()
{
    delete m_window;
    delete m_unit;
}

void ConnectedMainWindow::destroyWindow()
{
    delete m_window;
    m_window = nullptr;
}

DoWork *ConnectedMainWindow::worker() const
{
    return m_window->linkWorker;
}

bool ConnectedMainWindow::connect()
{
    if (!m_unit->listen())
        return false;
    DoWork *worker = m_window->linkWorker;
    const quint16 port = m_unit->port();
    // TCPConnect is queued into the worker's thread rather than called from this one.
    QMetaObject::invokeMethod(worker, [worker, port] {
        worker->TCPConnect(FakeUnit::address(), port);
    }, Qt::QueuedConnection);
    if (!m_unit->waitForConnection())
        return false;
    // The unit seeing the connection does not mean the worker has noted it yet, so both ends are
    // waited for.
    return QTest::qWaitFor([worker] { return worker->isConnected(); }, 5000);
}

bool ConnectedMainWindow::showConnected()
{
    m_window->resize(1280, 750);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return false;
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window) || !connect())
        return false;
    drainLink();
    return true;
}

QByteArray ConnectedMainWindow::drainLink()
{
    // A file being opened sends once it is parsed: what it sends belongs to this drain.
    if (!waitForConfigOpened())
        return "configuration file still being read";
    // Each call's marker carries a fresh number, for instance no="3" on the third call, so an
    // earlier marker left in the record cannot end this wait.
    const QByteArray marker = QString("<HMark no=\"%1\"></HMark>\n").arg(++m_markers).toUtf8();
    emit m_window->sendCmdSignal(marker);
    // Bytes the window sent before the marker travel ahead of it on the one connection, so they
    // have arrived once it has.
    if (!m_unit->waitForReceived(marker))
        return "marker never arrived";
    QByteArray got = m_unit->received();
    got.replace(marker, "");
    // Markers of earlier calls, and a keep-alive of an idle moment, are not the window's doing.
    got.replace(QByteArray("<HNoop></HNoop>\n"), "");
    m_unit->clearReceived();
    return got;
}

QByteArray ConnectedMainWindow::openConfig(const QByteArray &children)
{
    // The counter gives each opened file its own name: open1.xml, then open2.xml.
    const QString path = filePath(QStringLiteral("open%1.xml").arg(++m_files));
    if (!writeFileBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + children
                                  + "</config>\n"))
        return "file not written";
    FileDialogStub dialogs;
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    QMetaObject::invokeMethod(m_window, "openConfigSlot");
    if (!waitForConfigOpened())
        return "configuration file still being read";
    // Any dialog the closer had to close counts as the window refusing the file, with the last
    // dialog's text as the message.
    if (closer.count() != 0)
        return "refused: " + closer.lastText().toUtf8();
    return drainLink();
}

bool ConnectedMainWindow::waitForConfigOpened(int timeoutMs)
{
    MainWindow *w = m_window;
    return QTest::qWaitFor([w] { return !w->isOpeningConfig(); }, timeoutMs);
}

QByteArray ConnectedMainWindow::saveConfig()
{
    const QString path = filePath(QStringLiteral("saved%1.xml").arg(++m_files));
    FileDialogStub dialogs;
    dialogs.setSaveFileName(path);
    QMetaObject::invokeMethod(m_window, "saveConfigSlot");
    return readFileBytes(path);
}

bool ConnectedMainWindow::reportCpuLoad(int percent)
{
    const QByteArray report =
        "<HCpu clk=\"" + QByteArray::number(percent * kCpuLoadPerPercent) + "\"></HCpu>";
    // All kCpuLoadSampleLimit reports go in one write, so every sample the window averages holds
    // this value. For 40 percent, the wait ends when the average reads 40.
    if (!m_unit->send(report.repeated(kCpuLoadSampleLimit)))
        return false;
    return QTest::qWaitFor([percent] {
        return cpuLoadSamples.size() == kCpuLoadSampleLimit && averageCpuLoad() == percent;
    }, 5000);
}
