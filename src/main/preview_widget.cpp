/*
 * Implements the preview container. The view and its player are built only when first needed, by
 * showViewWidget or play. createView then wires the renderer to this widget's OSD signals, and the
 * view's and player's reports to this widget's relay slots. setCameraStatus chooses between the
 * live view and one of two status pictures in msg_camera_disconnected. It remembers the previous
 * mode so the view is reshown only when preview is entered. processingOSD refreshes the three
 * values the player reads through the pointers takeProgramState handed over, then forwards the
 * record to the renderer.
 */
#include "preview_widget.h"

#include "camera.h"
#include "ui_preview_widget.h"
#include "view_widget.h"
#include "wifi.h"

#include <QDebug>
#include <QPixmap>

namespace {

// Qt resource paths of the two status pictures that setCameraStatus puts into
// msg_camera_disconnected.
const char* const kNoCameraPicture = ":/main/images/kv_no_camera_connected.png";
const char* const kCameraOffPicture = ":/main/images/kv_camera_poweroff.png";

}  // namespace

// The view is not built here: m_viewWidget stays null until showViewWidget or play needs it.
previewWidget::previewWidget(wifi* w, camera* cam, QWidget* parent)
    : QWidget(parent), ui(new Ui_previewWidget), m_wifi(w), m_camera(cam)
{
    ui->setupUi(this);
    // A black, auto-filled window background, so the area behind the status picture and the view
    // is black rather than the style's default.
    QPalette black = palette();
    black.setColor(QPalette::Window, QColor(0, 0, 0));
    setPalette(black);
    setAutoFillBackground(true);
}

previewWidget::~previewWidget()
{
    delete ui;
}

void previewWidget::createView()
{
    // The view takes the fixed 320x240 screen size and starts with an empty playback URL, which
    // means the live stream.
    m_viewWidget = new viewWidget(m_camera, this);
    m_viewWidget->setGeometry(0, 0, 320, 240);
    m_viewWidget->setPBUrl(QString());
    m_viewWidget->pb_play_state_init();
    osd2Widget* renderer = m_viewWidget->m_renderer;
    connect(this, &previewWidget::changedOSD, renderer, &osd2Widget::setOutput);
    connect(this, &previewWidget::sig_pb_play_state_init, renderer, &osd2Widget::slot_pb_play_state_init);
    connect(this, &previewWidget::sig_highLight_tag_widget_off, renderer,
            &osd2Widget::slot_highLight_tag_widget_off);
    // Emitted only after the connects above, so the new renderer starts from the record kept in
    // m_osdInfo. That record is default-constructed if processingOSD has not run yet.
    emit changedOSD(m_osdInfo);
    emit sig_pb_play_state_init();
    // Needs m_viewWidget and its player to exist, so it has to follow the view's creation.
    takeProgramState();

    connect(m_viewWidget, &viewWidget::sig_start_play, this, &previewWidget::slot_start_play);
    connect(m_viewWidget, &viewWidget::sig_stop_play, this, &previewWidget::slot_stop_play);
    connect(m_viewWidget, &viewWidget::sig_complete_start_play, this,
            &previewWidget::slot_complete_start_play);
    connect(m_viewWidget, &viewWidget::sig_complete_stop_play, this, &previewWidget::slot_complete_stop_play);
    connect(m_viewWidget, &viewWidget::sig_finished_streaming, this, &previewWidget::slot_finished_streaming);
    connect(m_viewWidget, &viewWidget::sig_processing_invalid_frame, this,
            &previewWidget::sig_processing_invalid_frame);
    connect(m_viewWidget, &viewWidget::sig_mediastatus_changed, this,
            &previewWidget::sig_mediastatus_changed);
    connect(m_viewWidget->m_player, &QtAV::AVPlayer::error, this, &previewWidget::slot_error);
    connect(m_viewWidget, &viewWidget::sig_pause_toggle_change, renderer,
            &osd2Widget::slot_pause_toggle_change);
    connect(m_viewWidget, &viewWidget::sig_play_toggle_change, renderer,
            &osd2Widget::slot_pause_toggle_change);
    connect(this, &previewWidget::sig_draw_oneframe, renderer, &osd2Widget::slot_draw_oneframe);
}

void previewWidget::takeProgramState()
{
    // The player gets addresses, not values: later writes by processingOSD and by the wifi object
    // reach it without another call. These members must stay alive for as long as the player reads
    // them.
    ombra::player::ProgramState state;
    state.playbackFlag = &m_playbackFlag;
    state.wifiState = &m_wifi->m_wifiStatus;
    state.cameraMode = &m_cameraModeValue;
    state.cameraModel = &m_cameraModelValue;
    m_viewWidget->m_player->setProgramState(state);
}

void previewWidget::showViewWidget()
{
    qDebug() << "previewWidget::showViewWidget" << m_viewWidget;
    if (!m_viewWidget)
        createView();
    // Hiding a visible view before show() makes the show take effect again, and raise() puts the
    // view above the status picture.
    if (m_viewWidget->isVisible()) {
        qDebug() << "showViewWidget" << __LINE__;
        m_viewWidget->hide();
    }
    m_viewWidget->show();
    m_viewWidget->raise();
}

