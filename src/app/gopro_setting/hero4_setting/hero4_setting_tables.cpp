/*
 * Holds what several HERO4 menus share. This is the one-time registration of the settings
 * pictures' Qt resource, the option lists that more than one settings menu offers, and the lookup
 * from a sub-mode's text to its heading picture and title. sub_mode_title builds on
 * sub_mode_heading: it keeps the picture but uses the sub-mode itself as the title.
 */
#include "hero4_setting_tables.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside any namespace, so it sits in this global-scope function.
static void register_hero4_setting_pictures()
{
    Q_INIT_RESOURCE(hero4_setting);
}

sharing* hero4_pictures(sharing* share)
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at once; later calls skip the registration.
    static const bool registered = [] {
        register_hero4_setting_pictures();
        return true;
    }();
    Q_UNUSED(registered);
    // share comes back unchanged, so the call fits into a base-class initialiser.
    return share;
}

namespace hero4_tables {

using menu::option;
using models::kHero4BlackSilver;
using models::kHero4Session;

const menu::option_row kProtuneWhiteBalance[5] = {
    option("Auto").only(kHero4BlackSilver),   option("3000K").only(kHero4BlackSilver),
    option("5500K").only(kHero4BlackSilver),  option("6500K").only(kHero4BlackSilver),
    option("Native").only(kHero4BlackSilver),
};
const menu::option_row kProtuneColor[2] = {
    option("Gopro Color").only(kHero4BlackSilver),
    option("Flat").only(kHero4BlackSilver),
};
const menu::option_row kProtuneIsoLimit[4] = {
    option("800").only(kHero4BlackSilver),
    option("400").only(kHero4BlackSilver),
    option("200").only(kHero4BlackSilver),
    option("100").only(kHero4BlackSilver),
};
// "Medium" is sent as "M".
const menu::option_row kProtuneSharpness[3] = {
    option("High").only(kHero4BlackSilver),
    option("M").shown_as("Medium").only(kHero4BlackSilver),
    option("Low").only(kHero4BlackSilver),
};
const menu::option_row kProtuneExposure[9] = {
    option("-2.0").only(kHero4BlackSilver), option("-1.5").only(kHero4BlackSilver),
    option("-1.0").only(kHero4BlackSilver), option("-0.5").only(kHero4BlackSilver),
    option("0").only(kHero4BlackSilver),    option("+0.5").only(kHero4BlackSilver),
    option("+1.0").only(kHero4BlackSilver), option("+1.5").only(kHero4BlackSilver),
    option("+2.0").only(kHero4BlackSilver),
};
const menu::option_row kShutter[7] = {
    option("Auto").only(kHero4BlackSilver),  option("2Sec").only(kHero4BlackSilver),
    option("5Sec").only(kHero4BlackSilver),  option("10Sec").only(kHero4BlackSilver),
    option("15Sec").only(kHero4BlackSilver), option("20Sec").only(kHero4BlackSilver),
    option("30Sec").only(kHero4BlackSilver),
};
// The Black and Silver get the first four entries and the Session the last two. "5MP / M" is
// listed once per model set, so each model sees it once.
const menu::option_row kMegapixels[6] = {
    option("12MP / W").only(kHero4BlackSilver), option("7MP / W").only(kHero4BlackSilver),
    option("7MP / M").only(kHero4BlackSilver),  option("5MP / M").only(kHero4BlackSilver),
    option("8MP / W").only(kHero4Session),      option("5MP / M").only(kHero4Session),
};

// A linear, case-sensitive search of the ten sub-modes. On a miss, both outputs keep their
// previous contents.
bool sub_mode_heading(const QString& sub_mode, QString* title, QString* picture)
{
    struct heading {
        const char* sub_mode;
        const char* picture;
        const char* title;
    };
    static const heading kHeadings[] = {
        {"Video", "hero4_video_normal_setting.png", "Video Settings"},
        {"Time Lapse Video", "hero4_video_timelapse_setting.png", "Video Settings"},
        {"Video + Photo", "hero4_video_photo_setting.png", "Video Settings"},
        {"Looping", "hero4_video_looping_setting.png", "Video Settings"},
        {"Single", "hero4_photo_single_setting.png", "Photo Settings"},
        {"Continuous", "hero4_photo_continuous_setting.png", "Photo Settings"},
        {"Night", "hero4_photo_night_setting.png", "Photo Settings"},
        {"Burst", "hero4_multi_burst_setting.png", "Multi-Shot Settings"},
        {"Time Lapse", "hero4_multi_timelapse_setting.png", "Multi-Shot Settings"},
        {"Night Lapse", "hero4_multi_nightlapse_setting.png", "Multi-Shot Settings"},
    };
    for (const heading& h : kHeadings) {
        if (sub_mode == QLatin1String(h.sub_mode)) {
            *title = QString::fromLatin1(h.title);
            *picture = QStringLiteral(HERO4_PICTURES) + QLatin1String(h.picture);
            return true;
        }
    }
    return false;
}

bool sub_mode_title(const QString& sub_mode, QString* title, QString* picture)
{
    QString family_title;
    // The family title is dropped, and on a miss neither output is written. For example, "Night
    // Lapse" gives the title "Night Lapse" with the night-lapse picture.
    if (!sub_mode_heading(sub_mode, &family_title, picture))
        return false;
    *title = sub_mode;
    return true;
}

}  // namespace hero4_tables
