/*
 * The photo resolution list is the base option list built with the photo kind and the key
 * "PHOTORES". Snapshots go to take(), and choices leave through setCameraSetting_photo.
 */
#include "settingsub_photo.h"

settingSub_photo::settingSub_photo(camera* cam, QWidget* parent)
    : hero3_option_list(cam, parent, "settingSub_photo", ":/main/images/menu/kv_icon_photo_set.png",
                        tr("Photo setting"), hero3_menu::option_kind::photo, "PHOTORES")
{
}

void settingSub_photo::getCameraInfo_photo(cameraInfo info)
{
    take(info);
}

void settingSub_photo::send(const QString& key, const QString& value)
{
    emit setCameraSetting_photo(key, value);
}
