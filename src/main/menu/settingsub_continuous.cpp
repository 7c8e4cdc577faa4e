/*
 * The continuous-shot rate list is the base option list built with the continuous kind and the key
 * "PHOTOSPS". Snapshots go to take(), and chosen settings leave through
 * setCameraSetting_continuous.
 */
#include "settingsub_continuous.h"

settingSub_continuous::settingSub_continuous(camera* cam, QWidget* parent)
    : hero3_option_list(cam, parent, "settingSub_continuous", ":/main/images/menu/kv_icon_continuous_set.png",
                        tr("Continuous setting"), hero3_menu::option_kind::continuous, "PHOTOSPS")
{
}

void settingSub_continuous::getCameraInfo_continuous(cameraInfo info)
{
    take(info);
}

void settingSub_continuous::send(const QString& key, const QString& value)
{
    emit setCameraSetting_continuous(key, value);
}
