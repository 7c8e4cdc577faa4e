// MainWidget: the shutter action with its self-timer, the highlight tag, the
// camera's record reports and the LED that mirrors them.
#include "camera.h"
#include "cover_widgets.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "kv_thumbnail.h"
#include "main_widget.h"
#include "osd_widget.h"
#include "preview_widget.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "sunxi_gpio.h"
#include "view_widget.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

using namespace remote_rules;

namespace {

// How long the highlight tag stays on the OSD: tagAction's single-shot timer calls
// slot_tag_highlight_osd_hide after this many milliseconds.
constexpr int kTagPictureMs = 1500;
// Length of each LED step in tagAction; the steps run through QThread::msleep, so they hold the
// GUI thread for two steps, about 200 ms.
constexpr int kTagLedStepMs = 100;

}  // namespace

void MainWidget::shutterAction()
{
    kvSetting_timer* timers = m_kvSetting->m_timer;
    // The mode's self-timer length is read again from the settings on every press, so it replaces
    // anything the slot_change_* slots stored, and a cancelled countdown starts again at full
    // length on the next press.
    m_rec_timer = m_camera->getCurrentMode() == QLatin1String("VIDEO") ? timers->getVideoRecordTimer()
                                                                       : timers->getPhotoRecordTimer();
    qDebug() << "m_rec_timer ::" << m_rec_timer;
    if (m_camera->getIsRecording() != QLatin1String("X")) {
        if (m_recCountTimer->isActive())
            m_recCountTimer->stop();
        m_osdWidget->m_recTimerArmed = false;
        m_recCountShown = 0;
    } else {
        // From idle, the timer is armed only when the mode's self-timer is non-zero; with 0 the
        // press sends START at once.
        m_osdWidget->m_recTimerArmed = m_rec_timer != 0;
        if (m_rec_timer == 0)
            m_recCountShown = 0;
    }
    // Unarmed presses go straight to the camera: START when idle, otherwise STOP.
    if (!m_osdWidget->m_recTimerArmed) {
        const bool idle = m_camera->getIsRecording() == QLatin1String("X");
        camProtocolCMD_send(QStringLiteral("OPERATION"),
                            idle ? QStringLiteral("START") : QStringLiteral("STOP"));
        return;
    }
    if (m_recCountTimer->isActive()) {
        // A second press during the countdown cancels it.
        m_osdWidget->m_recTimerArmed = false;
        m_recCountTimer->stop();
        m_recCountShown = 0;
        // With m_recCountShown at 0, repaint sends timer_running false and an empty timer text, so
        // the countdown disappears from the OSD.
        repaint();
        return;
    }
    // The first tick shows the full count. Example: m_rec_timer 3 gives ticks showing "03 Sec",
    // "02 Sec" and "01 Sec", then a fourth tick that clears the text and sends START. The
    // recording therefore starts about four ticks after the press.
    m_recCountTimer->start(kTickMs);
}

// Each call either shows the remaining seconds and counts them down by one, or, once they reach
// zero, clears the countdown and starts the recording.
void MainWidget::kv_recTimer_handler()
{
    if (m_rec_timer > 0) {
        m_recCountShown = 1;
        // Two digits, zero-padded: 5 seconds shows as "05 Sec".
        m_recCountText = QString::asprintf("%02d", m_rec_timer) + QStringLiteral(" Sec");
        repaint();
        --m_rec_timer;
        return;
    }
    m_recCountShown = 0;
    m_recCountText.clear();
    repaint();
    // START goes out only when the countdown timer is still active and the camera still reports
    // idle. A tick that arrives after a cancel, or after a recording started some other way, sends
    // nothing.
    if (m_recCountTimer->isActive()) {
        m_recCountTimer->stop();
        if (m_camera->getIsRecording() == QLatin1String("X"))
            camProtocolCMD_send(QStringLiteral("OPERATION"), QStringLiteral("START"));
    }
}

void MainWidget::slot_change_video_rec_timer(int seconds)
{
    qDebug() << "void MainWidget::slot_change_video_rec_timer(int)" << __LINE__ << seconds;
    // Both slots write the same m_rec_timer whatever the current mode. A call during a running
    // countdown changes the seconds still to count, and the next press reloads the value from the
    // settings anyway.
    m_rec_timer = seconds;
}

