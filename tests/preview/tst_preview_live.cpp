// The live preview against the camera simulator over real sockets on
// 127.0.0.1, for a HERO4 Black (transport stream over UDP with its
// keep-alive) and a HERO3+ Black (HLS): the camera is identified, the
// stream starts by itself and its pictures are painted with the display
// over them; the stream stops and starts again around another screen and
// around the display's sleep; the player's errors 13, 14 and 15 each lead
// to their recovery; the camera switched off and on; the card taken out;
// the Wi-Fi link lost and joined again through the fake Wi-Fi tools.  The
// painted pictures go to the screen gallery.
#include "camera_simulator.h"
#include "connection_ani_widget.h"
#include "fault.h"
#include "gl_renderer.h"
#include "live_streams.h"
#include "playback_thumbnail.h"
#include "preview_test_support.h"
#include "preview_widget.h"
#include "test_media.h"
#include "udp_ts_sender.h"
#include "ui_preview_widget.h"
#include "wifi.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace preview_test;
using camera_sim::CameraSimulator;
using camera_sim::Fault;

namespace {

constexpr int kWaitMs = 30000;  // a bound on waiting, never a measured time
const QString kPassword = QStringLiteral("live pw");
const QByteArray kNetwork = "CAM-LIVE";

// The fake wpa_cli: associated with the camera's network while the file
// "associated" lies beside it, the network listed as the current one.
const QByteArray kWpaCli = R"SH(
dir=$(cd "$(dirname "$0")" && pwd)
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
    std::unique_ptr<CameraSimulator> sim;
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
        sim = std::make_unique<CameraSimulator>(options);
        QString error;
        if (!sim->start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = sim->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports, {{8554, streamPort}});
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
        sim.reset();
    }

    void setAssociated(bool on)
    {
        const QString marker = root.toolsDir() + "/associated";
        if (on)
            QFile(marker).open(QIODevice::WriteOnly);
        else
            QFile::remove(marker);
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
    bool sending() const { return sim->liveStreams()->isSending(); }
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

}  // namespace

class tst_preview_live : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lifecycle_data();
    void lifecycle();
    void hero3StreamErrors();
    void hero4UndecodableStream();
    void cameraOffAndOn_data();
    void cameraOffAndOn();
    void cardRemoved();
    void wifiLostAndRejoined();

private:
    TestMedia m_media;
};

void tst_preview_live::initTestCase()
{
    QString error;
    QVERIFY2(m_media.make(&error), qPrintable(error));
}

void tst_preview_live::lifecycle_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK"
                                 << "hero4-black";
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK"
                                  << "hero3plus-black";
}

void tst_preview_live::lifecycle()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    Live live;
    QVERIFY(live.start(model));
    preview_widget& p = *live.p;

    // The camera settles and the stream starts by itself.
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());
    QCOMPARE(live.s->cam->getCurrentModel(), model);
    QVERIFY(!live.s->renderer_starting);
    QVERIFY(!live.s->renderer_hidden);
    if (live.hero4())
        QVERIFY(live.sendingBecomes(true));

    // The picture with the display over it.
    const QImage image = p.m_renderer->grabFrameBuffer();
    QVERIFY(saveGallery(image, "preview-live-" + name));
    QCOMPARE(image.size(), QSize(720, 480));
    QVERIFY(hasContent(image, QRect(200, 150, 300, 180)));
    // The top text is drawn in white.
    bool white = false;
    for (int x = 120; x < 500 && !white; ++x)
        for (int y = 10; y < 55 && !white; ++y)
            white = qRed(image.pixel(x, y)) > 240 && qGreen(image.pixel(x, y)) > 240 &&
                    qBlue(image.pixel(x, y)) > 240;
    QVERIFY(white);

    // Another screen covers the picture: stream and player stop.
    p.slot_show_playback_thumbnail();
    QVERIFY(!p.m_playback_thumbnail->isHidden());
    QVERIFY(p.m_renderer->isHidden());
    QVERIFY(!p.m_player->isPlaying());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(false));
    // ... and they start again when it closes.
    p.m_playback_thumbnail->close();
    QVERIFY(live.picturesPainted());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(true));

    // The display goes to sleep: the stream pauses (a HERO4 stops sending)
    // and the main window would see no picture playing; it comes back on
    // waking.
    p.stop_gl_renderer();
    QVERIFY(p.m_player->isPaused());
    QVERIFY(!p.is_live_player_running());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(false));
    p.start_gl_renderer();
    QVERIFY(!p.m_player->isPaused());
    QVERIFY(live.picturesPainted());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(true));
}

// HERO3: the camera's HLS server refuses, the stream breaks off (error 13)
// and is read again; with the Wi-Fi association gone the same failure is
// error 15, and the link is dropped for a reconnection.
void tst_preview_live::hero3StreamErrors()
{
    Live live;
    QVERIFY(live.start("GOPRO3+BLACK"));
    preview_widget& p = *live.p;
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());
    QSignalSpy errors(p.m_player, &QtAV::AVPlayer::error);

    live.sim->injectFault(CameraSimulator::kWebPort, Fault::make(Fault::Refuse));
    QVERIFY(QTest::qWaitFor([&] { return !errors.isEmpty(); }, kWaitMs));
    QCOMPARE(errors.at(0).at(0).value<QtAV::AVError>().error(), 13);
    QVERIFY(p.m_averr_cnt >= 1);
    QVERIFY(!live.s->stream_error_reconnect);
    // The camera answers again: the stream is read again, the count starts
    // from zero and pictures come.
    live.sim->clearFaults();
    QVERIFY(live.picturesPainted());
    QVERIFY(QTest::qWaitFor([&] { return p.m_averr_cnt == 0; }, kWaitMs));
    QVERIFY(!live.s->stream_error_reconnect);

    // The Wi-Fi association is lost (the link watch has not noticed yet) and
    // the stream breaks off: the link is dropped at once.
    errors.clear();
    live.root.clearToolCalls();
    live.s->wifi_manager->m_wifiStatus = -1;
    live.sim->injectFault(CameraSimulator::kWebPort, Fault::make(Fault::Refuse));
    QVERIFY(QTest::qWaitFor([&] { return live.s->stream_error_reconnect; }, kWaitMs));
    QCOMPARE(errors.last().at(0).value<QtAV::AVError>().error(), 15);
    QVERIFY(!live.s->renderer_starting);
    QVERIFY(QTest::qWaitFor([&] { return live.wpaCalled("disconnect"); }, kWaitMs));
}

