// The HERO3 settings menus, each from its whole table: for every HERO3-family
// model and the camera states that change a menu (mode, the mode the preview
// opened the menu in, Protune, resolution and frame rate, values not yet
// reported, the card), the rows shown, their marks and switches, and what a
// click on each row does: the menu or list it opens, the command it sends,
// the pop-up it asks in, or nothing.  Then the keys and touches, the waits
// after a change and the shutter while the camera records.
#include "hero3_menu_support.h"

#include "camera_setting/hero3_video_setting.h"
#include "capture_setting/hero3_capture_setting.h"
#include "delete/hero3_delete.h"
#include "hero3_option_lists.h"
#include "hero3_photo_quick_setting.h"
#include "hero3_setting.h"
#include "hero3_video_quick_setting.h"
#include "loading_animation.h"
#include "msg_popup.h"
#include "setup/hero3_setup.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

using namespace hero3_test;

namespace {

// Picks one of the seven menu containers that makeMenu builds. changeEndsWait passes it through
// its test data as an int and casts it back.
enum class Menu { root, videoQuick, photoQuick, video, capture, setup, remove };

// Returns a new menu on parent that the caller owns: run deletes it, and the other tests hold it
// in a unique_ptr.
menu_container* makeMenu(Menu which, QWidget* parent, sharing* share)
{
    // Each enum value maps to one container type.
    switch (which) {
        case Menu::root:
            return new hero3_setting(parent, share);
        case Menu::videoQuick:
            return new hero3_video_quick_setting(parent, share);
        case Menu::photoQuick:
            return new hero3_photo_quick_setting(parent, share);
        case Menu::video:
            return new hero3_video_setting(parent, share);
        case Menu::capture:
            return new hero3_capture_setting(parent, share);
        case Menu::setup:
            return new hero3_setup(parent, share);
        case Menu::remove:
            return new hero3_delete(parent, share);
    }
    // Reached only for a value outside the enum, as a cast int could give.
    return nullptr;
}

// The model names as the camera state takes them. setupCases and deleteCases list them in the same
// order as the gallery's models.
const char* const kPlusBlack = "GOPRO3+BLACK";
const char* const kPlusSilver = "GOPRO3+SILVER";
const char* const kBlack = "GOPRO3 BLACK";
const char* const kSilver = "GOPRO3 SILVER";
const char* const kWhite = "GOPRO3 WHITE";

// One table row of a menu test: a camera state, the mode the menu is opened in, the title
// expected, the rows as describeRows shows them, and one action per row.
struct Case {
    // The name becomes the QTest data row's name.
    const char* name;
    const char* model;
    const char* mode;    // the camera's mode
    const char* opened;  // the mode the preview recorded when it opened the menu
    // The entries are applied in order after the model and mode.
    QList<camera_entry> entries;
    // Whether setCard inserts the card before the menu opens. A missing card turns Delete and the
    // deletions into the no-card pop-up.
    bool card;
    const char* title;
    // Each action has the form open:<object name of the menu opened>, send:<command queued>,
    // popup:<number>, or - for no effect. rows and actions must have the same length.
    QStringList rows;
    QStringList actions;
};

// One store for every slot's cases. Each _data function appends and never clears, so the indexes
// handed out earlier stay valid when a later slot adds its own.
QVector<Case>& cases()
{
    static QVector<Case> all;
    return all;
}

// Adds an int column and one data row per case, named after the case. Its value is the case's
// position in the shared store, which run fetches back.
void addCases(Menu, const QVector<Case>& list)
{
    QTest::addColumn<int>("index");
    for (const Case& c : list) {
        cases() << c;
        QTest::newRow(c.name) << cases().size() - 1;
    }
}

// ---- the settings root -----------------------------------------------------------------

QList<camera_entry> rootValues(const char* photoText, const char* continuousText, const char* burstText,
                               const char* timelapseText)
{
    // rootValues builds the root's entries. A null photo text drops both photo and fov, as the
    // White needs, and a null continuous or burst text drops that entry.
    QList<camera_entry> e{res("1080"), fps("30"), timelapse(timelapseText)};
    // The White has neither a photo resolution nor a field of view to set.
    if (photoText)
        e << photo(photoText) << fov("W");
    if (continuousText)
        e << continuous(continuousText);
    if (burstText)
        e << burst(burstText);
    return e;
}

const QString kVideoRow = QStringLiteral("<hero3_top_video_setting.png> ");

QVector<Case> rootCases()
{
    // One open per root row, in row order, for a Black model's eight rows.
    const QStringList blackActions{"open:hero3_video_setting",
                                   "open:hero3_photo_setting",
                                   "open:hero3_continuous_setting",
                                   "open:hero3_burst_setting",
                                   "open:hero3_timelapse_setting",
                                   "open:hero3_capture_setting",
                                   "open:hero3_setup",
                                   "open:hero3_delete"};
    // The Silver models have no continuous row, so there are seven actions.
    const QStringList silverActions{"open:hero3_video_setting",   "open:hero3_photo_setting",
                                    "open:hero3_burst_setting",   "open:hero3_timelapse_setting",
                                    "open:hero3_capture_setting", "open:hero3_setup",
                                    "open:hero3_delete"};
    // The White has no photo, continuous or burst rows, so there are five actions.
    const QStringList whiteActions{"open:hero3_video_setting", "open:hero3_timelapse_setting",
                                   "open:hero3_capture_setting", "open:hero3_setup", "open:hero3_delete"};
    // Capture Settings, Setup and Delete close every root list, whatever the model.
    const QStringList tail{"<hero3_top_capture_setting.png> Capture Settings >",
                           "<hero3_top_setup.png> Setup >", "<hero3_top_delete.png> Delete >"};
    // Only Delete's action changes without a card. As the last row, it shows the no-card pop-up
    // instead of opening the delete menu.
    auto noCard = [](QStringList actions) {
        actions.last() = QStringLiteral("popup:12");
        return actions;
    };
    // The card does not change the rows, so the HERO3+ Black's cases with and without a card share
    // them.
    const QStringList plusBlackRows = QStringList{"<hero3_top_video_setting.png> 1080 / 30 / W >",
                                                  "<hero3_top_photo_setting.png> 12MP / W >",
                                                  "<hero3_top_continuous_setting.png> 3P / 1Sec >",
                                                  "<hero3_top_burst_setting.png> 30P / 3Sec >",
                                                  "<hero3_top_timelapse_setting.png> 0.5Sec >"} +
                                      tail;
    // With no entries, every value reads undefined and the rows keep their places. With no camera,
    // or a HERO4 model, the root has no rows at all.
    return {
        {"HERO3+ Black", kPlusBlack, "VIDEO", "", rootValues("12MP / W", "3P / 1Sec", "30P / 3Sec", "0.5Sec"),
         true, "Settings", plusBlackRows, blackActions},
        {"HERO3+ Black without a card", kPlusBlack, "VIDEO", "",
         rootValues("12MP / W", "3P / 1Sec", "30P / 3Sec", "0.5Sec"), false, "Settings", plusBlackRows,
         noCard(blackActions)},
        {"HERO3 Black", kBlack, "PHOTO", "", rootValues("7MP / M", "Single", "10P / 2Sec", "60Sec"), true,
         "Settings",
         QStringList{"<hero3_top_video_setting.png> 1080 / 30 / W >",
                     "<hero3_top_photo_setting.png> 7MP / M >", "<hero3_top_continuous_setting.png> Single >",
                     "<hero3_top_burst_setting.png> 10P / 2Sec >",
                     "<hero3_top_timelapse_setting.png> 60Sec >"} +
             tail,
         blackActions},
        {"HERO3+ Silver", kPlusSilver, "BURST", "", rootValues("10MP / W", nullptr, "30P / 1Sec", "2Sec"),
         true, "Settings",
         QStringList{"<hero3_top_video_setting.png> 1080 / 30 / W >",
                     "<hero3_top_photo_setting.png> 10MP / W >", "<hero3_top_burst_setting.png> 30P / 1Sec >",
                     "<hero3_top_timelapse_setting.png> 2Sec >"} +
             tail,
         silverActions},
        {"HERO3 Silver", kSilver, "TIMELAPSE", "", rootValues("11MP / W", nullptr, "10P / 2Sec", "10Sec"),
         true, "Settings",
         QStringList{"<hero3_top_video_setting.png> 1080 / 30 / W >",
                     "<hero3_top_photo_setting.png> 11MP / W >", "<hero3_top_burst_setting.png> 10P / 2Sec >",
                     "<hero3_top_timelapse_setting.png> 10Sec >"} +
             tail,
         silverActions},
        {"HERO3 Silver without a card", kSilver, "VIDEO", "",
         rootValues("8MP / M", nullptr, "3P / 1Sec", "1Sec"), false, "Settings",
         QStringList{"<hero3_top_video_setting.png> 1080 / 30 / W >",
                     "<hero3_top_photo_setting.png> 8MP / M >", "<hero3_top_burst_setting.png> 3P / 1Sec >",
                     "<hero3_top_timelapse_setting.png> 1Sec >"} +
             tail,
         noCard(silverActions)},
        {"HERO3 White", kWhite, "VIDEO", "", rootValues(nullptr, nullptr, nullptr, "30Sec"), true, "Settings",
         QStringList{"<hero3_top_video_setting.png> 1080 / 30 >",
                     "<hero3_top_timelapse_setting.png> 30Sec >"} +
             tail,
         whiteActions},
        {"HERO3 White without a card", kWhite, "VIDEO", "", rootValues(nullptr, nullptr, nullptr, "5Sec"),
         false, "Settings",
         QStringList{"<hero3_top_video_setting.png> 1080 / 30 >",
                     "<hero3_top_timelapse_setting.png> 5Sec >"} +
             tail,
         noCard(whiteActions)},
        {"HERO3+ Black, values outside its tables",
         kPlusBlack,
         "VIDEO",
         "",
         {},
         true,
         "Settings",
         QStringList{
             "<hero3_top_video_setting.png> undefined / undefined / undefined >",
             "<hero3_top_photo_setting.png> undefined >", "<hero3_top_continuous_setting.png> undefined >",
             "<hero3_top_burst_setting.png> undefined >", "<hero3_top_timelapse_setting.png> undefined >"} +
             tail,
         blackActions},
        {"no camera", "", "", "", {}, true, "Settings", {}, {}},
        {"HERO4 Black", "GOPRO4 BLACK", "VIDEO", "", {}, true, "Settings", {}, {}},
    };
}

// ---- the video menus ---------------------------------------------------------------------

QVector<Case> videoCases(bool quick)
{
    // One open per row, in row order: resolution, frame rate, field of view.
    const QStringList opens{"open:hero3_video_setting_res", "open:hero3_video_setting_fps",
                            "open:hero3_video_setting_fov"};
    // Every video case shares this title, set once here.
    const char* title = "Video Settings";
    // The quick menu's cases are opened in video mode. The full menu's are opened with no mode
    // recorded.
    const char* v = quick ? "VIDEO" : "";
    // Each row opens its list, but the Low Light switch, which does
    // `lowLight` (none: no such row).
    auto c = [&](const char* name, const char* model, const char* mode, const char* opened,
                 const QList<camera_entry>& entries, const QStringList& rows,
                 const QString& lowLight = QString()) {
        // Each row but a Low Light row opens its list, so actions is the first rows.size() opens,
        // or one fewer followed by the Low Light action. For example, 4 rows with
        // "send:LOWLIGHT,OFF" give three opens and that send; 2 White rows give the resolution and
        // frame-rate opens.
        QStringList actions = opens.mid(0, lowLight.isEmpty() ? rows.size() : rows.size() - 1);
        if (!lowLight.isEmpty())
            actions << lowLight;
        return Case{name, model, mode, opened, entries, true, title, rows, actions};
    };
    // [x] sends OFF and [ ] sends ON. [-] means Low Light is not available and a click does
    // nothing. When Low Light is not reported the switch shows [ ] but still does nothing. (X)
    // marks a value without a live picture in video mode.
    QVector<Case> list{
        c("HERO3+ Black, preview, Low Light not available", kPlusBlack, "VIDEO", v,
          {res("1080"), fps("30"), fov("W"), protune("OFF"), lowLight("ON")},
          {"Resolution : 1080 >", "Frame Per Second : 30 >", "Field Of View : W >", "[-] Low Light"}, "-"),
        c("HERO3+ Black, no preview, Low Light on", kPlusBlack, "VIDEO", v,
          {res("720"), fps("120"), fov("N"), protune("OFF"), lowLight("ON")},
          {"Resolution : 720 (X) >", "Frame Per Second : 120 (X) >", "Field Of View : N >", "[x] Low Light"},
          "send:LOWLIGHT,OFF"),
        c("HERO3+ Black, 960, Low Light off", kPlusBlack, "VIDEO", v,
          {res("960"), fps("60"), fov("M"), protune("OFF"), lowLight("OFF")},
          {"Resolution : 960 >", "Frame Per Second : 60 >", "Field Of View : M >", "[ ] Low Light"},
          "send:LOWLIGHT,ON"),
        c("HERO3+ Black, Low Light not reported", kPlusBlack, "VIDEO", v,
          {res("960"), fps("60"), fov("W"), protune("OFF")},
          {"Resolution : 960 >", "Frame Per Second : 60 >", "Field Of View : W >", "[ ] Low Light"}, "-"),
        c("HERO3+ Black, WVGA", kPlusBlack, "VIDEO", v,
          {res("WVGA"), fps("60"), fov("W"), protune("OFF"), lowLight("OFF")},
          {"Resolution : WVGA (X) >", "Frame Per Second : 60 (X) >", "Field Of View : W >", "[-] Low Light"},
          "-"),
        c("HERO3+ Black, 1440 at 48", kPlusBlack, "VIDEO", v,
          {res("1440"), fps("48"), fov("W"), protune("OFF"), lowLight("OFF")},
          {"Resolution : 1440 (X) >", "Frame Per Second : 48 (X) >", "Field Of View : W >", "[ ] Low Light"},
          "send:LOWLIGHT,ON"),
        c("HERO3+ Black, 1440 at 30", kPlusBlack, "VIDEO", v,
          {res("1440"), fps("30"), fov("W"), protune("OFF"), lowLight("OFF")},
          {"Resolution : 1440 >", "Frame Per Second : 30 >", "Field Of View : W >", "[-] Low Light"}, "-"),
        c("HERO3+ Black, Protune on", kPlusBlack, "VIDEO", v,
          {res("1080"), fps("60"), fov("W"), protune("ON"), lowLight("OFF")},
          {"Resolution : 1080 (X) >", "Frame Per Second : 60 (X) >", "Field Of View : W >", "[ ] Low Light"},
          "send:LOWLIGHT,ON"),
        c("HERO3 Black, 4K, no preview", kBlack, "VIDEO", v, {res("4K"), fps("15"), fov("W"), protune("OFF")},
          {"Resolution : 4K (X) >", "Frame Per Second : 15 (X) >", "Field Of View : W >"}),
        c("HERO3 Black, preview", kBlack, "VIDEO", v, {res("1080"), fps("30"), fov("M"), protune("OFF")},
          {"Resolution : 1080 >", "Frame Per Second : 30 >", "Field Of View : M >"}),
        c("HERO3 Silver, WVGA, no preview", kSilver, "VIDEO", v,
          {res("WVGA"), fps("60"), fov("W"), protune("OFF")},
          {"Resolution : WVGA (X) >", "Frame Per Second : 60 (X) >", "Field Of View : W >"}),
        c("HERO3+ Silver, Protune off", kPlusSilver, "VIDEO", v,
          {res("1080"), fps("30"), fov("W"), protune("OFF")},
          {"Resolution : 1080 >", "Frame Per Second : 30 >", "Field Of View : W >"}),
        c("HERO3+ Silver, Protune on", kPlusSilver, "VIDEO", v,
          {res("1080"), fps("30"), fov("W"), protune("ON")},
          {"Resolution : 1080 (X) >", "Frame Per Second : 30 (X) >", "Field Of View : W >"}),
        c("HERO3 White, never marked", kWhite, "VIDEO", v, {res("1080"), fps("30"), protune("ON")},
          {"Resolution : 1080 >", "Frame Per Second : 30 >"}),
        c("values not reported", kSilver, "VIDEO", v, {protune("OFF")},
          {"Resolution : undefined >", "Frame Per Second : undefined >", "Field Of View : undefined >"}),
        c("no camera", "", "", v, {}, {}),
    };
    // 720 at 120 gets (X) marks in video mode. The cases below use it to show that the marks go
    // away outside video mode.
    const QList<camera_entry> at720{res("720"), fps("120"), fov("W"), protune("OFF"), lowLight("OFF")};
    const QStringList unmarked{"Resolution : 720 >", "Frame Per Second : 120 >", "Field Of View : W >",
                               "[ ] Low Light"};
    // The quick menu keeps its rows when the camera leaves video mode after it opened, but shows
    // none when it was opened in photo or burst mode.
    if (quick) {
        list << c("HERO3+ Black, camera left video mode", kPlusBlack, "PHOTO", "VIDEO", at720, unmarked,
                  "send:LOWLIGHT,ON")
             << c("HERO3+ Black, opened in photo mode", kPlusBlack, "PHOTO", "PHOTO", at720, {})
             << c("HERO3 White, opened in burst mode", kWhite, "BURST", "BURST", {res("1080"), fps("30")},
                  {});
    } else {
        // The full menu shows its rows in photo mode, but with no marks, even at 4K 15.
        list << c("HERO3+ Black, photo mode: no marks", kPlusBlack, "PHOTO", "", at720, unmarked,
                  "send:LOWLIGHT,ON")
             << c("HERO3 Black, photo mode, 4K: no marks", kBlack, "PHOTO", "",
                  {res("4K"), fps("15"), fov("W"), protune("OFF")},
                  {"Resolution : 4K >", "Frame Per Second : 15 >", "Field Of View : W >"});
    }
    // The quick and full lists share the first cases above and differ only in these mode cases.
    return list;
}

// ---- the photo quick menu -----------------------------------------------------------------

QVector<Case> photoQuickCases()
{
    // The same values serve every mode. Each mode then shows the photo row plus the row of its own
    // setting.
    const QList<camera_entry> values{photo("12MP / W"), continuous("Single"), burst("30P / 3Sec"),
                                     timelapse("60Sec")};
    // The HERO3+ Silver has no continuous row. The White has no photo row, so only its time-lapse
    // mode has a row. Playback shows no rows under a different title. Values missing from the
    // table read undefined.
    return {
        {"HERO3 Black, photo",
         kBlack,
         "PHOTO",
         "PHOTO",
         values,
         true,
         "Photo Settings",
         {"<hero3_top_photo_setting.png> 12MP / W >", "<hero3_top_continuous_setting.png> Single >"},
         {"open:hero3_photo_setting", "open:hero3_continuous_setting"}},
        {"HERO3+ Black, burst",
         kPlusBlack,
         "BURST",
         "BURST",
         values,
         true,
         "Burst Settings",
         {"<hero3_top_photo_setting.png> 12MP / W >", "<hero3_top_burst_setting.png> 30P / 3Sec >"},
         {"open:hero3_photo_setting", "open:hero3_burst_setting"}},
        {"HERO3+ Black, time lapse",
         kPlusBlack,
         "TIMELAPSE",
         "TIMELAPSE",
         values,
         true,
         "Timelapse Settings",
         {"<hero3_top_photo_setting.png> 12MP / W >", "<hero3_top_timelapse_setting.png> 60Sec >"},
         {"open:hero3_photo_setting", "open:hero3_timelapse_setting"}},
        {"HERO3+ Silver, photo",
         kPlusSilver,
         "PHOTO",
         "PHOTO",
         {photo("10MP / W")},
         true,
         "Photo Settings",
         {"<hero3_top_photo_setting.png> 10MP / W >"},
         {"open:hero3_photo_setting"}},
        {"HERO3+ Silver, burst",
         kPlusSilver,
         "BURST",
         "BURST",
         {photo("5MP / M"), burst("5P / 1Sec")},
         true,
         "Burst Settings",
         {"<hero3_top_photo_setting.png> 5MP / M >", "<hero3_top_burst_setting.png> 5P / 1Sec >"},
         {"open:hero3_photo_setting", "open:hero3_burst_setting"}},
        {"HERO3 Silver, burst",
         kSilver,
         "BURST",
         "BURST",
         {photo("8MP / M"), burst("10P / 2Sec")},
         true,
         "Burst Settings",
         {"<hero3_top_photo_setting.png> 8MP / M >", "<hero3_top_burst_setting.png> 10P / 2Sec >"},
         {"open:hero3_photo_setting", "open:hero3_burst_setting"}},
        {"HERO3 Silver, time lapse",
         kSilver,
         "TIMELAPSE",
         "TIMELAPSE",
         {photo("5MP / W"), timelapse("2Sec")},
         true,
         "Timelapse Settings",
         {"<hero3_top_photo_setting.png> 5MP / W >", "<hero3_top_timelapse_setting.png> 2Sec >"},
         {"open:hero3_photo_setting", "open:hero3_timelapse_setting"}},
        {"HERO3 White, photo", kWhite, "PHOTO", "PHOTO", {}, true, "Photo Settings", {}, {}},
        {"HERO3 White, burst", kWhite, "BURST", "BURST", {}, true, "Burst Settings", {}, {}},
        {"HERO3 White, time lapse",
         kWhite,
         "TIMELAPSE",
         "TIMELAPSE",
         {timelapse("5Sec")},
         true,
         "Timelapse Settings",
         {"<hero3_top_timelapse_setting.png> 5Sec >"},
         {"open:hero3_timelapse_setting"}},
        {"HERO3 Black, playback", kBlack, "PLAYBACK", "PLAYBACK", values, true, "menu title", {}, {}},
        {"HERO3 Black, photo values outside the table",
         kBlack,
         "PHOTO",
         "PHOTO",
         {},
         true,
         "Photo Settings",
         {"<hero3_top_photo_setting.png> undefined >", "<hero3_top_continuous_setting.png> undefined >"},
         {"open:hero3_photo_setting", "open:hero3_continuous_setting"}},
    };
}

// ---- the capture settings ------------------------------------------------------------------

QList<camera_entry> captureValues(const char* protuneText, const char* resText, const char* fpsText)
{
    // Every row of the capture menu gets a value. Only Protune, resolution and frame rate vary
    // between cases.
    return {protune(protuneText), res(resText),        fps(fpsText),        upsideDown("OFF"),
            spotMeter("ON"),      videoPhoto("10Sec"), looping("5Min"),     whiteBalance("Auto"),
            color("FLAT"),        iso("400"),          sharpness("Medium"), ev("0")};
}

// The capture cases, one per model and state, checking which rows the capture menu offers and what
// a click on each does.
QVector<Case> captureCases()
{
    // Every capture case shares this title, set once here.
    const char* title = "Capture Settings";
    // Upside Down off and Spot Meter on lead every case with a reported camera. Each click sends
    // the opposite value.
    const QStringList head{"[ ] Upside Down", "[x] Spot Meter"};
    // The clicks on the two leading rows send the opposite of what each row shows.
    const QStringList headActions{"send:UPSIDEDOWN,ON", "send:SPOTMETER,OFF"};
    // An offered Video+Photo or Looping row opens its list. A refused one shows [-] and its click
    // does nothing.
    const QString vpOffered = QStringLiteral("Video+Photo : 10Sec >");
    const QString vpRefused = QStringLiteral("[-] Video+Photo");
    const QString loopOffered = QStringLiteral("Looping : 5Min >");
    const QString loopRefused = QStringLiteral("[-] Looping");
    // The object names of the two lists that an offered row opens.
    const QString openVp = QStringLiteral("open:hero3_capture_setting_video_photo");
    const QString openLoop = QStringLiteral("open:hero3_capture_setting_looping_video");
    // Protune off on a Black model: Video+Photo, Looping and Protune by the
    // resolution and frame rate.
    auto off = [&](const char* name, const char* model, const char* r, const char* f, bool vp, bool loop,
                   bool protuneAvailable) {
        // Builds a five-row case with Protune off, where the three flags choose each row. At 1440
        // at 24, all three true give "Video+Photo : 10Sec >", "Looping : 5Min >" and "[ ]
        // Protune", with their two opens and "send:PROTUNE,ON".
        return Case{name,
                    model,
                    "VIDEO",
                    "",
                    captureValues("OFF", r, f),
                    true,
                    title,
                    head + QStringList{vp ? vpOffered : vpRefused, loop ? loopOffered : loopRefused,
                                       protuneAvailable ? "[ ] Protune" : "[-] Protune"},
                    headActions + QStringList{vp ? openVp : "-", loop ? openLoop : "-",
                                              protuneAvailable ? "send:PROTUNE,ON" : "-"}};
    };
    // With Protune on, the HERO3+ Black refuses Video+Photo and Looping, opens five Protune lists
    // and asks in a pop-up before Reset Protune. The HERO3 Black offers only White Balance, the
    // HERO3 Silver has no Video+Photo row, and the HERO3+ Silver and White have no Protune rows.
    // List values not reported read X here.
    return {
        {"HERO3+ Black, Protune on", kPlusBlack, "VIDEO", "", captureValues("ON", "1080", "30"), true, title,
         head + QStringList{vpRefused, loopRefused, "[x] Protune", "White Balance : Auto >", "Color : FLAT >",
                            "ISO Limit : 400 >", "Sharpness : Medium >", "EV Compensation : 0 >",
                            "Reset Protune"},
         headActions + QStringList{"-", "-", "send:PROTUNE,OFF",
                                   "open:hero3_capture_setting_protune_white_balance",
                                   "open:hero3_capture_setting_protune_color",
                                   "open:hero3_capture_setting_protune_iso_limit",
                                   "open:hero3_capture_setting_protune_sharpness",
                                   "open:hero3_capture_setting_protune_exposure", "popup:4"}},
        off("HERO3+ Black, off, 1440 at 48", kPlusBlack, "1440", "48", false, false, true),
        off("HERO3+ Black, off, 1440 at 30", kPlusBlack, "1440", "30", false, true, true),
        off("HERO3+ Black, off, 1440 at 25", kPlusBlack, "1440", "25", false, true, true),
        off("HERO3+ Black, off, 1440 at 24", kPlusBlack, "1440", "24", true, true, true),
        off("HERO3+ Black, off, 1080 S at 60", kPlusBlack, "1080 S", "60", false, false, true),
        off("HERO3+ Black, off, 1080 S at 30", kPlusBlack, "1080 S", "30", false, true, true),
        off("HERO3+ Black, off, 1080 at 48", kPlusBlack, "1080", "48", false, true, true),
        off("HERO3+ Black, off, 1080 at 30", kPlusBlack, "1080", "30", true, true, true),
        off("HERO3+ Black, off, 960 at 100", kPlusBlack, "960", "100", false, false, true),
        off("HERO3+ Black, off, 960 at 60", kPlusBlack, "960", "60", false, true, true),
        off("HERO3+ Black, off, 720 S at 100", kPlusBlack, "720 S", "100", false, false, true),
        off("HERO3+ Black, off, 720 S at 60", kPlusBlack, "720 S", "60", false, true, true),
        off("HERO3+ Black, off, 720 at 120", kPlusBlack, "720", "120", false, false, true),
        off("HERO3+ Black, off, 720 at 100", kPlusBlack, "720", "100", false, false, true),
        off("HERO3+ Black, off, 720 at 60", kPlusBlack, "720", "60", true, true, true),
        off("HERO3+ Black, off, WVGA", kPlusBlack, "WVGA", "60", false, false, false),
        off("HERO3+ Black, off, 4K", kPlusBlack, "4K", "15", false, false, true),
        off("HERO3 Black, off, 1440 at 48", kBlack, "1440", "48", false, true, true),
        off("HERO3 Black, off, 1440 at 24", kBlack, "1440", "24", true, true, true),
        off("HERO3 Black, off, 1080 at 60", kBlack, "1080", "60", false, true, true),
        off("HERO3 Black, off, 1080 at 30", kBlack, "1080", "30", true, true, true),
        off("HERO3 Black, off, 720 at 120", kBlack, "720", "120", false, true, true),
        off("HERO3 Black, off, 720 at 60", kBlack, "720", "60", true, true, true),
        off("HERO3 Black, off, 960", kBlack, "960", "48", false, true, true),
        off("HERO3 Black, off, WVGA", kBlack, "WVGA", "60", false, true, false),
        {"HERO3 Black, Protune on", kBlack, "VIDEO", "", captureValues("ON", "1080", "30"), true, title,
         head + QStringList{vpRefused, loopRefused, "[x] Protune", "White Balance : Auto >"},
         headActions +
             QStringList{"-", "-", "send:PROTUNE,OFF", "open:hero3_capture_setting_protune_white_balance"}},
        {"HERO3 Silver, Protune on", kSilver, "VIDEO", "", captureValues("ON", "1080", "30"), true, title,
         head + QStringList{loopRefused, "[x] Protune", "White Balance : Auto >"},
         headActions +
             QStringList{"-", "send:PROTUNE,OFF", "open:hero3_capture_setting_protune_white_balance"}},
        {"HERO3 Silver, off", kSilver, "VIDEO", "", captureValues("OFF", "1080", "30"), true, title,
         head + QStringList{loopOffered, "[ ] Protune"},
         headActions + QStringList{openLoop, "send:PROTUNE,ON"}},
        {"HERO3 Silver, off, WVGA", kSilver, "VIDEO", "", captureValues("OFF", "WVGA", "60"), true, title,
         head + QStringList{loopOffered, "[-] Protune"}, headActions + QStringList{openLoop, "-"}},
        {"HERO3+ Silver", kPlusSilver, "VIDEO", "", captureValues("ON", "1080", "30"), true, title,
         head + QStringList{loopOffered}, headActions + QStringList{openLoop}},
        {"HERO3 White", kWhite, "VIDEO", "", captureValues("OFF", "1080", "30"), true, title,
         head + QStringList{loopOffered}, headActions + QStringList{openLoop}},
        {"switches on, values not reported",
         kPlusBlack,
         "VIDEO",
         "",
         {protune("ON"), res("1080"), fps("30"), upsideDown("ON")},
         true,
         title,
         {"[x] Upside Down", "[ ] Spot Meter", vpRefused, loopRefused, "[x] Protune", "White Balance : X >",
          "Color : X >", "ISO Limit : X >", "Sharpness : X >", "EV Compensation : X >", "Reset Protune"},
         {"send:UPSIDEDOWN,OFF", "send:SPOTMETER,ON", "-", "-", "send:PROTUNE,OFF",
          "open:hero3_capture_setting_protune_white_balance", "open:hero3_capture_setting_protune_color",
          "open:hero3_capture_setting_protune_iso_limit", "open:hero3_capture_setting_protune_sharpness",
          "open:hero3_capture_setting_protune_exposure", "popup:4"}},
        {"no camera", "", "", "", {}, true, title, {}, {}},
    };
}

// ---- setup and delete -----------------------------------------------------------------------

QVector<Case> setupCases()
{
    // One open per setup row, in row order.
    const QStringList opens{"open:hero3_setup_leds", "open:hero3_setup_beeps",
                            "open:hero3_setup_default_mode", "open:hero3_setup_video_format"};
    // The setup cases are collected here, five by model and three more below.
    QVector<Case> list;
    // Three sets of setup values, each paired with the rows it gives at the same index in rows.
    const QList<QList<camera_entry>> values{
        {led("4"), beep("70%"), defaultMode("Time Lapse"), videoFormat("PAL")},
        {led("OFF"), beep("100%"), defaultMode("Video"), videoFormat("NTSC")},
        {led("2"), beep("OFF"), defaultMode("Burst"), videoFormat("PAL")},
    };
    const QList<QStringList> rows{
        {"LEDs : 4 >", "Beeps : 70% >", "Default Mode : Time Lapse >", "Video Format : PAL >"},
        {"LEDs : OFF >", "Beeps : 100% >", "Default Mode : Video >", "Video Format : NTSC >"},
        {"LEDs : 2 >", "Beeps : OFF >", "Default Mode : Burst >", "Video Format : PAL >"},
    };
    // The five models, in the same order as everywhere else.
    const char* models[] = {kPlusBlack, kPlusSilver, kBlack, kSilver, kWhite};
    int i = 0;
    for (const char* model : models) {
        // The models cycle through the three value sets: HERO3+ Black and HERO3 Silver get set 0,
        // HERO3+ Silver and HERO3 White get set 1, HERO3 Black gets set 2.
        const int v = i++ % 3;
        list << Case{model, model, "VIDEO", "", values[v], true, "Setup", rows[v], opens};
    }
    // When only the default mode is reported, the other three rows read X.
    list << Case{"HERO3 Black, photo default",
                 kBlack,
                 "VIDEO",
                 "",
                 {defaultMode("Photo")},
                 true,
                 "Setup",
                 {"LEDs : X >", "Beeps : X >", "Default Mode : Photo >", "Video Format : X >"},
                 opens};
    // With nothing reported, every row reads X, and each row still opens its list.
    list << Case{"not reported",
                 kSilver,
                 "VIDEO",
                 "",
                 {},
                 true,
                 "Setup",
                 {"LEDs : X >", "Beeps : X >", "Default Mode : X >", "Video Format : X >"},
                 opens};
    // A model outside the HERO3 family gets no setup rows.
    list << Case{"HERO4 Black", "GOPRO4 BLACK", "VIDEO", "", {}, true, "Setup", {}, {}};
    return list;
}

// Every model gets a delete case with the card and one without. With the card, Last and All /
// Format each ask in their own pop-up; without it, both show the no-card pop-up.
QVector<Case> deleteCases()
{
    QVector<Case> list;
    const char* models[] = {kPlusBlack, kPlusSilver, kBlack, kSilver, kWhite};
    // Each pass appends the model's case with the card first, then the one without.
    for (const char* model : models) {
        list << Case{model,
                     model,
                     "VIDEO",
                     "",
                     {},
                     true,
                     "File Delete",
                     {"Last", "All / Format"},
                     {"popup:2", "popup:3"}};
        list << Case{
            "without a card",        model, "VIDEO", "", {}, false, "File Delete", {"Last", "All / Format"},
            {"popup:12", "popup:12"}};
    }
    // Only the last one appended, the White's case without a card, gets its own name. The earlier
    // "without a card" cases keep the shared name.
    list.last().name = "HERO3 White without a card";
    // With no camera, the delete menu keeps its title and shows no rows.
    list << Case{"no camera", "", "", "", {}, true, "File Delete", {}, {}};
    return list;
}

// Every row of the HERO3 menus that sends a command itself, clicked as the
// user does (and its pop-up accepted with S and A where it asks), against
// the request the camera's request table gives for it, written by hand
// (the camera's own tests hold the whole table): the switches of the
// video and capture menus, the Protune reset, both deletions, and the
// shutter that stops a recording.
struct RequestCase {
    QString name;
    Menu which;
    const char* model;
    const char* mode;
    QList<camera_entry> entries;
    // Whether the camera is recording. Only the shutter case sets it.
    bool recording;
    QString row;  // as describeRows() shows it; empty: the shutter on the menu as it opens
    bool accept;  // the row asks in a pop-up, accepted
    // The whole request expected for the one queued command, compared with what camera::getCommand
    // gives for it.
    QString request;
};

// Filled on the first call only. rowRequests_data and rowRequests then read the same list, so each
// index means the same case in both.
QVector<RequestCase>& requestCases()
{
    static QVector<RequestCase> all;
    // Later calls return the list as it is, unchanged.
    if (!all.isEmpty())
        return all;
    // The request prefix shared by the capture, delete and video expectations below.
    const QString camera = QStringLiteral("http://10.5.5.9/camera/");
    // For each model, one case per command-sending row the model has.
    for (const char* model : {kPlusBlack, kPlusSilver, kBlack, kSilver, kWhite}) {
        // The model as a QString, compared below to pick which rows the model has.
        const QString m = QLatin1String(model);
        // The name is the model, then the row text, or "shutter" when the row is empty, then "
        // (quick)" for the quick video menu. recording always starts false here.
        auto add = [&](Menu which, const char* mode, const QList<camera_entry>& entries, const char* row,
                       bool accept, const QString& request) {
            all << RequestCase{m + QStringLiteral(", ") +
                                   (row[0] ? QLatin1String(row) : QLatin1String("shutter")) +
                                   (which == Menu::videoQuick ? QStringLiteral(" (quick)") : QString()),
                               which,
                               model,
                               mode,
                               entries,
                               false,
                               QLatin1String(row),
                               accept,
                               request};
        };
        // Protune off at 1080 30, so both switches and the Protune switch can be clicked.
        const QList<camera_entry> capture = captureValues("OFF", "1080", "30");
        // Each switch is tested in both directions. The expected request flips with the value
        // shown.
        add(Menu::capture, "VIDEO", capture, "[ ] Upside Down", false, camera + "UP?t=pw&p=%01");
        add(Menu::capture, "VIDEO", capture + QList<camera_entry>{upsideDown("ON")}, "[x] Upside Down", false,
            camera + "UP?t=pw&p=%00");
        add(Menu::capture, "VIDEO", capture, "[x] Spot Meter", false, camera + "EX?t=pw&p=%00");
        add(Menu::capture, "VIDEO", capture + QList<camera_entry>{spotMeter("OFF")}, "[ ] Spot Meter", false,
            camera + "EX?t=pw&p=%01");
        // Only these three models have a Protune switch. The HERO3+ Silver and White capture menus
        // have no Protune row.
        if (m == kPlusBlack || m == kBlack || m == kSilver) {
            add(Menu::capture, "VIDEO", capture, "[ ] Protune", false, camera + "PT?t=pw&p=%01");
            add(Menu::capture, "VIDEO", captureValues("ON", "1080", "30"), "[x] Protune", false,
                camera + "PT?t=pw&p=%00");
        }
        // Reset Protune and Low Light exist only on the HERO3+ Black. Low Light is tried in both
        // video menus, off at 960 60 and on at 720 120.
        if (m == kPlusBlack) {
            add(Menu::capture, "VIDEO", captureValues("ON", "1080", "30"), "Reset Protune", true,
                camera + "PT?t=pw&p=%02");
            for (Menu which : {Menu::video, Menu::videoQuick}) {
                add(which, "VIDEO", {res("960"), fps("60"), fov("W"), protune("OFF"), lowLight("OFF")},
                    "[ ] Low Light", false, camera + "LW?t=pw&p=%01");
                add(which, "VIDEO", {res("720"), fps("120"), fov("N"), protune("OFF"), lowLight("ON")},
                    "[x] Low Light", false, camera + "LW?t=pw&p=%00");
            }
        }
        // Both deletions ask first, so their cases accept the pop-up.
        add(Menu::remove, "VIDEO", {}, "Last", true, camera + "DL?t=pw");
        add(Menu::remove, "VIDEO", {}, "All / Format", true, camera + "DA?t=pw");
        // An empty row means no row is chosen: key A on the root while it records is the shutter.
        add(Menu::root, "VIDEO", {}, "", false, QStringLiteral("http://10.5.5.9/bacpac/SH?t=pw&p=%00"));
        // add always passes recording as false, so it is set on the case just appended.
        all.last().recording = true;
    }
    return all;
}

}  // namespace

