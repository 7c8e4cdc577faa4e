// The File Delete menu of a HERO4: "Last" and "All / Format".  A row only
// asks for confirmation in the pop-up, which has the camera delete; without a
// card in the camera it tells so instead.
#pragma once

#include "menu_container.h"

class hero4_delete : public menu_container {
    Q_OBJECT

public:
    static const menu::container_spec kSpec;
    hero4_delete(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_delete();
};
