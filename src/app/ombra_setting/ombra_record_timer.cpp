/*
 * Defines the record timer's video and photo option lists and the container above them, all over
 * one shared three-row table. Each list reads its setting from sharing as a number turned to text,
 * so it matches a row value. A click stores the value back as an integer and re-arms the shutter
 * countdown. The container's rows show each list's chosen text and open the matching child by
 * index. Each class relays table_menu's hidden signal as its own.
 */
#include "ombra_record_timer.h"

#include "device_menu.h"
#include "sharing.h"

namespace {
using namespace menu;

const char* const kIcon = ":/ombra_setting/resource/ombra_setting/ombra_record_timer.png";

// Codes: 0 off, 1 three seconds, 2 five seconds.
const option_row kRows[] = {
    option("0").shown_as("OFF"),
    option("1").shown_as("3 Sec"),
    option("2").shown_as("5 Sec"),
};

QString videoCode(const snapshot& s)
{
    // For example, a stored 2 becomes "2", which matches the third row and shows "5 Sec"; a stored
    // 7 matches no row, so the menu above shows empty text.
    return QString::number(s.share->get_ombra_setting_video_record_timer());
}

QString photoCode(const snapshot& s)
{
    return QString::number(s.share->get_ombra_setting_photo_record_timer());
}

// The countdown follows the stored codes of the camera's present mode.
void storeVideo(sharing& share, const QString& value)
{
    // toInt of the row value, so "1" stores 1. set_record_timer runs only after the new value is
    // stored.
    share.set_ombra_setting_video_record_timer(value.toInt());
    share.set_record_timer();
}

void storePhoto(sharing& share, const QString& value)
{
    share.set_ombra_setting_photo_record_timer(value.toInt());
    share.set_record_timer();
}

QString videoText(const snapshot& s)
{
    return device_menu::chosen_text(ombra_record_timer_video::kSpec, s);
}

QString photoText(const snapshot& s)
{
    return device_menu::chosen_text(ombra_record_timer_photo::kSpec, s);
}

// These indices follow kChildren's order, and open_row uses them to choose which child to open.
enum child : int { VIDEO, PHOTO };

const child_menu kChildren[] = {
    {"ombra_record_timer_video", &make_menu<ombra_record_timer_video>},
    {"ombra_record_timer_photo", &make_menu<ombra_record_timer_photo>},
};

const menu_row kMenuRows[] = {
    open_row("Video Timer : ", &videoText, VIDEO),
    open_row("Photo Timer : ", &photoText, PHOTO),
};

}  // namespace

// Both lists share kRows and the icon; only the title, the reader and the store function differ.
const option_list_spec ombra_record_timer_video::kSpec =
    device_menu::list_spec("ombra_record_timer_video", "Video Timer", kIcon, &videoCode, kRows, &storeVideo);

const option_list_spec ombra_record_timer_photo::kSpec =
    device_menu::list_spec("ombra_record_timer_photo", "Photo Timer", kIcon, &photoCode, kRows, &storePhoto);

const container_spec ombra_record_timer::kSpec =
    device_menu::container_spec("ombra_record_timer", "Record Timer", kIcon, kMenuRows, kChildren);

ombra_record_timer_video::ombra_record_timer_video(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    // Relays the base class's hidden signal under this list's own signal name.
    connect(this, &table_menu::sig_menu_hidden, this,
            &ombra_record_timer_video::sig_hide_ombra_record_timer_video);
}

ombra_record_timer_photo::ombra_record_timer_photo(QWidget* parent, sharing* share)
    : option_list(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this,
            &ombra_record_timer_photo::sig_hide_ombra_record_timer_photo);
}

ombra_record_timer::ombra_record_timer(QWidget* parent, sharing* share) : menu_container(parent, share, kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &ombra_record_timer::sig_hide_ombra_record_timer);
}
