/*
 * Tests how DoWork::processReceived turns arbitrary byte reads into whole reply elements, seen
 * through the getInfo signal and receiveBuffer(), with no socket involved. Table rows fix the
 * exact elements and held text for hand-picked cuts. Other tests push the size, depth and
 * held-text bounds with oversized, deeply nested and never-closing input. A randomized test cuts
 * generated reply streams at arbitrary points and checks the worker against the byte spans of the
 * replies and against LiteralFraming, a simpler reference whose output must appear, in order,
 * within the worker's. Each row or round builds a fresh DoWork, so no held text carries over.
 */
#include <QtTest>

#include <algorithm>

#include <QDomDocument>
#include <QRandomGenerator>

#include "link/dowork.h"

// Framing of received text into reply elements, without sockets.

namespace {

using Reads = QList<QByteArray>;
using PerRead = QList<QStringList>;

// Decodes bytes of a valid UTF-8 stream, leaving out a character cut off at the end, as the
// worker does with what has arrived so far.
QString wholeCharacters(QByteArray bytes)
{
    // Walks back over at most three trailing bytes to the last byte that is not a continuation
    // byte (10xxxxxx). Its high bits give the length of its sequence, and it and the bytes after
    // it are chopped if fewer than that have come. Example: for a tail F0 9F, back reaches F0 at
    // 2, which needs 4, so both bytes go. For a tail F0 9F 8E B5, no lead byte lies within three
    // bytes, and nothing is chopped.
    for (int back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const uchar c = uchar(bytes.at(bytes.size() - back));
        if ((c & 0xC0) == 0x80)
            continue;
        const int need = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        if (need > back)
            bytes.chop(back);
        break;
    }
    // Qt decodes any invalid bytes left as U+FFFD.
    return QString::fromUtf8(bytes);
}

// A plain framing that cuts elements only from text whose counts of '<' and '>' agree, and
// holds the whole text otherwise. Like the worker it skips only leading white space: trimming
// the end of held text would change an element cut just before its closing tag. The worker must hand on at least what it
// does, in the same order.
struct LiteralFraming
{
    // Text held back between reads, compared in spirit with the worker's receiveBuffer().
    QString buffer;
    // Trailing bytes of a character not yet complete, put in front of the next read.
    QByteArray pending;
    // Every element cut so far, in order; the randomized test matches it against the worker's
    // output.
    QStringList out;

    void feed(const QByteArray &bytes)
    {
        // Only the bytes before the first NUL of a read are taken; the rest of that read is
        // dropped.
        const int nul = bytes.indexOf('\0');
        // Characters cut between reads are joined, as the worker does, so that the two
        // differ only in when they cut elements.
        const QByteArray data = pending + (nul < 0 ? bytes : bytes.left(nul));
        const QString decodedText = wholeCharacters(data);
        // Whatever wholeCharacters chopped stays pending. For valid UTF-8, re-encoding the decoded
        // text gives back exactly the bytes it came from.
        pending = data.mid(decodedText.toUtf8().size());
        QString work = buffer + decodedText;
        // While the counts differ nothing is cut and the whole text waits. Once more than 10239
        // characters are held they are thrown away, together with every reply begun in them.
        if (work.count('<') != work.count('>')) {
            buffer = work;
            if (buffer.size() > 10239)
                buffer.clear();
            return;
        }
        buffer.clear();
        // Each pass drops leading white space and any text before the next '<'. It then drops a
        // Band or In opening tag, cuts one element through the first closing tag of its name, or
        // holds from that '<' when no such closing tag has come yet.
        for (;;) {
            if (work.isEmpty())
                return;
            int blank = 0;
            while (blank < work.size() && work.at(blank).isSpace())
                ++blank;
            work.remove(0, blank);
            const int f = work.indexOf('<');
            if (f < 0)
                return;
            const int g = work.indexOf('>', f + 1);
            if (g < 0) {
                buffer = work.mid(f);
                return;
            }
            // The name runs up to the first blank, so '<HMtr no="1">' gives HMtr, and only the
            // exact text '</HMtr>' closes it.
            QString name = work.mid(f + 1, g - f - 1);
            if (name.indexOf(' ') >= 0)
                name.truncate(name.indexOf(' '));
            // Only this opening tag is removed; what follows is framed on the next pass.
            if (name == "Band" || name == "In") {
                work.remove(0, g + 1);
                continue;
            }
            int p = g;
            // Scans tag after tag past the opening tag. Tags of other names are passed over, and
            // the first tag whose text is '/' followed by the name ends the element.
            for (;;) {
                const int h = work.indexOf('<', p + 1);
                if (h < 0) {
                    buffer = work.mid(f);
                    return;
                }
                p = work.indexOf('>', h + 1);
                if (p < 0) {
                    buffer = work.mid(f);
                    return;
                }
                const QString inner = work.mid(h + 1, p - h - 1);
                if (inner.size() >= 2 && inner.at(0) == '/' && inner.mid(1) == name) {
                    out << work.mid(f, p - f + 1);
                    work.remove(0, p + 1);
                    break;
                }
            }
        }
    }
};

// Builds depth opening tags followed by as many closing tags; nested(2, "g") gives
// "<g><g></g></g>".
QString nested(int depth, const QString &name = "a")
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += "<" + name + ">";
    for (int i = 0; i < depth; ++i)
        text += "</" + name + ">";
    return text;
}

