// Shared by the source files of Updater: a marked message with the context
// of the code that writes it (source file, line and function).
#pragma once

#define UPDATER_MARK(result, text) marked((result), (text), __FILE__, __LINE__, __func__)
#define UPDATER_RUN(command) runLogged((command), __FILE__, __LINE__, __func__)
