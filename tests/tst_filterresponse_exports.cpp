/*
 * Checks that the filter-response functions can be found by their plain C names in the shared
 * library that holds them. libraryPath uses dladdr on EqCrossoverDrawInit to find that library's
 * file. One test reopens the file with dlopen and resolves each name with dlsym. The other lists
 * the file's defined dynamic symbols with nm.
 */
#include <QtTest>
#include <QProcess>
#include <QStandardPaths>

#include <dlfcn.h>

#include "filterresponse/eqcrossoverdraw.h"
#include "filterresponse/fircrossor.h"

// Other software loads the response functions from the program by their plain C names.

namespace {

// Both tests loop over this table, so a name added here is checked both ways.
const char *const kExportedNames[] = {
    "EqCrossoverDrawInit", "EqCrossoverDrawDestroy", "SetEqPara",        "SetCrossoverPara",
    "SetFreqTable",        "GetEqW",                 "GetCrossorW",      "GetW",
    "Add",                 "FirCrossorInit",         "FirCrossorSetPara", "FirCrossorDestroy",
    "FirFreqResponse",     "FirPhaseResponse",
};

// The file of the program library that holds the functions.
QString libraryPath()
{
    Dl_info info{};
    // dladdr maps a function address back to the loaded file that contains it; on failure the
    // empty result fails the check in the first test.
    if (!dladdr(reinterpret_cast<void *>(&EqCrossoverDrawInit), &info) || !info.dli_fname)
        return QString();
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace

class TstFilterResponseExports : public QObject
{
    Q_OBJECT

private slots:
    void everyNameLoadsFromTheLibrary();
    void everyNameIsADefinedDynamicSymbol();
};

void TstFilterResponseExports::everyNameLoadsFromTheLibrary()
{
    const QString path = libraryPath();
    QVERIFY2(path.contains(QLatin1String("kelvane_core")), qPrintable(path));
    // RTLD_NOLOAD only returns a handle if the library is already loaded, so no second copy is
    // mapped; dlclose drops the reference this adds.
    void *lib = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    QVERIFY2(lib, dlerror());
    for (const char *name : kExportedNames)
        QVERIFY2(dlsym(lib, name), name);
    // The symbol is the function itself, not a same-named stranger.
    QCOMPARE(dlsym(lib, "GetW"), reinterpret_cast<void *>(&GetW));
    QCOMPARE(dlsym(lib, "FirPhaseResponse"), reinterpret_cast<void *>(&FirPhaseResponse));
    using AddFn = int (*)(int, int);
    // Calls through the resolved pointer and expects 42.
    QCOMPARE(reinterpret_cast<AddFn>(dlsym(lib, "Add"))(40, 2), 42);
    dlclose(lib);
}

void TstFilterResponseExports::everyNameIsADefinedDynamicSymbol()
{
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        QSKIP("nm is not installed");
    QProcess p;
    p.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), libraryPath()});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    QSet<QString> text;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        // simplified collapses runs of spaces, so a defined line such as "0000000000001a40 T GetW"
        // splits into exactly three fields; T marks a text-section symbol.
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 3 && f[1] == "T")
            text.insert(QString::fromLatin1(f[2]));
    }
    // Unmangled names in the dynamic table: C linkage, exported.
    for (const char *name : kExportedNames)
        QVERIFY2(text.contains(QLatin1String(name)), name);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TstFilterResponseExports)
#include "tst_filterresponse_exports.moc"
