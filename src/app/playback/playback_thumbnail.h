// The playback screen: the thumbnail pages of the camera's media.
//
// Placeholder until the real screen lands: only the interface the core and
// the main window use, without behaviour.  The real screen copies each page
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

protected:
    sharing* m_sharing;
};
