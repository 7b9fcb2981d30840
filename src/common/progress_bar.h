// The bar on which a backup or a restore shows how far it has come.
#pragma once

#include <QProgressBar>

#include "platform/progress.h"

namespace quorvane {

// Keeps its place in the layout, but is seen only while work is under way.
class ProgressBar : public QProgressBar {
 public:
  ProgressBar();

  void Follow(const std::function<void(const Progress&)>& work);
};

}  // namespace quorvane
