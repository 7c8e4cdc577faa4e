// The screen gallery of remote_ui_b's HERO3 settings: every menu and list
// for each of the five HERO3-family models, saved as one PNG per screen and
// state into <build>/gallery/remote_ui_b/<screen>-<model>[-<state>].png, and
// checked to show what it should: the icon drawn, the rows of the table,
// row 0 highlighted in the selection blue and the current value's radio on.
#include "gallery_grab.h"
#include "hero3menu_support.h"

#include "kv_setting_activation.h"

#include <QDir>

using namespace hero3_b_test;

namespace {

// Root folder of the PNGs, taken from the OMBRA_GALLERY_DIR macro given at build time; every
// save() call writes under it through gallery::save.
const QString kGallery = QStringLiteral(OMBRA_GALLERY_DIR);
// The selection blue that rowSelected looks for, allowing a tolerance of 30 in near().
const QColor kBlue(8, 123, 198);

QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, kGallery, name);
}

using gallery::near;

// The selected row of a menu list is blue (a point between the row's text
// and its switch, arrow or radio button).
bool rowSelected(const QImage& image, int row)
{
    // Rows start at y 52 and are 36 pixels tall, and the sample is taken at the middle of the row
    // at x 214. For example, row 1 is sampled at y = 52 + 36 + 18 = 106.
    return near(image.pixel(214, 52 + row * 36 + 18), kBlue, 30);
}

// Something other than black inside the title-bar icon.
bool iconDrawn(const QImage& image)
{
    // Samples every third pixel for x from 12 to 42 and y from 8 to 37. A single pixel more than
    // 40 away from black counts as a drawn icon, so an all-black area returns false.
    for (int y = 8; y < 38; y += 3) {
        for (int x = 12; x < 43; x += 3) {
            if (!near(image.pixel(x, y), Qt::black, 40))
                return true;
        }
    }
    return false;
}

// Makes a file-name tag that keeps the plus and plain models apart: "GOPRO3+BLACK" becomes
// "GOPRO3PLUS_BLACK" and "GOPRO3 BLACK" becomes "GOPRO3_BLACK". The copy is needed because
// replace() changes the string in place.
QString tagOf(const QString& model)
{
    return QString(model)
        .replace(QLatin1Char(' '), QLatin1Char('_'))
        .replace(QLatin1Char('+'), QStringLiteral("PLUS_"));
}

// Saves the screen, then checks that it is 320×240 and that its icon is drawn. The highlight check
// uses the list's current row, so it is skipped on an empty list, where there is no current row to
// sample.
void checkShot(MenuDialog* menu, const QString& name)
{
    const QImage image = save(menu, name);
    QCOMPARE(image.size(), QSize(320, 240));
    QVERIFY2(iconDrawn(image), qPrintable(name));
    if (menu->listWidget()->count() > 0)
        QVERIFY2(rowSelected(image, menu->listWidget()->currentRow()), qPrintable(name));
}

}  // namespace

class tst_hero3_gallery_b : public QObject {
    Q_OBJECT

private slots:
    void models_data();
    void models();
    void whiteVideo_data();
    void whiteVideo();
    void activation();
};

// The menus column gives the object names of the submenus in the order of the root's rows, so its
// size is the root's row count. The Black models get five menus, the Silver models four (no
// continuous menu) and the White two.
void tst_hero3_gallery_b::models_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<QStringList>("menus");  // opened from the root's rows
    for (const char* model : {"GOPRO3+BLACK", "GOPRO3 BLACK"})
        QTest::newRow(model) << model << "1080"
                             << "30"
                             << QStringList{"settingSub_video", "settingSub_photo", "settingSub_continuous",
                                            "settingSub_burst", "settingSub_timelapse"};
    for (const char* model : {"GOPRO3+SILVER", "GOPRO3 SILVER"})
        QTest::newRow(model) << model << "720"
                             << "30"
                             << QStringList{"settingSub_video", "settingSub_photo", "settingSub_burst",
                                            "settingSub_timelapse"};
    QTest::newRow("GOPRO3 WHITE") << "GOPRO3 WHITE"
                                  << "720"
                                  << "60" << QStringList{"settingSub_video", "settingSub_timelapse"};
}

