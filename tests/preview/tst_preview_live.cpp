// The live preview against the camera simulator over real sockets on
// 127.0.0.1, for a HERO4 Black (transport stream over UDP with its
// keep-alive) and a HERO3+ Black (HLS): the camera is identified, the
// stream starts by itself and its pictures are painted with the display
// over them; the stream stops and starts again around another screen and
// around the display's sleep; the camera switched off and on.  The painted
// pictures go to the screen gallery.
#include "gopro_mode_widget.h"
#include "live_rig.h"
#include "ombra_mode_widget.h"
#include "playback_thumbnail.h"
#include "program_font.h"
#include "ui_preview_widget.h"

using namespace preview_test;
using namespace preview_live;

class tst_preview_live : public QObject {
    Q_OBJECT

private slots:
    void lifecycle_data();
    void lifecycle();
    void cameraOffAndOn_data();
    void cameraOffAndOn();
};

void tst_preview_live::lifecycle_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK"
                                 << "hero4-black";
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK"
                                  << "hero3plus-black";
}

void tst_preview_live::lifecycle()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    Live live;
    QVERIFY(live.start(model));
    preview_widget& p = *live.p;

    // The camera settles and the stream starts by itself.
    QVERIFY(live.waitForRenderer());
    QVERIFY(live.picturesPainted());
    QCOMPARE(live.s->cam->getCurrentModel(), model);
    QVERIFY(!live.s->renderer_starting);
    QVERIFY(!live.s->renderer_hidden);
    if (live.hero4())
        QVERIFY(live.sendingBecomes(true));

    // The picture with the display over it, as the turned panel shows it.
    QImage image = p.m_renderer->grabFrameBuffer();
    if (p.m_renderer->rotation() == 180)
        image = image.mirrored(true, true);
    QVERIFY(saveGallery(image, "preview-live-" + name));
    QCOMPARE(image.size(), QSize(720, 480));
    QVERIFY(hasContent(image, QRect(200, 150, 300, 180)));
    // The top text is drawn in white.
    bool white = false;
    for (int x = 120; x < 500 && !white; ++x)
        for (int y = 10; y < 55 && !white; ++y)
            white = qRed(image.pixel(x, y)) > 240 && qGreen(image.pixel(x, y)) > 240 &&
                    qBlue(image.pixel(x, y)) > 240;
    QVERIFY(white);

    // Another screen covers the picture: stream and player stop.
    p.slot_show_playback_thumbnail();
    QVERIFY(!p.m_playback_thumbnail->isHidden());
    QVERIFY(p.m_renderer->isHidden());
    QVERIFY(!p.m_player->isPlaying());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(false));
    // ... and they start again when it closes.
    p.m_playback_thumbnail->close();
    QVERIFY(live.picturesPainted());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(true));

    // The display goes to sleep: the stream pauses (a HERO4 stops sending)
    // and the main window would see no picture playing; it comes back on
    // waking.
    p.stop_gl_renderer();
    QVERIFY(p.m_player->isPaused());
    QVERIFY(!p.is_live_player_running());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(false));
    p.start_gl_renderer();
    QVERIFY(!p.m_player->isPaused());
    QVERIFY(live.picturesPainted());
    if (live.hero4())
        QVERIFY(live.sendingBecomes(true));

    // A quick menu opened as a widget while the renderer was hidden moves
    // into the renderer's painted copy when the renderer shows again.
    for (const int menu : {1, 2}) {
        p.m_renderer->m_next_scene = gl_renderer::kSceneNone;
        p.hide_gl_renderer();
        QVERIFY(p.m_renderer->isHidden());
        QWidget* widget = menu == 1 ? static_cast<QWidget*>(p.m_gopro_mode_widget)
                                    : static_cast<QWidget*>(p.m_ombra_mode_widget);
        widget->show();
        p.slot_show_gl_renderer();
        QVERIFY(widget->isHidden());
        QVERIFY(!p.m_renderer->isHidden());
        QCOMPARE(live.s->gl_renderer_s.gl_menu, menu);
        // The camera-mode copy focuses the camera's mode (VIDEO: the
        // first button), the device menu its first button.
        QCOMPARE(live.s->gl_renderer_s.focus_button, 0);
        QCOMPARE(live.s->gl_renderer_s.button_state[0], 1);
        QVERIFY(live.picturesPainted());
        live.s->gl_renderer_s.gl_menu = 0;
    }
}

void tst_preview_live::cameraOffAndOn_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("HERO4 Black") << "GOPRO4 BLACK";
    QTest::newRow("HERO3+ Black") << "GOPRO3+BLACK";
}

// The camera switched off: the renderer hides and the camera-off picture
// shows; switched on: the link starts again and so does the picture.
void tst_preview_live::cameraOffAndOn()
{
    QFETCH(QString, model);
    Live live;
    QVERIFY(live.startPainting(model));
    preview_widget& p = *live.p;

    live.sim->state()->setPoweredOn(false);
    QVERIFY(QTest::qWaitFor([&] { return p.m_renderer->isHidden(); }, kWaitMs));
    QVERIFY(!p.m_player->isPlaying());
    QVERIFY(QTest::qWaitFor([&] { return !p.ui->status_label->isHidden(); }, kWaitMs));
    QVERIFY(
        saveGallery(p.grab().toImage(), "preview-camera-off-" + QString(model).replace(' ', '-').toLower()));

    live.sim->state()->setPoweredOn(true);
    QVERIFY(live.picturesPainted());
    QVERIFY(p.ui->status_label->isHidden());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombra-k"));
    QCoreApplication::setApplicationName(QStringLiteral("player"));
    // The program's font, as its entry sets it.
    app.setFont(program_font::remote_ui_a());
    tst_preview_live test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_live.moc"
