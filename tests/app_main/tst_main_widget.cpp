// The main window of remote_ui_a on a throw-away board: what it does at
// start-up (LED, backlight, the network's key handed to the camera thread,
// the Wi-Fi checks, the start picture and version), the live preview shown
// after it, the sleep timer per stored sleep setting, going dark and waking
// through the key driver with the LED and backlight lines, the LED of the
// Wi-Fi link, charge mode through the battery monitor, input routed from
// the drivers to the screens, the desktop's keyboard and mouse standing in
// for keys and touch panel, and start-up against a simulated camera up to
// an identified camera.
#include "board_keys.h"
#include "camera.h"
#include "camera_simulator.h"
#include "desktop_input.h"
#include "desktop_input_access.h"
#include "gopro_mode_widget.h"
#include "log_capture.h"
#include "main_widget.h"
#include "ombra_setting.h"
#include "playback_play_video.h"
#include "playback_standby.h"
#include "playback_thumbnail.h"
#include "power_off_msg.h"
#include "preview_widget.h"
#include "sharing.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "test_root.h"
#include "thumbnaildata.h"
#include "touch_decoder.h"
#include "ui_main_widget.h"
#include "wifi.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;  // a bound on waiting, never a measured time

const QString kNetwork = QStringLiteral("Cam Net=1");
const QString kKey = QStringLiteral("k3y \"quoted\" part");

QByteArray statusOutput(bool associated)
{
    if (!associated)
        return "Selected interface 'wlan0'\nwpa_state=SCANNING\naddress=00:11:22:33:44:55\n";
    return QString(
               "Selected interface 'wlan0'\nbssid=d4:d9:19:aa:bb:cc\nssid=%1\nid=0\nmode=station\n"
               "pairwise_cipher=CCMP\ngroup_cipher=CCMP\nkey_mgmt=WPA2-PSK\nwpa_state=COMPLETED\n"
               "ip_address=10.5.5.100\n")
        .arg(kNetwork)
        .toUtf8();
}

// Records the key, mouse and custom events that reach the widgets it
// watches, with whether the window system sent them.
class Recorder : public QObject {
public:
    struct Seen {
        QObject* receiver;
        int type;
        int key;
        QPointF pos;
        bool spontaneous;
    };
    QList<Seen> seen;

    void watch(QObject* widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const int type = event->type();
        if (auto* k = dynamic_cast<QKeyEvent*>(event)) {
            if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type >= QEvent::User)
                seen.append({receiver, type, k->key(), {}, event->spontaneous()});
        } else if (auto* m = dynamic_cast<QMouseEvent*>(event)) {
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                type >= QEvent::User)
                seen.append({receiver, type, 0, m->localPos(), event->spontaneous()});
        }
        return false;
    }
    QList<int> types() const
    {
        QList<int> out;
        for (const Seen& s : seen)
            out << s.type;
        return out;
    }
};

// A board with the lines the drivers use, the panel device, a network in
// the Wi-Fi configuration and a wpa_cli that reports it joined (or not).
struct Board {
    TestRoot root{TestRoot::defaultTools() << "get_mac.sh"};
    std::unique_ptr<main_widget> w;

    explicit Board(bool associated = true)
    {
        for (const char* line : {"PB6", "PB5", "PB7", "PG0", "PB8", "PB10", "PB2", "PG12", "PG13"})
            root.writeFile(QString("/sys/class/gpio_sw/%1/data").arg(line), "0");
        root.writeFile("/dev/example", QByteArray());
        root.writeFile(
            "/etc/wpa_supplicant/wpa_supplicant.conf",
            QString("ctrl_interface=/var/run/wpa_supplicant\n\nnetwork={\n\tssid=\"%1\"\n\tpsk=\"%2\"\n}\n")
                .arg(kNetwork, kKey)
                .toUtf8());
        setAssociated(associated);
    }
    ~Board() { w.reset(); }

    void setAssociated(bool associated)
    {
        root.writeFile("/tmp/wpa_status", statusOutput(associated));
        root.setToolResponder("wpa_cli", QString("if [ \"$1\" = status ]; then cat '%1'; fi\n")
                                             .arg(root.path("/tmp/wpa_status"))
                                             .toUtf8());
    }

    static void store(const QString& key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(key, value);
        settings.sync();
    }

    main_widget& make()
    {
        w = std::make_unique<main_widget>();
        return *w;
    }

