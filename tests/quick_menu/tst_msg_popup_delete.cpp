// Deleting media files from the message pop-up, against the camera
// simulator's card over real sockets: which requests each kind of
// selection makes on each family, the files gone from the card, the marker
// file present only while the requests run (and never followed if it is a
// link), and the result: 1 when every file went, 3 when the camera kept one;
// a pop-up hidden before its deletion began deletes nothing, and one that
// deletes waits for its end before a key closes it.
#include "camera_simulator.h"
#include "media_card.h"
#include "menu_test_support.h"
#include "msg_popup.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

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
    void hiddenBeforeTheDeletionBegins_data();
    void hiddenBeforeTheDeletionBegins();
    void keysWaitForTheDeletion();
    void deletionLeavesTheEventLoop();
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
    // A split video goes by the camera's media operation, file by file.
    QTest::newRow("split video, loaded")
        << "GOPRO4 SILVER" << 1 << "split" << 3 << QStringList{"GOPR0003.MP4", "GOPR0003.LRV", "GOPR0003.THM"}
        << QStringList{"GP010003.MP4"} << 1;
    QTest::newRow("split video, invalid, not loaded")
        << "GOPRO4 BLACK" << 1 << "split invalid" << 1 << QStringList{"GOPR0003.MP4"}
        << QStringList{"GOPR0003.LRV", "GOPR0003.THM"} << 1;
    // The HERO3 family deletes its split recordings the same way.
    QTest::newRow("HERO3 split video, loaded")
        << "GOPRO3 BLACK" << 1 << "split" << 3 << QStringList{"GOPR0003.MP4", "GOPR0003.LRV", "GOPR0003.THM"}
        << QStringList{"GP010003.MP4", "GOPR0001.JPG"} << 1;
    QTest::newRow("HERO3 split video refused")
        << "GOPRO3 SILVER" << 1 << "split refused" << 3 << QStringList{}
        << QStringList{"GOPR0003.MP4", "GOPR0003.LRV", "GOPR0003.THM"} << 3;
    QTest::newRow("HERO3+ selection: photo, split video, group")
        << "GOPRO3+BLACK" << 3 << "mixed" << 1 + 3 + 4
        << QStringList{"GOPR0001.JPG", "GOPR0003.MP4", "GOPR0003.LRV",
                       "GOPR0003.THM", "G0010001.JPG", "G0010005.JPG"}
        << QStringList{"GOPR0004.JPG", "GP010003.MP4"} << 1;
    QTest::newRow("HERO3+ selection with the split video refused")
        << "GOPRO3+SILVER" << 3 << "mixed, split refused" << 1 + 3 + 4
        << QStringList{"GOPR0001.JPG", "G0010001.JPG", "G0010005.JPG"}
        << QStringList{"GOPR0003.MP4", "GOPR0003.LRV", "GOPR0003.THM", "GOPR0004.JPG"} << 3;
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
    // A group member the camera no longer has is refused; the pop-up goes
    // on with the others, wherever the refusal comes, and says that a file
    // stayed.
    QTest::newRow("burst group, the first refused")
        << "GOPRO3 BLACK" << 2 << "group, 1st refused" << 4
        << QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG", "G0010005.JPG"}
        << QStringList{"GOPR0001.JPG"} << 3;
    QTest::newRow("burst group, the second refused")
        << "GOPRO3 BLACK" << 2 << "group, 2nd refused" << 4
        << QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG", "G0010005.JPG"}
        << QStringList{"GOPR0001.JPG"} << 3;
    QTest::newRow("burst group, the third refused")
        << "GOPRO3 BLACK" << 2 << "group, 3rd refused" << 4
        << QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG", "G0010005.JPG"}
        << QStringList{"GOPR0001.JPG"} << 3;
    QTest::newRow("HERO4 burst group, the second refused")
        << "GOPRO4 BLACK" << 2 << "group, 2nd refused" << 4
        << QStringList{"G0010001.JPG", "G0010002.JPG", "G0010004.JPG", "G0010005.JPG"}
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
        {"split refused", {split}},
        {"mixed, split refused", {photo, split, Entry{group.value(0), "burst", 0, true, group}}},
        {"photo group photo", {photo, Entry{group.value(0), "burst", 0, true, group}, Entry{"GOPR0004.JPG"}}},
        {"group, 1st refused", {Entry{group.value(0), "burst", 0, true, group}}},
        {"group, 2nd refused", {Entry{group.value(0), "burst", 0, true, group}}},
        {"group, 3rd refused", {Entry{group.value(0), "burst", 0, true, group}}},
    };
    QVERIFY(selections.contains(selection));
    if (selection.contains("split refused"))
        rig.sim()->injectFault(8080, Fault::make(Fault::Reply500, -1, "/gp/gpMediaOp"));
    // Gone from the card before the deletion: the camera refuses it.
    const int refusedMember =
        QStringList{"group, 1st refused", "group, 2nd refused", "group, 3rd refused"}.indexOf(selection);
    if (refusedMember >= 0)
        QVERIFY(card->remove(kFolder, group.value(refusedMember), false));
    QVERIFY(rig.run(bench, kind, selections.value(selection),
                    selection.contains("wrong") ? QStringLiteral("wrong") : kPassword));
    QCOMPARE(rig.popup->popup_result, result);
    QCOMPARE(rig.popup->deletion_ran(), true);
    QCOMPARE(rig.requests(), requests);
    if (refusedMember >= 0) {
        // Every member was asked for, in group order, the refused one too.
        QStringList asked;
        for (int port : {80, 8080}) {
            for (const ReceivedRequest& r : rig.sim()->requests(port))
                asked << QString::fromUtf8(r.target).section(QLatin1Char('/'), -1);
        }
        QCOMPARE(asked, group);
    }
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

