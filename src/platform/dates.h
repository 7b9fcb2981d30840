// Dates as people type and read them, and the date that stands for "none".
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvane {

// What a date column holds when no date is known.
inline QDate EmptyDate() { return {1899, 12, 30}; }
inline bool IsEmptyDate(QDate date) { return !date.isValid() || date <= QDate(1899, 12, 31); }

// "2016年5月3日", for boxes and letters; empty for the empty date.
QString DateText(QDate date);
// "2016年5月3日 09:05:00"; empty for the empty date.
QString DateTimeText(const QDateTime& moment);
// "2016-5-3 9:5:0", or "2016-5-3".
QString FormatDateText(const QDateTime& value, bool date_only = false);

// Reads 2020-3-5, 2020/03/05, 2020.3.5, 20200305 or 2020年3月5日, with or without a time of day.
// Nothing for any other text, and for a year before 1900 unless the text names the empty date.
std::optional<QDate> ParseDate(const QString& text);
std::optional<QDateTime> ParseDateTime(const QString& text);

// The age on `day` in completed years; nothing for the empty date or a birth that is yet to come.
std::optional<int> CompletedYears(QDate birth, QDate day);

}  // namespace quorvane
