// The QML tests' stand-ins for the facade, the client settings and the pages' face of the
// window are held to the real ones: every signal, property and function a stand-in declares
// exists on the real one with that name, for signals and functions with that number of
// arguments, and a property is writable on the stand-in only where the real one lets it be
// written. A stand-in that drifted from the real one would let a page test pass on a call, or a
// write, that the program cannot make.

#include "appsettings.h"
#include "jzkconnect.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a class offers QML: properties by name, signals and callables by name and argument
// count (a C++ method with default arguments offers each shorter form too).
struct Face
{
    QSet<QString> properties;
    QSet<QString> writable;
    QSet<QString> signalForms;
    QSet<QString> callableForms;
    QSet<QString> names;

    static QString form(const QMetaMethod &m) { return QString::fromLatin1(m.name()) + QLatin1Char('/') + QString::number(m.parameterCount()); }

    static Face of(const QMetaObject &meta, int methodFrom, int propertyFrom)
    {
        Face face;
        for (int i = propertyFrom; i < meta.propertyCount(); ++i) {
            face.properties.insert(QString::fromLatin1(meta.property(i).name()));
            if (meta.property(i).isWritable())
                face.writable.insert(QString::fromLatin1(meta.property(i).name()));
            face.names.insert(QString::fromLatin1(meta.property(i).name()));
        }
        for (int i = methodFrom; i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            if (m.methodType() == QMetaMethod::Signal)
                face.signalForms.insert(form(m));
            else if (m.access() == QMetaMethod::Public || m.methodType() == QMetaMethod::Method)
                face.callableForms.insert(form(m));
            face.names.insert(QString::fromLatin1(m.name()));
        }
        return face;
    }
};

} // namespace

class TestStandIns : public QObject
{
    Q_OBJECT

private slots:
    void standInDeclaresOnlyTheFace_data();
    void standInDeclaresOnlyTheFace();
};

void TestStandIns::standInDeclaresOnlyTheFace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("real");
    // The stand-in's own means of testing (call records, canned results, the fake models it
    // hands out): none of them may be a name of the real face.
    QTest::addColumn<QStringList>("ownMembers");

    const QStringList recorder{"calls", "record", "called", "clearCalls"};
    QTest::newRow("shell's facade") << QStringLiteral("support/FakeJzkConnect.qml") << QStringLiteral("JZKConnect")
        << recorder + QStringList{"startResult", "startFailureReason", "startFailureTexts", "supportedFeatures", "automationRow", "supportedRow",
                                  "automationModel", "supportedModel", "featuresModel", "categories", "userForm"};
    QTest::newRow("pages' facade") << QStringLiteral("pages/PagesFacade.qml") << QStringLiteral("JZKConnect")
        << recorder + QStringList{"callsOf", "mergeResult", "nameCheckResult", "writeResult", "qrcodeResult", "loadChosenResult",
                                  "manualResult",
                                  "keptListSendable",
                                  "usersModel", "proxyModel", "qrcModel", "qrcTmpModel", "timersModel", "sdModel",
                                  "listFiles", "upgradeFiles", "searchForm", "userForm", "timerForm", "sdForm", "pinForm"};
    QTest::newRow("client settings") << QStringLiteral("support/FakeAppSettings.qml") << QStringLiteral("AppSettings")
        << QStringList();
    // The page tests' face of the window derives from the window's own type and only does the
    // window's work over the test's stack: it declares nothing the window's face lacks.
    QTest::newRow("pages' face of the window") << QStringLiteral("pages/PageShellApi.qml")
        << QStringLiteral("qrc:/qml/components/ShellApi.qml") << QStringList();
}

void TestStandIns::standInDeclaresOnlyTheFace()
{
    QFETCH(QString, file);
    QFETCH(QString, real);
    QFETCH(QStringList, ownMembers);

    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(JZK_QML_TEST_DIR "/") + file));
    QScopedPointer<QObject> standIn(component.create());
    QVERIFY2(standIn, qPrintable(component.errorString()));

    // The real one is a C++ class of the facade, or a QML type of the program's own.
    QScopedPointer<QObject> realObject;
    const QMetaObject *realMeta = &AppSettings::staticMetaObject;
    if (real == QLatin1String("JZKConnect")) {
        realMeta = &JZKConnect::staticMetaObject;
    } else if (real.startsWith(QLatin1String("qrc:"))) {
        QQmlComponent realComponent(&engine, QUrl(real));
        realObject.reset(realComponent.create());
        QVERIFY2(realObject, qPrintable(realComponent.errorString()));
        realMeta = realObject->metaObject();
        // Derived from the real type, not a copy of its names.
        bool derived = false;
        for (const QMetaObject *m = standIn->metaObject()->superClass(); m && !derived; m = m->superClass())
            derived = qstrcmp(m->className(), realMeta->className()) == 0;
        QVERIFY2(derived, qPrintable(file + QStringLiteral(" does not derive from ") + real));
    }
    const Face face = Face::of(*realMeta, 0, 0);
    // Only what the stand-in's own document declares, not what its base type (QtObject,
    // ListModel) brings.
    const QMetaObject *meta = standIn->metaObject();
    const Face declared = Face::of(*meta, meta->methodOffset(), meta->propertyOffset());

    const QSet<QString> own(ownMembers.cbegin(), ownMembers.cend());
    QStringList wrong;
    for (const QString &name : own) {
        if (!declared.names.contains(name))
            wrong << name + QStringLiteral(" is listed as its own but not declared");
        if (face.names.contains(name))
            wrong << name + QStringLiteral(" is a name of ") + real + QStringLiteral(", not the stand-in's own");
    }

    QSet<QString> notifiers;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.hasNotifySignal())
            notifiers.insert(Face::form(p.notifySignal()));
        const QString name = QString::fromLatin1(p.name());
        if (!own.contains(name) && !face.properties.contains(name))
            wrong << QStringLiteral("property ") + name;
        else if (!own.contains(name) && p.isWritable() != face.writable.contains(name))
            wrong << QStringLiteral("property ") + name + (p.isWritable() ? QStringLiteral(" writable") : QStringLiteral(" read-only"));
    }
    for (const QString &form : declared.signalForms) {
        if (!notifiers.contains(form) && !own.contains(form.section(QLatin1Char('/'), 0, 0)) && !face.signalForms.contains(form))
            wrong << QStringLiteral("signal ") + form;
    }
    for (const QString &form : declared.callableForms) {
        if (!own.contains(form.section(QLatin1Char('/'), 0, 0)) && !face.callableForms.contains(form))
            wrong << QStringLiteral("function ") + form;
    }
    wrong.sort();
    QVERIFY2(wrong.isEmpty(), qPrintable(file + QStringLiteral(": not on the face of ") + real
                                         + QStringLiteral(" (name/arguments/writable): ") + wrong.join(QStringLiteral(", "))));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder (0700), so the platform has nothing to warn about.
    QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);
    TestStandIns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standins.moc"