namespace {

// The frame's loading animation gives up by itself after
// menu_dialog::kLoadingLimitMs.  A test of the wait that a change's own
// refresh ends holds that limit (every start of the animation takes this
// interval): a wait the refresh fails to end then never ends, and a
// stalled machine cannot let the limit end it first.  The limit's own
// tests are those of the menu toolkit.
bool holdLoadingLimit(QWidget* menu)
{
    // Finds, on each loading animation that is a direct child of the menu, the single-shot timers
    // set to the toolkit's limit, and stretches them to an hour, far past kSettleWaitMs. It
    // returns true only for exactly one such timer, so a limit that was not found, or was
    // ambiguous, fails the caller's QVERIFY.
    int held = 0;
    for (auto* loading : menu->findChildren<loading_animation*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QTimer* timer : loading->findChildren<QTimer*>()) {
            if (timer->isSingleShot() && timer->interval() == menu_dialog::kLoadingLimitMs) {
                // The interval is changed and the timer is not started, so the new interval
                // applies from the next start of the animation. That is why the callers hold the
                // limit before the change.
                timer->setInterval(3600 * 1000);
                ++held;
            }
        }
    }
    return held == 1;
}

// A bound on waiting for a held wait to end: far past any delay.
constexpr int kSettleWaitMs = 20000;

}  // namespace

