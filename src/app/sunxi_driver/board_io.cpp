/*
 * Each call opens the native path of a board file, does one read or one write, and closes it
 * again.
 */
#include "board_io.h"

#include "platform.h"

#include <fcntl.h>
#include <unistd.h>

namespace board_io {

void write_bytes(const QString& board_path, const QByteArray& bytes)
{
    const int fd = ::open(platform::nativePath(board_path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ssize_t unused = ::write(fd, bytes.constData(), size_t(bytes.size()));
    (void)unused;
    ::close(fd);
}

QByteArray read_bytes(const QString& board_path, int max)
{
    QByteArray data;
    const int fd = ::open(platform::nativePath(board_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return data;
    data.resize(max);
    const ssize_t n = ::read(fd, data.data(), size_t(max));
    ::close(fd);
    // A failed read (-1) and an empty file both give an empty result; otherwise the buffer is cut
    // to what the single read returned.
    data.resize(n > 0 ? int(n) : 0);
    return data;
}

QString gpio_path(const char* line)
{
    return QStringLiteral("/sys/class/gpio_sw/%1/data").arg(QLatin1String(line));
}

}  // namespace board_io
