// Test media for the simulated camera, made on the spot with the `ffmpeg`
// program from one of its generated test patterns.
#pragma once

#include <QString>
#include <QStringList>

namespace camera_sim::stream {

struct StreamPattern {
    int width = 848;
    int height = 480;
    int fps = 30;
    double seconds = 4.0;
    int gop = 30;  // pictures from one key picture to the next
    // An ffmpeg test source: a name ("testsrc2", "smptebars") or a source
    // with its own options ("color=c=red").
    QString source = "testsrc2";
    bool audio = false;  // add a sine tone (files only)
};

// Runs `ffmpeg` with the arguments (quiet, never asking questions) and
// waits up to timeoutMs.  On failure fills *error with its standard error.
bool runFfmpeg(const QStringList& arguments, QString* error, int timeoutMs = 120000);

// H.264 in an MPEG transport stream, as a HERO4 sends its preview: no
// B-pictures, parameter sets with every key picture.
bool makeTransportStream(const QString& file, const StreamPattern& pattern, QString* error);

// The same stream cut into HLS segments of segmentSeconds each, as a HERO3
// serves its preview.  Fills *segments with the segment files in order.
bool makeHlsSegments(const QString& folder, const StreamPattern& pattern, double segmentSeconds,
                     QStringList* segments, QString* error);

// A short H.264 video in an MP4 file, like the camera's low-resolution ".LRV"
// companion files.
bool makeLrvVideo(const QString& file, const StreamPattern& pattern, QString* error);

}  // namespace camera_sim::stream
