#include <QtTest>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/programwindows.h"
#include "support/tempworkdir.h"
#include "support/translation.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

// The texts of every page and dialog fit the room their widgets give them, in English and in
// Chinese: captions, buttons, value boxes at their widest value; the text of a button, tool
// button or label drawn at least a pixel clear of the frame its look draws; a channel name too
// long for its field shows its start. Run offscreen and, as tst_textfit_xcb, on an X display.
class TstTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languages_data();
    void everyTextFits_data() { languages_data(); }
    void everyTextFits();
    void valueBoxesShowTheirWidestValue_data() { languages_data(); }
    void valueBoxesShowTheirWidestValue();
    void namedTextsFit_data();
    void namedTextsFit();
    void namesShowTheirStart_data();
    void namesShowTheirStart();

private:
    TempWorkDir *workDir = nullptr;
    ChineseTranslation *translation = nullptr;
    MainWindow *window = nullptr;

    // The window with every page and dialog shown, in the language of the row.
    void build(bool chinese);
};

namespace {

// The styles' own option builders, which the widgets keep to themselves.
struct PushButtonAccess : QPushButton
{
    using QPushButton::initStyleOption;
};
struct ToolButtonAccess : QToolButton
{
    using QToolButton::initStyleOption;
};
struct CheckBoxAccess : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioButtonAccess : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct GroupBoxAccess : QGroupBox
{
    using QGroupBox::initStyleOption;
};
struct ComboBoxAccess : QComboBox
{
    using QComboBox::initStyleOption;
};
struct LineEditAccess : QLineEdit
{
    using QLineEdit::cursorRect;
};
struct SpinBoxAccess : QSpinBox
{
    using QSpinBox::textFromValue;
};

// What a widget shows as text and the width it needs and has: its room is the rectangle
// its style draws the text in.
struct TextRoom
{
    QString text;
    int need = 0;
    QRect room; // in the widget's coordinates
};

int widest(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

// The rectangle a line edit lays its text in: its contents less its text margins and the
// two pixels it keeps on each side.
QRect lineEditRoom(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame()
                        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit)
                        : 0;
    const QMargins m = edit->textMargins();
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
        .adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
}

// The texts of a widget whose text is drawn on one line, each with its room; empty for
// widgets without such text (pictures, rich or wrapped text, editable fields).
QVector<TextRoom> textRooms(QWidget *w)
{
    const QFontMetrics fm(w->font());
    QVector<TextRoom> rooms;
    auto add = [&](const QString &text, const QRect &room, int extra = 0) {
        if (!text.isEmpty())
            rooms.append({text, widest(fm, text) + extra, room});
    };
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const bool rich = l->textFormat() == Qt::RichText
                          || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich || l->wordWrap() || !l->pixmap(Qt::ReturnByValue).isNull())
            return rooms;
        const int m = l->margin();
        add(l->text(), l->contentsRect().adjusted(m, m, -m, -m));
    } else if (auto *b = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton opt;
        (b->*(&PushButtonAccess::initStyleOption))(&opt);
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        add(b->text(), b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b), icon);
    } else if (auto *b = qobject_cast<QToolButton *>(w)) {
        if (b->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
            return rooms;
        QStyleOptionToolButton opt;
        (b->*(&ToolButtonAccess::initStyleOption))(&opt);
        add(b->text(),
            b->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, b));
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton opt;
        (b->*(&CheckBoxAccess::initStyleOption))(&opt);
        add(b->text(), b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b));
    } else if (auto *b = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        (b->*(&RadioButtonAccess::initStyleOption))(&opt);
        add(b->text(), b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b));
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox opt;
        (g->*(&GroupBoxAccess::initStyleOption))(&opt);
        add(g->title(), g->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                   QStyle::SC_GroupBoxLabel, g));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable())
            return rooms;
        QStyleOptionComboBox opt;
        (c->*(&ComboBoxAccess::initStyleOption))(&opt);
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                       QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            add(c->itemText(i), field);
    }
    return rooms;
}

