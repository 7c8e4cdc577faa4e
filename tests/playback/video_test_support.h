// Shared by the tests of the video screens: the grid opens one video's
// file screen, whose play button creates the renderer and the player.
#pragma once

#include "playback_play_video.h"
#include "playback_test_support.h"

#include <QSignalSpy>

#include <functional>

namespace playback_test {

struct Video {
    // The card holds the sample video GOPR0002.MP4 alone, or what `fill`
    // puts there (the videos get the sample's body); the grid opens the
    // entry `name`, on whatever page it lies.
    explicit Video(Rig& rig, const std::function<void(MediaCard*)>& fill = {},
                   const QString& name = QStringLiteral("GOPR0002.MP4"))
        : rig(rig)
    {
        QString why;
        const QByteArray body = sample_video(&why);
        if (body.isEmpty()) {
            qWarning() << why;
            return;
        }
        rig.card()->setVideoBody(body);
        if (fill)
            fill(rig.card());
        else
            rig.card()->addVideo(kFolder, QStringLiteral("GOPR0002.MP4"));
        if (!rig.open_grid())
            return;
        for (int page = 0; page < rig.share()->current_media_page.total_page && !rig.names().contains(name);
             ++page) {
            rig.button("ctrl_next")->click();
            if (!rig.wait_idle())
                return;
        }
        const int row = rig.names().indexOf(name);
        ok = row >= 0 && rig.grid->m_openable[row];
        standby = rig.grid->m_standby;
        if (!ok)
            return;
        rig.grid->list_widget()->setCurrentRow(row);
        rig.grid->slot_item_clicked(row);
        ok = QTest::qWaitFor([this] { return standby->isActiveWindow(); }, kWaitMs);
    }

    bool play()
    {
        standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->click();
        if (!standby->m_player)
            return false;
        QSignalSpy started(standby->m_player, &QtAV::AVPlayer::sig_start_video);
        return started.wait(10000) || started.count() > 0;
    }

    playback_play_video* renderer() const { return standby->m_play_video; }

    Rig& rig;
    playback_standby* standby = nullptr;
    bool ok = false;
};

}  // namespace playback_test
