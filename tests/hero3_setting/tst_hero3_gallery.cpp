// The gallery of the HERO3 settings menus: every menu for each of the five
// HERO3-family models and in its telling states (Protune on and off, no
// live picture, Low Light not available, no card, the pop-ups, recording,
// waiting for the camera), saved as one PNG per menu and state into
// <build>/gallery/remote_ui_a/<menu>-<state>.png, and checked to show what
// it should: its title, its first row, the colour of its pictures.
#include "gallery_support.h"
#include "hero3_menu_support.h"

#include "camera_setting/hero3_video_setting.h"
#include "capture_setting/hero3_capture_setting.h"
#include "delete/hero3_delete.h"
#include "hero3_option_lists.h"
#include "hero3_photo_quick_setting.h"
#include "hero3_setting.h"
#include "hero3_video_quick_setting.h"
#include "setup/hero3_setup.h"

#include <QDir>

using namespace hero3_test;

namespace {

const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);

QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, kGallery, name);
}

using gallery::near;

// The colours of the pictures (scripts/render_hero3_setting_art).
const QColor kVideo(0x2d, 0x7d, 0xd2);
const QColor kPhoto(0x34, 0xa8, 0x53);
const QColor kMulti(0xe8, 0x89, 0x1c);
const QColor kCapture(0x00, 0x89, 0x7b);
const QColor kSetup(0x60, 0x7d, 0x8b);
const QColor kDelete(0xc6, 0x28, 0x28);
const QColor kSetting(0x54, 0x6e, 0x7a);

// Where the title icon's tile and the first row's picture tile show.
const QPoint kTitleIcon(28 + 40, 20 + 8);
const QPoint kFirstRowIcon(18 + 35 + 40, 113 + 17 + 8);

struct Model {
    const char* tag;
    const char* text;
};
const Model kModels[] = {{"plus_black", "GOPRO3+BLACK"},
                         {"plus_silver", "GOPRO3+SILVER"},
                         {"black", "GOPRO3 BLACK"},
                         {"silver", "GOPRO3 SILVER"},
                         {"white", "GOPRO3 WHITE"}};

// A camera with a value for every setting the menus show.
bool setCamera(Bench& bench, const char* model, const char* mode, QList<camera_entry> extra = {})
{
    const bool white = QLatin1String(model) == QLatin1String("GOPRO3 WHITE");
    const bool silver = QLatin1String(model).contains(QLatin1String("SILVER"));
    QList<camera_entry> values{res("1080"),
                               fps("30"),
                               protune("OFF"),
                               lowLight("OFF"),
                               timelapse("1Sec"),
                               upsideDown("OFF"),
                               spotMeter("ON"),
                               videoPhoto("10Sec"),
                               looping("5Min"),
                               whiteBalance("Auto"),
                               color("COLOR"),
                               iso("1600"),
                               sharpness("High"),
                               ev("0.5"),
                               led("4"),
                               beep("100%"),
                               defaultMode("Video"),
                               videoFormat("NTSC"),
                               burst("3P / 1Sec"),
                               continuous("Single")};
    // The White has neither a photo resolution nor a field of view to set.
    if (!white)
        values << photo(silver ? "5MP / M" : "12MP / W") << fov("W");
    values << extra;
    camera_state state{QString(), QLatin1String(model), QLatin1String(mode), QString(), {}};
    if (!state.apply(bench.cam()))
        return false;
    for (const camera_entry& e : values) {
        if (!setByText(bench.cam(), e.index, e.text, [&bench, &e] { return (bench.cam().*e.getter)(); })) {
            qWarning() << model << "takes no" << e.text;
            return false;
        }
    }
    setCard(bench.cam(), true);
    bench.share->m_current_mode = QLatin1String(mode);
    return true;
}

template <class Menu>
QImage shoot(Bench& bench, const QString& name, const QString& title, const QColor& icon,
             const QString& firstRow = QString())
{
    Menu menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    const QImage shot = save(&bench.host, name);
    [&] {
        QCOMPARE(menu.menu_title()->text(), title);
        if (icon.isValid())
            QVERIFY2(near(shot.pixel(kTitleIcon), icon), qPrintable(name));
        if (!firstRow.isNull())
            QCOMPARE(describeRows(&menu).value(0), firstRow);
    }();
    return shot;
}

}  // namespace

