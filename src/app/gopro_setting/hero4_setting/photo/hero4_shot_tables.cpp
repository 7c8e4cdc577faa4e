/*
 * Turns a photo or multi-shot sub-mode text into a list heading: the text itself becomes the
 * title, and the shared table supplies the picture.
 */
#include "hero4_shot_tables.h"

#include "hero4_setting_tables.h"

namespace hero4_shot_tables {

bool sub_mode_title(const QString& sub_mode, QString* title, QString* picture)
{
    QString family_title;
    if (!hero4_tables::sub_mode_heading(sub_mode, &family_title, picture))
        return false;
    *title = sub_mode;
    return true;
}

}  // namespace hero4_shot_tables
