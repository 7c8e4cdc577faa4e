// Which PlayerError code an FFmpeg failure becomes.  Pure functions, so the
// table can be checked without a network.
#pragma once

namespace ombra::player {

enum class FailureStage {
    Open,    // opening the source and probing it
    Stream,  // finding and opening the video stream and its decoder
    Read,    // reading packets after the source was open
};

// The PlayerError code for an FFmpeg error value (a negative AVERROR) at a
// stage.  `timedOut` is true when our own open time-out interrupted the call.
int errorCodeFor(int averror, FailureStage stage, bool live, bool timedOut);

// True for errors that say the network itself is unreachable.
bool isLinkDownError(int averror);

}  // namespace ombra::player