    // The LED pattern the two lines show: 0 off, 1 first colour, 2 red, 3 both.
    int led() const
    {
        return (root.readFile("/sys/class/gpio_sw/PB8/data").left(1) == "1" ? 1 : 0) +
               (root.readFile("/sys/class/gpio_sw/PB10/data").left(1) == "1" ? 2 : 0);
    }
    QByteArray line(const char* name) const
    {
        return root.readFile(QString("/sys/class/gpio_sw/%1/data").arg(name)).left(1);
    }
    // The commands written to the panel device, 3 bytes each, as their first
    // characters.
    QByteArray panelCommands() const
    {
        const QByteArray bytes = root.readFile("/dev/example");
        QByteArray out;
        for (int i = 0; i + 3 <= bytes.size(); i += 3)
            out += bytes[i];
        return out;
    }

    // A video renderer on screen, standing in for the one the playback
    // screens create once a video is played.
    playback_play_video* showVideoRenderer()
    {
        // Playback puts the live picture away before a video plays.
        w->m_preview->hide_gl_renderer();
        playback_standby* standby = w->m_preview->m_playback_thumbnail->m_standby;
        standby->m_player = new QtAV::AVPlayer(standby, w->m_sharing);
        standby->m_play_video = new playback_play_video(standby, w->m_sharing, standby->m_player);
        standby->m_play_video->show();
        return standby->m_play_video;
    }

    // Shows the main window with nothing over it.  The live preview shows
    // 1500 ms after the main window and lies over it, and with no camera
    // network around it opens the device settings over itself: these tests
    // route keys with the main window in front, so those screens are put
    // away.  No window is activated: keys go to the window in front as the
    // program routes them.
    bool showFocused()
    {
        w->show();
        if (!QTest::qWaitFor([this] { return w->m_preview->isVisible(); }, kWaitMs))
            return false;
        ombra_setting* settings = w->m_preview->m_ombra_setting;
        if (settings && settings->isVisible())
            settings->hide();
        w->m_preview->hide();
        return board_keys::front_window() == w->windowHandle();
    }
};

QImage picture(int side, QColor color)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

class tst_main_widget : public QObject {
    Q_OBJECT

private slots:
    void startUp_data();
    void startUp();
    void startPicture_data();
    void startPicture();
    void livePreviewShownAfterMainWindow();
    void sleepTimerPerSetting_data();
    void sleepTimerPerSetting();
    void darkThenWakeByKeyRelease();
    void dimmedThenRestoredByTouch();
    void wifiLinkLed_data();
    void wifiLinkLed();
    void chargeMode();
    void takesFocusWhenShown();
    void keysReachTheScreenLeftInFront();
    void driverReportsReachScreens();
    void desktopKeysActAsHardwareKeys();
    void desktopMouseActsAsTouchPanel();
    void startUpAgainstSimulator_data();
    void startUpAgainstSimulator();
};

void tst_main_widget::startUp_data()
{
    QTest::addColumn<bool>("associated");
    QTest::newRow("network joined") << true;
    QTest::newRow("no network") << false;
}

