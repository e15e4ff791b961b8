#include "settings/scenedialog.h"

SceneDialog::SceneDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

SceneDialog::~SceneDialog() = default;

void SceneDialog::applySceneReply(const QDomElement &) {}
void SceneDialog::saveSceneNames(QSettings &) {}
void SceneDialog::loadSceneNames(QSettings &) {}
