/*
 * Draws the live preview on a QtAV GL renderer and runs the menus painted over it. The menus are
 * not widgets but flags in the shared record: gl_renderer_s.gl_menu (0 none, 1 camera-mode menu, 2
 * device menu), button_state, arrow_state, focus_button and button_enabled, plus the lock and
 * unlock fields of sharing. Each handler changes these flags, and renderer_update() repaints. A
 * request for another screen stores the scene in m_next_scene, closes the menu and hides the
 * widget, emitting sig_hide_renderer_widget. Mode changes and lock or unlock acceptance finish
 * through kStepMs single-shot timers.
 */
#include "gl_renderer.h"

#include "app_log.h"
#include "camera.h"
#include "gl_renderer_tables.h"
#include "platform.h"
#include "sharing.h"
#include "sunxi_ts.h"

#include <QTimer>

namespace {

// getIsRecording() returns a string; only this exact value counts as not recording, and any other
// string means recording.
const QLatin1String kNotRecording("X");

// The sub-mode row of a category of the HERO4 camera-mode menu for the
// connected camera.
const gl_overlay::sub_mode_row* sub_mode_row_for(const camera& cam, sharing& share, int category)
{
    // The row depends on the category, on whether the camera is the Hero4 Session model and on
    // is_new_gopro_hero4().
    return gl_overlay::sub_mode_row_of(category, cam.isModel(models::kHero4Session),
                                       share.is_new_gopro_hero4());
}

}  // namespace

gl_renderer::gl_renderer(QWidget* parent, sharing* share, QtAV::AVPlayer* player)
    : QtAV::GLWidgetRenderer(parent, nullptr, Qt::WindowStaysOnTopHint),
      m_sharing(share),
      m_camera(share->cam),
      m_player(player)
{
    setObjectName(QStringLiteral("gl_renderer"));
    // Registers the preview_resources collection before any picture is loaded below.
    Q_INIT_RESOURCE(preview_resources);
    // The board's panel is mounted turned: the picture, the overlay and the
    // touches turn with it; a build host's screen is upright.
    setRotation(platform::panelTurn());
    // Each overlay picture is loaded once and stored under its path; a path that fails to load is
    // still stored, as a null pixmap.
    for (const QString& path : gl_overlay::pictures()) {
        QPixmap picture;
        picture.load(path);
        m_pictures.insert(path, picture);
    }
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
    // slot_start_video() clears this flag again and lights the display unless lcd_off is set.
    m_sharing->renderer_starting = true;
    show();
}

void gl_renderer::hide_renderer_widget()
{
    APP_LOG << "hide_renderer_widget" << m_next_scene;
    release_arrows();
    // Both callers in this file set m_next_scene first. The signal goes out before hide(), with
    // the arrows already released.
    emit sig_hide_renderer_widget();
    hide();
}

void gl_renderer::scene_mode_preview()
{
    // gl_menu 0 closes whichever painted menu is open.
    m_sharing->gl_renderer_s.gl_menu = 0;
    release_arrows();
}

void gl_renderer::slot_scene_mode_preview()
{
    APP_LOG << "slot_scene_mode_preview";
    scene_mode_preview();
}

void gl_renderer::renderer_update()
{
    // Without a player the queue counts as empty, so the widget is repainted.
    const int queued = m_player ? m_player->getQueueSize() : 0;
    APP_LOG << "renderer_update" << queued;
    // While the player still has queued frames, no repaint is requested.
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
    // With lcd_off the display stays dark, but renderer_starting is still cleared, so input is
    // taken again.
    if (!m_sharing->lcd_off)
        m_sharing->ts->tve_cfg0(1);
    m_sharing->renderer_starting = false;
}

