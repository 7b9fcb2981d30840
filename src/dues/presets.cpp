#include "dues/presets.h"

#include "db/members.h"

namespace quorvane::dues {

using db::kDuesPresets;

Decimal MonthlyDuesOf(const QString& member, const Value& stored) {
  const auto* text = std::get_if<QString>(&stored.Data());
  if (text && !text->isEmpty()) {
    throw Refusal(
        QString("会员 %1 的每月应缴会费存为“%2”，不是数字，请先在修改会员中改正。").arg(member, *text));
  }
  // Dues stored by an earlier version may hold parts of a fen, which no receipt can show.
  return stored.Number().Rounded(2);
}

void ReplacePresets(Connection& connection, const QStringList& members, const Period& period,
                    qint64 month_count, const Progress& progress) {
  // The unpaid dues are tested month by month over the period, so its preset must owe for each of them.
  RequireMonthCountOf(period, month_count);
  Transaction transaction(connection);
  transaction.Lock(kDuesPresets);
  try {
    connection.Execute(DeleteAll(kDuesPresets));
  } catch (const Failure& failure) {
    throw Failure("会费预交信息表初始化失败！", failure.Cause());
  }

  QHash<QString, Decimal> monthly_dues;
  const auto read = [&](const Sql& group) {
    const Result found =
        connection.Read(Select(db::kMembers).Columns({"会员编号", "每月应缴会费"}).Where(group));
    // A preset's total is that of the months it shows.
    for (const Row& member : found)
      monthly_dues[member[0].Text()] = MonthlyDuesOf(member[0].Text(), member[1]);
    return found.RowCount();
  };
  db::ForAllMembers(connection, members, read, [&](int percent) { progress(percent / 2); });

  Result rows({{"会员编号"}, {"起始年月"}, {"截止年月"}, {"缴费月数"}, {"月缴标准"}, {"应缴会费"}});
  const Value first = period.first.Text();
  const Value last = period.last.Text();
  for (const QString& member : members) {
    rows.AddRow({member, first, last, month_count, monthly_dues[member], monthly_dues[member] * month_count});
  }
  connection.InsertRows(kDuesPresets, rows);
  transaction.Commit();
  progress(100);
}

std::optional<Row> FindPreset(Connection& connection, const QString& member) {
  return connection.ReadRow(Select(kDuesPresets).AllColumns().Where("会员编号", member));
}

Period PresetPeriod(Connection& connection) {
  const auto preset = connection.ReadRow(Select(kDuesPresets).Columns({"起始年月", "截止年月"}).Limit(1));
  return preset ? Period{Month::Parse((*preset)[0].Text()), Month::Parse((*preset)[1].Text())} : Period();
}

}  // namespace quorvane::dues
