// The HERO4 video settings on screen: the list and every option list
// through the toolkit's contract, then what is their own: title and icon
// of the sub-mode, the refresh that follows the camera (and waits while
// another window is in front), the 1500 ms wait after a change, the
// switches, Low Light not available, the Protune reset and the looping
// refusal in the pop-up, an option list opened, chosen from and released,
// and the gallery of every list on the Black, the Silver and the Session.
#include "gallery_support.h"
#include "hero4_setting_tables.h"
#include "hero4_test_support.h"
#include "hero4_video_setting.h"
#include "hero4_video_setting_lists.h"
#include "menu_contract.h"
#include "msg_popup.h"

#include <QPointer>

using namespace hero4_test;

namespace {

const QString kBlack = QStringLiteral("GOPRO4 BLACK");
const QString kSilver = QStringLiteral("GOPRO4 SILVER");
const QString kSession = QStringLiteral("GOPRO4 SESSION");

state video(const QString& model, const char* sub_mode, const char* protune, QList<value> extra = {})
{
    return state{model, "VIDEO", sub_mode, "VIDEO", sub_mode, protune, true, extra};
}

camera_state contractState(const char* name, const QString& model, const char* sub, bool protune)
{
    camera_state st{name, model, QStringLiteral("VIDEO"), QLatin1String(sub), {}, false, true};
    st.entries
        << camera_entry{camera::TAP_VIDEO_SUBMODE, QLatin1String(sub), &camera::getCurrentVideoSubMode}
        << camera_entry{camera::TAP_VIDEO_PROTUNE, protune ? QStringLiteral("ON") : QStringLiteral("OFF"),
                        &camera::getCurrentVideoProtune}
        << camera_entry{camera::TAP_VIDEO_RESOLUTION, QStringLiteral("1080"), &camera::getCurrentVideoRes}
        << camera_entry{camera::TAP_VIDEO_FPS, QStringLiteral("60"), &camera::getCurrentVideoFps}
        << camera_entry{camera::TAP_VIDEO_FOV, QStringLiteral("W"), &camera::getCurrentVideoFov}
        << camera_entry{camera::TAP_VIDEO_LOWLIGHT, QStringLiteral("OFF"), &camera::getCurrentVideoLowlight}
        << camera_entry{camera::TAP_VIDEO_SPOTMETER, QStringLiteral("ON"), &camera::getCurrentVideoSpot};
    return st;
}

QString shortName(const QString& model)
{
    return model == kBlack    ? QStringLiteral("black")
           : model == kSilver ? QStringLiteral("silver")
                              : QStringLiteral("session");
}

hero4_video_setting* openList(Bench& bench)
{
    auto* list = new hero4_video_setting(&bench.host, bench.share.get());
    Bench::open(list);
    return list;
}

// Clicks row `row` of `menu` by the keys, as the user does.
void choose(menu_dialog* menu, int row)
{
    menu->list_widget()->setCurrentRow(row);
    menu->list_widget()->setFocus(Qt::OtherFocusReason);
    Bench::click(Qt::Key_A);
}

bool samePicture(const QPixmap& shown, const QString& resource)
{
    return !shown.isNull() && shown.toImage() == QPixmap(resource).toImage();
}

}  // namespace

Q_DECLARE_METATYPE(menu_test::container_case)
Q_DECLARE_METATYPE(menu_test::option_list_case)
Q_DECLARE_METATYPE(menu_test::camera_state)

class tst_hero4_video_setting : public QObject {
    Q_OBJECT

private slots:
    void contract_data();
    void contract();
    void optionListContract_data();
    void optionListContract();
    void heading_data();
    void heading();
    void refreshAfterChange();
    void refreshWaitsForTheWindow();
    void switches_data();
    void switches();
    void lowLightNotAvailable();
    void resetProtune();
    void loopingRefused();
    void optionListChosenAndReleased();
    void sharpnessCurrentIsNoChange();
    void stopRecording();
    void gallery();
};

