// The HERO3 settings root.  Not built yet: the shared stand-in.
#pragma once

#include "settings_root_stub.h"

class settingTop : public settings_root_stub {
    Q_OBJECT

public:
    using cameraInfo = ::cameraInfo;

    settingTop(camera* cam, QWidget* parent);
    ~settingTop() override;
};
