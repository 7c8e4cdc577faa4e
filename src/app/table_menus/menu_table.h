// Menus as data: what a list shows and what each row does, written once.
//
// A menu is a table of rows in screen order.  Each row names the models it
// is offered on (a ModelSet) and, where it depends on the camera's state,
// the condition under which it shows.  The rows of one build are made from
// one snapshot of the camera state, and a click acts on the row that the
// build put at that place in the list: the row a user sees and what it does
// come from the same table row and cannot disagree.
//
// Two kinds of table:
//   option_row  one value of a one-screen option list (option_list.h); a
//               click sends the list's keyword with the row's value when it
//               differs from the camera's current value.
//   menu_row    a row of a menu that opens further menus, switches a setting
//               on or off, asks in a pop-up or calls a function
//               (menu_container.h).
// Everything here is plain data and functions: tests drive it without a
// widget.  README.md tells how a new menu is added.
#pragma once

#include "camera_models.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class camera;
class sharing;
class menu_container;

namespace menu {

// The camera state a menu is built from, read once per build.
struct snapshot {
    const camera* cam = nullptr;
    sharing* share = nullptr;
    std::optional<CameraModel> model;
    QString mode;            // camera::getCurrentMode()
    QString sub_mode;        // camera::getCurrentSubMode()
    QString video_sub_mode;  // camera::getCurrentVideoSubMode()
    QString photo_sub_mode;  // camera::getCurrentPhotoSubMode()
    QString multi_sub_mode;  // camera::getCurrentMultiSubMode()
    bool recording = false;  // camera::getIsRecording() reads "O"
    bool new_firmware = false;
    // The mode and sub-mode the opener stored before it showed the menu
    // (sharing::getCurrentMode_sub_mode()).
    QString opened_mode;
    QString opened_sub_mode;

    static snapshot of(sharing& share);
    bool is(ModelSet models) const { return models.contains(model); }
    // A row for `models` shows: the connected model is one of them, or no
    // camera is connected and the menu does without one.
    bool offers(ModelSet models, bool without_camera) const
    {
        return is(models) || (without_camera && !model);
    }
};

// Where a text comes from: a camera getter, or a function of the snapshot.
class text_source {
public:
    using getter = QString (camera::*)() const;
    using function = QString (*)(const snapshot&);

    constexpr text_source() = default;
    constexpr text_source(getter g) : m_getter(g) {}      // NOLINT: a getter is a source
    constexpr text_source(function f) : m_function(f) {}  // NOLINT: so is a function
    explicit constexpr operator bool() const { return m_getter || m_function; }
    QString read(const snapshot& s) const;

private:
    getter m_getter = nullptr;
    function m_function = nullptr;
};

// A condition on the snapshot; a null condition always holds.
using condition = bool (*)(const snapshot&);

inline bool holds(condition c, const snapshot& s)
{
    return !c || c(s);
}

// A fixed array seen as a table.  The table keeps no rows of its own, only
// where the array lies: it is built from arrays that outlive it (the
// menus' rows are arrays of static storage), never from a temporary, which
// would be gone before the table is read.
template <class T>
class table {
public:
    constexpr table() = default;
    template <std::size_t N>
    constexpr table(const T (&rows)[N]) : m_rows(rows), m_count(N)  // NOLINT: an array is a table
    {
    }
    template <std::size_t N>
    constexpr table(const std::array<T, N>& rows) : m_rows(rows.data()), m_count(N)  // NOLINT: so is this
    {
    }
    template <std::size_t N>
    table(const T (&&rows)[N]) = delete;
    template <std::size_t N>
    table(const std::array<T, N>&& rows) = delete;
    constexpr const T* begin() const { return m_rows; }
    constexpr const T* end() const { return m_rows + m_count; }
    constexpr std::size_t size() const { return m_count; }
    constexpr const T& operator[](std::size_t i) const { return m_rows[i]; }

private:
    const T* m_rows = nullptr;
    std::size_t m_count = 0;
};

// Fixed arrays one after the other, as one array: a menu made of the rows
// (or children) of other menus keeps them in one table.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> join(const T (&... parts)[N])
{
    std::array<T, (N + ...)> out{};
    std::size_t at = 0;
    const auto append = [&out, &at](const auto& part) {
        for (const T& row : part)
            out[at++] = row;
    };
    (append(parts), ...);
    return out;
}

// ---- what a list shows -------------------------------------------------------

enum class row_kind : std::uint8_t {
    text,      // list_label_item1 without the sub-menu marker
    text_sub,  // list_label_item1 with it: the row opens a further menu
    icon,      // list_label_item2 without the marker
    icon_sub,  // list_label_item2 with it
    radio,     // list_radio_item: a value of an option list
    toggle,    // list_toggle_item: on, off or not available
};

enum class toggle_state : std::uint8_t { off, on, not_available };

// The mark of a value at which the camera gives no live picture.
inline const char* const kNoPreviewMark = " (X)";

// One row of one build: what the list shows and what a click acts on.
struct shown_row {
    row_kind kind = row_kind::text;
    QString text;          // as shown
    QString value;         // option lists: the value a click sends
    QString icon;          // icon rows: the picture's resource name
    bool checked = false;  // radio rows: the camera's current value
    toggle_state state = toggle_state::off;
    int source = -1;  // the table row it was built from
};

// The row whose radio is checked, -1 when none is.
int checked_row(const QVector<shown_row>& rows);

// ---- option lists ---------------------------------------------------------------

// Where a row shows: on the models of its set, while its condition holds.
template <class Row>
struct row_filter {
    ModelSet models = models::kAll;
    condition when = nullptr;

