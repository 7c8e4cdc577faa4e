// The frame rates a HERO4 takes: for its model, video sub-mode, resolution,
// video format and, where the model splits on them, firmware generation
// (HERO4 Black) and Protune (HERO4 Session).  One table serves the rows the
// frame-rate list shows and the rate a click on a row sends, so a rate's
// place in a list means the same on both sides.
//
// Plain data and functions: tests drive them without a widget or camera.
// Both programs read the same lines; where the two programs' lists differ
// (the HERO4 Black's 2.7K at PAL on the older firmware, the Session's
// Protune), each program has lines of its own and reads only those.
#pragma once

#include "camera_models.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace hero4_rates {

// How a list checks its row.  on_match: the row whose rate is the camera's
// current one, none when no row is.  always_first: its one row, whatever the
// current rate reads.
enum class check_mode { on_match, always_first };

// What picks a list, as the camera's getters read (display texts).
struct rate_key {
    std::optional<CameraModel> model;
    QString video_sub_mode;  // camera::getCurrentVideoSubMode()
    QString resolution;      // camera::getCurrentVideoRes()
    QString format;          // camera::getCurrentCvbs(): "NTSC" or "PAL"
    bool new_firmware = true;
    QString protune;  // camera::getCurrentVideoProtune()
};

// One list: its rates, highest first, as shown and sent; empty when the
// camera takes no rate in that state.
struct rate_list {
    QStringList rates;
    check_mode check = check_mode::on_match;

    bool empty() const { return rates.isEmpty(); }
    // The row the list checks for `current`, -1 for none.
    int checked_row(const QString& current) const;
    // The rate a click on `row` stands for, or an empty text: an
    // always-first list's one rate for any row; otherwise the rate at that
    // row, none outside the list.
    QString rate_at(int row) const;
};

// The list of `program`.
rate_list frame_rates(const rate_key& key, Program program);

}  // namespace hero4_rates
