// The shared-state object of remote_ui_a: what it creates and in which
// order, what it starts (nothing), the order in which it lets go at the end
// with every thread running, the start values of its state and records, the
// six device settings with their side effects, the camera operations seen
// through the camera's command queue, the self-timer, the on-screen marks
// and the Wi-Fi glue.
#include "app_core_support.h"
#include "file_downloader.h"
#include "sunxi_gpio.h"
#include "sunxi_lradc.h"
#include "sunxi_ts.h"
#include "thumbnaildata.h"
#include "wifi.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace app_core_test;

namespace {

// QTRY_* waits return as soon as their condition holds, so this value only limits how long a
// failing check hangs. It never shortens or paces a passing run.
constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time

// A board with a sysroot, fake tools and the panel device, and the shared
// object made on it.
struct Board {
    // Declared before s, so it is destroyed after s. The shared object still reads settings and
    // runs tools below this sysroot while it is being destroyed.
    TestRoot root;
    // Stays empty until make() is called. This lets a test store settings or write files that the
    // constructor must find first.
    std::unique_ptr<sharing> s;

    // Creates an empty panel device file. Brightness writes then land in a file that
    // brightnessAppliedAtOnce can read back, and an untouched file reads back as empty.
    Board() { root.writeFile("/dev/example", QByteArray()); }
    // Destroys the shared object explicitly, while the sysroot still exists. Its destructor can
    // then log and stop its threads against a live root.
    ~Board() { s.reset(); }

    // Construction is deferred to this call. startValuesFollowStoredSettings and
    // settingNotANumberReadsZero store values between Board() and make(), because the constructor
    // reads them once.
    sharing& make()
    {
        s = std::make_unique<sharing>();
        return *s;
    }
    // Dereferences s->cam, so it is valid only after make().
    camera& cam() { return *s->cam; }
    // Returns the camera's queued commands as "VERB,ARG" texts, such as "POWER,OFF". The
    // camera-operation checks compare these texts instead of anything sent on a network.
    QStringList queue() { return A::queue(*s->cam); }
};

// Writes one settings key as another program (or an earlier run) left it.
void storeSetting(const QString& key, const QVariant& value)
{
    // Writes through a default-constructed QSettings. This is the same store the shared object's
    // constructor reads, as the stored-settings rows show.
    QSettings settings;
    settings.setValue(key, value);
}

// The settings file as a plain INI file.
QVariant fileValue(const TestRoot& root, const QString& key)
{
    // Opens the file by its path below the sysroot in INI format, bypassing the default QSettings
    // lookup. The check therefore sees where the value really landed. Callers pass keys without
    // the leading slash, so "/kv_player/osd" is read as group kv_player, key osd.
    QSettings file(root.path("/root/.config/ombra-k/player.conf"), QSettings::IniFormat);
    return file.value(key);
}

using Getter = int (sharing::*)();
using Setter = void (sharing::*)(int);

// Binds a row name, its settings key and member-function pointers to its getter and setter. One
// data-driven slot can then cover all six settings.
struct SettingRow {
    const char* name;
    const char* key;
    Getter get;
    Setter set;
};

// The names must be unique, because settingNamed returns the first row whose name matches.
const SettingRow kSettings[] = {
    {"lcd_brightness", "/kv_player/lcd_brightness", &sharing::get_ombra_setting_lcd_brightness,
     &sharing::set_ombra_setting_lcd_brightness},
    {"lcd_sleep", "/kv_player/lcd_sleep", &sharing::get_ombra_setting_lcd_sleep,
     &sharing::set_ombra_setting_lcd_sleep},
    {"osd", "/kv_player/osd", &sharing::get_ombra_setting_osd, &sharing::set_ombra_setting_osd},
    {"touch_lock_disable", "/kv_player/touch_lock_disable", &sharing::get_ombra_setting_touch_lock_disable,
     &sharing::set_ombra_setting_touch_lock_disable},
    {"video_record_timer", "/kv_player/video_record_timer", &sharing::get_ombra_setting_video_record_timer,
     &sharing::set_ombra_setting_video_record_timer},
    {"photo_record_timer", "/kv_player/photo_record_timer", &sharing::get_ombra_setting_photo_record_timer,
     &sharing::set_ombra_setting_photo_record_timer},
};

// A linear search through kSettings. An unknown name reaches qFatal, which aborts the whole run
// instead of returning, so no return is needed after the loop.
const SettingRow& settingNamed(const QString& name)
{
    for (const SettingRow& row : kSettings) {
        if (name == QLatin1String(row.name))
            return row;
    }
    qFatal("no setting %s", qPrintable(name));
}

// What the live renderer does with a shutter press while the camera does not
// record and a card is in: arm from the settings, then shoot at once, start
// the countdown or cancel a running one.
void pressShutter(sharing& s)
{
    // Re-reads the stored self-timer settings on every press. A setting changed between presses
    // takes effect on the next press, as selfTimerRunsOnItsTimer shows when it stores 0 and
    // presses again.
    s.set_record_timer();
    // Three branches. If the timer is not armed, any running countdown is stopped and the shot
    // goes out at once. If it is armed and idle, the countdown starts. If it is armed and already
    // counting, the countdown is cancelled.
    if (!s.record_timer_enabled) {
        if (s.record_timer->isActive())
            s.record_timer->stop();
        s.record_timer_visible = false;
        // Queues "OPERATION,START" or "OPERATION,STOP", depending on what the camera reports about
        // recording (see shutter).
        s.operation_gopro_recording();
    } else if (!s.record_timer->isActive()) {
        // Makes the countdown visible before the first tick; slot_record_timer_count then fills in
        // the text on each one-second tick.
        s.record_timer_visible = true;
        s.record_timer->start();
    } else {
        // A cancel leaves a null text, while a completed countdown leaves an empty, non-null one.
        // countdownTicks checks the latter.
        s.record_timer_text = QString();
        s.record_timer_visible = false;
        s.record_timer->stop();
    }
}

}  // namespace

// QtTest runs these slots in declaration order, and each *_data slot feeds the rows of the slot
// with the same name. Every slot builds its own Board, so objects and tool calls do not carry over
// between slots.
class tst_sharing : public QObject {
    Q_OBJECT

private slots:
    // construction and destruction
    void constructionCreatesInOrderAndStartsNothing();
    void startValues();
    void startValuesFollowStoredSettings_data();
    void startValuesFollowStoredSettings();
    void destructionOrderWithThreadsRunning();

    // device settings
    void settingDefaultsToZero_data();
    void settingDefaultsToZero();
    void settingStoredAsGiven_data();
    void settingStoredAsGiven();
    void settingNotANumberReadsZero();
    void brightnessAppliedAtOnce_data();
    void brightnessAppliedAtOnce();
    void touchLockClearedOnlyByOne();
    void osdZeroShowsDisplay();
    void storingSelfTimerDoesNotArmIt();

    // records
    void resetsKeepStrings();
    void mediaPageCopy();
    void deleteKind_data();
    void deleteKind();
    void modeMenuButton_data();
    void modeMenuButton();

    // camera operations
    void modelTests_data();
    void modelTests();
    void setGoproMode_data();
    void setGoproMode();
    void nextMode_data();
    void nextMode();
    void shutter_data();
    void shutter();
    void cameraPower_data();
    void cameraPower();
    void modeCopyAndChange();
    void availabilityAsksTheCamera();

    // self-timer
    void armSelfTimer_data();
    void armSelfTimer();
    void countdownTicks_data();
    void countdownTicks();
    void selfTimerRunsOnItsTimer();
    void selfTimerCancelled();

