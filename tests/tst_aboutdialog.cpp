/*
 * Tests the about dialog's fixed frameless 288 by 176 form and its button places. It checks that
 * each button ends exec() with its own result and that a language change empties the version text.
 * buttonsClose runs the dialog modally. A ModalDialogCloser's dialogSeen signal triggers the
 * test's own click on the named button, and the closer's record of the dialog's texts shows that
 * the version was displayed.
 */
#include <QtTest>

#include "support/modaldialogcloser.h"
#include "widgets/aboutdialog.h"

#include <QLabel>
#include <QPushButton>

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void fixedFramelessForm();
    void buttonsClose_data();
    void buttonsClose();
    void languageChangeEmptiesVersion();
};

void TestAboutDialog::fixedFramelessForm()
{
    QWidget owner;
    AboutDialog dialog(&owner);
    QCOMPARE(dialog.size(), QSize(288, 176));
    QCOMPARE(dialog.minimumSize(), QSize(288, 176));
    QCOMPARE(dialog.maximumSize(), QSize(288, 176));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("About"));
    // The version label starts with no text.
    QCOMPARE(dialog.findChild<QLabel *>("versionLabel")->text(), QString());
    QCOMPARE(dialog.findChild<QPushButton *>("okPushButton")->geometry(), QRect(104, 130, 80, 28));
    QCOMPARE(dialog.findChild<QPushButton *>("closePushButton")->geometry(), QRect(260, 7, 14, 14));
}

void TestAboutDialog::buttonsClose_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "okPushButton" << int(QDialog::Accepted);
    QTest::newRow("cross") << "closePushButton" << int(QDialog::Rejected);
}

void TestAboutDialog::buttonsClose()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QWidget owner;
    owner.show();
    AboutDialog dialog(&owner);
    dialog.setVersionText("<h4>version: 1.00.09<h4>");
    ModalDialogCloser closer(ModalDialogCloser::Leave);
    // The dialog is the context object, so the connection ends with it. The click runs inside
    // exec()'s event loop.
    connect(&closer, &ModalDialogCloser::dialogSeen, &dialog, [&] {
        dialog.findChild<QPushButton *>(button)->click();
    });
    // The "OK" row expects Accepted and the cross expects Rejected.
    QCOMPARE(dialog.exec(), result);
    // Exactly one modal dialog was seen during the run.
    QCOMPARE(closer.count(), 1);
    QVERIFY(closer.seen().first().texts.contains("<h4>version: 1.00.09<h4>"));
}

void TestAboutDialog::languageChangeEmptiesVersion()
{
    QWidget owner;
    AboutDialog dialog(&owner);
    dialog.setVersionText("<h4>version: 1.00.09<h4>");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the change at once and without any translator installed, so the labels
    // can be checked on the next line.
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.findChild<QLabel *>("versionLabel")->text(), QString());
    // Only the version label is emptied, and the title keeps its text.
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("About"));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
