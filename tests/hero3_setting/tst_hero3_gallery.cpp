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

// Every picture this test saves goes under this directory, which the build passes in as
// OMBRA_GALLERY_DIR.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);

// Forwards to gallery::save with the gallery directory, so each caller names only the file. The
// image it returns is the one the checks below sample pixels from.
QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, kGallery, name);
}

using gallery::near;

// The colours of the pictures (scripts/render_hero3_setting_art).
const QColor kVideo(0x2d, 0x7d, 0xd2);
// The photo and continuous menus and lists show this colour, as the tables in photoQuick and
// optionLists expect.
const QColor kPhoto(0x34, 0xa8, 0x53);
// The burst and time-lapse menus and lists share this one colour. A burst shot and a time-lapse
// shot are told apart by title, not by colour.
const QColor kMulti(0xe8, 0x89, 0x1c);
// The capture menu and each of its lists, the Protune lists included, show this colour.
const QColor kCapture(0x00, 0x89, 0x7b);
// The setup menu and its four lists show this colour.
const QColor kSetup(0x60, 0x7d, 0x8b);
// The delete menu shows this colour.
const QColor kDelete(0xc6, 0x28, 0x28);
// The settings picture is the one both camera families share: the title
// shows what the picture has at that point.
QColor settingColour()
{
    // The pictures are registered before the resource path below is read. If the picture still
    // does not load, magenta comes back, and the root's title check then compares against a colour
    // unlike any tile above.
    hero3_setting_register_pictures();
    const QImage picture(QStringLiteral(":/gopro_setting/resource/gopro_setting/gopro_setting.png"));
    // The colour is read at (40, 8) inside the picture. kTitleIcon adds the same offsets to the
    // tile's corner, so the check samples the same spot on the screen.
    return picture.isNull() ? QColor(Qt::magenta) : picture.pixelColor(40, 8);
}

// Where the title icon's tile and the first row's picture tile show.
const QPoint kTitleIcon(28 + 40, 20 + 8);
// The first row's tile gets the same +40 and +8 offsets as the title tile. The check at the root
// therefore samples the row picture at the point that matches the title sample.
const QPoint kFirstRowIcon(18 + 35 + 40, 113 + 17 + 8);

// tag goes into the saved file names. text is the model name the camera state is given and that
// setCamera tests.
struct Model {
    const char* tag;
    const char* text;
};
// The order matters: the columns of optionLists' firstRows table follow it, indexed by the same
// position m.
const Model kModels[] = {{"plus_black", "GOPRO3+BLACK"},
                         {"plus_silver", "GOPRO3+SILVER"},
                         {"black", "GOPRO3 BLACK"},
                         {"silver", "GOPRO3 SILVER"},
                         {"white", "GOPRO3 WHITE"}};

// A camera with a value for every setting the menus show.
bool setCamera(Bench& bench, const char* model, const char* mode, QList<camera_entry> extra = {})
{
    // Only the exact White name counts here. The Silver test is a substring match, so it catches
    // both "GOPRO3+SILVER" and "GOPRO3 SILVER", which both get the 5MP / M photo value.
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
    // The extra entries go after the defaults and are set in this order by the loop below. So
    // protune("ON") given as extra is set after protune("OFF") and wins.
    values << extra;
    // The camera first takes the model and mode. If it refuses them, no setting is tried and the
    // caller's QVERIFY fails.
    camera_state state{QString(), QLatin1String(model), QLatin1String(mode), QString(), {}};
    // If the state is refused, this returns false at once, before any setting is tried.
    if (!state.apply(bench.cam()))
        return false;
    // Each entry is set through its text. The lambda reads the value back through the entry's
    // getter member pointer, so setByText can confirm the camera holds it.
    for (const camera_entry& e : values) {
        // A text the model does not accept stops the whole setup with a warning that names the
        // model and the text. The caller's QVERIFY then fails on that model.
        if (!setByText(bench.cam(), e.index, e.text, [&bench, &e] { return (bench.cam().*e.getter)(); })) {
            qWarning() << model << "takes no" << e.text;
            return false;
        }
    }
    // The card is inserted here, so card pop-ups appear only where a test removes the card after
    // this call.
    setCard(bench.cam(), true);
    // The mode the menus are opened in is set to the camera's mode. With this, the quick menus
    // show their rows, as in video mode.
    bench.share->m_current_mode = QLatin1String(mode);
    return true;
}

