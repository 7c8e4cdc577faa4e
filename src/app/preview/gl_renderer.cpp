#include "gl_renderer.h"

#include "app_log.h"
#include "camera.h"
#include "osd_content.h"
#include "sharing.h"
#include "sunxi_ts.h"

#include <QMutexLocker>
#include <QPainter>

namespace {

const QLatin1String kRecording("O");
const QLatin1String kNotRecording("X");
const char* const kClockFolder = ":/clock_widget/resource/clock_widget/";

QString osd_picture(const char* name)
{
    return QLatin1String(osd::kFolder) + QLatin1String(name) + QLatin1String(".png");
}

QFont osd_font(int points, int weight)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setPointSize(points);
    f.setWeight(weight);
    f.setItalic(false);
    return f;
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

gl_renderer::gl_renderer(QWidget* parent, sharing* share, QtAV::AVPlayer* player)
    : QtAV::GLWidgetRenderer(parent, nullptr, Qt::WindowStaysOnTopHint),
      m_sharing(share),
      m_camera(share->cam),
      m_player(player)
{
    setObjectName(QStringLiteral("gl_renderer"));
}

gl_renderer::~gl_renderer()
{
    APP_LOG << "~gl_renderer";
}

// ---- showing and hiding ------------------------------------------------------

void gl_renderer::show_renderer_widget()
{
    APP_LOG << "show_renderer_widget";
    // The display stays dark until the first picture is there; the main
    // window drops input meanwhile.
    m_sharing->ts->tve_cfg0(0);
    m_sharing->renderer_starting = true;
    show();
}

void gl_renderer::hide_renderer_widget()
{
    APP_LOG << "hide_renderer_widget" << m_next_scene;
    emit sig_hide_renderer_widget();
    hide();
}

void gl_renderer::scene_mode_preview()
{
    m_sharing->gl_renderer_s.open_menu = 0;
}

void gl_renderer::slot_scene_mode_preview()
{
    APP_LOG << "slot_scene_mode_preview";
    scene_mode_preview();
}

void gl_renderer::renderer_update()
{
    const int queued = m_player ? m_player->getQueueSize() : 0;
    APP_LOG << "renderer_update" << queued;
    if (queued == 0) {
        APP_LOG << "renderer_update";
        update();
    }
}

// ---- camera and player signals -------------------------------------------------

void gl_renderer::slot_started()
{
    APP_LOG << "slot_started";
}

void gl_renderer::slot_start_video()
{
    APP_LOG << "slot_start_video";
    if (!m_sharing->lcd_off)
        m_sharing->ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
}

void gl_renderer::slot_goto_powerdown()
{
    APP_LOG << "slot_goto_powerdown";
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    if (m_player)
        m_player->stop();
    m_next_scene = kSceneRefresh;
    slot_scene_mode_preview();
    hide_renderer_widget();
}

void gl_renderer::slot_start_show()
{
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    if (m_camera->getIsRecording() != kNotRecording)
        return;
    if (m_sharing->check_gopro_mode_change())
        slot_scene_mode_preview();
    renderer_update();
}

void gl_renderer::slot_start_record()
{
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    if (m_camera->getCurrentStreaming(1, 1) != 0) {
        m_sharing->gl_renderer_s.osd_shown = true;
        m_sharing->clock_widget_time_info_s.clock_shown = false;
        slot_scene_mode_preview();
    }
    renderer_update();
}

void gl_renderer::slot_stop_record()
{
    if (m_sharing->playback_play_video_Info_s.playback_active)
        return;
    slot_scene_mode_preview();
}

void gl_renderer::slot_cancel_screen_lock_widget()
{
    APP_LOG << "slot_cancel_screen_lock_widget";
    m_sharing->gl_lock_shown = false;
    renderer_update();
}

void gl_renderer::slot_cancel_screen_unlock_widget()
{
    APP_LOG << "slot_cancel_screen_unlock_widget";
    m_sharing->gl_unlock_shown = false;
    renderer_update();
}

// ---- painting ----------------------------------------------------------------------

void gl_renderer::drawFrame()
{
    // The widget's updates stay as they are: turning them on again at the
    // end of a paint would ask for the next paint at once, and the GUI
    // thread would do nothing but paint.
    QtAV::GLWidgetRenderer::drawFrame();
    {
        QMutexLocker lock(&m_paint_mutex);
        QPainter painter(this);
        if (rotation() == 180) {
            painter.translate(720.0, 480.0);
            painter.rotate(180.0);
        }
        const gl_renderer_info& state = m_sharing->gl_renderer_s;
        if (state.osd_shown)
            paint_display(painter);
        // The notices show whatever the display does; the highlight mark
        // wins when both are up.
        if (state.tag_highlight_shown)
            painter.drawPixmap(146, 173, osd::pixmap(osd_picture("msg_hilight_tagged")));
        else if (state.no_card_warning_shown)
            painter.drawPixmap(146, 173, osd::pixmap(osd_picture("msg_no_sd_card")));
        m_countdown_text = m_sharing->record_timer_text;
        if (m_sharing->record_timer_visible) {
            painter.setFont(osd_font(28, QFont::Normal));
            painter.setPen(Qt::yellow);
            painter.drawText(QRect(475, 413, 132, 58), kTextFlags, m_countdown_text);
        }
        painter.end();
    }
    const ombra::player::VideoFrame frame = currentFrame();
    if (frame.isValid() && frame.timestamp() != m_last_painted) {
        m_last_painted = frame.timestamp();
        emit sig_frame_painted(m_last_painted);
    }
}

void gl_renderer::paint_display(QPainter& painter)
{
    osd::levels levels;
    levels.wifi = m_sharing->get_wifi_level();
    levels.remote_battery = m_sharing->get_ombra_battery();
    levels.camera_battery_step = m_sharing->camera_battery_step;
    const osd::content c = osd::content_for(*m_camera, levels, osd::painter::gl);

    const QPixmap band = osd::pixmap(osd_picture("preview_osd_bg"));
    painter.drawPixmap(13, 3, band);
    const bool modePicture = c.mode_icon.endsWith(QLatin1String("_playback_mode.png")) ||
                             c.mode_icon.endsWith(QLatin1String("_setting_mode.png"));
    painter.drawPixmap(modePicture ? 13 : 23, 3, osd::pixmap(c.mode_icon));
    painter.setFont(osd_font(28, QFont::Normal));
    painter.setPen(Qt::white);
    painter.drawText(QRect(113, 3, 395, 58), kTextFlags, c.top_text);
    painter.drawPixmap(527, 3, osd::pixmap(c.wifi_picture));
    painter.drawPixmap(607, 3, osd::pixmap(c.camera_battery_picture));
    painter.drawPixmap(13, 413, band);
    painter.drawText(QRect(28, 413, 570, 58), kTextFlags, c.bottom_text);
    painter.drawPixmap(607, 413, osd::pixmap(c.remote_battery_picture));
    if (c.low_light == osd::effect::shown)
        painter.drawPixmap(517, 359, osd::pixmap(osd_picture("preview_gopro_effect_low_light")));
    if (c.protune == osd::effect::shown)
        painter.drawPixmap(577, 359, osd::pixmap(osd_picture("preview_gopro_effect_protune")));
    if (c.spot_meter == osd::effect::shown)
        painter.drawPixmap(637, 359, osd::pixmap(osd_picture("preview_gopro_effect_spot_meter")));
    if (m_sharing->clock_widget_time_info_s.clock_shown)
        paint_clock(painter);
    paint_arrows(painter);
}

void gl_renderer::paint_clock(QPainter& painter)
{
    const clock_widget_time_info& clock = m_sharing->clock_widget_time_info_s;
    painter.drawPixmap(80, 127, osd::pixmap(QLatin1String(kClockFolder) + QLatin1String("clock_bg.png")));
    painter.drawPixmap(537, 130, osd::pixmap(QLatin1String(kClockFolder) + QLatin1String("clock_exit.png")));
    painter.setPen(QColor(221, 221, 221, 255));
    painter.setFont(osd_font(36, QFont::Bold));
    painter.drawText(QRect(119, 144, 100, 70), kTextFlags, clock.month);
    painter.drawText(QRect(229, 144, 70, 70), kTextFlags, clock.day);
    painter.drawText(QRect(294, 144, 30, 70), kTextFlags, QStringLiteral(","));
    painter.drawText(QRect(334, 144, 130, 70), kTextFlags, clock.year);
    painter.setFont(osd_font(90, QFont::Bold));
    painter.drawText(QRect(109, 197, 85, 150), kTextFlags, clock.hour_ten);
    painter.drawText(QRect(189, 197, 85, 150), kTextFlags, clock.hour_one);
    painter.drawText(QRect(269, 197, 55, 150), kTextFlags, QStringLiteral(":"));
    painter.drawText(QRect(314, 197, 85, 150), kTextFlags, clock.min_ten);
    painter.drawText(QRect(394, 197, 85, 150), kTextFlags, clock.min_one);
    painter.setFont(osd_font(48, QFont::Bold));
    painter.drawText(QRect(492, 254, 120, 80), kTextFlags, clock.ampm);
}

void gl_renderer::paint_arrows(QPainter& painter)
{
    struct arrow {
        const char* side;
        int x, y;
    };
    static const arrow kArrows[] = {
        {"left", 23, 200}, {"right", 617, 200}, {"top", 317, 61}, {"bottom", 317, 355}};
    for (int i = 0; i < 4; ++i) {
        const int state = m_sharing->gl_renderer_s.quick_button_states[i];
        if (state < 0 || state > 2)
            continue;
        const QString name = QStringLiteral("%1preview_quick_menu_%2_%3.png")
                                 .arg(QLatin1String(osd::kFolder), QLatin1String(kArrows[i].side),
                                      QLatin1String(state == 2 ? "press" : "normal"));
        painter.drawPixmap(kArrows[i].x, kArrows[i].y, osd::pixmap(name));
    }
}
