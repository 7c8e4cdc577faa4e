// The camera-control engine that each user-interface program creates once.
//
// Screens queue command strings ("CAM-MODE,VIDEO", "POWER,OFF", "PREVIEW")
// with setCmdQueueData().  The engine's own low-priority thread takes them in
// order, turns each into the request text of the connected model's family
// (getCommand()) and hands it to the HERO3 or HERO4 link by a queued signal;
// with nothing queued it polls the camera's status.  Replies come back in the
// GUI thread and fill the status table (getCameraInfo()).
//
// Threads: the engine thread runs only the loop, the dispatcher and the
// request builders.  Everything else (slots, links, timers, decoders,
// getters) runs in the GUI thread.  The queue is guarded by a lock; the
// values the loop reads while the GUI thread writes them (poll gate, phase,
// status entries, stop flag, password) are atomics or locked.
#pragma once

#include "camera_models.h"
#include "camera_pairing.h"
#include "commserver.h"
#include "commserver_hero4.h"
#include "hero4streaming.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class QTimer;
class CameraTestAccess;

class camera : public QThread {
    Q_OBJECT

public:
    // Indices of the status table.  remote_ui_b carries six items that
    // remote_ui_a lacks, so most numbers differ between the programs; code
    // always names an entry, never its number.
    enum CameraInfoIndex : int {
        TAP_VIDEO_RESOLUTION,
        TAP_RESERVED_1,
        TAP_VIDEO_FPS,
        TAP_VIDEO_FOV,
        TAP_VIDEO_PHOTO_INTERVAL,
        TAP_VIDEO_TIMELAPSE_INTERVAL,
        TAP_VIDEO_LOOPING_INTERVAL,
        TAP_RESERVED_7,
        TAP_VIDEO_LOWLIGHT,
        TAP_VIDEO_SPOTMETER,
        TAP_VIDEO_PROTUNE,
        TAP_VIDEO_PROTUNE_WB,
        TAP_VIDEO_PROTUNE_COLOR,
        TAP_VIDEO_PROTUNE_ISO,
        TAP_VIDEO_PROTUNE_SHARPNESS,
        TAP_VIDEO_PROTUNE_EV,
#if !defined(OMBRA_VARIANT_A)
        TAP_SETTING_73,  // stored, not interpreted
        TAP_SETTING_74,  // stored, not interpreted
#endif
        TAP_RESERVED_VIDEO_END,
        TAP_PHOTO_RESOLUTION,
        TAP_PHOTO_CONTINUOUS_RATE,
        TAP_PHOTO_NIGHT_SHUTTER,
        TAP_PHOTO_SPOTMETER,
        TAP_PHOTO_PROTUNE,
        TAP_PHOTO_PROTUNE_WB,
        TAP_PHOTO_PROTUNE_COLOR,
        TAP_PHOTO_PROTUNE_ISO,
        TAP_PHOTO_PROTUNE_SHARPNESS,
        TAP_PHOTO_PROTUNE_EV,
#if !defined(OMBRA_VARIANT_A)
        TAP_SETTING_75,  // stored, not interpreted
#endif
        TAP_RESERVED_PHOTO_END,
        TAP_MULTI_TIMELAPSE_INTERVAL,
        TAP_MULTI_BURST_RATE,
        TAP_MULTI_RESOLUTION,
        TAP_MULTI_NIGHT_SHUTTER,
        TAP_MULTI_NIGHT_INTERVAL,
        TAP_MULTI_SPOTMETER,
        TAP_MULTI_PROTUNE,
        TAP_MULTI_PROTUNE_WB,
        TAP_MULTI_PROTUNE_COLOR,
        TAP_MULTI_PROTUNE_ISO,
        TAP_MULTI_PROTUNE_SHARPNESS,
        TAP_MULTI_PROTUNE_EV,
#if !defined(OMBRA_VARIANT_A)
        TAP_SETTING_76,  // stored, not interpreted
#endif
        TAP_UPSIDE_DOWN,
        TAP_HERO3_SPOTMETER,
        TAP_HERO3_VIDEO_PHOTO,
        TAP_HERO3_LOOPING,
        TAP_HERO3_PROTUNE,  // the whole flag byte; Protune is on when bit 1 is set
        TAP_HERO3_LOWLIGHT,
        TAP_HERO3_WB,
        TAP_HERO3_COLOR,
        TAP_HERO3_ISO,
        TAP_HERO3_SHARPNESS,
        TAP_HERO3_EV,
        TAP_DEFAULT_MODE,
        TAP_DEFAULT_VIDEO_SUBMODE,
        TAP_DEFAULT_PHOTO_SUBMODE,
        TAP_DEFAULT_MULTI_SUBMODE,
        TAP_ONE_BUTTON,
        TAP_VIDEO_FORMAT,  // 0 NTSC, 1 PAL
        TAP_OSD,
        TAP_LED,
        TAP_BEEP,
        TAP_AUTO_OFF,
        TAP_QUICK_CAPTURE,
        TAP_CURRENT_MODE,
        TAP_CURRENT_SUBMODE,
        TAP_CARD_STATE,
        TAP_BACPAC_MODEL,  // model code
        TAP_BATTERY,
        TAP_RECORDING_2,  // second recording flag (HERO4)
        TAP_RECORDING,
        TAP_REC_TIME_BYTE12,
        TAP_REC_TIME_MINUTES,
        TAP_REC_TIME_SECONDS,
        TAP_REC_TIME_TOTAL,  // seconds (HERO4)
        TAP_REMAINING_VIDEO,
        TAP_VIDEO_COUNT,
        TAP_REMAINING_PHOTOS,
        TAP_PHOTO_COUNT,
        TAP_CARD_ERROR,
        TAP_RESERVED_CARD_END,
        TAP_STATUS_49,
        TAP_VIDEO_SUBMODE,
        TAP_PHOTO_SUBMODE,
        TAP_MULTI_SUBMODE,
        TAP_HERO3_FLAG_BIT0,
        TAP_HERO3_FLAG_BIT6,
        TAP_STATUS_54,
        TAP_CAMERA_POWER,  // 1 on, 0 off
#if !defined(OMBRA_VARIANT_A)
        TAP_PAIRING_STATE,
        TAP_PAIRING_STATUS_28,
#endif
        TAP_INFO_COUNT
    };
    // Entries refreshed in the remembered copy: all before the power entry.
    static constexpr int kRememberedCount = TAP_CAMERA_POWER;
    // An entry the camera has not reported.
    static constexpr quint16 kNotReported = 0xFFFF;
    // The remembered value after a reset; never reported by a camera.
    static constexpr quint16 kResetMark = 0xFFFD;

