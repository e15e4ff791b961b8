#pragma once

#include <QDialog>

class QEvent;
class QMovie;
class Ui_UpdateProgressDialog;

// The modal box with the running animation that stays up while the unit takes an image.
// Only its owner ends it (dismiss()): Esc and a close request from the window system would
// give up an upload the unit may be taking or flashing, and an operator would then send the
// image again.
class UpdateProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateProgressDialog(QWidget *parent = nullptr);
    ~UpdateProgressDialog() override;

    QMovie *movie() const { return m_movie; }

public slots:
    // Ends the box (exec() returns as rejected).
    void dismiss();
    // Esc, Alt+F4 and a window manager's close all arrive here, and do nothing.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_UpdateProgressDialog *ui = nullptr;
    QMovie *m_movie = nullptr;
};
