/*
 * Shows a picture scaled to the frame, or a notice when the bytes cannot be decoded, and keeps the
 * original bytes for saving.
 */
#include "members/photo_box.h"

#include "platform/picture.h"

namespace quorvane::members {

PhotoBox::PhotoBox(QSize size) {
  setObjectName("图片框_照片");
  setFixedSize(size);
  setAlignment(Qt::AlignCenter);
  setStyleSheet("QLabel { background: #f1f2f4; border: 1px solid #dfe2e6; color: #a0a5ac; }");
  SetPhoto({});
}

bool PhotoBox::IsPicture(const QByteArray& bytes) { return !DecodedPicture(bytes).isNull(); }

void PhotoBox::SetPhoto(const QByteArray& bytes) {
  photo_ = bytes;
  const QImage image = DecodedPicture(bytes);
  if (image.isNull()) return setText("暂无照片");
  // The border takes one pixel on each side. A 100×120 box at ratio 2 scales into 196×236 device
  // pixels, drawn as 98×118.
  QPixmap picture = QPixmap::fromImage(image.scaled((size() - QSize(2, 2)) * devicePixelRatio(),
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation));
  picture.setDevicePixelRatio(devicePixelRatio());
  setPixmap(picture);
}

}  // namespace quorvane::members
