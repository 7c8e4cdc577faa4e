/*
 * Defines the row tables and specs of the multi-shot option lists, and the constructors that bind
 * each list class to its spec. Each spec pairs an object name, a title, a picture under
 * HERO4_PICTURES, a setting key, the camera getter that reads the current value and a row table.
 * Megapixels, the night-lapse shutter and the Protune lists reuse tables from hero4_tables; burst
 * rate and both intervals use the local tables here. The night-lapse interval rows pass through
 * shown_if conditions that call shutter_seconds(), so which rows appear depends on the camera's
 * current night shutter. Every constructor forwards the base menu's hidden and changed signals to
 * the class's own pair.
 */
#include "hero4_multi_setting_lists.h"

#include "camera.h"
#include "hero4_option_rows.h"
#include "hero4_setting_tables.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_tables;
using hero4_rows::newFirmware;

// Black and Silver get nine rates and the Session four. The Session rows repeat the first four
// texts under their own model filter, so a text alone does not identify a row. "30P / 6Sec" also
// needs newFirmware to hold, so Black and Silver on older firmware see eight rates.
const option_row k_multi_setting_burst_rate[] = {
    option("3P / 1Sec").only(kHero4BlackSilver),
    option("5P / 1Sec").only(kHero4BlackSilver),
    option("10P / 1Sec").only(kHero4BlackSilver),
    option("10P / 2Sec").only(kHero4BlackSilver),
    option("10P / 3Sec").only(kHero4BlackSilver),
    option("30P / 1Sec").only(kHero4BlackSilver),
    option("30P / 2Sec").only(kHero4BlackSilver),
    option("30P / 3Sec").only(kHero4BlackSilver),
    option("30P / 6Sec").only(kHero4BlackSilver).shown_if(newFirmware),
    option("3P / 1Sec").only(kHero4Session),
    option("5P / 1Sec").only(kHero4Session),
    option("10P / 1Sec").only(kHero4Session),
    option("10P / 2Sec").only(kHero4Session),
};
// Seven intervals for the whole HERO4 family with no extra condition, so every family model sees
// the same rows.
const option_row k_multi_setting_timelapse_interval[] = {
    option("0.5Sec").only(kHero4Family), option("1Sec").only(kHero4Family),
    option("2Sec").only(kHero4Family),   option("5Sec").only(kHero4Family),
    option("10Sec").only(kHero4Family),  option("30Sec").only(kHero4Family),
    option("60Sec").only(kHero4Family),
};
// The night-lapse shutter's time in seconds ("Auto" counts as none), or -1
// for a text that names no shutter time (not reported, another model).
int shutter_seconds(const snapshot& s)
{
    // Pairs a reported shutter text with its length in seconds.
    struct shutter {
        // Compared for an exact, case-sensitive match, so the spelling must be the same as what
        // getCurrentMultiNightShutter() returns.
        const char* text;
        // "Auto" maps to 0, so every timed interval (the shortest is 4) counts as longer than it.
        int seconds;
    };
    // Built once and shared by every call. A reported text not listed here yields -1 and hides
    // every night-lapse interval row, so a new shutter value must be added here too.
    static const shutter kShutters[] = {
        {"Auto", 0}, {"2Sec", 2}, {"5Sec", 5}, {"10Sec", 10}, {"15Sec", 15}, {"20Sec", 20}, {"30Sec", 30},
    };
    // With no camera the text is empty and matches no entry, which gives -1.
    const QString text = s.cam ? s.cam->getCurrentMultiNightShutter() : QString();
    // Linear scan over seven distinct texts; at most one can match, so order does not matter.
    for (const shutter& sh : kShutters) {
        if (text == QLatin1String(sh.text))
            return sh.seconds;
    }
    // Reached for an empty or unlisted text, for example "1Sec".
    return -1;
}

// "Continuous" is offered whenever the shutter time is known, a timed
// interval only when it is longer than the shutter time.
bool shutter_known(const snapshot& s)
{
    // Gates the Continuous row: any listed shutter shows it, including Auto, while -1 hides it.
    return shutter_seconds(s) >= 0;
}

// Seconds is the row's interval length. One instantiation per row gives each row its own condition
// function, with the same signature as shutter_known.
template <int Seconds>
bool longer_than_shutter(const snapshot& s)
{
    // Read fresh on every call, so the rows follow the shutter the camera reports at that moment.
    const int shutter = shutter_seconds(s);
    // The comparison is strict. With a "5Sec" shutter, <4> and <5> give false (5 > 5 fails) and
    // <10> gives true, so the list offers Continuous, 10Sec and up. The >= 0 test keeps an unknown
    // shutter (-1) from letting every Seconds pass.
    return shutter >= 0 && Seconds > shutter;
}

