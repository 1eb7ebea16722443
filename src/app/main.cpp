// The program's entry: identity and command line, then the program itself (program.h).
#include "commandline.h"
#include "program.h"
#include "quitsignals.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    {
        // The rendering choice must be made before the application object exists; the options
        // are read properly (help, version, errors) once it does.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        Startup::applyRenderingAttribute(CommandLine::openGlRequested(arguments));
    }

    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    CommandLine commandLine;
    commandLine.process(app);
    commandLine.applyFlags();

    // Ctrl-C and a stop request end the run as closing the window does.
    QuitSignals::install();
    Program program;
    if (program.start(app) == Program::Start::Failed)
        return 1;
    return app.exec();
}
