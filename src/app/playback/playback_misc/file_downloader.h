// Downloads camera files (thumbnails, screen-nails) into memory.
//
// Thirteen independent channels (twelve in remote_ui_b, which has no
// previous-file channel), each with its own QNetworkAccessManager, so that
// transfers on different channels run side by side on separate connections
// and every reply arrives at its own channel's slot.  Each channel keeps the
// body of its last transfer in memory; users read it through the accessors
// after the channel's completion signal.
//
// One answer per request: a channel serves only its latest request.  A new
// request on a channel whose earlier transfer still runs drops the earlier
// one (aborted, no completion signal, its body never stored), and
// download_1to9_new_page() drops every thumbnail transfer of the page before,
// so a reply that belongs to an earlier page never lands in the current one.
//
// Only URLs aimed at the camera (10.5.5.9) are fetched, through the platform
// layer's camera endpoint; anything else fails that request.  A body larger
// than maxBodyBytes() fails its transfer.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class File_Downloader : public QObject {
    Q_OBJECT

public:
    static constexpr int kThumbnailChannels = 9;
    static constexpr qint64 kMaxBodyBytes = 8 * 1024 * 1024;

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

    qint64 maxBodyBytes() const
    {
        return m_max_body;
    }
    void setMaxBodyBytes(qint64 bytes)
    {
        m_max_body = bytes;
    }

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
    // One channel: its manager, the reply of its latest request while that
    // runs, and the body it keeps.
    struct Channel {
        QNetworkAccessManager* manager = nullptr;
        QNetworkReply* reply = nullptr;
        QByteArray data;
        int finished = 1;  // 1 idle, 0 a transfer pending
        quint64 tag = 0;   // number of the latest request
    };
    enum Lane { Main, Prev, Next, Check, FirstThumbnail };
    static constexpr int kLanes = FirstThumbnail + kThumbnailChannels;

    using ReadySlot = void (File_Downloader::*)(QNetworkReply*);
    void makeChannel(Lane lane, ReadySlot slot);
    void request(int lane, const QUrl& url);
    // Takes a finished reply for a lane.  False (and the reply released)
    // when it is not the lane's latest request.
    bool takeReply(int lane, QNetworkReply* reply, bool* ok, QByteArray* body);
    void dropPending(int lane);
    void thumbnailReady(int index, QNetworkReply* reply);
    void emitThumbnail(int index, bool result);
    void finishRefused(int lane, quint64 tag);

    Channel m_channels[kLanes];
    qint64 m_max_body = kMaxBodyBytes;
};
