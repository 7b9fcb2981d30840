// One check box for each right, in three groups.
#pragma once

#include <QCheckBox>

#include <array>

#include "platform/database/statements.h"

namespace quorvane::app {

class RightCheckBoxes : public QWidget {
 public:
  // The captions of the groups for the system, the members and the money.
  explicit RightCheckBoxes(const std::array<const char*, 3>& captions);

  void Load(const Row& user);
  void Clear();
  Assignments Values() const;

 private:
  QList<QCheckBox*> boxes_;
};

}  // namespace quorvane::app
