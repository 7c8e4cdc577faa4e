// Pictures sent by the camera (thumbnails, screen-nails) are outside input:
// their size is checked before anything is decoded.
#pragma once

#include <QByteArray>
#include <QImage>

namespace media {

// The largest picture taken from the camera: thumbnails and screen-nails are
// far smaller; anything past these is refused before it is decoded.
constexpr int kMaxPictureBytes = 4 * 1024 * 1024;
constexpr int kMaxPictureSide = 4096;
constexpr qint64 kMaxPicturePixels = 8 * 1024 * 1024;

// Decodes a picture sent by the camera after checking its size in bytes and
// the dimensions its header declares; a body past either bound, a JPEG
// without its end-of-image marker, or one that does not decode, gives a
// null image.
QImage decodeCameraImage(const QByteArray& body);

}  // namespace media
