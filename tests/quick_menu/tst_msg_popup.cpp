// The message pop-up: the whole table of types with their pictures and
// buttons; the keys; what accepting each question does (the reconnection's
// result, the Protune resets, the card-wide deletions with their card
// checks and the wait for the card counters); the OK of the notices; the
// system information; a type changed while the pop-up is up; the recording
// notice; names from outside shown as plain text.
#include "menu_dialog.h"
#include "menu_test_support.h"
#include "msg_popup.h"
#include "recording_msg.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace menu_test;

namespace {

const QString kPictures = QStringLiteral(":/msg_popup/resource/msg_popup/");

struct Popup {
    explicit Popup(Bench& bench) : popup(new msg_popup(&bench.host, bench.share.get())) { popup->hide(); }
    QLabel* label(const char* name) const { return popup->findChild<QLabel*>(QLatin1String(name)); }
    QPushButton* button(const char* name) const
    {
        return popup->findChild<QPushButton*>(QLatin1String(name));
    }
    bool background(const QString& file) const
    {
        return label("msg_bg")->pixmap(Qt::ReturnByValue).toImage() == QPixmap(kPictures + file).toImage();
    }
    msg_popup* popup;
};

// A camera with a usable card holding files.
void cardWithFiles(Bench& bench)
{
    QVERIFY(bench.setCamera("GOPRO4 BLACK", "VIDEO", "Video"));
    bench.set(camera::TAP_CARD_STATE, 0);  // reads "card in"
    bench.set(camera::TAP_REMAINING_VIDEO, 120);
    bench.set(camera::TAP_REMAINING_PHOTOS, 900);
    bench.set(camera::TAP_VIDEO_COUNT, 3);
    bench.set(camera::TAP_PHOTO_COUNT, 7);
}

}  // namespace

class tst_msg_popup : public QObject {
    Q_OBJECT

private slots:
    void types_data();
    void types();
    void unknownTypeKeepsTheLook();
    void keysOfAQuestion();
    void keysOfANotice();
    void reconnection();
    void accept_data();
    void accept();
    void cardDeletion_data();
    void cardDeletion();
    void cardDeletionWaitsForTheCounters();
    void notices_data();
    void notices();
    void systemInformation();
    void newTypeWhileUp();
    void recordingNotice();
    void outsideNamesArePlainText_data();
    void outsideNamesArePlainText();
    void overAMenu_data();
    void overAMenu();
};

void tst_msg_popup::types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("accept");  // empty: one OK button
    QTest::newRow("0 reconnect") << 0 << "confirm_bg_reconnect_wifi_disable.png"
                                 << "confirm_retry";
    QTest::newRow("1 playback delete") << 1 << "confirm_bg_playback_delete.png"
                                       << "confirm_delete";
    QTest::newRow("2 delete last") << 2 << "confirm_bg_delete_last_file.png"
                                   << "confirm_delete";
    QTest::newRow("3 delete all") << 3 << "confirm_bg_delete_all_file.png"
                                  << "confirm_delete";
    QTest::newRow("4 Protune reset") << 4 << "confirm_bg_protune_reset.png"
                                     << "confirm_reset";
    QTest::newRow("5 video reset") << 5 << "confirm_bg_protune_reset.png"
                                   << "confirm_reset";
    QTest::newRow("6 photo reset") << 6 << "confirm_bg_protune_reset.png"
                                   << "confirm_reset";
    QTest::newRow("7 multi-shot reset") << 7 << "confirm_bg_protune_reset.png"
                                        << "confirm_reset";
    QTest::newRow("8 incorrect password") << 8 << "confirm_bg_incorrect_password.png"
                                          << "";
    QTest::newRow("9 system information") << 9 << "confirm_bg_system_information.png"
                                          << "";
    QTest::newRow("10 Wi-Fi disconnected") << 10 << "confirm_bg_disconnect_wifi.png"
                                           << "";
    QTest::newRow("11 download failed") << 11 << "confirm_bg_download_fail.png"
                                        << "";
    QTest::newRow("12 no SD card") << 12 << "confirm_bg_no_sd_card.png"
                                   << "";
    QTest::newRow("13 looping not supported") << 13 << "confirm_bg_looping_not_support.png"
                                              << "";
}