void tst_hero4_video_setting::contract_data()
{
    QTest::addColumn<container_case>("menuCase");
    QTest::addColumn<camera_state>("state");
    const container_case list{"hero4_video_setting", &menu::make_menu<hero4_video_setting>,
                              &hero4_video_setting::kSpec};
    for (const camera_state& st : {contractState("Black Video", kBlack, "Video", true),
                                   contractState("Silver Video, Protune off", kSilver, "Video", false),
                                   contractState("Black Time Lapse Video", kBlack, "Time Lapse Video", true),
                                   contractState("Silver Video + Photo", kSilver, "Video + Photo", true),
                                   contractState("Black Looping", kBlack, "Looping", true),
                                   contractState("Session Video", kSession, "Video", true),
                                   contractState("Session Looping", kSession, "Looping", false)})
        QTest::addRow("%s", qPrintable(st.name)) << list << st;
}

void tst_hero4_video_setting::contract()
{
    QFETCH(container_case, menuCase);
    QFETCH(camera_state, state);
    checkContainer(menuCase, state);
}

#define LIST(cls)                                  \
    option_list_case                               \
    {                                              \
#cls, &menu::make_menu < cls>, &cls::kSpec \
    }

void tst_hero4_video_setting::optionListContract_data()
{
    QTest::addColumn<option_list_case>("listCase");
    QTest::addColumn<camera_state>("state");
    const option_list_case lists[] = {
        LIST(hero4_video_setting_res),
        LIST(hero4_video_setting_fov),
        LIST(hero4_video_setting_timelapse_interval),
        LIST(hero4_video_setting_photo_interval),
        LIST(hero4_video_setting_looping_interval),
        LIST(hero4_video_setting_protune_white_balance),
        LIST(hero4_video_setting_protune_color),
        LIST(hero4_video_setting_protune_iso_limit),
        LIST(hero4_video_setting_protune_sharpness),
        LIST(hero4_video_setting_protune_exposure),
    };
    for (const option_list_case& c : lists) {
        for (const camera_state& st : {contractState("Black Video", kBlack, "Video", true),
                                       contractState("Silver Video + Photo", kSilver, "Video + Photo", true),
                                       contractState("Session Looping", kSession, "Looping", false)})
            QTest::addRow("%s, %s", c.name, qPrintable(st.name)) << c << st;
    }
}

void tst_hero4_video_setting::optionListContract()
{
    QFETCH(option_list_case, listCase);
    QFETCH(camera_state, state);
    checkOptionListPlumbing(listCase, state);
}

void tst_hero4_video_setting::heading_data()
{
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::newRow("Video") << "Video"
                           << "Video"
                           << "hero4_video_normal_setting.png";
    QTest::newRow("Time Lapse Video") << "Time Lapse Video"
                                      << "Time Lapse Video"
                                      << "hero4_video_timelapse_setting.png";
    QTest::newRow("Video + Photo: no spaces in the title") << "Video + Photo"
                                                           << "Video+Photo"
                                                           << "hero4_video_photo_setting.png";
    QTest::newRow("Looping") << "Looping"
                             << "Looping"
                             << "hero4_video_looping_setting.png";
}

// Title and icon follow the video sub-mode at each show; a sub-mode the
// camera has not reported leaves them as they were, and a refresh never
// changes them.
void tst_hero4_video_setting::heading()
{
    QFETCH(QString, subMode);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    Bench bench;
    const QByteArray sub = subMode.toLatin1();
    QVERIFY(apply(*bench.share, video(kBlack, sub.constData(), "ON")));
    hero4_video_setting* list = openList(bench);
    QCOMPARE(list->menu_title()->text(), title);
    QVERIFY(samePicture(list->menu_icon()->pixmap(Qt::ReturnByValue), QStringLiteral(HERO4_PICTURES) + icon));
    list->hide();
    // Not reported: the heading stays, and no rows.
    A::set(bench.cam(), camera::TAP_VIDEO_SUBMODE, camera::kNotReported);
    QCOMPARE(bench.cam().getCurrentVideoSubMode(), QStringLiteral("X"));
    Bench::open(list);
    QCOMPARE(list->menu_title()->text(), title);
    QCOMPARE(list->list_widget()->count(), 0);
    // The sub-mode changes under the shown list: the rows follow, the
    // heading waits for the next show.
    const char* other = subMode == QLatin1String("Looping") ? "Video" : "Looping";
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_SUBMODE, other,
                      [&] { return bench.cam().getCurrentVideoSubMode(); }));
    emit bench.cam().readycamstatus();
    QVERIFY(list->list_widget()->count() >= 6);
    QCOMPARE(list->menu_title()->text(), title);
    delete list;
}