// Builds one menu on the bench host, opens it, saves the host window and checks its title,
// title-tile colour and first row. It returns the saved image so callers can sample more pixels.
template <class Menu>
QImage shoot(Bench& bench, const QString& name, const QString& title, const QColor& icon,
             const QString& firstRow = QString())
{
    // The menu lives on the stack, so it is destroyed when shoot returns and the next shot starts
    // from a fresh menu.
    Menu menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    const QImage shot = save(&bench.host, name);
    // The checks run inside a lambda because QCOMPARE and QVERIFY return from the function they
    // are in. Here that is a void lambda, not this function, so the image is still returned after
    // a failed check.
    [&] {
        QCOMPARE(menu.menu_title()->text(), title);
        // An invalid colour skips the pixel check.
        if (icon.isValid())
            QVERIFY2(near(shot.pixel(kTitleIcon), icon), qPrintable(name));
        // Only a null string skips the row check. The photoQuick table passes QString() for a row
        // left as nullptr, while an empty but non-null text would still be compared.
        if (!firstRow.isNull())
            QCOMPARE(describeRows(&menu).value(0), firstRow);
    }();
    return shot;
}

}  // namespace

// Each slot builds its own Bench, so one slot's camera state and open menus cannot reach the next.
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

// Saves the root menu for every model, then its last rows, the no-card pop-up, the wait and the
// recording notice on a HERO3+ Black.
void tst_hero3_gallery::root()
{
    // The bench must be active before anything is shown; otherwise the slot stops at the QVERIFY
    // below.
    Bench bench;
    QVERIFY(bench.active);
    // For every model, the root's first row shows the video settings.
    for (const Model& m : kModels) {
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        // The White's row has no "/ W", because setCamera gives it no field of view.
        const QString row = QLatin1String(m.tag) == QLatin1String("white")
                                ? QStringLiteral("<hero3_top_video_setting.png> 1080 / 30 >")
                                : QStringLiteral("<hero3_top_video_setting.png> 1080 / 30 / W >");
        // The name is settingColour(), read from the picture, not a fixed colour. The root's title
        // shows the shared settings picture.
        const QImage shot = shoot<hero3_setting>(bench, QStringLiteral("hero3_setting-%1").arg(m.tag),
                                                 QStringLiteral("Settings"), settingColour(), row);
        // The first row's tile must show the video colour, sampled at kFirstRowIcon.
        QVERIFY(near(shot.pixel(kFirstRowIcon), kVideo));
    }
    // The last rows, no card, recording, waiting.
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO"));
    // The card is removed after setCamera, which always inserts it.
    setCard(bench.cam(), false);
    // A separate root is built here so the no-card state is in place before it opens.
    hero3_setting menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    // Row 7 is the eighth row, Delete: the HERO3+ Black's five value rows plus Capture Settings,
    // Setup and Delete.
    menu.list_widget()->setCurrentRow(7);
    save(&bench.host, "hero3_setting-plus_black_last_rows");
    // Key A on Delete without a card must bring up the pop-up, not the delete menu.
    Bench::click(Qt::Key_A);
    QVERIFY(menu.popup()->isVisible());
    save(&bench.host, "hero3_setting-no_sd_card");
    // The pop-up is hidden so the next pictures show the menu alone.
    menu.popup()->hide();
    // Back on the first row, the wait is then set straight on the menu instead of through a camera
    // change.
    menu.list_widget()->setCurrentRow(0);
    menu.slot_change_child();
    menu.set_loading_ani(3);
    save(&bench.host, "hero3_setting-loading");
    // The wait is stopped before the recording signal, so the recording picture does not also show
    // the wait.
    menu.slot_stop_loading_timer();
    // The menu's own recording signal is emitted directly, and the check after the save confirms
    // the notice is shown.
    emit menu.sig_start_record();
    save(&bench.host, "hero3_setting-recording");
    QVERIFY(menu.is_recording_shown());
}

