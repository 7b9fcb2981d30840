// Layouts written as lists: Down({header, Grow(grid), Across({Stretch(), save})}).
#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace quorvane {

// A widget, a layout or, with neither, empty room. A null widget is left out.
struct LayoutItem {
  LayoutItem() = default;
  LayoutItem(QWidget* item) : widget(item) {}
  LayoutItem(QLayout* item) : layout(item) {}

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  int stretch = 0;
};

// The item takes this share of the spare room.
LayoutItem Grow(LayoutItem item, int share = 1);
inline LayoutItem Stretch() { return Grow({}); }

QHBoxLayout* Across(const QList<LayoutItem>& items);
QVBoxLayout* Down(const QList<LayoutItem>& items);

template <class Object>
Object* Named(const QString& name, Object* object) {
  object->setObjectName(name);
  return object;
}

// Shows its text as it is, never as markup.
QLabel* Label(const QString& text, const QString& name = {});
// Grey, and wrapped to the width it is given.
QLabel* Hint(const QString& text, const QString& name = {});

// A white panel with an optional caption.
QGroupBox* Group(const QString& caption, QLayout* content, const QString& name = {});
// A layout as a widget, without margins.
QWidget* Pane(QLayout* content, const QString& name = {});

// Makes Tab move through the window as the eye does: in the order of its layouts.
void SetTabOrderByLayout(QWidget& window);

}  // namespace quorvane
