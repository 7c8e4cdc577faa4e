// The stand-in Wi-Fi tools of the tour's board (tst_remote_ui_a_tour.cpp):
// shell scripts that read the camera's network name from the file
// "network" beside them.
#pragma once

#include <QByteArray>

namespace tour {

// The wpa_cli of the board: associated with the camera's network, which is
// also the current one and the one the scan finds.
inline const QByteArray kWpaCli =
    "ssid=$(cat \"${0%/*}/network\")\n"
    "command=\"\"\n"
    "for a in \"$@\"; do\n"
    "  case \"$a\" in -i|wlan0|-p*) ;; *) command=$a; break ;; esac\n"
    "done\n"
    "printf \"Selected interface 'wlan0'\\n\"\n"
    "case \"$command\" in\n"
    "  status)\n"
    "    printf 'bssid=d4:d9:19:de:40:01\\nssid=%s\\nid=0\\nmode=station\\npairwise_cipher=CCMP\\n' "
    "\"$ssid\"\n"
    "    printf 'group_cipher=CCMP\\nkey_mgmt=WPA2-PSK\\nwpa_state=COMPLETED\\nip_address=10.5.5.100\\n' ;;\n"
    "  list*) printf 'network id / ssid / bssid / flags\\n0\\t%s\\tany\\t[CURRENT]\\n' \"$ssid\" ;;\n"
    "  scan_results)\n"
    "    printf 'bssid / frequency / signal level / flags / ssid\\n'\n"
    "    printf 'd4:d9:19:de:40:01\\t2437\\t-40\\t[WPA2-PSK-CCMP][ESS]\\t%s\\n' \"$ssid\"\n"
    "    printf 'd4:d9:19:de:40:02\\t2412\\t-60\\t[WPA2-PSK-CCMP][ESS]\\tOTHER-CAM\\n' ;;\n"
    "  add_network) printf '1\\n' ;;\n"
    "  *) printf 'OK\\n' ;;\n"
    "esac\n";

inline const QByteArray kScanAp =
    "printf '\\n\\nD4:D9:19:DE:40:01\"56\"x\"%s\"\\nD4:D9:19:DE:40:02\"40\"x\"OTHER-CAM\"\\n' \"$(cat "
    "\"${0%/*}/network\")\"\n";

}  // namespace tour