// Saves both video menus for every model with the same title, colour and first row, then the
// states that put marks on the rows or leave the quick menu without its video mode.
void tst_hero3_gallery::videoMenus()
{
    Bench bench;
    // Without an active bench the slot stops here, before any camera state is set.
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        // Every model is put in video mode, so both video menus show their rows.
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        shoot<hero3_video_setting>(bench, QStringLiteral("hero3_video_setting-%1").arg(m.tag),
                                   QStringLiteral("Video Settings"), kVideo,
                                   QStringLiteral("Resolution : 1080 >"));
        shoot<hero3_video_quick_setting>(bench, QStringLiteral("hero3_video_quick_setting-%1").arg(m.tag),
                                         QStringLiteral("Video Settings"), kVideo,
                                         QStringLiteral("Resolution : 1080 >"));
    }
    // 720 at 120 with Low Light on: the resolution row carries the (X) mark that, in optionLists,
    // means no live picture.
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO", {res("720"), fps("120"), lowLight("ON")}));
    shoot<hero3_video_quick_setting>(bench, "hero3_video_quick_setting-plus_black_no_preview_low_light_on",
                                     "Video Settings", kVideo, "Resolution : 720 (X) >");
    // At WVGA 60 the row is marked and Low Light is not available.
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO", {res("WVGA"), fps("60")}));
    shoot<hero3_video_setting>(bench, "hero3_video_setting-plus_black_low_light_not_available",
                               "Video Settings", kVideo, "Resolution : WVGA (X) >");
    // The HERO3 Black at 4K 15 has no live picture either.
    QVERIFY(setCamera(bench, "GOPRO3 BLACK", "VIDEO", {res("4K"), fps("15")}));
    shoot<hero3_video_setting>(bench, "hero3_video_setting-black_no_preview", "Video Settings", kVideo,
                               "Resolution : 4K (X) >");
    // The quick video menu is opened while the camera is in photo mode. Only the title and colour
    // are checked, since the first row is null here.
    QVERIFY(setCamera(bench, "GOPRO3 BLACK", "PHOTO"));
    shoot<hero3_video_quick_setting>(bench, "hero3_video_quick_setting-opened_outside_video",
                                     "Video Settings", kVideo, QString());
}

// Saves the photo quick menu in each photo-family mode. Its title and picture follow the mode, and
// its first row follows the model's photo resolution.
void tst_hero3_gallery::photoQuick()
{
    Bench bench;
    // Without an active bench the slot stops here.
    QVERIFY(bench.active);
    // One line per saved picture: the file-name part, the model, the camera mode, the title and
    // colour expected, and the first row, or nullptr for none.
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
    // The White has no photo resolution, so its time-lapse menu starts with the time-lapse row.
    // Its photo menu is left with a null first row, so no row is checked.
    for (const auto& s : shots) {
        // Each line sets its own model and mode, so the shots do not depend on the order of the
        // table.
        QVERIFY(setCamera(bench, s.model, s.mode));
        shoot<hero3_photo_quick_setting>(bench, QStringLiteral("hero3_photo_quick_setting-%1").arg(s.name),
                                         QLatin1String(s.title), s.icon,
                                         s.row ? QLatin1String(s.row) : QString());
    }
}

