/*
 * Turns an FFmpeg error value and the stage it failed at into a PlayerError code. A link-down
 * error wins over stage and time-out, and each stage then applies its own rules.
 */
#include "error_map.h"

#include "player_types.h"

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

namespace ombra::player {

bool isLinkDownError(int averror)
{
    return averror == AVERROR(ENETUNREACH) || averror == AVERROR(EHOSTUNREACH) ||
           averror == AVERROR(ENETDOWN) || averror == AVERROR(EHOSTDOWN);
}

namespace {

bool isConnectionError(int averror)
{
    return averror == AVERROR(ECONNREFUSED) || averror == AVERROR(ECONNRESET) ||
           averror == AVERROR(ECONNABORTED) || averror == AVERROR(EPIPE) || averror == AVERROR(ETIMEDOUT) ||
           averror == AVERROR(EIO);
}

}  // namespace

int errorCodeFor(int averror, FailureStage stage, bool live, bool timedOut)
{
    // Checked before the stage, so an unreachable network reads as LinkDown even when our open
    // time-out also fired.
    if (isLinkDownError(averror))
        return PlayerError::LinkDown;
    switch (stage) {
        case FailureStage::Open:
            if (timedOut)
                return PlayerError::OpenTimeout;
            // Only the open stage tells connection errors apart: AVERROR(ECONNREFUSED) without a
            // time-out gives NetworkError, and anything else gives OpenError.
            if (isConnectionError(averror))
                return PlayerError::NetworkError;
            return PlayerError::OpenError;
        case FailureStage::Stream:
            if (timedOut)
                return PlayerError::OpenTimeout;
            return PlayerError::StreamError;
        case FailureStage::Read:
            // The time-out flag is ignored here.
            return live ? PlayerError::LiveReadError : PlayerError::StreamError;
    }
    // Reached only for a stage value outside the enum.
    return PlayerError::OpenError;
}

}  // namespace ombra::player
