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
#include <QPushButton>
#include <QTemporaryDir>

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

// A small MP4 made once per test program: two seconds of a test pattern.
inline QByteArray sample_video(QString* why = nullptr)
{
    static QByteArray video;
    static QTemporaryDir dir;
    if (!video.isEmpty())
        return video;
    stream::StreamPattern pattern;
    pattern.width = 320;
    pattern.height = 240;
    pattern.fps = 25;
    pattern.seconds = 2.0;
    pattern.gop = 25;
    const QString file = dir.filePath(QStringLiteral("sample.LRV"));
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

    // The grid, created as the live preview creates it.
    playback_thumbnail* make_grid()
    {
        grid = new playback_thumbnail(&bench.host, share());
        grid->hide();
        return grid;
    }

    // Shows the grid and waits for its first page to be complete.
    bool open_grid()
    {
        if (!grid)
            make_grid();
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

    QString model;
    bool started = false;
    Bench bench;
    playback_thumbnail* grid = nullptr;

private:
    std::unique_ptr<SimulatorThread> m_thread;
};

}  // namespace playback_test
