// The player view and its renderer.
//
// viewWidget owns the player and the renderer: it plays whenever it is
// shown (the camera's live stream, or a camera video when a playback URL is
// set) and stops whenever it is hidden, and turns the player's reports into
// signals of its own, which the preview container relays to the main
// window.
//
// osd2Widget is the renderer: an OpenGL widget in a frameless window of its
// own that covers the screen from the first picture of a play on, and
// paints the on-screen display over every picture.  Its window is named
// "osd2WidgetWindow"; the main window's key routing recognises it.
#pragma once

#include "base_widget.h"
#include "main_records.h"
#include "osd_painter.h"
#include "player_aliases.h"

#include <QTime>

class camera;

class osd2Widget : public QtAV::GLWidgetRenderer {
    Q_OBJECT

public:
    explicit osd2Widget(QWidget* parent);
    ~osd2Widget() override;

    // The last record handed over, and the play or pause symbol state.
    const output_osd_info_s& osdInfo() const { return m_osdInfo; }
    int pauseSymbol() const { return m_pauseSymbol; }

public slots:
    void setOutput(output_osd_info_s& in);
    void slot_setPlayer(QtAV::AVPlayer* player);
    void slot_pause_toggle_change(int state);
    void slot_pb_play_state_init();
    void slot_draw_oneframe();
    void slot_highLight_tag_widget_off();

protected:
    void drawFrame() override;

private:
    output_osd_info_s m_osdInfo;
    QTime m_currentTime;
    QTime m_totalTime;
    int m_pauseSymbol = 0;
    QtAV::AVPlayer* m_player = nullptr;
    osd_painter m_painter;
};

class viewWidget : public BaseWidget {
    Q_OBJECT

public:
    // The camera's live streams.
    static constexpr const char* kHero4Stream = "udp://10.5.5.9:8554";
    static constexpr const char* kHero3Stream = "http://10.5.5.9:8080/live/amba.m3u8";

    viewWidget(camera* cam, QWidget* parent);
    ~viewWidget() override;

    bool isPlaying() const;
    void clearPacket();
    void setPBUrl(const QString& url);
    QString getPBUrl() const;
    void togglePause();
    void pb_play_state_init();
    void pb_pause_state_init();

    osd2Widget* m_renderer;    // owned; a window of its own
    QtAV::AVPlayer* m_player;  // child of the view
    int m_pause_toggle = 0;    // 1 while the playing video is paused
    int m_restartPending = 0;  // shown while the player still played
    QString m_pbUrl;           // a camera video; empty: the live stream

signals:
    void sig_start_play();
    void sig_stop_play();
    void sig_complete_start_play();
    void sig_complete_stop_play();
    void sig_processing_invalid_frame();
    void sig_mediastatus_changed(int status);
    void sig_finished_streaming();
    void clearQueue();
    void sig_setPlayer(QtAV::AVPlayer* player);
    void sig_pause_toggle_change(int state);
    void sig_play_toggle_change(int state);

public slots:
    void complete_start_play();
    void complete_stop_play(int invalid);
    void finish();
    void mediaStatusChanged(QtAV::MediaStatus status);
    void firstFrame();
    void slot_togglePause();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setBlackBackground();

    camera* m_camera;
};
