// Helpers shared by the value-table functions, the accessors and the texts
// of `camera`.  Internal to the camera library.
#pragma once

#include "camera.h"
#include "value_table.h"

namespace camera_values {

// What a text-to-code operation answers for a text it does not hold.
constexpr unsigned kHero4NoCode = 99;
constexpr quint16 kNoCode = 0xFFFF;

inline QString undefinedText()
{
    return QStringLiteral("undefined");
}

// The text of the code at `index` of the status table, "undefined" when the
// table does not hold that code (0xFFFF, not reported, included).
inline QString shownText(const camera& c, const ValueTable& table, int index)
{
    return table.text(int(c.getCameraInfo(index)), undefinedText());
}

// The photo and multi-shot resolution rows for the connected model: four on
// a HERO4 BLACK or SILVER, two on every other model.
const ValueTable& hero4PhotoResTable(const camera& c);

}  // namespace camera_values
