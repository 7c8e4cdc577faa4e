// The live preview's rig against the camera simulator over real sockets on
// 127.0.0.1: a simulated camera with its live picture, the remote's shared
// state and its live preview pointed at each other, and a fake wpa_cli
// whose association the test switches.
#pragma once

#include "camera_simulator.h"
#include "gl_renderer.h"
#include "live_streams.h"
#include "preview_test_support.h"
#include "preview_widget.h"
#include "stream_control_service.h"
#include "wifi.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace preview_live {

inline constexpr int kWaitMs = 30000;  // a bound on waiting, never a measured time
// The camera's password, which is also its network's key: a key the
// supplicant takes (8 to 63 printable characters).
inline const QString kPassword = QStringLiteral("live pw 42");
inline const QByteArray kNetwork = "CAM-LIVE";

// The fake wpa_cli: associated with the camera's network while the file
// "associated" lies beside it, the network listed as the current one.  It
// starts no other program: the link watch gives wpa_cli one second to
// answer, which a loaded machine must not use up.
inline const QByteArray kWpaCli = R"SH(
dir=${0%/*}
case " $* " in
  *" status "*)
    printf "Selected interface 'wlan0'\n"
    if [ -e "$dir/associated" ]; then
      printf "bssid=d4:d9:19:aa:bb:cc\nssid=CAM-LIVE\nid=0\nmode=station\npairwise_cipher=CCMP\n"
      printf "group_cipher=CCMP\nkey_mgmt=WPA2-PSK\nwpa_state=COMPLETED\nip_address=10.5.5.100\n"
    else
      printf "wpa_state=SCANNING\naddress=00:11:22:33:44:55\n"
    fi ;;
  *" list"*) printf "Selected interface 'wlan0'\nnetwork id / ssid / bssid / flags\n0\tCAM-LIVE\tany\t[CURRENT]\n" ;;
  *) printf "Selected interface 'wlan0'\nOK\n" ;;
esac
)SH";

// A simulated camera with its live picture, the remote's shared state and
// its live preview, pointed at each other.
struct Live {
    TestRoot root;
    quint16 streamPort = freeUdpPort();
    // The camera in a thread of its own, as a real camera answers while the
    // remote waits on a request in its GUI thread (the live stream's start
    // and stop are such requests).
    std::unique_ptr<camera_sim::SimulatorThread> simThread;
    camera_sim::CameraSimulator* sim = nullptr;
    std::unique_ptr<sharing> s;
    std::unique_ptr<preview_widget> p;
    QList<qint64> painted;

    bool start(const QString& model)
    {
        camera_sim::SimOptions options;
        options.model = model;
        options.password = kPassword;
        options.liveStreams = true;
        options.streamPort = streamPort;
        simThread = std::make_unique<camera_sim::SimulatorThread>(options);
        QString error;
        if (!simThread->start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        QHash<quint16, quint16> ports;
        sim = simThread->simulator();
        const QMap<int, quint16> map = sim->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports, {{8554, streamPort}});
        // The supplicant's configuration holds the network that wpa_cli
        // lists as the current one, as on the board: a rejoin after a lost
        // link joins it as a known network.
        root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf",
                       "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n\nnetwork={\n\tssid=\"" +
                           kNetwork + "\"\n\tpsk=\"" + kPassword.toUtf8() + "\"\n\tkey_mgmt=WPA-PSK\n}\n");
        root.setToolResponder("wpa_cli", kWpaCli);
        setAssociated(true);

        s = std::make_unique<sharing>();
        p = std::make_unique<preview_widget>(nullptr, s.get());
        s->wifi_manager->m_wifiStatus = 0;
        s->current_network_exists = true;
        s->startup_connection = false;
        s->target_ssid = QString::fromLatin1(kNetwork);
        s->cam->setPassword(kPassword);
        s->cam->setCommandThread();
        // The link watch reports the camera's network joined.
        p->slot_onChangeWifiStatus(99);
        return true;
    }
    ~Live()
    {
        p.reset();
        s.reset();
        simThread.reset();
    }

    void setAssociated(bool on)
    {
        const QString marker = root.toolsDir() + "/associated";
        if (on)
            QFile(marker).open(QIODevice::WriteOnly);
        else
            QFile::remove(marker);
    }

    // Starts the camera and the remote, and waits for the first pictures
    // painted.
    bool startPainting(const QString& model)
    {
        return start(model) && waitForRenderer() && picturesPainted();
    }

    // Waits for the renderer to exist and follows what it paints.
    bool waitForRenderer()
    {
        if (!QTest::qWaitFor([this] { return p->m_renderer != nullptr; }, kWaitMs))
            return false;
        QObject::connect(p->m_renderer, &gl_renderer::sig_frame_painted, p->m_renderer,
                         [this](qint64 ms) { painted << ms; });
        return true;
    }
    // Waits for `count` more pictures painted on a visible renderer.
    bool picturesPainted(int count = 10)
    {
        const int before = painted.size();
        return QTest::qWaitFor(
            [&] { return p->m_renderer && !p->m_renderer->isHidden() && painted.size() >= before + count; },
            kWaitMs);
    }
    bool hero4() const { return sim->model().family == camera_sim::Family::Hero4; }
    // A HERO4 sends its stream while the remote has it started.
    bool sending() const { return sim->streamControl()->isStreaming(); }
    // The remote's start or stop reaches the camera over the network.
    bool sendingBecomes(bool on)
    {
        return QTest::qWaitFor([&] { return sending() == on; }, kWaitMs);
    }
    bool wpaCalled(const QString& command) const
    {
        for (const QStringList& call : root.toolCalls("wpa_cli"))
            if (call.contains(command))
                return true;
        return false;
    }
};

}  // namespace preview_live
