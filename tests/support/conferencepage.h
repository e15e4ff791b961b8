#pragma once

#include "overview/dspmoudle.h"
#include "support/domtext.h"
#include "support/pageinput.h"
#include "widgets/cpuload.h"

#include <QByteArrayList>
#include <QDomDocument>
#include <QDomElement>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>

// One conferencing page (the echo canceller, the noise suppressor, ...) on its own, with the
// overview page it keeps in step and a record of every command it sends. A test class derives
// from it and calls setUp() and tearDown() from its init() and cleanup().
template <class Page>
class ConferencePage
{
protected:
    void setUp()
    {
        clearCpuLoadSamples();
        overview = new DspMoudle;
        page = new Page;
        page->dspMoudle = overview;
        sent = new QSignalSpy(page, &Page::sendCmdSignal);
    }
    void tearDown()
    {
        delete sent;
        delete page;
        delete overview;
        clearCpuLoadSamples();
    }

    template <class T> T *child(const QString &name) const
    {
        return page->template findChild<T *>(name);
    }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    QPushButton *overviewButton(const QString &name) const
    {
        return overview->findChild<QPushButton *>(name);
    }

    QByteArrayList sentCommands() const { return spiedCommands(*sent); }
    QByteArrayList takeSent()
    {
        const QByteArrayList out = sentCommands();
        sent->clear();
        return out;
    }
    // Leaves only the listed channels (1..16) in the automixer's auto mode.
    void setAutoMode(const QList<int> &channels)
    {
        for (int c = 1; c <= 16; ++c)
            page->setLocalInSlot(c - 1, !channels.contains(c));
    }

    // The unit's load as one report of `percent`.
    static void setCpuLoad(int percent)
    {
        clearCpuLoadSamples();
        appendCpuLoadSample(percent * kCpuLoadPerPercent);
    }
    static QDomElement parse(QDomDocument &doc, const QString &xml) { return parseElement(doc, xml); }

    Page *page = nullptr;
    DspMoudle *overview = nullptr;
    QSignalSpy *sent = nullptr;
};
