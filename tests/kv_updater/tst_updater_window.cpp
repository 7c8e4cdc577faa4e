// The window of kv_updater and its update screen: pictures and texts per
// state, the failure messages, the progress pictures, the keys, the
// power-off and reboot sequences, and the screen gallery
// (<build>/gallery/kv_updater/).  Runs under a display (xvfb-run).
#include "desktop_input_access.h"
#include "gallery_grab.h"
#include "mainwidget.h"
#include "osdwidget.h"
#include "sunxi_gpio.h"
#include "ui_mainwidget.h"
#include "ui_osdwidget.h"
#include "updater.h"
#include "updater_fixture.h"
#include "updater_timing.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using updater_test::Board;

namespace {

// The updater logs from its own thread as well as the GUI thread.
QMutex g_log_mutex;
QStringList g_log;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        QMutexLocker lock(&g_log_mutex);
        g_log << text;
    }
    if (g_previous && type != QtDebugMsg)
        g_previous(type, context, text);
}

QStringList logLines()
{
    QMutexLocker lock(&g_log_mutex);
    return g_log;
}

void clearLog()
{
    QMutexLocker lock(&g_log_mutex);
    g_log.clear();
}

QImage picture(const char* resource)
{
    return QPixmap(QString::fromLatin1(resource)).toImage();
}