    // on-screen marks
    void highlightTag();
    void noCardWarning();
    void playerTimersHideTheirMarks();

    // Wi-Fi glue
    void networkListBeforeReconnect();
    void networkListOnReconnect();
    void networkListEmpty_data();
    void networkListEmpty();
    void scanStartAndStop();
    void levels();

    // output
    void logFormat();
    void tvOutputSwitch_data();
    void tvOutputSwitch();
};

// ---- construction and destruction ----------------------------------------------

void tst_sharing::constructionCreatesInOrderAndStartsNothing()
{
    Board b;
    sharing& s = b.make();

    // The owned objects and timers are its children, in the order made.
    QList<QObject*> owned = {s.gpio,           s.lradc,          s.ts, s.wifi_manager, s.cam,
                             s.thumbnail_data, s.file_downloader};
    // Listed in the order the constructor makes them. The expected interval and kind list below
    // pairs with this list index by index.
    const QList<QTimer*> timers = {s.volume_popup_timer,  s.playback_osd_timer,   s.screen_lock_timer,
                                   s.screen_unlock_timer, s.camera_battery_timer, s.ombra_battery_timer,
                                   s.record_timer,        s.charge_poweroff_timer};
    // The timers are appended after the other owned objects. The order check therefore also
    // requires all seven objects to be created before any timer.
    for (QTimer* timer : timers)
        owned << timer;
    // Keeps only the owned objects, in QObject::children() order. Other children of the dialog may
    // sit anywhere without affecting the comparison, and only the relative order is checked.
    QList<QObject*> children;
    for (QObject* child : s.children()) {
        if (owned.contains(child))
            children << child;
    }
    QCOMPARE(children, owned);
    for (QObject* object : owned)
        QCOMPARE(object->parent(), &s);

    // Intervals and kinds of the timers; none runs.
    const QList<QPair<int, bool>> expected = {{3000, true},  {3000, true},  {3000, true},  {3000, true},
                                              {1000, false}, {1000, false}, {1000, false}, {1000, false}};
    for (int i = 0; i < timers.size(); ++i) {
        QCOMPARE(timers[i]->interval(), expected[i].first);
        QCOMPARE(timers[i]->isSingleShot(), expected[i].second);
        QVERIFY(!timers[i]->isActive());
    }

    // Neither the camera thread, the catalogue thread nor the touch reader.
    QVERIFY(!s.cam->isRunning());
    QVERIFY(!s.thumbnail_data->isRunning());
    QVERIFY(!s.ts->isRunning());
    // A frameless dialog that is never shown; no tool was run.
    QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(s.isHidden());
    // Each entry of toolCalls() is one fake-tool run, given as its argument list starting with the
    // tool name (compare tvOutputSwitch). An empty list means construction ran no tool.
    QCOMPARE(b.root.toolCalls(), QList<QStringList>());
}

void tst_sharing::startValues()
{
    Board b;
    sharing& s = b.make();

    QVERIFY(s.touch_lock);  // no settings file: the lock is on
    QVERIFY(s.renderer_hidden);
    QVERIFY(s.startup_connection);
    QVERIFY(s.connection_screen_shown);
    QVERIFY(s.tag_highlight_ready);
    QVERIFY(s.test_flag);
    // The initializer list copies each flag's value at this moment, and every one must be false.
    for (bool flag : {s.power_off_all_pending,
                      s.lcd_off,
                      s.sleep_mode,
                      s.charge_lcd_off,
                      s.reconnect_requested,
                      s.current_network_exists,
                      s.reconnect_mode,
                      s.wifi_setting_active,
                      s.wifi_list_requested,
                      s.charge_screen_shown,
                      s.hero4_mode_submenu,
                      s.gl_lock_shown,
                      s.gl_unlock_shown,
                      s.renderer_starting,
                      s.stream_error_reconnect,
                      s.setting_changed,
                      s.quick_setting_open,
                      s.abnormal_network,
                      s.charge_mode,
                      s.wifi_disconnect_ready,
                      s.record_timer_visible})
        QVERIFY(!flag);
    QCOMPARE(s.wifi_level, 0);
    // The monitor's starting level, which it never reports by itself.
    QCOMPARE(s.ombra_battery, s.lradc->level);
    // The getter returns the stored level unchanged. Here that is the monitor's start value of 3,
    // because nothing has reported a level yet.
    QCOMPARE(s.get_ombra_battery(), 3);
    QCOMPARE(s.hero4_mode_category, 0);
    QCOMPARE(s.camera_battery_step, 0);
    QCOMPARE(s.ombra_battery_step, 0);

    // Texts: the network names empty, the targets and modes not yet given.
    QVERIFY(!s.current_ssid.isNull() && s.current_ssid.isEmpty());
    QVERIFY(!s.current_bssid.isNull() && s.current_bssid.isEmpty());
    QVERIFY(s.target_ssid.isNull());
    QVERIFY(s.target_password.isNull());
    QVERIFY(s.m_current_mode.isNull());
    QVERIFY(s.m_current_sub_mode.isNull());
    // The previous mode starts as an empty string. modeCopyAndChange relies on the first "X"
    // differing from it.
    QVERIFY(!s.prev_gopro_mode_s.mode.isNull() && s.prev_gopro_mode_s.mode.isEmpty());
    QVERIFY(!s.prev_gopro_mode_s.sub_mode.isNull() && s.prev_gopro_mode_s.sub_mode.isEmpty());
    QVERIFY(s.m_time_boot_speed.isNull());

    // Self-timer on a fresh device: off.
    QVERIFY(!s.record_timer_enabled);
    QCOMPARE(s.record_timer_seconds, 0);

    // Records after their resets.
    QVERIFY(s.gl_renderer_s.osd_visible);
    QVERIFY(!s.gl_renderer_s.tag_highlight_osd);
    QVERIFY(!s.gl_renderer_s.no_card_osd);
    QCOMPARE(s.gl_renderer_s.gl_menu, 0);
    QCOMPARE(s.gl_renderer_s.focus_button, 0);
    for (bool enabled : s.gl_renderer_s.button_enabled)
        QVERIFY(enabled);
    // The player volume resets to 10, not 0.
    QCOMPARE(s.playback_play_video_Info_s.volume, 10);
    QVERIFY(s.playback_play_video_Info_s.osd_shown);
    QVERIFY(!s.playback_play_video_Info_s.playback_active);
    QVERIFY(!s.clock_widget_time_info_s.clock_shown);
}

void tst_sharing::startValuesFollowStoredSettings_data()
{
    QTest::addColumn<int>("touchLockDisable");
    QTest::addColumn<int>("videoTimer");
    QTest::addColumn<int>("photoTimer");
    QTest::addColumn<bool>("touchLock");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("seconds");
    // The camera has reported no mode: the photo self-timer applies.
    QTest::newRow("lock on, photo 5 s") << 0 << 0 << 2 << true << true << 5;
    QTest::newRow("lock off, video 3 s ignored") << 1 << 1 << 0 << false << false << 0;
    QTest::newRow("other lock value, photo 3 s") << 2 << 2 << 1 << false << true << 3;
}

void tst_sharing::startValuesFollowStoredSettings()
{
    QFETCH(int, touchLockDisable);
    QFETCH(int, videoTimer);
    QFETCH(int, photoTimer);
    Board b;
    // These keys must be written before make(), because the constructor reads them only once.
    storeSetting("/kv_player/touch_lock_disable", touchLockDisable);
    storeSetting("/kv_player/video_record_timer", videoTimer);
    storeSetting("/kv_player/photo_record_timer", photoTimer);
    sharing& s = b.make();
    QTEST(s.touch_lock, "touchLock");
    QTEST(s.record_timer_enabled, "armed");
    QTEST(s.record_timer_seconds, "seconds");
}

