/*
 * Builds the HERO4 Setup menu by handing a row table and a child table to menu_container through
 * kSpec. Value rows show what a camera getter reads and open the child list at the index they
 * carry, so the C:: indices must match positions in kChildren. The orientation entry appears as a
 * value row on new firmware and as a switch on old firmware. The on-screen display switch sends
 * "OSD" itself.
 */
#include "hero4_setup.h"

#include "camera.h"
#include "hero4_option_rows.h"
#include "hero4_setting_tables.h"
#include "hero4_setup_lists.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_rows;
using C = hero4_setup;

// The older firmware offers the orientation as one switch.  The camera
// reports and takes it as "Auto", "Up" or "Down"; the switch is on while the
// camera is set upside down.
QString upsideDownSwitch(const snapshot& s)
{
    const QString orientation = s.cam->getCurrentUpsideDown();
    if (orientation == QLatin1String("Down"))
        return QStringLiteral("ON");
    if (orientation == QLatin1String("Up") || orientation == QLatin1String("Auto"))
        return QStringLiteral("OFF");
    // Any other reading, empty included, is shown as it stands, so the switch is then neither ON
    // nor OFF.
    return orientation;
}

void switchUpsideDown(menu_container& menu, int)
{
    // The switch sends the opposite orientation. ON (camera "Down") sends "UPSIDEDOWN,Up", and OFF
    // ("Up" or "Auto") sends "UPSIDEDOWN,Down", so "Auto" becomes "Down". An unknown reading
    // passes an empty setting instead.
    const QString state = upsideDownSwitch(menu.snapshot());
    if (state == QLatin1String("ON"))
        menu.send_setting(QStringLiteral("UPSIDEDOWN,Up"));
    else if (state == QLatin1String("OFF"))
        menu.send_setting(QStringLiteral("UPSIDEDOWN,Down"));
    else
        menu.send_setting(QString());
}

const menu_row kRows[] = {
    open_row("Upside Down : ", &camera::getCurrentUpsideDown, C::UPSIDE_DOWN)
        .only(kHero4Family)
        .shown_if(newFirmware),
    call_row(row_kind::toggle, "Upside Down", switchUpsideDown)
        .with_value(upsideDownSwitch)
        .only(kHero4Family)
        .shown_if(oldFirmware),
    open_row("Default Mode : ", &camera::getCurrentDefaultMode, C::DEFAULT_MODE).only(kHero4Family),
    open_row("Default Sub Mode : ", &camera::getCurrentDefaultSubMode, C::DEFAULT_SUB_MODE)
        .only(kHero4Family),
    open_row("LEDs : ", &camera::getCurrentLed, C::LEDS).only(kHero4Family),
    open_row("Beeps : ", &camera::getCurrentBeepVolume, C::BEEPS).only(kHero4Family),
    open_row("Video Format : ", &camera::getCurrentCvbs, C::VIDEO_FORMAT).only(kHero4Family),
    toggle_row("On Screen Display", &camera::getCurrentOsd, "OSD").only(kHero4Family),
};

// Positions follow hero4_setup::child_index: UPSIDE_DOWN is 0 and opens the first entry, and
// VIDEO_FORMAT is 5 and opens the last, so the two orders must change together.
const child_menu kChildren[] = {
    {"hero4_setup_upside_down", &make_menu<hero4_setup_upside_down>},
    {"hero4_setup_default_mode", &make_menu<hero4_setup_default_mode>},
    {"hero4_setup_default_sub_mode", &make_menu<hero4_setup_default_sub_mode>},
    {"hero4_setup_leds", &make_menu<hero4_setup_leds>},
    {"hero4_setup_beeps", &make_menu<hero4_setup_beeps>},
    {"hero4_setup_video_format", &make_menu<hero4_setup_video_format>},
};

}  // namespace

const container_spec hero4_setup::kSpec{"hero4_setup", "Setup", HERO4_PICTURES "hero4_setup.png", kRows,
                                        kChildren};

hero4_setup::hero4_setup(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    // Owners listen for the class's own hide signal, relayed here from the base one.
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_setup::sig_hide_hero4_setup);
}