    // Model codes at TAP_BACPAC_MODEL.
    enum ModelCode : quint16 {
        MODEL_HERO4_BLACK = model_code::kHero4Black,
        MODEL_HERO4_SILVER = model_code::kHero4Silver,
        MODEL_HERO4_SESSION = model_code::kHero4Session,
        MODEL_HERO3_WHITE = model_code::kHero3White,
        MODEL_HERO3_SILVER = model_code::kHero3Silver,
        MODEL_HERO3_BLACK = model_code::kHero3Black,
        MODEL_HERO3PLUS_SILVER = model_code::kHero3PlusSilver,
        MODEL_HERO3PLUS_BLACK = model_code::kHero3PlusBlack,
        MODEL_UNSUPPORTED = model_code::kUnsupported,
    };

    // The remote's clock record.
    struct CameraDateInfo {
        QString weekday;
        QString day = QStringLiteral("--");
        QString month = QStringLiteral("---");
        QString year = QStringLiteral("----");
        QString ampm = QStringLiteral("AM");
        int sec = 30;
        int min = 59;
        int hour = 11;
        int min_one = 9;
        int min_ten = 5;
        int hour_one = 1;
        int hour_ten = 1;
        int last_min = -1;  // no valid minute
    };

    // The camera's date as last read from an HTTP "Date" header.
    struct CameraWebDateInfo {
        QString weekday;
        QString day;
        QString month;
        QString year;
        QString ampm;
        int sec = 0;
        int min = 0;
        int hour = 0;
        int hour_ten = 0;
        int hour_one = 0;
        int min_ten = 0;
        int min_one = 0;
        int last_min = 70;  // minute of the last update; 70 forces the next
    };

    explicit camera(QObject* parent = nullptr);
    ~camera() override;

    // ---- thread -----------------------------------------------------------
    // Starts the engine thread once, at low priority, with an empty queue.
    void setCommandThread();

    // ---- password ---------------------------------------------------------
    void setPassword(QString password);
    bool isPasswordNull() const;

    // ---- commands ---------------------------------------------------------
    // Appends a command string to the queue (any thread).
    void setCmdQueueData(QString cmd);
    // The request text of a command string for the connected model.
    QString getCommand(QString cmd) const;
    // Hands a request text to the link of the connected model's family.
    void heroCommander(QString request);

    // ---- polling control (GUI thread) ---------------------------------------
    void timerStop();
    void timerRestart(int mode);
    void clrMem();
    void getDiffcnt();

    // ---- live picture and power (GUI thread) --------------------------------
    void hero4_streaming_show();
    void hero4_streaming_stop();
    void hero4_power_on();

    // ---- status table -----------------------------------------------------
    unsigned getCameraInfo(int index) const;
    QString getCurrentModel() const;
    QString getCurrentMode() const;
    // The mode that follows the current one in the camera's mode cycle.
    QString getNextMode() const;
    // The connected model; none before the camera is identified or when it
    // is not a supported model.
    std::optional<CameraModel> connectedModel() const;
    // True when a model is connected and `models` holds it.
    bool isModel(ModelSet models) const;
    // True for the three HERO4 models.
    bool isHero4Family() const;