void tst_sharing::destructionOrderWithThreadsRunning()
{
    Board b;
    sharing& s = b.make();
    // Starts each of the three threads. The isRunning checks below confirm they are live before
    // teardown.
    s.cam->setCommandThread();
    s.thumbnail_data->setCommandThread();
    s.ts->setCommandThread();
    QVERIFY(s.cam->isRunning());
    QVERIFY(s.thumbnail_data->isRunning());
    QVERIFY(s.ts->isRunning());

    QStringList order;
    // This order follows construction order except for the last two timers: charge_poweroff_timer
    // is expected to go before record_timer, the reverse of how they were made.
    const QList<QPair<QObject*, QString>> watched = {
        {s.gpio, "gpio"},
        {s.lradc, "lradc"},
        {s.ts, "ts"},
        {s.wifi_manager, "wifi"},
        {s.cam, "camera"},
        {s.thumbnail_data, "thumbnaildata"},
        {s.file_downloader, "File_Downloader"},
        {s.volume_popup_timer, "volume_popup_timer"},
        {s.playback_osd_timer, "playback_osd_timer"},
        {s.screen_lock_timer, "screen_lock_timer"},
        {s.screen_unlock_timer, "screen_unlock_timer"},
        {s.camera_battery_timer, "camera_battery_timer"},
        {s.ombra_battery_timer, "ombra_battery_timer"},
        {s.charge_poweroff_timer, "charge_poweroff_timer"},
        {s.record_timer, "record_timer"},
    };
    // A thread still running when its object goes would end the test with a
    // fatal error; each destructor waits for its own thread.
    for (const auto& entry : watched) {
        // The name is captured by value because entry goes out of scope. order is captured by
        // reference and outlives every destroyed signal, since they all fire inside b.s.reset().
        const QString name = entry.second;
        QObject::connect(entry.first, &QObject::destroyed, [&order, name] { order << name; });
    }
    QStringList expected;
    for (const auto& entry : watched)
        expected << entry.second;

    // Runs the destructor while the sysroot still exists. Each child emits destroyed as it goes,
    // appending to order.
    b.s.reset();
    QCOMPARE(order, expected);
}

// ---- device settings -----------------------------------------------------------

void tst_sharing::settingDefaultsToZero_data()
{
    QTest::addColumn<QString>("setting");
    // Each row is named after its setting, so a failure names the setting directly.
    for (const SettingRow& row : kSettings)
        QTest::newRow(row.name) << QString(row.name);
}

void tst_sharing::settingDefaultsToZero()
{
    QFETCH(QString, setting);
    Board b;
    sharing& s = b.make();
    // No settings file exists yet, so the getter falls back to 0 instead of reading a stored
    // value.
    QVERIFY(!b.root.exists("/root/.config/ombra-k/player.conf"));
    // Calls the getter through a member-function pointer. The parentheses around s.*ptr are needed
    // because the call binds tighter than .*.
    QCOMPARE((s.*settingNamed(setting).get)(), 0);
}

void tst_sharing::settingStoredAsGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    for (const SettingRow& row : kSettings) {
        // Three rows per setting, such as "osd 2", "osd 7" and "osd -3": 18 rows in all.
        QTest::newRow(QByteArray(row.name) + " 2") << QString(row.name) << 2;
        // Out of range values are kept as they are.
        QTest::newRow(QByteArray(row.name) + " 7") << QString(row.name) << 7;
        QTest::newRow(QByteArray(row.name) + " -3") << QString(row.name) << -3;
    }
}

void tst_sharing::settingStoredAsGiven()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    Board b;
    sharing& s = b.make();
    const SettingRow& setting = settingNamed(name);
    (s.*setting.set)(value);
    QCOMPARE((s.*setting.get)(), value);
    // In the settings file below the sysroot, under its own key, with no
    // other key touched.
    QVERIFY(b.root.exists("/root/.config/ombra-k/player.conf"));
    // The leading slash is dropped with mid(1); in the INI file the key is read as group and name,
    // for example kv_player/osd.
    QCOMPARE(fileValue(b.root, QString(setting.key).mid(1)).toInt(), value);
    QSettings file(b.root.path("/root/.config/ombra-k/player.conf"), QSettings::IniFormat);
    // Exactly one key in the file. The setter writes only its own setting and persists nothing
    // else alongside it.
    QCOMPARE(file.allKeys(), QStringList{QString(setting.key).mid(1)});
}

void tst_sharing::settingNotANumberReadsZero()
{
    Board b;
    // lcd_sleep holds a non-number and lcd_brightness is empty; osd is a valid number to show
    // parsing still works.
    QVERIFY(b.root.writeFile("/root/.config/ombra-k/player.conf",
                             "[kv_player]\nlcd_sleep=abc\nosd=2\nlcd_brightness=\n"));
    sharing& s = b.make();
    // Both unparsable values read as 0. The valid osd=2 next to them reads normally.
    QCOMPARE(s.get_ombra_setting_lcd_sleep(), 0);
    QCOMPARE(s.get_ombra_setting_lcd_brightness(), 0);
    QCOMPARE(s.get_ombra_setting_osd(), 2);
}

void tst_sharing::brightnessAppliedAtOnce_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("panel");
    // The byte arrays are built with an explicit size of 3, because a plain literal would end at
    // its first zero byte. The panel contents are compared byte for byte, including the trailing
    // zeros.
    QTest::newRow("High") << 0 << QByteArray("2\0\0", 3);
    QTest::newRow("Low") << 2 << QByteArray("4\0\0", 3);
    // Stored, but the panel has no such level.
    QTest::newRow("out of range") << 5 << QByteArray();
}

void tst_sharing::brightnessAppliedAtOnce()
{
    QFETCH(int, level);
    QFETCH(QByteArray, panel);
    Board b;
    sharing& s = b.make();
    s.set_ombra_setting_lcd_brightness(level);
    // Board created the panel file empty. An empty read for level 5 therefore shows that nothing
    // was written, while the level is still stored and read back.
    QCOMPARE(b.root.readFile("/dev/example"), panel);
    QCOMPARE(s.get_ombra_setting_lcd_brightness(), level);
}

void tst_sharing::touchLockClearedOnlyByOne()
{
    Board b;
    sharing& s = b.make();
    QVERIFY(s.touch_lock);
    s.set_ombra_setting_touch_lock_disable(0);
    QVERIFY(s.touch_lock);
    // Only 1 clears the lock; 2 counts the same as 0 here.
    s.set_ombra_setting_touch_lock_disable(2);
    QVERIFY(s.touch_lock);
    s.set_ombra_setting_touch_lock_disable(1);
    QVERIFY(!s.touch_lock);
    // Switching the lock back on does not lock the screen.
    s.set_ombra_setting_touch_lock_disable(0);
    QVERIFY(!s.touch_lock);
    QCOMPARE(s.get_ombra_setting_touch_lock_disable(), 0);
}

void tst_sharing::osdZeroShowsDisplay()
{
    Board b;
    sharing& s = b.make();
    // Preset to false so that a change is visible. Setting 1 leaves the flag as it is, and only 0
    // sets it back to visible.
    s.gl_renderer_s.osd_visible = false;
    s.set_ombra_setting_osd(1);
    QVERIFY(!s.gl_renderer_s.osd_visible);
    s.set_ombra_setting_osd(0);
    QVERIFY(s.gl_renderer_s.osd_visible);
}