    constexpr Row only(ModelSet m) const { return with(&Row::models, m); }
    constexpr Row shown_if(condition c) const { return with(&Row::when, c); }

    // A copy of the row with one field changed.
    template <class Owner, class Field, class Value>
    constexpr Row with(Field Owner::*field, Value value) const
    {
        Row r = static_cast<const Row&>(*this);
        r.*field = value;
        return r;
    }
};

struct option_row : row_filter<option_row> {
    const char* value = nullptr;  // sent after the keyword and a comma; shown unless a label is given
    const char* label = nullptr;  // shown in place of the value

    constexpr option_row shown_as(const char* text) const { return with(&option_row::label, text); }
};

constexpr option_row option(const char* value)
{
    option_row r;
    r.value = value;
    return r;
}

// Which text of a row a current value is compared with to check the row.
enum class marked_by : std::uint8_t { value, label };

// An option list.  The six parts every list has are given in order,
//   option_list_spec{name, title, icon, keyword, current, rows}
// and the optional ones by name, each setter giving a copy with its part
// set:
//   option_list_spec{...}.with_commit(f).taking_lone_row()
// A list without an icon of its own (its heading sets one) or without a
// keyword (its commit sends) says so with kNoIcon or kNoKeyword.
struct option_list_spec {
    const char* name = nullptr;     // the class's object name
    const char* title = nullptr;    // null: set by heading at show
    const char* icon = nullptr;     // resource name; null: none, or set by heading
    const char* keyword = nullptr;  // the command keyword; null when commit decides
    text_source current;            // the camera's value: checks the row, and a click compares with it
    table<option_row> rows;
    // Optional parts.
    bool (*no_preview)(const snapshot&, const QString& value) = nullptr;  // adds kNoPreviewMark
    // Sends a chosen value that differs from the current one; null: queues
    // the keyword, a comma and the value.
    void (*commit)(sharing&, const QString& value) = nullptr;
    // Title and icon that depend on the camera, set at every show; false
    // leaves them as they are.
    bool (*heading)(const snapshot&, QString* title, QString* icon) = nullptr;
    marked_by compare = marked_by::value;
    // The list belongs to the remote, not the camera: its rows show with or
    // without a camera (as on any model), no camera status rebuilds them, and
    // a click always stores the chosen value through commit, the current one
    // too.
    bool without_camera = false;
    // A list that offers one value offers no choice: its row is checked
    // whatever the camera reads, and any click chooses it.
    bool lone_row_taken = false;
    // Rows that follow the camera's state further than a row's models and
    // condition can say (a decision table per model): builds the rows, the
    // current one checked, in place of `rows`.  A click acts on the rows it
    // built, as on any others.
    QVector<shown_row> (*build)(const option_list_spec& spec, const snapshot& s) = nullptr;