void tst_msg_popup::types()
{
    QFETCH(int, type);
    QFETCH(QString, background);
    QFETCH(QString, accept);
    Bench bench;
    bench.share->current_ssid = QStringLiteral("GP24500000");
    Popup p(bench);
    QCOMPARE(p.popup->geometry(), QRect(0, 0, 720, 480));
    p.popup->popup_result = 0;
    p.popup->popup_type = type;
    Bench::open(p.popup);
    QCOMPARE(p.popup->popup_result, 2);
    QVERIFY(p.background(background));
    const bool question = !accept.isEmpty();
    QCOMPARE(p.button("ctrl_cancel")->isVisible(), question);
    QCOMPARE(p.button("ctrl_accept")->isVisible(), question);
    QCOMPARE(p.button("ctrl_ok")->isVisible(), !question);
    QCOMPARE(p.label("ssid")->isVisible(), type == 0);
    QCOMPARE(p.label("label")->isVisible(), type == 9);
    QCOMPARE(p.label("ombra_battery")->isVisible(), type == 9);
    if (type == 0)
        QCOMPARE(p.label("ssid")->text(), QStringLiteral("GP24500000"));
    if (question) {
        QVERIFY(p.button("ctrl_cancel")->hasFocus());
        QVERIFY(p.button("ctrl_cancel")->styleSheet().contains("confirm_cancel_focus.png"));
        for (const char* state : {"_normal.png", "_focus.png", "_press.png"}) {
            QVERIFY(p.button("ctrl_accept")->styleSheet().contains(accept + state));
            QVERIFY(!QPixmap(kPictures + accept + state).isNull());
        }
    } else {
        QVERIFY(p.button("ctrl_ok")->hasFocus());
        QVERIFY(p.button("ctrl_ok")->styleSheet().contains("confirm_ok_press.png"));
    }
    // Showing again resets the result.
    p.popup->hide();
    p.popup->popup_result = 0;
    Bench::open(p.popup);
    QCOMPARE(p.popup->popup_result, 2);
}

void tst_msg_popup::unknownTypeKeepsTheLook()
{
    Bench bench;
    Popup p(bench);
    p.popup->open_type(12);
    p.popup->hide();
    p.popup->popup_type = 14;
    Bench::open(p.popup);
    QVERIFY(p.background("confirm_bg_no_sd_card.png"));
    QVERIFY(p.button("ctrl_ok")->isVisible());
    // Its OK only closes.
    Bench::click(Qt::Key_A);
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    QCOMPARE(p.popup->popup_result, 2);
}

void tst_msg_popup::keysOfAQuestion()
{
    Bench bench;
    Popup p(bench);
    QSignalSpy hidden(p.popup, &msg_popup::sig_hide_msg_popup);
    p.popup->open_type(msg_popup::TYPE_PROTUNE_RESET);
    // S goes from Cancel to the second button and back.
    Bench::click(Qt::Key_S);
    QVERIFY(p.button("ctrl_accept")->hasFocus());
    Bench::click(Qt::Key_S);
    QVERIFY(p.button("ctrl_cancel")->hasFocus());
    // A on Cancel: result 0, closed 250 ms later, nothing sent.
    Bench::press(Qt::Key_A);
    QVERIFY(p.button("ctrl_cancel")->isDown());
    QElapsedTimer sinceRelease;
    sinceRelease.start();
    Bench::release(Qt::Key_A);
    QCOMPARE(p.popup->popup_result, 0);
    QVERIFY(closesAfter(p.popup, sinceRelease, msg_popup::kCloseMs));
    QCOMPARE(hidden.count(), 1);
    QVERIFY(bench.queue().isEmpty());
    // D closes at once with 0.
    p.popup->open_type(msg_popup::TYPE_DELETE_ALL_FILES);
    Bench::click(Qt::Key_D);
    QVERIFY(p.popup->isHidden());
    QCOMPARE(p.popup->popup_result, 0);
    QCOMPARE(hidden.count(), 2);
    QVERIFY(bench.queue().isEmpty());
}

void tst_msg_popup::keysOfANotice()
{
    Bench bench;
    Popup p(bench);
    p.popup->open_type(msg_popup::TYPE_INCORRECT_PASSWORD);
    Bench::click(Qt::Key_S);
    QVERIFY(p.button("ctrl_ok")->hasFocus());
    Bench::click(Qt::Key_A);
    QCOMPARE(p.popup->popup_result, 2);
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    QCOMPARE(p.popup->popup_result, 2);
}

