// The HERO4 video settings menu of remote_ui_b: one row per video setting
// that the connected model, firmware generation, sub-mode and Protune state
// offer.  A value row ("Resolution : 1080") opens its option list; a switch
// row (Low Light, Spot Meter, Protune, the Session's Sharpness) queues the
// opposite of the camera's state at once.  When an option list closes, its
// accept slot sends the keyword with the value of the row the user chose, as
// the list showed it, through setCameraSetting_video(); leaving a list with
// the back key sends nothing.
//
// The rows are data (hero4_video_menu_rows()): what each shows and what a
// press on it does; a press acts on the row built at that place.  Every
// snapshot the root passes on rebuilds them; an open option list is not
// refreshed.  The remembered row makes the row the user acted on current
// again after the rebuild.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"
#include "menu_dialog_b.h"

#include <QVector>

class camera;
class hero4_option_list;
class settingSub_hero4_videoSub_mode;
class settingSub_hero4_videoSub_res;
class settingSub_hero4_videoSub_fps;
class settingSub_hero4_videoSub_fov;
class settingSub_hero4_videoSub_photo_interval;
class settingSub_hero4_videoSub_timelapse_interval;
class settingSub_hero4_videoSub_looping;
class settingSub_hero4_videoSub_protune_wb;
class settingSub_hero4_videoSub_protune_color;
class settingSub_hero4_videoSub_protune_iso;
class settingSub_hero4_videoSub_protune_sharpness;
class settingSub_hero4_videoSub_protune_ev;

namespace hero4_video {

// What a row of the video menu does when pressed: open one of the option
// lists (by relay number, 0 to 11) or switch one setting.
enum class row_action {
    open_res = 1,
    open_fps = 2,
    open_fov = 3,
    open_photo_interval = 4,
    open_timelapse_interval = 5,
    open_looping = 6,
    open_wb = 7,
    open_color = 8,
    open_iso = 9,
    open_sharpness = 10,
    open_ev = 11,
    switch_lowlight = 100,
    switch_spot,
    switch_protune,
    switch_sharpness,
};

struct menu_row {
    row_action action;
    const char* label;  // value rows: the label before the value
    bool isSwitch() const { return int(action) >= 100; }
};

// The rows of the layout for a model, the camera's newer-firmware flag, a
// sub-mode and the camera's Protune text; empty when none matches.  The
// title and header picture of the layout come with it (empty: unchanged).
struct menu_layout {
    QVector<menu_row> rows;
    QString title;
    QString picture;
};
menu_layout video_menu_layout(const QString& model, bool new_firmware, const QString& sub_mode,
                              const QString& protune);

}  // namespace hero4_video

class settingSub_hero4_video : public MenuDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingSub_hero4_video(camera* camera, QWidget* parent);
    ~settingSub_hero4_video() override;

    // The option lists, by relay number.
    settingSub_hero4_videoSub_mode* m_settingSub_hero4_videoSub_mode;
    settingSub_hero4_videoSub_res* m_settingSub_hero4_videoSub_res;
    settingSub_hero4_videoSub_fps* m_settingSub_hero4_videoSub_fps;
    settingSub_hero4_videoSub_fov* m_settingSub_hero4_videoSub_fov;
    settingSub_hero4_videoSub_photo_interval* m_settingSub_hero4_videoSub_photo_interval;
    settingSub_hero4_videoSub_timelapse_interval* m_settingSub_hero4_videoSub_timelapse_interval;
    settingSub_hero4_videoSub_looping* m_settingSub_hero4_videoSub_looping;
    settingSub_hero4_videoSub_protune_wb* m_settingSub_hero4_videoSub_protune_wb;
    settingSub_hero4_videoSub_protune_color* m_settingSub_hero4_videoSub_protune_color;
    settingSub_hero4_videoSub_protune_iso* m_settingSub_hero4_videoSub_protune_iso;
    settingSub_hero4_videoSub_protune_sharpness* m_settingSub_hero4_videoSub_protune_sharpness;
    settingSub_hero4_videoSub_protune_ev* m_settingSub_hero4_videoSub_protune_ev;

    // The list with relay number n (0 to 11).
    hero4_option_list* optionList(int n) const;
    // The rows shown, in order.
    const QVector<hero4_video::menu_row>& rows() const { return m_rows; }

    QString m_settingKey;    // the last keyword an accept slot sent
    QString m_settingValue;  // and its value
    int m_savedRow = -1;     // the row to make current after the next rebuild
    cameraInfo m_info;       // the menu's copy of the last snapshot
    poweroffWidget* m_poweroff;

signals:
    void setCameraSetting_video(QString key, QString value);
    void videoSettingModeUpdated(cameraInfo info);
    void videoSettingResUpdated(cameraInfo info);
    void videoSettingFpsUpdated(cameraInfo info);
    void videoSettingFovUpdated(cameraInfo info);
    void videoSettingPhotoIntervalUpdated(cameraInfo info);
    void videoSettingTimelapseIntervalUpdated(cameraInfo info);
    void videoSettingLoopingUpdated(cameraInfo info);
    void videoSettingProtuneWBUpdated(cameraInfo info);
    void videoSettingProtuneColorUpdated(cameraInfo info);
    void videoSettingProtuneISOUpdated(cameraInfo info);
    void videoSettingProtuneSharpnessUpdated(cameraInfo info);
    void videoSettingProtuneEVUpdated(cameraInfo info);

public slots:
    void getCameraInfo_video(cameraInfo info);
    void listClicked(int row);
    void menuExited();
    void itemChanged(int row);
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();
    void slot_operation_stop_record();
    void modeAccept();
    void resAccept();
    void fpsAccept();
    void fovAccept();
    void timelapseIntervalAccept();
    void intervalAccept();
    void loopingAccept();
    void protuneWBAccept();
    void protuneColorAccept();
    void protuneISOAccept();
    void protuneSharpnessAccept();
    void protuneEVAccept();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addListWidgetItem();
    void writeRows();
    void switchPressed(int row, hero4_video::row_action action);
    // The accept slots' common step: the row that opened the list becomes
    // the remembered row, and the chosen value (if any) goes out with `key`.
    void sendChosen(const char* key, hero4_option_list* list);

    camera* m_camera;
    QVector<hero4_video::menu_row> m_rows;
    int m_openedRow = -1;  // the row that opened the list now open
    screen_cover m_cover;
};
