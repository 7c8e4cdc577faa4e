// A tour of remote_ui_b: the program's main window against the camera
// simulator (HERO4 and HERO3 family, with their live pictures), driven
// with the board's keys and a touch, through every screen: the live
// picture, the status overlay, the clock, the device settings and each of
// their menus, the HERO3 and HERO4 settings roots, the power menu, the
// thumbnail page and the photo viewer, the camera network chooser with its
// keyboard, and the covers.
#include "camera_simulator.h"
#include "clock_widget.h"
#include "cover_widgets.h"
#include "kv_playback.h"
#include "kv_setting.h"
#include "kv_setting_brt.h"
#include "kv_setting_timer.h"
#include "kv_setting_wifi.h"
#include "kv_thumbnail.h"
#include "media_card.h"
#include "osd_widget.h"
#include "power_off_menu.h"
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "select_network.h"
#include "setting_top.h"
#include "setting_top_hero4.h"
#include "system_info.h"
#include "view_widget.h"
#include "virtual_keyboard.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>

using camera_sim::CameraSimulator;
using camera_sim::SimOptions;
using namespace remote_ui_b_test;

namespace {

constexpr int kLiveWaitMs = 60000;  // a bound: making the stream and starting it

// Every screen the tour must reach, by the name it reports.
const QStringList kAllScreens = {
    "live picture",      "status overlay",  "clock",
    "device settings",   "brightness",      "camera network menu",
    "settings keyboard", "timer",           "system information",
    "HERO3 settings",    "HERO4 settings",  "power menu",
    "thumbnail page",    "photo viewer",    "camera network chooser",
    "chooser keyboard",  "power-off cover", "connection animation",
};

// What all rows of the tour saw together.
QSet<QString>& allReached()
{
    static QSet<QString> set;
    return set;
}

// The screens of a main window by name, and what the tour saw of them.
class Tour {
public:
    explicit Tour(MainWidget* w) : m_window(w)
    {
        m_screens = {
            {"live picture", w->m_previewWidget},
            {"status overlay", w->m_osdWidget},
            {"clock", w->m_clockWidget},
            {"device settings", w->m_kvSetting},
            {"brightness", w->m_kvSetting->m_brt},
            {"camera network menu", w->m_kvSetting->m_wifi},
            {"settings keyboard", w->m_kvSetting->m_wifi->m_keyboard},
            {"timer", w->m_kvSetting->m_timer},
            {"system information", w->m_kvSetting->m_systemInfo},
            {"HERO3 settings", w->m_settingTop},
            {"HERO4 settings", w->m_settingTop_hero4},
            {"power menu", w->m_powerOffMenu},
            {"thumbnail page", w->m_kvThumbnail},
            {"photo viewer", w->m_kvPlayback},
            {"camera network chooser", w->m_selectNetwork},
            {"chooser keyboard", w->m_selectNetwork->m_keyboard},
            {"power-off cover", w->m_poweroffWidget},
            {"connection animation", w->m_animationWidget},
        };
        // Screens that come and go by themselves (covers, modal choosers)
        // are caught by looking often.
        m_sampler.setInterval(20);
        QObject::connect(&m_sampler, &QTimer::timeout, [this] { look(); });
        m_sampler.start();
    }

    // What this part of the tour saw counts for the whole tour, also when
    // it ended early.
    ~Tour()
    {
        look();
        allReached().unite(reached);
    }

    // Records every screen shown now.
    void look()
    {
        for (auto it = m_screens.cbegin(); it != m_screens.cend(); ++it) {
            if (!it.value()->isVisible())
                continue;
            reached.insert(it.key());
        }
    }

    // The screen is up now; it is recorded as reached.
    bool shows(const QString& name)
    {
        look();
        return m_screens.value(name) && m_screens.value(name)->isVisible();
    }

    bool waitFor(const QString& name, int ms = kWaitMs)
    {
        return QTest::qWaitFor([&] { return shows(name); }, ms);
    }

    QSet<QString> reached;

private:
    MainWidget* m_window;
    QHash<QString, QWidget*> m_screens;
    QTimer m_sampler;
};

// A short press of key 0, 1 or 2 (S, M, D) through the board's key path,
// as the key driver reports it.  No window is activated: the program finds
// the screen in front itself; `front`, when given, is the screen the key is
// meant for, and the program must have sent the key to its window.
void keyReached(MainWidget& w, QWidget* front)
{
    if (!front)
        return;
    QVERIFY2(
        w.lastKeyTarget() == front->window()->windowHandle(),
        qPrintable(QStringLiteral("the key went to another window than ") + front->window()->objectName()));
}

void press(MainWidget& w, int key, QWidget* front = nullptr)
{
    w.gpio_key_event(key, '1');
    keyReached(w, front);
    w.gpio_key_event(key, '0');
    QTest::qWait(30);
}

// A long press: the key goes down, the long-press notice, no release.
void longPress(MainWidget& w, int key, QWidget* front = nullptr)
{
    w.gpio_key_event(key, '1');
    keyReached(w, front);
    w.gpio_longkey_event(key);
    w.gpio_key_event(key, '0');
    QTest::qWait(30);
}

}  // namespace

