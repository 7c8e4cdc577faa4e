/*
 * Finds the label of the row whose value equals the list's current value, using the value itself
 * when a row has no label.
 */
#include "device_menu.h"

namespace device_menu {

QString chosen_text(const menu::option_list_spec& spec, const menu::snapshot& s)
{
    const QString current = spec.current.read(s);
    for (const menu::option_row& row : spec.rows) {
        if (current == QLatin1String(row.value))
            return QString::fromUtf8(row.label ? row.label : row.value);
    }
    return QString();
}

}  // namespace device_menu
