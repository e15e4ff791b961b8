#pragma once

#include <QObject>

// Qt posts a polish request for every widget it creates and serves them all before the first
// paint, so every hidden page, block editor and dialog would be styled before the window
// appears. A widget that is not visible is polished anyway when it is shown, measured or
// grabbed; its request is dropped instead, until the requests already posted are served.
class HiddenPolishDeferral : public QObject
{
public:
    // Drops the polish requests of hidden widgets that are waiting now; the filter goes once
    // the event loop has served them.
    static void deferWaitingRequests();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HiddenPolishDeferral() = default;
};
