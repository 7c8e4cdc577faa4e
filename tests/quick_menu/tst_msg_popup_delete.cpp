// Deleting media files from the message pop-up, against the camera
// simulator's card over real sockets: which requests each kind of
// selection makes on each family, the files gone from the card, the marker
// file present only while the requests run (and never followed if it is a
// link), and the result: 1 when every file went, 3 when the camera kept one.
#include "camera_simulator.h"
#include "media_card.h"
#include "menu_test_support.h"
#include "msg_popup.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>

#include <unistd.h>

using namespace menu_test;
using namespace camera_sim;

namespace {

const QString kPassword = QStringLiteral("p&ss 42");
const QString kFolder = QStringLiteral("100GOPRO");
const char* const kMarker = "/tmp/kv_player_thumbnail";

// One entry of the selection.
struct Entry {
    Entry(const QString& n, const QString& t = QStringLiteral("photo"), int s = 0, bool l = true,
          const QStringList& g = {})
        : name(n), type(t), split(s), loaded(l), group(g)
    {
    }
    QString name;
    QString type;
    int split;
    bool loaded;
    QStringList group;
};

class Rig {
public:
    explicit Rig(const QString& model)
    {
        SimOptions options;
        options.model = model;
        options.password = kPassword;
        m_thread = std::make_unique<SimulatorThread>(options);
        QString why;
        started = m_thread->start(&why);
        if (!started)
            qWarning() << why;
        TestRoot::pointCamera({{80, sim()->port(80)}, {8080, sim()->port(8080)}});
        cameraModel = model;
    }
    CameraSimulator* sim() const { return m_thread->simulator(); }
    MediaCard* card() const { return sim()->mediaCard(); }

    // Fills the delete record and runs the deletion from the pop-up.
    bool run(Bench& bench, int kind, const QList<Entry>& entries, const QString& password = kPassword)
    {
        if (!bench.setCamera(cameraModel))
            return false;
        playback_delete_Info& selection = bench.share->playback_delete_Info_s;
        selection = playback_delete_Info();
        selection.camera_password = password;
        selection.selected_count = entries.size();
        for (int i = 0; i < entries.size(); ++i) {
            selection.folders << kFolder;
            selection.names << entries[i].name;
            selection.types << entries[i].type;
            selection.split[i] = entries[i].split;
            selection.loaded[i] = entries[i].loaded;
            selection.group_count[i] = entries[i].group.size();
            selection.missing[i] = entries[i].group;
        }
        bench.share->playback_play_photo_Info_s.delete_kind = kind;
        popup = new msg_popup(&bench.host, bench.share.get());
        popup->hide();
        QSignalSpy hidden(popup, &msg_popup::sig_hide_msg_popup);
        popup->open_type(msg_popup::TYPE_PLAYBACK_DELETE);
        popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
        return hidden.wait(15000) && hidden.count() == 1;
    }

    int requests() const { return sim()->requests(80).size() + sim()->requests(8080).size(); }

    QString cameraModel;
    bool started = false;
    msg_popup* popup = nullptr;

private:
    std::unique_ptr<SimulatorThread> m_thread;
};

}  // namespace

class tst_msg_popup_delete : public QObject {
    Q_OBJECT

private slots:
    void deletions_data();
    void deletions();
    void markerOnlyWhileDeleting();
    void markerLinkNotFollowed();
};

void tst_msg_popup_delete::deletions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("selection");  // which entries, see the test
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("result");
    QTest::newRow("HERO3 photo") << "GOPRO3 BLACK" << 0 << "photo" << 1 << QStringList{"GOPR0001.JPG"}
                                 << QStringList{"GOPR0004.JPG", "GOPR0002.MP4"} << 1;
    // A split video goes by the camera's media operation, file by file: a
    // HERO4 camera of the simulator serves it.
    QTest::newRow("split video, loaded")
        << "GOPRO4 SILVER" << 1 << "split" << 3 << QStringList{"GOPR0003.MP4", "GOPR0003.LRV", "GOPR0003.THM"}
        << QStringList{"GP010003.MP4"} << 1;
    QTest::newRow("split video, invalid, not loaded")
        << "GOPRO4 BLACK" << 1 << "split invalid" << 1 << QStringList{"GOPR0003.MP4"}
        << QStringList{"GOPR0003.LRV", "GOPR0003.THM"} << 1;
    QTest::newRow("burst group") << "GOPRO3 BLACK" << 2 << "group" << 4
                                 << QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG",
                                                "G0010005.JPG"}
                                 << QStringList{"GOPR0001.JPG"} << 1;
    QTest::newRow("HERO4 selection: photo, split video, group")
        << "GOPRO4 BLACK" << 3 << "mixed" << 1 + 1 + 4
        << QStringList{"GOPR0001.JPG", "GOPR0003.MP4", "G0010001.JPG", "G0010005.JPG"}
        << QStringList{"GOPR0004.JPG"} << 1;
    QTest::newRow("HERO3 selection: photo, group, photo")
        << "GOPRO3 BLACK" << 3 << "photo group photo" << 1 + 4 + 1
        << QStringList{"GOPR0001.JPG", "G0010002.JPG", "GOPR0004.JPG"} << QStringList{"GOPR0002.MP4"} << 1;
    // The camera refuses: the file stays, and the pop-up says so.
    QTest::newRow("wrong password") << "GOPRO3 BLACK" << 0 << "photo, wrong password" << 1 << QStringList{}
                                    << QStringList{"GOPR0001.JPG"} << 3;
    QTest::newRow("file not on the card")
        << "GOPRO3 WHITE" << 0 << "missing" << 1 << QStringList{} << QStringList{"GOPR0001.JPG"} << 3;
    QTest::newRow("unknown kind") << "GOPRO4 BLACK" << 7 << "photo" << 0 << QStringList{}
                                  << QStringList{"GOPR0001.JPG"} << 3;
}