void tst_sharing::storingSelfTimerDoesNotArmIt()
{
    Board b;
    sharing& s = b.make();
    // Storing only persists the value. Arming happens in set_record_timer, which reads photo
    // setting 2 as 5 s because the camera has reported no mode.
    s.set_ombra_setting_photo_record_timer(2);
    QVERIFY(!s.record_timer_enabled);
    QCOMPARE(s.record_timer_seconds, 0);
    s.set_record_timer();
    QVERIFY(s.record_timer_enabled);
    QCOMPARE(s.record_timer_seconds, 5);
}

// ---- records ---------------------------------------------------------------------

void tst_sharing::resetsKeepStrings()
{
    Board b;
    sharing& s = b.make();
    // A reference, so the effect of the reset is seen on the shared object's own record.
    gl_renderer_info& gl = s.gl_renderer_s;
    gl.osd_visible = false;
    gl.tag_highlight_osd = true;
    gl.no_card_osd = true;
    gl.press_x = 5;
    gl.gl_menu = 2;
    gl.arrow_state[3] = 2;
    gl.focus_button = 4;
    gl.button_state[5] = 2;
    gl.button_enabled[1] = false;
    // Every non-string field set above returns to its start value: counters and states to 0, OSD
    // visible, marks off and buttons enabled.
    s.init_gl_renderer_struct();
    QVERIFY(gl.osd_visible);
    QVERIFY(!gl.tag_highlight_osd && !gl.no_card_osd);
    QCOMPARE(gl.press_x, 0);
    QCOMPARE(gl.gl_menu, 0);
    QCOMPARE(gl.arrow_state[3], 0);
    QCOMPARE(gl.focus_button, 0);
    QCOMPARE(gl.button_state[5], 0);
    QVERIFY(gl.button_enabled[1]);

    playback_play_video_Info& video = s.playback_play_video_Info_s;
    video.playback_active = true;
    video.osd_shown = false;
    video.recording_started = true;
    video.control_states[2] = 2;
    video.volume_button_states[1] = 1;
    video.volume = 3;
    video.interrupted = true;
    video.resume_position_ms = 61000;
    video.seek_pending = true;
    video.seek_target_ms = 12000;
    // Set before the reset and expected unchanged after it: the reset leaves string fields alone.
    video.play_button_image = "play_";
    s.init_playback_play_video_struct();
    QVERIFY(!video.playback_active);
    QVERIFY(video.osd_shown);
    QVERIFY(!video.recording_started);
    QCOMPARE(video.control_states[2], 0);
    QCOMPARE(video.volume_button_states[1], 0);
    QCOMPARE(video.volume, 10);
    QVERIFY(!video.interrupted);
    QCOMPARE(video.resume_position_ms, 0);
    QVERIFY(!video.seek_pending);
    QCOMPARE(video.seek_target_ms, 0);
    QCOMPARE(video.play_button_image, QStringLiteral("play_"));

    // The whole reset of the shared state brings both back as well.
    gl.gl_menu = 1;
    video.volume = 0;
    s.clock_widget_time_info_s.clock_shown = true;
    s.prev_gopro_mode_s.mode = "VIDEO";
    // The full reset also resets both records, the clock flag and the previous mode, which goes
    // back to an empty, non-null string.
    s.init_sharing_variable();
    QCOMPARE(gl.gl_menu, 0);
    QCOMPARE(video.volume, 10);
    QVERIFY(!s.clock_widget_time_info_s.clock_shown);
    QCOMPARE(s.prev_gopro_mode_s.mode, QString(""));
}

void tst_sharing::mediaPageCopy()
{
    // Prefilled with "OLD" names and alternating loaded flags. Anything copy_from overwrites or
    // leaves alone then shows.
    media_page page;
    for (int i = 0; i < kMediaPageEntries; ++i) {
        page.mediaInfo.entry[i].media_name = QString("OLD%1").arg(i);
        page.mediaInfo.loaded[i] = (i % 2) == 0;
    }
    pageDoc::pageRecord record;
    record.curr_page = 2;
    record.total_file = 16;
    record.total_page = 3;
    record.m_media.media_count = 4;
    for (int i = 0; i < 4; ++i) {
        mediaEntry& e = record.m_media.entry[i];
        e.media_folder = "100GOPRO";
        // Pads to four digits with zeros, so entry 3 is "GOPR0003.JPG".
        e.media_name = QString("GOPR%1.JPG").arg(i, 4, 10, QChar('0'));
        e.media_type = i == 3 ? "timelapse" : "photo";
        e.media_split = i == 1 ? 1 : 0;
        e.media_group_no = i == 3 ? 7 : 0;
        e.media_group_count = i == 3 ? 30 : 1;
        // Only entry 3 is a group of 30 with two listed files. The copy must carry both the count
        // and the list.
        if (i == 3)
            e.media_group_files = {"G0070001.JPG", "G0070002.JPG"};
    }
    // Copies the page counters, the count and the first media_count entries. Entries past the
    // count and the loaded flags are left alone, as checked below.
    page.copy_from(record);
    QCOMPARE(page.curr_page, 2);
    QCOMPARE(page.total_file, 16);
    QCOMPARE(page.total_page, 3);
    QCOMPARE(page.mediaInfo.media_count, 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(page.mediaInfo.entry[i].media_name, record.m_media.entry[i].media_name);
        QCOMPARE(page.mediaInfo.entry[i].media_type, record.m_media.entry[i].media_type);
        QCOMPARE(page.mediaInfo.entry[i].media_split, record.m_media.entry[i].media_split);
    }
    QCOMPARE(page.mediaInfo.entry[3].media_group_count, 30);
    QCOMPARE(page.mediaInfo.entry[3].media_group_files.size(), 2);
    // Entries past the count and the download results are left alone.
    QCOMPARE(page.mediaInfo.entry[4].media_name, QStringLiteral("OLD4"));
    QCOMPARE(page.mediaInfo.entry[5].media_name, QStringLiteral("OLD5"));
    for (int i = 0; i < kMediaPageEntries; ++i)
        QCOMPARE(page.mediaInfo.loaded[i], (i % 2) == 0);

    // A count the page cannot hold copies no more than the page has.
    record.m_media.media_count = 99;
    page.copy_from(record);
    QCOMPARE(page.mediaInfo.media_count, 99);
    QCOMPARE(page.mediaInfo.entry[5].media_name, record.m_media.entry[5].media_name);
}

void tst_sharing::deleteKind_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("hero4");
    QTest::addColumn<int>("kind");
    // Rows show that more than one selected entry gives DELETE_SELECTED whatever the group and
    // split values. For a single entry, a group count above 1 gives DELETE_GROUP on both families.
    // Split 1 gives DELETE_SPLIT only when hero4 is false.
    QTest::newRow("time-lapse group of 30") << 1 << 30 << 0 << false << int(DELETE_GROUP);
    QTest::newRow("group on a HERO4") << 1 << 2 << 0 << true << int(DELETE_GROUP);
    QTest::newRow("split video HERO3") << 1 << 1 << 1 << false << int(DELETE_SPLIT);
    QTest::newRow("split video HERO4") << 1 << 1 << 1 << true << int(DELETE_SINGLE);
    QTest::newRow("single file HERO3") << 1 << 1 << 0 << false << int(DELETE_SINGLE);
    QTest::newRow("three entries") << 3 << 30 << 1 << false << int(DELETE_SELECTED);
}

void tst_sharing::deleteKind()
{
    QFETCH(int, count);
    QFETCH(int, groupCount);
    QFETCH(int, split);
    QFETCH(bool, hero4);
    // Only index 0 is filled, since the single-entry cases look at the first selected entry.
    playback_delete_Info selection;
    selection.selected_count = count;
    selection.group_count[0] = groupCount;
    selection.split[0] = split;
    QTEST(playback_delete_kind_for(selection, hero4), "kind");
}

