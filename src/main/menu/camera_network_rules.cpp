/*
 * Reads the default join password from the settings, falling back to its default value, and maps a
 * scanned network's signal level to one of four pictures.
 */
#include "camera_network_rules.h"

#include <QSettings>

namespace camera_network {

QString defaultPassword()
{
    return QSettings()
        .value(QLatin1String(kDefaultPasswordKey), QLatin1String(kDefaultPasswordDefault))
        .toString();
}

QString levelPicture(int level)
{
    // Levels 4 and 5 share the top picture; levels 1 and 0, negative levels and levels above 5 all
    // show picture 0.
    switch (level) {
        case 2:
            return QStringLiteral(":/main/images/wifi/kv_wifi_lv_1.png");
        case 3:
            return QStringLiteral(":/main/images/wifi/kv_wifi_lv_2.png");
        case 4:
        case 5:
            return QStringLiteral(":/main/images/wifi/kv_wifi_lv_3.png");
        default:
            return QStringLiteral(":/main/images/wifi/kv_wifi_lv_0.png");
    }
}

}  // namespace camera_network
