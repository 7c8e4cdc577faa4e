// Request builders of the HERO4 settings and of the setup settings.
//
// A HERO4 takes every setting as "gp/gpControl/setting/<number>/<code>".
// Most builders here serve the HERO4 alone and carry no model test; those of
// resolution, frame rate, field of view, photo resolution, continuous rate,
// burst, time-lapse and the setup settings serve both families and build the
// HERO3 request of the same setting while a HERO3-family model is connected.
// A value without a code on the connected model gives "X".  Nothing here
// changes state.
#include "camera.h"

#include "camera_option_tables.h"
#include "camera_values.h"
#include "camera_values_hero4.h"

using namespace camera_tables;

namespace {

// This "X" is returned for any value without a code on the connected model.
const QString kNoRequest = QStringLiteral("X");
const QString kHero4Base = QStringLiteral("gp/gpControl/");
const QString kHero4Setting = QStringLiteral("setting/");
const QString kHero3Base = QStringLiteral("camera/");

// Either sentinel counts as having no code. The HERO4 tables return kHero4NoCode as their default,
// while setupSetting uses kNoCode, and both reach settingRequest.
bool noCode(unsigned code)
{
    return code == camera_values::kHero4NoCode || code == camera_values::kNoCode;
}

// "gp/gpControl/setting/<number>/" with `code` in the connected family's form.
QString settingRequest(const camera& c, int number, unsigned code)
{
    // Refusing both sentinels here means no setting URL is ever built with a sentinel as its
    // value.
    if (noCode(code))
        return kNoRequest;
    // The setting number becomes the path segment after setting/. For example, number 2 gives
    // "setting/2/", and the code follows it.
    return c.protocol_handler(kHero4Base, kHero4Setting, QString::number(number) + QLatin1Char('/'),
                              int(code));
}

// A HERO4-only setting whose code comes from `table`.
QString hero4Setting(const camera& c, const QString& cmd, int number, const ValueTable& table)
{
    // The table's int code is cast to unsigned. A value the table lacks comes back as kHero4NoCode
    // and ends as "X".
    return settingRequest(c, number,
                          unsigned(table.code(camera::valuePart(cmd), camera_values::kHero4NoCode)));
}

// A setting of both families: the HERO4 setting `number`, or the HERO3
// command `hero3` with the password; `code` is the value's code on the
// connected model.
QString familySetting(const camera& c, int number, const QString& hero3, unsigned code,
                      const QString& password)
{
    // The HERO4 path goes through settingRequest, which tests both sentinels. The HERO3 path
    // checks kNoCode only, then builds the camera/ request with the password.
    if (c.isHero4Family())
        return settingRequest(c, number, code);
    if (code == camera_values::kNoCode)
        return kNoRequest;
    return c.protocol_handler(kHero3Base, hero3, password, int(code));
}

// A setup setting: each family compares the value with its own wording.
QString setupSetting(const camera& c, const QString& cmd, int number, const ValueTable& hero4,
                     const QString& hero3, const ValueTable& hero3Values, const QString& password)
{
    // The HERO4 branch also defaults to kNoCode. noCode counts that as no code too, so a missing
    // value gives "X" in either family.
    const ValueTable& table = c.isHero4Family() ? hero4 : hero3Values;
    return familySetting(c, number, hero3,
                         unsigned(table.code(camera::valuePart(cmd), camera_values::kNoCode)), password);
}

}  // namespace

// ---- settings of both families, coded by the model's table --------------------------

QString camera::setCameraVideores(const QString& cmd) const
{
    // The code is the result of setCurrentVideoRes for the value. Frame rate, field of view, photo
    // resolution, continuous rate, burst and time-lapse follow the same pattern with their own
    // functions. They pair HERO4 settings 3, 4, 17, 18, 29 and 30 with the HERO3 commands shown.
    return familySetting(*this, 2, QStringLiteral("VV?t="), setCurrentVideoRes(valuePart(cmd)),
                         passwordTail());
}
QString camera::setCameraVideofps(const QString& cmd) const
{
    return familySetting(*this, 3, QStringLiteral("FS?t="), setCurrentVideoFps(valuePart(cmd)),
                         passwordTail());
}
QString camera::setCameraVideofov(const QString& cmd) const
{
    return familySetting(*this, 4, QStringLiteral("FV?t="), setCurrentVideoFov(valuePart(cmd)),
                         passwordTail());
}
QString camera::setCameraPhotores(const QString& cmd) const
{
    return familySetting(*this, 17, QStringLiteral("PR?t="), setCurrentPhotoRes(valuePart(cmd)),
                         passwordTail());
}
QString camera::setCameraPhotosps(const QString& cmd) const
{
    return familySetting(*this, 18, QStringLiteral("CS?t="), setCurrentPhotoSps(valuePart(cmd)),
                         passwordTail());
}
QString camera::setCameraMultiBurst(const QString& cmd) const
{
    return familySetting(*this, 29, QStringLiteral("BU?t="), setCurrentMultiBurst(valuePart(cmd)),
                         passwordTail());
}
QString camera::setCameraMultiTimelapse(const QString& cmd) const
{
    return familySetting(*this, 30, QStringLiteral("TI?t="), setCurrentMultiTimelapse(valuePart(cmd)),
                         passwordTail());
}

