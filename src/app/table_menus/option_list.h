// The list controller: a one-screen option list built from an
// option_list_spec.  It lists the values the connected model offers as radio
// rows, checks the camera's current value, and on a click sends the
// keyword with the chosen value when it differs from the current one, then
// closes.  Every camera status while its window is active rebuilds the rows.
//
// A named option list is a thin subclass: its constructor passes its spec
// and re-emits sig_menu_hidden() and sig_menu_changed() as its own
// sig_hide_<class>() and sig_change_<class>() (README.md).
#pragma once

#include "table_menu.h"

class option_list : public table_menu {
    Q_OBJECT

public:
    option_list(QWidget* parent, sharing* share, const menu::option_list_spec& spec);

    const menu::option_list_spec& spec() const { return m_spec; }
    // Clears the list, builds the rows for the camera's state and makes the
    // checked row current.
    void rebuild();

public slots:
    void slot_cam_status_changed();
    void slot_item_clicked(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const menu::option_list_spec& m_spec;
};