// The rectangle a text of need pixels takes in its room, as the widget aligns it.
QRect textRect(const QWidget *w, const TextRoom &r)
{
    Qt::Alignment align = Qt::AlignCenter;
    if (auto *l = qobject_cast<const QLabel *>(w))
        align = l->alignment();
    else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)
             || qobject_cast<const QComboBox *>(w) || qobject_cast<const QGroupBox *>(w))
        align = Qt::AlignLeft | Qt::AlignVCenter;
    const QFontMetrics fm(w->font());
    return QStyle::alignedRect(w->layoutDirection(), align, QSize(r.need, fm.height()), r.room);
}

// The class of the page or dialog the widget is on: the first of the program's own classes.
QString pageOf(const QWidget *w)
{
    for (const QWidget *at = w; at; at = at->parentWidget())
        if (!QLatin1String(at->metaObject()->className()).startsWith(QLatin1Char('Q')))
            return QLatin1String(at->metaObject()->className());
    return QString();
}

// The widget's place from the page or dialog it is on (the first of the program's own classes).
QString where(const QWidget *w)
{
    QStringList path;
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        const QString cls = QLatin1String(at->metaObject()->className());
        path.prepend(at->objectName().isEmpty() ? cls : at->objectName());
        if (at->isWindow() || !cls.startsWith(QLatin1Char('Q')))
            break;
    }
    return path.join(QLatin1Char('/'));
}

// The largest difference between two pixels in any of their four channels.
int pixelDifference(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
}

// A widget's look drawn twice, as it paints itself: with its text and without it.
struct Drawing
{
    QImage with;
    QImage without;
};

QImage blankImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// toggled: in the other of its checked and unchecked states, whose look the style sheet
// picks from the option's state.
Drawing drawPushButton(QPushButton *b, bool toggled = false)
{
    QStyleOptionButton opt;
    (b->*(&PushButtonAccess::initStyleOption))(&opt);
    if (toggled)
        opt.state ^= QStyle::State_On | QStyle::State_Off;
    Drawing d{blankImage(b->size()), blankImage(b->size())};
    for (QImage *image : {&d.with, &d.without}) {
        QPainter painter(image);
        b->style()->drawControl(QStyle::CE_PushButton, &opt, &painter, b);
        opt.text.clear();
    }
    return d;
}

Drawing drawToolButton(QToolButton *b)
{
    QStyleOptionToolButton opt;
    (b->*(&ToolButtonAccess::initStyleOption))(&opt);
    Drawing d{blankImage(b->size()), blankImage(b->size())};
    for (QImage *image : {&d.with, &d.without}) {
        QPainter painter(image);
        b->style()->drawComplexControl(QStyle::CC_ToolButton, &opt, &painter, b);
        opt.text.clear();
    }
    return d;
}

// A label paints its background, frame and text in one go, so it is drawn once more with
// its text taken away for the moment.
Drawing drawLabel(QLabel *l)
{
    Drawing d{blankImage(l->size()), blankImage(l->size())};
    const QString text = l->text();
    for (QImage *image : {&d.with, &d.without}) {
        QPainter painter(image);
        l->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        l->setText(QString());
    }
    l->setText(text);
    return d;
}

// The look of a widget along one axis: lines are its columns (or rows), each read across
// the span of rows (or columns) its text's ink covers.
struct Lines
{
    const QImage &image;
    bool columns;
    int count() const { return columns ? image.width() : image.height(); }
    QRgb at(int line, int across) const
    {
        return columns ? image.pixel(line, across) : image.pixel(across, line);
    }
};

