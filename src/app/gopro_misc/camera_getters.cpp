// The current-setting accessors: for each setting, which value table serves
// which model, as one grid.  A getter shows the current value in the
// connected model's table; a setter translates a value text into the code it
// has on the connected model.  Neither changes anything.
#include "camera.h"

#include "camera_option_tables.h"
#include "camera_values.h"
#include "camera_values_hero3.h"
#include "camera_values_hero4.h"

using namespace camera_tables;

namespace {

// The grid's columns are the models in CameraModel order: HERO4 Black,
// Silver, Session, HERO3 White, Silver, Black, HERO3+ Silver, Black.

struct Accessor {
    // The camera::TAP_ slot of the setting; shown() hands it, with the connected model's table, to
    // camera_values::shownText, which produces the text a getter returns.
    int index;
    // Null where the model lacks the setting.
    const ValueTable* tables[kCameraModelCount];
    // Models whose table only shows values: the model takes none of them.
    ModelSet showOnly;
    // What a HERO4 table answers for a text it does not hold.
    unsigned hero4Missing;
};

// A null cell makes both lookups give up for that model: the getter returns an empty string and
// the setter returns camera_values::kNoCode.
constexpr const ValueTable* N = nullptr;
// The hero4Missing of almost every row; codeOf passes it to ValueTable::code only when the
// connected model is in models::kHero4Family.
constexpr unsigned k99 = camera_values::kHero4NoCode;
// The fallback codeOf uses for every model outside models::kHero4Family; as kVideoRes's
// hero4Missing it also makes a HERO4 answer kNoCode for a resolution text its table lacks.
constexpr unsigned kNone = camera_values::kNoCode;

// clang-format off
//                     index                                  H4 BLACK             H4 SILVER            H4 SESSION            H3 WHITE              H3 SILVER              H3 BLACK              H3+ SILVER                 H3+ BLACK
const Accessor kVideoRes{camera::TAP_VIDEO_RESOLUTION,         {&kHero4VideoRes,     &kHero4VideoRes,     &kHero4VideoRes,      &kHero3BasicVideoRes, &kHero3BasicVideoRes,  &kHero3BlackVideoRes, &kHero3BasicVideoRes,      &kHero3PlusBlackVideoRes}, {}, kNone};
// Each plain HERO3 model has its own frame-rate table, but the HERO3+ BLACK reuses the HERO3 BLACK
// one, while its resolution table is its own.
const Accessor kVideoFps{camera::TAP_VIDEO_FPS,                {&kHero4VideoFps,     &kHero4VideoFps,     &kHero4VideoFps,      &kHero3WhiteVideoFps, &kHero3SilverVideoFps, &kHero3BlackVideoFps, &kHero3PlusSilverVideoFps, &kHero3BlackVideoFps}, {}, k99};
// Only the HERO3 WHITE cell is null, so on that model getCurrentVideoFov returns an empty string
// and setCurrentVideoFov returns kNoCode; every other model shares one table.
const Accessor kVideoFov{camera::TAP_VIDEO_FOV,                {&kFieldOfView,       &kFieldOfView,       &kFieldOfView,        N,                    &kFieldOfView,         &kFieldOfView,        &kFieldOfView,             &kFieldOfView}, {}, k99};
// Only the HERO4 Black and Silver have this setting; the Session cell is null, unlike the
// timelapse and looping rows below.
const Accessor kVideoInterval{camera::TAP_VIDEO_PHOTO_INTERVAL, {&kHero4VideoPhotoInterval, &kHero4VideoPhotoInterval, N, N, N, N, N, N}, {}, k99};
// All three HERO4 models share one table here; every HERO3 cell is null.
const Accessor kVideoTimelapse{camera::TAP_VIDEO_TIMELAPSE_INTERVAL, {&kHero4VideoTimelapse, &kHero4VideoTimelapse, &kHero4VideoTimelapse, N, N, N, N, N}, {}, k99};
const Accessor kVideoLooping{camera::TAP_VIDEO_LOOPING_INTERVAL, {&kHero4Looping,      &kHero4Looping,      &kHero4Looping,       N, N, N, N, N}, {}, k99};
// The low-light, spot-meter and protune rows use the shared OFF/ON table on all three HERO4
// models.
const Accessor kVideoLowlight{camera::TAP_VIDEO_LOWLIGHT,      {&kOffOn,             &kOffOn,             &kOffOn,              N, N, N, N, N}, {}, k99};
const Accessor kVideoSpot{camera::TAP_VIDEO_SPOTMETER,         {&kOffOn,             &kOffOn,             &kOffOn,              N, N, N, N, N}, {}, k99};
const Accessor kVideoProtune{camera::TAP_VIDEO_PROTUNE,        {&kOffOn,             &kOffOn,             &kOffOn,              N, N, N, N, N}, {}, k99};
// White balance, colour and EV exist only on the HERO4 Black and Silver; a Session gets an empty
// string or kNoCode.
const Accessor kVideoWb{camera::TAP_VIDEO_PROTUNE_WB,          {&kHero4WhiteBalance, &kHero4WhiteBalance, N,                    N, N, N, N, N}, {}, k99};
const Accessor kVideoColor{camera::TAP_VIDEO_PROTUNE_COLOR,    {&kProtuneColor,      &kProtuneColor,      N,                    N, N, N, N, N}, {}, k99};
// ISO and sharpness, unlike white balance, include the Session.
const Accessor kVideoIso{camera::TAP_VIDEO_PROTUNE_ISO,        {&kHero4VideoIso,     &kHero4VideoIso,     &kHero4VideoIso,      N, N, N, N, N}, {}, k99};
const Accessor kVideoSharpness{camera::TAP_VIDEO_PROTUNE_SHARPNESS, {&kHero4VideoSharpness, &kHero4VideoSharpness, &kHero4VideoSharpness, N, N, N, N, N}, {}, k99};
// The same EV table serves the video, photo and multi-shot EV rows.
const Accessor kVideoEv{camera::TAP_VIDEO_PROTUNE_EV,          {&kHero4Ev,           &kHero4Ev,           N,                    N, N, N, N, N}, {}, k99};

// The Session reads from the short photo-resolution table; the HERO3 WHITE can show its value, but
// showOnly makes codeOf return kNoCode for it whatever the text.
const Accessor kPhotoRes{camera::TAP_PHOTO_RESOLUTION,         {&kHero4PhotoResFull, &kHero4PhotoResFull, &kHero4PhotoResShort, &kHero3WhitePhotoRes, &kHero3SilverPhotoRes, &kHero3BlackPhotoRes, &kHero3PlusSilverPhotoRes, &kHero3BlackPhotoRes}, models::kHero3White, k99};
// A WHITE or SILVER reads its continuous rate as "undefined" whatever it reports.
const Accessor kPhotoSps{camera::TAP_PHOTO_CONTINUOUS_RATE,    {&kHero4Continuous,   &kHero4Continuous,   N,                    &kNoValues,           &kNoValues,            &kHero3Continuous,    N,                         &kHero3Continuous}, {}, k99};
// The photo rows from here on are HERO4 Black and Silver only, except the spot meter, which also
// covers the Session.
const Accessor kPhotoShutter{camera::TAP_PHOTO_NIGHT_SHUTTER,  {&kHero4NightShutter, &kHero4NightShutter, N,                    N, N, N, N, N}, {}, k99};
const Accessor kPhotoSpot{camera::TAP_PHOTO_SPOTMETER,         {&kOffOn,             &kOffOn,             &kOffOn,              N, N, N, N, N}, {}, k99};
// Photo protune leaves out the Session, while the video and multi-shot protune rows include it.
const Accessor kPhotoProtune{camera::TAP_PHOTO_PROTUNE,        {&kOffOn,             &kOffOn,             N,                    N, N, N, N, N}, {}, k99};
const Accessor kPhotoWb{camera::TAP_PHOTO_PROTUNE_WB,          {&kHero4WhiteBalance, &kHero4WhiteBalance, N,                    N, N, N, N, N}, {}, k99};
const Accessor kPhotoColor{camera::TAP_PHOTO_PROTUNE_COLOR,    {&kProtuneColor,      &kProtuneColor,      N,                    N, N, N, N, N}, {}, k99};
const Accessor kPhotoIso{camera::TAP_PHOTO_PROTUNE_ISO,        {&kHero4PhotoIso,     &kHero4PhotoIso,     N,                    N, N, N, N, N}, {}, k99};
const Accessor kPhotoSharpness{camera::TAP_PHOTO_PROTUNE_SHARPNESS, {&kHero4PhotoSharpness, &kHero4PhotoSharpness, N,       N, N, N, N, N}, {}, k99};
const Accessor kPhotoEv{camera::TAP_PHOTO_PROTUNE_EV,          {&kHero4Ev,           &kHero4Ev,           N,                    N, N, N, N, N}, {}, k99};

// The one row where every model has a table, and all share the same one, so it never gives up for
// want of a table while a model is connected.
const Accessor kMultiTimelapse{camera::TAP_MULTI_TIMELAPSE_INTERVAL, {&kTimelapse,     &kTimelapse,         &kTimelapse,          &kTimelapse,          &kTimelapse,           &kTimelapse,          &kTimelapse,               &kTimelapse}, {}, k99};
// As with photo resolution, the HERO3 WHITE shows its burst rate but codeOf refuses to translate a
// text for it.
const Accessor kMultiBurst{camera::TAP_MULTI_BURST_RATE,       {&kHero4Burst,        &kHero4Burst,        &kHero4Burst,         &kHero3WhiteBurst,    &kHero3SilverBurst,    &kHero3BlackBurst,    &kHero3PlusSilverBurst,    &kHero3BlackBurst}, models::kHero3White, k99};
// The multi-shot resolution uses the same full/short split as photo resolution, but only on the
// HERO4 family.
const Accessor kMultiRes{camera::TAP_MULTI_RESOLUTION,         {&kHero4PhotoResFull, &kHero4PhotoResFull, &kHero4PhotoResShort, N, N, N, N, N}, {}, k99};
// Night shutter and interval exist only on the HERO4 Black and Silver.
const Accessor kMultiNightShutter{camera::TAP_MULTI_NIGHT_SHUTTER, {&kHero4NightShutter, &kHero4NightShutter, N,                N, N, N, N, N}, {}, k99};
const Accessor kMultiNightInterval{camera::TAP_MULTI_NIGHT_INTERVAL, {&kHero4NightInterval, &kHero4NightInterval, N,            N, N, N, N, N}, {}, k99};
// The multi-shot spot meter and protune include the Session; the white balance, colour, ISO,
// sharpness and EV rows after them do not.
const Accessor kMultiSpot{camera::TAP_MULTI_SPOTMETER,         {&kOffOn,             &kOffOn,             &kOffOn,              N, N, N, N, N}, {}, k99};
const Accessor kMultiProtune{camera::TAP_MULTI_PROTUNE,        {&kOffOn,             &kOffOn,             &kOffOn,              N, N, N, N, N}, {}, k99};
const Accessor kMultiWb{camera::TAP_MULTI_PROTUNE_WB,          {&kHero4WhiteBalance, &kHero4WhiteBalance, N,                    N, N, N, N, N}, {}, k99};
const Accessor kMultiColor{camera::TAP_MULTI_PROTUNE_COLOR,    {&kProtuneColor,      &kProtuneColor,      N,                    N, N, N, N, N}, {}, k99};
const Accessor kMultiIso{camera::TAP_MULTI_PROTUNE_ISO,        {&kHero4PhotoIso,     &kHero4PhotoIso,     N,                    N, N, N, N, N}, {}, k99};
const Accessor kMultiSharpness{camera::TAP_MULTI_PROTUNE_SHARPNESS, {&kHero4PhotoSharpness, &kHero4PhotoSharpness, N,       N, N, N, N, N}, {}, k99};
const Accessor kMultiEv{camera::TAP_MULTI_PROTUNE_EV,          {&kHero4Ev,           &kHero4Ev,           N,                    N, N, N, N, N}, {}, k99};
// clang-format on

const ValueTable* tableFor(const camera& c, const Accessor& a)
{
    // With no connected model there is no column to pick.
    const std::optional<CameraModel> model = c.connectedModel();
    // The enum value is the column index, so with no model every getter returns an empty string
    // and every setter kNoCode.
    return model ? a.tables[static_cast<std::size_t>(*model)] : nullptr;
}

QString shown(const camera& c, const Accessor& a)
{
    // A null table covers both a missing model and a model that lacks the setting.
    const ValueTable* table = tableFor(c, a);
    // An empty QString, not a placeholder text, is what callers get for a missing setting.
    return table ? camera_values::shownText(c, *table, a.index) : QString();
}

quint16 codeOf(const camera& c, const Accessor& a, const QString& text)
{
    // The table is chosen exactly as for the getter, so a setter can only translate texts the
    // matching getter could show.
    const ValueTable* table = tableFor(c, a);
    // A showOnly model is refused before the text is looked at, even when the text is in its
    // table.
    if (!table || c.isModel(a.showOnly))
        return camera_values::kNoCode;
    // The choice depends on the model family, not on the row: on a HERO3 BLACK, kVideoFps with an
    // unknown text passes kNone although the row says k99.
    const unsigned missing = c.isModel(models::kHero4Family) ? a.hero4Missing : kNone;
    // ValueTable::code takes the fallback as an int; the result is narrowed to the quint16 the
    // setters return.
    return quint16(table->code(text, int(missing)));
}

}  // namespace

