// The HERO4 settings menus described as text, for tables of expected rows
// written by hand: each row as it shows and what a click on it does.
#pragma once

#include "menu_container.h"
#include "menu_table.h"

#include <QStringList>

namespace hero4_test {

using namespace menu;

// A row as "text" with " >" for the sub-menu marker, "[x] ", "[ ] " or
// "[-] " before an on/off row, "(o) " or "( ) " before a radio, and
// " @picture" after an icon row; then " | " and what a click does.
inline QString describe(const shown_row& row)
{
    QString text = row.text;
    switch (row.kind) {
        case row_kind::text:
            break;
        case row_kind::text_sub:
            text += QStringLiteral(" >");
            break;
        case row_kind::icon:
        case row_kind::icon_sub:
            text += QStringLiteral(" > @") + row.icon.section(QLatin1Char('/'), -1);
            break;
        case row_kind::radio:
            text = (row.checked ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) + text;
            break;
        case row_kind::toggle:
            text = (row.state == toggle_state::on    ? QStringLiteral("[x] ")
                    : row.state == toggle_state::off ? QStringLiteral("[ ] ")
                                                     : QStringLiteral("[-] ")) +
                   text;
            break;
    }
    return text;
}

inline QString action(const container_spec& spec, const shown_row& row, const snapshot& s)
{
    const menu_row& def = spec.rows[std::size_t(row.source)];
    switch (def.action) {
        case row_action::open:
            return QLatin1String(spec.children[std::size_t(def.target)].name);
        case row_action::toggle: {
            if (def.available && !def.available(s))
                return QStringLiteral("-");
            const QString command = toggle_command(def, s);
            return command.isEmpty() ? QStringLiteral("nothing") : command;
        }
        case row_action::popup:
            return QStringLiteral("popup %1").arg(def.target);
        case row_action::call:
            return QStringLiteral("call");
        case row_action::none:
            break;
    }
    return QStringLiteral("none");
}

inline QStringList describeMenu(const container_spec& spec, const snapshot& s)
{
    QStringList out;
    for (const shown_row& row : build_rows(spec.rows, s))
        out << describe(row) + QStringLiteral(" | ") + action(spec, row, s);
    return out;
}

inline QStringList describeList(const option_list_spec& spec, const snapshot& s)
{
    QStringList out;
    for (const shown_row& row : build_options(spec, s))
        out << describe(row) + QStringLiteral(" = ") + row.value;
    return out;
}

// Each row of an option list as describe() writes it, then " | " and the
// command a click on it queues, or "nothing".
inline QStringList describeOptions(const option_list_spec& spec, const snapshot& s)
{
    const QVector<shown_row> rows = build_options(spec, s);
    QStringList out;
    for (int r = 0; r < rows.size(); ++r) {
        const QString command = option_command(spec, rows, r, s);
        out << describe(rows[r]) + QStringLiteral(" | ") +
                   (command.isEmpty() ? QStringLiteral("nothing") : command);
    }
    return out;
}

// The photo and multi-shot Protune rows with the values every state of
// hero4_test_support.h starts from.
inline const QStringList kPhotoProtuneRows{
    "Whit Balance : 5500K > | hero4_photo_setting_protune_white_balance",
    "Color : Gopro Color > | hero4_photo_setting_protune_color",
    "ISO Limit : 400 > | hero4_photo_setting_protune_iso_limit",
    "Sharpness : Low > | hero4_photo_setting_protune_sharpness",
    "EV Compensation : +1.0 > | hero4_photo_setting_protune_exposure",
    "Reset Protune | popup 6",
};
inline const QStringList kMultiProtuneRows{
    "Whit Balance : Native > | hero4_multi_setting_protune_white_balance",
    "Color : Flat > | hero4_multi_setting_protune_color",
    "ISO Limit : 800 > | hero4_multi_setting_protune_iso_limit",
    "Sharpness : Medium > | hero4_multi_setting_protune_sharpness",
    "EV Compensation : -0.5 > | hero4_multi_setting_protune_exposure",
    "Reset Protune | popup 7",
};

}  // namespace hero4_test