void tst_msg_popup::reconnection()
{
    Bench bench;
    Popup p(bench);
    QSignalSpy disconnect(p.popup, &msg_popup::sig_disconnect_wifi);
    bench.share->reconnect_mode = true;
    p.popup->open_type(msg_popup::TYPE_RECONNECT_WIFI);
    QVERIFY(p.background("confirm_bg_reconnect_wifi_enable.png"));
    // A touch beside the buttons cuts the reconnection short, once.
    QTest::mouseClick(p.popup, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(disconnect.count(), 1);
    QVERIFY(!bench.share->reconnect_mode);
    QVERIFY(p.background("confirm_bg_reconnect_wifi_disable.png"));
    QVERIFY(p.popup->isVisible());
    QTest::mouseClick(p.popup, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(disconnect.count(), 1);
    // So does S, which also moves the focus.
    bench.share->reconnect_mode = true;
    p.popup->setStyleSheet_msg_popup_reconnect_wifi();
    Bench::click(Qt::Key_S);
    QCOMPARE(disconnect.count(), 2);
    QVERIFY(p.button("ctrl_accept")->hasFocus());
    QVERIFY(p.background("confirm_bg_reconnect_wifi_disable.png"));
    // Retry: result 1.
    Bench::click(Qt::Key_A);
    QCOMPARE(p.popup->popup_result, 1);
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    // The back key clears the flag without a signal; result 0.
    bench.share->reconnect_mode = true;
    p.popup->open_type(msg_popup::TYPE_RECONNECT_WIFI);
    Bench::click(Qt::Key_D);
    QVERIFY(!bench.share->reconnect_mode);
    QCOMPARE(disconnect.count(), 2);
    QCOMPARE(p.popup->popup_result, 0);
    // Cancel as well.
    bench.share->reconnect_mode = true;
    p.popup->open_type(msg_popup::TYPE_RECONNECT_WIFI);
    p.button("ctrl_cancel")->click();
    QVERIFY(!bench.share->reconnect_mode);
    QCOMPARE(disconnect.count(), 2);
    QCOMPARE(p.popup->popup_result, 0);
}

void tst_msg_popup::accept_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<int>("result");
    QTest::newRow("retry") << 0 << QStringList{} << 1;
    QTest::newRow("Protune reset") << 4 << QStringList{"RESET,RESET"} << 2;
    QTest::newRow("video reset") << 5 << QStringList{"RESET,VIDEO-RESET"} << 2;
    QTest::newRow("photo reset") << 6 << QStringList{"RESET,PHOTO-RESET"} << 2;
    QTest::newRow("multi-shot reset") << 7 << QStringList{"RESET,MULTI-RESET"} << 2;
}

void tst_msg_popup::accept()
{
    QFETCH(int, type);
    QFETCH(QStringList, queued);
    QFETCH(int, result);
    Bench bench;
    Popup p(bench);
    QSignalSpy hidden(p.popup, &msg_popup::sig_hide_msg_popup);
    p.popup->open_type(type);
    Bench::click(Qt::Key_S);
    QElapsedTimer sinceKey;
    sinceKey.start();
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.queue(), queued);
    // Closed 250 ms later, not at once.
    QVERIFY(closesAfter(p.popup, sinceKey, msg_popup::kCloseMs));
    QCOMPARE(p.popup->popup_result, result);
    QCOMPARE(hidden.count(), 1);
}

void tst_msg_popup::cardDeletion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QStringList>("queued");
    QTest::newRow("last, files on the card") << 2 << "files" << QStringList{"DELETE,LASTDELETE"};
    QTest::newRow("all, files on the card") << 3 << "files" << QStringList{"DELETE,ALLDELETE"};
    QTest::newRow("no card") << 3 << "none" << QStringList{};
    QTest::newRow("card error") << 2 << "error" << QStringList{};
    QTest::newRow("card without a file") << 3 << "empty" << QStringList{};
}

void tst_msg_popup::cardDeletion()
{
    QFETCH(int, type);
    QFETCH(QString, card);
    QFETCH(QStringList, queued);
    Bench bench;
    cardWithFiles(bench);
    if (card == "none")
        bench.set(camera::TAP_CARD_STATE, 2);
    if (card == "error")
        bench.set(camera::TAP_CARD_STATE, 3);
    if (card == "empty") {
        bench.set(camera::TAP_VIDEO_COUNT, 0);
        bench.set(camera::TAP_PHOTO_COUNT, 0);
    }
    Popup p(bench);
    p.popup->open_type(type);
    p.button("ctrl_accept")->click();
    // The progress picture, no button.
    QVERIFY(p.background("delete_progress.png"));
    QVERIFY(!p.button("ctrl_cancel")->isVisible());
    QVERIFY(!p.button("ctrl_accept")->isVisible());
    QCOMPARE(bench.queue(), queued);
    if (queued.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
        QCOMPARE(p.popup->popup_result, 2);
    } else {
        settle(1200);
        QVERIFY(p.popup->isVisible());
    }
}

