/*
 * The viewer runs on two downloader channels and one key handler. requestPicture marks a
 * main-channel reply as awaited, and slot_file_downloaded_complete paints that reply and then
 * calls prefetchNeighbour. The neighbour's reply fills m_info.m_thumbnail and sets m_ready, so
 * keys are taken again. M and the slide timer both end in showMember, which puts up that kept
 * thumbnail and asks for the next full picture. A single file's delete goes back to the thumbnail
 * page by signal; a group member is deleted here through the catalogue, and memberDeleted moves
 * the index and redraws the labels.
 */
#include "kv_playback.h"

#include "camera_picture.h"
#include "file_downloader.h"
#include "thumbnaildata.h"
#include "ui_kv_playback.h"

#include <QDebug>
#include <QKeyEvent>
#include <QTimer>

namespace {

const QString kPictures = QStringLiteral(":/playback/images/playback/");
const QString kBlack = QStringLiteral(":/main/images/black_bg.png");
// A refused reply is logged as hexadecimal text, this much of it.
constexpr int kLoggedBytes = 64;

// Loads a picture from the playback resource folder by its bare file name.
QPixmap picture(const char* name)
{
    return QPixmap(kPictures + QLatin1String(name));
}

// A complete JPEG stream: its start and end-of-image markers.
bool wholeJpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xD8") && bytes.endsWith("\xFF\xD9");
}

}  // namespace

// The timer, catalogue and downloader are children of the dialog and go with it; only ui is
// deleted by hand in the destructor.
kv_playback::kv_playback(QWidget* parent)
    : kv_media_screen(parent),
      m_slideTimer(new QTimer(this)),
      m_thumbnaildata(new thumbnaildata(this)),
      m_downloader(new File_Downloader(this)),
      ui(new Ui::kv_playback)
{
    setObjectName(QStringLiteral("kv_playback"));
    ui->setupUi(this);
    // False: the viewer does not raise the question; it keeps the stacking order of the form.
    setMarks(ui->bat_lv, ui->delete_popup, false);
    // Black where no picture lies (the picture's own black may be missing).
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    ui->label->setScaledContents(true);
    // The picture, name, battery, question and cover start hidden; the main window's calls show
    // them as each is set.
    for (QLabel* hidden : {ui->bat_lv, ui->label, ui->file_name, ui->delete_popup, ui->pb_cam_msg})
        hidden->hide();
    ui->delete_popup->setAttribute(Qt::WA_TranslucentBackground);
    ui->pb_cam_msg->setAttribute(Qt::WA_TranslucentBackground);
    // Each tick of the slide timer moves one member on through slot_slide_show.
    connect(m_slideTimer, &QTimer::timeout, this, &kv_playback::slot_slide_show);
    connect(m_downloader, &File_Downloader::sig_file_download_complete, this,
            &kv_playback::slot_file_downloaded_complete);
    connect(m_downloader, &File_Downloader::sig_file_download_next_complete, this,
            &kv_playback::slot_file_downloaded_next_complete);
}

kv_playback::~kv_playback()
{
    delete ui;
}

// ---- what the main window calls --------------------------------------------------

void kv_playback::set_playback_image(const QPixmap& picture)
{
    ui->label->setPixmap(picture);
    ui->label->show();
}

void kv_playback::file_download(const QUrl& url)
{
    // A single photo (group count below 1) takes keys at once. A group waits until the neighbour's
    // thumbnail is in, when slot_file_downloaded_next_complete sets m_ready to 1.
    m_ready = m_info.m_groupCount < 1 ? 1 : 0;
    requestPicture(url);
}

void kv_playback::set_file_name(const QString& name)
{
    ui->file_name->setText(name);
    ui->file_name->show();
}

void kv_playback::set_play_state()
{
    ui->pb_play_state->setPixmap(picture(m_slideShow ? "pb_pause.png" : "pb_play.png"));
    ui->pb_play_state->show();
}

void kv_playback::set_play_time()
{
    // The counter is one-based: m_groupIndex 2 of 5 members gives "3  of  5".
    m_playTime = m_info.m_groupCount < 1
                     ? QStringLiteral("1  of  1")
                     : QString::asprintf("%d  of  %d", m_groupIndex + 1, m_info.m_groupCount);
    ui->pb_play_time->setText(m_playTime);
    ui->pb_play_time->show();
}

void kv_playback::set_play_progress_bar()
{
    ui->pb_progress_bg->show();
    ui->pb_progress_action->show();
    // Multiplying before dividing keeps the integer result exact enough: index 1 of 4 gives 2 *
    // 320 / 4 = 160 px, and the last member fills all 320.
    const int width = m_info.m_groupCount < 1 ? 320 : (m_groupIndex + 1) * 320 / m_info.m_groupCount;
    ui->pb_progress_action->resize(width, 5);
}