class tst_hero3_gallery : public QObject {
    Q_OBJECT

private slots:
    void root();
    void videoMenus();
    void photoQuick();
    void capture();
    void setupAndDelete();
    void optionLists();
};

void tst_hero3_gallery::root()
{
    Bench bench;
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        const QString row = QLatin1String(m.tag) == QLatin1String("white")
                                ? QStringLiteral("<hero3_top_video_setting.png> 1080 / 30 >")
                                : QStringLiteral("<hero3_top_video_setting.png> 1080 / 30 / W >");
        const QImage shot = shoot<hero3_setting>(bench, QStringLiteral("hero3_setting-%1").arg(m.tag),
                                                 QStringLiteral("Settings"), kSetting, row);
        QVERIFY(near(shot.pixel(kFirstRowIcon), kVideo));
    }
    // The last rows, no card, recording, waiting.
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO"));
    setCard(bench.cam(), false);
    hero3_setting menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    menu.list_widget()->setCurrentRow(7);
    save(&bench.host, "hero3_setting-plus_black_last_rows");
    Bench::click(Qt::Key_A);
    QVERIFY(menu.popup()->isVisible());
    save(&bench.host, "hero3_setting-no_sd_card");
    menu.popup()->hide();
    menu.list_widget()->setCurrentRow(0);
    menu.slot_change_child();
    menu.set_loading_ani(3);
    save(&bench.host, "hero3_setting-loading");
    menu.slot_stop_loading_timer();
    emit menu.sig_start_record();
    save(&bench.host, "hero3_setting-recording");
    QVERIFY(menu.is_recording_shown());
}

void tst_hero3_gallery::videoMenus()
{
    Bench bench;
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        shoot<hero3_video_setting>(bench, QStringLiteral("hero3_video_setting-%1").arg(m.tag),
                                   QStringLiteral("Video Settings"), kVideo,
                                   QStringLiteral("Resolution : 1080 >"));
        shoot<hero3_video_quick_setting>(bench, QStringLiteral("hero3_video_quick_setting-%1").arg(m.tag),
                                         QStringLiteral("Video Settings"), kVideo,
                                         QStringLiteral("Resolution : 1080 >"));
    }
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO", {res("720"), fps("120"), lowLight("ON")}));
    shoot<hero3_video_quick_setting>(bench, "hero3_video_quick_setting-plus_black_no_preview_low_light_on",
                                     "Video Settings", kVideo, "Resolution : 720 (X) >");
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO", {res("WVGA"), fps("60")}));
    shoot<hero3_video_setting>(bench, "hero3_video_setting-plus_black_low_light_not_available",
                               "Video Settings", kVideo, "Resolution : WVGA (X) >");
    QVERIFY(setCamera(bench, "GOPRO3 BLACK", "VIDEO", {res("4K"), fps("15")}));
    shoot<hero3_video_setting>(bench, "hero3_video_setting-black_no_preview", "Video Settings", kVideo,
                               "Resolution : 4K (X) >");
    QVERIFY(setCamera(bench, "GOPRO3 BLACK", "PHOTO"));
    shoot<hero3_video_quick_setting>(bench, "hero3_video_quick_setting-opened_outside_video",
                                     "Video Settings", kVideo, QString());
}

