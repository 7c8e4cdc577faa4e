// Which rows the HERO4 video option lists of remote_ui_b offer, and the
// title-bar picture each shows: plain functions of the camera's texts, with
// no widget and no camera object, so that the tests can walk every model
// and state.  The frame rates come from the table both programs share
// (hero4_frame_rate_table.h).
#pragma once

#include "hero4_option.h"

#include <QString>

namespace hero4_video {

// The pictures of the four video sub-modes and of the settings menus.
extern const char* const kPictureNormal;
extern const char* const kPicturePhoto;
extern const char* const kPictureLooping;
extern const char* const kPictureTimeLapse;
extern const char* const kPictureVideoSet;

// What a list decides by, as the camera's texts.  Which of them a list takes
// from the menu's snapshot and which it asks the camera at the moment is
// the list's business (hero4_video_lists.cpp).
struct list_state {
    QString model;              // "GOPRO4 BLACK", "GOPRO4 SILVER", "GOPRO4 SESSION", ...
    QString sub_mode;           // "Video", "Time Lapse Video", "Video + Photo", "Looping", ...
    QString resolution;         // "4K" ... "WVGA"
    QString frame_rate;         // "240" ... "12.5"
    QString format;             // "NTSC" or "PAL"
    QString protune;            // "ON", "OFF", "undefined" or empty
    bool new_firmware = false;  // the HERO4's newer firmware generations
    int firmware_level = 0;     // the HERO4's firmware generation (1, 2, 3)
};

// A list's rows and picture; an empty picture leaves the title bar as it
// was.  `lone_taken`: a single row is marked, and sent, whatever the camera
// reads and whatever row is current.
struct list_rows {
    hero4_options rows;
    QString picture;
    bool lone_taken = false;
};

bool isBlackOrSilver(const QString& model);
bool isHero4(const QString& model);

list_rows resolutions(const list_state& s);
list_rows frame_rates(const list_state& s);
list_rows fields_of_view(const list_state& s);

hero4_options looping_intervals(const QString& model);
hero4_options photo_intervals(const QString& model);
hero4_options time_lapse_intervals(const QString& model);
hero4_options sub_modes(const QString& model);
// The ON/OFF lists of low light, spot meter and Protune.
hero4_options on_off(const QString& model);

hero4_options white_balances(const QString& model);
hero4_options colors(const QString& model);
hero4_options iso_limits(const QString& model, int firmware_level);
hero4_options sharpnesses(const QString& model);
hero4_options exposures(const QString& model);

}  // namespace hero4_video