void kv_playback::slot_set_playbackInfo(playbackInfo info)
{
    qDebug() << "kv_playback::slot_set_playbackInfo";
    m_info = info;
}

void kv_playback::slot_set_photo_ui()
{
    for (QLabel* label : {ui->pb_progress_action, ui->pb_progress_bg, ui->pb_play_state, ui->pb_play_time})
        label->hide();
}

// ---- downloads ---------------------------------------------------------------------

void kv_playback::slot_file_downloaded_complete(bool ok)
{
    qDebug() << "kv_playback::slot_file_downloaded_complete : " << m_groupIndex + 1 << " of "
             << m_info.m_groupCount;
    // Both tests are needed. The flag drops a second reply after one was taken, and the URL drops
    // a reply for a request that requestPicture has since replaced.
    if (!m_waitingPicture || m_downloader->downloaded_url() != m_info.m_url) {
        // A member left behind (the slide show moves on without waiting).
        qDebug() << "kv_playback: reply for" << m_downloader->downloaded_url().toString() << "dropped";
        return;
    }
    // Cleared before the reply is used, so a repeated completion for the same URL is dropped.
    m_waitingPicture = false;
    if (ok) {
        const QByteArray bytes = m_downloader->downloaded_data();
        // Only a complete JPEG stream is decoded. Anything else leaves the kept thumbnail on
        // screen and is logged as its first 64 bytes in hex, with its size.
        const QImage image = wholeJpeg(bytes) ? media::decodeCameraImage(bytes) : QImage();
        if (!image.isNull()) {
            m_image = QPixmap::fromImage(image);
            ui->label->setPixmap(m_image);
            ui->label->show();
        } else {
            qDebug() << "slot_file_downloaded_complete" << __LINE__
                     << '"' + bytes.left(kLoggedBytes).toHex() + '"' << bytes.size() << "bytes";
        }
    }
    // The neighbour is fetched even after a failed picture, so m_ready still comes back and the
    // keys work again.
    if (m_info.m_groupCount >= 1)
        prefetchNeighbour();
}

void kv_playback::prefetchNeighbour()
{
    // This is the next member, or the one before when the last is shown. With 5 members, index 4
    // fetches 3 and index 1 fetches 2; with one member, index 0 asks for -1.
    const int neighbour = m_groupIndex + 1 < m_info.m_groupCount ? m_groupIndex + 1 : m_groupIndex - 1;
    // value() gives an empty name outside the list: no URL, the request fails.
    const QString name = m_info.m_groupFiles.value(neighbour);
    m_nextUrl = QUrl(m_thumbnaildata->getcurrURL(m_info.m_folder, name));
    qDebug() << "kv_playback::slot_file_downloaded_complete : " << m_nextUrl.toString();
    // Set before the request, so a reply that comes back at once is still taken.
    m_waitingNeighbour = true;
    m_downloader->file_download_next(m_nextUrl);
}

void kv_playback::requestPicture(const QUrl& url)
{
    // The drop test in slot_file_downloaded_complete compares against this URL, so it must be
    // stored before the download starts.
    m_info.m_url = url;
    m_waitingPicture = true;
    // A prefetch still in flight when the user steps is dropped. m_ready then keeps what
    // showMember set (0 for a group) until the next prefetch answers.
    m_waitingNeighbour = false;
    m_downloader->file_download(url);
}

void kv_playback::slot_file_downloaded_next_complete()
{
    if (!m_waitingNeighbour || m_downloader->downloaded_next_url() != m_nextUrl) {
        qDebug() << "kv_playback: pre-fetch for" << m_downloader->downloaded_next_url().toString()
                 << "dropped";
        return;
    }
    m_waitingNeighbour = false;
    // Stored but not shown: showMember puts it up at the next step, until the full picture
    // replaces it.
    m_info.m_thumbnail = QPixmap::fromImage(media::decodeCameraImage(m_downloader->downloaded_next_data()));
    m_ready = 1;
    // The time since the last M step, or 0 before any step.
    qDebug() << "kv_playback::slot_file_downloaded_next_complete : "
             << (m_stepTime.isValid() ? m_stepTime.elapsed() : 0);
}

// ---- keys ------------------------------------------------------------------------------

