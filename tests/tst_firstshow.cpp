#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "conference/automixter.h"
#include "groups/hgroupmanager.h"
#include "matrix/matrixwidget.h"
#include "settings/commanddialog.h"
#include "settings/gpiodialog.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/modaldialogcloser.h"
#include "support/windowdialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

// Hidden pages, editors and dialogs are styled when first shown instead of before the first
// paint: each way of showing a page gives it the look it has when styled up front, and a page
// never shown still follows the unit's replies.
class TstFirstShow : public QObject
{
    Q_OBJECT
private slots:
    void hiddenWidgetsWaitUntilShown();
    void shownPageLooksAsIfStyledUpFront_data();
    void shownPageLooksAsIfStyledUpFront();
    void dialogLooksAsIfStyledUpFront_data();
    void dialogLooksAsIfStyledUpFront();
    void openedDialogLooksAsIfAChildFromTheStart_data();
    void openedDialogLooksAsIfAChildFromTheStart();
    void replyReachesAPageNeverShown();
    void replyReachesADialogNeverOpened();
    void groupReplyBeforeTheManagerIsMade();
};

namespace {

bool polished(const QWidget *w)
{
    return w->testAttribute(Qt::WA_WState_Polished);
}

// Styled whole now, as every widget was before the first paint; a widget already polished
// does not polish its children again, so each is asked.
void polishWhole(QWidget *root)
{
    root->ensurePolished();
    for (QWidget *w : root->findChildren<QWidget *>())
        w->ensurePolished();
}

// The colour a scroll area's content is painted in where none of its children cover it.
QColor contentBackground(QWidget *root, const char *content, const QPoint &at)
{
    auto *w = root->findChild<QWidget *>(QLatin1String(content));
    return w ? w->grab().toImage().pixelColor(at) : QColor();
}

// Neither window active, so that no caret blinks in a focused box.
void deactivateAll(QWidget *elsewhere)
{
    elsewhere->show();
    QApplication::setActiveWindow(elsewhere);
}

QStackedWidget *pageStack(MainWindow *w)
{
    return w->findChild<QStackedWidget *>(QStringLiteral("mainStackedWidget"));
}

// Shown, painted, and the requests posted while it was built all served.
bool showAndSettle(MainWindow *w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

// Opens a page as the operator would: a page button, or a block switch on the overview.
void openPage(MainWindow *w, const QString &button)
{
    auto *b = w->findChild<QPushButton *>(button);
    QVERIFY2(b, qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

} // namespace

void TstFirstShow::hiddenWidgetsWaitUntilShown()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(showAndSettle(w));
    QStackedWidget *stack = pageStack(w);
    QVERIFY(polished(stack->currentWidget()));
    QVERIFY(polished(w->findChild<QPushButton *>(QStringLiteral("inputBtn"))));
    auto *input = w->findChild<Input *>();
    QWidget *gain = input->findChild<QWidget *>(QStringLiteral("gainSpinBox"));
    QVERIFY(gain);
    QVERIFY(!polished(input));
    QVERIFY(!polished(w->findChild<MatrixWidget *>()));
    // Widgets inside scroll areas, which show their contents as they take them.
    auto *automixer = w->findChild<AutoMixter *>();
    QWidget *mute = automixer->findChild<QWidget *>(QStringLiteral("mute0Btn"));
    QVERIFY(mute);
    QVERIFY(!polished(mute));
    // The group manager is not even made until needed; made now, it is not styled at once.
    QVERIFY(!madeDialog<HGroupManager>(w));
    auto *groups = windowDialog<HGroupManager>(w);
    QVERIFY(!polished(groups));
    QVERIFY(!polished(groups->findChild<QWidget *>(QStringLiteral("chan1GroupATBtn"))));
    QVERIFY(!polished(groups->findChild<QWidget *>(QStringLiteral("muteINABtn"))));
    // No dialog is styled before it is first opened, nor its form's widgets (building some of
    // them, as a combo box's list, styles those at once).
    QCOMPARE(w->dialogs().size(), 7);
    for (QDialog *d : w->dialogs()) {
        QVERIFY2(!polished(d), d->metaObject()->className());
        for (QWidget *inner : d->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(!polished(inner), qPrintable(inner->objectName()));
    }
    // Nor have the GPIO and command dialogs' combo boxes not yet styled built their lists.
    for (QDialog *d : {static_cast<QDialog *>(windowDialog<GpioDialog>(w)),
                       static_cast<QDialog *>(windowDialog<CommandDialog>(w))}) {
        int unstyled = 0;
        for (QComboBox *c : d->findChildren<QComboBox *>()) {
            if (polished(c))
                continue;
            ++unstyled;
            QVERIFY2(c->findChildren<QAbstractItemView *>().isEmpty(), qPrintable(c->objectName()));
        }
        QVERIFY(unstyled >= 4);
    }

    openPage(w, QStringLiteral("inputBtn"));
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(input));
    QVERIFY(input->isVisible());
    QVERIFY(polished(input));
    QVERIFY(polished(gain));

    openPage(w, QStringLiteral("autoAudioBtn"));
    QVERIFY(polished(mute));
    // The content behind the strips in its sheet's colour, though it was shown before its
    // strips were in it.
    QCOMPARE(contentBackground(automixer, "scrollAreaWidgetContents", QPoint(75, 5)),
             QColor(0x25, 0x26, 0x27));
}

void TstFirstShow::shownPageLooksAsIfStyledUpFront_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("IN") << "inputBtn" << "Input";
    QTest::newRow("AUTOMIXER") << "autoAudioBtn" << "AutoMixter";
    QTest::newRow("AFC") << "feedBSBtn" << "FbsWidget";
    QTest::newRow("AEC") << "AECBtn" << "AecWidget";
    QTest::newRow("ANS") << "ANSBtn" << "AnsWidget";
    QTest::newRow("MATRIX") << "matrixBtn" << "MatrixWidget";
    QTest::newRow("OUT") << "outputBtn" << "Output";
    QTest::newRow("overview AGC of input 4") << "input4AgcBtn" << "Input";
    QTest::newRow("overview limiter of output 4") << "output4LimBtn" << "Output";
}

void TstFirstShow::shownPageLooksAsIfStyledUpFront()
{
    QFETCH(QString, button);
    QFETCH(QString, page);

    ConnectedMainWindow rig;
    ConnectedMainWindow upFront;
    // Styled whole before it is shown, as every page was before the first paint.
    QStackedWidget *upFrontStack = pageStack(upFront.window());
    for (int i = 0; i < upFrontStack->count(); ++i)
        polishWhole(upFrontStack->widget(i));
    for (ConnectedMainWindow *r : {&rig, &upFront}) {
        QVERIFY(showAndSettle(r->window()));
        QVERIFY(r->connect());
        openPage(r->window(), button);
    }

    QWidget *shown = pageStack(rig.window())->currentWidget();
    QCOMPARE(QString(shown->metaObject()->className()), page);
    QCOMPARE(QString(upFrontStack->currentWidget()->metaObject()->className()), page);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->geometry(), upFrontStack->currentWidget()->geometry());
    QWidget elsewhere;
    deactivateAll(&elsewhere);
    QVERIFY(!rig.window()->isActiveWindow() && !upFront.window()->isActiveWindow());
    const QImage look = rig.window()->grab().toImage();
    QCOMPARE(look, upFront.window()->grab().toImage());
    const QByteArray sent = rig.drainLink();
    QCOMPARE(sent, upFront.drainLink());
}

