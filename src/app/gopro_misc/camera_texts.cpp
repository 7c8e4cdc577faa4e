// Status texts, preview-window texts and settings-list texts: what the
// screens show and compare, read from the status table for the connected
// model.  Everything here only reads.
#include "camera.h"

#include "camera_option_tables.h"
#include "camera_values.h"

#include <QDebug>

using namespace camera_tables;

namespace {

// Answer for a code a table does not hold; decideRedraw compares the model and mode texts with the
// same "X".
const QString kUnknown = QStringLiteral("X");

// getCameraInfo answers kNotReported for an index outside the table, and any code the table lacks
// reads kUnknown.
QString statusText(const camera& c, const ValueTable& table, int index)
{
    return table.text(int(c.getCameraInfo(index)), kUnknown);
}

// Models that shoot continuous photos.
constexpr ModelSet kHero3Continuous = models::kHero3Black | models::kHero3PlusBlack;

}  // namespace

// ---- simple status texts ---------------------------------------------------------

QString camera::getCurrentVideoSubMode() const
{
    return statusText(*this, kHero4VideoSubModes, TAP_VIDEO_SUBMODE);
}
QString camera::getCurrentPhotoSubMode() const
{
    return statusText(*this, kHero4PhotoSubModes, TAP_PHOTO_SUBMODE);
}
QString camera::getCurrentMultiSubMode() const
{
    return statusText(*this, kHero4MultiSubModes, TAP_MULTI_SUBMODE);
}
QString camera::getCurrentSpotmeter() const
{
    return statusText(*this, kHero3SpotMeter, TAP_HERO3_SPOTMETER);
}
QString camera::getcurrentLowLight() const
{
    return statusText(*this, kHero3LowLight, TAP_HERO3_LOWLIGHT);
}
QString camera::getCurrentLoopingVideo() const
{
    return statusText(*this, kHero3Looping, TAP_HERO3_LOOPING);
}
QString camera::getCurrentSimultaneous() const
{
    return statusText(*this, kHero3Simultaneous, TAP_HERO3_VIDEO_PHOTO);
}
QString camera::getCurrentCvbs() const
{
    return statusText(*this, kVideoFormats, TAP_VIDEO_FORMAT);
}
QString camera::getCurrentOsd() const
{
    return statusText(*this, kOffOn, TAP_OSD);
}
QString camera::getCurrentLed() const
{
    return statusText(*this, kLeds, TAP_LED);
}
QString camera::getCurrentcameraAutoOff() const
{
    return statusText(*this, kAutoOff, TAP_AUTO_OFF);
}
QString camera::getCurrentQuickCapture() const
{
    return statusText(*this, kOffOn, TAP_QUICK_CAPTURE);
}
QString camera::getCurrentCamPowerOn() const
{
    return statusText(*this, kOffOn, TAP_CAMERA_POWER);
}
QString camera::getCurrentWhiteBalance() const
{
    return statusText(*this, kHero3WhiteBalance, TAP_HERO3_WB);
}
QString camera::getCurrentColor() const
{
    return statusText(*this, kHero3Color, TAP_HERO3_COLOR);
}
QString camera::getCurrentIso() const
{
    return statusText(*this, kHero3Iso, TAP_HERO3_ISO);
}
QString camera::getCurrentSharpness() const
{
    return statusText(*this, kHero3Sharpness, TAP_HERO3_SHARPNESS);
}
QString camera::getCurrentEv() const
{
    return statusText(*this, kHero3Ev, TAP_HERO3_EV);
}
QString camera::getCurrentOneButtonMode() const
{
    // Always "X", whatever the status table holds.
    return kUnknown;
}

// ---- texts that depend on the family -------------------------------------------

