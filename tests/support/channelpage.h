#pragma once

#include "overview/dspmoudle.h"
#include "support/domtext.h"
#include "support/editorcontrols.h"
#include "support/pageinput.h"
#include "widgets/cpuload.h"

#include <QByteArrayList>
#include <QDomDocument>
#include <QDomElement>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>

// The input or the output page on its own, with the overview page it keeps in step and a
// record of every command it sends. A test class derives from it and calls setUp() and
// tearDown() from its init() and cleanup().
template <class Page>
class ChannelPage
{
protected:
    void setUp()
    {
        clearCpuLoadSamples();
        overview = new DspMoudle;
        page = new Page;
        page->setDspMoudle(overview);
        sent = new QSignalSpy(page, &Page::sendCmdSignal);
    }
    void tearDown()
    {
        delete sent;
        delete page;
        delete overview;
        sent = nullptr;
        page = nullptr;
        overview = nullptr;
        clearCpuLoadSamples();
    }

    QPushButton *button(const QString &name) const { return page->template findChild<QPushButton *>(name); }
    QPushButton *overviewButton(const QString &name) const
    {
        return overview->findChild<QPushButton *>(name);
    }
    template <class T>
    static T *control(const QWidget *editor, const QString &name)
    {
        return controlIn<T>(editor, name);
    }
    QByteArrayList sentCommands() const { return spiedCommands(*sent); }
    QDomElement element(const QString &xml) { return parseElement(doc, xml); }

    DspMoudle *overview = nullptr;
    Page *page = nullptr;
    QSignalSpy *sent = nullptr;
    QDomDocument doc;
};