// The camera reports "Continuous" and takes "CONTINUOUS".
const option_row k_multi_setting_nightlapse_interval[] = {
    option("CONTINUOUS").shown_as("Continuous").only(kHero4BlackSilver).shown_if(shutter_known),
    option("4Sec").only(kHero4BlackSilver).shown_if(longer_than_shutter<4>),
    option("5Sec").only(kHero4BlackSilver).shown_if(longer_than_shutter<5>),
    option("10Sec").only(kHero4BlackSilver).shown_if(longer_than_shutter<10>),
    option("15Sec").only(kHero4BlackSilver).shown_if(longer_than_shutter<15>),
    option("20Sec").only(kHero4BlackSilver).shown_if(longer_than_shutter<20>),
    option("30Sec").only(kHero4BlackSilver).shown_if(longer_than_shutter<30>),
    option("1Min").only(kHero4BlackSilver).shown_if(longer_than_shutter<60>),
    option("2Min").only(kHero4BlackSilver).shown_if(longer_than_shutter<120>),
    option("5Min").only(kHero4BlackSilver).shown_if(longer_than_shutter<300>),
    option("30Min").only(kHero4BlackSilver).shown_if(longer_than_shutter<1800>),
    option("60Min").only(kHero4BlackSilver).shown_if(longer_than_shutter<3600>),
};
}  // namespace

// Shares kMegapixels with the photo megapixels list and differs only in the MULTIRES key and the
// getCurrentMultiRes getter, so editing that table changes both menus.
const option_list_spec hero4_multi_setting_megapixels::kSpec{"hero4_multi_setting_megapixels",
                                                             "Megapixels",
                                                             HERO4_PICTURES
                                                             "hero4_recording_photo_resolution.png",
                                                             "MULTIRES",
                                                             &camera::getCurrentMultiRes,
                                                             kMegapixels};

// kSpec is passed by reference and is static, so every instance shares one spec for the program's
// lifetime.
hero4_multi_setting_megapixels::hero4_multi_setting_megapixels(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // A Qt signal-to-signal connection: each emission of the base's hidden signal re-emits this
    // class's own, so callers can connect to a type-specific signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_megapixels::sig_hide_hero4_multi_setting_megapixels);
    // The same forwarding for a change. Both connections last as long as this object.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_megapixels::sig_change_hero4_multi_setting_megapixels);
}

// Uses the local burst table, so the rows shown depend on the model and, for the last Black/Silver
// rate, on newFirmware.
const option_list_spec hero4_multi_setting_burst_rate::kSpec{"hero4_multi_setting_burst_rate",
                                                             "Rate",
                                                             HERO4_PICTURES "hero4_recording_multi_rate.png",
                                                             "MULTIBURST",
                                                             &camera::getCurrentMultiBurst,
                                                             k_multi_setting_burst_rate};

// Same construction as the megapixels list; only the spec differs.
hero4_multi_setting_burst_rate::hero4_multi_setting_burst_rate(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_burst_rate::sig_hide_hero4_multi_setting_burst_rate);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_burst_rate::sig_change_hero4_multi_setting_burst_rate);
}

// Rows come from the local time-lapse table; the current value is read with
// getCurrentMultiTimelapse.
const option_list_spec hero4_multi_setting_timelapse_interval::kSpec{"hero4_multi_setting_timelapse_interval",
                                                                     "Interval",
                                                                     HERO4_PICTURES
                                                                     "hero4_recording_interval.png",
                                                                     "MULTITIMELAPSE",
                                                                     &camera::getCurrentMultiTimelapse,
                                                                     k_multi_setting_timelapse_interval};

// Passes its static spec to option_list.
hero4_multi_setting_timelapse_interval::hero4_multi_setting_timelapse_interval(QWidget* parent,
                                                                               sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_timelapse_interval::sig_hide_hero4_multi_setting_timelapse_interval);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_timelapse_interval::sig_change_hero4_multi_setting_timelapse_interval);
}

// The rows follow the night-lapse shutter; a click sends the row shown.
const option_list_spec hero4_multi_setting_nightlapse_interval::kSpec =
    option_list_spec{"hero4_multi_setting_nightlapse_interval",     "Interval",
                     HERO4_PICTURES "hero4_recording_interval.png", "MULTIINTERVAL",
                     &camera::getCurrentMultiNightInterval,         k_multi_setting_nightlapse_interval}
        .marked_by_label();

// Its spec uses marked_by_label, so the checked row goes by the text shown: a camera reporting
// "Continuous" checks the row whose value is "CONTINUOUS". Every row here is Black/Silver only and
// needs a known shutter, so other models and an unknown shutter leave the list empty.
hero4_multi_setting_nightlapse_interval::hero4_multi_setting_nightlapse_interval(QWidget* parent,
                                                                                 sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_nightlapse_interval::sig_hide_hero4_multi_setting_nightlapse_interval);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_nightlapse_interval::sig_change_hero4_multi_setting_nightlapse_interval);
}

