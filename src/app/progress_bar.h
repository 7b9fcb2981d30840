// The bar on which a backup or a restore shows how far it has come.
#pragma once

#include <QProgressBar>

#include "db/backup.h"

namespace quorvane::app {

// Keeps its place in the layout, but is seen only while work is under way.
class ProgressBar : public QProgressBar {
 public:
  ProgressBar();

  void Follow(const std::function<void(const db::Progress&)>& work);
};

}  // namespace quorvane::app
