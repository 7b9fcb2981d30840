/*
 * Builds box layouts from lists of items, and later walks the finished nest to chain the Tab
 * order. Across and Down share Filled, whose new box has no owner until the caller puts it into a
 * widget or another layout. SetTabOrderByLayout starts at the window's own layout, so it has to
 * run once that is set and filled.
 */
#include "common/layout.h"

#include <QAbstractButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include "common/theme.h"

namespace quorvane {
namespace {

template <class Box>
Box* Filled(const QList<LayoutItem>& items) {
  auto* box = new Box;
  for (const LayoutItem& item : items) {
    // A null widget without stretch matches no branch and is left out. Stretch() has neither
    // pointer but a stretch of 1, so it ends in addStretch(1).
    if (item.widget) {
      box->addWidget(item.widget, item.stretch);
    } else if (item.layout) {
      box->addLayout(item.layout, item.stretch);
    } else if (item.stretch > 0) {
      box->addStretch(item.stretch);
    }
  }
  return box;
}

void CollectStops(QWidget& widget, QList<QWidget*>& stops);

void CollectStops(const QLayout& layout, QList<QWidget*>& stops) {
  for (int index = 0; index < layout.count(); ++index) {
    QLayoutItem* item = layout.itemAt(index);
    if (item->widget()) CollectStops(*item->widget(), stops);
    if (item->layout()) CollectStops(*item->layout(), stops);
  }
}

void CollectStops(QWidget& widget, QList<QWidget*>& stops) {
  // Has to be tested before the focus policy: a QTabWidget accepts Tab focus itself, and would
  // count as one stop without its pages.
  if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
    stops << tabs->tabBar();
    for (int page = 0; page < tabs->count(); ++page) CollectStops(*tabs->widget(page), stops);
  } else if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
    // A splitter holds its panes without a QLayout, so the last branch would not find them.
    for (int pane = 0; pane < splitter->count(); ++pane) CollectStops(*splitter->widget(pane), stops);
  } else if (widget.focusPolicy() & Qt::TabFocus) {
    stops << &widget;
  } else if (widget.layout()) {
    CollectStops(*widget.layout(), stops);
  }
}

}  // namespace

LayoutItem Grow(LayoutItem item, int share) {
  item.stretch = share;
  return item;
}

QHBoxLayout* Across(const QList<LayoutItem>& items) { return Filled<QHBoxLayout>(items); }

QVBoxLayout* Down(const QList<LayoutItem>& items) { return Filled<QVBoxLayout>(items); }

QLabel* Label(const QString& text, const QString& name) {
  auto* label = Named(name, new QLabel(text));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Hint(const QString& text, const QString& name) {
  QLabel* label = Styled("hint", Label(text, name));
  label->setWordWrap(true);
  return label;
}

QGroupBox* Group(const QString& caption, QLayout* content, const QString& name) {
  auto* group = Named(name, new QGroupBox(caption));
  // The style sheet draws the caption inside the frame.
  content->setContentsMargins(9, caption.isEmpty() ? 8 : 30, 9, 8);
  group->setLayout(content);
  return group;
}

QWidget* Pane(QLayout* content, const QString& name) {
  auto* pane = Named(name, new QWidget);
  content->setContentsMargins({});
  pane->setLayout(content);
  return pane;
}

void SetTabOrderByLayout(QWidget& window) {
  QList<QWidget*> stops;
  if (window.layout()) CollectStops(*window.layout(), stops);
  // Qt puts the second widget right after the first, so the pairs go front to back: a, b, c gives
  // a-b, then b-c.
  for (qsizetype index = 1; index < stops.size(); ++index)
    QWidget::setTabOrder(stops[index - 1], stops[index]);
}

}  // namespace quorvane
