/*
 * Builds a menu's rows from one snapshot of the camera state, and works out the command a click
 * queues. `snapshot::of` reads the camera's getters once. `build_options` and `build_rows` skip
 * table rows whose models or condition do not match, and keep each row's table index in `source`.
 * `option_command` and `toggle_command` compare the clicked row with the current value read from
 * the snapshot. They return empty text when nothing should be sent.
 */
#include "menu_table.h"

#include "camera.h"
#include "sharing.h"

namespace menu {

namespace {

const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");

}  // namespace

snapshot snapshot::of(sharing& share)
{
    // share.cam must point to a camera, because it is read here without a check.
    const camera* cam = share.cam;
    snapshot s;
    s.cam = cam;
    s.share = &share;
    s.model = cam->connectedModel();
    s.mode = cam->getCurrentMode();
    s.sub_mode = cam->getCurrentSubMode();
    s.video_sub_mode = cam->getCurrentVideoSubMode();
    s.photo_sub_mode = cam->getCurrentPhotoSubMode();
    s.multi_sub_mode = cam->getCurrentMultiSubMode();
    s.recording = cam->getIsRecording() == QLatin1String("O");
    s.new_firmware = share.is_new_gopro_hero4();
    s.opened_mode = share.m_current_mode;
    s.opened_sub_mode = share.m_current_sub_mode;
    return s;
}

QString text_source::read(const snapshot& s) const
{
    // A getter wins when both a getter and a function are set. With no camera, the getter gives
    // empty text.
    if (m_getter)
        return s.cam ? (s.cam->*m_getter)() : QString();
    if (m_function)
        return m_function(s);
    return QString();
}

int checked_row(const QVector<shown_row>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].checked)
            return i;
    }
    return -1;
}

// ---- option lists --------------------------------------------------------------------

QVector<shown_row> build_options(const option_list_spec& spec, const snapshot& s)
{
    // A custom build replaces filtering and checking entirely, so it must check the current row
    // itself.
    if (spec.build)
        return spec.build(spec, s);
    QVector<shown_row> rows;
    for (std::size_t i = 0; i < spec.rows.size(); ++i) {
        const option_row& option = spec.rows[i];
        if (!s.offers(option.models, spec.without_camera) || !holds(option.when, s))
            continue;
        shown_row row;
        row.kind = row_kind::radio;
        row.value = QString::fromUtf8(option.value);
        row.text = option.label ? QString::fromUtf8(option.label) : row.value;
        if (spec.no_preview && spec.no_preview(s, row.value))
            row.text += QLatin1String(kNoPreviewMark);
        // source holds the table index, not the shown index. If table row 0 is filtered out, shown
        // row 0 has source 1.
        row.source = int(i);
        rows << row;
    }
    // A lone row is checked without reading the camera's value.
    if (spec.lone_row_taken && rows.size() == 1) {
        rows.first().checked = true;
        return rows;
    }
    // The first row equal to the camera's value is checked.
    const QString current = spec.current.read(s);
    for (shown_row& row : rows) {
        const QString& compared = spec.compare == marked_by::label ? row.text : row.value;
        if (compared == current) {
            row.checked = true;
            break;
        }
    }
    return rows;
}

QString option_command(const option_list_spec& spec, const QVector<shown_row>& rows, int row,
                       const snapshot& s)
{
    // With one row, any clicked index, even an out-of-range one, becomes row 0.
    if (spec.lone_row_taken && rows.size() == 1)
        row = 0;
    if (row < 0 || row >= rows.size())
        return QString();
    const QString& value = rows[row].value;
    // Compared as the list marks the current value: a row shown as "Medium"
    // that sends "M" is the current row while the camera reads "Medium".
    const QString& compared = spec.compare == marked_by::label ? rows[row].text : value;
    // Choosing the value the camera already has sends nothing.
    if (compared == spec.current.read(s))
        return QString();
    // A null keyword gives ",value", with nothing before the comma.
    return QLatin1String(spec.keyword ? spec.keyword : "") + QLatin1Char(',') + value;
}

// ---- menus of menus --------------------------------------------------------------------

QVector<shown_row> build_rows(table<menu_row> table, const snapshot& s, bool without_camera)
{
    QVector<shown_row> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const menu_row& def = table[i];
        if (!s.offers(def.models, without_camera) || !holds(def.when, s))
            continue;
        shown_row row;
        row.kind = def.kind;
        row.text = QString::fromUtf8(def.label);
        row.icon = def.icon ? QString::fromUtf8(def.icon) : QString();
        row.source = int(i);
        const QString value = def.value.read(s);
        if (def.kind == row_kind::toggle) {
            if (def.available && !def.available(s))
                row.state = toggle_state::not_available;
            else
                row.state = value == kOn ? toggle_state::on : toggle_state::off;
            if (def.value_in_label)
                row.text += value;
        } else {
            row.text += value;
            if (def.no_preview && def.no_preview(s))
                row.text += QLatin1String(kNoPreviewMark);
        }
        rows << row;
    }
    return rows;
}

QString toggle_command(const menu_row& row, const snapshot& s)
{
    if (!row.keyword)
        return QString();
    const QString state = row.value.read(s);
    const QString keyword = QLatin1String(row.keyword) + QLatin1Char(',');
    if (state == kOn)
        return keyword + kOff;
    if (state == kOff)
        return keyword + kOn;
    // A state that is neither "ON" nor "OFF" gives empty text, so no command is made.
    return QString();
}

}  // namespace menu
