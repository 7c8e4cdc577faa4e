#include "sunxi_ts.h"

#include "platform.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>

namespace {
const char* const kPanelDevice = "/dev/example";
const char* const kDeleteMarker = "/tmp/kv_player_thumbnail";
const int kReadPeriodMs = 10;
}  // namespace

sunxi_ts::sunxi_ts(QObject* parent) : QThread(parent)
{
    m_fd = ::open(platform::nativePath(kPanelDevice).constData(), O_RDWR | O_CLOEXEC);
    qDebug() << "sunxi_ts" << m_fd;
}

sunxi_ts::~sunxi_ts()
{
    qDebug() << "~sunxi_ts";
    stopReader();
    if (m_fd >= 0)
        ::close(m_fd);
}

void sunxi_ts::setCommandThread()
{
    if (isRunning()) {
        qDebug() << "Already task is running !!!";
        return;
    }
    start(QThread::HighPriority);
}

void sunxi_ts::stopReader()
{
    requestInterruption();
    wait();
}

void sunxi_ts::run()
{
    touch_decoder decoder;
    while (!isInterruptionRequested()) {
        QVector<touch_report> reports;
        {
            QMutexLocker lock(&m_reader_lock);
            unsigned char record[touch_decoder::kRecordSize];
            std::memset(record, 0, sizeof record);
            // Wait for a record at most one period, so that a device with
            // nothing to say can never keep the reader from stopping.  The
            // wait is no record: only what the device delivered reaches the
            // decoder (a short record zero-filled), so a panel that reports
            // more slowly than the reader looks sees every record once and
            // nothing in between that would clear the remembered flags.
            pollfd pfd{m_fd, POLLIN, 0};
            if (m_fd >= 0 && ::poll(&pfd, 1, kReadPeriodMs) > 0 && (pfd.revents & POLLIN)) {
                const ssize_t n = ::read(m_fd, record, sizeof record);
                if (n > 0)
                    reports = decoder.feed(record);
            }
        }
        for (const touch_report& r : reports)
            emit sig_touch_event(r.code, r.x, r.y);
        msleep(kReadPeriodMs);
    }
}

int sunxi_ts::calc_rel_evt(int x0, int y0, int x1, int y1)
{
    const touch_report r = touch_decoder::classify(x0, y0, x1, y1);
    emit sig_touch_event(r.code, r.x, r.y);
    return r.code;
}

void sunxi_ts::write_command(const char* text)
{
    // Every command is three bytes: its characters, then zero bytes.
    char command[3] = {0, 0, 0};
    std::memcpy(command, text, std::min(std::strlen(text), sizeof command));
    ssize_t unused = ::write(m_fd, command, sizeof command);
    (void)unused;
}

void sunxi_ts::set_bl(int level)
{
    static const char* const commands[4] = {"2", "3", "4", "5"};
    qDebug() << "set_bl" << level << m_fd;
    if (m_fd > 0 && level >= 0 && level <= 3)
        write_command(commands[level]);
}

void sunxi_ts::awake_from_sleep(int level)
{
    static const char* const commands[4] = {"7", "8", "9", "5"};
    qDebug() << "awake_from_sleep" << level << m_fd;
    // The marker stands while the panel wakes, as it does while media are
    // deleted.  One that is already there belongs to a deletion in progress
    // and must survive the wake-up.
    const QString marker = platform::entryPath(kDeleteMarker);
    const bool ours = !QFileInfo::exists(platform::path(kDeleteMarker));
    if (ours) {
        const int fd = ::open(QFile::encodeName(marker).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    if (m_fd > 0 && level >= 0 && level <= 3)
        write_command(commands[level]);
    if (ours)
        ::unlink(QFile::encodeName(marker).constData());
}

void sunxi_ts::tve_cfg0(int on)
{
    qDebug() << "tve_cfg0" << (on ? "=> on" : "=> off");
    write_command(on ? "11" : "10");
}
