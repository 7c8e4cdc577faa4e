// Turns the reports of the key and touch drivers into Qt events for the
// window that should act on them, and decides on the way whether a report
// is dropped because a video is starting, the device charges, the display
// sleeps or the touch screen is locked.  Every event is built on the stack
// and delivered with QCoreApplication::sendEvent, so the receiver has
// handled it when a call returns.
//
// The main window feeds it from the driver signals (and, on a build host,
// from the desktop's keyboard and mouse); the windows and the display
// actions it needs come through a host, so that the rules can be driven
// without the screens.
#pragma once

#include "board_keys.h"

#include <QObject>

class input_router {
public:
    // Flags of the shared state that the rules read and write.
    struct state {
        bool& renderer_starting;  // a renderer waits for its first frame
        bool& charge_mode;
        bool& charge_lcd_off;
        bool& sleep_mode;
        bool& lcd_off;
        bool& touch_lock;
        bool& gl_unlock_shown;  // the renderer on screen draws its unlock overlay
    };

    // What the rules need of the screens and the display.
    class host {
    public:
        virtual ~host() = default;
        // The window keys and touches go to: the program's window in
        // front (board_keys), or null.  On the board the display activates
        // that window, but later: the input does not wait for it.
        virtual QObject* focus_window() = 0;
        // Each of these is null unless the window exists and is on screen.
        virtual QObject* live_renderer() = 0;
        virtual QObject* video_renderer() = 0;
        virtual QObject* gopro_quick_menu() = 0;
        virtual QObject* ombra_quick_menu() = 0;
        virtual bool unlock_screen_shown() = 0;
        // Display and screen actions.
        virtual void restart_sleep_timer() = 0;
        virtual void restart_charge_mode_timer() = 0;
        virtual void wake_from_sleep() = 0;
        virtual void wake_in_charge_mode() = 0;
        // Back from the dimmed level to the stored brightness.
        virtual void restore_brightness() = 0;
        // A long press of the mode key that no renderer takes.
        virtual void mode_long_pressed() = 0;
        // A touch on a locked screen.
        virtual void screen_unlock() = 0;
    };

    input_router(const state& flags, host& screens);

    // Each returns the object the event went to, or null when the report
    // was dropped.
    // A short key report: key 0, 1 or 2, state '1' pressed or '0' released,
    // routed by board_keys' rule: a release goes where its press went, and
    // is dropped once that window closed.
    QObject* key_event(int key, char state);
    // A long-press report of a key that is still held.
    QObject* longkey_event(int key);
    // A touch report: code 1 down, 2 up, 6 to 9 a swipe; x and y in screen
    // pixels.
    QObject* touch_event(int code, int x, int y);

private:
    // In charge mode every input wakes a dark display and is dropped.
    void charge_mode_wake();
    // Keeps a lit display lit and brings a dimmed one back.  False when the
    // display is dark: the input is dropped, and wakes it if wake_dark.
    bool pass_sleep(bool wake_dark);

    state m_state;
    host& m_host;
    board_keys::key_routing m_keys;
};
