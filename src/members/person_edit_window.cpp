/*
 * Lets the user enter new members or change the current one. The constructor builds the fields,
 * connects their handlers and then either clears the form for a new person or loads the current
 * member, so the handlers already run while values are filled in. Saving sends all values for a
 * new person but only the changes for an existing one, and person_store writes them. `adding_`
 * tells which of the two the next save is, while `opened_for_` stays as the window was opened.
 */
#include "members/person_edit_window.h"

#include <QRegularExpression>
#include <QTabWidget>

#include "common/option_list_window.h"
#include "common/organisation_tree.h"
#include "db/members.h"
#include "db/numbering.h"
#include "members/category_picker.h"
#include "members/person_fields.h"
#include "members/person_store.h"
#include "platform/files.h"

namespace quorvane::members {
namespace {

constexpr int kIdentityCardLength = 18;

OptionList ArchiveLocationOptions() {
  return {.window_name = "ArchiveLocationOptionsWindow",
          .caption = "档案所在选项设置",
          .table = db::kArchiveLocations,
          .column = "档案所在",
          .group = "档案所在（去向）",
          .locks = true};
}

// Keeps the order of the remaining columns; `columns` is a copy, so the caller's list is
// untouched.
QStringList Without(QStringList columns, const QStringList& excluded) {
  columns.removeIf([&](const QString& column) { return excluded.contains(column); });
  return columns;
}

}  // namespace

PersonEditWindow::PersonEditWindow(Workstation& workstation, QWidget* parent, PersonEditMode mode)
    : Window(workstation, parent, "PersonEditWindow", "人员信息编辑"),
      opened_for_(mode),
      identities_(IdentityItems(Db())),
      photo_(new PhotoBox({100, 120})),
      photo_button_(Button(
          "按钮_加入照片", "加入照片", [this] { ChoosePhoto(); }, "照片读取失败！")),
      buttons_(*this, {.add = [this] { NewPerson(); },
                       .modify = [this] { SetEditing(true); },
                       .save = [this] { SavePerson(); }}) {
  SetContent(BuildForm(), {1220, 0});
  // Must follow BuildForm, which adds the fields that the handlers and pickers attach to.
  ConnectFields();
  if (mode == PersonEditMode::kAdd) {
    NewPerson();
  } else {
    buttons_.add->hide();
    LoadPerson();
    SetEditing(true);
  }
}

QLayout* PersonEditWindow::BuildForm() {
  constexpr int kColumns = 4;
  QGroupBox* basics = Group("基本信息", form_.Add(BasicFields(identities_), kColumns));
  QGroupBox* membership =
      Group("会员信息（选择当前身份后才能操作此栏）", form_.Add(MembershipFields(), kColumns));
  auto* tabs = Named("高级选择夹1", new QTabWidget);
  for (const auto& [caption, fields] : {std::pair("通联信息", ContactFields()),
                                        {"受教育信息", EducationFields()},
                                        {"工作信息", WorkFields()}}) {
    auto* page = new QWidget;
    page->setLayout(Down({form_.Add(fields, kColumns), Stretch()}));
    tabs->addTab(page, caption);
  }
  QLabel* photo_size = Styled("hint", Label("规格150*180"));
  photo_size->setAlignment(Qt::AlignCenter);
  QVBoxLayout* photo = Down({photo_, photo_size, photo_button_});
  photo->setSpacing(1);
  return Down({Across({Grow(basics), photo}), membership, Grow(tabs), buttons_.Row()});
}

void PersonEditWindow::ConnectFields() {
  // 所属工会 is a read-only field, so its text changes by picking an organisation here, not by typing.
  new OrganisationPicker(
      *this, form_, "所属工会",
      {.empty_hint = "尚未设置工会机构。\n请在“基础信息管理”菜单的“工会机构设置”中添加。"},
      [this](const OrganisationChoice& choice) { form_.SetText("所属工会", choice.path_text); });
  new CategoryPicker(*this, form_);
  form_.AddBeside("档案所在", Button("按钮_档案所在选项管理", "档案所在选项管理",
                                     [this] { Open<OptionListWindow>(ArchiveLocationOptions()); }));

  form_.OnChange("身份证号", [this] { ReadIdentityCardNumber(); });
  // Checked on leaving the box, since a number is incomplete while it is being typed. An empty box
  // is accepted.
  form_.OnLeave("身份证号", [this] {
    const qsizetype length = form_.Text("身份证号").size();
    RefuseIf(length != 0 && length != kIdentityCardLength, "请输入18位身份证号！");
  });
  // Either factor recalculates the dues, and an empty one counts as 0. An amount typed into 每月应缴会费
  // itself stands until a factor changes again.
  for (const char* factor : {"会费计算基数", "会费计算比例"}) {
    form_.OnChange(factor, [this] {
      // Dues are paid in fen: 4011 at 0.5 % is 20.06, half a fen and more rounded up.
      form_.Set("每月应缴会费",
                (form_.NumberOrZero("会费计算基数") * form_.NumberOrZero("会费计算比例") / 100).Rounded(2));
    });
  }
}

// Runs at each change of the number but acts only on a full 18 characters, so a shortened or
// emptied number leaves sex and birth date as they were. Counted from 0, character 16 gives the
// sex, odd for 男, and characters 6 to 13 the birth date: 19900307 there becomes 1990年03月07日.
void PersonEditWindow::ReadIdentityCardNumber() {
  const QString number = form_.Text("身份证号");
  if (number.size() != kIdentityCardLength) return;
  form_.SetText("性别", number.at(16).digitValue() % 2 == 1 ? "男" : "女");
  form_.SetText("出生日期",
                QString("%1年%2月%3日").arg(number.mid(6, 4), number.mid(10, 2), number.mid(12, 2)));
}

void PersonEditWindow::ChoosePhoto() {
  const QString path = Station().Ui.ChooseFileToOpen(
      this, "加入照片", "JPG图片 (*.jpg *.jpeg);;BMP图片 (*.bmp);;PNG图片 (*.png)");
  // Cancelling the dialog gives an empty path and keeps the present photo.
  if (path.isEmpty()) return;
  const QByteArray bytes = ReadFile(path);
  // Comes before SetPhoto, so that a refused file neither replaces the photo nor marks it as
  // changed.
  RefuseIf(!PhotoBox::IsPicture(bytes), "所选文件不是图片，请选择 JPG、BMP 或 PNG 格式的照片！");
  photo_->SetPhoto(bytes);
  photo_changed_ = true;
}

void PersonEditWindow::LoadPerson() {
  const Row member = db::ReadMember(Db(), Station().CurrentMemberNumber, form_.Columns() << "照片");
  form_.Load(member);
  // The row holds only the code, such as S01, while the box lists "S01*在职会员". The star in the
  // pattern keeps S1 from matching "S10*…". An unknown code gives index -1, for which value()
  // returns an empty text.
  form_.SetText("当前身份", identities_.value(identities_.indexOf(QRegularExpression(
                                QRegularExpression::escape(member["当前身份"].Text()) + R"(\*.*)"))));
  // A date in 1900 is shown as none. This happens before MarkUnchanged, so that blanking it does
  // not count as the user's change.
  if (member["到当前单位时间"].Date().year() == 1900) form_.SetText("到当前单位时间", {});
  photo_->SetPhoto(member["照片"].Bytes());
  transfer_record_ = LatestTransferRecord(Db(), Station().CurrentMemberNumber);
  form_.MarkUnchanged();
  // Set after MarkUnchanged on purpose: a filled-in status counts as a change, so the next save
  // stores it.
  if (form_.Text("在册状态").isEmpty()) form_.SetText("在册状态", db::kRegistered);
}

void PersonEditWindow::NewPerson() {
  // Only a proposal, as AddPerson works out the number again when saving. It is read before the
  // form is cleared, so a failing read leaves the form's contents in place.
  const QString proposal =
      db::NextMemberNumber(Db(), db::LoadNumberingRule(Db(), "会员编号"), Station().Time.Today());
  ClearPersonForm();
  form_.SetText("会员编号", proposal);
  adding_ = true;
  SetEditing(true);
}

void PersonEditWindow::ClearPersonForm() {
  // People who are entered one after the other usually joined together.
  for (const QString& column : Without(form_.Columns(), {"入会时间", "会员类别", "自定义排序号", "在册状态"}))
    form_.SetText(column, {});
  form_.SetText("经济状况", "正常");
  photo_->SetPhoto({});
  photo_changed_ = false;
}

void PersonEditWindow::SavePerson() {
  form_.RequireFilled("姓名 和 当前身份 必须填写才能保存！");
  // An identity whose text contains 非 is taken as a non-member; the others need a joining date.
  if (!form_.Text("当前身份").contains("非"))
    form_.RequireFilled({"入会时间"}, "当前所编辑处理的人员为会员身份，需填写入会时间！");

  Assignments values = adding_ ? form_.Values() : form_.Changes();
  std::optional<TransferDetails> transfer;
  for (auto& [column, value] : values) {
    // "S01*在职会员" is cut to S01, the code that LoadPerson looks up.
    if (column == "当前身份") value = value.Text().section(u'*', 0, 0);
    // Tests `opened_for_`, not `adding_`: in a window opened for adding, no transfer record was
    // loaded, even when a person just added is changed again. The changed value also stays in
    // `values` and goes to the member's own row.
    if (opened_for_ == PersonEditMode::kModify && column == "转出时间") {
      if (!transfer) transfer.emplace(TransferDetails{.record = transfer_record_});
      transfer->day = form_.Get("转出时间").Date();
    }
    if (opened_for_ == PersonEditMode::kModify && column == "去向工会") {
      if (!transfer) transfer.emplace(TransferDetails{.record = transfer_record_});
      transfer->receiver = form_.Text("去向工会");
    }
  }
  // The photo is no form field, so neither Values() nor Changes() brings it.
  if (photo_changed_) values << Assignment{"照片", photo_->Photo()};

  if (adding_) {
    // The number stored can differ from the one proposed, so the box takes what AddPerson returns.
    form_.SetText("会员编号", AddPerson(Station(), values));
    form_.SetText("在册状态", db::kRegistered);
  } else {
    ChangePerson(Db(), form_.Text("会员编号"), values, transfer);
  }
  // Reached only when the write has succeeded. After a failure the changes and both flags remain,
  // and saving again sends the same data.
  form_.MarkUnchanged();
  adding_ = photo_changed_ = false;
  SetEditing(false);
}

void PersonEditWindow::SetEditing(bool editing) {
  // The four columns left out are not switched here in either direction.
  form_.SetEnabled(Without(form_.Columns(), {"会员类别", "服务卡号1", "服务卡号2", "在册状态"}), editing);
  photo_button_->setEnabled(editing);
  buttons_.SetEditing(editing);
  if (editing) {
    form_.Focus();
  } else {
    (buttons_.add->isHidden() ? buttons_.modify : buttons_.add)->setFocus();
  }
}

}  // namespace quorvane::members