QString camera::getCurrentUpsideDown() const
{
    // The same status entry is read through the HERO4 or the HERO3 table, chosen by family on each
    // call.
    return statusText(*this, isHero4Family() ? kHero4Orientation : kHero3Orientation, TAP_UPSIDE_DOWN);
}
QString camera::getCurrentBeepVolume() const
{
    return statusText(*this, isHero4Family() ? kHero4Beeps : kHero3Beeps, TAP_BEEP);
}
QString camera::getCurrentDefaultMode() const
{
    return statusText(*this, isHero4Family() ? kHero4DefaultModes : kHero3DefaultModeLabels,
                      TAP_DEFAULT_MODE);
}

// The mode text picks the sub-mode table: for mode "PHOTO" and sub-mode code 1 the answer is the
// code-1 text of kHero4PhotoSubModes. An unknown mode gives "X", but a sub-mode code missing from
// the chosen table gives an empty string.
QString camera::getCurrentSubMode() const
{
    const QString mode = getCurrentMode();
    const ValueTable* table = nullptr;
    if (mode == QLatin1String("VIDEO"))
        table = &kHero4VideoSubModes;
    else if (mode == QLatin1String("PHOTO"))
        table = &kHero4PhotoSubModes;
    else if (mode == QLatin1String("MULTISHOT"))
        table = &kHero4MultiSubModes;
    else
        return kUnknown;
    return table->text(int(getCameraInfo(TAP_CURRENT_SUBMODE)), QString());
}

// The default mode code picks which default sub-mode entry to show: 0 video, 1 photo, 2
// multi-shot; any other code gives "X".
QString camera::getCurrentDefaultSubMode() const
{
    switch (getCameraInfo(TAP_DEFAULT_MODE)) {
        case 0:
            return statusText(*this, kHero4VideoSubModes, TAP_DEFAULT_VIDEO_SUBMODE);
        case 1:
            return statusText(*this, kHero4PhotoSubModes, TAP_DEFAULT_PHOTO_SUBMODE);
        case 2:
            return statusText(*this, kHero4MultiSubModes, TAP_DEFAULT_MULTI_SUBMODE);
        default:
            return kUnknown;
    }
}

