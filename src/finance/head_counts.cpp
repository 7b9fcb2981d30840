/*
 * Counts the members who are present, in two ways. CountMembersBy() lets the database group them
 * by one column and afterwards folds birth dates into age brackets. CountMembersByOrganisation()
 * reads the members once into tallies, one for each text of 所属工会, turns every tally into a row of
 * figures, and then adds up the tallies that belong to each organisation. The figures of a tally
 * and the list of fields are built side by side and must keep the same order and length.
 */
#include "finance/head_counts.h"

#include <QSet>

#include <algorithm>
#include <map>

#include "db/members.h"
#include "platform/text.h"

namespace quorvane::finance {
namespace {

using db::kMembers;

// AgeBracket() returns positions in this list, and CountMembersBy() gives its rows in this order,
// so the texts cannot be moved without changing both.
const QStringList kAgeBrackets = {"30 岁以下", "30-40岁", "40-50岁", "50-60岁", "60岁以上", "无出生日期"};

// An index into kAgeBrackets. The age is the one that the member reaches in this calendar year.
int AgeBracket(QDate birth, QDate today) {
  // A missing birth date and one after today both fall under 无出生日期.
  if (!birth.isValid() || birth > today) return 5;
  const int age = today.year() - birth.year();
  // With today in 2024, someone born in December 1994 counts as 30 from January on and is in
  // 30-40岁. An age of 40 belongs to 40-50岁, but 60 still belongs to 50-60岁, and the last bracket
  // begins at 61.
  return age < 30 ? 0 : age < 40 ? 1 : age < 50 ? 2 : age <= 60 ? 3 : 4;
}

// A column of the table: the members who have one of `values` in the item's column.
struct Count {
  QString title;
  // The figure is the sum over these values, so a value listed twice would be counted twice.
  QStringList values;
};

// Makes an item's columns from the values, none of them empty, that the members have.
using CountsOf = QList<Count> (*)(Connection&, const QStringList& stored);

// The columns follow the order of `stored`, which StoredValues() has sorted by pinyin.
QList<Count> EachValue(Connection&, const QStringList& stored) {
  QList<Count> counts;
  for (const QString& value : stored) counts << Count{value, {value}};
  return counts;
}

// Both columns appear even when nobody is counted in them. A member with another text or none is
// in the total alone.
QList<Count> EachSex(Connection&, const QStringList&) { return {{"男性人数", {"男"}}, {"女性人数", {"女"}}}; }

QList<Count> EachIdentity(Connection& connection, const QStringList&) {
  const Result options = connection.Read(Select(db::kMemberIdentities).Columns({"身份名称", "身份编号"}));
  // Members are matched by the code, while the column is headed by the name. Codes that share a
  // name are gathered: with 3 members under one code and 4 under the other, the column shows 7.
  QHash<QString, QStringList> codes;
  for (const Row& option : options) codes[option[0].Text()] << option[1].Text();
  QList<Count> counts;
  for (const QString& name : options.Texts()) {
    if (!name.isEmpty()) counts << Count{name, codes[name]};
  }
  return counts;
}

// A member's text can name several categories.
QList<Count> EachCategory(Connection& connection, const QStringList& stored) {
  QList<Count> counts;
  for (const QString& name : connection.Read(Select(db::kMemberCategories).Columns({"类别名称"})).Texts()) {
    // filter() takes every stored text that contains the name. A member whose text names two
    // categories is counted in both columns, so these can add up to more than 总人数.
    if (!name.isEmpty()) counts << Count{name, stored.filter(name, Qt::CaseInsensitive)};
  }
  return counts;
}

QList<Count> Representatives(Connection&, const QStringList&) { return {{"职工代表数", {"是"}}}; }

// `stored` has no empty text, so whoever has something entered as 工会职务 is counted, whatever the
// office.
QList<Count> Officials(Connection&, const QStringList& stored) { return {{"工会干部数", stored}}; }

struct Item {
  QString name;
  CountsOf counts = EachValue;
  // Defaults to the item's name, which works because `name` is declared, and so initialised,
  // before it.
  QString column = name;
};

// In the order of their columns.
const QList<Item> kItems = {{"性别", EachSex},
                            {"当前身份", EachIdentity},
                            {"会员类别", EachCategory},
                            {"政治面貌"},
                            {"最后学历"},
                            {"最后学位"},
                            {"毕业专业"},
                            {"教育类别"},
                            {"民族"},
                            {"职工代表", Representatives, "是否职工代表"},
                            {"工会干部", Officials, "工会职务"}};

// The members who share one text of 所属工会.
struct Tally {
  qint64 members = 0;
  // For each item, how many have each value.
  std::vector<QHash<QString, qint64>> by_value;
  // The numbers of a row of the table, were these all its members.
  QList<qint64> figures;
};
using Tallies = QHash<QString, Tally>;

Tallies TallyMembers(Connection& connection, const QList<Item>& items) {
  // The selected columns are the items' in their order, with 所属工会 last. The loop below relies on
  // this: member[item] is the item's value and member.back() the organisation's text.
  Select members(kMembers);
  // Computed, because these rows need no order.
  for (const Item& item : items) members.Computed(kMembers[item.column], {item.column});
  members.Computed(kMembers["所属工会"], {"所属工会"}).Where(db::MemberIsPresent());
  Tallies tallies;
  connection.ForEachRow(members, [&](std::span<Value> member) {
    Tally& tally = tallies[member.back().Text()];
    ++tally.members;
    // Takes effect on the first member of a tally and changes nothing for the later ones.
    tally.by_value.resize(items.size());
    for (qsizetype item = 0; item < items.size(); ++item) ++tally.by_value[item][member[item].Text()];
  });
  return tallies;
}

QStringList StoredValues(const Tallies& tallies, qsizetype item) {
  QSet<QString> distinct;
  for (const Tally& tally : tallies)
    distinct += QSet(tally.by_value[item].keyBegin(), tally.by_value[item].keyEnd());
  // Members without a value get no column of their own but remain in the total, so an item's
  // columns can add up to less than 总人数.
  distinct.remove({});
  QStringList values = distinct.values();
  std::ranges::sort(values,
                    [](const QString& left, const QString& right) { return ComparePinyin(left, right) < 0; });
  return values;
}

// Fills the tallies' figures, and gives the field of each.
QList<Field> WorkOutFigures(Connection& connection, const QList<Item>& items, Tallies& tallies) {
  QList<Field> fields = {{"总人数", FieldType::kInteger}};
  // Every tally starts with its total, to match the first field. From here on each new field adds
  // one figure to every tally, even a 0, so that rows can be summed position by position.
  for (Tally& tally : tallies) tally.figures = {tally.members};
  for (qsizetype item = 0; item < items.size(); ++item) {
    for (const Count& count : items[item].counts(connection, StoredValues(tallies, item))) {
      fields << Field{count.title, FieldType::kInteger};
      for (Tally& tally : tallies) {
        qint64& figure = tally.figures.emplace_back(0);
        // value() gives 0 for a text that the tally does not have, and adds no entry to the hash.
        for (const QString& value : count.values) figure += tally.by_value[item].value(value);
      }
    }
  }
  return fields;
}

}  // namespace

Result CountMembersBy(Connection& connection, const QString& attribute, const Sql& condition, QDate today) {
  const QString column = attribute == kAgeBracket ? "出生日期" : attribute;
  const Field head_count = {kHeadCount, FieldType::kInteger};
  // For the age brackets the database groups by the exact birth date, and the code below merges
  // those groups.
  const Result groups = connection.Read(Select(kMembers)
                                            .Columns({column})
                                            .Computed("COUNT(*)", head_count)
                                            .Where(db::MemberIsPresent())
                                            .Where(condition)
                                            .GroupBy(column));
  if (attribute != kAgeBracket) return groups;

  std::map<int, qint64> brackets;
  // In 2024, 3 members born on one day in 1990 and 2 born on one day in 1985 are 34 and 39 years
  // old, so both groups go into bracket 1, which becomes 5. A bracket that nobody falls into gets
  // no row.
  for (const Row& born : groups) brackets[AgeBracket(born[0].Date(), today)] += born[1].Integer();
  Result rows({{kAgeBracket}, head_count});
  for (const auto& [bracket, members] : brackets) rows.AddRow({kAgeBrackets[bracket], members});
  return rows;
}

QStringList CountableItems() {
  QStringList names;
  for (const Item& item : kItems) names << item.name;
  // Only the order on offer differs; the table's columns keep the order of kItems. Both names must
  // stay in kItems, since indexOf() gives -1 for a missing one and that is no valid position to
  // swap.
  names.swapItemsAt(names.indexOf("最后学历"), names.indexOf("最后学位"));
  return names;
}

Result CountMembersByOrganisation(Connection& connection, const QStringList& items, qint64 organisation) {
  QList<Item> counted = kItems;
  // Filtering kItems, instead of walking through `items`, makes the order of the columns
  // independent of the order in which the caller names them.
  counted.removeIf([&](const Item& item) { return !items.contains(item.name); });
  // Members, option tables and organisations are read by separate queries. The snapshot shows them
  // all in one state; otherwise an organisation renamed in between could leave its members among
  // the unfiled.
  const Transaction snapshot(connection, Transaction::Mode::kSnapshot);
  Tallies tallies = TallyMembers(connection, counted);
  const QList<Field> fields = WorkOutFigures(connection, counted, tallies);

  const Result organisations = connection.Read(Select(db::kOrganisations)
                                                   .Columns({"本ID", "父ID", "机构名称", "TreeCode"})
                                                   .OrderByExpression(db::kOrganisations["TreeCode"]));
  const db::OrganisationPaths paths(connection);
  const QString tree_code = organisation == 0 ? QString() : paths.TreeCodeOf(organisation);

  Result rows(QList<Field>{{"工会机构"}} + fields);
  // An organisation deleted since it was chosen has no rows.
  if (organisation != 0 && tree_code.isEmpty()) return rows;
  const auto add_row = [&](const QString& name, const QStringList& within) {
    // Starts with zeros, so an organisation whose paths have no tally still gets a full row.
    QList<qint64> sums(fields.size());
    for (const QString& path : within) {
      if (const auto tally = tallies.constFind(path); tally != tallies.cend())
        std::ranges::transform(sums, tally->figures, sums.begin(), std::plus());
    }
    rows.AddRow(QList<Value>{name} + QList<Value>(sums.begin(), sums.end()));
  };
  // Inside the loop `organisation` is the row that was read and hides the parameter of that name.
  for (const Row& organisation : organisations) {
    const QString code = organisation["TreeCode"].Text();
    // The separator is part of the comparison: below 1>2 comes 1>2>5, but not 1>23, which merely
    // begins with the same characters.
    if (!tree_code.isEmpty() && code != tree_code && !code.startsWith(tree_code + u'>')) continue;
    // Depth is shown by leading marks, one fewer than the code has separators: 1>2 gets none,
    // 1>2>5 gets one. The lower limit of 0 serves a code without a separator.
    add_row(QString(std::max<qsizetype>(code.count(u'>') - 1, 0), u'>') + organisation["机构名称"].Text(),
            paths.Within(code));
  }

  // More than one separator means that the rows began below the top level, where members without
  // an organisation have no place. The empty code, for all organisations, passes.
  if (tree_code.count(u'>') > 1) return rows;
  QStringList unfiled = tallies.keys();
  // What remains are the texts that match no organisation's path. A tally exists only where a
  // member was found, so this row never shows a total of 0.
  for (const QString& path : paths.All()) unfiled.removeAll(path);
  if (!unfiled.isEmpty()) add_row(db::kUnfiledCaption, unfiled);
  return rows;
}

}  // namespace quorvane::finance
