// The frame rates each HERO4 takes, written by hand line by line from the
// frame-rate lists of the three models (not from the remote's table): the
// expectation of the remote's frame-rate list and of the simulated camera
// alike.  Every state that no line names takes no rate.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace hero4_rate_cases {

struct line {
    const char* model;
    const char* sub_modes;   // the video sub-modes the line holds for, "|" between
    const char* resolution;  //
    const char*
        only;  // "" always; "newer", "older": the Black's firmware; "protune": the Session's Protune on
    const char* ntsc;   // rates, highest first
    const char* pal;    // nullptr: the format is not read, `ntsc` holds for any
    bool always_first;  // the one row is checked whatever the current rate
};

// clang-format off
inline const line kLines[] = {
    // HERO4 Black.
    {"GOPRO4 BLACK", "Video|Looping", "4K S", "", "24", nullptr, true},
    {"GOPRO4 BLACK", "Video|Looping", "4K", "", "30 24", "25 24", false},
    {"GOPRO4 BLACK", "Video|Looping", "2.7K S", "", "30", "25", true},
    {"GOPRO4 BLACK", "Video|Looping", "2.7K", "newer", "60 48 30 24", "50 48 25 24", false},
    {"GOPRO4 BLACK", "Video|Looping", "2.7K", "older", "48 30 24", "48 25 24", false},
    {"GOPRO4 BLACK", "Video|Looping", "2.7K-4:3", "", "30", "25", true},
    {"GOPRO4 BLACK", "Video|Looping", "1440", "", "80 60 48 30 24", "80 50 48 25 24", false},
    {"GOPRO4 BLACK", "Video|Looping", "1080 S", "", "80 60 48 30 24", "80 50 48 25 24", false},
    {"GOPRO4 BLACK", "Video|Looping", "1080", "", "120 90 60 48 30 24", "120 90 50 48 25 24", false},
    {"GOPRO4 BLACK", "Video|Looping", "960", "", "120 60", "120 50", false},
    {"GOPRO4 BLACK", "Video|Looping", "720 S", "", "120 60", "120 50", false},
    {"GOPRO4 BLACK", "Video|Looping", "720", "newer", "240 120 60 30", "240 120 50 25", false},
    {"GOPRO4 BLACK", "Video|Looping", "720", "older", "120 60 30", "120 50 25", false},
    {"GOPRO4 BLACK", "Video|Looping", "WVGA", "", "240", nullptr, true},
    {"GOPRO4 BLACK", "Video + Photo", "1440", "", "24", nullptr, true},
    {"GOPRO4 BLACK", "Video + Photo", "1080", "", "30 24", "25 24", false},
    {"GOPRO4 BLACK", "Video + Photo", "720", "", "60 30", "50 25", false},
    // HERO4 Silver.
    {"GOPRO4 SILVER", "Video|Looping", "4K", "", "15", "12.5", true},
    {"GOPRO4 SILVER", "Video|Looping", "2.7K", "", "30 24", "25 24", false},
    {"GOPRO4 SILVER", "Video|Looping", "1440", "", "48 30 24", "48 25 24", false},
    {"GOPRO4 SILVER", "Video|Looping", "1080 S", "", "60 48 30 24", "50 48 25 24", false},
    {"GOPRO4 SILVER", "Video|Looping", "1080", "", "60 48 30 24", "50 48 25 24", false},
    {"GOPRO4 SILVER", "Video|Looping", "960", "", "100 60", "100 50", false},
    {"GOPRO4 SILVER", "Video|Looping", "720 S", "", "100 60", "100 50", false},
    {"GOPRO4 SILVER", "Video|Looping", "720", "", "120 60 30", "120 50 25", false},
    {"GOPRO4 SILVER", "Video|Looping", "WVGA", "", "240", nullptr, true},
    {"GOPRO4 SILVER", "Video + Photo", "1440", "", "24", nullptr, true},
    {"GOPRO4 SILVER", "Video + Photo", "1080", "", "30 24", "25 24", false},
    {"GOPRO4 SILVER", "Video + Photo", "720", "", "60 30", "50 25", false},
    // HERO4 Session: Protune narrows "960" under "Video" only.
    {"GOPRO4 SESSION", "Video|Looping", "1440", "", "30", "25", false},
    {"GOPRO4 SESSION", "Video|Looping", "1080 S", "", "48 30", "48 25", false},
    {"GOPRO4 SESSION", "Video|Looping", "1080", "", "60 30", "50 25", false},
    {"GOPRO4 SESSION", "Video", "960", "protune", "60", "50", false},
    {"GOPRO4 SESSION", "Video", "960", "no protune", "60 30", "50 25", false},
    {"GOPRO4 SESSION", "Looping", "960", "", "60 30", "50 25", false},
    {"GOPRO4 SESSION", "Video|Looping", "720 S", "", "60 30", "50 25", false},
    {"GOPRO4 SESSION", "Video|Looping", "720", "", "100 60 30", "100 50 25", false},
    {"GOPRO4 SESSION", "Video|Looping", "WVGA", "", "120", nullptr, true},
};
// clang-format on

inline const QStringList kModels{"GOPRO4 BLACK", "GOPRO4 SILVER", "GOPRO4 SESSION"};
// Every sub-mode, resolution and format text the getters give, and one
// that the camera did not report.
inline const QStringList kSubModes{"Video", "Looping", "Video + Photo", "Time Lapse Video", "X"};
inline const QStringList kResolutions{"4K",   "4K S", "2.7K",  "2.7K S", "2.7K-4:3", "1440",     "1080 S",
                                      "1080", "960",  "720 S", "720",    "WVGA",     "undefined"};
inline const QStringList kFormats{"NTSC", "PAL", "X"};

struct expected {
    QStringList rates;
    bool always_first = false;
};

// What the lines give for one state.
inline expected lookup(const QString& model, const QString& subMode, const QString& resolution,
                       const QString& format, bool newFirmware, bool protuneOn)
{
    for (const line& l : kLines) {
        if (model != QLatin1String(l.model) || resolution != QLatin1String(l.resolution) ||
            !QString::fromLatin1(l.sub_modes).split(QLatin1Char('|')).contains(subMode))
            continue;
        const QString only = QLatin1String(l.only);
        if ((only == QLatin1String("newer") && !newFirmware) ||
            (only == QLatin1String("older") && newFirmware) ||
            (only == QLatin1String("protune") && !protuneOn) ||
            (only == QLatin1String("no protune") && protuneOn))
            continue;
        const char* rates = !l.pal || format == QLatin1String("NTSC") ? l.ntsc
                            : format == QLatin1String("PAL")          ? l.pal
                                                                      : "";
        return {QString::fromLatin1(rates).split(QLatin1Char(' '), Qt::SkipEmptyParts), l.always_first};
    }
    return {};
}

// Calls `each` for every state of every HERO4: model, sub-mode, resolution,
// format, firmware generation, Protune.
inline void forEachState(const std::function<void(const QString&, const QString&, const QString&,
                                                  const QString&, bool, bool)>& each)
{
    for (const QString& model : kModels)
        for (const QString& subMode : kSubModes)
            for (const QString& resolution : kResolutions)
                for (const QString& format : kFormats)
                    for (bool newFirmware : {true, false})
                        for (bool protune : {true, false})
                            each(model, subMode, resolution, format, newFirmware, protune);
}

}  // namespace hero4_rate_cases