void TstFirstShow::dialogLooksAsIfStyledUpFront_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("inside"); // a widget its building used to style at once
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QColor>("background");
    QTest::newRow("groups") << "HGroupManager" << "chan16GroupDTBtn"
                            << QStringList{"scrollAreaWidgetContents", "scrollAreaWidgetContents_4"}
                            << QColor(0x2a, 0x2a, 0x2a);
    QTest::newRow("network") << "qDlgNetControl" << "tableWidget" << QStringList() << QColor();
}

void TstFirstShow::dialogLooksAsIfStyledUpFront()
{
    QFETCH(QString, dialog);
    QFETCH(QString, inside);
    QFETCH(QStringList, contents);
    QFETCH(QColor, background);

    // Each main window's own dialog, told apart by the order they are made in (the network
    // dialog has no parent).
    auto windowsOfClass = [&dialog] {
        QSet<QWidget *> out;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (QLatin1String(t->metaObject()->className()) == dialog)
                out << t;
        return out;
    };
    const QSet<QWidget *> before = windowsOfClass();
    // The group manager is made when first needed: here, before the window is shown.
    ConnectedMainWindow rig;
    rig.window()->groupManagerDialog();
    const QSet<QWidget *> withRig = windowsOfClass();
    ConnectedMainWindow upFront;
    upFront.window()->groupManagerDialog();
    const QSet<QWidget *> rigOwn = withRig - before;
    const QSet<QWidget *> upFrontOwn = windowsOfClass() - withRig;
    QCOMPARE(rigOwn.size(), 1);
    QCOMPARE(upFrontOwn.size(), 1);
    QWidget *shown = *rigOwn.begin();
    QWidget *styledFirst = *upFrontOwn.begin();
    polishWhole(styledFirst);
    QVERIFY(showAndSettle(rig.window()));
    QVERIFY(showAndSettle(upFront.window()));
    QWidget *widget = shown->findChild<QWidget *>(inside);
    QVERIFY(widget);
    QVERIFY(!polished(widget));

    // As the program opens them, without waiting in exec().
    for (QWidget *d : {shown, styledFirst}) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCoreApplication::processEvents();
    }
    QVERIFY(polished(widget));
    QWidget elsewhere;
    deactivateAll(&elsewhere);
    QVERIFY(!shown->isActiveWindow() && !styledFirst->isActiveWindow());
    QCOMPARE(shown->grab().toImage(), styledFirst->grab().toImage());
    // Scroll areas' contents behind their widgets in their sheet's colour.
    for (const QString &content : contents)
        QCOMPARE(contentBackground(shown, qPrintable(content), QPoint(2, 2)), background);
}

