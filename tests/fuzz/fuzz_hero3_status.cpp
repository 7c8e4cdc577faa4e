// HERO3-family replies: status bytes, setting replies and the identification
// reply, decoded alone and through the engine with its transitions.
#include "fuzz_camera.h"
#include "hero3_status_decoder.h"

#include <cstddef>
#include <cstdint>

namespace {

const char* const kUrls[] = {
    "http://10.5.5.9/camera/sx?t=pw",       "http://10.5.5.9/bacpac/se?t=pw",
    "http://10.5.5.9/camera/se?t=pw",       "http://10.5.5.9/camera/VV?t=pw&p=%01",
    "http://10.5.5.9/camera/PT?t=pw&p=%00", "http://10.5.5.9/camera/GA?t=pw&p=%02",
    "http://10.5.5.9/camera/TM?t=pw",       "http://10.5.5.9/bacpac/PW?t=pw&p=%01",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    camera& cam = fuzz::engine();
    const uint8_t selector = data[0];
    data += 1;
    size -= 1;
    const QByteArray bytes = fuzz::take(data, size, size);
    // Mostly well-formed hexadecimal, as the link hands it on; sometimes the
    // raw bytes, which need not be hexadecimal at all.
    const QByteArray hex = (selector & 0x80) ? bytes : bytes.toHex();

    if ((selector & 0x0F) == 0x0F) {
        // An identification reply.
        cam.processinitdata(hex);
        return 0;
    }
    const QString url = QString::fromLatin1(kUrls[selector % (sizeof(kUrls) / sizeof(kUrls[0]))]);
    const Hero3Update update = decodeHero3Reply(url, hex);
    for (const auto& e : update.entries) {
        if (e.index < 0 || e.index >= camera::TAP_INFO_COUNT)
            __builtin_trap();
    }
    hexToUshort(hex);
    // The engine decodes HERO3 replies only while no HERO4 is connected;
    // identification replies among the inputs switch between the families.
    cam.processreadydata(url, hex);
    return 0;
}
