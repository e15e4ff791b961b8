/*
 * Checks the update notice dialog built over a plain owner widget: its hidden starting state, how
 * setMessage changes only the label, and modal runs. Each modal run is ended by a
 * ModalDialogCloser made before exec(), since exec() blocks; the closer records each dialog it
 * sees, with its class, texts and buttons. A box can be run again with a new message. The static
 * showNotice creates the owner's box only on its first call and then reuses it. Installing a
 * translation replaces any set message with the translated default text.
 */
#include <QtTest>

#include "support/modaldialogcloser.h"
#include "support/translation.h"
#include "widgets/updatesuccessfuldialog.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The label's built-in text, expected both on a new box and again once a translation is removed;
// kCpuText below serves as a two-line message.
const char *kDefaultText =
    "The software upgrade is successful, \nplease reconnect the device after restarting!";
const char *kCpuText = "The CPU usage is so high \nthat you can't enable any more DSP modules!";
}

class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void builtHiddenWithDefaultText();
    void setMessageChangesOnlyTheLabel();
    void execShowsMessageAndOkAccepts_data();
    void execShowsMessageAndOkAccepts();
    void sameBoxShownTwice();
    void noticeMadeOnFirstShowingAndKept();
    void languageChangeRestoresDefaultText();
};

void TestMessageBox::builtHiddenWithDefaultText()
{
    QWidget owner;
    UpdateSuccessfulDialog box(&owner);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.objectName(), QString("UpdateSuccessfulDialog"));
    QCOMPARE(box.size(), QSize(400, 176));
    QCOMPARE(box.windowTitle(), QString("Dialog"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    // Masking with WindowType_Mask compares only the window type, because the frameless flag is
    // also set in the same value.
    QCOMPARE(box.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    auto *label = box.findChild<QLabel *>("label");
    auto *button = box.findChild<QPushButton *>("pushButton");
    QVERIFY(label && button);
    QCOMPARE(label->text(), QString(kDefaultText));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(button->text(), QString("OK"));
    QCOMPARE(button->minimumSize(), QSize(80, 28));
}

void TestMessageBox::setMessageChangesOnlyTheLabel()
{
    QWidget owner;
    UpdateSuccessfulDialog box(&owner);
    box.setMessage("No available devices found!");
    QCOMPARE(box.findChild<QLabel *>("label")->text(), QString("No available devices found!"));
    QCOMPARE(box.findChild<QPushButton *>("pushButton")->text(), QString("OK"));
    QCOMPARE(box.windowTitle(), QString("Dialog"));
    QCOMPARE(box.size(), QSize(400, 176));
}

void TestMessageBox::execShowsMessageAndOkAccepts_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("setIt");
    // setIt false leaves the label untouched, so the expected message is the default text the box
    // was built with.
    QTest::newRow("default") << QString(kDefaultText) << false;
    QTest::newRow("cpu, two lines") << QString(kCpuText) << true;
    QTest::newRow("one line") << QString("No available devices found!") << true;
}

void TestMessageBox::execShowsMessageAndOkAccepts()
{
    QFETCH(QString, message);
    QFETCH(bool, setIt);
    QWidget owner;
    owner.show();
    UpdateSuccessfulDialog box(&owner);
    if (setIt)
        box.setMessage(message);
    // Made before exec() because exec() does not return until the dialog closes; the closer ends
    // it by clicking the button whose text is OK.
    ModalDialogCloser closer(ModalDialogCloser::ClickButton);
    closer.setButtonText("OK");
    const int result = box.exec();
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(closer.count(), 1);
    QCOMPARE(closer.seen().first().className, QString("UpdateSuccessfulDialog"));
    // lastText is the label text read from the dialog while it was up, so each row checks what was
    // shown, not only what was set.
    QCOMPARE(closer.lastText(), message);
    QCOMPARE(closer.seen().first().buttonTexts, QStringList{"OK"});
    QVERIFY(!box.isVisible());
    // OK changes nothing else.
    QCOMPARE(box.findChild<QLabel *>("label")->text(), message);
}

void TestMessageBox::sameBoxShownTwice()
{
    QWidget owner;
    owner.show();
    UpdateSuccessfulDialog box(&owner);
    // No button text is given here; the test needs only that each of the two exec() calls is
    // ended, and it ignores their results.
    ModalDialogCloser closer;
    box.setMessage("first");
    box.exec();
    box.setMessage("second");
    box.exec();
    QCOMPARE(closer.count(), 2);
    QCOMPARE(closer.seen().at(0).texts, QStringList{"first"});
    QCOMPARE(closer.seen().at(1).texts, QStringList{"second"});
}

// An owner's notice does not exist until first shown, is its child, modal, and is shown again
// with the next text rather than made anew.
void TestMessageBox::noticeMadeOnFirstShowingAndKept()
{
    QWidget owner;
    owner.show();
    // showNotice takes this pointer by reference and fills it on the first call; later calls must
    // find the same object.
    UpdateSuccessfulDialog *box = nullptr;
    ModalDialogCloser closer;
    bool modalChild = false;
    // The lambda runs while the dialog is up, which is the only time the active modal widget and
    // its parent can be checked.
    connect(&closer, &ModalDialogCloser::dialogSeen, this, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        modalChild = shown && shown->parentWidget() == &owner;
    });
    UpdateSuccessfulDialog::showNotice(box, &owner, "first");
    QVERIFY(box);
    QVERIFY(modalChild);
    UpdateSuccessfulDialog *const made = box;
    UpdateSuccessfulDialog::showNotice(box, &owner, QString(kCpuText));
    QCOMPARE(box, made);
    // Two showings still leave exactly one dialog among the owner's children.
    QCOMPARE(owner.findChildren<UpdateSuccessfulDialog *>().size(), 1);
    QCOMPARE(closer.count(), 2);
    QCOMPARE(closer.seen().at(0).texts, QStringList{"first"});
    QCOMPARE(closer.seen().at(1).texts, QStringList{kCpuText});
    QCOMPARE(closer.seen().at(1).className, QString("UpdateSuccessfulDialog"));
}

void TestMessageBox::languageChangeRestoresDefaultText()
{
    QWidget owner;
    UpdateSuccessfulDialog box(&owner);
    box.setMessage(kCpuText);
    // A language change here overrides kCpuText set above: the label goes to the translated
    // default text, not to a translated custom message.
    ChineseTranslation translator;
    QVERIFY(translator.install());
    QCOMPARE(box.findChild<QLabel *>("label")->text(),
             QString::fromUtf8("软件升级成功,\n设备重启后请重新连接设备!"));
    QCOMPARE(box.findChild<QPushButton *>("pushButton")->text(), QString::fromUtf8("确定"));
    QCOMPARE(box.windowTitle(), QString("Dialog"));
    translator.remove();
    QCOMPARE(box.findChild<QLabel *>("label")->text(), QString(kDefaultText));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
