/*
 * Defines the HERO3-family Setup menu. Four rows each show a setting's current value read from the
 * camera and open that setting's option list.
 */
#include "hero3_setup.h"

#include "camera.h"
#include "hero3_option_lists.h"

namespace {

using namespace menu;
using namespace models;

// The enum values index kChildren, so the two must stay in the same order; each row's last
// argument names its child by that index.
enum child : int { LEDS, BEEPS, DEFAULT_MODE, VIDEO_FORMAT };
const child_menu kChildren[] = {
    {"hero3_setup_leds", &make_menu<hero3_setup_leds>},
    {"hero3_setup_beeps", &make_menu<hero3_setup_beeps>},
    {"hero3_setup_default_mode", &make_menu<hero3_setup_default_mode>},
    {"hero3_setup_video_format", &make_menu<hero3_setup_video_format>},
};

const menu_row kRows[] = {
    open_row("LEDs : ", &camera::getCurrentLed, LEDS).only(kHero3Family),
    open_row("Beeps : ", &camera::getCurrentBeepVolume, BEEPS).only(kHero3Family),
    open_row("Default Mode : ", &camera::getCurrentDefaultMode, DEFAULT_MODE).only(kHero3Family),
    open_row("Video Format : ", &camera::getCurrentCvbs, VIDEO_FORMAT).only(kHero3Family),
};

}  // namespace

const container_spec hero3_setup::kSpec{
    "hero3_setup", "Setup", ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_setup.png", kRows,
    kChildren};

hero3_setup::hero3_setup(QWidget* parent, sharing* share) : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_setup::sig_hide_hero3_setup);
}