    // ---- reply decoding and clock: begin ------------------------------------
    // Writes what a HERO3-family reply (hexadecimal text) carries into the
    // status table; the URL tells which reply it is.
    void setCamstatus(QString url, QByteArray reply);
    // The bytes as one unsigned 16-bit hexadecimal (decimal) number; 0 when
    // empty, not a number or out of range.
    static quint16 getByteToUshort(QByteArray bytes);
    static int getByteToint(QByteArray bytes);
    // Reads an HTTP "Date" value into the web date record and, when its
    // minute moved on, into the clock record.
    void getHeadWebDatePassing(QByteArray date);
    // ---- reply decoding and clock: end --------------------------------------

    // ---- request primitives -----------------------------------------------
    // "http://10.5.5.9/" + base + command + tail.
    static QString protocol_handler(const QString& base, const QString& command, const QString& tail);
    // The same with a value code in the connected family's form.
    QString protocol_handler(const QString& base, const QString& command, const QString& tail,
                             int code) const;
    // The text after the first comma, or the whole command string.
    static QString valuePart(const QString& cmd);

    // ---- mode, operation, power and command requests ------------------------
    QString setBacpacIdle() const;
    QString setBacpacPower(const QString& cmd) const;
    QString setBacpacOperation(const QString& cmd) const;
    QString setCameraMode(const QString& cmd) const;
    QString setCameraIdleDetail() const;
    QString setCameraIdleBrief() const;
    QString setCameraSubMode(const QString& cmd) const;
    QString setCameraDeleteFile(const QString& cmd) const;
    QString setCameraProtuneReset(const QString& cmd) const;
    QString setCameraTagHighLight(const QString& cmd) const;
    QString setCameraDate(const QString& cmd) const;
    QString setCameraOnebutton(const QString& cmd) const;

    // ---- HERO3-family setting requests --------------------------------------
    QString setCameraSpotmeter(const QString& cmd) const;
    QString setCameraLowLight(const QString& cmd) const;
    QString setCameraSimultaneous(const QString& cmd) const;
    QString setCameraLoopingvideo(const QString& cmd) const;
    QString setCameraProtune(const QString& cmd) const;
    QString setCameraWb(const QString& cmd) const;
    QString setCameraColor(const QString& cmd) const;
    QString setCameraIso(const QString& cmd) const;
    QString setCameraSharpness(const QString& cmd) const;
    QString setCameraEv(const QString& cmd) const;

    // ---- HERO4 and setup setting requests (camera_setting_requests.cpp) -----
    QString setCameraVideores(const QString& cmd) const;
    QString setCameraVideofps(const QString& cmd) const;
    QString setCameraVideofov(const QString& cmd) const;
    QString setCameraVideoTimelapse(const QString& cmd) const;
    QString setCameraVideoInterval(const QString& cmd) const;
    QString setCameraVideoLooping(const QString& cmd) const;
    QString setCameraVideoProtune(const QString& cmd) const;
    QString setCameraVideoLowlight(const QString& cmd) const;
    QString setCameraVideoSpot(const QString& cmd) const;
    QString setCameraVideoWb(const QString& cmd) const;
    QString setCameraVideoColor(const QString& cmd) const;
    QString setCameraVideoIso(const QString& cmd) const;
    QString setCameraVideoSharpness(const QString& cmd) const;
    QString setCameraVideoEv(const QString& cmd) const;
    QString setCameraPhotores(const QString& cmd) const;
    QString setCameraPhotosps(const QString& cmd) const;
    QString setCameraPhotoShutter(const QString& cmd) const;
    QString setCameraPhotoSpot(const QString& cmd) const;
    QString setCameraPhotoProtune(const QString& cmd) const;
    QString setCameraPhotoWb(const QString& cmd) const;
    QString setCameraPhotoColor(const QString& cmd) const;
    QString setCameraPhotoIso(const QString& cmd) const;
    QString setCameraPhotoSharpness(const QString& cmd) const;
    QString setCameraPhotoEv(const QString& cmd) const;
    QString setCameraMultiBurst(const QString& cmd) const;
    QString setCameraMultiTimelapse(const QString& cmd) const;
    QString setCameraMultires(const QString& cmd) const;
    QString setCameraMultiNightInterval(const QString& cmd) const;
    QString setCameraMultiNightShutter(const QString& cmd) const;
    QString setCameraMultiSpot(const QString& cmd) const;
    QString setCameraMultiProtune(const QString& cmd) const;
    QString setCameraMultiWb(const QString& cmd) const;
    QString setCameraMultiColor(const QString& cmd) const;
    QString setCameraMultiIso(const QString& cmd) const;
    QString setCameraMultiSharpness(const QString& cmd) const;
    QString setCameraMultiEv(const QString& cmd) const;
    QString setCameraUpsidedown(const QString& cmd) const;
    QString setCameraDefaultmode(const QString& cmd) const;
    QString setCameraDefaultSubmode(const QString& cmd) const;
    QString setCameraVideoout(const QString& cmd) const;
    QString setCameraOsd(const QString& cmd) const;
    QString setCameraLed(const QString& cmd) const;
    QString setCameraBeepsound(const QString& cmd) const;
    QString setCameraQuickCapture(const QString& cmd) const;
    QString setCameraAutoOff(const QString& cmd) const;

