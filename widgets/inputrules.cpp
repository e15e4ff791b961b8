#include "widgets/inputrules.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>
#include <initializer_list>

namespace {

// What a value box accepts, for either kind of box.
struct BoxRange
{
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    QString prefix;
    QString suffix;
};

bool rangeOf(const QAbstractSpinBox *box, BoxRange &range)
{
    if (auto *b = qobject_cast<const QSpinBox *>(box)) {
        range = {double(b->minimum()), double(b->maximum()), 0, b->prefix(), b->suffix()};
        return true;
    }
    if (auto *b = qobject_cast<const QDoubleSpinBox *>(box)) {
        range = {b->minimum(), b->maximum(), b->decimals(), b->prefix(), b->suffix()};
        return true;
    }
    return false;
}

QString numberPart(const BoxRange &range, QString text)
{
    if (!range.prefix.isEmpty() && text.startsWith(range.prefix))
        text.remove(0, range.prefix.size());
    if (!range.suffix.isEmpty() && text.endsWith(range.suffix))
        text.chop(range.suffix.size());
    return text.trimmed();
}

// A plain number as the box writes one: a sign, digits, at most its decimals after the point.
bool isPlainNumber(const QString &text, int decimals, QChar point)
{
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    int digits = 0;
    int fraction = -1;
    for (; i < text.size(); ++i) {
        if (text[i] == point && fraction < 0 && decimals > 0) {
            fraction = 0;
        } else if (text[i].isDigit()) {
            ++digits;
            if (fraction >= 0 && ++fraction > decimals)
                return false;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= 15;
}

// The number the box's text holds, when it is one.
bool typedNumber(const QAbstractSpinBox *box, const BoxRange &range, const QString &text,
                 double &value)
{
    const QString number = numberPart(range, text);
    if (!isPlainNumber(number, range.decimals, box->locale().decimalPoint()))
        return false;
    bool ok = false;
    value = box->locale().toDouble(number, &ok);
    return ok;
}

// The box's own validator, with one addition: a number beyond the range may stand while it is
// typed, so that the commit can hold it to the range instead of the box cutting a keystroke.
class TypedBeyondRangeValidator : public QValidator
{
public:
    TypedBeyondRangeValidator(QAbstractSpinBox *box, const QValidator *own)
        : QValidator(box), m_box(box), m_own(own)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const State state = m_own->validate(input, pos);
        if (state != Invalid)
            return state;
        BoxRange range;
        if (!rangeOf(m_box, range))
            return Invalid;
        // Where the range has no negative numbers Qt refuses the minus that starts one.
        const QString number = numberPart(range, input);
        if (number == QLatin1String("-") || number == QLatin1String("+"))
            return Intermediate;
        double value = 0;
        if (typedNumber(m_box, range, input, value)
            && (value < range.minimum || value > range.maximum))
            return Intermediate;
        return Invalid;
    }

    void fixup(QString &input) const override { m_own->fixup(input); }

private:
    QAbstractSpinBox *m_box;
    const QValidator *m_own;
};

bool isControl(QObject *o)
{
    return qobject_cast<QAbstractSpinBox *>(o) || qobject_cast<QComboBox *>(o)
        || (qobject_cast<QAbstractSlider *>(o) && !qobject_cast<QScrollBar *>(o));
}

// The control a widget belongs to: itself, or the box or combo box whose field it is.
QWidget *controlOf(QObject *o)
{
    if (!o->isWidgetType())
        return nullptr;
    for (auto *w = static_cast<QWidget *>(o); w; w = w->parentWidget()) {
        if (isControl(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void prepareControl(QObject *o)
{
    auto *control = static_cast<QWidget *>(o);
    // A wheel passing over a control must not give it the focus.
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    auto *box = qobject_cast<QAbstractSpinBox *>(o);
    if (!box)
        return;
    BoxRange range;
    if (!rangeOf(box, range))
        return;
    box->setKeyboardTracking(false);
    auto *edit = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    const QValidator *own = edit ? edit->validator() : nullptr;
    if (own && !dynamic_cast<const TypedBeyondRangeValidator *>(own))
        edit->setValidator(new TypedBeyondRangeValidator(box, own));
}

// The range's end nearest to a typed number beyond the range; false when the box's text is no
// such number.
bool typedBeyondRange(const QAbstractSpinBox *box, BoxRange &range, double &held)
{
    double value = 0;
    if (!rangeOf(box, range) || !typedNumber(box, range, box->text(), value))
        return false;
    if (value >= range.minimum && value <= range.maximum)
        return false;
    held = value < range.minimum ? range.minimum : range.maximum;
    return true;
}

// At a commit, before the box reads its text: a number beyond the range becomes its end.
void holdTypedValueToRange(QAbstractSpinBox *box)
{
    BoxRange range;
    double held = 0;
    if (!typedBeyondRange(box, range, held))
        return;
    if (auto *b = qobject_cast<QSpinBox *>(box))
        b->setValue(int(held));
    else if (auto *b = qobject_cast<QDoubleSpinBox *>(box))
        b->setValue(held);
}

// Before a step (a key, the wheel, a step button): a typed number beyond the range becomes the
// range's end in the text, uncommitted, so that the step goes on from that end and the box
// takes text and step as one value, sent once.
void holdTypedTextBeforeStep(QAbstractSpinBox *box)
{
    BoxRange range;
    double held = 0;
    if (!typedBeyondRange(box, range, held))
        return;
    auto *edit = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit)
        return;
    QLocale locale = box->locale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    edit->setText(range.prefix + locale.toString(held, 'f', range.decimals) + range.suffix);
}

// Whether a key event is for one of the keys named.
bool isKey(QEvent *event, std::initializer_list<int> keys)
{
    const int key = static_cast<QKeyEvent *>(event)->key();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool isTab(QEvent *event)
{
    return isKey(event, {Qt::Key_Tab, Qt::Key_Backtab});
}

} // namespace

void InputRules::focusTaken(QWidget *control, Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        m_operatorFocus = control;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        // Qt gives these reasons also to a dialog's first focus and to the focus moving on
        // from a widget being hidden; only the Tab key is the operator's.
        m_operatorFocus = m_tabKeyDown ? control : nullptr;
        m_tabKeyDown = false;
        break;
    case Qt::PopupFocusReason:
        // A combo box's list closing gives the focus back as it was.
        break;
    default:
        // A window opening or becoming active, or the program's own setFocus().
        m_operatorFocus = nullptr;
        break;
    }
}

bool InputRules::operatorFocused(QWidget *control) const
{
    return control->hasFocus() && m_operatorFocus == control;
}

bool InputRules::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (isControl(watched))
            prepareControl(watched);
        break;
    case QEvent::FocusIn:
        if (isControl(watched))
            prepareControl(watched);
        // Widgets only (the style and the platform window hear of the focus as well), and
        // none in a popup: a combo box's list has it only while it is open.
        if (watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->windowType() != Qt::Popup)
            focusTaken(controlOf(watched), static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
        if (isControl(watched))
            prepareControl(watched);
        // A click on a control that has the focus already (one the window gave it) makes it
        // the operator's.
        if (QWidget *control = controlOf(watched); control && control->hasFocus())
            m_operatorFocus = control;
        // On the box itself, not in its text field: its step buttons.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(watched))
            holdTypedTextBeforeStep(box);
        break;
    case QEvent::KeyRelease:
        if (isTab(event))
            m_tabKeyDown = false;
        break;
    case QEvent::Wheel:
        if (isControl(watched)) {
            prepareControl(watched);
            if (!operatorFocused(static_cast<QWidget *>(watched))) {
                // Not taken here: Qt hands an ignored wheel on to the parent widgets.
                event->ignore();
                return true;
            }
            if (auto *box = qobject_cast<QAbstractSpinBox *>(watched))
                holdTypedTextBeforeStep(box);
        }
        break;
    case QEvent::KeyPress:
        m_tabKeyDown = isTab(event);
        if (QWidget *control = controlOf(watched); control && control->hasFocus())
            m_operatorFocus = control;
        if (!isControl(watched))
            break;
        prepareControl(watched);
        if (auto *slider = qobject_cast<QAbstractSlider *>(watched)) {
            if (isKey(event, {Qt::Key_Home, Qt::Key_End}) && slider->singleStep() == 0
                && slider->pageStep() == 0) {
                event->ignore();
                return true;
            }
        } else if (auto *box = qobject_cast<QAbstractSpinBox *>(watched)) {
            if (isKey(event, {Qt::Key_Return, Qt::Key_Enter}))
                holdTypedValueToRange(box);
            else if (isKey(event, {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}))
                holdTypedTextBeforeStep(box);
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (auto *box = qobject_cast<QAbstractSpinBox *>(watched))
            holdTypedValueToRange(box);
        break;
    default:
        break;
    }
    return false;
}

namespace {

void dropEdit(QWidget *focused)
{
    QWidget *field = focused;
    for (QWidget *w = focused; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)) {
            field = w;
            break;
        }
    const QSignalBlocker quietField(field);
    const QSignalBlocker quietFocused(focused);
    // Setting a box to its own value puts its text back and forgets the pending commit.
    if (auto *b = qobject_cast<QSpinBox *>(field))
        b->setValue(b->value());
    else if (auto *b = qobject_cast<QDoubleSpinBox *>(field))
        b->setValue(b->value());
    focused->clearFocus();
}

} // namespace

void dropUncommittedEdits(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> windows{root};
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isWindow())
            windows << w;
    for (QWidget *window : qAsConst(windows))
        if (QWidget *focused = window->focusWidget())
            dropEdit(focused);
}

void installInputRules()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (qobject_cast<QApplication *>(app))
        app->installEventFilter(new InputRules(app));
}

// Every application object of the program, its tests' included, gets the rules as it is made.
Q_COREAPP_STARTUP_FUNCTION(installInputRules)
