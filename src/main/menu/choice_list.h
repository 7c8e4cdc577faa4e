// A one-screen option list of the device settings: radio rows from a table
// (text and the value it stands for), rebuilt at every show with the row of
// the stored value on and row 0 selected.  'S' reports the chosen row's
// value through chosen() and closes; 'D' closes and reports nothing.  The
// list stores nothing itself.  Power save puts the black cover over it.
#pragma once

#include "cover_widgets.h"
#include "menu_dialog_b.h"

#include <QVector>

struct choice_row {
    const char* text;
    int value;
};

class choice_list : public MenuDialog {
    Q_OBJECT

public:
    choice_list(QWidget* parent, const char* name, const QString& icon, QVector<choice_row> rows);
    ~choice_list() override;

    const QVector<choice_row>& rowsTable() const { return m_rows; }
    // The value of a row, or -1 for a row the table lacks.
    int valueAt(int row) const;

    poweroffWidget* m_poweroff;

public slots:
    void listClicked(int row);
    void menuExited();
    void ombra_powersave();
    void ombra_powersave_awake();

protected:
    // The title, read again at every show.
    virtual QString heading() const = 0;
    // The value the stored setting holds.
    virtual int storedValue() const = 0;
    // A row was chosen.
    virtual void chosen(int value) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVector<choice_row> m_rows;
    QString m_icon;
    screen_cover m_cover;
};
