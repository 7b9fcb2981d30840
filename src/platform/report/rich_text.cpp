/*
 * Puts values in the place of placeholders, in plain strings and in formatted paragraphs.
 * Replacements finds them all in the unchanged text, and the two FillPlaceholders carry them out
 * from the end; for rich text, Replace maps each position in the joined text back to the runs.
 */
#include "platform/report/rich_text.h"

#include <QRegularExpression>

namespace quorvane {
namespace {

struct Replacement {
  qsizetype start;
  qsizetype length;
  QString value;
};

// From the last to the first, so that making one does not move the others.
QList<Replacement> Replacements(const QString& text, const PlaceholderValues& values) {
  // ASCII and full-width braces both count, even mixed in one pair. An empty pair does not match.
  static const QRegularExpression kPlaceholder("[{｛]([^{}｛｝]+)[}｝]");
  QList<Replacement> found;
  for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(text)) {
    // An unknown name leaves its placeholder standing.
    if (const auto value = values(match.captured(1).trimmed())) {
      found.prepend({match.capturedStart(), match.capturedLength(), *value});
    }
  }
  return found;
}

// The value takes the format of the run in which its placeholder begins.
void Replace(QList<RichRun>& runs, const Replacement& replacement) {
  // With the runs "Dear {na" and "me}!", start is 5 and length 6: the first run loses 3 characters
  // and gains the value, the second loses 3 and keeps "!".
  qsizetype start = replacement.start;
  qsizetype left = replacement.length;
  for (RichRun& run : runs) {
    if (start >= run.text.size()) {
      start -= run.text.size();
    } else if (left > 0) {
      const qsizetype here = std::min(left, run.text.size() - start);
      run.text.replace(start, here, left == replacement.length ? replacement.value : QString());
      left -= here;
      start = 0;
    }
  }
}

}  // namespace

// Joined without separators, so that offsets here can be counted off run by run.
QString RichParagraph::Text() const {
  QString text;
  for (const RichRun& run : runs) text += run.text;
  return text;
}

QString FillPlaceholders(const QString& text, const PlaceholderValues& values) {
  QString filled = text;
  for (const auto& [start, length, value] : Replacements(text, values)) filled.replace(start, length, value);
  return filled;
}

RichText FillPlaceholders(RichText text, const PlaceholderValues& values) {
  for (RichParagraph& paragraph : text) {
    for (const Replacement& replacement : Replacements(paragraph.Text(), values))
      Replace(paragraph.runs, replacement);
  }
  return text;
}

}  // namespace quorvane
