#include "members/member_management_window.h"

#include <QHeaderView>

#include "db/members.h"
#include "members/command_strip.h"
#include "members/member_commands.h"
#include "members/side_panel.h"

namespace quorvane::members {
namespace {

constexpr char kAnyState[] = "全部";
// Among the identities, the transferred members' tab follows it.
constexpr int kTabOfTheDeceased = 8;

}  // namespace

MemberManagementWindow::MemberManagementWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberManagementWindow", "会员管理"),
      register_state_(new ComboBox(
          "组合框_在册状态", {kAnyState, db::kRegistered, db::kTransferred, db::kDeceased}, db::kRegistered)),
      classification_(new ComboBox("组合框_分类方式", {"当前身份", "会员类别"})),
      tabs_(Named("高级选择夹_会员信息管理", new QTabBar)),
      count_(Label({}, "透明标签_汇总显示")),
      tick_count_(Styled("heading", Label({}))),
      menu_(Named("右键菜单", new QMenu(this))),
      search_(
          *this, [this] { QueryMemberList(); }, [this] { ReloadTreeKeepingChoice(); }) {
  QWidget* areas = Pane(Across({SidePanel(*this, Qt::LeftEdge, "机构列表", tree_, 170), Grow(BuildListArea()),
                                SidePanel(*this, Qt::RightEdge, "附加信息", details_.Widget(), 306)}),
                        "分组框_信息区");
  SetContent(Down({BuildCommandStrip(), search_.Widget(), Grow(areas)}), {1340, 700});
  layout()->setContentsMargins(8, 2, 8, 6);
  BuildMenu();

  const Action query = [this] { QueryMemberList(); };
  const Action load_tree = [this] { LoadTree(); };
  On(tree_, &OrganisationTree::Chosen, query);
  On(tabs_, &QTabBar::currentChanged, query);
  On(register_state_, &QComboBox::activated, query);
  On(classification_, &QComboBox::activated, [this] {
    LoadMemberTabs();
    QueryMemberList();
  });
  On(&workstation, &Workstation::RefreshMemberList, query);
  On(&workstation, &Workstation::RebuildOrganisationTree, load_tree);
  On(&workstation, &Workstation::DuesChanged, [this] { details_.Show(Station().CurrentMemberNumber); });
  On(&workstation, &Workstation::DataReplaced, [this, load_tree] {
    LoadMemberTabs();
    load_tree();
  });

  LoadMemberTabs();
  load_tree();
  grid_->setFocus();
}

QWidget* MemberManagementWindow::BuildCommandStrip() {
  auto* strip = new CommandStrip("高级选择夹_会员信息管理导航");
  for (const CommandPage& page : CommandPages()) {
    strip->AddPage(page.caption);
    for (const CommandGroup& group : page.groups) {
      strip->AddGroup(group.caption);
      for (const MemberCommand& command : group.commands) {
        On(strip->AddButton("超级按钮_" + command.name, command.caption, command.icon), &QToolButton::clicked,
           [this, command] { command.Run(*this); });
      }
    }
  }
  return strip;
}

QWidget* MemberManagementWindow::BuildListArea() {
  tabs_->setExpanding(false);
  tabs_->setDrawBase(false);
  grid_->ApplyStandardColumnWidths();
  grid_->horizontalHeader()->setSectionsClickable(true);
  On(grid_, &Grid::RowChosen, [this] { ShowCurrentMember(); });
  On(grid_, &Grid::RowDoubleClicked, [this] { ShowPersonDetailsCommand().Run(*this); });
  On(grid_->model(), &QAbstractItemModel::dataChanged, [this] { ShowTickCount(); });
  On(grid_->horizontalHeader(), &QHeaderView::sectionClicked, [this] {
    grid_->SetCurrentRow(-1);
    MakeCurrent({});
  });

  QWidget* filters =
      Pane(Across({Label("在册状态", "标签7"), register_state_, Label("分类方式", "标签6"), classification_,
                   Stretch(), Button("按钮_执行全选", "执行全选", [this] { grid_->CheckAllGridRows(); }),
                   Button("按钮_清除全选", "清除全选", [this] { grid_->ClearGridChecks(); })}),
           "外形框1");
  QGroupBox* area = Group({}, Down({filters, tabs_, Grow(grid_), Across({count_, Stretch(), tick_count_})}),
                          "分组框_表单区");
  area->layout()->setSpacing(3);
  area->layout()->setContentsMargins(8, 6, 8, 3);
  return area;
}

void MemberManagementWindow::BuildMenu() {
  for (const MemberCommand& command : MenuCommands()) {
    On(menu_->addAction(QIcon::fromTheme(command.icon), command.caption), &QAction::triggered,
       [this, command] { command.Run(*this); });
  }
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, &MemberManagementWindow::ShowMenu);
}

