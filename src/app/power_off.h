// Switching the device itself off: flush the file systems, then power off.
// The one way remote_ui_a powers down; both tools run through the platform
// layer, so a build host only ever sees its fake tools.
#pragma once

namespace power_off {

// Runs "sync" and then "poweroff", waiting up to `waitMs` for each.  Neither
// exit code nor time-out stops the sequence: once the user chose to power
// off, the device is switched off even when the flush failed.  Returns only
// when "poweroff" itself returned.
void sync_and_power_off(int waitMs = 30000);

}  // namespace power_off