void gl_renderer::slot_goto_powerdown()
{
    APP_LOG << "slot_goto_powerdown";
    // While a video is played back, power-down is ignored entirely, and the player keeps running.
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
    // A recording camera gets neither the mode check nor a repaint here.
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
    // Only a nonzero answer for these arguments shows the overlay, hides the clock and closes the
    // menu; the repaint below follows in either case.
    if (m_camera->getCurrentStreaming(1, 1) != 0) {
        m_sharing->gl_renderer_s.osd_visible = true;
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

// ---- requests that need the camera idle ---------------------------------------------

bool gl_renderer::camera_records() const
{
    return m_camera->getIsRecording() != kNotRecording;
}

bool gl_renderer::camera_idle() const
{
    // Every menu request below except the device menu first needs an active camera that is not
    // recording.
    return m_sharing->is_gopro_active() && !camera_records();
}

void gl_renderer::request_scene(int scene)
{
    // Order: remember the scene, close the menu and release the arrows, then hide, which emits
    // sig_hide_renderer_widget.
    m_next_scene = scene;
    slot_scene_mode_preview();
    hide_renderer_widget();
}

void gl_renderer::close_menu_later()
{
    // The menu closes kStepMs after a mode is set. With this object as context, the call is
    // dropped if the renderer is destroyed first.
    QTimer::singleShot(kStepMs, this, &gl_renderer::slot_scene_mode_preview);
}

void gl_renderer::slot_show_playback_thumbnail()
{
    APP_LOG << "slot_show_playback_thumbnail";
    if (!camera_idle())
        return;
    // Without a card, only the warning is shown, and no scene is requested.
    if (m_camera->getIsSdcardIn() == 0) {
        APP_LOG << "No Card";
        m_sharing->gopro_no_card_warning();
        return;
    }
    request_scene(kScenePlayback);
}

void gl_renderer::slot_show_quick_gopro_setting()
{
    APP_LOG << "slot_show_quick_gopro_setting";
    if (camera_idle())
        request_scene(kSceneQuickSettings);
}

void gl_renderer::slot_show_gopro_setting()
{
    APP_LOG << "slot_show_gopro_setting";
    if (camera_idle())
        request_scene(kSceneCameraSettings);
}

void gl_renderer::slot_show_gopro_mode_widget()
{
    APP_LOG << "slot_show_gopro_mode_widget";
    if (camera_idle())
        show_gopro_mode_widget();
}

void gl_renderer::slot_show_ombra_mode_widget()
{
    APP_LOG << "slot_show_ombra_mode_widget";
    show_ombra_mode_widget();
}

// ---- quick-menu arrows ----------------------------------------------------------------

void gl_renderer::quick_menu_left_clicked()
{
    APP_LOG << "quick_menu_left_clicked";
    slot_show_playback_thumbnail();
}

void gl_renderer::quick_menu_right_clicked()
{
    APP_LOG << "quick_menu_right_clicked";
    slot_show_gopro_mode_widget();
}

void gl_renderer::quick_menu_top_clicked()
{
    APP_LOG << "quick_menu_top_clicked";
    slot_show_ombra_mode_widget();
}

void gl_renderer::quick_menu_bottom_clicked()
{
    APP_LOG << "quick_menu_bottom_clicked";
    const QString mode = m_camera->getCurrentMode();
    // PLAYBACK and SETTING open the full camera settings. Other modes open the quick settings only
    // when has_quick_settings() allows them.
    if (mode == QLatin1String("PLAYBACK") || mode == QLatin1String("SETTING")) {
        slot_show_gopro_setting();
        return;
    }
    if (!gl_overlay::has_quick_settings(*m_camera, mode))
        return;
    slot_show_quick_gopro_setting();
}

// ---- buttons of the painted menus --------------------------------------------------------
// Callers pass 0 to 5; an index outside the six buttons only clears them.

void gl_renderer::setFocus_widget_button(int n)
{
    APP_LOG << "setFocus_widget_button" << n;
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    // All entries are cleared first, so at most one button carries a mark: 1 for focus here, 2 for
    // pressed below.
    std::fill(std::begin(gl.button_state), std::end(gl.button_state), 0);
    if (n >= 0 && n < 6)
        gl.button_state[n] = 1;
}

void gl_renderer::setPress_widget_button(int n)
{
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    std::fill(std::begin(gl.button_state), std::end(gl.button_state), 0);
    if (n >= 0 && n < 6)
        gl.button_state[n] = 2;
}

void gl_renderer::setRelease_widget_button()
{
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    std::fill(std::begin(gl.button_state), std::end(gl.button_state), 0);
    // A release puts the focus mark back on focus_button, or leaves no mark when focus_button is
    // outside 0 to 5.
    if (gl.focus_button >= 0 && gl.focus_button < 6)
        gl.button_state[gl.focus_button] = 1;
    // The arrows show their pressed pictures only while touched.
    release_arrows();
}

void gl_renderer::release_arrows()
{
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    std::fill(std::begin(gl.arrow_state), std::end(gl.arrow_state), 0);
}

// ---- camera-mode menu ------------------------------------------------------------------

void gl_renderer::show_gopro_mode_widget()
{
    APP_LOG << "show_gopro_mode_widget";
    if (camera_records())
        return;
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    // Opening the camera-mode menu always starts at the top level with all buttons enabled. The
    // focus comes from the Hero4 flag, the current mode and the previous focus.
    gl.gl_menu = 1;
    release_arrows();
    m_sharing->hero4_mode_submenu = false;
    std::fill(std::begin(gl.button_enabled), std::end(gl.button_enabled), true);
    gl.focus_button =
        gl_renderer_mode_button(m_sharing->is_gopro_hero4(), m_camera->getCurrentMode(), gl.focus_button);
    setFocus_widget_button(gl.focus_button);
}

void gl_renderer::gopro_mode1_clicked()
{
    gopro_mode_clicked(1);
}

void gl_renderer::gopro_mode2_clicked()
{
    gopro_mode_clicked(2);
}

void gl_renderer::gopro_mode3_clicked()
{
    gopro_mode_clicked(3);
}

void gl_renderer::gopro_mode4_clicked()
{
    gopro_mode_clicked(4);
}

void gl_renderer::gopro_mode5_clicked()
{
    gopro_mode_clicked(5);
}

void gl_renderer::gopro_mode6_clicked()
{
    gopro_mode_clicked(6);
}

void gl_renderer::hero4_enter_category(int category)
{
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    m_sharing->hero4_mode_submenu = true;
    m_sharing->hero4_mode_category = category;
    const gl_overlay::sub_mode_row* row = sub_mode_row_for(*m_camera, *m_sharing, category);
    const QString current = gl_overlay::current_sub_mode(*m_camera, category);
    // The six enabled flags are copied from the row. The focus moves to the last of the four names
    // that matches the current sub-mode, and stays put when none matches; an empty name never
    // matches.
    for (int i = 0; i < 6; ++i)
        gl.button_enabled[i] = row->enabled[i];
    for (int i = 0; i < 4; ++i) {
        if (!row->names[i].isEmpty() && row->names[i] == current)
            gl.focus_button = i;
    }
    setFocus_widget_button(gl.focus_button);
}

void gl_renderer::gopro_mode_clicked(int button)
{
    APP_LOG << "gopro_mode_clicked" << button;
    gl_renderer_info& gl = m_sharing->gl_renderer_s;
    if (!m_sharing->is_gopro_hero4()) {
        static const char* const kModes[] = {"VIDEO", "PHOTO", "BURST", "TIMELAPSE"};
        // Non-Hero4 layout: buttons 1 to 4 set a mode (button 2 picks kModes[1], PHOTO), 5 opens
        // the camera settings, and any other button closes the menu.
        if (button <= 4) {
            m_sharing->set_gopro_mode(QLatin1String(kModes[button - 1]));
            close_menu_later();
        } else if (button == 5) {
            request_scene(kSceneCameraSettings);
        } else {
            slot_scene_mode_preview();
        }
        return;
    }
    if (!m_sharing->hero4_mode_submenu) {
        // Hero4 top level: buttons 1 to 3 open categories 0 to 2, 4 opens playback after the card
        // check, 5 opens settings, and anything else closes the menu.
        switch (button) {
            case 1:
            case 2:
            case 3:
                hero4_enter_category(button - 1);
                break;
            case 4:
                APP_LOG << "goto playback(hero4)";
                if (m_camera->getIsSdcardIn() == 0) {
                    APP_LOG << "No Card";
                    slot_scene_mode_preview();
                    m_sharing->gopro_no_card_warning();
                } else {
                    request_scene(kScenePlayback);
                }
                break;
            case 5:
                APP_LOG << "goto setting(hero4)";
                request_scene(kSceneCameraSettings);
                break;
            default:
                slot_scene_mode_preview();
                break;
        }
        return;
    }
    const int category = m_sharing->hero4_mode_category;
    if (button == 6) {
        // Back to the categories, the focus on the one just left.
        m_sharing->hero4_mode_submenu = false;
        std::fill(std::begin(gl.button_enabled), std::end(gl.button_enabled), true);
        // A category outside 0 to 2 leaves the focus where it was.
        gl.focus_button = category >= 0 && category <= 2 ? category : gl.focus_button;
        setFocus_widget_button(gl.focus_button);
        return;
    }
    const gl_overlay::sub_mode_row* row = sub_mode_row_for(*m_camera, *m_sharing, category);
    // A missing row, button 5 or an empty name does nothing, and the sub-menu stays open.
    if (!row || button > 4 || row->names[button - 1].isEmpty())
        return;
    // The sub-menu flag is cleared before the mode is set; the menu itself closes kStepMs later.
    m_sharing->hero4_mode_submenu = false;
    m_sharing->set_gopro_mode(row->names[button - 1]);
    close_menu_later();
}

int gl_renderer::mode_menu_wrap() const
{
    // Returns 5 for the non-Hero4 menu, 4 for the Hero4 categories, the row's wrap inside a
    // sub-menu, and -1 when there is no row.
    if (!m_sharing->is_gopro_hero4())
        return 5;
    if (!m_sharing->hero4_mode_submenu)
        return 4;
    const gl_overlay::sub_mode_row* row =
        sub_mode_row_for(*m_camera, *m_sharing, m_sharing->hero4_mode_category);
    return row ? row->wrap : -1;
}

// ---- device menu ---------------------------------------------------------------------

void gl_renderer::show_ombra_mode_widget()
{
    APP_LOG << "show_ombra_mode_widget";
    // gl_menu 2 is the device menu; its focus always starts on button 0.
    m_sharing->gl_renderer_s.gl_menu = 2;
    m_sharing->gl_renderer_s.focus_button = 0;
    release_arrows();
    setFocus_widget_button(0);
}

void gl_renderer::ombra_mode1_clicked()
{
    ombra_mode_clicked(1);
}

void gl_renderer::ombra_mode2_clicked()
{
    ombra_mode_clicked(2);
}

void gl_renderer::ombra_mode3_clicked()
{
    ombra_mode_clicked(3);
}

void gl_renderer::ombra_mode4_clicked()
{
    ombra_mode_clicked(4);
}

void gl_renderer::ombra_mode_clicked(int button)
{
    APP_LOG << "ombra_mode_clicked" << button;
    // 1 opens the network list, 2 shows the clock, 3 toggles between the lock and unlock widgets,
    // and 4 or any other value opens the device settings.
    switch (button) {
        case 1:
            request_scene(kSceneNetworkList);
            break;
        case 2:
            m_sharing->clock_widget_time_info_s.clock_shown = true;
            slot_scene_mode_preview();
            break;
        case 3:
            if (m_sharing->touch_lock)
                show_screen_unlock_widget();
            else
                show_screen_lock_widget();
            // Closing the menu clears only gl_menu and the arrows, so the lock or unlock widget
            // just shown stays up.
            slot_scene_mode_preview();
            break;
        default:
            request_scene(kSceneDeviceSettings);
            break;
    }
}

// ---- power hooks ---------------------------------------------------------------------

void gl_renderer::power_off1_clicked()
{
    APP_LOG << "power_off1_clicked";
    request_scene(kScenePowerOff);
}

void gl_renderer::power_off2_clicked()
{
    APP_LOG << "power_off2_clicked";
    // Toggles the camera power on its "ON" string: a camera that is on is switched off unless it
    // records, and any other value switches it on.
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("ON")) {
        if (!camera_records())
            m_sharing->power_off_gopro();
    } else {
        m_sharing->power_on_gopro();
    }
}

void gl_renderer::power_off3_clicked()
{
    APP_LOG << "power_off3_clicked";
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("ON") && !camera_records()) {
        // The pending flag is set before the camera is asked to power off.
        m_sharing->power_off_all_pending = true;
        m_sharing->power_off_gopro();
    }
}

