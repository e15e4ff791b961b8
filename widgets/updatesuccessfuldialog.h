#pragma once

#include <QDialog>
#include <QString>

class QEvent;
class Ui_UpdateSuccessfulDialog;

// The program's own notice box: white, frameless, application-modal, one message and "OK".
// Owners call setMessage() with their translated text right before exec().
class UpdateSuccessfulDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateSuccessfulDialog(QWidget *parent = nullptr);
    ~UpdateSuccessfulDialog() override;

    void setMessage(const QString &text);

    // Shows text modally in *box, made with owner as parent the first time: most owners never
    // show a notice, and each would cost its form while the main window is built.
    static void showNotice(UpdateSuccessfulDialog *&box, QWidget *owner, const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_UpdateSuccessfulDialog *ui;
};
