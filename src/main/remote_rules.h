// The rules of remote_ui_b's main window that are plain data: the HERO4
// sub-mode step of the long shutter press, the display-mode cycle of the
// display key, and the LED patterns of a recording.  The main window reads
// the camera and applies them; tests drive them without a window.
#pragma once

#include <QString>

namespace remote_rules {

// The three HERO4 model texts; every other text counts as the HERO3 family.
bool isHero4Model(const QString& model);

// ---- HERO4 sub-modes -------------------------------------------------------

// The index of a HERO4 sub-mode text within its mode (0 to 3), -1 for a text
// that names none.
int hero4SubModeIndex(const QString& subMode);

// One step of the long shutter press on a HERO4: the command to queue and
// the sub-mode index it leads to.
struct SubModeStep {
    bool found = false;
    QString key;    // "VIDEO_SUB", "PHOTO_SUB" or "MULTI_SUB"
    QString value;  // the next sub-mode
    int index = 0;
};
SubModeStep hero4SubModeStep(const QString& model, bool newFirmware, const QString& current);

// ---- display modes -------------------------------------------------------

enum DisplayMode {
    displayMode_Camera_OSD = 0,
    displayMode_OSD_Off = 1,
    displayMode_Screen_Save = 2,
    displayMode_Clock = 3,
    displayMode_Playback = 4,
    displayMode_Setting = 5,
};

// What the display key's step looks at.
struct DisplayState {
    int mode = displayMode_Clock;
    int previewStatus = 0;      // the preview container's camera status
    int sdCard = 0;             // the camera's card state (0: none)
    QString power;              // "ON" when the camera is on
    QString recording;          // "X" while it does not record
    bool previewShown = false;  // the preview container is shown
};
int nextDisplayMode(const DisplayState& state);

// ---- LED -------------------------------------------------------------------

struct LedPattern {
    enum Kind {
        Unchanged,
        Video,     // red 1 s, off 1 s, repeating
        Flash,     // one red flash of `ms`
        Burst,     // `count` red flashes with a half-period of ms / 2
        Interval,  // a 100 ms red flash every `ms`
        Toggle,    // `count` red flashes of `ms`, then the first colour
        Steady,    // the first colour
    };
    Kind kind = Unchanged;
    int ms = 0;
    int count = 0;

    bool operator==(const LedPattern& other) const
    {
        return kind == other.kind && ms == other.ms && count == other.count;
    }
};

// Which rate or interval text the capture pattern of a mode depends on.
enum class RateSource {
    None,
    Hero3Burst,         // getCurrentMultiBurstSettings()
    Hero3Timelapse,     // getCurrentMultiTimelapseSettings()
    Hero4Continuous,    // getCurrentContinuousSettings()
    Hero4Burst,         // getCurrentMultiBurst()
    Hero4Timelapse,     // getCurrentMultiTimelapse()
    Hero4NightInterval  // getCurrentMultiNightInterval()
};
// `modeOrSubMode`: the camera mode for the HERO3 family, the sub-mode for a HERO4.
RateSource captureRateSource(bool hero4, const QString& modeOrSubMode);
// The LED while the camera records or captures.
LedPattern captureLed(bool hero4, const QString& modeOrSubMode, const QString& rate);
// The LED when a recording ends (HERO4: mode and sub-mode; HERO3: mode).
LedPattern endOfRecordLed(bool hero4, const QString& mode, const QString& subMode);

}  // namespace remote_rules
