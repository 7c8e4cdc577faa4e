// What a HERO3-family model offers for its video resolution, frame rate and
// field of view in the camera's present state: its model, resolution, frame
// rate, Protune state and video standard.  Both user-interface programs
// offer these rows; each reads the camera state its own way (what counts as
// Protune off is the program's: "X", not reported, counts as off in
// remote_ui_b) and shows the frame rates in its own order.  The tables live
// in hero3_video_choices.cpp, one line per resolution and condition.
#pragma once

#include "camera_models.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <optional>

namespace hero3_rows {

// The models with a Protune setting; the HERO3+ Silver and the White have
// none.
inline constexpr ModelSet kWithProtune = models::kHero3Blacks | models::kHero3Silver;

// Protune does not apply at "WVGA": Protune cannot be turned on there, and a
// model with Protune offers "WVGA" only while its Protune is off.
bool protuneAvailableAt(const QString& res);

// The camera's video state, as the calling program reads it.
struct video_state {
    std::optional<CameraModel> model;
    QString res;
    QString fps;
    bool protuneOn = false;   // the camera's Protune reads "ON"
    bool protuneOff = false;  // ... reads off
};

// A condition a table line adds to its resolution.
enum class when : std::uint8_t {
    any,
    protune_on,
    protune_off,
    fast_rate,   // the frame rate is "120" or "100"
    other_rate,  // any other frame rate
};

bool holds(when w, const video_state& s);

// The video resolutions the model offers, in screen order (largest first,
// "WVGA" last); empty for a model outside the HERO3 family.
QStringList resolutions(const video_state& s);

// The order in which a program lists frame rates.
enum class rate_order : std::uint8_t { fastest_first, slowest_first };

// The frame rates at the camera's resolution under a video standard ("NTSC"
// or "PAL"); empty under any other standard, for a model without a table or
// at a resolution the model's table does not name.
QStringList frameRates(const video_state& s, const QString& standard, rate_order order);

// The fields of view at the camera's resolution, in screen order; the HERO3
// White sets none.
QStringList fieldsOfView(const video_state& s);

// One resolution and frame rate of a model's table.
struct video_mode {
    QString res;
    QString fps;
};

// Every line of the model's frame-rate table, whatever its condition, as
// resolution and rate pairs under a video standard: resolutions in screen
// order, each with its rates fastest first.  Empty under any other standard.
QVector<video_mode> videoModes(CameraModel model, const QString& standard);

}  // namespace hero3_rows
