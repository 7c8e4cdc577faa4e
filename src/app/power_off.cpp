#include "power_off.h"

#include "app_log.h"
#include "platform.h"

namespace power_off {

void sync_and_power_off(int waitMs)
{
    const platform::ToolResult sync = platform::runTool(QStringLiteral("sync"), {}, waitMs);
    APP_LOG << "sync started" << sync.started << "timed out" << sync.timedOut << "exit" << sync.exitCode;
    const platform::ToolResult off = platform::runTool(QStringLiteral("poweroff"), {}, waitMs);
    APP_LOG << "poweroff started" << off.started << "timed out" << off.timedOut << "exit" << off.exitCode;
}

}  // namespace power_off
