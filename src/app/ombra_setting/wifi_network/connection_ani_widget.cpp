/*
 * Runs the connection screen as a frameless dialog driven by two timers: one steps the loading
 * animation every 200 ms, and one probes the camera every second and decides the outcome.
 * showEvent resets the counters and starts both timers. Each probe tick keeps waiting, ends the
 * screen through end_with with a result code, or, once the ticks run out, gives up and asks in
 * msg_popup. The Wi-Fi manager's OK and FAIL signals restart or end the wait, and the pop-up's
 * answer either joins again or ends with a failure. hideEvent stops everything and emits the
 * signal the owner listens for.
 */
#include "connection_ani_widget.h"

#include "app_log.h"
#include "camera.h"
#include "msg_popup.h"
#include "ombra_setting_support.h"
#include "sharing.h"
#include "text_fit.h"
#include "ui_connection_ani_widget.h"
#include "wifi.h"

#include <QTimer>

namespace {

// The size of the network's name, as the form sets it.
const int kNamePoints = 32;

QString frame(const char* name, int step)
{
    // Frames are numbered 1 to 5 and cycle: step 0 gives _1, and step 7 gives _3.
    return QStringLiteral(":/connection_ani/resource/connection_ani/%1_%2.png")
        .arg(QLatin1String(name))
        .arg(step % 5 + 1);
}

}  // namespace

connection_ani_widget::connection_ani_widget(QWidget* parent, sharing* share)
    : QDialog(parent, Qt::FramelessWindowHint), ui(new Ui::connection_ani_widget)
{
    ombra_setting_register_resources();
    ui->setupUi(this);
    paint_black(this);
    m_sharing = share;
    m_wifi = share->wifi_manager;
    m_camera = share->cam;
    m_msgPopup = new msg_popup(this, share);
    m_msgPopup->hide();
    m_loadingTimer = new QTimer(this);
    m_loadingTimer->setInterval(kLoadingMs);
    m_connectionTimer = new QTimer(this);
    m_connectionTimer->setInterval(kTickMs);

    connect(m_wifi, &wifi::wifiConnectOK, this, &connection_ani_widget::slot_wifiConnectOK);
    connect(m_wifi, &wifi::wifiConnectFAIL, this, &connection_ani_widget::slot_wifiConnectFAIL);
    connect(m_msgPopup, &msg_popup::sig_disconnect_wifi, this, &connection_ani_widget::slot_disconnect_wifi);
    connect(m_msgPopup, &msg_popup::sig_hide_msg_popup, this, &connection_ani_widget::slot_hide_msg_popup);
    connect(m_loadingTimer, &QTimer::timeout, this, &connection_ani_widget::slot_loading_timer);
    connect(m_connectionTimer, &QTimer::timeout, this, &connection_ani_widget::slot_connection_timer);
}

connection_ani_widget::~connection_ani_widget()
{
    // The pop-up's last hide must not reach a screen that is half gone.
    disconnect(m_msgPopup, nullptr, this, nullptr);
    delete m_msgPopup;
    delete ui;
}

bool connection_ani_widget::is_running() const
{
    // The probe timer alone is checked because this file starts and stops the two timers together.
    return m_connectionTimer->isActive();
}

void connection_ani_widget::set_loading_ani(int step)
{
    ui->loading_ani->setPixmap(QPixmap(frame("loading_ani", step)));
}

void connection_ani_widget::set_connection_ani(int step)
{
    ui->connection_ani->setPixmap(QPixmap(frame("connection_ani", step)));
}

void connection_ani_widget::start_timers()
{
    m_loadingStep = 0;
    m_tickCount = 0;
    set_loading_ani(0);
    set_connection_ani(0);
    m_loadingTimer->start();
    m_connectionTimer->start();
}

void connection_ani_widget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Clearing connect_failed lets the first FAIL signal of this showing be handled.
    m_sharing->connect_failed = false;
    ui->loading_ani->show();
    ui->connection_ani->show();
    if (m_sharing->current_network_exists && m_sharing->reconnect_requested)
        m_sharing->reconnect_requested = false;
    APP_LOG << "ssid" << logged_name(m_sharing->target_ssid);
    // A long name is drawn smaller, then shortened in the middle, within
    // the label's width.
    text_fit::fit_outside_text(ui->wifi_ssid, shown_network_name(m_sharing->target_ssid), kNamePoints);
    // A new showing gets its full kModelRechecks extra ticks again.
    m_modelRecheck = 0;
    start_timers();
}

void connection_ani_widget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Nothing runs on behind a hidden screen, however it was hidden.
    m_loadingTimer->stop();
    m_connectionTimer->stop();
    if (!m_msgPopup->isHidden())
        m_msgPopup->hide();
    // Only an end with the camera on (0) or off (1) clears these flags; the unsigned cast makes a
    // negative value fail the test too.
    if (unsigned(m_result) < 2) {
        m_sharing->wifi_setting_active = false;
        m_sharing->startup_connection = false;
        m_wifi->m_stopScanRequest = false;
    }
    // Emitted after the timers stop, so the owner reads a settled m_result.
    emit sig_hide_connection_ani_widget();
}

void connection_ani_widget::end_with(int result)
{
    APP_LOG << "connection result" << result;
    // Written before accept(), because accept() hides the dialog, and hideEvent and the owner read
    // m_result then.
    m_result = result;
    m_loadingTimer->stop();
    m_connectionTimer->stop();
    // Only a failure leaves the network; with the camera on or off the join stays up.
    if (result == RESULT_FAILED)
        m_wifi->disconnectWifi();
    accept();
}

