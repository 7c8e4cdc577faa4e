/*
 * Shows one photo or one group of photos full screen, and lets the user step through a group, run
 * a slide show over it, or delete the shown file. init_playback_play_photo loads the chosen entry
 * from the shared media page into the shared playback_play_photo_Info. It then shows a placeholder
 * and asks the downloader for the shown file's screen-nail. Each matching reply shows the picture
 * and starts the pre-fetch of both neighbours, so next, previous and the slide timer can all go
 * through step_to. The pre-fetched neighbour is shown at once, and the new screen-nail replaces it
 * when its reply arrives. The delete popup's answer either closes the viewer or shrinks the group
 * in place.
 */
#include "playback_play_photo.h"

#include "app_log.h"
#include "camera.h"
#include "file_downloader.h"
#include "msg_popup.h"
#include "playback_support.h"
#include "recording_msg.h"
#include "sharing.h"
#include "thumbnaildata.h"
#include "ui_playback_play_photo.h"

#include <QKeyEvent>
#include <QTimer>

using namespace playback;

playback_play_photo::playback_play_photo(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_camera(share->cam),
      m_thumbnail_data(share->thumbnail_data),
      m_downloader(share->file_downloader),
      m_osd_timer(new QTimer(this)),
      m_slide_timer(new QTimer(this)),
      ui(new Ui::playback_play_photo)
{
    // The black palette with auto-fill paints every area the image does not cover black.
    ui->setupUi(this);
    setObjectName(QStringLiteral("playback_play_photo"));
    QPalette black = palette();
    black.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    m_msg_popup = new msg_popup(this, share);
    m_msg_popup->hide();
    m_recording_msg = new recording_msg(this);
    m_recording_msg->hide();
    // The OSD timer is single-shot: one timeout hides the controls once. The slide timer repeats,
    // stepping every kSlideMs until stopped.
    m_osd_timer->setInterval(kOsdMs);
    m_osd_timer->setSingleShot(true);
    m_slide_timer->setInterval(kSlideMs);

    connect(m_osd_timer, &QTimer::timeout, this, &playback_play_photo::slot_osd_timer);
    connect(m_slide_timer, &QTimer::timeout, this, &playback_play_photo::slot_slide_show_timer);
    connect(m_camera, &camera::sig_start_record, this, &playback_play_photo::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &playback_play_photo::slot_stop_record);
    connect(m_downloader, &File_Downloader::sig_file_download_complete, this,
            &playback_play_photo::slot_file_downloaded_complete);
    connect(m_downloader, &File_Downloader::sig_file_download_prev_complete, this,
            &playback_play_photo::slot_file_downloaded_prev_complete);
    connect(m_downloader, &File_Downloader::sig_file_download_next_complete, this,
            &playback_play_photo::slot_file_downloaded_next_complete);
    connect(m_msg_popup, &msg_popup::sig_hide_msg_popup, this, &playback_play_photo::slot_hide_msg_popup);

    // Translucent backgrounds let the photo show through the bars and buttons laid over it.
    for (QWidget* w : {static_cast<QWidget*>(ui->file_info), static_cast<QWidget*>(ui->top_bg),
                       static_cast<QWidget*>(ui->bottom_bg), static_cast<QWidget*>(ui->ctrl_prev),
                       static_cast<QWidget*>(ui->ctrl_play), static_cast<QWidget*>(ui->ctrl_next),
                       static_cast<QWidget*>(ui->ctrl_delete), static_cast<QWidget*>(ui->ctrl_back)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    ui->ctrl_prev->setStyleSheet(button_style(QStringLiteral("prev"), false));
    ui->ctrl_next->setStyleSheet(button_style(QStringLiteral("next"), false));
    ui->ctrl_delete->setStyleSheet(button_style(QStringLiteral("delete"), false));
    ui->ctrl_back->setStyleSheet(button_style(QStringLiteral("thumbnail"), false));
    // Sets the play button's icon from the shared slide_show flag rather than assuming "play".
    set_play_state();
}

playback_play_photo::~playback_play_photo()
{
    // Only the generated ui struct is freed here; the widgets it points to are children of the
    // dialog and are deleted with it.
    delete ui;
}

QList<QPushButton*> playback_play_photo::buttons() const
{
    // The order is relied on: m_focus_index indexes this list (1 is play, 4 is back), and
    // set_playback_osd_enable treats the first three entries as the group navigation buttons.
    return {ui->ctrl_prev, ui->ctrl_play, ui->ctrl_next, ui->ctrl_delete, ui->ctrl_back};
}

// A value below 2 means a single file, so every group path checks for n < 2 or n > 1.
int playback_play_photo::group_count() const
{
    return m_sharing->playback_play_photo_Info_s.group_count;
}

QString playback_play_photo::member(int index) const
{
    // QList::value returns an empty string for an index outside the list instead of failing.
    return m_sharing->playback_play_photo_Info_s.missing.value(index);
}

QString playback_play_photo::current_name() const
{
    const playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    if (group_count() > 1)
        return member(m_group_index);
    // What is left of a group after deletions is its one remaining member,
    // which need not be the file the media list named the entry after.
    if (photo.missing.size() == 1)
        return photo.missing.first();
    return photo.name;
}

void playback_play_photo::init_playback_play_photo()
{
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    const media_info& media = m_sharing->current_media_page.mediaInfo;
    // qBound clamps a shared index outside the page to its first or last entry, so the array read
    // stays in range.
    const mediaEntry& entry = media.entry[qBound(0, photo.index, kMediaPageEntries - 1)];
    photo.folder = entry.media_folder;
    photo.name = entry.media_name;
    photo.group_count = entry.media_group_count;
    photo.missing = entry.media_group_files;
    // Clears every neighbour left from the previously viewed entry; otherwise a step could show a
    // picture from another entry.
    photo.prev_url.clear();
    photo.next_url.clear();
    photo.prev_image = QPixmap();
    photo.next_image = QPixmap();
    m_delete_state = 0;
    m_osd_enable = true;
    m_record_started = false;
    photo.slide_show = false;
    m_slide_timer->stop();
    set_play_state();
    m_group_index = 0;
    const bool group = group_count() > 1;
    // A group starts with focus on play (index 1); a single file has only delete and back visible,
    // so focus starts on back (index 4).
    m_focus_index = group ? 1 : 4;
    ui->ctrl_prev->setEnabled(group);
    ui->ctrl_play->setEnabled(group);
    ui->ctrl_next->setEnabled(group);
    set_playback_osd_enable();
    set_file_info();
    set_play_progress_bar();
    // m_thumbnail_image serves as a placeholder until the screen-nail reply replaces it.
    show_picture(m_thumbnail_image);
    download_full_size_image(0);
}

void playback_play_photo::show_picture(const QPixmap& picture)
{
    ui->image->setPixmap(picture);
}

void playback_play_photo::download_full_size_image(int index)
{
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    // For a single file, index is ignored and current_name picks the file, which may be the last
    // surviving member of a deleted-down group.
    const QString name = group_count() < 2 ? current_name() : member(index);
    // The reply is later matched against photo_url, so this must be stored before the request is
    // sent.
    photo.photo_url = QUrl(m_thumbnail_data->getcurrMedia(photo.folder, name), QUrl::TolerantMode);
    APP_LOG << "screen-nail" << photo.photo_url.toString();
    m_downloader->file_download(photo.photo_url);
}

void playback_play_photo::slot_file_downloaded_complete(bool ok)
{
    // The downloader is shared through sharing, so a reply that arrives while another window is
    // active is left alone here.
    if (!isActiveWindow())
        return;
    APP_LOG << (ok ? "true" : "false");
    // A reply for a member shown before (the slide show or the user stepped
    // on meanwhile) is not this picture's: it is neither shown nor followed
    // by a pre-fetch; the current member's own reply does both.
    if (m_downloader->downloaded_url() != m_sharing->playback_play_photo_Info_s.photo_url)
        return;
    if (ok) {
        const QByteArray body = m_downloader->downloaded_data();
        // Only a body of at least four bytes that starts and ends with these two-byte markers is
        // decoded. A truncated body is logged and the placeholder stays on screen.
        const bool whole = body.size() >= 4 && body.startsWith("\xFF\xD8") && body.endsWith("\xFF\xD9");
        if (whole)
            show_picture(decode_camera_picture(body));
        else
            APP_LOG << "not a whole JPEG:" << body.left(64).toHex();
    }
    // Runs even when the download failed or the body was incomplete, so the neighbours still get
    // fetched.
    download_prev_next_image();
}

void playback_play_photo::download_prev_next_image()
{
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    const int n = group_count();
    const int i = m_group_index;
    if (n < 2)
        return;
    // Both neighbours wrap around. With n = 3 and i = 0, next is 1 and prev is 2. With n = 2 there
    // is no separate previous member: prev stays -1 and only next is fetched.
    int next = i < n - 1 ? i + 1 : 0;
    int prev = -1;
    if (n >= 3)
        prev = i > 0 ? i - 1 : n - 1;
    // Neighbours use getcurrURL, while the shown file uses getcurrMedia. Storing next_url lets the
    // completion slot drop a reply for an older neighbour.
    photo.next_url = QUrl(m_thumbnail_data->getcurrURL(photo.folder, member(next)), QUrl::TolerantMode);
    APP_LOG << "next" << photo.next_url.toString();
    m_downloader->file_download_next(photo.next_url);
    if (prev >= 0) {
        photo.prev_url = QUrl(m_thumbnail_data->getcurrURL(photo.folder, member(prev)), QUrl::TolerantMode);
        APP_LOG << "prev" << photo.prev_url.toString();
        m_downloader->file_download_prev(photo.prev_url);
    }
}

void playback_play_photo::slot_file_downloaded_next_complete()
{
    if (!isActiveWindow())
        return;
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    if (m_downloader->downloaded_next_url() != photo.next_url)
        return;
    // Overwrites next_image even if the user has not stepped yet; step_to reads whatever is here
    // at the moment of the step.
    photo.next_image = decode_camera_picture(m_downloader->downloaded_next_data());
    // In a group of two the one other member is both neighbours.
    if (group_count() == 2)
        photo.prev_image = photo.next_image;
}

void playback_play_photo::slot_file_downloaded_prev_complete()
{
    if (!isActiveWindow())
        return;
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    if (m_downloader->downloaded_prev_url() != photo.prev_url)
        return;
    photo.prev_image = decode_camera_picture(m_downloader->downloaded_prev_data());
}

void playback_play_photo::step_to(int index, const QPixmap& shown)
{
    // The index changes first because set_file_info, set_play_progress_bar and the download all
    // read m_group_index. The shown pixmap is the pre-fetched neighbour, which is empty if its
    // reply has not come yet.
    m_group_index = index;
    show_picture(shown);
    set_file_info();
    set_play_progress_bar();
    download_full_size_image(index);
}

void playback_play_photo::on_ctrl_next_clicked()
{
    const int n = group_count();
    if (n < 2)
        return;
    // Stepping past the last member wraps to 0, matching the neighbour download_prev_next_image
    // fetched as next.
    step_to(m_group_index < n - 1 ? m_group_index + 1 : 0, m_sharing->playback_play_photo_Info_s.next_image);
}

void playback_play_photo::on_ctrl_prev_clicked()
{
    const int n = group_count();
    if (n < 2)
        return;
    // Stepping back from 0 wraps to n - 1. For n = 2 the previous image is the copy made when next
    // arrived.
    step_to(m_group_index > 0 ? m_group_index - 1 : n - 1, m_sharing->playback_play_photo_Info_s.prev_image);
}

void playback_play_photo::slot_slide_show_timer()
{
    const int n = group_count();
    // The group can shrink under a running slide show through deletion, so a single file ends the
    // show instead of stepping.
    if (n < 2) {
        stop_slide_show();
        return;
    }
    if (m_group_index < n - 1) {
        step_to(m_group_index + 1, m_sharing->playback_play_photo_Info_s.next_image);
    } else {
        // The show runs once through the group. From the last member it stops and returns to the
        // first member, which is the wrapped next neighbour.
        stop_slide_show();
        step_to(0, m_sharing->playback_play_photo_Info_s.next_image);
    }
}

void playback_play_photo::stop_slide_show()
{
    m_slide_timer->stop();
    m_sharing->playback_play_photo_Info_s.slide_show = false;
    set_play_state();
}

void playback_play_photo::set_file_info()
{
    const int n = group_count();
    // For example, the second of five members reads "name - (2  of  5)".
    if (n > 1)
        ui->file_info->setText(member(m_group_index) + QStringLiteral(" - ") +
                               QString::asprintf("(%d  of  %d)", m_group_index + 1, n));
    else
        ui->file_info->setText(current_name() + QStringLiteral(" - (1  of  1)"));
}

void playback_play_photo::set_play_progress_bar()
{
    const int n = group_count();
    // The bar grows in equal steps, reaching full width on the last member. For n = 4 and index 1,
    // (694 + 694) / 4 = 347; for index 3 it is 694.
    const int width = n <= 1 ? kBarWidth : (m_group_index * kBarWidth + kBarWidth) / n;
    APP_LOG << "bar" << width;
    ui->progress_bar->resize(width, 60);
}

void playback_play_photo::set_play_state()
{
    const bool playing = m_sharing->playback_play_photo_Info_s.slide_show;
    ui->ctrl_play->setStyleSheet(
        button_style(playing ? QStringLiteral("pause") : QStringLiteral("play"), false));
}

void playback_play_photo::on_ctrl_play_clicked()
{
    if (group_count() < 2)
        return;
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    photo.slide_show = !photo.slide_show;
    set_play_state();
    if (photo.slide_show)
        m_slide_timer->start();
    else
        m_slide_timer->stop();
}

void playback_play_photo::set_playback_osd_enable()
{
    const QList<QPushButton*> all = buttons();
    if (m_osd_enable) {
        for (QWidget* w : {static_cast<QWidget*>(ui->top_bg), static_cast<QWidget*>(ui->progress_bar),
                           static_cast<QWidget*>(ui->file_info), static_cast<QWidget*>(ui->bottom_bg)})
            w->show();
        // Prev, play and next are shown only while enabled, so a single file never displays them.
        for (int i = 0; i < 3; ++i)
            all[i]->setVisible(all[i]->isEnabled());
        ui->ctrl_delete->show();
        ui->ctrl_back->show();
        // An index outside the button list falls back to the back button.
        all.value(m_focus_index, ui->ctrl_back)->setFocus(Qt::OtherFocusReason);
    } else {
        // Remembers which button had focus before hiding, so showing the controls again restores
        // that focus.
        const int focused = all.indexOf(qobject_cast<QPushButton*>(focusWidget()));
        if (focused >= 0)
            m_focus_index = focused;
        for (QWidget* w : {static_cast<QWidget*>(ui->top_bg), static_cast<QWidget*>(ui->progress_bar),
                           static_cast<QWidget*>(ui->file_info), static_cast<QWidget*>(ui->bottom_bg)})
            w->hide();
        for (QPushButton* b : all)
            b->hide();
    }
}

// Only hides the controls; a later tap or key brings them back.
void playback_play_photo::slot_osd_timer()
{
    if (m_osd_enable) {
        m_osd_enable = false;
        set_playback_osd_enable();
    }
}

void playback_play_photo::on_ctrl_delete_clicked()
{
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    // Stopping the show first keeps the member named in the selection the shown one while the
    // popup is open.
    if (photo.slide_show)
        stop_slide_show();
    playback_delete_Info& selection = m_sharing->playback_delete_Info_s;
    selection.folders = {photo.folder};
    selection.names = {current_name()};
    selection.types = {QStringLiteral("photo")};
    selection.selected_count = 1;
    // The selection always describes exactly one photo, even inside a group, so only the shown
    // member is deleted.
    selection.group_count[0] = 0;
    selection.split[0] = 0;
    APP_LOG << "delete" << selection.folders << selection.names;
    photo.delete_kind = DELETE_SINGLE;
    m_msg_popup->open_type(msg_popup::TYPE_PLAYBACK_DELETE, rect());
}

void playback_play_photo::slot_hide_msg_popup()
{
    // Nothing happens unless the popup actually ran a deletion; closing it any other way keeps the
    // viewer as it was.
    if (!m_msg_popup->deletion_ran())
        return;
    playback_play_photo_Info& photo = m_sharing->playback_play_photo_Info_s;
    int n = group_count();
    const bool deleted = m_msg_popup->popup_result == msg_popup::RESULT_ACCEPTED;
    if (n <= 1) {
        // With a single file the viewer closes either way, and m_delete_state tells the opener
        // what happened.
        m_delete_state = deleted ? 2 : 3;
        accept();
        return;
    }
    // A member the camera kept stays where it is, shown and counted.
    if (!deleted)
        return;
    m_delete_state = 1;
    // The index check keeps removeAt in range when missing holds fewer names than group_count.
    if (m_group_index < photo.missing.size())
        photo.missing.removeAt(m_group_index);
    // Deleting the last member moves back one and shows the old previous picture. Any other
    // deletion keeps the index, which now names the old next member. For example, with n = 3 and
    // index 2, the index becomes 1 and n becomes 2.
    if (m_group_index == n - 1) {
        --m_group_index;
        --n;
        show_picture(photo.prev_image);
    } else {
        --n;
        show_picture(photo.next_image);
    }
    photo.group_count = n;
    set_file_info();
    set_play_progress_bar();
    download_full_size_image(m_group_index);
    // Once one member is left the viewer behaves as a single file: no navigation, and focus on
    // back.
    if (n <= 1) {
        m_focus_index = 4;
        ui->ctrl_prev->setEnabled(false);
        ui->ctrl_play->setEnabled(false);
        ui->ctrl_next->setEnabled(false);
    } else {
        // The neighbours changed with the deletion: nothing pre-fetched
        // before may stand for them.
        photo.prev_image = QPixmap();
        photo.next_image = QPixmap();
        download_prev_next_image();
        ui->ctrl_prev->setEnabled(true);
        ui->ctrl_play->setEnabled(true);
        ui->ctrl_next->setEnabled(true);
    }
    // Reapplies visibility and focus so the change to the enabled buttons shows at once.
    set_playback_osd_enable();
}

void playback_play_photo::on_ctrl_back_clicked()
{
    if (m_sharing->playback_play_photo_Info_s.slide_show)
        stop_slide_show();
    // Whatever m_delete_state holds from earlier group deletions is left for the opener to read.
    accept();
}

void playback_play_photo::slot_start_record()
{
    if (!isActiveWindow())
        return;
    // m_record_started stays true for the rest of this viewing; only init_playback_play_photo
    // resets it.
    m_record_started = true;
    show_recording_notice(m_recording_msg, this);
}

void playback_play_photo::slot_stop_record()
{
    if (!isActiveWindow())
        return;
    hide_recording_notice(m_recording_msg);
}

void playback_play_photo::close_active_window()
{
    // Called from hideEvent, so every way the dialog closes ends the popup, the recording notice,
    // the OSD timer and any slide show.
    if (m_msg_popup->isVisible())
        m_msg_popup->hide();
    hide_recording_notice(m_recording_msg);
    m_osd_timer->stop();
    // A slide show ends with the viewer: the next opening starts still.
    if (m_slide_timer->isActive() || m_sharing->playback_play_photo_Info_s.slide_show)
        stop_slide_show();
}

void playback_play_photo::showEvent(QShowEvent* event)
{
    APP_LOG << "show";
    QDialog::showEvent(event);
}

void playback_play_photo::hideEvent(QHideEvent* event)
{
    close_active_window();
    QDialog::hideEvent(event);
    // Emitted after the cleanup, so a receiver sees the viewer already stopped.
    emit sig_hide_playback_play_photo();
}

bool playback_play_photo::event(QEvent* event)
{
    // Casting the type to int lets these custom event numbers sit beside the built-in ones in one
    // switch.
    switch (static_cast<int>(event->type())) {
        // A swipe acts like the matching button, and only while that button is enabled, so a
        // single file ignores swipes.
        case kSlideRight:
            APP_LOG << "slide right";
            if (ui->ctrl_next->isEnabled())
                ui->ctrl_next->click();
            return true;
        case kSlideLeft:
            APP_LOG << "slide left";
            if (ui->ctrl_prev->isEnabled())
                ui->ctrl_prev->click();
            return true;
        // These gestures and long presses are consumed so QDialog never acts on them.
        case kSlideUp:
        case kSlideDown:
        case kShutterLong:
        case kModeLong:
        case kBackLong:
            APP_LOG << "custom event" << event->type();
            return true;
        default:
            return QDialog::event(event);
    }
}

// An empty press handler keeps the press from reaching QDialog; the tap is handled on release.
void playback_play_photo::mousePressEvent(QMouseEvent*) {}

void playback_play_photo::mouseReleaseEvent(QMouseEvent*)
{
    // While a popup or the recording notice is up, a tap must not toggle the controls behind it.
    if (m_msg_popup->isVisible() || m_recording_msg->isVisible())
        return;
    m_osd_enable = !m_osd_enable;
    set_playback_osd_enable();
}

void playback_play_photo::keyPressEvent(QKeyEvent* event)
{
    // viewer_key_event decides what a key means from the OSD, popup and recording state. Only keys
    // it does not claim reach QDialog's default handling.
    if (viewer_key_event(event, this, m_osd_enable, m_msg_popup->isVisible(), m_recording_msg->isVisible(),
                         m_camera) == viewer_key::not_ours)
        QDialog::keyPressEvent(event);
}

void playback_play_photo::keyReleaseEvent(QKeyEvent* event)
{
    switch (viewer_key_event(event, this, m_osd_enable, m_msg_popup->isVisible(),
                             m_recording_msg->isVisible(), m_camera)) {
        case viewer_key::not_ours:
            QDialog::keyReleaseEvent(event);
            break;
        case viewer_key::show_controls:
            // A key that should bring the controls back sets the flag before reapplying
            // visibility, like a tap on a hidden overlay.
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
