// The HERO4 link's reply reader: arbitrary bytes in arbitrary pieces, then
// the body of a complete reply through the status decoder and its date
// through the clock.
#include "camera_clock.h"
#include "fuzz_camera.h"
#include "hero4_reply.h"
#include "hero4_status_decoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    camera& cam = fuzz::engine();
    // The first byte sets the size of the pieces the bytes arrive in.
    const size_t piece = size_t(data[0] % 64) + 1;
    const bool closed = data[0] & 0x40;
    data += 1;
    size -= 1;

    Hero4Reply reply;
    while (size > 0 && reply.state() == Hero4Reply::Incomplete)
        reply.feed(fuzz::take(data, size, piece));
    if (closed)
        reply.finish();
    if (reply.body().size() > Hero4Reply::kMaxBodyBytes)
        __builtin_trap();
    if (!reply.isComplete())
        return 0;

    Hero4Status status;
    decodeHero4Status(reply.body(), &status);
    WebDate date;
    readWebDate(reply.header("Date"), &date);
    cam.clockConnected(1, reply.header("Date"));
    cam.jsonCamStatus(reply.body());
    return 0;
}