// A switch waits for the camera: the next status clears the flag, shows
// the new state and ends the wait 1500 ms later; a status without a change
// rebuilds without waiting.
void tst_hero4_video_setting::refreshAfterChange()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Video", "OFF")));
    hero4_video_setting* list = openList(bench);
    QCOMPARE(list->list_widget()->count(), 6);
    choose(list, 5);  // Protune
    QCOMPARE(bench.queue(), QStringList{"VIDEOPROTUNE,ON"});
    QVERIFY(bench.share->setting_changed);
    QVERIFY(list->is_loading());
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_PROTUNE, "ON",
                      [&] { return bench.cam().getCurrentVideoProtune(); }));
    QElapsedTimer since;
    since.start();
    emit bench.cam().readycamstatus();
    QVERIFY(!bench.share->setting_changed);
    QCOMPARE(list->list_widget()->count(), 12);
    QCOMPARE(rowText(rowWidget(list, 11)), QStringLiteral("Reset Protune"));
    QVERIFY(qobject_cast<list_toggle_item*>(rowWidget(list, 5))->toggle()->isChecked());
    QCOMPARE(list->list_widget()->currentRow(), 5);
    QVERIFY(list->is_loading());
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), kWaitMs);
    QVERIFY2(since.elapsed() >= 1450, qPrintable(QString::number(since.elapsed())));
    // Without a change: rebuilt, nothing to wait for.
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_PROTUNE, "OFF",
                      [&] { return bench.cam().getCurrentVideoProtune(); }));
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->count(), 6);
    QVERIFY(!list->is_loading());
    // The remembered row lies beyond the rebuilt list: no current row.
    list->list_widget()->setCurrentRow(0);
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_PROTUNE, "ON",
                      [&] { return bench.cam().getCurrentVideoProtune(); }));
    emit bench.cam().readycamstatus();
    list->slot_item_changed(11);
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_PROTUNE, "OFF",
                      [&] { return bench.cam().getCurrentVideoProtune(); }));
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->currentRow(), -1);
    delete list;
}

// While another window of the program is in front, a status changes
// nothing and the flag stays for the status that finds the list's window
// active again.
void tst_hero4_video_setting::refreshWaitsForTheWindow()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Video", "OFF")));
    hero4_video_setting* list = openList(bench);
    QCOMPARE(list->list_widget()->count(), 6);
    bench.share->setting_changed = true;
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_PROTUNE, "ON",
                      [&] { return bench.cam().getCurrentVideoProtune(); }));
    QWidget overlay;
    overlay.resize(320, 240);
    QVERIFY(Bench::open(&overlay));
    QTRY_VERIFY_WITH_TIMEOUT(!list->isActiveWindow(), kWaitMs);
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->count(), 6);
    QVERIFY(bench.share->setting_changed);
    overlay.hide();
    // The board's display activates the window left on top when the one
    // over it closes; neither the offscreen platform nor a bare X server
    // does.  That activation, not a key, is what the list waits for.
    bench.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bench.host));
    emit bench.cam().readycamstatus();
    QCOMPARE(list->list_widget()->count(), 12);
    QVERIFY(!bench.share->setting_changed);
    delete list;
}

void tst_hero4_video_setting::switches_data()
{
    QTest::addColumn<state>("st");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("command");
    QTest::newRow("Black Protune off") << video(kBlack, "Video", "ON") << 5 << "VIDEOPROTUNE,OFF";
    QTest::newRow("Silver Spot Meter on") << video(kSilver, "Video", "OFF") << 4 << "VIDEOSPOT,ON";
    QTest::newRow("Black Low Light off") << video(kBlack, "Video", "OFF") << 3 << "VIDEOLOWLIGHT,OFF";
    QTest::newRow("Looping Spot Meter") << video(kSilver, "Looping", "ON") << 5 << "VIDEOSPOT,ON";
    QTest::newRow("Session sharpness off") << video(kSession, "Video", "ON") << 7 << "VIDEOSHARPNESS,OFF";
    QTest::newRow("Session sharpness on")
        << video(kSession, "Video", "ON",
                 {value{camera::TAP_VIDEO_PROTUNE_SHARPNESS, &camera::getCurrentVideoSharpness, "OFF"}})
        << 7 << "VIDEOSHARPNESS,ON";
}

