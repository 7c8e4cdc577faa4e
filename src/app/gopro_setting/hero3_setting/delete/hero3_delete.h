// The "File Delete" menu of a HERO3-family camera: the last file, or all
// files, each after the pop-up's confirmation.
#pragma once

#include "menu_container.h"

class hero3_delete : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero3_delete(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_delete();
};
