// What the video renderer paints over each picture: the live on-screen
// display (camera mode, setting texts, counts, record time or self-timer,
// camera and remote battery, Wi-Fi level, highlight tag) or the display of a
// camera video playing (progress bar, times, file name, play or pause
// symbol, delete question, full-screen notices), from the last record the
// main window handed over.
//
// A plain painter, apart from the renderer, so that a QImage can take the
// same display as the screen.  Its pictures are loaded once.
#pragma once

#include "main_records.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QTime>

class QPainter;

class osd_painter {
public:
    // Positions on the 320x240 screen.
    static const QRect kTimeBox;
    static const QRect kTopLine;
    static const QRect kLeftBox;
    static const QRect kMiddleBox;

    osd_painter();

    // Paints the display the record asks for: the live one, the playback
    // one, the highlight tag alone, or nothing.  `position` and `duration`
    // are the playing video's; `pauseSymbol` 0 draws the pause symbol, any
    // other value the play symbol.
    void paint(QPainter& painter, const output_osd_info_s& info, const QTime& position, const QTime& duration,
               int pauseSymbol);

    void paintLive(QPainter& painter, const output_osd_info_s& info);
    void paintPlayback(QPainter& painter, const output_osd_info_s& info, const QTime& position,
                       const QTime& duration, int pauseSymbol);

    // The picture of a mode (null when the record names none).
    const QPixmap* modePicture(const output_osd_info_s& info) const;

    QFont m_font;

private:
    const QPixmap* batteryPicture(const QPixmap* levels, const QPixmap& charging, int value) const;
    void loadPlaybackPictures();

    QPixmap m_bars;
    QPixmap m_video[4];  // HERO4 video sub-modes 0..3 (0 also every HERO3 video)
    QPixmap m_tagged;
    QPixmap m_recIcon;
    QPixmap m_camBattery[4];
    QPixmap m_camCharge;
    QPixmap m_kvBattery[4];
    QPixmap m_kvCharge;
    QPixmap m_wifi[5];
    QPixmap m_photo[3];
    QPixmap m_multi[3];
    QPixmap m_timelapse;

    // The playback display's pictures, loaded when it is first drawn.
    bool m_playbackLoaded = false;
    QPixmap m_pbPause;
    QPixmap m_pbPlay;
    QPixmap m_pbDelYes;
    QPixmap m_pbDelNo;
    QPixmap m_pbRecording;
    QPixmap m_pbNoCard;
};