void tst_sharing::modeMenuButton_data()
{
    QTest::addColumn<bool>("hero4");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("button");
    // With the current button 5, the function returns the button for a mode it knows and 5
    // otherwise. With hero4 set, PLAYBACK gives 3, MULTISHOT 2 and SETTING 4, and BURST keeps 5.
    // Without it, TIMELAPSE gives 3 and PHOTO 1, while PLAYBACK and unknown names keep 5.
    QTest::newRow("HERO4 PLAYBACK") << true << "PLAYBACK" << 3;
    QTest::newRow("HERO4 MULTISHOT") << true << "MULTISHOT" << 2;
    QTest::newRow("HERO4 SETTING") << true << "SETTING" << 4;
    QTest::newRow("HERO4 BURST keeps") << true << "BURST" << 5;
    QTest::newRow("HERO3 TIMELAPSE") << false << "TIMELAPSE" << 3;
    QTest::newRow("HERO3 PHOTO") << false << "PHOTO" << 1;
    QTest::newRow("HERO3 PLAYBACK keeps") << false << "PLAYBACK" << 5;
    QTest::newRow("no mode keeps") << false << "X" << 5;
}

void tst_sharing::modeMenuButton()
{
    QFETCH(bool, hero4);
    QFETCH(QString, mode);
    QTEST(gl_renderer_mode_button(hero4, mode, 5), "button");
}

// ---- camera operations ---------------------------------------------------------

void tst_sharing::modelTests_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("hero4");
    QTest::addColumn<bool>("alive");
    QTest::addColumn<bool>("active");
    // "X" as the model means no camera: not alive, not active and not four-series.
    QTest::newRow("no camera") << "X"
                               << "" << false << false << false;
    // A known model counts as alive even with no mode, but active needs a mode as well.
    QTest::newRow("HERO3 BLACK, no mode") << "GOPRO3 BLACK"
                                          << "" << false << true << false;
    QTest::newRow("HERO3+ SILVER video") << "GOPRO3+SILVER"
                                         << "VIDEO" << false << true << true;
    QTest::newRow("HERO4 BLACK") << "GOPRO4 BLACK"
                                 << "PHOTO" << true << true << true;
    QTest::newRow("HERO4 SILVER") << "GOPRO4 SILVER"
                                  << "VIDEO" << true << true << true;
    QTest::newRow("HERO4 SESSION") << "GOPRO4 SESSION"
                                   << "MULTISHOT" << true << true << true;
}

void tst_sharing::modelTests()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), model, mode));
    QTEST(s.is_gopro_hero4(), "hero4");
    QTEST(s.is_gopro_alive(), "alive");
    QTEST(s.is_gopro_active(), "active");
    // The newer-firmware flag is the camera's own.
    QVERIFY(!s.is_new_gopro_hero4());
    s.cam->m_hero4_fw_new = true;
    QVERIFY(s.is_new_gopro_hero4());
}

void tst_sharing::setGoproMode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("queued");
    // On models where is_gopro_hero4 is false, and with no camera, the name is queued as CAM-MODE
    // unless it is already the current mode.
    QTest::newRow("HERO3 video to photo") << "GOPRO3 BLACK"
                                          << "VIDEO"
                                          << ""
                                          << "PHOTO" << QStringList{"CAM-MODE,PHOTO"};
    QTest::newRow("HERO3 already photo") << "GOPRO3 BLACK"
                                         << "PHOTO"
                                         << ""
                                         << "PHOTO" << QStringList{};
    QTest::newRow("HERO3+ to time-lapse") << "GOPRO3+BLACK"
                                          << "BURST"
                                          << ""
                                          << "TIMELAPSE" << QStringList{"CAM-MODE,TIMELAPSE"};
    QTest::newRow("no camera") << "X"
                               << ""
                               << ""
                               << "VIDEO" << QStringList{"CAM-MODE,VIDEO"};
    // When is_gopro_hero4 is true, the name picks the sub-mode command by the name alone, not by
    // the current mode. For example, "Continuous" from VIDEO queues PHOTO_SUB, and "Video + Photo"
    // from PHOTO queues VIDEO_SUB. Nothing is queued if it is already the current sub-mode.
    QTest::newRow("HERO4 already Video") << "GOPRO4 BLACK"
                                         << "VIDEO"
                                         << "Video"
                                         << "Video" << QStringList{};
    QTest::newRow("HERO4 looping to Video") << "GOPRO4 BLACK"
                                            << "VIDEO"
                                            << "Looping"
                                            << "Video" << QStringList{"VIDEO_SUB,Video"};
    QTest::newRow("HERO4 time-lapse video")
        << "GOPRO4 SILVER"
        << "VIDEO"
        << "Video"
        << "Time Lapse Video" << QStringList{"VIDEO_SUB,Time Lapse Video"};
    QTest::newRow("HERO4 video + photo") << "GOPRO4 SILVER"
                                         << "PHOTO"
                                         << "Single"
                                         << "Video + Photo" << QStringList{"VIDEO_SUB,Video + Photo"};
    QTest::newRow("HERO4 night photo") << "GOPRO4 BLACK"
                                       << "PHOTO"
                                       << "Single"
                                       << "Night" << QStringList{"PHOTO_SUB,Night"};
    QTest::newRow("HERO4 continuous") << "GOPRO4 SESSION"
                                      << "VIDEO"
                                      << "Video"
                                      << "Continuous" << QStringList{"PHOTO_SUB,Continuous"};
    QTest::newRow("HERO4 time lapse") << "GOPRO4 SESSION"
                                      << "MULTISHOT"
                                      << "Burst"
                                      << "Time Lapse" << QStringList{"MULTI_SUB,Time Lapse"};
    QTest::newRow("HERO4 night lapse") << "GOPRO4 BLACK"
                                       << "MULTISHOT"
                                       << "Burst"
                                       << "Night Lapse" << QStringList{"MULTI_SUB,Night Lapse"};
    QTest::newRow("HERO4 burst") << "GOPRO4 BLACK"
                                 << "PHOTO"
                                 << "Night"
                                 << "Burst" << QStringList{"MULTI_SUB,Burst"};
    // A name that no sub-mode has sends nothing.
    QTest::newRow("HERO4 unknown name") << "GOPRO4 BLACK"
                                        << "VIDEO"
                                        << "Video"
                                        << "PHOTO" << QStringList{};
}

void tst_sharing::setGoproMode()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, subMode);
    QFETCH(QString, name);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), model, mode, subMode));
    s.set_gopro_mode(name);
    QTEST(b.queue(), "queued");
}

void tst_sharing::nextMode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("queued");
    // Example: from VIDEO the camera's next mode is PHOTO; from MULTISHOT on a four-series model
    // it is SETTING.
    QTest::newRow("HERO4 video") << "GOPRO4 BLACK"
                                 << "VIDEO"
                                 << "CAM-MODE,PHOTO";
    QTest::newRow("HERO4 multi-shot") << "GOPRO4 SILVER"
                                      << "MULTISHOT"
                                      << "CAM-MODE,SETTING";
    QTest::newRow("HERO3 video") << "GOPRO3 BLACK"
                                 << "VIDEO"
                                 << "CAM-MODE,PHOTO";
    // Nothing to step to: the value is the placeholder, which the request
    // builder turns into no request.
    QTest::newRow("no camera") << "X"
                               << ""
                               << "CAM-MODE,X";
}

