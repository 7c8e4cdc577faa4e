// The first screen of the HERO3 settings tree: one row per setting group the
// connected HERO3-family camera offers (video, photo, continuous, burst,
// time-lapse), each with the group's icon and the camera's current setting
// of that group; 'S' opens the group's menu on top.  The root forwards
// every setting its menus choose to the main window (setCameraSetting), the
// camera's snapshots to the video menu while that is open, stops a
// recording on 'S' while the camera records, and relays power save, wake
// and power-off to the menu in front.
//
// After a menu has sent a setting the root keeps that menu's row
// (m_restoreRow), so the rebuild that the camera's next report brings comes
// back with it highlighted.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"
#include "menu_dialog_b.h"

class camera;
class settingSub_video;
class settingSub_photo;
class settingSub_continuous;
class settingSub_burst;
class settingSub_timelapse;
class settingSub_activation;

class settingTop : public MenuDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingTop(camera* cam, QWidget* parent);
    ~settingTop() override;

    // The six menus, in the order every relay and search takes them.
    settingSub_video* m_settingSub_video;
    settingSub_photo* m_settingSub_photo;
    settingSub_continuous* m_settingSub_continuous;
    settingSub_burst* m_settingSub_burst;
    settingSub_timelapse* m_settingSub_timelapse;
    // Built and relayed to; no row opens it.
    settingSub_activation* m_settingSub_activation;
    poweroffWidget* m_poweroffWidget;

    // The root's copy of the snapshot.
    cameraInfo m_cameraInfo;
    // The row to highlight after a rebuild; -1: none.
    int m_restoreRow = -1;

signals:
    void videoSettingUpdated(cameraInfo info);
    void photoSettingUpdated(cameraInfo info);
    void continuousSettingUpdated(cameraInfo info);
    void burstSettingUpdated(cameraInfo info);
    void timelapseSettingUpdated(cameraInfo info);
    void setCameraSetting(QString key, QString value);
    void settingMenuExited();

public slots:
    void getCameraInfo(cameraInfo info);
    void itemChanged(int row);
    void listClicked(int row);
    void menuExited();
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();
    void camProtocolCMD_send(QString key, QString value);
    void slot_operation_stop_record();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class group { video, photo, continuous, burst, timelapse };
    // The groups the model offers, in row order; none for a model outside
    // the HERO3 family.
    QVector<group> groups() const;
    void addListWidgetItem();

    camera* m_class_camera;
    screen_cover m_cover;
};
