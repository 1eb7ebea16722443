// The pages' side of the list models: a ListView bound to a model shows its rows, follows a
// refill and reads get() and count as the pages do. A QML warning fails the run.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "automationlistmodel.h"
#include "inputlistmodel.h"
#include "modeltestsupport.h"
#include "quicktestsupport.h"

class Setup : public QObject
{
    Q_OBJECT

public:
    int warnings = 0;

    // Refills from the page's side, as the facade does when an answer arrives.
    Q_INVOKABLE void refillInputs(const QVariantList &bytes) { m_inputs.setInputs(bytes); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        countQmlWarnings(engine, &warnings);
        watchModel(&m_inputs);
        watchModel(&m_automations);
        m_inputs.setInputs({"9", "56"});
        m_automations.setAutomations({QVariantMap{{"id", "4"}, {"class", "80"}, {"name", "Gateway"}}}, false);
        m_automations.updateStates(4, {{"respcode", "ok"}, {"outputs", QVariantList{"1", "0", "1"}}});
        engine->rootContext()->setContextProperty("fixture", this);
        engine->rootContext()->setContextProperty("inputModel", &m_inputs);
        engine->rootContext()->setContextProperty("automationModel", &m_automations);
    }

private:
    InputListModel m_inputs{InputListModel::COMMAND_INPUTS};
    AutomationListModel m_automations;
};

int main(int argc, char **argv)
{
    Setup setup;
    return runQuickTests(argc, argv, "tst_modelsqml", QUICK_TEST_SOURCE_DIR, &setup, setup.warnings);
}

#include "tst_modelsqml.moc"
