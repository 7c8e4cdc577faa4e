// Linked into every test program.  The screens load their pictures with
// QPixmap::load, which keeps each decoded picture in Qt's pixmap cache; the
// cache's usual room (10 MB) holds fewer than ten of remote_ui_a's
// full-screen pictures, so a test that makes its screens again for every
// case decoded the same PNG files again and again (a fifth of the whole
// suite's time).  With room for every picture, each is decoded once per
// test program; what the screens show does not change.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmapCache>

namespace {

void roomForEveryPicture()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QPixmapCache::setCacheLimit(256 * 1024);  // in kilobytes
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(roomForEveryPicture)
