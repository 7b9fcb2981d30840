/*
 * Converts months to and from texts such as 2016年1月, lists the months of a period, and orders
 * group texts by the first month that each covers.
 */
#include "dues/months.h"

#include "platform/failure.h"

namespace quorvane::dues {
namespace {

// The year and the first month that a group text covers.
std::pair<int, int> StartOf(const QString& text) {
  // For 2016年第三季度 the number climbs from 1 to 7, the first month whose group texts contain it,
  // which gives (2016, 7).
  Month month = {text.section(u'年', 0, 0).toInt(), 1};
  while (month.number < 12 && !month.GroupTexts().contains(text)) ++month.number;
  return {month.year, month.number};
}

}  // namespace

Month Month::Parse(const QString& text) {
  // A part that is not a number becomes 0, which IsValid() rejects.
  return {text.section(u'年', 0, 0).toInt(), text.section(u'年', 1).section(u'月', 0, 0).toInt()};
}

QStringList Month::GroupTexts() const {
  // The number must lie within 1 to 12, as it picks the character: month 8 gives (8 - 1) / 3 = 2,
  // hence 三.
  const QString quarter = QString("第%1季度").arg(QStringView(u"一二三四")[(number - 1) / 3]);
  return {YearText(), YearText() + (number <= 6 ? "上半年" : "下半年"), YearText() + quarter, Text()};
}

QList<Month> Period::Months() const {
  QList<Month> months;
  for (int offset = 0; first.IsValid() && last.IsValid() && offset < MonthCount(); ++offset) {
    // Counting from zero carries over the year's end: 2016年11月 with offset 3 gives 13, so one year
    // more and month 13 % 12 + 1 = 2, which is 2017年2月.
    const int since_january = first.number - 1 + offset;
    months << Month{first.year + since_january / 12, since_january % 12 + 1};
  }
  return months;
}

// Comparing the texts themselves would put 2016年10月 before 2016年2月.
bool ComesEarlier(const QString& left, const QString& right) { return StartOf(left) < StartOf(right); }

void RequireMonthCountOf(const Period& period, qint64 month_count) {
  RefuseIf(
      month_count != period.MonthCount(),
      QString("缴费月数与起迄年月不符：所选时段共%1个月，请重新设置起迄年月！").arg(period.MonthCount()));
}

}  // namespace quorvane::dues
