// Adding organisations, or changing one.
#pragma once

#include "common/editor_buttons.h"
#include "common/organisation_tree.h"

namespace quorvane::members {

// The name and the contact details.
QList<FormField> OrganisationFields();

class OrganisationEditWindow : public Window {
 public:
  // Without `row_id` it opens for a new organisation. `saved` hears the 本ID of each one that is stored.
  OrganisationEditWindow(Workstation& workstation, QWidget* parent, std::optional<qint64> row_id,
                         std::function<void(qint64)> saved);

 private:
  void LoadOrganisation();
  void NewOrganisation();
  void PickParentOrganisation(const OrganisationChoice& parent);
  void SaveOrganisation();
  void SetEditing(bool editing);

  std::optional<qint64> row_id_;
  qint64 parent_row_id_ = 0;
  std::function<void(qint64)> saved_;
  Form form_{*this};
  OrganisationPicker* picker_;
  QCheckBox* members_follow_;
  EditorButtons buttons_;
};

}  // namespace quorvane::members
