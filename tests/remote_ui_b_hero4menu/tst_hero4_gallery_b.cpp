// The screen gallery of remote_ui_b's HERO4 video menus: the settings root,
// the video menu in each layout, and every video option list, for the three
// HERO4 models, saved as one PNG per screen and state into
// <build>/gallery/remote_ui_b/<screen>-<state>.png and checked to show what
// it should (the highlight on the first row, a row per option, the marked
// row's radio, the title-bar picture).
#include "gallery_grab.h"
#include "hero4_video_lists.h"
#include "hero4menu_support.h"
#include "list_items_b.h"
#include "setting_sub_hero4_activation.h"
#include "setting_sub_hero4_video.h"
#include "setting_top_hero4.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <functional>
#include <memory>

using hero4menu_test::setTo;
using hero4menu_test::snapshot;

namespace {

// Directory taken from the build's OMBRA_GALLERY_DIR; every screen's PNG is written here under the
// name that check is given.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);
// Colour of the row highlight. rowSelected counts a sampled pixel as highlighted when near() finds
// it within 30 of this colour.
const QColor kBlue(8, 123, 198);

// Grabs `what`, writes it under kGallery as `name`, and returns the image that gallery::save gives
// back. check then samples that image, so it inspects the same pixels that were saved.
QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, kGallery, name);
}

using gallery::near;

// The current row of a menu list is blue: a good part of the band of
// the list at the row's height (row 0 at the list's top) is.
bool rowSelected(const QImage& image, MenuDialog* menu, int row)
{
    // All coordinates are taken in the menu's frame, because the grabbed image covers the whole
    // menu and not just the list.
    QListWidget* list = menu->listWidget();
    const QPoint top = list->mapTo(menu, QPoint(0, 0));
    // Rows are taken as 36 pixels high. The band starts 4 pixels into the row and is 28 high,
    // which keeps it off the row borders. For example, row 1 with the list's top at y=40 gives a
    // band from y=80 to y=107.
    const int y0 = top.y() + row * 36 + 4;
    int blue = 0, all = 0;
    for (int y = y0; y < y0 + 28; y += 3) {
        // Columns run from 2 pixels inside the list's left edge to 20 pixels short of its right
        // edge. Every third pixel is sampled, both across and down.
        for (int x = top.x() + 2; x < top.x() + list->width() - 20; x += 3) {
            ++all;
            // near() returns a bool, so each matching sample adds one.
            blue += near(image.pixel(x, y), kBlue, 30);
        }
    }
    // More than a third of the samples must match. With 99 samples, 34 blue ones pass and 33 fail.
    return blue * 3 > all;
}

// Something other than black inside a widget's rectangle (a picture, a text).
bool drawn(const QImage& image, QWidget* menu, QWidget* part)
{
    // The part's rectangle is mapped into the menu's coordinates, so a part nested inside other
    // widgets is still found at its place in the grab.
    const QRect r(part->mapTo(menu, QPoint(0, 0)), part->size());
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            // Points outside the grabbed image are skipped, so a part reaching past the image's
            // edge cannot read out of range. A grey level above 60 counts as drawn, which keeps
            // near-black background pixels from passing. Every second pixel is sampled.
            if (QRect(0, 0, image.width(), image.height()).contains(x, y) && qGray(image.pixel(x, y)) > 60)
                return true;
        }
    }
    // Also reached when the part's rectangle lies wholly outside the image or is empty.
    return false;
}

// The state of the gallery: spot meter on, ISO 1600, single photos and
// multi-shot time lapse besides the video state.
bool put(camera& c, const hero4menu_test::video_state& s)
{
    // The video state goes in first. Each later setTo runs only while everything before it
    // succeeded, so the first text the camera cannot show ends the chain with false.
    bool ok = hero4menu_test::put(c, s);
    // These go into the status table itself, and not only into the snapshot that values builds.
    ok = ok && setTo(c, camera::TAP_VIDEO_SPOTMETER, &camera::getCurrentVideoSpot, QStringLiteral("ON"));
    ok = ok && setTo(c, camera::TAP_VIDEO_PROTUNE_ISO, &camera::getCurrentVideoIso, QStringLiteral("1600"));
    ok = ok && setTo(c, camera::TAP_PHOTO_SUBMODE, &camera::getCurrentPhotoSubMode, QStringLiteral("Single"));
    // The multi-shot sub-mode is checked against the camera's own text "Time Lapse". A misspelt
    // text makes put fail and the test row stop at its QVERIFY.
    ok = ok &&
         setTo(c, camera::TAP_MULTI_SUBMODE, &camera::getCurrentMultiSubMode, QStringLiteral("Time Lapse"));
    return ok;
}

