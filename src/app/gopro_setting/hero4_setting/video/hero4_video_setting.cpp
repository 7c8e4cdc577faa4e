#include "hero4_video_setting.h"

#include "hero4_setting_tables.h"
#include "hero4_video_menu_rows.h"

namespace {
using namespace menu;
using namespace hero4_video_menu;

// " (X)": the camera in video mode would give no live picture at its
// resolution and frame rate.
constexpr condition noPreview = all_of<cameraMode<kVIDEO>, previewImpossible>;

// Title and icon of the camera's video sub-mode, set at each show; a
// sub-mode of none of the four leaves them as they are.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    struct sub_mode_heading {
        const char* sub_mode;
        const char* title;
        const char* picture;
    };
    static const sub_mode_heading kHeadings[] = {
        {kVideo, "Video", "hero4_video_normal_setting.png"},
        {kTimeLapseVideo, "Time Lapse Video", "hero4_video_timelapse_setting.png"},
        {kVideoPhoto, "Video+Photo", "hero4_video_photo_setting.png"},
        {kLooping, "Looping", "hero4_video_looping_setting.png"},
    };
    const QString sub_mode = s.cam->getCurrentVideoSubMode();
    for (const sub_mode_heading& h : kHeadings) {
        if (sub_mode == QLatin1String(h.sub_mode)) {
            *title = QLatin1String(h.title);
            *icon = QStringLiteral(HERO4_PICTURES) + QLatin1String(h.picture);
            return true;
        }
    }
    return false;
}

}  // namespace

const container_spec hero4_video_setting::kSpec{
    "hero4_video_setting",         nullptr, nullptr, hero4_video_menu::kRows<always, 0, noPreview>,
    hero4_video_menu::kChildren,   heading,
    /*top_level=*/false,
    /*delete_on_close=*/false,
    /*change_settle_ms=*/1500,
    /*tells_looping_refused=*/true};

hero4_video_setting::hero4_video_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_video_setting::sig_hide_hero4_video_setting);
}
