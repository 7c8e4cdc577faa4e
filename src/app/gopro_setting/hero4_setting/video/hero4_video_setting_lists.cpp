/*
 * Defines ten of the eleven option lists that the HERO4 video settings open; the frame-rate list
 * is hero4_video_setting_fps. Each spec pairs a command word with the camera getter that finds the
 * current row and with a row table. The tables come from hero4_video_rows for resolution, field of
 * view, the intervals and ISO limit, and from the shared Protune tables for white balance, color,
 * sharpness and exposure. Three specs add a rule: resolution marks rows without live picture,
 * field of view takes a lone row, and sharpness matches by label. Each constructor relays the base
 * hidden and changed signals under its class's own names.
 */
#include "hero4_video_setting_lists.h"

#include "camera.h"
#include "hero4_setting_tables.h"
#include "hero4_video_setting_rows.h"

using namespace menu;
using namespace models;
using namespace hero4_tables;

// The current resolution is read through getCurrentVideoRes. hero4_video_rows::noPreview marks the
// rows at which the camera gives no live picture, and a picked value goes out under "VIDEORES".
const option_list_spec hero4_video_setting_res::kSpec =
    option_list_spec{"hero4_video_setting_res",
                     "Resolution",
                     HERO4_PICTURES "hero4_recording_video_resolution.png",
                     "VIDEORES",
                     &camera::getCurrentVideoRes,
                     hero4_video_rows::kResolution}
        .marking_no_preview(&hero4_video_rows::noPreview);

// Owners connect to the per-class hide and change signals, which this relays from table_menu.
hero4_video_setting_res::hero4_video_setting_res(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_res::sig_hide_hero4_video_setting_res);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_res::sig_change_hero4_video_setting_res);
}

// The field of view a resolution allows may be one: that one is taken.
const option_list_spec hero4_video_setting_fov::kSpec =
    option_list_spec{"hero4_video_setting_fov",
                     "Field Of View",
                     HERO4_PICTURES "hero4_recording_video_fov.png",
                     "VIDEOFOV",
                     &camera::getCurrentVideoFov,
                     hero4_video_rows::kFieldOfView}
        .taking_lone_row();

// The lone-row rule lives in the spec, so this constructor only relays signals, like the others.
hero4_video_setting_fov::hero4_video_setting_fov(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_fov::sig_hide_hero4_video_setting_fov);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_fov::sig_change_hero4_video_setting_fov);
}

// The command word "VIDEO TO TIMELAPSE" is passed as written, spaces included; the rows come from
// hero4_video_rows::kTimeLapseInterval.
const option_list_spec hero4_video_setting_timelapse_interval::kSpec{"hero4_video_setting_timelapse_interval",
                                                                     "Interval",
                                                                     HERO4_PICTURES
                                                                     "hero4_recording_interval.png",
                                                                     "VIDEO TO TIMELAPSE",
                                                                     &camera::getCurrentVideoTimelapse,
                                                                     hero4_video_rows::kTimeLapseInterval};

hero4_video_setting_timelapse_interval::hero4_video_setting_timelapse_interval(QWidget* parent,
                                                                               sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_timelapse_interval::sig_hide_hero4_video_setting_timelapse_interval);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_timelapse_interval::sig_change_hero4_video_setting_timelapse_interval);
}

// Interval of the "Video + Photo" sub-mode, read through getCurrentVideoInterval and sent under
// "VIDEOINTERVAL".
const option_list_spec hero4_video_setting_photo_interval::kSpec{"hero4_video_setting_photo_interval",
                                                                 "Interval",
                                                                 HERO4_PICTURES
                                                                 "hero4_recording_interval.png",
                                                                 "VIDEOINTERVAL",
                                                                 &camera::getCurrentVideoInterval,
                                                                 hero4_video_rows::kPhotoInterval};

hero4_video_setting_photo_interval::hero4_video_setting_photo_interval(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_photo_interval::sig_hide_hero4_video_setting_photo_interval);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_photo_interval::sig_change_hero4_video_setting_photo_interval);
}

// Looping interval sent under "VIDEOLOOPING". hero4_video_setting is the menu set to tell a
// refused looping interval in the pop-up.
const option_list_spec hero4_video_setting_looping_interval::kSpec{"hero4_video_setting_looping_interval",
                                                                   "Interval",
                                                                   HERO4_PICTURES
                                                                   "hero4_recording_interval.png",
                                                                   "VIDEOLOOPING",
                                                                   &camera::getCurrentVideoLooping,
                                                                   hero4_video_rows::kLoopingInterval};

