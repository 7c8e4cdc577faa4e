// The media catalogue of a user-interface program.
//
// thumbnaildata fetches the camera's media list, keeps the folder levels
// built from it (pageDoc) on a stack indexed by depth, turns pages, hands
// each ready level to the playback screens with sig_get_folders(), builds the
// URLs of thumbnails, screen-nails and low-resolution companions, and deletes
// files on the camera.
//
// It is a QThread, but its thread only looks once a second at the state a
// screen requested (setcurrState) and turns it into a queued signal; the
// level handling runs in the GUI thread in the slots those signals reach.
// The requested state is handed over under m_mutex in both directions, so no
// request is lost between the thread's dispatch and its clearing of the
// state.
//
// The media list is read without blocking the GUI thread: the request is
// sent and the reply gathered as it arrives, and the level is built and
// delivered when the camera closes the connection, falls silent, the read's
// deadline passes or the reply outgrows its bound.  A camera that stalls or
// sends its list a byte at a time thus never holds the screens, whose keys
// and timers go on meanwhile.  A newer request for the list replaces a read
// in progress; dropRequests() (a screen that closes) and delAll() end it
// without a delivery.
//
// Every connection goes through the platform layer's camera endpoint; the
// request texts keep the camera's own form.
#pragma once

#include "pagedoc.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class QNetworkAccessManager;

class thumbnaildata : public QThread {
    Q_OBJECT

public:
    static constexpr int kMaxLevels = 20;
    static constexpr int kConnectTimeoutMs = 3000;
    // The media list is read until the camera closes the connection, stays
    // silent this long, or the whole read has taken kListDeadlineMs.
    static constexpr int kListSilenceMs = 60000;
    static constexpr int kListDeadlineMs = 90000;
    static constexpr int kDeleteSilenceMs = 3000;
    // A HERO4 deletion's answer is read for no longer than this.
    static constexpr int kDeleteDeadlineMs = 10000;
    // A HERO3 deletion that has not been answered by then fails.
    static constexpr int kHero3DeleteTimeoutMs = 5000;
    // A media list larger than this is dropped (the level gets no pages).
    static constexpr int kMaxListBytes = 8 * 1024 * 1024;
    static constexpr int kPollMs = 1000;

    explicit thumbnaildata(QObject* parent = nullptr);
    ~thumbnaildata() override;

    void setCommandThread();
    // Ends the thread's loop and a media-list read in progress (whose level
    // then comes without pages); safe from any thread.
    void requestStop();
    void setcurrState(int state, QString text);
    // Forgets the requested state, a dispatched request not yet served and a
    // media-list read in progress: none of them delivers anything.  A
    // screen that closes calls it, so that no level arrives for it later.
    void dropRequests();
    // A media-list read is in progress.
    bool isReadingList() const { return m_read != nullptr; }
    int getcurrState();
    // How many times the thread has looked at the requested state; a pass
    // that began after a moment dispatched whatever was requested by then
    // (tests wait on it to see that nothing more comes).
    quint64 passes();
    void setselIndex(int page);

    QString getcurrURL(QString folder, QString file);
    QString getcurrMedia(QString folder, QString file);
    char isDIR(QByteArray name);

    void delAll();
    int delFile(int model, QByteArray password, QString folder, QString file);
    int delSplit(int kind, QString folder, QString file);

    // The empty marker file "/tmp/kv_player_thumbnail" that stands while
    // remote_ui_b reads the media list or deletes a group of files.
    static bool createMarker();
    static void removeMarker();

    // The level shown, or nullptr.
    pageDoc* currentLevel() const;
    int depth() const { return m_depth; }
    QString listPath() const { return m_list_path; }
    // Lowers the media-list size bound and the read's waits (tests).
    void setMaxListBytes(int bytes) { m_max_list_bytes = bytes; }
    void setListTimeouts(int silenceMs, int deadlineMs)
    {
        m_list_silence_ms = silenceMs;
        m_list_deadline_ms = deadlineMs;
    }

signals:
    void sig_to_get_data(int state);
    void sig_to_get_another_page(int state);
    void sig_get_folders(int state, pageDoc* page);
    void sig_to_get_back_page();
    void sig_to_get_reload_page();

public slots:
    void slot_to_get_data(int state);
    void slot_to_get_another_page(int state);
    void slot_to_get_back_page();
    void slot_to_get_reload_page();

protected:
    void run() override;

private:
    class ListRead;

    // Starts reading the reply to "GET <path> HTTP/1.0" on the camera's
    // port 8080; the level of `state` is built when the read ends
    // (finishListRead).  A read in progress is dropped first.
    void startListRead(int state, const QString& path, const QString& text);
    // The read ended with `reply` (empty when the camera could not be
    // reached, the reply outgrew its bound or a stop was requested): the
    // level is built and delivered.
    void finishListRead(QByteArray reply);
    // Ends a read in progress without a delivery.
    void abandonListRead();
    // A stop request ends a read in progress; its level comes without pages.
    void stopListRead();
    // A request the thread dispatched before dropRequests() or a newer
    // setcurrState(): it is not served.
    bool staleDispatch();
    // Sends one raw HTTP/1.0 request line to port 8080 and reads until the
    // camera closes or stays silent.  -1 when no connection was made.
    // `status`, when given, gets the reply's HTTP status (0 without one).
    int sendRaw(const QByteArray& requestLine, int* status = nullptr);
    int delFileHero3(const QByteArray& password, const QString& folder, const QString& file);
    bool stopRequested();
    void replaceLevel(int depth, pageDoc* level);

    int m_depth = 0;
    QMutex m_mutex;
    QWaitCondition m_wake;  // ends the thread's one-second sleep early on stop
    bool m_stop = false;    // guarded by m_mutex
    int m_state = 0;        // guarded by m_mutex
    // Counts setcurrState() and dropRequests(); the thread notes its value
    // with each dispatch.  Both guarded by m_mutex.
    quint64 m_request_serial = 0;
    quint64 m_dispatched_serial = 0;
    quint64 m_passes = 0;  // guarded by m_mutex
    int m_sel_page = 0;
    QString m_state_text;
    QNetworkAccessManager* m_delete_manager;
    QString m_list_path;
    pageDoc* m_levels[kMaxLevels] = {};
    ListRead* m_read = nullptr;  // the media-list read in progress
    int m_max_list_bytes = kMaxListBytes;
    int m_list_silence_ms = kListSilenceMs;
    int m_list_deadline_ms = kListDeadlineMs;
};
