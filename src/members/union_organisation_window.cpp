/*
 * Shows the organisation tree beside the details of the chosen entry. Choosing an entry reads its
 * row afresh; editing happens in a separate window, and both editing and deleting end in reloading
 * the tree.
 */
#include "members/union_organisation_window.h"

#include "members/organisation_edit_window.h"
#include "members/organisation_store.h"

namespace quorvane::members {

UnionOrganisationWindow::UnionOrganisationWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "UnionOrganisationWindow", "工会机构管理") {
  QList<FormField> fields = OrganisationFields();
  for (FormField& field : fields) field.read_only = true;
  // Edit without a row ID opens the editor for a new organisation.
  const EditorButtons buttons(*this, {.add = [this] { Edit({}); },
                                      .modify =
                                          [this] {
                                            RefuseIf(!tree_->Current(), "请选中要修改的项目");
                                            Edit(tree_->Current()->row_id);
                                          },
                                      .remove = [this] { DeleteOrganisation(); },
                                      .add_caption = "添加"});
  SetContent(Across({Grow(Group("组织机构列表", Down({tree_, buttons.Row()}), "分组框1")),
                     Grow(Group("机构详情", Down({details_.Add(fields), Stretch()}), "分组框2"))}),
             {844, 455});
  On(tree_, &OrganisationTree::Chosen, [this] { ShowOrganisationDetails(); });
  LoadTree();
}

void UnionOrganisationWindow::LoadTree() {
  // The reload replaces the tree's contents, so details of the earlier choice must not stay beside
  // it.
  details_.Clear();
  tree_->LoadOrganisationTree(Db());
}

// Needs a current entry in the tree. If its row has been deleted meanwhile, the details stay
// empty.
void UnionOrganisationWindow::ShowOrganisationDetails() {
  details_.Clear();
  const auto organisation = FindOrganisation(Db(), tree_->Current()->row_id);
  if (organisation) details_.Load(*organisation);
}

void UnionOrganisationWindow::Edit(std::optional<qint64> row_id) {
  // The callback reloads first, because the entry to select may not be in the tree yet.
  Open<OrganisationEditWindow>(row_id, [this](qint64 id) {
    LoadTree();
    tree_->SetCurrentId(id);
  });
}

void UnionOrganisationWindow::DeleteOrganisation() {
  RefuseIf(!tree_->Current(), "请选中要删除的项目");
  // Spares the user the question when the tree already shows children; RemoveOrganisation refuses
  // on its own account too.
  RefuseIf(tree_->currentItem()->childCount() > 0, kOrganisationHasChildren);
  if (!Confirm("确定要删除当前选中的机构么？")) return;
  // Handed to WriteExisting and also run after it; the signal lets listeners outside this window
  // rebuild their trees.
  const auto reload = [this] {
    Run([this] { LoadTree(); });
    Q_EMIT Station().RebuildOrganisationTree();
  };
  WriteExisting([this] { RemoveOrganisation(Db(), tree_->Current()->id); }, reload);
  reload();
}

}  // namespace quorvane::members
