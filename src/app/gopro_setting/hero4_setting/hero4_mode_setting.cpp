/*
 * Defines the HERO4 Mode chooser, an option list of sub-modes filtered by model and by the mode
 * the quick settings were opened in. The checked row is the remembered sub-mode, not the camera's
 * report. A click commits through switch_sub_mode. The heading takes its icon from the sub-mode
 * table, with the title fixed to "Mode".
 */
#include "hero4_mode_setting.h"

#include "hero4_option_rows.h"
#include "hero4_setting_tables.h"
#include "sharing.h"

namespace {
using namespace menu;
using namespace models;
using namespace hero4_rows;
using namespace hero4_rows::text;

constexpr condition openedVideo = openedMode<kVIDEO>;
constexpr condition openedPhoto = openedMode<kPHOTO>;
constexpr condition openedMulti = openedMode<kMULTISHOT>;
// "Time Lapse Video" needs both the video mode and the newer firmware, so on older firmware a
// HERO4 Black or Silver shows only three video rows.
constexpr condition newVideo = all_of<openedVideo, newFirmware>;

const option_row kRows[] = {
    option("Video").only(kHero4Family).shown_if(openedVideo),
    option("Time Lapse Video").only(kHero4BlackSilver).shown_if(newVideo),
    option("Video + Photo").only(kHero4BlackSilver).shown_if(openedVideo),
    option("Looping").only(kHero4Family).shown_if(openedVideo),
    option("Single").only(kHero4Family).shown_if(openedPhoto),
    option("Continuous").only(kHero4BlackSilver).shown_if(openedPhoto),
    option("Night").only(kHero4BlackSilver).shown_if(openedPhoto),
    option("Burst").only(kHero4Family).shown_if(openedMulti),
    option("Time Lapse").only(kHero4Family).shown_if(openedMulti),
    option("Night Lapse").only(kHero4BlackSilver).shown_if(openedMulti),
};

// The chooser compares with the sub-mode the quick settings were opened in
// (or last switched to from here), not with the camera's report.
QString remembered(const snapshot& s)
{
    return s.opened_sub_mode;
}

void switch_sub_mode(sharing& share, const QString& sub_mode)
{
    share.set_gopro_mode(sub_mode);
    share.m_current_sub_mode = sub_mode;
}

bool heading(const snapshot& s, QString* title, QString* icon)
{
    QString ignored;
    // The table's own title is discarded. A sub-mode the table does not know returns false and
    // leaves the title untouched.
    if (!hero4_tables::sub_mode_heading(s.opened_sub_mode, &ignored, icon))
        return false;
    *title = QStringLiteral("Mode");
    return true;
}

}  // namespace

const option_list_spec hero4_mode_setting::kSpec =
    option_list_spec{"hero4_mode_setting", "Mode", kNoIcon, kNoKeyword, remembered, kRows}
        .with_commit(switch_sub_mode)
        .with_heading(heading);

hero4_mode_setting::hero4_mode_setting(QWidget* parent, sharing* share)
    : option_list(parent, hero4_pictures(share), kSpec)
{
    connect(this, &table_menu::sig_menu_hidden, this, &hero4_mode_setting::sig_hide_hero4_mode_setting);
    connect(this, &table_menu::sig_menu_changed, this, &hero4_mode_setting::sig_change_hero4_mode_setting);
}
