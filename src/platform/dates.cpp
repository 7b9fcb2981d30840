/*
 * Formats dates for people and reads them back from typed text. Both parsers go through
 * ParseParts, so ParseDate also takes a text with a time of day, checks the time and drops it.
 */
#include "platform/dates.h"

#include <QRegularExpression>

namespace quorvane {
namespace {

constexpr int kLastPlausibleYear = 2999;

std::optional<std::pair<QDate, QTime>> ParseParts(const QString& text) {
  // (?| restarts the group numbers in each alternative, so year, month and day are groups 1 to 3
  // in both forms and the time is 4 to 6.
  static const QRegularExpression kForm(
      R"(^(?|(\d{4}) *[-/.年] *(\d{1,2}) *[-/.月] *(\d{1,2})(?!\d) *日?|(\d{4})(\d\d)(\d\d)(?!\d)))"
      R"((?:[ T]*(\d{1,2})[:时](\d{1,2})(?:[:分](\d{1,2})秒?)?)?$)");
  const QRegularExpressionMatch match = kForm.match(text.trimmed());
  // A group that took no part reads as 0, so a text without a time means midnight.
  const auto part = [&](int group) { return match.capturedView(group).toInt(); };
  if (!match.hasMatch()) return std::nullopt;
  const QDate date(part(1), part(2), part(3));
  const QTime time(part(4), part(5), part(6));
  // IsEmptyDate also holds for impossible dates such as 2020-2-30, which are refused here; of the
  // dates before 1900 only 1899-12-30 passes.
  const bool plausible = date == EmptyDate() || (!IsEmptyDate(date) && part(1) <= kLastPlausibleYear);
  if (!plausible || !time.isValid()) return std::nullopt;
  return std::pair(date, time);
}

}  // namespace

QString DateText(QDate date) { return IsEmptyDate(date) ? QString() : date.toString("yyyy年M月d日"); }

QString DateTimeText(const QDateTime& moment) {
  return IsEmptyDate(moment.date()) ? QString() : moment.toString("yyyy年M月d日 HH:mm:ss");
}

QString FormatDateText(const QDateTime& value, bool date_only) {
  return value.toString(date_only ? "yyyy-M-d" : "yyyy-M-d H:m:s");
}

std::optional<QDate> ParseDate(const QString& text) {
  const auto parts = ParseParts(text);
  return parts ? std::optional(parts->first) : std::nullopt;
}

std::optional<QDateTime> ParseDateTime(const QString& text) {
  const auto parts = ParseParts(text);
  return parts ? std::optional(QDateTime(parts->first, parts->second)) : std::nullopt;
}

std::optional<int> CompletedYears(QDate birth, QDate day) {
  if (IsEmptyDate(birth) || birth > day) return std::nullopt;
  // Someone born on 2000-2-29 is 0 on 2001-2-28 and 1 from 2001-3-1.
  const bool birthday_to_come = std::pair(day.month(), day.day()) < std::pair(birth.month(), birth.day());
  return day.year() - birth.year() - (birthday_to_come ? 1 : 0);
}

}  // namespace quorvane
