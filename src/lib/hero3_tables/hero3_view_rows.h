// The fields of view a HERO3-family model offers at each video resolution
// (and, at "720" on the Blacks, frame rate; at "1080" on the HERO3 Silver,
// Protune state), in screen order.  Both user-interface programs offer
// these rows; each reads the conditions against its own camera state (what
// counts as Protune off is the program's: "X", not reported, counts as off
// in remote_ui_b).  The HERO3 White sets no field of view.
#pragma once

#include "camera_models.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace hero3_rows {

// A condition a table line adds to its resolution.
enum class when : std::uint8_t {
    any,
    protune_on,   // the camera's Protune reads "ON"
    protune_off,  // ... reads off
    fast_rate,    // the frame rate is "120" or "100"
    other_rate,   // any other frame rate
};

// Whether a condition holds in the camera's state: its Protune on or off
// (as the program reads them) and its frame rate.
inline bool holds(when w, bool protuneOn, bool protuneOff, const QString& fps)
{
    switch (w) {
        case when::any:
            return true;
        case when::protune_on:
            return protuneOn;
        case when::protune_off:
            return protuneOff;
        case when::fast_rate:
        case when::other_rate: {
            const bool fast = fps == QLatin1String("120") || fps == QLatin1String("100");
            return fast == (w == when::fast_rate);
        }
    }
    return false;
}

// The texts of a table cell, up to its first empty slot.
template <std::size_t N>
QStringList texts(const char* const (&values)[N])
{
    QStringList out;
    for (const char* value : values) {
        if (value)
            out << QLatin1String(value);
    }
    return out;
}

struct view_line {
    const char* res;
    when condition;
    const char* rows[3];
};

inline constexpr view_line kPlusBlackViews[] = {
    {"4K-17:9", when::any, {"W"}},
    {"4K", when::any, {"W"}},
    {"2.7K-17:9", when::any, {"W", "M"}},
    {"2.7K", when::any, {"W", "M"}},
    {"1440", when::any, {"W"}},
    {"1080 S", when::any, {"W"}},
    {"1080", when::any, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720 S", when::any, {"W"}},
    {"720", when::fast_rate, {"W", "N"}},
    {"720", when::other_rate, {"W", "M", "N"}},
    {"WVGA", when::any, {"W"}},
};

inline constexpr view_line kBlackViews[] = {
    {"4K-17:9", when::any, {"W"}},
    {"4K", when::any, {"W"}},
    {"2.7K-17:9", when::any, {"W"}},
    {"2.7K", when::any, {"W"}},
    {"1440", when::any, {"W"}},
    {"1080", when::any, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720", when::fast_rate, {"W", "N"}},
    {"720", when::other_rate, {"W", "M", "N"}},
    {"WVGA", when::any, {"W"}},
};

inline constexpr view_line kPlusSilverViews[] = {
    {"1080", when::any, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720", when::any, {"W", "M", "N"}},
    {"WVGA", when::any, {"W"}},
};

inline constexpr view_line kSilverViews[] = {
    {"1080", when::protune_on, {"W", "M"}},
    {"1080", when::protune_off, {"W", "M", "N"}},
    {"960", when::any, {"W"}},
    {"720", when::any, {"W"}},
    {"WVGA", when::any, {"W"}},
};

}  // namespace hero3_rows
