#include "connectedmainwindow.h"

#include "app/mainwindow.h"
#include "link/dowork.h"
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

bool ConnectedMainWindow::connect()
{
    if (!m_unit->listen())
        return false;
    DoWork *worker = m_window->linkWorker;
    const quint16 port = m_unit->port();
    QMetaObject::invokeMethod(worker, [worker, port] {
        worker->TCPConnect(FakeUnit::address(), port);
    }, Qt::QueuedConnection);
    if (!m_unit->waitForConnection())
        return false;
    return QTest::qWaitFor([worker] { return worker->isConnected(); }, 5000);
}

QByteArray ConnectedMainWindow::drainLink()
{
    const QByteArray marker = QString("<HMark no=\"%1\"></HMark>\n").arg(++m_markers).toUtf8();
    emit m_window->sendCmdSignal(marker);
    if (!m_unit->waitForReceived(marker))
        return "marker never arrived";
    QByteArray got = m_unit->received();
    got.replace(marker, "");
    // Markers of earlier calls, and a keep-alive of an idle moment, are not the window's doing.
    got.replace(QByteArray("<HNoop></HNoop>\n"), "");
    m_unit->clearReceived();
    return got;
}

bool ConnectedMainWindow::reportCpuLoad(int percent)
{
    const QByteArray report =
        "<HCpu clk=\"" + QByteArray::number(percent * kCpuLoadPerPercent) + "\"></HCpu>";
    if (!m_unit->send(report.repeated(kCpuLoadSampleLimit)))
        return false;
    return QTest::qWaitFor([percent] {
        return cpuLoadSamples.size() == kCpuLoadSampleLimit && averageCpuLoad() == percent;
    }, 5000);
}