void MemberManagementWindow::ShowMenu(QPoint place) {
  const bool lists_departed =
      query_.register_state == db::kTransferred || query_.register_state == db::kDeceased;
  menu_->actions().last()->setVisible(lists_departed || MemberListTab() >= kTabOfTheDeceased);
  menu_->popup(grid_->viewport()->mapToGlobal(place));
}

QStringList MemberManagementWindow::TabCaptions() const {
  QStringList captions;
  for (int tab = 0; tab < tabs_->count(); ++tab) captions << tabs_->tabData(tab).toString();
  return captions;
}

bool MemberManagementWindow::TabsAreIdentities() const {
  return classification_->currentText() == "当前身份";
}

bool MemberManagementWindow::ShowsTabOfTheDeceased() const {
  return TabsAreIdentities() && MemberListTab() == kTabOfTheDeceased;
}

void MemberManagementWindow::LoadMemberTabs() {
  const Result options = Db().Read(TabsAreIdentities() ? Select(db::kMemberIdentities).Columns({"身份名称"})
                                                       : Select(db::kMemberCategories).Columns({"类别名称"}));
  const QSignalBlocker quiet(tabs_);
  while (tabs_->count() > 0) tabs_->removeTab(tabs_->count() - 1);
  for (const QString& caption : QStringList{"所有"} + options.Texts()) {
    tabs_->setTabData(tabs_->addTab(QString(caption).replace("&", "&&")), caption);
  }
}

QString MemberManagementWindow::ListedManager() const {
  return Station().Login.SeesAllMembers() ? QString() : Station().Login.CurrentUserName;
}

void MemberManagementWindow::LoadTree() {
  // The item for members of no organisation stands only for members that this user is shown.
  tree_->LoadOrganisationTree(Db(), kAllOrganisations, ManagedBy(ListedManager()));
}

void MemberManagementWindow::ReloadTreeKeepingChoice() {
  // Organisations added, renamed or moved since the window opened show; the list is queried afterwards.
  // Members of no organisation are looked for again only while the tree offers them, so that the item goes
  // once they are all mended; new ones show when the window is opened. Where there are none, looking takes a
  // pass over the whole register, which would make every 刷新 of a long list a third slower.
  const qint64 chosen = tree_->Current() ? tree_->Current()->row_id : 0;
  const bool unfiled = tree_->OffersUnfiled();
  const QSignalBlocker quiet(tree_);
  try {
    if (unfiled) {
      LoadTree();
    } else {
      tree_->LoadOrganisationTree(Db(), kAllOrganisations);
    }
  } catch (const Failure&) {
    // The tree reads everything before it changes, so it stays as it was; the list, read next with its
    // retries, says whether the database can be read.
    return;
  }
  tree_->SetCurrentRowId(chosen);
}

MemberListQuery MemberManagementWindow::ComposeQuery() {
  MemberListQuery query;
  if (const auto organisation = tree_->Current(); organisation && organisation->id != 0) {
    query.organisation = organisation->row_id;
  }
  if (MemberListTab() > 0)
    (TabsAreIdentities() ? query.identity_name : query.category) = TabCaptions()[MemberListTab()];
  query.manager = ListedManager();
  if (register_state_->currentText() != kAnyState) query.register_state = register_state_->currentText();
  search_.AddTo(query);
  return query;
}

void MemberManagementWindow::QueryMemberList() {
  query_ = ComposeQuery();
  MakeCurrent({});
  const bool read = grid_->Load(
      [this] {
        columns_ = MemberListColumns(Station().SystemSettings(), TabCaptions()[MemberListTab()]);
        return ReadMemberList(Station(), query_, WithManagerColumn(columns_, Station().Login));
      },
      {.ticks = true});
  count_->setText(read ? QString("当前显示数据量：%1条").arg(grid_->RowCount()) : QString());
  tick_count_->clear();
  grid_->SetCurrentRow(std::min(remembered_member_row_, grid_->RowCount() - 1));
}

void MemberManagementWindow::ShowCurrentMember() {
  remembered_member_row_ = grid_->CurrentRow();
  MakeCurrent(grid_->CurrentKey());
}

void MemberManagementWindow::MakeCurrent(const QString& member_number) {
  Station().CurrentMemberNumber = member_number;
  details_.Show(member_number);
}

void MemberManagementWindow::CollectCheckedMembers() {
  Station().CheckedMemberNumbers = grid_->CheckedKeys();
}

void MemberManagementWindow::ShowTickCount() {
  const qsizetype ticked = grid_->CheckedRows().size();
  tick_count_->setText(ticked > 0 ? QString("已选择 %1 人").arg(ticked) : QString());
}

}  // namespace quorvane::members
