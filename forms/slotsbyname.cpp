#include "forms/slotsbyname.h"

#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace FormSlots {

namespace {

// The signal of smo that a slot named for signal takes: the one of that exact signature, or
// else the first whose signature starts with its name and the slot's arguments (as Qt does,
// with its warning when there is more than one). The signal's method index, or -1.
int signalFor(const QMetaObject *smo, const char *slot, const char *signal)
{
    int index = smo->indexOfSignal(signal);
    if (index >= 0)
        return index;
    QList<QByteArray> compatible;
    const int length = int(qstrlen(signal)) - 1; // without the closing ')'
    for (int k = smo->methodCount() - 1; k >= 0; --k) {
        const QMetaMethod method = smo->method(k);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (!qstrncmp(method.methodSignature().constData(), signal, uint(length))) {
            index = k;
            compatible.prepend(method.methodSignature());
        }
    }
    if (compatible.size() > 1)
        qWarning() << "QMetaObject::connectSlotsByName: Connecting slot" << slot
                   << "with the first of the following compatible signals:" << compatible;
    return index;
}

} // namespace

void connectSlotsByName(QObject *receiver)
{
    if (!receiver)
        return;
    const QMetaObject *mo = receiver->metaObject();
    // The objects in Qt's order: the descendants, then the receiver itself.
    const QObjectList objects = receiver->findChildren<QObject *>(QString()) << receiver;
    QHash<QByteArray, QVector<int>> byName;
    for (int j = 0; j < objects.size(); ++j) {
        const QByteArray name = objects.at(j)->objectName().toLatin1();
        if (!name.isEmpty())
            byName[name].append(j);
    }

    for (int i = 0; i < mo->methodCount(); ++i) {
        const QByteArray slotSignature = mo->method(i).methodSignature();
        const char *slot = slotSignature.constData();
        if (slot[0] != 'o' || slot[1] != 'n' || slot[2] != '_')
            continue;

        // Every object whose name, after "on_", is followed by '_': by its place in the list.
        QVarLengthArray<QPair<int, int>, 4> candidates; // object index, name length
        for (int p = 3; p < slotSignature.size(); ++p) {
            if (slot[p] != '_')
                continue;
            const auto named = byName.constFind(QByteArray::fromRawData(slot + 3, p - 3));
            if (named == byName.constEnd())
                continue;
            for (int j : named.value())
                candidates.append(qMakePair(j, p - 3));
        }
        std::sort(candidates.begin(), candidates.end());

        bool foundIt = false;
        for (const auto &candidate : candidates) {
            const QObject *co = objects.at(candidate.first);
            const char *signal = slot + candidate.second + 4;
            const int signalIndex = signalFor(co->metaObject(), slot, signal);
            if (signalIndex < 0)
                continue;
            if (QMetaObject::connect(co, signalIndex, receiver, i)) {
                foundIt = true;
                break; // one object of a name is enough, as in Qt
            }
        }
        if (foundIt) {
            // Skip the slot's overloads for default arguments.
            while (mo->method(i + 1).attributes() & QMetaMethod::Cloned)
                ++i;
        } else if (!(mo->method(i).attributes() & QMetaMethod::Cloned)) {
            const int paren = slotSignature.indexOf('(');
            const int lastUnderscore = slotSignature.lastIndexOf('_', paren - 1);
            if (lastUnderscore > 3)
                qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", slot);
        }
    }
}

} // namespace FormSlots
