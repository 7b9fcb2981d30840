// A member's photo in a frame.
#pragma once

#include <QLabel>

namespace quorvane::members {

class PhotoBox : public QLabel {
 public:
  explicit PhotoBox(QSize size);

  static bool IsPicture(const QByteArray& bytes);

  // The bytes of a picture file; none for no photo.
  void SetPhoto(const QByteArray& bytes);
  const QByteArray& Photo() const { return photo_; }

 private:
  QByteArray photo_;
};

}  // namespace quorvane::members
