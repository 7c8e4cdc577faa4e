/*
 * Defines the HERO4 File Delete menu. Its two rows only open a pop-up: the delete-last or
 * delete-all confirmation, or the no-card message when the camera reports no SD card.
 */
#include "hero4_delete.h"

#include "camera.h"
#include "hero4_setting_tables.h"
#include "msg_popup.h"

namespace {
using namespace menu;
using namespace models;

// The card comes first: without one either row tells so.
void ask(menu_container& menu, int type)
{
    // A getIsSdcardIn() of 0 means no card. Any other value lets the requested pop-up type
    // through, so neither confirmation opens without a card.
    menu.open_popup(menu.m_camera->getIsSdcardIn() == 0 ? int(msg_popup::TYPE_NO_SD_CARD) : type);
}

// The int argument is ignored; the two row handlers differ only in the pop-up type they ask for.
void askDeleteLast(menu_container& menu, int)
{
    ask(menu, msg_popup::TYPE_DELETE_LAST_FILE);
}

void askDeleteAll(menu_container& menu, int)
{
    ask(menu, msg_popup::TYPE_DELETE_ALL_FILES);
}

const menu_row kRows[] = {
    call_row(row_kind::text, "Last", askDeleteLast).only(kHero4Family),
    call_row(row_kind::text, "All / Format", askDeleteAll).only(kHero4Family),
};

}  // namespace

// The menu sends nothing itself: its refresh leaves the change flag alone.
const container_spec hero4_delete::kSpec{"hero4_delete",
                                         "File Delete",
                                         HERO4_PICTURES "hero4_delete.png",
                                         kRows,
                                         {},
                                         nullptr,
                                         /*top_level=*/false,
                                         /*delete_on_close=*/false,
                                         /*change_settle_ms=*/500,
                                         /*tells_looping_refused=*/false,
                                         /*keeps_row=*/false,
                                         /*without_camera=*/false,
                                         /*click_reads_camera=*/false,
                                         /*watches_changes=*/false};

hero4_delete::hero4_delete(QWidget* parent, sharing* share)
    : menu_container(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_delete::sig_hide_hero4_delete);
}
