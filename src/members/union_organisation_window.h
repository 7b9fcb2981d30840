// The union's organisations: viewed and deleted here, edited in a window of their own.
#pragma once

#include "common/organisation_tree.h"

namespace quorvane::members {

class UnionOrganisationWindow : public Window {
 public:
  UnionOrganisationWindow(Workstation& workstation, QWidget* parent);

 private:
  void LoadTree();
  void ShowOrganisationDetails();
  void Edit(std::optional<qint64> row_id);
  void DeleteOrganisation();

  OrganisationTree* tree_ = new OrganisationTree;
  Form details_{*this};
};

}  // namespace quorvane::members