// ---- lock screen ---------------------------------------------------------------------

void gl_renderer::show_screen_lock_widget()
{
    APP_LOG << "show_screen_lock_widget";
    sharing& s = *m_sharing;
    // A second call while the widget is shown changes nothing, and the timer is not restarted.
    if (s.gl_lock_shown)
        return;
    // Every lock flag is reset before the widget shows, so a fresh widget never starts half
    // accepted.
    s.gl_lock_released = s.gl_lock_state = s.gl_lock_pending = false;
    s.gl_lock_pressed = false;
    s.gl_lock_shown = true;
    s.screen_lock_timer->start();
    renderer_update();
}

void gl_renderer::lock_release()
{
    sharing& s = *m_sharing;
    const QPoint press(s.gl_renderer_s.press_x, s.gl_renderer_s.press_y);
    // Acts only when the stored press point lies in lock zone 1 and a press was registered there.
    if (gl_overlay::zone_at(gl_overlay::zones::lock, press) != 1 || !s.gl_lock_pressed)
        return;
    s.screen_lock_timer->start();
    s.gl_lock_pressed = false;
    s.gl_lock_released = true;
    // Only the first release schedules acceptance: the state picture kStepMs later, then
    // acceptance another kStepMs on. A later release restarts the timer and leaves it running.
    if (!s.gl_lock_pending) {
        s.gl_lock_pending = true;
        s.screen_lock_timer->stop();
        QTimer::singleShot(kStepMs, this, &gl_renderer::slot_screen_lock_state);
    }
}

