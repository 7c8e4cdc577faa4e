// A tour of remote_ui_a: the whole program (its main window, started as
// the program starts it) against the camera simulator with its live
// picture and sample media, on a throw-away board whose Wi-Fi is joined to
// the camera's network.  The tour drives only the hardware's own input,
// the three keys and the touch panel through the key and touch drivers'
// reports, and reaches every screen of the program: the live picture with
// its display, the camera-mode menu, the device menu, the clock, the lock
// and unlock screens, the camera's quick settings and its whole settings
// tree with every option list, the device settings with their menus and
// the camera network pages, the playback grid, the photo viewer, the video
// screen and its player, the power menu and the power-off screen.  Each
// screen reached must show something; a picture of each lands in the
// gallery as tour-<model>-<screen>.png.
#include "camera.h"
#include "camera_simulator.h"
#include "commserver_hero4.h"
#include "connection_ani_widget.h"
#include "gl_renderer.h"
#include "live_streams.h"
#include "main_widget.h"
#include "media_card.h"
#include "menu_list_widget.h"
#include "ombra_setting.h"
#include "ombra_wifi_network.h"
#include "option_list.h"
#include "playback_play_photo.h"
#include "playback_play_video.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "power_off_widget.h"
#include "preview_widget.h"
#include "program_font.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_ts.h"
#include "table_menu.h"
#include "test_media.h"
#include "test_root.h"
#include "thumbnail_list_widget.h"
#include "tour_tools.h"
#include "virtual_keyboard.h"
#include "wifi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

constexpr int kWaitMs = 30000;  // a bound on waiting, never a measured time
// The connection screen's probes and the first pictures of the stream: many
// one-second ticks of the program and a decoder start, which a loaded
// two-core machine stretches far beyond their nominal time.
constexpr int kJoinMs = 120000;   // a bound on waiting, never a measured time
constexpr int kHeldMs = 3600000;  // a time-out the tour holds: longer than any tour
const QString kPassword = QStringLiteral("tour-pass-42");
const QString kNetwork = QStringLiteral("TOUR-CAM");

// The hardware keys as the key driver numbers them.
enum Key : int { Shutter = 0, Mode = 1, Back = 2 };
// Touch reports: finger down and up, and the four slides.
enum Touch : int { Down = 1, Up = 2, SlideRight = 6, SlideLeft = 7, SlideDown = 8, SlideUp = 9 };

// Where the live picture's painted controls lie, in the coordinates of the
// screens' forms.
const QPoint kLockButton(360, 350);
const QPoint kUnlockButtons[] = {{146, 350}, {360, 350}, {572, 350}};
const QPoint kDeviceMenuButtons[] = {{116, 74}, {278, 74}, {440, 74}, {602, 74}};

// Waits for a state that may not come; the step after it tells.
void waitUpTo(const std::function<bool()>& done, int ms)
{
    static_cast<void>(QTest::qWaitFor(done, ms));
}

QString fileName(QString text)
{
    text = text.toLower();
    for (QChar& c : text) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('-');
    }
    while (text.contains(QLatin1String("--")))
        text.replace(QLatin1String("--"), QLatin1String("-"));
    while (text.endsWith(QLatin1Char('-')))
        text.chop(1);
    return text;
}