// A switch queues the other state, leaves the flag set, waits for the
// camera and stays on its row.
void tst_hero4_video_setting::switches()
{
    QFETCH(state, st);
    QFETCH(int, row);
    QFETCH(QString, command);
    Bench bench;
    QVERIFY(apply(*bench.share, st));
    hero4_video_setting* list = openList(bench);
    choose(list, row);
    QCOMPARE(bench.queue(), QStringList{command});
    QVERIFY(bench.share->setting_changed);
    QVERIFY(list->is_loading());
    QVERIFY(list->isVisible());
    QCOMPARE(list->m_current_row, row);
    delete list;
}

// "Low Light" where the settings do not allow it: shown not available, and
// a click sends nothing, sets nothing and does not wait.
void tst_hero4_video_setting::lowLightNotAvailable()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Video + Photo", "ON")));
    hero4_video_setting* list = openList(bench);
    auto* toggle = qobject_cast<list_toggle_item*>(rowWidget(list, 4));
    QVERIFY(toggle);
    QCOMPARE(rowText(toggle), QStringLiteral("Low Light"));
    QCOMPARE(toggle->toggle()->checkState(), Qt::PartiallyChecked);
    choose(list, 4);
    QVERIFY(bench.queue().isEmpty());
    QVERIFY(!bench.share->setting_changed);
    QVERIFY(!list->is_loading());
    delete list;
}

// "Reset Protune" asks first: nothing is queued until the user accepts.
void tst_hero4_video_setting::resetProtune()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kSilver, "Video", "ON")));
    hero4_video_setting* list = openList(bench);
    QCOMPARE(list->list_widget()->count(), 12);
    choose(list, 11);
    msg_popup* popup = list->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->popup_type, int(msg_popup::TYPE_VIDEO_RESET));
    QVERIFY(bench.queue().isEmpty());
    QVERIFY(!bench.share->setting_changed);
    // A status while it asks keeps the keys with the pop-up.
    emit bench.cam().readycamstatus();
    QVERIFY(popup->isAncestorOf(QApplication::focusWidget()));
    popup->on_ctrl_accept_clicked();
    QCOMPARE(bench.queue(), QStringList{"RESET,VIDEO-RESET"});
    QTRY_VERIFY_WITH_TIMEOUT(popup->isHidden(), kWaitMs);
    delete list;
}

// The camera refuses a looping interval: the list tells it in its pop-up;
// a second refusal while it shows only sets the type again.
void tst_hero4_video_setting::loopingRefused()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Looping", "OFF")));
    hero4_video_setting* list = openList(bench);
    emit bench.cam().sig_looping_setting_not_support();
    msg_popup* popup = list->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->popup_type, int(msg_popup::TYPE_LOOPING_NOT_SUPPORTED));
    emit bench.cam().sig_looping_setting_not_support();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->popup_type, int(msg_popup::TYPE_LOOPING_NOT_SUPPORTED));
    QVERIFY(bench.queue().isEmpty());
    QCOMPARE(list->list_widget()->count(), 6);
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(popup->isHidden(), kWaitMs);
    QVERIFY(list->isVisible());
    delete list;
}