// The frame the look draws on one side of the text: the innermost place from the widget's
// edge up to the text's outermost ink (inkEdge) where the look, drawn without the text,
// changes from one line to the next on most of the text's span (a line along the edge, a
// bevel, the start of a picture). The frame is the outer of the two lines, or the inner where
// the outer is not drawn at all. Returns the frame's line, or -1 where there is none.
int frameLine(const Lines &look, int inkEdge, int step, int spanFirst, int spanLast,
              int threshold)
{
    const int outerEnd = step > 0 ? 0 : look.count() - 1;
    int frame = -1;
    for (int outer = outerEnd; (inkEdge - outer) * step >= 0; outer += step) {
        const int inner = outer + step;
        if (inner < 0 || inner >= look.count())
            break;
        int changed = 0, drawn = 0;
        for (int a = spanFirst; a <= spanLast; ++a) {
            const QRgb o = look.at(outer, a);
            changed += pixelDifference(o, look.at(inner, a)) >= threshold;
            drawn += qAlpha(o) > 0;
        }
        const int span = spanLast - spanFirst + 1;
        if (2 * changed > span)
            frame = 2 * drawn > span ? outer : inner;
    }
    return frame;
}

// A text's ink against the frame its widget's look draws on each of its four sides: at
// least one line of the look stays clear between them. Metrics alone miss this: a text whose
// advance just fits the room can still run onto the frame, and the faint edge of a letter
// that touches a frame reads as joined to it. framed counts the texts that had a frame to
// be measured against.
QStringList inkFaults(QWidget *w, const QString &text, const Drawing &d, int *framed)
{
    // Ink: where the text changes the drawing by an eighth of full scale or more. A frame:
    // where the look changes by a sixteenth from one line to the next, as a bevel's edge
    // against its face does.
    constexpr int kInk = 32;
    constexpr int kFrame = 16;
    const int width = d.with.width(), height = d.with.height();
    if (text.isEmpty() || width < 4 || height < 4)
        return {};
    QVector<int> inkColumn(width, 0), inkRow(height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int ink = pixelDifference(d.with.pixel(x, y), d.without.pixel(x, y));
            inkColumn[x] = qMax(inkColumn[x], ink);
            inkRow[y] = qMax(inkRow[y], ink);
        }
    auto firstInk = [](const QVector<int> &ink) {
        for (int i = 0; i < ink.size(); ++i)
            if (ink[i] >= kInk)
                return i;
        return -1;
    };
    auto lastInk = [](const QVector<int> &ink) {
        for (int i = ink.size() - 1; i >= 0; --i)
            if (ink[i] >= kInk)
                return i;
        return -1;
    };
    const int left = firstInk(inkColumn), right = lastInk(inkColumn);
    const int top = firstInk(inkRow), bottom = lastInk(inkRow);
    if (left < 0 || top < 0)
        return {};

    const Lines columns{d.without, true}, rows{d.without, false};
    const struct
    {
        const Lines &look;
        int ink, step, spanFirst, spanLast;
        const char *side;
    } sides[] = {
        {columns, left, 1, top, bottom, "left"},
        {columns, right, -1, top, bottom, "right"},
        {rows, top, 1, left, right, "top"},
        {rows, bottom, -1, left, right, "bottom"},
    };
    QStringList faults;
    bool anyFrame = false;
    for (const auto &s : sides) {
        const int frame = frameLine(s.look, s.ink, s.step, s.spanFirst, s.spanLast, kFrame);
        anyFrame = anyFrame || frame >= 0;
        if (frame < 0 || (s.ink - frame) * s.step >= 2)
            continue;
        faults << QStringLiteral("%1 \"%2\": its ink on %3 %4 of %5, the frame its look draws "
                                 "at its %6 on %3 %7")
                      .arg(where(w), text, QLatin1String(s.look.columns ? "column" : "row"))
                      .arg(s.ink)
                      .arg(s.look.count())
                      .arg(QLatin1String(s.side))
                      .arg(frame);
    }
    if (framed && anyFrame)
        ++*framed;
    return faults;
}