void tst_hero3_gallery::photoQuick()
{
    Bench bench;
    QVERIFY(bench.active);
    const struct {
        const char* name;
        const char* model;
        const char* mode;
        const char* title;
        QColor icon;
        const char* row;
    } shots[] = {
        {"black_photo", "GOPRO3 BLACK", "PHOTO", "Photo Settings", kPhoto,
         "<hero3_top_photo_setting.png> 12MP / W >"},
        {"plus_black_burst", "GOPRO3+BLACK", "BURST", "Burst Settings", kMulti,
         "<hero3_top_photo_setting.png> 12MP / W >"},
        {"plus_silver_photo", "GOPRO3+SILVER", "PHOTO", "Photo Settings", kPhoto,
         "<hero3_top_photo_setting.png> 5MP / M >"},
        {"silver_timelapse", "GOPRO3 SILVER", "TIMELAPSE", "Timelapse Settings", kMulti,
         "<hero3_top_photo_setting.png> 5MP / M >"},
        {"white_timelapse", "GOPRO3 WHITE", "TIMELAPSE", "Timelapse Settings", kMulti,
         "<hero3_top_timelapse_setting.png> 1Sec >"},
        {"white_photo", "GOPRO3 WHITE", "PHOTO", "Photo Settings", kPhoto, nullptr},
    };
    for (const auto& s : shots) {
        QVERIFY(setCamera(bench, s.model, s.mode));
        shoot<hero3_photo_quick_setting>(bench, QStringLiteral("hero3_photo_quick_setting-%1").arg(s.name),
                                         QLatin1String(s.title), s.icon,
                                         s.row ? QLatin1String(s.row) : QString());
    }
}

void tst_hero3_gallery::capture()
{
    Bench bench;
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        shoot<hero3_capture_setting>(bench, QStringLiteral("hero3_capture_setting-%1").arg(m.tag),
                                     QStringLiteral("Capture Settings"), kCapture,
                                     QStringLiteral("[ ] Upside Down"));
    }
    const struct {
        const char* name;
        const char* model;
        QList<camera_entry> extra;
    } shots[] = {
        {"plus_black_protune_on", "GOPRO3+BLACK", {protune("ON")}},
        {"plus_black_wvga", "GOPRO3+BLACK", {res("WVGA"), fps("60")}},
        {"black_protune_on", "GOPRO3 BLACK", {protune("ON")}},
        {"silver_protune_on", "GOPRO3 SILVER", {protune("ON")}},
    };
    for (const auto& s : shots) {
        QVERIFY(setCamera(bench, s.model, "VIDEO", s.extra));
        shoot<hero3_capture_setting>(bench, QStringLiteral("hero3_capture_setting-%1").arg(s.name),
                                     QStringLiteral("Capture Settings"), kCapture);
    }
    // The Protune rows further down, and the reset's pop-up.
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO", {protune("ON")}));
    hero3_capture_setting menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    menu.list_widget()->setCurrentRow(10);
    save(&bench.host, "hero3_capture_setting-plus_black_protune_rows");
    QCOMPARE(rowText(rowWidget(&menu, 10)), QStringLiteral("Reset Protune"));
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_PROTUNE_RESET));
    save(&bench.host, "hero3_capture_setting-protune_reset");
}

void tst_hero3_gallery::setupAndDelete()
{
    Bench bench;
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        shoot<hero3_setup>(bench, QStringLiteral("hero3_setup-%1").arg(m.tag), QStringLiteral("Setup"),
                           kSetup, QStringLiteral("LEDs : 4 >"));
        shoot<hero3_delete>(bench, QStringLiteral("hero3_delete-%1").arg(m.tag),
                            QStringLiteral("File Delete"), kDelete, QStringLiteral("Last"));
    }
    QVERIFY(setCamera(bench, "GOPRO3 SILVER", "VIDEO"));
    hero3_delete menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_DELETE_LAST_FILE));
    save(&bench.host, "hero3_delete-confirm_last");
    menu.popup()->hide();
    menu.list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_DELETE_ALL_FILES));
    save(&bench.host, "hero3_delete-confirm_all");
    menu.popup()->hide();
    setCard(bench.cam(), false);
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_NO_SD_CARD));
    save(&bench.host, "hero3_delete-no_sd_card");
}

// The option lists the menus open, in their first form.
void tst_hero3_gallery::optionLists()
{
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO"));
    hero3_video_setting_res res(&bench.host, bench.share.get());
    Bench::open(&res);
    QCOMPARE(res.list_widget()->currentRow(), 3);  // "1080"
    save(&bench.host, "hero3_video_setting_res-plus_black");
    res.hide();
    hero3_photo_setting photo(&bench.host, bench.share.get());
    Bench::open(&photo);
    QCOMPARE(photo.menu_title()->text(), QStringLiteral("Photo Settings"));
    save(&bench.host, "hero3_photo_setting-plus_black");
}

MENU_TEST_MAIN(tst_hero3_gallery)
#include "tst_hero3_gallery.moc"
