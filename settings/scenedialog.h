#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomElement>
#include <QMap>
#include <QPoint>
#include <QString>

class QEvent;
class QMouseEvent;
class QSettings;
class QShowEvent;
class QTableWidgetItem;
class SceneNameDialog;
class Ui_SceneDialog;

// Scenes held by the unit: recall, store, reset, names, and configuration upload/download.
class SceneDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SceneDialog(QWidget *parent = nullptr);
    ~SceneDialog() override;

    void applySceneReply(const QDomElement &element);
    void saveSceneNames(QSettings &settings);
    void loadSceneNames(QSettings &settings);

    static QString buildLoadSceneCommand(int scene);
    static QString buildSaveSceneCommand(int scene);
    static QString buildResetSceneCommand(int scene);

signals:
    void sendCmdSignal(QByteArray cmd);
    // 0: open a configuration file and send it, 1: save one.
    void upAndLoadSignal(int type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_loadBtn_clicked();
    void on_saveBtn_clicked();
    void on_resetBtn_clicked();
    void on_upLoadBtn_clicked();
    void on_downLoadBtn_clicked();
    void on_changeNameBtn_clicked();
    void on_closePushButton_clicked();

private:
    friend class TstSceneDialog;

    void initSceneNames();
    void setupSceneTable();
    void refreshSceneTable();
    // Column 0 of the scene's row; null for a number outside 1..8.
    QTableWidgetItem *sceneItem(int scene) const;
    // The scene's number, marked when it is the unit's current scene.
    QString sceneIdText(int scene) const;
    // The row the operator picked, or -1.
    int pickedRow() const;

    Ui_SceneDialog *ui;
    QPoint lastMousePos;
    // Scene number 1..8 to name; the names stay on this PC.
    QMap<int, QString> sceneNames;
    int currentScene = 1;
    SceneNameDialog *nameDialog = nullptr;
};
