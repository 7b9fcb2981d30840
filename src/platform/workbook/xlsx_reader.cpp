// Reads .xlsx: documents for the workbook, its styles, its texts and each sheet, tied by relationships.
#include <QDir>

#include <cmath>

#include "platform/workbook/workbook_source.h"
#include "platform/workbook/xml_package.h"

namespace quorvane {
namespace {

// `kind` is the last part of the type's address, and `target` a full path within the package.
struct Relationship {
  QString kind;
  QString target;
};
using Relationships = QHash<QString, Relationship>;

// By their ids. The package's own are those of the empty name.
Relationships RelationshipsOf(const XmlPackage& package, const QString& name) {
  // For "xl/workbook.xml" the folder is "xl/" and the list "xl/_rels/workbook.xml.rels". The empty
  // name gives "_rels/.rels".
  const QString folder = name.left(name.lastIndexOf(u'/') + 1);
  const QString list = folder + "_rels/" + name.mid(folder.size()) + ".rels";
  Relationships found;
  if (!package.Has(list)) return found;
  for (XmlDocument xml(package, list); xml.NextElement();) {
    const QXmlStreamAttributes attributes = xml.Attributes();
    const QString target = attributes.value("Target").toString();
    // Targets are relative to the folder of the document unless they begin with a slash: from
    // "xl/", both "styles.xml" and "/xl/styles.xml" become "xl/styles.xml". Taking only the end of
    // the type makes the strict and the usual form alike.
    found[attributes.value("Id").toString()] = {
        attributes.value("Type").toString().section(u'/', -1),
        QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : folder + target)};
  }
  return found;
}

// Empty if there is none of that kind. The hash has no fixed order, so this suits kinds that occur
// once.
QString TargetOf(const Relationships& relationships, const QString& kind) {
  for (const Relationship& relationship : relationships) {
    if (relationship.kind == kind) return relationship.target;
  }
  return {};
}

bool IsTrue(QStringView text) { return text == u"1" || text == u"true"; }

// A character that XML cannot hold is written as _x000D_.
QString Unescaped(const QString& text) {
  constexpr int kLength = 7;
  if (!text.contains(u"_x")) return text;
  QString plain;
  for (qsizetype at = 0; at < text.size();) {
    const QStringView next = QStringView(text).mid(at, kLength);
    bool escape = next.size() == kLength && next.startsWith(u"_x") && next.endsWith(u'_');
    // toUShort() clears `escape` when the four characters are not hexadecimal, and the underscore
    // is then copied like any other character.
    const ushort code = escape ? next.sliced(2, 4).toUShort(&escape, 16) : 0;
    plain += escape ? QChar(code) : next.front();
    // Stepping over the whole escape keeps its result from being read again: "_x005F_x000D_"
    // becomes the literal text "_x000D_", not a carriage return.
    at += escape ? kLength : 1;
  }
  return plain;
}

// Joins the runs of a rich text and leaves out its phonetic guide.
QString TakeString(XmlDocument& xml, QStringView element) {
  QString text;
  while (xml.NextElementIn(element)) {
    if (xml.Is(u"t")) {
      text += Unescaped(xml.TakeText());
    } else if (xml.Is(u"rPh")) {
      // The guide has `t` elements of its own, which would otherwise be added to the text.
      xml.SkipElement();
    }
  }
  return text;
}

// The constructor settles the sheets, the styles and the epoch. Shared texts are not kept: each
// Read() unpacks them again.
class XlsxSource : public WorkbookSource {
 public:
  explicit XlsxSource(const QByteArray& file);

  QStringList SheetNames() const override { return names_; }
  Sheet Read(int index, const Progress& progress) const override;

 private:
  void ReadStyles(const QString& name);
  QStringList ReadSharedStrings(const Progress& progress) const;
  Cell TakeCell(XmlDocument& xml, QStringView type, int style, const QStringList& shared_strings) const;

