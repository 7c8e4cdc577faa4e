// The live preview's recovery against the camera simulator over real
// sockets on 127.0.0.1: the player's errors 13, 14 and 15 each lead to
// their recovery (the simulator's faults and the player's own error path,
// no mocks), the card taken out while the picture runs, and the Wi-Fi link
// lost and joined again through the fake wpa_cli.
#include "connection_ani_widget.h"
#include "fault.h"
#include "live_rig.h"
#include "test_media.h"
#include "udp_ts_sender.h"

#include <QSignalSpy>

using namespace preview_test;
using namespace preview_live;
using camera_sim::CameraSimulator;
using camera_sim::Fault;

namespace {

// The camera's web server (its HLS preview) stops answering: new
// connections are refused, and a request on a connection the player
// already holds open gets half a reply and the connection closed.
void breakWebServer(CameraSimulator& sim)
{
    sim.injectFault(CameraSimulator::kWebPort, Fault::make(Fault::Refuse));
    sim.injectFault(CameraSimulator::kWebPort, Fault::make(Fault::CutReply));
}

}  // namespace

class tst_preview_live_faults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hero3StreamErrors();
    void hero4UndecodableStream();
    void cardRemoved();
    void wifiLostAndRejoined();

private:
    TestMedia m_media;
};

void tst_preview_live_faults::initTestCase()
{
    QString error;
    QVERIFY2(m_media.make(&error), qPrintable(error));
}

// HERO3: the camera's HLS server refuses, the stream breaks off (error 13)
// and is read again; with the Wi-Fi association gone the same failure is
// error 15, and the link is dropped for a reconnection.
void tst_preview_live_faults::hero3StreamErrors()
{
    Live live;
    QVERIFY(live.startPainting("GOPRO3+BLACK"));
    preview_widget& p = *live.p;
    QSignalSpy errors(p.m_player, &QtAV::AVPlayer::error);

    breakWebServer(*live.sim);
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
    breakWebServer(*live.sim);
    QVERIFY(QTest::qWaitFor([&] { return live.s->stream_error_reconnect; }, kWaitMs));
    QCOMPARE(errors.last().at(0).value<QtAV::AVError>().error(), 15);
    QVERIFY(!live.s->renderer_starting);
    QVERIFY(QTest::qWaitFor([&] { return live.wpaCalled("disconnect"); }, kWaitMs));
}

// HERO4: the stream turns to data that does not decode (error 14): the
// player is reset without counting, keeps playing, and shows the camera's
// pictures again once they come.
void tst_preview_live_faults::hero4UndecodableStream()
{
    Live live;
    QVERIFY(live.startPainting("GOPRO4 BLACK"));
    preview_widget& p = *live.p;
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

// The card taken out while the picture runs: the playback screen is told,
// the display reads "No Card", and the shutter gives the no-card notice
// instead of a command.
void tst_preview_live_faults::cardRemoved()
{
    Live live;
    QVERIFY(live.startPainting("GOPRO4 BLACK"));
    preview_widget& p = *live.p;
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
// current network, rejoins it with its connection screen (as the known
// network it is, with the supplicant's own entry), and once the link is
// back the camera is found again and the picture returns.
void tst_preview_live_faults::wifiLostAndRejoined()
{
    Live live;
    QVERIFY(live.startPainting("GOPRO4 BLACK"));
    preview_widget& p = *live.p;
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
    QVERIFY(live.wpaCalled("select_network"));
    QVERIFY(!live.wpaCalled("set_network"));
    w.StopAPCheck();
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    tst_preview_live_faults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_live_faults.moc"
