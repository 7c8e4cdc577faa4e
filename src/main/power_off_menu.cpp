/*
 * Shows a black menu for powering off the remote, the camera or both, and sends each choice out as
 * signals. When it is shown, and when the camera's power or recording state or the wifi link
 * changes while it is the active window, setStyle_power_camera enables the buttons and picks the
 * camera button's pictures. A camera request starts a repeating spinner timer and a single-shot
 * deadline timer. endLoading, reached from slot_camera_data_ok or slot_goto_powerdown, or else the
 * deadline, stops the spinner. While the spinner runs every key is ignored; otherwise S and M
 * press and move the focused button and D closes.
 */
#include "power_off_menu.h"

#include "camera.h"
#include "ui_power_off_menu.h"
#include "wifi.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Builds one button's stylesheet from a stem: the _normal, _focus and _press pictures, plus
// _disable only when withDisabled is set; stem power_off_camera gives
// :/main/images/power_off/power_off_camera_normal.png as the normal picture.
QString buttonSheet(const char* stem, bool withDisabled)
{
    const QString folder = QStringLiteral(":/main/images/power_off/");
    QString sheet =
        QStringLiteral("QPushButton { border: none; outline: none; image: url(%1%2_normal.png); }\n")
            .arg(folder, QLatin1String(stem));
    if (withDisabled)
        sheet += QStringLiteral("QPushButton:disabled { image: url(%1%2_disable.png); }\n")
                     .arg(folder, QLatin1String(stem));
    // The focus:pressed rule is the more specific selector, so it overrides the focus picture
    // while a focused button is held.
    sheet += QStringLiteral(
                 "QPushButton:focus { image: url(%1%2_focus.png); }\n"
                 "QPushButton:focus:pressed { image: url(%1%2_press.png); }")
                 .arg(folder, QLatin1String(stem));
    return sheet;
}

}  // namespace

power_off_menu::power_off_menu(wifi* w, camera* cam, QWidget* parent)
    : QDialog(parent), ui(new Ui::power_off_menu), m_wifi(w), m_camera(cam)
{
    ui->setupUi(this);
    // Black background filled by the dialog itself; the spinner and the black cover stay hidden
    // until they are used.
    QPalette black = palette();
    black.setColor(QPalette::Window, QColor(0, 0, 0));
    setPalette(black);
    setAutoFillBackground(true);
    ui->loading_ani_bg->hide();
    ui->loading_ani->hide();
    ui->bg_black->hide();
    // Power-off pictures, with a disabled look, until setStyle_power_camera decides from the
    // camera's state.
    setCameraButtonPictures(false);

    connect(m_camera, &camera::sig_goto_powerdown, this, &power_off_menu::slot_goto_powerdown);
    connect(m_camera, &camera::sig_goto_powerup, this, &power_off_menu::slot_goto_powerup);
    connect(m_camera, &camera::sig_start_record, this, &power_off_menu::slot_start_record);
    connect(m_camera, &camera::sig_stop_record, this, &power_off_menu::slot_stop_record);
    connect(m_wifi, &wifi::onChangeWifiStatus, this, &power_off_menu::slot_onChangeWifiStatus);

    m_loadingTimer = new QTimer(this);
    m_loadingTimer->setInterval(kLoadingMs);
    connect(m_loadingTimer, &QTimer::timeout, this, &power_off_menu::slot_loading_timer);
    m_loadingCheckTimer = new QTimer(this);
    // Single-shot: one kLoadingCheckMs deadline per request, restarted by each camera button
    // press.
    m_loadingCheckTimer->setSingleShot(true);
    m_loadingCheckTimer->setInterval(kLoadingCheckMs);
    connect(m_loadingCheckTimer, &QTimer::timeout, this, &power_off_menu::slot_loading_check_timer);
}

power_off_menu::~power_off_menu()
{
    delete ui;
}

void power_off_menu::setCameraButtonPictures(bool powerOn)
{
    // True when the button carries the power-on pictures, which setStyle_power_camera uses only
    // for a camera that is not on.
    m_cameraPowerOnSet = powerOn;
    ui->power_camera->setStyleSheet(powerOn ? buttonSheet("power_on_camera", false)
                                            : buttonSheet("power_off_camera", true));
}

void power_off_menu::power_off_menu_black_show()
{
    m_blackShown = true;
    ui->bg_black->setPixmap(QPixmap(QLatin1String(kBlackPicture)));
    ui->bg_black->show();
}

