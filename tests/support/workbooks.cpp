/*
 * Writes small .xlsx files from test values and reads workbooks back as lists of strings, so that
 * a test compares plain text. Cell contents pass through the program's own writer and reader,
 * while number formats and row heights are taken straight from the package's XML. ExpectExport
 * hands the row comparison to the scripted desktop, to be run on the path of the file that is
 * opened.
 */
#include "support/workbooks.h"

#include "platform/files.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_writer.h"
#include "platform/workbook/xml_package.h"
#include "support/printers.h"

namespace quorvane {

void WriteWorkbook(const QString& path, const QList<QList<Value>>& rows, const QString& sheet_name) {
  WorkbookWriter writer(path, sheet_name);
  for (int row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < rows[row].size(); ++column)
      writer.Write(row + 1, column + 1, rows[row][column]);
  }
  writer.Finish();
}

QStringList WorkbookRows(const QString& path) {
  const Sheet sheet = Workbook(path).ReadFirstSheet();
  QStringList rows;
  for (int row = 1; row <= sheet.LastRow(); ++row) {
    QStringList cells;
    for (int column = 1; column <= sheet.LastColumn(); ++column) cells << sheet.At(row, column).Text();
    rows << (sheet.IsRowEmpty(row) ? QString() : cells.join(u'|'));
  }
  return rows;
}

QStringList WorkbookFormats(const QString& path, int row) {
  const XmlPackage package(ReadFile(path));
  // Ids 0 and 49 are built into the file format, as general and text, and need no numFmt element.
  // Another id without such an element is shown by its number: 14 gives "#14".
  QHash<int, QString> codes = {{0, {}}, {49, "@"}};
  QStringList styles;
  bool in_cell_styles = false;
  for (XmlDocument xml(package, "xl/styles.xml"); xml.NextElement();) {
    const QXmlStreamAttributes attributes = xml.Attributes();
    const int id = attributes.value("numFmtId").toInt();
    if (xml.Is(u"numFmt")) codes[id] = attributes.value("formatCode").toString().remove(u'\\');
    // A cell's s attribute is an index into cellXfs alone. The xf elements of cellStyleXfs come
    // earlier and would shift that index if they were counted.
    if (xml.Is(u"cellXfs")) in_cell_styles = true;
    if (xml.Is(u"cellStyles")) in_cell_styles = false;
    if (xml.Is(u"xf") && in_cell_styles) styles << codes.value(id, "#" + QString::number(id));
    if (xml.Is(u"alignment") && in_cell_styles && attributes.value("wrapText") == u"1")
      styles.last() += " wrap";
  }
  QStringList formats;
  bool in_row = false;
  for (XmlDocument xml(package, "xl/worksheets/sheet1.xml"); xml.NextElement();) {
    if (xml.Is(u"row")) {
      if (in_row) break;
      in_row = xml.Attributes().value("r").toInt() == row;
    }
    if (!in_row || !xml.Is(u"c")) continue;
    const QString cell = xml.Attributes().value("r").toString();
    // The letters are digits in base 26 with A as 1: "AB7" gives 1, then 1 * 26 + 2 = 28. Its
    // format lands at index 27, and columns that the XML skips stay empty.
    qsizetype column = 0;
    for (const QChar letter : cell) {
      if (letter.isLetter()) column = column * 26 + (letter.unicode() - u'A' + 1);
    }
    while (formats.size() < column) formats << QString();
    formats[column - 1] = styles.value(xml.Attributes().value("s").toInt());
  }
  return formats;
}

double WorkbookRowHeight(const QString& path, int row) {
  const XmlPackage package(ReadFile(path));
  for (XmlDocument xml(package, "xl/worksheets/sheet1.xml"); xml.NextElement();) {
    if (xml.Is(u"row") && xml.Attributes().value("r").toInt() == row) {
      return xml.Attributes().value("customHeight") == u"1" ? xml.Attributes().value("ht").toDouble() : 0;
    }
  }
  return 0;
}

void ExpectExport(ScriptedDesktop& ui, const QStringList& rows) {
  ui.ExpectOpenedFile([rows](const QString& path) { EXPECT_EQ(WorkbookRows(path), rows); });
}

}  // namespace quorvane