// A value row opens its list once; a choice queues the command after the
// change signal, closes the list, starts the wait, and every open list is
// released; the next click makes a fresh one.
void tst_hero4_video_setting::optionListChosenAndReleased()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Looping", "OFF")));
    hero4_video_setting* list = openList(bench);
    choose(list, 1);  // Resolution, row 1 in "Looping"
    QPointer<table_menu> res = list->child(hero4_video_setting::RES);
    QVERIFY(res && res->isVisible());
    QCOMPARE(res->objectName(), QStringLiteral("hero4_video_setting_res"));
    QCOMPARE(res->list_widget()->count(), 12);
    QCOMPARE(res->list_widget()->currentRow(), 7);  // "1080"
    QSignalSpy changed(res.data(), SIGNAL(sig_change_hero4_video_setting_res()));
    choose(res, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bench.queue(), QStringList{"VIDEORES,4K S"});
    QVERIFY(bench.share->setting_changed);
    QVERIFY(list->is_loading());
    QTRY_VERIFY_WITH_TIMEOUT(!res, kWaitMs);
    QVERIFY(!list->child(hero4_video_setting::RES));
    // The interval row opens the looping interval list.
    QTRY_VERIFY_WITH_TIMEOUT(!list->is_loading(), 6000);
    choose(list, 0);
    QPointer<table_menu> interval = list->child(hero4_video_setting::LOOPING_INTERVAL);
    QVERIFY(interval && interval->isVisible());
    QCOMPARE(rowText(rowWidget(interval, 4)), QStringLiteral("120Min"));
    Bench::click(Qt::Key_D);
    QTRY_VERIFY_WITH_TIMEOUT(!interval, kWaitMs);
    QCOMPARE(bench.queue(), QStringList{"VIDEORES,4K S"});
    delete list;
}

// The sharpness the camera reports as "Medium" is sent as "M": choosing
// the current "Medium" sends nothing and waits for nothing.
void tst_hero4_video_setting::sharpnessCurrentIsNoChange()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Video", "ON",
                                      {value{camera::TAP_VIDEO_PROTUNE_SHARPNESS,
                                             &camera::getCurrentVideoSharpness, "Medium"}})));
    hero4_video_setting* list = openList(bench);
    QCOMPARE(rowText(rowWidget(list, 9)), QStringLiteral("Sharpness : Medium"));
    choose(list, 9);
    QPointer<table_menu> sharpness = list->child(hero4_video_setting::SHARPNESS);
    QVERIFY(sharpness && sharpness->isVisible());
    QCOMPARE(sharpness->list_widget()->currentRow(), 1);
    choose(sharpness, 1);
    QVERIFY(bench.queue().isEmpty());
    QVERIFY(!bench.share->setting_changed);
    QVERIFY(!list->is_loading());
    QTRY_VERIFY_WITH_TIMEOUT(!sharpness, kWaitMs);
    choose(list, 9);
    sharpness = list->child(hero4_video_setting::SHARPNESS);
    QVERIFY(sharpness);
    choose(sharpness, 0);
    QCOMPARE(bench.queue(), QStringList{"VIDEOSHARPNESS,High"});
    delete list;
}

// While the camera records the shutter key stops the recording; the list
// stays with its rows.
void tst_hero4_video_setting::stopRecording()
{
    Bench bench;
    QVERIFY(apply(*bench.share, video(kBlack, "Video", "OFF")));
    hero4_video_setting* list = openList(bench);
    emit bench.cam().sig_start_record();
    Bench::press(Qt::Key_A);
    Bench::release(Qt::Key_A);
    QCOMPARE(bench.queue(), QStringList{"OPERATION,STOP"});
    QVERIFY(list->isVisible());
    QCOMPARE(list->list_widget()->count(), 6);
    emit bench.cam().sig_stop_record();
    delete list;
}

