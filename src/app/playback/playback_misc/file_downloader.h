// Downloads camera files (thumbnails, screen-nails) into memory.
//
// Thirteen independent channels (twelve in remote_ui_b, which has no
// previous-file channel), each with its own QNetworkAccessManager, so that
// transfers on different channels run side by side on separate connections
// and every reply arrives at its own channel's slot.  Each channel keeps the
// body of its last transfer in memory; users read it through the accessors
// after the channel's completion signal.
//
// The main, previous, next and check channels answer every request: each
// ends in exactly one completion signal, in the order the transfers end, and
// a new request never touches a running one.  When the signal comes, the
// channel's accessor holds that transfer's body and downloaded_url() (and
// its siblings) the URL it was asked for, so a user can tell a late reply
// for another file from the one it waits for.
//
// The thumbnail channels serve only their latest request: a new request on
// a channel whose earlier transfer still runs drops the earlier one
// (aborted, no completion signal, its body never stored), and
// download_1to9_new_page() drops every thumbnail transfer of the page
// before, so a late reply can never paint a cell of the current page.
//
// Only URLs aimed at the camera (10.5.5.9) are fetched, through the platform
// layer's camera endpoint; anything else fails that request.  Every transfer
// is bounded by transferLimits(): head, chunk size lines and body in bytes,
// a camera that goes silent by the inactivity time-out, and the whole
// transfer by a deadline.  A transfer past a bound fails through the
// channel's usual signal.
#pragma once

#include "camera_reply.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class File_Downloader : public QObject {
    Q_OBJECT

public:
    static constexpr int kThumbnailChannels = 9;

    explicit File_Downloader(QObject* parent = nullptr);
    ~File_Downloader() override;

    void file_download(QUrl url);
#if !defined(OMBRA_VARIANT_B)
    void file_download_prev(QUrl url);
#endif
    void file_download_next(QUrl url);
    void file_check(QUrl url);
    void file_download1(QUrl url);
    void file_download2(QUrl url);
    void file_download3(QUrl url);
    void file_download4(QUrl url);
    void file_download5(QUrl url);
    void file_download6(QUrl url);
    void file_download7(QUrl url);
    void file_download8(QUrl url);
    void file_download9(QUrl url);

    QByteArray downloaded_data() const;
#if !defined(OMBRA_VARIANT_B)
    QByteArray downloaded_prev_data() const;
#endif
    QByteArray downloaded_next_data() const;
    // The URL of the request whose reply the channel's body holds (empty
    // before the first transfer ended).
    QUrl downloaded_url() const;
#if !defined(OMBRA_VARIANT_B)
    QUrl downloaded_prev_url() const;
#endif
    QUrl downloaded_next_url() const;
    QByteArray downloaded_data1() const;
    QByteArray downloaded_data2() const;
    QByteArray downloaded_data3() const;
    QByteArray downloaded_data4() const;
    QByteArray downloaded_data5() const;
    QByteArray downloaded_data6() const;
    QByteArray downloaded_data7() const;
    QByteArray downloaded_data8() const;
    QByteArray downloaded_data9() const;

    // Aborts every pending thumbnail transfer; each reports false at once, in
    // ascending channel order, then sig_file_download_restart() follows
    // (always, also with nothing pending).
    void download_1to9_cancel();
    // Starts a new page on the thumbnail channels: transfers still pending
    // from the page before are dropped without a completion signal, and
    // their bodies never reach the channels.
    void download_1to9_new_page();

    // True while thumbnail channel 1 to 9 waits for its transfer.
    bool isPending(int channel) const;

    // The bounds of every transfer started from now on.
    const CameraTransferLimits& transferLimits() const
    {
        return m_limits;
    }
    void setTransferLimits(const CameraTransferLimits& limits);

signals:
    void sig_file_download_complete(bool result);
#if !defined(OMBRA_VARIANT_B)
    void sig_file_download_prev_complete();
#endif
    void sig_file_download_next_complete();
    void sig_file_check_complete(bool result);
    void sig_file_download_complete1(bool result);
    void sig_file_download_complete2(bool result);
    void sig_file_download_complete3(bool result);
    void sig_file_download_complete4(bool result);
    void sig_file_download_complete5(bool result);
    void sig_file_download_complete6(bool result);
    void sig_file_download_complete7(bool result);
    void sig_file_download_complete8(bool result);
    void sig_file_download_complete9(bool result);
    void sig_file_download_restart();

public slots:
    void slot_file_download_ready(QNetworkReply* pReply);
#if !defined(OMBRA_VARIANT_B)
    void slot_file_download_prev_ready(QNetworkReply* pReply);
#endif
    void slot_file_download_next_ready(QNetworkReply* pReply);
    void slot_file_check_ready(QNetworkReply* pReply);
    void slot_file_download_ready1(QNetworkReply* pReply);
    void slot_file_download_ready2(QNetworkReply* pReply);
    void slot_file_download_ready3(QNetworkReply* pReply);
    void slot_file_download_ready4(QNetworkReply* pReply);
    void slot_file_download_ready5(QNetworkReply* pReply);
    void slot_file_download_ready6(QNetworkReply* pReply);
    void slot_file_download_ready7(QNetworkReply* pReply);
    void slot_file_download_ready8(QNetworkReply* pReply);
    void slot_file_download_ready9(QNetworkReply* pReply);

private:
    // One channel: its manager, the body it keeps and the URL that body
    // answers; a thumbnail channel also the reply of its latest request
    // while that runs.
    struct Channel {
        CameraNetworkAccess* manager = nullptr;
        QNetworkReply* reply = nullptr;
        QByteArray data;
        QUrl url;
        int finished = 1;  // thumbnails: 1 idle, 0 a transfer pending
        quint64 tag = 0;   // thumbnails: number of the latest request
    };
    enum Lane { Main, Prev, Next, Check, FirstThumbnail };
    static constexpr int kLanes = FirstThumbnail + kThumbnailChannels;
    static bool isThumbnail(int lane)
    {
        return lane >= FirstThumbnail;
    }

    using ReadySlot = void (File_Downloader::*)(QNetworkReply*);
    void makeChannel(Lane lane, ReadySlot slot);
    void request(int lane, const QUrl& url);
    // Takes a finished reply for a lane.  False (and the reply released)
    // when it is a thumbnail transfer that a later request dropped.
    bool takeReply(int lane, QNetworkReply* reply, bool* ok, QByteArray* body, QUrl* url);
    void dropPending(int lane);
    void thumbnailReady(int index, QNetworkReply* reply);
    // A finished reply of the main, previous, next or check lane.
    void otherReady(int lane, QNetworkReply* reply);
    void emitThumbnail(int index, bool result);
    // Ends a request that was never sent, as a failed transfer.
    void finishRefused(int lane, quint64 tag, const QUrl& url);
    // Stores a finished transfer of a main, previous, next or check lane
    // and emits its signal.
    void finishOther(int lane, bool ok, const QByteArray& body, const QUrl& url);

    Channel m_channels[kLanes];
    CameraTransferLimits m_limits;
};
