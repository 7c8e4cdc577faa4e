/*
 * Builds the overlay's list of picture paths and decides which picture each menu cell shows, which
 * sub-mode row a category uses and which button a touch point hits. Every path is a folder
 * constant joined to a file name by in(), and build_pictures() runs once, on the first call to
 * pictures(). mode_menu_of() turns the camera model and the caller's flags into a mode_menu_state.
 * mode_cell() then sends that state to one of three tables: the hero3 category cells, the hero4
 * category cells or the hero4 sub-mode cells. cell_picture::path() expands the chosen stem into a
 * path for each button state, and zone_at() numbers touch hits 1-based, as the cell functions
 * number their cells.
 */
#include "gl_renderer_tables.h"

#include "camera.h"

namespace gl_overlay {

namespace {

// Joins the prefix and the name with no separator, so each folder constant must end in '/';
// in(kHero4, "hero4_blank.png") gives the hero4_mode folder path followed by "hero4_blank.png".
QString in(const char* folder, const QString& name)
{
    return QLatin1String(folder) + name;
}

// For each stem, appends two kPreview pictures: the plain one, then the "_rec" one. For example,
// prefix "hero3_mode_" and stem "burst" give "hero3_mode_burst.png" and then
// "hero3_mode_burst_rec.png".
void add_pair(QStringList& list, const char* prefix, const char* stems)
{
    // Splits on single spaces, so the stem strings must not contain doubled, leading or trailing
    // spaces. Such a space would give an empty stem and a path of just the prefix plus ".png".
    for (const QString& stem : QString::fromLatin1(stems).split(QLatin1Char(' '))) {
        list << in(kPreview, QLatin1String(prefix) + stem + QLatin1String(".png"))
             << in(kPreview, QLatin1String(prefix) + stem + QLatin1String("_rec.png"));
    }
}

// Appends three pictures per stem: normal, then focus, then press. The variant goes after the
// state and before ".png", the same layout cell_picture::path() builds. For example, stem
// "sub_mode_exit" with variant "2" gives "hero4_sub_mode_exit_normal2.png", "..._focus2.png" and
// "..._press2.png".
void add_triples(QStringList& list, const char* folder, const char* prefix, const char* stems,
                 const char* variant = "")
{
    for (const QString& stem : QString::fromLatin1(stems).split(QLatin1Char(' '))) {
        // This state order is the same as the kStates table in cell_picture::path().
        for (const char* state : {"_normal", "_focus", "_press"})
            list << in(folder, QLatin1String(prefix) + stem + QLatin1String(state) + QLatin1String(variant) +
                                   QLatin1String(".png"));
    }
}

// Appends in a fixed order, which is the loading order the renderer uses. Inserting an entry in
// the middle moves every entry after it.
QStringList build_pictures()
{
    QStringList l;
    l << in(kPreview, QStringLiteral("preview_osd_bg.png"));
    add_pair(l, "hero4_mode_",
             "video_normal video_timelapse video_photo video_looping photo_single photo_continuous "
             "photo_night multi_burst multi_timelapse multi_nightlapse");
    add_pair(l, "hero3_mode_",
             "video_normal video_photo video_looping photo_single photo_continuous burst timelapse");
    l << in(kPreview, QStringLiteral("preview_gopro_playback_mode.png"))
      << in(kPreview, QStringLiteral("preview_gopro_setting_mode.png"));
    // Adds levels 0 to 5 inclusive, six pictures in all, which matches the range wifi_picture()
    // accepts. The two battery loops below cover 0 to 3, the range of the battery picture helpers.
    for (int i = 0; i <= 5; ++i)
        l << in(kPreview, QStringLiteral("preview_wifi_network_lv%1.png").arg(i));
    for (int i = 0; i <= 3; ++i)
        l << in(kPreview, QStringLiteral("preview_gopro_bat_lv%1.png").arg(i));
    for (int i = 0; i <= 3; ++i)
        l << in(kPreview, QStringLiteral("preview_ombra_bat_lv%1.png").arg(i));
    for (const char* effect : {"low_light", "protune", "spot_meter"})
        l << in(kPreview, QStringLiteral("preview_gopro_effect_%1.png").arg(QLatin1String(effect)));
    l << in(kClock, QStringLiteral("clock_bg.png")) << in(kClock, QStringLiteral("clock_exit.png"));
    for (const char* side : {"left", "right", "top", "bottom"}) {
        l << in(kPreview, QStringLiteral("preview_quick_menu_%1_normal.png").arg(QLatin1String(side)))
          << in(kPreview, QStringLiteral("preview_quick_menu_%1_press.png").arg(QLatin1String(side)));
    }
    l << in(kPreview, QStringLiteral("msg_hilight_tagged.png"))
      << in(kPreview, QStringLiteral("msg_no_sd_card.png"));
    // Adds the category-level triples of the hero4 menu, including the playback, setting and
    // mode_exit triples that hero4_category_cell() returns for cells 4 to 6.
    add_triples(l, kHero4, "hero4_",
                "video_normal video_timelapse video_photo video_looping photo_single photo_continuous "
                "photo_night multi_burst multi_timelapse multi_nightlapse playback setting mode_exit");
    l << in(kHero4, QStringLiteral("hero4_blank.png")) << in(kHero4, QStringLiteral("hero4_blank2.png"));
    add_triples(l, kHero4, "hero4_",
                "video_sub_normal video_sub_timelapse video_sub_photo video_sub_looping");
    // Adds the "2" variant of the looping triple; sub_mode_cell() shows it in cell 4 of the
    // newer-firmware video row.
    add_triples(l, kHero4, "hero4_", "video_sub_looping", "2");
    add_triples(l, kHero4, "hero4_",
                "photo_sub_single photo_sub_continuous photo_sub_night multi_sub_burst multi_sub_timelapse "
                "multi_sub_nightlapse sub_mode_exit");
    // Adds the "2" exit triple that sub_mode_cell() returns for cell 6 at every sub-mode level.
    add_triples(l, kHero4, "hero4_", "sub_mode_exit", "2");
    // These blanks are single pictures with no state suffix; sub_mode_cell() returns them through
    // single().
    l << in(kHero4, QStringLiteral("hero4_sub_mode_blank.png"))
      << in(kHero4, QStringLiteral("hero4_sub_mode_blank2.png"));
    // Adds the hero3 category triples. The hero3 menu's exit cell reuses the hero4 exit triple
    // added above.
    add_triples(
        l, kHero3, "hero3_",
        "video_normal video_photo video_looping photo_single photo_continuous burst timelapse playback "
        "setting");
    // Adds the device-menu triples; device_cell() chooses between the unlock and lock screen
    // triples according to touch_lock.
    add_triples(l, kDevice, "ombra_", "wifi_network clock_widget unlock_screen lock_screen setting_mode");
    for (const char* name : {"lock_bg", "lock_state", "lock_ready", "lock_standby", "unlock_bg",
                             "unlock_state", "unlock_ready", "unlock_standby"})
        l << in(kScreen, QStringLiteral("screen_%1.png").arg(QLatin1String(name)));
    return l;
}

// Stores the stem with no state suffix and no extension; path() adds both later. An empty variant
// leaves the names plain.
cell_picture triple(const char* folder, const char* stem, const char* variant = "")
{
    return {in(folder, QLatin1String(stem)), QLatin1String(variant), false};
}

// The name here is already the whole stem; single=true makes path() ignore the button state and
// add only ".png".
cell_picture single(const char* folder, const char* name)
{
    return {in(folder, QLatin1String(name)), QString(), true};
}

// Picks the triple of the first name that matches `value`; none otherwise.
struct choice {
    // Compared exactly, case included, with the sub-mode text the camera reports.
    const char* value;
    // Stem under kHero4; pick() always looks it up in that folder.
    const char* stem;
};

// Scans the table in order and returns the first exact match. If the camera reports a sub-mode
// that is not in the table, it returns an empty cell_picture, which draws nothing. For example, a
// session camera reporting "Time Lapse Video" in cell 1 gets an empty picture.
template <size_t N>
cell_picture pick(const QString& value, const choice (&choices)[N])
{
    for (const choice& c : choices) {
        if (value == QLatin1String(c.value))
            return triple(kHero4, c.stem);
    }
    return {};
}

// Cells 1 to 6; any other number gives an empty picture. Any value other than exactly "OFF" counts
// as on, including an empty string.
cell_picture hero3_category_cell(const camera& cam, int cell)
{
    const QLatin1String off("OFF");
    switch (cell) {
        case 1:
            // Simultaneous capture is checked before looping, so when both are on the video-photo
            // triple wins.
            if (cam.getCurrentSimultaneous() != off)
                return triple(kHero3, "hero3_video_photo");
            if (cam.getCurrentLoopingVideo() != off)
                return triple(kHero3, "hero3_video_looping");
            return triple(kHero3, "hero3_video_normal");
        case 2:
            // Only the exact text "Single" picks the single triple; any other value, including an
            // empty one, picks continuous.
            return triple(kHero3, cam.getCurrentContinuousSettings() == QLatin1String("Single")
                                      ? "hero3_photo_single"
                                      : "hero3_photo_continuous");
        case 3:
            return triple(kHero3, "hero3_burst");
        case 4:
            return triple(kHero3, "hero3_timelapse");
        case 5:
            return triple(kHero3, "hero3_setting");
        case 6:
            // The hero3 menu borrows the exit triple from the hero4 folder.
            return triple(kHero4, "hero4_mode_exit");
        default:
            return {};
    }
}

// The session flag narrows the sub-modes cells 1 to 3 can match to a smaller table. Cells 4 to 6
// are fixed pictures that do not depend on the camera.
cell_picture hero4_category_cell(const camera& cam, bool session, int cell)
{
    switch (cell) {
        case 1:
            if (session) {
                // Function-local static tables are built once and kept for every later call.
                static const choice video[] = {{"Video", "hero4_video_normal"},
                                               {"Looping", "hero4_video_looping"}};
                return pick(cam.getCurrentVideoSubMode(), video);
            } else {
                static const choice video[] = {{"Video", "hero4_video_normal"},
                                               {"Time Lapse Video", "hero4_video_timelapse"},
                                               {"Video + Photo", "hero4_video_photo"},
                                               {"Looping", "hero4_video_looping"}};
                return pick(cam.getCurrentVideoSubMode(), video);
            }
        case 2:
            if (session) {
                static const choice photo[] = {{"Single", "hero4_photo_single"}};
                return pick(cam.getCurrentPhotoSubMode(), photo);
            } else {
                static const choice photo[] = {{"Single", "hero4_photo_single"},
                                               {"Continuous", "hero4_photo_continuous"},
                                               {"Night", "hero4_photo_night"}};
                return pick(cam.getCurrentPhotoSubMode(), photo);
            }
        case 3:
            if (session) {
                static const choice multi[] = {{"Burst", "hero4_multi_burst"},
                                               {"Time Lapse", "hero4_multi_timelapse"}};
                return pick(cam.getCurrentMultiSubMode(), multi);
            } else {
                static const choice multi[] = {{"Burst", "hero4_multi_burst"},
                                               {"Time Lapse", "hero4_multi_timelapse"},
                                               {"Night Lapse", "hero4_multi_nightlapse"}};
                return pick(cam.getCurrentMultiSubMode(), multi);
            }
        case 4:
            return triple(kHero4, "hero4_playback");
        case 5:
            return triple(kHero4, "hero4_setting");
        case 6:
            return triple(kHero4, "hero4_mode_exit");
        default:
            return {};
    }
}

// Cells 5 and 6 are checked before the category, so every category shows a blank single in cell 5
// and the "2" exit triple in cell 6. Cells 1 to 4 follow the names in sub_mode_row_of(). For
// example, the newer video row "Video, Time Lapse Video, Video + Photo, Looping" maps to normal,
// timelapse, photo and looping "2".
cell_picture sub_mode_cell(const mode_menu_state& m, int cell)
{
    const bool session = m.session;
    if (cell == 5)
        return single(kHero4, "hero4_sub_mode_blank");
    if (cell == 6)
        return triple(kHero4, "hero4_sub_mode_exit", "2");
    switch (m.category) {
        case 0:
            switch (cell) {
                case 1:
                    return triple(kHero4, "hero4_video_sub_normal");
                case 2:
                    return session ? triple(kHero4, "hero4_video_sub_looping")
                                   : triple(kHero4, m.new_firmware ? "hero4_video_sub_timelapse"
                                                                   : "hero4_video_sub_photo");
                case 3:
                    return session ? single(kHero4, "hero4_sub_mode_blank")
                                   : triple(kHero4, m.new_firmware ? "hero4_video_sub_photo"
                                                                   : "hero4_video_sub_looping");
                case 4:
                    if (session)
                        return single(kHero4, "hero4_sub_mode_blank2");
                    // On older firmware the video row has only three sub-modes, so cell 4 shows
                    // the plain exit triple, not the looping one.
                    return m.new_firmware ? triple(kHero4, "hero4_video_sub_looping", "2")
                                          : triple(kHero4, "hero4_sub_mode_exit");
                default:
                    return {};
            }
        case 1:
            switch (cell) {
                case 1:
                    return triple(kHero4, "hero4_photo_sub_single");
                case 2:
                    return session ? single(kHero4, "hero4_sub_mode_blank")
                                   : triple(kHero4, "hero4_photo_sub_continuous");
                case 3:
                    return session ? single(kHero4, "hero4_sub_mode_blank")
                                   : triple(kHero4, "hero4_photo_sub_night");
                case 4:
                    // Cell 4 of the photo row is always blank; the photo row never has a fourth
                    // sub-mode.
                    return single(kHero4, "hero4_sub_mode_blank2");
                default:
                    return {};
            }
        case 2:
            switch (cell) {
                case 1:
                    return triple(kHero4, "hero4_multi_sub_burst");
                case 2:
                    return triple(kHero4, "hero4_multi_sub_timelapse");
                case 3:
                    return session ? single(kHero4, "hero4_sub_mode_blank")
                                   : triple(kHero4, "hero4_multi_sub_nightlapse");
                case 4:
                    return single(kHero4, "hero4_sub_mode_blank2");
                default:
                    return {};
            }
        default:
            return {};
    }
}

}  // namespace

// The list is built on first use and kept until the program ends, so the returned reference stays
// valid. C++11 makes this first initialisation run only once, even when several threads call it.
const QStringList& pictures()
{
    static const QStringList list = build_pictures();
    return list;
}

// The checks run in order. An empty stem returns nothing before anything else. A single picture
// returns stem + ".png" before the state is checked, so even state 7 gives a path. For example,
// stem "…/hero4_sub_mode_exit" with variant "2" and state 1 gives
// "…/hero4_sub_mode_exit_focus2.png".
QString cell_picture::path(int state) const
{
    if (stem.isEmpty())
        return QString();
    if (single)
        return stem + QLatin1String(".png");
    static const char* const kStates[] = {"_normal", "_focus", "_press"};
    if (state < 0 || state > 2)
        return QString();
    return stem + QLatin1String(kStates[state]) + variant + QLatin1String(".png");
}

// Session is set by an exact compare with the model string. sub_level is forced false for
// non-hero4 cameras, so the sub-mode level is never reported for hero3. The category is stored
// without a range check; out-of-range values give empty cells and a null row later.
mode_menu_state mode_menu_of(const camera& cam, bool hero4, bool new_firmware, bool sub_level, int category)
{
    mode_menu_state m;
    m.hero4 = hero4;
    m.session = cam.getCurrentModel() == QLatin1String("GOPRO4 SESSION");
    m.new_firmware = new_firmware;
    m.sub_level = hero4 && sub_level;
    m.category = category;
    return m;
}

// hero4 is tested first, so a hero3 camera always gets the category cells, whatever sub_level
// holds.
cell_picture mode_cell(const camera& cam, const mode_menu_state& menu, int cell)
{
    if (!menu.hero4)
        return hero3_category_cell(cam, cell);
    if (menu.sub_level)
        return sub_mode_cell(menu, cell);
    return hero4_category_cell(cam, menu.session, cell);
}

// Cells 1 to 4; touch_lock true shows the unlock triple, false shows the lock triple.
cell_picture device_cell(bool touch_lock, int cell)
{
    switch (cell) {
        case 1:
            return triple(kDevice, "ombra_wifi_network");
        case 2:
            return triple(kDevice, "ombra_clock_widget");
        case 3:
            return triple(kDevice, touch_lock ? "ombra_unlock_screen" : "ombra_lock_screen");
        case 4:
            return triple(kDevice, "ombra_setting_mode");
        default:
            return {};
    }
}

// Returns false only when the model is models::kHero3White and the mode is exactly "PHOTO" or
// "BURST". Every other model or mode, an empty mode included, returns true.
bool has_quick_settings(const camera& cam, const QString& mode)
{
    return !(cam.isModel(models::kHero3White) &&
             (mode == QLatin1String("PHOTO") || mode == QLatin1String("BURST")));
}

// The rows are static, so the pointers stay valid for the whole program. In every row button 5 is
// disabled and button 6 is enabled. wrap equals the number of named buttons, for example 2 for the
// session video row. new_firmware changes only the video rows.
const sub_mode_row* sub_mode_row_of(int category, bool session, bool new_firmware)
{
    static const sub_mode_row kVideoSession{{"Video", "Looping", "", ""}, {1, 1, 0, 0, 0, 1}, 2};
    static const sub_mode_row kVideoOlder{{"Video", "Video + Photo", "Looping", ""}, {1, 1, 1, 0, 0, 1}, 3};
    static const sub_mode_row kVideoNewer{
        {"Video", "Time Lapse Video", "Video + Photo", "Looping"}, {1, 1, 1, 1, 0, 1}, 4};
    static const sub_mode_row kPhotoSession{{"Single", "", "", ""}, {1, 0, 0, 0, 0, 1}, 1};
    static const sub_mode_row kPhoto{{"Single", "Continuous", "Night", ""}, {1, 1, 1, 0, 0, 1}, 3};
    static const sub_mode_row kMultiSession{{"Burst", "Time Lapse", "", ""}, {1, 1, 0, 0, 0, 1}, 2};
    static const sub_mode_row kMulti{{"Burst", "Time Lapse", "Night Lapse", ""}, {1, 1, 1, 0, 0, 1}, 3};
    switch (category) {
        case 0:
            return session ? &kVideoSession : (new_firmware ? &kVideoNewer : &kVideoOlder);
        case 1:
            return session ? &kPhotoSession : &kPhoto;
        case 2:
            return session ? &kMultiSession : &kMulti;
        default:
            return nullptr;
    }
}

// Uses the same category numbers as sub_mode_row_of(); any other value returns an empty string.
QString current_sub_mode(const camera& cam, int category)
{
    switch (category) {
        case 0:
            return cam.getCurrentVideoSubMode();
        case 1:
            return cam.getCurrentPhotoSubMode();
        case 2:
            return cam.getCurrentMultiSubMode();
        default:
            return QString();
    }
}

// Returns the first zone that contains the point, with inclusive bounds, numbered from 1. For
// example, in mode_menu the point (300, 100) lies in 255–480 × 37–236 and returns 2, while a point
// outside every zone returns 0.
int zone_at(zones set, QPoint p)
{
    static const zone kLock[] = {{276, 443, 273, 426}};
    static const zone kUnlock[] = {{63, 230, 273, 426}, {276, 443, 273, 426}, {489, 656, 273, 426}};
    static const zone kModeMenu[] = {{29, 254, 37, 236},  {255, 480, 37, 236},  {481, 706, 37, 236},
                                     {29, 254, 237, 436}, {255, 480, 237, 436}, {481, 706, 237, 436}};
    static const zone kDeviceMenu[] = {
        {36, 197, 3, 145}, {198, 359, 3, 145}, {360, 521, 3, 145}, {522, 683, 3, 145}};
    static const zone kArrows[] = {
        {23, 102, 200, 271}, {617, 696, 200, 271}, {317, 402, 61, 118}, {317, 402, 355, 412}};
    // If set holds a value no case handles, count stays 0 and the loop returns 0.
    const zone* first = nullptr;
    int count = 0;
    switch (set) {
        case zones::lock:
            first = kLock, count = 1;
            break;
        case zones::unlock:
            first = kUnlock, count = 3;
            break;
        case zones::mode_menu:
            first = kModeMenu, count = 6;
            break;
        case zones::device_menu:
            first = kDeviceMenu, count = 4;
            break;
        case zones::arrows:
            first = kArrows, count = 4;
            break;
    }
    for (int i = 0; i < count; ++i) {
        if (first[i].contains(p))
            return i + 1;
    }
    return 0;
}

}  // namespace gl_overlay
