// The body of a letter: formatted paragraphs, read from an .rtf file that users reword in their word
// processor.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvane {

struct RunStyle {
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const RunStyle&) const = default;
};

struct RichRun {
  QString text;
  RunStyle style;
};

// Lengths are points.
struct ParagraphStyle {
  Qt::Alignment align = Qt::AlignLeft;
  double first_indent = 0;
  double left_indent = 0;
  double right_indent = 0;
  double space_before = 0;
  double space_after = 0;
  double line_factor = 1;
  double least_line_height = 0;
};

struct RichParagraph {
  ParagraphStyle style;
  QList<RichRun> runs;

  QString Text() const;
};

using RichText = QList<RichParagraph>;

// Keeps the wording and the formats above, and passes over all else. Throws a Failure for what is no RTF.
RichText ParseRtf(const QByteArray& rtf);

// The value of a placeholder by its name; nothing for a name that is none.
using PlaceholderValues = std::function<std::optional<QString>(const QString&)>;

// Replaces each {name}. A value is never searched for further placeholders.
QString FillPlaceholders(const QString& text, const PlaceholderValues& values);
// The same, also where the word processor has split a placeholder into several runs.
RichText FillPlaceholders(RichText text, const PlaceholderValues& values);

}  // namespace quorvane
