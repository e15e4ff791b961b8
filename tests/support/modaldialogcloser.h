#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

// Watches for modal dialogs while it runs (QApplication::activeModalWidget(), polled by a
// timer that keeps firing inside a dialog's exec() loop), records what each one showed and
// closes it. Typical use:
//
//     ModalDialogCloser closer;   // starts watching
//     page->doSomethingThatRunsExec();
//     QCOMPARE(closer.count(), 1);
//     QCOMPARE(closer.lastText(), QString("No available devices found!"));
class ModalDialogCloser : public QObject
{
    Q_OBJECT
public:
    enum Action {
        Accept,      // QDialog::accept(); for a QMessageBox its accepting/default button
        Reject,      // QDialog::reject()
        ClickButton, // click the button whose text is buttonText
        Leave        // record only; the test closes it
    };

    struct Seen
    {
        QString className;
        QString objectName;
        QString windowTitle;
        QStringList texts;       // label texts (a message box's text first), in child order
        QStringList buttonTexts; // texts of its push buttons
    };

    explicit ModalDialogCloser(Action action = Accept, QObject *parent = nullptr);
    ~ModalDialogCloser() override;

    void setAction(Action action) { m_action = action; }
    void setButtonText(const QString &text) { m_buttonText = text; }
    void setPollInterval(int ms) { m_timer.setInterval(ms); }

    void start();
    void stop();

    int count() const { return m_seen.size(); }
    const QList<Seen> &seen() const { return m_seen; }
    // All label texts of the last dialog joined by "\n"; empty when none was seen.
    QString lastText() const;
    // Spins the event loop until a dialog has been seen (count() > before) or the time is up.
    bool waitForDialog(int timeoutMs = 3000, int before = -1);

signals:
    void dialogSeen(int index);

private:
    void poll();
    static Seen describe(QWidget *w);
    void close(QWidget *w);

    Action m_action;
    QString m_buttonText;
    QList<Seen> m_seen;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    QMetaObject::Connection m_finished;
};
