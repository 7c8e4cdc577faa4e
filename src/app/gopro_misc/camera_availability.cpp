// Availability rules: whether low light, Protune and the live preview can be
// offered at the current settings.  Each rule is a fixed decision table over
// display texts (model, mode, resolution, frame rate) read through the
// getters; nothing here changes state.
#include "camera.h"
#include "hero3_video_choices.h"

#include <QDebug>

namespace {

// One line of a decision table: a resolution on some models, with the frame
// rates it concerns.
struct RateRule {
    ModelSet models;
    const char* resolution;
    const char* rates[6];  // none listed: every rate
    int fov = -1;          // only while the field of view has this code; -1: any
};

using namespace models;

// Whether a rule lists the resolution and rate for one of `connected` (the
// connected model as a set, or every model where the rule does not look at
// the model).
template <std::size_t N>
bool listed(const RateRule (&rules)[N], ModelSet connected, const QString& resolution, const QString& rate,
            unsigned fov)
{
    for (const RateRule& rule : rules) {
        if (!rule.models.intersects(connected) || resolution != QLatin1String(rule.resolution))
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
    {kAll, "1440", {"48"}},
    {kAll, "1080 S", {"60", "50", "48"}},
    {kAll, "1080", {"60", "50", "48"}},
    {kAll, "960", {}},
    {kAll, "720 S", {}},
    {kAll, "720", {}},
};

// HERO4 low light in the "Video" and "Looping" sub-modes ...
const RateRule kHero4LowLightVideo[] = {
    {kHero4Black, "2.7K", {"60", "50", "48"}},
    {kHero4Black, "1440", {"80", "60", "50", "48"}},
    {kHero4Black, "1080 S", {"80", "60", "50", "48"}},
    {kHero4Black, "1080", {"120", "90", "60", "50", "48"}},
    {kHero4Silver, "1440", {"60", "50", "48"}},
    {kHero4Silver, "1080 S", {"60", "50", "48"}},
    {kHero4Silver, "1080", {"60", "50", "48"}},
    {kHero4BlackSilver, "960", {}},
    {kHero4BlackSilver, "720 S", {}},
    {kHero4BlackSilver, "720", {"120", "60", "50"}},
    {kHero4Session, "1080 S", {"48"}},
    {kHero4Session, "1080", {"60", "50"}},
    {kHero4Session, "960", {"60", "50"}},
    {kHero4Session, "720 S", {"60", "50"}},
    {kHero4Session, "720", {"100", "60", "50"}},
};
// ... and in "Video + Photo".
const RateRule kHero4LowLightVideoPhoto[] = {
    {kHero4BlackSilver, "720", {"60", "50"}},
};

// HERO3 settings without a live preview; the same whether the camera records
// or not.  "Black" rules hold for the HERO3 Black and the HERO3+ Black.
constexpr ModelSet kHero3BlackAny = kHero3Black | kHero3PlusBlack;
const RateRule kHero3NoPreview[] = {
    {kHero3Silver, "WVGA", {}},
    {kHero3BlackAny, "4K", {}},
    {kHero3BlackAny, "4K-17:9", {}},
    {kHero3BlackAny, "2.7K", {}},
    {kHero3BlackAny, "2.7K-17:9", {}},
    {kHero3BlackAny, "WVGA", {}},
    {kHero3BlackAny, "1440", {"48"}},
    {kHero3BlackAny, "960", {"100"}},
    {kHero3BlackAny, "720", {"120", "100"}},
    {kHero3PlusBlack, "1080 S", {"60", "50", "48"}},
    {kHero3PlusBlack, "720 S", {"100"}},
};

// HERO4 settings that a list marks as giving no live preview ...
const RateRule kHero4NoPreview[] = {
    {kHero4Black, "1440", {"80"}},
    {kHero4Black, "1080 S", {"80"}},
    {kHero4Black, "1080", {"120"}},
    {kHero4Black, "960", {"120"}},
    {kHero4Black, "720 S", {"120"}},
    {kHero4Black, "720", {"240", "120"}},
    {kHero4Black, "WVGA", {"240"}},
    {kHero4Black, "2.7K", {"60"}, 0},
    {kHero4Black, "1080", {"90"}, 0},
    {kHero4Silver, "960", {"100"}},
    {kHero4Silver, "720 S", {"100"}},
    {kHero4Silver, "720", {"120"}},
    {kHero4Silver, "WVGA", {"240"}},
};

// ... and those at which the camera gives none while it records.
const RateRule kHero4NoPreviewRecording[] = {
    {kHero4Black, "1440", {"80"}},
    {kHero4Black, "1080 S", {"80"}},
    {kHero4Black, "1080", {"120"}},
    {kHero4Black, "960", {"120"}},
    {kHero4Black, "720 S", {"240", "120"}},
    {kHero4Black, "720", {"120"}},
    {kHero4Black, "WVGA", {"240"}},
    {kHero4Black, "2.7K", {"60"}, 0},
    {kHero4Black, "1080", {"90"}, 0},
    {kHero4Black, "720", {"240"}, 2},
    {kHero4Silver, "960", {"100"}},
    {kHero4Silver, "720 S", {"100"}},
    {kHero4Silver, "720", {"120"}},
    {kHero4Silver, "WVGA", {"240"}},
    {kHero4Session, "1080", {"60", "50"}},
    {kHero4Session, "960", {"60", "50"}},
    {kHero4Session, "720", {"100"}},
};

// clang-format on

// The HERO3 models whose preview depends on Protune and their settings: those
// with a Protune setting.
constexpr ModelSet kHero3PreviewLimits = hero3_rows::kWithProtune;

// The models whose preview check logs nothing.
constexpr ModelSet kQuietPreviewCheck = kHero4BlackSilver | kHero3BlackAny;

}  // namespace

bool camera::is_gopro_hero4() const
{
    return isHero4Family();
}

bool camera::is_available_hero3_low_light() const
{
    return listed(kHero3LowLight, kAll, getCurrentVideoRes(), getCurrentVideoFps(), 0);
}

#if defined(OMBRA_VARIANT_A)
bool camera::is_available_hero3_protune() const
{
    return hero3_rows::protuneAvailableAt(getCurrentVideoRes());
}
#endif

bool camera::is_available_hero4_low_light() const
{
    if (!isHero4Family())
        return false;
    const ModelSet model = ModelSet::of(connectedModel());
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
    const ModelSet model = ModelSet::of(connectedModel());
    const unsigned fov = getCameraInfo(TAP_VIDEO_FOV);
    const bool refused = listed(kHero4NoPreview, model, resolution, frameRate, fov) ||
                         listed(kHero3NoPreview, model, resolution, frameRate, fov);
    if (!isModel(kQuietPreviewCheck))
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
    if (isModel(kHero4BlackSilver) && getCurrentSubMode() == QLatin1String("Time Lapse Video"))
        return kNoPreview;
    if (isModel(kHero3PreviewLimits) && getCurrentProtune() == QLatin1String("ON"))
        return kNoPreview;
    const ModelSet model = ModelSet::of(connectedModel());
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
