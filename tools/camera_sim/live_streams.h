// The camera's live picture, made on the spot with the ffmpeg program: a
// HERO3 serves its preview as HLS on port 8080 while the remote has asked
// for it ("PV" on); a HERO4 sends an MPEG transport stream over UDP to the
// remote's port 8554 from the moment the remote starts the stream until it
// stops it.
#pragma once

#include "hls_live_source.h"
#include "udp_ts_sender.h"

#include <QHostAddress>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace camera_sim {

class CameraSimulator;

class LiveStreams : public QObject {
    Q_OBJECT

public:
    LiveStreams(CameraSimulator* simulator, const QHostAddress& remote, quint16 remotePort);
    ~LiveStreams() override;

    // Makes the stream for the simulator's model and mounts it.  False, with
    // the reason, when ffmpeg cannot make it.
    bool install(const stream::StreamPattern& pattern, QString* error);

    bool isSending() const { return m_sending; }
    const stream::HlsLiveSource& hls() const { return m_hls; }

private:
    void setSending(bool on);

    CameraSimulator* m_simulator;
    QHostAddress m_remote;
    quint16 m_remotePort;
    stream::HlsLiveSource m_hls;
    stream::UdpTsSender m_sender;
    QTemporaryDir m_folder;
    bool m_sending = false;
};

}  // namespace camera_sim
