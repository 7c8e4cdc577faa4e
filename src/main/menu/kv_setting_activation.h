// The display-mode activation list of the device settings: one switch per
// display mode that the 'D' key cycles through ("OSD off", "Screen save",
// "Clock", "Playback"), the mask reported by sig_displayMode_activation.  No
// row of the device settings opens it; it takes part in their hide,
// power-off and power-save handling only (activation_list.h).
#pragma once

#include "activation_list.h"

class kvSetting_activation : public activation_list {
    Q_OBJECT

public:
    explicit kvSetting_activation(QWidget* parent);
    ~kvSetting_activation() override;

    void set_displayMode_activation(int mask);

signals:
    void sig_displayMode_activation(int mask);

private:
    void maskChanged(int mask) override;
};
