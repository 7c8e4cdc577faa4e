/*
 * Works out what the on-screen display shows for the camera's current state: the mode icon, the
 * top and bottom texts, the Wi-Fi and battery pictures and the effect icons. content_for() gathers
 * all of these into one content value, for either the widget painter or the gl painter. Most
 * helpers take one of two paths, chosen by is_gopro_hero4(), and then match exact mode and
 * sub-mode strings. pixmap() loads pictures through QPixmapCache, using the path as the key.
 * card_values_of() takes a snapshot of four counters, and card_change() compares it with an
 * earlier snapshot that the caller keeps.
 */
#include "osd_content.h"

#include "camera.h"

#include <QPixmapCache>

namespace osd {

namespace {

const QLatin1String kOn("ON");
const QLatin1String kOff("OFF");
const QLatin1String kRecording("O");

// Adds kFolder in front and ".png" after; it does not check that the picture exists.
QString picture(const QString& name)
{
    return QLatin1String(kFolder) + name + QLatin1String(".png");
}

// Icons by HERO4 sub-mode text, and the HERO3 video and photo variants.
struct icon_row {
    const char* text;
    const char* icon;
};

// Matched exactly, so "Time Lapse" and "Time Lapse Video" are separate rows and never match each
// other.
const icon_row kHero4Icons[] = {
    {"Video", "hero4_mode_video_normal"},         {"Time Lapse Video", "hero4_mode_video_timelapse"},
    {"Video + Photo", "hero4_mode_video_photo"},  {"Looping", "hero4_mode_video_looping"},
    {"Single", "hero4_mode_photo_single"},        {"Continuous", "hero4_mode_photo_continuous"},
    {"Night", "hero4_mode_photo_night"},          {"Burst", "hero4_mode_multi_burst"},
    {"Time Lapse", "hero4_mode_multi_timelapse"}, {"Night Lapse", "hero4_mode_multi_nightlapse"},
};

// The icon's stem for the camera's mode, or empty when the mode has none.
QString icon_stem(const camera& cam, const QString& mode)
{
    // On hero4, the sub-mode alone picks the icon, whatever the mode string is; a sub-mode missing
    // from the table returns an empty stem, and content_for() then sets no icon.
    if (cam.is_gopro_hero4()) {
        const QString sub = cam.getCurrentSubMode();
        for (const icon_row& row : kHero4Icons) {
            if (sub == QLatin1String(row.text))
                return QLatin1String(row.icon);
        }
        return QString();
    }
    if (mode == QLatin1String("VIDEO")) {
        if (cam.getCurrentSimultaneous() != kOff)
            return QStringLiteral("hero3_mode_video_photo");
        if (cam.getCurrentLoopingVideo() != kOff)
            return QStringLiteral("hero3_mode_video_looping");
        return QStringLiteral("hero3_mode_video_normal");
    }
    if (mode == QLatin1String("PHOTO")) {
        const QString model = cam.getCurrentModel();
        // Only these two model strings can show the continuous icon; every other photo-mode model
        // shows the single icon.
        const bool black = model == QLatin1String("GOPRO3 BLACK") || model == QLatin1String("GOPRO3+BLACK");
        if (black && cam.getCurrentContinuousSettings() != QLatin1String("Single"))
            return QStringLiteral("hero3_mode_photo_continuous");
        return QStringLiteral("hero3_mode_photo_single");
    }
    if (mode == QLatin1String("BURST"))
        return QStringLiteral("hero3_mode_burst");
    if (mode == QLatin1String("TIMELAPSE"))
        return QStringLiteral("hero3_mode_timelapse");
    return QString();
}

// Pads with zeros to at least two digits and never cuts digits off: 7 gives "07" and 123 gives
// "123".
QString two(unsigned value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "HH:MM:SS | MM:SS": the recording time and the remaining video.
QString video_text(unsigned hours, unsigned minutes, unsigned seconds, unsigned remaining)
{
    // Splits remaining into minutes and seconds; video_text(1, 2, 3, 125) gives "01:02:03 |
    // 02:05".
    return QStringLiteral("%1:%2:%3 | %4:%5")
        .arg(two(hours), two(minutes), two(seconds), two(remaining / 60), two(remaining % 60));
}

QString pair_text(unsigned count, unsigned left)
{
    return QStringLiteral("%1 | %2").arg(count).arg(left);
}

unsigned info(const camera& cam, int index)
{
    return cam.getCameraInfo(index);
}

QString hero4_top_text(const camera& cam, const QString& mode, bool recording)
{
    // Status codes 0, 5 and 6 return their fixed texts before any counter is read.
    switch (cam.getIsSdcardIn()) {
        case 0:
            return QStringLiteral("No Card");
        case 5:
            return QStringLiteral("SD Full");
        case 6:
            return QStringLiteral("SD Error");
        default:
            break;
    }
    const unsigned photos = info(cam, camera::TAP_PHOTO_COUNT);
    const unsigned left = info(cam, camera::TAP_REMAINING_PHOTOS);
    if (mode == QLatin1String("VIDEO")) {
        // Shows zero elapsed time when not recording. A total of 3725 splits into 1, 2 and 5,
        // giving "01:02:05 | …". Hours are not capped, so a large total prints three or more
        // digits.
        const unsigned d = recording ? info(cam, camera::TAP_REC_TIME_TOTAL) : 0;
        return video_text(d / 3600, (d % 3600) / 60, d % 60, info(cam, camera::TAP_REMAINING_VIDEO));
    }
    if (mode == QLatin1String("MULTISHOT")) {
        const QString sub = cam.getCurrentSubMode();
        // For time lapse, only t % 60 is shown. For night lapse, the minutes and seconds come from
        // t % 3600, so t = 3725 gives "02:05". Any other multishot sub-mode returns an empty text.
        const unsigned t = info(cam, camera::TAP_STATUS_49);
        if (sub == QLatin1String("Burst"))
            return pair_text(photos, left);
        if (sub == QLatin1String("Time Lapse")) {
            if (recording)
                return QStringLiteral("%1 | %2 | %3").arg(photos).arg(two(t % 60)).arg(left);
            return pair_text(photos, left);
        }
        if (sub == QLatin1String("Night Lapse")) {
            if (recording)
                return QStringLiteral("%1 | %2:%3 | %4")
                    .arg(photos)
                    .arg(two((t % 3600) / 60), two(t % 60))
                    .arg(left);
            return pair_text(photos, left);
        }
        return QString();
    }
    return pair_text(photos, left);
}

QString hero3_top_text(const camera& cam, const QString& mode, bool recording)
{
    const unsigned remainingVideo = info(cam, camera::TAP_REMAINING_VIDEO);
    const unsigned videos = info(cam, camera::TAP_VIDEO_COUNT);
    const unsigned left = info(cam, camera::TAP_REMAINING_PHOTOS);
    const unsigned photos = info(cam, camera::TAP_PHOTO_COUNT);
    const unsigned hours = info(cam, camera::TAP_REC_TIME_BYTE12);
    const unsigned minutes = info(cam, camera::TAP_REC_TIME_MINUTES);
    const unsigned seconds = info(cam, camera::TAP_REC_TIME_SECONDS);
    const int card = cam.getIsSdcardIn();

    // The error check runs first. A camera::kNotReported value in either the video count or the
    // photo count then reads as no card, before the full test.
    if (card == 6)
        return QStringLiteral("SD Error");
    if (videos == camera::kNotReported || photos == camera::kNotReported)
        return QStringLiteral("No Card");
    bool full;
    // The full test differs by model string. The model in this comparison needs card status 1 and
    // both remaining counts at 0. Every other model uses the counter test below.
    if (cam.getCurrentModel() == QLatin1String("GOPRO3 WHITE"))
        full = card == 1 && remainingVideo == 0 && left == 0;
    else
        full =
            (videos == 0 || photos == 0) && hours % 60 == 0 && minutes % 60 == 0 && seconds != 0 && left == 0;
    if (full)
        return QStringLiteral("SD Full");
    if (mode == QLatin1String("VIDEO")) {
        if (recording)
            return video_text(hours % 60, minutes % 60, seconds, remainingVideo);
        return video_text(0, 0, 0, remainingVideo);
    }
    if (mode == QLatin1String("TIMELAPSE")) {
        if (!recording)
            return pair_text(photos, left);
        const QString interval = cam.getCurrentTimelapseSettings();
        if (interval == QLatin1String("0.5Sec"))
            return QStringLiteral("%1 | 0.5 | %2").arg(photos).arg(left);
        // "0.5Sec" prints a literal 0.5 and "1Sec" prints 01. Any other interval prints the
        // seconds counter, so seconds = 7 gives "photos | 07 | left".
        const unsigned middle = interval == QLatin1String("1Sec") ? 1 : seconds;
        return QStringLiteral("%1 | %2 | %3").arg(photos).arg(two(middle)).arg(left);
    }
    return pair_text(photos, left);
}

effect flag(bool on)
{
    return on ? effect::shown : effect::hidden;
}

// Overwrites all three flags, so no earlier value survives.
void set_effects(content& c, bool lowLight, bool protune, bool spot)
{
    c.low_light = flag(lowLight);
    c.protune = flag(protune);
    c.spot_meter = flag(spot);
}

// Low light is shown only in video mode and only where the model supports it. Protune and spot
// come from per-mode getters. In modes with no rule, the gl painter clears all three flags and the
// widget painter leaves c as it is.
void effects(const camera& cam, const QString& mode, painter who, content& c)
{
    if (cam.is_gopro_hero4()) {
        if (mode == QLatin1String("PHOTO")) {
            set_effects(c, false, cam.getCurrentPhotoProtune() == kOn, cam.getCurrentPhotoSpot() == kOn);
        } else if (mode == QLatin1String("MULTISHOT")) {
            set_effects(c, false, cam.getCurrentMultiProtune() == kOn, cam.getCurrentMultiSpot() == kOn);
        } else if (mode == QLatin1String("VIDEO")) {
            bool lowLight = cam.is_available_hero4_low_light() && cam.getCurrentVideoLowlight() == kOn;
            bool protune = cam.getCurrentVideoProtune() == kOn;
            bool spot = cam.getCurrentVideoSpot() == kOn;
            // The gl painter narrows the flags further: "Time Lapse Video" hides all three, and
            // any sub-mode other than "Video" hides protune.
            if (who == painter::gl) {
                const QString sub = cam.getCurrentVideoSubMode();
                if (sub == QLatin1String("Time Lapse Video"))
                    lowLight = protune = spot = false;
                else if (sub != QLatin1String("Video"))
                    protune = false;
            }
            set_effects(c, lowLight, protune, spot);
        } else if (who == painter::gl) {
            set_effects(c, false, false, false);
        }
        return;
    }
    // On hero3, protune needs model support, while the spot meter follows its setting alone.
    const bool protune = cam.is_available_hero3_protune() && cam.getCurrentProtune() == kOn;
    const bool spot = cam.getCurrentSpotmeter() == kOn;
    if (mode == QLatin1String("VIDEO"))
        set_effects(c, cam.is_available_hero3_low_light() && cam.getcurrentLowLight() == kOn, protune, spot);
    else if (mode == QLatin1String("PHOTO") || mode == QLatin1String("BURST") ||
             mode == QLatin1String("TIMELAPSE"))
        set_effects(c, false, protune, spot);
    else if (who == painter::gl)
        set_effects(c, false, false, false);
}

}  // namespace

// An empty path returns a null picture without touching the cache.
QPixmap pixmap(const QString& path)
{
    QPixmap picture;
    if (path.isEmpty() || QPixmapCache::find(path, &picture))
        return picture;
    // A path without a picture is remembered as a null picture too.
    picture.load(path);
    QPixmapCache::insert(path, picture);
    return picture;
}

// Levels outside 0 to 5 return an empty path, which pixmap() turns into a null picture.
QString wifi_picture(int level)
{
    if (level < 0 || level > 5)
        return QString();
    return picture(QStringLiteral("preview_wifi_network_lv%1").arg(level));
}

QString remote_battery_picture(int level)
{
    if (level < 0 || level > 3)
        return QString();
    return picture(QStringLiteral("preview_ombra_bat_lv%1").arg(level));
}

QString camera_battery_picture(unsigned value, int step)
{
    // A reported value of 4 is replaced by step, so value 4 with step 2 shows level 2. A negative
    // step becomes a large unsigned value and returns an empty path.
    if (value == 4)
        value = unsigned(step);
    if (value > 3)
        return QString();
    return picture(QStringLiteral("preview_gopro_bat_lv%1").arg(value));
}

QString top_text(const camera& cam)
{
    const QString mode = cam.getCurrentMode();
    const bool recording = cam.getIsRecording() == kRecording;
    return cam.is_gopro_hero4() ? hero4_top_text(cam, mode, recording) : hero3_top_text(cam, mode, recording);
}

QString bottom_text(const camera& cam)
{
    const QString mode = cam.getCurrentMode();
    if (cam.is_gopro_hero4()) {
        if (mode == QLatin1String("VIDEO"))
            return cam.getCurrentVideoWindow();
        if (mode == QLatin1String("PHOTO"))
            return cam.getCurrentPhotoWindow();
        if (mode == QLatin1String("MULTISHOT"))
            return cam.getCurrentMultiWindow();
        return QString();
    }
    if (mode == QLatin1String("VIDEO"))
        return cam.getCurrentVideoWindow();
    // Adds the continuous setting after " / " unless it is exactly "Single". Burst and timelapse
    // below join their settings the same way.
    if (mode == QLatin1String("PHOTO")) {
        const QString continuous = cam.getCurrentContinuousSettings();
        if (continuous == QLatin1String("Single"))
            return cam.getCurrentPhotoSettings();
        return cam.getCurrentPhotoSettings() + QLatin1String(" / ") + continuous;
    }
    if (mode == QLatin1String("BURST"))
        return cam.getCurrentPhotoSettings() + QLatin1String(" / ") + cam.getCurrentMultiBurstSettings();
    if (mode == QLatin1String("TIMELAPSE"))
        return cam.getCurrentPhotoSettings() + QLatin1String(" / ") + cam.getCurrentMultiTimelapseSettings();
    return QString();
}

content content_for(const camera& cam, const levels& values, painter who)
{
    content c;
    const QString mode = cam.getCurrentMode();
    const bool recording = cam.getIsRecording() == kRecording;
    const bool widget = who == painter::widget;
    c.camera_off = cam.getCurrentCamPowerOn() == kOff;
    const bool modePicture = mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING");

    // Rule 1: the mode icon, or the mode picture of playback and setting.
    if (modePicture) {
        const QString kind =
            mode == QLatin1String("PLAYBACK") ? QStringLiteral("playback") : QStringLiteral("setting");
        if (widget) {
            c.mode2_shown = !c.camera_off;
            c.mode2_normal = picture(QStringLiteral("gopro_mode2_%1_normal").arg(kind));
            c.mode2_press = picture(QStringLiteral("gopro_mode2_%1_press").arg(kind));
        } else {
            c.mode_icon = picture(QStringLiteral("preview_gopro_%1_mode").arg(kind));
        }
    } else {
        const QString stem = icon_stem(cam, mode);
        // While recording, "_rec" is added to the stem, so "hero3_mode_burst" becomes
        // "hero3_mode_burst_rec.png".
        if (!stem.isEmpty())
            c.mode_icon = picture(recording ? stem + QLatin1String("_rec") : stem);
        c.mode_shown = !widget || !c.camera_off;
    }
    // This runs after both branches, so a widget with the camera off never shows either mode
    // picture, whichever branch ran.
    if (widget && c.camera_off) {
        c.mode_shown = false;
        c.mode2_shown = false;
    }

    // Rules 2 and 3: the top and bottom texts.
    const bool widgetHides = widget && (modePicture || c.camera_off);
    c.top_text = top_text(cam);
    c.top_shown = !widgetHides;
    c.bottom_text = bottom_text(cam);
    c.bottom_shown = !widgetHides;

    // Rules 4 to 6: Wi-Fi, camera battery, remote battery.
    c.wifi_picture = wifi_picture(values.wifi);
    // The raw battery value goes in together with the step that camera_battery_picture() uses when
    // the value is 4.
    c.camera_battery_picture =
        camera_battery_picture(cam.getCameraInfo(camera::TAP_BATTERY), values.camera_battery_step);
    c.camera_battery_shown = !(widget && c.camera_off);
    c.remote_battery_picture = remote_battery_picture(values.remote_battery);

    // Rule 7: the effect icons.
    if (widgetHides)
        set_effects(c, false, false, false);
    else
        effects(cam, mode, who, c);
    return c;
}

card_values card_values_of(const camera& cam)
{
    // Takes a snapshot of the four counters; card_change() compares two of these snapshots.
    card_values v;
    v.remaining_video = cam.getCameraInfo(camera::TAP_REMAINING_VIDEO);
    v.video_count = cam.getCameraInfo(camera::TAP_VIDEO_COUNT);
    v.remaining_photos = cam.getCameraInfo(camera::TAP_REMAINING_PHOTOS);
    v.photo_count = cam.getCameraInfo(camera::TAP_PHOTO_COUNT);
    return v;
}

int card_change(const camera& cam, const card_values& now, const card_values& previous)
{
    const int card = cam.getIsSdcardIn();
    const bool recording = cam.getIsRecording() == kRecording;
    // The value meaning "not reported" is 0 on hero4 and camera::kNotReported otherwise. allNone
    // is true only when all four counters equal it.
    const unsigned none = cam.is_gopro_hero4() ? 0 : camera::kNotReported;
    const bool allNone = now.remaining_video == none && now.video_count == none &&
                         now.remaining_photos == none && now.photo_count == none;
    // Card status 0 with nothing reported returns 0. Any other status, recording, or nothing
    // reported returns -1 next. A count change then returns 1; for example, photo count 9 becoming
    // 10 on hero4 with status 1 and not recording gives 1.
    if (card == 0 && allNone)
        return 0;
    if (card != 1 || recording || allNone)
        return -1;
    const bool counts = now.video_count != previous.video_count || now.photo_count != previous.photo_count;
    // On hero3 in playback, only a change in the remaining counts returns 1; the video and photo
    // counts are not checked there.
    if (!cam.is_gopro_hero4() && cam.getCurrentMode() == QLatin1String("PLAYBACK")) {
        const bool left = now.remaining_video != previous.remaining_video ||
                          now.remaining_photos != previous.remaining_photos;
        return left ? 1 : -1;
    }
    return counts ? 1 : -1;
}

}  // namespace osd
