// The renderer of the live picture: the player draws each picture of the
// camera's stream into it, and it paints over the picture everything the
// user sees and touches while the stream runs: the on-screen display (with
// the same rules as the preview's own labels, osd_content.h), the clock, the
// quick-menu arrows, the notices, its painted copies of the camera-mode and
// device quick menus, the screen-lock and screen-unlock screens and the
// self-timer countdown.  While it is shown it receives the keys, touches,
// slides and long presses.
//
// It never opens a screen itself: it stores a request code in m_next_scene,
// hides itself, and the live preview opens the requested screen when
// sig_hide_renderer_widget() arrives (emitted before the widget hides).
//
// Its menu and lock state lives in `sharing` (gl_renderer_s and the gl_lock
// and gl_unlock flags), so that painting and the live preview see it; the
// pictures and hit zones are the tables of gl_renderer_tables.h.
//
// The overlay is laid out in the coordinates of the screens' forms.  The
// board's panel is mounted turned by 180 degrees (platform::panelTurn(), 0
// on a build host); the turn is the one rotation setting of the widget
// (GLFrameWidget::setRotation), taken at construction: painting goes through
// overlayTransform() and every touch is mapped back through it, so that
// what is painted and what is hit agree with either setting.
#pragma once

#include "player_aliases.h"

#include <QHash>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QStringList>

class sharing;
class camera;
class QPainter;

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

    // The custom input events of the main window.
    enum input_event : int {
        kSlideRight = 65535,
        kSlideLeft = 65534,
        kSlideUp = 65533,
        kSlideDown = 65532,
        kShutterHeld = 65531,
        kModeHeld = 65530,
        kBackHeld = 65529,
    };

    // Delay between a choice in a painted menu or screen and its next step.
    static constexpr int kStepMs = 250;

    gl_renderer(QWidget* parent, sharing* share, QtAV::AVPlayer* player);
    ~gl_renderer() override;

    // Repaints now unless the player has pictures waiting (each of them
    // repaints anyway).
    void renderer_update();

    // The quick-menu arrows: left the playback screen, right the camera-mode
    // menu, top the device menu, bottom the (quick) camera settings.
    virtual void quick_menu_left_clicked();
    virtual void quick_menu_right_clicked();
    virtual void quick_menu_top_clicked();
    virtual void quick_menu_bottom_clicked();

    // ---- hooks ----------------------------------------------------------------
    void setFocus_widget_button(int n) override;
    void setPress_widget_button(int n) override;
    void setRelease_widget_button() override;
    void gopro_mode1_clicked() override;
    void gopro_mode2_clicked() override;
    void gopro_mode3_clicked() override;
    void gopro_mode4_clicked() override;
    void gopro_mode5_clicked() override;
    void gopro_mode6_clicked() override;
    void ombra_mode1_clicked() override;
    void ombra_mode2_clicked() override;
    void ombra_mode3_clicked() override;
    void ombra_mode4_clicked() override;
    void power_off1_clicked() override;
    void power_off2_clicked() override;
    void power_off3_clicked() override;
    void hide_renderer_widget() override;
    void show_renderer_widget() override;
    void scene_mode_preview() override;
    void show_gopro_mode_widget() override;
    void show_ombra_mode_widget() override;
    void show_screen_lock_widget() override;
    void show_screen_unlock_widget() override;

    int m_next_scene = kSceneNone;

    // The texts the last paint drew over the picture, in the order drawn:
    // what a user reads there, for the screen checks (a display showing a
    // value the camera never reported).
    QStringList painted_texts() const;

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
    void slot_show_playback_thumbnail();
    void slot_show_gopro_mode_widget();
    void slot_show_ombra_mode_widget();
    void slot_show_quick_gopro_setting();
    void slot_show_gopro_setting();
    void slot_accept_screen_lock_widget();
    void slot_cancel_screen_lock_widget();
    void slot_screen_lock_state();
    void slot_accept_screen_unlock_widget();
    void slot_cancel_screen_unlock_widget();
    void slot_screen_unlock_state();
    void slot_start_video();

protected:
    void drawFrame() override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Painting (gl_renderer_paint.cpp).
    const QPixmap& picture(const QString& path) const;
    // Draws a text of the overlay and notes it in m_painted_texts.
    void paint_text(QPainter& painter, const QRect& place, const QString& text);
    void paint_display(QPainter& painter);
    void paint_clock(QPainter& painter);
    void paint_arrows(QPainter& painter);
    void paint_mode_menu(QPainter& painter);
    void paint_device_menu(QPainter& painter);
    void paint_lock(QPainter& painter);
    void paint_unlock(QPainter& painter);

    // Menus.
    bool camera_records() const;
    bool camera_idle() const;  // active and not recording
    void close_menu_later();
    void request_scene(int scene);  // store, close the menu, hide
    void gopro_mode_clicked(int button);
    void hero4_enter_category(int category);
    void ombra_mode_clicked(int button);
    int mode_menu_wrap() const;

    // Input (gl_renderer_input.cpp).
    void lock_release();
    void unlock_release(int button);
    void shutter_pressed();
    void next_pressed();
    void arrow_clicked(int arrow);
    void prepare_quick_menu();
    // An arrow shows pressed only while a finger holds it: a slide (which
    // brings no release), a menu that opens or closes, or the renderer
    // leaving ends that.
    void release_arrows();

    sharing* m_sharing;
    camera* m_camera;
    QtAV::AVPlayer* m_player;
    QHash<QString, QPixmap> m_pictures;
    mutable QMutex m_paint_mutex;
    QString m_countdown_text;
    QStringList m_painted_texts;
    qint64 m_last_painted = -1;
};
