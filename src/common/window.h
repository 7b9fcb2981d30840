// What every window of the program is made on.
#pragma once

#include <QDialog>
#include <QPushButton>

#include <functional>

#include "common/layout.h"
#include "common/theme.h"
#include "common/workstation.h"
#include "platform/guard.h"

namespace quorvane {

using Action = std::function<void()>;

// A handler that is connected through Button() or On() runs inside the guard: it throws a Refusal to turn
// the user down and lets a Failure fly, and the message is shown for it. A constructor may throw too;
// the guard of the command that opened the window reports it.
class Window : public QDialog {
 public:
  Window(Workstation& workstation, QWidget* parent, const QString& name, const QString& caption = {});

  Workstation& Station() const { return workstation_; }
  Connection& Db() const { return workstation_.MainConnection; }

  void Inform(const QString& message, const QString& detail = {}) {
    workstation_.Ui.Inform(this, message, detail);
  }
  bool Confirm(const QString& question) { return workstation_.Ui.Confirm(this, question); }
  bool ConfirmRisk(const QString& question) { return workstation_.Ui.ConfirmRisk(this, question); }
  bool Run(const Action& action, const QString& failure_text = kReadFailed) {
    return Guard(workstation_.Ui, this, action, failure_text);
  }

  // The signal's arguments are dropped; the handler asks its sender.
  template <class Sender, class Signal>
  void On(Sender* sender, Signal signal, Action handler, const QString& failure_text = kReadFailed) {
    connect(sender, signal, this,
            [this, handler = std::move(handler), failure_text] { Run(handler, failure_text); });
  }

  // A button without a handler is shown disabled.
  QPushButton* Button(const QString& name, const QString& caption, Action handler,
                      const QString& failure_text = kReadFailed);

  // 按钮_确定, in the colour of the button that finishes a form.
  QPushButton* OkButton(Action handler, const QString& failure_text = kSaveFailed) {
    return Styled("primary", Button("按钮_确定", "确定", std::move(handler), failure_text));
  }

  // Opens `Modal`(workstation, this, arguments...) and waits for it. True when it was accepted.
  template <class Modal, class... Arguments>
  bool Open(Arguments&&... arguments);

  void setVisible(bool visible) override;

 protected:
  // Sets the layout and the first size, which grows where the content needs more.
  void SetContent(QLayout* content, QSize first_size = {});
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Workstation& workstation_;
  bool shown_before_ = false;
};

template <class Modal, class... Arguments>
bool OpenModal(Workstation& workstation, QWidget* parent, Arguments&&... arguments) {
  Modal window(workstation, parent, std::forward<Arguments>(arguments)...);
  workstation.Ui.ShowModal(window);
  return window.result() == QDialog::Accepted;
}

template <class Modal, class... Arguments>
bool Window::Open(Arguments&&... arguments) {
  return OpenModal<Modal>(workstation_, this, std::forward<Arguments>(arguments)...);
}

}  // namespace quorvane
