/*
 * Reads and writes integer settings in the default QSettings store; a missing key reads 0, and
 * each write is synced at once.
 */
#include "device_settings.h"

#include <QSettings>

namespace device_settings {

int read(const char* key)
{
    return QSettings().value(QLatin1String(key), 0).toInt();
}

void write(const char* key, int value)
{
    QSettings settings;
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

}  // namespace device_settings