QImage shown(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Key events that reach the window, in order.
class KeyRecorder : public QObject {
public:
    QList<QPair<QEvent::Type, int>> events;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            events << qMakePair(event->type(), static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

}  // namespace

class tst_updater_window : public QObject {
    Q_OBJECT

private:
    QScopedPointer<Board> m_board;
    QScopedPointer<mainWidget> m_window;

    // The window on a device whose USB cable is plugged in: the update
    // fails at once with 12.
    void startWindow()
    {
        m_board->setUsb("1\n");
        m_window.reset(new mainWidget);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->outcome(), 0, 10000);
        QTRY_VERIFY(m_window->updater()->isFinished());
        m_board->root().clearToolCalls();
    }

    const Ui::osdWidget* osd() const { return m_window->osd()->form(); }

    QString galleryDir() const { return QStringLiteral(OMBRA_GALLERY_DIR "/"); }

    // Saved into the gallery; a text cut or a picture missing fails the test.
    QImage save(const QString& name) { return gallery::save(m_window.data(), galleryDir(), name); }

private slots:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(capture);
        updaterTiming() = updater_timing();
        updaterTiming().start_delay_ms = 0;
        updaterTiming().power_off_delay_ms = 50;
        updaterTiming().battery_wait_ms = 500;
    }

    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void init()
    {
        m_board.reset(new Board(false));
        clearLog();
    }

    void cleanup()
    {
        m_window.reset();
        m_board.reset();
    }

    // Every code with a message, and codes without one, which leave the
    // band as it was.
    void failureMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("12") << 12 << "USB connected";
        QTest::newRow("13") << 13 << "No firmware to update";
        QTest::newRow("14") << 14 << "Same firmware version";
        QTest::newRow("15") << 15 << "Low firmware version";
        QTest::newRow("16") << 16 << "Low battery";
        QTest::newRow("17") << 17 << "System error";
        for (int code : {61, 62, 71, 72, 73, 74, 77, 78, 79, 80, 81, 82})
            QTest::newRow(qPrintable(QString::number(code))) << code << "Invalid firmware";
        for (int code : {0, 10, 11, 18, 60, 70, 75, 76, 83, 100})
            QTest::newRow(qPrintable(QString::number(code) + " (none)")) << code << "";
    }

    void failureMessages()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QWidget parent;
        osdWidget screen(&parent);
        const Ui::osdWidget* ui = screen.form();
        screen.fw_update_init();
        screen.fw_update_fail(code);
        QCOMPARE(ui->fail_msg->text(), text);
        QVERIFY(!ui->fail_msg->isHidden());
        QVERIFY(!ui->fw_result->isHidden());
        QVERIFY(ui->fw_bg->isHidden());
        QCOMPARE(shown(ui->fw_result), picture(":/main/images/kv_fw_update_fail.png"));
        // A second failure without a message of its own keeps the first.
        screen.fw_update_fail(13);
        screen.fw_update_fail(code);
        QCOMPARE(ui->fail_msg->text(), text.isEmpty() ? QStringLiteral("No firmware to update") : text);
    }

    void screenStates()
    {
        QWidget parent;
        osdWidget screen(&parent);
        const Ui::osdWidget* ui = screen.form();
        for (const QLabel* label : {ui->fw_bg, ui->fw_result, ui->fail_msg, ui->fw_ver_curr, ui->fw_ver_new})
            QVERIFY(label->isHidden());
        QCOMPARE(ui->fw_ver_curr->geometry(), QRect(203, 79, 100, 31));
        QCOMPARE(ui->fw_ver_new->geometry(), QRect(203, 112, 100, 31));
        QCOMPARE(ui->fail_msg->geometry(), QRect(0, 185, 320, 25));

        screen.fw_update_init();
        QVERIFY(!ui->fw_bg->isHidden());
        QCOMPARE(shown(ui->fw_bg), picture(":/main/images/kv_fw_update.png"));

        screen.fw_update_real(106, -1);
        QCOMPARE(ui->fw_ver_curr->text(), QStringLiteral("1.0.6"));
        QCOMPARE(ui->fw_ver_new->text(), QString());
        screen.fw_update_real(105, 110);
        QCOMPARE(ui->fw_ver_curr->text(), QStringLiteral("1.0.5"));
        QCOMPARE(ui->fw_ver_new->text(), QStringLiteral("1.1.0"));
        QVERIFY(ui->fw_ver_curr->isHidden());  // filled, not shown

        screen.fw_ver_show();
        for (int flag : {1, 0, 7}) {
            screen.fw_update_progress(flag);
            QVERIFY(ui->fw_ver_curr->isHidden() && ui->fw_ver_new->isHidden());
            QCOMPARE(shown(ui->fw_bg),
                     picture(flag ? ":/main/images/kv_fw_update1.png" : ":/main/images/kv_fw_update2.png"));
        }

        screen.fw_update_success();
        QVERIFY(ui->fw_bg->isHidden());
        QVERIFY(!ui->fw_result->isHidden());
        QVERIFY(ui->fail_msg->isHidden());
        QCOMPARE(shown(ui->fw_result), picture(":/main/images/kv_fw_update_success.png"));
        screen.fw_ver_show();
        QVERIFY(!ui->fw_ver_curr->isHidden() && !ui->fw_ver_new->isHidden());
        screen.fw_ver_hide();
        QVERIFY(ui->fw_ver_curr->isHidden() && ui->fw_ver_new->isHidden());

        // The power-off pictures go beneath the result, without showing.
        screen.fw_update_poweroff(1);
        QCOMPARE(shown(ui->fw_bg), picture(":/main/images/kv_poweroff.png"));
        QVERIFY(ui->fw_bg->isHidden());
        screen.fw_update_poweroff(0);
        QCOMPARE(shown(ui->fw_bg), picture(":/main/images/black_bg.png"));
    }

    // From start to the failure screen, as the update thread drives it.
    void startsAndFails()
    {
        startWindow();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("ombra-k"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("updater"));
        QCOMPARE(m_window->size(), QSize(320, 240));
        QVERIFY(m_window->form()->label->isHidden());
        QVERIFY(!m_window->osd()->isHidden());
        QVERIFY(!m_window->progressTimer()->isActive());
        QCOMPARE(osd()->fail_msg->text(), QStringLiteral("USB connected"));
        QCOMPARE(osd()->fw_ver_curr->text(), QStringLiteral("1.0.5"));
        QCOMPARE(osd()->fw_ver_new->text(), QString());
        QVERIFY(!osd()->fw_ver_curr->isHidden());
        // The LED was switched off before the update began.
        QCOMPARE(m_board->read("/sys/class/gpio_sw/PB8/data"), QByteArray("0"));
        QCOMPARE(m_board->read("/sys/class/gpio_sw/PB10/data"), QByteArray("0"));
        QVERIFY(logLines().contains("CPU clock is adjusted"));
        QVERIFY(logLines().contains("slot_update_fail() :  12"));
    }

    void cpuScriptBeforeTheUpdate()
    {
        m_board->setUsb("1\n");
        m_window.reset(new mainWidget);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->outcome(), 0, 10000);
        const QStringList names = m_board->callNames();
        QCOMPARE(names.value(0), QStringLiteral("set_cpu_speed.sh"));
        QCOMPARE(m_board->root().toolCalls("set_cpu_speed.sh").size(), 1);
    }

    void progress()
    {
        startWindow();
        m_window->slot_update_init();
        QCOMPARE(shown(osd()->fw_bg), picture(":/main/images/kv_fw_update.png"));
        m_window->slot_update_start();
        QTimer* timer = m_window->progressTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        timer->stop();
        const char* expected[] = {":/main/images/kv_fw_update1.png", ":/main/images/kv_fw_update2.png",
                                  ":/main/images/kv_fw_update1.png"};
        for (const char* resource : expected) {
            m_window->kv_fw_update_progress_handler();
            QCOMPARE(shown(osd()->fw_bg), picture(resource));
            QVERIFY(osd()->fw_ver_curr->isHidden());
        }
        QCOMPARE(m_window->progressToggle(), 1);
        m_window->kv_fw_update_progress();
        QCOMPARE(m_window->progressToggle(), 1);
        QVERIFY(timer->isActive());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<char>("state");
        QTest::addColumn<int>("qtType");  // 0: nothing reaches the window
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("logged");
        QTest::newRow("0 pressed") << 0 << '1' << int(QEvent::KeyPress) << int(Qt::Key_S)
                                   << "mainWidget::keyPressEvent";
        QTest::newRow("0 released") << 0 << '0' << int(QEvent::KeyRelease) << int(Qt::Key_S)
                                    << "mainWidget::keyReleaseEvent";
        QTest::newRow("1 pressed") << 1 << '1' << int(QEvent::KeyPress) << int(Qt::Key_M)
                                   << "mainWidget::keyPressEvent";
        QTest::newRow("2 released") << 2 << '0' << int(QEvent::KeyRelease) << int(Qt::Key_D)
                                    << "mainWidget::keyReleaseEvent";
        QTest::newRow("key 3") << 3 << '1' << 0 << 0 << "mainWidget::gpio_key_event key not valid!";
        QTest::newRow("key -1") << -1 << '0' << 0 << 0 << "mainWidget::gpio_key_event key not valid!";
        QTest::newRow("state x") << 1 << 'x' << 0 << 0 << "mainWidget::gpio_key_event type not valid!";
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(char, state);
        QFETCH(int, qtType);
        QFETCH(int, qtKey);
        QFETCH(QString, logged);
        // Nothing activates the window: the keys go to the window in front.
        startWindow();
        KeyRecorder recorder;
        m_window->windowHandle()->installEventFilter(&recorder);
        clearLog();
        m_window->gpio_key_event(key, state);
        if (qtType == 0) {
            QVERIFY(recorder.events.isEmpty());
        } else {
            QCOMPARE(recorder.events.size(), 1);
            QCOMPARE(int(recorder.events.first().first), qtType);
            QCOMPARE(recorder.events.first().second, qtKey);
        }
        QVERIFY2(!logLines().filter(logged).isEmpty(), qPrintable(logLines().join('\n')));
        // Keys only log: no tool runs.
        QTest::qWait(100);
        QVERIFY(m_board->calls().isEmpty());
    }

    // A window of the program shows over the updater's and closes, as a
    // dialog does, and the test activates no window: the keys reach the
    // window left in front at once, a release that of its press, and
    // nothing once the window of its press closed.
    void keysAfterAWindowOverItCloses()
    {
        startWindow();
        KeyRecorder recorder;
        m_window->windowHandle()->installEventFilter(&recorder);
        QWidget over;
        over.resize(320, 240);
        over.show();
        KeyRecorder overRecorder;
        over.windowHandle()->installEventFilter(&overRecorder);
        m_window->gpio_key_event(1, '1');
        m_window->gpio_key_event(1, '0');
        QCOMPARE(overRecorder.events.size(), 2);
        QVERIFY(recorder.events.isEmpty());

        over.hide();
        m_window->gpio_key_event(2, '1');
        m_window->gpio_key_event(2, '0');
        QCOMPARE(recorder.events.size(), 2);
        QCOMPARE(int(recorder.events.at(0).first), int(QEvent::KeyPress));
        QCOMPARE(int(recorder.events.at(1).first), int(QEvent::KeyRelease));
        QCOMPARE(recorder.events.at(1).second, int(Qt::Key_D));
        recorder.events.clear();
        overRecorder.events.clear();

        // Pressed on the window over it, released once that window closed.
        over.show();
        m_window->gpio_key_event(0, '1');
        over.hide();
        clearLog();
        m_window->gpio_key_event(0, '0');
        QCOMPARE(overRecorder.events.size(), 1);
        QVERIFY(recorder.events.isEmpty());
        QVERIFY2(!logLines().filter("release of a closed screen dropped").isEmpty(),
                 qPrintable(logLines().join('\n')));
    }

    // On a build host the keyboard's A, S and D stand in for keys 0, 1 and 2,
    // as in the other programs: the window hears the driver's report; other
    // keys are swallowed.
    void desktopKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("key");
        QTest::newRow("A") << int(Qt::Key_A) << 0;
        QTest::newRow("S") << int(Qt::Key_S) << 1;
        QTest::newRow("D") << int(Qt::Key_D) << 2;
    }

    void desktopKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(int, key);
        startWindow();
        // The stand-in's clock stands still: however late the event loop
        // comes round, the key is released well before a long press.
        auto* keyboard = m_window->findChild<desktop_input*>();
        QVERIFY(keyboard);
        DesktopInputTestAccess::setClock(*keyboard, [] { return qint64(0); });
        QWindow* window = m_window->windowHandle();
        clearLog();
        QTest::keyPress(window, Qt::Key(qtKey));
        QTest::keyRelease(window, Qt::Key(qtKey));
        const QStringList reports = logLines().filter("mainWidget::gpio_key_event key:");
        QCOMPARE(reports,
                 (QStringList{QStringLiteral("mainWidget::gpio_key_event key:%1 state:1").arg(key),
                              QStringLiteral("mainWidget::gpio_key_event key:%1 state:0").arg(key)}));
        KeyRecorder recorder;
        m_window->installEventFilter(&recorder);
        clearLog();
        QTest::keyClick(window, Qt::Key_M);
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(logLines().filter("mainWidget::gpio_key_event").isEmpty());
    }

    // Holding the desktop's S (key 1, the board's M) on the failure screen
    // is the long press that powers the device off.
    void desktopLongPress()
    {
        startWindow();
        QWindow* window = m_window->windowHandle();
        QTest::keyPress(window, Qt::Key_S);
        QTRY_COMPARE_WITH_TIMEOUT(m_board->callNames(), (QStringList{"rmmod", "sync", "poweroff"}), 10000);
        QTest::keyRelease(window, Qt::Key_S);
    }

    // A long press of M powers the device off after a failure only.
    void longPress()
    {
        startWindow();
        m_window->gpio_longkey_event(0);
        m_window->gpio_longkey_event(2);
        QTest::qWait(300);
        QVERIFY(m_board->calls().isEmpty());
        m_window->gpio_longkey_event(1);
        QTRY_COMPARE(m_board->callNames(), (QStringList{"rmmod", "sync", "poweroff"}));
        QCOMPARE(m_board->calls().first(), (QStringList{"rmmod", "pwm_sunxi"}));
    }

    // While the update runs (the outcome is not known yet), a long press of
    // M does nothing, not even once the update has failed.
    void longPressWhileRunning()
    {
        m_board->setUsb("1\n");
        m_window.reset(new mainWidget);
        QCOMPARE(m_window->outcome(), -1);
        m_window->gpio_longkey_event(1);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->outcome(), 0, 10000);
        QTest::qWait(300);
        QVERIFY(m_board->root().toolCalls("poweroff").isEmpty());
    }

    void successPowersOff()
    {
        startWindow();
        m_window->slot_update_real();
        m_window->slot_update_success();
        QCOMPARE(m_window->outcome(), 1);
        QVERIFY(!m_window->progressTimer()->isActive());
        QCOMPARE(shown(osd()->fw_result), picture(":/main/images/kv_fw_update_success.png"));
        QTRY_COMPARE(m_board->callNames(), (QStringList{"rmmod", "sync", "poweroff"}));
        // The last picture put beneath is the black one; the LED is off.
        QCOMPARE(shown(osd()->fw_bg), picture(":/main/images/black_bg.png"));
        QCOMPARE(m_board->read("/sys/class/gpio_sw/PB10/data"), QByteArray("0"));
        // Keys after success do not change that.
        m_window->gpio_longkey_event(1);
        QTest::qWait(300);
        QCOMPARE(m_board->root().toolCalls("poweroff").size(), 1);
    }

    void powerOffSequence()
    {
        startWindow();
        // Each step's tool fails or is missing: the sequence goes on.
        m_board->root().setToolExit("rmmod", 1);
        m_board->root().removeTool("sync");
        QElapsedTimer took;
        took.start();
        m_window->slot_power_off();
        QVERIFY(took.elapsed() >= 600);  // three blinks of 200 ms
        QCOMPARE(m_board->callNames(), (QStringList{"rmmod", "poweroff"}));
        QCOMPARE(shown(osd()->fw_bg), picture(":/main/images/black_bg.png"));
    }

    void rebootSequence()
    {
        startWindow();
        m_window->kvReboot();
        QVERIFY(!m_window->form()->label->isHidden());
        QCOMPARE(m_window->form()->label->text(), QStringLiteral("TEST FINISHED !"));
        QVERIFY(m_board->calls().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_board->callNames(), (QStringList{"sync", "reboot"}), 5000);
        QCOMPARE(m_board->read("/sys/class/gpio_sw/PG12/data"), QByteArray("0"));
    }

    // One picture per screen and state, each checked where it shows what
    // it should.
    void gallery()
    {
        // The update waits before it begins, for the whole gallery: the
        // screens are driven from here, from the start picture on, and no
        // outcome of the window's own update may change a screen before its
        // picture is taken.  The update thread reads the delay when it starts,
        // whenever that is; the window's end ends the wait.
        updaterTiming().start_delay_ms = 600000;
        const auto restoreDelay = qScopeGuard([] { updaterTiming().start_delay_ms = 0; });
        m_window.reset(new mainWidget);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        QTRY_VERIFY(!m_window->osd()->isHidden());
        const QColor background(38, 42, 44);

        m_window->slot_update_init();
        QImage image = save("update-start");
        QCOMPARE(image.size(), QSize(320, 240));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));

        m_window->kv_fw_update_progress_handler();
        image = save("update-progress1");
        m_window->kv_fw_update_progress_handler();
        const QImage second = save("update-progress2");
        QVERIFY(image != second);  // the arrow changes colour

        m_window->progressTimer()->stop();
        m_window->osd()->fw_update_real(105, 107);
        m_window->osd()->fw_update_success();
        m_window->osd()->fw_ver_show();
        image = save("update-success");
        // The running version in white on black at the right of the logo.
        bool white = false;
        for (int x = 205; x < 300; ++x)
            white = white || image.pixelColor(x, 95).lightness() > 200;
        QVERIFY(white);

        struct Failure {
            int code;
            const char* name;
            const char* message;
        };
        QList<QImage> bands;
        for (const Failure& f :
             {Failure{12, "usb", "USB connected"}, Failure{13, "no-file", "No firmware to update"},
              Failure{15, "low-version", "Low firmware version"}, Failure{16, "low-battery", "Low battery"},
              Failure{17, "system-error", "System error"}, Failure{73, "invalid", "Invalid firmware"}}) {
            m_window->slot_update_fail(f.code);
            image = save(QStringLiteral("update-fail-") + f.name);
            // The message the picture's name says, whole, on its grey band
            // below the caption.
            const QLabel* message = osd()->fail_msg;
            QVERIFY2(message->isVisible(), f.name);
            QCOMPARE(message->text(), QString::fromLatin1(f.message));
            QCOMPARE(image.pixelColor(2, 197), background);
            bool text = false;
            for (int x = 0; x < 320; ++x)
                text = text || image.pixelColor(x, 197).lightness() > 150;
            QVERIFY2(text, f.name);
            // Each message's band differs from every other's: the picture
            // shows its own message, not one left from before.
            const QImage band =
                image.copy(QRect(message->mapTo(m_window.data(), QPoint(0, 0)), message->size()));
            for (const QImage& other : bands)
                QVERIFY2(band != other, f.name);
            bands << band;
        }

        m_window->osd()->fw_update_poweroff(1);
        m_window->osd()->fw_update_init();  // the power-off picture as the background shows it
        m_window->osd()->fw_update_poweroff(1);
        m_window->osd()->form()->fw_result->hide();
        m_window->osd()->form()->fail_msg->hide();
        m_window->osd()->fw_ver_hide();
        image = save("power-off");
        bool letters = false;
        for (int x = 40; x < 280; ++x)
            letters = letters || image.pixelColor(x, 115).lightness() > 200;
        QVERIFY(letters);
        m_window->osd()->fw_update_poweroff(0);
        image = save("black");
        QCOMPARE(image.pixelColor(160, 120), QColor(Qt::black));
    }
};

QTEST_MAIN(tst_updater_window)
#include "tst_updater_window.moc"