void tst_main_widget::startUp()
{
    QFETCH(bool, associated);
    Board board(associated);
    Board::store("/kv_player/lcd_brightness", 2);
    LogCapture log;
    main_widget& w = board.make();

    // Red until the link is known, the panel woken at the stored level.
    QCOMPARE(board.led(), 2);
    QCOMPARE(board.panelCommands(), QByteArray("9"));
    QVERIFY(w.m_camera->isRunning());
    QCOMPARE(w.m_camera->isPasswordNull(), !associated);
    QCOMPARE(board.root.toolCalls("wpa_cli").value(0), QStringList{"status"});

    QCOMPARE(w.m_sharing->parent(), &w);
    QCOMPARE(w.m_preview->parentWidget(), &w);
    QCOMPARE(w.m_gpio, w.m_sharing->gpio);
    QCOMPARE(w.m_ts, w.m_sharing->ts);
    QCOMPARE(w.m_camera, w.m_sharing->cam);
    QVERIFY(w.m_preview->isHidden());
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.size(), QSize(720, 480));
    QCOMPARE(w.ui->version->text(), QString("Version 1.3.0 (build 574)"));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 0));
    QCOMPARE(QCoreApplication::organizationName(), QString("ombra-k"));
    QCOMPARE(QCoreApplication::applicationName(), QString("player"));
    QCOMPARE(QSettings().fileName(), board.root.path("/root/.config/ombra-k/player.conf"));
    for (int i = 0; i < input_events::kCount; ++i)
        QCOMPARE(w.m_event_types[i], 65535 - i);

    // The Wi-Fi checks: the current network, the link watch, the MAC.
    QTRY_VERIFY_WITH_TIMEOUT(board.root.toolCalls("wpa_cli").contains(QStringList{"list"}), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!board.root.toolCalls("get_mac.sh").isEmpty(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(board.root.toolCalls("wpa_cli").count(QStringList{"status"}) >= 2, kWaitMs);

    const QStringList messages = log.messages();
    QCOMPARE(messages.filter(QRegularExpression("^main_widget@\\d+@\\+ Version : 1\\.3\\.0$")).size(), 1);
    QCOMPARE(messages.filter(QRegularExpression("^main_widget@\\d+@=+$")).size(), 2);
    QCOMPARE(messages.filter(QRegularExpression("@\\+ build : 574$")).size(), 1);
    QCOMPARE(messages.filter(QRegularExpression("@current network key is empty: \"\"$")).size(),
             associated ? 0 : 1);
    // The key never reaches the log.
    QCOMPARE(messages.filter("k3y").size(), 0);
}

void tst_main_widget::startPicture_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QSize>("shown");  // an empty size: no picture
    QTest::addColumn<QRgb>("colour");
    const QByteArray jpeg = encoded(picture(10, Qt::red), "JPG");
    const QByteArray png = encoded(picture(20, Qt::blue), "PNG");
    QTest::newRow("start picture") << QByteArray() << QByteArray() << QSize(694, 468) << QRgb(0);
    QTest::newRow("test jpeg") << jpeg << QByteArray() << QSize(10, 10) << qRgb(254, 0, 0);
    QTest::newRow("test png") << QByteArray() << png << QSize(20, 20) << qRgb(0, 0, 255);
    QTest::newRow("both: the jpeg") << jpeg << png << QSize(10, 10) << qRgb(254, 0, 0);
    QTest::newRow("unreadable jpeg") << QByteArray("not a picture") << png << QSize() << QRgb(0);
}

void tst_main_widget::startPicture()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QByteArray, png);
    QFETCH(QSize, shown);
    QFETCH(QRgb, colour);
    Board board;
    if (!jpeg.isNull())
        board.root.writeFile("/mnt/disk1/test.jpg", jpeg);
    if (!png.isNull())
        board.root.writeFile("/mnt/disk1/test.png", png);
    main_widget& w = board.make();
    const QPixmap pixmap = w.ui->label->pixmap(Qt::ReturnByValue);
    if (shown.isEmpty()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    QCOMPARE(pixmap.size(), shown);
    QVERIFY(w.ui->label->hasScaledContents());
    if (colour) {
        const QRgb centre = pixmap.toImage().pixel(shown.width() / 2, shown.height() / 2);
        QVERIFY2(qAbs(qRed(centre) - qRed(colour)) < 8 && qAbs(qBlue(centre) - qBlue(colour)) < 8,
                 qPrintable(QString::number(centre, 16)));
    }
}

// 1500 ms after the main window shows, the live preview shows, and with it
// the touch reader and the media catalogue start; showing the main window
// again shows the live preview again.
void tst_main_widget::livePreviewShownAfterMainWindow()
{
    Board board;
    main_widget& w = board.make();
    QVERIFY(!w.m_ts->isRunning());
    QVERIFY(!w.m_sharing->thumbnail_data->isRunning());
    w.show();
    QVERIFY(w.m_preview->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(w.m_preview->isVisible(), kWaitMs);
    QVERIFY(w.m_ts->isRunning());
    QVERIFY(w.m_sharing->thumbnail_data->isRunning());
    QCOMPARE(w.m_sharing->wifi_level, 0);

    w.m_preview->hide();
    w.hide();
    w.show();
    QVERIFY(w.m_preview->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(w.m_preview->isVisible(), kWaitMs);
}

// A key release restarts the sleep timer with the interval of the stored
// sleep setting.
void tst_main_widget::sleepTimerPerSetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("testSwitch");
    QTest::addColumn<int>("interval");
    QTest::newRow("1 minute") << 0 << false << 60000;
    QTest::newRow("1 minute, 10 s test switch") << 0 << true << 10000;
    QTest::newRow("2 minutes") << 1 << false << 120000;
    QTest::newRow("2 minutes, switch ignored") << 1 << true << 120000;
    QTest::newRow("3 minutes") << 2 << false << 180000;
    QTest::newRow("never: dim after 1 minute") << 3 << false << 60000;
    QTest::newRow("unknown: the default, not at once") << 9 << false << 60000;
}

void tst_main_widget::sleepTimerPerSetting()
{
    QFETCH(int, setting);
    QFETCH(bool, testSwitch);
    QFETCH(int, interval);
    Board board;
    Board::store("/kv_player/lcd_sleep", setting);
    if (testSwitch)
        board.root.writeFile("/mnt/disk1/test_sleep_10s", QByteArray());
    main_widget& w = board.make();
    QTimer* timer = w.m_preview->m_sleep_mode_timer;
    QVERIFY(!timer->isActive());
    w.m_preview->m_charge_mode_timer->start();

    emit w.m_gpio->gpio_key_event(1, '0');
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!w.m_preview->m_charge_mode_timer->isActive());
}

