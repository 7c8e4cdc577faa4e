// Availability rules: whether low light, Protune and the live preview can be
// offered at the current settings.  Each rule is a fixed decision table over
// display texts (model, mode, resolution, frame rate) read through the
// getters; nothing here changes state.
#include "camera.h"

#include <QDebug>

namespace {

// One line of a decision table: a resolution on some models, with the frame
// rates it concerns.
struct RateRule {
    unsigned models;  // one bit per model code
    const char* resolution;
    const char* rates[6];  // none listed: every rate
    int fov = -1;          // only while the field of view has this code; -1: any
};

constexpr unsigned bit(unsigned model)
{
    return 1u << model;
}

constexpr unsigned kBlack4 = bit(camera::MODEL_HERO4_BLACK);
constexpr unsigned kSilver4 = bit(camera::MODEL_HERO4_SILVER);
constexpr unsigned kSession4 = bit(camera::MODEL_HERO4_SESSION);
constexpr unsigned kSilver3 = bit(camera::MODEL_HERO3_SILVER);
constexpr unsigned kBlack3 = bit(camera::MODEL_HERO3_BLACK) | bit(camera::MODEL_HERO3PLUS_BLACK);
constexpr unsigned kPlusBlack3 = bit(camera::MODEL_HERO3PLUS_BLACK);
constexpr unsigned kAnyModel = ~0u;

template <std::size_t N>
bool listed(const RateRule (&rules)[N], unsigned model, const QString& resolution, const QString& rate,
            unsigned fov)
{
    const unsigned modelBit = model < 32 ? bit(model) : 0;
    for (const RateRule& rule : rules) {
        if (!(rule.models & modelBit) || resolution != QLatin1String(rule.resolution))
            continue;
        if (rule.fov >= 0 && unsigned(rule.fov) != fov)
            continue;
        if (!rule.rates[0])
            return true;
        for (const char* r : rule.rates) {
            if (r && rate == QLatin1String(r))
                return true;
        }
    }
    return false;
}

// clang-format off

// HERO3 video modes in which low light can be offered (the model is not
// looked at).
const RateRule kHero3LowLight[] = {
    {kAnyModel, "1440", {"48"}},
    {kAnyModel, "1080 S", {"60", "50", "48"}},
    {kAnyModel, "1080", {"60", "50", "48"}},
    {kAnyModel, "960", {}},
    {kAnyModel, "720 S", {}},
    {kAnyModel, "720", {}},
};

// HERO4 low light in the "Video" and "Looping" sub-modes ...
const RateRule kHero4LowLightVideo[] = {
    {kBlack4, "2.7K", {"60", "50", "48"}},
    {kBlack4, "1440", {"80", "60", "50", "48"}},
    {kBlack4, "1080 S", {"80", "60", "50", "48"}},
    {kBlack4, "1080", {"120", "90", "60", "50", "48"}},
    {kSilver4, "1440", {"60", "50", "48"}},
    {kSilver4, "1080 S", {"60", "50", "48"}},
    {kSilver4, "1080", {"60", "50", "48"}},
    {kBlack4 | kSilver4, "960", {}},
    {kBlack4 | kSilver4, "720 S", {}},
    {kBlack4 | kSilver4, "720", {"120", "60", "50"}},
    {kSession4, "1080 S", {"48"}},
    {kSession4, "1080", {"60", "50"}},
    {kSession4, "960", {"60", "50"}},
    {kSession4, "720 S", {"60", "50"}},
    {kSession4, "720", {"100", "60", "50"}},
};
// ... and in "Video + Photo".
const RateRule kHero4LowLightVideoPhoto[] = {
    {kBlack4 | kSilver4, "720", {"60", "50"}},
};

// HERO3 settings without a live preview; the same whether the camera records
// or not.
const RateRule kHero3NoPreview[] = {
    {kSilver3, "WVGA", {}},
    {kBlack3, "4K", {}},
    {kBlack3, "4K-17:9", {}},
    {kBlack3, "2.7K", {}},
    {kBlack3, "2.7K-17:9", {}},
    {kBlack3, "WVGA", {}},
    {kBlack3, "1440", {"48"}},
    {kBlack3, "960", {"100"}},
    {kBlack3, "720", {"120", "100"}},
    {kPlusBlack3, "1080 S", {"60", "50", "48"}},
    {kPlusBlack3, "720 S", {"100"}},
};

// HERO4 settings that a list marks as giving no live preview ...
const RateRule kHero4NoPreview[] = {
    {kBlack4, "1440", {"80"}},
    {kBlack4, "1080 S", {"80"}},
    {kBlack4, "1080", {"120"}},
    {kBlack4, "960", {"120"}},
    {kBlack4, "720 S", {"120"}},
    {kBlack4, "720", {"240", "120"}},
    {kBlack4, "WVGA", {"240"}},
    {kBlack4, "2.7K", {"60"}, 0},
    {kBlack4, "1080", {"90"}, 0},
    {kSilver4, "960", {"100"}},
    {kSilver4, "720 S", {"100"}},
    {kSilver4, "720", {"120"}},
    {kSilver4, "WVGA", {"240"}},
};

// ... and those at which the camera gives none while it records.
const RateRule kHero4NoPreviewRecording[] = {
    {kBlack4, "1440", {"80"}},
    {kBlack4, "1080 S", {"80"}},
    {kBlack4, "1080", {"120"}},
    {kBlack4, "960", {"120"}},
    {kBlack4, "720 S", {"240", "120"}},
    {kBlack4, "720", {"120"}},
    {kBlack4, "WVGA", {"240"}},
    {kBlack4, "2.7K", {"60"}, 0},
    {kBlack4, "1080", {"90"}, 0},
    {kBlack4, "720", {"240"}, 2},
    {kSilver4, "960", {"100"}},
    {kSilver4, "720 S", {"100"}},
    {kSilver4, "720", {"120"}},
    {kSilver4, "WVGA", {"240"}},
    {kSession4, "1080", {"60", "50"}},
    {kSession4, "960", {"60", "50"}},
    {kSession4, "720", {"100"}},
};

// clang-format on

bool isHero4BlackOrSilver(unsigned model)
{
    return model == camera::MODEL_HERO4_BLACK || model == camera::MODEL_HERO4_SILVER;
}

// The HERO3 models whose preview depends on Protune and their settings.
bool hasHero3PreviewLimits(unsigned model)
{
    return model == camera::MODEL_HERO3_SILVER || model == camera::MODEL_HERO3_BLACK ||
           model == camera::MODEL_HERO3PLUS_BLACK;
}

}  // namespace