hero4_video_setting_looping_interval::hero4_video_setting_looping_interval(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_looping_interval::sig_hide_hero4_video_setting_looping_interval);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_looping_interval::sig_change_hero4_video_setting_looping_interval);
}

// Rows come from hero4_tables::kProtuneWhiteBalance, reached through the using-directive. The
// video rows open this list only with Protune on, and only for Black and Silver.
const option_list_spec hero4_video_setting_protune_white_balance::kSpec{
    "hero4_video_setting_protune_white_balance",
    "White Balance",
    HERO4_PICTURES "hero4_recording_protune_white_balance.png",
    "VIDEOWB",
    &camera::getCurrentVideoWb,
    kProtuneWhiteBalance};

hero4_video_setting_protune_white_balance::hero4_video_setting_protune_white_balance(QWidget* parent,
                                                                                     sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_protune_white_balance::sig_hide_hero4_video_setting_protune_white_balance);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_protune_white_balance::sig_change_hero4_video_setting_protune_white_balance);
}

// Same pattern for color: "VIDEOCOLOR" with getCurrentVideoColor and the shared kProtuneColor
// rows.
const option_list_spec hero4_video_setting_protune_color::kSpec{"hero4_video_setting_protune_color",
                                                                "Color",
                                                                HERO4_PICTURES
                                                                "hero4_recording_protune_color.png",
                                                                "VIDEOCOLOR",
                                                                &camera::getCurrentVideoColor,
                                                                kProtuneColor};

hero4_video_setting_protune_color::hero4_video_setting_protune_color(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_protune_color::sig_hide_hero4_video_setting_protune_color);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_protune_color::sig_change_hero4_video_setting_protune_color);
}

// ISO Limit rows come from hero4_video_rows rather than the shared Protune tables. The row that
// opens this list is offered to the whole HERO4 family.
const option_list_spec hero4_video_setting_protune_iso_limit::kSpec{"hero4_video_setting_protune_iso_limit",
                                                                    "ISO Limit",
                                                                    HERO4_PICTURES
                                                                    "hero4_recording_protune_iso_limit.png",
                                                                    "VIDEOISO",
                                                                    &camera::getCurrentVideoIso,
                                                                    hero4_video_rows::kIsoLimit};

hero4_video_setting_protune_iso_limit::hero4_video_setting_protune_iso_limit(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_protune_iso_limit::sig_hide_hero4_video_setting_protune_iso_limit);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_protune_iso_limit::sig_change_hero4_video_setting_protune_iso_limit);
}

// marked_by_label compares the camera's reading with each row's label instead of its sent value,
// for rows such as "Medium" that send "M". The Session switches sharpness with a toggle row and
// does not open this list.
const option_list_spec hero4_video_setting_protune_sharpness::kSpec =
    option_list_spec{"hero4_video_setting_protune_sharpness",
                     "Sharpness",
                     HERO4_PICTURES "hero4_recording_protune_sharpness.png",
                     "VIDEOSHARPNESS",
                     &camera::getCurrentVideoSharpness,
                     kProtuneSharpness}
        .marked_by_label();

hero4_video_setting_protune_sharpness::hero4_video_setting_protune_sharpness(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_protune_sharpness::sig_hide_hero4_video_setting_protune_sharpness);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_protune_sharpness::sig_change_hero4_video_setting_protune_sharpness);
}

// Exposure compensation is sent under "VIDEOEV", with the current row found by getCurrentVideoEv
// among the shared kProtuneExposure rows.
const option_list_spec hero4_video_setting_protune_exposure::kSpec{"hero4_video_setting_protune_exposure",
                                                                   "EV Compensation",
                                                                   HERO4_PICTURES
                                                                   "hero4_recording_protune_exposure.png",
                                                                   "VIDEOEV",
                                                                   &camera::getCurrentVideoEv,
                                                                   kProtuneExposure};

hero4_video_setting_protune_exposure::hero4_video_setting_protune_exposure(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_video_setting_protune_exposure::sig_hide_hero4_video_setting_protune_exposure);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_video_setting_protune_exposure::sig_change_hero4_video_setting_protune_exposure);
}
