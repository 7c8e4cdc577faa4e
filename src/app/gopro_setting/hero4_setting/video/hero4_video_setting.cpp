#include "hero4_video_setting.h"

#include "hero4_setting_tables.h"

const menu::container_spec hero4_video_setting::kSpec{"hero4_video_setting", "Video Settings", nullptr, {}};

hero4_video_setting::hero4_video_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_video_setting::sig_hide_hero4_video_setting);
}