// ---- getters -------------------------------------------------------------------

QString camera::getCurrentVideoRes() const
{
    // On a HERO3+ BLACK this reads its own resolution table, not the HERO3 BLACK one.
    return shown(*this, kVideoRes);
}
QString camera::getCurrentVideoFps() const
{
    return shown(*this, kVideoFps);
}
QString camera::getCurrentVideoFov() const
{
    // Returns an empty string on a HERO3 WHITE, whose cell is null.
    return shown(*this, kVideoFov);
}
QString camera::getCurrentVideoInterval() const
{
    // Empty on every model but the HERO4 Black and Silver.
    return shown(*this, kVideoInterval);
}
QString camera::getCurrentVideoTimelapse() const
{
    return shown(*this, kVideoTimelapse);
}
QString camera::getCurrentVideoLooping() const
{
    return shown(*this, kVideoLooping);
}
QString camera::getCurrentVideoLowlight() const
{
    return shown(*this, kVideoLowlight);
}
QString camera::getCurrentVideoSpot() const
{
    return shown(*this, kVideoSpot);
}
QString camera::getCurrentVideoProtune() const
{
    return shown(*this, kVideoProtune);
}
QString camera::getCurrentVideoWb() const
{
    return shown(*this, kVideoWb);
}
QString camera::getCurrentVideoColor() const
{
    return shown(*this, kVideoColor);
}
QString camera::getCurrentVideoIso() const
{
    return shown(*this, kVideoIso);
}
QString camera::getCurrentVideoSharpness() const
{
    return shown(*this, kVideoSharpness);
}
QString camera::getCurrentVideoEv() const
{
    return shown(*this, kVideoEv);
}
QString camera::getCurrentPhotoRes() const
{
    // On a Session this shows through the short resolution table.
    return shown(*this, kPhotoRes);
}
QString camera::getCurrentPhotoSps() const
{
    // Empty on a Session and a HERO3+ SILVER, whose cells are null.
    return shown(*this, kPhotoSps);
}
QString camera::getCurrentPhotoShutter() const
{
    return shown(*this, kPhotoShutter);
}
QString camera::getCurrentPhotoSpot() const
{
    return shown(*this, kPhotoSpot);
}
QString camera::getCurrentPhotoProtune() const
{
    return shown(*this, kPhotoProtune);
}
QString camera::getCurrentPhotoWb() const
{
    return shown(*this, kPhotoWb);
}
QString camera::getCurrentPhotoColor() const
{
    return shown(*this, kPhotoColor);
}
QString camera::getCurrentPhotoIso() const
{
    return shown(*this, kPhotoIso);
}
QString camera::getCurrentPhotoSharpness() const
{
    return shown(*this, kPhotoSharpness);
}
QString camera::getCurrentPhotoEv() const
{
    return shown(*this, kPhotoEv);
}
QString camera::getCurrentMultiTimelapse() const
{
    // Non-empty on every connected model, since every column holds the same table.
    return shown(*this, kMultiTimelapse);
}
QString camera::getCurrentMultiBurst() const
{
    // Each model reads its own burst table, except the HERO3+ BLACK, which shares the HERO3 BLACK
    // one.
    return shown(*this, kMultiBurst);
}
QString camera::getCurrentMultiRes() const
{
    // Empty on every HERO3 model.
    return shown(*this, kMultiRes);
}
QString camera::getCurrentMultiNightShutter() const
{
    return shown(*this, kMultiNightShutter);
}
QString camera::getCurrentMultiNightInterval() const
{
    return shown(*this, kMultiNightInterval);
}
QString camera::getCurrentMultiSpot() const
{
    return shown(*this, kMultiSpot);
}
QString camera::getCurrentMultiProtune() const
{
    return shown(*this, kMultiProtune);
}
QString camera::getCurrentMultiWb() const
{
    return shown(*this, kMultiWb);
}
QString camera::getCurrentMultiColor() const
{
    return shown(*this, kMultiColor);
}
QString camera::getCurrentMultiIso() const
{
    return shown(*this, kMultiIso);
}
QString camera::getCurrentMultiSharpness() const
{
    return shown(*this, kMultiSharpness);
}
QString camera::getCurrentMultiEv() const
{
    return shown(*this, kMultiEv);
}

