/*
 * Runs an action and turns what it throws into a message box and a false return.
 */
#include "platform/guard.h"

#include "platform/failure.h"

namespace quorvane {

bool Guard(Desktop& desktop, QWidget* parent, const std::function<void()>& action,
           const QString& failure_text) {
  // Failure derives from std::exception, so its handler must come first.
  try {
    action();
    return true;
  } catch (const Failure& failure) {
    desktop.Inform(parent, failure.Message().isEmpty() ? failure_text : failure.Message(), failure.Cause());
  } catch (const std::exception& error) {
    desktop.Inform(parent, failure_text, error.what());
  }
  return false;
}

}  // namespace quorvane