// Each menu has a _data slot that fills the case store and a slot that runs one case. The other
// slots each test one behaviour on their own bench.
class tst_hero3_menus : public QObject {
    Q_OBJECT

private slots:
    // The program's stand-in for the board's display, as on a build host:
    // the menus take the camera's reports only in the active window.
    void initTestCase() { board_keys::activate_front_windows(); }
    // The _data slot appends this menu's cases, and the slot that follows runs each one by index.
    void root_data() { addCases(Menu::root, rootCases()); }
    void root() { run(Menu::root); }
    void videoQuick_data() { addCases(Menu::videoQuick, videoCases(true)); }
    void videoQuick() { run(Menu::videoQuick); }
    void photoQuick_data() { addCases(Menu::photoQuick, photoQuickCases()); }
    void photoQuick() { run(Menu::photoQuick); }
    void video_data() { addCases(Menu::video, videoCases(false)); }
    void video() { run(Menu::video); }
    void capture_data() { addCases(Menu::capture, captureCases()); }
    void capture() { run(Menu::capture); }
    void setup_data() { addCases(Menu::setup, setupCases()); }
    void setup() { run(Menu::setup); }
    void remove_data() { addCases(Menu::remove, deleteCases()); }
    void remove() { run(Menu::remove); }

    // Each test below builds its own bench and camera state.
    void rowRequests_data();
    void rowRequests();
    void keysAndTouches();
    void changeEndsWait_data();
    void changeEndsWait();
    void subMenuChangeEndsWait();
    void photoQuickActsOnShownRows();
    void shutterStopsRecording();
    void hidingClosesChildrenFirst();
    void rootRebuildsWhenChildHides_data();
    void rootRebuildsWhenChildHides();
    void deleteWithCardError_data();
    void deleteWithCardError();
    void focusStaysOnTheListOnTop();

private:
    void run(Menu which);
};

