// A drawing as the ground of other widgets.
#pragma once

#include <QWidget>

namespace quorvane::app {

// Fills itself with one of the program's pictures, under whatever its layout holds.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QString picture) : picture_(std::move(picture)) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString picture_;
};

}  // namespace quorvane::app