void tst_sharing::nextMode()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(QString, queued);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), model, mode));
    s.set_gopro_next_mode();
    QCOMPARE(b.queue(), QStringList{queued});
    // The queued argument always equals the camera's own getNextMode(), so set_gopro_next_mode
    // forwards what the camera computes.
    QCOMPARE(queued, "CAM-MODE," + s.cam->getNextMode());
}

void tst_sharing::shutter_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("queued");
    // START when the camera is not recording and STOP when it is, for both families. With no
    // camera it is START.
    QTest::newRow("HERO3 idle") << "GOPRO3 SILVER" << false << "OPERATION,START";
    QTest::newRow("HERO3 recording") << "GOPRO3 SILVER" << true << "OPERATION,STOP";
    QTest::newRow("HERO4 idle") << "GOPRO4 BLACK" << false << "OPERATION,START";
    QTest::newRow("HERO4 recording") << "GOPRO4 BLACK" << true << "OPERATION,STOP";
    QTest::newRow("no camera") << "X" << false << "OPERATION,START";
}

void tst_sharing::shutter()
{
    QFETCH(QString, model);
    QFETCH(bool, recording);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), model, "VIDEO"));
    setRecording(b.cam(), recording);
    // The camera reports recording as "O" and not recording as "X".
    QCOMPARE(s.cam->getIsRecording(), recording ? QStringLiteral("O") : QStringLiteral("X"));
    s.operation_gopro_recording();
    QTEST(b.queue().value(0), "queued");
    // Exactly one command per press.
    QCOMPARE(b.queue().size(), 1);
}

void tst_sharing::cameraPower_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("onQueued");
    // Power-off always queues "POWER,OFF". Power-on queues "POWER,ON" for every row except the
    // four-series models.
    QTest::newRow("HERO3 BLACK") << "GOPRO3 BLACK" << QStringList{"POWER,ON"};
    QTest::newRow("HERO3+ SILVER") << "GOPRO3+SILVER" << QStringList{"POWER,ON"};
    QTest::newRow("no camera") << "X" << QStringList{"POWER,ON"};
    // A HERO4 is woken by its packet; nothing is queued.
    QTest::newRow("HERO4 BLACK") << "GOPRO4 BLACK" << QStringList{};
    QTest::newRow("HERO4 SESSION") << "GOPRO4 SESSION" << QStringList{};
}

void tst_sharing::cameraPower()
{
    QFETCH(QString, model);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), model));
    s.power_off_gopro();
    QCOMPARE(b.queue(), QStringList{"POWER,OFF"});
    // Emptied so the power-on command is checked on its own.
    A::clearQueue(b.cam());
    s.power_on_gopro();
    QTEST(b.queue(), "onQueued");
}

void tst_sharing::modeCopyAndChange()
{
    Board b;
    sharing& s = b.make();
    camera& c = b.cam();

    // The first check after start always reports a change ("X" differs from
    // the empty start), an immediate second one none.
    QVERIFY(s.check_gopro_mode_change());
    // The no-camera mode "X" is stored as the new previous mode, so the immediate second check
    // finds no change.
    QCOMPARE(s.prev_gopro_mode_s.mode, QStringLiteral("X"));
    QVERIFY(!s.check_gopro_mode_change());

    // HERO3 family: the mode counts, the sub-mode is neither compared nor kept.
    QVERIFY(setCameraState(c, "GOPRO3+BLACK", "VIDEO"));
    QVERIFY(s.check_gopro_mode_change());
    QVERIFY(!s.check_gopro_mode_change());
    // A sub-mode change on this family is not reported, and the stored sub-mode stays an empty
    // string.
    A::set(c, camera::TAP_CURRENT_SUBMODE, 2);
    QVERIFY(!s.check_gopro_mode_change());
    QCOMPARE(s.prev_gopro_mode_s.sub_mode, QString(""));

    // HERO4: a sub-mode change alone counts.
    QVERIFY(setCameraState(c, "GOPRO4 BLACK", "VIDEO", "Video"));
    // The mode is still VIDEO as before, but on a four-series model the sub-mode is compared too.
    // The switch to "Video" therefore counts as a change.
    QVERIFY(s.check_gopro_mode_change());
    QCOMPARE(s.prev_gopro_mode_s.sub_mode, QStringLiteral("Video"));
    QVERIFY(!s.check_gopro_mode_change());
    QVERIFY(setCameraState(c, "GOPRO4 BLACK", "VIDEO", "Looping"));
    QVERIFY(s.check_gopro_mode_change());
    QVERIFY(!s.check_gopro_mode_change());

    // The copy for the quick settings.
    s.getCurrentMode_sub_mode();
    QCOMPARE(s.m_current_mode, QStringLiteral("VIDEO"));
    QCOMPARE(s.m_current_sub_mode, QStringLiteral("Looping"));
}

void tst_sharing::availabilityAsksTheCamera()
{
    Board b;
    sharing& s = b.make();
    // Five models times 16 resolution values: each of the three wrappers must match the camera's
    // own answer in every case, so they add no logic of their own.
    for (const char* model : {"GOPRO3 BLACK", "GOPRO3+SILVER", "GOPRO4 BLACK", "GOPRO4 SESSION", "X"}) {
        QVERIFY(setCameraState(b.cam(), model, "VIDEO"));
        for (int res = 0; res < 16; ++res) {
            A::set(b.cam(), camera::TAP_VIDEO_RESOLUTION, quint16(res));
            QCOMPARE(s.is_available_hero3_low_light(), s.cam->is_available_hero3_low_light());
            QCOMPARE(s.is_available_hero3_protune(), s.cam->is_available_hero3_protune());
            QCOMPARE(s.is_available_hero4_low_light(), s.cam->is_available_hero4_low_light());
        }
    }
}

// ---- self-timer ----------------------------------------------------------------

void tst_sharing::armSelfTimer_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("video");
    QTest::addColumn<int>("photo");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("seconds");
    // Setting mapping: 0 is off, 1 arms 3 s and 2 arms 5 s. VIDEO mode uses the video setting;
    // PHOTO, MULTISHOT, BURST and no mode use the photo one. For example, "multi-shot uses photo"
    // reads photo 1 as 3 s and ignores video 2.
    QTest::newRow("photo mode, photo 5 s") << "GOPRO3 BLACK"
                                           << "PHOTO" << 0 << 2 << true << 5;
    QTest::newRow("video mode disarms") << "GOPRO3 BLACK"
                                        << "VIDEO" << 0 << 2 << false << 0;
    QTest::newRow("video mode, 3 s") << "GOPRO4 BLACK"
                                     << "VIDEO" << 1 << 0 << true << 3;
    QTest::newRow("multi-shot uses photo") << "GOPRO4 BLACK"
                                           << "MULTISHOT" << 2 << 1 << true << 3;
    QTest::newRow("burst uses photo") << "GOPRO3+BLACK"
                                      << "BURST" << 2 << 0 << false << 0;
    QTest::newRow("no camera uses photo") << "X"
                                          << "" << 1 << 2 << true << 5;
    // A value the menus never store leaves the armed state as it was.
    QTest::newRow("unknown value keeps") << "GOPRO3 BLACK"
                                         << "PHOTO" << 0 << 9 << true << 4;
}

void tst_sharing::armSelfTimer()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(int, video);
    QFETCH(int, photo);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), model, mode));
    s.set_ombra_setting_video_record_timer(video);
    s.set_ombra_setting_photo_record_timer(photo);
    // Preset to armed with 4 s. Known values visibly overwrite it, and the unknown value 9 leaves
    // both as they were.
    s.record_timer_enabled = true;
    s.record_timer_seconds = 4;
    s.set_record_timer();
    QTEST(s.record_timer_enabled, "armed");
    QTEST(s.record_timer_seconds, "seconds");
    // Arming never sends anything to the camera.
    QVERIFY(b.queue().isEmpty());
}