// Every list on the Black, the Silver and the Session: the settings list
// in each sub-mode the model has, and each option list opened from it (or,
// where the model offers it no row, opened on its own: empty).
void tst_hero4_video_setting::gallery()
{
    struct shot {
        const char* name;
        const char* sub_mode;
        const char* protune;
        int row;  // -1: the list itself
        int child;
    };
    const shot shots[] = {
        {"video", "Video", "ON", -1, -1},
        {"video-protune_off", "Video", "OFF", -1, -1},
        {"timelapse_video", "Time Lapse Video", "ON", -1, -1},
        {"video_photo", "Video + Photo", "ON", -1, -1},
        {"looping", "Looping", "ON", -1, -1},
    };
    for (const QString& model : {kBlack, kSilver, kSession}) {
        const QString m = shortName(model);
        const bool session = model == kSession;
        for (const shot& s : shots) {
            Bench bench;
            QVERIFY(apply(*bench.share, video(model, s.sub_mode, s.protune)));
            hero4_video_setting* list = openList(bench);
            const bool empty = session && (QLatin1String(s.sub_mode) == QLatin1String("Time Lapse Video") ||
                                           QLatin1String(s.sub_mode) == QLatin1String("Video + Photo"));
            QCOMPARE(list->list_widget()->count() == 0, empty);
            if (empty) {
                delete list;
                continue;
            }
            gallery::save(&bench.host,
                          QStringLiteral("hero4_video_setting-%1-%2").arg(m, QLatin1String(s.name)));
            // The rows below the first four: the Protune rows, the Low
            // Light not available of "Video + Photo".
            if (list->list_widget()->count() > 4) {
                list->list_widget()->setCurrentRow(list->list_widget()->count() - 1);
                gallery::save(&bench.host,
                              QStringLiteral("hero4_video_setting-%1-%2-end").arg(m, QLatin1String(s.name)));
            }
            delete list;
        }
        // Each option list, opened from the row that opens it.
        struct opened {
            const char* sub_mode;
            const char* row;
            int child;
        };
        const opened lists[] = {
            {"Video", "Resolution : ", hero4_video_setting::RES},
            {"Video", "FOV : ", hero4_video_setting::FOV},
            {"Time Lapse Video", "Interval : ", hero4_video_setting::TIMELAPSE_INTERVAL},
            {"Video + Photo", "Interval : ", hero4_video_setting::PHOTO_INTERVAL},
            {"Looping", "Interval : ", hero4_video_setting::LOOPING_INTERVAL},
            {"Video", "White Balance : ", hero4_video_setting::WHITE_BALANCE},
            {"Video", "Color : ", hero4_video_setting::COLOR},
            {"Video", "ISO Limit : ", hero4_video_setting::ISO_LIMIT},
            {"Video", "Sharpness : ", hero4_video_setting::SHARPNESS},
            {"Video", "EV Compensation : ", hero4_video_setting::EXPOSURE},
        };
        for (const opened& o : lists) {
            Bench bench;
            QVERIFY(apply(*bench.share,
                          video(model, o.sub_mode, "ON",
                                {value{camera::TAP_VIDEO_RESOLUTION, &camera::getCurrentVideoRes, "720"}})));
            const char* name = hero4_video_setting::kSpec.children[std::size_t(o.child)].name;
            hero4_video_setting* list = openList(bench);
            int row = -1;
            for (int r = 0; r < list->list_widget()->count(); ++r) {
                if (rowText(rowWidget(list, r)).startsWith(QLatin1String(o.row)))
                    row = r;
            }
            table_menu* child = nullptr;
            if (row >= 0 && qobject_cast<list_label_item1*>(rowWidget(list, row))) {
                choose(list, row);
                child = list->child(o.child);
                QVERIFY2(child && child->isVisible(), name);
            } else {
                // The model has no such row: the list on its own, empty.
                QVERIFY2(session, name);
                child = hero4_video_setting::kSpec.children[std::size_t(o.child)].make(&bench.host,
                                                                                       bench.share.get());
                Bench::open(child);
                QCOMPARE(child->list_widget()->count(), 0);
            }
            QCOMPARE(child->objectName(), QLatin1String(name));
            QVERIFY(!child->menu_icon()->pixmap(Qt::ReturnByValue).isNull());
            const QString sub = QString::fromLatin1(o.sub_mode)
                                    .toLower()
                                    .replace(QStringLiteral("time lapse "), QStringLiteral("timelapse_"))
                                    .replace(QStringLiteral(" + "), QStringLiteral("_"));
            const QImage shotImage =
                gallery::save(&bench.host, QStringLiteral("%1-%2-%3").arg(QLatin1String(name), m, sub));
            QVERIFY(!shotImage.isNull());
            delete list;
        }
    }
}

MENU_TEST_MAIN(tst_hero4_video_setting)
#include "tst_hero4_video_setting.moc"
