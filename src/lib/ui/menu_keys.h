// What the menu lists of both programs do alike with their "next row" key:
// step to the following row and wrap from the last row to the first.
#pragma once

namespace menu_keys {

// The row after `current` in a list of `count` rows: one further down, or
// row 0 from the last row (and from no row at all).
constexpr int next_row(int current, int count)
{
    return current < count - 1 ? current + 1 : 0;
}

}  // namespace menu_keys
