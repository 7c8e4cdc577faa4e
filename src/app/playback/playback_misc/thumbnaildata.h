// The media catalogue of a user-interface program.
//
// thumbnaildata fetches the camera's media list, keeps the folder levels
// built from it (pageDoc) on a stack indexed by depth, turns pages, hands
// each ready level to the playback screens with sig_get_folders(), builds the
// URLs of thumbnails, screen-nails and low-resolution companions, and deletes
// files on the camera.
//
// It is a QThread, but its thread only looks once a second at the state a
// screen requested (setcurrState) and hands it to the GUI thread, where the
// request's signal reaches the slot that serves it.  The requested state is
// handed over under m_mutex in both directions, so no request is lost
// between the thread's dispatch and its clearing of the state.  Each
// dispatch carries the serial of the request it serves: one that a newer
// request (or dropRequests()) overtook before the GUI thread came to it is
// not served, however late the GUI thread handles its queue.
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
// Deletions on the camera do not hold the caller either: deleteFiles() sends
// its requests one after another, each once the one before has ended, and
// reports their results when the last has ended.
//
// Every connection goes through the platform layer's camera endpoint; the
// request texts keep the camera's own form.
//
// The silences, deadlines and time-outs of the list read and of the
// deletions are judged by a steady clock: a timer that comes round early by
// that clock waits out the rest, so a late or early timer decides nothing
// on its own.
#pragma once

#include "pagedoc.h"

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <deque>
#include <functional>

class QNetworkAccessManager;

class thumbnaildata : public QThread {
    Q_OBJECT
    friend class CatalogueTestAccess;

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

    // One deletion request: delFile's or delSplit's.
    struct deletion {
        // delFile: `model` 0 sends the HERO3 request, with the camera's
        // password; any other value the HERO4 request.
        static deletion file(int model, QByteArray password, QString folder, QString file);
        // delSplit: the HERO4 media operation's delete of `file` (kind 0),
        // of its ".LRV" companion (1) or of its ".THM" companion (2).
        static deletion split(int kind, QString folder, QString file);

        int model = 1;
        QByteArray password;
        QString folder;
        QString name;
        int kind = -1;  // delSplit's kind; below 0 for delFile
    };
    enum deleteFlag {
        // The run ends at the first request that failed.
        StopAtFailure = 1,
        // The marker file stands while the run's requests go.
        Marked = 2,
    };
    using deletionsDone = std::function<void(const QVector<int>& results)>;

    // Deletes files on the camera without holding the caller: the requests
    // go one after another, in order, each once the one before has ended
    // (answered, refused, or its wait ran out; the waits are those of the
    // constants above).  `done` gets one result per request sent or refused,
    // in order: 0 when the file went, -1 when it did not (a name that is not
    // the camera's, no connection, no answer within the wait, or the
    // camera's refusal: a HERO3 error reply, anything but a HERO4 200).  It
    // is called from the event loop, never from within this call, and only
    // while `context` lives.  A run asked for while another goes waits for
    // its turn.
    void deleteFiles(const QVector<deletion>& requests, QObject* context, deletionsDone done, int flags = 0);
    // A deletion run is going or waiting.
    bool isDeleting() const { return !m_delete_runs.empty(); }

    // The empty marker file "/tmp/kv_player_thumbnail" that stands while
    // remote_ui_b reads the media list and while a marked deletion runs.
    // Each reason holds it; it goes when the last one lets go.
    void holdMarker();
    void releaseMarker();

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
    class DeleteRequest;
    struct DeleteRun {
        QVector<deletion> requests;
        QVector<int> results;
        int flags = 0;
        bool started = false;
        QPointer<QObject> context;
        deletionsDone done;
    };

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
    // The read's silence timer, or its deadline's, came round: the read
    // ends if the clock says the time is up, else the timer waits out the
    // rest.
    void listSilenceDue();
    void listDeadlineDue();
    // Bytes the read in progress has taken so far, or -1 without one.
    qint64 listBytesTaken() const;
    // A stop request ends a read in progress; its level comes without pages.
    void stopListRead();
    // Hands a dispatch of the thread to the GUI thread, with the serial of
    // the request it serves.
    void postDispatch(int state, quint64 serial);
    // Serves a dispatch in the GUI thread unless a newer request, or
    // dropRequests(), came after the one it serves.
    void serveDispatch(int state, quint64 serial);
    // Starts the next request of the deletion run in front, or ends the run.
    void nextDeletion();
    // Ends the request on its way and forgets every run, without a report.
    void dropDeletions();
    // The request on its way ended with `result`.
    void deletionEnded(int result);
    // Sends one raw HTTP/1.0 request line to port 8080 and reads the answer
    // until the camera closes or goes silent, never longer than the delete
    // deadline; the result is 0 when the camera answered 200.
    void startRawDelete(const QByteArray& requestLine);
    void startHero3Delete(const QByteArray& password, const QString& folder, const QString& file);
    // The request's silence timer, or its deadline's (a HERO3 request's
    // time-out), came round: as listSilenceDue() and listDeadlineDue().
    void deleteSilenceDue();
    void deleteDeadlineDue();
    // Bytes of the answer the request on its way has taken, or -1.
    qint64 deleteBytesTaken() const;
    bool stopRequested();
    void replaceLevel(int depth, pageDoc* level);

    // Milliseconds on a steady clock; tests put in a clock of their own.
    std::function<qint64()> m_clock;
    int m_depth = 0;
    QMutex m_mutex;
    QWaitCondition m_wake;  // ends the thread's one-second sleep early on stop
    bool m_stop = false;    // guarded by m_mutex
    int m_state = 0;        // guarded by m_mutex
    // Counts setcurrState() and dropRequests(); each dispatch carries its
    // value.  Guarded by m_mutex.
    quint64 m_request_serial = 0;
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
    // The deletion runs, the one going in front.
    std::deque<DeleteRun> m_delete_runs;
    DeleteRequest* m_delete = nullptr;  // the deletion request on its way
    bool m_delete_posted = false;       // nextDeletion() is queued
    int m_marker_holds = 0;
    bool m_marker_made = false;  // the marker standing was made here
};
