// The frame every HERO4 option list of remote_ui_b stands on: a one-screen
// menu of radio rows from which the user picks one value of one camera
// setting.  A list class derives from it, passes its object name, title and
// picture, and adds one builder slot that turns a camera snapshot into rows
// with setOptions().
//
// A row is data: the text it shows and the value the owning menu sends for
// it (the same text but for a few rows, e.g. sharpness "Medium" sends "M").
// The list keeps the rows it shows, so the owner maps the chosen row through
// exactly what the user saw (chosenValue()), never through a table walked
// again with a snapshot that may have changed meanwhile.
//
// Keys are the toolkit's: 'M' moves, 'S' chooses (listClicked) and 'D' leaves
// (menuExited, which first makes no row current); both close the list with
// accept(), whose accepted() runs the owner's accept slot.  A list that holds
// the camera follows its recording: 'S' then queues "OPERATION,STOP" and the
// list stays open.  Power save puts the black cover over the whole list.
#pragma once

#include "cover_widgets.h"
#include "hero4_option.h"
#include "main_records.h"
#include "menu_dialog_b.h"

#include <optional>

class camera;

class hero4_option_list : public MenuDialog {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    // What a list that offers one single row does with it.
    enum class lone_row {
        as_any,  // marked and sent like any other row
        taken,   // always marked, and sent whatever row is current (also none)
    };

    // `cam` may be null: a list without the camera takes no notice of
    // recording.  `title` is already translated by the list class; an empty
    // title or icon leaves the heading to the builder.
    hero4_option_list(camera* cam, QWidget* parent, const char* objectName, const QString& title = QString(),
                      const QString& icon = QString());
    ~hero4_option_list() override;

    // Clears the list and adds `rows` in order; marks the row whose text is
    // `current` (no row when none is; a taken lone row always); makes row 0
    // current.
    void setOptions(const hero4_options& rows, const QString& current, lone_row lone = lone_row::as_any);
    // Clears the list (no rows, no current row).
    void clearOptions();

    const hero4_options& options() const { return m_options; }
    int rowCount() const;
    QString rowText(int row) const;
    bool isChecked(int row) const;
    // The marked row, -1 for none.
    int checkedRow() const;
    // The value of what the user chose when the list closed: the value of
    // the current row; for a taken lone row its value whatever the row;
    // nothing when no row is current (left with 'D', or an empty list).
    std::optional<QString> chosenValue() const;

    // Row access for the builders: a new empty row at the end, and the text
    // and mark of an existing one.
    void addListWidgetItem();
    void modifyListWidgetItem_string(int row, const QString& text);
    void modifyListWidgetItem_check(int row, bool on);

    camera* m_class_camera;
    poweroffWidget* m_poweroff;

public slots:
    void listClicked(int row);
    void menuExited();
    void ombra_powersave();
    void ombra_powersave_awake();
    void slot_operation_stop_record();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    screen_cover m_cover;
    hero4_options m_options;
    lone_row m_lone = lone_row::as_any;
};
