// The display-mode activation list of the device settings.  No row of the
// device settings opens it; it takes part in their hide, power-off and
// power-save handling only.
//
// Not built yet: it keeps the interface the device settings use and shows
// what it stands for.
#pragma once

#include "cover_widgets.h"
#include "menu_dialog_b.h"

class kvSetting_activation : public MenuDialog {
    Q_OBJECT

public:
    explicit kvSetting_activation(QWidget* parent);
    ~kvSetting_activation() override;

public slots:
    void ombra_powersave();
    void ombra_powersave_awake();

private:
    screen_cover m_cover;
};