    // ==== setting values, accessors, texts and availability rules ==========
    // Everything in this block only reads the status table: nothing here
    // changes state, and all of it may be called from any thread.
    //
    // How the HERO3 decoder stores the bit fields of the status bytes (the
    // getters below read them so): each field shifted down to bit 0, as its
    // plain value.  Byte 18: bit 0 -> TAP_HERO3_FLAG_BIT0, bit 2 ->
    // TAP_UPSIDE_DOWN, bit 3 -> TAP_ONE_BUTTON, bit 4 -> TAP_OSD, bit 5 ->
    // TAP_VIDEO_FORMAT, bit 6 -> TAP_HERO3_FLAG_BIT6 (each 0 or 1).  Byte 30:
    // bit 3 -> TAP_CARD_ERROR, bit 6 -> TAP_HERO3_LOWLIGHT, bit 7 ->
    // TAP_HERO3_COLOR (each 0 or 1), and the whole byte -> TAP_HERO3_PROTUNE
    // (Protune is on while its bit 1 is set).  Byte 52: bits 0-1 ->
    // TAP_HERO3_ISO, bits 2-3 -> TAP_HERO3_SHARPNESS (each 0 to 3).

    // ---- HERO4 value tables (camera_values_hero4.cpp) ----------------------
    // Text to code: 99 for a text the table does not hold (the video
    // resolution: 65535).  Code to text: the text of the code last reported,
    // "undefined" for a code the table does not hold.  The photo and
    // multi-shot resolutions offer four values on a BLACK or SILVER and two on
    // every other model.
    unsigned gopro4_video_res_to_uint(QString text) const;
    QString gopro4_video_res_to_string() const;
    unsigned gopro4_video_fps_to_uint(QString text) const;
    QString gopro4_video_fps_to_string() const;
    unsigned gopro4_video_fov_to_uint(QString text) const;
    QString gopro4_video_fov_to_string() const;
    unsigned gopro4_video_plus_photo_interval_to_uint(QString text) const;
    QString gopro4_video_plus_photo_interval_to_string() const;
    unsigned gopro4_video_plus_timelapse_interval_to_uint(QString text) const;
    QString gopro4_video_plus_timelapse_interval_to_string() const;
    unsigned gopro4_video_looping_to_uint(QString text) const;
    QString gopro4_video_looping_to_string() const;
    unsigned gopro4_video_low_light_to_uint(QString text) const;
    QString gopro4_video_low_light_to_string() const;
    unsigned gopro4_video_spot_meter_to_uint(QString text) const;
    QString gopro4_video_spot_meter_to_string() const;
    unsigned gopro4_video_protune_to_uint(QString text) const;
    QString gopro4_video_protune_to_string() const;
    unsigned gopro4_video_protune_white_balance_to_uint(QString text) const;
    QString gopro4_video_protune_white_balance_to_string() const;
    unsigned gopro4_video_protune_color_to_uint(QString text) const;
    QString gopro4_video_protune_color_to_string() const;
    unsigned gopro4_video_protune_iso_limit_to_uint(QString text) const;
    QString gopro4_video_protune_iso_limit_to_string() const;
    unsigned gopro4_video_protune_sharpness_to_uint(QString text) const;
    QString gopro4_video_protune_sharpness_to_string() const;
    unsigned gopro4_video_protune_ev_comp_to_uint(QString text) const;
    QString gopro4_video_protune_ev_comp_to_string() const;
    unsigned gopro4_photo_res_to_uint(QString text) const;
    QString gopro4_photo_res_to_string() const;
    unsigned gopro4_photo_continuous_to_uint(QString text) const;
    QString gopro4_photo_continuous_interval_to_string() const;
    unsigned gopro4_photo_night_shutter_to_uint(QString text) const;
    QString gopro4_photo_night_shutter_to_string() const;
    unsigned gopro4_photo_spot_meter_to_uint(QString text) const;
    QString gopro4_photo_spot_meter_to_string() const;
    unsigned gopro4_photo_protune_to_uint(QString text) const;
    QString gopro4_photo_protune_to_string() const;
    unsigned gopro4_photo_protune_white_balance_to_uint(QString text) const;
    QString gopro4_photo_protune_white_balance_to_string() const;
    unsigned gopro4_photo_protune_color_to_uint(QString text) const;
    QString gopro4_photo_protune_color_to_string() const;
    unsigned gopro4_photo_protune_iso_limit_to_uint(QString text) const;
    QString gopro4_photo_protune_iso_limit_to_string() const;
    unsigned gopro4_photo_protune_sharpness_to_uint(QString text) const;
    QString gopro4_photo_protune_sharpness_to_string() const;
    unsigned gopro4_photo_protune_ev_comp_to_uint(QString text) const;
    QString gopro4_photo_protune_ev_comp_to_string() const;
    unsigned gopro4_multi_timelapse_interval_to_uint(QString text) const;
    QString gopro4_multi_timelapse_interval_to_string() const;
    unsigned gopro4_multi_burst_rate_to_uint(QString text) const;
    QString gopro4_multi_burst_rate_to_string() const;
    unsigned gopro4_multi_photo_res_to_uint(QString text) const;
    QString gopro4_multi_photo_res_to_string() const;
    unsigned gopro4_multi_nightlapse_shutter_to_uint(QString text) const;
    QString gopro4_multi_nightlapse_shutter_to_string() const;
    unsigned gopro4_multi_nightlapse_interval_to_uint(QString text) const;
    QString gopro4_multi_nightlapse_interval_to_string() const;
    unsigned gopro4_multi_spot_meter_to_uint(QString text) const;
    QString gopro4_multi_spot_meter_to_string() const;
    unsigned gopro4_multi_protune_to_uint(QString text) const;
    QString gopro4_multi_protune_to_string() const;
    unsigned gopro4_multi_protune_white_balance_to_uint(QString text) const;
    QString gopro4_multi_protune_white_balance_to_string() const;
    unsigned gopro4_multi_protune_color_to_uint(QString text) const;
    QString gopro4_multi_protune_color_to_string() const;
    unsigned gopro4_multi_protune_iso_limit_to_uint(QString text) const;
    QString gopro4_multi_protune_iso_limit_to_string() const;
#if !defined(OMBRA_VARIANT_A)
    QString gopro4_multi_protune_iso_limit_multi_to_string() const;
#endif
    unsigned gopro4_multi_protune_sharpness_to_uint(QString text) const;
    QString gopro4_multi_protune_sharpness_to_string() const;
    unsigned gopro4_multi_protune_ev_comp_to_uint(QString text) const;
    QString gopro4_multi_protune_ev_comp_to_string() const;