// Runs one table case: it sets the camera, opens the menu, compares the title, the rows and the
// current row, then clicks each row in turn against its action and checks the rows again
// afterwards.
void tst_hero3_menus::run(Menu which)
{
    QFETCH(int, index);
    const Case& c = cases()[index];
    // Checked first, because the loop below indexes actions by row.
    QCOMPARE(c.rows.size(), c.actions.size());
    Bench bench;
    QVERIFY(bench.active);
    // The case's name is passed with its model and mode.
    camera_state state{QLatin1String(c.name), QLatin1String(c.model), QLatin1String(c.mode), QString(),
                       c.entries};
    // A refused state stops the case with this message.
    QVERIFY2(state.apply(bench.cam()), "the camera takes the state");
    setCard(bench.cam(), c.card);
    // The mode the preview opened the menu in. The quick menus choose their rows by it.
    bench.share->m_current_mode = QLatin1String(c.opened);
    // The menu is created raw and deleted at the end of a case that passes.
    menu_container* menu = makeMenu(which, &bench.host, bench.share.get());
    Bench::open(menu);
    QCOMPARE(menu->menu_title()->text(), QLatin1String(c.title));
    QCOMPARE(describeRows(menu), c.rows);
    // A menu with rows opens on its first row, and an empty one has no current row.
    QCOMPARE(menu->list_widget()->currentRow(), c.rows.isEmpty() ? -1 : 0);
    // Stops at the first row whose click fails, so later rows do not pile up failures caused by
    // the first.
    for (int r = 0; r < c.rows.size(); ++r) {
        checkClick(bench, menu, r, c.actions[r]);
        if (QTest::currentTestFailed())
            return;
    }
    // A click on an empty list carries -1 and does nothing.
    if (c.rows.isEmpty())
        checkClick(bench, menu, -1, QStringLiteral("-"));
    // The clicks must leave the rows as they were.
    QCOMPARE(describeRows(menu), c.rows);
    delete menu;
}

