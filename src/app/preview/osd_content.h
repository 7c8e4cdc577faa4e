// What the on-screen display of the live preview shows for one camera
// state: the mode icon, the recording or capacity text, the settings line,
// the Wi-Fi, camera battery and remote battery pictures and the three effect
// icons.  One set of rules serves both painters: the preview's own labels
// (used while no renderer covers the screen) and the live renderer, which
// paints the same display over every picture.  Where the two show a state
// differently the painter is an argument.
//
// Also the card check of the live preview: when a camera status tells that
// the card went away or its content changed.
//
// Pure functions of the camera's status table and a few levels; they change
// nothing and may run in any thread that may read the camera.
#pragma once

#include <QPixmap>
#include <QString>

class camera;

namespace osd {

// All pictures of the display live here.
inline constexpr const char* kFolder = ":/preview/resource/preview/";

enum class painter {
    widget,  // the preview's labels
    gl,      // the live renderer
};

// An effect icon: shown, hidden, or (widget only) left as it was.
enum class effect : char { hidden, shown, kept };

// Levels that the preview keeps in the shared state.
struct levels {
    int wifi = 0;                 // 0 to 5; other values show no picture
    int remote_battery = 0;       // 0 to 3; other values show no picture
    int camera_battery_step = 0;  // picture of a charging camera battery, 0 to 3
};

struct content {
    // The camera reports its power off.  The widget then hides the camera's
    // parts (the flags below already say so); the renderer paints them.
    bool camera_off = false;

    // Mode place.  In the playback and setting modes the widget shows its
    // centre button instead (mode2_*), the renderer a mode picture that the
    // resource set does not hold (its place stays empty).
    bool mode_shown = false;  // widget: false hides the icon label
    // The icon's resource path; empty for a mode without an icon: the
    // renderer then draws none and the widget keeps the previous picture.
    QString mode_icon;
    bool mode2_shown = false;  // widget only
    QString mode2_normal;      // widget only: the centre button's pictures
    QString mode2_press;

    QString top_text;
    bool top_shown = false;
    QString bottom_text;
    bool bottom_shown = false;

    QString wifi_picture;  // empty: no picture
    bool camera_battery_shown = false;
    QString camera_battery_picture;  // empty: no picture
    QString remote_battery_picture;  // empty: no picture

    effect low_light = effect::kept;
    effect protune = effect::kept;
    effect spot_meter = effect::kept;
};

// The picture of a resource path, loaded once and kept in Qt's pixmap
// cache; a null picture for an empty path or one without a picture.  GUI
// thread only.
QPixmap pixmap(const QString& path);

// The display for the camera's present state.
content content_for(const camera& cam, const levels& values, painter who);

// The separate rules, for the places that need only one of them.
QString wifi_picture(int level);
QString remote_battery_picture(int level);
QString camera_battery_picture(unsigned value, int step);
QString top_text(const camera& cam);
QString bottom_text(const camera& cam);

// Card values seen by one check: remaining video, video count, remaining
// photos, photo count.
struct card_values {
    unsigned remaining_video = 0;
    unsigned video_count = 0;
    unsigned remaining_photos = 0;
    unsigned photo_count = 0;
};

card_values card_values_of(const camera& cam);

// The card check: -1 nothing to report, 0 the card has gone, 1 its
// content changed.  `previous` holds the values of the last check.
int card_change(const camera& cam, const card_values& now, const card_values& previous);

}  // namespace osd
