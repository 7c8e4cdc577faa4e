// The renderer of the live picture: the player draws each picture of the
// camera's stream into it, and it paints the on-screen display over the
// picture with the same rules as the preview's own labels (osd_content.h).
//
// It never opens a screen itself: it stores a request code in m_next_scene,
// hides itself, and the live preview opens the requested screen when
// sig_hide_renderer_widget() arrives (emitted before the widget hides).
//
// What it has today: the request codes, showing and hiding (the display
// output stays off from the show until the first picture), the slots for
// the camera's and the player's signals, the repaint rule, and the painting
// of the display, the clock, the quick-menu arrows, the notices and the
// self-timer countdown.  Its painted quick menus, lock screens and input
// come later; until then their hooks keep the empty bodies of the player
// library's renderer class.
//
// The overlay is painted in the form's coordinates; on a panel mounted
// upside down (rotation() 180) picture and overlay are both turned.
#pragma once

#include "player_aliases.h"

#include <QMutex>
#include <QString>

class sharing;
class camera;

class gl_renderer : public QtAV::GLWidgetRenderer {
    Q_OBJECT

public:
    // Request codes of m_next_scene: what the preview opens when the
    // renderer hides.
    enum scene : int {
        kSceneNone = 0,
        kSceneNotSupported = 1,
        kScenePlayback = 2,
        kSceneCameraSettings = 3,
        kSceneQuickSettings = 4,
        kSceneNetworkList = 5,
        kSceneDeviceSettings = 6,
        kSceneLock = 7,
        kSceneUnlock = 8,
        kScenePowerMenu = 9,
        kScenePowerOff = 10,
        kSceneRefresh = 11,
    };

    gl_renderer(QWidget* parent, sharing* share, QtAV::AVPlayer* player);
    ~gl_renderer() override;

    // Repaints now unless the player has pictures waiting (each of them
    // repaints anyway).
    void renderer_update();

    // Hooks the preview calls.
    void show_renderer_widget() override;
    void hide_renderer_widget() override;
    void scene_mode_preview() override;

    int m_next_scene = kSceneNone;

signals:
    void sig_hide_renderer_widget();
    // A picture of the stream has been painted with the display over it;
    // `stream_ms` is its time stamp.  For measurements: nothing in the
    // program needs it.
    void sig_frame_painted(qint64 stream_ms);

public slots:
    void slot_started();
    void slot_scene_mode_preview();
    void slot_goto_powerdown();
    void slot_start_show();
    void slot_start_record();
    void slot_stop_record();
    void slot_start_video();
    void slot_cancel_screen_lock_widget();
    void slot_cancel_screen_unlock_widget();

protected:
    void drawFrame() override;

private:
    void paint_display(QPainter& painter);
    void paint_clock(QPainter& painter);
    void paint_arrows(QPainter& painter);

    sharing* m_sharing;
    camera* m_camera;
    QtAV::AVPlayer* m_player;
    QMutex m_paint_mutex;
    QString m_countdown_text;
    qint64 m_last_painted = -1;
};
