// The data of the live-picture renderer's overlay: the pictures it loads,
// which picture each cell of its painted menus shows, the sub-mode rows of
// the HERO4 camera-mode menu and the touch hit zones.  One table serves what
// is painted and what a touch or key does, so the two cannot drift apart.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class camera;

namespace gl_overlay {

// Resource folders of the overlay's pictures.
inline constexpr const char* kPreview = ":/preview/resource/preview/";
inline constexpr const char* kClock = ":/clock_widget/resource/clock_widget/";
inline constexpr const char* kHero4 = ":/gopro_mode/resource/gopro_mode/hero4_mode/";
inline constexpr const char* kHero3 = ":/gopro_mode/resource/gopro_mode/hero3_mode/";
inline constexpr const char* kDevice = ":/ombra_mode/resource/ombra_mode/";
inline constexpr const char* kScreen = ":/screen_control/resource/screen_control/";

// Every picture the renderer loads at construction, in loading order, as
// resource paths.  Two of them ("preview_gopro_playback_mode",
// "preview_gopro_setting_mode") are not shipped and stay null.
const QStringList& pictures();

// The picture of one menu cell: a triple (normal, focus, press) named
// stem + "_normal" + variant + ".png" and so on, or a single picture
// stem + ".png" drawn whatever the button's state.  An empty stem draws
// nothing.
struct cell_picture {
    QString stem;
    QString variant;
    bool single = false;

    // The resource path for the button state 0 normal, 1 focus, 2 press;
    // empty when nothing is drawn (no stem, or a state outside 0 to 2).
    QString path(int state) const;
};

// What decides the camera-mode menu's pictures and rows.
struct mode_menu_state {
    bool hero4 = false;
    bool session = false;       // model "GOPRO4 SESSION"
    bool new_firmware = false;  // the newer HERO4 video sub-mode set
    bool sub_level = false;     // HERO4 sub-mode level, else category level
    int category = 0;           // 0 video, 1 photo, 2 multi-shot
};

mode_menu_state mode_menu_of(const camera& cam, bool hero4, bool new_firmware, bool sub_level, int category);

// Cell 1 to 6 of the camera-mode menu.
cell_picture mode_cell(const camera& cam, const mode_menu_state& menu, int cell);

// Cell 1 to 4 of the device menu.
cell_picture device_cell(bool touch_lock, int cell);

// A row of the HERO4 sub-mode level: the sub-mode names of buttons 1 to 4
// (empty: no button), the enable flags of buttons 1 to 6, and the last
// focus index key S reaches before it wraps to 0.
struct sub_mode_row {
    QString names[4];
    bool enabled[6] = {};
    int wrap = 0;
};

// The row of a category (0 video, 1 photo, 2 multi-shot); nullptr for any
// other value.
const sub_mode_row* sub_mode_row_of(int category, bool session, bool new_firmware);

// Whether the quick settings open in the camera's mode: a HERO3 White has
// none for photos and bursts.
bool has_quick_settings(const camera& cam, const QString& mode);

// The camera's current sub-mode in a category.
QString current_sub_mode(const camera& cam, int category);

// Touch hit zones, in overlay coordinates, bounds inclusive.
struct zone {
    int x0, x1, y0, y1;
    bool contains(QPoint p) const { return p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1; }
};

enum class zones { lock, unlock, mode_menu, device_menu, arrows };

// The 1-based number of the first zone of the set that holds `p`, or 0.
// lock: the lock button; unlock: buttons 1 to 3; mode_menu: buttons 1 to
// 6; device_menu: buttons 1 to 4; arrows: left, right, top, bottom.
int zone_at(zones set, QPoint p);

}  // namespace gl_overlay