void TstFirstShow::openedDialogLooksAsIfAChildFromTheStart_data()
{
    addMenuDialogRows();
}

// Opened by its action, a dialog first styled then looks, sits and runs as one that was a
// child of the window, and styled with it, before the window's first paint.
void TstFirstShow::openedDialogLooksAsIfAChildFromTheStart()
{
    QFETCH(QString, open);
    QFETCH(QString, dialog);

    ConnectedMainWindow rig;
    ConnectedMainWindow upFront;
    QDialog *opened = windowDialog(rig.window(), dialog);
    QDialog *child = windowDialog(upFront.window(), dialog);
    QVERIFY(opened && child);
    child->setParent(upFront.window(), child->windowFlags());
    QVERIFY(child->isWindow());
    for (ConnectedMainWindow *r : {&rig, &upFront}) {
        QVERIFY(showAndSettle(r->window()));
        QVERIFY(r->connect());
    }
    QVERIFY(polished(child));
    QVERIFY(!polished(opened));

    struct Seen
    {
        QImage look;
        QRect geometry;
        QWidget *parent = nullptr;
        QWidget *modal = nullptr;
        bool polishedWhole = false;
    };
    auto openAndLook = [&open](MainWindow *w, QDialog *d) {
        Seen seen;
        ModalDialogCloser closer(ModalDialogCloser::Reject);
        QObject::connect(&closer, &ModalDialogCloser::dialogSeen, d, [&seen, d] {
            QCoreApplication::processEvents();
            seen.look = d->grab().toImage();
            seen.geometry = d->geometry();
            seen.parent = d->parentWidget();
            seen.modal = QApplication::activeModalWidget();
            seen.polishedWhole = true;
            for (QWidget *inner : d->findChildren<QWidget *>())
                if (inner->isVisibleTo(d) && !polished(inner))
                    seen.polishedWhole = false;
        });
        QMetaObject::invokeMethod(w, open.toLatin1().constData());
        return seen;
    };
    const Seen first = openAndLook(rig.window(), opened);
    const Seen reference = openAndLook(upFront.window(), child);
    QCOMPARE(first.parent, static_cast<QWidget *>(rig.window()));
    QCOMPARE(first.modal, static_cast<QWidget *>(opened));
    QVERIFY(first.polishedWhole);
    QVERIFY(opened->isHidden());
    QCOMPARE(reference.parent, static_cast<QWidget *>(upFront.window()));
    QVERIFY(!first.look.isNull());
    QCOMPARE(first.geometry, reference.geometry);
    QCOMPARE(first.look, reference.look);
    const QByteArray sent = rig.drainLink();
    QCOMPARE(sent, upFront.drainLink());

    // Opened again, it is the same.
    const Seen again = openAndLook(rig.window(), opened);
    QCOMPARE(again.geometry, first.geometry);
    QCOMPARE(again.look, first.look);
}

void TstFirstShow::replyReachesAPageNeverShown()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(showAndSettle(w));
    QVERIFY(rig.connect());
    auto *matrix = w->findChild<MatrixWidget *>();
    auto *cell = matrix->findChild<QToolButton *>(QStringLiteral("chan5Sub4TBtn"));
    QVERIFY(!cell->isChecked());

    QVERIFY(rig.unit()->send("<HMmx no=\"103\"><In no=\"4\">-12.5</In></HMmx>"));
    QTRY_VERIFY(cell->isChecked());
    QCOMPARE(cell->text(), QString("-12.5"));
    QVERIFY(!matrix->isVisible());
    QVERIFY(!polished(cell));
    QCOMPARE(rig.drainLink(), QByteArray());

    openPage(w, QStringLiteral("matrixBtn"));
    QVERIFY(polished(cell));
    QVERIFY(cell->isChecked());
    QCOMPARE(cell->text(), QString("-12.5"));
    QCOMPARE(rig.drainLink(), QByteArray());
}