int previewWidget::hideViewWidget()
{
    qDebug() << "previewWidget::hideViewWidget";
    if (m_viewWidget && m_viewWidget->isVisible()) {
        m_viewWidget->hide();
        return 1;
    }
    return 0;
}

void previewWidget::setCameraStatus(int mode)
{
    qDebug() << "setCameraStatus=>" << mode;
    // m_cameraStatus is stored before the switch. A mode the switch does not handle, such as
    // Starting, is still recorded but changes nothing on screen.
    const int previous = m_cameraStatus;
    m_cameraStatus = mode;
    switch (mode) {
        case cameraPreviewMode_Preview:
            m_statusPictureShown = 0;
            ui->msg_camera_disconnected->hide();
            qDebug() << "cameraPreviewMode_Preview";
            // The view is reset to the live stream and reshown only when preview is entered from
            // another mode. Example: Disconnected (0) then Preview (1) reshows it, while a second
            // Preview leaves a playing view alone.
            if (previous != cameraPreviewMode_Preview) {
                qDebug() << "ischanged";
                if (m_viewWidget)
                    m_viewWidget->setPBUrl(QString());
                showViewWidget();
            }
            break;
        case cameraPreviewMode_NoPreview:
            // Hides the picture but leaves m_statusPictureShown as it was.
            ui->msg_camera_disconnected->hide();
            break;
        case cameraPreviewMode_Disconnected:
            m_statusPictureShown = 1;
            ui->msg_camera_disconnected->setPixmap(QPixmap(QLatin1String(kNoCameraPicture)));
            ui->msg_camera_disconnected->show();
            break;
        case cameraPreviewMode_PowerDown:
            m_statusPictureShown = 1;
            ui->msg_camera_disconnected->setPixmap(QPixmap(QLatin1String(kCameraOffPicture)));
            ui->msg_camera_disconnected->show();
            break;
        default:
            break;
    }
}

void previewWidget::play(QString url)
{
    if (!m_viewWidget)
        createView();
    // Switches the view to url. An empty url gives the live stream, as in setCameraStatus.
    m_viewWidget->setPBUrl(url);
    showViewWidget();
}

bool previewWidget::isPlaying() const
{
    return m_viewWidget && m_viewWidget->isPlaying();
}

void previewWidget::drawframe()
{
    emit sig_draw_oneframe();
}

void previewWidget::closeRenderer()
{
    // Nothing to stop before the view exists. The view itself is kept, so a later showViewWidget
    // reuses it.
    if (!m_viewWidget)
        return;
    m_viewWidget->m_player->stop();
    m_viewWidget->m_renderer->widget()->hide();
}

void previewWidget::setPowerstate()
{
    // Before the first view exists the flag is not set anywhere.
    if (m_viewWidget)
        m_viewWidget->m_player->setCameraPowerFlag(1);
}

void previewWidget::processingOSD(output_osd_info_s& osd)
{
    // The model is read from the camera on every record rather than taken from the record.
    m_osdInfo = osd;
    m_playbackFlag = m_osdInfo.is_playback ? 1 : 0;
    m_cameraModeValue = qint16(m_osdInfo.cam_mode);
    m_cameraModelValue = qint16(m_camera->getCameraInfo(camera::TAP_BACPAC_MODEL));
    emit changedOSD(m_osdInfo);
}

void previewWidget::slot_pb_play_state_init()
{
    // The pause toggle is cleared only if the view exists, but the renderer's reset is emitted
    // either way.
    if (m_viewWidget)
        m_viewWidget->m_pause_toggle = 0;
    emit sig_pb_play_state_init();
}

void previewWidget::slot_start_play()
{
    // This and the following slots only re-emit the view's report under the container's signal of
    // the same name. The main window can therefore connect to the container even before the view
    // exists.
    emit sig_start_play();
}

void previewWidget::slot_stop_play()
{
    emit sig_stop_play();
}

void previewWidget::slot_complete_start_play()
{
    emit sig_complete_start_play();
}

void previewWidget::slot_complete_stop_play()
{
    emit sig_complete_stop_play();
}

void previewWidget::slot_finished_streaming()
{
    emit sig_finished_streaming();
}

void previewWidget::slot_highLight_tag_widget_off()
{
    emit sig_highLight_tag_widget_off();
}

void previewWidget::slot_error(const QtAV::AVError& error)
{
    // Decides by the player's error code. Codes not listed here get no action from the container.
    switch (error.error()) {
        case QtAV::AVError::LiveReadError:
            // The live stream broke off while it played: read it anew.
            m_viewWidget->m_player->reset_demuxer();
            break;
        case QtAV::AVError::NetworkError:
        case QtAV::AVError::OpenError:
        case QtAV::AVError::OpenTimeout:
        case QtAV::AVError::StreamError:
        case QtAV::AVError::LinkDown:
            // The stream could not be (re)opened, or the link under it is
            // gone: reported as the media status that the main window answers
            // with its bounded restarts (and, past them, a new Wi-Fi link).
            emit sig_mediastatus_changed(kStreamFailedStatus);
            break;
        default:
            // 14, pictures that no longer decode: the player stops itself
            // with a non-zero reason, which restarts the preview.
            break;
    }
}
