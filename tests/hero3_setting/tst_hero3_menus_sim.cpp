// The HERO3 settings menus against simulated HERO3-family cameras over real
// sockets on 127.0.0.1: one setting changed through each
// menu reaches the camera as the request the camera takes, and the menu
// shows the new value after the next status poll; a deletion from the
// delete menu removes the last file from the camera's card.  The shared
// object's camera is driven cycle by cycle in the test's thread.
#include "hero3_menu_support.h"

#include "camera_simulator.h"
#include "hero3_photo_quick_setting.h"
#include "hero3_setting.h"
#include "hero3_video_quick_setting.h"
#include "media_card.h"

#include <memory>

using namespace hero3_test;

namespace {

const QString kPassword = QStringLiteral("pw 42");

// A simulated camera, the remote pointed at it, and a shared object whose
// camera has identified it and has its first status.
class Rig {
public:
    explicit Rig(const QString& model)
    {
        camera_sim::SimOptions options;
        options.model = model;
        options.password = kPassword;
        m_sim = std::make_unique<camera_sim::SimulatorThread>(options);
    }

    bool start(Bench& bench)
    {
        QString error;
        if (!m_sim->start(&error)) {
            qWarning() << "simulator:" << error;
            return false;
        }
        QHash<quint16, quint16> ports;
        const QMap<int, quint16> map = sim()->ports();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ports.insert(quint16(it.key()), it.value());
        TestRoot::pointCamera(ports);
        m_cam = bench.share->cam;
        camera& c = *m_cam;
        c.setPassword(kPassword);
        A::setPause(c, [&c](int) {
            // Each sleep of the cycle lasts until the exchange is over.
            const bool idle = QTest::qWaitFor([&c] { return !c.m_commserver->isBusy(); }, 5000);
            Q_UNUSED(idle);
            return true;
        });
        c.timerRestart(1);
        if (!stepUntil([&c] { return A::identified(c) == 1; }, 6))
            return false;
        return stepUntil([&c] { return c.getCameraInfo(camera::TAP_CAMERA_POWER) == 1; });
    }

    // Runs poll cycles until the condition holds; false after `cycles`.
    bool stepUntil(const std::function<bool()>& condition, int cycles = 30)
    {
        for (int i = 0; i < cycles; ++i) {
            if (condition())
                return true;
            A::step(*m_cam);
            QCoreApplication::processEvents();
        }
        return condition();
    }

    camera_sim::CameraSimulator* sim() const { return m_sim->simulator(); }

    // The requests of the camera's port 80 that ask for `command`.
    QList<QByteArray> asked(const QByteArray& command) const
    {
        QList<QByteArray> out;
        for (const auto& r : sim()->requests(80)) {
            if (r.target.contains(command))
                out << r.target;
        }
        return out;
    }

private:
    std::unique_ptr<camera_sim::SimulatorThread> m_sim;
    camera* m_cam = nullptr;
};

enum class Top { root, videoQuick, photoQuick };

menu_container* makeTop(Top top, QWidget* parent, sharing* share)
{
    switch (top) {
        case Top::root:
            return new hero3_setting(parent, share);
        case Top::videoQuick:
            return new hero3_video_quick_setting(parent, share);
        case Top::photoQuick:
            return new hero3_photo_quick_setting(parent, share);
    }
    return nullptr;
}

// The menu on top of `menu`: its open child, that child's, and so on.
menu_container* topmost(menu_container* menu)
{
    for (;;) {
        auto* child = qobject_cast<menu_container*>(openChildren(menu).value(0));
        if (!child)
            return menu;
        menu = child;
    }
}

}  // namespace

class tst_hero3_menus_sim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QAbstractSocket::SocketError>(); }
    void change_data();
    void change();
    void deleteLast_data();
    void deleteLast();
};

