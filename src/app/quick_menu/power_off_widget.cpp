/*
 * Runs the power menu dialog. Each show clears the result, whatever is awaited and sharing's
 * power_off_all_pending, then sets up the camera and all buttons from the Wi-Fi status and the
 * camera's power and recording texts. The remote button closes at once with m_result 1. The camera
 * and all buttons start the loading_animation wait and send the camera command through sharing.
 * Camera signals end the wait or redraw the buttons. If no answer comes within kGiveUpMs,
 * camera_not_answered decides from the camera's power text. Every hide ends any wait and emits
 * sig_hide_power_off_widget.
 */
#include "power_off_widget.h"

#include "app_log.h"
#include "camera.h"
#include "loading_animation.h"
#include "overlay_support.h"
#include "sharing.h"
#include "ui_power_off_widget.h"
#include "wifi.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QString kPictures = QStringLiteral(":/power_off/resource/power_off/");

// The camera button's two looks: switch the camera off, or on.
QString cameraOffSheet()
{
    // Only this look has a disabled picture, since the camera button is disabled only when it
    // would show the power-off look.
    const QString base = kPictures + QLatin1String("power_off_camera");
    return overlay::button_sheet(base + QLatin1String("_normal.png"), base + QLatin1String("_focus.png"),
                                 base + QLatin1String("_press.png"), base + QLatin1String("_disable.png"));
}

QString cameraOnSheet()
{
    return overlay::picture_set_sheet(kPictures + QLatin1String("power_on_camera"));
}

}  // namespace

power_off_widget::power_off_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_wifi(share->wifi_manager),
      m_camera(share->cam),
      ui(new Ui::power_off_widget)
{
    ui->setupUi(this);
    QPalette black = palette();
    black.setColor(QPalette::Window, QColor(0, 0, 0));
    setPalette(black);
    setAutoFillBackground(true);
    ui->loading_ani->setAttribute(Qt::WA_TranslucentBackground);

    // These connections last as long as the widget. Most of the slots return at once unless this
    // menu is the active window.
    connect(m_wifi, &wifi::onChangeWifiStatus, this, &power_off_widget::slot_onChangeWifiStatus);
    connect(m_camera, &camera::sig_goto_powerdown, this, &power_off_widget::slot_goto_powerdown);
    connect(m_camera, &camera::sig_goto_powerup, this, &power_off_widget::slot_goto_powerup);
    connect(m_camera, &camera::sig_init_ok, this, &power_off_widget::slot_init_ok);
    connect(m_camera, &camera::sig_start_show, this, &power_off_widget::slot_start_show);
    connect(m_camera, &camera::sig_start_record, this, &power_off_widget::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &power_off_widget::slot_stop_record);
    // The wait covers the loading picture and its background and gives up after kGiveUpMs (15000
    // ms); its gave_up signal leads to camera_not_answered.
    m_loading =
        new loading_animation(ui->loading_ani, {ui->loading_ani_bg, ui->loading_ani}, kGiveUpMs, this);
    connect(m_loading, &loading_animation::gave_up, this, &power_off_widget::camera_not_answered);
    m_loading->set_visible(false);
}

power_off_widget::~power_off_widget()
{
    delete ui;
}

bool power_off_widget::is_waiting() const
{
    // The menu counts as waiting exactly while the loading animation runs, and the key handlers
    // drop every key during that time.
    return m_loading->running();
}

void power_off_widget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    APP_LOG << "show";
    m_loading->set_visible(false);
    m_result = 0;
    m_isPowerOn = AWAIT_NONE;
    // Clears any all request left from an earlier show, so a later camera power-down does not
    // close this menu with result 1.
    m_sharing->power_off_all_pending = false;
    setStyle_power_camera();
    // The remote button is never disabled, so it can always take the focus.
    ui->power_ombra->setFocus(Qt::OtherFocusReason);
}

void power_off_widget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    APP_LOG << "hide, result" << m_result;
    m_loading->stop();
    emit sig_hide_power_off_widget();
}

void power_off_widget::setStyle_power_camera()
{
    // Worked cases: camera network up, camera "ON" and idle enables both buttons. Up and camera
    // off enables only the camera button, with its power-on look. Up and recording, or no network
    // at all, enables neither button.
    const bool linked = m_wifi->m_wifiStatus >= 0;
    const bool on = m_camera->getCurrentCamPowerOn() == QLatin1String("ON");
    const bool recording = m_camera->getIsRecording() != QLatin1String("X");
    // Camera on and idle: both buttons.  Off: only the camera's power-on.
    // No camera network, or the camera records: the remote alone.
    const bool cameraEnabled = linked && (!on || !recording);
    const bool allEnabled = linked && on && !recording;
    ui->power_camera->setEnabled(cameraEnabled);
    ui->power_all->setEnabled(allEnabled);
    // The power-on look is used only when there is a network and the camera is off. In every other
    // case the power-off look is used, with its disabled picture.
    ui->power_camera->setStyleSheet(linked && !on ? cameraOnSheet() : cameraOffSheet());
    // Moves the focus away from a button that has just been disabled; while the camera records,
    // both buttons are off, so the focus always goes back to the remote button.
    if ((linked && on && recording) || (!allEnabled && ui->power_all->hasFocus()))
        ui->power_ombra->setFocus(Qt::OtherFocusReason);
}

// ---- keys ------------------------------------------------------------------------------