    // ---- HERO3-family value tables, one set per model (camera_values_hero3.cpp)
    // Text to code: 65535 for a text the model's table does not hold.  Code
    // to text: as for the HERO4 tables.
    quint16 gopro3plus_black_video_res_to_ushort(QString text) const;
    QString gopro3plus_black_video_res_to_string() const;
    quint16 gopro3plus_black_video_fps_to_ushort(QString text) const;
    QString gopro3plus_black_video_fps_to_string() const;
    quint16 gopro3plus_black_video_fov_to_ushort(QString text) const;
    QString gopro3plus_black_video_fov_to_string() const;
    quint16 gopro3plus_black_photo_res_to_ushort(QString text) const;
    QString gopro3plus_black_photo_res_to_string() const;
    quint16 gopro3plus_black_photo_sps_to_ushort(QString text) const;
    QString gopro3plus_black_photo_sps_to_string() const;
    quint16 gopro3plus_black_burst_mode_to_ushort(QString text) const;
    QString gopro3plus_black_burst_mode_to_string() const;
    quint16 gopro3plus_black_timelapse_mode_to_ushort(QString text) const;
    QString gopro3plus_black_timelapse_mode_to_string() const;

    quint16 gopro3plus_silver_video_res_to_ushort(QString text) const;
    QString gopro3plus_silver_video_res_to_string() const;
    quint16 gopro3plus_silver_video_fps_to_ushort(QString text) const;
    QString gopro3plus_silver_video_fps_to_string() const;
    quint16 gopro3plus_silver_video_fov_to_ushort(QString text) const;
    QString gopro3plus_silver_video_fov_to_string() const;
    quint16 gopro3plus_silver_photo_res_to_ushort(QString text) const;
    QString gopro3plus_silver_photo_res_to_string() const;
    quint16 gopro3plus_silver_burst_mode_to_ushort(QString text) const;
    QString gopro3plus_silver_burst_mode_to_string() const;
    quint16 gopro3plus_silver_timelapse_mode_to_ushort(QString text) const;
    QString gopro3plus_silver_timelapse_mode_to_string() const;

