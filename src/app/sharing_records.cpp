/*
 * Copies a catalogue page into the current media page, restores the player's and the renderer's
 * overlay state, picks how a selection is deleted, and maps a camera mode to its menu button.
 */
#include "sharing_records.h"

#include <algorithm>
#include <iterator>

void media_page::copy_from(const pageDoc::pageRecord& page)
{
    curr_page = page.curr_page;
    total_file = page.total_file;
    total_page = page.total_page;
    mediaInfo.media_count = page.m_media.media_count;
    // A count outside the page never reaches an entry that does not exist.
    const int valid = std::clamp(page.m_media.media_count, 0, kMediaPageEntries);
    for (int i = 0; i < valid; ++i)
        mediaInfo.entry[i] = page.m_media.entry[i];
}

void playback_play_video_Info::reset()
{
    playback_active = false;
    osd_shown = true;
    recording_started = false;
    press_x = 0;
    press_y = 0;
    focused_control = 0;
    std::fill(std::begin(control_states), std::end(control_states), 0);
    volume_popup_shown = false;
    focused_volume_button = 0;
    std::fill(std::begin(volume_button_states), std::end(volume_button_states), 0);
    volume = 10;
    interrupted = false;
    second_pause = false;
    resume_position_ms = 0;
    seek_pending = false;
    seek_target_ms = 0;
}

int playback_delete_kind_for(const playback_delete_Info& selection, bool hero4)
{
    // Tests run in order and only entry 0's group count and split are read: one entry with
    // group_count 5 is DELETE_GROUP on either family, one with group_count 1 and split 2 is
    // DELETE_SPLIT unless hero4, and any larger selection is DELETE_SELECTED.
    if (selection.selected_count > 1)
        return DELETE_SELECTED;
    if (selection.group_count[0] > 1)
        return DELETE_GROUP;
    if (hero4)
        return DELETE_SINGLE;
    return selection.split[0] != 0 ? DELETE_SPLIT : DELETE_SINGLE;
}

void gl_renderer_info::reset()
{
    osd_visible = true;
    tag_highlight_osd = false;
    no_card_osd = false;
    press_x = 0;
    press_y = 0;
    gl_menu = 0;
    std::fill(std::begin(arrow_state), std::end(arrow_state), 0);
    focus_button = 0;
    std::fill(std::begin(button_state), std::end(button_state), 0);
    std::fill(std::begin(button_enabled), std::end(button_enabled), true);
}

int gl_renderer_mode_button(bool hero4, const QString& mode, int current)
{
    static const char* const hero3Modes[] = {"VIDEO", "PHOTO", "BURST", "TIMELAPSE", "SETTING"};
    static const char* const hero4Modes[] = {"VIDEO", "PHOTO", "MULTISHOT", "PLAYBACK", "SETTING"};
    const char* const* modes = hero4 ? hero4Modes : hero3Modes;
    // The index among the family's five names is the button, so PHOTO is 1 on both and MULTISHOT
    // exists only on HERO4; matching is case-sensitive.
    for (int i = 0; i < 5; ++i) {
        if (mode == QLatin1String(modes[i]))
            return i;
    }
    return current;
}
