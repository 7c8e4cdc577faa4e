/*
 * Copies one camera status into the main window's cameraInfo and derives the overlay texts from
 * it. refresh picks the HERO4 or HERO3 reader by the model text already in info, and sets isHero4
 * to match. Each reader pulls counters through getCameraInfo and setting texts through the
 * camera's getters. It then fills the card texts (no card, full, or counts) and the record time.
 * Neither reader writes info.m_cameraModel or info.m_camMode, so both must be current before
 * refresh.
 */
#include "status_feed.h"

#include "camera.h"
#include "remote_rules.h"

namespace status_feed {

namespace {

QString twoDigits(int value)
{
    // Zero-padded to at least two digits, never cut: 7 gives "07" and 123 gives "123".
    return QString::asprintf("%02d", value);
}

QString fourDigits(int value)
{
    return QString::asprintf("%04d", value);
}

// The remaining-time and remaining-pictures texts of a card with room left.
void composeRemain(const cameraInfo& info, overlay_texts& texts)
{
    // Example: m_remainHigh 12 and m_remainLow 5 give "12:05", and m_photoRemain 42 gives "0042".
    texts.m_remainHighText = twoDigits(info.m_remainHigh);
    texts.m_remainLowText = twoDigits(info.m_remainLow);
    texts.m_videoRemainText = texts.m_remainHighText + ':' + texts.m_remainLowText;
    texts.m_photoRemainText = fourDigits(info.m_photoRemain);
}

void composeNoCard(overlay_texts& texts)
{
    // Overwrites both counts and both remaining texts. m_remainHighText and m_remainLowText keep
    // their earlier values.
    texts.m_videoCountText = texts.m_photoCountText = QStringLiteral("-----");
    texts.m_videoRemainText = texts.m_photoRemainText = QStringLiteral("NO CARD!");
}

void composeFull(const cameraInfo& info, overlay_texts& texts, const QString& full)
{
    // The counts show the full marker, but the remaining texts are still computed from info.
    texts.m_videoCountText = texts.m_photoCountText = full;
    composeRemain(info, texts);
}

void composeCounts(const cameraInfo& info, overlay_texts& texts)
{
    texts.m_videoCountText = fourDigits(info.m_videoCount);
    texts.m_photoCountText = fourDigits(info.m_photoCount);
    composeRemain(info, texts);
}

void readHero4(const camera& c, cameraInfo& info, overlay_texts& texts, int& hero4SubMode)
{
    info.m_hero4NewFw = c.m_hero4_fw_new;
    // The recorded total is in seconds. 3725 splits into 1 h, 2 min and 5 s.
    const unsigned recorded = c.getCameraInfo(camera::TAP_REC_TIME_TOTAL);
    const unsigned remaining = c.getCameraInfo(camera::TAP_REMAINING_VIDEO);
    info.m_camBattery = int(c.getCameraInfo(camera::TAP_BATTERY));
    info.m_sdCardState = c.getIsSdcardIn();
    info.m_isRecording = int(c.getCameraInfo(camera::TAP_RECORDING));
    info.m_videoCount = int(c.getCameraInfo(camera::TAP_VIDEO_COUNT));
    info.m_recHour = int(recorded / 3600);
    info.m_recMinute = int(recorded % 3600 / 60);
    info.m_recSecond = int(recorded % 60);
    // Remaining video splits by 60 into high and low parts: 125 gives 2 and 5, shown as "02:05".
    info.m_remainHigh = int(remaining / 60);
    info.m_remainLow = int(remaining % 60);

    info.m_subMode = c.getCurrentSubMode();
    const int index = remote_rules::hero4SubModeIndex(info.m_subMode);
    // The index is kept for the long shutter press. An unrecognised text leaves hero4SubMode at
    // its previous value.
    if (index >= 0)
        hero4SubMode = index;

    info.m_photoCount = int(c.getCameraInfo(camera::TAP_PHOTO_COUNT));
    info.m_photoRemain = int(c.getCameraInfo(camera::TAP_REMAINING_PHOTOS));
    info.m_videoWindow = c.getCurrentVideoWindow();
    info.m_videoSubMode = c.getCurrentVideoSubMode();
    info.m_videoRes = c.getCurrentVideoRes();
    info.m_videoFps = c.getCurrentVideoFps();
    info.m_videoFov = c.getCurrentVideoFov();
    info.m_videoInterval = c.getCurrentVideoInterval();
    info.m_videoTimelapse = c.getCurrentVideoTimelapse();
    info.m_videoLooping = c.getCurrentVideoLooping();
    info.m_videoLowlight = c.getCurrentVideoLowlight();
    info.m_videoSpot = c.getCurrentVideoSpot();
    info.m_videoProtune = c.getCurrentVideoSettings_PROTUNE();
    info.m_videoWb = c.getCurrentVideoWb();
    info.m_videoColor = c.getCurrentVideoColor();
    info.m_videoIso = c.getCurrentVideoIso();
    info.m_videoSharpness = c.getCurrentVideoSharpness();
    info.m_videoEv = c.getCurrentVideoEv();
    info.m_photoWindow = c.getCurrentPhotoWindow();
    info.m_photoSubMode = c.getCurrentPhotoSubMode();
    info.m_photoRes = c.getCurrentPhotoRes();
    info.m_photoContinuous = c.getCurrentContinuousSettings();
    info.m_photoShutter = c.getCurrentPhotoShutter();
    info.m_photoSpot = c.getCurrentPhotoSpot();
    info.m_photoProtune = c.getCurrentPhotoProtune();
    info.m_photoWb = c.getCurrentPhotoWb();
    info.m_photoColor = c.getCurrentPhotoColor();
    info.m_photoIso = c.getCurrentPhotoIso();
    info.m_photoSharpness = c.getCurrentPhotoSharpness();
    info.m_photoEv = c.getCurrentPhotoEv();
    info.m_multiWindow = c.getCurrentMultiWindow();
    info.m_multiSubMode = c.getCurrentMultiSubMode();
    info.m_multiRes = c.getCurrentMultiRes();
    info.m_multiBurst = c.getCurrentMultiBurst();
    info.m_multiTimelapse = c.getCurrentMultiTimelapse();
    info.m_multiNightInterval = c.getCurrentMultiNightInterval();
    info.m_multiNightShutter = c.getCurrentMultiNightShutter();
    info.m_multiSpot = c.getCurrentMultiSpot();
    info.m_multiProtune = c.getCurrentMultiProtune();
    info.m_multiWb = c.getCurrentMultiWb();
    info.m_multiColor = c.getCurrentMultiColor();
    info.m_multiIso = c.getCurrentMultiIso();
    info.m_multiSharpness = c.getCurrentMultiSharpness();
    info.m_multiEv = c.getCurrentMultiEv();
    info.m_defaultMode = c.getCurrentDefaultMode();
    info.m_defaultSubMode = c.getCurrentDefaultSubMode();
    info.m_led = c.getCurrentLed();
    info.m_beepVolume = c.getCurrentBeepVolume();
    info.m_videoFormat = c.getCurrentCvbs();
    info.m_osd = c.getCurrentOsd();

    // A card state of 0 shows no card and 5 shows full; every other state shows the counts.
    if (info.m_sdCardState == 0)
        composeNoCard(texts);
    else if (info.m_sdCardState == 5)
        composeFull(info, texts, QStringLiteral("FULL!"));
    else
        composeCounts(info, texts);

    // Only VIDEO and MULTISHOT compose a record time, and in other modes m_recTimeText keeps its
    // old text. In MULTISHOT the hour, minute and second fields are overwritten by TAP_STATUS_49,
    // split the same way.
    if (info.m_camMode == QLatin1String("VIDEO")) {
        composeRecordTime(info, texts);
    } else if (info.m_camMode == QLatin1String("MULTISHOT")) {
        const unsigned shooting = c.getCameraInfo(camera::TAP_STATUS_49);
        info.m_recHour = int(shooting / 3600);
        info.m_recMinute = int(shooting % 3600 / 60);
        info.m_recSecond = int(shooting % 60);
        composeRecordTime(info, texts);
    }
    // HERO4 sets the photo and multi setting texts from the window texts as read. It leaves the
    // burst and time-lapse setting texts untouched.
    texts.m_photoSettingText = info.m_photoWindow;
    texts.m_multiSettingText = info.m_multiWindow;
}

void readHero3(const camera& c, cameraInfo& info, overlay_texts& texts)
{
    // HERO3 reports whole minutes and a separate seconds counter. Example: 75 minutes gives 1 h 15
    // min, and the seconds come from TAP_REC_TIME_SECONDS.
    const unsigned minutes = c.getCameraInfo(camera::TAP_REC_TIME_MINUTES);
    const unsigned remaining = c.getCameraInfo(camera::TAP_REMAINING_VIDEO);
    info.m_camBattery = int(c.getCameraInfo(camera::TAP_BATTERY));
    info.m_sdCardState = c.getIsSdcardIn();
    info.m_isRecording = int(c.getCameraInfo(camera::TAP_RECORDING));
    info.m_videoCount = int(c.getCameraInfo(camera::TAP_VIDEO_COUNT));
    info.m_recHour = int(minutes / 60);
    info.m_recMinute = int(minutes % 60);
    info.m_recSecond = int(c.getCameraInfo(camera::TAP_REC_TIME_SECONDS));
    info.m_remainHigh = int(remaining / 60);
    info.m_remainLow = int(remaining % 60);
    info.m_photoCount = int(c.getCameraInfo(camera::TAP_PHOTO_COUNT));
    info.m_photoRemain = int(c.getCameraInfo(camera::TAP_REMAINING_PHOTOS));

    info.m_h3VideoWindow = c.getCurrentVideoWindow();
    info.m_h3PhotoWindow = c.getCurrentPhotoWindow();
    info.m_h3BurstWindow = c.getCurrentBurstWindow();
    info.m_h3TimelapseWindow = c.getCurrentTimelapseWindow();
    info.m_videoWindow = c.getCurrentVideoWindow();
    info.m_videoRes = c.getCurrentVideoSettings_RES();
    info.m_videoFps = c.getCurrentVideoSettings_FPS();
    info.m_videoFov = c.getCurrentVideoSettings_FOV();
    info.m_photoWindow = c.getCurrentPhotoSettings();
    info.m_defaultMode = c.getCurrentDefaultMode();
    info.m_led = c.getCurrentLed();
    info.m_beepVolume = c.getCurrentBeepVolume();
    info.m_videoFormat = c.getCurrentCvbs();
    info.m_h3Continuous = c.getCurrentContinuousSettings();
    info.m_h3Burst = c.getCurrentMultiBurstSettings();
    info.m_h3Timelapse = c.getCurrentMultiTimelapseSettings();
    info.m_h3Protune = c.getCurrentProtune();
    info.m_h3WhiteBalance = c.getCurrentWhiteBalance();
    info.m_h3Color = c.getCurrentColor();
    info.m_h3Iso = c.getCurrentIso();
    info.m_h3Sharpness = c.getCurrentSharpness();
    info.m_h3Ev = c.getCurrentEv();
    info.m_h3Spotmeter = c.getCurrentSpotmeter();
    info.m_h3LowLight = c.getcurrentLowLight();

    if (info.m_camMode == QLatin1String("VIDEO")) {
        composeRecordTime(info, texts);
    } else if (info.m_camMode == QLatin1String("TIMELAPSE")) {
        const QString& interval = info.m_h3Timelapse;
        if (interval == QLatin1String("0.5Sec"))
            texts.m_recTimeText = QStringLiteral("0.5 Sec");
        else if (interval == QLatin1String("1Sec"))
            texts.m_recTimeText = QStringLiteral("1 Sec");
        else if (interval == QLatin1String("2Sec"))
            texts.m_recTimeText = QStringLiteral("2 Sec");
        else if (interval == QLatin1String("5Sec") || interval == QLatin1String("10Sec") ||
                 interval == QLatin1String("30Sec") || interval == QLatin1String("60Sec"))
            texts.m_recTimeText = QString::asprintf("%d Sec", info.m_recSecond);
    }

    // No card is inferred when either count equals camera::kNotReported. It is checked before
    // full, so it takes precedence.
    const bool noCard =
        info.m_videoCount == camera::kNotReported || info.m_photoCount == camera::kNotReported;
    bool full = false;
    // GOPRO3 WHITE counts as full when the card state is 1 and both raw remaining values are 0.
    // Other HERO3 models use the count, time and photo test below.
    if (info.m_cameraModel == QLatin1String("GOPRO3 WHITE")) {
        full = c.getIsSdcardIn() == 1 && remaining == 0 && c.getCameraInfo(camera::TAP_REMAINING_PHOTOS) == 0;
    } else {
        full = (info.m_videoCount == 0 || info.m_photoCount == 0) &&
               (info.m_recHour == 0 || info.m_recMinute == 0 || info.m_recSecond == 0) &&
               info.m_photoRemain == 0;
    }
    if (noCard)
        composeNoCard(texts);
    else if (full)
        composeFull(info, texts, QStringLiteral("FULL"));
    else
        composeCounts(info, texts);

    texts.m_photoSettingText = info.m_photoWindow;
    // The continuous rate is appended only when it is reported. The burst and time-lapse texts
    // always get the " / " separator, even when empty.
    if (!info.m_h3Continuous.isEmpty())
        texts.m_photoSettingText += QStringLiteral(" / ") + info.m_h3Continuous;
    texts.m_burstSettingText = info.m_photoWindow + QStringLiteral(" / ") + info.m_h3Burst;
    texts.m_timelapseSettingText = info.m_photoWindow + QStringLiteral(" / ") + info.m_h3Timelapse;
}

}  // namespace

void composeRecordTime(const cameraInfo& info, overlay_texts& texts)
{
    // Example: hour 1, minute 2 and second 5 give "01:02:05". The three part texts are kept
    // alongside the joined one.
    texts.m_recHourText = twoDigits(info.m_recHour);
    texts.m_recMinText = twoDigits(info.m_recMinute);
    texts.m_recSecText = twoDigits(info.m_recSecond);
    texts.m_recTimeText = texts.m_recHourText + ':' + texts.m_recMinText + ':' + texts.m_recSecText;
}

void refresh(const camera& cam, cameraInfo& info, overlay_texts& texts, int& isHero4, int& hero4SubMode)
{
    // Any model text other than the three HERO4 ones, including an empty one, takes the HERO3
    // path.
    if (remote_rules::isHero4Model(info.m_cameraModel)) {
        isHero4 = 1;
        readHero4(cam, info, texts, hero4SubMode);
    } else {
        isHero4 = 0;
        readHero3(cam, info, texts);
    }
}

}  // namespace status_feed
