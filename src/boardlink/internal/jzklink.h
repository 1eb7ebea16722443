#pragma once

#include <QByteArray>
#include <QObject>

// The driver's one link to the boards, over a serial port (portlistener) or TCP (NetListener).
// It carries bytes both ways and knows nothing of frames.
class JZKLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isUp() const = 0;
    // Any thread; a write queued to the link's own thread counts as written. 0 when it
    // cannot be written.
    virtual qint64 writeBytes(const QByteArray &data) = 0;

signals:
    void bytesReceived(QByteArray data);
    // The link's device went away (a serial port removed) or came (back).
    void lost();
    void arrived();
};
