// The remote's own settings that the device settings menus keep in the
// program's default settings file (player.conf); integers, a missing key
// reads 0.
#pragma once

namespace device_settings {

// 0 STANDARD (backlight 99 %), 1 ECO (50 %).
inline constexpr const char* kLcdBrightness = "/kv_player/lcd_brightness";
// Self-timer seconds (0, 3 or 5) of the camera mode "VIDEO", and of every
// other mode.
inline constexpr const char* kVideoTimer = "/kv_player/video_timer";
inline constexpr const char* kPhotoTimer = "/kv_player/photo_timer";

int read(const char* key);
void write(const char* key, int value);

}  // namespace device_settings
