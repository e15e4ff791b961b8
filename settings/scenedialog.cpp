/*
 * Shows the unit's eight scenes in a two-column table of number and local name, and turns button
 * presses into HRdScnce, HSvScnce and HRstScnce commands emitted through sendCmdSignal.
 * currentScene is the scene the unit last reported: applySceneReply moves the (CURRENT) mark from
 * its old row to the new one, and save and reset act on it, while load and rename act on the
 * selected row. Names live in sceneNames, are edited through the owned nameDialog and persist in a
 * QSettings group.
 */
#include "settings/scenedialog.h"

#include "widgets/numbertext.h"

#include "forms/scenedialogform.h"
#include "settings/scenenamedialog.h"
#include "settings/settingsdialogframe.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

SceneDialog::SceneDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_SceneDialog)
    , lastMousePos(0, 0)
{
    SettingsDialogFrame::setFrameless(this);
    ui->setupUi(this);
    SettingsDialogFrame::setUp(this);
    // Names and currentScene must exist before refreshSceneTable reads them.
    initSceneNames();
    setupSceneTable();
    refreshSceneTable();
}

SceneDialog::~SceneDialog()
{
    delete ui;
    // Built without a parent, so it is ours to delete.
    delete nameDialog;
}

QString SceneDialog::buildLoadSceneCommand(int scene)
{
    return QStringLiteral("<HRdScnce no=\"%1\"></HRdScnce>\n").arg(scene);
}

QString SceneDialog::buildSaveSceneCommand(int scene)
{
    return QStringLiteral("<HSvScnce no=\"%1\"></HSvScnce>\n").arg(scene);
}

QString SceneDialog::buildResetSceneCommand(int scene)
{
    return QStringLiteral("<HRstScnce no=\"%1\"></HRstScnce>\n").arg(scene);
}

void SceneDialog::initSceneNames()
{
    nameDialog = new SceneNameDialog(nullptr);
    currentScene = 1;
    // Keys are scene numbers 1..8, each starting with a default name.
    for (int scene = 1; scene <= 8; ++scene)
        sceneNames[scene] = QStringLiteral("SCENE%1").arg(scene);
}

void SceneDialog::setupSceneTable()
{
    QTableWidget *t = ui->tableWidget;
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setColumnWidth(1, 230);
    for (int row = 0; row < 8; ++row) {
        t->setColumnWidth(0, 110);
        t->setRowHeight(row, 24);
    }
    QHeaderView *header = t->horizontalHeader();
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section{background-color:#666666;color:white;font-size:12px;"
        "padding-left:0px;border:1px solid #ececec;height:24px;}"));
    header->resizeSection(0, 110);
    header->resizeSection(1, 230);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // Cells are not editable; names change only through the rename dialog.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void SceneDialog::refreshSceneTable()
{
    QTableWidget *t = ui->tableWidget;
    // clearContents deletes the old items, so a new item is made for each cell.
    t->clearContents();
    for (int row = 0; row < 8; ++row)
        t->setItem(row, 0, new QTableWidgetItem(sceneIdText(row + 1)));
    for (auto it = sceneNames.cbegin(); it != sceneNames.cend(); ++it) {
        auto *item = new QTableWidgetItem(it.value());
        item->setTextAlignment(Qt::AlignCenter);
        // Scene n goes to row n - 1.
        t->setItem(it.key() - 1, 1, item);
    }
}

void SceneDialog::applySceneReply(const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HScn") || !element.hasAttribute(QStringLiteral("no")))
        return;
    // old is kept so that its row loses the mark: with old 2 and a reply of 5, row 1 reads "2" and
    // row 4 reads "5(CURRENT)".
    const int old = currentScene;
    // A number that is no finite number names no scene: the current one stays.
    if (!readWhole(element.attribute(QStringLiteral("no")), &currentScene))
        return;
    // A scene number outside 1..8 names no row (and may be any int).
    if (QTableWidgetItem *item = sceneItem(old))
        item->setText(sceneIdText(old));
    if (QTableWidgetItem *item = sceneItem(currentScene))
        item->setText(sceneIdText(currentScene));
}

QString SceneDialog::sceneIdText(int scene) const
{
    // One text for the current scene, whether a reply or a refresh marked it.
    QString text = QString::number(scene);
    if (scene == currentScene)
        text += tr("(CURRENT)");
    return text;
}

QTableWidgetItem *SceneDialog::sceneItem(int scene) const
{
    if (scene < 1 || scene > ui->tableWidget->rowCount())
        return nullptr;
    return ui->tableWidget->item(scene - 1, 0);
}

int SceneDialog::pickedRow() const
{
    // The table makes its first row current when it takes the focus, without selecting it:
    // only a selected row is one the operator picked.
    const QTableWidget *t = ui->tableWidget;
    const int row = t->currentRow();
    if (row < 0 || !t->selectionModel()->isRowSelected(row, QModelIndex()))
        return -1;
    return row;
}

void SceneDialog::saveSceneNames(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("sceneName"));
    // Each name is stored under the key sceneN inside the sceneName group.
    for (auto it = sceneNames.cbegin(); it != sceneNames.cend(); ++it)
        settings.setValue(QStringLiteral("scene%1").arg(it.key()), it.value());
    settings.endGroup();
}

void SceneDialog::loadSceneNames(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("sceneName"));
    for (auto it = sceneNames.begin(); it != sceneNames.end(); ++it) {
        const QString name =
            settings.value(QStringLiteral("scene%1").arg(it.key()), QString()).toString();
        // An empty or missing entry keeps the name already held.
        if (!name.isEmpty())
            it.value() = name;
    }
    settings.endGroup();
    refreshSceneTable();
}

void SceneDialog::on_loadBtn_clicked()
{
    const int row = pickedRow();
    if (row < 0)
        return;
    // Row 0 is scene 1.
    emit sendCmdSignal(buildLoadSceneCommand(row + 1).toUtf8());
}

void SceneDialog::on_saveBtn_clicked()
{
    // Save and reset act on the unit's current scene, not on the selected row.
    emit sendCmdSignal(buildSaveSceneCommand(currentScene).toUtf8());
}

void SceneDialog::on_resetBtn_clicked()
{
    emit sendCmdSignal(buildResetSceneCommand(currentScene).toUtf8());
}

void SceneDialog::on_upLoadBtn_clicked()
{
    emit upAndLoadSignal(0);
}

void SceneDialog::on_downLoadBtn_clicked()
{
    emit upAndLoadSignal(1);
}

void SceneDialog::on_changeNameBtn_clicked()
{
    const int row = pickedRow();
    if (row < 0)
        return;
    const int number = row + 1;
    nameDialog->setName(sceneNames.value(number));
    // A cancelled dialog leaves the name unchanged.
    if (nameDialog->exec() != QDialog::Accepted)
        return;
    sceneNames[number] = nameDialog->name();
    if (QTableWidgetItem *item = ui->tableWidget->item(row, 1))
        item->setText(sceneNames.value(number));
}

void SceneDialog::on_closePushButton_clicked()
{
    close();
}

void SceneDialog::mousePressEvent(QMouseEvent *event)
{
    SettingsDialogFrame::press(lastMousePos, event);
}

void SceneDialog::mouseMoveEvent(QMouseEvent *event)
{
    SettingsDialogFrame::move(this, lastMousePos, event);
}

void SceneDialog::showEvent(QShowEvent *)
{
    SettingsDialogFrame::clearHover(ui->closePushButton);
}

void SceneDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