void kv_playback::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    qDebug() << "kv_playback::keyReleaseEvent :" << key;
    // Other keys go to QDialog's own handling.
    if (key != Qt::Key_S && key != Qt::Key_M && key != Qt::Key_D) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    // While a group member is being deleted, S, M and D all do nothing.
    if (m_deleting)
        return;
    // While the camera records, only S acts, asking the owner to stop the recording.
    if (m_recording) {
        if (key == Qt::Key_S)
            emit sig_playback_thumnail_recording_stop();
        return;
    }
    if (!m_ready)
        return;
    // With the question open, S deletes or closes according to the choice, M flips the choice, and
    // D closes the whole viewer.
    if (m_deletePopup) {
        if (key == Qt::Key_S) {
            if (m_deleteYes)
                confirmDelete();
            else
                closePopup();
        } else if (key == Qt::Key_M) {
            // Flips between 0 and 1 and redraws the question to match.
            m_deleteYes = 1 - m_deleteYes;
            set_delete_popup(1, m_deleteYes);
        } else {
            closeViewer();
        }
        return;
    }
    // A single photo has nothing to step through or play: only D acts.
    if (m_info.m_groupCount < 1) {
        if (key == Qt::Key_D)
            closeViewer();
        return;
    }
    // During a slide show M is ignored: S pauses it and D closes.
    if (m_slideTimer->isActive()) {
        if (key == Qt::Key_S)
            toggleSlideShow();
        else if (key == Qt::Key_D)
            closeViewer();
        return;
    }
    if (key == Qt::Key_S)
        toggleSlideShow();
    else if (key == Qt::Key_M)
        step("kv_playback::keyReleaseEvent : ");
    else
        closeViewer();
}

// The play/pause mark is redrawn before the timer changes, so it always shows what the next S will
// do.
void kv_playback::toggleSlideShow()
{
    m_slideShow = !m_slideShow;
    set_play_state();
    if (m_slideShow)
        m_slideTimer->start(kSlideShowMs);
    else
        m_slideTimer->stop();
}

void kv_playback::stopSlideShow()
{
    // Returns early when the timer is idle. Otherwise set_play_state would show the play mark
    // again on a single photo whose play labels slot_set_photo_ui hid.
    if (!m_slideTimer->isActive())
        return;
    m_slideShow = false;
    set_play_state();
    m_slideTimer->stop();
}

// The slide show stops first, so no tick can step after closing. closePopup leaves the question
// shut with "no" chosen for the next opening.
void kv_playback::closeViewer()
{
    stopSlideShow();
    closePopup();
    emit sig_playback_close();
    accept();
}

void kv_playback::step(const char* who)
{
    // Started here for the log in slot_file_downloaded_next_complete.
    m_stepTime.start();
    ++m_groupIndex;
    // Past the last member the viewer closes: with 5 members, index 4 becomes 5, which is not
    // below 5.
    if (m_groupIndex >= m_info.m_groupCount) {
        // The last member was shown.
        closeViewer();
        return;
    }
    qDebug() << who << m_groupIndex + 1 << " of " << m_info.m_groupCount;
    showMember(who);
}

void kv_playback::showMember(const char* who)
{
    // The kept thumbnail goes up at once; the full picture replaces it when its reply comes.
    ui->label->setPixmap(m_info.m_thumbnail);
    const QString name = m_info.m_groupFiles.value(m_groupIndex);
    const QUrl url(m_thumbnaildata->getcurrMedia(m_info.m_folder, name));
    qDebug() << who << url.toString();
    // A group shown here has members, so m_ready is normally 0 until the neighbour's thumbnail
    // arrives.
    m_ready = m_info.m_groupCount <= 0 ? 1 : 0;
    requestPicture(url);
    set_file_name(name);
    set_play_progress_bar();
    set_play_time();
}

void kv_playback::slot_slide_show()
{
    // Same path as step, but m_stepTime is not restarted. At the end closeViewer also stops the
    // timer.
    ++m_groupIndex;
    if (m_groupIndex >= m_info.m_groupCount) {
        closeViewer();
        return;
    }
    qDebug() << "kv_playback::slot_slide_show : " << m_groupIndex + 1 << " of " << m_info.m_groupCount;
    showMember("kv_playback::slot_slide_show : ");
}

// ---- deleting --------------------------------------------------------------------------

void kv_playback::slot_playback_longkey()
{
    // A second long press, or one during a delete, does nothing.
    if (m_deletePopup || m_deleting)
        return;
    m_deletePopup = 1;
    // Opens with the choice closePopup last left, which is "no".
    set_delete_popup(1, m_deleteYes);
    // The slide show stops so the timer cannot move on while the question is up.
    stopSlideShow();
}