void power_off_menu::power_off_menu_black_hide()
{
    m_blackShown = false;
    ui->bg_black->hide();
}

void power_off_menu::setStyle_power_camera()
{
    qDebug() << "power_off_menu::setStyle_power_camera";
    // A wifi status below zero means no link, so both camera buttons are disabled; focus leaves
    // power_all first so it does not stay on a disabled button.
    if (m_wifi->m_wifiStatus < 0) {
        qDebug() << "wifi disconnected";
        if (ui->power_all->hasFocus())
            ui->power_ombra->setFocus();
        ui->power_camera->setEnabled(false);
        ui->power_all->setEnabled(false);
        setCameraButtonPictures(false);
        return;
    }
    // Camera on: both camera buttons are enabled only when the recording state reads "X"; any
    // other value disables them and puts the focus on power_ombra. The power-off pictures are
    // shown in either case.
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("ON")) {
        if (m_camera->getIsRecording() != QLatin1String("X")) {
            ui->power_ombra->setFocus();
            ui->power_camera->setEnabled(false);
            ui->power_all->setEnabled(false);
        } else {
            ui->power_camera->setEnabled(true);
            ui->power_all->setEnabled(true);
        }
        setCameraButtonPictures(false);
        return;
    }
    // Camera not on: it can be powered on, but power_all, which only ever requests power down, is
    // disabled.
    if (ui->power_all->hasFocus())
        ui->power_ombra->setFocus();
    ui->power_camera->setEnabled(true);
    ui->power_all->setEnabled(false);
    setCameraButtonPictures(true);
}

void power_off_menu::showEvent(QShowEvent* event)
{
    qDebug() << "power_off_menu::showEvent";
    QDialog::showEvent(event);
    setStyle_power_camera();
    // Every showing starts with the focus on power_ombra.
    ui->power_ombra->setFocus();
}

void power_off_menu::hideEvent(QHideEvent* event)
{
    qDebug() << "power_off_menu::hideEvent";
    QDialog::hideEvent(event);
    // The owner hears of every hide, including the one caused by accept().
    emit sig_hide_power_off_widget();
}

void power_off_menu::on_power_ombra_clicked()
{
    m_isRemotePowerOff = true;
    emit sig_ombra_power_on_off();
    accept();
}

void power_off_menu::on_power_camera_clicked()
{
    qDebug() << "power_off_menu::on_power_camera_clicked";
    m_loadingFrame = 0;
    m_loadingTimer->start();
    m_loadingCheckTimer->start();
    // The request is the opposite of the camera's state: ON sends 0 and records m_isPowerOn 2, and
    // anything else sends 1 and records 1. The dialog stays open so the spinner can run.
    if (m_camera->getCurrentCamPowerOn() == QLatin1String("ON")) {
        m_isPowerOn = 2;
        emit sig_gopro_power_on(0);
    } else {
        m_isPowerOn = 1;
        emit sig_gopro_power_on(1);
    }
}

void power_off_menu::on_power_all_clicked()
{
    qDebug() << "power_off_menu::on_power_all_clicked";
    m_isRemotePowerOff = true;
    m_loadingFrame = 0;
    m_loadingTimer->start();
    m_loadingCheckTimer->start();
    // Both go down: the camera request with 0, then the remote's signal, then the dialog closes at
    // once while its timers keep running.
    m_isPowerOn = 2;
    emit sig_gopro_power_on(0);
    emit sig_ombra_power_on_off();
    accept();
}

void power_off_menu::slot_loading_timer()
{
    qDebug() << "power_off_menu::slot_loading_timer";
    ++m_loadingFrame;
    ui->loading_ani_bg->show();
    ui->loading_ani->show();
    // Cycles pictures 1 to kLoadingFrames: the first tick shows picture 2, and picture 1 appears
    // only on tick kLoadingFrames.
    m_spinnerPicture = m_loadingFrame % kLoadingFrames + 1;
    ui->loading_ani->setPixmap(
        QPixmap(QStringLiteral(":/main/images/loding_ani/loading_ani_%1.png").arg(m_spinnerPicture)));
}

