#include "hero4_photo_setting.h"

#include "hero4_photo_menu_rows.h"
#include "hero4_setting_tables.h"

namespace {
using namespace menu;

// Titled by the camera's photo sub-mode, with its picture; any other text
// leaves both as they are.
bool heading(const snapshot& s, QString* title, QString* icon)
{
    return hero4_tables::sub_mode_title(s.photo_sub_mode, title, icon);
}

}  // namespace

const container_spec hero4_photo_setting::kSpec{
    "hero4_photo_setting",       nullptr, nullptr, hero4_photo_menu::kRows<hero4_rows::always, 0>,
    hero4_photo_menu::kChildren, heading,
    /*top_level=*/false,
    /*delete_on_close=*/false,
    /*change_settle_ms=*/500};

hero4_photo_setting::hero4_photo_setting(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_photo_setting::sig_hide_hero4_photo_setting);
}