// Sleep setting 1 minute: the sleep timer's expiry switches the backlight
// off and locks the touch screen, the LED blinks both colours and off; a
// key press and a touch are lost, the key release wakes the display at the
// stored brightness with the LED on the link's colour; the next press
// reaches the screen.
void tst_main_widget::darkThenWakeByKeyRelease()
{
    Board board;
    Board::store("/kv_player/lcd_sleep", 0);
    Board::store("/kv_player/lcd_brightness", 1);
    Board::store("/kv_player/touch_lock_disable", 1);
    main_widget& w = board.make();
    w.m_wifi->StopAPCheck();
    w.m_wifi->m_wifiStatus = 3;
    emit w.m_wifi->onChangeWifiStatus(99);
    QCOMPARE(board.led(), 1);
    QVERIFY(board.showFocused());
    Recorder recorder;
    recorder.watch(board.showVideoRenderer());
    Board::store("/kv_player/touch_lock_disable", 0);
    board.root.writeFile("/sys/class/gpio_sw/PB2/data", "1");
    board.root.writeFile("/sys/class/gpio_sw/PG13/data", "1");
    const QByteArray panelBefore = board.panelCommands();

    w.slot_sleep_mode_timer();
    sharing& s = *w.m_sharing;
    QVERIFY(s.sleep_mode && s.lcd_off && s.touch_lock);
    QCOMPARE(board.line("PB2"), QByteArray("0"));
    QCOMPARE(board.line("PG13"), QByteArray("0"));
    QVERIFY(w.m_preview->m_sleep_mode_led_timer->isActive());
    QCOMPARE(board.led(), 1);
    w.slot_sleep_mode_led_timer();
    QCOMPARE(board.led(), 3);
    w.slot_sleep_mode_led_timer();
    QCOMPARE(board.led(), 0);

    emit w.m_gpio->gpio_key_event(0, '1');
    emit w.m_ts->sig_touch_event(1, 100, 100);
    emit w.m_ts->sig_touch_event(2, 100, 100);
    QVERIFY(recorder.seen.isEmpty());
    QVERIFY(s.lcd_off);
    QCOMPARE(board.panelCommands(), panelBefore);

    emit w.m_gpio->gpio_key_event(0, '0');
    QVERIFY(recorder.seen.isEmpty());
    QVERIFY(!s.sleep_mode && !s.lcd_off);
    QVERIFY(s.touch_lock);
    QCOMPARE(board.led(), 1);
    QVERIFY(!w.m_preview->m_sleep_mode_led_timer->isActive());
    QCOMPARE(board.panelCommands(), panelBefore + "8");
    QVERIFY(w.m_preview->m_sleep_mode_timer->isActive());
    QCOMPARE(w.m_preview->m_sleep_mode_timer->interval(), 60000);

    emit w.m_gpio->gpio_key_event(2, '1');
    emit w.m_gpio->gpio_key_event(2, '0');
    QCOMPARE(recorder.types(), (QList<int>{QEvent::KeyPress, QEvent::KeyRelease}));
    QCOMPARE(recorder.seen[0].key, int(Qt::Key_D));
}