bool camera::is_gopro_hero4() const
{
    return isHero4Family();
}

bool camera::is_available_hero3_low_light() const
{
    return listed(kHero3LowLight, 0, getCurrentVideoRes(), getCurrentVideoFps(), 0);
}

#if defined(OMBRA_VARIANT_A)
bool camera::is_available_hero3_protune() const
{
    return getCurrentVideoRes() != QLatin1String("WVGA");
}
#endif

bool camera::is_available_hero4_low_light() const
{
    if (!isHero4Family())
        return false;
    const unsigned model = getCameraInfo(TAP_BACPAC_MODEL);
    const QString subMode = getCurrentVideoSubMode();
    const QString res = getCurrentVideoRes();
    const QString fps = getCurrentVideoFps();
    if (subMode == QLatin1String("Video") || subMode == QLatin1String("Looping"))
        return listed(kHero4LowLightVideo, model, res, fps, 0);
    if (subMode == QLatin1String("Video + Photo"))
        return listed(kHero4LowLightVideoPhoto, model, res, fps, 0);
    return false;
}

bool camera::isPreviewOK(QString resolution, QString frameRate) const
{
    if (getCurrentMode() != QLatin1String("VIDEO")) {
        qDebug() << "??????????????? ::"
                 << "false";
        return false;
    }
    const bool hero4 = isHero4Family();
    if (hero4 ? getCurrentSubMode() == QLatin1String("Time Lapse Video")
              : getCurrentProtune() == QLatin1String("ON")) {
        qDebug() << "Video Timelapse and Timelapse rval ::"
                 << "false";
        return false;
    }
    const unsigned model = getCameraInfo(TAP_BACPAC_MODEL);
    const unsigned fov = getCameraInfo(TAP_VIDEO_FOV);
    const bool refused = listed(kHero4NoPreview, model, resolution, frameRate, fov) ||
                         listed(kHero3NoPreview, model, resolution, frameRate, fov);
    const bool quiet = model == MODEL_HERO4_BLACK || model == MODEL_HERO4_SILVER ||
                       model == MODEL_HERO3_BLACK || model == MODEL_HERO3PLUS_BLACK;
    if (!quiet)
        qDebug() << "Video Resolution rval ::" << (refused ? "false" : "true");
    return !refused;
}

bool camera::isPreviewOK() const
{
    const unsigned mode = getCameraInfo(TAP_CURRENT_MODE);
    return mode <= (isHero4Family() ? 2u : 3u);
}

int camera::getCurrentStreaming(int, int) const
{
    constexpr int kNoPreview = 0;
    constexpr int kPreview = -1;
    if (getIsRecording() == QLatin1String("X"))
        return kPreview;
    if (getCurrentMode() != QLatin1String("VIDEO"))
        return kNoPreview;
    const unsigned model = getCameraInfo(TAP_BACPAC_MODEL);
    if (isHero4BlackOrSilver(model) && getCurrentSubMode() == QLatin1String("Time Lapse Video"))
        return kNoPreview;
    if (hasHero3PreviewLimits(model) && getCurrentProtune() == QLatin1String("ON"))
        return kNoPreview;
    const QString res = getCurrentVideoRes();
    const QString fps = getCurrentVideoFps();
    const unsigned fov = getCameraInfo(TAP_VIDEO_FOV);
    if (listed(kHero4NoPreviewRecording, model, res, fps, fov) ||
        listed(kHero3NoPreview, model, res, fps, fov))
        return kNoPreview;
    return kPreview;
}

bool camera::get_hero4_sidekey_menu() const
{
    return isHero4Family() && getCameraInfo(TAP_RECORDING) == 1 && getCameraInfo(TAP_RECORDING_2) == 0;
}