    quint16 gopro3_black_video_res_to_ushort(QString text) const;
    QString gopro3_black_video_res_to_string() const;
    quint16 gopro3_black_video_fps_to_ushort(QString text) const;
    QString gopro3_black_video_fps_to_string() const;
    quint16 gopro3_black_video_fov_to_ushort(QString text) const;
    QString gopro3_black_video_fov_to_string() const;
    quint16 gopro3_black_photo_res_to_ushort(QString text) const;
    QString gopro3_black_photo_res_to_string() const;
    quint16 gopro3_black_photo_sps_to_ushort(QString text) const;
    QString gopro3_black_photo_sps_to_string() const;
    quint16 gopro3_black_burst_mode_to_ushort(QString text) const;
    QString gopro3_black_burst_mode_to_string() const;
    quint16 gopro3_black_timelapse_mode_to_ushort(QString text) const;
    QString gopro3_black_timelapse_mode_to_string() const;

    quint16 gopro3_silver_video_res_to_ushort(QString text) const;
    QString gopro3_silver_video_res_to_string() const;
    quint16 gopro3_silver_video_fps_to_ushort(QString text) const;
    QString gopro3_silver_video_fps_to_string() const;
    quint16 gopro3_silver_video_fov_to_ushort(QString text) const;
    QString gopro3_silver_video_fov_to_string() const;
    quint16 gopro3_silver_photo_res_to_ushort(QString text) const;
    QString gopro3_silver_photo_res_to_string() const;
    quint16 gopro3_silver_burst_mode_to_ushort(QString text) const;
    QString gopro3_silver_burst_mode_to_string() const;
    quint16 gopro3_silver_timelapse_mode_to_ushort(QString text) const;
    QString gopro3_silver_timelapse_mode_to_string() const;

    // A WHITE shows its photo resolution and burst rate but takes neither,
    // and has no field of view.
    quint16 gopro3_white_video_res_ushort(QString text) const;
    QString gopro3_white_video_res_to_string() const;
    quint16 gopro3_white_video_fps_to_ushort(QString text) const;
    QString gopro3_white_video_fps_to_string() const;
    QString gopro3_white_photo_res_to_string() const;
    QString gopro3_white_burst_mode_to_string() const;
    quint16 gopro3_white_timelapse_mode_to_ushort(QString text) const;
    QString gopro3_white_timelapse_mode_to_string() const;

    // ---- current-setting accessors (camera_getters.cpp) --------------------
    // A getter answers the text of the current value in the connected model's
    // table ("undefined" for a code the table lacks) and an empty text for a
    // model without the setting or no camera.  A setter changes nothing: it
    // answers the code a value text has on the connected model (99 or 65535
    // for a text the table lacks, as the table says; 65535 for a model
    // without the setting).
    QString getCurrentVideoRes() const;
    QString getCurrentVideoFps() const;
    QString getCurrentVideoFov() const;
    QString getCurrentVideoInterval() const;
    QString getCurrentVideoTimelapse() const;
    QString getCurrentVideoLooping() const;
    QString getCurrentVideoLowlight() const;
    QString getCurrentVideoSpot() const;
    QString getCurrentVideoProtune() const;
    QString getCurrentVideoWb() const;
    QString getCurrentVideoColor() const;
    QString getCurrentVideoIso() const;
    QString getCurrentVideoSharpness() const;
    QString getCurrentVideoEv() const;
    QString getCurrentPhotoRes() const;
    QString getCurrentPhotoSps() const;
    QString getCurrentPhotoShutter() const;
    QString getCurrentPhotoSpot() const;
    QString getCurrentPhotoProtune() const;
    QString getCurrentPhotoWb() const;
    QString getCurrentPhotoColor() const;
    QString getCurrentPhotoIso() const;
    QString getCurrentPhotoSharpness() const;
    QString getCurrentPhotoEv() const;
    QString getCurrentMultiTimelapse() const;
    QString getCurrentMultiBurst() const;
    QString getCurrentMultiRes() const;
    QString getCurrentMultiNightShutter() const;
    QString getCurrentMultiNightInterval() const;
    QString getCurrentMultiSpot() const;
    QString getCurrentMultiProtune() const;
    QString getCurrentMultiWb() const;
    QString getCurrentMultiColor() const;
    QString getCurrentMultiIso() const;
    QString getCurrentMultiSharpness() const;
    QString getCurrentMultiEv() const;