// Sleep setting "Never": the expiry only dims the backlight to level 2;
// the first touch restores the stored level and reaches the screen.
void tst_main_widget::dimmedThenRestoredByTouch()
{
    Board board;
    Board::store("/kv_player/lcd_sleep", 3);
    Board::store("/kv_player/lcd_brightness", 0);
    Board::store("/kv_player/touch_lock_disable", 1);
    main_widget& w = board.make();
    Recorder recorder;
    recorder.watch(board.showVideoRenderer());
    QVERIFY(board.showFocused());
    const QByteArray panelBefore = board.panelCommands();

    w.slot_sleep_mode_timer();
    QVERIFY(w.m_sharing->sleep_mode);
    QVERIFY(!w.m_sharing->lcd_off);
    QVERIFY(!w.m_sharing->touch_lock);
    QVERIFY(!w.m_preview->m_sleep_mode_led_timer->isActive());
    QCOMPARE(board.panelCommands(), panelBefore + "4");

    emit w.m_ts->sig_touch_event(1, 300, 200);
    QVERIFY(!w.m_sharing->sleep_mode);
    QCOMPARE(board.panelCommands(), panelBefore + "42");
    QCOMPARE(recorder.types(), QList<int>{QEvent::MouseButtonPress});
    QCOMPARE(recorder.seen[0].pos, QPointF(300, 200));
    QVERIFY(w.m_preview->m_sleep_mode_timer->isActive());
}

void tst_main_widget::wifiLinkLed_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("led");
    QTest::newRow("associated") << 0 << 99 << 1;
    QTest::newRow("associated, later position") << 10 << 99 << 1;
    QTest::newRow("lost") << -1 << 99 << 2;
    QTest::newRow("not the change code") << 10 << 98 << 2;
}

void tst_main_widget::wifiLinkLed()
{
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(int, led);
    Board board(false);
    main_widget& w = board.make();
    w.m_wifi->StopAPCheck();
    w.m_wifi->m_wifiStatus = status;
    emit w.m_wifi->onChangeWifiStatus(code);
    QCOMPARE(board.led(), led);
}

// USB power: charge mode starts with the display awake and the LED on the
// link; the display can go dark with red and the first colour by turns;
// a touch wakes it and is lost; without USB power the sleep timer runs
// again.
void tst_main_widget::chargeMode()
{
    Board board;
    Board::store("/kv_player/lcd_brightness", 2);
    Board::store("/kv_player/touch_lock_disable", 1);
    main_widget& w = board.make();
    w.m_wifi->StopAPCheck();
    w.m_wifi->m_wifiStatus = -1;
    QVERIFY(board.showFocused());
    Recorder recorder;
    recorder.watch(&w);
    sharing& s = *w.m_sharing;
    preview_widget& p = *w.m_preview;
    p.restart_sleep_mode_timer();
    w.lcd_sleep_mode(0);
    QVERIFY(s.lcd_off);
    const QByteArray panelBefore = board.panelCommands();

    emit w.m_lradc->sig_usb_state('1');
    QVERIFY(s.charge_mode);
    QVERIFY(!s.sleep_mode && !s.lcd_off);
    // The panel wakes ("9"); the charging screen, shown on the awake
    // display, switches the display output on ("11").
    QCOMPARE(board.panelCommands(), panelBefore + "91");
    QCOMPARE(board.led(), 2);
    QVERIFY(!p.m_sleep_mode_timer->isActive());
    QVERIFY(!p.m_sleep_mode_led_timer->isActive());

    board.root.writeFile("/sys/class/gpio_sw/PB2/data", "1");
    w.slot_charge_mode_timer();
    QVERIFY(s.charge_lcd_off);
    QCOMPARE(board.line("PB2"), QByteArray("0"));
    QVERIFY(p.m_charge_mode_led_timer->isActive());
    w.slot_charge_mode_led_timer();
    QCOMPARE(board.led(), 2);
    w.slot_charge_mode_led_timer();
    QCOMPARE(board.led(), 1);

    emit w.m_ts->sig_touch_event(1, 50, 50);
    QVERIFY(!s.charge_lcd_off);
    QVERIFY(!p.m_charge_mode_led_timer->isActive());
    QCOMPARE(board.led(), 2);
    QCOMPARE(board.panelCommands(), panelBefore + "919");
    QVERIFY(!p.m_sleep_mode_timer->isActive());
    // Input is lost while charging, awake or not.
    emit w.m_gpio->gpio_key_event(0, '1');
    emit w.m_gpio->gpio_key_event(0, '0');
    QVERIFY(recorder.seen.isEmpty());

    emit w.m_lradc->sig_usb_state('0');
    QVERIFY(!s.charge_mode);
    QVERIFY(p.m_sleep_mode_timer->isActive());
    emit w.m_gpio->gpio_key_event(0, '1');
    QCOMPARE(recorder.types(), QList<int>{QEvent::KeyPress});
}

