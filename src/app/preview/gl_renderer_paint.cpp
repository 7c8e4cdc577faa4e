// Frame painting of the live-picture renderer: the picture, then over it
// the on-screen display, the notices, the painted menus, the lock screens
// and the countdown, each decided anew from the camera and `sharing` at
// every paint.
#include "camera.h"
#include "gl_renderer.h"
#include "gl_renderer_tables.h"
#include "osd_content.h"
#include "sharing.h"

#include <QMutexLocker>
#include <QPainter>

namespace {

// Builds the path by plain joining, so the folder constant must already end in its separator.
QString in(const char* folder, const char* name)
{
    return QLatin1String(folder) + QLatin1String(name) + QLatin1String(".png");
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

// Looks the path up among the preloaded pictures. An unknown path gives one static null pixmap,
// which QPainter::drawPixmap draws as nothing, so a missing picture leaves its place blank instead
// of failing.
const QPixmap& gl_renderer::picture(const QString& path) const
{
    static const QPixmap kNone;
    const auto it = m_pictures.constFind(path);
    return it == m_pictures.constEnd() ? kNone : *it;
}

// Holds m_paint_mutex, which drawFrame keeps while it rebuilds the list, so a caller gets the
// texts of one whole paint and never a list half filled.
QStringList gl_renderer::painted_texts() const
{
    QMutexLocker lock(&m_paint_mutex);
    return m_painted_texts;
}

// Every text is noted, even an empty one, so the list mirrors each draw call in order.
void gl_renderer::paint_text(QPainter& painter, const QRect& place, const QString& text)
{
    painter.drawText(place, kTextFlags, text);
    m_painted_texts << text;
}

// The base class draws the stream's picture first; everything after is painted over it in form
// coordinates through overlayTransform(), the same transform the touch handling inverts. Later
// steps cover earlier ones: display, notice, menu, lock screens, then countdown.
void gl_renderer::drawFrame()
{
    // The widget's updates stay as they are: turning them on again at the
    // end of a paint would ask for the next paint at once, and the GUI
    // thread would do nothing but paint.
    QtAV::GLWidgetRenderer::drawFrame();
    {
        QMutexLocker lock(&m_paint_mutex);
        QPainter painter(this);
        painter.setTransform(overlayTransform());
        // The list is rebuilt from nothing at each paint, so it only ever holds the texts of the
        // latest paint.
        m_painted_texts.clear();
        const gl_renderer_info& state = m_sharing->gl_renderer_s;
        if (state.osd_visible)
            paint_display(painter);
        // The notices show whatever the display does; the highlight mark
        // wins when both are up.
        if (state.tag_highlight_osd)
            painter.drawPixmap(146, 173, picture(in(gl_overlay::kPreview, "msg_hilight_tagged")));
        else if (state.no_card_osd)
            painter.drawPixmap(146, 173, picture(in(gl_overlay::kPreview, "msg_no_sd_card")));
        if (state.gl_menu == 1)
            paint_mode_menu(painter);
        else if (state.gl_menu == 2)
            paint_device_menu(painter);
        // A lock screen is painted after the menus and covers them; when both flags are set, the
        // lock screen wins over the unlock screen.
        if (m_sharing->gl_lock_shown)
            paint_lock(painter);
        else if (m_sharing->gl_unlock_shown)
            paint_unlock(painter);
        // The countdown text is copied even while hidden. Its box at (475, 413) lies inside the
        // bottom band of the display.
        m_countdown_text = m_sharing->record_timer_text;
        if (m_sharing->record_timer_visible) {
            painter.setFont(osd_font(28, QFont::Normal));
            painter.setPen(Qt::yellow);
            paint_text(painter, QRect(475, 413, 132, 58), m_countdown_text);
        }
        painter.end();
    }
    // The signal fires once per distinct time stamp: a repaint of the same picture, such as one
    // from renderer_update(), does not fire it again. m_last_painted starts at -1.
    const ombra::player::VideoFrame frame = currentFrame();
    if (frame.isValid() && frame.timestamp() != m_last_painted) {
        m_last_painted = frame.timestamp();
        emit sig_frame_painted(m_last_painted);
    }
}

// osd::content_for() picks every text and picture from the camera and the three levels gathered
// here; this method only places them. The same band picture is drawn twice, at the top (y 3) and
// the bottom (y 413).
void gl_renderer::paint_display(QPainter& painter)
{
    osd::levels levels;
    levels.wifi = m_sharing->get_wifi_level();
    levels.remote_battery = m_sharing->get_ombra_battery();
    levels.camera_battery_step = m_sharing->camera_battery_step;
    const osd::content c = osd::content_for(*m_camera, levels, osd::painter::gl);

    const QPixmap& band = picture(in(gl_overlay::kPreview, "preview_osd_bg"));
    painter.drawPixmap(13, 3, band);
    // The playback and setting mode pictures are drawn further left; they
    // are not shipped, so that place stays empty.
    const bool modePicture = c.mode_icon.endsWith(QLatin1String("_playback_mode.png")) ||
                             c.mode_icon.endsWith(QLatin1String("_setting_mode.png"));
    painter.drawPixmap(modePicture ? 13 : 23, 3, picture(c.mode_icon));
    painter.setFont(osd_font(28, QFont::Normal));
    painter.setPen(Qt::white);
    paint_text(painter, QRect(113, 3, 395, 58), c.top_text);
    painter.drawPixmap(527, 3, picture(c.wifi_picture));
    painter.drawPixmap(607, 3, picture(c.camera_battery_picture));
    painter.drawPixmap(13, 413, band);
    paint_text(painter, QRect(28, 413, 570, 58), c.bottom_text);
    painter.drawPixmap(607, 413, picture(c.remote_battery_picture));
    // The three effect marks sit 60 pixels apart, at x 517, 577 and 637.
    if (c.low_light == osd::effect::shown)
        painter.drawPixmap(517, 359, picture(in(gl_overlay::kPreview, "preview_gopro_effect_low_light")));
    if (c.protune == osd::effect::shown)
        painter.drawPixmap(577, 359, picture(in(gl_overlay::kPreview, "preview_gopro_effect_protune")));
    if (c.spot_meter == osd::effect::shown)
        painter.drawPixmap(637, 359, picture(in(gl_overlay::kPreview, "preview_gopro_effect_spot_meter")));
    // The clock and the arrows are drawn only as part of the display, so while osd_visible is
    // false neither is painted.
    if (m_sharing->clock_widget_time_info_s.clock_shown)
        paint_clock(painter);
    paint_arrows(painter);
}

// Each digit of the time is its own text in a fixed box, so a value of any width stays in its
// slot. The date uses 36 points, the digits 90 and the AM/PM mark 48.
void gl_renderer::paint_clock(QPainter& painter)
{
    const clock_widget_time_info& clock = m_sharing->clock_widget_time_info_s;
    painter.drawPixmap(80, 127, picture(in(gl_overlay::kClock, "clock_bg")));
    painter.drawPixmap(537, 130, picture(in(gl_overlay::kClock, "clock_exit")));
    painter.setPen(QColor(221, 221, 221, 255));
    painter.setFont(osd_font(36, QFont::Bold));
    paint_text(painter, QRect(119, 144, 100, 70), clock.month);
    paint_text(painter, QRect(229, 144, 70, 70), clock.day);
    paint_text(painter, QRect(294, 144, 30, 70), QStringLiteral(","));
    paint_text(painter, QRect(334, 144, 130, 70), clock.year);
    painter.setFont(osd_font(90, QFont::Bold));
    paint_text(painter, QRect(109, 197, 85, 150), clock.hour_ten);
    paint_text(painter, QRect(189, 197, 85, 150), clock.hour_one);
    paint_text(painter, QRect(269, 197, 55, 150), QStringLiteral(":"));
    paint_text(painter, QRect(314, 197, 85, 150), clock.min_ten);
    paint_text(painter, QRect(394, 197, 85, 150), clock.min_one);
    painter.setFont(osd_font(48, QFont::Bold));
    paint_text(painter, QRect(492, 254, 120, 80), clock.ampm);
}

void gl_renderer::paint_arrows(QPainter& painter)
{
    struct arrow {
        const char* normal;
        const char* press;
        int x, y;
    };
    // The order is left, right, top, bottom, matching arrow_state and the zone numbers that
    // arrow_clicked() uses.
    static const arrow kArrows[] = {
        {"preview_quick_menu_left_normal", "preview_quick_menu_left_press", 23, 200},
        {"preview_quick_menu_right_normal", "preview_quick_menu_right_press", 617, 200},
        {"preview_quick_menu_top_normal", "preview_quick_menu_top_press", 317, 61},
        {"preview_quick_menu_bottom_normal", "preview_quick_menu_bottom_press", 317, 355}};
    for (int i = 0; i < 4; ++i) {
        const int state = m_sharing->gl_renderer_s.arrow_state[i];
        // State 2 draws the press picture, 0 and 1 the normal one, and any other value hides that
        // arrow.
        if (state < 0 || state > 2)
            continue;
        const arrow& a = kArrows[i];
        painter.drawPixmap(a.x, a.y, picture(in(gl_overlay::kPreview, state == 2 ? a.press : a.normal)));
    }
}

void gl_renderer::paint_mode_menu(QPainter& painter)
{
    // A 2 by 3 grid of cells, 226 pixels apart across and 200 down, numbered 1 to 6 row by row
    // like the touch zones.
    static const QPoint kCells[] = {{29, 37}, {255, 37}, {481, 37}, {29, 237}, {255, 237}, {481, 237}};
    const gl_overlay::mode_menu_state menu =
        gl_overlay::mode_menu_of(*m_camera, m_sharing->is_gopro_hero4(), m_sharing->is_new_gopro_hero4(),
                                 m_sharing->hero4_mode_submenu, m_sharing->hero4_mode_category);
    for (int cell = 1; cell <= 6; ++cell) {
        const QString path = gl_overlay::mode_cell(*m_camera, menu, cell)
                                 .path(m_sharing->gl_renderer_s.button_state[cell - 1]);
        // A cell whose picture path is empty for the current menu stays blank.
        if (!path.isEmpty())
            painter.drawPixmap(kCells[cell - 1], picture(path));
    }
}

void gl_renderer::paint_device_menu(QPainter& painter)
{
    // Four cells in one row, 162 pixels apart; their pictures depend on touch_lock and each cell's
    // button_state.
    static const QPoint kCells[] = {{36, 3}, {198, 3}, {360, 3}, {522, 3}};
    for (int cell = 1; cell <= 4; ++cell) {
        const QString path = gl_overlay::device_cell(m_sharing->touch_lock, cell)
                                 .path(m_sharing->gl_renderer_s.button_state[cell - 1]);
        if (!path.isEmpty())
            painter.drawPixmap(kCells[cell - 1], picture(path));
    }
}

void gl_renderer::paint_lock(QPainter& painter)
{
    const sharing& s = *m_sharing;
    painter.drawPixmap(13, 3, picture(in(gl_overlay::kScreen, "screen_lock_bg")));
    // gl_lock_state takes precedence over gl_lock_released; with neither set, the button shows its
    // standby picture.
    const char* button = s.gl_lock_state      ? "screen_lock_state"
                         : s.gl_lock_released ? "screen_lock_ready"
                                              : "screen_lock_standby";
    painter.drawPixmap(276, 273, picture(in(gl_overlay::kScreen, button)));
}

void gl_renderer::paint_unlock(QPainter& painter)
{
    const sharing& s = *m_sharing;
    painter.drawPixmap(13, 3, picture(in(gl_overlay::kScreen, "screen_unlock_bg")));
    static const int kX[] = {63, 276, 489};
    for (int k = 0; k < 3; ++k) {
        // A set fourth flag (index 3) turns all three buttons to the state picture; otherwise each
        // button shows ready or standby from its own flag.
        const char* button = s.gl_unlock_highlight[3]   ? "screen_unlock_state"
                             : s.gl_unlock_highlight[k] ? "screen_unlock_ready"
                                                        : "screen_unlock_standby";
        painter.drawPixmap(kX[k], 273, picture(in(gl_overlay::kScreen, button)));
    }
}