    quint16 setCurrentVideoRes(QString text) const;
    quint16 setCurrentVideoFps(QString text) const;
    quint16 setCurrentVideoFov(QString text) const;
    quint16 setCurrentVideoInterval(QString text) const;
    quint16 setCurrentVideoTimelapse(QString text) const;
    quint16 setCurrentVideoLooping(QString text) const;
    quint16 setCurrentVideoLowlight(QString text) const;
    quint16 setCurrentVideoSpot(QString text) const;
    quint16 setCurrentVideoProtune(QString text) const;
    quint16 setCurrentVideoWb(QString text) const;
    quint16 setCurrentVideoColor(QString text) const;
    quint16 setCurrentVideoIso(QString text) const;
    quint16 setCurrentVideoSharpness(QString text) const;
    quint16 setCurrentVideoEv(QString text) const;
    quint16 setCurrentPhotoRes(QString text) const;
    quint16 setCurrentPhotoSps(QString text) const;
    quint16 setCurrentPhotoShutter(QString text) const;
    quint16 setCurrentPhotoSpot(QString text) const;
    quint16 setCurrentPhotoProtune(QString text) const;
    quint16 setCurrentPhotoWb(QString text) const;
    quint16 setCurrentPhotoColor(QString text) const;
    quint16 setCurrentPhotoIso(QString text) const;
    quint16 setCurrentPhotoSharpness(QString text) const;
    quint16 setCurrentPhotoEv(QString text) const;
    quint16 setCurrentMultiTimelapse(QString text) const;
    quint16 setCurrentMultiBurst(QString text) const;
    quint16 setCurrentMultiRes(QString text) const;
    quint16 setCurrentMultiNightInterval(QString text) const;
    quint16 setCurrentMultiNightShutter(QString text) const;

    // ---- status texts (camera_texts.cpp) -----------------------------------
    // A code the getter does not list reads "X", except where noted.
    QString getCurrentVideoSubMode() const;
    QString getCurrentPhotoSubMode() const;
    QString getCurrentMultiSubMode() const;
    // The sub-mode of the current mode; empty for a code the mode lacks.
    QString getCurrentSubMode() const;
    QString getCurrentDefaultMode() const;
    QString getCurrentDefaultSubMode() const;
    QString getCurrentUpsideDown() const;
    QString getCurrentBeepVolume() const;
    QString getCurrentCvbs() const;
    QString getCurrentOsd() const;
    QString getCurrentLed() const;
    QString getCurrentcameraAutoOff() const;
    QString getCurrentQuickCapture() const;
    QString getCurrentCamPowerOn() const;
    QString getCurrentOneButtonMode() const;
    // HERO3-family capture options.
    QString getCurrentSpotmeter() const;
    QString getcurrentLowLight() const;
    QString getCurrentLoopingVideo() const;
    QString getCurrentSimultaneous() const;
    QString getCurrentWhiteBalance() const;
    QString getCurrentColor() const;
    QString getCurrentIso() const;
    QString getCurrentSharpness() const;
    QString getCurrentEv() const;
    // "ON" or "OFF" from the HERO3 Protune byte; never "X".
    QString getCurrentProtune() const;
    // "O" while recording, else "X".
    QString getIsRecording() const;
    // Card state: 0 and 1 are what the screens test; 5 and 6 pass through.
    int getIsSdcardIn() const;
#if !defined(OMBRA_VARIANT_A)
    QString getCurrentPairingMode() const;
#endif
    // The camera's firmware version, "01.02".
    QString getCurrentVersion() const;

    // ---- preview-window and settings-list texts (camera_texts.cpp) ---------
    // Places joined with " / " or " - "; empty for a model without the
    // window and with no camera.
    QString getCurrentVideoWindow() const;
    QString getCurrentPhotoWindow() const;
    QString getCurrentMultiWindow() const;
    QString getCurrentBurstWindow() const;
    QString getCurrentTimelapseWindow() const;
    QString getCurrentVideoSettings_RES() const;
    QString getCurrentVideoSettings_FPS() const;
    QString getCurrentVideoSettings_FOV() const;
#if defined(OMBRA_VARIANT_A)
    QString getCurrentVideoSettings_INTERVAL() const;
#else
    QString getCurrentVideoSettings_PHOTO_INTERVAL() const;
#endif
    QString getCurrentVideoSettings_LOOPING() const;
    QString getCurrentVideoSettings_PROTUNE() const;
    QString getCurrentContinuousSettings() const;
    QString getCurrentPhotoSettings() const;
    QString getCurrentPhotoSettings_RES() const;
    QString getCurrentPhotoSettings_NIGHT() const;
    QString getCurrentPhotoSettings_PROTUNE() const;
    QString getCurrentBurstSettings() const;
    QString getCurrentMultiBurstSettings() const;
    QString getCurrentTimelapseSettings() const;
    QString getCurrentMultiTimelapseSettings() const;
    QString getCurrentMultiSettings_RES() const;
    QString getCurrentMultiSettings_PROTUNE() const;

