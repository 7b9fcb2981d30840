// What the windows before the login have in common: the red banner, and that leaving one ends the program.
#pragma once

#include "common/window.h"

namespace quorvane::app {

// Rejected means "end the program": by "取消" after a question, or at once by Alt+F4. There is no close box.
class StartWindow : public Window {
 public:
  StartWindow(Workstation& workstation, QWidget* parent, const QString& name);

 protected:
  QPushButton* CancelButton();
  // Sets the content to the right of the banner.
  void SetContentBesideBanner(QLayout* content, int banner_width, QSize size);
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Cancel();
};

}  // namespace quorvane::app
