/*
 * Builds test media by running ffmpeg with argument lists. A lavfi test source of the pattern's
 * size, rate and length, plus an optional sine tone, feeds a low-latency libx264 encode with a
 * fixed key-picture interval. The result is written as an MPEG-TS file, numbered HLS segments or
 * an MP4. runFfmpeg() is the one place that starts the process and turns timeouts and failures
 * into an error message.
 */
#include "stream_assets.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cmath>

namespace camera_sim::stream {

namespace {

QString videoSource(const StreamPattern& pattern)
{
    const QString options =
        QString("size=%1x%2:rate=%3").arg(pattern.width).arg(pattern.height).arg(pattern.fps);
    // Size and rate are appended to the source's own options with ':' when it already has some; a
    // bare "testsrc" becomes "testsrc=size=640x360:rate=30".
    return pattern.source + (pattern.source.contains('=') ? ":" : "=") + options;
}

QStringList inputArguments(const StreamPattern& pattern, bool withAudio)
{
    QStringList arguments{"-f", "lavfi", "-i", videoSource(pattern)};
    if (withAudio)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "sine=frequency=440:sample_rate=48000";
    arguments << "-t" << QString::number(pattern.seconds, 'f', 3);
    return arguments;
}

QStringList h264Arguments(const StreamPattern& pattern)
{
    const QString gop = QString::number(pattern.gop);
    // Turning off B-frames and scene-cut detection, with the minimum interval equal to gop, keeps
    // key pictures exactly every gop frames.
    return {"-c:v",        "libx264", "-preset",       "ultrafast", "-tune", "zerolatency",
            "-pix_fmt",    "yuv420p", "-bf",           "0",         "-g",    gop,
            "-keyint_min", gop,       "-sc_threshold", "0"};
}

}  // namespace

bool runFfmpeg(const QStringList& arguments, QString* error, int timeoutMs)
{
    QProcess process;
    process.setProgram("ffmpeg");
    // -nostdin keeps ffmpeg from waiting on input, and -y lets it overwrite existing output.
    process.setArguments(QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    process.start();
    if (!process.waitForStarted(10000)) {
        if (error)
            *error = QString("cannot start ffmpeg: %1").arg(process.errorString());
        return false;
    }
    // A run past the timeout is killed and reported as an error; a nonzero exit reports ffmpeg's
    // stderr.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        if (error)
            *error = "ffmpeg did not finish in time";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = QString("ffmpeg failed (%1): %2")
                         .arg(process.exitCode())
                         .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool makeTransportStream(const QString& file, const StreamPattern& pattern, QString* error)
{
    QStringList arguments = inputArguments(pattern, false);
    arguments << h264Arguments(pattern) << "-f"
              << "mpegts" << file;
    return runFfmpeg(arguments, error);
}

bool makeHlsSegments(const QString& folder, const StreamPattern& pattern, double segmentSeconds,
                     QStringList* segments, QString* error)
{
    QDir().mkpath(folder);
    StreamPattern cut = pattern;
    // Every segment starts with a key picture.
    cut.gop = std::max(1, int(std::lround(segmentSeconds * pattern.fps)));
    QStringList arguments = inputArguments(cut, false);
    arguments << h264Arguments(cut) << "-f"
              << "hls"
              << "-hls_time" << QString::number(segmentSeconds, 'f', 3) << "-hls_list_size"
              << "0"
              << "-hls_segment_filename" << QDir(folder).filePath("segment-%d.ts")
              << QDir(folder).filePath("made.m3u8");
    if (!runFfmpeg(arguments, error))
        return false;
    QStringList found;
    // Segments are collected from segment-0.ts upward until the first missing number; the playlist
    // ffmpeg wrote is not read.
    for (int i = 0;; ++i) {
        const QString name = QDir(folder).filePath(QString("segment-%1.ts").arg(i));
        if (!QFileInfo::exists(name))
            break;
        found << name;
    }
    if (found.isEmpty()) {
        if (error)
            *error = "ffmpeg made no HLS segments";
        return false;
    }
    if (segments)
        *segments = found;
    return true;
}

bool makeLrvVideo(const QString& file, const StreamPattern& pattern, QString* error)
{
    QStringList arguments = inputArguments(pattern, pattern.audio);
    arguments << h264Arguments(pattern);
    if (pattern.audio)
        arguments << "-c:a"
                  << "aac"
                  << "-b:a"
                  << "64k";
    // +faststart moves the MP4 index to the front of the file, so it can be played while it is
    // still downloading.
    arguments << "-movflags"
              << "+faststart"
              << "-f"
              << "mp4" << file;
    return runFfmpeg(arguments, error);
}

}  // namespace camera_sim::stream