void tst_sharing::countdownTicks_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QStringList>("texts");
    // With setting 0 the loop runs no tick, so the first tick already shoots.
    QTest::newRow("off") << 0 << QStringList{};
    QTest::newRow("3 s") << 1 << QStringList{"03 Sec", "02 Sec", "01 Sec"};
    QTest::newRow("5 s") << 2 << QStringList{"05 Sec", "04 Sec", "03 Sec", "02 Sec", "01 Sec"};
}

void tst_sharing::countdownTicks()
{
    QFETCH(int, setting);
    QFETCH(QStringList, texts);
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), "GOPRO4 SILVER", "PHOTO"));
    s.set_ombra_setting_photo_record_timer(setting);
    s.set_record_timer();

    // Every tick but the last shows the seconds left and sends nothing.
    for (const QString& text : texts) {
        // Each tick shows the seconds left as two zero-padded digits and keeps
        // record_timer_enabled false while the countdown runs.
        s.slot_record_timer_count();
        QCOMPARE(s.record_timer_text, text);
        QVERIFY(s.record_timer_visible);
        QVERIFY(!s.record_timer_enabled);
        QVERIFY(b.queue().isEmpty());
    }
    // The last one shoots, hides the text and re-arms.
    s.record_timer->start();
    s.slot_record_timer_count();
    QCOMPARE(b.queue(), QStringList{"OPERATION,START"});
    // The shot leaves an empty but non-null text; a cancel in pressShutter leaves a null one
    // instead.
    QVERIFY(s.record_timer_text.isEmpty() && !s.record_timer_text.isNull());
    QVERIFY(!s.record_timer_visible);
    QVERIFY(s.record_timer_enabled);
    QVERIFY(!s.record_timer->isActive());
    // The seconds drop to 0 after the shot, and the next press re-reads them from the settings.
    QCOMPARE(s.record_timer_seconds, 0);
}

void tst_sharing::selfTimerRunsOnItsTimer()
{
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), "GOPRO3 BLACK", "VIDEO"));
    s.set_ombra_setting_video_record_timer(1);

    // What each tick left for the renderer to draw.
    QStringList seen;
    // Qt runs slots in connection order. This lambda, connected after the shared object's own
    // handling, therefore reads the text each tick left.
    connect(s.record_timer, &QTimer::timeout, &s, [&] {
        if (s.record_timer_visible)
            seen << s.record_timer_text;
    });
    QElapsedTimer clock;
    clock.start();
    pressShutter(s);
    QVERIFY(s.record_timer->isActive());
    QVERIFY(s.record_timer_visible);
    // Setting 1 gives 3 s: three ticks show "03 Sec", "02 Sec" and "01 Sec", and the fourth
    // shoots. Four ticks of 1000 ms, each up to 5 % early, give the 3800 ms bound below.
    QTRY_COMPARE_WITH_TIMEOUT(b.queue(), QStringList{"OPERATION,START"}, kWaitMs);
    // The fourth tick of a one-second timer shoots.
    // (Coarse one-second ticks may each come up to 5 % early.)
    QVERIFY(clock.elapsed() >= 3800);
    QCOMPARE(seen, (QStringList{"03 Sec", "02 Sec", "01 Sec"}));
    QVERIFY(!s.record_timer->isActive());

    // With the self-timer off the press shoots at once.
    A::clearQueue(b.cam());
    // Stored only; the next pressShutter re-reads it, disarms and shoots at once.
    s.set_ombra_setting_video_record_timer(0);
    pressShutter(s);
    QCOMPARE(b.queue(), QStringList{"OPERATION,START"});
    QVERIFY(!s.record_timer->isActive());
}

void tst_sharing::selfTimerCancelled()
{
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), "GOPRO4 BLACK", "PHOTO"));
    s.set_ombra_setting_photo_record_timer(2);
    pressShutter(s);
    // Waits for the first tick, so the cancel below happens while the countdown is really running.
    QTRY_COMPARE_WITH_TIMEOUT(s.record_timer_text, QStringLiteral("05 Sec"), kWaitMs);
    // A second press cancels: the timer stops and nothing is sent.
    pressShutter(s);
    QVERIFY(!s.record_timer->isActive());
    QVERIFY(!s.record_timer_visible);
    QVERIFY(b.queue().isEmpty());
    // The next press counts from the full time again.
    pressShutter(s);
    QVERIFY(s.record_timer->isActive());
    // Back to the full 5 s, because set_record_timer re-read photo setting 2.
    QCOMPARE(s.record_timer_seconds, 5);
    // Stopped so that no later tick queues a shot before the board is torn down.
    s.record_timer->stop();
}

// ---- on-screen marks ------------------------------------------------------------

void tst_sharing::highlightTag()
{
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), "GOPRO4 BLACK", "VIDEO"));

    // The screens clear the ready flag, then tag.
    s.tag_highlight_ready = false;
    QElapsedTimer clock;
    clock.start();
    s.operation_gopro_tag_highlight();
    // The tag command is queued at once, and it is the only command queued.
    QCOMPARE(b.queue(), QStringList{"HIGHTLIGHT,TAG-HIGHLIGHT"});
    QVERIFY(s.gl_renderer_s.tag_highlight_osd);
    QVERIFY(!s.tag_highlight_ready);
    QTRY_VERIFY_WITH_TIMEOUT(!s.gl_renderer_s.tag_highlight_osd, kWaitMs);
    // The mark stays up for about 1500 ms, with 50 ms allowed for coarse timer slack. Hiding it
    // also sets tag_highlight_ready back to true.
    QVERIFY(clock.elapsed() >= 1500 - 50);
    QVERIFY(s.tag_highlight_ready);
    QCOMPARE(b.queue().size(), 1);
}

void tst_sharing::noCardWarning()
{
    Board b;
    sharing& s = b.make();
    // Preset to false to show that the warning leaves this flag untouched.
    s.tag_highlight_ready = false;
    QElapsedTimer clock;
    clock.start();
    // Shows the no-card mark for about 1500 ms, like the highlight mark, but queues no camera
    // command.
    s.gopro_no_card_warning();
    QVERIFY(s.gl_renderer_s.no_card_osd);
    QTRY_VERIFY_WITH_TIMEOUT(!s.gl_renderer_s.no_card_osd, kWaitMs);
    QVERIFY(clock.elapsed() >= 1500 - 50);
    // Nothing sent, and the highlight's flag is not its business.
    QVERIFY(b.queue().isEmpty());
    QVERIFY(!s.tag_highlight_ready);
}

void tst_sharing::playerTimersHideTheirMarks()
{
    Board b;
    sharing& s = b.make();
    playback_play_video_Info& video = s.playback_play_video_Info_s;
    // Both marks start shown, so each timer can be seen hiding only its own mark.
    video.volume_popup_shown = true;
    video.osd_shown = true;
    // The video player starts the timers; shortened here.
    s.volume_popup_timer->setInterval(1);
    s.volume_popup_timer->start();
    QTRY_VERIFY_WITH_TIMEOUT(!video.volume_popup_shown, kWaitMs);
    QVERIFY(video.osd_shown);
    s.playback_osd_timer->setInterval(1);
    s.playback_osd_timer->start();
    QTRY_VERIFY_WITH_TIMEOUT(!video.osd_shown, kWaitMs);
}

// ---- Wi-Fi glue ------------------------------------------------------------------