// HPeq reply with two Band children. Its Band tags are framed as part of it and not dropped like
// top-level Band tags.
const QString peq = "<HPeq no=\"3\" opt=\"1\">"
                    "<Band no=\"0\" opt=\"1\" type=\"0\" frq=\"100\" wd=\"141\">-35</Band>"
                    "<Band no=\"1\" opt=\"1\" type=\"2\" frq=\"1000\" wd=\"70\">20</Band>"
                    "</HPeq>";

} // namespace

class TestDoWorkFraming : public QObject
{
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void nestingAndSizeBounds_data();
    void nestingAndSizeBounds();
    void heldTextIsBounded();
    void hostileNestingIsDroppedUnparsed_data();
    void hostileNestingIsDroppedUnparsed();
    void wellFormedStreamsCutAnywhere();
};

// Each row: the reads in order, the elements each read emits, the buffer after each read.
void TestDoWorkFraming::framing_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<PerRead>("emitted");
    QTest::addColumn<QStringList>("buffers");

    const QString cpu = "<HCpu clk=\"912345\"></HCpu>";
    const QString mtr1 = "<HMtr no=\"1\" rms=\"-40\"></HMtr>";
    const QString mtr2 = "<HMtr no=\"2\" rms=\"-3\"></HMtr>";

    QTest::newRow("one element and a line feed")
        << Reads{(cpu + "\n").toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("split inside the opening tag")
        << Reads{"<HCpu clk", "=\"912345\"></HCpu>\n"} << PerRead{{}, {cpu}}
        << QStringList{"<HCpu clk", ""};
    QTest::newRow("two elements in one read")
        << Reads{(mtr1 + "\r\n  \t" + mtr2 + "\n").toUtf8()} << PerRead{{mtr1, mtr2}}
        << QStringList{""};
    QTest::newRow("end of one and start of the next in one read")
        << Reads{mtr1.left(10).toUtf8(), (mtr1.mid(10) + "\n" + mtr2.left(22)).toUtf8(),
                 (mtr2.mid(22) + "\n").toUtf8()}
        << PerRead{{}, {mtr1}, {mtr2}} << QStringList{mtr1.left(10), mtr2.left(22), ""};
    QTest::newRow("complete element and a partial tag in one read")
        << Reads{(mtr1 + "\n" + mtr2.left(20)).toUtf8(), mtr2.mid(20).toUtf8()}
        << PerRead{{mtr1}, {mtr2}} << QStringList{mtr2.left(20), ""};
    QTest::newRow("complete elements and a partial closing tag in one read")
        << Reads{(cpu + mtr1 + "\n" + mtr2.left(25)).toUtf8(), mtr2.mid(25).toUtf8()}
        << PerRead{{cpu, mtr1}, {mtr2}} << QStringList{mtr2.left(25), ""};
    // Offsets 60 and 110 both fall inside Band opening tags, so the held HPeq grows over two reads
    // before its closing tag arrives.
    QTest::newRow("partial tag inside a held element")
        << Reads{peq.left(60).toUtf8(), peq.mid(60, 50).toUtf8(), (peq.mid(110) + "\n" + cpu).toUtf8()}
        << PerRead{{}, {}, {peq, cpu}} << QStringList{peq.left(60), peq.left(110), ""};
    QTest::newRow("read ends in a blank inside a tag")
        << Reads{(cpu + "\n<HMtr ").toUtf8(), "no=\"1\" rms=\"-40\"></HMtr>\n"}
        << PerRead{{cpu}, {mtr1}} << QStringList{"<HMtr ", ""};
    QTest::newRow("white space inside a held element is kept")
        << Reads{"<HAmx opt=\"1\">\n ", "<In no=\"3\">1</In>\r\n", "</HAmx>\n"}
        << PerRead{{}, {}, {"<HAmx opt=\"1\">\n <In no=\"3\">1</In>\r\n</HAmx>"}}
        << QStringList{"<HAmx opt=\"1\">\n ", "<HAmx opt=\"1\">\n <In no=\"3\">1</In>\r\n", ""};
    QTest::newRow("white space after the last element is not held")
        << Reads{(cpu + " \r\n\t").toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("HPeq with Band children, whole")
        << Reads{(peq + "\n").toUtf8()} << PerRead{{peq}} << QStringList{""};
    QTest::newRow("HPeq split after a complete Band")
        << Reads{peq.left(peq.indexOf("</Band>") + 7).toUtf8(),
                 peq.mid(peq.indexOf("</Band>") + 7).toUtf8()}
        << PerRead{{}, {peq}} << QStringList{peq.left(peq.indexOf("</Band>") + 7), ""};
    QTest::newRow("complete child before the closing tag")
        << Reads{"<HAmx opt=\"1\"><In no=\"3\">1</In>", "</HAmx>\n"}
        << PerRead{{}, {"<HAmx opt=\"1\"><In no=\"3\">1</In></HAmx>"}}
        << QStringList{"<HAmx opt=\"1\"><In no=\"3\">1</In>", ""};
    QTest::newRow("text before the first <")
        << Reads{("garbage text " + cpu).toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("text without any <")
        << Reads{"  just text  \n"} << PerRead{{}} << QStringList{""};
    QTest::newRow("NUL at the start of a read")
        << Reads{QByteArray("\0", 1) + cpu.toUtf8(), cpu.toUtf8()} << PerRead{{}, {cpu}}
        << QStringList{"", ""};
    // Everything after the NUL is lost, so mtr2 is never handed on.
    QTest::newRow("NUL in the middle of a read")
        << Reads{mtr1.toUtf8() + QByteArray("\0", 1) + mtr2.toUtf8()} << PerRead{{mtr1}}
        << QStringList{""};
    // The bytes after the NUL are dropped. The held text therefore ends in '</HC', and the next
    // read completes the closing tag.
    QTest::newRow("NUL inside an element")
        << Reads{QByteArray("<HCpu clk=\"1\"></HC\0ignored", 26), "pu>"}
        << PerRead{{}, {"<HCpu clk=\"1\"></HCpu>"}} << QStringList{"<HCpu clk=\"1\"></HC", ""};
    // Stray text before '<', including its '>', is dropped, and only the open HCpu tag is held.
    // The '<x' left after the element is held as a possible start.
    QTest::newRow("a stray '>' goes with the text before '<'")
        << Reads{"x> <HCpu clk=\"5\">", "</HCpu><x"} << PerRead{{}, {"<HCpu clk=\"5\"></HCpu>"}}
        << QStringList{"<HCpu clk=\"5\">", "<x"};
    QTest::newRow("UTF-8 split over two reads")
        << Reads{"<HScn name=\"\xC3", "\xA9\"></HScn>"}
        << PerRead{{}, {QString::fromUtf8("<HScn name=\"\xC3\xA9\"></HScn>")}}
        << QStringList{"<HScn name=\"", ""};
    QTest::newRow("UTF-8 four-byte character split over three reads")
        << Reads{"<HScn name=\"\xF0\x9F", "\x8E", "\xB5\"></HScn>"}
        << PerRead{{}, {}, {QString::fromUtf8("<HScn name=\"\xF0\x9F\x8E\xB5\"></HScn>")}}
        << QStringList{"<HScn name=\"", "<HScn name=\"", ""};
    // A lead byte cut off by a NUL is decoded at once as U+FFFD instead of waiting. The lone
    // continuation byte at the start of the next read becomes a second U+FFFD.
    QTest::newRow("UTF-8 cut before a NUL is not joined")
        << Reads{QByteArray("<HScn name=\"\xC3\0", 14), "\xA9\"></HScn>"}
        << PerRead{{}, {QString("<HScn name=\"%1%1\"></HScn>").arg(QChar(0xFFFD))}}
        << QStringList{QString("<HScn name=\"%1").arg(QChar(0xFFFD)), ""};
    QTest::newRow("invalid UTF-8 still becomes replacement characters")
        << Reads{"<HScn name=\"\xFF\x80\"></HScn>"}
        << PerRead{{QString("<HScn name=\"%1%1\"></HScn>").arg(QChar(0xFFFD))}} << QStringList{""};
    QTest::newRow("UTF-8 in one read")
        << Reads{"<HScn name=\"Saal \xC3\xA9\"></HScn>"}
        << PerRead{{QString::fromUtf8("<HScn name=\"Saal \xC3\xA9\"></HScn>")}} << QStringList{""};
    // The first closing tag of the name ends the element. The second </HFoo> is then a stray
    // closing tag and is dropped.
    QTest::newRow("equal names do not nest")
        << Reads{"<HFoo><HFoo></HFoo></HFoo>" + cpu.toUtf8()}
        << PerRead{{"<HFoo><HFoo></HFoo>", cpu}} << QStringList{""};
    // '</HCpu >' does not count as a closing tag, so the element runs on to the next exact
    // '</HCpu>'.
    QTest::newRow("a closing tag with a blank is no closing tag")
        << Reads{"<HCpu></HCpu ><HCpu></HCpu>"} << PerRead{{"<HCpu></HCpu ><HCpu></HCpu>"}}
        << QStringList{""};
    QTest::newRow("names are case-sensitive")
        << Reads{"<HCpu></hcpu>", "</HCpu>"} << PerRead{{}, {"<HCpu></hcpu></HCpu>"}}
        << QStringList{"<HCpu></hcpu>", ""};

    // Held text whose counts of '<' and '>' differ may reach 10239 characters; one more and it is
    // discarded, whether it came in one read or several.
    const QString open = "<" + QString(10238, 'x');   // 10239 characters
    QTest::newRow("10239 unbalanced characters stay")
        << Reads{open.toUtf8()} << PerRead{{}} << QStringList{open};
    QTest::newRow("10240 unbalanced characters are discarded")
        << Reads{(open + "x").toUtf8(), cpu.toUtf8()} << PerRead{{}, {cpu}}
        << QStringList{"", ""};
    QTest::newRow("10240 reached over two reads")
        << Reads{open.left(6000).toUtf8(), open.mid(6000).toUtf8() + "y", cpu.toUtf8()}
        << PerRead{{}, {}, {cpu}} << QStringList{open.left(6000), "", ""};
    // The bound counts only what is held back, not the elements cut off in front of it.
    QTest::newRow("elements, then 10239 unbalanced characters held")
        << Reads{(cpu + mtr1 + open).toUtf8()} << PerRead{{cpu, mtr1}} << QStringList{open};
    QTest::newRow("elements, then 10240 unbalanced characters discarded")
        << Reads{(cpu + open).toUtf8(), "x", cpu.toUtf8()} << PerRead{{cpu}, {}, {cpu}}
        << QStringList{open, "", ""};
    const QString longHead = "<HMmx no=\"1\">" + QString(10300, 'x');
    // One '<' and one '>' make this held text balanced, so it is kept beyond 10240 characters.
    QTest::newRow("balanced held text beyond 10240 stays")
        << Reads{longHead.toUtf8(), "</HMmx>"} << PerRead{{}, {longHead + "</HMmx>"}}
        << QStringList{longHead, ""};
    // The second read adds an unmatched '<' to over 10240 held characters, so all of it goes. The
    // rest of that element in the third read is then stray text, and cpu is framed cleanly.
    QTest::newRow("unbalanced held text beyond 10240 goes, framing resumes")
        << Reads{longHead.toUtf8(), "<HMtr no=", ("\"1\"></HMtr></HMmx>" + cpu).toUtf8()}
        << PerRead{{}, {}, {cpu}} << QStringList{longHead, "", ""};

    // Top-level In and Band elements are dropped whole, not handed on.
    QTest::newRow("top-level In dropped by itself")
        << Reads{"<In no=\"1\">1</In>" + cpu.toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("top-level Band dropped by itself")
        << Reads{"<Band no=\"0\">-35</Band>\n" + mtr1.toUtf8()} << PerRead{{mtr1}}
        << QStringList{""};
    // Names are compared exactly, so only In and Band themselves are dropped.
    QTest::newRow("Inx and band are ordinary names")
        << Reads{"<Inx></Inx><band></band>"} << PerRead{{"<Inx></Inx>", "<band></band>"}}
        << QStringList{""};

    // Resynchronisation: a tag that can never be closed is dropped by itself, like "In".
    QTest::newRow("self-closing element")
        << Reads{"<HFoo a=\"1\"/>\n" + cpu.toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("self-closing element without attributes")
        << Reads{"<HFoo/>" + cpu.toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("self-closing element, later its closing tag")
        << Reads{"<HCpu clk=\"1\" />", cpu.toUtf8()} << PerRead{{}, {cpu}} << QStringList{"", ""};
    QTest::newRow("stray closing tag")
        << Reads{"</HMtr>" + cpu.toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("stray closing tag in a read of its own")
        << Reads{"</HMtr>\n", cpu.toUtf8()} << PerRead{{}, {cpu}} << QStringList{"", ""};
    QTest::newRow("XML declaration and comment")
        << Reads{"<?xml version=\"1.0\"?><!-- unit -->" + cpu.toUtf8()} << PerRead{{cpu}}
        << QStringList{""};
    QTest::newRow("empty names")
        << Reads{"<>< HCpu>" + cpu.toUtf8()} << PerRead{{cpu}} << QStringList{""};
    QTest::newRow("self-closing child inside an element is kept")
        << Reads{"<HGroup no=\"1\"><In no=\"2\"/></HGroup>"}
        << PerRead{{"<HGroup no=\"1\"><In no=\"2\"/></HGroup>"}} << QStringList{""};
    QTest::newRow("unclosed element below the bound is kept")
        << Reads{"<HMmx no=\"1\">", mtr1.toUtf8(), "</HMmx>"}
        << PerRead{{}, {}, {"<HMmx no=\"1\">" + mtr1 + "</HMmx>"}}
        << QStringList{"<HMmx no=\"1\">", "<HMmx no=\"1\">" + mtr1, ""};
}

void TestDoWorkFraming::framing()
{
    QFETCH(Reads, reads);
    QFETCH(PerRead, emitted);
    QFETCH(QStringList, buffers);
    QCOMPARE(emitted.size(), reads.size());

    DoWork worker;
    QSignalSpy spy(&worker, &DoWork::getInfo);
    for (int i = 0; i < reads.size(); ++i) {
        // The spy is cleared before each read, so each row lists only what that read emits.
        spy.clear();
        worker.processReceived(reads.at(i));
        QStringList got;
        for (const QList<QVariant> &call : spy)
            got << call.at(0).toString();
        QCOMPARE(got, emitted.at(i));
        // The held text is compared after every read, so each row also fixes what is kept back.
        QCOMPARE(worker.receiveBuffer(), buffers.at(i));
    }
}

void TestDoWorkFraming::nestingAndSizeBounds_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("handedOn");

    const QString head = "<HGroup no=\"1\">";
    const QString tail = "</HGroup>";
    // padded(n) gives an HGroup element of exactly n characters, filled with 'x'.
    const auto padded = [&](int length) {
        return head + QString(length - head.size() - tail.size(), 'x') + tail;
    };
    // deep(n) puts n - 1 levels of g inside HGroup, so n counts HGroup as a level.
    const auto deep = [&](int depth) { return head + nested(depth - 1, "g") + tail; };

    QTest::newRow("16384 characters") << padded(DoWork::maxElementChars) << true;
    QTest::newRow("16385 characters") << padded(DoWork::maxElementChars + 1) << false;
    QTest::newRow("32 levels") << deep(DoWork::maxElementDepth) << true;
    QTest::newRow("33 levels") << deep(DoWork::maxElementDepth + 1) << false;
    QTest::newRow("many siblings are flat")
        << head + QString("<In no=\"1\">1</In>").repeated(200) + tail << true;
    QTest::newRow("empty-element children do not nest")
        << head + QString("<g/>").repeated(100) + tail << true;
    // Quoted '/>' and '<' must not be read as markup. The 33 g elements therefore still nest, 34
    // levels with HGroup, which is past the 32 that pass.
    QTest::newRow("'>' and '/>' inside quotes")
        << head + QString("<g a=\"/>\" b='<'>").repeated(33) + QString("</g>").repeated(33) + tail
        << false;
    // End tags inside each comment must not close anything, leaving 34 open levels again. The
    // CDATA row checks the same for CDATA sections.
    QTest::newRow("end tags inside a comment do not unnest")
        << head + QString("<g><!-- </g></g> -->").repeated(33) + QString("</g>").repeated(33) + tail
        << false;
    QTest::newRow("end tags inside CDATA do not unnest")
        << head + QString("<g><![CDATA[</g></g>]]>").repeated(33) + QString("</g>").repeated(33)
               + tail
        << false;
    // Forty '<g>' inside one comment add no depth, so the element passes.
    QTest::newRow("markup inside a comment does not nest")
        << head + "<!--" + QString("<g>").repeated(40) + "-->" + tail << true;
}

// Elements too large or too deep are dropped before anything parses them, and the framing
// goes on with what follows.
void TestDoWorkFraming::nestingAndSizeBounds()
{
    QFETCH(QString, element);
    QFETCH(bool, handedOn);

    const QString after = "<HCpu clk=\"7\"></HCpu>";
    DoWork worker;
    QSignalSpy spy(&worker, &DoWork::getInfo);
    // The element and the following reply come in one read, so dropping the element must not take
    // the reply after it.
    worker.processReceived((element + "\n" + after).toUtf8());
    QStringList got;
    for (const QList<QVariant> &call : spy)
        got << call.at(0).toString();
    const QStringList expected = handedOn ? QStringList{element, after} : QStringList{after};
    QCOMPARE(got, expected);
}

// Text held back behind an element that does not close is kept while it may still become an
// element that can be handed on, and discarded at maxElementChars.
void TestDoWorkFraming::heldTextIsBounded()
{
    DoWork worker;
    QSignalSpy spy(&worker, &DoWork::getInfo);
    const QByteArray meter = "<HMtr no=\"4\" rms=\"-20\"></HMtr>\n";
    // Opens an HPeq that never closes. Its Band child is complete, so the held text stays balanced
    // while meter lines pile up inside it.
    worker.processReceived("<HPeq no=\"1\"><Band no=\"0\">-35</Band>");
    int sent = 0;
    // Each meter is held as part of the open HPeq instead of being handed on, until the held text
    // would reach maxElementChars and is discarded.
    while (!worker.receiveBuffer().isEmpty()) {
        QVERIFY(worker.receiveBuffer().size() < DoWork::maxElementChars);
        worker.processReceived(meter);
        ++sent;
        QVERIFY(sent < 1000);
    }
    QCOMPARE(spy.count(), 0);
    // The first read is 36 characters and each meter line is 31 bytes. (16384 - 36) / 31 + 1 = 528
    // reads: after 527 meters 16373 characters are held, and the 528th would pass 16384.
    QCOMPARE(sent, (DoWork::maxElementChars - 36) / meter.size() + 1);

    // Resynchronised: the next replies come through again.
    worker.processReceived(meter);
    QCOMPARE(spy.count(), 1);
    // The handed-on element has no trailing new line.
    QCOMPARE(spy.at(0).at(0).toString(), QString(meter.trimmed()));
}

void TestDoWorkFraming::hostileNestingIsDroppedUnparsed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readSize");
    // Band is also a name that is dropped at top level, and g is an ordinary name; both must be
    // stopped inside HPeq.
    for (const QString name : {"Band", "g"}) {
        QTest::addRow("%s, one read", qPrintable(name)) << name << 0;
        QTest::addRow("%s, 1460-byte reads", qPrintable(name)) << name << 1460;
        QTest::addRow("%s, 7-byte reads", qPrintable(name)) << name << 7;
    }
}

// Some 25,000 nested elements overflow the DOM parser's stack; none may be handed on.
void TestDoWorkFraming::hostileNestingIsDroppedUnparsed()
{
    QFETCH(QString, name);
    QFETCH(int, readSize);
    // Each level adds 7 bytes for g and 13 for Band, so the stream is 175,020 or 325,020 bytes.
    const QByteArray hostile = ("<HPeq no=\"1\">" + nested(25000, name) + "</HPeq>").toUtf8();
    QVERIFY(hostile.size() > 170000);

    DoWork worker;
    int handedOn = 0;
    int longest = 0;
    // Every element handed on is parsed with QDomDocument at once, so whatever passes the bounds
    // is exercised against the parser during the test.
    connect(&worker, &DoWork::getInfo, &worker, [&](const QString &element) {
        ++handedOn;
        longest = qMax(longest, element.size());
        QDomDocument document;
        document.setContent(element);
    });
    // readSize 0 means the whole stream in one read.
    const int step = readSize > 0 ? readSize : hostile.size();
    for (int at = 0; at < hostile.size(); at += step) {
        worker.processReceived(hostile.mid(at, step));
        QVERIFY(worker.receiveBuffer().size() < DoWork::maxElementChars);
    }
    QVERIFY(longest <= DoWork::maxElementChars);

    // Whatever is left over goes with enough plain text, and a later reply gets through.
    worker.processReceived(QByteArray(DoWork::maxElementChars, 'x'));
    QCOMPARE(worker.receiveBuffer(), QString());
    // The spy is created only now, so it counts just the reply sent next.
    QSignalSpy spy(&worker, &DoWork::getInfo);
    worker.processReceived("<HCpu clk=\"2\"></HCpu>");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("<HCpu clk=\"2\"></HCpu>"));
}

// Random streams of ordinary replies, padded with blanks and stray text and cut anywhere,
// short ones in small reads and long ones as continuous traffic fills TCP segments. After
// each read the worker has handed on exactly the replies whose last byte has come, in order,
// and holds exactly the reply begun after them. The literal framing (which waits for a read
// that ends with the counts of '<' and '>' agreeing) hands on some of those replies only, in
// the same order, and on the long streams loses many.
void TestDoWorkFraming::wellFormedStreamsCutAnywhere()
{
    // A fixed seed makes every round repeatable.
    QRandomGenerator random(20240611);
    // %1 and %2 are filled with random numbers. peq has neither and is used as it stands.
    const QStringList replies = {
        "<HMtr no=\"%1\" rms=\"-%2\"></HMtr>",
        "<HMtr no=\"%1\" rms=\"-%2\" peak=\"-%2\"></HMtr>",
        "<HCpu clk=\"%1%2\"></HCpu>",
        "<HChanl no=\"%1\" mu=\"0\" ph=\"1\" gain=\"%2\"></HChanl>",
        "<HAmx opt=\"1\">\n <In no=\"%1\">1</In>\n <In no=\"%2\">0</In>\n</HAmx>",
        "<HLevCtrl no=\"%1\"> -%2 </HLevCtrl>",
        "<HScn name=\"Saal %1 \xC3\xA9\" no=\"%2\"></HScn>",
        peq,
    };
    // One filler goes before each reply. ' noise ' is stray text without '<' that the worker has
    // to drop.
    const QStringList fillers = {"", "\n", "\r\n", "  ", "\t", " noise ", "\n\n\n"};
    int lostByLiteral = 0;

    for (int round = 0; round < 300; ++round) {
        // 0: 1..8-byte reads, 1: 1..300, 2: 1460 each from an arbitrary start, 3: 1..3000.
        const int mode = round % 4;
        const bool longStream = mode >= 2;
        QByteArray stream;
        QVector<QPair<int, int>> spans; // byte range of each reply
        // Long streams hold 200 to 599 replies, short ones 1 to 40.
        const int count = longStream ? 200 + random.bounded(400) : 1 + random.bounded(40);
        for (int i = 0; i < count; ++i) {
            // In long streams three replies in four are meters, drawn from the first two
            // templates.
            const bool meter = longStream && random.bounded(4) != 0;
            QString reply = replies.at(meter ? random.bounded(2) : random.bounded(replies.size()));
            if (reply.contains("%2"))
                reply = reply.arg(random.bounded(200)).arg(random.bounded(100));
            stream += fillers.at(random.bounded(fillers.size())).toUtf8();
            // spans records the byte range of each reply in the stream, filler excluded.
            spans.append({stream.size(), stream.size() + reply.toUtf8().size()});
            stream += reply.toUtf8();
        }
        stream += "\n";

        // cuts holds read boundaries in bytes, from 0 up to the end of the stream.
        QVector<int> cuts{0};
        while (cuts.last() < stream.size()) {
            int size = 1460;
            if (mode == 0)
                size = 1 + random.bounded(8);
            else if (mode == 1)
                size = 1 + random.bounded(300);
            else if (mode == 3 || cuts.size() == 1)
                size = 1 + random.bounded(mode == 3 ? 3000 : 1460);
            cuts.append(qMin(cuts.last() + size, int(stream.size())));
        }
        // Stream bytes [a, b) as the worker sees them: whole characters only, however the
        // reads cut them.
        const auto decoded = [&](int a, int b) { return wholeCharacters(stream.mid(a, b - a)); };

        LiteralFraming literal;
        DoWork worker;
        QStringList got;
        QStringList expected;
        connect(&worker, &DoWork::getInfo, &worker, [&](const QString &e) { got << e; });
        int literalSeen = 0;
        int matched = 0;
        for (int r = 0; r + 1 < cuts.size(); ++r) {
            const int at = cuts.at(r + 1);
            const QByteArray read = stream.mid(cuts.at(r), at - cuts.at(r));
            literal.feed(read);
            worker.processReceived(read);

            // A reply is due once its last byte has been read. Its expected text is its own bytes
            // decoded.
            while (expected.size() < spans.size() && spans.at(expected.size()).second <= at)
                expected << decoded(spans.at(expected.size()).first, spans.at(expected.size()).second);
            QCOMPARE(got, expected);
            // begun is the start of the first reply not yet due. If the read ended inside that
            // reply, the worker holds exactly its bytes so far, minus a cut-off character. If the
            // read ended in filler, the worker holds nothing.
            const int begun = expected.size() < spans.size() ? spans.at(expected.size()).first : at;
            QCOMPARE(worker.receiveBuffer(), begun < at ? decoded(begun, at) : QString());

            // Each literal element is searched for in the worker's output after the previous
            // match. The literal output must therefore be an in-order subsequence of it.
            for (; literalSeen < literal.out.size(); ++literalSeen) {
                while (matched < got.size() && got.at(matched) != literal.out.at(literalSeen))
                    ++matched;
                QVERIFY2(matched < got.size(), qPrintable(literal.out.at(literalSeen)));
                ++matched;
            }
        }
        QCOMPARE(got.size(), spans.size());
        QVERIFY(worker.receiveBuffer().isEmpty());
        // Replies the literal framing never handed on in this round.
        lostByLiteral += got.size() - literal.out.size();
        // On short streams the literal framing must, by the last read, have handed on every reply
        // too.
        if (!longStream)
            QCOMPARE(literal.out, got);
    }
    // The long streams must cost the literal framing over 1000 replies in all, for instance when
    // its unbalanced held text passes 10239 characters and is cleared.
    QVERIFY(lostByLiteral > 1000);
}

QTEST_MAIN(TestDoWorkFraming)
#include "tst_dowork.moc"
