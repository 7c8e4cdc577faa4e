// The names under which the screens know the player and its renderer.  Thin
// aliases of this library's own classes, nothing more.
//
// Signals carry this library's own types: connect to them with
// member-function pointers, for example
//   connect(player, &QtAV::AVPlayer::error, this, &screen::slot_error);
#pragma once

#include "gl_frame_widget.h"
#include "media_player.h"
#include "player_types.h"
#include "renderer_parent.h"

namespace QtAV {
using AVPlayer = ombra::player::MediaPlayer;
using AVError = ombra::player::PlayerError;
using MediaStatus = ombra::player::MediaStatus;
using VideoRenderer = ombra::player::FrameSink;
using GLWidgetRenderer = ombra::player::GLFrameWidget;
using OSD = ombra::player::OsdFilter;
}  // namespace QtAV
