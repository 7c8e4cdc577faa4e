/*
 * Builds the File Delete menu, whose two rows are limited to kHero3Family and open a pop-up on
 * click. The pop-up is the no-card notice if the card is reported out, and otherwise the
 * confirmation for that deletion.
 */
#include "hero3_delete.h"

#include "camera.h"
#include "msg_popup.h"

namespace {

using namespace menu;
using namespace models;

// The card may have gone since the menu opened: then the no-card notice.
void ask(menu_container& menu, int type)
{
    // A report of 0 counts as no card. The int cast gives both arms of the conditional the same
    // type.
    menu.open_popup(menu.m_camera->getIsSdcardIn() == 0 ? int(msg_popup::TYPE_NO_SD_CARD) : type);
}

void deleteLast(menu_container& menu, int)
{
    ask(menu, msg_popup::TYPE_DELETE_LAST_FILE);
}

void deleteAll(menu_container& menu, int)
{
    ask(menu, msg_popup::TYPE_DELETE_ALL_FILES);
}

const menu_row kRows[] = {
    call_row(row_kind::text, "Last", &deleteLast).only(kHero3Family),
    call_row(row_kind::text, "All / Format", &deleteAll).only(kHero3Family),
};

}  // namespace

const container_spec hero3_delete::kSpec{
    "hero3_delete", "File Delete", ":/gopro_setting/resource/gopro_setting/hero3_setting/hero3_delete.png",
    kRows};

hero3_delete::hero3_delete(QWidget* parent, sharing* share) : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero3_delete::sig_hide_hero3_delete);
}
