#include "facadesignals.h"

#include <QMetaMethod>

QStringList FacadeSignals::passOnTo(QObject &face)
{
    QStringList missing;
    const QMetaObject &own = staticMetaObject;
    const QMetaObject *faceMeta = face.metaObject();
    for (int i = own.methodOffset(); i < own.methodCount(); ++i) {
        const QMetaMethod signal = own.method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const int target = faceMeta->indexOfSignal(signal.methodSignature().constData());
        if (target < 0 || !connect(this, signal, &face, faceMeta->method(target)))
            missing << QString::fromLatin1(signal.methodSignature());
    }
    return missing;
}