void tst_msg_popup::cardDeletionWaitsForTheCounters()
{
    Bench bench;
    cardWithFiles(bench);
    Popup p(bench);
    p.popup->open_type(msg_popup::TYPE_DELETE_LAST_FILE);
    p.button("ctrl_accept")->click();
    QCOMPARE(bench.queue(), QStringList{"DELETE,LASTDELETE"});
    // Statuses with the same counters keep it up.
    emit bench.cam().readycamstatus();
    settle(1200);
    QVERIFY(p.popup->isVisible());
    // The counters change: it closes a second later, result 2.
    bench.set(camera::TAP_PHOTO_COUNT, 6);
    emit bench.cam().readycamstatus();
    QVERIFY(p.popup->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    QCOMPARE(p.popup->popup_result, 2);
    // A new showing ends an earlier wait: counter changes no longer close.
    p.popup->open_type(msg_popup::TYPE_DELETE_LAST_FILE);
    p.button("ctrl_accept")->click();
    p.popup->hide();
    p.popup->open_type(msg_popup::TYPE_DELETE_LAST_FILE);
    bench.set(camera::TAP_PHOTO_COUNT, 5);
    emit bench.cam().readycamstatus();
    settle(1200);
    QVERIFY(p.popup->isVisible());
}

void tst_msg_popup::notices_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("wifiStatus");
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("disconnected, no link") << 10 << -1 << true;
    QTest::newRow("disconnected, linked") << 10 << 1 << false;
    QTest::newRow("no card") << 12 << -1 << false;
    QTest::newRow("download failed") << 11 << -1 << false;
}

void tst_msg_popup::notices()
{
    QFETCH(int, type);
    QFETCH(int, wifiStatus);
    QFETCH(bool, reconnect);
    Bench bench;
    bench.share->wifi_manager->m_wifiStatus = wifiStatus;
    Popup p(bench);
    p.popup->open_type(type);
    Bench::click(Qt::Key_A);
    QCOMPARE(bench.share->reconnect_requested, reconnect);
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    QCOMPARE(p.popup->popup_result, 2);
}

void tst_msg_popup::systemInformation()
{
    Bench bench;
    bench.share->wifi_manager->m_wifiMac = QStringLiteral("00:11:22:33:44:55");
    bench.share->ombra_battery = 2;
    Popup p(bench);
    p.popup->open_type(msg_popup::TYPE_SYSTEM_INFORMATION);
    QCOMPARE(p.label("label")->text(), QStringLiteral("Version 1.3.0 (build 574)\nMAC - 00:11:22:33:44:55"));
    QCOMPARE(p.label("label")->alignment(), Qt::AlignCenter);
    auto* timer = p.popup->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // The battery picture follows the level; without a picture it is empty.
    bench.share->ombra_battery = -1;
    p.popup->slot_ombra_battery_timer();
    QVERIFY(p.label("ombra_battery")->pixmap(Qt::ReturnByValue).isNull());
    Bench::click(Qt::Key_D);
    QVERIFY(!timer->isActive());
}

void tst_msg_popup::newTypeWhileUp()
{
    // A menu shows the Protune reset; before it is answered the camera
    // refuses a looping setting and the menu sets type 13 on the visible
    // pop-up: the pop-up now shows the notice and its one button, and that
    // button acts as the notice's.
    Bench bench;
    Popup p(bench);
    QSignalSpy hidden(p.popup, &msg_popup::sig_hide_msg_popup);
    p.popup->open_type(msg_popup::TYPE_VIDEO_RESET);
    Bench::click(Qt::Key_S);
    p.popup->open_type(msg_popup::TYPE_LOOPING_NOT_SUPPORTED);
    QVERIFY(p.background("confirm_bg_looping_not_support.png"));
    QVERIFY(!p.button("ctrl_accept")->isVisible());
    QVERIFY(p.button("ctrl_ok")->hasFocus());
    QCOMPARE(hidden.count(), 0);
    Bench::click(Qt::Key_A);
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    QVERIFY(bench.queue().isEmpty());
    // The same through the type field and show(), as the owners write it.
    p.popup->open_type(msg_popup::TYPE_NO_SD_CARD);
    p.popup->popup_type = msg_popup::TYPE_PHOTO_RESET;
    p.popup->show();
    QVERIFY(p.button("ctrl_accept")->isVisible());
    QVERIFY(p.button("ctrl_accept")->styleSheet().contains("confirm_reset"));
    p.button("ctrl_accept")->click();
    QCOMPARE(bench.queue(), QStringList{"RESET,PHOTO-RESET"});
    // The same type again changes nothing: the focus stays where it is.
    QTRY_VERIFY_WITH_TIMEOUT(p.popup->isHidden(), kWaitMs);
    p.popup->open_type(msg_popup::TYPE_PHOTO_RESET);
    Bench::click(Qt::Key_S);
    p.popup->show();
    QVERIFY(p.button("ctrl_accept")->hasFocus());
}

