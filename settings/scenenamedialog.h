/*
 * Declares a frameless dialog that edits one scene name: setName fills its line edit before
 * showing, and name reads the text back after it closes. Dragging and retranslation follow the
 * shared settings-dialog helpers.
 */
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QEvent;
class QMouseEvent;
class QShowEvent;
class Ui_SceneNameDialog;

// Asks for a scene's new name; OK accepts, CANCEL and the cross reject.
class SceneNameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SceneNameDialog(QWidget *parent = nullptr);
    ~SceneNameDialog() override;

    void setName(const QString &name);
    QString name() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TstSceneDialog;

    // Created in the constructor and deleted in the destructor.
    Ui_SceneNameDialog *ui;
    QPoint lastMousePos;
};
