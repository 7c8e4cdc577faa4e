// preview_widget: the LCD sleep and charge-mode timers that the main window
// drives.
#include "preview_widget.h"

#include "platform.h"
#include "preview_widget_private.h"
#include "sharing.h"

#include <QFileInfo>

using namespace preview_private;

namespace {

const char* const kTestSleep10s = "/mnt/disk1/test_sleep_10s";

}  // namespace

// ---- timers
// ------------------------------------------------------------------------------------------------

int preview_widget::sleep_interval_ms(int setting)
{
    switch (setting) {
        case 1:
            return 120000;
        case 2:
            return 180000;
        case 3:
            return 60000;
        default:
            // Setting 0, and a stored value outside 0 to 3: a timer of 0 ms
            // would put the display to sleep after every key.
            return QFileInfo::exists(platform::path(QLatin1String(kTestSleep10s))) ? 10000 : 60000;
    }
}

void preview_widget::setInterval_sleep_mode_timer()
{
    m_sleep_mode_timer->setInterval(sleep_interval_ms(m_sharing->get_ombra_setting_lcd_sleep()));
}

void preview_widget::restart_sleep_mode_timer()
{
    stop_if_active(m_charge_mode_timer);
    stop_if_active(m_sleep_mode_timer);
    setInterval_sleep_mode_timer();
    m_sleep_mode_timer->start();
}

void preview_widget::restart_charge_mode_timer()
{
    stop_if_active(m_sleep_mode_timer);
    stop_if_active(m_charge_mode_timer);
}

void preview_widget::arm_sleep_timer_once()
{
    if (m_sleep_timer_armed)
        return;
    m_sleep_timer_armed = true;
    if (!m_sharing->charge_mode && !m_sleep_mode_timer->isActive())
        m_sleep_mode_timer->start();
}