void MainWidget::slot_change_photo_rec_timer(int seconds)
{
    qDebug() << "void MainWidget::slot_change_photo_rec_timer(int)" << __LINE__ << seconds;
    m_rec_timer = seconds;
}

void MainWidget::tagAction()
{
    // Cleared here and set again only by slot_tag_highlight_osd_hide. repaint sends tag_highlight
    // as its inverse, so the OSD shows the highlight for kTagPictureMs.
    m_tagReady = false;
    // Both colours, then off, 100 ms each, before the capture pattern.
    m_gpio->set_gpio_2color_led(3);
    QThread::msleep(kTagLedStepMs);
    m_gpio->set_gpio_2color_led(0);
    QThread::msleep(kTagLedStepMs);
    // After the two steps, setLed puts back the LED pattern of the current capture mode.
    setLed();
    // The command and its argument are joined with a comma into a single queue entry.
    m_camera->setCmdQueueData(QStringLiteral("HIGHTLIGHT") + QLatin1Char(',') +
                              QStringLiteral("TAG-HIGHLIGHT"));
    // The power-save tick restarts only when isPreviewOK returns 0 for the current video
    // resolution and frame rate.
    if (m_camera->isPreviewOK(m_camera->getCurrentVideoRes(), m_camera->getCurrentVideoFps()) == 0)
        m_powersaveTimer->start(kTickMs);
    show_tag_highlight_osd();
}

void MainWidget::show_tag_highlight_osd()
{
    emit sig_tag_highlight_osd();
    repaint();
    // The single shot is bound to this widget. A second tag within 1500 ms leaves two hides
    // pending, and the first of them ends the highlight early.
    QTimer::singleShot(kTagPictureMs, this, &MainWidget::slot_tag_highlight_osd_hide);
}

void MainWidget::slot_tag_highlight_osd_hide()
{
    m_tagReady = true;
    repaint();
}

void MainWidget::slot_start_record()
{
    qDebug() << "void MainWidget::slot_start_record()" << __LINE__;
    const QString mode = m_camera->getCurrentMode();
    const bool settingsShown = m_settingTop->isVisible() || m_settingTop_hero4->isVisible();
    qDebug() << "slot_start_record" << (m_isFirstCheck ? "true" : "false") << getisPB() << m_displayMode
             << mode << (m_settingTop->isHidden() ? "true" : "false")
             << (m_settingTop_hero4->isHidden() ? "true" : "false") << m_mediaStatus;
    // Power save stops before any branch runs, so whichever screen handles the record is awake.
    kv_powersave_stop();
    // During the first check no screen is touched; only the LED is set below.
    if (!m_isFirstCheck) {
        if (m_kvThumbnail->isVisible()) {
            emit sig_thumbnail_start_record();
        } else if (m_kvPlayback->isVisible()) {
            emit sig_playback_start_record();
        } else if (videoViewShown() && m_displayMode == displayMode_Playback) {
            if (m_previewWidget->isVisible()) {
                m_pbDeletePopup = 0;
                m_pbDeleteYes = 0;
                m_cameraInfo.m_isRecording = 1;
                repaint();
                viewWidget* view = m_previewWidget->m_viewWidget;
                if (view->m_pause_toggle == 0)
                    view->togglePause();
                else
                    m_previewWidget->drawframe();
            }
        } else if (m_displayMode <= displayMode_Screen_Save) {
            m_isbusy = true;
            // Views change only when no settings menu is up, or when the camera itself is in
            // SETTING mode.
            if (mode == QLatin1String("SETTING") || !settingsShown) {
                if (m_kvSetting->isVisible())
                    m_kvSetting->hide();
                if (m_animationWidget->isVisible())
                    m_animationWidget->hide();
                // With m_mediaStatus 2 or 3 no view is changed.
                if (m_mediaStatus != 2 && m_mediaStatus != 3) {
                    // The preview is torn down and the record time reset to 00:00:00 only when the
                    // display mode is at or below displayMode_OSD_Off and getCurrentStreaming(1,
                    // 1) returns 0.
                    if (m_displayMode <= displayMode_OSD_Off && m_camera->getCurrentStreaming(1, 1) == 0) {
                        m_osdWidget->setRecTime(QStringLiteral("00:00:00"));
                        m_previewWidget->setCameraStatus(previewWidget::cameraPreviewMode_NoPreview);
                        m_previewWidget->hideViewWidget();
                        m_previewWidget->hide();
                    }
                    slot_start_show();
                }
                if (m_displayMode == displayMode_Screen_Save)
                    m_isbusy = false;
            }
        }
    }
    setLed();
}

