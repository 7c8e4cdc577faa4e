// The HERO4 settings root of remote_ui_b: three rows, one per camera mode,
// each naming the camera's current sub-mode of that mode ("Looping
// Setting", "Night setting", ...), that open the video, photo and
// multi-shot settings menus.  It is the junction of the HERO4 settings
// tree: snapshots from the main window go through it to the open menu,
// setting changes from the menus go through it to the main window
// (setCameraSetting), and power-off, power save and wake-up go to the menu
// that is open.  After every rebuild the row of the menu in use is current
// again, unless the user had moved with 'M'.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"
#include "menu_dialog_b.h"

class camera;
class settingSub_hero4_video;
class settingSub_hero4_photo;
class settingSub_hero4_multi;
class settingSub_hero4_activation;

class settingTop_hero4 : public MenuDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingTop_hero4(camera* camera, QWidget* parent);
    ~settingTop_hero4() override;

    void addListWidgetItem();
    // The most deeply opened screen of the tree: the open option list of
    // the open menu, else the open menu, else the root.  The keys go there.
    QWidget* topScreen();

    settingSub_hero4_video* m_video;
    settingSub_hero4_photo* m_photo;
    settingSub_hero4_multi* m_multi;
    settingSub_hero4_activation* m_activation;
    poweroffWidget* m_poweroff;
    cameraInfo m_info;  // the root's copy of the last snapshot
    int m_row = -1;     // the row to make current after a rebuild: -1 none, 0 video, 1 photo, 2 multi-shot

signals:
    void videoSettingUpdated(cameraInfo info);
    void photoSettingUpdated(cameraInfo info);
    void multiSettingUpdated(cameraInfo info);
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
    camera* m_camera;
    screen_cover m_cover;
};

// A quick-settings menu of the same family that nothing creates.
class settingtop_hero4_quicksetting : public MenuDialog {
    Q_OBJECT

public:
    settingtop_hero4_quicksetting(camera* camera, QWidget* parent);
};