    // ---- availability rules (camera_availability.cpp) ----------------------
    // remote_ui_a's shared-state object answers the first four by asking
    // these.
    bool is_gopro_hero4() const;
    bool is_available_hero3_low_light() const;
#if defined(OMBRA_VARIANT_A)
    bool is_available_hero3_protune() const;
#endif
    bool is_available_hero4_low_light() const;
    // Whether the camera gives a live preview at this resolution and rate.
    bool isPreviewOK(QString resolution, QString frameRate) const;
    // Whether the current mode is one with a live preview.
    bool isPreviewOK() const;
    // 0 when no live preview is possible while the camera records, else -1.
    int getCurrentStreaming(int, int) const;
    // True while a HERO4 is busy in its own menu without recording.
    bool get_hero4_sidekey_menu() const;
    // ==== end of setting values, accessors, texts and availability rules ===

    // ---- public members ---------------------------------------------------
    int m_fw_major = 0;
    int m_fw_minor = 0;
    bool m_stream_stopped = false;
    CameraDateInfo m_date;
    CameraWebDateInfo m_web_date;

    OMBRA_HERO3_LINK* m_commserver = nullptr;
    commserver_hero4* m_commserver_hero4 = nullptr;
    OMBRA_STREAM_CONTROL* m_hero4streaming = nullptr;
#if !defined(OMBRA_VARIANT_A)
    // Pairs a HERO4 by PIN and renames its network.
    hero4_pairing* m_hero4_pairing = nullptr;
#endif
    bool m_hero4_fw_new = false;
    int m_hero4_fw_level = 0;

signals:
    void readycamstatus();
    void requestprocessing(QString cmd);
    void requestprocessing_to_hero4(QString cmd);
#if !defined(OMBRA_VARIANT_A)
    void alive_packet();
    void sig_camera_data_ok();
#endif
    void sig_goto_powerdown();
    void sig_goto_powerup();
    void sig_start_record();
    void sig_stop_record();
    void sig_sd_status_is_changed(int param);
    void sig_start_show();
    void sig_check_painting_osd();
    void test_signal();
    void sig_cam_date_change();
    void readyreplyheadbdate(QByteArray headres);
    void clock_time();
    void sig_looping_setting_not_support();
#if !defined(OMBRA_VARIANT_A)
    void getHeadWebDataPassing();
#else
    void sig_init_ok();
#endif

public slots:
    void idlecommand();
    void CheckResponse();
    void processreadydata(QString cmd, QByteArray res);
    void processinitdata(QByteArray res);
    void processfaildata(QString url);
    void jsonCamStatus(QByteArray res);
    void slot_check_continuous();
    void clockConnected(int param, QByteArray headres);
    void idleheadcommand();
    void clockTimeDate();
    void hero4_status_power_off();
    void hero4_status_power_on();
    void looping_setting_not_support();

protected:
    void run() override;

private:
    friend class CameraTestAccess;

    // One pass of the loop: identification, idle or polling.
    void runCycle();
    // Sleeps between steps of the loop; false when the engine is stopping.
    bool pause(int ms);

    // Queue helpers; each takes the queue lock.
    void enqueue(const QString& cmd);
    bool takeFirst(QString* cmd);
    void clearQueue();

    // Opens the poll gate (the loop starts polling).
    void startPolling();
    // Fills the table with kNotReported and the remembered copy with `remembered`.
    void resetTable(quint16 remembered);
    // Compares table and remembered copy (0 to 3; 3 for three or more).
    int countDifferences();
    // After a processed status: decide whether the screens need a redraw.
    void decideRedraw();

    // The password as it goes after "?t=": percent-encoded.
    QString passwordTail() const;
    quint16 info(int index) const;

    // ---- status table -----------------------------------------------------
    std::atomic<quint16> m_camera_info[TAP_INFO_COUNT];
    quint16 m_camera_info_prev[TAP_INFO_COUNT];
    int m_diffcnt = 0;
    bool m_unchanged = false;
    int m_stable_ticks = 0;
    int m_power_up = 0;  // the first status after a power-up is only recorded

    // ---- engine state -----------------------------------------------------
    QString m_password;
    mutable QMutex m_password_mutex;
    std::atomic<int> m_identified{1};
    QList<QString> m_cmd_queue;
    QMutex m_cmd_mutex;
    QTimer* m_poll_timer = nullptr;
    std::atomic<bool> m_poll_gate{false};  // mirrors m_poll_timer for the engine thread
#if defined(OMBRA_VARIANT_A)
    QTimer* m_show_timer = nullptr;
#endif
    QTimer* m_idle_timer = nullptr;
    std::atomic<bool> m_stop{false};
    QMutex m_stop_mutex;
    QWaitCondition m_stop_wake;
    int m_hero3_idle_toggle = 0;
    int m_cycles = 0;  // polling cycles since the thread started

#if defined(OMBRA_VARIANT_A)
    // Failed power requests are retried as they were, a bounded number of times.
    QString m_power_retry_value;
    int m_power_retries = 0;
#endif

    // Replaces the real sleep when set (step-by-step driving).
    std::function<bool(int)> m_pause;
};