// Tests bit 1 only: a value of 2 or 3 reads "ON", 0 or 1 reads "OFF".
QString camera::getCurrentProtune() const
{
    // Not reported (0xFFFF) has the bit set, so reads "ON".
    return (getCameraInfo(TAP_HERO3_PROTUNE) & 0x2) ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// A HERO4 needs both recording entries at 1, other models only the first; the answer is "O" or
// "X", never an empty string.
QString camera::getIsRecording() const
{
    const bool recording =
        getCameraInfo(TAP_RECORDING) == 1 && (!isHero4Family() || getCameraInfo(TAP_RECORDING_2) == 1);
    return recording ? QStringLiteral("O") : kUnknown;
}

// On a HERO4 the card state maps 2 to 0, 1 to 5, 3 to 6 and any other value to 1. Other models
// answer 6 for any nonzero card error, then 1 when the remaining video entry is reported and 0
// when it is not.
int camera::getIsSdcardIn() const
{
    if (isHero4Family()) {
        switch (getCameraInfo(TAP_CARD_STATE)) {
            case 2:
                return 0;
            case 1:
                return 5;
            case 3:
                return 6;
            default:
                return 1;
        }
    }
    if (getCameraInfo(TAP_CARD_ERROR) != 0)
        return 6;
    return getCameraInfo(TAP_REMAINING_VIDEO) != kNotReported ? 1 : 0;
}

#if !defined(OMBRA_VARIANT_A)
// A Session reads two entries: pairing status 1 wins, then pairing state 0 means stop. A BLACK or
// SILVER maps pairing state 1 to start and 4 to stop. Every other state or model gives "X".
QString camera::getCurrentPairingMode() const
{
    const QString start = QStringLiteral("PARING MODE START");
    const QString stop = QStringLiteral("PARING MODE STOP");
    if (isModel(models::kHero4Session)) {
        if (getCameraInfo(TAP_PAIRING_STATUS_28) == 1)
            return start;
        if (getCameraInfo(TAP_PAIRING_STATE) == 0)
            return stop;
        return kUnknown;
    }
    if (isModel(models::kHero4BlackSilver)) {
        switch (getCameraInfo(TAP_PAIRING_STATE)) {
            case 1:
                return start;
            case 4:
                return stop;
            default:
                return kUnknown;
        }
    }
    return kUnknown;
}
#endif

QString camera::getCurrentVersion() const
{
    // Two digits each with zero padding: major 5 and minor 2 give "05.02".
    const QString version = QString::asprintf("%02d.%02d", m_fw_major, m_fw_minor);
    qDebug() << "getCurrentVersion"
             << "::" << version;
    return version;
}

// ---- preview-window texts ---------------------------------------------------------

QString camera::getCurrentVideoWindow() const
{
    const QString slash = QStringLiteral(" / ");
    // On a HERO4 the video sub-mode picks the parts: 0 gives res / fps / fov, 1 res / time-lapse
    // interval, 2 adds the photo interval and 3 adds the looping length. Sub-modes 1 and 2 give an
    // empty string on a HERO4 that is not a BLACK or SILVER.
    if (isModel(models::kHero4Family)) {
        const bool full = isModel(models::kHero4BlackSilver);
        const QString base =
            getCurrentVideoRes() + slash + getCurrentVideoFps() + slash + getCurrentVideoFov();
        switch (getCameraInfo(TAP_VIDEO_SUBMODE)) {
            case 0:
                return base;
            case 1:
                return full ? getCurrentVideoRes() + slash + gopro4_video_plus_timelapse_interval_to_string()
                            : QString();
            case 2:
                return full ? base + slash + gopro4_video_plus_photo_interval_to_string() : QString();
            case 3:
                return base + slash + gopro4_video_looping_to_string();
            default:
                return QString();
        }
    }
    // The WHITE test comes before the family test, so a WHITE shows two parts even if kHero3Family
    // holds it too; an unmatched model gives an empty string.
    if (isModel(models::kHero3White))
        return getCurrentVideoRes() + slash + getCurrentVideoFps();
    if (isModel(models::kHero3Family))
        return getCurrentVideoRes() + slash + getCurrentVideoFps() + slash + getCurrentVideoFov();
    return QString();
}

QString camera::getCurrentPhotoWindow() const
{
    const QString slash = QStringLiteral(" / ");
    // On a BLACK or SILVER the photo sub-mode picks the parts: 0 gives the resolution alone, 1
    // adds the continuous rate and 2 adds the shutter; an unknown sub-mode gives an empty string.
    if (isModel(models::kHero4BlackSilver)) {
        switch (getCameraInfo(TAP_PHOTO_SUBMODE)) {
            case 0:
                return getCurrentPhotoRes();
            case 1:
                return getCurrentPhotoRes() + slash + getCurrentPhotoSps();
            case 2:
                return getCurrentPhotoRes() + slash + getCurrentPhotoShutter();
            default:
                return QString();
        }
    }
    if (isModel(models::kHero4Session))
        return getCurrentPhotoRes();
    // The continuous-shooting HERO3 models are tested before the rest of the family and join with
    // " - ", not " / ".
    if (isModel(kHero3Continuous))
        return getCurrentPhotoRes() + QStringLiteral(" - ") + getCurrentPhotoSps();
    if (isModel(models::kHero3Family))
        return getCurrentPhotoRes();
    return QString();
}

QString camera::getCurrentMultiWindow() const
{
    if (!isHero4Family())
        return QString();
    const QString slash = QStringLiteral(" / ");
    // Sub-mode 0 joins the multi resolution and burst rate, and 1 the time-lapse interval;
    // night-lapse (2) adds interval and shutter on a BLACK or SILVER only.
    switch (getCameraInfo(TAP_MULTI_SUBMODE)) {
        case 0:
            return gopro4_multi_photo_res_to_string() + slash + gopro4_multi_burst_rate_to_string();
        case 1:
            return gopro4_multi_photo_res_to_string() + slash + gopro4_multi_timelapse_interval_to_string();
        case 2:
            if (!isModel(models::kHero4BlackSilver))
                return QString();
            return gopro4_multi_photo_res_to_string() + slash + gopro4_multi_nightlapse_interval_to_string() +
                   slash + gopro4_multi_nightlapse_shutter_to_string();
        default:
            return QString();
    }
}

QString camera::getCurrentBurstWindow() const
{
    // Only a HERO3 model has a burst window; others get an empty string.
    if (!isModel(models::kHero3Family))
        return QString();
    return getCurrentPhotoRes() + QStringLiteral(" - ") + getCurrentMultiBurst();
}

QString camera::getCurrentTimelapseWindow() const
{
    // Same gate as the burst window.
    if (!isModel(models::kHero3Family))
        return QString();
    return getCurrentPhotoRes() + QStringLiteral(" - ") + getCurrentMultiTimelapse();
}

// ---- settings-list texts ----------------------------------------------------------

QString camera::getCurrentVideoSettings_RES() const
{
    return getCurrentVideoRes();
}
QString camera::getCurrentVideoSettings_FPS() const
{
    return getCurrentVideoFps();
}
QString camera::getCurrentVideoSettings_FOV() const
{
    return getCurrentVideoFov();
}
#if defined(OMBRA_VARIANT_A)
QString camera::getCurrentVideoSettings_INTERVAL() const
#else
QString camera::getCurrentVideoSettings_PHOTO_INTERVAL() const
#endif
{
    // Unlike the accessor, the list shows it on a Session too.
    return isHero4Family() ? gopro4_video_plus_photo_interval_to_string() : QString();
}
QString camera::getCurrentVideoSettings_LOOPING() const
{
    return getCurrentVideoLooping();
}
QString camera::getCurrentVideoSettings_PROTUNE() const
{
    return getCurrentVideoProtune();
}
QString camera::getCurrentContinuousSettings() const
{
    // The HERO4 BLACK or SILVER and the continuous HERO3 models show their rate, other HERO3
    // models show "Single", and everything else gets an empty string.
    if (isModel(models::kHero4BlackSilver | kHero3Continuous))
        return getCurrentPhotoSps();
    if (isModel(models::kHero3Family))
        return QStringLiteral("Single");  // these models shoot single photos only
    return QString();
}
QString camera::getCurrentPhotoSettings() const
{
    // A HERO4 lists its multi-shot resolution here, not its photo resolution.
    if (isHero4Family())
        return gopro4_multi_photo_res_to_string();
    return getCurrentPhotoRes();
}
QString camera::getCurrentPhotoSettings_RES() const
{
    // Only a HERO4 gets its photo resolution here; getCurrentPhotoSettings gives it to every other
    // model instead.
    return isHero4Family() ? getCurrentPhotoRes() : QString();
}
QString camera::getCurrentPhotoSettings_NIGHT() const
{
    return getCurrentPhotoShutter();
}
QString camera::getCurrentPhotoSettings_PROTUNE() const
{
    return getCurrentPhotoProtune();
}
QString camera::getCurrentBurstSettings() const
{
    // Gated to HERO3 models, while getCurrentMultiBurstSettings returns the same text for any
    // model.
    return isModel(models::kHero3Family) ? getCurrentMultiBurst() : QString();
}
QString camera::getCurrentMultiBurstSettings() const
{
    return getCurrentMultiBurst();
}
QString camera::getCurrentTimelapseSettings() const
{
    // Same gate as getCurrentBurstSettings; getCurrentMultiTimelapseSettings has none.
    return isModel(models::kHero3Family) ? getCurrentMultiTimelapse() : QString();
}
QString camera::getCurrentMultiTimelapseSettings() const
{
    return getCurrentMultiTimelapse();
}
QString camera::getCurrentMultiSettings_RES() const
{
    return getCurrentMultiRes();
}
QString camera::getCurrentMultiSettings_PROTUNE() const
{
    // Multi-shot protune shows only on a HERO4 BLACK or SILVER.
    return isModel(models::kHero4BlackSilver) ? getCurrentMultiProtune() : QString();
}