void tst_msg_popup::recordingNotice()
{
    Bench bench;
    auto* owner = new QWidget(&bench.host);
    owner->resize(720, 480);
    auto* button = new QPushButton(owner);
    button->setGeometry(100, 100, 200, 100);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    owner->show();
    auto* notice = new recording_msg(owner);
    notice->hide();
    QCOMPARE(notice->geometry(), QRect(0, 0, 720, 480));
    auto* picture = notice->findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(picture->geometry(), QRect(13, 3, 694, 468));
    QVERIFY(picture->pixmap(Qt::ReturnByValue).toImage() ==
            QPixmap(":/recording_msg/resource/recording_msg/recording_msg.png").toImage());
    Bench::open(notice);
    // Over the owner's button, a touch does not reach it.
    QCOMPARE(owner->childAt(150, 150), picture);
    QTest::mouseClick(owner->childAt(150, 150), Qt::LeftButton);
    QCOMPARE(clicks, 0);
    notice->hide();
    QCOMPARE(owner->childAt(150, 150), button);
}

// A network's name (type 0) and the MAC text (type 9) come from outside:
// markup in them is shown as the characters it is, in the labels' own
// white, never as formatting.
void tst_msg_popup::outsideNamesArePlainText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("network name") << 0 << "ssid";
    QTest::newRow("MAC text") << 9 << "label";
}

void tst_msg_popup::outsideNamesArePlainText()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    const QString evil = QStringLiteral("<font size=7 color=red>EVIL</font>");
    Bench bench;
    bench.share->current_ssid = evil;
    bench.share->wifi_manager->m_wifiMac = evil;
    Popup p(bench);
    p.popup->open_type(type);
    QLabel* shown = p.label(qPrintable(label));
    QVERIFY(shown->isVisible());
    QVERIFY(shown->text().contains(evil));
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    // Drawn: white letters and nothing red.
    const QImage picture = shown->grab().toImage();
    int red = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200 ? 1 : 0;
        }
    }
    QCOMPARE(red, 0);
    QVERIFY(white > 0);
}

MENU_TEST_MAIN(tst_msg_popup)
#include "tst_msg_popup.moc"

// Over a settings menu the pop-up looks as it does over a plain black
// screen: every part of it a user sees (the button faces, the texts, the
// battery picture) shows in its own colours, with nothing of the menu's own
// black reaching into it.
void tst_msg_popup::overAMenu_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("0 reconnect: network name, two buttons") << 0;
    QTest::newRow("3 delete all: two buttons") << 3;
    QTest::newRow("8 incorrect password: one button") << 8;
    QTest::newRow("9 system information: text and battery") << 9;
}

void tst_msg_popup::overAMenu()
{
    QFETCH(int, type);
    Bench bench;
    bench.share->current_ssid = QStringLiteral("GP24500000");

    // The pop-up on its own, over the black host.
    Popup alone(bench);
    alone.popup->popup_type = type;
    Bench::open(alone.popup);
    QList<QWidget*> parts;
    for (QWidget* part : alone.popup->findChildren<QWidget*>()) {
        if (part->isVisible() && part->objectName() != QLatin1String("msg_bg"))
            parts << part;
    }
    QVERIFY(!parts.isEmpty());
    const QImage expected = bench.host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    alone.popup->hide();

    // The same pop-up over a menu.
    auto* menu = new menu_dialog(&bench.host);
    auto* over = new msg_popup(menu, bench.share.get());
    Bench::open(menu);
    over->popup_type = type;
    Bench::open(over);
    const QImage seen = bench.host.grab().toImage().convertToFormat(QImage::Format_RGB32);

    for (QWidget* part : parts) {
        const QRect area = QRect(part->mapTo(&bench.host, QPoint(0, 0)), part->size()) & bench.host.rect();
        int differ = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = seen.pixel(x, y);
                if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 48)
                    ++differ;
            }
        }
        // A few pixels of text antialiasing may differ, no more.
        QVERIFY2(differ * 100 <= area.width() * area.height(),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels differ")
                                .arg(part->objectName())
                                .arg(differ)
                                .arg(area.width() * area.height())));
    }
    delete menu;
}
