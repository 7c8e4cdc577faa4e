// The quick video settings of a HERO3-family camera.
//
// Placeholder until the real screen lands: the interface the live preview
// uses.  It reports its end with sig_hide_hero3_setting(), the back key closes it.
#pragma once

#include "placeholder_screen.h"

class hero3_video_quick_setting : public placeholder_screen {
    Q_OBJECT

public:
    hero3_video_quick_setting(QWidget* parent, sharing* share);

signals:
    void sig_hide_hero3_setting();

protected:
    void hidden() override;
};
