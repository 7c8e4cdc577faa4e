// Shared by the tests of remote_ui_b's playback screens: a simulated camera
// on loopback whose card the test fills, a throw-away board (the marker
// file lands in its /tmp), and the screens opened the way the main window
// opens them.
#pragma once

#include "camera_simulator.h"
#include "file_downloader.h"
#include "kv_playback.h"
#include "kv_thumbnail.h"
#include "media_card.h"
#include "test_root.h"
#include "thumbnaildata.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace playback_b_test {

using namespace camera_sim;

const QString kHero4 = QStringLiteral("GOPRO4 BLACK");
const QString kHero3 = QStringLiteral("GOPRO3 BLACK");
const QString kFolder = QStringLiteral("100GOPRO");
const QString kPassword = QStringLiteral("demo-pass-42");
constexpr int kWaitMs = 10000;  // a bound on waiting, never a measured time

inline QString galleryFile(const QString& name)
{
    QDir().mkpath(QStringLiteral(OMBRA_GALLERY_DIR));
    return QDir(QStringLiteral(OMBRA_GALLERY_DIR)).filePath(name + QStringLiteral(".png"));
}

// The catalogue's thread has made two passes from now and what they
// dispatched has been handled: a request made before now, and one made in
// answer to what that request delivered, would both have been served.
// Used to show that nothing more comes.
inline bool catalogueQuiet(thumbnaildata* catalogue)
{
    const quint64 from = catalogue->passes();
    const bool passed = QTest::qWaitFor([&] { return catalogue->passes() >= from + 2; }, kWaitMs);
    QCoreApplication::processEvents();
    return passed;
}

// A key released on a screen, as the board's keys arrive.
inline void release(QWidget* screen, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(screen, &event);
}

// The simulator with an empty card, the camera pointed at it.
class Camera {
public:
    explicit Camera(const QString& model = kHero4) : model(model)
    {
        SimOptions options;
        options.model = model;
        options.password = kPassword;
        m_thread = std::make_unique<SimulatorThread>(options);
        QString why;
        started = m_thread->start(&why);
        if (!started) {
            qWarning() << why;
            return;
        }
        TestRoot::pointCamera({{80, sim()->port(80)}, {8080, sim()->port(8080)}});
        card()->clear();
    }

    CameraSimulator* sim() const { return m_thread->simulator(); }
    MediaCard* card() const { return sim()->mediaCard(); }
    bool hero4() const { return model.startsWith(QLatin1String("GOPRO4")); }

    void addPhotos(int first, int count, const QString& folder = kFolder)
    {
        for (int i = first; i < first + count; ++i)
            card()->addPhoto(folder, QString::asprintf("GOPR%04d.JPG", i));
    }

    // The targets of the requests on a camera port that contain `part`.
    QStringList targets(int port, const QString& part) const
    {
        QStringList out;
        for (const ReceivedRequest& r : sim()->requests(port))
            if (QString::fromUtf8(r.target).contains(part))
                out << QString::fromUtf8(r.target);
        return out;
    }

    QString model;
    bool started = false;
    TestRoot root;

private:
    std::unique_ptr<SimulatorThread> m_thread;
};

// The thumbnail page, opened as the main window opens it.
class Page {
public:
    explicit Page(const Camera& camera) : page(new kv_thumbnail(nullptr)), m_camera(camera)
    {
        QObject::connect(page->catalogue(), &thumbnaildata::sig_get_folders, page.get(),
                         [this](int, pageDoc*) { ++pages; });
    }
    ~Page()
    {
        page->hide();
        page->catalogue()->requestStop();
        page->catalogue()->wait(5000);
    }

    kv_thumbnail* operator->() const { return page.get(); }

    void open()
    {
        page->m_isHero4 = m_camera.hero4() ? 1 : 0;
        page->m_camPassword = kPassword;
        page->clear_type_icon();
        page->listWidget()->clear();
        page->set_file_cnt(QStringLiteral("---- / ----"));
        page->set_loading_animation();
        page->set_thumbnaildata_state(1);
        page->set_prev_enable(0);
        page->set_next_enable(0);
        page->set_bat_lv(2);
        page->m_sdState = 1;
        page->show();
    }

    // The page is browsable: no request outstanding, every thumbnail of the
    // page in (or given up).
    bool idle() const
    {
        return page->m_loading == 0 && page->m_deleting == 0 && page->m_downloadedCount >= 0 &&
               page->m_downloadedCount == page->m_media.media_count;
    }

    // Waits for a page to arrive after `before` arrivals, and to settle.
    bool waitPage(int before)
    {
        return QTest::qWaitFor([&] { return pages > before && idle(); }, kWaitMs);
    }

    bool openAndWait()
    {
        const int before = pages;
        open();
        return waitPage(before);
    }

    QString counter() const { return page->m_fileCount; }
    int row() const { return page->listWidget()->currentRow(); }

    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < page->m_media.media_count; ++i)
            out << page->m_media.entry[i].media_name;
        return out;
    }

    QLabel* label(const char* name) const { return page->findChild<QLabel*>(QLatin1String(name)); }

    // Long S, M to yes, S: the delete as the user confirms it.
    void confirmDelete()
    {
        page->slot_thumbnail_longkey();
        release(page.get(), Qt::Key_M);
        release(page.get(), Qt::Key_S);
    }

    std::unique_ptr<kv_thumbnail> page;
    int pages = 0;

private:
    const Camera& m_camera;
};

// The record the thumbnail page hands over for a file or group.
inline playbackInfo record(kv_playback* viewer, const QString& type, const QString& folder,
                           const QStringList& files)
{
    playbackInfo info;
    info.m_url = QUrl(viewer->catalogue()->getcurrMedia(folder, files.value(0)));
    info.m_folder = folder;
    info.m_name = files.value(0);
    info.m_type = type;
    info.m_groupCount = type == QLatin1String("photo") ? 0 : files.size();
    info.m_groupFiles = type == QLatin1String("photo") ? QStringList() : files;
    QPixmap thumbnail;
    thumbnail.loadFromData(MediaCard::thumbnailJpeg(folder, files.value(0)));
    info.m_thumbnail = thumbnail;
    info.m_isHero4 = 1;
    info.m_camPassword = kPassword;
    return info;
}

// Opens the viewer as the main window does for a photo or a group.
inline void openViewer(kv_playback* viewer, const playbackInfo& info)
{
    viewer->slot_set_playbackInfo(info);
    viewer->m_groupIndex = 0;
    viewer->m_slideShow = false;
    viewer->m_recording = false;
    const bool photo = info.m_type == QLatin1String("photo");
    if (photo)
        viewer->slot_set_photo_ui();
    viewer->set_playback_image(info.m_thumbnail);
    viewer->file_download(info.m_url);
    viewer->set_file_name(info.m_name);
    if (!photo) {
        viewer->set_play_progress_bar();
        viewer->set_play_time();
        viewer->set_play_state();
    }
    viewer->set_bat_lv(3);
    viewer->show();
}

// Whether a picture shown is the one these JPEG bytes hold.
inline bool shows(const QPixmap& picture, const QByteArray& jpeg)
{
    const QImage expected = QImage::fromData(jpeg);
    return !picture.isNull() && !expected.isNull() &&
           picture.toImage().convertToFormat(QImage::Format_RGB32) ==
               expected.convertToFormat(QImage::Format_RGB32);
}

}  // namespace playback_b_test