void gl_renderer::slot_screen_lock_state()
{
    APP_LOG << "slot_screen_lock_state";
    m_sharing->gl_lock_state = true;
    renderer_update();
    QTimer::singleShot(kStepMs, this, &gl_renderer::slot_accept_screen_lock_widget);
}

void gl_renderer::slot_accept_screen_lock_widget()
{
    APP_LOG << "slot_accept_screen_lock_widget";
    sharing& s = *m_sharing;
    // Acceptance clears every lock flag and sets touch_lock; cancelling below clears the same
    // flags but leaves touch_lock unchanged.
    s.gl_lock_shown = s.gl_lock_released = s.gl_lock_state = s.gl_lock_pending = false;
    s.touch_lock = true;
    renderer_update();
}

void gl_renderer::slot_cancel_screen_lock_widget()
{
    APP_LOG << "slot_cancel_screen_lock_widget";
    sharing& s = *m_sharing;
    s.gl_lock_shown = s.gl_lock_released = s.gl_lock_state = s.gl_lock_pending = false;
    renderer_update();
}

// ---- unlock screen -------------------------------------------------------------------
// gl_unlock_highlight: [0..2] buttons released, [3] state picture, [4]
// acceptance under way.

namespace {

void clear_unlock(sharing& s)
{
    std::fill(std::begin(s.gl_unlock_highlight), std::end(s.gl_unlock_highlight), false);
}

}  // namespace

