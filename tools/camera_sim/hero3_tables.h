// What a HERO3-family camera holds and where it reports it: the settings it
// takes through "camera/XX?t=...&p=%NN", the byte and bits of the full status
// reply (camera/sx) that carry each of them, the codes each model accepts,
// and the other positions of the status replies.
#pragma once

#include "models.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace camera_sim {
namespace hero3 {

// Index of a HERO3-family model into the per-model columns below.
enum { kWhite, kSilver, kBlack, kPlusSilver, kPlusBlack, kModelCount };
// -1 for a HERO4 model.
int modelColumn(ModelKey key);

struct Setting {
    const char* command;  // two letters of the request path ("VV")
    int byte;             // byte of the camera/sx reply
    int shift;            // lowest bit of the field within that byte
    int mask;             // field width: the value is (byte >> shift) & mask
    // The reply to the setting request carries the whole status byte rather
    // than the field alone (the Protune byte is reported whole).
    bool replyWholeByte;
    std::array<QList<int>, kModelCount> codes;  // codes a model accepts; empty: it cannot be set
    std::array<int, kModelCount> defaults;      // value at start
};

const QList<Setting>& settings();
const Setting* findSetting(const QByteArray& command);

// Code of "PT" that resets the Protune options instead of switching Protune.
inline constexpr int kProtuneResetCode = 2;
// The settings a Protune reset puts back to their start values.
const QList<const char*>& protuneResetCommands();

// Positions in the full status reply (camera/sx) besides the settings.
namespace sx {
inline constexpr int kLength = 56;
inline constexpr int kMode = 1;
inline constexpr int kRecordHours = 12;
inline constexpr int kRecordMinutes = 13;
inline constexpr int kRecordSeconds = 14;
inline constexpr int kBattery = 19;
inline constexpr int kRemainingPhotos = 21;  // 16-bit, high byte first
inline constexpr int kPhotoCount = 23;       // 16-bit
inline constexpr int kRemainingVideo = 25;   // 16-bit, minutes
inline constexpr int kVideoCount = 27;       // 16-bit
inline constexpr int kRecording = 29;
inline constexpr int kCardErrorByte = 30;
inline constexpr int kCardErrorBit = 3;
}  // namespace sx

// The short statuses.
inline constexpr int kBacpacStatusLength = 16;
inline constexpr int kBacpacPowerByte = 15;  // bacpac/se: 1 camera on, 0 off
inline constexpr int kCameraShortStatusLength = 31;

// The video resolution ("VV"), frame rate ("FS") and field of view ("FV")
// a model takes together, at its video standard ("VM": 0 NTSC, 1 PAL) and
// Protune state ("PT").  A request that would leave the camera in a
// combination its model does not offer is refused; a change of resolution,
// standard or Protune moves the frame rate to the nearest one offered and
// the field of view to the first one offered, as the camera does.
bool acceptsVideoSetting(ModelKey key, const QHash<QString, int>& settings, const QString& command, int code);
void settleVideoSettings(ModelKey key, QHash<QString, int>* settings);
// The frame-rate and field-of-view codes offered in the state of `settings`.
QList<int> offeredFrameRates(ModelKey key, const QHash<QString, int>& settings);
QList<int> offeredFieldsOfView(ModelKey key, const QHash<QString, int>& settings);

// Photos in one burst, by burst-rate code, per model.
const QList<int>& burstCounts(ModelKey key);
// Milliseconds between time-lapse photos for a "TI" code (0 is half a
// second, every other code is seconds); 0 for an unknown code.
int timeLapseIntervalMs(int code);
// Milliseconds between the photos taken while recording video ("PN"), 0
// when off or unknown.
int videoPhotoIntervalMs(int code);

}  // namespace hero3
}  // namespace camera_sim