void power_off_menu::slot_loading_check_timer()
{
    qDebug() << "power_off_menu::slot_loading_check_timer";
    // The deadline acts only if endLoading has not already stopped the spinner. The branches below
    // only log, and m_isPowerOn is left as it is.
    if (!m_loadingTimer->isActive())
        return;
    m_loadingTimer->stop();
    ui->loading_ani_bg->hide();
    ui->loading_ani->hide();
    const QString power = m_camera->getCurrentCamPowerOn();
    qDebug() << "power_off_widget::m_isPowerOn ->" << m_isPowerOn;
    qDebug() << "power_off_widget::getCurrentCamPowerOn ->" << power;
    if (m_isPowerOn == 1 && power == QLatin1String("ON")) {
        qDebug() << "hero Power On!!";
    } else if (m_isPowerOn == 2) {
        qDebug() << "power_off_widget::Power State Check";
        if (m_camera->m_commserver_hero4->m_power_on_seen)
            qDebug() << "hero4 Power Down!!";
        else if (power == QLatin1String("OFF"))
            qDebug() << "hero3 Power Down!!";
    }
}

void power_off_menu::endLoading()
{
    // Clears the request, stops both timers only while the spinner runs, hides it and redraws the
    // buttons for the camera's new state.
    m_isPowerOn = 0;
    if (m_loadingTimer->isActive()) {
        m_loadingTimer->stop();
        m_loadingCheckTimer->stop();
    }
    ui->loading_ani_bg->hide();
    ui->loading_ani->hide();
    setStyle_power_camera();
}

void power_off_menu::slot_camera_data_ok()
{
    // These camera events act only while the menu is the active window.
    if (!isActiveWindow())
        return;
    qDebug() << "power_off_menu::slot_camera_data_ok";
    endLoading();
}

void power_off_menu::slot_goto_powerdown()
{
    if (!isActiveWindow())
        return;
    qDebug() << "power_off_menu::slot_goto_powerdown";
    endLoading();
}

void power_off_menu::slot_goto_powerup() {}

void power_off_menu::slot_start_record()
{
    if (!isActiveWindow())
        return;
    qDebug() << "power_off_menu::slot_start_record";
    setStyle_power_camera();
    // A recording start can disable the camera buttons, so the focus goes back to power_ombra.
    ui->power_ombra->setFocus();
}

void power_off_menu::slot_stop_record()
{
    if (!isActiveWindow())
        return;
    qDebug() << "power_off_menu::slot_stop_record";
    setStyle_power_camera();
}

void power_off_menu::slot_onChangeWifiStatus(int code)
{
    // Only code 99 re-evaluates the buttons, and m_wifiStatus decides which way.
    if (!isActiveWindow() || code != 99)
        return;
    qDebug() << (m_wifi->m_wifiStatus < 0 ? "wifi disconnected" : "wifi connected");
    setStyle_power_camera();
}

void power_off_menu::sendToFocus(QEvent::Type type, int key)
{
    // Replays a synthetic key on the focused widget; with no focused widget the key is dropped.
    QWidget* target = focusWidget();
    if (!target)
        return;
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void power_off_menu::keyPressEvent(QKeyEvent* event)
{
    // Keys are swallowed while the spinner runs, so no second request can start before the camera
    // answers or the deadline passes.
    if (m_loadingTimer->isActive()) {
        qDebug() << "power_off_menu: waiting for the camera, key ignored";
        return;
    }
    switch (event->key()) {
        case Qt::Key_S:
            // S and M become Space and Tab, which press the focused button and move the focus; D
            // is only accepted on press and acts on release.
            sendToFocus(QEvent::KeyPress, Qt::Key_Space);
            break;
        case Qt::Key_M:
            sendToFocus(QEvent::KeyPress, Qt::Key_Tab);
            break;
        case Qt::Key_D:
            break;
        default:
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

void power_off_menu::keyReleaseEvent(QKeyEvent* event)
{
    if (m_loadingTimer->isActive()) {
        qDebug() << "power_off_menu: waiting for the camera, key ignored";
        return;
    }
    switch (event->key()) {
        case Qt::Key_S:
            qDebug() << "KEY_SHUTTER_SELECT Clicked!!!";
            sendToFocus(QEvent::KeyRelease, Qt::Key_Space);
            break;
        case Qt::Key_M:
            qDebug() << "KEY_MODE_POWER Clicked!!!";
            sendToFocus(QEvent::KeyRelease, Qt::Key_Tab);
            break;
        case Qt::Key_D:
            // D closes the menu on release without powering anything off.
            accept();
            break;
        default:
            QDialog::keyReleaseEvent(event);
            return;
    }
    event->accept();
}
