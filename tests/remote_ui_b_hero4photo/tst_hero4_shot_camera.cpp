// A photo and a multi-shot setting chosen in remote_ui_b's HERO4 menus reach
// a simulated camera over real sockets on 127.0.0.1 and come back in the
// menu with the camera's next status: the photo megapixels and the burst
// rate.  The record is filled from the camera as the main window fills it,
// and the menu's command is queued as the settings root and the main window
// queue it ("keyword,value").  The camera is driven cycle by cycle in the
// test's thread.
#include "camera_link_support.h"
#include "hero4_shot_list.h"
#include "list_items_b.h"
#define CAMERA_TEST_ACCESS_GIVEN  // camera_link_support.h gives it
#include "menu_b_support.h"
#include "menu_list_widget_b.h"
#include "setting_sub_hero4_multi.h"
#include "setting_sub_hero4_photo.h"
#include "status_feed.h"

#include <QLabel>

using namespace camera_link_test;
using A = CameraTestAccess;

namespace {

class Rig {
public:
    explicit Rig(const QString& model) : m_sim(simOptions(model))
    {
        A::setPause(cam, [this](int) {
            waitFor(
                [this] { return !cam.m_commserver->isBusy() && !cam.m_commserver_hero4->isExchangeOpen(); },
                5000);
            return true;
        });
    }

    bool start()
    {
        if (!m_sim.start())
            return false;
        cam.timerRestart(1);
        if (!stepUntil([this] { return A::identified(cam) == 1; }, 6))
            return false;
        return stepUntil([this] {
            return cam.getCurrentPhotoRes() != QLatin1String("undefined") &&
                   cam.getCurrentMultiBurst() != QLatin1String("undefined") &&
                   cam.getCurrentPhotoSubMode() != QLatin1String("X");
        });
    }

    bool stepUntil(const std::function<bool()>& condition, int cycles = 30)
    {
        for (int i = 0; i < cycles; ++i) {
            if (condition())
                return true;
            A::step(cam);
        }
        return condition();
    }

    // The record as the main window pushes it.
    cameraInfo record()
    {
        cameraInfo info;
        info.m_cameraModel = cam.getCurrentModel();
        status_feed::overlay_texts texts;
        int isHero4 = 0;
        int subMode = 0;
        status_feed::refresh(cam, info, texts, isHero4, subMode);
        return info;
    }

    // What the settings root and the main window do with a menu's setting.
    void send(const QString& key, const QString& value)
    {
        cam.setCmdQueueData(key + QLatin1Char(',') + value);
    }

    QList<QByteArray> settingRequests() const
    {
        QList<QByteArray> out;
        for (const QByteArray& t : targets(m_sim.requests())) {
            if (t.startsWith("/gp/gpControl/setting/"))
                out << t;
        }
        return out;
    }

    camera_sim::CameraState* state() const { return m_sim.state(); }

    camera cam;

private:
    TestRoot m_root;
    SimCamera m_sim;
};

QString rowText(MenuDialog& menu, int row)
{
    auto* label = qobject_cast<ListLabelItem*>(menu.rowWidget(row));
    return label ? label->m_text->text() : QString();
}

using menu_b_test::key;

}  // namespace

class tst_hero4_shot_camera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void photoMegapixels();
    void burstRate();
};

void tst_hero4_shot_camera::photoMegapixels()
{
    Rig rig(QStringLiteral("GOPRO4 BLACK"));
    QVERIFY(rig.start());
    // The "Single" layout has the megapixels on row 0.
    rig.cam.setCmdQueueData(QStringLiteral("PHOTO_SUB,Single"));
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentPhotoSubMode() == QLatin1String("Single"); }));
    settingSub_hero4_photo menu(&rig.cam, nullptr);
    connect(&menu, &settingSub_hero4_photo::setCameraSetting_photo, &menu,
            [&rig](const QString& k, const QString& v) { rig.send(k, v); });
    menu.getCameraInfo_photo(rig.record());
    menu.show();
    const QString from = rig.cam.getCurrentPhotoRes();
    QCOMPARE(rowText(menu, 0), QStringLiteral("Megapixels : ") + from);
    const int row = from == QLatin1String("5MP / M") ? 2 : 3;
    const QString to = row == 2 ? QStringLiteral("7MP / M") : QStringLiteral("5MP / M");

    menu.listWidget()->setCurrentRow(0);
    key(&menu, 'S');
    hero4_shot_list* list = menu.list(1);
    QVERIFY(list->isVisible());
    for (int m = 0; m < row; ++m)
        key(list, 'M');
    const int before = rig.settingRequests().size();
    key(list, 'S');
    QVERIFY(!list->isVisible());
    // The request goes out, the camera changes, its next status shows it.
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentPhotoRes() == to; }));
    QCOMPARE(rig.settingRequests().size(), before + 1);
    menu.getCameraInfo_photo(rig.record());
    QCOMPARE(rowText(menu, 0), QStringLiteral("Megapixels : ") + to);
    QCOMPARE(menu.listWidget()->currentRow(), 0);
}

void tst_hero4_shot_camera::burstRate()
{
    Rig rig(QStringLiteral("GOPRO4 SILVER"));
    QVERIFY(rig.start());
    rig.cam.setCmdQueueData(QStringLiteral("MULTI_SUB,Burst"));
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentMultiSubMode() == QLatin1String("Burst"); }));
    rig.cam.m_hero4_fw_new = false;
    settingSub_hero4_multi menu(&rig.cam, nullptr);
    connect(&menu, &settingSub_hero4_multi::setCameraSetting_multi, &menu,
            [&rig](const QString& k, const QString& v) { rig.send(k, v); });
    menu.getCameraInfo_multi(rig.record());
    menu.show();
    const QString from = rig.cam.getCurrentMultiBurst();
    QCOMPARE(rowText(menu, 0), QStringLiteral("Rate : ") + from);
    // Row 7 of the eight rates: "30P / 3Sec" (row 6 when the camera has it).
    const int row = from == QLatin1String("30P / 3Sec") ? 6 : 7;
    const QString to = row == 7 ? QStringLiteral("30P / 3Sec") : QStringLiteral("30P / 2Sec");

    menu.listWidget()->setCurrentRow(0);
    key(&menu, 'S');
    hero4_shot_list* list = menu.list(3);
    QVERIFY(list->isVisible());
    QCOMPARE(list->listWidget()->count(), 8);
    for (int m = 0; m < row; ++m)
        key(list, 'M');
    key(list, 'S');
    QVERIFY(rig.stepUntil([&] { return rig.cam.getCurrentMultiBurst() == to; }));
    menu.getCameraInfo_multi(rig.record());
    QCOMPARE(rowText(menu, 0), QStringLiteral("Rate : ") + to);
    QCOMPARE(menu.savedRow, 0);
}

QTEST_MAIN(tst_hero4_shot_camera)
#include "tst_hero4_shot_camera.moc"
