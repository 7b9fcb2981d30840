// Long work during which the windows go on painting but take no input.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "common/wait_cursor.h"

namespace quorvane {

// Clicks, keys and requests to close are thrown away, not put off: an impatient second click must not run the
// command again when it has ended. No message can be answered while this exists.
class Busy : public QObject {
 public:
  Busy();
  ~Busy() override;

  bool IsRepaintDue() const;
  // Handles pending events, so no query or transaction may be under way.
  void Repaint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const WaitCursor cursor_;
  QElapsedTimer painted_;
};

}  // namespace quorvane
