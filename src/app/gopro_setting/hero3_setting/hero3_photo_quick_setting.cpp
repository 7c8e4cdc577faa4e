/*
 * Builds the quick photo settings menu the preview opens. It uses the same row builders as the
 * settings top, each filtered by the mode the menu was opened in. The spec has no fixed title or
 * picture; the heading callback supplies both at show time from the camera's current mode. Picture
 * resources are registered before the spec reaches the base constructor.
 */
#include "hero3_photo_quick_setting.h"

#include "camera.h"
#include "hero3_option_lists.h"
#include "hero3_setting.h"

namespace {

using namespace menu;
using namespace models;

// Indexes into kChildren, so the order must match.
enum child : int { PHOTO, CONTINUOUS, BURST, TIMELAPSE };
const child_menu kChildren[] = {
    {"hero3_photo_setting", &make_menu<hero3_photo_setting>},
    {"hero3_continuous_setting", &make_menu<hero3_continuous_setting>},
    {"hero3_burst_setting", &make_menu<hero3_burst_setting>},
    {"hero3_timelapse_setting", &make_menu<hero3_timelapse_setting>},
};

#define PICTURE(name) ":/gopro_setting/resource/gopro_setting/hero3_setting/" name

// The rows follow the mode the preview opened the menu in; a click acts on
// the row it shows, so what is shown and what opens always agree.
bool opened(const snapshot& s, const char* mode)
{
    return s.opened_mode == QLatin1String(mode);
}
// The photo resolution row shows in all three photo modes, but continuous shows only in PHOTO. For
// example, when opened in BURST the menu shows the photo and burst rows.
bool photoModes(const snapshot& s)
{
    return opened(s, "PHOTO") || opened(s, "BURST") || opened(s, "TIMELAPSE");
}
bool photoMode(const snapshot& s)
{
    return opened(s, "PHOTO");
}
bool burstMode(const snapshot& s)
{
    return opened(s, "BURST");
}
bool timelapseMode(const snapshot& s)
{
    return opened(s, "TIMELAPSE");
}

const menu_row kRows[] = {
    hero3_setting_rows::photo(PHOTO).shown_if(photoModes),
    hero3_setting_rows::continuous(CONTINUOUS).shown_if(photoMode),
    hero3_setting_rows::burst(BURST).shown_if(burstMode),
    hero3_setting_rows::timelapse(TIMELAPSE).shown_if(timelapseMode),
};

// Title and icon name the camera's mode at the show; in another mode the
// form's own stay.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    struct mode_heading {
        const char* mode;
        const char* title;
        const char* icon;
    };
    static const mode_heading kHeadings[] = {
        {"PHOTO", "Photo Settings", PICTURE("hero3_photo_setting.png")},
        {"BURST", "Burst Settings", PICTURE("hero3_burst_setting.png")},
        {"TIMELAPSE", "Timelapse Settings", PICTURE("hero3_timelapse_setting.png")},
    };
    // This loop compares s.mode, the current mode, not the opened_mode the rows use. The outputs
    // are written only on an exact match.
    for (const mode_heading& h : kHeadings) {
        if (s.mode == QLatin1String(h.mode)) {
            *title = QLatin1String(h.title);
            *icon = QLatin1String(h.icon);
            return true;
        }
    }
    return false;
}

#undef PICTURE

}  // namespace

const container_spec hero3_photo_quick_setting::kSpec = [] {
    container_spec spec{"hero3_photo_quick_setting", nullptr, nullptr, kRows, kChildren};
    spec.heading = &heading;
    spec.top_level = true;
    return spec;
}();

// The comma expression registers the pictures before kSpec is passed to menu_container.
hero3_photo_quick_setting::hero3_photo_quick_setting(QWidget* parent, sharing* share)
    : menu_container(parent, share, (hero3_setting_register_pictures(), kSpec))
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_photo_quick_setting::sig_hide_hero3_setting);
}