void tst_hero3_menus_sim::change_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("mode");     // the camera's mode when the menu opens
    QTest::addColumn<QList<int>>("path");  // rows clicked from the top menu down
    QTest::addColumn<QString>("value");    // the value picked in the list that opens, empty: a switch
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("row");        // the row of the menu on top that shows the change ...
    QTest::addColumn<QString>("shown");  // ... and how

    const struct {
        const char* name;
        const char* model;
    } models[] = {{"HERO3 Black", "GOPRO3 BLACK"}, {"HERO3+ Silver", "GOPRO3+SILVER"}};
    for (const auto& m : models) {
        const bool black = QLatin1String(m.model) == QLatin1String("GOPRO3 BLACK");
        const QString tag = QLatin1String(m.name) + QStringLiteral(", ");
        QTest::newRow(qPrintable(tag + "root: photo resolution"))
            << m.model << int(Top::root) << "VIDEO" << QList<int>{1} << "7MP / W"
            << QByteArray("/camera/PR?t=pw%2042&p=%04") << 1 << "<hero3_top_photo_setting.png> 7MP / W >";
        QTest::newRow(qPrintable(tag + "video settings: frame rate"))
            << m.model << int(Top::root) << "VIDEO" << QList<int>{0, 1} << "60"
            << QByteArray("/camera/FS?t=pw%2042&p=%") << 1 << "Frame Per Second : 60 >";
        QTest::newRow(qPrintable(tag + "capture settings: upside down"))
            << m.model << int(Top::root) << "VIDEO" << QList<int>{black ? 5 : 4, 0} << ""
            << QByteArray("/camera/UP?t=pw%2042&p=%01") << 0 << "[x] Upside Down";
        QTest::newRow(qPrintable(tag + "setup: LEDs"))
            << m.model << int(Top::root) << "VIDEO" << QList<int>{black ? 6 : 5, 0} << "OFF"
            << QByteArray("/camera/LB?t=pw%2042&p=%00") << 0 << "LEDs : OFF >";
        QTest::newRow(qPrintable(tag + "video quick: resolution"))
            << m.model << int(Top::videoQuick) << "VIDEO" << QList<int>{0} << "720"
            << QByteArray("/camera/VV?t=pw%2042&p=%") << 0 << "Resolution : 720 >";
        QTest::newRow(qPrintable(tag + "photo quick: time-lapse interval"))
            << m.model << int(Top::photoQuick) << "TIMELAPSE" << QList<int>{1} << "5Sec"
            << QByteArray("/camera/TI?t=pw%2042&p=%05") << 1 << "<hero3_top_timelapse_setting.png> 5Sec >";
    }
    // The resolution and frame-rate lists of two more models: the camera
    // takes only what the model offers at its resolution, so a list that
    // offered a wrong value would fail here.
    QTest::newRow("HERO3+ Black, video settings: resolution 1080 S")
        << "GOPRO3+BLACK" << int(Top::root) << "VIDEO" << QList<int>{0, 0} << "1080 S"
        << QByteArray("/camera/VV?t=pw%2042&p=%09") << 0 << "Resolution : 1080 S >";
    QTest::newRow("HERO3+ Black, video settings: frame rate 48")
        << "GOPRO3+BLACK" << int(Top::root) << "VIDEO" << QList<int>{0, 1} << "48"
        << QByteArray("/camera/FS?t=pw%2042&p=%05") << 1 << "Frame Per Second : 48 >";
    QTest::newRow("HERO3 Silver, video quick: resolution 960")
        << "GOPRO3 SILVER" << int(Top::videoQuick) << "VIDEO" << QList<int>{0} << "960"
        << QByteArray("/camera/VV?t=pw%2042&p=%02") << 0 << "Resolution : 960 >";
    QTest::newRow("HERO3 Silver, video quick: frame rate 24")
        << "GOPRO3 SILVER" << int(Top::videoQuick) << "VIDEO" << QList<int>{1} << "24"
        << QByteArray("/camera/FS?t=pw%2042&p=%02") << 1 << "Frame Per Second : 24 >";
}