void kv_playback::confirmDelete()
{
    // Photos, and groups of one member, are deleted as a whole entry by the thumbnail page; only a
    // larger burst or time-lapse loses one member here.
    const bool group = m_info.m_type == QLatin1String("burst") || m_info.m_type == QLatin1String("timelapse");
    if (!group || m_info.m_groupCount == 1) {
        // The thumbnail page deletes the entry it has open.
        closePopup();
        emit sig_playback_file_delete();
        accept();
        return;
    }
    playback_file_delete();
}

void kv_playback::playback_file_delete()
{
    const QString name = m_info.m_groupFiles.value(m_groupIndex);
    qDebug() << "kv_playback::playback_file_delete : " << '"' + name + '"';
    // Sent even for an empty name, so memberDeleted's end signal always pairs with it.
    emit sig_playback_file_delete_start();
    // A member outside the list has no name: nothing is sent (a request
    // without a name would address the whole folder).
    if (name.isEmpty()) {
        memberDeleted(-1);
        return;
    }
    // The keys do nothing until the camera has answered.
    m_deleting = true;
    // A single request; results.value(0, -1) counts an empty result list as a failure.
    m_thumbnaildata->deleteFiles({thumbnaildata::deletion::file(
                                     m_info.m_isHero4, m_info.m_camPassword.toUtf8(), m_info.m_folder, name)},
                                 this, [this](const QVector<int>& results) {
                                     m_deleting = false;
                                     memberDeleted(results.value(0, -1));
                                 });
}

void kv_playback::memberDeleted(int result)
{
    if (result >= 0) {
        // Guarded, so an index outside the list removes nothing but the count still drops.
        if (m_groupIndex >= 0 && m_groupIndex < m_info.m_groupFiles.size())
            m_info.m_groupFiles.removeAt(m_groupIndex);
        ui->label->setPixmap(m_info.m_thumbnail);
        const int oldCount = m_info.m_groupCount;
        // With 3 members, deleting index 2 (the last) leaves 2 members showing index 1. Deleting
        // index 0 keeps index 0, which now names the former second member.
        m_info.m_groupCount = oldCount - 1;
        if (m_groupIndex + 1 >= oldCount)
            --m_groupIndex;
        const QString current = m_info.m_groupFiles.value(m_groupIndex);
        const QUrl url(m_thumbnaildata->getcurrMedia(m_info.m_folder, current));
        qDebug() << "kv_playback::playback_file_delete : " << url.toString();
        // For a group still holding members this is 0 again until the new neighbour's thumbnail
        // comes.
        m_ready = m_info.m_groupCount <= 0 ? 1 : 0;
        requestPicture(url);
        set_file_name(current);
        set_play_progress_bar();
        set_play_time();
    }
    // Sent on failure too; the question closes only after the end signal.
    emit sig_playback_file_delete_end();
    closePopup();
}

// ---- covers, showing and hiding ---------------------------------------------------------

void kv_playback::blacken()
{
    // The next opening starts on black rather than the last picture.
    ui->label->setPixmap(QPixmap(kBlack));
}

void kv_playback::slot_close_playback()
{
    blacken();
    // The slide show stops so no tick steps a viewer that is being closed.
    stopSlideShow();
    closePopup();
}

void kv_playback::slot_playback_start_record()
{
    // The question is closed first; the cover is raised above the picture and the labels.
    m_recording = true;
    closePopup();
    ui->pb_cam_msg->setPixmap(picture("pb_recording.png"));
    ui->pb_cam_msg->show();
    ui->pb_cam_msg->raise();
}

void kv_playback::slot_playback_stop_record()
{
    m_recording = false;
    ui->pb_cam_msg->hide();
}

void kv_playback::slot_sd_status_change(int present)
{
    // A card back hides whatever cover pb_cam_msg holds, including the recording one.
    if (present) {
        ui->pb_cam_msg->hide();
        return;
    }
    // Without a card the slide show and question end and the no-card cover goes on top.
    stopSlideShow();
    closePopup();
    ui->pb_cam_msg->setPixmap(picture("pb_no_card2.png"));
    ui->pb_cam_msg->show();
    ui->pb_cam_msg->raise();
}

void kv_playback::showEvent(QShowEvent* event)
{
    qDebug() << "kv_playback::showEvent";
    // The main window clears m_recording before each opening: a cover left
    // from the showing before goes with it.
    if (!m_recording)
        ui->pb_cam_msg->hide();
    QDialog::showEvent(event);
}

void kv_playback::hideEvent(QHideEvent* event)
{
    qDebug() << "kv_playback::hideEvent";
    // The picture is blackened on every hide, so a reopened viewer never flashes the old photo.
    blacken();
    QDialog::hideEvent(event);
}
