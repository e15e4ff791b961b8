#pragma once

#include "support/conferencepage.h"
#include "support/modaldialogcloser.h"

#include <QByteArrayList>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QtTest>

// A noise suppression with a local-input column, on whichever page carries it (the noise
// suppressor, the feedback suppressor's local noise suppression). Both follow one set of rules:
// the guard at 70, the level 6..18 with its arrows, the AUTOMIXER rule and the automixer's
// coupling, the reply's level and inputs, the file element's level and list. Only the command,
// the tags and the overview's indicator differ; the test class names those, and its slots call
// the cases below (a case's rows come from the matching ...Rows function).
template <class Page>
class LocalSuppressionCases : protected ConferencePage<Page>
{
protected:
    using Base = ConferencePage<Page>;
    using Base::button;
    using Base::overviewButton;
    using Base::page;
    using Base::parse;
    using Base::sent;
    using Base::sentCommands;
    using Base::setAutoMode;
    using Base::setCpuLoad;

    virtual ~LocalSuppressionCases() = default;

    // The page's command with `ans` as sent (the level, or 0 while off) and the selected keys.
    virtual QByteArray command(int ans, const QList<int> &keys) const = 0;
    virtual QByteArray builtCommand() const = 0;
    virtual QString replyTag() const = 0;
    virtual QString fileTag() const = 0;
    virtual void applyReply(const QDomElement &reply) = 0;
    virtual void readFile(const QDomElement &element) = 0;
    // The overview's switch that follows the suppression, or null where none does.
    virtual QPushButton *indicator() const = 0;

    // open, one "<In no="k"></In>" per key, close: the shape of both pages' commands.
    static QByteArray listCommand(const QByteArray &open, const QList<int> &keys,
                                  const QByteArray &close)
    {
        QByteArray text = open;
        for (int key : keys)
            text += "<In no=\"" + QByteArray::number(key) + "\"></In>";
        return text + close;
    }

    QPushButton *in(int c) const { return button(QStringLiteral("input%1Btn").arg(c)); }
    QPushButton *automixer() const { return button(QStringLiteral("input96Btn")); }
    QSpinBox *level() const { return this->template child<QSpinBox>(QStringLiteral("ansSpinBox")); }
    void click(const QString &name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            button(name)->click();
    }
    // The indicator shows `on`; where there is none, neither overview switch moved.
    void verifyIndicator(bool on) const
    {
        if (QPushButton *shown = indicator()) {
            QCOMPARE(shown->isChecked(), on);
            return;
        }
        QVERIFY(!overviewButton(QStringLiteral("ansActiveBtn"))->isChecked());
        QVERIFY(!overviewButton(QStringLiteral("fbsActiveBtn"))->isChecked());
    }

    static void guardRows()
    {
        QTest::addColumn<int>("load");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no report yet") << -1 << false;
        QTest::newRow("69") << 69 << false;
        QTest::newRow("70") << 70 << true;
        QTest::newRow("100") << 100 << true;
    }

    void guardCase()
    {
        QFETCH(int, load);
        QFETCH(bool, refused);
        if (load >= 0)
            setCpuLoad(load);
        ModalDialogCloser closer;
        click(QStringLiteral("activeBtn"));
        QCOMPARE(closer.count(), refused ? 1 : 0);
        QCOMPARE(button(QStringLiteral("activeBtn"))->isChecked(), !refused);
        verifyIndicator(!refused);
        if (refused) {
            QCOMPARE(closer.lastText(),
                     QStringLiteral("The CPU usage is so high \nthat you can't enable any more "
                                    "DSP modules!"));
            QCOMPARE(sent->count(), 0);
            QCOMPARE(builtCommand(), command(0, {}));
            return;
        }
        // Switching off passes at any load.
        setCpuLoad(100);
        click(QStringLiteral("activeBtn"));
        QCOMPARE(closer.count(), 0);
        QCOMPARE(sentCommands(), QByteArrayList({command(6, {}), command(0, {})}));
        verifyIndicator(false);
    }