// The ink faults of a widget whose look draws its text itself: push and tool buttons, and
// labels with plain text on one line.
QStringList inkFaults(QWidget *w, int *framed)
{
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        QStringList faults = inkFaults(w, b->text(), drawPushButton(b), framed);
        // A checkable button's other look frames its text too.
        if (b->isCheckable())
            for (const QString &f : inkFaults(w, b->text(), drawPushButton(b, true), nullptr))
                faults << f + (b->isChecked() ? QStringLiteral(", unchecked")
                                              : QStringLiteral(", checked"));
        return faults;
    }
    if (auto *b = qobject_cast<QToolButton *>(w)) {
        if (b->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
            return {};
        return inkFaults(w, b->text(), drawToolButton(b), framed);
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const QVector<TextRoom> rooms = textRooms(l);
        if (rooms.isEmpty())
            return {};
        return inkFaults(w, rooms.first().text, drawLabel(l), framed);
    }
    return {};
}

// Each fault on a line of its own, and the count for the test's message.
QByteArray listFaults(const QStringList &faults)
{
    for (const QString &f : faults)
        qWarning("%s", qPrintable(f));
    return QByteArray::number(faults.size()) + " faults, listed above";
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every fault of the widget's texts: one too wide for its room, one drawn onto the frame of
// its look, or one that runs out of its parent or onto the border of the panel it stands in.
// framed, where given, counts the texts measured against the frame of their look.
QStringList textFaults(QWidget *w, int *framed = nullptr)
{
    QStringList faults = inkFaults(w, framed);
    for (const TextRoom &r : textRooms(w)) {
        if (r.need > r.room.width()) {
            faults << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                          .arg(where(w), r.text)
                          .arg(r.need)
                          .arg(r.room.width());
            continue;
        }
        QWidget *parent = w->parentWidget();
        if (!parent || w->isWindow())
            continue;
        // A text runs out of the parent's area, or onto the border of the panel it stands
        // in; only where the widget itself stands inside: a button laid over a panel's edge
        // by its form covers that edge.
        const QRect text = textRect(w, r).translated(w->pos());
        const QRect area = qobject_cast<QFrame *>(parent) ? parent->contentsRect()
                                                           : parent->rect();
        const QRect box = w->geometry();
        const bool out = (box.left() >= area.left() && text.left() < area.left())
                         || (box.top() >= area.top() && text.top() < area.top())
                         || (box.right() <= area.right() && text.right() > area.right())
                         || (box.bottom() <= area.bottom() && text.bottom() > area.bottom())
                         || !parent->rect().contains(text);
        if (out)
            faults << QStringLiteral("%1 \"%2\": drawn at %3, beyond %4's %5")
                          .arg(where(w), r.text, rectText(text), parent->objectName(),
                               rectText(area));
    }
    return faults;
}

// The texts a value box can show: its limits and the widest values between them (the
// most digits, with a sign where the range has negatives).
QStringList valueTexts(QAbstractSpinBox *box)
{
    QStringList texts;
    if (auto *d = qobject_cast<QDoubleSpinBox *>(box)) {
        QVector<double> values{d->minimum(), d->maximum()};
        const double step = qPow(10, -d->decimals());
        for (int digits = 0; digits < 8; ++digits)
            for (double v : {qPow(10, digits) - step, -(qPow(10, digits) - step)})
                if (v >= d->minimum() && v <= d->maximum())
                    values << v;
        for (double v : values)
            texts << d->prefix() + d->textFromValue(v) + d->suffix();
    } else if (auto *s = qobject_cast<QSpinBox *>(box)) {
        QVector<qint64> values{s->minimum(), s->maximum()};
        for (int digits = 1; digits < 10; ++digits)
            for (qint64 v : {qint64(qPow(10, digits)) - 1, 1 - qint64(qPow(10, digits))})
                if (v >= s->minimum() && v <= s->maximum())
                    values << v;
        for (qint64 v : values)
            texts << s->prefix() + (s->*(&SpinBoxAccess::textFromValue))(int(v)) + s->suffix();
    }
    if (!box->specialValueText().isEmpty())
        texts << box->specialValueText();
    return texts;
}

} // namespace