// One data row per request case, named after it, whose value is its index in requestCases.
void tst_hero3_menus::rowRequests_data()
{
    QTest::addColumn<int>("index");
    const QVector<RequestCase>& cases = requestCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << i;
}

// Clicks one row as the user does and checks that exactly the expected request is queued.
void tst_hero3_menus::rowRequests()
{
    QFETCH(int, index);
    const RequestCase& c = requestCases()[index];
    Bench bench;
    QVERIFY(bench.active);
    camera_state state{c.name,     QLatin1String(c.model), QLatin1String(c.mode), QString(), c.entries,
                       c.recording};
    QVERIFY2(state.apply(bench.cam()), "the camera takes the state");
    // The card is in, so deletions ask for confirmation instead of reporting a missing card.
    setCard(bench.cam(), true);
    // The password is set because the expected requests carry it.
    bench.cam().setPassword(QStringLiteral("pw"));
    // The menu is opened in the camera's own mode, so the quick video menu shows its rows.
    bench.share->m_current_mode = QLatin1String(c.mode);
    std::unique_ptr<menu_container> menu(makeMenu(c.which, &bench.host, bench.share.get()));
    Bench::open(menu.get());
    // Whatever opening the menu queued is cleared, so only the click's commands are counted.
    A::clearQueue(bench.cam());
    if (!c.row.isEmpty()) {
        // The row is found by its text, so the cases do not depend on row positions. On failure,
        // the message lists the rows shown.
        const int row = describeRows(menu.get()).indexOf(c.row);
        QVERIFY2(row >= 0, qPrintable(describeRows(menu.get()).join(QStringLiteral(" | "))));
        menu->list_widget()->setCurrentRow(row);
    }
    // With no row chosen, the root is on its first row and A is the shutter.
    Bench::click(Qt::Key_A);
    // The pop-up must hold the focus before S and A, or those keys would go to the list beneath.
    if (c.accept) {
        msg_popup* popup = menu->popup();
        QVERIFY(popup->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(popup->isAncestorOf(QApplication::focusWidget()), kWaitMs);
        QVERIFY(A::queue(bench.cam()).isEmpty());  // nothing before the answer
        // S to the accept button, A.
        Bench::click(Qt::Key_S);
        Bench::click(Qt::Key_A);
    }
    const QStringList queued = A::queue(bench.cam());
    // Exactly one command, and its request must equal the case's expected text.
    QCOMPARE(queued.size(), 1);
    QCOMPARE(bench.cam().getCommand(queued.first()), c.request);
}

// Key S moves down and wraps, key A clicks the current row, a touch clicks
// the row touched, key D leaves.
void tst_hero3_menus::keysAndTouches()
{
    // On the HERO3+ Silver in burst mode, the photo quick menu has two rows, photo and burst.
    Bench bench;
    QVERIFY(bench.active);
    // The camera is put in burst mode before the menu opens.
    QVERIFY(bench.setCamera(kPlusSilver, QStringLiteral("BURST")));
    bench.share->m_current_mode = QStringLiteral("BURST");
    hero3_photo_quick_setting menu(&bench.host, bench.share.get());
    // The spy counts the hide signal, which only the last D, on the menu itself, should give.
    QSignalSpy hidden(&menu, &hero3_photo_quick_setting::sig_hide_hero3_setting);
    Bench::open(&menu);
    QCOMPARE(menu.list_widget()->count(), 2);
    // S moves to row 1, then wraps back to 0.
    Bench::click(Qt::Key_S);
    QCOMPARE(menu.m_current_row, 1);
    Bench::click(Qt::Key_S);
    QCOMPARE(menu.m_current_row, 0);
    // A third S goes to row 1, and A opens the burst list.
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);
    QCOMPARE(openChildren(&menu).value(0)->objectName(), QStringLiteral("hero3_burst_setting"));
    Bench::click(Qt::Key_D);
    // The list is deleted after it hides, so the test waits until the menu has no list child left.
    QTRY_VERIFY_WITH_TIMEOUT(menu.findChildren<table_menu*>().isEmpty(), kWaitMs);
    // Closing the list leaves its row current.
    QCOMPARE(menu.list_widget()->currentRow(), 1);

    QListWidget* list = menu.list_widget();
    // A tap selects the row and opens its list in one go.
    Bench::tap(list->viewport(), list->visualItemRect(list->item(0)).center());
    QCOMPARE(menu.m_current_row, 0);
    QCOMPARE(openChildren(&menu).value(0)->objectName(), QStringLiteral("hero3_photo_setting"));
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(menu.findChildren<table_menu*>().isEmpty(), kWaitMs);

    // D on the menu itself hides it and gives its hide signal once.
    Bench::click(Qt::Key_D);
    QVERIFY(menu.isHidden());
    QCOMPARE(hidden.count(), 1);
}

