/*
 * Builds two sample option lists and a setup container purely from constant tables, and supplies
 * the camera states the menu tests apply. Row arrays are filtered per model with only(), and
 * shown_if adds a predicate on the camera snapshot. Each spec ties a menu name, title, icon,
 * command keyword, current-value getter and rows together. Constructors hand their spec to the
 * toolkit base and forward its generic hidden and changed signals to the menu's own signals.
 * sample_states() pairs a model, a mode and a sub-mode with settings, each set through its tap
 * index and read back with its getter.
 */
#include "sample_menus.h"

#include "camera.h"

using namespace menu;
using namespace models;

namespace {

// No row carries only(), so every model gets all three rows.
const option_row kLedRows[] = {option("OFF"), option("2"), option("4")};

// For any model only its own family's three rows pass the filter: 100, 70, OFF on kHero4Family and
// OFF, 70%, 100% on kHero3Family. A model in neither family gets no rows.
const option_row kBeepRows[] = {
    option("100").only(kHero4Family), option("70").only(kHero4Family),  option("OFF").only(kHero4Family),
    option("OFF").only(kHero3Family), option("70%").only(kHero3Family), option("100%").only(kHero3Family),
};

bool protuneOn(const snapshot& s)
{
    // The comparison is exact, so an unreported or empty value counts as off and hides the row.
    return s.cam->getCurrentVideoProtune() == QLatin1String("ON");
}

// The names match the lists' spec names. The indexes that open_row takes, LED_LIST 0 and BEEP_LIST
// 1, line up with this order.
const child_menu kChildren[] = {
    {"sample_led_list", &make_menu<sample_led_list>},
    {"sample_beep_list", &make_menu<sample_beep_list>},
};

// Both open rows show on any model. Quick Capture needs kHero4Family, and Reset Protune needs
// kHero4BlackSilver and protuneOn together; it asks in pop-up 5.
const menu_row kSetupRows[] = {
    open_row("LED : ", &camera::getCurrentLed, sample_setup_menu::LED_LIST),
    open_row("Beeps : ", &camera::getCurrentBeepVolume, sample_setup_menu::BEEP_LIST),
    toggle_row("Quick Capture", &camera::getCurrentQuickCapture, "QUICKCAPTURE").only(kHero4Family),
    popup_row("Reset Protune", 5).only(kHero4BlackSilver).shown_if(protuneOn),
};

}  // namespace

// The fields are the name, title, icon, dialog title, the command keyword put before each value (a
// click sends "LED,4"), the getter of the current value and the rows.
const option_list_spec sample_led_list::kSpec{
    "sample_led_list",      "LED",   ":/lib/resources/listwidget_item_current.png", "LED",
    &camera::getCurrentLed, kLedRows};

sample_led_list::sample_led_list(QWidget* parent, sharing* share) : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &sample_led_list::sig_hide_sample_led_list);
    connect(this, &table_menu::sig_menu_changed, this, &sample_led_list::sig_change_sample_led_list);
}

// This list has no icon and sends the keyword "BEEPSOUND".
const option_list_spec sample_beep_list::kSpec{
    "sample_beep_list", "Beeps", nullptr, "BEEPSOUND", &camera::getCurrentBeepVolume, kBeepRows};

sample_beep_list::sample_beep_list(QWidget* parent, sharing* share) : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &sample_beep_list::sig_hide_sample_beep_list);
    connect(this, &table_menu::sig_menu_changed, this, &sample_beep_list::sig_change_sample_beep_list);
}

const container_spec sample_setup_menu::kSpec{"sample_setup_menu", "Setup", nullptr, kSetupRows, kChildren};

sample_setup_menu::sample_setup_menu(QWidget* parent, sharing* share) : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &sample_setup_menu::sig_hide_sample_setup);
}

// The names must match the hand tables that look states up by name. The last two states report
// nothing, and the empty model stands for no camera.
QList<menu_test::camera_state> menu_test::sample_states()

{
    return {
        {"HERO4 Black, LED 2, Protune on",
         "GOPRO4 BLACK",
         "VIDEO",
         "Video",
         {{camera::TAP_LED, "2", &camera::getCurrentLed},
          {camera::TAP_BEEP, "70", &camera::getCurrentBeepVolume},
          {camera::TAP_QUICK_CAPTURE, "ON", &camera::getCurrentQuickCapture},
          {camera::TAP_VIDEO_PROTUNE, "ON", &camera::getCurrentVideoProtune}}},
        {"HERO4 Session, quick capture off",
         "GOPRO4 SESSION",
         "PHOTO",
         "Single",
         {{camera::TAP_LED, "OFF", &camera::getCurrentLed},
          {camera::TAP_BEEP, "OFF", &camera::getCurrentBeepVolume},
          {camera::TAP_QUICK_CAPTURE, "OFF", &camera::getCurrentQuickCapture}}},
        {"HERO3 Black, beeps 100%",
         "GOPRO3 BLACK",
         "VIDEO",
         "",
         {{camera::TAP_LED, "4", &camera::getCurrentLed},
          {camera::TAP_BEEP, "100%", &camera::getCurrentBeepVolume}}},
        {"HERO4 Silver, nothing reported", "GOPRO4 SILVER", "", "", {}},
        {"no camera", "", "", "", {}},
    };
}
