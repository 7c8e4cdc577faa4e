// What a HERO4-family camera holds: its numbered settings with the codes each
// model accepts, the numbered status items of its status reply, and the
// timings of its capture modes.
#pragma once

#include "models.h"

#include <QHash>
#include <QList>
#include <QString>

namespace camera_sim {
namespace hero4 {

enum ModelMask { kBlack = 1, kSilver = 2, kSession = 4, kBlackSilver = kBlack | kSilver, kAll = 7 };
int modelBit(ModelKey key);  // 0 for a HERO3-family model

struct Setting {
    int id;
    int defaultCode;
    int models;               // ModelMask of the models that have the setting
    QList<int> codes;         // codes accepted
    QList<int> sessionCodes;  // the Session's codes where they differ (empty: the same)
    bool readOnly;            // reported, but not set through setting/N/C
};

const QList<Setting>& settings();
const Setting* findSetting(int id);
// The codes a model accepts for a setting; empty when the model lacks it.
QList<int> acceptedCodes(const Setting& setting, ModelKey key);

// Settings holding the current sub-mode of the video, photo and multi-shot
// modes (mode 0, 1, 2), and the sub-mode codes each mode has.
inline constexpr int kVideoSubModeSetting = 68;
int subModeSetting(int mode);  // -1 for a mode without sub-modes
QList<int> subModes(int mode);

// Settings that a Protune reset of a mode puts back to their start values.
QList<int> protuneResetSettings(int mode);

// The video settings a frame rate goes with.
inline constexpr int kResolutionSetting = 2;
inline constexpr int kFrameRateSetting = 3;
inline constexpr int kVideoProtuneSetting = 10;
inline constexpr int kVideoFormatSetting = 57;  // 0 NTSC, 1 PAL

// A HERO4 Black on its first firmware generation ("HD4.0x.01..."), which
// records at fewer rates at 2.7K and 720.
bool olderFirmware(const QString& firmware);
// The frame-rate codes (setting 3) the model records at with the video
// settings in `settings` (resolution, Protune, video format, video
// sub-mode), highest rate first; empty where it takes none: a resolution
// the model lacks in that sub-mode, or "Time Lapse Video".
QList<int> frameRates(ModelKey key, bool olderFirmware, const QHash<QString, int>& settings);
// What setting `id`, already put into `settings`, does to the frame rate:
// false when the camera refuses it (a rate the resolution does not take, a
// resolution the sub-mode lacks); otherwise the rate is moved, where the
// change left it one the resolution does not take, to its counterpart in
// the other video format or else to the resolution's highest rate.
bool settleFrameRate(ModelKey key, bool olderFirmware, int id, QHash<QString, int>* settings);

// Status items, numbered as in the "status" object of the status reply.
namespace status {
inline constexpr int kPower = 1;
inline constexpr int kBattery = 2;
inline constexpr int kRecording = 8;
inline constexpr int kRecordingBusy = 10;
inline constexpr int kRecordSeconds = 13;
inline constexpr int kPairingState = 19;
inline constexpr int kPairingStatus = 28;
inline constexpr int kStreaming = 32;
inline constexpr int kCard = 33;
inline constexpr int kRemainingPhotos = 34;
inline constexpr int kRemainingVideo = 35;  // minutes
inline constexpr int kPhotoCount = 38;
inline constexpr int kVideoCount = 39;
inline constexpr int kMode = 43;
inline constexpr int kSubMode = 44;
inline constexpr int kLapseSeconds = 49;
inline constexpr int kStatus54 = 54;
}  // namespace status

// Every status item the reply carries, in the order written.
const QList<int>& statusItems();

// Card codes of status 33.
enum CardCode { kCardOk = 0, kCardFull = 1, kCardNone = 2, kCardError = 3 };

// Photos in one burst (setting 29), per code.
int burstCount(int code);
// Photos in one continuous shot (setting 18), per code.
int continuousCount(int code);
// Milliseconds between photos: Video + Photo (setting 7), multi-shot time
// lapse (setting 30) and night lapse (setting 32).  0 for an unknown code.
int videoPhotoIntervalMs(int code);
int timeLapseIntervalMs(int code);
int nightLapseIntervalMs(int code);

}  // namespace hero4
}  // namespace camera_sim
