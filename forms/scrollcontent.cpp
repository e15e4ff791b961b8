#include "forms/scrollcontent.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QWidget>

namespace {

// A value box lays out its text field and arrows by the look it has when built, and the
// holder has none of the form's sheet; it is styled only when first shown, after it has
// taken its size. Once the content is first shown, its value boxes are told their look has
// changed, and lay out their fields again by the form's sheet.
class ValueBoxRelayout : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            for (QAbstractSpinBox *box : watched->findChildren<QAbstractSpinBox *>()) {
                QEvent styled(QEvent::StyleChange);
                QCoreApplication::sendEvent(box, &styled);
            }
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setScrollContent(QScrollArea *area, QWidget *content, QWidget *holder)
{
    area->setWidget(content);
    const QList<QWidget *> children =
        holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setParent(content);
    content->installEventFilter(new ValueBoxRelayout(content));
}
