#pragma once

// Collects the messages logged through Qt's message logger while it lives (from any thread),
// so a test can check which messages a run produced and in which order:
//
//   LogCapture log;
//   data.initialize(false);
//   QVERIFY(log.contains(QtWarningMsg, "[SharedData]: Init ENDED"));

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <mutex>

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Every message text so far, in order (all levels).
    QStringList texts() const;
    bool contains(QtMsgType type, const QString &text) const;
    int count(const QString &text) const;
    // Whether the texts occur in this order (others may stand between them).
    bool inOrder(const QStringList &sequence) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable std::mutex m_lock;
    QList<QPair<QtMsgType, QString>> m_messages;
    QtMessageHandler m_previous;
    LogCapture *m_outer;
};