// Starts from the camera's snapshot, then overwrites the listed fields with fixed texts. Every
// screen therefore shows the same FOV, intervals, looping, low light, spot meter, Protune and
// Protune values, whatever those status entries decode to.
cameraInfo values(const camera& c)
{
    cameraInfo info = snapshot(c);
    info.m_videoFov = QStringLiteral("W");
    info.m_videoInterval = QStringLiteral("10Sec");
    info.m_videoTimelapse = QStringLiteral("2Sec");
    info.m_videoLooping = QStringLiteral("20Min");
    info.m_videoLowlight = QStringLiteral("OFF");
    info.m_videoSpot = QStringLiteral("ON");
    info.m_videoProtune = QStringLiteral("ON");
    info.m_videoWb = QStringLiteral("5500K");
    info.m_videoColor = QStringLiteral("Flat");
    info.m_videoIso = QStringLiteral("1600");
    info.m_videoSharpness = QStringLiteral("Medium");
    info.m_videoEv = QStringLiteral("+0.5");
    return info;
}

// Returns the text after the first space, in lower case: "GOPRO4 BLACK" gives "black" and "GOPRO4
// SESSION" gives "session". A model with no space gives an empty name.
QString shortName(const QString& model)
{
    return model.section(QLatin1Char(' '), 1).toLower();
}

}  // namespace

class tst_hero4_gallery_b : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rootAndMenu_data();
    void rootAndMenu();
    void optionLists_data();
    void optionLists();
    void unopenedLists();

private:
    // Saves the menu as `name` and checks `rows` against its list.
    void check(MenuDialog* menu, const QString& name, int rows);

    // The root is built with a pointer to this camera, so the camera has to outlive it; cleanup
    // resets them in that order.
    std::unique_ptr<camera> m_camera;
    std::unique_ptr<settingTop_hero4> m_root;
};

// Each test function, and each data row, gets a fresh camera and root, so no status or menu state
// carries over between screens.
void tst_hero4_gallery_b::init()
{
    m_camera = std::make_unique<camera>();
    // The firmware flag and level are set before the root is built. snapshot copies m_hero4_fw_new
    // into every cameraInfo it makes.
    m_camera->m_hero4_fw_new = true;
    m_camera->m_hero4_fw_level = 3;
    m_root = std::make_unique<settingTop_hero4>(m_camera.get(), nullptr);
}

void tst_hero4_gallery_b::cleanup()
{
    // The root goes first, while the camera it points to still exists.
    m_root.reset();
    m_camera.reset();
}

// Saves `menu` and checks it: `rows` rows, the first one highlighted, every
// row drawn, the heading's picture and title drawn.
void tst_hero4_gallery_b::check(MenuDialog* menu, const QString& name, int rows)
{
    const QImage image = save(menu, name);
    // Every screen is grabbed at 320x240, the size the pixel checks assume.
    QCOMPARE(image.size(), QSize(320, 240));
    QCOMPARE(menu->listWidget()->count(), rows);
    QVERIFY2(drawn(image, menu, menu->title()), qPrintable(name));
    QVERIFY2(drawn(image, menu, menu->icon()), qPrintable(name));
    // A menu with no rows only has its title and icon checked.
    if (rows == 0)
        return;
    QVERIFY2(rowSelected(image, menu, 0), qPrintable(name));
    // Only the first five rows are checked for drawing, and only those that have a row widget.
    for (int r = 0; r < qMin(rows, 5); ++r) {
        if (menu->rowWidget(r))
            QVERIFY2(drawn(image, menu, menu->rowWidget(r)),
                     qPrintable(name + QStringLiteral(" row %1").arg(r)));
    }
}