// The board's display activates the window it shows; an X display without a
// window manager (Xvfb) does not, and on a build host the program's stand-in
// for the display activates the main window when it is shown, so the keys
// the drivers report reach a screen.
void tst_main_widget::takesFocusWhenShown()
{
    Board board;
    main_widget& w = board.make();
    LogCapture log;
    Recorder recorder;
    recorder.watch(&w);
    QSignalSpy modeLong(&w, &main_widget::sig_mode_long_pressed);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w, kWaitMs));
    QCOMPARE(QGuiApplication::focusWindow(), w.windowHandle());

    emit w.m_gpio->gpio_key_event(0, '1');
    emit w.m_gpio->gpio_key_event(0, '0');
    emit w.m_gpio->gpio_key_event(1, '1');
    emit w.m_gpio->gpio_longkey_event(1);
    QCOMPARE(recorder.types(), (QList<int>{QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress}));
    QCOMPARE(recorder.seen[0].key, int(Qt::Key_A));
    QCOMPARE(modeLong.count(), 1);
    QVERIFY(!log.messages().join('\n').contains(QLatin1String("focusWindow() is null")));
}

// Keys reach the screen in front, whichever window has the platform's focus
// (they do not wait for any activation): a screen that opens over another takes
// them, and when it closes the one left in front takes the next key at
// once.  A release goes where its press went: to a screen that another
// covered since, and to nothing once its screen closed.
void tst_main_widget::keysReachTheScreenLeftInFront()
{
    Board board;
    main_widget& w = board.make();
    QVERIFY(board.showFocused());
    LogCapture log;
    QDialog lower(&w);
    QDialog upper(&w);
    Recorder recorder;
    for (QDialog* screen : {&lower, &upper}) {
        screen->setGeometry(0, 0, 720, 480);
        screen->show();
        recorder.watch(screen);
    }
    auto seenBy = [&recorder](QObject* screen) {
        QList<int> out;
        for (const Recorder::Seen& seen : recorder.seen) {
            if (seen.receiver == screen)
                out << seen.type;
        }
        return out;
    };
    const QList<int> click{QEvent::KeyPress, QEvent::KeyRelease};

    emit w.m_gpio->gpio_key_event(2, '1');
    emit w.m_gpio->gpio_key_event(2, '0');
    QCOMPARE(seenBy(&upper), click);
    QVERIFY(seenBy(&lower).isEmpty());
    recorder.seen.clear();

    // The screen in front closes; the next key reaches the one beneath,
    // without waiting for anything to activate it.
    upper.hide();
    emit w.m_gpio->gpio_key_event(2, '1');
    emit w.m_gpio->gpio_key_event(2, '0');
    QCOMPARE(seenBy(&lower), click);
    QCOMPARE(recorder.seen[0].key, int(Qt::Key_D));
    QVERIFY(seenBy(&upper).isEmpty());
    recorder.seen.clear();

    // Pressed on the lower screen, released after the upper one opened.
    emit w.m_gpio->gpio_key_event(0, '1');
    upper.show();
    emit w.m_gpio->gpio_key_event(0, '0');
    QCOMPARE(seenBy(&lower), click);
    QVERIFY(seenBy(&upper).isEmpty());
    recorder.seen.clear();

    // Pressed on the upper screen, released after it closed: dropped.
    emit w.m_gpio->gpio_key_event(1, '1');
    upper.hide();
    emit w.m_gpio->gpio_key_event(1, '0');
    QCOMPARE(seenBy(&upper), QList<int>{QEvent::KeyPress});
    QVERIFY(seenBy(&lower).isEmpty());
    QVERIFY(log.messages().join('\n').contains(QLatin1String("release of a closed screen dropped")));

    // The last screen closes: the main window takes the keys.
    lower.hide();
    Recorder mainWindow;
    mainWindow.watch(&w);
    emit w.m_gpio->gpio_key_event(1, '1');
    QCOMPARE(mainWindow.types(), QList<int>{QEvent::KeyPress});
}

