#include "hero4_setting_tables.h"

#include "camera.h"
#include "sharing.h"

#include <QtGlobal>

static void register_hero4_setting_pictures()
{
    Q_INIT_RESOURCE(hero4_setting);
}

sharing* hero4_pictures(sharing* share)
{
    static const bool registered = [] {
        register_hero4_setting_pictures();
        return true;
    }();
    Q_UNUSED(registered);
    return share;
}

namespace hero4_tables {

bool newFirmware(const menu::snapshot& s)
{
    return s.new_firmware;
}

bool oldFirmware(const menu::snapshot& s)
{
    return !s.new_firmware;
}

static bool defaultMode(const menu::snapshot& s, const char* mode)
{
    return s.cam && s.cam->getCurrentDefaultMode() == QLatin1String(mode);
}

bool defaultVideo(const menu::snapshot& s)
{
    return defaultMode(s, "Video");
}

bool defaultVideoNew(const menu::snapshot& s)
{
    return defaultVideo(s) && s.new_firmware;
}

bool defaultPhoto(const menu::snapshot& s)
{
    return defaultMode(s, "Photo");
}

bool defaultMulti(const menu::snapshot& s)
{
    return defaultMode(s, "Multi-Shot");
}

bool openedVideo(const menu::snapshot& s)
{
    return s.opened_mode == QLatin1String("VIDEO");
}

bool openedPhoto(const menu::snapshot& s)
{
    return s.opened_mode == QLatin1String("PHOTO");
}

bool openedMulti(const menu::snapshot& s)
{
    return s.opened_mode == QLatin1String("MULTISHOT");
}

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

}  // namespace hero4_tables
