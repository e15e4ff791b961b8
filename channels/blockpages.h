#pragma once

#include "dynamics/blockeditor.h"

#include <QAbstractButton>
#include <QMap>
#include <QStackedWidget>

#include <functional>
#include <vector>

// The block editors a channel page hosts for the channel it shows. Each editor is bound to one
// block record of the page's channel records; one in the page stack is shown by its page
// button and follows the shown channel while shown. Channel is the page's channel record.
template <class Channel>
class BlockPages
{
public:
    BlockPages(QMap<int, Channel> &channels, const int &currentChannel)
        : channels(channels)
        , currentChannel(currentChannel)
    {
    }

    // The page's stack, once its form is built; before any add().
    void setStack(QStackedWidget *pageStack) { stack = pageStack; }

    // Hosts an editor of the records' block member: bound to the shown channel and loaded at
    // once, inserted at stackIndex and shown by button (or kept out of the stack with -1 and no
    // button, still bound and loaded). The editor is owned by the stack, or else by the page.
    template <class Params>
    void add(BlockEditorOf<Params> *editor, Params Channel::*block, int stackIndex = -1,
             QAbstractButton *button = nullptr)
    {
        Page page;
        page.editor = editor;
        page.bind = [this, editor, block](int channel) {
            auto it = channels.find(channel);
            if (it == channels.end())
                return;
            editor->channel = channel;
            editor->params = &(it.value().*block);
            editor->loadControls(false);
            // The meters show the new channel's last reports, not the old one's.
            editor->showChannelMeters();
        };
        page.bind(currentChannel);
        if (stackIndex >= 0)
            stack->insertWidget(qMin(stackIndex, stack->count()), editor);
        if (button) {
            auto bind = page.bind;
            QObject::connect(button, &QAbstractButton::toggled, editor,
                             [this, editor, bind](bool checked) {
                                 if (!checked)
                                     return;
                                 bind(currentChannel);
                                 stack->setCurrentWidget(editor);
                             });
        }
        page.button = button;
        pages.push_back(page);
    }

    // The shown editor, or null while the page shows its strip.
    BlockEditor *shown() const
    {
        for (const Page &p : pages)
            if (p.button && stack->currentWidget() == p.editor)
                return p.editor;
        return nullptr;
    }

    // After the shown channel changed: the shown editor follows it, the others keep theirs.
    void followChannel()
    {
        if (const Page *p = find(shown()))
            p->bind(currentChannel);
    }

    // The overview's open request, after the page selected the channel: shows the editor's page
    // (its button binds it), or binds it again when it is shown already.
    void open(BlockEditor *editor)
    {
        const Page *p = find(editor);
        if (!p || !p->button)
            return;
        if (stack->currentWidget() != editor)
            p->button->setChecked(true);
        else
            p->bind(currentChannel);
    }

    // Binds the editor to the shown channel and loads it, whether or not its page is shown
    // (after a configuration load). Nothing is sent.
    void bind(BlockEditor *editor)
    {
        if (const Page *p = find(editor))
            p->bind(currentChannel);
    }

    // After a record of channel changed (a reply, a switch): the editor shows it again if it
    // edits that channel for the page now. Nothing is sent.
    void reload(BlockEditor *editor, int channel)
    {
        if (channel == currentChannel && editor->isBound() && editor->channel == channel)
            editor->loadControls(false);
    }

    // The overview's switch of a block: setSwitch gives channel's record its state, send sends
    // the block's command of that record whatever any gate holds, and the editor follows.
    template <class Editor, class Params, class SetSwitch>
    void switchBlock(Editor *editor, Params Channel::*block, int channel, SetSwitch setSwitch,
                     void (Editor::*send)(const Params &))
    {
        auto it = channels.find(channel);
        if (it == channels.end())
            return;
        Params &record = it.value().*block;
        setSwitch(record);
        (editor->*send)(record);
        reload(editor, channel);
    }

private:
    struct Page
    {
        BlockEditor *editor = nullptr;
        QAbstractButton *button = nullptr;
        std::function<void(int)> bind;
    };

    const Page *find(const BlockEditor *editor) const
    {
        for (const Page &p : pages)
            if (p.editor == editor)
                return &p;
        return nullptr;
    }

    QMap<int, Channel> &channels;
    const int &currentChannel;
    QStackedWidget *stack = nullptr;
    std::vector<Page> pages;
};
