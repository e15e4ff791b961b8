#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QObject>
#include <QString>

#include "link/dowork.h"

// Feeds a byte stream to the link worker's framing as the socket would, one read at a time:
// every 0xFF byte (which UTF-8 text never contains) ends a read and is not passed on. After
// each read it checks that the receive buffer stays bounded and holds only an element begun,
// and every element handed on is
// checked and parsed with a DOM document, as the main window does. Returns an empty string,
// or what went wrong.
inline QString feedFraming(const QByteArray &data, int *elements = nullptr)
{
    DoWork worker;
    QString problem;
    int count = 0;
    QObject::connect(&worker, &DoWork::getInfo, &worker, [&](const QString &element) {
        ++count;
        if (element.size() > DoWork::maxElementChars)
            problem = QStringLiteral("element of %1 characters").arg(element.size());
        else if (!element.startsWith(QLatin1Char('<')) || !element.endsWith(QLatin1Char('>')))
            problem = QStringLiteral("element not from '<' to '>': %1").arg(element.left(80));
        QDomDocument document;
        document.setContent(element);
    });
    int from = 0;
    while (from <= data.size() && problem.isEmpty()) {
        int to = data.indexOf(char(0xFF), from);
        if (to < 0)
            to = data.size();
        if (to > from)
            worker.processReceived(data.mid(from, to - from));
        const QString buffer = worker.receiveBuffer();
        const int held = buffer.size();
        if (held >= DoWork::maxElementChars)
            problem = QStringLiteral("receive buffer holds %1 characters").arg(held);
        else if (held >= DoWork::maxUnbalancedChars && buffer.count('<') != buffer.count('>'))
            problem = QStringLiteral("receive buffer holds %1 unbalanced characters").arg(held);
        else if (held > 0 && !buffer.startsWith(QLatin1Char('<')))
            problem = QStringLiteral("receive buffer holds text before '<': %1").arg(buffer.left(80));
        from = to + 1;
    }
    if (elements)
        *elements = count;
    return problem;
}
