// The OpenGL renderer on a real display (run under xvfb-run): it paints the
// player's pictures with shaders that OpenGL ES 2.0 takes, lets a subclass
// paint over them, turns picture, display and touches together for an
// upside-down panel, and keeps its hooks silent.
#include "gl_frame_widget.h"
#include "media_player.h"
#include "picture_shader.h"
#include "test_media.h"
#include "test_root.h"

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using ombra::player::GLFrameWidget;
using ombra::player::MediaPlayer;

namespace {

// Bound for every wait on playback: the start, the end and the painted pictures.
constexpr int kWaitMs = 20000;
// Paths the player opens. Each test writes its file there through a TestRoot first.
const char* const kColours = "/mnt/disk1/colours.mp4";
const char* const kClip = "/mnt/disk1/GOPR0001.LRV";

// A screen's renderer: the picture first, then its display over it.
class OverpaintingRenderer : public GLFrameWidget {
public:
    using GLFrameWidget::GLFrameWidget;
    // Counts drawFrame calls, so a test can see that pictures are still being painted.
    int painted = 0;
    // The unpack alignment the picture's upload left for the display.
    GLint unpackAlignment = 0;

protected:
    // Paints the base picture first, so the unpack alignment read here is the one its upload left
    // behind. The painter then uses overlayTransform, so the green square turns with the picture.
    void drawFrame() override
    {
        GLFrameWidget::drawFrame();
        ++painted;
        context()->contextHandle()->functions()->glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
        QPainter painter(this);
        painter.setTransform(overlayTransform());
        painter.fillRect(QRect(10, 10, 20, 20), Qt::green);
    }
};

// Colours pass through YUV conversion and compression, so each channel may be up to 48 off.
bool near(QRgb pixel, int red, int green, int blue)
{
    const int tolerance = 48;
    return qAbs(qRed(pixel) - red) <= tolerance && qAbs(qGreen(pixel) - green) <= tolerance &&
           qAbs(qBlue(pixel) - blue) <= tolerance;
}

// Turns a pixel into readable text for failure messages.
QString describe(QRgb pixel)
{
    return QString("rgb(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// What the widget shows now.
QImage screenOf(GLFrameWidget& widget)
{
    // Repaints before grabbing, so the image holds the current frame and not an earlier one.
    widget.updateGL();
    return widget.grabFrameBuffer();
}

// An unreadable file yields an empty array.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// m_media is made once in initTestCase and read by every test after it. If that step fails, the
// tests that need the files have no paths to use.
class tst_gl_frame_widget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shadersAreOpenGlEs2();
    void blackBeforeThePicture();
    void paintsThePictureThenTheDisplay_data();
    void paintsThePictureThenTheDisplay();
    void startVideoAgainAfterTheRendererIsShownAgain();
    void hooksWithoutOverrideDoNothing();

private:
    TestMedia m_media;
};

void tst_gl_frame_widget::initTestCase()
{
    QString error;
    QVERIFY2(m_media.make(&error), qPrintable(error));
}

// uniformLocation gives -1 for a uniform that the linked program does not use, so a misspelled
// name or one the compiler dropped fails here.
void tst_gl_frame_widget::shadersAreOpenGlEs2()
{
    // Compiled as the board's GPU compiles them: an OpenGL ES context, whose
    // compiler takes only GLSL ES (no desktop features, precision given).
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(2, 0);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    QVERIFY(context.create());
    QVERIFY(context.isOpenGLES());
    QVERIFY(context.makeCurrent(&surface));
    QOpenGLShaderProgram program;
    QVERIFY2(program.addShaderFromSourceCode(QOpenGLShader::Vertex, ombra::player::kPictureVertexShader),
             qPrintable(program.log()));
    QVERIFY2(program.addShaderFromSourceCode(QOpenGLShader::Fragment, ombra::player::kPictureFragmentShader),
             qPrintable(program.log()));
    QVERIFY2(program.link(), qPrintable(program.log()));
    for (const char* uniform : {"u_y", "u_u", "u_v", "u_scale_y", "u_scale_c", "u_offset", "u_matrix"})
        QVERIFY2(program.uniformLocation(uniform) >= 0, uniform);
    context.doneCurrent();
}

// With no player attached, the centre stays black. The subclass still paints its square over
// rectangle (10,10)-(30,30), so pixel (20,20) is green and painted rises above 0.
void tst_gl_frame_widget::blackBeforeThePicture()
{
    OverpaintingRenderer renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    QCOMPARE(renderer.widget(), static_cast<QWidget*>(&renderer));
    QVERIFY(renderer.osdFilter() == nullptr);
    renderer.resize(320, 240);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));
    const QImage screen = screenOf(renderer);
    QCOMPARE(screen.size(), QSize(320, 240));
    QVERIFY2(near(screen.pixel(160, 120), 0, 0, 0), qPrintable(describe(screen.pixel(160, 120))));
    QVERIFY2(near(screen.pixel(20, 20), 0, 255, 0), qPrintable(describe(screen.pixel(20, 20))));
    QVERIFY(renderer.painted > 0);
}

