// Shared by the screen galleries of remote_ui_a: a screen saved as one PNG
// into the gallery folder, and the colour checks that tell a picture is
// where it should be.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace gallery {

// Saves what `what` shows as `<folder>/<name>.png` and returns the picture.
inline QImage save(QWidget* what, const QString& folder, const QString& name)
{
    QCoreApplication::processEvents();
    const QImage image = what->grab().toImage();
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

#ifdef OMBRA_GALLERY_DIR
// The same, into the folder the test program was built to fill.
inline QImage save(QWidget* what, const QString& name)
{
    return save(what, QStringLiteral(OMBRA_GALLERY_DIR), name);
}
#endif

// Colours that are near each other (anti-aliasing, rounding).
inline bool near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace gallery
