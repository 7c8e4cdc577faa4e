// The Wi-Fi station's wpa_cli on the benchmark's board: joined to the
// network named in the file "network" beside it.  The remote asks wpa_cli
// for the association every second and waits for the answer, as it waits
// for the board's own small wpa_cli; a stand-in written as a shell script
// (scripts/demo_tools/wpa_cli) costs that wait hundreds of milliseconds on
// a busy build host and stalls the picture, so the benchmark uses this
// small program, which answers as the shell stand-in does.
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    std::string network = "demo-camera";
    if (FILE* f = std::fopen((dir + "network").c_str(), "r")) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, f))
            network = line;
        std::fclose(f);
    }
    std::string command;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a != "-i" && a != "wlan0" && a.rfind("-p", 0) != 0) {
            command = a;
            break;
        }
    }
    std::printf("Selected interface 'wlan0'\n");
    if (command == "status") {
        std::printf(
            "bssid=d4:d9:19:de:40:01\nssid=%s\nid=0\nmode=station\npairwise_cipher=CCMP\n"
            "group_cipher=CCMP\nkey_mgmt=WPA2-PSK\nwpa_state=COMPLETED\nip_address=10.5.5.100\n",
            network.c_str());
    } else if (command == "list") {
        std::printf("network id / ssid / bssid / flags\n0\t%s\tany\t[CURRENT]\n", network.c_str());
    } else if (command == "add_network") {
        std::printf("1\n");
    } else {
        std::printf("OK\n");
    }
    return 0;
}
