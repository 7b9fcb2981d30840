/*
 * Each repaint loads the named SVG resource afresh and stretches it over the whole widget.
 */
#include "app/picture_box.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quorvane::app {

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QSvgRenderer(QString(":/assets/pictures/%1.svg").arg(picture_)).render(&painter, rect());
}

}  // namespace quorvane::app
