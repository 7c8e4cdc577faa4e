// Switching the device itself off: flush the file systems, then power off.
// The one way every program of the remote powers down; every tool runs
// through the platform layer with an argument list, so a build host only
// ever sees its fake tools.
//
// remote_ui_a runs sync_and_power_off() alone.  The programs driven by the
// keys alone first unload the backlight's PWM driver and flash the LED red
// (unload_backlight_driver(), blink_red()), show their power-off picture,
// and then run sync_and_power_off().
#pragma once

#include <functional>

namespace power_off {

// Runs "sync" and then "poweroff", waiting up to `waitMs` for each.  Neither
// exit code nor time-out stops the sequence: once the user chose to power
// off, the device is switched off even when the flush failed.  Returns only
// when "poweroff" itself returned.
void sync_and_power_off(int waitMs = 30000);

// Runs "rmmod pwm_sunxi", waiting up to `waitMs`; its outcome is only logged.
void unload_backlight_driver(int waitMs = 30000);

// Flashes the LED red `flashes` times: red (state 2) for `ms`, then off
// (state 0), with `ms` off between two flashes; the LED ends off.  With
// `darkAfterLast` the last flash too is followed by `ms` off before the
// call returns.  Blocks the calling thread for the whole pattern.
void blink_red(const std::function<void(int state)>& setLed, int flashes = 3, int ms = 100,
               bool darkAfterLast = false);

}  // namespace power_off
