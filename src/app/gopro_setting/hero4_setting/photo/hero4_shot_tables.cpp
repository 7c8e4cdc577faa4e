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

QString value_shown_as(menu::table<menu::option_row> rows, const QString& shown)
{
    for (const menu::option_row& row : rows) {
        const char* text = row.label ? row.label : row.value;
        if (shown == QLatin1String(text))
            return QString::fromUtf8(row.value);
    }
    return shown;
}

}  // namespace hero4_shot_tables