void tst_gl_frame_widget::paintsThePictureThenTheDisplay_data()
{
    QTest::addColumn<int>("rotation");
    QTest::newRow("upright") << 0;
    QTest::newRow("turned") << 180;
}

// The file is played to its end, and the last frame stays current for the grab. Pixel rows 60 and
// 180 fall in the middles of the red and blue halves.
void tst_gl_frame_widget::paintsThePictureThenTheDisplay()
{
    QFETCH(int, rotation);
    TestRoot root;
    QVERIFY(root.writeFile(kColours, readAll(m_media.twoColours)));
    OverpaintingRenderer renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    renderer.setRotation(rotation);
    QCOMPARE(renderer.rotation(), rotation);
    renderer.resize(320, 240);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));

    MediaPlayer player;
    player.setRenderer(&renderer);
    QSignalSpy stopped(&player, &MediaPlayer::stopped);
    player.play(kColours);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kWaitMs);
    QVERIFY(renderer.currentFrame().isValid());

    // The picture is red above blue; turned, blue above red.  The display
    // square is painted over it where the subclass put it.
    const QImage screen = screenOf(renderer);
    const QRgb top = screen.pixel(160, 60);
    const QRgb bottom = screen.pixel(160, 180);
    if (rotation == 0) {
        QVERIFY2(near(top, 255, 0, 0), qPrintable(describe(top)));
        QVERIFY2(near(bottom, 0, 0, 255), qPrintable(describe(bottom)));
    } else {
        QVERIFY2(near(top, 0, 0, 255), qPrintable(describe(top)));
        QVERIFY2(near(bottom, 255, 0, 0), qPrintable(describe(bottom)));
    }
    // The display square is turned with the picture: overlay point (x, y)
    // lands on pixel (width - x, height - y), and a touch there maps back.
    const QPoint square = rotation == 0 ? QPoint(20, 20) : QPoint(300, 220);
    // With a 320x240 widget, the turned square covers (290..310, 210..230), so (300,220) is green
    // and the upright spot (20,20) is not.
    const QPoint opposite = rotation == 0 ? QPoint(300, 220) : QPoint(20, 20);
    QVERIFY2(near(screen.pixel(square), 0, 255, 0), qPrintable(describe(screen.pixel(square))));
    QVERIFY2(!near(screen.pixel(opposite), 0, 255, 0), qPrintable(describe(screen.pixel(opposite))));
    QCOMPARE(renderer.overlayTransform().map(QPointF(20, 20)), QPointF(square));
    QCOMPARE(renderer.overlayTransform().inverted().map(QPointF(square)), QPointF(20, 20));
    // The painter finds the unpack alignment it uploads its glyphs with.
    QCOMPARE(renderer.unpackAlignment, 4);
    // The picture fills the whole widget.
    QVERIFY(!near(screen.pixel(2, 2), 0, 0, 0));
    // Both corners lie outside the green square, so a black corner would mean the picture does not
    // reach the widget's edges.
    QVERIFY(!near(screen.pixel(317, 237), 0, 0, 0));
}