// Each row gives the video menu's expected row count for one model, sub-mode and Protune setting.
// For example, Black or Silver Video has 6 rows with Protune off and 11 with it on, while the
// Session has 8 with it on.
void tst_hero4_gallery_b::rootAndMenu_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<int>("rows");

    for (const char* model : {"GOPRO4 BLACK", "GOPRO4 SILVER"}) {
        QTest::addRow("%s Video", model) << model << "Video"
                                         << "OFF" << 6;
        QTest::addRow("%s Video Protune", model) << model << "Video"
                                                 << "ON" << 11;
        QTest::addRow("%s Time Lapse Video", model) << model << "Time Lapse Video"
                                                    << "OFF" << 2;
        QTest::addRow("%s Video + Photo", model) << model << "Video + Photo"
                                                 << "OFF" << 6;
        QTest::addRow("%s Looping", model) << model << "Looping"
                                           << "OFF" << 6;
    }
    QTest::newRow("GOPRO4 SESSION Video") << "GOPRO4 SESSION"
                                          << "Video"
                                          << "OFF" << 6;
    QTest::newRow("GOPRO4 SESSION Video Protune") << "GOPRO4 SESSION"
                                                  << "Video"
                                                  << "ON" << 8;
    QTest::newRow("GOPRO4 SESSION Looping") << "GOPRO4 SESSION"
                                            << "Looping"
                                            << "OFF" << 6;
}

void tst_hero4_gallery_b::rootAndMenu()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, protune);
    QFETCH(int, rows);
    // The QByteArrays keep the Latin-1 bytes alive, so the const char* pointers handed to put stay
    // valid for the whole call.
    const QByteArray m = model.toLatin1(), s = subMode.toLatin1(), p = protune.toLatin1();
    // Time Lapse Video rows are put at 4K; every other row is put at 1080. All rows use 30 fps and
    // NTSC.
    const char* res = subMode == QLatin1String("Time Lapse Video") ? "4K" : "1080";
    QVERIFY(put(*m_camera, {m.constData(), s.constData(), res, "30", "NTSC", p.constData()}));
    // The root gets values() rather than a bare snapshot, so the fixed texts fill the fields the
    // gallery does not take from the status table.
    m_root->getCameraInfo(values(*m_camera));
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
    // The state name is built from the model and sub-mode. For example, "GOPRO4 SILVER" with
    // "Video + Photo" becomes "silver-videophoto", since the spaces and the '+' are removed.
    // Protune ON appends "-protune".
    QString state = shortName(model) + QLatin1Char('-') +
                    subMode.toLower().remove(QLatin1Char(' ')).remove(QLatin1Char('+'));
    if (protune == QLatin1String("ON"))
        state += QStringLiteral("-protune");
    // The settings root is checked against 3 rows.
    check(m_root.get(), QStringLiteral("settingTop_hero4-") + state, 3);
    // Clicking row 0 of the root opens the video menu, which is then reached through
    // m_root->m_video.
    m_root->listClicked(0);
    settingSub_hero4_video* video = m_root->m_video;
    QVERIFY(video->isVisible());
    check(video, QStringLiteral("settingSub_hero4_video-") + state, rows);
}

