/*
 * The burst rate list is the base option list built with the burst kind and the key "MULTIBURST".
 * Snapshots go to take(), and chosen settings leave through setCameraSetting_burst.
 */
#include "settingsub_burst.h"

settingSub_burst::settingSub_burst(camera* cam, QWidget* parent)
    : hero3_option_list(cam, parent, "settingSub_burst", ":/main/images/menu/kv_icon_burst_set.png",
                        tr("Burst setting"), hero3_menu::option_kind::burst, "MULTIBURST")
{
}

void settingSub_burst::getCameraInfo_burst(cameraInfo info)
{
    take(info);
}

void settingSub_burst::send(const QString& key, const QString& value)
{
    emit setCameraSetting_burst(key, value);
}
