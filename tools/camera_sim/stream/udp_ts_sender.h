// The HERO4's live preview: an MPEG transport stream sent over UDP in real
// time, picture by picture, to one loopback address and port, from a file
// made once at start-up.  Sending runs in a thread of its own, so a busy GUI
// thread does not disturb the pace.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace camera_sim::stream {

class UdpTsSender {
public:
    // Called in the sending thread after each picture has been sent, with
    // its time stamp (90 kHz, as in the stream) and the steady clock's
    // nanoseconds.
    using FrameSent = std::function<void(qint64 pts90k, qint64 steadyNs)>;

    UdpTsSender();
    ~UdpTsSender();
    UdpTsSender(const UdpTsSender&) = delete;
    UdpTsSender& operator=(const UdpTsSender&) = delete;

    // Reads and indexes a transport stream file.
    bool load(const QString& tsFile, QString* error);
    int pictureCount() const { return m_units.size(); }

    // Starts sending to address:port.  Only loopback destinations are
    // accepted.  With loop set the stream starts over at its end, as a
    // camera's preview never ends.
    bool start(const QHostAddress& address, quint16 port, bool loop, QString* error);
    void stop();
    // Off: the camera stops sending (the timeline goes on, silently).  Once
    // this returns no further picture goes out, even one that was due.
    void setSending(bool on);
    bool isSending() const { return m_sending; }
    // True once a stream that does not loop has been sent to its end.
    bool isDone() const { return m_done; }
    int picturesSent() const { return m_picturesSent; }

    void setFrameSentCallback(FrameSent callback);

private:
    struct Unit {
        qint64 pts90k = -1;
        int firstPacket = 0;
        int packetCount = 0;
    };

    void run(QHostAddress address, quint16 port, bool loop);

    QByteArray m_data;  // whole 188-byte packets
    QVector<Unit> m_units;
    qint64 m_span90k = 0;  // one pass of the stream, for looping

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_sending{true};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_picturesSent{0};
    std::mutex m_sendMutex;  // a picture goes out whole, or not at all
    std::mutex m_callbackMutex;
    FrameSent m_callback;
};

}  // namespace camera_sim::stream