// The owner hides the pop-up, or the back key closes it, in the 250 ms
// between the accept and the deletion's start: nothing is deleted, the
// owner reads the result it was given, and no request reaches the camera
// afterwards.
void tst_msg_popup_delete::hiddenBeforeTheDeletionBegins_data()
{
    QTest::addColumn<bool>("backKey");
    QTest::addColumn<int>("result");
    QTest::newRow("owner hides it") << false << 2;
    QTest::newRow("back key") << true << 0;
}

void tst_msg_popup_delete::hiddenBeforeTheDeletionBegins()
{
    QFETCH(bool, backKey);
    QFETCH(int, result);
    Bench bench;
    Rig rig("GOPRO4 BLACK");
    QVERIFY(rig.started);
    rig.card()->addPhoto(kFolder, "GOPR0001.JPG");
    QVERIFY(bench.setCamera(rig.cameraModel));
    playback_delete_Info& selection = bench.share->playback_delete_Info_s;
    selection = playback_delete_Info();
    selection.selected_count = 1;
    selection.folders << kFolder;
    selection.names << "GOPR0001.JPG";
    selection.types << "photo";
    bench.share->playback_play_photo_Info_s.delete_kind = DELETE_SINGLE;
    auto* popup = new msg_popup(&bench.host, bench.share.get());
    popup->hide();
    QVERIFY(Bench::open(&bench.host));
    popup->open_type(msg_popup::TYPE_PLAYBACK_DELETE);
    int seen = -1;
    QSignalSpy hidden(popup, &msg_popup::sig_hide_msg_popup);
    connect(popup, &msg_popup::sig_hide_msg_popup, this, [&] { seen = popup->popup_result; });
    // A timer of the test, armed with the accept, outlasts the pop-up's.
    QTimer later;
    later.setSingleShot(true);
    later.setInterval(4 * msg_popup::kCloseMs);
    QSignalSpy passed(&later, &QTimer::timeout);
    popup->findChild<QPushButton*>(QStringLiteral("ctrl_accept"))->click();
    later.start();
    QVERIFY(popup->deletion_pending());
    if (backKey) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &release);
    } else {
        popup->hide();
    }
    QVERIFY(popup->isHidden());
    QVERIFY(!popup->deletion_pending());
    QVERIFY(passed.wait(5000));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(seen, result);
    QCOMPARE(popup->popup_result, result);
    QCOMPARE(rig.requests(), 0);
    QVERIFY(rig.card()->exists(kFolder, "GOPR0001.JPG"));
    QVERIFY(!bench.root.exists(kMarker));
}

// While the requests run (a HERO3 request lets events in as it waits), the
// keys do not close the pop-up: its owner reads the deletion's own result.
void tst_msg_popup_delete::keysWaitForTheDeletion()
{
    Bench bench;
    Rig rig("GOPRO3 BLACK");
    QVERIFY(rig.started);
    const QStringList group = rig.card()->addGroup(kFolder, 2, 't', 1, 4);
    // The camera answers each delete slowly, a byte at a time.
    Fault slow = Fault::make(Fault::Trickle, -1, "/camera/DF");
    slow.trickleMs = 2;
    rig.sim()->injectFault(80, slow);
    bool pressed = false;
    bool watching = false;
    int seen = -1;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
        if (!rig.popup)
            return;
        // The owner reads the result when the pop-up hides.
        if (!watching) {
            watching = true;
            connect(rig.popup, &msg_popup::sig_hide_msg_popup, this, [&] { seen = rig.popup->popup_result; });
        }
        if (pressed || rig.sim()->requests(80).isEmpty() || !bench.root.exists(kMarker))
            return;
        pressed = true;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_D, Qt::NoModifier);
            QCoreApplication::sendEvent(rig.popup, &key);
        }
    });
    probe.start(1);
    QVERIFY(rig.run(bench, DELETE_GROUP, {Entry{group.value(0), "timelapse", 0, true, group}}));
    probe.stop();
    QVERIFY(pressed);
    QCOMPARE(seen, int(msg_popup::RESULT_ACCEPTED));
    QCOMPARE(rig.sim()->requests(80).size(), 4);
    for (const QString& file : group)
        QVERIFY2(!rig.card()->exists(kFolder, file), qPrintable(file));
}

// A HERO4 camera that takes the deletion and does not answer holds
// nothing: the GUI thread's timers go on while the camera has the request
// and the marker stands, and after the request's wait (3000 ms of silence)
// the pop-up reports that the camera kept the file.
void tst_msg_popup_delete::deletionLeavesTheEventLoop()
{
    Bench bench;
    Rig rig("GOPRO4 BLACK");
    QVERIFY(rig.started);
    rig.card()->addPhoto(kFolder, "GOPR0001.JPG");
    rig.sim()->injectFault(8080, Fault::make(Fault::Stall, -1, "/gp/gpControl//command/storage/delete"));
    int ticks = 0;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
        if (rig.sim()->requests(8080).size() == 1 && bench.root.exists(kMarker))
            ++ticks;
    });
    probe.start(20);
    QVERIFY(rig.run(bench, DELETE_SINGLE, {Entry{"GOPR0001.JPG"}}));
    probe.stop();
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QCOMPARE(rig.popup->popup_result, int(msg_popup::RESULT_DELETE_FAILED));
    QCOMPARE(rig.requests(), 1);
    QVERIFY(rig.card()->exists(kFolder, "GOPR0001.JPG"));
    QVERIFY(!bench.root.exists(kMarker));
}

MENU_TEST_MAIN(tst_msg_popup_delete)
#include "tst_msg_popup_delete.moc"