    void levelArrowsCase()
    {
        click(QStringLiteral("downPushButton"));
        QCOMPARE(sent->count(), 0);
        QCOMPARE(level()->value(), 6);
        click(QStringLiteral("upPushButton"), 12);
        QCOMPARE(level()->value(), 18);
        QCOMPARE(sent->count(), 12);
        QCOMPARE(sentCommands().last(), command(0, {}));
        click(QStringLiteral("upPushButton"));
        QCOMPARE(sent->count(), 12);
        click(QStringLiteral("activeBtn"));
        QCOMPARE(sentCommands().last(), command(18, {}));
        sent->clear();
        click(QStringLiteral("downPushButton"), 12);
        QCOMPARE(level()->value(), 6);
        QCOMPARE(sentCommands().last(), command(6, {}));
        click(QStringLiteral("downPushButton"));
        QCOMPARE(sent->count(), 12);
    }

    void automixerRuleAndCouplingCase()
    {
        in(2)->click();
        in(4)->click();
        sent->clear();
        // Without AUTOMIXER the coupling only records the flags.
        setAutoMode({2, 5});
        QCOMPARE(sent->count(), 0);
        QVERIFY(in(2)->isChecked() && in(2)->isEnabled());

        // Checking AUTOMIXER clears and greys the inputs in auto mode; its command shows that.
        automixer()->click();
        QVERIFY(!in(2)->isChecked() && !in(2)->isEnabled() && !in(5)->isEnabled());
        QVERIFY(in(4)->isChecked() && in(4)->isEnabled());
        QCOMPARE(sentCommands(), QByteArrayList({command(0, {3, 96})}));
        sent->clear();

        // Entering auto mode: a checked input is dropped and sent, an unchecked one only greyed.
        page->setLocalInSlot(3, false);
        page->setLocalInSlot(6, false);
        QCOMPARE(sentCommands(), QByteArrayList({command(0, {96})}));
        QVERIFY(!in(4)->isEnabled() && !in(7)->isEnabled());
        sent->clear();
        // Leaving it: enabled again, still unchecked, nothing sent.
        page->setLocalInSlot(3, true);
        QVERIFY(in(4)->isEnabled() && !in(4)->isChecked());
        QCOMPARE(sent->count(), 0);

        // Unchecking AUTOMIXER enables all sixteen, also those in auto mode, with one command.
        automixer()->click();
        for (int c = 1; c <= 16; ++c)
            QVERIFY(in(c)->isEnabled());
        QCOMPARE(sentCommands(), QByteArrayList({command(0, {})}));
        verifyIndicator(false);
    }

    void couplingIgnoresOtherChannelsCase()
    {
        automixer()->click();
        in(1)->click();
        sent->clear();
        for (int chan : {-1, 16, 96, 99, -(1 << 30)})
            page->setLocalInSlot(chan, false);
        QCOMPARE(sent->count(), 0);
        QCOMPARE(builtCommand(), command(0, {0, 96}));
    }