// After a change the menu waits for the camera; the report that confirms it
// ends the wait after the menu's delay: 1500 ms in the video menus, 500 ms
// in the others.
void tst_hero3_menus::changeEndsWait_data()
{
    // The menu is passed as an int, since the Menu enum is not a data type QTest knows.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("row");     // the row that changes a setting ...
    QTest::addColumn<int>("option");  // ... and, for a list it opens, the value picked
    // The delay each menu must report in its spec and that the wait must last.
    QTest::addColumn<int>("delay");
    // A row with an option opens a list and picks that value, and option -1 clicks a switch row
    // directly. For example, row 3 of the HERO3+ Black video menus is Low Light, and row 2 of the
    // White capture menu is Looping.
    QTest::newRow("settings root, photo list") << int(Menu::root) << kBlack << "PHOTO" << 1 << 0 << 500;
    QTest::newRow("video quick, Low Light")
        << int(Menu::videoQuick) << kPlusBlack << "VIDEO" << 3 << -1 << 1500;
    QTest::newRow("video quick, frame rate list")
        << int(Menu::videoQuick) << kPlusBlack << "VIDEO" << 1 << 0 << 1500;
    QTest::newRow("photo quick, time-lapse list")
        << int(Menu::photoQuick) << kSilver << "TIMELAPSE" << 1 << 0 << 500;
    QTest::newRow("video settings, Low Light")
        << int(Menu::video) << kPlusBlack << "VIDEO" << 3 << -1 << 1500;
    QTest::newRow("capture settings, Upside Down")
        << int(Menu::capture) << kWhite << "VIDEO" << 0 << -1 << 500;
    QTest::newRow("capture settings, looping list")
        << int(Menu::capture) << kWhite << "VIDEO" << 2 << 0 << 500;
    QTest::newRow("setup, LED list") << int(Menu::setup) << kSilver << "VIDEO" << 0 << 2 << 500;
}

