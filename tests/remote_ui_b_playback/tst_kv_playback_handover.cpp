// The whole way of a deletion asked for in remote_ui_b's photo viewer, as
// the user makes it with the keys: the main window opens the thumbnail
// page, the page hands the chosen photo to the viewer through the main
// window, the viewer's confirmed delete goes back through the main window
// to the page, which deletes the file that was open on the simulated
// camera's card and shows the page again without it.
#include "camera_simulator.h"
#include "kv_playback.h"
#include "kv_thumbnail.h"
#include "media_card.h"
#include "remote_ui_b_support.h"

#include <QListWidget>
#include <QSignalSpy>

using namespace remote_ui_b_test;
using namespace camera_sim;

namespace {

const QString kFolder = QStringLiteral("100GOPRO");
const QString kPassword = QStringLiteral("handover-42");
// The network the fake wpa_cli reports as joined.
const QString kNetwork = QStringLiteral("GP1");

bool focusIs(QWidget* screen)
{
    return QTest::qWaitFor(
        [screen] {
            return screen->windowHandle() && QGuiApplication::focusWindow() == screen->windowHandle();
        },
        kWaitMs);
}

// The page has its list and every thumbnail of it.
bool settled(kv_thumbnail* page)
{
    return QTest::qWaitFor(
        [page] {
            return page->isVisible() && page->m_listAwaited == 0 && page->m_loading == 0 &&
                   page->m_deleting == 0 && page->m_downloadedCount >= 0 &&
                   page->m_downloadedCount == page->m_media.media_count;
        },
        kWaitMs);
}

// The camera as its last report left it: model and mode, powered, a card
// with room and files in it.
bool cameraState(Shell& shell, const QString& model, const QString& mode, const QString& subMode)
{
    camera& c = shell.cam();
    A::set(c, camera::TAP_CAMERA_POWER, 1);
    A::set(c, camera::TAP_CARD_STATE, 0);
    A::set(c, camera::TAP_REMAINING_VIDEO, 100);
    A::set(c, camera::TAP_VIDEO_COUNT, 0);
    A::set(c, camera::TAP_REMAINING_PHOTOS, 100);
    A::set(c, camera::TAP_PHOTO_COUNT, 3);
    c.m_commserver_hero4->m_power_on_seen = true;
    if (!setCameraState(c, model, mode, subMode))
        return false;
    shell->m_cameraInfo.m_cameraModel = c.getCurrentModel();
    shell->m_cameraInfo.m_camMode = c.getCurrentMode();
    shell->m_cameraInfo.m_camPower = c.getCurrentCamPowerOn();
    return true;
}

QStringList names(kv_thumbnail* page)
{
    QStringList out;
    for (int i = 0; i < page->m_media.media_count; ++i)
        out << page->m_media.entry[i].media_name;
    return out;
}

}  // namespace

class tst_kv_playback_handover : public QObject {
    Q_OBJECT

private slots:
    void deleteTheOpenPhoto_data();
    void deleteTheOpenPhoto();
};

void tst_kv_playback_handover::deleteTheOpenPhoto_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("request");
    QTest::newRow("HERO4") << "GOPRO4 BLACK" << 8080
                           << "/gp/gpControl//command/storage/delete?p=100GOPRO/GOPR0002.JPG";
    QTest::newRow("HERO3") << "GOPRO3 BLACK" << 80
                           << "/camera/DF?t=" + kPassword + "&p=%15100GOPRO/GOPR0002.JPG";
}

void tst_kv_playback_handover::deleteTheOpenPhoto()
{
    QFETCH(QString, model);
    QFETCH(int, port);
    QFETCH(QString, request);
    // The board knows the camera network's key: the password of a HERO3.
    Shell shell(true, [](const TestRoot& root) {
        QVERIFY(
            root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf",
                           "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n\nnetwork={\n\tssid=\"" +
                               kNetwork.toUtf8() + "\"\n\tpsk=\"" + kPassword.toUtf8() + "\"\n}\n"));
    });
    shell.writeToolFile("states", "COMPLETED\n");
    SimOptions options;
    options.model = model;
    options.password = kPassword;
    SimulatorThread thread(options);
    QString why;
    QVERIFY2(thread.start(&why), qPrintable(why));
    CameraSimulator* sim = thread.simulator();
    TestRoot::pointCamera({{80, sim->port(80)}, {8080, sim->port(8080)}});
    MediaCard* card = sim->mediaCard();
    card->clear();
    for (const char* name : {"GOPR0001.JPG", "GOPR0002.JPG", "GOPR0003.JPG"})
        card->addPhoto(kFolder, QLatin1String(name));
    QVERIFY(
        cameraState(shell, model, QStringLiteral("VIDEO"), model.startsWith("GOPRO4") ? "Video" : QString()));

    // The display key's playback mode; the shutter key opens the page.
    kv_thumbnail* page = shell->m_kvThumbnail;
    kv_playback* viewer = shell->m_kvPlayback;
    QVERIFY(shell.showWindow());
    shell->m_displayMode = 4;
    shell.press(0);
    QVERIFY(page->isVisible());
    QVERIFY(settled(page));
    QCOMPARE(names(page), (QStringList{"GOPR0001.JPG", "GOPR0002.JPG", "GOPR0003.JPG"}));
    QVERIFY(focusIs(page));

    // M to the second photo, S opens it in the viewer.
    shell.press(1);
    QCOMPARE(page->listWidget()->currentRow(), 1);
    shell.press(0);
    QVERIFY(page->isHidden());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->m_info.m_name, QString("GOPR0002.JPG"));
    QVERIFY(focusIs(viewer));

    // A long S asks, M chooses yes, S confirms.
    QSignalSpy handed(viewer, &kv_playback::sig_playback_file_delete);
    QSignalSpy deleteEnd(page, &kv_thumbnail::sig_thumbnail_file_delete_end);
    shell->gpio_key_event(0, '1');
    shell->gpio_longkey_event(0);
    QCOMPARE(viewer->m_deletePopup, 1);
    shell.press(1);
    QCOMPARE(viewer->m_deleteYes, 1);
    const int lists = sim->requests(8080).size();
    shell.press(0);
    QCOMPARE(handed.count(), 1);
    QVERIFY(viewer->isHidden());

    // The page deleted the open file, not another, and shows what is left.
    QTRY_COMPARE_WITH_TIMEOUT(deleteEnd.count(), 1, kWaitMs);
    QStringList deletes;
    for (const ReceivedRequest& r : sim->requests(port)) {
        const QString target = QString::fromUtf8(r.target);
        if (target.contains("delete") || target.startsWith("/camera/DF"))
            deletes << target;
    }
    QCOMPARE(deletes, QStringList{request});
    QVERIFY(!card->exists(kFolder, "GOPR0002.JPG"));
    QVERIFY(card->exists(kFolder, "GOPR0001.JPG"));
    QVERIFY(card->exists(kFolder, "GOPR0003.JPG"));
    QVERIFY(page->isVisible());
    QVERIFY(settled(page));
    QVERIFY(sim->requests(8080).size() > lists);
    QCOMPARE(names(page), (QStringList{"GOPR0001.JPG", "GOPR0003.JPG"}));
    // The focus on the photo that took the deleted one's place.
    QCOMPARE(page->listWidget()->currentRow(), 1);
    QCOMPARE(page->m_fileCount, QString("0001 / 0001"));
}

QTEST_MAIN(tst_kv_playback_handover)
#include "tst_kv_playback_handover.moc"