// Saves the capture menu for every model, then in Protune and WVGA states, then the Protune rows
// lower in the list and the reset's pop-up.
void tst_hero3_gallery::capture()
{
    // Without an active bench the slot stops here.
    Bench bench;
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        // Every model starts with the same capture settings, set by setCamera in video mode.
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        // Upside Down is the first row for every model, and it is off because setCamera sets
        // upsideDown("OFF").
        shoot<hero3_capture_setting>(bench, QStringLiteral("hero3_capture_setting-%1").arg(m.tag),
                                     QStringLiteral("Capture Settings"), kCapture,
                                     QStringLiteral("[ ] Upside Down"));
    }
    // One line per extra capture shot: its file-name part, its model and the settings that
    // override setCamera's defaults.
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
    // These shots check the title and colour only. Their first row is the same Upside Down row as
    // above.
    for (const auto& s : shots) {
        // Each line's extras are set after the defaults, so Protune on or WVGA replaces what
        // setCamera set.
        QVERIFY(setCamera(bench, s.model, "VIDEO", s.extra));
        shoot<hero3_capture_setting>(bench, QStringLiteral("hero3_capture_setting-%1").arg(s.name),
                                     QStringLiteral("Capture Settings"), kCapture);
    }
    // The Protune rows further down, and the reset's pop-up.
    QVERIFY(setCamera(bench, "GOPRO3+BLACK", "VIDEO", {protune("ON")}));
    // With Protune on, the HERO3+ Black's capture menu has eleven rows, and Reset Protune is the
    // last.
    hero3_capture_setting menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    // Row 10 is selected before the save so that the lower Protune rows are in view.
    menu.list_widget()->setCurrentRow(10);
    save(&bench.host, "hero3_capture_setting-plus_black_protune_rows");
    QCOMPARE(rowText(rowWidget(&menu, 10)), QStringLiteral("Reset Protune"));
    // Key A on Reset Protune must ask first, in the reset pop-up.
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_PROTUNE_RESET));
    save(&bench.host, "hero3_capture_setting-protune_reset");
}

// Saves the setup and delete menus for every model, then the three pop-ups of the delete menu on a
// HERO3 Silver.
void tst_hero3_gallery::setupAndDelete()
{
    Bench bench;
    // Without an active bench the slot stops here.
    QVERIFY(bench.active);
    for (const Model& m : kModels) {
        // Each model gets setCamera's values, led("4") among them, which the setup menu's first
        // row shows.
        QVERIFY(setCamera(bench, m.text, "VIDEO"));
        shoot<hero3_setup>(bench, QStringLiteral("hero3_setup-%1").arg(m.tag), QStringLiteral("Setup"),
                           kSetup, QStringLiteral("LEDs : 4 >"));
        // The delete menu's first row is Last for every model.
        shoot<hero3_delete>(bench, QStringLiteral("hero3_delete-%1").arg(m.tag),
                            QStringLiteral("File Delete"), kDelete, QStringLiteral("Last"));
    }
    // The HERO3 Silver is used for the three delete pop-ups below.
    QVERIFY(setCamera(bench, "GOPRO3 SILVER", "VIDEO"));
    hero3_delete menu(&bench.host, bench.share.get());
    Bench::open(&menu);
    // With the card in, A on Last asks to delete the last file.
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_DELETE_LAST_FILE));
    save(&bench.host, "hero3_delete-confirm_last");
    // Each pop-up is hidden before the next key, so that the key reaches the list.
    menu.popup()->hide();
    // Row 1 is All / Format.
    menu.list_widget()->setCurrentRow(1);
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_DELETE_ALL_FILES));
    save(&bench.host, "hero3_delete-confirm_all");
    menu.popup()->hide();
    // Once the card is removed, the same All / Format row shows the no-card pop-up instead of a
    // confirmation.
    setCard(bench.cam(), false);
    Bench::click(Qt::Key_A);
    QCOMPARE(menu.popup()->popup_type, int(msg_popup::TYPE_NO_SD_CARD));
    save(&bench.host, "hero3_delete-no_sd_card");
}