// HERO4: the stream turns to data that does not decode (error 14): the
// player is reset without counting, keeps playing, and shows the camera's
// pictures again once they come.
void tst_preview_live::hero4UndecodableStream()
{
    Live live;
    QVERIFY(live.start("GOPRO4 BLACK"));
    preview_widget& p = *live.p;
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());
    QSignalSpy errors(p.m_player, &QtAV::AVPlayer::error);
    QSignalSpy stopped(p.m_player, &QtAV::AVPlayer::stopped);

    // The camera stops sending; something undecodable arrives instead.
    live.s->cam->hero4_streaming_stop();
    QVERIFY(live.sendingBecomes(false));
    camera_sim::stream::UdpTsSender garbage;
    QCOMPARE(sendLooped(garbage, m_media.headerless, live.streamPort), QString());
    QVERIFY(QTest::qWaitFor([&] { return !errors.isEmpty(); }, kWaitMs));
    garbage.stop();
    QCOMPARE(errors.at(0).at(0).value<QtAV::AVError>().error(), 14);
    QCOMPARE(p.m_averr_cnt, 0);
    QVERIFY(p.m_player->isPlaying());
    QCOMPARE(stopped.count(), 0);
    QVERIFY(!live.s->stream_error_reconnect);

    live.s->cam->hero4_streaming_show();
    QVERIFY(live.picturesPainted());
}

void tst_preview_live::cameraOffAndOn_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK";
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK";
}

// The camera switched off: the renderer hides and the camera-off picture
// shows; switched on: the link starts again and so does the picture.
void tst_preview_live::cameraOffAndOn()
{
    QFETCH(QString, model);
    Live live;
    QVERIFY(live.start(model));
    preview_widget& p = *live.p;
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());

    live.sim->state()->setPoweredOn(false);
    QVERIFY(QTest::qWaitFor([&] { return p.m_renderer->isHidden(); }, kWaitMs));
    QVERIFY(!p.m_player->isPlaying());
    QVERIFY(QTest::qWaitFor([&] { return !p.ui->status_label->isHidden(); }, kWaitMs));
    QVERIFY(
        saveGallery(p.grab().toImage(), "preview-camera-off-" + QString(model).replace(' ', '-').toLower()));

    live.sim->state()->setPoweredOn(true);
    QVERIFY(live.picturesPainted());
    QVERIFY(p.ui->status_label->isHidden());
}

// The card taken out while the picture runs: the playback screen is told,
// the display reads "No Card", and the shutter gives the no-card notice
// instead of a command.
void tst_preview_live::cardRemoved()
{
    Live live;
    QVERIFY(live.start("GOPRO4 BLACK"));
    preview_widget& p = *live.p;
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());
    QSignalSpy card(&p, &preview_widget::sig_sd_status_is_changed);

    live.sim->state()->setCardState(camera_sim::CardState::None);
    QVERIFY(QTest::qWaitFor([&] { return live.s->cam->getIsSdcardIn() == 0; }, kWaitMs));
    QCOMPARE(osd::top_text(*live.s->cam), QString("No Card"));
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& args : card)
                if (args.at(0).toInt() == 0)
                    return true;
            return false;
        },
        kWaitMs));
    QVERIFY(live.picturesPainted());
}

// The Wi-Fi link lost: the picture stops and the preview asks for the
// current network, rejoins it with its connection screen, and once the
// link is back the camera is found again and the picture returns.
void tst_preview_live::wifiLostAndRejoined()
{
    Live live;
    QVERIFY(live.start("GOPRO4 BLACK"));
    preview_widget& p = *live.p;
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());
    wifi& w = *live.s->wifi_manager;
    w.StartAPCheck();

    live.setAssociated(false);
    QVERIFY(QTest::qWaitFor([&] { return w.m_wifiStatus < 0; }, kWaitMs));
    QVERIFY(p.m_renderer->isHidden());
    QVERIFY(!p.m_player->isPlaying());
    // The network list names the camera's network as the current one: it
    // is joined again, with the connection screen.
    QVERIFY(QTest::qWaitFor([&] { return live.s->reconnect_mode; }, kWaitMs));
    QCOMPARE(w.m_ssid, QString::fromLatin1(kNetwork));
    QVERIFY(!p.m_connection_ani_widget->isHidden());
    QVERIFY(live.s->connection_screen_shown);

    live.setAssociated(true);
    QVERIFY(QTest::qWaitFor([&] { return w.m_wifiStatus >= 0; }, kWaitMs));
    QVERIFY(live.picturesPainted());
    QVERIFY(QTest::qWaitFor([&] { return p.m_connection_ani_widget->isHidden(); }, kWaitMs));
    QVERIFY(!live.s->connection_screen_shown);
    w.StopAPCheck();
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    tst_preview_live test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_live.moc"
