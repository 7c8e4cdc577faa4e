// The screen galleries: a screen saved as it is painted now, checked for
// what no screen may show (screen_checks.h), and the colour checks that tell
// what the picture shows.
#pragma once

#include "screen_checks.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace gallery {

// Saves `what` into <folder>/<name>.png and returns the picture saved.  A
// screen that cuts a text or lacks a picture, or (by the table of the
// program whose gallery the folder is, looks_of) dims a row of its
// on-screen display or shows a pop-up out of its own colours, fails the test
// that saved it, each fault named.
inline QImage save(QWidget* what, const QString& folder, const QString& name)
{
    QCoreApplication::processEvents();
    const QImage image = what->grab().toImage();
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    const QStringList faults = screen_faults(what, looks_of(QDir(folder).dirName()));
    if (!faults.isEmpty())
        QTest::qFail(qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))), __FILE__,
                     __LINE__);
    return image;
}

// Whether a pixel is the colour `b`, give or take `tolerance` in each channel
// (anti-aliasing, rounding).
inline bool near(QRgb a, QColor b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace gallery
