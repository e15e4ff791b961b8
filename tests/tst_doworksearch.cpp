#include <QtTest>

#include "link/dowork.h"

// Where the framing's searches start and stop: tags of every length around the eight
// characters the search looks at in one step, reads that end exactly where a search resumes,
// bracket counts of text held over reads. Each case runs with the elements taken through
// getInfo(), through the reply queue, and through both at once.

namespace {

using Reads = QList<QByteArray>;

enum class Listener { Signal, Queue, Both };

struct Outcome
{
    QStringList elements; // handed on, in order
    QString buffer;       // held after the last read
};

Outcome run(const Reads &reads, Listener listener)
{
    DoWork worker;
    Outcome out;
    QStringList queued;
    QStringList signalled;
    if (listener != Listener::Queue)
        QObject::connect(&worker, &DoWork::getInfo, &worker,
                         [&signalled](const QString &e) { signalled << e; });
    if (listener != Listener::Signal)
        QObject::connect(&worker, &DoWork::repliesReady, &worker, [] {});
    for (const QByteArray &read : reads) {
        worker.processReceived(read);
        queued += worker.takeReplies(1 << 20);
    }
    if (listener == Listener::Both && queued != signalled)
        out.elements << QStringLiteral("queue and getInfo() differ");
    out.elements += listener == Listener::Signal ? signalled : queued;
    out.buffer = worker.receiveBuffer();
    return out;
}

} // namespace

class TestDoWorkSearch : public QObject
{
    Q_OBJECT
private slots:
    void searches_data();
    void searches();
};

void TestDoWorkSearch::searches_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QString>("buffer");

    // An opening tag's '>', the closing tag's '<' and '>' and the name's end at every distance
    // from where their search starts, in one read and cut just before each of them.
    for (int k = 0; k <= 18; ++k) {
        const QString element = QString("<HCpu%1>%2</HCpu>")
                                    .arg(k % 2 ? QString(" a=\"%1\"").arg(QString(k, 'v')) : "")
                                    .arg(QString(k, 't'));
        const QString other = QString("<HMtr no=\"%1\"></HMtr>").arg(k);
        const QByteArray bytes = (element + "\n" + other).toUtf8();
        QTest::addRow("distance %d, one read", k)
            << Reads{bytes} << QStringList{element, other} << "";
        const int close = element.indexOf("</");
        QTest::addRow("distance %d, cut before the opening tag's '>'", k)
            << Reads{bytes.left(element.indexOf('>')), bytes.mid(element.indexOf('>'))}
            << QStringList{element, other} << "";
        QTest::addRow("distance %d, cut between '<' and '/'", k)
            << Reads{bytes.left(close + 1), bytes.mid(close + 1)} << QStringList{element, other}
            << "";
        QTest::addRow("distance %d, cut before the closing tag's '>'", k)
            << Reads{bytes.left(element.size() - 1), bytes.mid(element.size() - 1)}
            << QStringList{element, other} << "";
    }

    const QString mtr = "<HMtr no=\"1\"></HMtr>";
    QTest::newRow("read ends just after the opening tag")
        << Reads{"<HMtr no=\"1\">", "</HMtr>"} << QStringList{mtr} << "";
    QTest::newRow("read ends just after '<' of the closing tag")
        << Reads{"<HMtr no=\"1\"><", "/HMtr>"} << QStringList{mtr} << "";
    QTest::newRow("held, then a read of only the closing '>'")
        << Reads{"<HMtr no=\"1\"></HMtr", ">"} << QStringList{mtr} << "";
    QTest::newRow("held, then a read that adds nothing")
        << Reads{"<HMtr no=\"1\"><", "", "/HMtr", ">"} << QStringList{mtr} << "";
    const QString peq = "<HPeq no=\"1\"><Band no=\"0\">-3</Band></HPeq>";
    QTest::newRow("read ends just after a child's closing tag")
        << Reads{"<HPeq no=\"1\"><Band no=\"0\">-3</Band>", "</HPeq>"} << QStringList{peq} << "";
    QTest::newRow("the opening tag's name ends at its '>', not at a blank after it")
        << Reads{"<HCpu>1 2</HCpu>\n<HCpu>3 4</HCpu"} << QStringList{"<HCpu>1 2</HCpu>"}
        << "<HCpu>3 4</HCpu";
    QTest::newRow("a closing tag one read ahead of its element's blank")
        << Reads{"<HCpu", " a=\"1\">x</HCpu>"} << QStringList{"<HCpu a=\"1\">x</HCpu>"} << "";

    // Counts of '<' and '>': only the text held counts, over however many reads it grew.
    const QByteArray open = "<HMtr no=\"1\" a=\"";
    const QByteArray fill(10240 - open.size(), 'x');
    QTest::newRow("a stray '>' before unbalanced held text does not balance it")
        << Reads{"> " + open + fill} << QStringList{} << "";
    QTest::newRow("a stray '>' before, one character below the bound")
        << Reads{"> " + open + fill.left(fill.size() - 1)} << QStringList{}
        << QString::fromLatin1(open + fill.left(fill.size() - 1));
    const QString cpu = "<HCpu clk=\"1\"></HCpu>";
    QTest::newRow("elements before unbalanced held text count for nothing")
        << Reads{(mtr + cpu).toUtf8() + open + fill} << QStringList{mtr, cpu} << "";
    QTest::newRow("held text balanced by a later read stays beyond the bound")
        << Reads{open + fill.left(6000), fill.mid(6000) + "xx\">", "</HMtr>"}
        << QStringList{QString::fromLatin1(open + fill + "xx\"></HMtr>")} << "";
    QTest::newRow("held text unbalanced again by a later read goes at the bound")
        << Reads{open + "\">" + fill.left(6000), "<" + fill.mid(6000)} << QStringList{} << "";

    // The depth limit on both sides, and many tags that do not nest.
    QString deep;
    for (int i = 0; i < 31; ++i)
        deep += "<a>";
    QString deepEnd;
    for (int i = 0; i < 31; ++i)
        deepEnd += "</a>";
    const QString levels32 = "<HSet>" + deep + deepEnd + "</HSet>";
    const QString levels33 = "<HSet>" + deep + "<a></a>" + deepEnd + "</HSet>";
    const QString flat33 = "<HSet>" + QString("<b/>").repeated(32) + "</HSet>";
    QTest::newRow("32 levels handed on")
        << Reads{levels32.toUtf8()} << QStringList{levels32} << "";
    QTest::newRow("33 levels dropped")
        << Reads{(levels33 + mtr).toUtf8()} << QStringList{mtr} << "";
    QTest::newRow("33 tags, flat, handed on")
        << Reads{flat33.toUtf8()} << QStringList{flat33} << "";
}

void TestDoWorkSearch::searches()
{
    QFETCH(Reads, reads);
    QFETCH(QStringList, elements);
    QFETCH(QString, buffer);
    for (Listener listener : {Listener::Signal, Listener::Queue, Listener::Both}) {
        const Outcome got = run(reads, listener);
        QCOMPARE(got.elements, elements);
        QCOMPARE(got.buffer, buffer);
    }
}

QTEST_MAIN(TestDoWorkSearch)
#include "tst_doworksearch.moc"
