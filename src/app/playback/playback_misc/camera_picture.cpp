#include "camera_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace media {

QImage decodeCameraImage(const QByteArray& body)
{
    if (body.isEmpty() || body.size() > kMaxPictureBytes)
        return QImage();
    // A JPEG cut short still decodes, grey below the cut: only a whole one,
    // from its start to its end-of-image marker, is taken.
    const bool jpeg = body.startsWith("\xFF\xD8");
    if (jpeg && !body.endsWith("\xFF\xD9"))
        return QImage();
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    // What the camera sends is a JPEG: named so, the reader goes straight
    // to that decoder instead of asking each one whether it can read it.
    QImageReader reader(&buffer, jpeg ? QByteArray("jpeg") : QByteArray());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
        qint64(size.width()) * size.height() > kMaxPicturePixels)
        return QImage();
    const QImage image = reader.read();
    // The header may lie: the decoded picture must be what it declared.
    if (image.isNull() || image.size() != size)
        return QImage();
    return image;
}

}  // namespace media
