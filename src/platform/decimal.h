// The exact decimal number in which all money, rates and scores are kept.
#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace quorvane {

// Six decimal places: enough for an amount in fen times a percentage with two places. Results are
// rounded half away from zero, and one that does not fit throws a Failure.
class Decimal {
 public:
  static constexpr int kPlaces = 6;

  constexpr Decimal() = default;
  template <std::integral Whole>
  Decimal(Whole whole) : Decimal(FromWhole(static_cast<qint64>(whole))) {}
  template <std::floating_point Inexact>
  Decimal(Inexact) = delete;

  // An optional sign, digits and an optional fraction; nothing for any other text.
  static std::optional<Decimal> Parse(QStringView text);
  static Decimal FromMillionths(qint64 millionths);

  qint64 Millionths() const { return millionths_; }
  qint64 WholePart() const;
  Decimal Rounded(int places) const;
  // For drawing and for workbook cells, never for arithmetic.
  double ToDouble() const;

  // 1234.5, or with `least_places` of 2: 1234.50, and 0.125 as it is.
  QString Text(int least_places = 0) const;
  QString FixedText(int places) const;    // 1234.50
  QString GroupedText(int places) const;  // 1,234.50

  Decimal operator-() const { return Decimal() - *this; }
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  friend Decimal operator+(Decimal left, Decimal right);
  friend Decimal operator-(Decimal left, Decimal right);
  friend Decimal operator*(Decimal left, Decimal right);
  friend Decimal operator/(Decimal left, Decimal right);
  friend auto operator<=>(const Decimal&, const Decimal&) = default;

 private:
  static Decimal FromWhole(qint64 whole);

  qint64 millionths_ = 0;
};

// "￥1,234.50", and "￥-1,234.50" for a negative amount.
QString CurrencyText(Decimal amount);
// Reads an amount with or without the currency sign and the grouping commas.
std::optional<Decimal> ParseCurrencyText(const QString& text);

}  // namespace quorvane
