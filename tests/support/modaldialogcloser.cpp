/*
 * A timer polls for the active modal widget, every 5 ms unless changed. Each new one is described
 * into m_seen and announced through dialogSeen, and the chosen action is applied to it on every
 * poll while it stays modal. m_current remembers the widget already recorded, so a dialog open
 * across several polls counts once. A QDialog's finished signal clears m_current, so a reopened
 * instance counts again. waitForDialog spins the event loop so that the timer can fire.
 */
#include "modaldialogcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

ModalDialogCloser::ModalDialogCloser(Action action, QObject *parent)
    : QObject(parent)
    , m_action(action)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogCloser::poll);
    start();
}

ModalDialogCloser::~ModalDialogCloser() = default;

void ModalDialogCloser::start()
{
    m_timer.start();
}

void ModalDialogCloser::stop()
{
    m_timer.stop();
}

QString ModalDialogCloser::lastText() const
{
    return m_seen.isEmpty() ? QString() : m_seen.last().texts.join(QLatin1Char('\n'));
}

bool ModalDialogCloser::waitForDialog(int timeoutMs, int before)
{
    // With the default -1 this waits for the first dialog ever: if one was already seen, it
    // returns true at once.
    if (before < 0)
        before = 0;
    QElapsedTimer t;
    t.start();
    // qWait processes events, which is what lets poll run; e.g. before 2 returns true once a third
    // dialog is recorded.
    while (m_seen.size() <= before && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    return m_seen.size() > before;
}

ModalDialogCloser::Seen ModalDialogCloser::describe(QWidget *w)
{
    Seen s;
    s.className = QString::fromLatin1(w->metaObject()->className());
    s.objectName = w->objectName();
    s.windowTitle = w->windowTitle();
    // A message box gives its main and informative texts; any other widget gives every non-empty
    // label among its descendants, in findChildren order.
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        s.texts << box->text();
        if (!box->informativeText().isEmpty())
            s.texts << box->informativeText();
    } else {
        for (QLabel *label : w->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                s.texts << label->text();
    }
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            s.buttonTexts << b->text();
    return s;
}

void ModalDialogCloser::poll()
{
    QWidget *w = QApplication::activeModalWidget();
    // With no modal widget the last one is forgotten, so the next modal widget is recorded even if
    // it is the same instance.
    if (!w) {
        m_current = nullptr;
        return;
    }
    if (w != m_current) {
        m_current = w;
        // The same instance may be shown again right after it closes, before a poll sees
        // no modal widget; its end of showing marks it as new again.
        if (auto *d = qobject_cast<QDialog *>(w)) {
            // Drops the connection made for the previous dialog, so only the current one can clear
            // m_current.
            QObject::disconnect(m_finished);
            m_finished = connect(d, &QDialog::finished, this, [this] {
                QObject::disconnect(m_finished);
                m_current = nullptr;
            });
        }
        m_seen.append(describe(w));
        emit dialogSeen(m_seen.size() - 1);
    }
    // Runs on every poll while the widget stays modal, so an action that does not close it is
    // tried again each time.
    close(w);
}

void ModalDialogCloser::close(QWidget *w)
{
    switch (m_action) {
    case Leave:
        return;
    // When no button has exactly that text, this falls through to closing the widget.
    case ClickButton:
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->text() == m_buttonText) {
                b->click();
                return;
            }
        }
        break;
    case Accept:
        // Tries the default button first, then the first button in an accept or yes role, then the
        // first button at all; with no buttons, QDialog::accept below.
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            QAbstractButton *b = box->defaultButton();
            if (!b) {
                for (QAbstractButton *candidate : box->buttons()) {
                    const auto role = box->buttonRole(candidate);
                    if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
                        b = candidate;
                        break;
                    }
                }
            }
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            if (b) {
                b->click();
                return;
            }
        }
        if (auto *d = qobject_cast<QDialog *>(w)) {
            d->accept();
            return;
        }
        break;
    case Reject:
        if (auto *d = qobject_cast<QDialog *>(w)) {
            d->reject();
            return;
        }
        break;
    }
    // Reached when the action found nothing it could do on the widget.
    w->close();
}
