// The values a HERO3-family camera offers for its photo resolution,
// continuous-shot rate, burst rate and time-lapse interval, per model.  Both
// user-interface programs build these option lists from the same rows: a
// model offers the rows whose set holds it, in the order they stand here
// (each model's own order, not by size).  The text is the camera's display
// text and the value sent after the keyword.
#pragma once

#include "camera_models.h"

namespace hero3_rows {

struct row {
    const char* text;
    ModelSet models;
};

// "PHOTORES"
inline constexpr row kPhotoResolution[] = {
    {"12MP / W", models::kHero3Blacks},
    {"11MP / W", models::kHero3Silver},
    {"10MP / W", models::kHero3PlusSilver},
    {"8MP / M", models::kHero3Silver},
    {"7MP / W", models::kHero3Blacks | models::kHero3PlusSilver},
    {"7MP / M", models::kHero3Blacks},
    {"5MP / W", models::kHero3Silver},
    {"5MP / M", models::kHero3Blacks | models::kHero3PlusSilver | models::kHero3Silver},
};

// "PHOTOSPS": only the Blacks shoot more than single photos.
inline constexpr row kContinuousRate[] = {
    {"Single", models::kHero3Blacks},
    {"3P / 1Sec", models::kHero3Blacks},
    {"5P / 1Sec", models::kHero3Blacks},
    {"10P / 1Sec", models::kHero3Blacks},
};

// "MULTIBURST": the White has its one rate and nothing to choose.
inline constexpr row kBurstRate[] = {
    {"3P / 1Sec", models::kHero3BlacksSilvers},  {"5P / 1Sec", models::kHero3BlacksSilvers},
    {"10P / 1Sec", models::kHero3BlacksSilvers}, {"10P / 2Sec", models::kHero3Blacks | models::kHero3Silver},
    {"30P / 1Sec", models::kHero3Blacks},        {"30P / 2Sec", models::kHero3Blacks},
    {"30P / 3Sec", models::kHero3Blacks},
};

// "MULTITIMELAPSE"
inline constexpr row kTimelapseInterval[] = {
    {"0.5Sec", models::kHero3Family}, {"1Sec", models::kHero3Family},  {"2Sec", models::kHero3Family},
    {"5Sec", models::kHero3Family},   {"10Sec", models::kHero3Family}, {"30Sec", models::kHero3Family},
    {"60Sec", models::kHero3Family},
};

}  // namespace hero3_rows
