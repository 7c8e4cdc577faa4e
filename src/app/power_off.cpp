/*
 * Runs the power-off tools through platform::runTool with an argument list and a wait limit,
 * logging for each whether it started, timed out and its exit code. It also flashes the LED
 * through the caller's setter, sleeping between steps. Every function blocks the calling thread.
 */
#include "power_off.h"

#include "app_log.h"
#include "platform.h"

#include <QThread>

namespace power_off {

void sync_and_power_off(int waitMs)
{
    const platform::ToolResult sync = platform::runTool(QStringLiteral("sync"), {}, waitMs);
    APP_LOG << "sync started" << sync.started << "timed out" << sync.timedOut << "exit" << sync.exitCode;
    const platform::ToolResult off = platform::runTool(QStringLiteral("poweroff"), {}, waitMs);
    APP_LOG << "poweroff started" << off.started << "timed out" << off.timedOut << "exit" << off.exitCode;
}

void unload_backlight_driver(int waitMs)
{
    const platform::ToolResult rmmod =
        platform::runTool(QStringLiteral("rmmod"), {QStringLiteral("pwm_sunxi")}, waitMs);
    APP_LOG << "rmmod pwm_sunxi started" << rmmod.started << "timed out" << rmmod.timedOut << "exit"
            << rmmod.exitCode;
}

void blink_red(const std::function<void(int)>& setLed, int flashes, int ms, bool darkAfterLast)
{
    for (int flash = 0; flash < flashes; ++flash) {
        // Example: flashes=3, ms=100 gives red, off, then two more gaps and flashes, 500 ms in
        // all; with darkAfterLast, 600 ms.
        if (flash > 0)
            QThread::msleep(ulong(ms));
        setLed(2);
        QThread::msleep(ulong(ms));
        setLed(0);
    }
    if (darkAfterLast && flashes > 0)
        QThread::msleep(ulong(ms));
}

}  // namespace power_off
