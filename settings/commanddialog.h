/*
 * Declares the command composer dialog. Its slots reach the form's widgets through the
 * on_<object>_<signal> naming. They share two guard flags and the per-code spec map, so refilling
 * one selector does not trigger spec application or composition from the others. The menu actions
 * are created in the constructor and used by the context-menu slot.
 */
#pragma once

#include "settings/commandparamspec.h"

#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QString>

class QAction;
class QEvent;
class QMenu;
class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class Ui_CommandDialog;

// The reference of the unit's plain-text control commands: composes one from a type, a command
// and its parameters and shows it for copying. It sends nothing and has no signal.
class CommandDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CommandDialog(QWidget *parent = nullptr);
    ~CommandDialog() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_closePushButton_clicked();
    void on_typeCmbBox_currentIndexChanged(int index);
    void on_cmdCmbBox_currentIndexChanged(int index);
    void on_chanCmbBox_currentIndexChanged(int index);
    void on_bandCmbBox_currentIndexChanged(int index);
    void on_paraLineEdit_textChanged(const QString &text);
    void on_commandLineEdit_customContextMenuRequested(const QPoint &pos);
    void on_closeBtn_clicked();

private:
    friend class TstCommandDialog;

    void applyParamSpec(const CommandParamSpec &spec);
    void createContextMenu();
    int currentTypeIndex() const;
    int currentCommandCode() const;
    QString commandText(int code) const;
    void showCommandText(int code);
    void fillCommandList(int type);
    void retranslateMenu();
    void buildParamSpecs();
    void rebuildChannelLists();
    void limitToEightChannels();
    void refreshCurrentCommand();
    void setParameterLabels(int type);

    Ui_CommandDialog *ui;
    // Both guards start false and are raised in the constructor. applyEnabled lets a command
    // change apply its spec; composeEnabled lets showCommandText write the command line.
    bool applyEnabled = false;
    bool composeEnabled = false;
    QPoint lastMousePos;
    // Keyed by codes 0..93. A lookup of CMD_UNKNOWN yields the default spec.
    QMap<int, CommandParamSpec> paramSpecs;
    QMenu *contextMenu = nullptr;
    QAction *copyAction = nullptr;
    QAction *selectAllAction = nullptr;
    // These counts start at 16 and are set to 8 before the constructor returns.
    int inputCount = 16;
    int outputCount = 16;
};