void tst_hero3_gallery_b::models()
{
    QFETCH(QString, model);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(QStringList, menus);

    Tree tree;
    cameraInfo info = snapshot(model, "NTSC", res, fps, "W", "OFF");
    // Each model gets its own photo text: "7MP / W" for the Silver with '+', "8MP / M" for the
    // plain Silver, and "12MP / W" for every other model, including the White.
    info.m_photoWindow =
        model.contains("SILVER") ? (model.contains('+') ? "7MP / W" : "8MP / M") : "12MP / W";
    info.m_h3Continuous = "3P / 1Sec";
    info.m_h3Burst = "10P / 1Sec";
    info.m_h3Timelapse = "2Sec";
    const QString tag = tagOf(model);
    tree.open(info);
    QCOMPARE(tree.root.listWidget()->count(), menus.size());
    checkShot(&tree.root, QStringLiteral("settingTop-") + tag);
    // 'M' moves the selection to row 1, so the second shot checks that the highlight follows the
    // current row.
    key(&tree.root, 'M');
    checkShot(&tree.root, QStringLiteral("settingTop-") + tag + QStringLiteral("-row1"));

    for (int row = 0; row < menus.size(); ++row) {
        // Hiding and reopening re-pushes the snapshot before each row, so choose() always starts
        // its 'M' count from the root's first row.
        tree.root.hide();
        tree.open(info);
        Tree::choose(&tree.root, row);
        // The menu is found by its object name, so each name in the menus column has to match the
        // submenu's objectName.
        auto* menu = tree.root.findChild<MenuDialog*>(menus[row]);
        QVERIFY(menu && menu->isVisible());
        QVERIFY(menu->listWidget()->count() > 0);
        checkShot(menu, menus[row] + QLatin1Char('-') + tag);
        // The video menu's rows are not radio rows, so only the option menus are held to exactly
        // one radio on.
        if (menu != tree.root.m_settingSub_video)
            QCOMPARE(checkedRows(menu).size(), 1);
    }
    // Models for which hero3_menu::hasVideoLists is false end the test here.
    if (!hero3_menu::hasVideoLists(model))
        return;
    const char* lists[] = {"settingSub_videoSub_res", "settingSub_videoSub_fps", "settingSub_videoSub_fov"};
    for (int i = 0; i < 3; ++i) {
        hero3_radio_list* list = tree.openVideoList(info, i);
        QVERIFY(list->listWidget()->count() > 0);
        QCOMPARE(checkedRows(list).size(), 1);
        checkShot(list, QLatin1String(lists[i]) + QLatin1Char('-') + tag);
    }
    // The video menu back on its row after a change, and a recording.
    Tree::choose(tree.openVideoList(info, 1), 0);
    tree.root.getCameraInfo(info);
    checkShot(tree.root.m_settingSub_video,
              QStringLiteral("settingSub_video-") + tag + QStringLiteral("-restored"));
    // While recording, the video menu's row 1 must no longer show the selection blue. The stop
    // signal afterwards leaves the camera out of recording for the teardown.
    emit tree.cam.sig_start_record();
    const QImage recording =
        save(tree.root.m_settingSub_video, QStringLiteral("settingSub_video-") + tag + "-recording");
    QVERIFY(!rowSelected(recording, 1));
    emit tree.cam.sig_stop_record();
}

// Two White setups, NTSC at 720/60 and PAL at WVGA/50, so the video menu is shot under each
// standard.
void tst_hero3_gallery_b::whiteVideo_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::newRow("NTSC") << "NTSC"
                          << "720"
                          << "60";
    QTest::newRow("PAL") << "PAL"
                         << "WVGA"
                         << "50";
}

void tst_hero3_gallery_b::whiteVideo()
{
    QFETCH(QString, standard);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    Tree tree;
    // Protune is given as "X" here, and the test only checks that the video menu still shows
    // exactly one radio on.
    tree.open(snapshot("GOPRO3 WHITE", standard, res, fps, "W", "X"));
    Tree::choose(&tree.root, 0);
    QCOMPARE(checkedRows(tree.root.m_settingSub_video).size(), 1);
    checkShot(tree.root.m_settingSub_video, QStringLiteral("settingSub_video-GOPRO3_WHITE-") + standard);
}

// Both activation lists are shot without any snapshot, fed only with their masks: 5 for the camera
// modes and 14 for the display modes.
void tst_hero3_gallery_b::activation()
{
    camera cam;
    settingTop top(&cam, nullptr);
    top.m_settingSub_activation->set_camMode_activation(5);
    top.m_settingSub_activation->show();
    checkShot(top.m_settingSub_activation, QStringLiteral("settingSub_activation"));
    top.m_settingSub_activation->hide();

    kvSetting_activation display(nullptr);
    display.set_displayMode_activation(14);
    display.show();
    checkShot(&display, QStringLiteral("kvSetting_activation"));
    display.hide();
}

HERO3_B_TEST_MAIN(tst_hero3_gallery_b)
#include "tst_hero3_gallery_b.moc"
