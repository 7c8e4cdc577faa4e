// MainWidget: the camera snapshot, the display feed and the card watch of
// the playback screens.
#include "camera.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "kv_thumbnail.h"
#include "main_widget.h"
#include "osd_widget.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "view_widget.h"

#include <QDebug>
#include <QTimer>

namespace {

// The four card counters: remaining video, videos, remaining pictures, pictures.
struct CardCounters {
    // cardCounters fills these by brace initialisation in declaration order, so reordering the
    // fields would mix up the counters.
    unsigned remainVideo, videos, remainPhotos, photos;

    // True only when all four counters equal value. The card watch uses it to tell a card reported
    // empty apart from a reported card.
    bool all(unsigned value) const
    {
        return remainVideo == value && videos == value && remainPhotos == value && photos == value;
    }
};

CardCounters cardCounters(const camera& c)
{
    return {c.getCameraInfo(camera::TAP_REMAINING_VIDEO), c.getCameraInfo(camera::TAP_VIDEO_COUNT),
            c.getCameraInfo(camera::TAP_REMAINING_PHOTOS), c.getCameraInfo(camera::TAP_PHOTO_COUNT)};
}

}  // namespace

// Refreshes the camera snapshot and the OSD texts through status_feed::refresh, then pushes them
// to the OSD by model and mode. While a playback screen is in front it watches the card, and at
// the end it stores the counters for the next call.
void MainWidget::update_cameraInfo()
{
    status_feed::refresh(*m_camera, m_cameraInfo, m_texts, m_isHero4, m_hero4SubMode);
    const cameraInfo& info = m_cameraInfo;
    const QString& mode = info.m_camMode;
    m_osdWidget->setCamBattery(info.m_camBattery);
    if (m_isHero4) {
        // This HERO4 video test reads getCurrentMode(), while the other branches compare
        // info.m_camMode. The record time is shown only while recording and when
        // TAP_REC_TIME_TOTAL is non-zero.
        if (m_camera->getCurrentMode() == QLatin1String("VIDEO")) {
            m_osdWidget->setModeSetting(info.m_videoWindow);
            m_osdWidget->setModeFileNum(m_texts.m_videoCountText);
            m_osdWidget->setModeRemain(m_texts.m_videoRemainText);
            if (info.m_isRecording != 0 && m_camera->getCameraInfo(camera::TAP_REC_TIME_TOTAL) != 0)
                m_osdWidget->setRecTime(m_texts.m_recTimeText);
        } else if (mode == QLatin1String("PHOTO")) {
            m_osdWidget->setModeSetting(m_texts.m_photoSettingText);
            m_osdWidget->setModeFileNum(m_texts.m_photoCountText);
            m_osdWidget->setModeRemain(m_texts.m_photoRemainText);
        } else if (mode == QLatin1String("MULTISHOT")) {
            m_osdWidget->setModeSetting(m_texts.m_multiSettingText);
            m_osdWidget->setModeFileNum(m_texts.m_photoCountText);
            m_osdWidget->setModeRemain(m_texts.m_photoRemainText);
            // In multishot, the record time shows only for Time Lapse or Night Lapse, while
            // recording, and when TAP_STATUS_49 is non-zero.
            const bool lapse = info.m_multiSubMode == QLatin1String("Time Lapse") ||
                               info.m_multiSubMode == QLatin1String("Night Lapse");
            if (lapse && info.m_isRecording != 0 && m_camera->getCameraInfo(camera::TAP_STATUS_49) != 0)
                m_osdWidget->setRecTime(m_texts.m_recTimeText);
        }
    } else {
        if (mode == QLatin1String("VIDEO")) {
            m_osdWidget->setModeSetting(info.m_videoWindow);
            m_osdWidget->setModeFileNum(m_texts.m_videoCountText);
            m_osdWidget->setModeRemain(m_texts.m_videoRemainText);
            if (info.m_isRecording != 0)
                m_osdWidget->setRecTime(m_texts.m_recTimeText);
        } else if (mode == QLatin1String("PHOTO") || mode == QLatin1String("BURST") ||
                   mode == QLatin1String("TIMELAPSE")) {
            // PHOTO takes the photo text, BURST the burst text, and the only remaining mode,
            // TIMELAPSE, the timelapse text.
            m_osdWidget->setModeSetting(mode == QLatin1String("PHOTO")   ? m_texts.m_photoSettingText
                                        : mode == QLatin1String("BURST") ? m_texts.m_burstSettingText
                                                                         : m_texts.m_timelapseSettingText);
            m_osdWidget->setModeFileNum(m_texts.m_photoCountText);
            m_osdWidget->setModeRemain(m_texts.m_photoRemainText);
            if (mode == QLatin1String("TIMELAPSE") && info.m_isRecording != 0)
                m_osdWidget->setRecTime(m_texts.m_recTimeText);
        }
    }

    // The card, while a playback screen is in front.
    const CardCounters counters = cardCounters(*m_camera);
    const bool playbackInFront = m_kvThumbnail->isVisible() || m_kvPlayback->isVisible() ||
                                 (videoViewShown() && m_displayMode == remote_rules::displayMode_Playback);
    if (playbackInFront) {
        // The counter value that, together with getIsSdcardIn() returning 0, counts as no card: 0
        // on HERO4 and camera::kNotReported on other models.
        const unsigned empty = m_isHero4 ? 0u : unsigned(camera::kNotReported);
        const int card = m_camera->getIsSdcardIn();
        // With no card, the thumbnail list is told, and playback closes back to the thumbnails.
        // The preview returns to the thumbnails only while it shows a video and nothing is
        // recording.
        if (card == 0 && counters.all(empty)) {
            if (m_isPowerSave)
                kv_powersave_awake();
            emit sig_thumbnail_sd_status_change(0);
            if (m_kvPlayback->isVisible()) {
                emit sig_close_playback();
                m_kvPlayback->hide();
                startPowersaveTick();
                m_kvThumbnail->show();
            } else if (m_previewWidget->isVisible() && m_isPbVideo && info.m_isRecording == 0) {
                qDebug() << "Back to thumbanail";
                startPowersaveTick();
                m_pbDeletePopup = 0;
                m_pbDeleteYes = 0;
                repaint();
                m_previewWidget->hideViewWidget();
                m_previewWidget->hide();
                m_kvThumbnail->show();
            }
        } else if (card == 1 && m_camera->getCameraInfo(camera::TAP_RECORDING) == 0 && !counters.all(empty)) {
            bool moved;
            // Normally the file counts are compared. Non-HERO4 cameras in PLAYBACK mode compare
            // the remaining values instead. Example: photos going from 12 to 13 counts as moved.
            if (m_isHero4 || m_camera->getCurrentMode() != QLatin1String("PLAYBACK"))
                moved = int(counters.videos) != m_prevVideoCount || int(counters.photos) != m_prevPhotoCount;
            else
                moved = int(counters.remainVideo) != m_prevVideoRemain ||
                        int(counters.remainPhotos) != m_prevPhotoRemain;
            if (moved) {
                if (m_isPowerSave)
                    kv_powersave_awake();
                if (m_kvPlayback->isVisible()) {
                    emit sig_playback_sd_status_change(1);
                } else if (m_previewWidget->isVisible()) {
                    m_noSdCard = 0;
                    repaint();
                    // The frame is redrawn only when a view widget exists and is paused.
                    if (m_previewWidget->m_viewWidget && m_previewWidget->m_viewWidget->m_pause_toggle)
                        m_previewWidget->drawframe();
                } else if (m_kvThumbnail->isVisible()) {
                    emit sig_thumbnail_sd_status_change(1);
                }
            }
        }
    }
    // The counters are stored on every call, even with no playback screen in front, so the first
    // comparison after playback opens is made against the latest update.
    m_prevVideoRemain = int(counters.remainVideo);
    m_prevVideoCount = int(counters.videos);
    m_prevPhotoRemain = int(counters.remainPhotos);
    m_prevPhotoCount = int(counters.photos);
}