// Driver reports reach the screen the rules name: the video renderer, a
// quick menu for slides, the screen in front; the mode key's long press
// with no renderer on screen asks for the power menu.
void tst_main_widget::driverReportsReachScreens()
{
    Board board;
    Board::store("/kv_player/touch_lock_disable", 1);
    main_widget& w = board.make();
    QVERIFY(board.showFocused());
    QSignalSpy modeLong(&w, &main_widget::sig_mode_long_pressed);
    Recorder recorder;
    recorder.watch(&w);
    gopro_mode_widget* menu = w.m_preview->m_gopro_mode_widget;
    recorder.watch(menu);

    // No renderer: the long press of the mode key goes to the live preview
    // as a request (with no camera known it opens the power-off message),
    // the shutter key to the screen in front, that message; nothing to the
    // main window beneath.
    emit w.m_gpio->gpio_longkey_event(1);
    QCOMPARE(modeLong.count(), 1);
    QWidget* message = w.m_preview->m_power_off_msg;
    QVERIFY(message->isVisible());
    recorder.watch(message->windowHandle());
    emit w.m_gpio->gpio_key_event(0, '1');
    emit w.m_gpio->gpio_longkey_event(0);
    QCOMPARE(recorder.types(), (QList<int>{QEvent::KeyPress, 65531}));
    QCOMPARE(recorder.seen[0].receiver, message->windowHandle());
    QCOMPARE(recorder.seen[1].receiver, message->windowHandle());
    recorder.seen.clear();

    playback_play_video* video = board.showVideoRenderer();
    recorder.watch(video);
    emit w.m_gpio->gpio_longkey_event(1);
    QCOMPARE(modeLong.count(), 1);
    QCOMPARE(recorder.types(), QList<int>{65530});
    QCOMPARE(recorder.seen[0].receiver, video);
    recorder.seen.clear();
    // The video screen handed over to the power menu on that long press:
    // it comes back for the touches below.
    QVERIFY(video->isHidden());
    video->show();

    // A slide with the camera-mode menu open goes to the menu even with a
    // renderer on screen; the finger-down goes to the renderer.
    menu->show();
    emit w.m_ts->sig_touch_event(1, 100, 200);
    emit w.m_ts->sig_touch_event(6, 400, 200);
    QCOMPARE(recorder.types(), (QList<int>{QEvent::MouseButtonPress, 65535}));
    QCOMPARE(recorder.seen[0].receiver, video);
    QCOMPARE(recorder.seen[1].receiver, menu);
    QCOMPARE(recorder.seen[1].pos, QPointF(400, 200));
}

// The desktop's keys A, S, D act as the three hardware keys, through the
// same routing: a press and a release, or a long press without release.
// Other keys reach nothing.  The stand-in's clock is the test's: a press
// released before the long-press time is a press however late the event
// loop comes round.
void tst_main_widget::desktopKeysActAsHardwareKeys()
{
    Board board;
    main_widget& w = board.make();
    QVERIFY(w.m_desktop_input);
    auto now = std::make_shared<qint64>(0);
    DesktopInputTestAccess::setClock(*w.m_desktop_input, [now] { return *now; });
    QVERIFY(board.showFocused());
    QSignalSpy keys(w.m_desktop_input, &desktop_input::key_event);
    QSignalSpy longKeys(w.m_desktop_input, &desktop_input::longkey_event);
    QSignalSpy modeLong(&w, &main_widget::sig_mode_long_pressed);
    Recorder recorder;
    recorder.watch(&w);
    QWindow* window = w.windowHandle();

    // Held one millisecond short of the long-press time: the timer firing
    // then is not a long press.
    QTest::keyPress(window, Qt::Key_A);
    *now += desktop_input::kLongPressMs - 1;
    DesktopInputTestAccess::longTimerFires(*w.m_desktop_input, 0);
    QTest::keyRelease(window, Qt::Key_A);
    QTest::keyClick(window, Qt::Key_D);
    QTest::keyClick(window, Qt::Key_Q);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(longKeys.count(), 0);
    QCOMPARE(keys.count(), 4);
    QCOMPARE(keys.at(0).at(0).toInt(), 0);
    QCOMPARE(keys.at(0).at(1).value<char>(), '1');
    QCOMPARE(keys.at(1).at(1).value<char>(), '0');
    QCOMPARE(keys.at(2).at(0).toInt(), 2);
    // Only what the routing sent reached the window's widget.
    QCOMPARE(recorder.types(),
             (QList<int>{QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease}));
    for (const Recorder::Seen& seen : recorder.seen)
        QVERIFY(!seen.spontaneous);
    QCOMPARE(recorder.seen[0].key, int(Qt::Key_A));
    QCOMPARE(recorder.seen[2].key, int(Qt::Key_D));
    recorder.seen.clear();

    // Held to the long-press time: the timer, still running, makes it a
    // long press, and the release is dropped as the key driver drops it.
    QTest::keyPress(window, Qt::Key_S);
    *now += desktop_input::kLongPressMs - 1;
    DesktopInputTestAccess::longTimerFires(*w.m_desktop_input, 1);
    QCOMPARE(longKeys.count(), 0);
    *now += 1;
    QTRY_COMPARE_WITH_TIMEOUT(longKeys.count(), 1, kWaitMs);
    QTest::keyRelease(window, Qt::Key_S);
    QCOMPARE(longKeys.at(0).at(0).toInt(), 1);
    QCOMPARE(keys.count(), 5);
    QCOMPARE(modeLong.count(), 1);
    QCOMPARE(recorder.types(), QList<int>{QEvent::KeyPress});
}

