/*
 * Exercises the windows that maintain union organisations and the coded option lists, checking
 * stored rows as well as what open windows show. An organisation carries its own number, its
 * parent's number and a TreeCode path of numbers, while members refer to it by a path of names, so
 * a rename, renumbering or move has to keep several records in step. Several tests keep a member
 * window open during the change, or write through a connection directly, to cover work done
 * elsewhere at the same time.
 */
#include "members/member_option_windows.h"
#include "members/small_union.h"
#include "members/union_organisation_window.h"

namespace quorvane::members {
namespace {

using testing::ElementsAre;

class OrganisationsTest : public RegisterTest {
 protected:
  // The double-click both takes the node and closes the tree; a save with the tree still open is
  // refused.
  static void PickParent(QWidget& editor, const QString& name) {
    Click(editor, "按钮_选择");
    DoubleClickItem(editor, "树型框1", name);
  }

  // Runs change inside the editor and then saves. The dialog handler holds change by reference, so
  // it has to run during the click on 按钮_修改, before this function returns.
  void Modify(QWidget& window, const QString& name, const std::function<void(QDialog&)>& change) {
    ClickItem(window, "树型框1", name);
    ui.ExpectWindow("OrganisationEditWindow", [&](QDialog& editor) {
      change(editor);
      Click(editor, "按钮_保存");
    });
    Click(window, "按钮_修改");
  }