// ---- setup settings: each family has its own wording --------------------------------

QString camera::setCameraUpsidedown(const QString& cmd) const
{
    // Setup settings 52 to 58 look up the value in the connected family's table. The LED,
    // video-out and on-screen-display builders pass one table for both families, so the wording is
    // shared.
    return setupSetting(*this, cmd, 52, kHero4Orientation, QStringLiteral("UP?t="), kHero3Orientation,
                        passwordTail());
}
QString camera::setCameraDefaultmode(const QString& cmd) const
{
    return setupSetting(*this, cmd, 53, kHero4DefaultModes, QStringLiteral("DM?t="),
                        kHero3DefaultModeRequests, passwordTail());
}
QString camera::setCameraLed(const QString& cmd) const
{
    return setupSetting(*this, cmd, 55, kLeds, QStringLiteral("LB?t="), kLeds, passwordTail());
}
QString camera::setCameraBeepsound(const QString& cmd) const
{
    return setupSetting(*this, cmd, 56, kHero4Beeps, QStringLiteral("BS?t="), kHero3Beeps, passwordTail());
}
QString camera::setCameraVideoout(const QString& cmd) const
{
    return setupSetting(*this, cmd, 57, kVideoFormats, QStringLiteral("VM?t="), kVideoFormats,
                        passwordTail());
}
QString camera::setCameraOsd(const QString& cmd) const
{
    return setupSetting(*this, cmd, 58, kOffOn, QStringLiteral("OS?t="), kOffOn, passwordTail());
}

// ---- HERO4-only settings ------------------------------------------------------------

QString camera::setCameraVideoTimelapse(const QString& cmd) const
{
    // The HERO4-only builders that call settingRequest directly take their code from a per-setting
    // conversion function. Apart from multi-shot resolution and the two night-lapse settings, they
    // carry no model test.
    return settingRequest(*this, 5, gopro4_video_plus_timelapse_interval_to_uint(valuePart(cmd)));
}
QString camera::setCameraVideoLooping(const QString& cmd) const
{
    return settingRequest(*this, 6, gopro4_video_looping_to_uint(valuePart(cmd)));
}
QString camera::setCameraVideoInterval(const QString& cmd) const
{
    return settingRequest(*this, 7, gopro4_video_plus_photo_interval_to_uint(valuePart(cmd)));
}
QString camera::setCameraVideoLowlight(const QString& cmd) const
{
    // Low light, spot meter and Protune on/off settings in each mode share the kOffOn table. They
    // differ only in setting number, for example 8, 9 and 10 for video.
    return hero4Setting(*this, cmd, 8, kOffOn);
}
QString camera::setCameraVideoSpot(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 9, kOffOn);
}
QString camera::setCameraVideoProtune(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 10, kOffOn);
}
QString camera::setCameraVideoWb(const QString& cmd) const
{
    return settingRequest(*this, 11, gopro4_video_protune_white_balance_to_uint(valuePart(cmd)));
}
QString camera::setCameraVideoColor(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 12, kProtuneColor);
}
QString camera::setCameraVideoIso(const QString& cmd) const
{
    return settingRequest(*this, 13, gopro4_video_protune_iso_limit_to_uint(valuePart(cmd)));
}
QString camera::setCameraVideoSharpness(const QString& cmd) const
{
    return settingRequest(*this, 14, gopro4_video_protune_sharpness_to_uint(valuePart(cmd)));
}
QString camera::setCameraVideoEv(const QString& cmd) const
{
    return settingRequest(*this, 15, gopro4_video_protune_ev_comp_to_uint(valuePart(cmd)));
}