void tst_sharing::networkListBeforeReconnect()
{
    Board b;
    sharing& s = b.make();
    QSignalSpy ready(&s, &sharing::sig_ready_reconnect_wifi_network);
    s.startup_connection = false;

    // A list result with one network stores its name as the target and marks it as existing. When
    // no reconnect was requested, it also sets startup_connection again and does not signal ready.
    emit s.wifi_manager->network_list_result(1, QStringLiteral("GP24681357"));
    QVERIFY(s.startup_connection);
    QVERIFY(s.current_network_exists);
    QCOMPARE(s.target_ssid, QStringLiteral("GP24681357"));
    QCOMPARE(ready.size(), 0);

    // While the first join runs, the link reports are not taken.
    emit s.wifi_manager->current_network_info(QStringLiteral("d4:d9:19:00:00:01"),
                                              QStringLiteral("GP24681357"));
    QCOMPARE(s.current_bssid, QString(""));
    QCOMPARE(s.current_ssid, QString(""));
    s.startup_connection = false;
    emit s.wifi_manager->current_network_info(QStringLiteral("d4:d9:19:00:00:01"),
                                              QStringLiteral("GP24681357"));
    QCOMPARE(s.current_bssid, QStringLiteral("d4:d9:19:00:00:01"));
    QCOMPARE(s.current_ssid, QStringLiteral("GP24681357"));
    // An empty report (not associated) is stored like any other.
    emit s.wifi_manager->current_network_info(QString(), QString());
    QVERIFY(s.current_ssid.isEmpty());
    QVERIFY(s.current_bssid.isEmpty());
}

void tst_sharing::networkListOnReconnect()
{
    Board b;
    sharing& s = b.make();
    QSignalSpy ready(&s, &sharing::sig_ready_reconnect_wifi_network);
    // With a reconnect requested, the same result signals ready once and leaves startup_connection
    // false.
    s.reconnect_requested = true;
    emit s.wifi_manager->network_list_result(1, QStringLiteral("cam net"));
    QVERIFY(!s.startup_connection);
    QCOMPARE(s.target_ssid, QStringLiteral("cam net"));
    QCOMPARE(ready.size(), 1);
    // The connection screen clears the request, not this.
    QVERIFY(s.reconnect_requested);
}

void tst_sharing::networkListEmpty_data()
{
    QTest::addColumn<bool>("streamError");
    QTest::addColumn<int>("emitted");
    QTest::newRow("after a stream error") << true << 1;
    QTest::newRow("otherwise") << false << 0;
}

void tst_sharing::networkListEmpty()
{
    QFETCH(bool, streamError);
    Board b;
    sharing& s = b.make();
    QSignalSpy ready(&s, &sharing::sig_ready_reconnect_wifi_network);
    // A target is preset so that an empty result can be seen leaving it unchanged.
    s.target_ssid = QStringLiteral("before");
    s.current_network_exists = true;
    s.startup_connection = false;
    s.reconnect_requested = true;
    s.stream_error_reconnect = streamError;
    // With no network found, current_network_exists is cleared. Ready is signalled only after a
    // stream error, even though a reconnect is requested in both rows.
    emit s.wifi_manager->network_list_result(0, QString());
    QTEST(int(ready.size()), "emitted");
    QVERIFY(!s.current_network_exists);
    QCOMPARE(s.target_ssid, QStringLiteral("before"));
    QVERIFY(!s.startup_connection);
}

void tst_sharing::scanStartAndStop()
{
    Board b;
    sharing& s = b.make();
    wifi& w = *s.wifi_manager;
    // Both flags are preset so that the start can be seen clearing them.
    w.m_stopScanRequest = true;
    w.m_stopScanDone = true;
    s.start_wifi_ap_scan();
    QVERIFY(w.m_scanTimer->isActive());
    // The scan timer counts down 4000 ms.
    QCOMPARE(w.m_scanTimer->interval(), 4000);
    QVERIFY(!w.m_stopScanRequest);
    QVERIFY(!w.m_stopScanDone);

    // A second start while it runs does not restart the countdown, but
    // still clears both flags.
    // (The scan timer is a coarse timer, which may be up to 5% of its
    // interval off: it is started again well into its countdown, so that a
    // restart would show.  It repeats: a stalled machine may see it run out
    // first, and the wait goes on.)
    QTRY_VERIFY_WITH_TIMEOUT(w.m_scanTimer->remainingTime() <= 3000, 20000);
    w.m_stopScanRequest = true;
    w.m_stopScanDone = true;
    const int before = w.m_scanTimer->remainingTime();
    s.start_wifi_ap_scan();
    // A remaining time not above the earlier one shows the countdown was not restarted. On
    // failure, the earlier value is printed.
    QVERIFY2(w.m_scanTimer->remainingTime() <= before, qPrintable(QString::number(before)));
    QVERIFY(!w.m_stopScanRequest);
    QVERIFY(!w.m_stopScanDone);

    // Stopping the scan stops the scan timer.
    s.stop_wifi_ap_scan();
    QVERIFY(!w.m_scanTimer->isActive());
}

void tst_sharing::levels()
{
    Board b;
    sharing& s = b.make();
    // The getters return the fields as they are, even a negative battery level, with no clamping.
    s.wifi_level = 4;
    s.ombra_battery = -1;
    QCOMPARE(s.get_wifi_level(), 4);
    QCOMPARE(s.get_ombra_battery(), -1);
    // test(bool) stores its argument in test_flag.
    s.test(false);
    QVERIFY(!s.test_flag);
    s.test(true);
    QVERIFY(s.test_flag);
}

// ---- output ------------------------------------------------------------------------

void tst_sharing::logFormat()
{
    Board b;
    sharing& s = b.make();
    QVERIFY(setCameraState(b.cam(), "GOPRO4 SESSION", "PHOTO", "Night"));
    QStringList messages;
    {
        // The capture spans both the mode copy and the destructor, so the destructor's own log
        // line is collected too. messages is copied before the capture ends.
        LogCapture capture;
        s.getCurrentMode_sub_mode();
        b.s.reset();
        messages = capture.messages();
    }
    // The function, "@", the source line, "@", then the text.
    const QRegularExpression mode(R"(^getCurrentMode_sub_mode@\d+@m_current_mode >> "PHOTO"$)");
    const QRegularExpression subMode(R"(^getCurrentMode_sub_mode@\d+@m_current_sub_mode >> "Night"$)");
    const QRegularExpression gone(R"(^~sharing@\d+@~sharing$)");
    // Checks whether any captured message matches the pattern. On failure, the QVERIFY2 messages
    // print everything captured.
    auto has = [&messages](const QRegularExpression& re) {
        for (const QString& m : messages) {
            if (re.match(m).hasMatch())
                return true;
        }
        return false;
    };
    QVERIFY2(has(mode), qPrintable(messages.join('\n')));
    QVERIFY2(has(subMode), qPrintable(messages.join('\n')));
    QVERIFY2(has(gone), qPrintable(messages.join('\n')));
}

void tst_sharing::tvOutputSwitch_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("code");
    QTest::newRow("on") << true << "0x180";
    QTest::newRow("off") << false << "0x181";
}

void tst_sharing::tvOutputSwitch()
{
    QFETCH(bool, on);
    QFETCH(QString, code);
    Board b;
    sharing& s = b.make();
    // Runs the a10s_disp tool once with "cmd" and the row's code; exactly one tool call is
    // expected, with no other tool run.
    s.set_a10s_disp_tv_dac(on);
    QCOMPARE(b.root.toolCalls(), (QList<QStringList>{{"a10s_disp", "cmd", code}}));
}

APP_CORE_TEST_MAIN(tst_sharing)
#include "tst_sharing.moc"
