// A template and what the program fills it with.
#pragma once

#include <QHash>

#include "platform/database/connection.h"
#include "platform/report/report_template.h"

namespace quorvane {

// A union may take a box out of its template, so a name that the template lacks is no failure.
class Report {
 public:
  explicit Report(const QString& template_path) : layout_(ReportTemplate::Load(template_path)) {}

  // Names the preview and the print job. It is not printed.
  void SetTitle(const QString& title) { layout_.title = title; }

  void SetText(const QString& box, const QString& text);
  // The value of {name} in the template's texts and in rich texts.
  void SetParameter(const QString& name, const QString& value) { parameters_[name] = value; }
  void SetPicture(const QString& box, const QByteArray& bytes);
  // Throws a Failure that names the file when it is missing or damaged.
  void LoadRichText(const QString& box, const QString& rtf_path);

  // In place of the template's own columns.
  void SetColumns(const QList<ReportColumn>& columns);
  // The fields and box names that say whose a row or a report is. A row too tall for its page prints its
  // key cells and its number again on each page that it goes on to, and each page after the first begins
  // with the header's bands that hold a key box, without their pictures. Given by the program rather than
  // the template, so that a template laid out before is kept to it as well.
  void SetKeys(const QStringList& keys);
  const QStringList& Keys() const { return keys_; }
  void SetRows(Result rows) { rows_ = std::move(rows); }
  void SetQuery(Connection& connection, const Query& query) { SetRows(connection.Read(query)); }

  // For a form that is handed over whole, such as a receipt. Up to `rows` detail rows it stands on one sheet,
  // with its rows set side by side or made lower as they must; a longer one repeats its header on every
  // sheet and says which sheet of how many each is, so that no sheet can be taken for another's.
  void KeepOnOneSheetUpTo(int rows) { one_sheet_rows_ = rows; }
  int OneSheetRows() const { return one_sheet_rows_; }

  const ReportTemplate& Layout() const { return layout_; }
  const QHash<QString, QString>& Parameters() const { return parameters_; }
  const Result& Rows() const { return rows_; }

 private:
  void ForEachBoxNamed(const QString& name, const std::function<void(ReportBox&)>& change);
  void MarkKeyColumns();

  ReportTemplate layout_;
  QHash<QString, QString> parameters_;
  Result rows_;
  QStringList keys_;
  int one_sheet_rows_ = 0;
};

}  // namespace quorvane