void connection_ani_widget::give_up_and_ask()
{
    // In reconnect mode the join is retried at once with fresh timers; otherwise the network is
    // left and the timers stop, so only the pop-up's answer moves things on.
    if (m_sharing->reconnect_mode)
        reconnect_wifi_network();
    else
        slot_disconnect_wifi();
    m_msgPopup->popup_type = msg_popup::TYPE_RECONNECT_WIFI;
    if (m_msgPopup->isHidden()) {
        m_msgPopup->show();
        m_msgPopup->raise();
        m_msgPopup->activateWindow();
    }
}

void connection_ani_widget::reconnect_wifi_network()
{
    APP_LOG << "join again";
    m_loadingTimer->stop();
    m_connectionTimer->stop();
    m_wifi->disconnectWifi();
    // start_timers() below resets the tick count, so the new join gets a full run of probe ticks.
    m_wifi->connectWifi(10);
    start_timers();
}

void connection_ani_widget::slot_loading_timer()
{
    ++m_loadingStep;
    set_loading_ani(m_loadingStep);
}

void connection_ani_widget::slot_connection_timer()
{
    const bool noPassword = m_camera->isPasswordNull();
    APP_LOG << "tick" << m_tickCount << logged_name(m_sharing->target_ssid)
            << (noPassword ? "true" : "false");
    // The camera's command password is the key of its network.
    if (noPassword)
        m_camera->setPassword(m_wifi->getPasswordBySsid(m_sharing->target_ssid));
    m_sharing->connect_failed = false;

    // Ticks count from 0, so the 16th timeout finds m_tickCount at 15 and ends the attempt, about
    // 16 s after the start.
    if (m_tickCount > kProbeTicks - 1) {
        // A join started at start-up fails outright, with no pop-up.
        if (m_sharing->startup_connection) {
            end_with(RESULT_FAILED);
            return;
        }
        // A network that was never joined is not remembered.
        if (m_wifi->isNewSsid2(m_sharing->target_ssid))
            m_wifi->removeIdNew();
        give_up_and_ask();
        return;
    }
    ++m_tickCount;
    set_connection_ani(m_tickCount);

    // Until the camera answers, a tick only advances the animation.
    if (!m_sharing->is_gopro_alive())
        return;
    if (m_camera->getCurrentCamPowerOn() != QLatin1String("OFF")) {
        // A powered camera that still reports mode "X" is waited on like one that has not
        // answered.
        if (m_camera->getCurrentMode() == QLatin1String("X"))
            return;
        end_with(RESULT_CAMERA_ON);
        return;
    }
    // A camera whose power-off status came through the HERO3 road reads as
    // "GOPRO3+BLACK" whatever it is: a HERO4 woken by the join gets two
    // more ticks to tell its real model.
    if (m_camera->getCurrentModel() == QLatin1String("GOPRO3+BLACK") && m_modelRecheck < kModelRechecks) {
        APP_LOG << "is this real hero4??";
        ++m_modelRecheck;
        return;
    }
    // Power off, and either the model is not "GOPRO3+BLACK" or its extra ticks are used up.
    end_with(RESULT_CAMERA_OFF);
}

void connection_ani_widget::slot_wifiConnectOK()
{
    // Another screen listens to the same manager; only the active window acts.
    if (!isActiveWindow())
        return;
    APP_LOG << "joined";
    // Resetting the count gives the camera a fresh run of probe ticks after a successful join.
    m_tickCount = 0;
    m_camera->hero4_power_on();
    m_sharing->network_joined = true;
}

void connection_ani_widget::slot_wifiConnectFAIL(int ng_code)
{
    if (!isActiveWindow())
        return;
    APP_LOG << "failed" << ng_code;
    // connect_failed is cleared on show and on every tick, so repeated FAIL signals between two
    // ticks are handled once.
    if (m_sharing->connect_failed)
        return;
    m_sharing->connect_failed = true;
    // Code 11 ends at once and is left in connect_fail_code with network_joined false; the network
    // list checks exactly that on its next show and tells about a wrong key.
    if (ng_code == 11) {
        m_sharing->connect_fail_code = 11;
        m_sharing->network_joined = false;
        end_with(RESULT_FAILED);
        return;
    }
    give_up_and_ask();
}

void connection_ani_widget::slot_disconnect_wifi()
{
    APP_LOG << "leave the network";
    m_loadingTimer->stop();
    m_connectionTimer->stop();
    m_wifi->disconnectWifi();
}

void connection_ani_widget::slot_hide_msg_popup()
{
    APP_LOG << "pop-up result" << m_msgPopup->popup_result;
    switch (m_msgPopup->popup_result) {
        case msg_popup::RESULT_ACCEPTED:
            if (!m_sharing->is_gopro_alive()) {
                // The camera is silent: leave and join again with fresh timers.
                reconnect_wifi_network();
                return;
            }
            // The camera answers already.  With the timers stopped nothing
            // would end the screen: the probing starts again and its first
            // tick, run at once, ends it with the camera's state.
            if (!m_connectionTimer->isActive()) {
                m_tickCount = 0;
                m_loadingTimer->start();
                m_connectionTimer->start();
                slot_connection_timer();
            }
            return;
        case msg_popup::RESULT_CANCELLED:
            end_with(RESULT_FAILED);
            return;
        // Any other pop-up result leaves the screen as it is.
        default:
            return;
    }
}
