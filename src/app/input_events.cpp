/*
 * Maps driver codes to Qt keys and event types, gives the log names of the program's seven types,
 * and registers those types with Qt once. All lookups are plain switches, returning 0 or null for
 * codes outside the table.
 */
#include "input_events.h"

#include "app_log.h"

#include <QEvent>

namespace input_events {

std::array<int, kCount> register_types()
{
    // A function-local static, so the lambda runs once even if several threads make the first
    // call; every later call returns this array.
    static const std::array<int, kCount> numbers = [] {
        std::array<int, kCount> given{};
        for (int i = 0; i < kCount; ++i) {
            // -1 asks Qt for any free number; a mismatch is only logged, and the number Qt gave is
            // still returned.
            given[i] = QEvent::registerEventType(-1);
            // Something registered a type before us: the screens would not
            // recognise what we send under these numbers.
            if (given[i] != kTypes[i])
                APP_LOG << "event type" << i << "registered as" << given[i] << "instead of" << kTypes[i];
        }
        return given;
    }();
    return numbers;
}

const char* name(int type)
{
    switch (type) {
        case kSlideRight:
            return "slide right";
        case kSlideLeft:
            return "slide left";
        case kSlideUp:
            return "slide up";
        case kSlideDown:
            return "slide down";
        case kShutterLongPressed:
            return "shutter long pressed";
        case kModeLongPressed:
            return "mode long pressed";
        case kEscLongPressed:
            return "esc long pressed";
        default:
            return nullptr;
    }
}

int qt_key(int driver_key)
{
    switch (driver_key) {
        case 0:
            return Qt::Key_A;
        case 1:
            return Qt::Key_S;
        case 2:
            return Qt::Key_D;
        default:
            // 0 here is what key_event treats as an unknown key.
            return 0;
    }
}

int long_press_type(int driver_key)
{
    switch (driver_key) {
        case 0:
            return kShutterLongPressed;
        case 1:
            return kModeLongPressed;
        case 2:
            return kEscLongPressed;
        default:
            return 0;
    }
}

// Codes 3, 4 and 5, like any other unlisted code, give QEvent::None, which touch_event drops.
int touch_type(int code)
{
    switch (code) {
        case 1:
            return QEvent::MouseButtonPress;
        case 2:
            return QEvent::MouseButtonRelease;
        case 6:
            return kSlideRight;
        case 7:
            return kSlideLeft;
        case 8:
            return kSlideDown;
        case 9:
            return kSlideUp;
        default:
            return QEvent::None;
    }
}

bool is_slide(int type)
{
    return type == kSlideRight || type == kSlideLeft || type == kSlideUp || type == kSlideDown;
}

}  // namespace input_events