class tst_remote_ui_b_tour : public QObject {
    Q_OBJECT

private slots:
    void withTheCamera_data();
    void withTheCamera();
    void withoutANetwork();
    void everyScreenReached();
    // The live picture is painted with OpenGL: the driver must outlive the
    // leak check.

private:
    void playback(MainWidget& w, Tour& tour);
    void deviceSettings(MainWidget& w, Tour& tour);
};

void tst_remote_ui_b_tour::withTheCamera_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK";
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK";
}

void tst_remote_ui_b_tour::withTheCamera()
{
    QFETCH(QString, model);
    TestRoot root;
    nameProgram();
    const QString password = "demo-pass-42";
    joinedBoard(root, "CAMERA-DEMO", password);
    const quint16 streamPort = freeUdpPort();
    SimOptions options;
    options.model = model;
    options.password = password;
    options.liveStreams = true;
    options.streamPort = streamPort;
    // The camera answers from its own thread: the window waits for some
    // answers (stopping the stream, reading the media list) blocking.
    camera_sim::SimulatorThread camera(options);
    QString error;
    QVERIFY2(camera.start(&error), qPrintable(error));
    CameraSimulator& sim = *camera.simulator();
    sim.mediaCard()->clear();
    sim.mediaCard()->addSampleContent();
    QHash<quint16, quint16> ports;
    for (int cameraPort : sim.cameraPorts())
        ports.insert(quint16(cameraPort), sim.port(cameraPort));
    TestRoot::pointCamera(ports, {{8554, streamPort}});

    MainWidget w;
    Tour tour(&w);
    w.show();

    // The live picture.
    QVERIFY(QTest::qWaitFor([&] { return w.m_cameraInfo.m_cameraModel == model; }, kLiveWaitMs));
    previewWidget* preview = w.m_previewWidget;
    QVERIFY(QTest::qWaitFor(
        [&] { return preview->m_viewWidget && preview->m_viewWidget->m_renderer->currentFrame().isValid(); },
        kLiveWaitMs));
    QVERIFY(tour.waitFor("live picture"));

    // The camera settings root: a long D over the live picture; D leaves.
    const QString root_name = model.startsWith("GOPRO4") ? "HERO4 settings" : "HERO3 settings";
    QWidget* settingsRoot = model.startsWith("GOPRO4") ? static_cast<QWidget*>(w.m_settingTop_hero4)
                                                       : static_cast<QWidget*>(w.m_settingTop);
    longPress(w, 2);
    QVERIFY(tour.waitFor(root_name));
    press(w, 2, settingsRoot);
    QVERIFY(QTest::qWaitFor([&] { return !settingsRoot->isVisible() && preview->isVisible(); }, kWaitMs));

    if (model.startsWith("GOPRO4")) {
        // The display key walks the display modes: the live picture with and
        // without its display, black, the clock, the playback and settings
        // entries (the status overlay).
        for (int step = 0; step < 6; ++step) {
            press(w, 2);
            QTest::qWait(100);
        }
        QVERIFY(tour.reached.contains("clock"));
        QVERIFY(tour.reached.contains("status overlay"));
        playback(w, tour);
        if (QTest::currentTestFailed())
            return;
        deviceSettings(w, tour);
        if (QTest::currentTestFailed())
            return;
        // The power menu: a long M; D leaves it.
        longPress(w, 1);
        QVERIFY(tour.waitFor("power menu"));
        press(w, 2, w.m_powerOffMenu);
        QVERIFY(QTest::qWaitFor([&] { return !w.m_powerOffMenu->isVisible(); }, kWaitMs));
    }
}

// Playback: from its display mode S opens the thumbnail page; S opens the
// first cell (a photo) in the viewer, D comes back; a touch opens the burst.
void tst_remote_ui_b_tour::playback(MainWidget& w, Tour& tour)
{
    for (int i = 0; i < 8 && w.m_displayMode != 4; ++i)
        press(w, 2);
    QCOMPARE(w.m_displayMode, 4);
    press(w, 0);
    QVERIFY(tour.waitFor("thumbnail page"));
    kv_thumbnail* page = w.m_kvThumbnail;
    kv_playback* viewer = w.m_kvPlayback;
    QVERIFY(QTest::qWaitFor([&] { return page->m_media.media_count > 0 && page->m_loading == 0; }, kWaitMs));
    QCOMPARE(page->m_media.entry[0].media_type, QString("photo"));
    press(w, 0, page);
    QVERIFY(tour.waitFor("photo viewer"));
    QVERIFY(QTest::qWaitFor([&] { return viewer->m_ready == 1; }, kWaitMs));
    press(w, 2, viewer);
    QVERIFY(tour.waitFor("thumbnail page"));
    // A touch on the burst's cell.
    int burst = -1;
    for (int i = 0; i < page->m_media.media_count; ++i)
        if (page->m_media.entry[i].media_type == QLatin1String("burst"))
            burst = i;
    QVERIFY(burst >= 0);
    QListWidget* grid = page->listWidget();
    grid->setCurrentRow(burst);
    const QRect cell = grid->visualItemRect(grid->item(burst));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(QTest::qWaitFor([&] { return viewer->isVisible(); }, kWaitMs));
    QCOMPARE(viewer->m_info.m_type, QString("burst"));
    QVERIFY(QTest::qWaitFor([&] { return viewer->m_ready == 1; }, kWaitMs));
    press(w, 2, viewer);
    QVERIFY(tour.waitFor("thumbnail page"));
    press(w, 2, page);
    QVERIFY(QTest::qWaitFor([&] { return !page->isVisible(); }, kWaitMs));
}