  // A row reads parent number, name, path, as in "4|骨科|0>1>4>10". The path starts at 0 and ends
  // with the organisation's own number.
  QStringList Tree() { return Stored(db::kOrganisations, {"父ID", "机构名称", "TreeCode"}); }
};
QUORVANE_ON_BOTH_ENGINES(OrganisationsTest);

TEST_P(OrganisationsTest, AddsChecksAndDeletes) {
  const auto members = Show<MemberManagementWindow>();
  const auto window = Show<UnionOrganisationWindow>();
  ui.ExpectWindow("OrganisationEditWindow", [&](QDialog& editor) {
    const auto refused = [&](const char* message) {
      ui.ExpectMessage(message);
      Click(editor, "按钮_保存");
    };
    // The seeded organisations have the numbers 1 to 4, so 5 is offered.
    EXPECT_EQ(TextOf(editor, "编辑框_机构ID"), "5");
    // Each refused save is followed by mending just the field complained of, which pins the order
    // of the checks: parent, number above 0, name, number already taken. The number 4 is in use,
    // yet the missing name is reported first.
    refused("请设置上级机构！");
    PickParent(editor, "外科分会");
    Type(editor, "编辑框_机构ID", "-1");
    refused("机构ID必须为大于0的整数！");
    Type(editor, "编辑框_机构ID", "4");
    refused("请填写机构名称！");
    // The space inside the name is dropped on saving: the stored row below holds 骨科. The same goes
    // for 吴 敏.
    Type(editor, "编辑框_机构名称", "骨 科");
    refused("当前机构ID已被占用，请更换！");
    Type(editor, "编辑框_机构ID", "10");
    // The first click opens the tree and the second closes it, after which the save goes through.
    Click(editor, "按钮_选择");
    refused("请先关闭树形选择框！");
    Click(editor, "按钮_选择");
    Click(editor, "按钮_保存");
    // The editor stays open after a successful save, and 修改 lets the new record be edited further.
    Click(editor, "按钮_修改");
    Type(editor, "编辑框_负责人", "吴 敏");
    Click(editor, "按钮_保存");
  });
  Click(*window, "按钮_添加");
  EXPECT_THAT(Tree().mid(4), ElementsAre("4|骨科|0>1>4>10"));
  EXPECT_EQ(TextOf(*window, "编辑框_负责人"), "吴敏");
  Snapshot(*window);

  ClickItem(*window, "树型框1", "外科分会");
  ui.ExpectMessage("当前选中项目存在子项目，删除它之前请选删除其子项目！");
  Click(*window, "按钮_删除");
  ClickItem(*window, "树型框1", "心内科");
  ui.ExpectQuestion("确定要删除当前选中的机构么？");
  Click(*window, "按钮_删除");
  // The member window was opened before these changes and still shows both the addition and the
  // deletion. Leading spaces give the depth below the top organisation.
  EXPECT_THAT(ItemsOf(*members, "树型框1"),
              ElementsAre("所有机构", "医院工会", " 内科分会", " 外科分会", "  骨科", "未归入机构"));
}

TEST_P(OrganisationsTest, MovingRewritesTheSubtreeAndNeverMakesALoop) {
  const auto window = Show<UnionOrganisationWindow>();
  Modify(*window, "内科分会", [&](QDialog& editor) {
    // Neither the organisation itself nor one below it may become its parent, as either would
    // close a loop. The editor stays open after each refusal, so a valid parent can follow.
    for (const char* parent : {"内科分会", "心内科"}) {
      PickParent(editor, parent);
      ui.ExpectMessage("上级机构不能是本机构或其下级机构，请重新选择！");
      Click(editor, "按钮_保存");
    }
    PickParent(editor, "外科分会");
    Type(editor, "编辑框_机构ID", "20");
  });
  // Moving 内科分会 under 4 and renumbering it 20 turns its path into 0>1>4>20. Its child 3 gets the
  // parent number 20 and the path 0>1>4>20>3.
  EXPECT_THAT(Tree(), ElementsAre("0|医院工会|0>1", "4|内科分会|0>1>4>20", "20|心内科|0>1>4>20>3",
                                  "1|外科分会|0>1>4"));
  // 选择框_同步更新 was not ticked, so the member keeps the old path of names.
  EXPECT_EQ(StoredOf("HY1", {"所属工会"}), "医院工会内科分会心内科");
}

TEST_P(OrganisationsTest, OnlyTheOrganisationsOwnMembersFollowItsNewPath) {
  // Near misses for a plain text replacement: a sibling whose name starts with 内科分会, a root that
  // contains 医院工会, and a second 内科分会 under that root.
  AddOrganisation(5, 1, "内科分会二部");
  AddOrganisation(6, 0, "附属医院工会");
  AddOrganisation(7, 6, "内科分会");
  AddMember("HY7", "同名开头", {{"所属工会", "医院工会内科分会二部"}});
  AddMember("HY8", "别处同名", {{"所属工会", "附属医院工会内科分会"}});
  const auto window = Show<UnionOrganisationWindow>();
  // The second rename works on the result of the first: 医院工会内科分会心内科 becomes 医院工会大内科心内科, then
  // 总工会大内科心内科. Members without an organisation stay empty.
  for (const auto& names : {std::pair("内科分会", "大内科"), {"医院工会", "总工会"}}) {
    Modify(*window, names.first, [&](QDialog& editor) {
      Type(editor, "编辑框_机构名称", names.second);
      Click(editor, "选择框_同步更新");
    });
  }
  EXPECT_THAT(Stored(db::kMembers, {"所属工会"}),
              ElementsAre("总工会大内科心内科", "总工会外科分会", "总工会大内科", "", "", "",
                          "总工会内科分会二部", "附属医院工会内科分会"));
}

// The member window's tree is the one of its opening, but a choice in it finds the organisation as it is
// now, by its row: renumbered, moved with its members, here or on another workstation.
TEST_P(OrganisationsTest, TheOpenMemberWindowStillListsAnOrganisationRenumberedOrMoved) {
  const auto members = Show<MemberManagementWindow>();
  const auto window = Show<UnionOrganisationWindow>();
  Modify(*window, "心内科", [&](QDialog& editor) { Type(editor, "编辑框_机构ID", "30"); });
  Modify(*window, "内科分会", [&](QDialog& editor) {
    PickParent(editor, "外科分会");
    Type(editor, "编辑框_机构ID", "20");
    Click(editor, "选择框_同步更新");
  });
  const auto other = SecondWorkstation();
  // These three writes together renumber 4 to 40: its own row, the parent number and path of its
  // child 20, and the path of 30 below that. The parent of 30 is still 20, so only its path
  // changes.
  other->MainConnection.Execute(Update(db::kOrganisations, {{"本ID", 40}, {"TreeCode", "0>1>40"}},
                                       Equals(db::kOrganisations["本ID"], 4)));
  other->MainConnection.Execute(Update(db::kOrganisations, {{"父ID", 40}, {"TreeCode", "0>1>40>20"}},
                                       Equals(db::kOrganisations["本ID"], 20)));
  other->MainConnection.Execute(
      Update(db::kOrganisations, {{"TreeCode", "0>1>40>20>30"}}, Equals(db::kOrganisations["本ID"], 30)));

  // A choice lists the members of the organisations below it too, so 外科分会 now includes those who
  // came along with 内科分会.
  const std::pair<const char*, QStringList> cases[] = {
      {"心内科", {"王芳"}}, {"内科分会", {"王芳", "阿依古丽"}}, {"外科分会", {"王芳", "陈国强", "阿依古丽"}}};
  for (const auto& [organisation, names] : cases) {
    ClickItem(*members, "树型框1", organisation);
    EXPECT_EQ(Names(*members), names) << organisation;
  }
  ClickItem(*members, "树型框1", "内科分会");
  ui.ExpectWindow("CustomRosterWindow", [&](QDialog& roster) {
    ui.ExpectPreview([](const PrintOut& print) {
      EXPECT_TRUE(print.Text().contains("王芳") && print.Text().contains("阿依古丽")) << print.Text();
    });
    Click(roster, "按钮_生成花名册");
  });
  Trigger(*members, "打印会员名册");

  // Only the refresh redraws the tree in its new shape, and the selected organisation stays
  // selected at its new place.
  Click(*members, "按钮_刷新");
  EXPECT_THAT(ItemsOf(*members, "树型框1"),
              ElementsAre("所有机构", "医院工会", " 外科分会", "  内科分会", "   心内科", "未归入机构"));
  EXPECT_EQ(Find<QTreeWidget>(*members, "树型框1").currentItem()->text(0), "内科分会");
  EXPECT_EQ(Names(*members), QStringList({"王芳", "阿依古丽"}));
}

using CodedOptionsTest = RegisterTest;
QUORVANE_ON_BOTH_ENGINES(CodedOptionsTest);

TEST_P(CodedOptionsTest, CodesAreGivenAndNamesKept) {
  const auto window = Show<MemberIdentityOptionsWindow>();
  Click(*window, "按钮_新增");
  ui.ExpectMessage("请输入类别名！");
  Click(*window, "按钮_保存");
  Type(*window, "编辑框_身份名称", "借调人员");
  // Clicking another row while a new entry is being typed must neither lose the text nor turn the
  // save into a change of that row.
  ClickRow(*window, 3);
  // S10 is taken after 新增 was clicked, so the new entry has to get S11: the code must be settled
  // when saving.
  Add(db::kMemberIdentities, {{"身份编号", "S10"}, {"身份名称", "别处加的"}});
  Snapshot(*window);
  Click(*window, "按钮_保存");
  // Index 9 is S10. Once it is deleted, the grid numbers close up to 10 while the code S11 stays
  // as given.
  ClickRow(*window, 9);
  Click(*window, "按钮_删除");
  ClickRow(*window, 0);
  Click(*window, "按钮_修改");
  Type(*window, "编辑框_身份名称", "正式会员");
  Click(*window, "按钮_保存");
  EXPECT_EQ(GridRows(*window).first(), "1|S01|正式会员");
  EXPECT_THAT(GridRows(*window).mid(8), ElementsAre("9|S09|转出会员", "10|S11|借调人员"));

  // An empty table covers two edges: deleting with nothing selected only brings a message, and the
  // first code given is HL01.
  connection.Execute(DeleteAll(db::kMemberCategories));
  const auto categories = Show<MemberCategoriesWindow>();
  ui.ExpectMessage("当前没有数据被选择，不能执行此操作！");
  Click(*categories, "按钮_删除");
  Click(*categories, "按钮_新增");
  EXPECT_EQ(TextOf(*categories, "编辑框_类别编号"), "HL01");
}

// Another workstation has deleted the organisation: 删除 says so, and the tree no longer shows it.
TEST_P(OrganisationsTest, AnOrganisationDeletedElsewhereLeavesTheTree) {
  const auto members = Show<MemberManagementWindow>();
  const auto window = Show<UnionOrganisationWindow>();
  ClickItem(*window, "树型框1", "心内科");
  // Deletes the row behind the windows' backs, so the node is still there to be selected and
  // confirmed for deletion.
  connection.Execute(Delete(db::kOrganisations, Equals(db::kOrganisations["机构名称"], "心内科")));
  ui.ExpectQuestion("确定要删除当前选中的机构么？");
  ui.ExpectMessage(kRecordGone);
  Click(*window, "按钮_删除");
  // The member window must drop the node as well, without a click on its refresh button.
  for (QWidget* shown : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(members.get())})
    EXPECT_THAT(ItemsOf(*shown, "树型框1"), testing::Each(testing::Not(HasText("心内科"))));
  // A neighbour must remain, otherwise an emptied tree would pass the check above.
  EXPECT_THAT(ItemsOf(*window, "树型框1"), testing::Contains(HasText("内科分会")));
}

}  // namespace
}  // namespace quorvane::members
