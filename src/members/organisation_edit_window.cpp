/*
 * Edits one organisation in a form that serves both new and existing rows. An empty row_id_ means
 * that the next save inserts; otherwise it updates that row. LoadOrganisation or NewOrganisation
 * fills the form, and SaveOrganisation checks it, builds a draft and passes it to
 * StoreOrganisation. The row ID that comes back is kept, so saving again after a change updates
 * the same row.
 */
#include "members/organisation_edit_window.h"

#include "members/organisation_store.h"

namespace quorvane::members {
namespace {

// Shown as the parent of a top-level organisation. As it is not blank, it counts as a choice when
// the form requires 上级机构 to be filled.
constexpr char kNoParent[] = "无";

}  // namespace

// The name must stay first: SaveOrganisation skips one field and stores the rest as contact
// details.
QList<FormField> OrganisationFields() {
  return {TextField("机构名称").Wide(), TextField("负责人"),
          TextField("联系电话"),        TextField("传真号码"),
          TextField("邮政编码"),        TextField("通讯地址").Labelled("通迅地址").Wide()};
}

OrganisationEditWindow::OrganisationEditWindow(Workstation& workstation, QWidget* parent,
                                               std::optional<qint64> row_id,
                                               std::function<void(qint64)> saved)
    : Window(workstation, parent, "OrganisationEditWindow", "机构信息编辑"),
      row_id_(row_id),
      saved_(std::move(saved)),
      members_follow_(Named("选择框_同步更新", new QCheckBox("同步更新会员所属工会部门信息"))),
      buttons_(*this, {.add = [this] { NewOrganisation(); },
                       .modify = [this] { SetEditing(true); },
                       .save = [this] { SaveOrganisation(); },
                       .save_failure = "信息保存失败！"}) {
  QLayout* fields = form_.Add(QList{WholeNumber("本ID", {1, 999'999'999}).Named("机构ID").Labelled("机构ID"),
                                    TextField("上级机构").ReadOnly().Wide()} +
                                  OrganisationFields(),
                              2);
  picker_ = new OrganisationPicker(
      *this, form_, "上级机构", {.button_name = "按钮_选择", .root_text = kNoParent, .by_double_click = true},
      [this](const OrganisationChoice& choice) { PickParentOrganisation(choice); });
  QWidget* follow = Pane(Across(
      {members_follow_,
       Grow(Styled("hint", Label("（如果上级机构或机构名称有改动，建议选中此项）", "标签_同步提示")))}));
  SetContent(Down({Hint("提示：一般以软件使用单位为最高机构。最高机构的上级机构选择“无”。该单位下属各部门则以"
                        "单位名称作为上级机构。录入时应最先录入最高机构名称。",
                        "编辑框1"),
                   Grow(Group({}, Down({fields, Hint("提示：双击树形框内的项目即可选择 上级机构", "标签10"),
                                        follow, Stretch()}))),
                   buttons_.Row()}),
             {600, 400});
  // Updating members makes sense only for an organisation that already exists, and adding another
  // only in a window opened for new ones.
  follow->setVisible(row_id.has_value());
  buttons_.add->setHidden(row_id.has_value());
  if (row_id) {
    LoadOrganisation();
  } else {
    NewOrganisation();
  }
}

void OrganisationEditWindow::LoadOrganisation() {
  const std::optional<Row> own = FindOrganisation(Db(), *row_id_);
  // The constructor calls this, so the exception keeps the window from opening on a row that is
  // gone.
  if (!own) throw Failure("该机构已被其他用户删除。");
  const std::optional<Row> parent = FindParentOrganisation(Db(), *own);
  form_.Load(*own);
  PickParentOrganisation(
      parent ? OrganisationChoice{.row_id = (*parent)["ID"].Integer(), .name = (*parent)["机构名称"].Text()}
             : OrganisationChoice{.name = kNoParent});
  SetEditing(true);
}

void OrganisationEditWindow::NewOrganisation() {
  // The number is read before anything is cleared, so a failed read leaves the form and row_id_ as
  // they were. It is a suggestion that the user may change; StoreOrganisation checks whether it is
  // free.
  const qint64 id = NextOrganisationId(Db());
  row_id_.reset();
  form_.Clear();
  form_.Set("本ID", id);
  SetEditing(true);
}

// The form holds only the parent's name, while saving uses its row ID, so the two must be set
// together.
void OrganisationEditWindow::PickParentOrganisation(const OrganisationChoice& parent) {
  form_.SetText("上级机构", parent.name);
  parent_row_id_ = parent.row_id;
}

void OrganisationEditWindow::SaveOrganisation() {
  // Removes ordinary and full-width spaces, inside the text as well as at its ends: "财务 科" becomes
  // "财务科".
  const auto without_spaces = [this](const QString& column) {
    return form_.Text(column).remove(u' ').remove(u'　');
  };
  // The id stays 0 until the number typed has passed the checks below.
  OrganisationDraft draft = {.row_id = row_id_,
                             .id = 0,
                             .parent_row_id = parent_row_id_,
                             .name = without_spaces("机构名称"),
                             .members_follow = members_follow_->isChecked()};
  for (const FormField& field : OrganisationFields().mid(1))
    draft.contacts << Assignment{field.column, without_spaces(field.column)};
  form_.RequireFilled({"上级机构"}, "请设置上级机构！");
  // Parsing the raw text first gives input such as "0" or "-3" its own message.
  const std::optional<Value> id = ParseValue(form_.Text("本ID"), FieldType::kInteger);
  RefuseIf(!id || id->Integer() <= 0, "机构ID必须为大于0的整数！");
  // One beyond the box's range is refused in the range's name.
  draft.id = form_.Get("本ID").Integer();
  RefuseIf(draft.name.isEmpty(), "请填写机构名称！");
  RefuseIf(picker_->IsOpen(), "请先关闭树形选择框！");

  row_id_ = StoreOrganisation(Db(), draft);
  SetEditing(false);
  // By now the row is stored and editing is closed. Running the callback separately keeps trouble
  // in the listener apart from the save.
  Run([&] { saved_(draft.id); });
}

void OrganisationEditWindow::SetEditing(bool editing) {
  // mid(1) leaves out 本ID, the first field of the form, so its state is not changed here.
  form_.SetEnabled(form_.Columns().mid(1), editing);
  picker_->Button()->setEnabled(editing);
  buttons_.SetEditing(editing);
  form_.Control("机构名称")->setFocus();
}

}  // namespace quorvane::members
