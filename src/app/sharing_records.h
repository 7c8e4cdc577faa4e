// The records through which the screens of remote_ui_a hand state to each
// other.  They are plain data held by the shared-state object (sharing.h):
// every screen reads and writes their fields directly, always in the GUI
// thread.  Flags are one byte (set 1, cleared 0), integers 32-bit signed.
// Button states are 0 normal, 1 focused, 2 pressed.
//
// Fields start zeroed or empty; the resets that the shared-state object
// performs (gl_renderer_info::reset, playback_play_video_Info::reset) give the
// values the screens rely on.  Every other field is written by a screen
// before any screen reads it.
#pragma once

#include "pagedoc.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QUrl>

// ---- the current media page ----------------------------------------------

// The entries of the page that the thumbnail screen shows.
struct media_info {
    int media_count = 0;                  // valid entries, 0 to kMediaPageEntries
    mediaEntry entry[kMediaPageEntries];  // only the first media_count are valid
    // Per entry: its thumbnail download succeeded (cleared when it failed or
    // was cancelled).  Not part of the catalogue's page.
    bool loaded[kMediaPageEntries] = {};
};

struct media_page {
    int curr_page = 0;   // index of the page shown, from 0
    int total_file = 0;  // files at the current level of the list
    int total_page = 0;  // pages; paging is offered from 2 on
    media_info mediaInfo;

    // Takes over a page delivered by the media catalogue: the three numbers,
    // the entry count and the valid entries.  Entries past the count and the
    // loaded flags are left as they are.
    void copy_from(const pageDoc::pageRecord& page);
};

// ---- playback screens ------------------------------------------------------

// The file open on the video file screen.
struct playback_standby_Info {
    int index = 0;      // entry of the current media page
    QString media_url;  // where the video is played from
    QString folder;
    QString name;  // shown as the screen's title
    QString type;
    int split = 0;
    bool loaded = false;
};

// The video player, which draws its own on-screen display.
struct playback_play_video_Info {
    bool playback_active = false;  // the thumbnail screen is up
    bool osd_shown = true;         // the player's on-screen display is shown
    bool recording_started = false;
    int press_x = 0;
    int press_y = 0;
    QString play_button_image;
    QString second_button_image;  // a working string the drawing does not use
    QString back_button_image;
    int focused_control = 0;     // 0 play, 1 volume, 2 back
    int control_states[3] = {};  // play, volume, back
    bool volume_popup_shown = false;
    int focused_volume_button = 0;  // 0 minus, 1 plus
    int volume_button_states[2] = {};
    int volume = 10;            // 0 to 10
    bool interrupted = false;   // gave way to the charging or power-off screen
    bool second_pause = false;  // tested on resume; nothing sets it
    int resume_position_ms = 0;
    bool seek_pending = false;
    int seek_target_ms = 0;

    // Every flag and integer to 0 except the display (shown) and the volume
    // (10); the strings are kept.
    void reset();
};

// The photo viewer's file and its neighbours.
struct playback_play_photo_Info {
    int index = 0;
    bool slide_show = false;
    QUrl photo_url;
    QUrl prev_url;
    QUrl next_url;
    QString folder;
    QString name;
    int group_no = 0;
    int group_count = 0;
    QList<QString> missing;
    QPixmap prev_image;
    QPixmap next_image;
    // How the message pop-up carries out the next delete.
    int delete_kind = 0;
};

// Delete kinds of playback_play_photo_Info::delete_kind.
enum playback_delete_kind : int {
    DELETE_SINGLE = 0,    // one file
    DELETE_SPLIT = 1,     // a video the camera split into several files
    DELETE_GROUP = 2,     // a burst or time-lapse group, one delete per file
    DELETE_SELECTED = 3,  // several selected entries
};

// The selection that the message pop-up deletes; the per-entry arrays are
// indexed by position in the selection.
struct playback_delete_Info {
    QString camera_password;  // of the current camera network; never logged
    int selected_count = 0;
    QList<QString> folders;
    QList<QString> names;
    QList<QString> types;
    int split[kMediaPageEntries] = {};
    bool loaded[kMediaPageEntries] = {};
    int group_count[kMediaPageEntries] = {};
    QList<QString> missing[kMediaPageEntries];
};

// The delete kind of the thumbnail screen's delete for a selection: a single
// group entry deletes its group; a single other entry is one file on a
// HERO4 and otherwise a split video when its split value is non-zero; more
// entries are deleted one by one.
int playback_delete_kind_for(const playback_delete_Info& selection, bool hero4);

// ---- live-picture renderer -------------------------------------------------

// The live-picture renderer's overlay state, shared by the renderer, its
// painting and the live preview.
struct gl_renderer_info {
    bool osd_visible = true;         // the on-screen display is shown
    bool tag_highlight_osd = false;  // the highlight-tag notice is up
    bool no_card_osd = false;        // the no-SD-card notice is up
    // The last touch press, in overlay coordinates; both 0 when the press
    // was not recorded.  A release acts on where the press lay.
    int press_x = 0;
    int press_y = 0;
    int gl_menu = 0;           // 0 none, 1 camera-mode menu, 2 device menu
    int arrow_state[4] = {};   // quick-menu arrows left, right, top, bottom (2 pressed)
    int focus_button = 0;      // focused button of the open menu, from 0
    int button_state[6] = {};  // per button: index into its normal/focus/press pictures
    bool button_enabled[6] = {true, true, true, true, true, true};

    // Display shown, every button enabled, everything else 0.
    void reset();
};

// The button of the camera-mode menu that stands for the camera's mode, or
// `current` for a mode that has no button on this family's menu.
int gl_renderer_mode_button(bool hero4, const QString& mode, int current);

// ---- clock -----------------------------------------------------------------

struct clock_widget_time_info {
    bool clock_shown = false;
    QString month;  // three letters
    QString day;    // two digits
    QString year;   // four digits
    QString hour_ten;
    QString hour_one;
    QString min_ten;
    QString min_one;
    QString ampm;  // "AM" or "PM"
    int spare = 0;
};

// ---- camera mode -------------------------------------------------------------

// The mode and sub-mode seen by the last mode-change check.
struct prev_gopro_mode {
    QString mode;
    QString sub_mode;  // compared for HERO4 cameras only
};
