#pragma once

// The main of a QML test run of the models: the QtQuickTest run with a setup object, and a
// warning of the declarative engine during the run fails it.
//
//   connect(engine, &QQmlEngine::warnings, ...)  ->  countQmlWarnings(engine, &warnings);
//   int main(int argc, char **argv) { Setup s; return runQuickTests(argc, argv, "tst_x", DIR, &s, s.warnings); }

#include <QQmlEngine>
#include <QtQuickTest>

// Adds every warning the engine reports to *count.
inline void countQmlWarnings(QQmlEngine *engine, int *count)
{
    QObject::connect(engine, &QQmlEngine::warnings, engine,
                     [count](const QList<QQmlError> &list) { *count += list.size(); });
}

// warnings: the count that countQmlWarnings keeps, read once the run is over.
inline int runQuickTests(int argc, char **argv, const char *name, const char *sourceDir, QObject *setup,
                         const int &warnings)
{
    const int failed = quick_test_main_with_setup(argc, argv, name, sourceDir, setup);
    if (warnings > 0)
        qCritical("%d QML warning(s) during the run", warnings);
    return failed != 0 ? failed : (warnings > 0 ? 1 : 0);
}
