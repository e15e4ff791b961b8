#include <QtTest>

#include "app/regularfile.h"
#include "support/pathswaps.h"
#include "support/testfiles.h"

#include <QLocalServer>
#include <QTemporaryDir>

// Reading a file whose path may hold anything, at any moment: only a regular file within the
// limit is read, whatever the path held before the open or holds after it, and nothing there
// makes the read wait.
class TstRegularFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void read_data();
    void read();
};

using Result = RegularFile::Result;
Q_DECLARE_METATYPE(Result)

namespace {

constexpr qint64 kLimit = 16;
const QByteArray kUntouched = "untouched";

} // namespace

void TstRegularFile::cleanup()
{
    RegularFile::setCheckedHook({});
}

void TstRegularFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");    // the regular file at the path to begin with
    QTest::addColumn<QString>("before");      // put at the path before the read, if not empty
    QTest::addColumn<QString>("afterCheck");  // done once the opened file has been checked
    QTest::addColumn<Result>("result");
    QTest::addColumn<QByteArray>("read");     // what *bytes holds afterwards

    const QByteArray full = "0123456789abcdef";
    QTest::newRow("regular") << QByteArray("<config/>\n") << "" << "" << Result::Read
                             << QByteArray("<config/>\n");
    QTest::newRow("empty") << QByteArray() << "" << "" << Result::Read << QByteArray();
    QTest::newRow("at the limit") << full << "" << "" << Result::Read << full;
    QTest::newRow("one byte over") << full + "!" << "" << "" << Result::TooLarge << kUntouched;
    QTest::newRow("missing") << QByteArray() << "missing" << "" << Result::Missing << kUntouched;
    QTest::newRow("link to nothing")
        << QByteArray() << "link to nothing" << "" << Result::Missing << kUntouched;
    QTest::newRow("fifo") << QByteArray() << "fifo" << "" << Result::NotRegular << kUntouched;
    QTest::newRow("link to a fifo")
        << QByteArray() << "link to a fifo" << "" << Result::NotRegular << kUntouched;
    QTest::newRow("folder") << QByteArray() << "folder" << "" << Result::NotRegular << kUntouched;
    QTest::newRow("device") << QByteArray() << "device" << "" << Result::NotRegular << kUntouched;
    QTest::newRow("socket") << QByteArray() << "socket" << "" << Result::Failed << kUntouched;
    // Once opened, the file read is the file checked, whatever the path holds then.
    QTest::newRow("grows past the limit after the check")
        << QByteArray("0123") << "" << "grow" << Result::TooLarge << kUntouched;
    QTest::newRow("grows within the limit after the check")
        << QByteArray("0123") << "" << "grow to the limit" << Result::Read << full;
    QTest::newRow("swapped for a fifo after the check")
        << QByteArray("checked") << "" << "fifo" << Result::Read << QByteArray("checked");
    QTest::newRow("swapped for a folder after the check")
        << QByteArray("checked") << "" << "folder" << Result::Read << QByteArray("checked");
    QTest::newRow("swapped for a device after the check")
        << QByteArray("checked") << "" << "device" << Result::Read << QByteArray("checked");
}

void TstRegularFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, before);
    QFETCH(QString, afterCheck);
    QFETCH(Result, result);
    QFETCH(QByteArray, read);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("file");
    QLocalServer socket;
    if (before.isEmpty())
        QVERIFY(writeFileBytes(path, bytes));
    else if (before == "socket")
        QVERIFY(socket.listen(path));
    else if (before != "missing")
        QVERIFY(putAtPath(path, before));

    bool hookRan = false;
    bool hookDone = false;
    if (!afterCheck.isEmpty()) {
        RegularFile::setCheckedHook([&](const QString &checked) {
            hookRan = checked == path;
            if (afterCheck == "grow" || afterCheck == "grow to the limit") {
                QFile file(path);
                const QByteArray more = afterCheck == "grow" ? "456789abcdef!" : "456789abcdef";
                hookDone = file.open(QIODevice::Append) && file.write(more) == more.size();
            } else {
                hookDone = putAtPath(path, afterCheck);
            }
        });
    }

    QByteArray got = kUntouched;
    QString error;
    FifoRescue rescue(path);
    const Result outcome = RegularFile::read(path, kLimit, &got, &error);
    QVERIFY2(!rescue.finish(), "the read waited in a FIFO for a writer");
    QCOMPARE(hookRan, !afterCheck.isEmpty());
    QCOMPARE(hookDone, !afterCheck.isEmpty());
    QCOMPARE(outcome, result);
    QCOMPARE(got, read);
    QCOMPARE(error.isEmpty(), result == Result::Read);
    // Nothing keeps a FIFO open once the read is over.
    QVERIFY(!releaseFifoReader(path));
}

QTEST_MAIN(TstRegularFile)
#include "tst_regularfile.moc"
