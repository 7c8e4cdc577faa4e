// Small helpers for the drivers' sysfs-style files: each call opens the
// board file, reads or writes a few bytes and closes it again, as the kernel
// interfaces expect.  Failures are not reported (the drivers' contract);
// a file that does not exist is never created.
#pragma once

#include <QByteArray>
#include <QString>

namespace board_io {

// Writes the bytes to the board file; does nothing when it cannot be opened.
void write_bytes(const QString& board_path, const QByteArray& bytes);

// Reads up to max bytes from the start of the board file; an empty result
// when it cannot be opened or read.
QByteArray read_bytes(const QString& board_path, int max);

// The value file of a GPIO line ("PB6" -> /sys/class/gpio_sw/PB6/data).
QString gpio_path(const char* line);

}  // namespace board_io