// True when the picture is more than one flat colour.
bool showsSomething(const QImage& image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// Notes every picture a screen asked for and did not find, passing every
// message on; any thread may log.
class MissingPictures {
public:
    MissingPictures() { s_previous = qInstallMessageHandler(&MissingPictures::handler); }
    ~MissingPictures() { qInstallMessageHandler(s_previous); }
    static QStringList take()
    {
        QMutexLocker lock(&s_mutex);
        return std::exchange(s_missing, {});
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.startsWith(QLatin1String("Could not create pixmap"))) {
            QMutexLocker lock(&s_mutex);
            s_missing << message;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QMutex s_mutex;
    static inline QStringList s_missing;
    static inline QtMessageHandler s_previous = nullptr;
};

// Notes every screen of the program as it shows: a window, a dialog, a
// pop-up, or a child that covers the whole panel.
class ShowWatch : public QObject {
public:
    QList<QPointer<QWidget>> shown;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (isScreen(widget))
            shown << widget;
        return false;
    }
    static bool isScreen(const QWidget* widget)
    {
        return widget->isWindow() || widget->inherits("QDialog") || widget->inherits("msg_popup") ||
               widget->size() == QSize(720, 480);
    }
};

struct Tour {
    TestRoot root{TestRoot::defaultTools() << "get_mac.sh"
                                           << "scan_ap.sh"};
    quint16 streamPort = freeUdpPort();
    std::unique_ptr<camera_sim::SimulatorThread> sim;
    std::unique_ptr<main_widget> w;
    ShowWatch watch;
    MissingPictures missing;
    QString model;
    QString prefix;
    // Screen names reached, in order, with the class each was.
    QStringList reached;
    QStringList classes;
    QStringList failures;

    ~Tour()
    {
        qApp->removeEventFilter(&watch);
        w.reset();
        sim.reset();
    }

    // protune: the camera starts with Protune on, so that its settings
    // offer the Protune rows and lists as well.
    bool start(const QString& cameraModel, const QByteArray& video, bool protune)
    {
        model = cameraModel;
        prefix = QStringLiteral("tour-") +
                 fileName(QString(cameraModel).replace(QLatin1Char('+'), QLatin1String(" plus "))) +
                 QLatin1Char('-');
        camera_sim::SimOptions options;
        options.model = model;
        options.password = kPassword;
        options.liveStreams = true;
        options.streamPort = streamPort;
        sim = std::make_unique<camera_sim::SimulatorThread>(options);
        QString error;
        if (!sim->start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        if (protune) {
            camera_sim::CameraState* state = sim->simulator()->state();
            if (sim->simulator()->model().family == camera_sim::Family::Hero4) {
                // Video, photo and multi-shot Protune.
                for (const char* key : {"10", "21", "34"})
                    state->setSetting(key, 1);
            } else {
                state->setSetting("PT", 1);
            }
        }
        sim->simulator()->mediaCard()->addSampleContent();
        sim->simulator()->mediaCard()->setVideoBody(video);
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = sim->simulator()->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports, {{8554, streamPort}});

        for (const char* line : {"PB6", "PB5", "PB7", "PG0", "PB8", "PB10", "PB2", "PG12", "PG13"})
            root.writeFile(QString("/sys/class/gpio_sw/%1/data").arg(line), "0");
        root.writeFile("/dev/example", QByteArray());
        // The battery converter's data register reads a full battery.
        QFile mem(root.path("/dev/mem"));
        if (!mem.open(QIODevice::ReadWrite) || !mem.resize(0x01C24000) || !mem.seek(0x01C22810) ||
            mem.write("\x37", 1) != 1)
            return false;
        mem.close();
        root.writeFile("/etc/wpa_supplicant/wpa_supplicant.conf",
                       QString("ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n\nnetwork={\n"
                               "\tssid=\"%1\"\n\tpsk=\"%2\"\n\tkey_mgmt=WPA-PSK\n}\n")
                           .arg(kNetwork, kPassword)
                           .toUtf8());
        QFile network(root.toolsDir() + "/network");
        if (!network.open(QIODevice::WriteOnly) || network.write(kNetwork.toUtf8()) < 0)
            return false;
        network.close();
        root.setToolResponder("wpa_cli", tour::kWpaCli);
        root.setToolResponder("scan_ap.sh", tour::kScanAp);
        {
            QSettings settings;
            settings.setValue("/kv_player/touch_lock_disable", 0);
            settings.sync();
        }

        qApp->installEventFilter(&watch);
        w = std::make_unique<main_widget>();
        // The lock and unlock screens close themselves 3 s after the last
        // touch.  The tour walks through them and must act inside that time,
        // which a loaded machine can stall past: the tour holds these two
        // time-outs for the whole walk (their own timing is tested, on the
        // program's intervals, by tst_gl_renderer_input and
        // tst_playback_video_input).
        for (QTimer* timeOut : {w->m_sharing->screen_lock_timer, w->m_sharing->screen_unlock_timer})
            timeOut->setInterval(kHeldMs);
        w->show();
        return true;
    }

    preview_widget& preview() const { return *w->m_preview; }
    gl_renderer* renderer() const { return preview().m_renderer; }
    bool rendererShown() const { return renderer() && renderer()->isVisible(); }
    bool hero4() const { return sim->simulator()->model().family == camera_sim::Family::Hero4; }

    // ---- input, as the drivers report it -------------------------------------------------------
    void settle(int ms = 150) { QTest::qWait(ms); }
    void key(int k)
    {
        emit w->m_gpio->gpio_key_event(k, '1');
        settle(20);
        emit w->m_gpio->gpio_key_event(k, '0');
        settle(80);
    }
    void longKey(int k)
    {
        emit w->m_gpio->gpio_key_event(k, '1');
        settle(30);
        emit w->m_gpio->gpio_longkey_event(k);
        settle();
    }
    void tap(QPoint p)
    {
        emit w->m_ts->sig_touch_event(Down, p.x(), p.y());
        settle(30);
        emit w->m_ts->sig_touch_event(Up, p.x(), p.y());
        settle();
    }
    // A tap on a control the live picture paints: the panel is turned, and
    // so is the picture with its controls.
    void tapPainted(QPoint p) { tap(renderer()->overlayTransform().map(p)); }
    // The unlock screen's three buttons, tapped in turn, unlock the touch
    // panel.  The tour holds the screen's time-out, so the taps need not
    // beat it: one round of them must do.
    bool unlock()
    {
        if (!w->m_sharing->gl_unlock_shown)
            return false;
        for (const QPoint& button : kUnlockButtons)
            tapPainted(button);
        return QTest::qWaitFor([&] { return !w->m_sharing->touch_lock && !w->m_sharing->gl_unlock_shown; },
                               kWaitMs);
    }
    void slide(int code)
    {
        emit w->m_ts->sig_touch_event(Down, 360, 240);
        settle(30);
        emit w->m_ts->sig_touch_event(code, 360, 240);
        settle();
    }

    // ---- what is on the panel ------------------------------------------------------------------
    // The picture on the panel: the live renderer's own picture while it is
    // on top, otherwise the window of the given screen.  A renderer's
    // picture is read from its frame buffer, as the turned panel shows it.
    QImage panel(QWidget* screen) const
    {
        QWidget* target = screen ? screen : rendererShown() ? static_cast<QWidget*>(renderer()) : w.get();
        if (auto* gl = qobject_cast<ombra::player::GLFrameWidget*>(target)) {
            const QImage image = gl->grabFrameBuffer();
            return gl->rotation() == 180 ? image.mirrored(true, true) : image;
        }
        return target->window()->grab().toImage();
    }
    // Notes a screen reached: showing something, saved.
    void reach(const QString& name, QWidget* screen = nullptr)
    {
        const QString cls =
            screen ? QString::fromLatin1(screen->metaObject()->className()) : QStringLiteral("gl_renderer");
        const QImage image = panel(screen);
        if (!showsSomething(image))
            failures << QString("%1: shows nothing").arg(name);
        for (const QString& message : MissingPictures::take())
            failures << QString("%1: %2").arg(name, message);
        const QString folder = QStringLiteral(OMBRA_GALLERY_DIR);
        QDir().mkpath(folder);
        const QString file = prefix + fileName(name);
        if (!image.save(folder + QLatin1Char('/') + file + QStringLiteral(".png")))
            failures << QString("%1: picture not saved").arg(name);
        reached << name;
        classes << cls;
    }
    // The screens shown since `mark` that are still on the panel, newest
    // first.
    QList<QWidget*> shownSince(int mark) const
    {
        QList<QWidget*> out;
        for (int i = watch.shown.size() - 1; i >= mark; --i) {
            QWidget* s = watch.shown.at(i);
            if (s && s->isVisible() && !out.contains(s))
                out << s;
        }
        return out;
    }
    // Acts, then waits for a new screen; null when none came.
    QWidget* actThenScreen(const std::function<void()>& act, int waitMs = 1500)
    {
        const int mark = watch.shown.size();
        act();
        QWidget* found = nullptr;
        waitUpTo(
            [&] {
                const QList<QWidget*> now = shownSince(mark);
                found = now.isEmpty() ? nullptr : now.first();
                return found != nullptr;
            },
            waitMs);
        // Let the screen finish what it does on showing.
        settle(150);
        return found && found->isVisible() ? found : nullptr;
    }
    static QString nameOf(const QWidget* screen)
    {
        const QString name = screen->objectName();
        return name.isEmpty() ? QString::fromLatin1(screen->metaObject()->className()) : name;
    }

    // Back to the live picture: the back key pressed once for each screen
    // still open, each press closing the screen in front.
    bool backToLive()
    {
        for (int i = 0; i < 8 && !rendererShown(); ++i) {
            const QList<QWidget*> open = shownSince(0);
            const QPointer<QWidget> front = open.isEmpty() ? nullptr : open.first();
            key(Back);
            if (!QTest::qWaitFor([&] { return rendererShown() || !front || !front->isVisible(); }, kWaitMs)) {
                failures << QString("the back key did not close \"%1\"").arg(nameOf(front));
                return false;
            }
        }
        if (QTest::qWaitFor(
                [&] { return rendererShown() && !preview().is_open_other_window() && picturesCome(); },
                kWaitMs))
            return true;
        failures << QString("the live picture did not come back (renderer %1, pictures painted %2)")
                        .arg(rendererShown() ? "shown" : "hidden")
                        .arg(painted);
        return false;
    }
    int painted = 0;
    bool picturesCome()
    {
        const int before = painted;
        return QTest::qWaitFor([&] { return painted >= before + 3; }, 5000);
    }

    // ---- menus ---------------------------------------------------------------------------------
    // Waits for a sent setting to settle: the list takes keys again.
    static void waitIdle(table_menu* menu)
    {
        waitUpTo([&] { return !menu->isVisible() || !menu->list_widget()->is_loading(); }, kWaitMs);
    }
    // Walks a menu: every row that opens something is opened with the
    // keys, what it opens is reached (a menu walked in its turn, an option
    // list or a pop-up seen), and the back key returns.  Rows that switch a
    // setting are left alone: they open nothing.
    void walk(table_menu* start, const QString& path, int depth)
    {
        if (qobject_cast<option_list*>(start) || depth > 5)
            return;
        // Menus are released when they close: every pointer is guarded.
        const QPointer<table_menu> menu = start;
        const int rows = menu->shown_rows().size();
        for (int i = 0; i < rows; ++i) {
            if (!menu || !menu->isVisible() || menu->shown_rows().size() != rows)
                break;
            const menu::shown_row row = menu->shown_rows().at(i);
            if (row.kind == menu::row_kind::toggle || row.kind == menu::row_kind::radio)
                continue;
            menu_list_widget* list = menu->list_widget();
            for (int n = 0; n <= rows && menu && list->currentRow() != i; ++n)
                key(Mode);
            if (!menu || list->currentRow() != i) {
                failures << QString("%1: row %2 not reached by the keys").arg(path).arg(i);
                continue;
            }
            const QPointer<QWidget> opened = actThenScreen([&] { key(Shutter); });
            if (!opened || opened == menu.data())
                continue;
            const QString name = path + QLatin1Char('-') + (row.text.isEmpty() ? nameOf(opened) : row.text);
            reach(name, opened);
            if (auto* child = qobject_cast<table_menu*>(opened.data()))
                walk(child, name, depth + 1);
            // Back to this menu: one press.
            if (opened && opened->isVisible()) {
                key(Back);
                waitUpTo([&] { return !opened || !opened->isVisible(); }, kWaitMs);
            }
            if ((opened && opened->isVisible()) || !menu || !menu->isVisible()) {
                failures << QString("%1: the back key did not return from \"%2\"").arg(path, name);
                return;
            }
            waitIdle(menu);
        }
    }
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class tst_remote_ui_a_tour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tour_data();
    void tour();

private:
    TestMedia m_media;
};

void tst_remote_ui_a_tour::initTestCase()
{
    QString error;
    QVERIFY2(m_media.make(&error), qPrintable(error));
}

void tst_remote_ui_a_tour::tour_data()
{
    // Each model's tour in two parts, each from the program's start: the
    // camera's menus and settings, and the remote's own screens.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("part");
    for (const char* model : {"GOPRO4 BLACK", "GOPRO3+BLACK"}) {
        for (const char* part : {"camera", "remote"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(model, part))) << model << part;
    }
}

void tst_remote_ui_a_tour::tour()
{
    QFETCH(QString, model);
    QFETCH(QString, part);
    Tour t;
    QVERIFY(t.start(model, readAll(m_media.clip), part == QLatin1String("camera")));
    main_widget& w = *t.w;

    // Start-up: the start picture, the connection screen, then the live
    // picture with its display.
    connection_ani_widget* connection = w.m_preview->m_connection_ani_widget;
    QVERIFY(QTest::qWaitFor([&] { return connection->isVisible() || t.renderer() != nullptr; }, kWaitMs));
    if (connection->isVisible())
        t.reach("connection", connection);
    QVERIFY(t.watch.shown.contains(connection));
    QVERIFY(QTest::qWaitFor([&] { return t.renderer() != nullptr; }, kJoinMs));
    QObject::connect(t.renderer(), &gl_renderer::sig_frame_painted, t.renderer(),
                     [&t](qint64) { ++t.painted; });
    QVERIFY(QTest::qWaitFor([&] { return t.rendererShown() && t.painted >= 10; }, kJoinMs));
    waitUpTo([&] { return w.m_sharing->gl_renderer_s.osd_visible; }, kWaitMs);
    t.settle(500);
    t.reach("live");

    // The touch panel starts locked: a touch brings the unlock screen, whose
    // three buttons unlock it.
    QVERIFY(w.m_sharing->touch_lock);
    t.tap(QPoint(360, 240));
    QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_unlock_shown; }, kWaitMs));
    t.settle(300);
    t.reach("unlock");
    QVERIFY(t.unlock());

    if (part == QLatin1String("camera")) {
        // The camera-mode menu, painted over the picture (a slide to the left).
        t.slide(SlideLeft);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 1; }, kWaitMs));
        t.settle(300);
        t.reach("mode-menu");
        if (t.hero4()) {
            // The first category opens its sub-modes.
            t.key(Shutter);
            QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->hero4_mode_submenu; }, kWaitMs));
            t.settle(300);
            t.reach("mode-menu-video");
        }
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 0; }, kWaitMs));

        // The camera's settings: from the camera-mode menu's settings button,
        // the whole tree with every option list.
        t.slide(SlideLeft);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 1; }, kWaitMs));
        for (int n = 0; n < 6 && w.m_sharing->gl_renderer_s.focus_button != 4; ++n)
            t.key(Mode);
        QCOMPARE(w.m_sharing->gl_renderer_s.focus_button, 4);
        QWidget* settings = t.actThenScreen([&] { t.key(Shutter); }, kWaitMs);
        QVERIFY2(settings, "the camera settings did not open");
        t.reach("settings", settings);
        auto* tree = qobject_cast<table_menu*>(settings);
        QVERIFY2(tree, settings->metaObject()->className());
        t.walk(tree, "settings", 0);
        QVERIFY2(t.backToLive(), qPrintable(t.failures.join("\n")));

        // The quick settings (a slide up), walked the same way.
        QWidget* quick = t.actThenScreen([&] { t.slide(SlideUp); }, kWaitMs);
        QVERIFY2(quick, "the quick settings did not open");
        t.reach("quick-settings", quick);
        if (auto* menu = qobject_cast<table_menu*>(quick))
            t.walk(menu, "quick-settings", 0);
        QVERIFY2(t.backToLive(), qPrintable(t.failures.join("\n")));
    } else {
        // The device menu (the back key), then the clock it shows.
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 2; }, kWaitMs));
        t.settle(300);
        t.reach("device-menu");
        t.tapPainted(kDeviceMenuButtons[1]);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->clock_widget_time_info_s.clock_shown; }, kWaitMs));
        t.settle(300);
        t.reach("clock");
        t.key(Shutter);
        QVERIFY(QTest::qWaitFor([&] { return !w.m_sharing->clock_widget_time_info_s.clock_shown; }, kWaitMs));

        // The lock screen: its button locks the touch panel again; a touch then
        // brings the unlock screen, whose three buttons unlock it.
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 2; }, kWaitMs));
        t.tapPainted(kDeviceMenuButtons[2]);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_lock_shown; }, kWaitMs));
        t.settle(300);
        t.reach("lock");
        t.tapPainted(kLockButton);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->touch_lock; }, kWaitMs));
        t.tap(QPoint(360, 240));
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_unlock_shown; }, kWaitMs));
        QVERIFY(t.unlock());

        // The device settings (the device menu's last button), walked: the
        // display and record-timer menus, the camera network pages, the system
        // information.
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 2; }, kWaitMs));
        QWidget* device = t.actThenScreen([&] { t.tapPainted(kDeviceMenuButtons[3]); }, kWaitMs);
        QVERIFY2(device, "the device settings did not open");
        t.reach("device-settings", device);
        auto* deviceMenu = qobject_cast<table_menu*>(device);
        QVERIFY2(deviceMenu, device->metaObject()->className());
        t.walk(deviceMenu, "device-settings", 0);
        QVERIFY2(t.backToLive(), qPrintable(t.failures.join("\n")));

        // The camera network list straight from the device menu's first
        // button; a network without a known password asks for it on the
        // on-screen keyboard.
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return w.m_sharing->gl_renderer_s.gl_menu == 2; }, kWaitMs));
        QWidget* networks = t.actThenScreen([&] { t.tapPainted(kDeviceMenuButtons[0]); }, kWaitMs);
        QVERIFY2(networks, "the camera network list did not open");
        waitUpTo([&] { return w.m_sharing->wifi_manager && !w.m_sharing->wifi_manager->m_stopScanRequest; },
                 kWaitMs);
        // The device settings open straight on their network page.
        QPointer<ombra_setting> root = t.preview().m_ombra_setting;
        QVERIFY(root);
        QVERIFY(QTest::qWaitFor(
            [&] { return root && root->m_wifi_network && root->m_wifi_network->isVisible(); }, kWaitMs));
        ombra_wifi_network* page = root->m_wifi_network;
        networks = page;
        // The scan lists both networks; the other camera's has no key yet.
        int other = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (int i = 0; i < page->list_widget()->count(); ++i) {
                    if (page->ap(i).ssid == QLatin1String("OTHER-CAM"))
                        other = i;
                }
                return other >= 0;
            },
            kWaitMs));
        t.settle(500);
        t.reach("wifi-networks", networks);
        for (int n = 0; n <= page->list_widget()->count() && page->list_widget()->currentRow() != other; ++n)
            t.key(Mode);
        QCOMPARE(page->list_widget()->currentRow(), other);
        QWidget* keyboard = t.actThenScreen([&] { t.key(Shutter); }, kWaitMs);
        QVERIFY2(keyboard && keyboard == static_cast<QWidget*>(page->m_virtualKeyboard),
                 "no on-screen keyboard for a network without a key");
        t.reach("wifi-keyboard", keyboard);
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return !keyboard->isVisible() && page->isVisible(); }, kWaitMs));
        QVERIFY2(t.backToLive(), qPrintable(t.failures.join("\n")));

        // Playback: the grid (a slide to the right), a photo in the viewer and
        // a video on its screen and in its player.
        QWidget* grid = t.actThenScreen([&] { t.slide(SlideRight); }, kWaitMs);
        QVERIFY2(grid, "the playback grid did not open");
        playback_thumbnail* playback = t.preview().m_playback_thumbnail;
        QCOMPARE(grid, static_cast<QWidget*>(playback));
        QVERIFY(QTest::qWaitFor([&] { return playback->list_widget()->count() > 0; }, kWaitMs));
        t.settle(1500);
        t.reach("playback", grid);
        bool photo = false;
        bool video = false;
        const int cells = playback->list_widget()->count();
        for (int i = 0; i < cells && !(photo && video); ++i) {
            // The grid takes keys once its page and pictures are in, as the
            // end of its loading picture shows.
            QVERIFY(QTest::qWaitFor([&] { return playback->is_idle(); }, kWaitMs));
            for (int n = 0; n <= cells && playback->list_widget()->currentRow() != i; ++n)
                t.key(Mode);
            QCOMPARE(playback->list_widget()->currentRow(), i);
            // A cell of a file the grid cannot show opens nothing.
            if (!playback->m_openable[i])
                continue;
            QPointer<QWidget> opened = t.actThenScreen([&] { t.key(Shutter); }, kWaitMs);
            QVERIFY2(opened, qPrintable(QString("cell %1 of the grid opened nothing").arg(i)));
            if (opened->inherits("playback_play_photo") && !photo) {
                photo = true;
                t.settle(1000);
                t.reach("photo-viewer", opened);
            } else if (opened->inherits("playback_standby") && !video) {
                video = true;
                t.reach("video-standby", opened);
                playback_standby* standby = playback->m_standby;
                QWidget* player = t.actThenScreen([&] { t.key(Shutter); }, kWaitMs);
                QVERIFY2(player && standby->m_play_video, "the video did not play");
                // Its first picture on the screen, taken while the video plays.
                QVERIFY(QTest::qWaitFor([&] { return standby->m_play_video->currentFrame().isValid(); },
                                        kWaitMs));
                t.settle(300);
                standby->m_play_video->repaint();
                t.reach("video-player", player);
                // Back from the player ends the video's screen too.
                t.key(Back);
                QVERIFY(QTest::qWaitFor([&] { return !player->isVisible(); }, kWaitMs));
            }
            if (opened && opened->isVisible()) {
                t.key(Back);
                QVERIFY(QTest::qWaitFor([&] { return !opened || !opened->isVisible(); }, kWaitMs));
            }
            // Back on the grid, which has the keys again.
            QVERIFY(QTest::qWaitFor([&] { return playback->isVisible() && playback->isActiveWindow(); },
                                    kWaitMs));
        }
        QVERIFY(photo);
        QVERIFY(video);
        QVERIFY2(t.backToLive(), qPrintable(t.failures.join("\n")));

        // The power buttons: the power menu (the mode key held), back, then
        // the remote's power-off with its screen.
        QWidget* power = t.actThenScreen([&] { t.longKey(Mode); }, kWaitMs);
        QVERIFY2(power, "the power menu did not open");
        t.reach("power-menu", power);
        t.key(Back);
        QVERIFY(QTest::qWaitFor([&] { return !power->isVisible(); }, kWaitMs));
        QVERIFY2(t.backToLive(), qPrintable(t.failures.join("\n")));
        power = t.actThenScreen([&] { t.longKey(Mode); }, kWaitMs);
        QVERIFY(power);
        t.root.clearToolCalls();
        QWidget* off = t.actThenScreen([&] { t.key(Shutter); }, kWaitMs);
        QVERIFY2(off, "no power-off screen");
        t.reach("power-off", off);
        QVERIFY(QTest::qWaitFor([&] { return !t.root.toolCalls("poweroff").isEmpty(); }, kWaitMs));
    }

    for (int i = 0; i < t.reached.size(); ++i)
        qInfo().noquote() << t.reached.at(i) << "(" + t.classes.at(i) + ")";
    QVERIFY2(t.failures.isEmpty(), qPrintable(t.failures.join("\n")));
    // Every kind of screen of the program was on the panel.
    QStringList expected{"msg_popup"};
    if (part == QLatin1String("camera")) {
        expected << (t.hero4() ? QStringList{"hero4_setting", "hero4_video_setting", "hero4_photo_setting",
                                             "hero4_multi_setting", "hero4_setup", "hero4_delete",
                                             "hero4_quick_setting"}
                               : QStringList{"hero3_setting", "hero3_capture_setting", "hero3_setup",
                                             "hero3_delete"});
    } else {
        expected << QStringList{"virtual_keyboard",    "ombra_setting",      "ombra_touch_display",
                                "ombra_record_timer",  "ombra_wifi_network", "playback_thumbnail",
                                "playback_play_photo", "playback_standby",   "playback_play_video",
                                "power_off_widget",    "power_off_msg"};
    }
    for (const QString& cls : expected)
        QVERIFY2(t.classes.contains(cls), qPrintable(cls + " not reached"));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    // As the program's entry does: its font, and the menu toolkit's pictures.
    app.setFont(program_font::remote_ui_a());
    Q_INIT_RESOURCE(menu_dialog);
    // A part of the tour walks a whole settings tree: more than the test
    // library's usual bound on one test function.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    tst_remote_ui_a_tour test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remote_ui_a_tour.moc"
