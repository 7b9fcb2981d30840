#include "members/photo_box.h"

#include <QBuffer>
#include <QImageReader>

namespace quorvane::members {
namespace {

QImage Decoded(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  QBuffer file;
  file.setData(bytes);
  QImageReader reader(&file);
  // A telephone's camera stores a portrait lying on its side, with a note to turn it.
  reader.setAutoTransform(true);
  return reader.read();
}

}  // namespace

PhotoBox::PhotoBox(QSize size) {
  setObjectName("图片框_照片");
  setFixedSize(size);
  setAlignment(Qt::AlignCenter);
  setStyleSheet("QLabel { background: #f1f2f4; border: 1px solid #dfe2e6; color: #a0a5ac; }");
  SetPhoto({});
}

bool PhotoBox::IsPicture(const QByteArray& bytes) { return !Decoded(bytes).isNull(); }

void PhotoBox::SetPhoto(const QByteArray& bytes) {
  photo_ = bytes;
  const QImage image = Decoded(bytes);
  if (image.isNull()) return setText("暂无照片");
  QPixmap picture = QPixmap::fromImage(image.scaled((size() - QSize(2, 2)) * devicePixelRatio(),
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation));
  picture.setDevicePixelRatio(devicePixelRatio());
  setPixmap(picture);
}

}  // namespace quorvane::members
