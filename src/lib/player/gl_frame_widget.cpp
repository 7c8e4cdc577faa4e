/*
 * Shows decoded three-plane YUV pictures by uploading each plane to a one-channel texture and
 * converting to RGB in a fragment shader. receiveFrame() stores a picture and asks for a repaint.
 * paintGL() marks the paint, runs drawFrame() (possibly a subclass's), then swaps the buffers
 * itself. Drawing needs initializeGL() to have built the shader and textures; until then, and
 * before the first picture, the widget is painted black. drawFrame() restores the GL state a
 * QPainter expects, so subclasses can paint over the picture.
 */
#include "gl_frame_widget.h"

#include "picture_shader.h"

#include <QDebug>
#include <QGenericMatrix>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

namespace ombra::player {

// Positions pass straight through; the texture coordinates chosen per corner make the half turn.
const char* const kPictureVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texcoord;
varying vec2 v_texcoord;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texcoord = a_texcoord;
}
)";

// Each plane is sampled at the coordinate scaled down to the picture's share of its stride-wide
// texture. The offset is added before the matrix, and the result is clamped to 0..1.
const char* const kPictureFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_y;
uniform sampler2D u_u;
uniform sampler2D u_v;
uniform vec2 u_scale_y;
uniform vec2 u_scale_c;
uniform vec3 u_offset;
uniform mat3 u_matrix;
varying vec2 v_texcoord;
void main()
{
    vec3 yuv = vec3(texture2D(u_y, v_texcoord * u_scale_y).r,
                    texture2D(u_u, v_texcoord * u_scale_c).r,
                    texture2D(u_v, v_texcoord * u_scale_c).r) + u_offset;
    gl_FragColor = vec4(clamp(u_matrix * yuv, 0.0, 1.0), 1.0);
}
)";

