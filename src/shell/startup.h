#pragma once

// The steps of the program's start that do not need the facade, in the order the entry runs
// them. Every line they log carries the tag "Lumoset".

#include <QLocale>
#include <QString>

#include <functional>

class QCoreApplication;
class QTranslator;

namespace Startup {

// Organisation "Zantor", application "JZKConnectApp", version "2.0": every file path of the
// front end derives from them.
void setApplicationIdentity();

// "Lumoset.log" in the per-user application data folder.
QString defaultLogFilePath();

// The one message handler of the run: the log file when logToFile is set (logFilePath, or
// its default when empty) and it opens, the framework's default handling when it does not,
// the console otherwise. True when the chosen handler is in place.
bool installLogHandler();

// The start lines (debug level): application and versions, then logTlsSupport.
void logStartLines();
// The start lines of the framework's TLS support. Finding the TLS library takes milliseconds
// (it is loaded then), so the program runs this on a thread of its own while its window loads.
void logTlsSupport();

// OpenGL ES rendering must be chosen before the application object exists.
void applyRenderingAttribute(bool useOpenGl);
// The warning that tells which rendering was chosen.
void logRenderingChoice(bool useOpenGl);

// The system's network bearers, which the first network access manager of the process would
// otherwise look for on the calling thread, waiting milliseconds for their plugins: the program
// runs this on a thread of its own before it builds the facade and its HTTP client.
void prepareNetworkAccess();

// The Lato fonts of the resources, in two steps. addFonts adds them to the font database and
// gives the regular face's families; the database is thread-safe, and its first use reads the
// system's fonts (milliseconds), so the program runs this on a thread of its own while it
// builds the facade. useFonts then makes the first family the application's font, on the main
// thread; false (and the platform's font) when the fonts could not be loaded.
QStringList addFonts();
bool useFonts(const QStringList &families);

// What the translation choice needs of the facade: the language kept by the client settings
// and the setter that turns a language text into one of the supported codes.
struct UiLanguage
{
    std::function<QString()> get;
    std::function<void(const QString &lang, bool detect)> set;
};

// Picks and installs the user-interface translation ("translation_" + language from the
// folder), with English as the fallback. Returns the translation that was installed ("it",
// "en"), or "" when not even the fallback could be.
QString installTranslation(QCoreApplication &app, QTranslator &translator, const UiLanguage &language,
                           const QLocale &locale = QLocale::system(),
                           const QString &folder = QStringLiteral(":/translations"));

} // namespace Startup
