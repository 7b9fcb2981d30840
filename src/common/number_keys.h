// What a box of figures takes from the keyboard, whichever way an input method types the figures.
#pragma once

#include <QRegularExpressionValidator>

namespace quorvane {

// The digits, point and minus of a Chinese input method in full-width mode, as the ASCII ones.
QString HalfWidthFigures(QString text, bool capital_x = false);

// Takes full-width figures as ASCII ones, and with `capital_x` an "x" as "X", as an ID number ends. Then
// takes only keys that keep the text a match of `pattern`, if there is one.
class NumberKeys : public QValidator {
 public:
  NumberKeys(const QString& pattern, bool capital_x, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  // Empty for any text.
  QRegularExpressionValidator pattern_;
  bool capital_x_;
};

}  // namespace quorvane