void MainWidget::slot_stop_record()
{
    qDebug() << "slot_stop_record";
    const QString model = m_camera->getCurrentModel();
    const QString mode = m_camera->getCurrentMode();
    const QString subMode = m_camera->getCurrentSubMode();
    const QString burst = m_camera->getCurrentMultiBurst();
    const QString lapse = m_camera->getCurrentMultiTimelapse();
    if (!m_isFirstCheck) {
        if (m_kvThumbnail->isVisible()) {
            emit sig_thumbnail_stop_record();
            // In each playback branch the thumbnail page is reloaded, so the file just recorded is
            // listed.
            m_kvThumbnail->thumbnail_reload_page();
        } else if (m_kvPlayback->isVisible()) {
            emit sig_playback_stop_record();
            m_kvThumbnail->thumbnail_reload_page();
        } else if (videoViewShown() && m_displayMode == displayMode_Playback) {
            if (m_previewWidget->isVisible()) {
                m_cameraInfo.m_isRecording = 0;
                repaint();
                m_previewWidget->drawframe();
            }
            m_kvThumbnail->thumbnail_reload_page();
        } else if (m_displayMode <= displayMode_Screen_Save) {
            const bool settingsShown = m_settingTop->isVisible() || m_settingTop_hero4->isVisible();
            // The same condition as in slot_start_record decides whether the live view is shown
            // again.
            if (!settingsShown || mode == QLatin1String("SETTING"))
                slot_start_show();
        }
    }
    m_gpio->timer_rec_red_led_stop();
    qDebug() << "slot_stop_record" << __LINE__ << model << mode << subMode << burst << lapse;
    // burst and lapse are read only for the log line. The end-of-record pattern depends on model,
    // mode and submode, and is applied after the record blink has been stopped.
    applyLed(endOfRecordLed(isHero4Model(model), mode, subMode));
}

// HERO4 models are keyed by submode and other models by mode. captureRateSource picks which camera
// getter supplies the rate string, and captureLed turns that string into a pattern. With
// RateSource::None the rate stays empty.
void MainWidget::setLed()
{
    const bool hero4 = isHero4Model(m_camera->getCurrentModel());
    const QString modeOrSub = hero4 ? m_camera->getCurrentSubMode() : m_camera->getCurrentMode();
    QString rate;
    switch (captureRateSource(hero4, modeOrSub)) {
        case RateSource::Hero3Burst:
            rate = m_camera->getCurrentMultiBurstSettings();
            break;
        case RateSource::Hero3Timelapse:
            rate = m_camera->getCurrentMultiTimelapseSettings();
            break;
        case RateSource::Hero4Continuous:
            rate = m_camera->getCurrentContinuousSettings();
            break;
        case RateSource::Hero4Burst:
            rate = m_camera->getCurrentMultiBurst();
            break;
        case RateSource::Hero4Timelapse:
            rate = m_camera->getCurrentMultiTimelapse();
            break;
        case RateSource::Hero4NightInterval:
            rate = m_camera->getCurrentMultiNightInterval();
            break;
        case RateSource::None:
            break;
    }
    applyLed(captureLed(hero4, modeOrSub, rate));
}

// pattern.ms and pattern.count are passed on only for the kinds whose GPIO call takes them. Steady
// sets the two-colour LED to 1, and Unchanged leaves the LED as it is.
void MainWidget::applyLed(const LedPattern& pattern)
{
    switch (pattern.kind) {
        case LedPattern::Video:
            m_gpio->timer_video_red_led_start();
            break;
        case LedPattern::Flash:
            m_gpio->toggle_red_led_on(pattern.ms);
            break;
        case LedPattern::Burst:
            m_gpio->timer_burst_red_led_start(pattern.ms, pattern.count);
            break;
        case LedPattern::Interval:
            m_gpio->timer_timelapse_red_led_start(pattern.ms);
            break;
        case LedPattern::Toggle:
            m_gpio->timer_toggle_red_led_start(pattern.ms, pattern.count);
            break;
        case LedPattern::Steady:
            m_gpio->set_gpio_2color_led(1);
            break;
        case LedPattern::Unchanged:
            break;
    }
}
