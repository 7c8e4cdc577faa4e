// Shared by the tests of the video screens: the grid opens one video's
// file screen, whose play button creates the renderer and the player; and
// the set-up most of those tests begin with, the sample video's screen open
// (and playing) on a started rig.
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
        if (!rig.started)
            return;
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
        asked_to_play = true;
        standby->findChild<QPushButton*>(QStringLiteral("ctrl_play"))->click();
        if (!standby->m_player)
            return false;
        QSignalSpy started(standby->m_player, &QtAV::AVPlayer::sig_start_video);
        playing = started.wait(10000) || started.count() > 0;
        return playing;
    }

    playback_play_video* renderer() const { return standby->m_play_video; }

    Rig& rig;
    playback_standby* standby = nullptr;
    bool ok = false;  // the file screen is open
    bool asked_to_play = false;
    bool playing = false;  // play() saw the video start
};

// The video display hides 3000 ms after the last action; with it hidden a
// key or touch only brings it back.  A test that is not about that time
// holds it, so that a stalled machine cannot hide the display between the
// test's actions (the video's start and every action start it with this
// interval).  The tests of the time itself leave it as it is.
inline void hold_display_time(Rig& rig)
{
    rig.share()->playback_osd_timer->setInterval(Rig::kHeldMs);
}

// A started rig on `model` whose card holds the sample video alone, the
// video's file screen open and, from `Playing`, the video playing.  A test
// checks `failure()` first, then takes the two apart:
//     SampleVideo sample(SampleVideo::Playing);
//     QVERIFY2(!sample.failure(), sample.failure());
//     auto& [rig, v] = sample;
struct SampleVideo {
    enum Start { Open, Playing };

    explicit SampleVideo(Start start, const QString& model = kHero4) : rig(model), v(rig)
    {
        if (start == Playing && v.ok)
            v.play();
    }

    // What of the set-up did not come about; null when all did.
    const char* failure() const
    {
        if (!rig.started)
            return "the simulated camera did not start";
        if (!v.ok)
            return "the video's file screen did not open";
        if (v.asked_to_play && !v.playing)
            return "the video did not start playing";
        return nullptr;
    }

    Rig rig;
    Video v;
};

}  // namespace playback_test
