#pragma once

// Two linked pseudo-terminals made by socat, with fixed names in dir: "host" for the side
// under test, "board" for the peer (a scripted one or the board simulator). Stopping removes
// both names, starting again brings them back.

#include "childprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

class PtyPair
{
public:
    explicit PtyPair(const QString &dir)
        : hostPath(QDir(dir).filePath("host"))
        , boardPath(QDir(dir).filePath("board"))
    {
    }
    ~PtyPair() { stop(); }

    bool start()
    {
        process.start("socat", {"-d", "-d", "pty,raw,echo=0,link=" + hostPath,
                                "pty,raw,echo=0,link=" + boardPath});
        if (!process.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(5000);
        while (!(QFileInfo::exists(hostPath) && QFileInfo::exists(boardPath)) && !deadline.hasExpired())
            QTest::qWait(10);
        return QFileInfo::exists(hostPath) && QFileInfo::exists(boardPath);
    }

    void stop() { stopProcess(process); }

    const QString hostPath;
    const QString boardPath;
    QProcess process;
};