// Builds an output_osd_info_s from the snapshot and the texts and emits it through changeOSD;
// nothing is drawn here. is_hero4 comes from m_cameraInfo.m_cameraModel, while osd.model comes
// from getCurrentModel().
void MainWidget::repaint()
{
    const bool hero4 = remote_rules::isHero4Model(m_cameraInfo.m_cameraModel);
    output_osd_info_s osd;
    osd.is_hero4 = hero4 ? 1 : 0;
    osd.cam_mode = int(m_camera->getCameraInfo(camera::TAP_CURRENT_MODE));
    osd.sub_mode = m_hero4SubMode;
    osd.cam_battery = m_cameraInfo.m_camBattery;
    osd.remote_battery = m_kvBattery;
    osd.osd_show = m_osdShow;
    osd.tag_only = m_tagOnly;
    osd.wifi_level = m_wifiLevel;
    osd.model = m_camera->getCurrentModel();
    osd.rec_time = m_texts.m_recTimeText;
    osd.video_setting = m_cameraInfo.m_videoWindow;
    osd.photo_setting = m_texts.m_photoSettingText;
    // HERO4 sends its multishot text and no timelapse text. Other models send the burst and
    // timelapse texts.
    osd.multi_setting = hero4 ? m_texts.m_multiSettingText : m_texts.m_burstSettingText;
    osd.timelapse_setting = hero4 ? QString() : m_texts.m_timelapseSettingText;
    osd.video_file_num = m_texts.m_videoCountText;
    osd.video_remain = m_texts.m_videoRemainText;
    osd.file_num = m_texts.m_photoCountText;
    osd.remain = m_texts.m_photoRemainText;
    osd.is_recording = m_cameraInfo.m_isRecording;
    osd.no_sdcard = m_noSdCard;
    osd.rec_progress = int(m_camera->getCameraInfo(camera::TAP_REC_TIME_TOTAL));
    osd.is_playback = m_isPbVideo;
    osd.del_popup = m_pbDeletePopup;
    osd.del_yes = m_pbDeleteYes;
    osd.pb_title = m_pbFileName;
    osd.tag_highlight = !m_tagReady;
    osd.timer_running = m_recCountShown != 0;
    // The timer text is sent only while the countdown is shown, so text left over from a finished
    // countdown never reaches the OSD.
    osd.timer_text = m_recCountShown != 0 ? m_recCountText : QString();
    emit changeOSD(osd);
}

// Power-down is skipped while the connect timer runs, while the Wi-Fi settings are visible, or for
// HERO4-family cameras. m_powerdownHandled is set before slot_goto_powerdown is called, so later
// checks do not call it again; nothing in this method clears it.
void MainWidget::slot_check_painting_osd()
{
    if (m_camConnectTimer->isActive() || m_kvSetting->m_wifi->isVisible() || m_camera->isHero4Family())
        return;
    if (m_previewWidget->getCameraStatus() == previewWidget::cameraPreviewMode_PowerDown ||
        m_powerdownHandled)
        return;
    m_powerdownHandled = 1;
    slot_goto_powerdown();
}

void MainWidget::slot_camera_data_ok()
{
    // While the power-off menu is visible, camera data changes nothing.
    if (m_powerOffMenu->isVisible())
        return;
    qDebug() << __func__ << __LINE__;
    m_displayMode = remote_rules::displayMode_Camera_OSD;
    slot_start_show();
}
