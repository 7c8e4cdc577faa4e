/*
 * The time-lapse interval list is the base option list built with the time-lapse kind and the key
 * "MULTITIMELAPSE". Snapshots go to take(), and choices leave through setCameraSetting_timelapse.
 */
#include "settingsub_timelapse.h"

settingSub_timelapse::settingSub_timelapse(camera* cam, QWidget* parent)
    : hero3_option_list(cam, parent, "settingSub_timelapse", ":/main/images/menu/kv_icon_timelapse_set.png",
                        tr("Timelapse setting"), hero3_menu::option_kind::timelapse, "MULTITIMELAPSE")
{
}

void settingSub_timelapse::getCameraInfo_timelapse(cameraInfo info)
{
    take(info);
}

void settingSub_timelapse::send(const QString& key, const QString& value)
{
    emit setCameraSetting_timelapse(key, value);
}