  XmlPackage package_;
  QStringList names_;
  // The path of each sheet's document, in step with names_.
  QStringList documents_;
  QString shared_strings_document_;
  QList<bool> date_styles_;
  Epoch epoch_ = Epoch::k1900;
};

XlsxSource::XlsxSource(const QByteArray& file) : package_(file) {
  const QString main = TargetOf(RelationshipsOf(package_, {}), "officeDocument");
  // Also turns away a package without a main document, whose target is empty, and a binary
  // workbook, whose main document is a .bin.
  if (!main.endsWith(".xml", Qt::CaseInsensitive)) throw Failure(kNotAWorkbook, {});
  XmlDocument xml(package_, main);
  if (!xml.NextElement() || !xml.Is(u"workbook")) throw Failure(kNotAWorkbook, {});

  const Relationships relationships = RelationshipsOf(package_, main);
  while (xml.NextElement()) {
    const QXmlStreamAttributes attributes = xml.Attributes();
    if (xml.Is(u"workbookPr") && IsTrue(attributes.value("date1904"))) epoch_ = Epoch::k1904;
    if (!xml.Is(u"sheet")) continue;
    // The namespace of the id differs between the strict and the usual form of the format.
    const auto id = std::ranges::find(attributes, QStringView(u"id"), &QXmlStreamAttribute::name);
    RequireSound(id != attributes.end() && relationships.contains(id->value().toString()), "缺少工作表。");
    const Relationship sheet = relationships[id->value().toString()];
    // Sheets of charts and the like enter neither list, so one index serves both.
    if (sheet.kind != "worksheet") continue;
    names_ << Unescaped(attributes.value("name").toString());
    documents_ << sheet.target;
  }
  shared_strings_document_ = TargetOf(relationships, "sharedStrings");
  if (const QString styles = TargetOf(relationships, "styles"); !styles.isEmpty()) ReadStyles(styles);
}

void XlsxSource::ReadStyles(const QString& name) {
  QHash<int, bool> own_formats;
  for (XmlDocument xml(package_, name); xml.NextElement();) {
    if (xml.Is(u"numFmt")) {
      const QXmlStreamAttributes attributes = xml.Attributes();
      const int id = attributes.value("numFmtId").toInt();
      own_formats[id] = IsDateFormat(id, attributes.value("formatCode").toString());
    } else if (xml.Is(u"cellXfs")) {
      // Only the `xf` elements in here count, because a cell's style is an index into this list;
      // `cellStyleXfs` holds elements of the same name.
      while (xml.NextElementIn(u"cellXfs")) {
        const int id = xml.Attributes().value("numFmtId").toInt();
        // Can be settled at once because the format's schema puts `numFmts` ahead of `cellXfs`.
        if (xml.Is(u"xf")) date_styles_ << own_formats.value(id, IsDateFormat(id, {}));
      }
    }
  }
}

QStringList XlsxSource::ReadSharedStrings(const Progress& progress) const {
  QStringList strings;
  if (!package_.Has(shared_strings_document_)) return strings;
  for (XmlDocument xml(package_, shared_strings_document_); xml.NextElement();) {
    // An empty text is added too, since cells refer to the texts by position.
    if (xml.Is(u"si")) strings << TakeString(xml, u"si");
    RequireSensibleSize(strings.size() <= kMaxCells);
    progress(xml.PercentRead());
  }
  return strings;
}

Sheet XlsxSource::Read(int index, const Progress& progress) const {
  const QStringList strings = ReadSharedStrings([&](int percent) { progress(percent / 5); });
  // Shared texts, if there are any, fill the first fifth of the progress. Halfway through the
  // sheet it then stands at 20 + 50 * 80 / 100 = 60.
  const int done = strings.isEmpty() ? 0 : 20;
  Sheet sheet;
  // A row or a cell that does not say where it is follows the one before.
  int row = 0;
  int column = 0;
  for (XmlDocument xml(package_, documents_[index]); xml.NextElement();) {
    if (xml.Is(u"c")) {
      // Must outlive the call of TakeCell(): `place` and the type are views into it, while the
      // parser has already moved on.
      const QXmlStreamAttributes attributes = xml.Attributes();
      QStringView place = attributes.value(QLatin1String("r"));
      while (!place.isEmpty() && place.back().isDigit()) place.chop(1);
      // "BC12" is cut to "BC", column 55. The row in the place is not used; the enclosing `row`
      // element decides.
      column = place.isEmpty() ? column + 1 : ColumnNumber(place);
      const int style = attributes.value(QLatin1String("s")).toInt();
      sheet.Set(row, column, TakeCell(xml, attributes.value(QLatin1String("t")), style, strings));
    } else if (xml.Is(u"row")) {
      const QXmlStreamAttributes attributes = xml.Attributes();
      const QStringView place = attributes.value(QLatin1String("r"));
      row = place.isEmpty() ? row + 1 : place.toInt();
      RequireSound(row <= Sheet::kMaxRows, "行号无效。");
      // Makes a first cell without a place land in column 1.
      column = 0;
      progress(done + xml.PercentRead() * (100 - done) / 100);
    } else if (xml.Is(u"mergeCell")) {
      const std::optional<Sheet::Area> area = AreaNamed(xml.Attributes().value(QLatin1String("ref")));
      RequireSound(area.has_value(), "合并单元格的区域无效。");
      sheet.Merge(*area);
    } else if (!xml.Is(u"worksheet") && !xml.Is(u"sheetData") && !xml.Is(u"mergeCells")) {
      // The three containers above must be entered to reach rows and merged areas. Anything else
      // is passed over whole, so that elements inside it cannot be taken for cells.
      xml.SkipElement();
    }
  }
  return sheet;
}

Cell XlsxSource::TakeCell(XmlDocument& xml, QStringView type, int style,
                          const QStringList& shared_strings) const {
  std::optional<QString> value;
  bool formula = false;
  while (xml.NextElementIn(u"c")) {
    // TakeText() stops at the end tag, whose name is still `v`, so the two tests below do not
    // match by mistake.
    if (xml.Is(u"v")) value = xml.TakeText();
    if (xml.Is(u"is")) value = TakeString(xml, u"is");
    formula = formula || xml.Is(u"f");
  }
  // TakeString() has already resolved the escapes here, whereas the text of `v` is raw and needs
  // it in the next line.
  if (type == u"inlineStr") return Cell(value.value_or(QString()));
  // Comes before the test for an empty value, so a formula that yields an empty text gives that
  // text and not an error.
  if (type == u"str" && value) return Cell(Unescaped(*value));
  // A formula that was never worked out must not pass for a blank or a zero.
  if (!value || value->isEmpty()) return formula ? Cell(Cell::Error{"#N/A"}) : Cell();
  if (type == u"b") return Cell(IsTrue(*value));
  if (type == u"e") return Cell(Cell::Error{*value});
  // Becomes a text. "2024-05-06T00:00:00.000Z" is cut to 19 characters and loses its midnight,
  // leaving "2024-05-06"; "2024-05-06T13:45:30" becomes "2024-05-06 13:45:30".
  if (type == u"d") return Cell(value->left(19).remove("T00:00:00").replace(u'T', u' '));

  bool valid = false;
  if (type == u"s") {
    const uint index = value->toUInt(&valid);
    RequireSound(valid && index < shared_strings.size(), "缺少单元格的文字。");
    return Cell(shared_strings[index]);
  }
  // The remaining types count as numbers. What does not parse as a finite one is kept as text
  // rather than lost.
  const double number = value->toDouble(&valid);
  return valid && std::isfinite(number) ? Cell(Cell::Number{number, date_styles_.value(style), epoch_})
                                        : Cell(*value);
}

}  // namespace

std::unique_ptr<WorkbookSource> OpenXlsx(const QByteArray& file) {
  return std::make_unique<XlsxSource>(file);
}

}  // namespace quorvane
