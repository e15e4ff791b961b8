/*
 * Declares the about dialog. Its form is built into ui and deleted with the dialog, and its mouse
 * and paint handlers hand on to FramelessDrag.
 */
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QEvent;
class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class Ui_AboutDialog;

// Shows the program's version; frameless, fixed 288 x 176, dragged with the mouse.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    void setVersionText(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui_AboutDialog *ui;
    // The pointer's global position at the last press or move, kept between drag events.
    QPoint lastMousePos;
};
