/*
 * Turns the panel's 7-byte records into touch reports. `feed` reads a raw point and three flag
 * bits from each marker record and keeps a small press, hold and release state across calls. It
 * finds press and release by comparing each record's flags with those of the record before.
 * `classify` turns the press point and the end point into a release or swipe code. `screen_x` and
 * `screen_y` scale raw 0..1023 values to clamped pixels.
 */
#include "touch_decoder.h"

#include <algorithm>
#include <cstdlib>

namespace {
int clamp(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}
}  // namespace

int touch_decoder::screen_x(int raw_x)
{
    // Raw 1023 gives 706, clamped to 700. Raw 0 gives 13, raised to 20.
    return clamp(raw_x * 693 / 1023 + 13, 20, 700);
}

int touch_decoder::screen_y(int raw_y)
{
    return clamp(raw_y * 467 / 1023 + 3, 10, 464);
}

touch_report touch_decoder::classify(int x0, int y0, int x1, int y1)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    int code = 2;
    // A swipe needs more than 200 raw units along one axis and less than 120 across it; anything
    // else stays code 2.
    if (adx > 200 && ady < 120)
        code = dx > 0 ? 6 : 7;
    else if (ady > 200 && adx < 120)
        code = dy > 0 ? 8 : 9;
    // The end point is reported only when it moved more than 4 on both axes. A straight swipe with
    // dy 0 reports its start point.
    const bool use_end = adx > 4 && ady > 4;
    const int px = use_end ? x1 : x0;
    const int py = use_end ? y1 : y0;
    return {code, screen_x(px), screen_y(py)};
}

QVector<touch_report> touch_decoder::feed(const unsigned char* r)
{
    QVector<touch_report> out;
    const int a = r[2] | (r[3] << 8);
    const int b = r[4] | (r[5] << 8);
    // The screen's x comes from bytes 4-5, reversed; y comes from bytes 2-3.
    const int x = clamp(1023 - b, 0, 1023);
    const int y = clamp(a, 0, 1023);
    const int flags = r[1] & 7;

    if (r[0] == kMarker) {
        // Only a rising edge counts. Starting m_prev_flags at 4 means a first record with bit 2
        // set is not taken as a release.
        if ((flags & 0x02) && !(m_prev_flags & 0x02)) {
            m_start_x = x;
            m_start_y = y;
            m_hold = 0;
            out.append({1, screen_x(x), screen_y(y)});
            m_state = state::pressed;
        } else if ((flags & 0x04) && !(m_prev_flags & 0x04)) {
            m_end_x = x;
            m_end_y = y;
            out.append(classify(m_start_x, m_start_y, m_end_x, m_end_y));
            m_state = state::idle;
        } else if (m_state == state::pressed) {
            // After 31 marker records with no edge, the end is set to the start. The next record
            // then emits code 2 at the press point.
            if (++m_hold == kHoldRecords) {
                m_end_x = m_start_x;
                m_end_y = m_start_y;
                m_state = state::holding;
            }
        } else if (m_state == state::holding) {
            out.append(classify(m_start_x, m_start_y, m_end_x, m_end_y));
            m_state = state::idle;
        }
    }
    m_prev_flags = flags;
    return out;
}
