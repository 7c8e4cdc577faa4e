// Debug output of remote_ui_a: every message begins with the function, "@",
// the source line and "@", then the text, e.g.
//   APP_LOG << "m_current_mode >>" << mode;
// prints "getCurrentMode_sub_mode@212@m_current_mode >> VIDEO".  Texts are
// not quoted by the stream; quote them where the message asks for it.
// Messages still carry Qt's own file, line and function context.
#pragma once

#include <QDebug>

namespace app_log {

// The stream of one message, its prefix written.
inline QDebug stream(QDebug debug, const char* function, int line)
{
    debug.noquote().nospace() << function << '@' << line << '@';
    debug.setAutoInsertSpaces(true);
    return debug;
}

}  // namespace app_log

#define APP_LOG                                                                                         \
    app_log::stream(QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC).debug(), \
                    __func__, __LINE__)
