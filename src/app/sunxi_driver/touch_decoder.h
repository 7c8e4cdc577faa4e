// Turns the touch panel's 7-byte records into press, release and swipe
// reports.  Kept apart from the reader thread so the rules can be driven
// record by record.
#pragma once

#include <QVector>

struct touch_report {
    int code;  // 1 press, 2 release or end of hold, 6/7/8/9 swipe right/left/down/up
    int x;     // screen point on the 720 x 480 display
    int y;
    bool operator==(const touch_report& o) const { return code == o.code && x == o.x && y == o.y; }
};

class touch_decoder {
public:
    static constexpr unsigned char kMarker = 0x8A;
    static constexpr int kRecordSize = 7;
    static constexpr int kHoldRecords = 31;

    // Raw point (0..1023 each) to screen pixels.
    static int screen_x(int raw_x);
    static int screen_y(int raw_y);
    // Classifies a stroke between two raw points.
    static touch_report classify(int x0, int y0, int x1, int y1);

    // Feeds one record (a short read is passed zero-filled); returns the
    // reports it causes, in order.
    QVector<touch_report> feed(const unsigned char* record);

private:
    enum class state { idle, pressed, holding };
    state m_state = state::idle;
    int m_start_x = 0, m_start_y = 0;
    int m_end_x = 0, m_end_y = 0;
    int m_hold = 0;
    int m_prev_flags = 4;
};
