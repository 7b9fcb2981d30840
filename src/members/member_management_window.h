// The member list, with its tree, tabs, searches and commands: the hub of the register.
#pragma once

#include <QMenu>
#include <QTabBar>

#include "common/organisation_tree.h"
#include "members/member_detail_panel.h"
#include "members/member_search_panel.h"

namespace quorvane::members {

class MemberManagementWindow : public Window {
 public:
  MemberManagementWindow(Workstation& workstation, QWidget* parent);

  // The list as it is shown.
  const Grid& MemberGrid() const { return *grid_; }
  const MemberListQuery& ListQuery() const { return query_; }
  const QStringList& ListColumns() const { return columns_; }
  int MemberListTab() const { return tabs_->currentIndex(); }
  QStringList TabCaptions() const;
  bool ShowsTabOfTheDeceased() const;

  void CollectCheckedMembers();
  // The highlighted row stays where it is.
  void MakeCurrent(const QString& member_number);

 private:
  QWidget* BuildCommandStrip();
  QWidget* BuildListArea();
  void BuildMenu();
  void ShowMenu(QPoint place);

  bool TabsAreIdentities() const;
  void LoadMemberTabs();
  // The user whose members alone the window lists; empty for one who sees all.
  QString ListedManager() const;
  void LoadTree();
  void ReloadTreeKeepingChoice();
  MemberListQuery ComposeQuery();
  void QueryMemberList();
  void ShowCurrentMember();
  void ShowTickCount();

  OrganisationTree* tree_ = new OrganisationTree;
  ComboBox* register_state_;
  ComboBox* classification_;
  QTabBar* tabs_;
  Grid* grid_ = new Grid;
  QLabel* count_;
  QLabel* tick_count_;
  QMenu* menu_;
  MemberSearchPanel search_;
  MemberDetailPanel details_{*this};

  MemberListQuery query_;
  QStringList columns_;
  int remembered_member_row_ = 0;
};

}  // namespace quorvane::members
