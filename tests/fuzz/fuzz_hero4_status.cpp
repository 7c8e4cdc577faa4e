// HERO4 status bodies straight into the decoder and the engine.
#include "fuzz_camera.h"
#include "hero4_status_decoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    camera& cam = fuzz::engine();
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    Hero4Status status;
    // Every status and settings entry of an accepted body must index into the camera's table, from
    // 0 to below TAP_INFO_COUNT; any other index traps.
    if (decodeHero4Status(body, &status)) {
        for (const auto& e : status.status) {
            if (e.index < 0 || e.index >= camera::TAP_INFO_COUNT)
                __builtin_trap();
        }
        for (const auto& e : status.settings) {
            if (e.index < 0 || e.index >= camera::TAP_INFO_COUNT)
                __builtin_trap();
        }
    }
    // The engine reads the body even when the decoder refused it.
    cam.jsonCamStatus(body);
    return 0;
}
