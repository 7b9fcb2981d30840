// The window from which all others are opened.
#pragma once

#include <QMainWindow>
#include <QToolButton>

#include "app/main_commands.h"
#include "common/window.h"

namespace quorvane::app {

class FittedPane;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Workstation& workstation);

  Workstation& Station() const { return workstation_; }

  // Brings the window of that kind forward, or opens one.
  template <class Opened>
  void OpenModeless() {
    for (QObject* child : children()) {
      if (auto* open = dynamic_cast<Opened*>(child); open && open->isVisible()) return BringForward(*open);
    }
    ShowModeless(new Opened(workstation_, this));
  }

  // Shows UseUnitName in the title and the status bar, and with `caption_ending` in the caption.
  void ShowUnitName(const QString& caption_ending = {});

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildPictureButtons();
  void LayoutMainWindow();
  void RunCommand(const MainCommand& command);
  static void BringForward(QWidget& window);
  static void ShowModeless(QWidget* window);

  Workstation& workstation_;
  QLabel* title_;
  FittedPane* unit_pane_;
  QList<QToolButton*> picture_buttons_;
};

}  // namespace quorvane::app
