// The refresh of the main window's camera snapshot: the snapshot's counters
// and setting texts read from the camera control, and the texts composed
// from them for the status overlay and the renderer's display (counts,
// remaining time or pictures, record time, the settings lines).  Plain
// logic: it reads the camera's status table and getters, nothing else.
#pragma once

#include "main_records.h"

#include <QString>

class camera;

namespace status_feed {

// The texts composed for the overlay and the display.
struct overlay_texts {
    QString m_recHourText;
    QString m_recMinText;
    QString m_recSecText;
    QString m_recTimeText;
    QString m_videoCountText;
    QString m_photoCountText;
    QString m_remainHighText;
    QString m_remainLowText;
    QString m_videoRemainText;
    QString m_photoRemainText;
    QString m_photoSettingText;
    QString m_multiSettingText;
    QString m_burstSettingText;
    QString m_timelapseSettingText;
};

// Fills the snapshot from the camera by the snapshot's model text (the HERO4
// texts, or the HERO3 family for every other text, "X" included) and
// composes the texts.  The snapshot's head texts are the caller's; its mode
// text chooses how the record time is composed.  `isHero4` becomes 1 or 0;
// `hero4SubMode` changes only for a HERO4 sub-mode text it knows.  Fields
// the family does not fill keep what they held.
void refresh(const camera& cam, cameraInfo& info, overlay_texts& texts, int& isHero4, int& hero4SubMode);

// "hh:mm:ss" from the snapshot's record time counters, into the four texts.
void composeRecordTime(const cameraInfo& info, overlay_texts& texts);

}  // namespace status_feed
