// The print preview: turns pages, zooms, prints and saves a PDF.
#pragma once

#include <QDialog>

#include "platform/desktop.h"

class QComboBox;
class QScrollArea;
class QSpinBox;

namespace quorvane {

// Draws only the page that is shown, so that a list of any length opens at once.
class PreviewWindow : public QDialog {
 public:
  PreviewWindow(Desktop& desktop, const PagedDocument& document, QWidget* parent);

  void setVisible(bool visible) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class Sheet;

  QLayout* BuildToolBar();
  void ShowPage();
  void Save();

  Desktop& desktop_;
  const PagedDocument& document_;
  Sheet* sheet_;
  QScrollArea* scroll_;
  QSpinBox* page_;
  QComboBox* zoom_;
  bool shown_before_ = false;
};

}  // namespace quorvane
