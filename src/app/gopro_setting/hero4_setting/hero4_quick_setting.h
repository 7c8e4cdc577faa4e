// The quick settings of a HERO4 camera's current mode.
//
// Placeholder until the real screen lands: the interface the live preview
// uses.  It reports its end with sig_hide_hero4_setting(), the back key closes it.
#pragma once

#include "placeholder_screen.h"

class hero4_quick_setting : public placeholder_screen {
    Q_OBJECT

public:
    hero4_quick_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero4_setting();

protected:
    void hidden() override;
};
