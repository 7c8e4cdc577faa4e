// What the HERO4 photo and multi-shot option lists of remote_ui_b add to the
// option-list frame: they fill themselves from a table of hero4_shot_tables,
// whose rows are marked by the text the camera reports (the night-lapse
// "CONTINUOUS" row by "Cont"), which need not be the text they show.
#pragma once

#include "hero4_option_list.h"
#include "hero4_shot_tables.h"

// One option list of the photo or multi-shot menu: its object name, its
// title and icon (a null icon leaves both to the first fill), the record's
// field that holds the camera's value, and its rows: by the model, or, where
// more decides them, by the record and the camera.
struct hero4_shot_list_row {
    const char* name;
    const char* title;
    const char* icon;
    QString cameraInfo::*reported;
    hero4_shot::options (*byModel)(const QString& model);
    hero4_shot::options (*byRecord)(const cameraInfo& info, const camera* cam) = nullptr;
};

class hero4_shot_list : public hero4_option_list {
    Q_OBJECT

public:
    // The list of `row`; it fills itself with push().
    hero4_shot_list(camera* cam, QWidget* parent, const hero4_shot_list_row& row);
    // `icon`: a picture of ":/main/images/menu/", or null to leave icon and
    // title to the first fill.
    hero4_shot_list(camera* cam, QWidget* parent, const char* name, const QString& title, const char* icon);
    ~hero4_shot_list() override;

protected:
    // The frame's fill: the rows, the mark on the row the camera's
    // `reported` value stands for (none when no row does), row 0 current.
    void fill(const hero4_shot::options& rows, const QString& reported);
    // The fill for a record, by the list's row.
    void push(const cameraInfo& info);

private:
    const hero4_shot_list_row* m_row = nullptr;
};
