// Everything the simulated camera knows about itself: power, settings, mode,
// the running capture, the card and its files, the battery.  The protocol
// services turn requests into calls here and read it back into status
// replies; tests use the same calls (and the set... ones) to arrange a case.
//
// Thread-safe: every method takes the state's lock, so a test may drive a
// simulator that runs in another thread.
#pragma once

#include "models.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

namespace camera_sim {

class SimClock;

enum class CardState { Ok, Full, None, Error };

struct MediaFile {
    QString folder;  // "100GOPRO"
    QString name;    // "GOPR0001.MP4"
    bool video = false;
    qint64 durationMs = 0;  // videos only
    qint64 createdMs = 0;   // simulator clock
};

// What a request did, for the services to answer as the camera would.
enum class Outcome {
    Ok,
    UnknownSetting,  // no such setting on this camera
    Refused,         // a value or mode the camera does not take
    ReadOnly,        // reported, not settable
    Busy,            // not while capturing
    Off,             // camera off or asleep
};

// A consistent copy of everything a status reply carries.
struct StateSnapshot {
    bool poweredOn = true;
    int mode = 0;
    int subMode = 0;  // HERO4: the sub-mode of the current mode
    QHash<QString, int> settings;
    bool capturing = false;  // video recording or a time lapse running
    bool lapse = false;      // the capture is a time lapse or night lapse
    qint64 captureMs = 0;
    CardState card = CardState::Ok;
    int remainingVideoMinutes = 0;
    int remainingPhotos = 0;
    int videoCount = 0;
    int photoCount = 0;
    int battery = 0;
    QHash<int, int> extraStatus;  // HERO4 status items without a meaning of their own here
    QMap<int, int> overrides;     // forced values: HERO3 status byte or HERO4 status item
};

class CameraState : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultRemainingVideoMinutes = 120;
    static constexpr int kDefaultRemainingPhotos = 2000;
    static constexpr int kDefaultBattery = 3;

    CameraState(const ModelInfo& model, SimClock* clock, QObject* parent = nullptr);

    const ModelInfo& model() const { return m_model; }
    Family family() const { return m_model.family; }
    SimClock* clock() const { return m_clock; }

    QString firmware() const;
    void setFirmware(const QString& name);
    // The HERO3 camera password that every request must carry after "?t=".
    QString password() const;
    void setPassword(const QString& password);
    bool passwordMatches(const QString& given) const;

    // HERO3: the camera behind the Wi-Fi bacpac is on or off.  HERO4: awake
    // or asleep.  Switching off ends a running capture.
    bool isPoweredOn() const;
    void setPoweredOn(bool on);

    // Settings by their protocol key: HERO3 the two letters ("VV"), HERO4 the
    // setting number ("2").  -1 for a key the camera does not hold.
    int setting(const QString& key) const;
    // Sets a value without asking whether the camera would take it.
    void setSetting(const QString& key, int code);
    // The codes the camera takes for a key (after any restriction).
    QList<int> acceptedCodes(const QString& key) const;
    // Narrows (or widens) what the camera takes for a key, e.g. to make it
    // refuse a looping interval.  clearRestrictions() undoes all of them.
    void restrictCodes(const QString& key, const QList<int>& codes);
    void clearRestrictions();

    // What a setting, mode or shutter request does on the camera.
    Outcome requestSetting(const QString& key, int code);
    Outcome requestMode(int mode);
    Outcome requestSubMode(int mode, int subMode);  // HERO4
    Outcome shutter(bool start);
    Outcome deleteLast();
    Outcome deleteAll();
    // Puts the Protune options back to their start values: HERO3 with mode
    // -1, HERO4 for the video (0), photo (1) or multi-shot (2) mode.
    Outcome protuneReset(int mode);
    Outcome tagMoment();
    int tagCount() const;
    // HERO3 "PV" code last received (-1 none); the live stream reads it.
    int previewCode() const;
    void setPreviewCode(int code);

    int mode() const;
    void setMode(int mode);
    int subMode() const;
    bool isCapturing() const;
    qint64 captureMs() const;

    CardState cardState() const;
    void setCardState(CardState state);
    int remainingVideoMinutes() const;
    void setRemainingVideoMinutes(int minutes);
    int remainingPhotos() const;
    void setRemainingPhotos(int photos);
    int videoCount() const;
    int photoCount() const;
    QList<MediaFile> media() const;
    void addMedia(const MediaFile& file);
    // Removes one file from the card (its room comes back); false when the
    // card holds no such file.
    bool removeMedia(const QString& folder, const QString& name);
    int battery() const;
    void setBattery(int level);

    // HERO4 status items that carry plain numbers (pairing 19 and 28, live
    // stream 32, 54).
    int extraStatus(int item) const;
    void setExtraStatus(int item, int value);

    // Forces a value into every status reply: for a HERO3 camera the byte at
    // that offset of camera/sx, for a HERO4 the status item of that number.
    void setStatusOverride(int key, int value);
    void clearStatusOverride(int key);
    void clearStatusOverrides();

    StateSnapshot snapshot() const;

signals:
    // Something changed (power, a setting, the capture, the card).
    void changed();
    void poweredOnChanged(bool on);

private:
    struct Capture {
        bool active = false;
        bool video = false;
        bool lapse = false;
        qint64 startMs = 0;
        qint64 elapsedMs = 0;
        int photoIntervalMs = 0;
        bool photoAtStart = false;
        int photosTaken = 0;
        int videoMinutesAtStart = 0;
    };

    void initSettingsLocked();
    void settleLocked() const;
    void endCaptureLocked(qint64 elapsedMs) const;
    bool cardUsableLocked() const;
    CardState cardStateLocked() const;
    void takePhotosLocked(int count) const;
    QString nextFileNameLocked(bool video) const;
    QList<int> acceptedCodesLocked(const QString& key) const;
    Outcome startCaptureLocked();
    void notify();

    const ModelInfo& m_model;
    SimClock* m_clock;
    mutable QRecursiveMutex m_mutex;

    QString m_firmware;
    QString m_password;
    bool m_poweredOn = true;
    int m_mode = 0;
    QHash<QString, int> m_settings;
    QHash<QString, QList<int>> m_restrictions;
    int m_previewCode = -1;
    int m_tags = 0;
    int m_battery = kDefaultBattery;
    CardState m_cardOverride = CardState::Ok;  // None or Error when set so
    QHash<int, int> m_extraStatus;
    QMap<int, int> m_overrides;

    // The capture and the card change as time passes; settleLocked() brings
    // them up to the clock, which a const reader may do too.
    mutable Capture m_capture;
    mutable int m_remainingVideo = kDefaultRemainingVideoMinutes;
    mutable int m_remainingPhotos = kDefaultRemainingPhotos;
    mutable QList<MediaFile> m_media;
    mutable int m_nextFileNumber = 1;
};

}  // namespace camera_sim
