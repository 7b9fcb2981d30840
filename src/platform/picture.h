// Pictures as they are stored: the bytes of an image file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quorvane {

// Upright, as the camera noted; null for bytes that are no picture.
QImage DecodedPicture(const QByteArray& bytes);

}  // namespace quorvane