void TstTextFit::initTestCase()
{
    qInfo("Measured on the %s platform", qPrintable(QGuiApplication::platformName()));
    installApplicationFont();
    installApplicationStyleSheet();
}

void TstTextFit::init()
{
    workDir = new TempWorkDir;
}

void TstTextFit::cleanup()
{
    delete window;
    window = nullptr;
    delete translation;
    translation = nullptr;
    delete workDir;
    workDir = nullptr;
}

void TstTextFit::build(bool chinese)
{
    if (chinese) {
        translation = new ChineseTranslation;
        QVERIFY(translation->install());
    }
    window = new MainWindow;
    showProgramWindows(window);
}

void TstTextFit::languages_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TstTextFit::everyTextFits()
{
    QFETCH(bool, chinese);
    build(chinese);
    QStringList faults;
    int texts = 0;
    // Texts measured against the frame of their look, of each kind that draws one.
    int framedButtons = 0, framedToolButtons = 0, framedLabels = 0;
    forEachShownWidget(window, [&](QWidget *w) {
        texts += textRooms(w).size();
        int *framed = qobject_cast<QPushButton *>(w)   ? &framedButtons
                      : qobject_cast<QToolButton *>(w) ? &framedToolButtons
                                                       : &framedLabels;
        faults << textFaults(w, framed);
    });
    QVERIFY2(faults.isEmpty(), listFaults(faults).constData());
    QVERIFY2(texts > 900, qPrintable(QString::number(texts)));
    qInfo("Measured against their frames: %d buttons, %d tool buttons, %d labels",
          framedButtons, framedToolButtons, framedLabels);
    QVERIFY(framedButtons > 300);
    QVERIFY(framedToolButtons > 50);
    QVERIFY(framedLabels > 20);
}

void TstTextFit::valueBoxesShowTheirWidestValue()
{
    QFETCH(bool, chinese);
    build(chinese);
    QStringList faults;
    int boxes = 0;
    forEachShownWidget(window, [&](QWidget *w) {
        auto *box = qobject_cast<QAbstractSpinBox *>(w);
        auto *edit = box ? box->findChild<QLineEdit *>() : nullptr;
        if (!edit)
            return;
        ++boxes;
        const QFontMetrics fm(edit->font());
        const int room = lineEditRoom(edit).width();
        for (const QString &text : valueTexts(box))
            if (fm.horizontalAdvance(text) > room)
                faults << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                              .arg(where(box), text)
                              .arg(fm.horizontalAdvance(text))
                              .arg(room);
    });
    QVERIFY2(faults.isEmpty(), listFaults(faults).constData());
    QVERIFY2(boxes > 100, qPrintable(QString::number(boxes)));
}

void TstTextFit::namedTextsFit_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    const struct
    {
        const char *row, *page, *name, *english;
    } named[] = {
        {"network setup DEVICE NAME", "qDlgNetControl", "label_4", "DEVICE NAME"},
        {"network setup CANCEL", "qDlgNetControl", "pushButton_cancel", "CANCEL"},
        {"feedback suppressor AUTOMIXER", "FbsWidget", "input96Btn", "AUTOMIXER"},
        {"echo canceller second heading", "AecWidget", "label_13", "REMOTE REFERENCE:"},
        {"automixer AUTO 1", "AutoMixter", "auto0Btn", "AUTO"},
        {"automixer AUTO 16", "AutoMixter", "auto15Btn", "AUTO"},
        {"GPIO display type", "GpioDialog", "label_2", "Display Type:"},
        {"GPIO setting type", "GpioDialog", "label_3", "Setting Type:"},
        {"output page CHAN", "Output", "label_71", "CHAN"},
        {"firmware file caption", "UpdateDialog", "label_2", "SoftWare Update:"},
        {"firmware file Browse", "UpdateDialog", "browsePushButton", "Browse"},
        {"automixer page tab", "MainWindow", "autoAudioBtn", "AUTOMIXER"},
        {"overview AGC 1", "DspMoudle", "input1AgcBtn", "AGC"},
        {"overview AGC 16", "DspMoudle", "input16AgcBtn", "AGC"},
        {"overview OUTPUT10", "DspMoudle", "output10Btn", "OUTPUT10"},
        {"overview OUTPUT16", "DspMoudle", "output16Btn", "OUTPUT16"},
    };
    for (bool chinese : {false, true})
        for (const auto &n : named)
            QTest::addRow("%s, %s", n.row, chinese ? "Chinese" : "English")
                << chinese << n.page << n.name << n.english;
}

