// The playback screen: the thumbnail pages of the camera's media.
//
// Placeholder until the real screen lands: the interface the core, the main
// window and the live preview use, without the pages.  It keeps the
// playback-screen flag of the shared state while it is shown, reports when
// it hides, and the back key closes it.  The real screen copies each page
// the media catalogue delivers into sharing::current_media_page
// (media_page::copy_from) and calls File_Downloader::download_1to9_new_page()
// on every page arrival, so that no thumbnail of an earlier page lands in
// the new one.
#pragma once

#include <QDialog>

class sharing;
class playback_standby;

class playback_thumbnail : public QDialog {
    Q_OBJECT

public:
    playback_thumbnail(QWidget* parent, sharing* share);

    // The video file screen.
    playback_standby* m_standby = nullptr;

signals:
    void sig_hide_playback_thumbnail();

public slots:
    // From the live preview: 0 the card has gone, 1 its content changed;
    // from the camera: its card code.
    void slot_sd_status_is_changed(int state);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    sharing* m_sharing;
};
