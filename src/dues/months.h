// Months and periods of months, and the texts in which the dues tables keep them.
#pragma once

#include <QStringList>

namespace quorvane::dues {

// The columns of 收费明细表 by which payments are grouped, from the widest to the narrowest.
inline QStringList Groupings() { return {"年度", "半年", "季度", "缴费年月"}; }

struct Month {
  // Reads "2016年1月". Invalid for any other text.
  static Month Parse(const QString& text);

  bool IsValid() const { return year > 0 && number >= 1 && number <= 12; }
  QString YearText() const { return QString("%1年").arg(year); }
  QString NumberText() const { return QString("%1月").arg(number); }
  QString Text() const { return IsValid() ? YearText() + NumberText() : QString(); }
  // For each of the Groupings(): 2016年, 2016年上半年, 2016年第一季度, 2016年1月.
  QStringList GroupTexts() const;

  int year = 0;
  int number = 0;
};

struct Period {
  // Zero or less when the end lies before the start.
  int MonthCount() const { return (last.year - first.year) * 12 + last.number - first.number + 1; }
  QList<Month> Months() const;

  Month first;
  Month last;
};

// Refuses a count of months other than the period's: a ledger or a preset that counts other months than
// its period marks paid or owes other months than it shows.
void RequireMonthCountOf(const Period& period, qint64 month_count);

// The calendar's order, for two texts of one of the Groupings().
bool ComesEarlier(const QString& left, const QString& right);

}  // namespace quorvane::dues
