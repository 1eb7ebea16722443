#pragma once

// The program after its application object exists and its command line has been read: the
// start lines, fonts, the declarative engine with the objects the user interface talks to, the
// translation and the main page. main() and the end-to-end tests both start the program here,
// so the tests run exactly what a user runs.

#include <QQmlApplicationEngine>
#include <QTranslator>

#include <memory>

class ApplicationInfo;
class JZKConnect;
class QApplication;

class Program
{
public:
    enum class Start { Window, Failed };

    Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
    ~Program();

    // Everything after the command line: log handler, start lines, fonts, engine, facade,
    // translation, the main page. Window: the main page is shown; Failed: no window could be made.
    Start start(QApplication &app);

    QQmlApplicationEngine &engine() { return m_engine; }
    JZKConnect *facade() const { return m_facade; }

private:
    QQmlApplicationEngine m_engine;
    QTranslator m_translator;
    JZKConnect *m_facade = nullptr;
};
