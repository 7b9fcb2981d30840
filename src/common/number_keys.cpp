/*
 * Turns full-width figures into ASCII before a pattern judges them, so that one pattern serves
 * both ways of typing.
 */
#include "common/number_keys.h"

namespace quorvane {

QString HalfWidthFigures(QString text, bool capital_x) {
  for (QChar& character : text) {
    const char16_t code = character.unicode();
    // Both sets of digits run in order, so the distance from zero carries over: '７' is 7 past '０'
    // and becomes '7'.
    if (code >= u'０' && code <= u'９') character = QChar(u'0' + (code - u'０'));
    if (code == u'．') character = u'.';
    if (code == u'－') character = u'-';
    if (capital_x && (code == u'x' || code == u'ｘ' || code == u'Ｘ')) character = u'X';
  }
  return text;
}

NumberKeys::NumberKeys(const QString& pattern, bool capital_x, QObject* parent)
    : QValidator(parent), pattern_(QRegularExpression(pattern)), capital_x_(capital_x) {}

QValidator::State NumberKeys::validate(QString& input, int& position) const {
  // Of the same length, so that the cursor stays where it was.
  input = HalfWidthFigures(input, capital_x_);
  return pattern_.regularExpression().pattern().isEmpty() ? Acceptable : pattern_.validate(input, position);
}

}  // namespace quorvane
