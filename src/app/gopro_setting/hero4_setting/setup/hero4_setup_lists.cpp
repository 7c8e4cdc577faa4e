/*
 * Defines the six option lists of the HERO4 Setup menu. Each is an option_list built from a spec
 * of object name, title, picture, command word, the camera getter by which its current row is
 * found, and a row table. All rows are limited to Black and Silver. The default sub-mode rows also
 * depend on the camera's default mode, and "Time Lapse Video" depends on new firmware as well.
 * Each constructor relays the base hidden and changed signals under the list's own names, which
 * are the ones owners connect to.
 */
#include "hero4_setup_lists.h"

#include "camera.h"
#include "hero4_option_rows.h"
#include "hero4_setting_tables.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_rows;
using namespace hero4_rows::text;

// Conditions on the camera's default mode, which pick the default sub-mode rows below.
constexpr condition defaultVideo = defaultMode<kVideo>;
// Holds only when the default mode is Video and the firmware is new.
constexpr condition defaultVideoNew = all_of<defaultVideo, newFirmware>;
constexpr condition defaultPhoto = defaultMode<kPhoto>;
constexpr condition defaultMulti = defaultMode<kMultiShot>;

// Unlike the switch in hero4_setup, this list offers "Auto" as a value of its own.
const option_row k_setup_upside_down[] = {
    option("Up").only(kHero4BlackSilver),
    option("Down").only(kHero4BlackSilver),
    option("Auto").only(kHero4BlackSilver),
};
// The value picked here decides which rows of hero4_setup_default_sub_mode pass their conditions.
const option_row k_setup_default_mode[] = {
    option("Video").only(kHero4BlackSilver),
    option("Photo").only(kHero4BlackSilver),
    option("Multi-Shot").only(kHero4BlackSilver),
};
// Shown text, compared text and sent value are the same string, so "OFF" is sent as written.
const option_row k_setup_leds[] = {
    option("OFF").only(kHero4BlackSilver),
    option("2").only(kHero4BlackSilver),
    option("4").only(kHero4BlackSilver),
};
const option_row k_setup_beeps[] = {
    option("100").only(kHero4BlackSilver),
    option("70").only(kHero4BlackSilver),
    option("OFF").only(kHero4BlackSilver),
};
// Read back through getCurrentCvbs, the same reading that keys the frame-rate table as its video
// format.
const option_row k_setup_video_format[] = {
    option("NTSC").only(kHero4BlackSilver),
    option("PAL").only(kHero4BlackSilver),
};
// Ten rows, filtered by default mode. For Video, old firmware shows Video, Video + Photo and
// Looping, and new firmware adds Time Lapse Video. Photo shows Single, Continuous and Night.
// Multi-Shot shows Burst, Time Lapse and Night Lapse.
const option_row k_setup_default_sub_mode[] = {
    option("Video").only(kHero4BlackSilver).shown_if(defaultVideo),
    option("Time Lapse Video").only(kHero4BlackSilver).shown_if(defaultVideoNew),
    option("Video + Photo").only(kHero4BlackSilver).shown_if(defaultVideo),
    option("Looping").only(kHero4BlackSilver).shown_if(defaultVideo),
    option("Single").only(kHero4BlackSilver).shown_if(defaultPhoto),
    option("Continuous").only(kHero4BlackSilver).shown_if(defaultPhoto),
    option("Night").only(kHero4BlackSilver).shown_if(defaultPhoto),
    option("Burst").only(kHero4BlackSilver).shown_if(defaultMulti),
    option("Time Lapse").only(kHero4BlackSilver).shown_if(defaultMulti),
    option("Night Lapse").only(kHero4BlackSilver).shown_if(defaultMulti),
};
}  // namespace

// "UPSIDEDOWN" is the same command word the switch in hero4_setup sends with ",Up" or ",Down".
const option_list_spec hero4_setup_upside_down::kSpec{"hero4_setup_upside_down",
                                                      "Upside Down",
                                                      HERO4_PICTURES "hero4_setup_upside_down.png",
                                                      "UPSIDEDOWN",
                                                      &camera::getCurrentUpsideDown,
                                                      k_setup_upside_down};

hero4_setup_upside_down::hero4_setup_upside_down(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_setup_upside_down::sig_hide_hero4_setup_upside_down);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_setup_upside_down::sig_change_hero4_setup_upside_down);
}

// The current row comes from getCurrentDefaultMode, the same reading the default sub-mode
// conditions use.
const option_list_spec hero4_setup_default_mode::kSpec{"hero4_setup_default_mode",
                                                       "Default Mode",
                                                       HERO4_PICTURES "hero4_setup_default_mode.png",
                                                       "DEFAULTMODE",
                                                       &camera::getCurrentDefaultMode,
                                                       k_setup_default_mode};

hero4_setup_default_mode::hero4_setup_default_mode(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_setup_default_mode::sig_hide_hero4_setup_default_mode);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_setup_default_mode::sig_change_hero4_setup_default_mode);
}

// Command word "LED", with the current row read through getCurrentLed among "OFF", "2" and "4".
const option_list_spec hero4_setup_leds::kSpec{
    "hero4_setup_leds",     "LEDs",      HERO4_PICTURES "hero4_setup_leds.png", "LED",
    &camera::getCurrentLed, k_setup_leds};

hero4_setup_leds::hero4_setup_leds(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_setup_leds::sig_hide_hero4_setup_leds);
    connect(this, &table_menu::sig_menu_changed, this, &hero4_setup_leds::sig_change_hero4_setup_leds);
}

// The command word is "BEEPSOUND" while the current row comes from getCurrentBeepVolume, so "100",
// "70" or "OFF" must equal that reading to be the one marked.
const option_list_spec hero4_setup_beeps::kSpec{
    "hero4_setup_beeps",           "Beeps",      HERO4_PICTURES "hero4_setup_beeps.png", "BEEPSOUND",
    &camera::getCurrentBeepVolume, k_setup_beeps};

hero4_setup_beeps::hero4_setup_beeps(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_setup_beeps::sig_hide_hero4_setup_beeps);
    connect(this, &table_menu::sig_menu_changed, this, &hero4_setup_beeps::sig_change_hero4_setup_beeps);
}

// Command word "VIDEOOUT". The reading comes through getCurrentCvbs, so "NTSC" or "PAL" must
// appear exactly as the camera reports it.
const option_list_spec hero4_setup_video_format::kSpec{"hero4_setup_video_format",
                                                       "Video Foramt",
                                                       HERO4_PICTURES "hero4_setup_video_format.png",
                                                       "VIDEOOUT",
                                                       &camera::getCurrentCvbs,
                                                       k_setup_video_format};

hero4_setup_video_format::hero4_setup_video_format(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_setup_video_format::sig_hide_hero4_setup_video_format);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_setup_video_format::sig_change_hero4_setup_video_format);
}

// Read through getCurrentDefaultSubMode. A sub-mode outside the rows the default mode allows has
// no matching row here.
const option_list_spec hero4_setup_default_sub_mode::kSpec{"hero4_setup_default_sub_mode",
                                                           "Default Sub Mode",
                                                           HERO4_PICTURES "hero4_setup_default_mode.png",
                                                           "DEFAULTSUBMODE",
                                                           &camera::getCurrentDefaultSubMode,
                                                           k_setup_default_sub_mode};

hero4_setup_default_sub_mode::hero4_setup_default_sub_mode(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_setup_default_sub_mode::sig_hide_hero4_setup_default_sub_mode);
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_setup_default_sub_mode::sig_change_hero4_setup_default_sub_mode);
}