// Reads the same getter as shutter_seconds(), so the value this list shows is the one the
// night-lapse interval rows are filtered by. Its kShutter rows are shared with the photo night
// shutter list.
const option_list_spec hero4_multi_setting_nightlapse_shutter::kSpec{"hero4_multi_setting_nightlapse_shutter",
                                                                     "Shutter",
                                                                     HERO4_PICTURES
                                                                     "hero4_recording_photo_shutter.png",
                                                                     "MULTISHUTTER",
                                                                     &camera::getCurrentMultiNightShutter,
                                                                     kShutter};

// Passes its static spec to option_list.
hero4_multi_setting_nightlapse_shutter::hero4_multi_setting_nightlapse_shutter(QWidget* parent,
                                                                               sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_nightlapse_shutter::sig_hide_hero4_multi_setting_nightlapse_shutter);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_nightlapse_shutter::sig_change_hero4_multi_setting_nightlapse_shutter);
}

// This and the Protune lists below reuse hero4_tables rows shared with the photo lists; only the
// MULTI key and the getter differ.
const option_list_spec hero4_multi_setting_protune_white_balance::kSpec{
    "hero4_multi_setting_protune_white_balance",
    "White Balance",
    HERO4_PICTURES "hero4_recording_protune_white_balance.png",
    "MULTIWB",
    &camera::getCurrentMultiWb,
    kProtuneWhiteBalance};

// Passes its static spec to option_list.
hero4_multi_setting_protune_white_balance::hero4_multi_setting_protune_white_balance(QWidget* parent,
                                                                                     sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_protune_white_balance::sig_hide_hero4_multi_setting_protune_white_balance);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_protune_white_balance::sig_change_hero4_multi_setting_protune_white_balance);
}

// Uses kProtuneColor, keyed MULTICOLOR.
const option_list_spec hero4_multi_setting_protune_color::kSpec{"hero4_multi_setting_protune_color",
                                                                "Color",
                                                                HERO4_PICTURES
                                                                "hero4_recording_protune_color.png",
                                                                "MULTICOLOR",
                                                                &camera::getCurrentMultiColor,
                                                                kProtuneColor};

// Passes its static spec to option_list.
hero4_multi_setting_protune_color::hero4_multi_setting_protune_color(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_protune_color::sig_hide_hero4_multi_setting_protune_color);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_protune_color::sig_change_hero4_multi_setting_protune_color);
}

// Uses kProtuneIsoLimit, keyed MULTIISO.
const option_list_spec hero4_multi_setting_protune_iso_limit::kSpec{"hero4_multi_setting_protune_iso_limit",
                                                                    "ISO Limit",
                                                                    HERO4_PICTURES
                                                                    "hero4_recording_protune_iso_limit.png",
                                                                    "MULTIISO",
                                                                    &camera::getCurrentMultiIso,
                                                                    kProtuneIsoLimit};

// Passes its static spec to option_list.
hero4_multi_setting_protune_iso_limit::hero4_multi_setting_protune_iso_limit(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_protune_iso_limit::sig_hide_hero4_multi_setting_protune_iso_limit);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_protune_iso_limit::sig_change_hero4_multi_setting_protune_iso_limit);
}

// The camera reports "Medium" and takes "M": the row it shows is checked,
// and a click on it sends nothing.
const option_list_spec hero4_multi_setting_protune_sharpness::kSpec =
    option_list_spec{"hero4_multi_setting_protune_sharpness",
                     "Sharpness",
                     HERO4_PICTURES "hero4_recording_protune_sharpness.png",
                     "MULTISHARPNESS",
                     &camera::getCurrentMultiSharpness,
                     kProtuneSharpness}
        .marked_by_label();

// Its spec uses marked_by_label like the night-lapse interval list, so the check goes by the text
// shown rather than the value sent.
hero4_multi_setting_protune_sharpness::hero4_multi_setting_protune_sharpness(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_protune_sharpness::sig_hide_hero4_multi_setting_protune_sharpness);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_protune_sharpness::sig_change_hero4_multi_setting_protune_sharpness);
}

// Uses kProtuneExposure, keyed MULTIEV and read with getCurrentMultiEv.
const option_list_spec hero4_multi_setting_protune_exposure::kSpec{"hero4_multi_setting_protune_exposure",
                                                                   "EV Compensation",
                                                                   HERO4_PICTURES
                                                                   "hero4_recording_protune_exposure.png",
                                                                   "MULTIEV",
                                                                   &camera::getCurrentMultiEv,
                                                                   kProtuneExposure};

// Passes its static spec to option_list.
hero4_multi_setting_protune_exposure::hero4_multi_setting_protune_exposure(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    // Forwards the hidden signal.
    connect(this, &table_menu::sig_menu_hidden, this,
            &hero4_multi_setting_protune_exposure::sig_hide_hero4_multi_setting_protune_exposure);
    // Forwards the changed signal.
    connect(this, &table_menu::sig_menu_changed, this,
            &hero4_multi_setting_protune_exposure::sig_change_hero4_multi_setting_protune_exposure);
}
