#include <QtTest>
#include <QFile>

// Checks that the embedded resources of the program are present in the library.
class TestBuild : public QObject
{
    Q_OBJECT
private slots:
    void translationsAreEmbedded()
    {
        QVERIFY(QFile::exists(":/language/English.qm"));
        QVERIFY(QFile::exists(":/language/Chinses.qm"));
    }
};

QTEST_MAIN(TestBuild)
#include "tst_build.moc"
