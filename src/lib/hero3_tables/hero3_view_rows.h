// The fields of view a HERO3-family model offers at each video resolution
// (and, at "720" on the Blacks, frame rate; at "1080" on the HERO3 Silver,
// Protune state), in screen order.  Both user-interface programs offer
// these rows; each reads the conditions against its own camera state (what
// counts as Protune off is the program's: "X", not reported, counts as off
// in remote_ui_b).  The HERO3 White sets no field of view.
#pragma once

#include "camera_models.h"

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