// Makes one change, then checks that the change flag is set and the wait is on, that keys are
// ignored, and that the confirming report clears the flag and ends the wait only after the delay.
void tst_hero3_menus::changeEndsWait()
{
    QFETCH(int, which);
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(int, row);
    QFETCH(int, option);
    QFETCH(int, delay);
    Bench bench;
    QVERIFY(bench.active);
    // Values for every row these cases click, so each row shows a value and can change it.
    camera_state state{model,
                       model,
                       mode,
                       QString(),
                       {res("960"), fps("60"), videoFormat("NTSC"), lowLight("OFF"), upsideDown("OFF"),
                        timelapse("60Sec"), looping("Max"), led("4")}};
    // The White has no photo resolution, so only the other models get one.
    if (model != QLatin1String(kWhite))
        state.entries << photo("5MP / M");
    QVERIFY(state.apply(bench.cam()));
    // The menu is opened in the camera's own mode.
    bench.share->m_current_mode = mode;
    std::unique_ptr<menu_container> menu(makeMenu(Menu(which), &bench.host, bench.share.get()));
    // The menu's own delay must equal the table's, so the timing check below tests the right
    // number.
    QCOMPARE(menu->spec().change_settle_ms, delay);
    // The limit is held before the menu opens and before any change starts the animation.
    QVERIFY(holdLoadingLimit(menu.get()));
    Bench::open(menu.get());
    menu->list_widget()->setCurrentRow(row);
    Bench::click(Qt::Key_A);
    // For a list, the chosen value is picked in the list, which then closes.
    if (option >= 0) {
        QList<table_menu*> open = openChildren(menu.get());
        QCOMPARE(open.size(), 1);
        QPointer<table_menu> list = open.first();
        QVERIFY(list->list_widget()->count() > option);
        // The value picked must differ from the camera's, so that picking it is a change.
        QCOMPARE(list->list_widget()->currentRow() == option, false);  // a value other than the camera's
        list->list_widget()->setCurrentRow(option);
        Bench::click(Qt::Key_A);
        // The list is deleted once the pick is made.
        QTRY_VERIFY_WITH_TIMEOUT(list.isNull(), kWaitMs);
    }
    // After the change, the flag is set and the menu waits.
    QVERIFY(bench.share->setting_changed);
    QVERIFY(menu->is_loading());
    // The list ignores the keys meanwhile.
    const int current = menu->list_widget()->currentRow();
    Bench::click(Qt::Key_S);
    QCOMPARE(menu->list_widget()->currentRow(), current);
    // The menu takes the camera's reports only in the active window; the
    // keys' window is activated through the display, which may come later.
    QTRY_VERIFY_WITH_TIMEOUT(menu->isActiveWindow(), kSettleWaitMs);
    // The clock starts just before the report, so the elapsed time measures the menu's delay
    // alone.
    QElapsedTimer clock;
    clock.start();
    emit bench.cam().readycamstatus();
    // The report clears the change flag at once, but the wait goes on until the delay runs out.
    QVERIFY(!bench.share->setting_changed);
    QVERIFY(menu->is_loading());
    // With the animation's own limit held, only the refresh's delay ends the
    // wait (the menu's own delay, compared above).
    QTRY_VERIFY_WITH_TIMEOUT(!menu->is_loading(), kSettleWaitMs);
    // Timers may run a little early, never much.
    QVERIFY2(clock.elapsed() >= delay * 9 / 10, qPrintable(QString::number(clock.elapsed())));
    // The list widget's own waiting state must be over too.
    QVERIFY(!menu->list_widget()->is_loading());
}

// A change made in a menu under the root: the root's refresh runs first and
// takes the change flag, and the sub-menu's own refresh still ends its wait
// after its delay, not only at the toolkit's 5 s limit.
void tst_hero3_menus::subMenuChangeEndsWait()
{
    // The change is made in the video menu opened from the root. The root takes the flag, and the
    // video menu still ends its own wait after its delay.
    Bench bench;
    QVERIFY(bench.active);
    // Low Light is on at 960 60, where the switch can be clicked.
    camera_state state{"", kPlusBlack, "VIDEO", QString(), {res("960"), fps("60"), lowLight("ON")}};
    QVERIFY(state.apply(bench.cam()));
    setCard(bench.cam(), true);
    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    // A on the root's first row opens the video settings.
    Bench::click(Qt::Key_A);
    auto* video = qobject_cast<hero3_video_setting*>(openChildren(&root).value(0));
    QVERIFY(video);
    // The limit is held on the sub-menu, whose animation is the one being waited on.
    QVERIFY(holdLoadingLimit(video));
    // Row 3 is Low Light. Since it is on, the click queues "LOWLIGHT,OFF".
    video->list_widget()->setCurrentRow(3);
    Bench::click(Qt::Key_A);
    QCOMPARE(A::queue(bench.cam()), QStringList{"LOWLIGHT,OFF"});
    QVERIFY(video->is_loading());
    // The menus take the camera's reports only in the active window; the
    // keys' window is activated through the display, which may come later.
    QTRY_VERIFY_WITH_TIMEOUT(video->isActiveWindow(), kSettleWaitMs);
    QElapsedTimer clock;
    clock.start();
    emit bench.cam().readycamstatus();
    // The report cleared the flag, and the sub-menu keeps waiting.
    QVERIFY(!bench.share->setting_changed);
    // The animation's own limit is held: only the sub-menu's refresh ends
    // the wait, after its delay.
    QTRY_VERIFY_WITH_TIMEOUT(!video->is_loading(), kSettleWaitMs);
    // The video menus' delay is 1500 ms, so at least 1350 ms must have passed.
    QCOMPARE(video->spec().change_settle_ms, 1500);
    QVERIFY(clock.elapsed() >= 1500 * 9 / 10);
    QVERIFY(!video->list_widget()->is_loading());
    // The focus ends on the menu on top.
    QVERIFY(listHasKeys(video));
}

// The photo quick menu shows the rows of the mode it was opened in; when
// the camera changes mode meanwhile, a click still opens what the row shows.
void tst_hero3_menus::photoQuickActsOnShownRows()
{
    // The photo quick menu is opened in burst mode with burst values set.
    Bench bench;
    QVERIFY(bench.active);
    camera_state state{"", kBlack, "BURST", QString(), {photo("5MP / M"), burst("3P / 1Sec")}};
    QVERIFY(state.apply(bench.cam()));
    bench.share->m_current_mode = QStringLiteral("BURST");
    hero3_photo_quick_setting menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    const QStringList rows{"<hero3_top_photo_setting.png> 5MP / M >",
                           "<hero3_top_burst_setting.png> 3P / 1Sec >"};
    QCOMPARE(describeRows(&menu), rows);
    // The camera switches to time-lapse mode after the menu opened, and a report follows.
    QVERIFY(setByText(bench.cam(), camera::TAP_CURRENT_MODE, QStringLiteral("TIMELAPSE"),
                      [&bench] { return bench.cam().getCurrentMode(); }));
    emit bench.cam().readycamstatus();
    // The rows and title stay those of burst mode, and row 1 still opens the burst list.
    QCOMPARE(describeRows(&menu), rows);
    QCOMPARE(menu.menu_title()->text(), QStringLiteral("Burst Settings"));
    checkClick(bench, &menu, 1, QStringLiteral("open:hero3_burst_setting"));
}

// While the camera records, the notice covers the menu and the shutter key
// stops the recording and nothing else.
void tst_hero3_menus::shutterStopsRecording()
{
    // The root is opened on a HERO3 Black that is recording in video mode.
    Bench bench;
    QVERIFY(bench.active);
    // The last field of the state marks the camera as recording.
    camera_state state{"", kBlack, "VIDEO", QString(), {}, true};
    QVERIFY(state.apply(bench.cam()));
    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    // The notice is up as soon as the root opens.
    QVERIFY(root.is_recording_shown());
    A::clearQueue(bench.cam());
    // While recording, A queues only the stop command and opens nothing.
    Bench::click(Qt::Key_A);
    QCOMPARE(A::queue(bench.cam()), QStringList{"OPERATION,STOP"});
    QVERIFY(openChildren(&root).isEmpty());
    // S does not move the row under the notice.
    Bench::click(Qt::Key_S);
    QCOMPARE(root.list_widget()->currentRow(), 0);
    // The notice goes only after the camera stops and the stop signal is emitted.
    setRecording(bench.cam(), false);
    emit bench.cam().sig_stop_record();
    QVERIFY(!root.is_recording_shown());
}

// Hiding a menu hides what it has open first, then tells its opener.
void tst_hero3_menus::hidingClosesChildrenFirst()
{
    // Opens Setup from a HERO3 Silver's root, then closes the root.
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(bench.setCamera(kSilver, QStringLiteral("VIDEO")));
    setCard(bench.cam(), true);
    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    // On a Silver's seven-row root, row 5 is Setup.
    root.list_widget()->setCurrentRow(5);  // Setup
    Bench::click(Qt::Key_A);
    // A guarded pointer, since the child is deleted later.
    QPointer<table_menu> setup = openChildren(&root).value(0);
    QVERIFY(setup);
    QCOMPARE(setup->objectName(), QStringLiteral("hero3_setup"));
    bool childHiddenFirst = false;
    // Records, at the moment the root signals its hiding, whether the child was already hidden or
    // gone.
    connect(&root, &hero3_setting::sig_hide_hero3_setting, this,
            [&] { childHiddenFirst = !setup || setup->isHidden(); });
    root.close();
    QVERIFY(childHiddenFirst);
    // The child is deleted afterwards, not at once.
    QTRY_VERIFY_WITH_TIMEOUT(setup.isNull(), kWaitMs);
}

// When a child hides, the root rebuilds its rows at once from the camera's
// values of that moment, without waiting for the camera's next report,
// keeps the row that opened the child current and has the keys again.
void tst_hero3_menus::rootRebuildsWhenChildHides_data()
{
    // Rows 0, 1 and 6 of the HERO3+ Black's eight-row root open the video settings, the photo list
    // and Setup.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("child");
    QTest::newRow("video settings") << 0 << "hero3_video_setting";
    QTest::newRow("photo list") << 1 << "hero3_photo_setting";
    QTest::newRow("setup") << 6 << "hero3_setup";
}

