// The preview container: the full-screen home of the live picture.  It
// shows one of two camera-status pictures (no camera connected, camera
// powered off) or nothing, by the camera preview mode the main window sets;
// creates the player view on first use and shows and hides it; hands the
// player the program values it reads; passes each display record on to the
// renderer; and relays the view's and the player's reports to the main
// window.
#pragma once

#include "main_records.h"
#include "player_aliases.h"

#include <QWidget>

class Ui_previewWidget;
class camera;
class viewWidget;
class wifi;

class previewWidget : public QWidget {
    Q_OBJECT

public:
    enum CameraPreviewMode {
        cameraPreviewMode_Disconnected = 0,
        cameraPreviewMode_Preview = 1,
        cameraPreviewMode_NoPreview = 2,
        cameraPreviewMode_PowerDown = 3,
        cameraPreviewMode_Starting = 4,
    };
    // The media status by which a stream that could not be opened again, or
    // whose link went down, reaches the main window (the player library's
    // own statuses end at 8).
    static constexpr int kStreamFailedStatus = 9;

    previewWidget(wifi* w, camera* cam, QWidget* parent);
    ~previewWidget() override;

    void showViewWidget();
    // Hides the view when it is shown: 1, else 0.
    int hideViewWidget();
    void setCameraStatus(int mode);
    int getCameraStatus() const { return m_cameraStatus; }
    bool isPlaying() const;
    void drawframe();
    void closeRenderer();
    void setPowerstate();

    Ui_previewWidget* ui;
    output_osd_info_s m_osdInfo;
    viewWidget* m_viewWidget = nullptr;
    int m_cameraStatus = -1;
    int m_statusPictureShown = 0;

signals:
    void changedOSD(output_osd_info_s& info);
    void sig_pb_play_state_init();
    void sig_start_play();
    void sig_stop_play();
    void sig_complete_start_play();
    void sig_complete_stop_play();
    void sig_processing_invalid_frame();
    void sig_mediastatus_changed(int status);
    void sig_finished_streaming();
    void sig_draw_oneframe();
    void sig_highLight_tag_widget_off();

public slots:
    void processingOSD(output_osd_info_s& osd);
    void slot_pb_play_state_init();
    void play(QString url);
    void slot_start_play();
    void slot_stop_play();
    void slot_complete_start_play();
    void slot_complete_stop_play();
    void slot_finished_streaming();
    void slot_error(const QtAV::AVError& error);
    void slot_highLight_tag_widget_off();

private:
    void createView();
    void takeProgramState();

    wifi* m_wifi;
    camera* m_camera;
    // The values the player reads: the container's copies, written here in
    // the GUI thread, where the player reads them.
    quint8 m_playbackFlag = 0;
    qint16 m_cameraModeValue = 0;
    qint16 m_cameraModelValue = 0;
};