// The group manager is made by the first reply that needs it, unstyled; the reply's group
// is in its record and controls, and nothing is sent.
void TstFirstShow::groupReplyBeforeTheManagerIsMade()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(showAndSettle(w));
    QVERIFY(rig.connect());
    rig.drainLink();
    auto made = [w] { return madeDialog<HGroupManager>(w); };
    QVERIFY(!made());
    // Other replies, meters first, leave it unmade.
    GpioDialog *gpio = madeDialog<GpioDialog>(w);
    QVERIFY(gpio);
    QSignalSpy lamps(gpio, &GpioDialog::gpioStatusChanged);
    QVERIFY(rig.unit()->send("<HMtr no=\"0\" rms=\"-20\"></HMtr>"
                             "<HGpio no=\"0\" opt=\"2\" type=\"1\" chnl=\"103\">-10</HGpio>"));
    QTRY_COMPARE(lamps.count(), 1);
    QVERIFY(!made());
    QVERIFY(rig.unit()->send(
        "<HGroup no=\"1\" mu=\"1\" lvl=\"-20\"><In no=\"0\"></In><In no=\"3\"></In></HGroup>"));
    QTRY_VERIFY(made() && made()->group(1)->mute);
    HGroupManager *groups = made();
    QCOMPARE(groups->group(1)->level, -20.0);
    QVERIFY(groups->group(1)->member[0] && groups->group(1)->member[3]);
    QVERIFY(!groups->group(1)->member[1]);
    auto *mute = groups->findChild<QPushButton *>(QStringLiteral("muteINBBtn"));
    QVERIFY(mute && mute->isChecked());
    QCoreApplication::processEvents();
    QVERIFY(!polished(groups));
    QVERIFY(!polished(mute));
    QVERIFY(!groups->parentWidget());
    QCOMPARE(rig.drainLink(), QByteArray());
}

// The unit's GPIO report reaches a dialog never opened: its controls follow the reply, it stays
// unstyled until opened, and nothing is sent.
void TstFirstShow::replyReachesADialogNeverOpened()
{
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(showAndSettle(w));
    QVERIFY(rig.connect());
    rig.drainLink();
    auto *gpio = windowDialog<GpioDialog>(w);
    QVERIFY(gpio);
    auto *type = gpio->findChild<QComboBox *>(QStringLiteral("displayTypeComboBox"));
    auto *level = gpio->findChild<QSpinBox *>(QStringLiteral("displayLevelSpinBox"));
    auto *toOutput = gpio->findChild<QRadioButton *>(QStringLiteral("displayLevelORadioButton"));
    auto *output = gpio->findChild<QComboBox *>(QStringLiteral("displayLevelOComboBox"));
    auto *outRadio = gpio->findChild<QRadioButton *>(QStringLiteral("outRadioButton"));
    QVERIFY(type && level && toOutput && output && outRadio);
    QVERIFY(level->value() != -10);
    QSignalSpy lamps(gpio, &GpioDialog::gpioStatusChanged);

    QVERIFY(rig.unit()->send("<HGpio no=\"0\" opt=\"2\" type=\"1\" chnl=\"103\">-10</HGpio>"));
    QTRY_COMPARE(lamps.count(), 1);
    QCOMPARE(lamps.first(), QVariantList({0, 2}));
    auto controlsFollowTheReply = [&] {
        QVERIFY(outRadio->isChecked());
        QCOMPARE(type->currentIndex(), 1);
        QVERIFY(toOutput->isChecked());
        QCOMPARE(output->currentIndex(), 3);
        QCOMPARE(level->value(), -10);
    };
    controlsFollowTheReply();
    QVERIFY(!gpio->isVisible());
    QVERIFY(!polished(gpio));
    for (QWidget *inner : gpio->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(!polished(inner), qPrintable(inner->objectName()));
    QVERIFY(!gpio->parentWidget());
    QCOMPARE(rig.drainLink(), QByteArray());

    bool shownAsSent = false;
    ModalDialogCloser closer(ModalDialogCloser::Reject);
    QObject::connect(&closer, &ModalDialogCloser::dialogSeen, gpio, [&] {
        controlsFollowTheReply();
        shownAsSent = polished(gpio) && polished(level) && level->isVisible();
    });
    w->gpioSlot();
    QCOMPARE(closer.count(), 1);
    QVERIFY(shownAsSent);
    controlsFollowTheReply();
    QCOMPARE(rig.drainLink(), QByteArray());
}

QTEST_MAIN(TstFirstShow)
#include "tst_firstshow.moc"
