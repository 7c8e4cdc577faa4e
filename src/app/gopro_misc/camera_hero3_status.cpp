// HERO3-family status: every reply of the HERO3 link but the identification
// and the date lands here, fills the status table and turns the changes into
// the power, recording and card signals the screens act on.
#include "camera.h"

#include "hero3_status_decoder.h"

#include <QDebug>

quint16 camera::getByteToUshort(QByteArray bytes)
{
    return hexToUshort(bytes);
}

int camera::getByteToint(QByteArray bytes)
{
    bool ok = false;
    const int value = bytes.toInt(&ok, 10);
    return ok ? value : 0;
}

void camera::setCamstatus(QString url, QByteArray reply)
{
    const Hero3Update update = decodeHero3Reply(url, reply);
    for (const Hero3Update::Entry& e : update.entries)
        m_camera_info[e.index].store(e.value, std::memory_order_relaxed);

    // A camera that is off does not answer the identification; until it
    // does, the bacpac's report of it being off stands for a HERO3+ BLACK.
    if (update.kind == Hero3Update::BacpacStatus && info(TAP_CAMERA_POWER) == 0 && m_identified == 0) {
        m_camera_info[TAP_BACPAC_MODEL].store(MODEL_HERO3PLUS_BLACK, std::memory_order_relaxed);
        emit sig_check_painting_osd();
    }
}

void camera::processreadydata(QString cmd, QByteArray res)
{
    // A HERO4 has its own decoder; a late HERO3 reply must not touch its table.
    if (isHero4Family())
        return;

    const quint16 power = info(TAP_CAMERA_POWER);
    const quint16 recording = info(TAP_RECORDING);
    const quint16 battery = info(TAP_BATTERY);
    const quint16 remaining = info(TAP_REMAINING_VIDEO);

    setCamstatus(cmd, res);

#if !defined(OMBRA_VARIANT_A)
    if (battery == kNotReported && info(TAP_BATTERY) != kNotReported) {
        qDebug() << "camera data ok!";
        emit sig_camera_data_ok();
    }
#endif

    const quint16 newPower = info(TAP_CAMERA_POWER);
    if (newPower == kNotReported) {
        m_camera_info[TAP_CAMERA_POWER].store(power, std::memory_order_relaxed);
        return;
    }
    const bool batteryKnown = info(TAP_BATTERY) != kNotReported;
    if (batteryKnown)
        countDifferences();

    if (power == 1 && newPower == 0) {
        qDebug() << "go to PowerDown";
        emit sig_goto_powerdown();
        return;
    }
    if (power == 0 && newPower == 1) {
        qDebug() << "go to PowerUp";
        m_power_up = 1;
        emit sig_goto_powerup();
        return;
    }
    if (!batteryKnown)
        return;

    const quint16 newRecording = info(TAP_RECORDING);
    if (recording == 0 && newRecording == 1) {
        qDebug() << "go to recording start";
        emit sig_start_record();
        return;
    }
    if (recording == 1 && newRecording == 0) {
        qDebug() << "go to recording stop";
        emit sig_stop_record();
        return;
    }

    const quint16 newRemaining = info(TAP_REMAINING_VIDEO);
    if (newRemaining != remaining) {
        if (newRemaining == 0 || newRemaining == kNotReported) {
#if defined(OMBRA_VARIANT_A)
            qDebug() << "go to sd card in/out slot[" << remaining << "][" << newRemaining << "]";
#endif
            emit sig_sd_status_is_changed(getIsSdcardIn());
        }
        return;
    }

    const quint16 newBattery = info(TAP_BATTERY);
    if (newBattery != battery) {
        qDebug() << "Battery level transition is detected[" << battery << "][" << newBattery << "]";
        return;
    }

    decideRedraw();
}