    // %1 in a reply is the page's reply tag.
    static void replyRows()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("keys");
        // Before each reply: on at 9 with input 2 selected; inputs 4 and 6 in auto mode.
        QTest::newRow("ans 12") << "<%1 ans=\"12\"><In no=\"0\"></In></%1>" << true << 12
                                << QList<int>{0};
        QTest::newRow("ans 6") << "<%1 ans=\"6\"/>" << true << 6 << QList<int>{};
        QTest::newRow("ans 18") << "<%1 ans=\"18\"/>" << true << 18 << QList<int>{};
        QTest::newRow("ans 5 switches off") << "<%1 ans=\"5\"/>" << false << 9 << QList<int>{};
        QTest::newRow("ans 19 switches off") << "<%1 ans=\"19\"/>" << false << 9 << QList<int>{};
        QTest::newRow("ans 0 switches off") << "<%1 ans=\"0\"/>" << false << 9 << QList<int>{};
        QTest::newRow("unreadable ans switches off")
            << "<%1 ans=\"1e3\"/>" << false << 9 << QList<int>{};
        QTest::newRow("ahc=\"0\" switches nothing") << "<%1 ahc=\"0\" ans=\"10\"/>" << true << 10
                                         << QList<int>{};
        QTest::newRow("without ans only the selection")
            << "<%1 ahc=\"1\"><In no=\"12\"/><In no=\"17\"/><Out no=\"2\"/><In/></%1>" << true
            << 9 << QList<int>{0, 12};
        QTest::newRow("96 after an input in auto mode clears it")
            << "<%1 ans=\"9\"><In no=\"3\"/><In no=\"96\"/></%1>" << true << 9
            << QList<int>{96};
        QTest::newRow("96 before it clears it as well")
            << "<%1 ans=\"9\"><In no=\"96\"/><In no=\"3\"/></%1>" << true << 9
            << QList<int>{96};
        QTest::newRow("an input in auto mode without 96")
            << "<%1 ans=\"9\"><In no=\"5\"/></%1>" << true << 9 << QList<int>{5};
        QTest::newRow("another tag") << "<%1x ans=\"12\"/>" << true << 9 << QList<int>{1};
    }

    void replyCase()
    {
        QFETCH(QString, reply);
        QFETCH(bool, on);
        QFETCH(int, shown);
        QFETCH(QList<int>, keys);
        click(QStringLiteral("upPushButton"), 3);
        click(QStringLiteral("activeBtn"));
        in(2)->click();
        setAutoMode({4, 6});
        sent->clear();
        QDomDocument doc;
        applyReply(parse(doc, reply.arg(replyTag())));
        QCOMPARE(sent->count(), 0);
        QCOMPARE(button(QStringLiteral("activeBtn"))->isChecked(), on);
        verifyIndicator(on);
        QCOMPARE(level()->value(), shown);
        QCOMPARE(builtCommand(), command(on ? shown : 0, keys));
        if (reply.contains("\"96\"")) {
            // Whatever the order of the list, no input in auto mode stays checked but grey.
            QVERIFY(!in(4)->isEnabled());
            QVERIFY(!in(4)->isChecked());
            QVERIFY(!in(6)->isEnabled());
            QVERIFY(in(1)->isEnabled());
        }
    }

    // %1 in an element is the page's file tag.
    static void configLoadRows()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("keys");
        // Before each load: off at level 8, input 1 selected.
        QTest::newRow("the writer's element, with a hidden input")
            << "<%1><active>1</active><status>12</status><Ins><In no=\"11\"/><In no=\"96\"/>"
               "</Ins></%1>"
            << true << true << 12 << QList<int>{11, 96};
        QTest::newRow("status 3 is refused") << "<%1><active>1</active><status>3</status></%1>"
                                             << true << true << 8 << QList<int>{};
        QTest::newRow("status 5 is refused") << "<%1><active>1</active><status>5</status></%1>"
                                             << true << true << 8 << QList<int>{};
        QTest::newRow("status 25 is refused")
            << "<%1><active>1</active><status>25</status></%1>" << true << true << 8
            << QList<int>{};
        QTest::newRow("unreadable status is refused")
            << "<%1><active>1</active><status>nan</status><status>1e3</status>"
               "<status>99999999999</status><status>-2147483648</status></%1>"
            << true << true << 8 << QList<int>{};
        QTest::newRow("the last readable status counts")
            << "<%1><status>17</status><status>40</status></%1>" << true << false << 17
            << QList<int>{};
        QTest::newRow("no children clears the selection")
            << "<%1/>" << true << false << 8 << QList<int>{};
        QTest::newRow("any child tag, unknown numbers skipped")
            << "<%1><Ins><x no=\"4\"/><In no=\"16\"/><In no=\"-3\"/></Ins><Other/></%1>" << true
            << false << 8 << QList<int>{4};
        QTest::newRow("another tag") << "<Other><active>1</active></Other>" << false << false
                                     << 8 << QList<int>{};
    }

    void configLoadCase()
    {
        QFETCH(QString, element);
        QFETCH(bool, sends);
        QFETCH(bool, on);
        QFETCH(int, shown);
        QFETCH(QList<int>, keys);
        click(QStringLiteral("upPushButton"), 2);
        in(1)->click();
        sent->clear();
        QDomDocument doc;
        readFile(parse(doc, element.arg(fileTag())));
        QCOMPARE(sentCommands(),
                 sends ? QByteArrayList({command(on ? shown : 0, keys)}) : QByteArrayList());
        QCOMPARE(level()->value(), shown);
        QCOMPARE(button(QStringLiteral("activeBtn"))->isChecked(), on);
        verifyIndicator(on);
    }

    void configLoadAppliesTheAutomixerRuleLastCase()
    {
        setAutoMode({3});
        QDomDocument doc;
        readFile(parse(doc, QStringLiteral("<%1><Ins><In no=\"96\"/><In no=\"2\"/><In no=\"4\"/>"
                                           "</Ins></%1>")
                                .arg(fileTag())));
        QVERIFY(!in(3)->isChecked() && !in(3)->isEnabled());
        QVERIFY(in(5)->isChecked() && in(5)->isEnabled());
        QCOMPARE(sentCommands(), QByteArrayList({command(0, {4, 96})}));
    }
};
