// The HERO4 settings root.  Not built yet: the shared stand-in.
#pragma once

#include "settings_root_stub.h"

class settingTop_hero4 : public settings_root_stub {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingTop_hero4(camera* cam, QWidget* parent);
    ~settingTop_hero4() override;
};
