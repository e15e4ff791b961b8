/*
 * Sorts out the controls a wheel or key can change, reads their value and gives one the focus the
 * way an operator would. Combo boxes, sliders and spin boxes are told apart by qobject_cast in
 * turn; anything else is no value control, has value 0 and has no steps. clickForFocus uses
 * sliderHandleCentre to press a slider where its handle is drawn. leaveAndReactivate moves the
 * activation away from a window and back.
 */
#include "operatorfocus.h"

#include "pageinput.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

bool isValueControl(QWidget *w)
{
    // Scroll bars are QAbstractSliders too, so they are excluded by type here.
    return qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
        || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w));
}

double controlValue(QWidget *control)
{
    if (auto *c = qobject_cast<QComboBox *>(control))
        return c->currentIndex();
    if (auto *s = qobject_cast<QAbstractSlider *>(control))
        return s->value();
    if (auto *b = qobject_cast<QSpinBox *>(control))
        return b->value();
    if (auto *b = qobject_cast<QDoubleSpinBox *>(control))
        return b->value();
    return 0;
}

QString controlName(QWidget *control)
{
    return QStringLiteral("%1 %2 in %3")
        .arg(QLatin1String(control->metaObject()->className()), control->objectName(),
             QLatin1String(control->window()->metaObject()->className()));
}

bool controlHasSteps(QWidget *control)
{
    if (auto *s = qobject_cast<QAbstractSlider *>(control))
        return s->singleStep() != 0;
    if (auto *b = qobject_cast<QSpinBox *>(control))
        return b->singleStep() != 0 && !b->isReadOnly();
    if (auto *b = qobject_cast<QDoubleSpinBox *>(control))
        return b->singleStep() != 0 && !b->isReadOnly();
    // A single-item combo box has nowhere to go, so at least two items are needed.
    if (auto *c = qobject_cast<QComboBox *>(control))
        return c->count() > 1;
    return false;
}

// A combo box of 3 items at index 2 cannot step down (2 < 2 fails); sliders and boxes compare
// their value with their minimum.
bool controlCanStepDown(QWidget *control)
{
    // A combo box's wheel turned down picks the next item.
    if (auto *c = qobject_cast<QComboBox *>(control))
        return c->currentIndex() < c->count() - 1;
    if (auto *s = qobject_cast<QAbstractSlider *>(control))
        return s->value() > s->minimum();
    if (auto *b = qobject_cast<QSpinBox *>(control))
        return b->value() > b->minimum();
    if (auto *b = qobject_cast<QDoubleSpinBox *>(control))
        return b->value() > b->minimum();
    return false;
}

bool clickForFocus(QWidget *control)
{
    if (auto *slider = qobject_cast<QSlider *>(control)) {
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, sliderHandleCentre(slider));
    } else if (qobject_cast<QAbstractSpinBox *>(control)) {
        // The box's own line edit, when found as a direct child, takes the click, as the operator
        // clicks in the text.
        auto *field = control->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        QWidget *target = field ? static_cast<QWidget *>(field) : control;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    } else {
        QTest::mouseClick(control, Qt::LeftButton);
        if (QWidget *list = QApplication::activePopupWidget()) {
            // The offscreen platform reports the list it shows as activated; taken while the
            // list is open, the report is passed over, after it closed it would leave the
            // window inactive.
            QCoreApplication::processEvents();
            // Escape goes to the list's focus widget if it has one, else to the list itself.
            QWidget *keys = list->focusWidget() ? list->focusWidget() : list;
            QTest::keyClick(keys, Qt::Key_Escape);
            // qWaitFor gives up after its default 5 seconds; a list still open then makes this
            // return false.
            if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
                return false;
        }
    }
    // Focus is read only after any list has closed, so the result is about the control itself.
    return control->hasFocus();
}

bool leaveAndReactivate(QWidget *window)
{
    // A child window of window, living on the stack, so it is deleted when this function returns.
    QWidget elsewhere(window, Qt::Window);
    // Placed 20 pixels to the right of window, 100 by 100.
    elsewhere.setGeometry(window->geometry().right() + 20, window->geometry().top(), 100, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    // Fails when the helper never becomes the active window.
    if (!QTest::qWaitFor([&elsewhere] { return QApplication::activeWindow() == &elsewhere; }))
        return false;
    elsewhere.hide();
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
