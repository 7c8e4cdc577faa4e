// Rules about camera networks that the chooser, the camera network settings
// menu and the shell share.
#pragma once

#include "wifi.h"  // camera_network::isDefaultNamed

#include <QString>

namespace camera_network {

// Settings key of the password a camera opens its network with when it
// leaves the factory (or after a reset), and that key's default value.
inline constexpr const char* kDefaultPasswordKey = "/kv_player/camera_default_password";
inline constexpr const char* kDefaultPasswordDefault = "vantuslim";

// The password a default-named network is joined with when none is saved:
// the stored setting, or its default value.
QString defaultPassword();

// The picture of a scanned network's signal level.
QString levelPicture(int level);

// Join failures the menus tell apart.
inline constexpr int kWrongPassword = 11;  // the WPA 4-way handshake failed
inline constexpr int kJoinTimeout = 100;   // the shell's own join time-out

}  // namespace camera_network
