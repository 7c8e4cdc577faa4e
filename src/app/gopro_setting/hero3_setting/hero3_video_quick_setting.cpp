/*
 * Builds the quick video settings the preview opens, from the shared video rows and children. Each
 * row shows only when the menu was opened in VIDEO mode. The menu is top-level and uses the same
 * 1500 ms settle time after a change as the full Video Settings menu.
 */
#include "hero3_video_quick_setting.h"

#include "hero3_setting.h"
#include "hero3_video_rows.h"

namespace {

using namespace menu;

// The rows show only when the preview opened the menu in video mode.
bool openedInVideo(const snapshot& s)
{
    return s.opened_mode == QLatin1String("VIDEO");
}

}  // namespace

const container_spec hero3_video_quick_setting::kSpec = [] {
    container_spec spec{"hero3_video_quick_setting", "Video Settings",
                        ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_video_setting.png",
                        hero3_video_rows::rows<&openedInVideo>::kRows, hero3_video_rows::kChildren};
    spec.top_level = true;
    spec.change_settle_ms = 1500;
    return spec;
}();

hero3_video_quick_setting::hero3_video_quick_setting(QWidget* parent, sharing* share)
    : menu_container(parent, share, (hero3_setting_register_pictures(), kSpec))
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_video_quick_setting::sig_hide_hero3_setting);
}
