// Shared by the tests of the playback screens: a simulated camera whose
// card holds photos, videos (real MP4 companions made with the ffmpeg
// program), a video split into chapters and burst and time-lapse groups;
// the shared object with its media catalogue running; and the grid screen
// shown as the live preview shows it.
#pragma once

#include "camera_simulator.h"
#include "file_downloader.h"
#include "list_thumbnail_item.h"
#include "media_card.h"
#include "menu_test_support.h"
#include "playback_play_photo.h"
#include "playback_standby.h"
#include "playback_support.h"
#include "playback_thumbnail.h"
#include "stream_assets.h"
#include "thumbnail_list_widget.h"
#include "thumbnaildata.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace playback_test {

using namespace menu_test;
using namespace camera_sim;

const QString kHero4 = QStringLiteral("GOPRO4 BLACK");
const QString kHero3 = QStringLiteral("GOPRO3 BLACK");
const QString kFolder = QStringLiteral("100GOPRO");
const QString kPassword = QStringLiteral("demo-pass-42");

inline void register_playback_resources()
{
    Q_INIT_RESOURCE(playback_resources);
}

// A small MP4 made once per test program and length: by default two
// seconds of a test pattern.
inline QByteArray sample_video(QString* why = nullptr, int seconds = 2)
{
    static QMap<int, QByteArray> videos;
    static QTemporaryDir dir;
    QByteArray& video = videos[seconds];
    if (!video.isEmpty())
        return video;
    stream::StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.fps = 25;
    pattern.seconds = seconds;
    pattern.gop = 25;
    const QString file = dir.filePath(QStringLiteral("sample%1.LRV").arg(seconds));
    QString error;
    if (!stream::makeLrvVideo(file, pattern, &error)) {
        if (why)
            *why = error;
        return QByteArray();
    }
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        video = f.readAll();
    return video;
}

// The catalogue's thread has made two passes from now and what they
// dispatched has been handled: a request made before now, and one made in
// answer to what that request delivered, would both have been served.
// Used to show that nothing more comes.
inline bool catalogue_quiet(thumbnaildata* catalogue)
{
    const quint64 from = catalogue->passes();
    const bool passed = QTest::qWaitFor([&] { return catalogue->passes() >= from + 2; }, 10000);
    QCoreApplication::processEvents();
    return passed;
}

// The photo viewer's slide show timer (repeating, kSlideMs), or null.
inline QTimer* slide_timer(playback_play_photo* photo)
{
    for (QTimer* timer : photo->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (!timer->isSingleShot() && timer->interval() == playback_play_photo::kSlideMs)
            return timer;
    return nullptr;
}

class Rig {
public:
    explicit Rig(const QString& model = kHero4) : model(model)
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
        started = started && bench.setCamera(model);
        join_camera_network();
        share()->thumbnail_data->start();
    }

    // The board is joined to the camera's network, whose key is the HERO3
    // camera's password: what the grid hands to a HERO3 delete.
    void join_camera_network()
    {
        const QByteArray ssid = "GOPRO-PLAYBACK";
        bench.root.writeFile(
            "/etc/wpa_supplicant/wpa_supplicant.conf",
            "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n\nnetwork={\n\tssid=\"" + ssid +
                "\"\n\tpsk=\"" + kPassword.toUtf8() + "\"\n}\n");
        bench.root.setToolResponder(
            "wpa_cli", "for a in \"$@\"; do\n  if [ \"$a\" = status ]; then\n    printf 'ssid=" + ssid +
                           "\\nwpa_state=COMPLETED\\n'\n  fi\ndone\n");
    }
    ~Rig()
    {
        if (grid)
            grid->hide();
        share()->thumbnail_data->requestStop();
        share()->thumbnail_data->wait(5000);
        delete grid;
    }

    CameraSimulator* sim() const { return m_thread->simulator(); }
    MediaCard* card() const { return sim()->mediaCard(); }
    sharing* share() const { return bench.share.get(); }

    // Photos numbered from `first`, `count` of them.
    void add_photos(int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            card()->addPhoto(kFolder, QString::asprintf("GOPR%04d.JPG", i));
    }

    // The grid, created as the live preview creates it; its cut-off held
    // unless `hold_cut_off` was cleared before.
    playback_thumbnail* make_grid()
    {
        grid = new playback_thumbnail(&bench.host, share());
        grid->hide();
        cut_off_held = hold_cut_off && hold_grid_cut_off();
        return grid;
    }

    // The grid gives a page's thumbnails 3000 ms, then cancels them and
    // loads the first page again.  A stalled machine can let that run out
    // under a test that is not about it: the reload adds requests to the
    // counts and a second cut-off leaves cells that do not open.  Held here
    // (a page's own wait starts it with this interval); the tests of the
    // cut-off itself clear `hold_cut_off`.
    bool hold_grid_cut_off()
    {
        int held = 0;
        for (QTimer* timer : grid->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (timer->isSingleShot() && timer->interval() == playback_thumbnail::kDownloadCheckMs) {
                timer->setInterval(kHeldMs);
                ++held;
            }
        }
        return held == 1;
    }

    // Shows the grid and waits for its first page to be complete.
    bool open_grid()
    {
        if (!grid)
            make_grid();
        if (hold_cut_off && !cut_off_held) {
            qWarning() << "the grid's cut-off was not found";
            return false;
        }
        return Bench::open(grid) && wait_idle();
    }

    bool wait_idle(int ms = 10000)
    {
        return QTest::qWaitFor(
            [this] { return !grid->loading() && !grid->download_checking() && grid->m_reload_reason == 0; },
            ms);
    }

    QString counter() const { return grid->findChild<QLabel*>(QStringLiteral("page_count"))->text(); }
    QPushButton* button(const char* name) const { return grid->findChild<QPushButton*>(QLatin1String(name)); }

    // Names of the entries on the page shown.
    QStringList names() const
    {
        QStringList out;
        const media_info& media = share()->current_media_page.mediaInfo;
        for (int i = 0; i < media.media_count; ++i)
            out << media.entry[i].media_name;
        return out;
    }

    // The targets of the requests the camera received on port 8080 whose
    // target contains `part`.
    QStringList targets(const QString& part) const
    {
        QStringList out;
        for (const ReceivedRequest& r : sim()->requests(8080))
            if (QString::fromUtf8(r.target).contains(part))
                out << QString::fromUtf8(r.target);
        return out;
    }

    // Long enough that a held timer never runs out during a test.
    static constexpr int kHeldMs = 3600 * 1000;

    QString model;
    bool started = false;
    // make_grid() holds the grid's thumbnail cut-off; whether it did.
    bool hold_cut_off = true;
    bool cut_off_held = false;
    Bench bench;
    playback_thumbnail* grid = nullptr;

private:
    std::unique_ptr<SimulatorThread> m_thread;
};

}  // namespace playback_test
