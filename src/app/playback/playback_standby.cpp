/*
 * Shows one chosen media entry as a still picture with its name and play, delete and back
 * controls, which a timeout can hide. It also starts video playback from that entry. The first
 * play creates the player and the full-screen playback_play_video renderer and wires their signals
 * once; later plays reuse them. The renderer reports how it left through hide_reason, which
 * slot_hide_playback_play_video turns into closing the dialog, a hand-over to the charging or
 * power screen, or a failure pop-up. A delete goes through the message pop-up, whose result closes
 * the dialog with m_file_deleted or m_delete_failed set.
 */
#include "playback_standby.h"

#include "app_log.h"
#include "camera.h"
#include "msg_popup.h"
#include "playback_play_video.h"
#include "playback_support.h"
#include "recording_msg.h"
#include "sharing.h"
#include "sunxi_ts.h"
#include "thumbnaildata.h"
#include "ui_playback_standby.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

using namespace playback;

// Creates the message pop-up and the recording notice hidden, and a single-shot kOsdMs timer whose
// timeout hides the controls. The palette and autofill paint the dialog black behind the picture.
playback_standby::playback_standby(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_camera(share->cam),
      m_osd_timer(new QTimer(this)),
      ui(new Ui::playback_standby)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("playback_standby"));
    QPalette black = palette();
    black.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    m_msg_popup = new msg_popup(this, share);
    m_msg_popup->hide();
    m_recording_msg = new recording_msg(this);
    m_recording_msg->hide();
    m_osd_timer->setInterval(kOsdMs);
    m_osd_timer->setSingleShot(true);

    connect(m_osd_timer, &QTimer::timeout, this, &playback_standby::slot_osd_timer);
    connect(m_camera, &camera::sig_start_record, this, &playback_standby::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &playback_standby::slot_stop_record);
    connect(m_msg_popup, &msg_popup::sig_hide_msg_popup, this, &playback_standby::slot_hide_msg_popup);

    // Controls drawn over the picture are translucent so the picture shows through.
    for (QWidget* w : {static_cast<QWidget*>(ui->file_info), static_cast<QWidget*>(ui->top_bg),
                       static_cast<QWidget*>(ui->bottom_bg), static_cast<QWidget*>(ui->ctrl_play),
                       static_cast<QWidget*>(ui->ctrl_delete), static_cast<QWidget*>(ui->ctrl_back)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    ui->ctrl_play->setStyleSheet(button_style(QStringLiteral("play"), false));
    ui->ctrl_delete->setStyleSheet(button_style(QStringLiteral("delete"), false));
    ui->ctrl_back->setStyleSheet(button_style(QStringLiteral("thumbnail"), false));
}

// The renderer has no parent, so it is deleted here explicitly; the player goes first, before the
// renderer it draws into.
playback_standby::~playback_standby()
{
    delete m_player;
    delete m_play_video;
    delete ui;
}

// False before the first play, since no renderer exists yet.
bool playback_standby::renderer_up() const
{
    return m_play_video && m_play_video->isVisible();
}

void playback_standby::init_playback_standby()
{
    playback_standby_Info& info = m_sharing->playback_standby_Info_s;
    const media_info& media = m_sharing->current_media_page.mediaInfo;
    // index is clamped into the page, so an out-of-range index reads the first or last entry.
    const int row = qBound(0, info.index, kMediaPageEntries - 1);
    const mediaEntry& entry = media.entry[row];
    // The URL is built from the entry's folder and name, parsed in tolerant mode and stored as
    // text for play.
    info.media_url = QUrl(m_sharing->thumbnail_data->getcurrMedia(entry.media_folder, entry.media_name),
                          QUrl::TolerantMode)
                         .toString();
    info.folder = entry.media_folder;
    info.name = entry.media_name;
    info.type = entry.media_type;
    info.split = entry.media_split;
    info.loaded = media.loaded[row];
    // Each file starts with the controls shown, play focused and every result flag cleared.
    m_osd_enable = true;
    m_file_deleted = false;
    m_delete_failed = false;
    m_record_started = false;
    set_playback_osd_enable();
    ui->ctrl_play->setFocus(Qt::OtherFocusReason);
    set_thumbnail_image(m_thumbnail_image);
}

void playback_standby::set_file_info()
{
    ui->file_info->setText(m_sharing->playback_standby_Info_s.name);
}

void playback_standby::set_thumbnail_image(const QPixmap& picture)
{
    set_file_info();
    ui->image->setPixmap(picture);
}

// Hiding remembers which of the three buttons had focus, and showing restores it. value() falls
// back to play when the stored index lies outside 0..2.
void playback_standby::set_playback_osd_enable()
{
    const QList<QWidget*> controls = {ui->top_bg,    ui->file_info,   ui->bottom_bg,
                                      ui->ctrl_play, ui->ctrl_delete, ui->ctrl_back};
    const QList<QWidget*> buttons = {ui->ctrl_play, ui->ctrl_delete, ui->ctrl_back};
    if (m_osd_enable) {
        for (QWidget* w : controls)
            w->show();
        buttons.value(m_focus_index, ui->ctrl_play)->setFocus(Qt::OtherFocusReason);
    } else {
        const int focused = buttons.indexOf(focusWidget());
        if (focused >= 0)
            m_focus_index = focused;
        for (QWidget* w : controls)
            w->hide();
    }
}

void playback_standby::slot_osd_timer()
{
    // Hides the controls only if they are still shown.
    if (m_osd_enable) {
        m_osd_enable = false;
        set_playback_osd_enable();
    }
}

// ---- playing -----------------------------------------------------------------

void playback_standby::on_ctrl_play_clicked()
{
    // The renderer is a top-level window, because its parent is null, and is sized to the 720 by
    // 480 layout. Every connection below is made only on this first play.
    if (!m_player) {
        m_player = new QtAV::AVPlayer(this, m_sharing);
        m_play_video = new playback_play_video(nullptr, m_sharing, m_player);
        m_play_video->setGeometry(0, 0, playback_play_video::kWidth, playback_play_video::kHeight);
        m_play_video->setWindowFlags(Qt::FramelessWindowHint);
        if (QtAV::OSD* osd = m_play_video->osdFilter())
            osd->setShowType(9);
        m_player->setRenderer(m_play_video);
        connect(m_player, &QtAV::AVPlayer::started, m_play_video, &playback_play_video::slot_started);
        connect(m_player, &QtAV::AVPlayer::stopped, m_play_video, &playback_play_video::slot_stopped);
        connect(m_player, &QtAV::AVPlayer::paused, m_play_video, &playback_play_video::slot_paused);
        connect(m_player, &QtAV::AVPlayer::positionChanged, m_play_video,
                &playback_play_video::slot_positionChanged);
        connect(m_player, &QtAV::AVPlayer::sig_start_video, m_play_video,
                &playback_play_video::slot_start_video);
        connect(m_player, &QtAV::AVPlayer::error, this, &playback_standby::slot_error);
        connect(m_play_video, &playback_play_video::sig_hide_playback_play_video, this,
                &playback_standby::slot_hide_playback_play_video);
        // Camera recording signals reach the renderer directly as well; this dialog's own record
        // slots ignore them while the renderer is up.
        connect(m_camera, &camera::sig_start_record, m_play_video, &playback_play_video::slot_start_record);
        connect(m_camera, &camera::sig_stop_record, m_play_video, &playback_play_video::slot_stop_record);
        // The shared unlock timer's timeout cancels the renderer's unlock view.
        connect(m_sharing->screen_unlock_timer, &QTimer::timeout, m_play_video,
                &playback_play_video::slot_cancel_screen_unlock_widget);
        connect(this, &playback_standby::sig_sleep_mode_lcd_awake, m_play_video,
                &playback_play_video::slot_sleep_mode_lcd_awake);
    }
    m_play_video->show_renderer_widget();
    m_player->play(m_sharing->playback_standby_Info_s.media_url);
}

void playback_standby::play_movie(const QString& url)
{
    // Does nothing until the first play has created the player.
    if (m_player)
        m_player->play(url);
}

void playback_standby::slot_hide_playback_play_video()
{
    APP_LOG << "renderer hidden, reason" << m_play_video->hide_reason;
    // HIDE_NONE, after a video ends, and HIDE_BY_OWNER leave the dialog as it is.
    switch (m_play_video->hide_reason) {
        case playback_play_video::HIDE_USER:
            accept();
            break;
        case playback_play_video::HIDE_CHARGE:
            // interrupted marks the hand-over; the renderer's start, pause and position slots read
            // it when playback comes back.
            m_sharing->playback_play_video_Info_s.interrupted = true;
            emit sig_show_charge_mode_widget();
            break;
        case playback_play_video::HIDE_POWER:
            m_sharing->playback_play_video_Info_s.interrupted = true;
            emit sig_show_power_off_widget();
            break;
        case playback_play_video::HIDE_FAILURE:
            // Calls tve_cfg0 with 1 before the failure pop-up unless the LCD is off, as at a video
            // start.
            if (!m_sharing->lcd_off)
                m_sharing->ts->tve_cfg0(1);
            m_msg_popup->open_type(msg_popup::TYPE_DOWNLOAD_FAILED, rect());
            break;
        default:
            break;
    }
}

void playback_standby::slot_error(const QtAV::AVError& e)
{
    APP_LOG << "player error" << e.error() << e.string();
    // Only these two error codes end playback with the failure pop-up, and only once a renderer
    // exists; any other error is only logged.
    if ((e.error() == 2 || e.error() == 4) && m_play_video) {
        m_play_video->hide_reason = playback_play_video::HIDE_FAILURE;
        m_play_video->hide_renderer_widget();
    }
}

// ---- hand-overs -------------------------------------------------------------------

void playback_standby::slot_sleep_moed_lcd_awake()
{
    // The wake signal is forwarded only while the renderer is visible.
    if (renderer_up())
        emit sig_sleep_mode_lcd_awake();
}

void playback_standby::slot_start_charge_mode()
{
    // The renderer stores its position, pauses and hides with HIDE_CHARGE.
    if (m_play_video)
        m_play_video->show_charge_mode_widget();
}

void playback_standby::slot_hide_charge_mode_widget()
{
    // Brings the renderer back and unpauses the player that leave_for_overlay paused.
    if (!m_play_video)
        return;
    m_play_video->show_renderer_widget();
    m_player->togglePause();
}

void playback_standby::slot_hide_power_off_widget()
{
    // The power screen returns the same way as the charging screen.
    slot_hide_charge_mode_widget();
}

void playback_standby::slot_screen_unlock()
{
    if (m_play_video)
        m_play_video->show_screen_unlock_widget();
}

// ---- delete -------------------------------------------------------------------

void playback_standby::on_ctrl_delete_clicked()
{
    const playback_standby_Info& info = m_sharing->playback_standby_Info_s;
    playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    // The delete selection holds just this file, with a group count of zero.
    selection.folders = {info.folder};
    selection.names = {info.name};
    selection.types = {info.type};
    selection.split[0] = info.split;
    selection.loaded[0] = info.loaded;
    selection.group_count[0] = 0;
    selection.selected_count = 1;
    // The kind is DELETE_SINGLE whenever that model check is true; otherwise only a split file
    // takes DELETE_SPLIT.
    m_sharing->playback_play_photo_Info_s.delete_kind =
        m_sharing->is_gopro_hero4() ? DELETE_SINGLE : (info.split != 0 ? DELETE_SPLIT : DELETE_SINGLE);
    m_msg_popup->open_type(msg_popup::TYPE_PLAYBACK_DELETE, rect());
}

void playback_standby::slot_hide_msg_popup()
{
    // Only the delete pop-up's result matters here.
    if (m_msg_popup->popup_type != msg_popup::TYPE_PLAYBACK_DELETE)
        return;
    // A success and a failure both close the dialog; the two flags tell which one happened.
    if (m_msg_popup->popup_result == msg_popup::RESULT_ACCEPTED) {
        m_file_deleted = true;
        accept();
    } else if (m_msg_popup->popup_result == msg_popup::RESULT_DELETE_FAILED) {
        // Back to the grid, which shows the file the camera kept.
        m_delete_failed = true;
        accept();
    }
}

void playback_standby::on_ctrl_back_clicked()
{
    accept();
}

// ---- recording --------------------------------------------------------------------

void playback_standby::slot_start_record()
{
    // While the renderer is up it draws its own notice, and an inactive dialog shows none.
    if (renderer_up() || !isActiveWindow())
        return;
    m_record_started = true;
    show_recording_notice(m_recording_msg, this);
}

void playback_standby::slot_stop_record()
{
    if (renderer_up() || !isActiveWindow())
        return;
    hide_recording_notice(m_recording_msg);
}

// ---- showing and hiding --------------------------------------------------------------

void playback_standby::showEvent(QShowEvent* event)
{
    APP_LOG << "show";
    QDialog::showEvent(event);
}

void playback_standby::close_active_window()
{
    // Closes everything this dialog has open. The renderer gets HIDE_BY_OWNER first, so
    // slot_hide_playback_play_video takes no action on that hide.
    if (m_msg_popup->isVisible())
        m_msg_popup->hide();
    hide_recording_notice(m_recording_msg);
    m_osd_timer->stop();
    if (m_play_video) {
        m_play_video->hide_reason = playback_play_video::HIDE_BY_OWNER;
        m_play_video->hide_renderer_widget();
    }
}

void playback_standby::hideEvent(QHideEvent* event)
{
    close_active_window();
    // Cleared so a later play does not act as a return from an overlay.
    m_sharing->playback_play_video_Info_s.interrupted = false;
    // Waits for the player to report its stop, but never for long and never
    // for a player that has stopped already.
    if (m_player && m_player->isPlaying()) {
        // A single-shot timer on the same local loop bounds the wait to kStopWaitMs.
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(m_player, &QtAV::AVPlayer::stopped, &loop, &QEventLoop::quit);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(kStopWaitMs);
        m_player->stop();
        // If stop() emitted stopped within the call, exec would wait out the whole bound, so the
        // state is checked first.
        if (m_player->isPlaying())
            loop.exec();
    }
    // sig_hide_playback_standby follows only after the player has stopped or the wait has run out.
    QDialog::hideEvent(event);
    emit sig_hide_playback_standby();
}

// ---- input ------------------------------------------------------------------------

void playback_standby::mousePressEvent(QMouseEvent*) {}

void playback_standby::mouseReleaseEvent(QMouseEvent*)
{
    // A tap toggles the controls, except while the pop-up or the recording notice is up.
    if (m_msg_popup->isVisible() || m_recording_msg->isVisible())
        return;
    m_osd_enable = !m_osd_enable;
    set_playback_osd_enable();
}

void playback_standby::keyPressEvent(QKeyEvent* event)
{
    // viewer_key_event decides from the controls, pop-up and notice states; keys it does not claim
    // go on to QDialog.
    if (viewer_key_event(event, this, m_osd_enable, m_msg_popup->isVisible(), m_recording_msg->isVisible(),
                         m_camera) == viewer_key::not_ours)
        QDialog::keyPressEvent(event);
}

void playback_standby::keyReleaseEvent(QKeyEvent* event)
{
    // On release the helper can also ask to show the controls or to close the dialog.
    switch (viewer_key_event(event, this, m_osd_enable, m_msg_popup->isVisible(),
                             m_recording_msg->isVisible(), m_camera)) {
        case viewer_key::not_ours:
            QDialog::keyReleaseEvent(event);
            break;
        case viewer_key::show_controls:
            m_osd_enable = true;
            set_playback_osd_enable();
            break;
        case viewer_key::close:
            accept();
            break;
        case viewer_key::handled:
            break;
    }
}

bool playback_standby::is_video_paused() const
{
    // True only when a renderer exists and its player is both playing and paused.
    return m_play_video && m_player && m_player->isPlaying() && m_player->isPaused();
}