// Each row puts a video state, clicks video-menu row `menuRow`, and expects the option list that
// opens to have `rows` rows, saved as `name`.
void tst_hero4_gallery_b::optionLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");

    // Black and Silver: every list their video menu opens.
    const struct {
        const char* model;
        int resolutions;
        int rates1080;
    } bs[] = {{"GOPRO4 BLACK", 12, 6}, {"GOPRO4 SILVER", 9, 4}};
    for (const auto& b : bs) {
        const QString n = shortName(QLatin1String(b.model));
        QTest::addRow("%s res", b.model)
            << b.model << "Video"
            << "1080"
            << "30"
            << "NTSC"
            << "OFF" << 0 << "settingSub_hero4_videoSub_res-" + n + "-video" << b.resolutions;
        QTest::addRow("%s fps", b.model)
            << b.model << "Video"
            << "1080"
            << "30"
            << "NTSC"
            << "OFF" << 1 << "settingSub_hero4_videoSub_fps-" + n + "-1080-ntsc" << b.rates1080;
        // The 720 PAL rate count is 4 for the entry with 12 resolutions (the Black) and 3
        // otherwise, so `resolutions` doubles as the model's marker here.
        QTest::addRow("%s fps 720 PAL", b.model)
            << b.model << "Video"
            << "720"
            << "50"
            << "PAL"
            << "OFF" << 1 << "settingSub_hero4_videoSub_fps-" + n + "-720-pal"
            << (b.resolutions == 12 ? 4 : 3);
        QTest::addRow("%s fov", b.model) << b.model << "Video"
                                         << "1080"
                                         << "30"
                                         << "NTSC"
                                         << "OFF" << 2 << "settingSub_hero4_videoSub_fov-" + n + "-1080" << 3;
        // At 4K and 15 fps, a single FOV row is expected.
        QTest::addRow("%s fov 4K", b.model)
            << b.model << "Video"
            << "4K"
            << "15"
            << "NTSC"
            << "OFF" << 2 << "settingSub_hero4_videoSub_fov-" + n + "-4k" << 1;
        // In Time Lapse Video the resolution list opens from menu row 1; row 0 opens the interval
        // list in the next entry.
        QTest::addRow("%s res time lapse", b.model)
            << b.model << "Time Lapse Video"
            << "4K"
            << "30"
            << "NTSC"
            << "OFF" << 1 << "settingSub_hero4_videoSub_res-" + n + "-timelapse" << 2;
        QTest::addRow("%s time-lapse interval", b.model)
            << b.model << "Time Lapse Video"
            << "4K"
            << "30"
            << "NTSC"
            << "OFF" << 0 << "settingSub_hero4_videoSub_timelapse_interval-" + n << 7;
        QTest::addRow("%s photo interval", b.model)
            << b.model << "Video + Photo"
            << "1080"
            << "30"
            << "NTSC"
            << "OFF" << 0 << "settingSub_hero4_videoSub_interval-" + n << 4;
        QTest::addRow("%s res video+photo", b.model)
            << b.model << "Video + Photo"
            << "1080"
            << "30"
            << "NTSC"
            << "OFF" << 1 << "settingSub_hero4_videoSub_res-" + n + "-videophoto" << 3;
        QTest::addRow("%s looping", b.model) << b.model << "Looping"
                                             << "1080"
                                             << "30"
                                             << "NTSC"
                                             << "OFF" << 0 << "settingSub_hero4_videoSub_looping-" + n << 5;
        // Rows 6 to 10 of the video menu are opened with Protune on, matching the 11-row menu of
        // rootAndMenu.
        QTest::addRow("%s wb", b.model) << b.model << "Video"
                                        << "1080"
                                        << "30"
                                        << "NTSC"
                                        << "ON" << 6 << "settingSub_hero4_videoSub_protune_wb-" + n << 5;
        QTest::addRow("%s color", b.model)
            << b.model << "Video"
            << "1080"
            << "30"
            << "NTSC"
            << "ON" << 7 << "settingSub_hero4_videoSub_protune_color-" + n << 2;
        QTest::addRow("%s iso", b.model) << b.model << "Video"
                                         << "1080"
                                         << "30"
                                         << "NTSC"
                                         << "ON" << 8 << "settingSub_hero4_videoSub_protune_iso-" + n << 5;
        QTest::addRow("%s sharpness", b.model)
            << b.model << "Video"
            << "1080"
            << "30"
            << "NTSC"
            << "ON" << 9 << "settingSub_hero4_videoSub_protune_sharpness-" + n << 3;
        QTest::addRow("%s ev", b.model) << b.model << "Video"
                                        << "1080"
                                        << "30"
                                        << "NTSC"
                                        << "ON" << 10 << "settingSub_hero4_videoSub_protune_ev-" + n << 9;
    }
    // The Session: the lists its video menu opens.
    const char* session = "GOPRO4 SESSION";
    QTest::newRow("Session res") << session << "Video"
                                 << "1080"
                                 << "30"
                                 << "NTSC"
                                 << "OFF" << 0 << "settingSub_hero4_videoSub_res-session" << 7;
    // With Protune on, the Session's resolution list shrinks from 7 rows to 3.
    QTest::newRow("Session res Protune") << session << "Video"
                                         << "1080"
                                         << "30"
                                         << "NTSC"
                                         << "ON" << 0 << "settingSub_hero4_videoSub_res-session-protune" << 3;
    QTest::newRow("Session fps") << session << "Video"
                                 << "720"
                                 << "30"
                                 << "NTSC"
                                 << "OFF" << 1 << "settingSub_hero4_videoSub_fps-session-720" << 3;
    // The Session at 960 with Protune on is expected to offer a single rate.
    QTest::newRow("Session fps Protune 960")
        << session << "Video"
        << "960"
        << "60"
        << "NTSC"
        << "ON" << 1 << "settingSub_hero4_videoSub_fps-session-protune-960" << 1;
    QTest::newRow("Session fov") << session << "Video"
                                 << "1080"
                                 << "30"
                                 << "NTSC"
                                 << "OFF" << 2 << "settingSub_hero4_videoSub_fov-session" << 2;
    QTest::newRow("Session looping") << session << "Looping"
                                     << "1080"
                                     << "30"
                                     << "NTSC"
                                     << "OFF" << 0 << "settingSub_hero4_videoSub_looping-session" << 5;
    QTest::newRow("Session iso") << session << "Video"
                                 << "1080"
                                 << "30"
                                 << "NTSC"
                                 << "ON" << 6 << "settingSub_hero4_videoSub_protune_iso-session" << 2;
}