QString camera::setCameraPhotoShutter(const QString& cmd) const
{
    return settingRequest(*this, 19, gopro4_photo_night_shutter_to_uint(valuePart(cmd)));
}
QString camera::setCameraPhotoSpot(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 20, kOffOn);
}
QString camera::setCameraPhotoProtune(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 21, kOffOn);
}
QString camera::setCameraPhotoWb(const QString& cmd) const
{
    return settingRequest(*this, 22, gopro4_photo_protune_white_balance_to_uint(valuePart(cmd)));
}
QString camera::setCameraPhotoColor(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 23, kProtuneColor);
}
QString camera::setCameraPhotoIso(const QString& cmd) const
{
    return settingRequest(*this, 24, gopro4_photo_protune_iso_limit_to_uint(valuePart(cmd)));
}
QString camera::setCameraPhotoSharpness(const QString& cmd) const
{
    return settingRequest(*this, 25, gopro4_photo_protune_sharpness_to_uint(valuePart(cmd)));
}
QString camera::setCameraPhotoEv(const QString& cmd) const
{
    return settingRequest(*this, 26, gopro4_photo_protune_ev_comp_to_uint(valuePart(cmd)));
}

QString camera::setCameraMultires(const QString& cmd) const
{
    // Multi-shot resolution needs a HERO4-family model, and the two night-lapse settings below
    // need Black/Silver. Any other model gets "X" before the value is looked up.
    if (!isModel(models::kHero4Family))
        return kNoRequest;
    return settingRequest(*this, 28, gopro4_multi_photo_res_to_uint(valuePart(cmd)));
}
QString camera::setCameraMultiNightShutter(const QString& cmd) const
{
    if (!isModel(models::kHero4BlackSilver))
        return kNoRequest;
    return settingRequest(*this, 31, gopro4_multi_nightlapse_shutter_to_uint(valuePart(cmd)));
}
QString camera::setCameraMultiNightInterval(const QString& cmd) const
{
    if (!isModel(models::kHero4BlackSilver))
        return kNoRequest;
    return settingRequest(*this, 32, gopro4_multi_nightlapse_interval_to_uint(valuePart(cmd)));
}
QString camera::setCameraMultiSpot(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 33, kOffOn);
}
QString camera::setCameraMultiProtune(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 34, kOffOn);
}
QString camera::setCameraMultiWb(const QString& cmd) const
{
    return settingRequest(*this, 35, gopro4_multi_protune_white_balance_to_uint(valuePart(cmd)));
}
QString camera::setCameraMultiColor(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 36, kProtuneColor);
}
QString camera::setCameraMultiIso(const QString& cmd) const
{
    return settingRequest(*this, 37, gopro4_multi_protune_iso_limit_to_uint(valuePart(cmd)));
}
QString camera::setCameraMultiSharpness(const QString& cmd) const
{
    return settingRequest(*this, 38, gopro4_multi_protune_sharpness_to_uint(valuePart(cmd)));
}
QString camera::setCameraMultiEv(const QString& cmd) const
{
    return settingRequest(*this, 39, gopro4_multi_protune_ev_comp_to_uint(valuePart(cmd)));
}

// Quick capture is setting 54 and auto-off is setting 59. Both are HERO4-only and, like the other
// setup settings, have no model test.
QString camera::setCameraQuickCapture(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 54, kOffOn);
}
QString camera::setCameraAutoOff(const QString& cmd) const
{
    return hero4Setting(*this, cmd, 59, kAutoOff);
}

QString camera::setCameraDefaultSubmode(const QString& cmd) const
{
    // The sub-mode always belongs to the default mode the camera last
    // reported: "Burst" while the default mode is "Photo" has no code.
    const QString defaultMode = getCurrentDefaultMode();
    // For example, while the reported default mode is "Photo", a value in the photo sub-mode table
    // builds setting 16. Any default-mode text other than the three compared here gives "X".
    int number = 0;
    const ValueTable* table = nullptr;
    if (defaultMode == QLatin1String("Video")) {
        number = 1;
        table = &kHero4VideoSubModes;
    } else if (defaultMode == QLatin1String("Photo")) {
        number = 16;
        table = &kHero4PhotoSubModes;
    } else if (defaultMode == QLatin1String("Multi-Shot")) {
        number = 27;
        table = &kHero4MultiSubModes;
    } else {
        return kNoRequest;
    }
    return hero4Setting(*this, cmd, number, *table);
}
