// The picture buttons along the top of a window, in pages and captioned groups.
#pragma once

#include <QTabWidget>
#include <QToolButton>

#include "common/window.h"

namespace quorvane::members {

class CommandStrip : public QTabWidget {
 public:
  explicit CommandStrip(const QString& name);

  // Groups go on the last page, and buttons in the last group. `icon` is a name of the icon theme.
  void AddPage(const QString& caption);
  void AddGroup(const QString& caption);
  QToolButton* AddButton(const QString& name, const QString& caption, const QString& icon);

 private:
  QHBoxLayout* page_ = nullptr;
  QHBoxLayout* group_ = nullptr;
};

}  // namespace quorvane::members
