// The OpenGL video renderer: a QGLWidget that shows the player's pictures and
// carries the renderer hooks.  The screens' renderers derive from it,
// override drawFrame() (first calling this class's drawFrame() to paint the
// picture, then painting their display with a QPainter on the widget) and
// the hooks they implement.
#pragma once

#include "player_types.h"
#include "renderer_parent.h"

#include <QGLWidget>
#include <QTransform>

#include <memory>

namespace ombra::player {

class GLFrameWidget : public QGLWidget, public FrameSink, public renderer_parent {
    Q_OBJECT

public:
    explicit GLFrameWidget(QWidget* parent = nullptr, const QGLWidget* shareWidget = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~GLFrameWidget() override;

    // FrameSink: keeps the picture and repaints.
    void receiveFrame(const VideoFrame& frame) override;
    // The widget to position, show and hide: this one.
    QWidget* widget() override { return this; }
    OsdFilter* osdFilter() override { return nullptr; }

    // The picture on the screen (invalid before the first).
    VideoFrame currentFrame() const { return m_frame; }

    // Turns the picture by 0 or 180 degrees, for a panel mounted upside down
    // whose displays are painted turned as well.  The one setting of the
    // turn: overlayTransform() follows it.
    void setRotation(int degrees);
    int rotation() const { return m_rotation; }
    // From overlay coordinates (those of the screens' forms) to the widget's
    // pixels: nothing upright; turned, a half turn about the widget's centre,
    // so that overlay point (x, y) lands on pixel (width - x, height - y).
    // A subclass paints its display over the picture through it, and maps a
    // touch back through it (a half turn is its own inverse), so that hit
    // zones and painting agree with the picture on every panel.
    QTransform overlayTransform() const;

    // The hooks a renderer of this class may override; every one of them does
    // nothing here.  (scene_mode_preview, ombra_mode4_clicked and
    // show_charge_mode_widget keep the interface's own empty bodies.)
    void setFocus_widget_button(int) override {}
    void setPress_widget_button(int) override {}
    void setRelease_widget_button() override {}
    void gopro_mode1_clicked() override {}
    void gopro_mode2_clicked() override {}
    void gopro_mode3_clicked() override {}
    void gopro_mode4_clicked() override {}
    void gopro_mode5_clicked() override {}
    void gopro_mode6_clicked() override {}
    void ombra_mode1_clicked() override {}
    void ombra_mode2_clicked() override {}
    void ombra_mode3_clicked() override {}
    void power_off1_clicked() override {}
    void power_off2_clicked() override {}
    void power_off3_clicked() override {}
    void hide_renderer_widget() override {}
    void show_renderer_widget() override {}
    void show_gopro_mode_widget() override {}
    void show_ombra_mode_widget() override {}
    void show_screen_lock_widget() override {}
    void show_screen_unlock_widget() override {}
    void setFocus_ctrl_button(int) override {}
    void setPress_ctrl_button(int) override {}
    void setRelease_ctrl_button() override {}
    void setFocus_volume_button(int) override {}
    void setPress_volume_button(int) override {}
    void setRelease_volume_button() override {}
    void ctrl_play_clicked() override {}
    void ctrl_volume_clicked() override {}
    void ctrl_back_clicked() override {}

protected:
    // Paints the current picture over the whole widget, or black before the
    // first picture.  Runs inside the widget's paint with the GL context
    // current; the buffers are swapped after it returns.
    virtual void drawFrame();
    // Paints the widget black.  Called outside a paint, it asks for one.
    virtual void drawBackground();

    void initializeGL() override;
    void paintGL() override;

private:
    struct Gl;
    std::unique_ptr<Gl> m_gl;
    VideoFrame m_frame;
    bool m_frameUploaded = false;
    bool m_painting = false;
    int m_rotation = 0;
};

}  // namespace ombra::player