void tst_msg_popup_delete::deletions()
{
    QFETCH(QString, model);
    QFETCH(int, kind);
    QFETCH(QString, selection);
    QFETCH(int, requests);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    QFETCH(int, result);
    Bench bench;
    Rig rig(model);
    QVERIFY(rig.started);
    MediaCard* card = rig.card();
    card->addPhoto(kFolder, "GOPR0001.JPG");
    card->addVideo(kFolder, "GOPR0002.MP4");
    const QStringList chapters = card->addSplitVideo(kFolder, 3, 2);
    const QStringList group = card->addGroup(kFolder, 1, 'b', 1, 5, {3});
    card->addPhoto(kFolder, "GOPR0004.JPG");

    const Entry photo{"GOPR0001.JPG"};
    const Entry split{chapters.value(0), "video", 1, true};
    const QMap<QString, QList<Entry>> selections = {
        {"photo", {photo}},
        {"photo, wrong password", {photo}},
        {"missing", {Entry{"GOPR0009.JPG"}}},
        {"split", {split}},
        {"split invalid", {Entry{chapters.value(0), "invalid", 1, false}}},
        {"group", {Entry{group.value(0), "burst", 0, true, group}}},
        {"mixed", {photo, split, Entry{group.value(0), "burst", 0, true, group}}},
        {"photo group photo", {photo, Entry{group.value(0), "burst", 0, true, group}, Entry{"GOPR0004.JPG"}}},
    };
    QVERIFY(selections.contains(selection));
    QVERIFY(rig.run(bench, kind, selections.value(selection),
                    selection.contains("wrong") ? QStringLiteral("wrong") : kPassword));
    QCOMPARE(rig.popup->popup_result, result);
    QCOMPARE(rig.popup->deletion_ran(), true);
    QCOMPARE(rig.requests(), requests);
    for (const QString& f : gone)
        QVERIFY2(!card->exists(kFolder, f), qPrintable(f));
    for (const QString& f : kept)
        QVERIFY2(card->exists(kFolder, f), qPrintable(f));
    QVERIFY(!bench.root.exists(kMarker));
}

void tst_msg_popup_delete::markerOnlyWhileDeleting()
{
    Bench bench;
    Rig rig("GOPRO3 BLACK");
    QVERIFY(rig.started);
    const QStringList group = rig.card()->addGroup(kFolder, 2, 't', 1, 4);
    // A marker left from before is gone afterwards as well.
    QVERIFY(bench.root.writeFile(kMarker, "stale"));
    // A HERO3 delete waits for its answer in an event loop: a timer sees
    // the marker while the requests run.
    bool seen = false;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
        if (rig.sim()->requests(80).size() > 0 && bench.root.exists(kMarker))
            seen = true;
    });
    probe.start(1);
    QVERIFY(rig.run(bench, 2, {Entry{group.value(0), "timelapse", 0, true, group}}));
    probe.stop();
    QVERIFY(seen);
    QVERIFY(!bench.root.exists(kMarker));
    QCOMPARE(rig.popup->popup_result, 1);
    QCOMPARE(rig.sim()->requests(80).size(), 4);
}

void tst_msg_popup_delete::markerLinkNotFollowed()
{
    // Someone planted a link at the marker's path to a file of root's: the
    // deletion must neither create nor empty what the link points at.
    Bench bench;
    Rig rig("GOPRO4 BLACK");
    QVERIFY(rig.started);
    rig.card()->addPhoto(kFolder, "GOPR0001.JPG");
    QVERIFY(bench.root.writeFile("/root/precious", "keep"));
    QVERIFY(QFile::link(bench.root.path("/root/precious"), bench.root.path(kMarker)));
    QVERIFY(rig.run(bench, 0, {Entry{"GOPR0001.JPG"}}));
    QCOMPARE(bench.root.readFile("/root/precious"), QByteArray("keep"));
    QCOMPARE(rig.popup->popup_result, 1);
    QVERIFY(!rig.card()->exists(kFolder, "GOPR0001.JPG"));
}

MENU_TEST_MAIN(tst_msg_popup_delete)
#include "tst_msg_popup_delete.moc"