// ---- setters -------------------------------------------------------------------

quint16 camera::setCurrentVideoRes(QString text) const
{
    // On a HERO4, a text missing from kHero4VideoRes gives kNone rather than the k99 the other
    // rows use.
    return codeOf(*this, kVideoRes, text);
}
quint16 camera::setCurrentVideoFps(QString text) const
{
    // A text that is not in the table gives k99 on a HERO4 and kNone on a HERO3.
    return codeOf(*this, kVideoFps, text);
}
quint16 camera::setCurrentVideoFov(QString text) const
{
    // Always kNoCode on a HERO3 WHITE.
    return codeOf(*this, kVideoFov, text);
}
quint16 camera::setCurrentVideoInterval(QString text) const
{
    return codeOf(*this, kVideoInterval, text);
}
quint16 camera::setCurrentVideoTimelapse(QString text) const
{
    return codeOf(*this, kVideoTimelapse, text);
}
quint16 camera::setCurrentVideoLooping(QString text) const
{
    return codeOf(*this, kVideoLooping, text);
}
quint16 camera::setCurrentVideoLowlight(QString text) const
{
    return codeOf(*this, kVideoLowlight, text);
}
quint16 camera::setCurrentVideoSpot(QString text) const
{
    return codeOf(*this, kVideoSpot, text);
}
quint16 camera::setCurrentVideoProtune(QString text) const
{
    return codeOf(*this, kVideoProtune, text);
}
quint16 camera::setCurrentVideoWb(QString text) const
{
    return codeOf(*this, kVideoWb, text);
}
quint16 camera::setCurrentVideoColor(QString text) const
{
    return codeOf(*this, kVideoColor, text);
}
quint16 camera::setCurrentVideoIso(QString text) const
{
    return codeOf(*this, kVideoIso, text);
}
quint16 camera::setCurrentVideoSharpness(QString text) const
{
    return codeOf(*this, kVideoSharpness, text);
}
quint16 camera::setCurrentVideoEv(QString text) const
{
    return codeOf(*this, kVideoEv, text);
}
quint16 camera::setCurrentPhotoRes(QString text) const
{
    // Always kNoCode on a HERO3 WHITE, even for a text getCurrentPhotoRes returns there.
    return codeOf(*this, kPhotoRes, text);
}
quint16 camera::setCurrentPhotoSps(QString text) const
{
    // Goes through the shared table lookup with no special case for this setting.
    return codeOf(*this, kPhotoSps, text);
}
quint16 camera::setCurrentPhotoShutter(QString text) const
{
    return codeOf(*this, kPhotoShutter, text);
}
quint16 camera::setCurrentPhotoSpot(QString text) const
{
    return codeOf(*this, kPhotoSpot, text);
}
quint16 camera::setCurrentPhotoProtune(QString text) const
{
    return codeOf(*this, kPhotoProtune, text);
}
quint16 camera::setCurrentPhotoWb(QString text) const
{
    return codeOf(*this, kPhotoWb, text);
}
quint16 camera::setCurrentPhotoColor(QString text) const
{
    return codeOf(*this, kPhotoColor, text);
}
quint16 camera::setCurrentPhotoIso(QString text) const
{
    return codeOf(*this, kPhotoIso, text);
}
quint16 camera::setCurrentPhotoSharpness(QString text) const
{
    return codeOf(*this, kPhotoSharpness, text);
}
quint16 camera::setCurrentPhotoEv(QString text) const
{
    return codeOf(*this, kPhotoEv, text);
}
quint16 camera::setCurrentMultiTimelapse(QString text) const
{
    // The only setter that finds a table on every connected model.
    return codeOf(*this, kMultiTimelapse, text);
}
quint16 camera::setCurrentMultiBurst(QString text) const
{
    // Always kNoCode on a HERO3 WHITE, even for a text its table holds.
    return codeOf(*this, kMultiBurst, text);
}
quint16 camera::setCurrentMultiRes(QString text) const
{
    return codeOf(*this, kMultiRes, text);
}
// Only the HERO4 Black and Silver have a table for this; on any other model the result is kNoCode.
quint16 camera::setCurrentMultiNightInterval(QString text) const
{
    return codeOf(*this, kMultiNightInterval, text);
}
quint16 camera::setCurrentMultiNightShutter(QString text) const
{
    return codeOf(*this, kMultiNightShutter, text);
}
