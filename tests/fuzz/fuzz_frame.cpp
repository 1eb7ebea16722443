// Received bytes through the frame cutter and the frame reader: nothing may crash, read past
// the input or hang, and every frame the reader accepts must survive writing and reading again.
#include "jzkdriver.h"
#include "jzkpacket.h"
#include "fuzzsupport.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

void readFrame(const QByteArray &frame)
{
    const JZKPacket packet(frame);
    if (!packet.isValid())
        return;
    const QByteArray again = packet.toFrame();
    fuzz::check(!again.isEmpty()); // a frame read off the wire always fits one frame
    if (again.size() < JZKPacket::MinReceivedSize)
        return;
    const JZKPacket reread(again);
    fuzz::check(reread.isValid());
    fuzz::check(reread.sequence() == packet.sequence() && reread.source() == packet.source()
          && reread.destination() == packet.destination());
    fuzz::check(reread.commandCount() == packet.commandCount());
    for (int i = 0; i < packet.commandCount(); ++i)
        fuzz::check(reread.CommandAt(i) == packet.CommandAt(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(fuzz::quiet), true);
    Q_UNUSED(installed);
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));

    // The whole input as one cut-out frame.
    readFrame(input);

    // The input as a stream in two chunks, split where its first byte says.
    const int split = input.isEmpty() ? 0 : quint8(input.at(0)) % (input.size() + 1);
    QByteArray buffer = input.left(split);
    QList<QByteArray> frames = JZKDriver::cutFrames(buffer);
    buffer.append(input.mid(split));
    frames += JZKDriver::cutFrames(buffer);
    fuzz::check(buffer.size() <= JZKDriver::MaxWireFrameSize);
    for (const QByteArray &frame : frames) {
        fuzz::check(frame.startsWith(char(JZKPacket::StartMarker)) && frame.endsWith(char(JZKPacket::EndMarker)));
        fuzz::check(frame.count(char(JZKPacket::StartMarker)) == 1);
        readFrame(frame);
    }
    return 0;
}
