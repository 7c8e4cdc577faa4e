/*
 * Builds the Capture Settings spec from a fixed row table. Predicates in this file decide, per
 * snapshot, whether each row is shown and whether it is usable. Most tests read the camera's
 * Protune report, and through withProtuneOff they also read the current video resolution and frame
 * rate, model set by model set. Video+Photo and Looping each come as a pair of rows, one that
 * opens a list and one that is refused. The two tests of a pair exclude each other, so at most one
 * of the pair shows. While Protune is on, only the refused rows show, and the Protune option rows
 * appear.
 */
#include "hero3_capture_setting.h"

#include "camera.h"
#include "hero3_option_lists.h"
#include "msg_popup.h"

#include <initializer_list>

namespace {

using namespace menu;
using namespace models;

// Each value is the index of its entry in kChildren, so the enum and the array must keep the same
// order.
enum child : int { VIDEO_PHOTO, LOOPING, WHITE_BALANCE, COLOR, ISO_LIMIT, SHARPNESS, EXPOSURE };
const child_menu kChildren[] = {
    {"hero3_capture_setting_video_photo", &make_menu<hero3_capture_setting_video_photo>},
    {"hero3_capture_setting_looping_video", &make_menu<hero3_capture_setting_looping_video>},
    {"hero3_capture_setting_protune_white_balance", &make_menu<hero3_capture_setting_protune_white_balance>},
    {"hero3_capture_setting_protune_color", &make_menu<hero3_capture_setting_protune_color>},
    {"hero3_capture_setting_protune_iso_limit", &make_menu<hero3_capture_setting_protune_iso_limit>},
    {"hero3_capture_setting_protune_sharpness", &make_menu<hero3_capture_setting_protune_sharpness>},
    {"hero3_capture_setting_protune_exposure", &make_menu<hero3_capture_setting_protune_exposure>},
};

// The models whose capture settings depend on Protune and the video mode.
constexpr ModelSet kProtuneModels = kHero3Blacks | kHero3Silver;

// Any other report, an empty one included, makes both protuneOn and protuneOff false. That hides
// every row whose test reads Protune.
const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");

bool protuneOn(const snapshot& s)
{
    return s.cam->getCurrentProtune() == kOn;
}
bool protuneOff(const snapshot& s)
{
    return s.cam->getCurrentProtune() == kOff;
}

bool isOneOf(const QString& text, std::initializer_list<const char*> texts)
{
    for (const char* t : texts) {
        if (text == QLatin1String(t))
            return true;
    }
    return false;
}

// What the current resolution and frame rate leave out while Protune is off.
struct unavailable {
    bool video_photo = false;
    bool looping = false;
    // Set from the camera's own availability report, whatever the resolution.
    bool protune = false;
};

// Starts with every flag false and marks what the model cannot combine with the current resolution
// and frame rate. WVGA is decided before the model is looked at. Example: on kHero3PlusBlack at
// 1440 and 48 fps, both video_photo and looping are true; at 1440 and 24 fps, neither is.
// kHero3Silver gets only the protune flag at any resolution but WVGA.
unavailable withProtuneOff(const snapshot& s)
{
    const QString res = s.cam->getCurrentVideoRes();
    const QString fps = s.cam->getCurrentVideoFps();
    unavailable u;
    u.protune = !s.cam->is_available_hero3_protune();
    if (res == QLatin1String("WVGA")) {
        // Looping stays on a HERO3 Black and a Silver.
        u.video_photo = true;
        u.looping = s.is(kHero3PlusBlack);
        return u;
    }
    if (s.is(kHero3Silver))
        return u;
    // On kHero3PlusBlack, resolutions not listed below, and an empty report, refuse both choices.
    if (s.is(kHero3PlusBlack)) {
        if (res == QLatin1String("1440")) {
            u.video_photo = isOneOf(fps, {"48", "30", "25"});
            u.looping = fps == QLatin1String("48");
        } else if (res == QLatin1String("1080 S")) {
            u.video_photo = true;
            u.looping = isOneOf(fps, {"60", "50", "48"});
        } else if (res == QLatin1String("1080")) {
            u.video_photo = isOneOf(fps, {"60", "50", "48"});
        } else if (res == QLatin1String("960") || res == QLatin1String("720 S")) {
            u.video_photo = true;
            u.looping = fps == QLatin1String("100");
        } else if (res == QLatin1String("720")) {
            u.video_photo = u.looping = isOneOf(fps, {"120", "100"});
        } else {
            u.video_photo = u.looping = true;
        }
        return u;
    }
    // HERO3 Black: looping always.
    if (res == QLatin1String("1440"))
        u.video_photo = isOneOf(fps, {"48", "30", "25"});
    else if (res == QLatin1String("1080"))
        u.video_photo = isOneOf(fps, {"60", "50", "48"});
    else if (res == QLatin1String("720"))
        u.video_photo = isOneOf(fps, {"120", "100"});
    else
        u.video_photo = true;
    return u;
}

// With Protune on, Video+Photo and Looping are not available.
bool videoPhotoOffered(const snapshot& s)
{
    // Video+Photo opens only while Protune is reported OFF and the current video settings leave it
    // free. videoPhotoRefused covers every other case in which Protune is known, so exactly one of
    // the two rows shows then. Neither row shows when the report is unknown.
    return protuneOff(s) && !withProtuneOff(s).video_photo;
}
bool videoPhotoRefused(const snapshot& s)
{
    return protuneOn(s) || (protuneOff(s) && withProtuneOff(s).video_photo);
}
bool loopingOffered(const snapshot& s)
{
    return protuneOff(s) && !withProtuneOff(s).looping;
}
bool loopingRefused(const snapshot& s)
{
    return protuneOn(s) || (protuneOff(s) && withProtuneOff(s).looping);
}
bool protuneKnown(const snapshot& s)
{
    return protuneOn(s) || protuneOff(s);
}
bool protuneAvailable(const snapshot& s)
{
    // While Protune is on, the switch stays usable so that it can be turned off. While it is off,
    // the switch follows the camera's availability report.
    return protuneOn(s) || !withProtuneOff(s).protune;
}
bool never(const snapshot&)
{
    return false;
}

// A switch the camera has not reported reads off: a click switches it on.
QString upsideDown(const snapshot& s)
{
    return s.cam->getCurrentUpsideDown() == kOn ? kOn : kOff;
}
QString spotMeter(const snapshot& s)
{
    return s.cam->getCurrentSpotmeter() == kOn ? kOn : kOff;
}

// A setting that cannot be used now: the not-available look, and a click
// only logs.
constexpr menu_row refused(const char* label)
{
    return toggle_row(label, {}, nullptr).available_if(never);
}

// Each row shows only to its models and only when its test passes. The two opening Looping rows
// split the models: kProtuneModels follow the Protune rules, while kHero3PlusSilver and
// kHero3White always get the opening row. The rows from White Balance on show only while Protune
// is on, and all of them except White Balance are limited to kHero3PlusBlack.
const menu_row kRows[] = {
    toggle_row("Upside Down", &upsideDown, "UPSIDEDOWN").only(kHero3Family),
    toggle_row("Spot Meter", &spotMeter, "SPOTMETER").only(kHero3Family),
    open_row("Video+Photo : ", &camera::getCurrentSimultaneous, VIDEO_PHOTO)
        .only(kHero3Blacks)
        .shown_if(videoPhotoOffered),
    refused("Video+Photo").only(kHero3Blacks).shown_if(videoPhotoRefused),
    open_row("Looping : ", &camera::getCurrentLoopingVideo, LOOPING)
        .only(kProtuneModels)
        .shown_if(loopingOffered),
    open_row("Looping : ", &camera::getCurrentLoopingVideo, LOOPING).only(kHero3PlusSilver | kHero3White),
    refused("Looping").only(kProtuneModels).shown_if(loopingRefused),
    toggle_row("Protune", &camera::getCurrentProtune, "PROTUNE")
        .only(kProtuneModels)
        .shown_if(protuneKnown)
        .available_if(protuneAvailable),
    open_row("White Balance : ", &camera::getCurrentWhiteBalance, WHITE_BALANCE)
        .only(kProtuneModels)
        .shown_if(protuneOn),
    open_row("Color : ", &camera::getCurrentColor, COLOR).only(kHero3PlusBlack).shown_if(protuneOn),
    open_row("ISO Limit : ", &camera::getCurrentIso, ISO_LIMIT).only(kHero3PlusBlack).shown_if(protuneOn),
    open_row("Sharpness : ", &camera::getCurrentSharpness, SHARPNESS)
        .only(kHero3PlusBlack)
        .shown_if(protuneOn),
    open_row("EV Compensation : ", &camera::getCurrentEv, EXPOSURE).only(kHero3PlusBlack).shown_if(protuneOn),
    popup_row("Reset Protune", msg_popup::TYPE_PROTUNE_RESET).only(kHero3PlusBlack).shown_if(protuneOn),
};

}  // namespace

const container_spec hero3_capture_setting::kSpec{
    "hero3_capture_setting", "Capture Settings",
    ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_capture_setting.png", kRows, kChildren};

hero3_capture_setting::hero3_capture_setting(QWidget* parent, sharing* share)
    : menu_container(parent, share, kSpec)
{
    // Re-emits the base class's hidden signal under this class's name, so connections can use this
    // class's signal.
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_capture_setting::sig_hide_hero3_capture_setting);
}