// The device settings: from their display mode S opens them; each row
// opens its menu, D goes back.
void tst_remote_ui_b_tour::deviceSettings(MainWidget& w, Tour& tour)
{
    for (int i = 0; i < 8 && w.m_displayMode != 5; ++i)
        press(w, 2);
    QCOMPARE(w.m_displayMode, 5);
    press(w, 0);
    QVERIFY(tour.waitFor("device settings"));
    kvSetting* settings = w.m_kvSetting;
    const int rows = settings->shownRows().size();
    QVERIFY(rows > 0);
    const QList<QWidget*> menus = {settings->m_wifi->m_keyboard, settings->m_wifi, settings->m_brt,
                                   settings->m_timer, settings->m_systemInfo};
    auto front = [&]() -> QWidget* {
        for (QWidget* menu : menus)
            if (menu->isVisible())
                return menu;
        return nullptr;
    };
    for (int row = 0; row < rows; ++row) {
        QVERIFY(settings->isVisible());
        settings->listWidget()->setCurrentRow(row);
        press(w, 0, settings);
        QVERIFY2(QTest::qWaitFor([&] { return front() != nullptr; }, kWaitMs),
                 qPrintable(QString::number(row)));
        tour.look();
        // Back to the settings (a keyboard first, then the menu beneath it).
        for (int i = 0; i < 3 && front(); ++i) {
            QWidget* open = front();
            // A keyboard is left with a long S, a menu with D.
            if (open == settings->m_wifi->m_keyboard)
                longPress(w, 0, open);
            else
                press(w, 2, open);
            if (!QTest::qWaitFor([&] { return !open->isVisible(); }, 2000))
                break;
        }
        QVERIFY2(!front(), qPrintable(QString::number(row)));
    }
    for (const char* menu :
         {"brightness", "camera network menu", "settings keyboard", "timer", "system information"})
        QVERIFY2(tour.reached.contains(menu), menu);
    press(w, 2, settings);
    QVERIFY(QTest::qWaitFor([&] { return !settings->isVisible(); }, kWaitMs));
}

// Without a camera network: the connection animation while the remote
// waits, the chooser and its keyboard, then the power-off cover.
void tst_remote_ui_b_tour::withoutANetwork()
{
    Shell shell(false);
    MainWidget& w = *shell.window;
    Tour tour(&w);
    w.network_list_result(1);
    w.m_camConnectTimer->stop();
    // The checks the connect timer would make, one a tick, without waiting.
    for (int check = 0; check < 9 && !tour.shows("connection animation"); ++check)
        w.checkCamConnect();
    QVERIFY(tour.waitFor("connection animation"));

    selectNetwork* chooser = w.m_selectNetwork;
    bool keyboardSeen = false;
    auto* poll = new QTimer(chooser);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, chooser, [&, chooser, poll] {
        if (!chooser->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        tour.look();
        wifiInfo offered;
        offered.bssid = "D4:D9:19:AA:BB:CC";
        offered.ssid = "CAM-NEW";
        offered.level = 4;
        offered.flags = 2;
        chooser->getWifiInfo(1, &offered);
        chooser->listClicked(0);
        keyboardSeen = tour.shows("chooser keyboard");
        chooser->m_keyboard->hide();
        chooser->reject();
    });
    poll->start();
    w.selectCameraNetwork();
    QVERIFY(keyboardSeen);
    QVERIFY(tour.reached.contains("camera network chooser"));

    w.PowerOff();
    QVERIFY(tour.waitFor("power-off cover"));
    QVERIFY(QTest::qWaitFor([&] { return !shell.root.toolCalls("poweroff").isEmpty(); }, kWaitMs));
}

void tst_remote_ui_b_tour::everyScreenReached()
{
    QStringList missing;
    for (const QString& screen : kAllScreens)
        if (!allReached().contains(screen))
            missing << screen;
    QVERIFY2(missing.isEmpty(), qPrintable("not reached: " + missing.join(", ")));
}

QTEST_MAIN(tst_remote_ui_b_tour)
#include "tst_remote_ui_b_tour.moc"