// Every option list for each of the five models, and the video lists in
// the states that mark values without a live picture.
void tst_hero3_gallery::optionLists()
{
    // Each list is built through menu::make_menu for its own type, so one loop can open all
    // eighteen.
    const struct {
        table_menu* (*make)(QWidget*, sharing*);
        const char* title;
        QColor icon;
    } lists[] = {
        {&menu::make_menu<hero3_photo_setting>, "Photo Settings", kPhoto},
        {&menu::make_menu<hero3_continuous_setting>, "Continuous Settings", kPhoto},
        {&menu::make_menu<hero3_burst_setting>, "Burst Settings", kMulti},
        {&menu::make_menu<hero3_timelapse_setting>, "Time Lapse Settings", kMulti},
        {&menu::make_menu<hero3_capture_setting_video_photo>, "Video + Photo", kCapture},
        {&menu::make_menu<hero3_capture_setting_looping_video>, "Looping Video", kCapture},
        {&menu::make_menu<hero3_capture_setting_protune_white_balance>, "White Balance", kCapture},
        {&menu::make_menu<hero3_capture_setting_protune_color>, "Color", kCapture},
        {&menu::make_menu<hero3_capture_setting_protune_iso_limit>, "ISO Limit", kCapture},
        {&menu::make_menu<hero3_capture_setting_protune_sharpness>, "Sharpness", kCapture},
        {&menu::make_menu<hero3_capture_setting_protune_exposure>, "EV Compensation", kCapture},
        {&menu::make_menu<hero3_setup_leds>, "LEDs", kSetup},
        {&menu::make_menu<hero3_setup_beeps>, "Beeps", kSetup},
        {&menu::make_menu<hero3_setup_default_mode>, "Default Mode", kSetup},
        {&menu::make_menu<hero3_setup_video_format>, "Video Format", kSetup},
        {&menu::make_menu<hero3_video_setting_res>, "Resolution", kVideo},
        {&menu::make_menu<hero3_video_setting_fps>, "Frame Per Second", kVideo},
        {&menu::make_menu<hero3_video_setting_fov>, "Field Of View", kVideo},
    };
    // The first row and the row checked, per list and model (empty: no
    // rows), in the gallery's camera state.
    const QStringList firstRows[] = {
        // HERO3+ Black, HERO3+ Silver, HERO3 Black, HERO3 Silver, HERO3 White
        {"12MP / W", "10MP / W", "12MP / W", "11MP / W", ""},
        {"Single", "", "Single", "", ""},
        {"3P / 1Sec", "3P / 1Sec", "3P / 1Sec", "3P / 1Sec", ""},
        {"0.5Sec", "0.5Sec", "0.5Sec", "0.5Sec", "0.5Sec"},
        {"OFF", "", "OFF", "", ""},
        {"OFF", "OFF", "OFF", "OFF", "OFF"},
        {"Auto", "", "Auto", "Auto", ""},
        {"COLOR", "", "", "", ""},
        {"6400", "", "", "", ""},
        {"High", "", "", "", ""},
        {"-2.0", "", "", "", ""},
        {"4", "4", "4", "4", "4"},
        {"100%", "100%", "100%", "100%", "100%"},
        {"VIDEO", "VIDEO", "VIDEO", "VIDEO", "VIDEO"},
        {"NTSC", "NTSC", "NTSC", "NTSC", "NTSC"},
        {"4K-17:9 (X)", "1080", "4K-17:9 (X)", "1080", "1080"},
        {"60", "60", "60", "30", "30"},
        {"W", "W", "W", "W", ""},
    };
    // The option lists check the same bench all through, and it must be active.
    Bench bench;
    QVERIFY(bench.active);
    // For each model, every list is opened. The saved picture, its title, its colour and its first
    // row are checked against row l and column m of firstRows.
    for (std::size_t m = 0; m < std::size(kModels); ++m) {
        QVERIFY(setCamera(bench, kModels[m].text, "VIDEO"));
        // Each list is built, opened, saved and checked in turn, against the same camera state set
        // for the model above.
        for (std::size_t l = 0; l < std::size(lists); ++l) {
            // The list is owned here and deleted at the end of each pass, so lists do not pile up
            // on the host.
            std::unique_ptr<table_menu> list(lists[l].make(&bench.host, bench.share.get()));
            Bench::open(list.get());
            // The file name is the list's objectName plus the model tag, so these pictures are
            // named by the lists themselves.
            const QString name = list->objectName() + QLatin1Char('-') + QLatin1String(kModels[m].tag);
            // The returned image is the one the title-colour check samples.
            const QImage shot = save(&bench.host, name);
            // The title must match the table's text, and the title tile must show the table's
            // colour.
            QCOMPARE(list->menu_title()->text(), QLatin1String(lists[l].title));
            QVERIFY2(near(shot.pixel(kTitleIcon), lists[l].icon), qPrintable(name));
            // value() returns an empty string for a missing column, and an empty string means no
            // rows are expected.
            const QString first = firstRows[l].value(int(m));
            // A list has rows exactly when an expected first row is given. For the White, for
            // example, the Photo Settings list must be empty.
            QCOMPARE(list->list_widget()->count() > 0, !first.isEmpty());
            // The first row's text is compared only when rows are expected.
            if (!first.isEmpty())
                QCOMPARE(rowText(rowWidget(list.get(), 0)), first);
        }
    }
    // The marks: no live picture at these resolutions and rates.
    const struct {
        // Each line gives a camera state whose extras move a mark onto the first row of one list.
        // The list's first row is compared against firstRow.
        const char* name;
        const char* model;
        QList<camera_entry> extra;
        table_menu* (*make)(QWidget*, sharing*);
        const char* firstRow;
    } marked[] = {
        {"hero3_video_setting_res-black_720_120",
         "GOPRO3 BLACK",
         {res("720"), fps("120")},
         &menu::make_menu<hero3_video_setting_res>,
         "4K-17:9 (X)"},
        {"hero3_video_setting_res-silver_protune_on",
         "GOPRO3 SILVER",
         {protune("ON")},
         &menu::make_menu<hero3_video_setting_res>,
         "1080 (X)"},
        {"hero3_video_setting_fps-plus_black_1080_s",
         "GOPRO3+BLACK",
         {res("1080 S"), fps("30")},
         &menu::make_menu<hero3_video_setting_fps>,
         "60 (X)"},
        {"hero3_video_setting_fps-black_4k_pal",
         "GOPRO3 BLACK",
         {videoFormat("PAL"), res("4K"), fps("12.5")},
         &menu::make_menu<hero3_video_setting_fps>,
         "12.5 (X)"},
        {"hero3_video_setting_fov-plus_black_720_120",
         "GOPRO3+BLACK",
         {res("720"), fps("120")},
         &menu::make_menu<hero3_video_setting_fov>,
         "W"},
    };
    // The same bench is reused. setCamera resets every default before each line's extras, so the
    // lines do not depend on each other.
    for (const auto& s : marked) {
        QVERIFY(setCamera(bench, s.model, "VIDEO", s.extra));
        // Each marked list is built through its own factory and deleted at the end of the pass.
        std::unique_ptr<table_menu> list(s.make(&bench.host, bench.share.get()));
        Bench::open(list.get());
        save(&bench.host, QLatin1String(s.name));
        // Only the first row is checked, against the text with its mark.
        QCOMPARE(rowText(rowWidget(list.get(), 0)), QLatin1String(s.firstRow));
    }
}

// Expands to the test's main function for this class.
MENU_TEST_MAIN(tst_hero3_gallery)
#include "tst_hero3_gallery.moc"
