// HERO4 status: the JSON body of every status reply of the HERO4 link fills
// the status table and turns the changes into the recording and card
// signals.  A HERO4's power changes come from the link itself.
#include "camera.h"

#include "hero4_status_decoder.h"

#include <QDebug>

void camera::jsonCamStatus(QByteArray res)
{
    Hero4Status status;
    if (!decodeHero4Status(res, &status)) {
        // Not a status: the table keeps what the camera last reported.
        qDebug() << "camera: HERO4 status reply without a status, ignored";
        return;
    }

    const quint16 power = info(TAP_CAMERA_POWER);
    const quint16 recording = info(TAP_RECORDING);
    const quint16 recording2 = info(TAP_RECORDING_2);
    const quint16 remaining = info(TAP_REMAINING_VIDEO);
    const quint16 battery = info(TAP_BATTERY);

    for (const Hero4Status::Entry& e : status.status)
        m_camera_info[e.index].store(e.value, std::memory_order_relaxed);
    // The preview decision sees this reply's status and the previous
    // reply's settings.
    m_hero4streaming->setHero4streamEnable(status.streamState, getCurrentStreaming(1, 1));
    for (const Hero4Status::Entry& e : status.settings)
        m_camera_info[e.index].store(e.value, std::memory_order_relaxed);

    if (info(TAP_CAMERA_POWER) == kNotReported) {
        m_camera_info[TAP_CAMERA_POWER].store(power, std::memory_order_relaxed);
        return;
    }
    if (info(TAP_BATTERY) == kNotReported)
        return;

    countDifferences();

    // The first status after a power-up is only recorded.
    if (m_power_up == 0 && info(TAP_CAMERA_POWER) == 1) {
        m_power_up = 1;
        return;
    }

    const quint16 newRecording = info(TAP_RECORDING);
    const quint16 newRecording2 = info(TAP_RECORDING_2);
    if (recording == 0 && recording2 == 0 && newRecording == 1 && newRecording2 == 1) {
        qDebug() << "go to recording start";
        emit sig_start_record();
        return;
    }
    if (recording == 1 && recording2 == 1 && newRecording == 0 && newRecording2 == 0) {
        qDebug() << "go to recording stop";
        emit sig_stop_record();
        return;
    }

    const quint16 newRemaining = info(TAP_REMAINING_VIDEO);
    if (newRemaining != remaining) {
        const quint16 card = info(TAP_CARD_STATE);
        if (card == 0 || card == 2) {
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
