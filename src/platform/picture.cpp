#include "platform/picture.h"

#include <QBuffer>
#include <QImageReader>

namespace quorvane {

QImage DecodedPicture(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  QBuffer file;
  file.setData(bytes);
  QImageReader reader(&file);
  // A telephone's camera stores a portrait lying on its side, with a note to turn it.
  reader.setAutoTransform(true);
  return reader.read();
}

}  // namespace quorvane
