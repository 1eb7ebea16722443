// The settings pages' side of the setting models: a list view over a settings section, the
// entry model of a combo reached from the page, value changes through each form of update, the
// to-be-saved string as a binding, the dependency rules and the entry models surviving the
// script engine's garbage collection. A QML warning fails the run.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "modeltestsupport.h"
#include "quicktestsupport.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "settingtestdata.h"

class Setup : public QObject
{
    Q_OBJECT

public:
    int warnings = 0;

    // Refills the section from the captured answer, as the facade does when an answer arrives.
    Q_INVOKABLE void refill() { m_settings.setSettings(sectionSettings("kora5", "settings"), "kora5"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        countQmlWarnings(engine, &warnings);
        // The program's type registration makes the entry models a type that a page may be
        // handed; without it the pages could not call items().
        qRegisterMetaType<SettingItemListModel *>();
        watchModel(&m_settings);
        refill();
        m_settings.appendSetting({{"type", "combo"}, {"id", "90"}, {"name", "pelix_output1mode"}, {"value", "1"},
                                  {"items", "4"}}, true);
        m_settings.appendSetting({{"type", "slider"}, {"id", "91"}, {"name", "pelix_output1time"}, {"value", "5"},
                                  {"min", "0"}, {"max", "10"}, {"edit", "true"}}, true);
        engine->rootContext()->setContextProperty("fixture", this);
        engine->rootContext()->setContextProperty("settingModel", &m_settings);
    }

private:
    SettingListModel m_settings;
};

int main(int argc, char **argv)
{
    Setup setup;
    return runQuickTests(argc, argv, "tst_settingsqml", QUICK_TEST_SOURCE_DIR, &setup, setup.warnings);
}

#include "tst_settingsqml.moc"