void TstTextFit::namedTextsFit()
{
    QFETCH(bool, chinese);
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, english);
    build(chinese);
    // Measured while shown, as laid out then.
    QStringList faults;
    int found = 0;
    forEachShownWidget(window, [&](QWidget *w) {
        const QVector<TextRoom> rooms = textRooms(w);
        if (w->objectName() != name || pageOf(w) != page || rooms.isEmpty()
            || (!chinese && rooms.first().text != english))
            return;
        ++found;
        faults << textFaults(w);
        // Its text clear of the border of the panel it stands in, and the whole widget drawn,
        // its edges too: the panel does not cut it off.
        QWidget *panel = w->parentWidget();
        const QRect text = textRect(w, rooms.first()).translated(w->pos());
        if (!panel->contentsRect().contains(text))
            faults << QStringLiteral("%1: text at %2 within %3's border, inside %4")
                          .arg(where(w), rectText(text), panel->objectName(),
                               rectText(panel->contentsRect()));
        if (!panel->rect().contains(w->geometry()))
            faults << where(w) + QStringLiteral(" reaches beyond its parent");
    });
    QCOMPARE(found, 1);
    QVERIFY2(faults.isEmpty(), listFaults(faults).constData());
}

void TstTextFit::namesShowTheirStart_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("field");
    QTest::newRow("overview input") << 1 << "DspMoudle/input2LineEdit";
    QTest::newRow("overview output") << 101 << "DspMoudle/output2LineEdit";
    QTest::newRow("matrix header") << 1 << "MatrixWidget/chan2LineEdit";
    QTest::newRow("automixer strip") << 1 << "AutoMixter/input1LineEdit";
}

void TstTextFit::namesShowTheirStart()
{
    QFETCH(int, channel);
    QFETCH(QString, field);
    build(false);
    QWidget *page = window->findChild<QWidget *>(field.section('/', 0, 0));
    QVERIFY(page);
    auto *edit = page->findChild<QLineEdit *>(field.section('/', 1));
    QVERIFY(edit);
    const QString name = QStringLiteral("LecternMic");
    QVERIFY(QMetaObject::invokeMethod(window, "channelNameChangeSlot", Q_ARG(int, channel),
                                      Q_ARG(QString, name)));
    QCOMPARE(edit->text(), name);
    // Its first letter stands at the left of the room: the field is not scrolled.
    const QRect room = lineEditRoom(edit);
    auto showsStart = [&] {
        edit->grab(); // a line edit scrolls its text as it paints
        const int startX = (edit->*(&LineEditAccess::cursorRect))().center().x();
        const QFontMetrics fm(edit->font());
        const bool fits = fm.horizontalAdvance(edit->text()) <= room.width();
        return edit->cursorPosition() == 0 && (fits || qAbs(startX - room.left()) <= 2);
    };
    QVERIFY(showsStart());

    // Edited where the operator can type, it shows its start again once left.
    if (edit->isReadOnly())
        return;
    QApplication::setActiveWindow(window);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("PodiumMics"));
    QCOMPARE(edit->text(), QStringLiteral("PodiumMics"));
    QCOMPARE(edit->cursorPosition(), 10); // typed to its end, which it shows
    window->findChild<QWidget *>(QStringLiteral("generalBtn"))->setFocus();
    QVERIFY(!edit->hasFocus());
    QVERIFY(showsStart());
}

QTEST_MAIN(TstTextFit)
#include "tst_textfit.moc"