// Opens one child from the root, changes camera values without a report, closes the child, and
// checks the root's rows and focus.
void tst_hero3_menus::rootRebuildsWhenChildHides()
{
    // The row clicked and the object name of the child it must open come from the data row.
    QFETCH(int, row);
    QFETCH(QString, child);
    Bench bench;
    QVERIFY(bench.active);
    // The HERO3+ Black root values, so the root has all eight rows.
    camera_state state{"", kPlusBlack, "VIDEO", QString(),
                       rootValues("12MP / W", "3P / 1Sec", "30P / 3Sec", "0.5Sec")};
    QVERIFY(state.apply(bench.cam()));
    setCard(bench.cam(), true);
    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    root.list_widget()->setCurrentRow(row);
    Bench::click(Qt::Key_A);
    QPointer<table_menu> open = openChildren(&root).value(0);
    QVERIFY(open);
    QCOMPARE(open->objectName(), child);
    // The camera's values change meanwhile; the report that tells the menus
    // has not come yet.
    camera& c = bench.cam();
    // The values change in the camera, but no report is emitted.
    QVERIFY(setByText(c, camera::TAP_VIDEO_RESOLUTION, QStringLiteral("960"),
                      [&c] { return c.getCurrentVideoRes(); }));
    QVERIFY(setByText(c, camera::TAP_PHOTO_RESOLUTION, QStringLiteral("7MP / M"),
                      [&c] { return c.getCurrentPhotoSettings(); }));
    const QString oldVideo = QStringLiteral("<hero3_top_video_setting.png> 1080 / 30 / W >");
    const QString oldPhoto = QStringLiteral("<hero3_top_photo_setting.png> 12MP / W >");
    // The root still shows the old values.
    QCOMPARE(describeRows(&root).mid(0, 2), (QStringList{oldVideo, oldPhoto}));

    // D closes the child.
    Bench::click(Qt::Key_D);
    QVERIFY(!open || open->isHidden());
    // At once, before the event loop runs again.
    QCOMPARE(describeRows(&root).mid(0, 2), (QStringList{"<hero3_top_video_setting.png> 960 / 30 / W >",
                                                         "<hero3_top_photo_setting.png> 7MP / M >"}));
    // The root still has all eight rows, and the row that opened the child stays current.
    QCOMPARE(describeRows(&root).size(), 8);
    QCOMPARE(root.list_widget()->currentRow(), row);
    // The child is deleted later, and the root must then have the keys.
    QTRY_VERIFY_WITH_TIMEOUT(open.isNull(), kWaitMs);
    QVERIFY(openChildren(&root).isEmpty());
    QCOMPARE(root.list_widget()->currentRow(), row);
    QVERIFY(listHasKeys(&root));
}

// A card the camera reports in error (card code 6) is not a missing card:
// the root's Delete row opens the delete menu, whose rows ask for the
// confirmation; accepting it ends the pop-up without a deletion queued.
void tst_hero3_menus::deleteWithCardError_data()
{
    // One case per model: the delete menu's row and the pop-up type its click must show.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");  // in the delete menu
    QTest::addColumn<int>("type");
    QTest::newRow("HERO3+ Black, last") << kPlusBlack << 0 << int(msg_popup::TYPE_DELETE_LAST_FILE);
    QTest::newRow("HERO3 Silver, all") << kSilver << 1 << int(msg_popup::TYPE_DELETE_ALL_FILES);
    QTest::newRow("HERO3 White, last") << kWhite << 0 << int(msg_popup::TYPE_DELETE_LAST_FILE);
}

// Sets a card error, opens Delete from the root, and accepts the confirmation the delete menu
// asks.
void tst_hero3_menus::deleteWithCardError()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(int, type);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(bench.setCamera(model, QStringLiteral("VIDEO")));
    setCard(bench.cam(), true);
    // The error is set on the camera, and the card code then reads 6.
    A::set(bench.cam(), camera::TAP_CARD_ERROR, 1);
    QCOMPARE(bench.cam().getIsSdcardIn(), 6);
    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    // The last row is Delete for every model, whether the root has eight, seven or five rows.
    root.list_widget()->setCurrentRow(root.list_widget()->count() - 1);  // Delete
    A::clearQueue(bench.cam());
    Bench::click(Qt::Key_A);
    // A card in error does not bring the no-card pop-up: the delete menu opens instead.
    QVERIFY(root.popup()->isHidden());
    auto* remove = qobject_cast<hero3_delete*>(openChildren(&root).value(0));
    QVERIFY(remove);
    // The delete menu must have the keys before its row is chosen.
    QTRY_VERIFY_WITH_TIMEOUT(listHasKeys(remove), kWaitMs);
    remove->list_widget()->setCurrentRow(row);
    Bench::click(Qt::Key_A);
    msg_popup* popup = remove->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->popup_type, type);
    // The pop-up must have the focus, as its own active window or through a focused child, before
    // S and A.
    QTRY_VERIFY_WITH_TIMEOUT(popup->isActiveWindow() || popup->isAncestorOf(QApplication::focusWidget()),
                             kWaitMs);
    // S to the accept button, A.
    QSignalSpy hidden(popup, &msg_popup::sig_hide_msg_popup);
    // S moves to the accept button, and A answers.
    Bench::click(Qt::Key_S);
    Bench::click(Qt::Key_A);
    QTRY_VERIFY_WITH_TIMEOUT(hidden.count() == 1, kWaitMs);
    QVERIFY(popup->isHidden());
    // After the accepted answer the result is still RESULT_NONE, nothing is queued, and the delete
    // menu stays open.
    QCOMPARE(popup->popup_result, int(msg_popup::RESULT_NONE));
    QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(A::queue(bench.cam()).join(' ')));
    QVERIFY(remove->isVisible());
}

// A camera report while a list covers its container (the photo list over
// the root; the resolution list over the video menu over the root): every
// menu of the tree rebuilds, the container first, and the keys end with the
// list on top, which S still moves.
void tst_hero3_menus::focusStaysOnTheListOnTop()
{
    // First one level, the photo list over the root, then two, the resolution list over the video
    // menu over the root. Each time a report must leave the keys with the list on top.
    Bench bench;
    QVERIFY(bench.active);
    // The HERO3+ Black root values, with the card in.
    camera_state state{"", kPlusBlack, "VIDEO", QString(),
                       rootValues("12MP / W", "3P / 1Sec", "30P / 3Sec", "0.5Sec")};
    QVERIFY(state.apply(bench.cam()));
    setCard(bench.cam(), true);
    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    // Row 1 opens the photo list.
    root.list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    auto* photoList = qobject_cast<hero3_photo_setting*>(openChildren(&root).value(0));
    QVERIFY(photoList);
    QTRY_VERIFY_WITH_TIMEOUT(listHasKeys(photoList), kWaitMs);
    // The report comes while the photo list covers the root.
    emit bench.cam().readycamstatus();
    QVERIFY(listHasKeys(photoList));
    QVERIFY(!listHasKeys(&root));
    const int row = photoList->list_widget()->currentRow();
    Bench::click(Qt::Key_S);
    // S still moves the list on top, wrapping at its last row. The root's current row stays 1.
    QCOMPARE(photoList->list_widget()->currentRow(), (row + 1) % photoList->list_widget()->count());
    QCOMPARE(root.list_widget()->currentRow(), 1);
    // D closes the photo list before the two-level case.
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(openChildren(&root).isEmpty(), kWaitMs);

    // Two deep.
    root.list_widget()->setCurrentRow(0);
    // The focus is given back to the root's list, so the next A reaches the root and opens the
    // video settings.
    root.list_widget()->setFocus(Qt::OtherFocusReason);
    Bench::click(Qt::Key_A);
    auto* video = qobject_cast<hero3_video_setting*>(openChildren(&root).value(0));
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(listHasKeys(video), kWaitMs);
    // The video menu opens on its first row, so this A opens the resolution list.
    Bench::click(Qt::Key_A);  // its first row: the resolution list
    table_menu* resList = openChildren(video).value(0);
    QVERIFY(resList);
    QTRY_VERIFY_WITH_TIMEOUT(listHasKeys(resList), kWaitMs);
    // After the second report, only the resolution list has the keys. The video menu and the root
    // under it have none.
    emit bench.cam().readycamstatus();
    QVERIFY(listHasKeys(resList));
    QVERIFY(!listHasKeys(video));
    QVERIFY(!listHasKeys(&root));
}

// Expands to the test's main function for this class.
MENU_TEST_MAIN(tst_hero3_menus)
#include "tst_hero3_menus.moc"