void tst_hero4_gallery_b::optionLists()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(QString, format);
    QFETCH(QString, protune);
    QFETCH(int, menuRow);
    QFETCH(QString, name);
    QFETCH(int, rows);
    // The QByteArrays hold the Latin-1 bytes, so the pointers in the video_state stay valid
    // through put.
    const QByteArray m = model.toLatin1(), s = subMode.toLatin1(), r = res.toLatin1(), f = fps.toLatin1(),
                     fm = format.toLatin1(), p = protune.toLatin1();
    QVERIFY(put(*m_camera,
                {m.constData(), s.constData(), r.constData(), f.constData(), fm.constData(), p.constData()}));
    cameraInfo info = values(*m_camera);
    m_root->getCameraInfo(info);
    m_root->show();
    // Opens the video menu first; its row `menuRow` is then clicked to open one option list.
    m_root->listClicked(0);
    settingSub_hero4_video* video = m_root->m_video;
    video->listClicked(menuRow);
    hero4_option_list* list = nullptr;
    // The list that opened is the first visible one among the video menu's option lists 0 to 11.
    // The test fails if none of them is visible.
    for (int n = 0; n < 12 && !list; ++n) {
        if (video->optionList(n)->isVisible())
            list = video->optionList(n);
    }
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    check(list, name, rows);
    // The marked row: the snapshot's value, or a lone row.
    const int marked = list->checkedRow();
    QVERIFY2(marked >= 0, qPrintable(name));
    // The marked row's widget must be a ListRadioItem whose radio button is checked.
    auto* item = qobject_cast<ListRadioItem*>(list->rowWidget(marked));
    QVERIFY(item && item->m_button->isChecked());
}

// The lists that nothing opens (the sub-mode list, and the ON/OFF lists the
// video menu replaces with switches) and the activation list, shown as they
// would look.
void tst_hero4_gallery_b::unopenedLists()
{
    for (const char* model : {"GOPRO4 BLACK", "GOPRO4 SILVER", "GOPRO4 SESSION"}) {
        QVERIFY(put(*m_camera, {model, "Video", "1080", "30", "NTSC", "OFF"}));
        const cameraInfo info = values(*m_camera);
        const QString n = shortName(QLatin1String(model));
        // The Session's lists are expected empty. The other models' ON/OFF lists have 2 rows and
        // their sub-mode list has 3.
        const int rows = n == QLatin1String("session") ? 0 : 2;
        settingSub_hero4_videoSub_mode mode(nullptr);
        mode.getCameraInfo_video_mode(info);
        mode.show();
        // The sub-mode list expects 3 rows where the ON/OFF lists expect 2, and 0 rows with them.
        check(&mode, QStringLiteral("settingSub_hero4_videoSub_mode-") + n, rows ? 3 : 0);
        settingSub_hero4_videoSub_lowlight lowlight(nullptr);
        lowlight.getCameraInfo_video_lowlight(info);
        lowlight.show();
        check(&lowlight, QStringLiteral("settingSub_hero4_videoSub_lowlight-") + n, rows);
        settingSub_hero4_videoSub_spotmeter spot(nullptr);
        spot.getCameraInfo_video_spotmeter(info);
        spot.show();
        check(&spot, QStringLiteral("settingSub_hero4_videoSub_spotmeter-") + n, rows);
        settingSub_hero4_videoSub_protune protune(nullptr);
        protune.getCameraInfo_video_protune(info);
        protune.show();
        check(&protune, QStringLiteral("settingSub_hero4_videoSub_protune-") + n, rows);
        // values() sets the spot meter ON and low light OFF, so row 0 of the spot meter list and
        // row 1 of the low light list are expected to be marked.
        if (rows) {
            QVERIFY(spot.isChecked(0));
            QVERIFY(lowlight.isChecked(1));
        }
    }
    // Built without a camera or parent and given mode 5; three rows are expected.
    settingSub_hero4_activation activation(nullptr);
    activation.set_camMode_activation(5);
    activation.show();
    check(&activation, QStringLiteral("settingSub_hero4_activation"), 3);
}

// Runs this class under QTest inside the QApplication that the macro sets up, with the menus'
// resources loaded.
HERO4MENU_TEST_MAIN(tst_hero4_gallery_b)
#include "tst_hero4_gallery_b.moc"
