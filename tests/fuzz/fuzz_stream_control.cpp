// The live-stream control's exchange with the camera (remote_ui_b, which
// logs the camera's reply): any bytes as the answer to the restart or the
// stop request, from a real peer on loopback that then closes.
#include "fuzz_peer.h"
#include "hero4streaming.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::peer();
    static hero4streaming* control = new hero4streaming;
    // The first byte picks the request and the firmware's form of it.
    const uint8_t how = data[0];
    control->m_proto_v2 = how & 1;
    control->m_gpstream = (how >> 1) & 1;
    const QByteArray answer(reinterpret_cast<const char*>(data + 1), int(size - 1));

    fuzz::answerNext(8080, answer);
    if (how & 4)
        control->stopStreaming();
    else
        control->startStreaming();
    if (!fuzz::peerWasAsked())
        __builtin_trap();
    return 0;
}
