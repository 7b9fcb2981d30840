#include "common/progress_bar.h"

#include <QScopeGuard>

#include "common/wait_cursor.h"

namespace quorvane {

ProgressBar::ProgressBar() {
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  hide();
}

void ProgressBar::Follow(const std::function<void(const Progress&)>& work) {
  const WaitCursor busy;
  const auto put_away = qScopeGuard([this] { hide(); });
  setValue(0);
  show();
  // The bar paints itself at once. No events are handled, so nothing else can get at the connection.
  repaint();
  work([this](int percent) { setValue(percent); });
}

}  // namespace quorvane