void tst_hero3_menus_sim::change()
{
    QFETCH(QString, model);
    QFETCH(int, top);
    QFETCH(QString, mode);
    QFETCH(QList<int>, path);
    QFETCH(QString, value);
    QFETCH(QByteArray, request);
    QFETCH(int, row);
    QFETCH(QString, shown);

    Bench bench;
    QVERIFY(bench.active);
    Rig rig(model);
    QVERIFY(rig.start(bench));
    camera& cam = bench.cam();
    if (cam.getCurrentMode() != mode) {
        bench.share->set_gopro_mode(mode);
        QVERIFY(rig.stepUntil([&] { return cam.getCurrentMode() == mode; }));
    }
    bench.share->getCurrentMode_sub_mode();
    std::unique_ptr<menu_container> menu(makeTop(Top(top), &bench.host, bench.share.get()));
    Bench::open(menu.get());
    menu_container* on = menu.get();
    for (int step = 0; step < path.size(); ++step) {
        on = topmost(menu.get());
        QVERIFY2(path[step] < on->list_widget()->count(), qPrintable(describeRows(on).join(" | ")));
        on->list_widget()->setCurrentRow(path[step]);
        on->list_widget()->setFocus(Qt::OtherFocusReason);
        Bench::click(Qt::Key_A);
    }
    if (!value.isEmpty()) {
        // Pick the value in the list that opened.
        QPointer<table_menu> list = openChildren(on).value(0);
        QVERIFY(list);
        int pick = -1;
        for (int i = 0; i < list->list_widget()->count(); ++i) {
            if (rowText(rowWidget(list, i)) == value)
                pick = i;
        }
        QVERIFY2(pick >= 0, qPrintable(value));
        QVERIFY2(pick != list->list_widget()->currentRow(), "the camera has another value");
        list->list_widget()->setCurrentRow(pick);
        Bench::click(Qt::Key_A);
        QTRY_VERIFY_WITH_TIMEOUT(list.isNull(), kWaitMs);
    }
    QVERIFY(on->is_loading() || menu->is_loading());
    QVERIFY(rig.stepUntil([&] { return !rig.asked(request).isEmpty(); }));
    QVERIFY(rig.stepUntil([&] { return describe(rowWidget(on, row)) == shown; }));
    QCOMPARE(rig.asked(request).size(), 1);
    // The waits end after the report that showed the change.
    QTRY_VERIFY_WITH_TIMEOUT(!on->is_loading() && !menu->is_loading(), kWaitMs);
    QVERIFY(!bench.share->setting_changed);
}

void tst_hero3_menus_sim::deleteLast_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("deleteRow");
    QTest::newRow("HERO3 Black") << "GOPRO3 BLACK" << 7;
    QTest::newRow("HERO3+ Silver") << "GOPRO3+SILVER" << 6;
}

void tst_hero3_menus_sim::deleteLast()
{
    QFETCH(QString, model);
    QFETCH(int, deleteRow);
    Bench bench;
    QVERIFY(bench.active);
    Rig rig(model);
    QVERIFY(rig.start(bench));
    const QString folder = QStringLiteral("100GOPRO");
    rig.sim()->mediaCard()->addPhoto(folder, QStringLiteral("GOPR0001.JPG"));
    rig.sim()->mediaCard()->addPhoto(folder, QStringLiteral("GOPR0002.JPG"));
    QVERIFY(rig.stepUntil([&] { return bench.cam().getIsSdcardIn() == 1; }));

    hero3_setting root(&bench.host, bench.share.get());
    Bench::open(&root);
    root.list_widget()->setCurrentRow(deleteRow);
    Bench::click(Qt::Key_A);
    auto* remove = topmost(&root);
    QCOMPARE(remove->objectName(), QStringLiteral("hero3_delete"));
    QCOMPARE(describeRows(remove), (QStringList{"Last", "All / Format"}));
    Bench::click(Qt::Key_A);  // "Last"
    msg_popup* popup = remove->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->popup_type, int(msg_popup::TYPE_DELETE_LAST_FILE));
    QMetaObject::invokeMethod(popup, "on_ctrl_accept_clicked");
    QVERIFY(rig.stepUntil([&] { return !rig.asked("/camera/DL?t=pw%2042").isEmpty(); }));
    QVERIFY(rig.stepUntil(
        [&] { return !rig.sim()->mediaCard()->exists(folder, QStringLiteral("GOPR0002.JPG")); }));
    QVERIFY(rig.sim()->mediaCard()->exists(folder, QStringLiteral("GOPR0001.JPG")));
    QVERIFY(rig.asked("/camera/DA").isEmpty());
    // The pop-up closes a moment after the camera's counters show the change.
    QVERIFY(rig.stepUntil([&] {
        QTest::qWait(100);
        return popup->isHidden();
    }));
    QVERIFY(remove->isVisible());
}

MENU_TEST_MAIN(tst_hero3_menus_sim)
#include "tst_hero3_menus_sim.moc"
