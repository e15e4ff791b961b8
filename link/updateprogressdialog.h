#pragma once

#include <QDialog>

class QEvent;
class QMovie;
class Ui_UpdateProgressDialog;

// The modal box with the running animation that stays up while the unit takes an image.
class UpdateProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateProgressDialog(QWidget *parent = nullptr);
    ~UpdateProgressDialog() override;

    QMovie *movie() const { return m_movie; }

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_UpdateProgressDialog *ui = nullptr;
    QMovie *m_movie = nullptr;
};
