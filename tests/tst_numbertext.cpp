/*
 * Runs readWhole and readReal over tables of text, each call starting from a sentinel so a row can
 * show whether the value was left alone. For whole numbers, readWhole's result must also be the
 * opposite of isNonFiniteText for the same text.
 */
#include <QtTest>

#include "widgets/numbertext.h"

#include <limits>

// The one rule by which replies and files read their numbers: what stands for no finite number
// leaves the value, what does not parse is 0, a huge whole number is the nearer int limit.
class TstNumberText : public QObject
{
    Q_OBJECT
private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void realNumbers_data();
    void realNumbers();
};

namespace {
// Sentinels that no row yields as a result, so an unchanged value can be told apart.
constexpr int kBefore = 7;
constexpr double kBeforeReal = -7.25;
} // namespace

void TstNumberText::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("value"); // kBefore where it stays
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("signs") << "-42" << true << -42;
    QTest::newRow("a plus sign") << "+3" << true << 3;
    QTest::newRow("blanks around") << " 12 " << true << 12;
    // -2147483648 is the int's minimum exactly; larger magnitudes clamp, 99999999999 to the
    // maximum and even a value past 64 bits to the minimum.
    QTest::newRow("the int's ends") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("beyond the int") << "99999999999" << true << std::numeric_limits<int>::max();
    QTest::newRow("beyond 64 bits") << "-999999999999999999999999" << true
                                    << std::numeric_limits<int>::min();
    QTest::newRow("empty: 0") << "" << true << 0;
    // Text that is a number but not whole still reads as true and yields 0; 1e308 is finite, so it
    // gives 0 instead of keeping the value.
    QTest::newRow("a fraction: 0") << "2.5" << true << 0;
    QTest::newRow("an exponent: 0") << "1e308" << true << 0;
    QTest::newRow("words: 0") << "loud" << true << 0;
    QTest::newRow("nan") << "nan" << false << kBefore;
    QTest::newRow("NaN") << "NaN" << false << kBefore;
    QTest::newRow("inf") << "inf" << false << kBefore;
    QTest::newRow("-INF with blanks") << " -INF " << false << kBefore;
    // 1e999 overflows a double and counts as non-finite, so the value stays.
    QTest::newRow("a real beyond a double") << "1e999" << false << kBefore;
}

void TstNumberText::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(int, value);
    int v = kBefore;
    // Reading fails exactly where isNonFiniteText accepts the text.
    QCOMPARE(readWhole(text, &v), read);
    QCOMPARE(v, value);
    QCOMPARE(isNonFiniteText(text), !read);
}

void TstNumberText::realNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "-3.5" << true << -3.5;
    QTest::newRow("an exponent") << "1e308" << true << 1e308;
    QTest::newRow("blanks around") << " 0.25 " << true << 0.25;
    QTest::newRow("empty: 0") << "" << true << 0.0;
    QTest::newRow("words: 0") << "deep" << true << 0.0;
    // Only a dot is a decimal point, so 1,5 does not parse and gives 0.
    QTest::newRow("a comma is no decimal point: 0") << "1,5" << true << 0.0;
    QTest::newRow("nan") << "nan" << false << kBeforeReal;
    QTest::newRow("-inf") << "-inf" << false << kBeforeReal;
    QTest::newRow("Inf") << "Inf" << false << kBeforeReal;
    // -1e400 overflows a double, so reading fails and the value stays.
    QTest::newRow("beyond a double") << "-1e400" << false << kBeforeReal;
}

void TstNumberText::realNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(double, value);
    double v = kBeforeReal;
    QCOMPARE(readReal(text, &v), read);
    QCOMPARE(v, value);
}

QTEST_MAIN(TstNumberText)
#include "tst_numbertext.moc"