// The mouse acts as the touch panel: a click is a finger down and up at
// the panel's point, a drag is one of the four slides.
void tst_main_widget::desktopMouseActsAsTouchPanel()
{
    Board board;
    Board::store("/kv_player/touch_lock_disable", 1);
    main_widget& w = board.make();
    QVERIFY(board.showFocused());
    QSignalSpy touches(w.m_desktop_input, &desktop_input::touch_event);
    Recorder recorder;
    recorder.watch(&w);
    QWindow* window = w.windowHandle();

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QCOMPARE(touches.count(), 2);
    QCOMPARE(touches.at(0).at(0).toInt(), 1);
    QCOMPARE(touches.at(1).at(0).toInt(), 2);
    const int x = touches.at(0).at(1).toInt();
    const int y = touches.at(0).at(2).toInt();
    QVERIFY2(qAbs(x - 200) <= 2 && qAbs(y - 100) <= 2, qPrintable(QString("%1,%2").arg(x).arg(y)));
    QCOMPARE(recorder.types(), (QList<int>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    for (const Recorder::Seen& seen : recorder.seen)
        QVERIFY(!seen.spontaneous);
    recorder.seen.clear();

    struct Drag {
        QPoint from, to;
        int code;
    };
    for (const Drag& drag : {Drag{{100, 240}, {600, 240}, 6}, Drag{{600, 240}, {100, 250}, 7},
                             Drag{{360, 50}, {360, 400}, 8}, Drag{{360, 400}, {370, 50}, 9}}) {
        touches.clear();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, drag.from);
        QTest::mouseMove(window, drag.to);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, drag.to);
        QCOMPARE(touches.count(), 2);
        QCOMPARE(touches.at(1).at(0).toInt(), drag.code);
        QCOMPARE(recorder.types().last(), input_events::touch_type(drag.code));
        QCOMPARE(recorder.seen.last().receiver, &w);
    }
    // A short drag is a tap.
    touches.clear();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(330, 310));
    QCOMPARE(touches.at(1).at(0).toInt(), 2);
}

// Start-up against a simulated camera: the Wi-Fi watch sees the network
// joined, the camera thread identifies the camera with the network's key
// as its password and reads its status.
void tst_main_widget::startUpAgainstSimulator_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK";
    QTest::newRow("HERO3 Black, password") << "GOPRO3 BLACK";
}

void tst_main_widget::startUpAgainstSimulator()
{
    QFETCH(QString, model);
    Board board;
    camera_sim::SimOptions options;
    options.model = model;
    options.password = kKey;
    camera_sim::SimulatorThread sim(options);
    QString error;
    QVERIFY2(sim.start(&error), qPrintable(error));
    QHash<quint16, quint16> ports;
    const QMap<int, quint16> map = sim.simulator()->ports();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        ports.insert(quint16(it.key()), it.value());
    TestRoot::pointCamera(ports);

    main_widget& w = board.make();
    QVERIFY(w.m_camera->isRunning());
    QVERIFY(!w.m_camera->isPasswordNull());
    QTRY_COMPARE_WITH_TIMEOUT(board.led(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(w.m_camera->getCurrentModel(), model, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(w.m_camera->getCurrentMode() != QLatin1String("X"), kWaitMs);
    QVERIFY(w.m_camera->isRunning());
    board.w.reset();
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    tst_main_widget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_widget.moc"
