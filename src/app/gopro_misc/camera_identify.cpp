// The identification: every supported camera, HERO4 included, answers the
// HERO3 link's "cv" request with its model number and firmware name.  The
// model decides the protocol of every later request; the firmware decides
// the HERO4 live-stream requests and some HERO4 menus.
#include "camera.h"

#include "hero3_status_decoder.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

// Where the "cv" reply carries what is read.
constexpr int kModelByte = 2;
constexpr int kMajorByte = 11;  // two ASCII digits
constexpr int kMinorByte = 14;  // two ASCII digits

// HERO4 firmware generations, tested in order.  A name matches anywhere in
// the reply; the names are kept as the reply's hexadecimal text.
struct FirmwareRow {
    const char* names[2];
    bool newFirmware;
    int level;
    int gpstream;
    bool orNewerHero4;  // also taken by a HERO4 Black or Silver at major 2 or more
};
const FirmwareRow kFirmware[] = {
    {{"4844342e30322e30312e30322e3030", "4844342e30312e30312e30322e3030"}, false, 1, 0, false},
    {{"4844342e30322e30322e30302e3030", "4844342e30312e30322e30302e3030"}, true, 2, 1, false},
    {{"4844342e30322e30332e30302e3030", "4844342e30312e30332e30302e3030"}, true, 3, 1, true},
};

// (first - '0') * 10 + (second - '0'), for any byte values.
int twoDigits(const QByteArray& hex, int byte)
{
    return (int(hero3ReplyByte(hex, byte)) - 48) * 10 + (int(hero3ReplyByte(hex, byte + 1)) - 48);
}

}  // namespace

void camera::processinitdata(QByteArray res)
{
    const int number = hero3ReplyByte(res, kModelByte);
    // The reply's model number decides the protocol of every later request.
    const std::optional<CameraModel> model = modelFromIdentifyNumber(number);
    m_fw_major = twoDigits(res, kMajorByte);
    m_fw_minor = twoDigits(res, kMinorByte);
    qDebug() << "processinitdata"
             << "model:" << number << " version:" << m_fw_major << "." << m_fw_minor;

    // The reply is compared as the link hands it on: lowercase hexadecimal.
    const QByteArray hex = res.toLower();
    for (const FirmwareRow& row : kFirmware) {
        const bool named = hex.contains(row.names[0]) || hex.contains(row.names[1]);
        const bool newer = row.orNewerHero4 && models::kHero4BlackSilver.contains(model) && m_fw_major >= 2;
        if (named || newer) {
            m_hero4_fw_new = row.newFirmware;
            m_hero4_fw_level = row.level;
            m_hero4streaming->m_gpstream = row.gpstream;
            break;
        }
    }

    m_commserver_hero4->m_power_on_seen = false;

    const quint16 code = model ? modelRow(*model).code : quint16(MODEL_UNSUPPORTED);
    const bool hero4 = models::kHero4Family.contains(model);
    if (model == CameraModel::Hero4Session)
        m_hero4streaming->m_proto_v2 = true;
    else if (code == MODEL_UNSUPPORTED)
        m_hero4streaming->m_proto_v2 = false;
    if (hero4) {
#if defined(OMBRA_VARIANT_A)
        // The camera answered, so it is awake: the first status must not
        // announce a power-up.
        m_commserver_hero4->m_power_on_seen = true;
#else
        m_hero4streaming->startStreaming();
#endif
    }

    m_camera_info[TAP_BACPAC_MODEL].store(code, std::memory_order_relaxed);
    qDebug() << "m_camera_info[TAP_BACPAC_MODEL]" << code;

    if (code == MODEL_UNSUPPORTED)
        return;
    clearQueue();
    m_identified = 1;
#if defined(OMBRA_VARIANT_A)
    emit sig_init_ok();
#endif
    timerRestart(0);
}
