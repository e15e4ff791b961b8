#pragma once

#include "fakeunit.h"
#include "tempworkdir.h"

#include <QByteArray>

class DoWork;
class MainWindow;

// The real main window in its own temporary working folder, beside a fake unit on loopback.
// Building it opens nothing; connect() links the window's worker to the unit, so a test can
// show the window or watch its signals first.
class ConnectedMainWindow
{
public:
    ConnectedMainWindow();
    ~ConnectedMainWindow(); // the window goes first, then the unit, then the folder
    ConnectedMainWindow(const ConnectedMainWindow &) = delete;
    ConnectedMainWindow &operator=(const ConnectedMainWindow &) = delete;

    MainWindow *window() const { return m_window; }
    // Destroys the window now; the unit and the folder stay, window() is null afterwards.
    void destroyWindow();
    FakeUnit *unit() const { return m_unit; }
    DoWork *worker() const; // the window's link worker
    QString filePath(const QString &name) const { return m_workDir.filePath(name); }

    // The unit listens, the worker connects to it in its own thread; true once both ends
    // see the connection.
    bool connect();
    // The window at its form's size, shown, active and connected, as the operator finds it
    // before the first action; what the link carried until then is drained.
    bool showConnected();

    // Waits until the unit has everything the window sent before this call (and what a
    // configuration file being opened sends), and returns what it got apart from the marker
    // and keep-alives; the unit's record is emptied.
    QByteArray drainLink();
    // Waits until no configuration file is being read; false if one still is.
    bool waitForConfigOpened(int timeoutMs = 10000);

    // Writes a configuration file of these children under the root "config", opens it as the
    // operator would (answering the file dialog) and returns what the unit then received;
    // "refused: <message>" when the window refused the file.
    QByteArray openConfig(const QByteArray &children);
    // Saves the configuration as the operator would and returns the file's bytes.
    QByteArray saveConfig();
    // The unit reports a CPU load of percent, as many times as the window averages; true once
    // the window's load figure shows it.
    bool reportCpuLoad(int percent);

private:
    TempWorkDir m_workDir;
    MainWindow *m_window = nullptr;
    FakeUnit *m_unit = nullptr;
    int m_markers = 0;
    int m_files = 0;
};
