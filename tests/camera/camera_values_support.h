// Shared by the tests of the setting values, accessors, texts and rules: a
// camera whose status table a test fills entry by entry, and the test's own
// copy of the value rows it expects.
#pragma once

#include "camera.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <initializer_list>

// Reaches the status table of the camera under test.
class CameraTestAccess {
public:
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
};

namespace values_test {

constexpr quint16 kNotReported = 0xFFFF;
constexpr quint16 kNoCamera = 15;

// Every model code a getter may meet, and what the tests call it.
struct Model {
    quint16 code;
    const char* name;
};
const Model kModels[] = {
    {camera::MODEL_HERO4_BLACK, "GOPRO4 BLACK"},
    {camera::MODEL_HERO4_SILVER, "GOPRO4 SILVER"},
    {camera::MODEL_HERO4_SESSION, "GOPRO4 SESSION"},
    {camera::MODEL_HERO3_WHITE, "GOPRO3 WHITE"},
    {camera::MODEL_HERO3_SILVER, "GOPRO3 SILVER"},
    {camera::MODEL_HERO3_BLACK, "GOPRO3 BLACK"},
    {camera::MODEL_HERO3PLUS_SILVER, "GOPRO3+SILVER"},
    {camera::MODEL_HERO3PLUS_BLACK, "GOPRO3+BLACK"},
    {kNoCamera, "no camera"},
    {kNotReported, "not identified"},
};

inline bool isHero4(quint16 model)
{
    return model <= camera::MODEL_HERO4_SESSION;
}

// One value of a table: its code, the text shown, and the text a screen
// sends for it (null: the shown text).
struct Row {
    int code;
    const char* text;
    const char* accepted = nullptr;
};
using Rows = QList<Row>;

inline QString acceptedText(const Row& r)
{
    return QString::fromUtf8(r.accepted ? r.accepted : r.text);
}

// Status entries to write: index and value.
using Entries = QList<QPair<int, int>>;

// Empties the table, then writes the model and the entries.
inline void load(camera& c, quint16 model, const Entries& entries = {})
{
    c.clrMem();
    CameraTestAccess::set(c, camera::TAP_BACPAC_MODEL, model);
    for (const auto& e : entries)
        CameraTestAccess::set(c, e.first, quint16(e.second));
}

// Codes a table does not hold, to probe "undefined": the not-reported mark,
// and every code from 0 to 20 and a few beyond that the rows lack.
inline QList<int> codesOutside(const Rows& rows)
{
    QList<int> outside = {kNotReported, 3600 + 1, 255};
    for (int code = 0; code <= 20; ++code) {
        bool held = false;
        for (const Row& r : rows)
            held = held || r.code == code;
        if (!held)
            outside << code;
    }
    return outside;
}

// Texts near a table's texts that it must not take: another case, a blank
// before or after, and the empty text.
inline QStringList textsOutside(const Rows& rows)
{
    QStringList outside = {QString(), QStringLiteral(" "), QStringLiteral("X")};
    for (const Row& r : rows) {
        const QString t = acceptedText(r);
        outside << t + QLatin1Char(' ') << QLatin1Char(' ') + t;
        if (t.toLower() != t)
            outside << t.toLower();
        if (t.toUpper() != t)
            outside << t.toUpper();
    }
    // A variant that happens to be another row's text is not outside.
    QStringList result;
    for (const QString& t : outside) {
        bool held = false;
        for (const Row& r : rows)
            held = held || acceptedText(r) == t;
        if (!held)
            result << t;
    }
    return result;
}

// ---- the rows this system's screens expect --------------------------------------

// HERO4.
const Rows kOffOn = {{0, "OFF"}, {1, "ON"}};
const Rows kV1 = {{1, "4K"},     {2, "4K S"}, {4, "2.7K"}, {5, "2.7K S"}, {6, "2.7K-4:3"}, {7, "1440"},
                  {8, "1080 S"}, {9, "1080"}, {10, "960"}, {11, "720 S"}, {12, "720"},     {13, "WVGA"}};
const Rows kV2 = {{0, "240"}, {1, "120"}, {2, "100"}, {3, "90"},  {4, "80"},  {5, "60"},   {6, "50"},
                  {7, "48"},  {8, "30"},  {9, "25"},  {10, "24"}, {11, "15"}, {12, "12.5"}};
const Rows kFov = {{0, "W"}, {1, "M"}, {2, "N"}};
const Rows kV4 = {{1, "5Sec"}, {2, "10Sec"}, {3, "30Sec"}, {4, "60Sec"}};
const Rows kV5 = {{0, "0.5Sec"}, {1, "1Sec"},  {2, "2Sec"}, {3, "5Sec"},
                  {4, "10Sec"},  {5, "30Sec"}, {6, "60Sec"}};
const Rows kV6 = {{0, "Max"}, {1, "5Min"}, {2, "20Min"}, {3, "60Min"}, {4, "120Min"}};
const Rows kV7 = {{0, "6400"}, {1, "1600"}, {2, "400"}, {3, "3200"}, {4, "800"}};
const Rows kV8 = {{0, "High"}, {1, "Medium", "M"}, {2, "Low"}, {3, "OFF"}, {4, "ON"}};
const Rows kS2 = {{0, "Auto"}, {1, "3000K"}, {2, "5500K"}, {3, "6500K"}, {4, "Native"}};
const Rows kS3 = {{0, "Gopro Color"}, {1, "Flat"}};
const Rows kS4 = {{0, "+2.0"}, {1, "+1.5"}, {2, "+1.0"}, {3, "+0.5"}, {4, "0"},
                  {5, "-0.5"}, {6, "-1.0"}, {7, "-1.5"}, {8, "-2.0"}};
const Rows kS5 = {{0, "Auto"},  {1, "2Sec"},  {2, "5Sec"}, {3, "10Sec"},
                  {4, "15Sec"}, {5, "20Sec"}, {6, "30Sec"}};
const Rows kS6 = {{0, "800"}, {1, "400"}, {2, "200"}, {3, "100"}};
const Rows kS7 = {{0, "High"}, {1, "Medium", "M"}, {2, "Low"}};
const Rows kP1 = {{0, "3P / 1Sec"}, {1, "5P / 1Sec"}, {2, "10P / 1Sec"}};
const Rows kP2Full = {{0, "12MP / W"}, {1, "7MP / W"}, {2, "7MP / M"}, {3, "5MP / M"}};
const Rows kP2Short = {{0, "8MP / W"}, {3, "5MP / M"}};
const Rows kTimelapse = {{0, "0.5Sec"}, {1, "1Sec"},   {2, "2Sec"},  {5, "5Sec"},
                         {10, "10Sec"}, {30, "30Sec"}, {60, "60Sec"}};
const Rows kM2 = {{0, "3P / 1Sec"},  {1, "5P / 1Sec"},  {2, "10P / 1Sec"},
                  {3, "10P / 2Sec"}, {4, "10P / 3Sec"}, {5, "30P / 1Sec"},
                  {6, "30P / 2Sec"}, {7, "30P / 3Sec"}, {8, "30P / 6Sec"}};
#if defined(OMBRA_VARIANT_A)
const Rows kM3 = {{0, "Continuous", "CONTINUOUS"},
#else
const Rows kM3 = {{0, "Cont", "CONTINUOUS"},
#endif
                  {4, "4Sec"},
                  {5, "5Sec"},
                  {10, "10Sec"},
                  {15, "15Sec"},
                  {20, "20Sec"},
                  {30, "30Sec"},
                  {60, "1Min"},
                  {120, "2Min"},
                  {300, "5Min"},
                  {1800, "30Min"},
                  {3600, "60Min"}};

// HERO3 family.
const Rows kH3ResBasic = {{0, "WVGA"}, {1, "720"}, {2, "960"}, {3, "1080"}};
const Rows kH3ResBlack =
    kH3ResBasic + Rows{{4, "1440"}, {5, "2.7K"}, {6, "4K"}, {7, "2.7K-17:9"}, {8, "4K-17:9"}};
const Rows kH3ResPlusBlack = kH3ResBlack + Rows{{9, "1080 S"}, {10, "720 S"}};
const Rows kH3FpsBlack = {{0, "12"}, {1, "15"}, {2, "24"},  {3, "25"},  {4, "30"},   {5, "48"},
                          {6, "50"}, {7, "60"}, {8, "100"}, {9, "120"}, {10, "240"}, {11, "12.5"}};
const Rows kH3FpsPlusSilver = {{3, "25"}, {4, "30"}, {6, "50"}, {7, "60"}, {8, "100"}, {9, "120"}};
const Rows kH3FpsSilver = {{2, "24"}, {3, "25"}, {4, "30"},  {5, "48"},
                           {6, "50"}, {7, "60"}, {8, "100"}, {9, "120"}};
const Rows kH3FpsWhite = {{3, "25"}, {4, "30"}, {6, "50"}, {7, "60"}};
const Rows kH3PhotoBlack = {{3, "5MP / M"}, {4, "7MP / W"}, {5, "12MP / W"}, {6, "7MP / M"}};
const Rows kH3PhotoPlusSilver = {{3, "5MP / M"}, {4, "7MP / W"}, {8, "10MP / W"}};
const Rows kH3PhotoSilver = {{0, "11MP / W"}, {1, "8MP / M"}, {2, "5MP / W"}, {3, "5MP / M"}};
const Rows kH3PhotoWhite = {{2, "5MP / W"}};
const Rows kH3Continuous = {{0, "Single"}, {3, "3P / 1Sec"}, {5, "5P / 1Sec"}, {10, "10P / 1Sec"}};
const Rows kH3BurstBlack = {{0, "3P / 1Sec"},  {1, "5P / 1Sec"},  {2, "10P / 1Sec"}, {3, "10P / 2Sec"},
                            {4, "30P / 1Sec"}, {5, "30P / 2Sec"}, {6, "30P / 3Sec"}};
const Rows kH3BurstPlusSilver = {{0, "3P / 1Sec"}, {1, "5P / 1Sec"}, {2, "10P / 1Sec"}, {3, "30P / 1Sec"}};
const Rows kH3BurstSilver = {{0, "3P / 1Sec"}, {1, "5P / 1Sec"}, {2, "10P / 1Sec"}, {3, "10P / 2Sec"}};
const Rows kH3BurstWhite = {{0, "3P / 1Sec"}};
const Rows kNone = {};

}  // namespace values_test
