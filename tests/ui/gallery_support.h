// What the gallery tests share: saving a screen as
// <OMBRA_GALLERY_DIR>/<name>.png, and comparing colours with a tolerance
// (anti-aliasing, rounding).
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace gallery {

inline QImage save(QWidget* what, const QString& name)
{
    QCoreApplication::processEvents();
    const QImage image = what->grab().toImage();
    const QString dir = QStringLiteral(OMBRA_GALLERY_DIR);
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

inline bool near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace gallery
