// What the one-screen option lists of the HERO3 settings share: radio rows
// built from a row table (hero3_menu_rows.h) with the camera's current value
// on and row 0 highlighted, 'S' on a row chooses it and closes the list, 'D'
// closes it with no row chosen.  While the camera records, 'S' queues the
// stop command instead and the list stays open.  Power save puts the black
// cover over the list; hiding it leaves the cover hidden and black.
#pragma once

#include "cover_widgets.h"
#include "hero3_menu_rows.h"
#include "menu_dialog_b.h"

class camera;

class hero3_radio_list : public MenuDialog {
    Q_OBJECT

public:
    ~hero3_radio_list() override;

    // The texts of the rows shown, in order.
    const QStringList& rowTexts() const { return m_texts; }
    // The text of the highlighted row: the value chosen when the list
    // closed on 'S'; false when no row is highlighted ('D', or no rows).
    bool chosen(QString* value) const;
    // True when row `row`'s radio button is on.
    bool isChecked(int row) const;

    poweroffWidget* m_poweroffWidget;

public slots:
    void listClicked(int row);
    void menuExited();
    void ombra_powersave();
    void ombra_powersave_awake();
    void slot_operation_stop_record();

protected:
    hero3_radio_list(camera* cam, QWidget* parent, const char* name, const char* icon, const QString& title);

    // Rebuilds the rows from a table.
    void fill(const hero3_menu::rows& rows);
    // A row was chosen with 'S', before the list closes.
    virtual void picked(int row);

    void hideEvent(QHideEvent* event) override;

    camera* m_class_camera;

private:
    QStringList m_texts;
    screen_cover m_cover;
};

// The photo, continuous, burst and time-lapse lists: the root pushes its
// snapshot right before it shows one; 'S' sends the list's keyword with the
// highlighted row's text and closes.  A list without rows sends nothing.
class hero3_option_list : public hero3_radio_list {
    Q_OBJECT

public:
    // The keyword and value of the last setting sent; empty before the first.
    QString m_key;
    QString m_value;
    // The model text of the last push.
    QString m_cameraModel;

protected:
    hero3_option_list(camera* cam, QWidget* parent, const char* name, const char* icon, const QString& title,
                      hero3_menu::option_kind kind, const char* keyword);

    // Takes a snapshot: rebuilds the rows and marks the current value.
    void take(const cameraInfo& info);
    // Emits the list's own setting signal.
    virtual void send(const QString& key, const QString& value) = 0;

private:
    void picked(int row) override;

    hero3_menu::option_kind m_kind;
    const char* m_keyword;
};
