/*
 * Paces a transport stream file out over UDP in real time. load() splits the file's 188-byte
 * packets into units, each beginning at a packet that opens a time-stamped video PES (leading
 * table packets join the first unit), and works out the length of one pass. start() runs run() on
 * its own thread, which waits until each unit's time stamp, counted from the first, is due on the
 * steady clock and then sends its packets seven to a datagram. run() holds m_sendMutex for a whole
 * unit, so setSending(false) waits for any unit already going out.
 */
#include "udp_ts_sender.h"

#include <QFile>
#include <QUdpSocket>

#include <chrono>

namespace camera_sim::stream {

namespace {

constexpr int kPacket = 188;
// Seven packets, 1316 bytes, fill one datagram; a unit's last datagram carries whatever remains.
constexpr int kPacketsPerDatagram = 7;

// The presentation time stamp of a video PES that starts in this packet, or
// -1 when none starts here.
qint64 videoPts(const uchar* p)
{
    // Only a packet with the sync byte and the payload-unit-start flag can open a PES.
    if (p[0] != 0x47 || !(p[1] & 0x40))
        return -1;
    // Adaptation field control: bit 0 means a payload follows, and bit 1 means an adaptation field
    // comes first, whose length byte p[4] is skipped.
    const int control = (p[3] >> 4) & 3;
    if (!(control & 1))
        return -1;
    int offset = 4;
    if (control & 2)
        offset += 1 + p[4];
    // The PES header up to the end of its five time stamp bytes takes 14 bytes, which must fit in
    // this packet.
    if (offset + 14 > kPacket)
        return -1;
    const uchar* pes = p + offset;
    // Start code 00 00 01 with a stream id from 0xE0 to 0xEF marks a video PES.
    if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || (pes[3] & 0xf0) != 0xe0)
        return -1;
    if (!(pes[7] & 0x80))
        return -1;
    const uchar* t = pes + 9;
    // Joins the 33-bit time stamp from five bytes, dropping the marker bits; e.g. bytes 21 00 01
    // 17 71 give 23 << 7 | 0x71 >> 1 = 2944 + 56 = 3000.
    return (qint64(t[0] & 0x0e) << 29) | (qint64(t[1]) << 22) | (qint64(t[2] & 0xfe) << 14) |
           (qint64(t[3]) << 7) | (qint64(t[4]) >> 1);
}

qint64 steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

UdpTsSender::UdpTsSender() = default;

UdpTsSender::~UdpTsSender()
{
    stop();
}

bool UdpTsSender::load(const QString& tsFile, QString* error)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QString("cannot read %1").arg(tsFile);
        return false;
    }
    m_data = file.readAll();
    // Drops a trailing partial packet so every index below names a whole packet; e.g. 1000 bytes
    // keep 940, five packets.
    m_data.truncate(m_data.size() - m_data.size() % kPacket);
    m_units.clear();
    const int packets = m_data.size() / kPacket;
    Unit unit;
    for (int i = 0; i < packets; ++i) {
        const qint64 pts = videoPts(reinterpret_cast<const uchar*>(m_data.constData()) + i * kPacket);
        // A time-stamped packet closes the open unit and starts the next; packets without a time
        // stamp join whichever unit is open.
        if (pts >= 0 && unit.packetCount > 0) {
            m_units.append(unit);
            unit = Unit();
            unit.firstPacket = i;
        }
        if (pts >= 0)
            unit.pts90k = pts;
        ++unit.packetCount;
    }
    if (unit.packetCount > 0)
        m_units.append(unit);
    // Packets before the first picture (tables) go with it.
    if (m_units.size() > 1 && m_units[0].pts90k < 0) {
        m_units[1].firstPacket = 0;
        m_units[1].packetCount += m_units[0].packetCount;
        m_units.removeFirst();
    }
    // Also fails for an empty file, and when no packet carried a video time stamp, leaving one
    // unit without one.
    if (m_units.isEmpty() || m_units[0].pts90k < 0) {
        if (error)
            *error = QString("%1 holds no video pictures").arg(tsFile);
        return false;
    }
    const qint64 first = m_units.first().pts90k;
    const qint64 last = m_units.last().pts90k;
    // The last picture is given the average spacing as its length: 121 pictures from 0 to 360000
    // give 3000, so a pass spans 363000 ticks; a single picture gets 3000.
    const qint64 step = m_units.size() > 1 ? (last - first) / (m_units.size() - 1) : 3000;
    m_span90k = last - first + step;
    return true;
}

void UdpTsSender::setFrameSentCallback(FrameSent callback)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_callback = std::move(callback);
}

bool UdpTsSender::start(const QHostAddress& address, quint16 port, bool loop, QString* error)
{
    if (!address.isLoopback()) {
        if (error)
            *error = QString("refusing to send to %1: only loopback addresses").arg(address.toString());
        return false;
    }
    if (m_units.isEmpty()) {
        if (error)
            *error = "no stream loaded";
        return false;
    }
    // A running sender is joined first, because assigning to a std::thread that is still joinable
    // would terminate the program.
    stop();
    m_stop = false;
    m_done = false;
    m_picturesSent = 0;
    m_thread = std::thread([this, address, port, loop] { run(address, port, loop); });
    return true;
}

void UdpTsSender::setSending(bool on)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    m_sending = on;
}

void UdpTsSender::stop()
{
    // The sending thread sees the flag within about 50 ms, as it never sleeps longer in one step,
    // or after the unit it is sending.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void UdpTsSender::run(QHostAddress address, quint16 port, bool loop)
{
    QUdpSocket socket;
    const qint64 firstPts = m_units.first().pts90k;
    const auto start = std::chrono::steady_clock::now();
    qint64 passOffset = 0;
    for (int i = 0; !m_stop;) {
        const Unit& unit = m_units[i];
        const qint64 pts = unit.pts90k >= 0 ? unit.pts90k : firstPts;
        // Converts 90 kHz ticks since the first picture to microseconds; a picture 3000 ticks in
        // on the second pass (offset 363000) is due 366000 * 1000 / 90 = 4066666 µs after start.
        const qint64 dueUs = (pts - firstPts + passOffset) * 1000 / 90;
        const auto due = start + std::chrono::microseconds(dueUs);
        while (!m_stop && std::chrono::steady_clock::now() < due)
            std::this_thread::sleep_until(
                std::min(due, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)));
        if (m_stop)
            break;
        // Held across every datagram of the unit and the callback, so setSending(false) cannot
        // take effect halfway through a picture.
        std::unique_lock<std::mutex> sendLock(m_sendMutex);
        // While sending is off the unit is skipped but not delayed, so the timeline carries on.
        if (m_sending) {
            for (int p = 0; p < unit.packetCount; p += kPacketsPerDatagram) {
                const int count = std::min(kPacketsPerDatagram, unit.packetCount - p);
                socket.writeDatagram(m_data.constData() + (unit.firstPacket + p) * kPacket, count * kPacket,
                                     address, port);
            }
            ++m_picturesSent;
            std::lock_guard<std::mutex> lock(m_callbackMutex);
            if (m_callback)
                m_callback(pts, steadyNs());
        }
        sendLock.unlock();
        // Each new pass adds one span to the due times only; the callback still gets the file's
        // own time stamps, which repeat every pass.
        if (++i == m_units.size()) {
            if (!loop) {
                m_done = true;
                break;
            }
            i = 0;
            passOffset += m_span90k;
        }
    }
}

}  // namespace camera_sim::stream
