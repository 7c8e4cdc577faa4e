// The video branch of the HERO3 settings.  On the HERO3+ Black and Silver
// and the HERO3 Black and Silver it shows three rows, resolution, frame rate
// and field of view, each with the camera's current value and each opening
// its option list; the list's choice becomes one setting ("VIDEORES",
// "VIDEOFPS" or "VIDEOFOV" with the chosen text), handed to the root with
// setCameraSetting_video.  The HERO3 White has no lists: its menu is one
// radio list of five combined modes, and a choice sends the resolution,
// then the frame rate, and closes the menu.
//
// After a list has sent a setting the menu keeps the row that opened it
// (m_restoreRow), so the rebuild that the camera's next report brings comes
// back with that row highlighted.
#pragma once

#include "cover_widgets.h"
#include "main_records.h"
#include "menu_dialog_b.h"

class camera;
class hero3_radio_list;
class settingSub_videoSub_res;
class settingSub_videoSub_fps;
class settingSub_videoSub_fov;

class settingSub_video : public MenuDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingSub_video(camera* cam, QWidget* parent);
    ~settingSub_video() override;

    settingSub_videoSub_res* m_settingSub_videoSub_res;
    settingSub_videoSub_fps* m_settingSub_videoSub_fps;
    settingSub_videoSub_fov* m_settingSub_videoSub_fov;
    poweroffWidget* m_poweroffWidget;

    // The key and value of the last setting this menu sent.
    QString m_cmd;
    QString m_param;
    // The menu's copy of the snapshot (model, resolution, frame rate, field
    // of view, video standard, Protune).
    cameraInfo m_cameraInfo;
    // The row to highlight after a rebuild; -1: none.
    int m_restoreRow = -1;

signals:
    void setCameraSetting_video(QString key, QString value);
    void videoSettingResUpdated(cameraInfo info);
    void videoSettingFpsUpdated(cameraInfo info);
    void videoSettingFovUpdated(cameraInfo info);

public slots:
    void getCameraInfo_video(cameraInfo info);
    void itemChanged(int row);
    void listClicked(int row);
    void menuExited();
    void ombra_powerOff();
    void ombra_powersave();
    void ombra_powersave_awake();
    void resAccept();
    void fpsAccept();
    void fovAccept();
    void slot_operation_stop_record();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addListWidgetItem();
    // Sends the row chosen in `list` as `key`; a list closed with no row
    // chosen ('D', or 'S' on an empty list) sends nothing.
    void listAccepted(hero3_radio_list* list, int menuRow, const char* key);
    void send(const QString& key, const QString& value);

    camera* m_class_camera;
    screen_cover m_cover;
};