// Three painted pictures show that playback is running before the renderer is hidden.
void tst_gl_frame_widget::startVideoAgainAfterTheRendererIsShownAgain()
{
    TestRoot root;
    QVERIFY(root.writeFile(kClip, readAll(m_media.clip)));
    OverpaintingRenderer renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    renderer.resize(320, 240);
    MediaPlayer player;
    player.setRenderer(&renderer);
    QSignalSpy startVideo(&player, &MediaPlayer::sig_start_video);
    QSignalSpy firstFrame(&player, &MediaPlayer::firstFrame);
    renderer.show();
    player.play(kClip);
    QTRY_COMPARE_WITH_TIMEOUT(startVideo.count(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(renderer.painted >= 3, kWaitMs);

    // Hidden and shown again while the play goes on: the next picture
    // counts as a start again.
    renderer.hide();
    // Hidden for 100 ms: no start is reported while the renderer is not shown.
    QTest::qWait(100);
    QCOMPARE(startVideo.count(), 1);
    renderer.show();
    QTRY_COMPARE_WITH_TIMEOUT(startVideo.count(), 2, kWaitMs);
    // firstFrame stays at 1, so the new start comes from showing the renderer again, not from
    // restarting playback.
    QCOMPARE(firstFrame.count(), 1);
    QVERIFY(player.isPlaying());
}

void tst_gl_frame_widget::hooksWithoutOverrideDoNothing()
{
    GLFrameWidget renderer(nullptr, nullptr, Qt::FramelessWindowHint);
    renderer.setGeometry(0, 0, 320, 240);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));
    // Static because a lambda with no captures is the only kind that converts to a
    // QtMessageHandler function pointer.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    // Calls go through the base interface, reaching GLFrameWidget's own versions of the hooks.
    renderer_parent& hooks = renderer;
    for (int i = 0; i < 3; ++i) {
        hooks.setFocus_widget_button(i);
        hooks.setPress_widget_button(i);
        hooks.setFocus_ctrl_button(i);
        hooks.setPress_ctrl_button(i);
    }
    hooks.setFocus_volume_button(1);
    hooks.setPress_volume_button(1);
    hooks.setRelease_widget_button();
    hooks.setRelease_ctrl_button();
    hooks.setRelease_volume_button();
    hooks.gopro_mode1_clicked();
    hooks.gopro_mode2_clicked();
    hooks.gopro_mode3_clicked();
    hooks.gopro_mode4_clicked();
    hooks.gopro_mode5_clicked();
    hooks.gopro_mode6_clicked();
    hooks.ombra_mode1_clicked();
    hooks.ombra_mode2_clicked();
    hooks.ombra_mode3_clicked();
    hooks.ombra_mode4_clicked();
    hooks.power_off1_clicked();
    hooks.power_off2_clicked();
    hooks.power_off3_clicked();
    hooks.hide_renderer_widget();
    hooks.scene_mode_preview();
    hooks.show_gopro_mode_widget();
    hooks.show_ombra_mode_widget();
    hooks.show_charge_mode_widget();
    hooks.show_screen_lock_widget();
    hooks.show_screen_unlock_widget();
    hooks.ctrl_play_clicked();
    hooks.ctrl_volume_clicked();
    hooks.ctrl_back_clicked();
    QVERIFY(renderer.isVisible());
    // While the widget is visible, this call leaves it visible. Once the widget is hidden, the
    // same call does not show it again.
    hooks.show_renderer_widget();
    renderer.hide();
    hooks.show_renderer_widget();
    QVERIFY(!renderer.isVisible());
    // Lets any posted events run, and log through them, before the previous handler is restored.
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    QCOMPARE(messages, QStringList());
    QCOMPARE(renderer.geometry(), QRect(0, 0, 320, 240));
}

// QTEST_MAIN creates a full QApplication, which the widgets and OpenGL contexts need.
QTEST_MAIN(tst_gl_frame_widget)
#include "tst_gl_frame_widget.moc"
