// The HERO4 "Frame Per Second" list: exactly the rates the connected HERO4
// takes for its model, video sub-mode, resolution, video format, firmware
// generation and Protune (hero4_frame_rate_table.h), with " (X)" after a rate
// at which the camera gives no live picture while in video mode, and the
// camera's rate checked.  A click resolves its row against the camera's
// state of that moment, sends "VIDEOFPS,<rate>" when the rate differs from
// the current one, and closes.
//
// Unlike the one-value lists of option_list, its rows change with four
// camera values, a one-row list is checked whatever the camera reports, and
// a one-row list's rate is sent from any row.
#pragma once

#include "table_menu.h"

class hero4_video_setting_fps : public table_menu {
    Q_OBJECT

public:
    hero4_video_setting_fps(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_video_setting_fps();
    void sig_change_hero4_video_setting_fps();

public slots:
    void slot_cam_status_changed();
    void slot_item_clicked(int row);
    void slot_item_changed(int row);
    void slot_menu_exited();
    void slot_operation_stop_record();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The rows for the camera's state of this moment, the current rate's
    // checked.
    QVector<menu::shown_row> rows_now() const;
    void rebuild();
};
