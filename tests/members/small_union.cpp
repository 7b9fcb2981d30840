/*
 * Builds the six members and four organisations that the register tests share, with helpers to
 * work the register window and read a member row back. The organisations go in before the members
 * whose 所属工会 spells out their joined names.
 */
#include "members/small_union.h"

namespace quorvane::members {

RegisterTest::RegisterTest() {
  AddOrganisation(1, 0, "医院工会");
  AddOrganisation(2, 1, "内科分会");
  AddOrganisation(3, 2, "心内科");
  AddOrganisation(4, 1, "外科分会");
  AddMember("HY1", "王芳",
            {{"性别", "女"},
             {"民族", "汉族"},
             {"籍贯", "浙江绍兴"},
             {"政治面貌", "中共党员"},
             {"健康状况", "健康"},
             {"最后学历", "硕士研究生"},
             {"身份证号", "330602198005190028"},
             {"出生日期", QDate(1980, 5, 19)},
             {"入会时间", QDate(2004, 9, 1)},
             {"参加工作时间", QDate(2004, 7, 15)},
             {"联系电话", "13857501234"},
             {"现居住地", "江州市滨江区春晓路188号"},
             {"所属工会", "医院工会内科分会心内科"},
             {"会员类别", "工会干部\\劳动模范"},
             {"照片", SamplePhoto()}});
  // HY2 carries awkward values: % and _ in 工作单位 are wildcards in a LIKE search, and 删除状态 is set to
  // an empty Value.
  AddMember("HY2", "陈国强",
            {{"性别", "男"},
             {"政治面貌", "群众"},
             {"所属工会", "医院工会外科分会"},
             {"工作单位", "100%_外包"},
             {"删除状态", Value()},
             {"入会时间", QDate(2010, 1, 4)}});
  AddMember("HY3", "阿依古丽",
            {{"性别", "女"},
             {"民族", "维吾尔族"},
             {"政治面貌", "群众"},
             {"当前身份", "S03"},
             {"所属工会", "医院工会内科分会"},
             {"管理人", "李干事"},
             {"出生日期", QDate(1960, 5, 18)}});
  AddMember(
      "HY4", "赵德福",
      {{"在册状态", "亡故"}, {"亡故原因", "因病"}, {"去向工会", "留存"}, {"亡故时间", QDate(2025, 1, 2)}});
  AddMember("HY5", "孙丽", {{"在册状态", "转出"}, {"去向工会", "市二院工会"}});
  AddMember("HY6", "周海", {{"删除状态", "已删除"}});
}

void RegisterTest::ChooseTab(QWidget& window, int tab) {
  Find<QTabBar>(window, "高级选择夹_会员信息管理").setCurrentIndex(tab);
}

QStringList RegisterTest::OpenMenu(QWidget& window) {
  // Emits the grid's signal directly, so no mouse is needed. The menu is hidden again at once, and
  // its actions keep their own visibility, which is what the loop reads.
  Q_EMIT Find(window, kMainGrid).customContextMenuRequested({});
  auto& menu = Find<QMenu>(window, "右键菜单");
  menu.hide();
  QStringList items;
  for (const QAction* item : menu.actions()) {
    if (item->isVisible()) items << item->text();
  }
  return items;
}

QString RegisterTest::StoredOf(const QString& number, const QStringList& columns) {
  // An unknown number gives an empty text, not an error.
  return RowTexts(connection.Read(Select(db::kMembers).Columns(columns).Where("会员编号", number))).value(0);
}

}  // namespace quorvane::members
