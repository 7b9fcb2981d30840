// The program's look and language.
#pragma once

#include <QColor>
#include <QIcon>

class QApplication;

namespace quorvane {

inline constexpr QColor kUnionRed(0xC0, 0x1C, 0x28);

// The colour for text on that background.
inline QColor LegibleOn(const QColor& background) {
  return qGray(background.rgb()) < 128 ? Qt::white : Qt::black;
}

void ApplyTheme(QApplication& application);

// One of our own drawings in assets/pictures, by its name without ".svg".
QIcon Picture(const QString& name);

// Gives a widget one of the style sheet's roles: "primary" for the button that finishes a form; "title",
// "heading", "hint" or "required" for a label.
template <class Widget>
Widget* Styled(const char* role, Widget* widget) {
  widget->setProperty("role", role);
  return widget;
}

}  // namespace quorvane
