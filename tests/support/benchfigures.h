#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The figures a benchmark prints, one line each on the standard output:
//
//   ratio <name> <value> goal <goal>    a time, or a ratio of two times that scale differently
//                                       from machine to machine: shown against its goal, never
//                                       failed on, since a slower or busier machine moves it
//   guard <name> <value> limit <limit>  a count, or how one piece of work grows with its data
//                                       within one run: the same on every machine, so the
//                                       benchmark fails when it goes above its limit
//   figure <name> <value>               shown beside them for comparison
namespace BenchFigures {

void printGoal(const QByteArray &name, double value, double goal, int decimals = 2);
void printFigure(const QByteArray &name, double value, int decimals = 2);

// Prints each guard as it is checked and keeps those above their limits, so that every guard of
// a test function is shown before it fails:
//
//     BenchFigures::Guards guards;
//     guards.check("startup_widgets_polished", polished, kPolishedLimit);
//     guards.check("startup_sheet_stylings", sheetStylings, kSheetStylingLimit);
//     QVERIFY2(guards.passed(), qPrintable(guards.failures()));
class Guards
{
public:
    void check(const QByteArray &name, double value, double limit, int decimals = 0);
    bool passed() const { return m_failures.isEmpty(); }
    QString failures() const { return m_failures.join(QStringLiteral("; ")); }

private:
    QStringList m_failures;
};

} // namespace BenchFigures
