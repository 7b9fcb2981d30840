// A command of the member window: who may run it, what must be selected, and what it opens.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "db/rights.h"

namespace quorvane::members {

class MemberManagementWindow;

inline constexpr char kNothingSelected[] = "当前没有数据被选择，不能操作此项！";

// The steps run in the order of the members.
struct MemberCommand {
  using Handler = std::function<void(MemberManagementWindow&)>;

  struct Access {
    Right right;
    QString refusal;
  };

  struct Needs {
    enum Kind {
      kNothing,
      kCurrentMember,
      kTickedMembers,
      // One ticked member, or else the current one, for `run`; several ticked ones for `run_batch`.
      kOneOrMany,
    } kind = kNothing;
    QString missing = kNothingSelected;
  };

  void Run(MemberManagementWindow& window) const;

  QString caption;
  QString icon;
  // Of its button, after "超级按钮_".
  QString name = caption;
  std::optional<Access> access;
  // A further test of the command's own. It refuses, or gives false to stop without a word.
  std::function<bool(MemberManagementWindow&)> admits;
  Needs needs;
  // Asked before anything is done to ticked members.
  QString question;
  Handler run;
  Handler run_batch;
  bool refreshes = false;
};

}  // namespace quorvane::members
