// The rows of the HERO4 video option lists, per model, video sub-mode,
// resolution, frame rate, Protune and firmware generation (the mechanism is
// hero4_option_rows.h).  One table per list serves the rows shown and the
// click.
#pragma once

#include "menu_table.h"

namespace hero4_video_rows {

// Resolution: Black, Silver and Session each in their sub-modes; the
// Session's "Video" follows Protune.  The Session has no "Time Lapse Video"
// or "Video + Photo" resolutions.
extern const menu::table<menu::option_row> kResolution;
// Field of view: what the resolution (and at some resolutions the frame
// rate) allows in "Video", "Looping" and "Video + Photo".
extern const menu::table<menu::option_row> kFieldOfView;
// The intervals of "Time Lapse Video" and "Video + Photo" (Black and
// Silver) and of "Looping" (all three).
extern const menu::table<menu::option_row> kTimeLapseInterval;
extern const menu::table<menu::option_row> kPhotoInterval;
extern const menu::table<menu::option_row> kLoopingInterval;
// The Protune ISO limit: the Black and Silver by firmware generation, the
// Session its own two.
extern const menu::table<menu::option_row> kIsoLimit;

// A resolution at which, with the current frame rate, the camera in video
// mode gives no live picture.
bool noPreview(const menu::snapshot& s, const QString& resolution);

}  // namespace hero4_video_rows
