#include "hero4_quick_setting.h"

#include "hero4_mode_setting.h"
#include "hero4_multi_menu_rows.h"
#include "hero4_photo_menu_rows.h"
#include "hero4_setting_tables.h"
#include "hero4_video_menu_rows.h"

#include <iterator>

namespace {
using namespace menu;
using namespace hero4_rows;
using namespace hero4_rows::text;
using models::kHero4BlackSilver;
using models::kHero4Session;
using C = hero4_quick_setting;

// The settings of a mode show while the menu was opened in that mode, in a
// sub-mode the connected model has, and the camera's sub-mode of that mode
// (read through G) is still one of the model's; otherwise the menu stays
// empty.
template <auto G, const char*... SubModes>
constexpr condition staysIn = all_of<openedSubMode<SubModes...>, reads<G, SubModes...>>;

constexpr condition videoGate = all_of<
    openedMode<kVIDEO>,
    any_of<all_of<model_is<kHero4BlackSilver>,
                  staysIn<&camera::getCurrentVideoSubMode, kVideo, kTimeLapseVideo, kVideoPhoto, kLooping>>,
           all_of<model_is<kHero4Session>, staysIn<&camera::getCurrentVideoSubMode, kVideo, kLooping>>>>;
constexpr condition photoGate =
    all_of<openedMode<kPHOTO>,
           any_of<all_of<model_is<kHero4BlackSilver>,
                         staysIn<&camera::getCurrentPhotoSubMode, kSingle, kContinuous, kNight>>,
                  all_of<model_is<kHero4Session>, staysIn<&camera::getCurrentPhotoSubMode, kSingle>>>>;
constexpr condition multiGate = all_of<
    openedMode<kMULTISHOT>,
    any_of<all_of<model_is<kHero4BlackSilver>,
                  staysIn<&camera::getCurrentMultiSubMode, kBurst, kTimeLapse, kNightLapse>>,
           all_of<model_is<kHero4Session>, staysIn<&camera::getCurrentMultiSubMode, kBurst, kTimeLapse>>>>;

// " (X)": the live preview cannot run at the current resolution and frame
// rate.  In playback and setting the camera gives no preview to judge.
constexpr condition noPreview =
    all_of<none_of<cameraMode<kPLAYBACK, kSETTING>>, hero4_video_menu::previewImpossible>;

// Each mode's rows begin with the Mode row, which opens the sub-mode chooser.
constexpr menu_row modeRow(text_source sub_mode, condition gate)
{
    return open_row("Mode : ", sub_mode, C::MODE).shown_if(gate);
}
constexpr menu_row kVideoMode[] = {modeRow(&camera::getCurrentVideoSubMode, videoGate)};
constexpr menu_row kPhotoMode[] = {modeRow(&camera::getCurrentPhotoSubMode, photoGate)};
constexpr menu_row kMultiMode[] = {modeRow(&camera::getCurrentMultiSubMode, multiGate)};

constexpr auto kRows = join(kVideoMode, hero4_video_menu::kRows<videoGate, C::VIDEO_RES, noPreview>,
                            kPhotoMode, hero4_photo_menu::kRows<photoGate, C::PHOTO_MEGAPIXELS>, kMultiMode,
                            hero4_multi_menu::kRows<multiGate, C::MULTI_MEGAPIXELS>);

constexpr child_menu kModeChooser[] = {{"hero4_mode_setting", &make_menu<hero4_mode_setting>}};
constexpr auto kChildren =
    join(kModeChooser, hero4_video_menu::kChildren, hero4_photo_menu::kChildren, hero4_multi_menu::kChildren);

// The child indices of the header name the same menus as the joined lists.
static_assert(std::size_t(C::VIDEO_RES) == std::size(kModeChooser));
static_assert(std::size_t(C::PHOTO_MEGAPIXELS) == C::VIDEO_RES + std::size(hero4_video_menu::kChildren));
static_assert(std::size_t(C::MULTI_MEGAPIXELS) ==
              C::PHOTO_MEGAPIXELS + std::size(hero4_photo_menu::kChildren));
static_assert(std::size_t(C::MULTI_EXPOSURE) + 1 == kChildren.size());
static_assert(C::VIDEO_EXPOSURE == C::VIDEO_RES + hero4_video_setting::EXPOSURE);
static_assert(C::PHOTO_EXPOSURE == C::PHOTO_MEGAPIXELS + hero4_photo_setting::EXPOSURE);
static_assert(C::MULTI_EXPOSURE == C::MULTI_MEGAPIXELS + hero4_multi_setting::EXPOSURE);

// Title and icon of the sub-mode the menu was opened in.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    return hero4_tables::sub_mode_heading(s.opened_sub_mode, title, icon);
}

}  // namespace

const container_spec hero4_quick_setting::kSpec{"hero4_quick_setting",
                                                nullptr,
                                                nullptr,
                                                kRows,
                                                kChildren,
                                                heading,
                                                /*top_level=*/true,
                                                /*delete_on_close=*/true,
                                                /*change_settle_ms=*/500,
                                                /*tells_looping_refused=*/true,
                                                /*keeps_row=*/false,
                                                /*without_camera=*/false,
                                                /*click_reads_camera=*/true};

hero4_quick_setting::hero4_quick_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_quick_setting::sig_hide_hero4_setting);
}