    constexpr option_list_spec marking_no_preview(bool (*f)(const snapshot&, const QString&)) const
    {
        return with(&option_list_spec::no_preview, f);
    }
    constexpr option_list_spec with_commit(void (*f)(sharing&, const QString&)) const
    {
        return with(&option_list_spec::commit, f);
    }
    constexpr option_list_spec with_heading(bool (*f)(const snapshot&, QString*, QString*)) const
    {
        return with(&option_list_spec::heading, f);
    }
    // The current value is compared with a row's label, not its value.
    constexpr option_list_spec marked_by_label() const
    {
        return with(&option_list_spec::compare, marked_by::label);
    }
    constexpr option_list_spec kept_without_camera() const
    {
        return with(&option_list_spec::without_camera, true);
    }
    constexpr option_list_spec taking_lone_row() const
    {
        return with(&option_list_spec::lone_row_taken, true);
    }
    constexpr option_list_spec built_by(QVector<shown_row> (*f)(const option_list_spec&,
                                                                const snapshot&)) const
    {
        return with(&option_list_spec::build, f);
    }

private:
    template <class Field, class Value>
    constexpr option_list_spec with(Field option_list_spec::*field, Value value) const
    {
        option_list_spec spec = *this;
        spec.*field = value;
        return spec;
    }
};

// The head parts a list does without: its heading sets the icon, its commit
// sends the value.
inline constexpr const char* kNoIcon = nullptr;
inline constexpr const char* kNoKeyword = nullptr;

// The rows an option list shows for a snapshot, the current one checked.
QVector<shown_row> build_options(const option_list_spec& spec, const snapshot& s);
// The command a click on `row` of those rows queues ("KEYWORD,value"), or
// an empty text when it sends nothing (no such row, the current value).
// The current value is compared with the text the list marks it by (the
// label of a row whose label differs from the value it sends).
QString option_command(const option_list_spec& spec, const QVector<shown_row>& rows, int row,
                       const snapshot& s);

// ---- menus of menus ------------------------------------------------------------------

enum class row_action : std::uint8_t {
    none,
    open,    // opens child menu `target`
    toggle,  // switches the setting of `keyword` between "ON" and "OFF"
    popup,   // asks in the menu's pop-up of type `target`
    call,    // runs `call`
};

struct menu_row : row_filter<menu_row> {
    row_kind kind = row_kind::text;
    const char* label = nullptr;
    // Text rows: the value shown after the label.  Toggles: the setting,
    // on exactly when it reads "ON".
    text_source value = {};
    row_action action = row_action::none;
    int target = -1;                // open: child index; popup: pop-up type
    const char* keyword = nullptr;  // toggle: the command keyword
    // Toggle: while false the setting cannot be used now; the row shows
    // "not available" and a click only logs.
    condition available = nullptr;
    // Text rows: the value gives no live picture; kNoPreviewMark follows.
    condition no_preview = nullptr;
    const char* icon = nullptr;   // icon rows
    bool value_in_label = false;  // a toggle whose label carries its value
    void (*call)(menu_container&, int row) = nullptr;

    constexpr menu_row marked_when(condition c) const { return with(&menu_row::no_preview, c); }
    constexpr menu_row available_if(condition c) const { return with(&menu_row::available, c); }
    constexpr menu_row showing_value() const { return with(&menu_row::value_in_label, true); }
    constexpr menu_row with_value(text_source v) const { return with(&menu_row::value, v); }
};

// A row that opens child `child`: its label followed by the value, with the
// sub-menu marker.
constexpr menu_row open_row(const char* label, text_source value, int child)
{
    menu_row r;
    r.kind = row_kind::text_sub;
    r.label = label;
    r.value = value;
    r.action = row_action::open;
    r.target = child;
    return r;
}

// An icon row that opens child `child`.
constexpr menu_row icon_row(const char* icon, const char* label, int child)
{
    menu_row r;
    r.kind = row_kind::icon_sub;
    r.icon = icon;
    r.label = label;
    r.action = row_action::open;
    r.target = child;
    return r;
}

// An on/off row: checked while `state` reads "ON"; a click queues
// `keyword` with the other state.
constexpr menu_row toggle_row(const char* label, text_source state, const char* keyword)
{
    menu_row r;
    r.kind = row_kind::toggle;
    r.label = label;
    r.value = state;
    r.action = row_action::toggle;
    r.keyword = keyword;
    return r;
}

// A row without the marker that asks in the menu's pop-up.
constexpr menu_row popup_row(const char* label, int popup_type)
{
    menu_row r;
    r.kind = row_kind::text;
    r.label = label;
    r.action = row_action::popup;
    r.target = popup_type;
    return r;
}

// A row of `kind` whose click runs `fn`.
constexpr menu_row call_row(row_kind kind, const char* label, void (*fn)(menu_container&, int row))
{
    menu_row r;
    r.kind = kind;
    r.label = label;
    r.action = row_action::call;
    r.call = fn;
    return r;
}

// The rows a menu shows for a snapshot.  `without_camera`: rows show when no
// camera is connected, as on any model (the remote's own menus).
QVector<shown_row> build_rows(table<menu_row> rows, const snapshot& s, bool without_camera = false);

// The command a toggle row queues now ("KEYWORD,OFF" while it reads "ON",
// "KEYWORD,ON" while it reads "OFF"), or an empty text.
QString toggle_command(const menu_row& row, const snapshot& s);

}  // namespace menu