void power_off_widget::send_key(QEvent::Type type, int key)
{
    QWidget* focus = focusWidget();
    if (!focus)
        return;
    // Goes straight to the focused child, without text, as its own press or release.
    QKeyEvent synthetic(type, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(focus, &synthetic);
}

void power_off_widget::keyPressEvent(QKeyEvent* event)
{
    // While waiting, every key is dropped unaccepted.
    if (is_waiting())
        return;
    switch (event->key()) {
        case Qt::Key_A:
            // Space presses the focused button; the matching release of A clicks it.
            send_key(QEvent::KeyPress, Qt::Key_Space);
            break;
        case Qt::Key_S:
            // Tab moves the focus to the next enabled button.
            send_key(QEvent::KeyPress, Qt::Key_Tab);
            break;
        case Qt::Key_D:
            // The press of D is accepted but does nothing; D acts on its release.
            break;
        default:
            return;
    }
    event->accept();
}

void power_off_widget::keyReleaseEvent(QKeyEvent* event)
{
    if (is_waiting())
        return;
    switch (event->key()) {
        case Qt::Key_A:
            send_key(QEvent::KeyRelease, Qt::Key_Space);
            break;
        case Qt::Key_S:
            send_key(QEvent::KeyRelease, Qt::Key_Tab);
            break;
        case Qt::Key_D:
            // With no camera network (status below 0), D keeps the menu open, sets
            // reconnect_requested and asks for the network list. Otherwise it closes the menu with
            // result 0.
            if (m_wifi->m_wifiStatus < 0) {
                // Without a camera network the menu stays and asks for one.
                m_sharing->reconnect_requested = true;
                m_wifi->get_network_list();
            } else {
                m_result = 0;
                // accept() hides the dialog, so hideEvent emits the signal with m_result already
                // set.
                accept();
            }
            break;
        default:
            APP_LOG << "key" << event->key();
            return;
    }
    event->accept();
}

// ---- buttons ---------------------------------------------------------------------------

void power_off_widget::on_power_ombra_clicked()
{
    APP_LOG << "remote off";
    m_result = 1;
    accept();
}

void power_off_widget::start_waiting()
{
    m_loading->start();
}

void power_off_widget::stop_waiting()
{
    m_loading->stop();
}

void power_off_widget::on_power_camera_clicked()
{
    // The wait starts before the command, so keys are blocked from the moment of the click.
    start_waiting();
    // The direction comes from the power text at click time, and m_isPowerOn records it for
    // camera_not_answered.
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("ON")) {
        APP_LOG << "camera off";
        m_isPowerOn = AWAIT_POWER_OFF;
        m_sharing->power_off_gopro();
    } else {
        APP_LOG << "camera on";
        m_isPowerOn = AWAIT_POWER_ON;
        m_sharing->power_on_gopro();
    }
}

void power_off_widget::on_power_all_clicked()
{
    APP_LOG << "camera and remote off";
    start_waiting();
    m_isPowerOn = AWAIT_POWER_OFF;
    // The flag in sharing tells slot_goto_powerdown to close the menu with result 1 instead of
    // redrawing the buttons.
    m_sharing->power_off_all_pending = true;
    m_sharing->power_off_gopro();
}

// ---- the camera's answers --------------------------------------------------------------

void power_off_widget::slot_goto_powerdown()
{
    if (!isActiveWindow())
        return;
    APP_LOG << "camera powered down";
    m_isPowerOn = AWAIT_NONE;
    stop_waiting();
    // An all request ends here: the flag is cleared and the menu closes with 1. A camera-only
    // power-off instead redraws the buttons, which now show the power-on look.
    if (m_sharing->power_off_all_pending) {
        m_sharing->power_off_all_pending = false;
        m_result = 1;
        accept();
        return;
    }
    setStyle_power_camera();
}

void power_off_widget::slot_goto_powerup()
{
    if (!isActiveWindow())
        return;
    APP_LOG << "camera powered up";
    // This does not end the wait; slot_init_ok does that once the camera identifies itself.
    m_isPowerOn = AWAIT_NONE;
    setStyle_power_camera();
}

void power_off_widget::slot_init_ok()
{
    if (!isActiveWindow())
        return;
    APP_LOG << "camera identified";
    stop_waiting();
}

void power_off_widget::slot_start_show()
{
    APP_LOG << "camera shows";
}

void power_off_widget::slot_start_record()
{
    if (!isActiveWindow())
        return;
    setStyle_power_camera();
    ui->power_ombra->setFocus(Qt::OtherFocusReason);
}

void power_off_widget::slot_stop_record()
{
    if (!isActiveWindow())
        return;
    setStyle_power_camera();
}

void power_off_widget::slot_onChangeWifiStatus(int status)
{
    if (!isActiveWindow())
        return;
    APP_LOG << "Wi-Fi status" << status;
    // Only status 99 redraws the buttons; every other value is only logged.
    if (status == 99)
        setStyle_power_camera();
}

void power_off_widget::slot_loading_check_timer()
{
    // Hands the end of the wait to m_loading instead of calling camera_not_answered directly.
    m_loading->give_up();
}

void power_off_widget::camera_not_answered()
{
    const QString power = m_camera->getCurrentCamPowerOn();
    APP_LOG << "gave up waiting for" << m_isPowerOn << "camera" << power;
    // A power-on that was awaited counts as done only when the camera reports "ON"; otherwise the
    // menu keeps its current look.
    if (m_isPowerOn == AWAIT_POWER_ON) {
        if (power == QLatin1String("ON"))
            slot_goto_powerup();
    } else if (m_isPowerOn == AWAIT_POWER_OFF) {
        // A HERO4 whose link still holds it powered has not answered the
        // power-off: it counts as off.  A HERO3 counts as off once it says so.
        const bool off = m_sharing->is_gopro_hero4() ? m_camera->m_commserver_hero4->m_power_on_seen
                                                     : power == QLatin1String("OFF");
        // When the camera still does not count as off, nothing changes and m_isPowerOn keeps its
        // value; with nothing awaited, no branch runs.
        if (off)
            slot_goto_powerdown();
    }
}