namespace {

// ITU-R BT.601, rows of the YUV to RGB matrix.
const float kVideoRange[9] = {1.164f, 0.0f, 1.596f, 1.164f, -0.392f, -0.813f, 1.164f, 2.017f, 0.0f};
// Full range shifts only the two chroma planes; video range also subtracts 16/255 from luma (see
// drawFrame).
const float kFullRange[9] = {1.0f, 0.0f, 1.402f, 1.0f, -0.344f, -0.714f, 1.0f, 1.772f, 0.0f};

// Corners of the widget as a triangle strip: bottom left, bottom right, top
// left, top right.  Texture row 0 is the top of the picture.
const GLfloat kPositions[8] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat kTexcoordsUpright[8] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
// Each corner takes the coordinates of the diagonally opposite corner. The bottom-left corner
// samples (1, 0), the picture's top right, which turns it by half.
const GLfloat kTexcoordsTurned[8] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

// Textures 0, 1 and 2 hold the Y, U and V planes. The recorded sizes let a picture of the same
// size reuse the storage.
struct GLFrameWidget::Gl {
    QOpenGLFunctions f;
    QOpenGLShaderProgram program;
    // Set only at the end of a successful initializeGL(); the destructor and drawFrame() check it.
    bool ready = false;
    GLuint textures[3] = {0, 0, 0};
    int textureWidth[3] = {0, 0, 0};
    int textureHeight[3] = {0, 0, 0};
    int positionLocation = -1;
    int texcoordLocation = -1;
    int scaleYLocation = -1;
    int scaleCLocation = -1;
    int offsetLocation = -1;
    int matrixLocation = -1;
};

GLFrameWidget::GLFrameWidget(QWidget* parent, const QGLWidget* shareWidget, Qt::WindowFlags flags)
    : QGLWidget(parent, shareWidget, flags), m_gl(new Gl)
{
    // The buffers are swapped once per paint, after the subclass's display;
    // a painter that ends inside drawFrame() must not swap them early.
    setAutoBufferSwap(false);
    // A QPainter begun on a widget that fills its background would clear
    // the picture away before the display is painted over it.
    setAutoFillBackground(false);
}

GLFrameWidget::~GLFrameWidget()
{
    // The textures belong to this widget's context, so it is made current before they are deleted.
    if (m_gl->ready) {
        makeCurrent();
        m_gl->f.glDeleteTextures(3, m_gl->textures);
        m_gl->program.removeAllShaders();
        doneCurrent();
    }
}

void GLFrameWidget::receiveFrame(const VideoFrame& frame)
{
    m_frame = frame;
    // Forces the next paint to upload the new planes.
    m_frameUploaded = false;
    update();
}

void GLFrameWidget::setRotation(int degrees)
{
    // Any other value becomes 0, e.g. 90 gives 0.
    m_rotation = degrees == 180 ? 180 : 0;
    update();
}

QTransform GLFrameWidget::overlayTransform() const
{
    if (m_rotation != 180)
        return QTransform();
    // On an 800x480 widget, overlay point (0, 0) lands on pixel (800, 480).
    return QTransform().translate(width(), height()).rotate(180);
}

void GLFrameWidget::initializeGL()
{
    Gl& gl = *m_gl;
    gl.f.initializeOpenGLFunctions();
    if (!gl.program.addShaderFromSourceCode(QOpenGLShader::Vertex, kPictureVertexShader) ||
        !gl.program.addShaderFromSourceCode(QOpenGLShader::Fragment, kPictureFragmentShader) ||
        !gl.program.link()) {
        qWarning().noquote() << "GLFrameWidget: cannot build the picture shader:" << gl.program.log();
        // Leaves ready false, so every paint falls back to black.
        return;
    }
    gl.positionLocation = gl.program.attributeLocation("a_position");
    gl.texcoordLocation = gl.program.attributeLocation("a_texcoord");
    gl.scaleYLocation = gl.program.uniformLocation("u_scale_y");
    gl.scaleCLocation = gl.program.uniformLocation("u_scale_c");
    gl.offsetLocation = gl.program.uniformLocation("u_offset");
    gl.matrixLocation = gl.program.uniformLocation("u_matrix");
    gl.program.bind();
    // Sampler units 0, 1 and 2 match the GL_TEXTURE0 + plane binding in drawFrame().
    gl.program.setUniformValue("u_y", 0);
    gl.program.setUniformValue("u_u", 1);
    gl.program.setUniformValue("u_v", 2);
    gl.program.release();
    gl.f.glGenTextures(3, gl.textures);
    for (GLuint texture : gl.textures) {
        gl.f.glBindTexture(GL_TEXTURE_2D, texture);
        // Without mipmaps the minifying filter must not use them. Clamping also keeps textures
        // whose sides are not powers of two usable under OpenGL ES 2.
        gl.f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.f.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    gl.f.glBindTexture(GL_TEXTURE_2D, 0);
    gl.ready = true;
}

void GLFrameWidget::paintGL()
{
    // Tells drawFrame() and drawBackground() that the context is current and a paint is running.
    m_painting = true;
    drawFrame();
    m_painting = false;
    swapBuffers();
}

void GLFrameWidget::drawBackground()
{
    // Outside a paint, no context is known to be current, so a paint is requested instead.
    if (!m_painting) {
        update();
        return;
    }
    m_gl->f.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    m_gl->f.glClear(GL_COLOR_BUFFER_BIT);
}

void GLFrameWidget::drawFrame()
{
    Gl& gl = *m_gl;
    if (!m_painting || !gl.ready || !m_frame.isValid()) {
        drawBackground();
        return;
    }
    QOpenGLFunctions& f = gl.f;
    const int width = m_frame.width();
    const int height = m_frame.height();
    // Chroma planes are half the height, rounded up: a height of 1081 gives 541.
    const int planeHeight[3] = {height, (height + 1) / 2, (height + 1) / 2};

    // A QPainter of the previous paint may have left any state behind.
    f.glDisable(GL_BLEND);
    f.glDisable(GL_DEPTH_TEST);
    f.glDisable(GL_SCISSOR_TEST);
    f.glDisable(GL_STENCIL_TEST);
    f.glDisable(GL_CULL_FACE);
    f.glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Plane rows are packed byte by byte, so a stride that is not a multiple of 4 uploads
    // correctly.
    f.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const qreal ratio = devicePixelRatioF();
    // The viewport is in device pixels: a 400x240 widget at ratio 2 gives 800x480.
    f.glViewport(0, 0, int(this->width() * ratio), int(this->height() * ratio));

    for (int plane = 0; plane < 3; ++plane) {
        f.glActiveTexture(GL_TEXTURE0 + plane);
        f.glBindTexture(GL_TEXTURE_2D, gl.textures[plane]);
        // A repaint of the same picture (for an overlay change) only binds the textures.
        if (m_frameUploaded)
            continue;
        // The texture is as wide as the plane's rows in memory; the shader
        // samples only the picture's part of them.
        const int stride = m_frame.bytesPerLine(plane);
        // Storage is reallocated only when the stride or plane height changes; otherwise the
        // pixels are replaced in place.
        if (gl.textureWidth[plane] != stride || gl.textureHeight[plane] != planeHeight[plane]) {
            f.glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, stride, planeHeight[plane], 0, GL_LUMINANCE,
                           GL_UNSIGNED_BYTE, m_frame.bits(plane));
            gl.textureWidth[plane] = stride;
            gl.textureHeight[plane] = planeHeight[plane];
        } else {
            f.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, stride, planeHeight[plane], GL_LUMINANCE,
                              GL_UNSIGNED_BYTE, m_frame.bits(plane));
        }
    }
    m_frameUploaded = true;
    // Back to the default the painter's glyph cache uploads its glyphs with:
    // left at 1, the texts a subclass paints over the picture come out
    // sheared.
    f.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    gl.program.bind();
    // Hides the padding at the end of each row: a width of 1920 in a stride of 2048 samples 0.9375
    // of the texture.
    gl.program.setUniformValue(gl.scaleYLocation, GLfloat(width) / GLfloat(gl.textureWidth[0]), 1.0f);
    gl.program.setUniformValue(gl.scaleCLocation, GLfloat((width + 1) / 2) / GLfloat(gl.textureWidth[1]),
                               1.0f);
    if (m_frame.fullRange()) {
        gl.program.setUniformValue(gl.offsetLocation, 0.0f, -0.5f, -0.5f);
        gl.program.setUniformValue(gl.matrixLocation, QMatrix3x3(kFullRange));
    } else {
        // Video range puts black at 16/255 and maps the span up to 235 onto 0..1 through the 1.164
        // factor.
        gl.program.setUniformValue(gl.offsetLocation, -16.0f / 255.0f, -0.5f, -0.5f);
        gl.program.setUniformValue(gl.matrixLocation, QMatrix3x3(kVideoRange));
    }
    f.glEnableVertexAttribArray(gl.positionLocation);
    f.glEnableVertexAttribArray(gl.texcoordLocation);
    f.glVertexAttribPointer(gl.positionLocation, 2, GL_FLOAT, GL_FALSE, 0, kPositions);
    f.glVertexAttribPointer(gl.texcoordLocation, 2, GL_FLOAT, GL_FALSE, 0,
                            m_rotation == 180 ? kTexcoordsTurned : kTexcoordsUpright);
    f.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Leave the state as a QPainter expects to find it.
    f.glDisableVertexAttribArray(gl.positionLocation);
    f.glDisableVertexAttribArray(gl.texcoordLocation);
    gl.program.release();
    // Unbinding in reverse order leaves unit 0 as the active one for the painter.
    for (int plane = 2; plane >= 0; --plane) {
        f.glActiveTexture(GL_TEXTURE0 + plane);
        f.glBindTexture(GL_TEXTURE_2D, 0);
    }
}

}  // namespace ombra::player