void gl_renderer::show_screen_unlock_widget()
{
    APP_LOG << "show_screen_unlock_widget";
    sharing& s = *m_sharing;
    if (s.gl_unlock_shown)
        return;
    clear_unlock(s);
    std::fill(std::begin(s.gl_unlock_pressed), std::end(s.gl_unlock_pressed), false);
    s.gl_unlock_shown = true;
    s.screen_unlock_timer->start();
}

void gl_renderer::unlock_release(int button)
{
    sharing& s = *m_sharing;
    // Buttons 1 to 3 map to indices 0 to 2, and a release counts only after a press on the same
    // button.
    if (button < 1 || button > 3 || !s.gl_unlock_pressed[button - 1])
        return;
    s.screen_unlock_timer->start();
    s.gl_unlock_pressed[button - 1] = false;
    s.gl_unlock_highlight[button - 1] = true;
    // Each release restarts the timer. Once all three buttons are released, in any order, index 4
    // guards against scheduling acceptance twice, and the timer stops.
    const bool all = s.gl_unlock_highlight[0] && s.gl_unlock_highlight[1] && s.gl_unlock_highlight[2];
    if (all && !s.gl_unlock_highlight[4]) {
        s.gl_unlock_highlight[4] = true;
        s.screen_unlock_timer->stop();
        QTimer::singleShot(kStepMs, this, &gl_renderer::slot_screen_unlock_state);
    }
}

void gl_renderer::slot_screen_unlock_state()
{
    APP_LOG << "slot_screen_unlock_state";
    m_sharing->gl_unlock_highlight[3] = true;
    renderer_update();
    QTimer::singleShot(kStepMs, this, &gl_renderer::slot_accept_screen_unlock_widget);
}

void gl_renderer::slot_accept_screen_unlock_widget()
{
    APP_LOG << "slot_accept_screen_unlock_widget";
    m_sharing->gl_unlock_shown = false;
    clear_unlock(*m_sharing);
    // Unlocking clears touch_lock; cancelling below hides the widget and clears the highlights but
    // keeps the lock.
    m_sharing->touch_lock = false;
    renderer_update();
}

void gl_renderer::slot_cancel_screen_unlock_widget()
{
    APP_LOG << "slot_cancel_screen_unlock_widget";
    m_sharing->gl_unlock_shown = false;
    clear_unlock(*m_sharing);
    renderer_update();
}
